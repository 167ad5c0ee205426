/*
 * Turns spoken texts into lines of a file the device owns, each written at once through LineFile,
 * whose first failed write makes every later one fail and shows in Failed().
 */
#include "platform/devices/speech.h"

#include "platform/devices/textfile.h"

namespace platform {

namespace {

class FileSpeech : public SpeechDevice {
 public:
  explicit FileSpeech(std::unique_ptr<LineFile> file) : file_(std::move(file)) {}
  void Describe(const std::string& text) override {
    size_t start = 0;
    // With "a\n", start reaches 2, the size: substr still accepts it, gives an empty line that is
    // skipped, and the missing '\n' ends the loop.
    while (start <= text.size()) {
      const size_t end = text.find('\n', start);
      const std::string line = text.substr(start, end == std::string::npos ? end : end - start);
      if (!line.empty()) file_->Write(line);
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
  void Announce(const std::string& text) override { file_->Write(text); }
  bool Failed() const override { return file_->Failed(); }

 private:
  std::unique_ptr<LineFile> file_;
};

}  // namespace

std::unique_ptr<SpeechDevice> CreateFileSpeech(std::unique_ptr<LineFile> file) {
  return std::make_unique<FileSpeech>(std::move(file));
}

SpeechTarget ParseSpeechTarget(const std::string& option) {
  SpeechTarget target;
  // Matches only at position 0: "file:a.txt" gives the path "a.txt", other options leave file
  // false and path empty.
  if (option.rfind("file:", 0) == 0) {
    target.file = true;
    target.path = option.substr(5);
  }
  return target;
}

}  // namespace platform
