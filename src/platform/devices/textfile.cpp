#include "platform/devices/textfile.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>

#include "platform/gfx/cp437.h"

namespace platform {

namespace {

// The bytes read at a time, kept off the stack: a small stack (ulimit -s)
// must not end the program where it reads a file.
constexpr size_t kReadSize = 65536;

bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// A tab becomes the blanks up to the next tab stop, every 8 columns; a
// character takes one column, however many bytes it has in UTF-8. What lies
// past the columns a line keeps is left out.
std::string ExpandTabs(const std::string& line, bool utf8) {
  if (line.find('\t') == std::string::npos) return line;
  std::string out;
  size_t column = 0;
  for (const char c : line) {
    const bool continuation = utf8 && (static_cast<unsigned char>(c) & 0xC0) == 0x80;
    if (!continuation && column >= TextFile::kLineLength) break;
    if (c == '\t') {
      const size_t blanks = 8 - column % 8;
      out.append(blanks, ' ');
      column += blanks;
      continue;
    }
    out += c;
    if (!continuation) ++column;
  }
  return out;
}

// The identity of the file an opened or looked-up file's status describes.
FileIdentity IdentityFrom(const struct stat& st) {
  FileIdentity id;
  id.known = true;
  id.device = static_cast<unsigned long long>(st.st_dev);
  id.inode = static_cast<unsigned long long>(st.st_ino);
  return id;
}

}  // namespace

std::string FindFile(const std::string& name, const std::vector<std::string>& folders) {
  if (name.empty() || name.find('/') != std::string::npos) return "";
  for (const std::string& folder : folders) {
    const std::string dirName = folder.empty() ? "." : folder;
    auto pathOf = [&folder](const std::string& entryName) {
      if (folder.empty()) return entryName;
      return folder.back() == '/' ? folder + entryName : folder + "/" + entryName;
    };
    // A folder of that name is no match: the search goes on past it, as a
    // path search looks for files.
    auto isFolder = [](const std::string& path) {
      struct stat st {};
      return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    };
    if (DIR* dir = opendir(dirName.c_str())) {
      std::string exact, other;
      while (dirent* entry = readdir(dir)) {
        const std::string entryName = entry->d_name;
        if (!SameNameIgnoringCase(entryName, name) || isFolder(pathOf(entryName))) continue;
        if (entryName == name) {
          exact = entryName;
          break;
        }
        if (other.empty()) other = entryName;
      }
      closedir(dir);
      const std::string& found = exact.empty() ? other : exact;
      if (!found.empty()) return pathOf(found);
    }
  }
  return "";
}

std::string ProgramFolder() {
  char buf[4096];
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return "";
  std::string path(buf, static_cast<size_t>(n));
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

std::vector<std::string> DataFolders() {
  std::vector<std::string> folders;
#ifdef VR_DATA_FROM_PROGRAM
  const std::string program = ProgramFolder();
  if (!program.empty()) folders.push_back(program + "/" + VR_DATA_FROM_PROGRAM);
#endif
#ifdef VR_DATA_DIR
  folders.push_back(VR_DATA_DIR);
#endif
  return folders;
}

FileIdentity IdentityOf(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return FileIdentity{};
  return IdentityFrom(st);
}

int OpenRegularFile(const std::string& path, int& ioResult, FileIdentity* identity) {
  auto refuse = [&](int err) {
    ioResult = err == ENOENT || err == ENOTDIR ? 2 : err == EACCES || err == EPERM ? 5 : 100;
    return -1;
  };
  // A look before opening: a device or a FIFO is not even opened (opening
  // some devices does something); the look after opening settles a file
  // changed in between.
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return refuse(errno);
  if (!S_ISREG(st.st_mode)) {
    ioResult = 5;
    return -1;
  }
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return refuse(errno);
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    ioResult = 5;
    return -1;
  }
  if (identity != nullptr) *identity = IdentityFrom(st);
  ioResult = 0;
  return fd;
}

std::string FileErrorText(int error) {
  // Every failure the program's file operations can meet (opening, reading,
  // writing, cutting back, locking, looking up a name), told in words.
  struct Known {
    int error;
    const char* text;
  };
  static constexpr Known kKnown[] = {
      {ENOENT, "fichier ou dossier introuvable"},
      {ENOTDIR, "un élément du chemin n'est pas un dossier"},
      {EACCES, "accès refusé"},
      {EPERM, "accès refusé"},
      {EISDIR, "c'est un dossier"},
      {ENXIO, "aucun programme ne lit ce tube"},
      {EROFS, "disque en lecture seule"},
      {ENOSPC, "disque plein"},
      {EDQUOT, "disque plein (quota atteint)"},
      {EFBIG, "fichier trop grand : limite de taille des fichiers atteinte"},
      {EPIPE, "le lecteur du tube s'est arrêté"},
      {EIO, "erreur d'entrée-sortie"},
      {ELOOP, "trop de liens symboliques, sans doute une boucle de liens"},
      {ENAMETOOLONG, "nom de fichier trop long"},
      {EMFILE, "trop de fichiers ouverts par le programme"},
      {ENFILE, "trop de fichiers ouverts sur le système"},
      {ENOMEM, "mémoire insuffisante"},
      {ETXTBSY, "fichier occupé : c'est un programme en cours d'exécution"},
      {EBUSY, "fichier ou périphérique occupé"},
      {EEXIST, "le fichier existe déjà"},
      {EAGAIN, "ressource momentanément indisponible"},
      {EINTR, "opération interrompue"},
      {EINVAL, "opération impossible sur ce fichier"},
      {ENODEV, "périphérique absent"},
      {ENOTTY, "opération impossible sur ce type de fichier"},
      {ESPIPE, "opération impossible sur un tube"},
      {EBADF, "fichier mal ouvert"},
      {EOVERFLOW, "fichier trop grand pour être lu"},
      {EOPNOTSUPP, "opération non prise en charge par ce système de fichiers"},
      {ENOSYS, "opération non prise en charge par le système"},
      {ENOLCK, "aucun verrou de fichier disponible"},
      {EDEADLK, "verrou de fichier impossible : interblocage"},
      {ESTALE, "fichier distant devenu inaccessible"},
      {ETIMEDOUT, "délai dépassé"},
      {ENOTCONN, "le partage réseau n'est plus relié"},
      {EXDEV, "opération impossible entre deux disques"},
      {EMLINK, "trop de liens vers ce fichier"},
      {ENOTEMPTY, "le dossier n'est pas vide"},
  };
  for (const Known& known : kKnown)
    if (known.error == error) return known.text;
  return "erreur inattendue du système (code " + std::to_string(error) + ")";
}

bool ReadRegularFile(const std::string& path, size_t maxBytes, std::string& bytes,
                     FileIdentity& identity, std::string& error) {
  bytes.clear();
  int ioResult = 0;
  const int fd = OpenRegularFile(path, ioResult, &identity);
  if (fd < 0) {
    const int why = errno;
    struct stat st {};
    error = ioResult == 2 ? "fichier introuvable"
            : ioResult == 5 && stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)
                ? (S_ISDIR(st.st_mode) ? "c'est un dossier, pas un fichier"
                                       : "ce n'est pas un fichier ordinaire")
            : ioResult == 5 ? "accès refusé"
                            : "lecture impossible (" + FileErrorText(why) + ")";
    return false;
  }
  std::vector<char> buf(kReadSize);
  for (;;) {
    const ssize_t n = read(fd, buf.data(), buf.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = "lecture impossible (" + FileErrorText(errno) + ")";
      close(fd);
      bytes.clear();
      return false;
    }
    if (n == 0) break;
    if (bytes.size() + static_cast<size_t>(n) > maxBytes) {
      error = "fichier trop long (plus de " + std::to_string(maxBytes >> 20) + " Mo)";
      close(fd);
      bytes.clear();
      return false;
    }
    bytes.append(buf.data(), static_cast<size_t>(n));
  }
  close(fd);
  return true;
}

int WriteFully(int fd, const char* data, size_t size, size_t& done, int stallMs) {
  done = 0;
  while (done < size) {
    const ssize_t n = write(fd, data + done, size - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd p{fd, POLLOUT, 0};
      int ready;
      do {
        ready = poll(&p, 1, stallMs);
      } while (ready < 0 && errno == EINTR);
      if (ready < 0) return errno;
      if (ready == 0) return ETIMEDOUT;
    } else {
      return n < 0 ? errno : ENOSPC;
    }
  }
  return 0;
}

// ---- files of whole lines ----------------------------------------------------

LineFile::LineFile(int fd, std::string path, std::string what, bool regular, bool created,
                   FileIdentity id)
    : fd_(fd),
      path_(std::move(path)),
      what_(std::move(what)),
      regular_(regular),
      created_(created),
      identity_(id) {}

LineFile::~LineFile() {
  close(fd_);
  if (created_ && !started_) unlink(path_.c_str());
}

bool LineFile::Start(std::string& error) {
  if (started_) return true;
  if (append_) return StartAppending(error);
  if (regular_ && ftruncate(fd_, 0) != 0) {
    error = path_ + " : " + FileErrorText(errno);
    return false;
  }
  started_ = true;
  return true;
}

// The lines a regular file holds are kept; one left without its end (the
// file cut short, or edited) is ended, so that the next line starts a line.
bool LineFile::StartAppending(std::string& error) {
  struct stat st {};
  if (regular_ && fstat(fd_, &st) != 0) {
    error = path_ + " : " + FileErrorText(errno);
    return false;
  }
  size_ = regular_ ? static_cast<unsigned long long>(st.st_size) : 0;
  // The last byte, read through the name (the file is open for writing
  // only), when the name still leads to the file.
  char last = '\n';
  if (size_ > 0) {
    FileIdentity read;
    int ioResult = 0;
    const int in = OpenRegularFile(path_, ioResult, &read);
    if (in >= 0) {
      if (read == identity_ && pread(in, &last, 1, static_cast<off_t>(size_ - 1)) != 1) last = '\n';
      if (read == identity_) {
        // The first line, for a caller that goes on in the file's own layout.
        char head[4096];
        const ssize_t got = pread(in, head, sizeof head, 0);
        if (got > 0) {
          const std::string text(head, static_cast<size_t>(got));
          firstLine_ = text.substr(0, text.find('\n'));
          if (!firstLine_.empty() && firstLine_.back() == '\r') firstLine_.pop_back();
        }
      }
      close(in);
    }
  }
  if (last != '\n') {
    if (write(fd_, "\n", 1) != 1) {
      error = path_ + " : " + FileErrorText(errno);
      return false;
    }
    ++size_;
  }
  started_ = true;
  return true;
}

std::unique_ptr<LineFile> LineFile::Create(const std::string& path, const std::string& what,
                                           const std::vector<FileIdentity>& keep,
                                           std::string& error, bool append) {
  // Not emptied on opening: a file that must be kept is only known once
  // opened. O_NONBLOCK: a FIFO nobody reads is refused instead of waited on.
  const int mode = O_WRONLY | O_NONBLOCK | O_CLOEXEC | (append ? O_APPEND : 0);
  bool created = true;
  int fd = open(path.c_str(), mode | O_CREAT | O_EXCL, 0666);
  if (fd < 0 && errno == EEXIST) {
    created = false;
    fd = open(path.c_str(), mode);
    // A link to a file yet to be made: made through the link.
    if (fd < 0 && errno == ENOENT) {
      created = true;
      fd = open(path.c_str(), mode | O_CREAT, 0666);
    }
  }
  if (fd < 0) {
    error = FileErrorText(errno);
    return nullptr;
  }
  struct stat st {};
  if (fstat(fd, &st) != 0) {
    error = FileErrorText(errno);
    close(fd);
    return nullptr;
  }
  const FileIdentity id = IdentityFrom(st);
  const bool regular = S_ISREG(st.st_mode);
  if (regular) {
    for (const FileIdentity& other : keep) {
      if (other == id) {
        error =
            "ce fichier sert déjà à ce lancement (script, enregistrement ou imprimante) ; il "
            "serait écrasé";
        close(fd);
        if (created) unlink(path.c_str());
        return nullptr;
      }
    }
  }
  // From now on a write waits as usual for a slow reader of a FIFO.
  const int flags = fcntl(fd, F_GETFL);
  if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  std::unique_ptr<LineFile> file(new LineFile(fd, path, what, regular, created, id));
  file->append_ = append;
  return file;
}

bool LineFile::Write(const std::string& line) {
  if (failed_) return false;
  std::string error;
  if (!started_ && !Start(error)) {
    failed_ = true;
    std::fprintf(stderr, "vuridi-rezuruz: %s\n", error.c_str());
    return false;
  }
  const std::string whole = line + '\n';
  // The rest of a line written in part goes in (a pipe), or the failure
  // tells why (a full disk, the file-size limit).
  size_t done = 0;
  const int why = WriteFully(fd_, whole.data(), whole.size(), done, -1);
  if (why == 0) {
    size_ += whole.size();
    return true;
  }
  // A part of the line went in: cut it back off.
  if (done > 0 && regular_) {
    if (ftruncate(fd_, static_cast<off_t>(size_)) == 0)
      lseek(fd_, static_cast<off_t>(size_), SEEK_SET);
  }
  failed_ = true;
  std::fprintf(stderr,
               "vuridi-rezuruz: écriture impossible dans %s %s (%s) ; le programme s'arrête\n",
               what_.c_str(), path_.c_str(), FileErrorText(why).c_str());
  return false;
}

// ---- text files read as the screens show them ----------------------------------

namespace {

// The bytes of a UTF-8 byte order mark, which some editors put first.
const char kByteOrderMark[] = "\xEF\xBB\xBF";

// A UTF-8 text cut at a byte count may end in the middle of a character:
// that piece is dropped, as the rest of the line is.
void DropCutCharacter(std::string& bytes) {
  const size_t n = bytes.size();
  for (size_t back = 1; back <= 3 && back <= n; ++back) {
    const unsigned char c = static_cast<unsigned char>(bytes[n - back]);
    if ((c & 0xC0) == 0x80) continue;  // a continuation byte: look further back
    const size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    if (length > back) bytes.resize(n - back);
    return;
  }
}

}  // namespace

bool TextFile::Open(const std::string& path, size_t maxLines) {
  lines_.clear();
  next_ = 0;
  readError_ = false;
  ioResult_ = 0;
  const int fd = OpenRegularFile(path, ioResult_);
  if (fd < 0) return false;

  // The bytes of each line as far as 80 characters can reach (4 bytes each
  // at most in UTF-8); the rest of a longer line is skipped.
  constexpr size_t kKept = kLineLength * 4;
  std::vector<std::string> raw;
  std::string line;
  bool cut = false, pending = false;
  bool afterCr = false;  // the last byte ended a line with a CR
  size_t total = 0;
  auto endLine = [&] {
    if (cut) DropCutCharacter(line);
    raw.push_back(line);
    line.clear();
    cut = pending = false;
  };
  std::vector<char> buf(kReadSize);
  while (raw.size() < maxLines && total < kMaxBytes) {
    const size_t want = std::min(buf.size(), kMaxBytes - total);
    const ssize_t n = read(fd, buf.data(), want);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      readError_ = true;  // only the whole lines before the failure count
      pending = false;
      break;
    }
    if (n == 0) break;
    // A byte order mark opening the file is no character of its first line.
    ssize_t i = 0;
    if (total == 0 && n >= 3 && std::equal(buf.begin(), buf.begin() + 3, kByteOrderMark)) i = 3;
    total += static_cast<size_t>(n);
    for (; i < n && raw.size() < maxLines; ++i) {
      const char c = buf[static_cast<size_t>(i)];
      // Lines end at LF, CR LF or a CR alone (files of older editors).
      if (c == '\n' && afterCr) {
        afterCr = false;
        continue;
      }
      afterCr = c == '\r';
      if (c == '\n' || c == '\r') {
        endLine();
      } else if (line.size() < kKept) {
        // A NUL is shown as the other control codes are, never written on.
        line.push_back(c == '\0' ? '?' : c);
        pending = true;
      } else {
        cut = true;
      }
    }
  }
  if (pending && raw.size() < maxLines) endLine();  // the last line, without its line end
  close(fd);

  bool utf8 = true;
  for (const std::string& r : raw)
    if (!IsValidUtf8(r)) {
      utf8 = false;
      break;
    }
  lines_.reserve(raw.size());
  for (std::string& r : raw) {
    r = ExpandTabs(r, utf8);
    if (utf8) r = Utf8ToCp437(r);
    if (r.size() > kLineLength) r.resize(kLineLength);
    lines_.push_back(Cp437ToUtf8(r));
  }
  return true;
}

bool TextFile::ReadLine(std::string& utf8) {
  if (next_ >= lines_.size()) {
    utf8.clear();
    ioResult_ = readError_ ? 100 : 0;
    return false;
  }
  utf8 = lines_[next_++];
  return true;
}

void TextFile::Close() {
  lines_.clear();
  next_ = 0;
  readError_ = false;
}

}  // namespace platform
