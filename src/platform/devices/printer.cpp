#include "platform/devices/printer.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#if __has_include(<linux/fs.h>)
#include <linux/fs.h>
#endif

#include <cerrno>
#include <csignal>
#include <ctime>

#include "platform/devices/textfile.h"
#include "platform/gfx/cp437.h"

namespace platform {

namespace {

// How long a device may take nothing before the printing fails.
constexpr int kStallMs = 5000;

// Opens `path` to append a printing, never blocking (a FIFO without reader
// is refused at once); -1 unless it is a regular file or a character device.
int OpenForPrinting(const std::string& path) {
  const int fd =
      open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !(S_ISREG(st.st_mode) || S_ISCHR(st.st_mode))) {
    close(fd);
    return -1;
  }
  return fd;
}

// Writes all of `text`; a device that stays full for kStallMs, or any
// error (no space left, file too large), fails.
bool WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  return WriteFully(fd, text.data(), text.size(), done, kStallMs) == 0;
}

// For its life, a file size limit met by a write fails the write instead of
// ending the program (SIGXFSZ); the previous handling is put back after.
class FileSizeSignalIgnored {
 public:
  FileSizeSignalIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, &previous_);
  }
  ~FileSizeSignalIgnored() { sigaction(SIGXFSZ, &previous_, nullptr); }
  FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
  FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

 private:
  struct sigaction previous_ {};
};

// The result of cutting a file back: when even that fails, the printing
// has already failed and nothing more can be done.
void CutBack(int /*result*/) {}

// Whether the file open on `fd` may only grow (chattr +a): a printing it
// did not take whole could not be cut back off it.
bool AppendOnly(int fd) {
#ifdef FS_IOC_GETFLAGS
  int flags = 0;
  return ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_APPEND_FL) != 0;
#else
  (void)fd;
  return false;
#endif
}

// The exclusive lock on the file open on `fd`, taken for a printing and
// given back when the file is closed: runs printing into one file take
// turns. Waited for as a device that takes nothing is, kStallMs at most (a
// lock held elsewhere for longer fails the printing); a file system
// without locks prints unlocked.
bool LockForPrinting(int fd) {
  const timespec pause{0, 20 * 1000 * 1000};
  for (int waited = 0;; waited += 20) {
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) return true;
    if (waited >= kStallMs) return false;
    nanosleep(&pause, nullptr);
  }
}

// Appends a printing to the regular file open on `fd`, whole or not at
// all. Under the lock, so that the runs printing into one file never cut
// one another's printings off: the size is read, the printing written and
// made sure of on the disk, and, when the file did not take it whole, the
// file cut back to that size.
bool AppendWhole(int fd, const std::string& text) {
  if (!LockForPrinting(fd) || AppendOnly(fd)) return false;
  struct stat st {};
  if (fstat(fd, &st) != 0) return false;
  bool ok;
  {
    FileSizeSignalIgnored noSignal;
    ok = WriteAll(fd, text);
  }
  // A write the disk refuses only later is known before the lock goes
  // (a file system that cannot say, EINVAL, has taken it).
  if (ok && fsync(fd) != 0 && errno != EINVAL) ok = false;
  if (!ok) CutBack(ftruncate(fd, st.st_size));
  return ok;
}

class FilePrinter final : public GatheringPrinter {
 public:
  explicit FilePrinter(std::string path) : path_(std::move(path)) {}
  bool Ready() override {
    // During a printing its lines wait in memory: nothing can fail before
    // Close. Otherwise ready when the file can be opened (it is created).
    if (Printing()) return true;
    const int fd = OpenForPrinting(path_);
    if (fd < 0) return false;
    close(fd);
    return true;
  }

 private:
  bool Deliver(const std::string& /*title*/, const std::string& text) override {
    if (text.empty()) return true;
    const int fd = OpenForPrinting(path_);
    if (fd < 0) return false;
    struct stat st {};
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
      // Closing gives the lock back; what the file took is on the disk.
      const bool ok = AppendWhole(fd, text);
      close(fd);
      return ok;
    }
    // A device: what it took is out of reach, nothing can be taken back.
    bool ok;
    {
      FileSizeSignalIgnored noSignal;
      ok = WriteAll(fd, text);
    }
    return close(fd) == 0 && ok;
  }

  std::string path_;
};

}  // namespace

std::unique_ptr<PrinterDevice> CreateFilePrinter(const std::string& path) {
  return std::make_unique<FilePrinter>(path);
}

PrinterTarget ParsePrinterTarget(const std::string& value) {
  PrinterTarget target;
  if (value.compare(0, 5, "file:") == 0) {
    target.file = true;
    target.name = value.substr(5);
  } else {
    target.file = value.find('/') != std::string::npos;
    target.name = value;
  }
  return target;
}

namespace {

// Whether the regular file `path` may only grow (chattr +a). Opening it
// changes nothing.
bool AppendOnlyFile(const std::string& path) {
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) fd = open(path.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool appendOnly = AppendOnly(fd);
  close(fd);
  return appendOnly;
}

// The name a printing creates when `path` names no file: the path itself,
// or, when it is a link to a file yet to be made, the file the link (or
// the chain of links) leads to, which the opening creates.
std::string NameCreatedFor(const std::string& path) {
  std::string name = path;
  struct stat st {};
  // A loop is told by stat before this is reached; the count only bounds
  // a chain changed meanwhile.
  for (int links = 0; links < 40 && lstat(name.c_str(), &st) == 0 && S_ISLNK(st.st_mode); ++links) {
    std::string target(static_cast<size_t>(st.st_size) + 256, '\0');
    const ssize_t n = readlink(name.c_str(), &target[0], target.size());
    if (n <= 0) break;
    target.resize(static_cast<size_t>(n));
    const std::string::size_type slash = name.find_last_of('/');
    name = target[0] == '/' || slash == std::string::npos ? target
                                                          : name.substr(0, slash + 1) + target;
  }
  return name;
}

}  // namespace

bool CheckPrinterFile(const std::string& path, std::string& why) {
  struct stat st {};
  if (path.empty()) {
    why = "chemin de fichier vide";
    return false;
  }
  const bool exists = stat(path.c_str(), &st) == 0;
  if (!exists && errno != ENOENT) {
    // A loop of links, a path through a file, a folder that may not be
    // looked into: no printing would ever be written.
    why = FileErrorText(errno);
    return false;
  }
  if (exists) {
    if (S_ISDIR(st.st_mode)) {
      why = "c'est un dossier";
    } else if (S_ISFIFO(st.st_mode)) {
      why = "c'est un tube nommé (FIFO)";
    } else if (S_ISSOCK(st.st_mode)) {
      why = "c'est une socket";
    } else if (!S_ISREG(st.st_mode) && !S_ISCHR(st.st_mode)) {
      why = "ce n'est pas un fichier ordinaire";
    } else if (access(path.c_str(), W_OK) != 0) {
      why = "on ne peut pas y écrire";
    } else if (S_ISREG(st.st_mode) && AppendOnlyFile(path)) {
      why =
          "ce fichier ne peut que s'allonger (attribut « a », chattr +a) ; une impression "
          "qui échoue ne pourrait pas en être retirée";
    } else {
      return true;
    }
    return false;
  }
  const std::string created = NameCreatedFor(path);
  const std::string link = created == path ? "" : "c'est un lien vers " + created + ", dont ";
  const std::string::size_type slash = created.find_last_of('/');
  if (slash + 1 == created.size()) {
    why = link.empty() ? "c'est un dossier" : "c'est un lien vers le dossier " + created;
    return false;
  }
  const std::string folder = slash == std::string::npos ? "."
                             : slash == 0               ? "/"
                                                        : created.substr(0, slash);
  if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    why = link + "le dossier " + folder + " n'existe pas";
    return false;
  }
  if (access(folder.c_str(), W_OK | X_OK) != 0) {
    why = link + "on ne peut pas écrire dans le dossier " + folder;
    return false;
  }
  return true;
}

bool GatheringPrinter::Open(const std::string& title) {
  title_ = title;
  text_.clear();
  open_ = true;
  return true;
}

bool GatheringPrinter::WriteLine(const std::string& cp437) {
  if (!open_) return false;
  text_ += Cp437ToUtf8(cp437);
  text_ += "\r\n";
  return true;
}

bool GatheringPrinter::Close() {
  if (!open_) return false;
  open_ = false;
  std::string text;
  text.swap(text_);
  return Deliver(title_, text);
}

bool MemoryPrinter::Deliver(const std::string& /*title*/, const std::string& text) {
  text_ += text;
  ++printings_;
  return true;
}

}  // namespace platform
