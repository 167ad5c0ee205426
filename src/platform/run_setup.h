// The preparation of a run, the same for the desktop program and the
// browser's: the standard descriptors made sure of (one closed is opened on
// /dev/null, so that no file the run opens takes its number), the options read, the start clock and
// the script checked, the printer chosen, the record, the trace and the results file opened (no
// file serving twice) and the backend made, in that order; the platform's
// configuration built from them. A run that cannot start is refused with its
// exit status and one message, "vuridi-rezuruz: ...", on the error output;
// nothing is written into the record, the trace or the results file of a
// refused run.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/backends/backend.h"
#include "platform/devices/printer.h"
#include "platform/options.h"
#include "platform/platform_config.h"

namespace platform {

// The exit statuses of a run that does not start.
constexpr int kCannotStartStatus = 1;     // no window, no screen
constexpr int kRefusedCommandStatus = 2;  // the command line is refused

// Tells the user `message` on the error output, as "vuridi-rezuruz: MESSAGE".
void TellUser(const std::string& message);

// What an entry of the program brings to its runs.
struct RunDevices {
  // The printer the options ask for (null for none). Null with `error` when
  // the run must be refused; a `warning` is told and the run goes on.
  std::function<std::unique_ptr<PrinterDevice>(const Options& options, std::string& error,
                                               std::string& warning)>
      printer;
  // The screen, the input and the clock; `start` is the start clock of a
  // headless run. Null with `error` when it cannot be made (the run does
  // not start, status kCannotStartStatus).
  std::function<std::unique_ptr<Backend>(const Options& options, const LocalTime& start,
                                         std::string& error)>
      backend;
  // The speech service --speak asks for (without file:); may be empty,
  // where the program has none. Null with `warning` when it cannot speak:
  // the run goes on silently.
  std::function<std::unique_ptr<SpeechDevice>(std::string& warning)> speech;
  // Where the judged answers go without --results (null, or no function:
  // nowhere), such as the learning platform a browser page is played in.
  std::function<std::unique_ptr<ResultsDevice>(const Options& options)> results;
};

struct PreparedRun {
  std::unique_ptr<Backend> backend;  // null when the run does not start
  PlatformConfig config;
  // When the run does not start: the status the program ends with (0 after
  // --help or --version), and why, as told (empty after --help, --version).
  int status = 0;
  std::string message;
};

// Prepares the run `args` asks for (the program's name first, then its
// options). --help and --version are answered on the standard output.
PreparedRun PrepareRun(const std::vector<std::string>& args, const RunDevices& devices);

}  // namespace platform
