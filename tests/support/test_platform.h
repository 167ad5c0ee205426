// A fresh headless platform for one test: its own backend, seed and script,
// bound to the BGI-style routines for the life of the fixture.
#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/backends/headless/headless_backend.h"
#include "platform/bgi.h"
#include "platform/devices/printer.h"
#include "platform/devices/script.h"
#include "platform/platform.h"

class TestPlatform {
 public:
  struct Settings {
    std::string script;  // script lines (see platform/devices/script.h)
    bool noMouse = false;
    uint32_t seed = 1;
    bool printer = false;  // a memory printer, ready
    std::string failRegistration;
    std::string tracePath;
    // A results device that keeps what it is told (results()); `resumed`
    // is the encoded book of the attempt it says the run goes on with.
    bool keepResults = false;
    std::string resumed;
  };
  // What the results device was told.
  struct KeptResults {
    std::vector<platform::AnswerRecord> answers;
    std::vector<platform::ResultsSummary> summaries;
    int completed = 0;
  };
  explicit TestPlatform(const std::string& script = "");
  explicit TestPlatform(const Settings& settings);
  ~TestPlatform();

  platform::Platform& platform() { return *platform_; }
  platform::HeadlessBackend& backend() { return backend_; }
  platform::Graphics& graphics() { return platform_->graphics; }
  // The memory printer, when the settings asked for one (or a script made one).
  platform::MemoryPrinter* printer();
  // What the results device of keepResults was told.
  const KeptResults& results() const { return *kept_; }

  // Every text drawn so far: "page P at X Y font F size S colour C: TEXT".
  const std::vector<std::string>& texts() const;
  // Every description and announcement so far, in order: "describe: TEXT"
  // (the lines of a description joined by " / ") and "announce: TEXT".
  const std::vector<std::string>& spoken() const { return *spoken_; }
  // The last announcement ("" when none).
  std::string LastAnnounced() const;
  // Whether a text was drawn at (x, y) on any page.
  bool DrewText(const std::string& text, int x, int y) const;
  // Saves the shown page as tests/output/NAME.png, for a look by eye.
  void Shot(const std::string& name);

  // Runs f, which should end the run when the script is used up; returns the
  // status it ended with (ProgramExit), or -1 when f returned by itself.
  template <typename F>
  int RunUntilExit(F&& f) {
    try {
      f();
    } catch (const platform::ProgramExit& e) {
      return e.status;
    }
    return -1;
  }

 private:
  class Recorder;
  platform::HeadlessBackend backend_;
  // What the platform tells the user ("vuridi-rezuruz: ..." lines, as the
  // script used up): kept here rather than on the error output, and written
  // there only when the test fails.
  std::ostringstream messages_;
  std::unique_ptr<platform::Platform> platform_;
  std::unique_ptr<platform::PlatformBinding> binding_;
  std::unique_ptr<Recorder> recorder_;
  std::shared_ptr<std::vector<std::string>> spoken_ = std::make_shared<std::vector<std::string>>();
  std::unique_ptr<KeptResults> kept_ = std::make_unique<KeptResults>();
};

// Keys in a compact form, one script line each: '<' Backspace, '!' Enter,
// '~' Esc, ' ' Space, any other character typed as itself.
std::string KeyScript(const std::string& keys);

// Settings with a seed and a script of such keys.
TestPlatform::Settings SeededKeys(uint32_t seed, const std::string& keys);

// The colour of pixel (x, y) on page `page`.
int PixelOn(const platform::Graphics& g, int page, int x, int y);
