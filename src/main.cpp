// Entry of vuridi-rezuruz: the run the command line asks for, in a window,
// or without one (--headless), printing on the system's print queues or
// into a file.
#include <memory>
#include <string>
#include <vector>

#include "platform/backends/headless/headless_backend.h"
#include "platform/backends/sdl/sdl_backend.h"
#include "platform/devices/cups_printer.h"
#if VR_SPEECHD
#include "platform/devices/speechd_speech.h"
#endif
#include "platform/run_setup.h"
#include "shell/program.h"

namespace {

using namespace platform;

// The file or queue --printer names, else the system's default queue.
// Headless runs without --printer print nowhere but where their script
// says ("printer ready" gives a memory printer), never on the machine's
// printer.
std::unique_ptr<PrinterDevice> DesktopPrinter(const Options& options, std::string& error,
                                              std::string& warning) {
  if (options.printerPath.empty()) return options.headless ? nullptr : CreateQueuePrinter("");
  return CreateOptionPrinter(options.printerPath, error, warning);
}

std::unique_ptr<Backend> DesktopBackend(const Options& options, const LocalTime& start,
                                        std::string& error) {
  if (options.headless) return std::make_unique<HeadlessBackend>(start);
  std::unique_ptr<Backend> window = CreateSdlBackend(error);
  if (!window) error += " (--headless lance le programme sans fenêtre)";
  return window;
}

// The system's speech service for --speak.
std::unique_ptr<SpeechDevice> DesktopSpeech(std::string& warning) {
#if VR_SPEECHD
  return CreateSpeechDispatcher(warning);
#else
  warning = "--speak : ce programme a été construit sans speech-dispatcher ; il continue sans voix";
  return nullptr;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  // The results go where --results says, and nowhere without it.
  PreparedRun run = PrepareRun(std::vector<std::string>(argv, argv + argc),
                               {DesktopPrinter, DesktopBackend, DesktopSpeech, nullptr});
  if (!run.backend) return run.status;
  return RunProgramOn(*run.backend, std::move(run.config));
}
