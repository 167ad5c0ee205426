// Text files: finding one along a list of folders and reading it line by
// line, as the screens show them (code page 437 characters, at most 80 a
// line), handed over in UTF-8; reading a whole file safely; writing files
// of whole lines (the record and the trace).
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

// Looks for `name` in each of `folders`, in order (an empty one is the
// current folder; a folder's name is taken whole, whatever it holds);
// names are compared without regard to case. Returns the path of the first
// match, or "" when there is none.
std::string FindFile(const std::string& name, const std::vector<std::string>& folders);

// The folder of the running program, or "" when it cannot be told.
std::string ProgramFolder();

// The folders the program's data files may be installed in: the data
// folder found from the program's own folder (bin/../share/vuridi-rezuruz,
// whatever the installation prefix was), then the one the build was
// configured for (for example /usr/local/share/vuridi-rezuruz). Empty when
// the build did not say.
std::vector<std::string> DataFolders();

// Where a file lies once opened: its device and inode. Two names of one
// file have the same identity.
struct FileIdentity {
  bool known = false;
  unsigned long long device = 0, inode = 0;
  bool operator==(const FileIdentity& o) const {
    return known && o.known && device == o.device && inode == o.inode;
  }
};

// The identity of the regular file `path` names, when there is one (not
// known otherwise: no such file, a folder, a device). Opens nothing.
FileIdentity IdentityOf(const std::string& path);

// Opens `path` for reading when it is a regular file, without ever waiting
// (a FIFO with no writer, a device). Returns the descriptor, or -1 with
// `ioResult` 2 (not found), 5 (access denied, or a folder, a FIFO, a device)
// or 100 (any other failure).
int OpenRegularFile(const std::string& path, int& ioResult, FileIdentity* identity = nullptr);

// The whole of a regular file of at most `maxBytes` bytes. False with
// `error`, in French, when it is missing, is no regular file, is longer or
// cannot be read.
bool ReadRegularFile(const std::string& path, size_t maxBytes, std::string& bytes,
                     FileIdentity& identity, std::string& error);

// Why a file operation failed, in French, from the system's error number.
std::string FileErrorText(int error);

// Writes the `size` bytes at `data` to `fd`, taking partial writes: a write
// that takes a part is followed by one for the rest, which takes it or
// tells why not. A descriptor that takes nothing for now (a device opened
// without blocking) is waited on, `stallMs` at most. Returns 0, or the
// system's error number of the failure (ETIMEDOUT after a stall, ENOSPC
// for a write that takes nothing); `done` is the bytes written.
int WriteFully(int fd, const char* data, size_t size, size_t& done, int stallMs);

// A file of text lines, written a whole line at a time: each line is
// written in one go or not at all (a line cut short by a full disk is cut
// back off), so the file never holds a part of a line. After a failed
// write nothing more is written; the failure is told once on the error
// output, naming the file by `what` ("l'enregistrement", "la trace").
class LineFile {
 public:
  // Opens `path` for writing without waiting (a FIFO nobody reads is
  // refused). A regular file that is one of `keep` (files the run reads or
  // writes otherwise) is refused. Null with `error`, in French, when it
  // cannot be opened. Nothing is changed until Start: a file dropped before
  // is left as it was (one created by the opening is removed again). With
  // `append`, Start keeps the lines the file holds and the new ones go
  // after them (a last line without its end is ended first).
  static std::unique_ptr<LineFile> Create(const std::string& path, const std::string& what,
                                          const std::vector<FileIdentity>& keep, std::string& error,
                                          bool append = false);
  ~LineFile();
  LineFile(const LineFile&) = delete;
  LineFile& operator=(const LineFile&) = delete;

  // Empties a regular file, for the lines to come. False with `error`.
  bool Start(std::string& error);
  // Writes `line` and a line end (starting the file when not yet done).
  // False when it failed, now or before.
  bool Write(const std::string& line);
  bool Failed() const { return failed_; }
  const FileIdentity& Identity() const { return identity_; }
  // Whether the file holds no line, once started (a file appended to may
  // hold some; a FIFO or a device never does).
  bool Empty() const { return size_ == 0; }
  // The first line an appended file held when started, without its end
  // ("" for none).
  const std::string& FirstLine() const { return firstLine_; }

 private:
  LineFile(int fd, std::string path, std::string what, bool regular, bool created, FileIdentity id);
  bool StartAppending(std::string& error);
  bool append_ = false;
  int fd_;
  std::string path_, what_;
  bool regular_;
  bool created_;
  bool started_ = false;
  FileIdentity identity_;
  unsigned long long size_ = 0;  // bytes of whole lines written (regular files)
  std::string firstLine_;
  bool failed_ = false;
};

// A text file read when opened, as far as it is used: at most `maxLines`
// lines and at most kMaxBytes bytes (what lies beyond is as if the file
// ended there), so that a huge file costs no more than its first lines.
// Only a regular file opens. When the lines read are valid UTF-8 they are
// decoded as such (a character without a code page 437 form reads as '?');
// otherwise the bytes are taken as code page 437. Lines end at LF, CR LF
// or a CR alone, as a text editor reads them, and a UTF-8 byte order mark
// opening the file is passed over; a NUL byte reads as '?', as the other
// control codes of a UTF-8 file do; tabs become blanks up to the next stop,
// every 8 columns; characters after the 80th of a line are skipped.
// A read error part way keeps the whole lines read before it: they are
// handed out, then ReadLine fails with IoResult 100, as a file cut short
// would.
class TextFile {
 public:
  static constexpr size_t kLineLength = 80;
  static constexpr size_t kMaxLines = 4096;
  static constexpr size_t kMaxBytes = 8u << 20;

  // False when the file cannot be opened (a folder, a FIFO or a device
  // cannot); IoResult() then says why.
  bool Open(const std::string& path, size_t maxLines = kMaxLines);
  // The next line in UTF-8; false at the end of the file (IoResult 0) or at
  // a read error (IoResult 100).
  bool ReadLine(std::string& utf8);
  bool Eof() const { return next_ >= lines_.size() && !readError_; }
  void Close();
  // 0 after success; 2 file not found; 5 access denied; 100 read error.
  int IoResult() const { return ioResult_; }

 private:
  std::vector<std::string> lines_;
  size_t next_ = 0;
  bool readError_ = false;  // the lines end where reading failed
  int ioResult_ = 0;
};

}  // namespace platform
