// The platform: everything the program reaches outside itself — the
// graphics pages, the keyboard, the pointer, the speaker, the clock, the
// random generator, the printer — gathered in one record that a run (or a
// test) builds fresh, with its own backend, script and seed.
//
// The screens call the BGI-style routines of platform/bgi.h, which act on
// the platform bound with PlatformBinding. Nothing here is hidden global
// state: a test builds a platform, binds it, and drops it.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "platform/backends/backend.h"
#include "platform/backends/keys.h"
#include "platform/devices/printer.h"
#include "platform/devices/results/results.h"
#include "platform/devices/speech.h"
#include "platform/gfx/graphics.h"
#include "platform/platform_config.h"

namespace platform {

struct ScriptEvent;  // platform/devices/script.h
class LineFile;      // platform/devices/textfile.h
class Signals;       // platform/signals.h

// Thrown from a wait when the run must end at once: the window was closed
// (status 0), a headless script is used up (status 3), the record or the
// trace could not be written (status 4), or a headless run was asked to
// stop by a signal (status 128 + its number). Caught where the run is started.
struct ProgramExit {
  int status;
};

constexpr int kOutputFailedStatus = 4;

// The graphics library's result codes.
constexpr int kGrOk = 0;
constexpr int kGrInvalidDriver = -4;
constexpr int kGrInvalidFont = -13;

// The run's seed mixed into the generator's starting state, so that
// neighbouring seeds start unrelated sessions.
uint32_t MixSeed(uint32_t seed);

class Platform {
 public:
  Platform(Backend& backend, PlatformConfig config);
  ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  Graphics graphics;

  // ---- graphics on and off, registration ---------------------------------
  // Registration of the driver and fonts held in the program: 0 or more on
  // success, a negative result code on failure (kept for GraphResult).
  int RegisterDriver();
  int RegisterFont(int font);  // kSmallFont or kTriplexFont
  int GraphResult();           // the last result, then reset to kGrOk
  static std::string GraphErrorMsg(int code);
  void InitGraph();
  void CloseGraph();
  // One line of text on the standard output (start-up failures).
  void ConsoleLine(const std::string& utf8);

  // ---- keyboard ------------------------------------------------------------
  // Whether a key is waiting (takes in what the backend has, never blocks).
  bool KeyPressed();
  // The next key code; an extended key reads as 0, then its scan code.
  // Waits for a key when none is waiting.
  uint8_t ReadKey();
  // Drops every key waiting.
  void FlushKeys();
  // The keys the current wait takes, handed to the backend when they change.
  void OfferKeys(keys::KeySet set);
  keys::KeySet OfferedKeys() const { return offered_; }

  // ---- pointer -------------------------------------------------------------
  bool MousePresent() const { return mouse_; }
  void ShowPointer();
  void HidePointer();
  void PointerPosition(int& x, int& y) const;
  void SetPointerPosition(int x, int y);
  void SetPointerRangeX(int lo, int hi);
  void SetPointerRangeY(int lo, int hi);
  void SetPointerPage(int page) { pointerPage_ = page & 1; }
  int PointerPage() const { return pointerPage_; }
  // Button-press events: only presses after StartPointerEvents are kept.
  void StartPointerEvents();
  void StopPointerEvents();
  // Takes the next press; the position is then read with PointerPosition.
  bool NextPointerPress();

  // ---- the one wait ------------------------------------------------------
  // Shows the shown page if it changed, then blocks until a key is waiting or
  // a press is kept. A script gives its next event here, when no key is
  // waiting. Throws ProgramExit when the run must end.
  void WaitInput();
  // Called at every WaitInput, before it blocks or plays the next script
  // event (a test watching a run); an empty function removes it.
  void SetWaitObserver(std::function<void()> observer) { waitObserver_ = std::move(observer); }
  // Whether the run holds results the pupil has not yet seen on the final
  // report, asked at every WaitInput; the backend is told when the answer
  // changes (a page asks before it is left). An empty function: none held.
  void WatchUnseenResults(std::function<bool()> held);

  // ---- time and sound ------------------------------------------------------
  void Delay(int ms);
  void Sound(int hz);
  void NoSound();
  uint32_t NowMs();
  LocalTime Clock();

  // ---- random numbers ------------------------------------------------------
  // Seeds the generator with the run's seed (from --seed, else the clock),
  // mixed by MixSeed.
  void Randomize();
  uint32_t Seed() const { return seed_; }
  // An integer in 0..n-1 (0 when n <= 0).
  int Random(int n);

  // ---- printer ---------------------------------------------------------------
  int PrinterStatus();  // the status byte; kPrinterReadyStatus when ready
  bool PrinterOpen(const std::string& title);
  bool PrinterWriteLine(const std::string& utf8);
  bool PrinterClose();
  PrinterDevice* Printer() { return printer_.get(); }

  // ---- words for a pupil who cannot see the screen ------------------------
  // What the screen shows now, in lines separated by '\n' (its heading
  // first); replaces what the last description said. The same description
  // twice in a row is said once.
  void Describe(const std::string& text);
  // A change, said once.
  void Announce(const std::string& text);
  // The last description (empty before the first).
  const std::string& Description() const { return description_; }

  // ---- results -----------------------------------------------------------------
  // What the pupil answers goes to the results device, when the run has
  // one; without, these do nothing.
  bool KeepsResults() const { return results_ != nullptr; }
  // A question is put: the time the next answer takes counts from now.
  void MarkQuestion();
  // One judged answer, stamped with the clock's date and the time it took
  // (since MarkQuestion or the answer before). Throws ProgramExit when the
  // results could not be kept.
  void TellAnswer(AnswerRecord answer);
  // The score book as the source gives it is handed to the device at each
  // wait when it changed, and at EndResults; an empty function removes it.
  void SetResultsSource(std::function<ResultsSummary()> source);
  // The encoded score book of the attempt this run goes on with ("" for a
  // new one).
  std::string ResumedResults();
  // The book handed over a last time; with `completed`, the pupil left
  // through the final report.
  void EndResults(bool completed);

  // ---- system-error trap -----------------------------------------------------
  // While installed, Ctrl-C and Ctrl-\ from a terminal do not end the program.
  void InstallErrorTrap();
  void LiftErrorTrap();
  bool ErrorTrapInstalled() const;

  // ---- pictures --------------------------------------------------------------
  // Writes the shown page, as the pupil sees it, to a PNG file.
  bool Shot(const std::string& path, std::string& error);

  // Script events not yet played.
  size_t ScriptLeft() const;

  // Whether writing the record, the trace or the results failed (the run
  // then ends with kOutputFailedStatus).
  bool OutputFailed() const;

 private:
  class FileTracer;
  void Present();
  void Pump();
  void PushKey(const KeyStroke& k);
  bool PlayScriptEvent();
  // The wait itself: returns when a key waits or, with `presses`, when a
  // press is kept.
  void WaitFor(bool presses);
  void Record(const std::string& line);
  // Ends the run when the record or the trace failed, or a signal came.
  void CheckRunGoesOn();
  void Confine(int& x, int& y) const;
  void SyncResults();

  Backend& backend_;
  bool headless_;
  bool mouse_;
  std::vector<ScriptEvent> script_;
  size_t scriptNext_ = 0;
  std::deque<uint8_t> keys_;
  keys::KeySet offered_ = keys::kKeysNone;
  std::vector<KeyStroke> pumped_;  // keys taken in by one pump, for the record
  bool pointerShown_ = false;
  int pointerX_ = 0, pointerY_ = 0;
  int rangeX1_ = 0, rangeX2_ = kScreenWidth - 1;
  int rangeY1_ = 0, rangeY2_ = kScreenHeight - 1;
  int pointerPage_ = 0;
  bool pointerEvents_ = false;
  int pressesPending_ = 0;
  uint32_t seed_ = 0;
  uint32_t randState_ = 0;
  std::unique_ptr<PrinterDevice> printer_;
  bool printerOffline_ = false;
  std::unique_ptr<Signals> signals_;  // the signals caught or ignored, to put back
  std::string failRegistration_;
  int graphResult_ = kGrOk;
  std::unique_ptr<LineFile> record_;
  std::unique_ptr<FileTracer> tracer_;
  std::unique_ptr<SpeechDevice> speech_;
  bool speechTrace_ = false;
  std::string description_;
  bool openFailed_ = false;  // a record or trace path that could not be opened
  std::function<void()> waitObserver_;
  std::function<bool()> unseenResults_;
  bool unseenTold_ = false;
  std::unique_ptr<ResultsDevice> results_;
  std::function<ResultsSummary()> resultsSource_;
  ResultsSummary resultsSent_;  // the book as the device has it
  uint32_t questionMs_ = 0;     // when the question of the next answer was put
  std::ostream& messages_;
};

// Binds a platform to the BGI-style routines for the life of the binding.
class PlatformBinding {
 public:
  explicit PlatformBinding(Platform& p);
  ~PlatformBinding();
  PlatformBinding(const PlatformBinding&) = delete;
  PlatformBinding& operator=(const PlatformBinding&) = delete;

 private:
  Platform* previous_;
};

// The bound platform. Calling it with none bound is a programming error.
Platform& CurrentPlatform();

}  // namespace platform
