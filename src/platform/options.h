// The command line. With no option the program runs in a window as a pupil
// uses it; the options are for teachers (printer, window), tests and bug
// reports (scripts, recordings, traces), and change nothing when absent.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/backends/backend.h"

namespace platform {

struct Options {
  bool headless = false;   // no window, no sound, a virtual clock
  bool noMouse = false;    // as on a machine without a mouse
  bool seedGiven = false;  // the random generator seeded from `seed`
  uint32_t seed = 0;
  std::string scriptPath;    // events to play
  std::string recordPath;    // where to write what the pupil does
  std::string tracePath;     // where to write one line per text drawn
  std::string printerPath;   // printer file (appended, UTF-8)
  bool speak = false;        // the screens' words said aloud (speech service)...
  std::string speakPath;     // ...or written into this file (--speak file:PATH)
  bool speechTrace = false;  // the trace also gets the words
  std::string resultsPath;   // one line appended per judged answer
  bool clockGiven = false;   // the headless start clock, from "YYYY-MM-DD HH:MM"
  LocalTime clock;
  bool help = false;
  bool version = false;
};

// Parses the command line `args`, the program's name first. False with
// `error`, in French, on an unknown option, a missing or malformed value.
bool ParseOptions(const std::vector<std::string>& args, Options& options, std::string& error);

// The text of --help.
std::string UsageText();

}  // namespace platform
