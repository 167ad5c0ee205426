/*
 * Takes printed lines in code page 437 and puts them out as UTF-8 with CR LF ends, either appended
 * to a file or gathered in a string in memory. A printing runs from Open through WriteLine to
 * Close; outside it, WriteLine and Close return false.
 */
#include "platform/printer.h"

#include <cstdio>

#include "platform/cp437.h"

namespace platform {

namespace {

class FilePrinter : public PrinterDevice {
 public:
  explicit FilePrinter(std::string path) : path_(std::move(path)) {}
  ~FilePrinter() override {
    if (file_) std::fclose(file_);
  }
  bool Ready() override {
    // Ready when the file can be written (it is created if missing).
    std::FILE* f = std::fopen(path_.c_str(), "ab");
    if (!f) return false;
    std::fclose(f);
    return true;
  }
  bool Open(const std::string& /*title*/) override {
    // A printing left open is closed first, so its handle does not leak.
    if (file_) std::fclose(file_);
    file_ = std::fopen(path_.c_str(), "ab");
    ok_ = file_ != nullptr;
    return ok_;
  }
  bool WriteLine(const std::string& cp437) override {
    if (!file_) return false;
    const std::string line = Cp437ToUtf8(cp437) + "\r\n";
    // One short write makes this and every later result false, Close included, until Open starts
    // afresh.
    if (std::fwrite(line.data(), 1, line.size(), file_) != line.size()) ok_ = false;
    return ok_;
  }
  bool Close() override {
    if (!file_) return false;
    // Buffered text may reach the disk only here, so a full disk can show up as late as this.
    if (std::fclose(file_) != 0) ok_ = false;
    file_ = nullptr;
    return ok_;
  }

 private:
  std::string path_;
  std::FILE* file_ = nullptr;
  bool ok_ = false;
};

}  // namespace

std::unique_ptr<PrinterDevice> CreateFilePrinter(const std::string& path) {
  return std::make_unique<FilePrinter>(path);
}

bool MemoryPrinter::Open(const std::string& /*title*/) {
  open_ = true;
  return true;
}

bool MemoryPrinter::WriteLine(const std::string& cp437) {
  if (!open_) return false;
  text_ += Cp437ToUtf8(cp437) + "\r\n";
  return true;
}

bool MemoryPrinter::Close() {
  if (!open_) return false;
  open_ = false;
  ++printings_;
  return true;
}

}  // namespace platform
