#include "platform/run_setup.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <iostream>

#include "platform/backends/headless/headless_backend.h"
#include "platform/devices/clock.h"
#include "platform/devices/record_header.h"
#include "platform/devices/results/results.h"
#include "platform/devices/script.h"
#include "platform/devices/textfile.h"

namespace platform {

namespace {

// A script longer than this is no script a run could play.
constexpr size_t kMaxScriptBytes = 64u << 20;

// A standard descriptor closed by whoever started the program (2>&-) is
// opened on /dev/null before any file is: else the record, the trace or a
// printer file would take its number, and the messages meant for the error
// output, or the lines meant for the standard output, would go into it.
// False when one is closed and /dev/null cannot be opened.
bool OpenClosedStandardDescriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free number is taken: the one closed.
    const int opened = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (opened != fd) {
      if (opened >= 0) close(opened);
      return false;
    }
  }
  return true;
}

// The preparation's steps, each of which may refuse the run.
class Preparation {
 public:
  Preparation(const RunDevices& devices, PreparedRun& run)
      : devices_(devices), run_(run), config_(run.config) {}

  bool Prepare(const std::vector<std::string>& args);

 private:
  // A refused run keeps nothing: a record or a trace it made is removed.
  bool Refuse(int status, const std::string& message) {
    TellUser(message);
    run_ = PreparedRun{};
    run_.status = status;
    run_.message = message;
    return false;
  }
  bool Configure();
  bool ReadScript();
  bool TakeRecordHeader(const std::string& named, const RecordHeader& header);
  bool ChoosePrinter();
  bool OpenOutput(const std::string& option, const std::string& path, const char* what,
                  std::unique_ptr<LineFile>& file, bool append = false);
  bool OpenResults();
  bool CheckPrinterFile();
  bool MakeBackend();
  bool StartOutputs();
  void ChooseVoice();

  Options options_;
  std::unique_ptr<LineFile> speechFile_;
  const RunDevices& devices_;
  PreparedRun& run_;
  PlatformConfig& config_;
  // The files the run reads or writes: none may be given twice, where the
  // run would spoil what it reads or writes.
  std::vector<FileIdentity> inUse_;
};

bool Preparation::Prepare(const std::vector<std::string>& args) {
  if (!OpenClosedStandardDescriptors())
    return Refuse(kCannotStartStatus,
                  "une sortie standard est fermée et /dev/null ne s'ouvre pas pour la remplacer");
  std::string error;
  if (!ParseOptions(args, options_, error)) return Refuse(kRefusedCommandStatus, error);
  if (options_.help) {
    std::cout << UsageText();
    return false;
  }
  if (options_.version) {
    std::cout << "vuridi-rezuruz " << VR_VERSION << "\n";
    return false;
  }
  return Configure();
}

bool Preparation::Configure() {
  config_.headless = options_.headless;
  config_.noMouse = options_.noMouse;
  config_.endOnSignals = options_.headless;
  config_.speechTrace = options_.speechTrace;
  // The script is read whole before anything is written. The record and
  // the trace are opened last, so that a run that could not keep them does
  // not start; they are emptied only once the backend is made.
  if (!ReadScript()) return false;
  config_.seedGiven = options_.seedGiven;
  config_.seed = options_.seed;
  return ChoosePrinter() &&
         OpenOutput("--record", options_.recordPath, "l'enregistrement", config_.record) &&
         OpenOutput("--trace", options_.tracePath, "la trace", config_.trace) &&
         OpenOutput("--speak file:", options_.speakPath, "les paroles", speechFile_) &&
         OpenResults() && CheckPrinterFile() && MakeBackend() && StartOutputs();
}

bool Preparation::ReadScript() {
  if (options_.scriptPath.empty()) return true;
  const std::string named = "--script " + options_.scriptPath + " : ";
  std::string text, error;
  FileIdentity script;
  if (!ReadRegularFile(options_.scriptPath, kMaxScriptBytes, text, script, error))
    return Refuse(kRefusedCommandStatus, named + error);
  if (!ParseScript(text, config_.script, error))
    return Refuse(kRefusedCommandStatus, named + error);
  inUse_.push_back(script);
  return TakeRecordHeader(named, ReadRecordHeader(text));
}

// A record replayed plays its session again with the seed and the start
// clock it states, unless --seed or --clock give others. A header edited
// by hand would replay the keys against other exercises: it is refused,
// unless both are given.
bool Preparation::TakeRecordHeader(const std::string& named, const RecordHeader& header) {
  if (header.kind == RecordHeader::kAltered && !(options_.seedGiven && options_.clockGiven))
    return Refuse(kRefusedCommandStatus,
                  named +
                      "ligne 1 : cet en-tête d'enregistrement n'est pas celui que le "
                      "programme a écrit (graine ou horloge modifiée ?) ; --seed N et "
                      "--clock \"AAAA-MM-JJ HH:MM\" le rejouent quand même");
  const bool seeded = header.kind == RecordHeader::kOwn || header.kind == RecordHeader::kFormer;
  if (seeded && !options_.seedGiven) {
    options_.seedGiven = true;
    options_.seed = header.seed;
  }
  if (header.kind == RecordHeader::kOwn && !options_.clockGiven) {
    options_.clockGiven = true;
    options_.clock = header.clock;
  }
  return true;
}

bool Preparation::ChoosePrinter() {
  std::string error, warning;
  config_.printer = devices_.printer(options_, error, warning);
  if (!config_.printer && !error.empty()) return Refuse(kRefusedCommandStatus, error);
  if (!warning.empty()) TellUser(warning);
  return true;
}

bool Preparation::OpenOutput(const std::string& option, const std::string& path, const char* what,
                             std::unique_ptr<LineFile>& file, bool append) {
  if (path.empty()) return true;
  std::string error;
  file = LineFile::Create(path, what, inUse_, error, append);
  // "--speak file:" names its file without a blank.
  const std::string named = option.back() == ':' ? option + path : option + " " + path;
  if (!file) return Refuse(kRefusedCommandStatus, named + " : " + error);
  inUse_.push_back(file->Identity());
  return true;
}

// The results file is appended to, and started by its first line: a run
// that judges nothing leaves it as it was (one it made is removed again).
// Without one, the entry's own results device, if any (a learning platform).
bool Preparation::OpenResults() {
  if (options_.resultsPath.empty()) {
    if (devices_.results) config_.results = devices_.results(options_);
    return true;
  }
  std::unique_ptr<LineFile> file;
  if (!OpenOutput("--results", options_.resultsPath, "les résultats", file, true)) return false;
  config_.results = CreateResultsFile(std::move(file), LoginName());
  return true;
}

// Printings appended to the script, the record or the trace would spoil
// them (a record or trace just made is removed again by the refusal).
bool Preparation::CheckPrinterFile() {
  if (options_.printerPath.empty()) return true;
  const PrinterTarget target = ParsePrinterTarget(options_.printerPath);
  if (!target.file) return true;
  if (std::find(inUse_.begin(), inUse_.end(), IdentityOf(target.name)) == inUse_.end()) return true;
  return Refuse(kRefusedCommandStatus,
                "--printer " + options_.printerPath +
                    " : ce fichier sert déjà à ce lancement (script, enregistrement, "
                    "trace, paroles ou résultats) ; il serait abîmé");
}

bool Preparation::MakeBackend() {
  // The start clock of a run without a window (--clock is checked with the
  // other options, in a window run too).
  const LocalTime start = options_.clockGiven ? options_.clock : ReadLocalTime();
  std::string error;
  run_.backend = devices_.backend(options_, start, error);
  return run_.backend || Refuse(kCannotStartStatus, error);
}

bool Preparation::StartOutputs() {
  std::string error;
  if ((config_.record && !config_.record->Start(error)) ||
      (config_.trace && !config_.trace->Start(error)) ||
      (speechFile_ && !speechFile_->Start(error))) {
    return Refuse(kRefusedCommandStatus, error);
  }
  if (speechFile_)
    config_.speech = CreateFileSpeech(std::move(speechFile_));
  else
    ChooseVoice();
  return true;
}

// No speech service is no reason to refuse the run: it goes on silently,
// told once.
void Preparation::ChooseVoice() {
  if (!options_.speak) return;
  std::string warning;
  if (devices_.speech)
    config_.speech = devices_.speech(warning);
  else
    warning = "--speak : ce programme ne sait pas parler ici ; il continue sans voix";
  if (!config_.speech && !warning.empty()) TellUser(warning);
}

}  // namespace

void TellUser(const std::string& message) { std::cerr << "vuridi-rezuruz: " << message << "\n"; }

PreparedRun PrepareRun(const std::vector<std::string>& args, const RunDevices& devices) {
  PreparedRun run;
  Preparation(devices, run).Prepare(args);
  return run;
}

}  // namespace platform
