/*
 * Lets a program written as a plain sequence of calls (draw, wait for a key, delay, print) run on
 * a backend that delivers events. Pump moves those events into the key buffer and the count of
 * presses; WaitFor shows the page, then alternates Pump and the script until there is input, and
 * sleeps in the backend only when neither has any. Input is also written to the record as script
 * lines, which a replay feeds back. A quit, a stop signal, a failed output or a script that runs
 * out is thrown as ProgramExit, which RunOnPlatform turns into the exit status.
 */
#include "platform/platform.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <iostream>

#include "platform/devices/png_image.h"
#include "platform/devices/record_header.h"
#include "platform/devices/script.h"
#include "platform/devices/textfile.h"
#include "platform/gfx/cp437.h"
#include "platform/gfx/fonts.h"
#include "platform/signals.h"

namespace platform {

namespace {

// What CurrentPlatform returns. Not owned: PlatformBinding sets it and puts the former value back,
// so it is null outside any binding.
Platform* gBound = nullptr;

// Counted in bytes, not keys: a key with code 0 takes two, so the buffer holds 64 plain keys or 32
// of those.
constexpr size_t kKeyBufferSize = 64;

}  // namespace

PlatformConfig::PlatformConfig() = default;
PlatformConfig::~PlatformConfig() = default;
PlatformConfig::PlatformConfig(PlatformConfig&&) noexcept = default;
PlatformConfig& PlatformConfig::operator=(PlatformConfig&&) noexcept = default;

// Writes one line per text drawn: page, position, font, size, colour, text.
class Platform::FileTracer : public TextTracer {
 public:
  explicit FileTracer(std::unique_ptr<LineFile> out) : out_(std::move(out)) {}
  bool Failed() const { return out_->Failed(); }
  void Line(const std::string& line) { out_->Write(line); }
  void Text(int page, int x, int y, int font, int size, int colour,
            const std::string& utf8) override {
    // Gives, for example, "page 0 at 10 20 font 0 size 1 colour 15: Menu". The text comes last, so
    // whatever it contains cannot be mistaken for a field.
    out_->Write("page " + std::to_string(page) + " at " + std::to_string(x) + ' ' +
                std::to_string(y) + " font " + std::to_string(font) + " size " +
                std::to_string(size) + " colour " + std::to_string(colour) + ": " + utf8);
  }

 private:
  std::unique_ptr<LineFile> out_;
};

// The backend is used up to the end of the destructor and has to outlive the platform. The order
// of the body matters: the seed is settled before the header line is recorded, and the record is
// opened before the trace, which is given the record's identity.
Platform::Platform(Backend& backend, PlatformConfig config)
    : backend_(backend),
      headless_(config.headless),
      mouse_(!config.noMouse),
      script_(std::move(config.script)),
      printer_(std::move(config.printer)),
      signals_(std::make_unique<Signals>()),
      failRegistration_(std::move(config.failRegistration)),
      results_(std::move(config.results)),
      messages_(config.messages ? *config.messages : std::cerr) {
  // The record, the trace, the pictures and the printer files are all
  // written while the platform lives.
  signals_->IgnoreFileSizeLimit();
  if (config.seedGiven) {
    seed_ = config.seed;
  } else {
    const LocalTime t = backend_.Now();
    // The time of day in hundredths of a second: 10:30:15.25 gives 3781525. It stays below 8640000
    // and so fills 24 bits at most; the multiplied millisecond count reaches the upper bits as
    // well.
    seed_ = static_cast<uint32_t>(((t.hour * 60 + t.minute) * 60 + t.second) * 100 + t.hundredths) ^
            (backend_.NowMs() * 2654435761u);
  }
  Randomize();
  // A record or trace given by path only (tests) is opened here; one that
  // cannot be is a failed output, and the run ends at its first wait.
  auto open = [this](const std::string& path, const char* what,
                     const std::vector<FileIdentity>& keep) {
    std::string error;
    std::unique_ptr<LineFile> file = LineFile::Create(path, what, keep, error);
    // A file that fails either step is dropped and null is returned. openFailed_ then remembers
    // the failure, since OutputFailed has no file left to ask.
    if (file && !file->Start(error)) file.reset();
    if (!file) {
      messages_ << "vuridi-rezuruz: " << path << " : " << error << "\n";
      openFailed_ = true;
    }
    return file;
  };
  speech_ = std::move(config.speech);
  speechTrace_ = config.speechTrace;
  record_ = std::move(config.record);
  if (!record_ && !config.recordPath.empty())
    record_ = open(config.recordPath, "l'enregistrement", {});
  std::unique_ptr<LineFile> trace = std::move(config.trace);
  if (!trace && !config.tracePath.empty()) {
    std::vector<FileIdentity> keep;
    if (record_) keep.push_back(record_->Identity());
    trace = open(config.tracePath, "la trace", keep);
  }
  if (trace) {
    tracer_ = std::make_unique<FileTracer>(std::move(trace));
    graphics.SetTracer(tracer_.get());
  }
  // The seed and the start clock, where a replay reads them.
  Record(RecordHeaderLine(seed_, backend_.Now()));
  if (config.endOnSignals) signals_->NoteStops();
  // A record or trace sent into a pipe whose reader has gone fails as a
  // full disk does.
  if (record_ || tracer_) signals_->IgnoreBrokenPipes();
  pointerX_ = kScreenWidth / 2;
  pointerY_ = kScreenHeight / 2;
}

Platform::~Platform() {
  // The graphics hold only a bare pointer to the tracer, so it is taken away before the tracer is
  // destroyed with the other members.
  graphics.SetTracer(nullptr);
  signals_.reset();
  backend_.Tone(0);
}

bool Platform::OutputFailed() const {
  return openFailed_ || (record_ && record_->Failed()) || (tracer_ && tracer_->Failed()) ||
         (speech_ && speech_->Failed()) || (results_ && results_->Failed());
}

void Platform::Describe(const std::string& text) {
  if (text == description_) return;
  description_ = text;
  if (speechTrace_ && tracer_) {
    size_t start = 0;
    for (;;) {
      const size_t end = text.find('\n', start);
      // One trace line per line of text: "Menu\nChoix" is cut at 0 to 4, then from 5 to the end.
      // Empty text still writes one "describe: " line.
      tracer_->Line("describe: " +
                    text.substr(start, end == std::string::npos ? end : end - start));
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
  if (speech_) speech_->Describe(text);
  backend_.Describe(text);
}

// Unlike Describe, the same text twice running is passed on twice.
void Platform::Announce(const std::string& text) {
  if (text.empty()) return;
  if (speechTrace_ && tracer_) tracer_->Line("announce: " + text);
  if (speech_) speech_->Announce(text);
  backend_.Announce(text);
}

// Ends the run by an exception, so that it unwinds from however deep the program is waiting. A
// failed output goes before a signal; signal 15 gives status 143.
void Platform::CheckRunGoesOn() {
  if (OutputFailed()) throw ProgramExit{kOutputFailedStatus};
  const int signal = signals_->StopSignal();
  if (signal != 0) throw ProgramExit{128 + signal};
}

// ---- registration and graphics ------------------------------------------------

int Platform::RegisterDriver() {
  graphResult_ = failRegistration_ == "EGA/VGA" ? kGrInvalidDriver : kGrOk;
  return graphResult_ < 0 ? graphResult_ : 0;
}

int Platform::RegisterFont(int font) {
  const char* name = font == kSmallFont ? "Small" : font == kTriplexFont ? "Triplex" : "";
  graphResult_ = failRegistration_ == name ? kGrInvalidFont : kGrOk;
  return graphResult_ < 0 ? graphResult_ : font;
}

// Reading the result resets it: a second call gives kGrOk, so a caller that needs the code twice
// must keep it.
int Platform::GraphResult() {
  const int r = graphResult_;
  graphResult_ = kGrOk;
  return r;
}

std::string Platform::GraphErrorMsg(int code) {
  switch (code) {
    case kGrOk:
      return "Aucune erreur";
    case kGrInvalidDriver:
      return "Pilote graphique invalide";
    case kGrInvalidFont:
      return "Fichier de police invalide";
    default:
      return "Erreur graphique (" + std::to_string(code) + ")";
  }
}

void Platform::InitGraph() {
  graphics.Init();
  Present();
}

void Platform::CloseGraph() { backend_.Tone(0); }

void Platform::ConsoleLine(const std::string& utf8) { std::cout << utf8 << std::endl; }

// ---- keyboard -------------------------------------------------------------------

void Platform::PushKey(const KeyStroke& k) {
  // A key with code 0 goes in as two bytes, the 0 and then its scan code, and both or neither are
  // stored. With 63 bytes held, such a key is dropped while a plain one still fits; otherwise a
  // reader could get a 0 with no scan code after it.
  const size_t need = k.code == 0 ? 2 : 1;
  if (keys_.size() + need > kKeyBufferSize) return;  // a full buffer drops keys
  keys_.push_back(k.code);
  if (k.code == 0) keys_.push_back(k.scan);
}

void Platform::Pump() {
  CheckRunGoesOn();
  InputEvent ev;
  pumped_.clear();
  while (backend_.PollEvent(ev)) {
    switch (ev.type) {
      case InputEvent::kKey: {
        const KeyStroke k{ev.code, ev.code == 0 ? ev.scan : uint8_t{0}};
        PushKey(k);
        // Noted for the record even when the full buffer has just dropped it.
        pumped_.push_back(k);
        break;
      }
      case InputEvent::kMouseMove:
        if (mouse_) {
          pointerX_ = ev.x;
          pointerY_ = ev.y;
          Confine(pointerX_, pointerY_);
        }
        break;
      case InputEvent::kMouseDown:
        if (mouse_) {
          pointerX_ = ev.x;
          pointerY_ = ev.y;
          Confine(pointerX_, pointerY_);
          if (pointerEvents_) ++pressesPending_;
          ScriptEvent click;
          click.kind = ScriptEvent::kClick;
          // The record gets the place as the backend gave it, before Confine: a replay confines it
          // again by the range in force then.
          click.x = ev.x;
          click.y = ev.y;
          Record(ScriptLine(click));
        }
        break;
      case InputEvent::kQuit:
        throw ProgramExit{0};
      case InputEvent::kNone:
        break;
    }
  }
  if (!pumped_.empty()) {
    ScriptEvent keys;
    keys.kind = ScriptEvent::kKeys;
    keys.keys = pumped_;
    Record(ScriptLine(keys));
  }
  CheckRunGoesOn();  // an event the record could not keep is not acted on
}

bool Platform::KeyPressed() {
  Pump();
  return !keys_.empty();
}

// Returns one byte. For a key with code 0 the first call gives 0 and the next one finds the scan
// code already in the buffer.
uint8_t Platform::ReadKey() {
  // Only a key ends this wait: a press kept meanwhile stays for its reader.
  while (!KeyPressed()) WaitFor(false);
  const uint8_t c = keys_.front();
  keys_.pop_front();
  return c;
}

void Platform::FlushKeys() {
  // Pumping first brings in the keys still held by the backend, so they are dropped too. Pointer
  // presses stay counted.
  Pump();
  keys_.clear();
}

void Platform::OfferKeys(keys::KeySet set) {
  if (set == offered_) return;
  offered_ = set;
  backend_.OfferKeys(set);
}

// ---- pointer ----------------------------------------------------------------------

void Platform::Confine(int& x, int& y) const {
  // std::clamp needs its lower bound not above the upper one, which is why the range setters sort
  // their two arguments.
  x = std::clamp(x, rangeX1_, rangeX2_);
  y = std::clamp(y, rangeY1_, rangeY2_);
}

void Platform::ShowPointer() {
  if (!mouse_) return;
  pointerShown_ = true;
  backend_.ShowPointer(true);
}

void Platform::HidePointer() {
  if (!mouse_) return;
  pointerShown_ = false;
  backend_.ShowPointer(false);
}

void Platform::PointerPosition(int& x, int& y) const {
  if (!mouse_) {
    x = y = 0;
    return;
  }
  x = pointerX_;
  y = pointerY_;
}

void Platform::SetPointerPosition(int x, int y) {
  if (!mouse_) return;
  pointerX_ = x;
  pointerY_ = y;
  Confine(pointerX_, pointerY_);
  backend_.MovePointer(pointerX_, pointerY_);
}

void Platform::SetPointerRangeX(int lo, int hi) {
  if (!mouse_) return;
  rangeX1_ = std::min(lo, hi);
  rangeX2_ = std::max(lo, hi);
  Confine(pointerX_, pointerY_);
}

void Platform::SetPointerRangeY(int lo, int hi) {
  if (!mouse_) return;
  rangeY1_ = std::min(lo, hi);
  rangeY2_ = std::max(lo, hi);
  Confine(pointerX_, pointerY_);
}

void Platform::StartPointerEvents() {
  // Without a mouse this stays off, so no press is ever counted.
  pointerEvents_ = mouse_;
  pressesPending_ = 0;
}

void Platform::StopPointerEvents() {
  pointerEvents_ = false;
  pressesPending_ = 0;
}

bool Platform::NextPointerPress() {
  Pump();
  if (pressesPending_ == 0) return false;
  // Presses are only counted, not kept with their place: PointerPosition gives the latest
  // position.
  --pressesPending_;
  return true;
}

// ---- the one wait ---------------------------------------------------------------

void Platform::Present() {
  // Asking also clears the mark, so each change is presented once and calling Present with nothing
  // new costs next to nothing.
  if (!graphics.TakeShownChanged()) return;
  Rgb palette[16];
  graphics.ShownPalette(palette);
  backend_.Present(graphics.Page(graphics.VisualPage()), palette);
}

// Plays the script up to and including its next key or click and returns true, so that the caller
// can look at the buffer again. Pictures and printer events on the way are carried out in the same
// call; false means the script is used up.
bool Platform::PlayScriptEvent() {
  while (scriptNext_ < script_.size()) {
    // Events that do not wait (pictures, the printer's state) may follow
    // one another for long: a signal ends the run between any two.
    CheckRunGoesOn();
    const ScriptEvent& ev = script_[scriptNext_++];
    switch (ev.kind) {
      case ScriptEvent::kKeys:
        for (const KeyStroke& k : ev.keys) PushKey(k);
        Record(ScriptLine(ev));
        return true;
      case ScriptEvent::kClick:
        if (!mouse_) break;  // no mouse: the click goes nowhere
        pointerX_ = ev.x;
        pointerY_ = ev.y;
        Confine(pointerX_, pointerY_);
        if (pointerEvents_) ++pressesPending_;
        Record(ScriptLine(ev));
        return true;
      case ScriptEvent::kShot: {
        std::string error;
        if (!Shot(ev.file, error))
          messages_ << "vuridi-rezuruz: ligne " << ev.line << " du script : " << error << "\n";
        break;
      }
      case ScriptEvent::kPrinterReady:
        printerOffline_ = false;
        // A printer already there is kept, so "ready" after "offline" brings the same one back.
        if (!printer_) printer_ = std::make_unique<MemoryPrinter>();
        break;
      case ScriptEvent::kPrinterOffline:
        printerOffline_ = true;
        break;
    }
  }
  return false;
}

size_t Platform::ScriptLeft() const { return script_.size() - scriptNext_; }

void Platform::WaitInput() { WaitFor(true); }

void Platform::WatchUnseenResults(std::function<bool()> held) { unseenResults_ = std::move(held); }

// Returns once a key is buffered or, with `presses`, a press is counted, and takes neither away.
// The page and the results go out first because the loop may sleep for long.
void Platform::WaitFor(bool presses) {
  Present();
  SyncResults();
  const bool unseen = unseenResults_ && unseenResults_();
  if (unseen != unseenTold_) {
    unseenTold_ = unseen;
    backend_.UnseenResults(unseen);
  }
  if (waitObserver_) waitObserver_();
  for (;;) {
    Pump();
    if (!keys_.empty() || (presses && pressesPending_ > 0)) return;
    // Played only when no input is pending, so the script advances at the pace the program reads.
    // The loop then tests again: a click does not end a wait for keys, and the next event follows.
    if (PlayScriptEvent()) continue;
    if (headless_) {
      messages_ << "vuridi-rezuruz: le script est épuisé alors que le programme attend une "
                   "touche ou un clic ; le programme s'arrête\n";
      throw ProgramExit{3};
    }
    backend_.WaitEvent(-1);
  }
}

// ---- time and sound ---------------------------------------------------------------

void Platform::Delay(int ms) {
  Present();
  CheckRunGoesOn();
  if (ms <= 0) return;
  if (headless_) {
    backend_.WaitEvent(ms);
    return;
  }
  const uint32_t start = backend_.NowMs();
  for (;;) {
    // Unsigned subtraction stays right when the millisecond counter wraps: from 4294967290 to 10
    // it gives 16.
    const uint32_t elapsed = backend_.NowMs() - start;
    if (elapsed >= static_cast<uint32_t>(ms)) break;
    // An event may end the sleep early, so only the rest is waited for: woken after 30 of 100 ms,
    // it sleeps 70 more. Keys that arrive are buffered and do not shorten the delay.
    backend_.WaitEvent(ms - static_cast<int>(elapsed));
    Pump();
  }
}

void Platform::Sound(int hz) { backend_.Tone(hz); }
void Platform::NoSound() { backend_.Tone(0); }
uint32_t Platform::NowMs() { return backend_.NowMs(); }
LocalTime Platform::Clock() { return backend_.Now(); }

// ---- random numbers ---------------------------------------------------------------

// The seed goes through an integer hash (the 32-bit finaliser of MurmurHash3)
// before it starts the generator: the generator's first numbers move almost
// linearly with its starting state, so neighbouring seeds would otherwise give
// nearly the same session. The hash is a bijection, so every seed still gives
// its own session, and the seed as given (recorded, typed after --seed) still
// replays it.
uint32_t MixSeed(uint32_t seed) {
  // Each step can be undone: a right shift xored back in, or a product with an odd number modulo
  // 2^32. An even multiplier would make different seeds collide.
  seed ^= seed >> 16;
  seed *= 0x85ebca6bu;
  seed ^= seed >> 13;
  seed *= 0xc2b2ae35u;
  seed ^= seed >> 16;
  return seed;
}

// Restarts from the same seed, so calling it again repeats the same numbers.
void Platform::Randomize() { randState_ = MixSeed(seed_); }

int Platform::Random(int n) {
  // The state moves on even when n is 0 or less, so such a call still uses up one number of the
  // sequence.
  randState_ = randState_ * 134775813u + 1u;
  if (n <= 0) return 0;
  // Takes the state as a fraction of 2^32 and scales it to 0..n-1: state 2147483648 with n = 6
  // gives 3. The product needs 64 bits. The upper bits decide the result, as the low bits of such
  // a generator repeat after short periods.
  return static_cast<int>((static_cast<uint64_t>(randState_) * static_cast<uint64_t>(n)) >> 32);
}

// ---- printer ----------------------------------------------------------------------

// Asking a printer and ending a printing may take a few seconds (a print
// queue, a slow device): what was drawn before, the printing box, is shown
// first.
int Platform::PrinterStatus() {
  if (!printer_ || printerOffline_) return kPrinterOfflineStatus;
  Present();
  return printer_->Ready() ? kPrinterReadyStatus : kPrinterOfflineStatus;
}

bool Platform::PrinterOpen(const std::string& title) {
  if (!printer_ || printerOffline_) return false;
  Present();
  return printer_->Open(title);
}

bool Platform::PrinterWriteLine(const std::string& utf8) {
  if (!printer_ || printerOffline_) return false;
  return printer_->WriteLine(Utf8ToCp437(utf8));
}

bool Platform::PrinterClose() {
  // The offline state is not looked at here, unlike in the other printer calls: a printing already
  // opened can still be closed.
  if (!printer_) return false;
  Present();
  return printer_->Close();
}

// ---- results ----------------------------------------------------------------------

void Platform::MarkQuestion() { questionMs_ = backend_.NowMs(); }

void Platform::TellAnswer(AnswerRecord answer) {
  if (!results_) return;
  const uint32_t now = backend_.NowMs();
  answer.at = backend_.Now();
  answer.takenMs = now - questionMs_;
  // The next answer is timed from this one unless MarkQuestion is called in between, so a second
  // try counts only its own time.
  questionMs_ = now;
  results_->Answer(answer);
  // Checked at once, so that a failed write ends the run here and not at some later wait.
  CheckRunGoesOn();
}

void Platform::SetResultsSource(std::function<ResultsSummary()> source) {
  resultsSource_ = std::move(source);
}

std::string Platform::ResumedResults() { return results_ ? results_->Resumed() : ""; }

void Platform::SyncResults() {
  if (!results_ || !resultsSource_) return;
  ResultsSummary now = resultsSource_();
  // Called before every wait, but only a summary that differs from the last one sent is passed on.
  if (now == resultsSent_) return;
  resultsSent_ = std::move(now);
  results_->Summary(resultsSent_);
}

void Platform::EndResults(bool completed) {
  // Results otherwise go out only at waits; this sends what changed since the last one before the
  // session is marked completed.
  SyncResults();
  if (completed && results_) results_->Completed();
}

// ---- system-error trap --------------------------------------------------------------

void Platform::InstallErrorTrap() { signals_->InstallErrorTrap(); }
void Platform::LiftErrorTrap() { signals_->LiftErrorTrap(); }
bool Platform::ErrorTrapInstalled() const { return signals_->ErrorTrapInstalled(); }

// ---- pictures and record --------------------------------------------------------

bool Platform::Shot(const std::string& path, std::string& error) {
  Rgb palette[16];
  // The picture shows the visual page, not the one being drawn on, and leaves the mark that
  // Present relies on untouched.
  graphics.ShownPalette(palette);
  return WritePng(path, graphics.Page(graphics.VisualPage()), palette, Graphics::kWidth,
                  Graphics::kHeight, error);
}

void Platform::Record(const std::string& line) {
  if (record_) record_->Write(line);
}

// ---- binding -----------------------------------------------------------------------

PlatformBinding::PlatformBinding(Platform& p) : previous_(gBound) { gBound = &p; }
// Bindings can be nested, provided they end in the reverse order of their creation.
PlatformBinding::~PlatformBinding() { gBound = previous_; }

Platform& CurrentPlatform() {
  assert(gBound != nullptr && "no platform bound");
  return *gBound;
}

// The binding is declared after the platform and so is undone before it is destroyed. Only
// ProgramExit is caught; other exceptions pass to the caller. A failed output replaces whatever
// status the program returned, even 0.
int RunOnPlatform(Backend& backend, PlatformConfig config, const std::function<int()>& program) {
  int status = 0;
  Platform platform(backend, std::move(config));
  PlatformBinding binding(platform);
  try {
    status = program();
  } catch (const ProgramExit& exit) {
    status = exit.status;
  }
  if (platform.OutputFailed()) status = kOutputFailedStatus;
  return status;
}

}  // namespace platform
