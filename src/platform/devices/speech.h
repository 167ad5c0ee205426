// Where the screens' words go for a pupil who cannot see the screen: a
// speech service, or a file of the spoken lines (for tests, and for a
// teacher checking what is said).
#pragma once

#include <memory>
#include <string>

namespace platform {

class LineFile;

class SpeechDevice {
 public:
  virtual ~SpeechDevice() = default;
  // The screen's description (lines separated by '\n', the heading first):
  // what is still being said of the one before is cut off.
  virtual void Describe(const std::string& text) = 0;
  // A change, said once: an announcement still being said gives way to it.
  virtual void Announce(const std::string& text) = 0;
  // Whether the device failed for good (a file that could not be written).
  virtual bool Failed() const { return false; }
};

// Writes each spoken text as a line of its file: a description one line per
// line of it, an announcement one line.
std::unique_ptr<SpeechDevice> CreateFileSpeech(std::unique_ptr<LineFile> file);

// What --speak names: "" for the system's speech service, or a file
// written as "file:PATH".
struct SpeechTarget {
  bool file = false;
  std::string path;
};
SpeechTarget ParseSpeechTarget(const std::string& option);

}  // namespace platform
