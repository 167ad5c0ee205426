// Entry of vuridi-rezuruz: reads the command line, builds the platform with
// its backend (a window, or none with --headless) and runs the program.
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "platform/cups_printer.h"
#include "platform/headless_backend.h"
#include "platform/options.h"
#include "platform/platform.h"
#include "platform/sdl_backend.h"
#include "shell/program.h"

#ifndef VR_VERSION
#define VR_VERSION "0"
#endif

int main(int argc, char** argv) {
  using namespace platform;
  Options options;
  std::string error;
  if (!ParseOptions(argc, argv, options, error)) {
    std::cerr << "vuridi-rezuruz: " << error << "\n" << UsageText();
    return 2;
  }
  if (options.help) {
    std::cout << UsageText();
    return 0;
  }
  if (options.version) {
    std::cout << "vuridi-rezuruz " << VR_VERSION << "\n";
    return 0;
  }

  PlatformConfig config;
  config.headless = options.headless;
  config.noMouse = options.noMouse;
  config.seedGiven = options.seedGiven;
  config.seed = options.seed;
  config.recordPath = options.recordPath;
  config.tracePath = options.tracePath;
  if (!options.scriptPath.empty()) {
    std::ifstream in(options.scriptPath, std::ios::binary);
    if (!in) {
      std::cerr << "vuridi-rezuruz: cannot read the script " << options.scriptPath << "\n";
      return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    if (!ParseScript(text.str(), config.script, error)) {
      std::cerr << "vuridi-rezuruz: " << options.scriptPath << ", " << error << "\n";
      return 2;
    }
  }
  // The printer: the file or queue --printer names, else the system's
  // default queue. Headless runs without --printer print nowhere but where
  // their script says ("printer ready" gives a memory printer), never on
  // the machine's printer.
  if (options.printerPath.empty()) {
    if (!options.headless) config.printer = CreateQueuePrinter("");
  } else {
    std::string warning;
    config.printer = CreateOptionPrinter(options.printerPath, error, warning);
    if (!config.printer) {
      std::cerr << "vuridi-rezuruz: " << error << "\n";
      return 2;
    }
    if (!warning.empty()) std::cerr << "vuridi-rezuruz: " << warning << "\n";
  }

  std::unique_ptr<Backend> backend;
  if (options.headless) {
    LocalTime start = SystemLocalTime();
    if (!options.clock.empty() && !ParseClock(options.clock, start)) {
      std::cerr << "vuridi-rezuruz: --clock : date attendue sous la forme "
                   "\"AAAA-MM-JJ HH:MM\"\n";
      return 2;
    }
    backend = std::make_unique<HeadlessBackend>(start);
  } else {
    backend = CreateSdlBackend(error);
    if (!backend) {
      std::cerr << "vuridi-rezuruz: " << error
                << " (--headless lance le programme sans fenêtre)\n";
      return 1;
    }
  }

  int status = 0;
  {
    Platform platform(*backend, std::move(config));
    PlatformBinding binding(platform);
    try {
      status = RunProgram();
    } catch (const ProgramExit& exit) {
      status = exit.status;
    }
  }
  return status;
}
