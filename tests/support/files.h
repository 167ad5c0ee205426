// Files in the tests: a fresh folder, reading a file whole, and a disk that
// fills, made with the process's file size limit.
#pragma once

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// A fresh empty folder `name` under the tests' output folder.
inline std::filesystem::path FreshOutputFolder(const std::filesystem::path& name) {
  const std::filesystem::path dir = std::filesystem::path(VR_TEST_OUTPUT) / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// The whole content of a file ("" when it cannot be read).
inline std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Files of this process may not grow past `bytes` until Lift, as on a disk
// that is full from there on (a write crossing it is cut short, the next
// fails). With kIgnoreSignal the signal the limit raises (SIGXFSZ) is
// ignored meanwhile; with kKeepSignal it keeps its default, ending the
// process, so that a test shows the code under test keeps it away itself.
class FileSizeLimit {
 public:
  enum Signal { kKeepSignal, kIgnoreSignal };
  FileSizeLimit(rlim_t bytes, Signal signal) : ignored_(signal == kIgnoreSignal) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    if (ignored_) oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() { Lift(); }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  // Space freed.
  void Lift() {
    if (lifted_) return;
    setrlimit(RLIMIT_FSIZE, &saved_);
    if (ignored_) std::signal(SIGXFSZ, oldHandler_);
    lifted_ = true;
  }

 private:
  rlimit saved_{};
  bool ignored_;
  void (*oldHandler_)(int) = SIG_DFL;
  bool lifted_ = false;
};
