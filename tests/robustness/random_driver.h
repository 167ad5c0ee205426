// The randomised input driver: from a seed, a long script of keys, bursts,
// clicks and printer changes, aimed at one exercise family or one screen of
// the menu; then the real program run headless on it, in this process, with
// its shell record and score book watched at every wait.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "results/scorebook.h"
#include "ui/state.h"

namespace robustness {

// What a run is aimed at. A family run opens the topic and level, leaves
// the presentation screen with Enter and plays in the exercise; a screen
// run opens that menu item; a menu run starts on the main menu and goes
// wherever the random events take it.
enum class Target { kFamily, kPresentation, kReport, kCourse, kInformation, kExit, kMenu };

struct RunPlan {
  uint32_t seed = 1;  // the script's draws and the program's random generator
  Target target = Target::kMenu;
  int topic = 0;      // kFamily and kPresentation: 0..6
  int level = 0;      // 0-based
  int events = 400;   // random events after the opening
  bool mouse = true;  // without a mouse the closing aims at the report by keys
};

// The script of a run, one script line per event: the opening that reaches
// the target, the random events (with now and then a way out by Esc and a
// way back in), then the closing that leaves with Esc, opens " Bilan
// intermédiaire. " and prints it with the printer ready (not for the exit,
// nor for a menu run without a mouse, which cannot tell where the list is).
std::vector<std::string> GenerateScript(const RunPlan& plan);

// The first fault of a score book, or "" when it is sound: a total that is
// not the sum of its levels, more successes than attempts, a negative
// counter, or a count on a level the family does not have.
std::string BookFault(const ScoreBook& book);
// The first fault of the shell's record, or "": a topic that is no menu
// item, a page that is neither 0 nor 1.
std::string ShellFault(const ShellState& shell);
// The first counter that went down between two looks, or "".
std::string BookWentDown(const ScoreBook& before, const ScoreBook& now);
// The first counter that changed outside the row and level being played
// (topic 0..6 and level of the shell; any other topic: no change allowed).
std::string BookChangedElsewhere(const ScoreBook& before, const ScoreBook& now, int topic,
                                 int level);
// Where a printed report (UTF-8 lines, CR LF) disagrees with the book: the
// exercise counts, the rates per level and per family, the global rate.
// "" when it agrees.
std::string ReportDisagrees(const std::string& printing, const ScoreBook& book);

struct Limits {
  long maxStillWaits = 2000;  // consecutive waits with no script event played
  int maxQuietSeconds = 20;   // wall time without reaching a wait
};

struct Outcome {
  std::string fault;  // the first fault, "" when the run was sound
  int status = -1;    // 3: the script was used up; 0: the program ended
  long waits = 0;     // waits seen
  size_t played = 0;  // script events played
  int reportPrintings = 0;
  bool closedOnReport = false;  // the closing's printing came out and agreed
  ScoreBook book{};             // the counts at the end
};

// Runs the program on `script` (lines as GenerateScript makes them) with the
// random seed `seed`. `replayPath` is written with the script should the run
// hang past the limits (the process then ends, since a hung run cannot be
// taken back).
Outcome RunScript(const std::vector<std::string>& script, uint32_t seed, bool mouse,
                  const Limits& limits, const std::string& replayPath);
// The same on another program than the real one (to try the driver itself
// on programs known to be faulty).
Outcome RunScript(const std::vector<std::string>& script, uint32_t seed, bool mouse,
                  const Limits& limits, const std::string& replayPath,
                  const std::function<int(ShellState&, ScoreBook&)>& program);

// Writes a replayable script: a header naming the seed and the command that
// replays it, then the events. Returns false when the file cannot be written.
bool WriteReplay(const std::string& path, uint32_t seed, bool mouse, const std::string& why,
                 const std::vector<std::string>& script);
// Reads a file written by WriteReplay back (events, seed, mouse).
bool ReadReplay(const std::string& path, std::vector<std::string>& script, uint32_t& seed,
                bool& mouse);

// A short name of a plan, for messages and file names ("family3-level1-seed7").
std::string PlanName(const RunPlan& plan);

}  // namespace robustness
