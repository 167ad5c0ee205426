// Text files: finding one along a list of folders and reading it line by
// line, as the screens show them (code page 437 characters, at most 80 a
// line), handed over in UTF-8.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Looks for `name` in each folder of the ";"-separated list, in order (an
// empty entry is the current folder); names are compared without regard to
// case. Returns the path of the first match, or "" when there is none.
std::string FindFile(const std::string& name, const std::string& folders);

// The folder of the running program, or "" when it cannot be told.
std::string ProgramFolder();

// The folders the program's data files may be installed in: the data
// folder found from the program's own folder (bin/../share/vuridi-rezuruz,
// whatever the installation prefix was), then the one the build was
// configured for (for example /usr/local/share/vuridi-rezuruz). Empty when
// the build did not say.
std::vector<std::string> DataFolders();

// A text file read whole when opened. A file that is valid UTF-8 is decoded
// as such (a character without a code page 437 form reads as '?'); any other
// file is taken as code page 437 bytes. Lines end at LF (a CR before it is
// dropped); tabs become blanks up to the next stop, every 8 columns;
// characters after the 80th of a line are skipped. A read error
// part way keeps the whole lines read before it: they are handed out, then
// ReadLine fails with IoResult 100, as a file cut short would.
class TextFile {
 public:
  static constexpr size_t kLineLength = 80;

  // False when the file cannot be opened (a folder cannot); IoResult() then
  // says why.
  bool Open(const std::string& path);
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
