// Entry of vuridi-rezuruz: reads the command line, builds the platform with
// its backend (a window, or none with --headless) and runs the program.
#include <sys/stat.h>
#include <unistd.h>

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

namespace {

// Whether `path` can take printings as a file: an existing file (or device)
// that may be written, or a new file in an existing folder that may be
// written. Nothing is created here.
bool WritablePath(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) == 0) return !S_ISDIR(st.st_mode) && access(path.c_str(), W_OK) == 0;
  const std::string::size_type slash = path.find_last_of('/');
  if (slash + 1 == path.size()) return false;  // names a folder
  const std::string folder =
      slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  return stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
         access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace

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
  // The printer: the queue or file --printer names (a queue first; a name
  // with a slash is a path), else the system's default queue. Headless runs
  // without --printer print nowhere but where their script says ("printer
  // ready" gives a memory printer), never on the machine's printer.
  const std::string& printer = options.printerPath;
  if (printer.empty()) {
    if (!options.headless) config.printer = CreateQueuePrinter("");
  } else if (printer.find('/') == std::string::npos && QueueExists(printer)) {
    config.printer = CreateQueuePrinter(printer);
  } else if (WritablePath(printer)) {
    config.printer = CreateFilePrinter(printer);
  } else {
    std::cerr << "vuridi-rezuruz: --printer " << printer
              << " : ce n'est ni une file d'impression connue ni un fichier où "
                 "l'on peut écrire\n";
    return 2;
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
