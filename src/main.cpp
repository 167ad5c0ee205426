// Entry of vuridi-rezuruz: reads the command line, builds the platform with
// its backend (a window, or none with --headless) and runs the program.
#include <algorithm>
#include <iostream>
#include <memory>
#include <vector>

#include "platform/backends/clock.h"
#include "platform/devices/cups_printer.h"
#include "platform/backends/headless_backend.h"
#include "platform/options.h"
#include "platform/platform.h"
#include "platform/backends/sdl_backend.h"
#include "platform/devices/textfile.h"
#include "shell/program.h"

#ifndef VR_VERSION
#define VR_VERSION "0"
#endif

namespace {

// A script longer than this is no script a run could play.
constexpr size_t kMaxScriptBytes = 64u << 20;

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
  config.endOnSignals = options.headless;
  // The start clock is checked in a window run too, though only a run
  // without a window uses it.
  LocalTime start = ReadLocalTime();
  if (!options.clock.empty() && !ParseClock(options.clock, start)) {
    std::cerr << "vuridi-rezuruz: --clock : date attendue sous la forme "
                 "\"AAAA-MM-JJ HH:MM\"\n";
    return 2;
  }
  // The script is read whole before anything is written.
  std::vector<FileIdentity> inUse;
  if (!options.scriptPath.empty()) {
    std::string text;
    FileIdentity script;
    if (!ReadRegularFile(options.scriptPath, kMaxScriptBytes, text, script, error)) {
      std::cerr << "vuridi-rezuruz: --script " << options.scriptPath << " : " << error << "\n";
      return 2;
    }
    if (!ParseScript(text, config.script, error)) {
      std::cerr << "vuridi-rezuruz: " << options.scriptPath << ", " << error << "\n";
      return 2;
    }
    inUse.push_back(script);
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

  // The record and the trace are opened last, so that a run that could not
  // keep them does not start, and neither may be the script or the other;
  // they are emptied only once everything could be opened.
  if (!options.recordPath.empty()) {
    config.record = LineFile::Create(options.recordPath, "l'enregistrement", inUse, error);
    if (!config.record) {
      std::cerr << "vuridi-rezuruz: --record " << options.recordPath << " : " << error << "\n";
      return 2;
    }
    inUse.push_back(config.record->Identity());
  }
  if (!options.tracePath.empty()) {
    config.trace = LineFile::Create(options.tracePath, "la trace", inUse, error);
    if (!config.trace) {
      std::cerr << "vuridi-rezuruz: --trace " << options.tracePath << " : " << error << "\n";
      return 2;
    }
  }
  // Printings appended to the script, the record or the trace would spoil
  // them (a record or trace just made is removed again by the refusal).
  if (!options.printerPath.empty()) {
    if (config.trace) inUse.push_back(config.trace->Identity());
    const PrinterTarget target = ParsePrinterTarget(options.printerPath);
    const FileIdentity printed = target.file ? IdentityOf(target.name) : FileIdentity{};
    if (std::find(inUse.begin(), inUse.end(), printed) != inUse.end()) {
      std::cerr << "vuridi-rezuruz: --printer " << options.printerPath
                << " : ce fichier sert déjà à ce lancement (script, enregistrement ou "
                   "trace) ; il serait abîmé\n";
      return 2;
    }
  }
  std::unique_ptr<Backend> backend;
  if (options.headless) {
    backend = std::make_unique<HeadlessBackend>(start);
  } else {
    backend = CreateSdlBackend(error);
    if (!backend) {
      std::cerr << "vuridi-rezuruz: " << error
                << " (--headless lance le programme sans fenêtre)\n";
      return 1;
    }
  }
  if ((config.record && !config.record->Start(error)) ||
      (config.trace && !config.trace->Start(error))) {
    std::cerr << "vuridi-rezuruz: " << error << "\n";
    return 2;
  }

  return RunProgramOn(*backend, std::move(config));
}
