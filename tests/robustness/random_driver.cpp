/*
 * Turns a run plan and its seed into a random script of keys, clicks and printer changes, plays it
 * against the program on a headless platform, and checks the program's state while it runs. The
 * builder writes the events as text lines; RunScript parses them, and at each wait of the program
 * compares the score book, the shell and any new printed report. A broken rule is thrown as a
 * Fault through the program and ends up as the outcome's text. A second thread covers loops that
 * reach no wait. A script must be run with the seed it was built from, since part of it answers an
 * exercise drawn from that seed.
 */
#include "robustness/random_driver.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <numeric>
#include <sstream>
#include <thread>
#include <utility>

#include "exercises/systems/equation_system.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/devices/printer.h"
#include "platform/devices/script.h"
#include "platform/platform.h"
#include "shell/program.h"
#include "ui/state.h"

namespace robustness {

namespace {

using platform::KeyStroke;
using platform::ScriptEvent;

// ---- the script's own random draws -----------------------------------------

// SplitMix64: the same sequence on every machine and compiler.
class Draws {
 public:
  // Xor with a constant can be undone, so two different seeds start from two different states,
  // seed 0 included.
  explicit Draws(uint32_t seed) : state_(0x9E3779B97F4A7C15ull ^ seed) {}
  // Unsigned 64-bit arithmetic wraps by definition, so no step here can overflow. Only the first
  // line moves the state on; the shifts and multiplications scramble the copy in z.
  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // 0..n-1
  int Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(n)); }
  // lo..hi
  int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }
  // Below(100) gives 0 to 99, so 0 is never true and 100 always is. One draw is used up either
  // way.
  bool Percent(int p) { return Below(100) < p; }
  // The length N is taken from the array's type, so a table can grow without a count to keep in
  // step.
  template <typename T, size_t N>
  const T& Pick(const T (&table)[N]) {
    return table[Below(static_cast<int>(N))];
  }

 private:
  // Each value drawn moves this on, so one draw more or less in the builder changes the rest of
  // the script for the same seed. Below with 0 or less returns 0 and draws nothing.
  uint64_t state_;
};

// ---- keys and places ----------------------------------------------------------

KeyStroke Named(const char* name) {
  // The lookup's result is not examined here, so the key tables and callers must hold to names
  // that KeyFromName knows.
  KeyStroke k;
  platform::KeyFromName(name, k);
  return k;
}

// The keys the screens read.
const char* const kScreenKeys[] = {
    "Enter", "Esc", "Backspace", "Space", "Up", "Down", "Left", "Right", "Ctrl+Left", "Ctrl+Right",
    "PgUp",  "F9",  "0",         "1",     "2",  "3",    "4",    "5",     "6",         "7",
    "8",     "9",   "+",         "-",     "/",  "x",    "y",    "c",     "C",         "i",
    "I",     "X",   "Y",         "=",     ".",  ",",    "F1"};
// The keys of a typed answer or a steered line.
const char* const kExerciseKeys[] = {
    "Enter", "Backspace", "Space", "Up", "Down", "Left", "Right", "Ctrl+Left", "Ctrl+Right", "0",
    "1",     "2",         "3",     "4",  "5",    "6",    "7",     "8",         "9",          "+",
    "-",     "/",         "x",     "y",  "=",    ".",    "A",     "B",         "C",          "D",
    "a",     "b",         "d",     "j",  "O",    "R",    "F1"};
// Anything else a keyboard gives.
const char* const kOtherKeys[] = {
    "Tab", "PgDn", "Home", "End", "Ins", "Del", "F2", "F3", "F4", "F5", "F6", "F7", "F8",
    "F10", "a",    "e",    "h",   "k",   "m",   "n",  "p",  "q",  "s",  "t",  "u",  "v",
    "w",   "z",    "E",    "H",   "K",   "M",   "P",  "Q",  "Z",  "é",  "è",  "à",  "ç",
    "ù",   "°",    "!",    "?",   "*",   "(",   ")",  "#",  ";",  ":",  "'",  "\"", "<",
    ">",   "[",    "]",    "_",   "~",   "|",   "@",  "&",  "%",  "$"};

KeyStroke AnyOtherKey(Draws& d) {
  // Half of the draws, 3 to 5, take a named key. The control characters include 8, 13 and 27, the
  // ASCII codes of Backspace, Enter and Escape, so this is not limited to keys the screens ignore.
  switch (d.Below(6)) {
    case 0:  // an extended key of no name
      return KeyStroke{0, static_cast<uint8_t>(d.Between(1, 255))};
    case 1:  // a control character
      return KeyStroke{static_cast<uint8_t>(d.Between(1, 31)), 0};
    case 2:  // a high character of the code page
      return KeyStroke{static_cast<uint8_t>(d.Between(128, 254)), 0};
    default:
      return Named(d.Pick(kOtherKeys));
  }
}

// Zones of the screens (left, top, right, bottom), strict inside as InZone
// tests them: the bottom-bar buttons, the plane, the menu lists, the boxes.
struct Box {
  int left, top, right, bottom;
};
// The last two entries have equal left and right: they are vertical lines. Between(300, 300) gives
// 300, and only the border offset moves such a click to 299 or 301.
const Box kZones[] = {
    {5, 330, 68, 344},    {469, 330, 506, 344}, {243, 330, 300, 344}, {443, 330, 478, 344},
    {5, 330, 45, 344},    {201, 330, 258, 344}, {150, 330, 185, 344}, {422, 330, 485, 344},
    {190, 330, 225, 344}, {45, 330, 65, 344},   {5, 330, 25, 344},    {301, 330, 364, 344},
    {431, 330, 470, 344}, {213, 330, 233, 344}, {400, 330, 500, 344}, {401, 331, 499, 344},
    {5, 5, 633, 328},     {80, 100, 559, 265},  {100, 139, 539, 199}, {150, 150, 500, 250},
    {4, 3, 634, 345},     {4, 330, 634, 345},   {300, 330, 300, 345}, {540, 330, 540, 345}};

ScriptEvent Click(int x, int y) {
  ScriptEvent ev;
  ev.kind = ScriptEvent::kClick;
  ev.x = x;
  ev.y = y;
  return ev;
}

ScriptEvent RandomClick(Draws& d) {
  switch (d.Below(5)) {
    case 0: {  // on a zone's border, or one pixel either side of it
      const Box& b = d.Pick(kZones);
      // As the zones are strict inside, the offset decides the hit: at a left edge of 5, x = 4 and
      // x = 5 miss and x = 6 hits; at the right edge it is the other way round.
      const int off = d.Between(-1, 1);
      switch (d.Below(4)) {
        case 0:
          return Click(b.left + off, d.Between(b.top, b.bottom));
        case 1:
          return Click(b.right + off, d.Between(b.top, b.bottom));
        case 2:
          return Click(d.Between(b.left, b.right), b.top + off);
        default:
          return Click(d.Between(b.left, b.right), b.bottom + off);
      }
    }
    // Between includes both ends, so a few of these clicks fall on the border and miss the zone.
    case 1: {  // inside a zone
      const Box& b = d.Pick(kZones);
      return Click(d.Between(b.left, b.right), d.Between(b.top, b.bottom));
    }
    case 2:  // on the plane
      return Click(d.Between(5, 633), d.Between(5, 328));
    case 3:  // on the bottom bar
      return Click(d.Between(0, 639), d.Between(326, 349));
    default:  // anywhere, off the screen too
      return Click(d.Between(-20, 660), d.Between(-20, 370));
  }
}

// All the strokes travel in one event, unlike Type, which makes an event of each character.
ScriptEvent Keys(std::vector<KeyStroke> keys) {
  ScriptEvent ev;
  ev.kind = ScriptEvent::kKeys;
  ev.keys = std::move(keys);
  return ev;
}
ScriptEvent Key(const char* name) { return Keys({Named(name)}); }
ScriptEvent Printer(bool ready) {
  ScriptEvent ev;
  ev.kind = ready ? ScriptEvent::kPrinterReady : ScriptEvent::kPrinterOffline;
  return ev;
}

// Where a menu item stands: a click on it highlights it, a second click
// chooses it.
ScriptEvent ClickTopic(int topic) { return Click(320, 100 + 15 * topic + 7); }
// Rows stand 15 pixels apart and the click falls 7 below a row's top: level 2 gives y = 139 + 30 +
// 7 = 176, and topic 3 in the list above gives 152.
ScriptEvent ClickLevel(int level) { return Click(320, 139 + 15 * level + 7); }

// ---- the pieces of a script -----------------------------------------------------

class Builder {
 public:
  // The plan is kept by reference and must outlive the builder.
  explicit Builder(const RunPlan& plan) : plan_(plan), d_(plan.seed) {}

  // Meant for one call per builder: events_ is not cleared, so a second call would append another
  // script to the first.
  std::vector<std::string> Build() {
    Opening();
    for (int i = 0; i < plan_.events; ++i) RandomEvent();
    // Without a mouse, Closing counts its steps from the target's topic, so a plan that only
    // wanders the menu has no known starting point and gets no closing. With a mouse the report is
    // clicked directly.
    if (plan_.target != Target::kExit && (plan_.mouse || TargetTopic() >= 0)) Closing();
    std::vector<std::string> lines;
    lines.reserve(events_.size());
    for (const ScriptEvent& ev : events_) lines.push_back(platform::ScriptLine(ev));
    return lines;
  }

 private:
  void Add(const ScriptEvent& ev) { events_.push_back(ev); }

  // The menu item the plan aims at, or -1 when it stays on the menu itself. Callers test for -1
  // before they enter a target or count from it.
  int TargetTopic() const {
    switch (plan_.target) {
      case Target::kFamily:
      case Target::kPresentation:
        return plan_.topic;
      case Target::kReport:
        return kTopicReport;
      case Target::kCourse:
        return kTopicCourse;
      case Target::kInformation:
        return kTopicInformation;
      case Target::kExit:
        return kTopicExit;
      case Target::kMenu:
        break;
    }
    return -1;
  }

  // Title and notice (Enter or any click), then the menu down to the target.
  void Opening() {
    if (d_.Percent(80)) Add(Printer(true));  // else no printer until one is made ready
    for (int screen = 0; screen < 2; ++screen) {
      // The mouse is tested first, so without one no draw is made here: the same seed gives
      // different scripts with and without a mouse.
      if (plan_.mouse && d_.Percent(30))
        Add(Click(d_.Between(0, 639), d_.Between(0, 349)));
      else
        Add(Key("Enter"));
    }
    // The solution must follow the entry at once, while the exercise is still on its first system
    // and its lines are unmoved.
    if (TargetTopic() >= 0) EnterTarget(/*fromNotice=*/true);
    if (plan_.target == Target::kFamily && plan_.topic == kTopicEquationSystems && d_.Percent(60))
      SolveFirstSystem();
  }

  // From the topic list with the highlight on the target, or with the mouse
  // from anywhere on it: the target's item, its level, Enter on a family's
  // presentation screen.
  void EnterTarget(bool fromNotice) {
    const int topic = TargetTopic();
    // The first entry uses keys even when there is a mouse; clicks on the topic list are kept for
    // later returns, when random events may have moved the highlight.
    if (fromNotice) {
      // The first menu opens on its first item.
      for (int i = 0; i < topic; ++i) Add(Key("Down"));
      Add(Key("Enter"));
    } else if (plan_.mouse) {
      Add(ClickTopic(topic));
      Add(ClickTopic(topic));
    } else {
      // Left with Esc, the list keeps the topic highlighted.
      Add(Key("Enter"));
    }
    // Topics from kExerciseTopicCount on have no level to choose.
    if (topic >= kExerciseTopicCount) return;
    if (plan_.mouse && d_.Percent(50)) {
      // The level list is taken to open on its first level, already highlighted, so a single click
      // chooses level 0. Other levels need one click to highlight and one to choose.
      if (plan_.level != 0) Add(ClickLevel(plan_.level));
      Add(ClickLevel(plan_.level));
    } else {
      for (int i = 0; i < plan_.level; ++i) Add(Key("Down"));
      Add(Key("Enter"));
    }
    // Plans aimed at the presentation stop before this key, so their random events play on that
    // screen.
    if (plan_.target == Target::kFamily) Add(Key("Enter"));
  }

  void Repeat(const char* name, int n) {
    for (int i = 0; i < n; ++i) Add(Key(name));
  }
  // Each character must be a key name by itself, as digits, signs and letters are.
  void Type(const std::string& text) {
    for (char c : text) {
      const char name[2] = {c, 0};
      Add(Key(name));
    }
  }

  // The systems exercise is judged in two parts, and random keys hardly
  // ever steer both lines right: the first system, drawn from the run's
  // seed before any other draw, is solved (the solution sometimes wrong),
  // so that the choice and the number entries are played too.
  void SolveFirstSystem() {
    // This platform gets the same seed as the run will, so the first system drawn here is the one
    // the pupil will be shown. A draw added before DrawEquationSystem, here or in the program,
    // would break that match.
    platform::HeadlessBackend backend;
    platform::PlatformConfig config;
    config.headless = true;
    config.seedGiven = true;
    config.seed = plan_.seed;
    platform::Platform p(backend, std::move(config));
    platform::PlatformBinding binding(p);
    // Levels above 0 share one kind of system: whole solutions are typed at level 0, fractions
    // beyond it.
    const int level = plan_.level == 0 ? 0 : 1;
    const EquationSystem s = DrawEquationSystem(level);
    // Sends one key per unit of difference in each of the three values. From dy = 1 to a = -2 it
    // sends Down three times; equal values send nothing, whichever key name is chosen.
    const auto steer = [&](PupilLine from, const SystemLine& to) {
      Repeat(to.a > from.dy ? "Up" : "Down", std::abs(to.a - from.dy));
      Repeat(to.b > from.dx ? "Right" : "Left", std::abs(to.b - from.dx));
      Repeat(to.c > from.p ? "+" : "-", std::abs(to.c - from.p));
    };
    // The starting values must be those the exercise gives its two lines, 1, 1, 0 and 1, 1, 2.
    // Space passes from the first line to the second and Enter hands in both.
    steer(PupilLine{1, 1, 0}, s.lines[0]);
    Add(Key("Space"));
    steer(PupilLine{1, 1, 2}, s.lines[1]);
    Add(Key("Enter"));
    // The case's number serves as its position in the list of choices, with case 0 highlighted at
    // the start.
    Repeat("Down", s.systemCase);
    Add(Key("Enter"));
    // The number entries come only after the choice of a single solution; typing them in the other
    // cases would send stray keys to the next screen.
    if (s.systemCase != kOneSolution) return;
    // Only x is spoiled, by 1 at level 0 and by 1/den beyond it, so the value typed differs from
    // the true one while y stays right.
    const bool wrong = d_.Percent(25);
    if (level == 0) {
      Type(std::to_string(s.xSol + (wrong ? 1 : 0)));
      Add(Key("Enter"));
      Type(std::to_string(s.ySol));
    } else {
      // Gives the lowest terms, and a whole number without its denominator: 6 over 4 becomes
      // "3/2", 8 over 4 becomes "2", and 0 over 4 becomes "0" because the gcd is then 4.
      const auto fraction = [](int num, int den) {
        const int g = std::gcd(num, den);
        return std::to_string(num / g) + (den == g ? "" : "/" + std::to_string(den / g));
      };
      Type(fraction(s.xNum + (wrong ? 1 : 0), s.den));
      Add(Key("Enter"));
      Type(fraction(s.yNum, s.den));
    }
    Add(Key("Enter"));
  }

  // Esc enough times to reach the topic list from any screen.
  void EscapeToMenu() {
    for (int i = 0; i < 7; ++i) Add(Key("Esc"));
  }

  // A typed answer: an equation as the editors take it, or a number.
  void TypedAnswer() {
    std::string text;
    // Appends an optional minus, one digit and sometimes a denominator of 1 to 9, never 0. The
    // fraction need not be in lowest terms.
    const auto number = [&] {
      if (d_.Percent(30)) text += '-';
      text += static_cast<char>('0' + d_.Below(10));
      if (d_.Percent(40)) {
        text += '/';
        text += static_cast<char>('1' + d_.Below(9));
      }
    };
    // Half of the answers are lines such as "y=-3/4x+2", a quarter are "x=" with a number, and a
    // quarter are plain numbers such as "12.5". Both parts of a line may be left out, which gives
    // a bare "y=".
    switch (d_.Below(4)) {
      case 0:
      case 1:
        text = "y=";
        if (d_.Percent(80)) {
          number();
          text += 'x';
        }
        if (d_.Percent(70)) {
          text += d_.Percent(50) ? '+' : '-';
          number();
        }
        break;
      case 2:
        text = "x=";
        number();
        break;
      default:
        if (d_.Percent(30)) text += '-';
        text += std::to_string(d_.Below(20));
        if (d_.Percent(30)) text += "." + std::to_string(d_.Below(100));
        break;
    }
    Type(text);
    // In the other cases the text stays in the entry, and the next random event meets a
    // half-finished answer.
    if (d_.Percent(85)) Add(Key("Enter"));
  }

  void Burst() {
    std::vector<KeyStroke> keys;
    // Now and then more keys than the keyboard buffer holds.
    const int n = d_.Percent(10) ? d_.Between(30, 80) : d_.Between(2, 8);
    for (int i = 0; i < n; ++i)
      keys.push_back(d_.Percent(70) ? Named(d_.Pick(kScreenKeys)) : AnyOtherKey(d_));
    Add(Keys(keys));
  }

  void RandomEvent() {
    const bool exercise = plan_.target == Target::kFamily;
    // One draw in 1000 against rising limits, whose order must be kept. In an exercise: 15 ways
    // out, 30 printer changes, 75 bursts, 80 typed answers, 130 clicks or Spaces, 90 unusual keys,
    // 20 Escs, 360 exercise keys and 200 screen keys. Elsewhere typed answers fall to 20, clicks
    // or Spaces rise to 190 and screen keys to 560.
    const int r = d_.Below(1000);
    if (r < 15) {  // a way out and back in
      EscapeToMenu();
      if (TargetTopic() >= 0 && TargetTopic() != kTopicExit) EnterTarget(false);
    } else if (r < 45) {
      Add(Printer(d_.Percent(60)));
    } else if (r < 120) {
      Burst();
    } else if (r < (exercise ? 200 : 140)) {
      TypedAnswer();
    } else if (r < 330) {
      Add(plan_.mouse ? RandomClick(d_) : Key("Space"));
    } else if (r < 420) {
      Add(Keys({AnyOtherKey(d_)}));
    } else if (r < 440) {
      Add(Key("Esc"));
    } else if (exercise && r < 800) {
      Add(Key(d_.Pick(kExerciseKeys)));
    } else {
      Add(Key(d_.Pick(kScreenKeys)));
    }
  }

  // Back to the menu, " Bilan intermédiaire. ", printed with the printer
  // ready; the run ends on the report.
  // Without a mouse the list is taken to be on the target's topic, as Esc
  // leaves it when the random events did not move it.
  void Closing() {
    EscapeToMenu();
    if (plan_.mouse) {
      Add(ClickTopic(kTopicReport));
      Add(ClickTopic(kTopicReport));
    } else {
      // Down is counted on to wrap from the last item to the first. Adding kTopicCount keeps the
      // left side from going negative, since % would keep the sign: a target one item past the
      // report takes kTopicCount - 1 steps, and the report itself takes none.
      for (int i = 0; i < (kTopicReport - TargetTopic() + kTopicCount) % kTopicCount; ++i)
        Add(Key("Down"));
      Add(Key("Enter"));
    }
    Add(Printer(true));
    // Must stay the last event: RunScript takes a report printed with no events left as proof that
    // the closing was reached.
    Add(Key("I"));
  }

  const RunPlan& plan_;
  Draws d_;
  std::vector<ScriptEvent> events_;
};

// ---- watching a run ---------------------------------------------------------------

struct Fault {
  // Thrown by the checks inside a wait and caught in RunScript. The struct does not derive from
  // std::exception, so a handler for that type in the program does not stop it.
  std::string what;
};

// Ends the process when the program goes quiet (reaches no wait) for too
// long: a hang inside a screen cannot be taken back, so the script is
// written out first.
class Watchdog {
 public:
  // The quiet time is counted from the moment the thread starts, and each Beat seen by the thread
  // starts it again.
  Watchdog(int seconds, std::function<void()> onHang)
      : seconds_(seconds), onHang_(std::move(onHang)), thread_([this] { Watch(); }) {}
  // The flag is set under the mutex so the thread cannot miss it between its test and its wait.
  // The join is required: destroying a std::thread that is still joinable ends the process.
  ~Watchdog() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  // Called from the program's thread at each wait. The watcher only asks whether the number has
  // changed, so relaxed order is enough and no lock is taken.
  void Beat() { beats_.fetch_add(1, std::memory_order_relaxed); }

 private:
  void Watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    uint64_t seen = beats_.load();
    auto last = std::chrono::steady_clock::now();
    while (!stop_) {
      // Wakes four times a second, or at once when the destructor notifies. An early wake does no
      // harm, as the flag and the elapsed time are tested afresh; a hang is noticed about a
      // quarter of a second after the limit at the latest.
      wake_.wait_for(lock, std::chrono::milliseconds(250));
      if (stop_) break;
      const uint64_t now = beats_.load();
      if (now != seen) {
        seen = now;
        last = std::chrono::steady_clock::now();
      } else if (std::chrono::steady_clock::now() - last > std::chrono::seconds(seconds_)) {
        // Runs on the watcher's thread while the program still loops. _Exit then leaves without
        // destructors, so nothing tries to join this thread from within itself.
        onHang_();
        std::_Exit(1);
      }
    }
  }

  const int seconds_;
  std::function<void()> onHang_;
  std::atomic<uint64_t> beats_{0};
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  // Declared last because members are built in order of declaration: the thread starts in the
  // constructor and uses the mutex, the flag and the counter at once.
  std::thread thread_;
};

int16_t Sum(const int16_t (&v)[kMaxLevels]) {
  int s = 0;
  for (int16_t x : v) s += x;
  return static_cast<int16_t>(s);
}

// Levels count from 0 inside and from 1 in the text; -1 stands for a row's totals and leaves the
// level out. Topic 3, level 1 reads "row 3 level 2, ...".
std::string Where(int topic, int level, const char* counter) {
  std::ostringstream s;
  s << "row " << topic << (level >= 0 ? " level " + std::to_string(level + 1) : std::string())
    << ", " << counter;
  return s.str();
}

// The counters of a row in one list, with their names.
template <typename F>
std::string EachCounter(const ScoreRow& a, const ScoreRow& b, int topic, F&& bad) {
  // Hands bad the pair of values and the level, or -1 for the two totals, and stops at the first
  // counter it objects to. An empty text means that none was found.
  for (int l = 0; l < kMaxLevels; ++l) {
    if (bad(a.exercises[l], b.exercises[l], l)) return Where(topic, l, "exercises");
    if (bad(a.attempts[l], b.attempts[l], l)) return Where(topic, l, "attempts");
    if (bad(a.successes[l], b.successes[l], l)) return Where(topic, l, "successes");
  }
  if (bad(a.attemptsTotal, b.attemptsTotal, -1)) return Where(topic, -1, "attempts total");
  if (bad(a.successesTotal, b.successesTotal, -1)) return Where(topic, -1, "successes total");
  return "";
}

// Keeps empty parts, so n separators give n + 1 parts and an empty text gives one. The separator
// must not be empty, or start would never move on. Lengths are in bytes, which suits the
// multi-byte frame characters.
std::vector<std::string> SplitOn(const std::string& s, const std::string& sep) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t at = s.find(sep, start);
    if (at == std::string::npos) {
      parts.push_back(s.substr(start));
      return parts;
    }
    parts.push_back(s.substr(start, at - start));
    start = at + sep.size();
  }
}

std::string Trim(const std::string& s) {
  const size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  const size_t b = s.find_last_not_of(' ');
  return s.substr(a, b - a + 1);
}

// Cuts the fraction off: 2 of 3 gives "66%". The product is formed in long, so 32767 x 100 fits,
// and the test for no attempts keeps the division from a zero divisor.
std::string RateText(int successes, int attempts, const char* none) {
  if (attempts == 0) return none;
  return std::to_string(static_cast<long>(successes) * 100 / attempts) + "%";
}

}  // namespace

std::vector<std::string> GenerateScript(const RunPlan& plan) { return Builder(plan).Build(); }

// Topics keep their number from 0 while levels are shown from 1: topic 2, level 0, no mouse and
// seed 17 give "family2-level1-nomouse-seed17".
std::string PlanName(const RunPlan& plan) {
  std::string name;
  switch (plan.target) {
    case Target::kFamily:
      name = "family" + std::to_string(plan.topic) + "-level" + std::to_string(plan.level + 1);
      break;
    case Target::kPresentation:
      name =
          "presentation" + std::to_string(plan.topic) + "-level" + std::to_string(plan.level + 1);
      break;
    case Target::kReport:
      name = "report";
      break;
    case Target::kCourse:
      name = "course";
      break;
    case Target::kInformation:
      name = "information";
      break;
    case Target::kExit:
      name = "exit";
      break;
    case Target::kMenu:
      name = "menu";
      break;
  }
  if (!plan.mouse) name += "-nomouse";
  return name + "-seed" + std::to_string(plan.seed);
}

std::string BookFault(const ScoreBook& book) {
  for (int t = 0; t < kExerciseTopicCount; ++t) {
    const ScoreRow& r = book.rows[t];
    for (int l = 0; l < kMaxLevels; ++l) {
      if (r.exercises[l] < 0 || r.attempts[l] < 0 || r.successes[l] < 0)
        return Where(t, l, "a negative counter");
      if (r.successes[l] > r.attempts[l]) return Where(t, l, "more successes than attempts");
      // Rows have room for kMaxLevels whatever the family, so the cells past its own level count
      // must stay 0.
      if (l >= LevelCount(t) && (r.exercises[l] || r.attempts[l] || r.successes[l]))
        return Where(t, l, "a count on a level the family does not have");
    }
    if (r.attemptsTotal != Sum(r.attempts))
      return Where(t, -1, "attempts total is not the sum of its levels");
    if (r.successesTotal != Sum(r.successes))
      return Where(t, -1, "successes total is not the sum of its levels");
  }
  return "";
}

std::string ShellFault(const ShellState& shell) {
  if (shell.topic < 0 || shell.topic >= kTopicCount)
    return "topic " + std::to_string(shell.topic) + " is no menu item";
  if (shell.page != 0 && shell.page != 1)
    return "page " + std::to_string(shell.page) + " is no page";
  // The level is not checked here: while the topic list moves, it still
  // holds the level of the topic chosen before, until a topic is chosen.
  // A count on a level the family lacks is a fault of the book.
  return "";
}

std::string BookWentDown(const ScoreBook& before, const ScoreBook& now) {
  // Compares with the book of the previous wait; equal counters pass, and the first that is
  // smaller is reported.
  for (int t = 0; t < kExerciseTopicCount; ++t) {
    const std::string f = EachCounter(before.rows[t], now.rows[t], t,
                                      [](int16_t a, int16_t b, int) { return b < a; });
    if (!f.empty()) return f + " went down";
  }
  return "";
}

std::string BookChangedElsewhere(const ScoreBook& before, const ScoreBook& now, int topic,
                                 int level) {
  for (int t = 0; t < kExerciseTopicCount; ++t) {
    const std::string f =
        EachCounter(before.rows[t], now.rows[t], t, [&](int16_t a, int16_t b, int l) {
          // On the topic being played, the cells of the chosen level and the totals, which come
          // with l = -1, may change. With topic 2 and level 1, a change in row 2's first level or
          // anywhere in row 3 is reported. On a topic that is no exercise, no row may change.
          if (a == b) return false;
          return t != topic || (l >= 0 && l != level);
        });
    if (!f.empty())
      return f + " changed while playing topic " + std::to_string(topic) + " level " +
             std::to_string(level + 1);
  }
  return "";
}

std::string ReportDisagrees(const std::string& printing, const ScoreBook& book) {
  std::vector<std::string> lines = SplitOn(printing, "\r\n");
  // Skips to the line under the column heads; the rows are then the framed lines up to the bottom
  // edge. Asking rfind at position 0 tests the start of a line only.
  size_t i = 0;
  while (i < lines.size() && lines[i].rfind("╠", 0) != 0) ++i;
  if (i == lines.size()) return "no table head in the printing";
  std::vector<std::string> rows;
  for (++i; i < lines.size() && lines[i].rfind("╚", 0) != 0; ++i)
    if (lines[i].rfind("║", 0) == 0) rows.push_back(lines[i]);
  if (rows.size() != static_cast<size_t>(kExerciseTopicCount))
    return "the printing has " + std::to_string(rows.size()) + " rows";
  long attempts = 0, successes = 0;
  for (int t = 0; t < kExerciseTopicCount; ++t) {
    const ScoreRow& r = book.rows[t];
    attempts += r.attemptsTotal;
    successes += r.successesTotal;
    // The row begins with a bar, so part 0 is empty. Part 2 holds the exercises by level, part 3
    // the rates by level and part 4 the row's rate.
    const std::vector<std::string> cells = SplitOn(rows[t], "║");
    if (cells.size() != 6) return "row " + std::to_string(t) + " is not five cells: " + rows[t];
    const std::vector<std::string> counts = SplitOn(cells[2], "│");
    const std::vector<std::string> rates = SplitOn(cells[3], "│");
    if (counts.size() != 4 || rates.size() != 4)
      return "row " + std::to_string(t) + " has not four levels: " + rows[t];
    for (int l = 0; l < kMaxLevels; ++l) {
      // Levels the family lacks must be printed blank, while an existing level without answers
      // shows "0" exercises or more and "__" for its rate.
      const bool has = l < LevelCount(t);
      const std::string count = has ? std::to_string(r.exercises[l]) : "";
      const std::string rate = has ? RateText(r.successes[l], r.attempts[l], "__") : "";
      if (Trim(counts[l]) != count)
        return Where(t, l, "exercises") + " printed '" + Trim(counts[l]) + "', counted '" + count +
               "'";
      if (Trim(rates[l]) != rate)
        return Where(t, l, "rate") + " printed '" + Trim(rates[l]) + "', counted '" + rate + "'";
    }
    const std::string rowRate = RateText(r.successesTotal, r.attemptsTotal, "___");
    if (Trim(cells[4]) != rowRate)
      return Where(t, -1, "rate") + " printed '" + Trim(cells[4]) + "', counted '" + rowRate + "'";
  }
  for (const std::string& line : lines) {
    const size_t at = line.find("Taux global :");
    if (at == std::string::npos) continue;
    // The label is 13 bytes long, all ASCII; what follows it is the rate, blank when nothing was
    // judged in the whole book.
    const std::string printed = Trim(line.substr(at + 13));
    const std::string counted = attempts == 0 ? "" : RateText(successes, attempts, "");
    if (printed != counted)
      return "global rate printed '" + printed + "', counted '" + counted + "'";
    return "";
  }
  return "no global rate in the printing";
}

bool WriteReplay(const std::string& path, uint32_t seed, bool mouse, const std::string& why,
                 const std::vector<std::string>& script) {
  std::error_code ec;
  // An error stays in ec and is not acted on: whether the file opens decides the result.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  std::ofstream out(path, std::ios::binary);
  if (!out) return false;
  // ReadReplay finds the seed and the mouse by this exact wording, so the two must change
  // together.
  out << "# robustness run, seed " << seed << (mouse ? "" : ", no mouse") << "\n";
  std::istringstream reason(why);
  // A reason may run over several lines, as when the program's own messages are added. Each gets
  // its own mark so that none is read back as an event.
  for (std::string line; std::getline(reason, line);) out << "# fault: " << line << "\n";
  out << "# replay: vuridi-rezuruz --headless --seed " << seed << (mouse ? "" : " --no-mouse")
      << " --clock \"2026-12-22 09:05\" --script " << path << "\n";
  out << "# or: ROBUSTNESS_REPLAY=" << path << " robustness_tests --gtest_filter='Replay.*'\n";
  for (const std::string& line : script) out << line << "\n";
  return static_cast<bool>(out);
}

bool ReadReplay(const std::string& path, std::vector<std::string>& script, uint32_t& seed,
                bool& mouse) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  // The old script is dropped only once the file is open, so a failed open leaves the caller's
  // values as they were.
  script.clear();
  bool seedSeen = false;
  mouse = true;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("# robustness run, seed ", 0) == 0) {
      // The prefix is 23 characters long, and strtoul stops at the comma or the end of the line.
      seed = static_cast<uint32_t>(std::strtoul(line.c_str() + 23, nullptr, 10));
      mouse = line.find("no mouse") == std::string::npos;
      seedSeen = true;
    } else if (!line.empty() && line[0] != '#') {
      script.push_back(line);
    }
  }
  // Without the header line the seed is unset and the events cannot be replayed faithfully, so the
  // result is false even if script was filled.
  return seedSeen;
}

Outcome RunScript(const std::vector<std::string>& script, uint32_t seed, bool mouse,
                  const Limits& limits, const std::string& replayPath,
                  const std::function<int(ShellState&, ScoreBook&)>& program) {
  Outcome outcome;
  std::string text;
  for (const std::string& line : script) text += line + "\n";
  platform::PlatformConfig config;
  config.headless = true;
  config.noMouse = !mouse;
  config.seedGiven = true;
  config.seed = seed;
  std::string error;
  if (!platform::ParseScript(text, config.script, error)) {
    outcome.fault = "the script does not parse: " + error;
    return outcome;
  }
  // Taken now because config is moved into the platform below. Less the events left, it gives the
  // number played.
  const size_t total = config.script.size();

  // The same clock is named in the command line that WriteReplay puts in the file; keep both
  // equal, or a replay would run at another time.
  platform::HeadlessBackend backend(platform::LocalTime{2026, 12, 22, 2, 9, 5, 0, 0});
  platform::Platform p(backend, std::move(config));
  platform::PlatformBinding binding(p);
  ShellState shell;
  ScoreBook book;
  ZeroScoreBook(book);
  ScoreBook last = book;

  // Declared after the platform, so it is destroyed first: its thread is joined before the things
  // its callback reads are gone.
  Watchdog dog(limits.maxQuietSeconds, [&] {
    const std::string why = "no wait reached for " + std::to_string(limits.maxQuietSeconds) +
                            " s after " + std::to_string(total - p.ScriptLeft()) +
                            " events (a loop that never waits)";
    WriteReplay(replayPath, seed, mouse, why, script);
    // Written through stderr itself, since std::cerr is turned into a buffer below that would be
    // lost when the process ends.
    std::fprintf(stderr, "robustness: seed %u: %s; script written to %s\n", seed, why.c_str(),
                 replayPath.c_str());
  });
  // What the program says on the error output (the script used up, every
  // run) is kept, and told only with a fault.
  std::ostringstream said;
  // Gives std::cerr its own buffer back on any way out of the function. It is declared after the
  // stream it writes to, so it is undone before that stream goes.
  struct ErrorOutputTo {
    explicit ErrorOutputTo(std::streambuf* b) : previous(std::cerr.rdbuf(b)) {}
    ~ErrorOutputTo() { std::cerr.rdbuf(previous); }
    std::streambuf* previous;
  } errorOutput(said.rdbuf());

  size_t lastLeft = p.ScriptLeft();
  long still = 0;
  int printingsSeen = 0;
  size_t printedUpTo = 0;
  // The cheap checks of state come first, then the comparisons with the last wait, then the
  // printing. The first broken rule ends the run.
  const auto check = [&] {
    if (std::string f = ShellFault(shell); !f.empty()) throw Fault{f};
    if (std::string f = BookFault(book); !f.empty()) throw Fault{f};
    if (std::string f = BookWentDown(last, book); !f.empty()) throw Fault{f};
    if (std::string f = BookChangedElsewhere(last, book, shell.topic, shell.level); !f.empty())
      throw Fault{f};
    // Moves on at each wait, so a change is judged against the topic and level in force at the
    // first wait that sees it.
    last = book;
    auto* printer = dynamic_cast<platform::MemoryPrinter*>(p.Printer());
    if (printer && printer->Printings() != printingsSeen) {
      printingsSeen = printer->Printings();
      // Only the text added since the last look is read, so an earlier report is not compared with
      // a book that has moved on. The min keeps substr from throwing if the text is shorter than
      // before.
      const std::string fresh =
          printer->Text().substr(std::min(printedUpTo, printer->Text().size()));
      printedUpTo = printer->Text().size();
      if (fresh.find("║  BILAN  ║") != std::string::npos) {
        ++outcome.reportPrintings;
        if (std::string f = ReportDisagrees(fresh, book); !f.empty())
          throw Fault{"the printed report disagrees with the counts: " + f};
        // The closing's last event is its I: a printing seen once the
        // script is played out is the closing's.
        if (p.ScriptLeft() == 0) outcome.closedOnReport = true;
      }
    }
  };
  p.SetWaitObserver([&] {
    dog.Beat();
    ++outcome.waits;
    const size_t left = p.ScriptLeft();
    // A wait that plays no event raises the count and any progress sets it back to 0: with a limit
    // of 3, the fourth idle wait in a row is a fault. This catches loops that do wait, which the
    // watchdog takes for life.
    if (left == lastLeft) {
      if (++still > limits.maxStillWaits)
        throw Fault{"the program waits again and again without taking input (" +
                    std::to_string(still) + " waits with no event played)"};
    } else {
      still = 0;
      lastLeft = left;
    }
    check();
  });

  try {
    outcome.status = program(shell, book);
    // After a normal return, covers what the program did since its last wait, which no observer
    // call has seen.
    check();
  } catch (const platform::ProgramExit& e) {
    outcome.status = e.status;
  } catch (const Fault& f) {
    outcome.fault = f.what;
  }
  // The observer refers to locals that are destroyed before the platform, so it is taken off while
  // they still exist.
  p.SetWaitObserver(nullptr);
  outcome.book = book;
  outcome.played = total - p.ScriptLeft();
  // A fault already found is kept; the status is judged only when there is none.
  if (outcome.fault.empty() && outcome.status != 0 && outcome.status != 3)
    outcome.fault = "the program ended with status " + std::to_string(outcome.status);
  if (!outcome.fault.empty()) {
    outcome.fault += " (after " + std::to_string(outcome.played) + " of " + std::to_string(total) +
                     " events, topic " + std::to_string(shell.topic) + " level " +
                     std::to_string(shell.level + 1) + ")";
    // At most 2000 bytes of the program's own messages are added, which keeps a long run's fault
    // readable.
    const std::string text = said.str();
    if (!text.empty()) outcome.fault += "\nthe program said: " + text.substr(0, 2000);
  }
  return outcome;
}

Outcome RunScript(const std::vector<std::string>& script, uint32_t seed, bool mouse,
                  const Limits& limits, const std::string& replayPath) {
  // Plays the script on the real program; the longer form lets a caller put another function in
  // its place, under the same checks.
  return RunScript(script, seed, mouse, limits, replayPath,
                   [](ShellState& shell, ScoreBook& book) { return RunProgram(shell, book); });
}

}  // namespace robustness
