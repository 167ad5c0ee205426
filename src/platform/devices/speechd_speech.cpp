#include "platform/devices/speechd_speech.h"

#include <libspeechd.h>

#include <cstdlib>

namespace platform {

namespace {

// Descriptions at the priority "message": one that replaces another cancels
// it first; announcements at the priority "text", which the next text
// cancels while it is still being said and which waits for a description
// being said to end.
class SpeechDispatcher : public SpeechDevice {
 public:
  explicit SpeechDispatcher(SPDConnection* connection) : connection_(connection) {}
  // What is still being said is left to finish: the service says it
  // after the program has gone, as it does for any client.
  ~SpeechDispatcher() override { spd_close(connection_); }
  void Describe(const std::string& text) override {
    spd_cancel(connection_);
    spd_say(connection_, SPD_MESSAGE, SpeakableText(text).c_str());
  }
  void Announce(const std::string& text) override { spd_say(connection_, SPD_TEXT, text.c_str()); }

 private:
  SPDConnection* connection_;
};

}  // namespace

std::string SpeakableText(const std::string& lines) {
  std::string text;
  size_t start = 0;
  while (start < lines.size()) {
    size_t end = lines.find('\n', start);
    if (end == std::string::npos) end = lines.size();
    const std::string line = lines.substr(start, end - start);
    start = end + 1;
    if (line.empty()) continue;
    if (!text.empty()) text += ' ';
    text += line;
    const char last = line.back();
    if (last != '.' && last != '!' && last != '?' && last != ':' && last != ';') text += '.';
  }
  return text;
}

std::unique_ptr<SpeechDevice> CreateSpeechDispatcher(std::string& warning) {
  char* error = nullptr;
  SPDConnection* connection =
      spd_open2("vuridi-rezuruz", "main", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error);
  if (!connection) {
    // The library's reason is long and in English: the pupil is told what
    // matters, in one line.
    warning =
        "--speak : pas de synthèse vocale (speech-dispatcher ne répond pas ni ne démarre) ; "
        "le programme continue sans voix";
    std::free(error);
    return nullptr;
  }
  std::free(error);
  spd_set_language(connection, "fr");
  spd_set_data_mode(connection, SPD_DATA_TEXT);
  return std::make_unique<SpeechDispatcher>(connection);
}

}  // namespace platform
