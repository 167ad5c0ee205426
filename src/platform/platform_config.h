// What a run's platform is made of: the options of the run, its script, its
// files and its devices, as the set-up of the run (or a test) gathers them
// for the platform (platform/platform.h) to take over; and the run of the
// program on such a platform.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "platform/devices/printer.h"
#include "platform/devices/results/results.h"
#include "platform/devices/speech.h"

namespace platform {

class Backend;       // platform/backends/backend.h
struct ScriptEvent;  // platform/devices/script.h
class LineFile;      // platform/devices/textfile.h

struct PlatformConfig {
  // Defined beside the platform, where the script's events and the files
  // are known, so that the screens need neither.
  PlatformConfig();
  ~PlatformConfig();
  PlatformConfig(PlatformConfig&&) noexcept;
  PlatformConfig& operator=(PlatformConfig&&) noexcept;

  bool headless = false;
  bool noMouse = false;
  bool seedGiven = false;
  uint32_t seed = 0;
  std::vector<ScriptEvent> script;
  std::string recordPath;
  std::string tracePath;
  // The record and the trace already opened (the program opens them at
  // start-up, to refuse the run when they cannot be); when null, they are
  // opened here from the paths above.
  std::unique_ptr<LineFile> record;
  std::unique_ptr<LineFile> trace;
  // SIGTERM, SIGHUP and SIGINT (when the error trap does not ignore it)
  // end the run at its next wait or between two script events (a long run
  // of pictures), files whole, with status 128 + the
  // signal's number. (With a record or a trace, SIGPIPE is ignored in any
  // run: a write into a pipe whose reader has gone fails as a full disk.
  // SIGXFSZ is ignored in every run: a write past the file-size limit
  // fails the same way.)
  bool endOnSignals = false;
  std::unique_ptr<PrinterDevice> printer;  // none: no printer is ready
  // Where the descriptions and announcements are said besides the
  // backend (--speak): none, a speech service or a file.
  std::unique_ptr<SpeechDevice> speech;
  // The trace also gets them, as lines "describe: ..." and "announce: ..."
  // (--speech-trace); without it the trace holds only the texts drawn.
  bool speechTrace = false;
  // Where the judged answers go (none: nowhere), as --results or the
  // learning platform of a browser page asks.
  std::unique_ptr<ResultsDevice> results;
  // For tests: the registration of "EGA/VGA", "Small" or "Triplex" fails.
  std::string failRegistration;
  // Where the platform tells the user why a run ends or a script line failed
  // ("vuridi-rezuruz: ..." lines): the error output when null; a test keeps
  // them apart to read them.
  std::ostream* messages = nullptr;
};

// Runs `program` on a platform made here of `backend` and `config` and bound
// for the run. The status is the program's own, or that of a run ended early
// (the window closed, a script used up, a signal), or kOutputFailedStatus
// when the record or the trace could not be kept.
int RunOnPlatform(Backend& backend, PlatformConfig config, const std::function<int()>& program);

}  // namespace platform
