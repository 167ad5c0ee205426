// The program under random input: the driver's own checks on books and
// printings, the driver against programs known to be faulty, then the real
// program on many seeds per exercise family and per screen.
#include "robustness/random_driver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "platform/bgi.h"
#include "results/printing.h"
#include "results/scorebook.h"
#include "shell/program.h"
#include "support/test_platform.h"
#include "ui/state.h"

namespace {

using robustness::BookChangedElsewhere;
using robustness::BookFault;
using robustness::BookWentDown;
using robustness::GenerateScript;
using robustness::Limits;
using robustness::Outcome;
using robustness::ReportDisagrees;
using robustness::RunPlan;
using robustness::RunScript;
using robustness::Target;

std::string OutputPath(const std::string& name) {
  return std::string(VR_TEST_OUTPUT) + "/robustness/" + name + ".script";
}

// A book with a few sound counts in rows 1 and 5.
ScoreBook SoundBook() {
  ScoreBook b;
  ZeroScoreBook(b);
  CountExercise(b.rows[1], 0);
  CountAttempt(b.rows[1], 0, false);
  CountAttempt(b.rows[1], 0, true);
  CountExercise(b.rows[1], 2);
  CountAttempt(b.rows[1], 2, false);
  CountExercise(b.rows[5], 1);
  CountAttempt(b.rows[5], 1, true);
  return b;
}

// ---- the checks on the score book ------------------------------------------------

TEST(BookChecks, ASoundBookHasNoFault) {
  EXPECT_EQ(BookFault(SoundBook()), "");
  ScoreBook zero;
  ZeroScoreBook(zero);
  EXPECT_EQ(BookFault(zero), "");
}

TEST(BookChecks, EachBrokenInvariantIsNamed) {
  struct Case {
    const char* name;
    void (*breakIt)(ScoreBook&);
    const char* fault;
  };
  const Case cases[] = {
      {"total not the sum", [](ScoreBook& b) { ++b.rows[1].attemptsTotal; },
       "attempts total is not the sum"},
      {"level without total", [](ScoreBook& b) { ++b.rows[1].successes[0]; },
       "successes total is not the sum"},
      {"more successes than attempts",
       [](ScoreBook& b) {
         b.rows[1].successes[2] += 2;
         b.rows[1].successesTotal += 2;
       },
       "more successes than attempts"},
      {"negative", [](ScoreBook& b) { b.rows[0].exercises[0] = -1; }, "a negative counter"},
      {"missing level", [](ScoreBook& b) { b.rows[2].exercises[2] = 1; },  // item 2 has two levels
       "a level the family does not have"},
  };
  for (const Case& c : cases) {
    ScoreBook b = SoundBook();
    c.breakIt(b);
    EXPECT_NE(BookFault(b).find(c.fault), std::string::npos) << c.name << ": " << BookFault(b);
  }
}

TEST(BookChecks, ACountGoingDownOrElsewhereIsSeen) {
  // Given the sound book, then one more answer on row 1 level 3
  const ScoreBook before = SoundBook();
  ScoreBook after = before;
  CountAttempt(after.rows[1], 2, true);
  // Then that is no fault while row 1 level 3 is played, and a fault otherwise
  EXPECT_EQ(BookWentDown(before, after), "");
  EXPECT_EQ(BookChangedElsewhere(before, after, 1, 2), "");
  EXPECT_NE(BookChangedElsewhere(before, after, 1, 0), "");
  EXPECT_NE(BookChangedElsewhere(before, after, 5, 2), "");
  EXPECT_NE(BookChangedElsewhere(before, after, kTopicReport, 0), "");
  // And going back is a count that went down
  EXPECT_NE(BookWentDown(after, before).find("went down"), std::string::npos);
}

TEST(ShellChecks, ATopicOrPageOutOfRangeIsNamed) {
  struct Case {
    int topic, page, level;
    const char* fault;
  };
  const Case cases[] = {{5, 0, 1, ""},
                        {9, 1, 3, ""},
                        {11, 0, 0, "no menu item"},
                        {-1, 0, 0, "no menu item"},
                        {3, 2, 0, "no page"},
                        {0, -1, 0, "no page"},
                        {2, 0, 2, ""}};  // a level left from the topic before
  for (const Case& c : cases) {
    ShellState shell;
    shell.topic = static_cast<int16_t>(c.topic);
    shell.page = static_cast<int16_t>(c.page);
    shell.level = static_cast<int16_t>(c.level);
    const std::string f = robustness::ShellFault(shell);
    if (*c.fault == 0) {
      EXPECT_EQ(f, "") << c.topic << " " << c.page << " " << c.level;
    } else {
      EXPECT_NE(f.find(c.fault), std::string::npos) << f;
    }
  }
}

// ---- the check on a printed report ---------------------------------------------

std::string PrintedReport(const ScoreBook& book) {
  TestPlatform::Settings s;
  s.printer = true;
  TestPlatform t(s);
  ShellState shell;
  EXPECT_TRUE(PrintReport(shell, book));
  return t.printer()->Text();
}

TEST(ReportCheck, ThePrintingOfABookAgreesWithItAndWithNoOtherBook) {
  const ScoreBook book = SoundBook();
  const std::string printing = PrintedReport(book);
  EXPECT_EQ(ReportDisagrees(printing, book), "");

  // Given books that differ by one count, a rate, or a family's total
  ScoreBook oneMoreExercise = book;
  CountExercise(oneMoreExercise.rows[5], 1);
  ScoreBook otherRate = book;
  CountAttempt(otherRate.rows[1], 0, true);
  ScoreBook otherFamily = book;
  CountAttempt(otherFamily.rows[6], 2, false);
  for (const ScoreBook* other : {&oneMoreExercise, &otherRate, &otherFamily})
    EXPECT_NE(ReportDisagrees(printing, *other), "");
  // And a printing cut short is no report
  EXPECT_NE(ReportDisagrees(printing.substr(0, printing.size() / 2), book), "");
}

TEST(ReportCheck, AnEmptyBookPrintsNoRates) {
  ScoreBook zero;
  ZeroScoreBook(zero);
  EXPECT_EQ(ReportDisagrees(PrintedReport(zero), zero), "");
  EXPECT_NE(ReportDisagrees(PrintedReport(zero), SoundBook()), "");
}

// ---- the scripts ------------------------------------------------------------------

TEST(Scripts, ASeedGivesOneScriptThatParses) {
  RunPlan plan;
  plan.target = Target::kFamily;
  plan.topic = 3;
  plan.level = 2;
  plan.seed = 41;
  const std::vector<std::string> a = GenerateScript(plan);
  EXPECT_EQ(a, GenerateScript(plan));
  plan.seed = 42;
  EXPECT_NE(a, GenerateScript(plan));
  std::string text;
  for (const std::string& line : a) text += line + "\n";
  std::vector<platform::ScriptEvent> events;
  std::string error;
  EXPECT_TRUE(platform::ParseScript(text, events, error)) << error;
  EXPECT_EQ(events.size(), a.size());
  // The closing: the report item clicked twice, the printer ready, I.
  ASSERT_GE(a.size(), 4u);
  EXPECT_EQ(a[a.size() - 4], "click 320 212");
  EXPECT_EQ(a[a.size() - 3], "click 320 212");
  EXPECT_EQ(a[a.size() - 2], "printer ready");
  EXPECT_EQ(a[a.size() - 1], "key I");
}

TEST(Scripts, TheOpeningReachesEachTarget) {
  // Given plans without random events, when their openings are played
  struct Case {
    Target target;
    int topic, level;
    int wantTopic;
  };
  const Case cases[] = {{Target::kFamily, 5, 1, 5},       {Target::kFamily, 6, 2, 6},
                        {Target::kPresentation, 3, 3, 3}, {Target::kReport, 0, 0, 7},
                        {Target::kCourse, 0, 0, 8},       {Target::kInformation, 0, 0, 9},
                        {Target::kExit, 0, 0, 10}};
  for (const Case& c : cases) {
    for (uint32_t seed = 1; seed <= 4; ++seed) {
      RunPlan plan;
      plan.seed = seed;
      plan.target = c.target;
      plan.topic = c.topic;
      plan.level = c.level;
      plan.events = 0;
      std::vector<std::string> script = GenerateScript(plan);
      if (c.target != Target::kExit) script.resize(script.size() - 11);  // no closing
      int topic = -1, level = -1;
      const Outcome o = RunScript(script, seed, true, Limits{}, OutputPath("opening"),
                                  [&](ShellState& shell, ScoreBook& book) {
                                    try {
                                      return RunProgram(shell, book);
                                    } catch (const platform::ProgramExit&) {
                                      topic = shell.topic;
                                      level = shell.level;
                                      throw;
                                    }
                                  });
      // Then the program waits on the target's screen with its choice made
      EXPECT_EQ(o.fault, "");
      EXPECT_EQ(o.status, 3);
      EXPECT_EQ(topic, c.wantTopic) << robustness::PlanName(plan);
      if (c.wantTopic < kExerciseTopicCount) {
        EXPECT_EQ(level, c.level);
      }
    }
  }
}

TEST(Scripts, TheSystemsOpeningOftenSolvesTheFirstSystem) {
  // Given family runs of the systems exercise without random events
  int solved = 0;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    RunPlan plan;
    plan.seed = seed;
    plan.target = Target::kFamily;
    plan.topic = kTopicEquationSystems;
    plan.level = static_cast<int>(seed % 2);
    plan.events = 0;
    const Outcome o = RunScript(GenerateScript(plan), seed, true, Limits{}, OutputPath("systems"));
    ASSERT_EQ(o.fault, "") << seed;
    // Then the first system is solved in most of them: the lines, the case
    // and the typed solution were right, and the report printed it
    solved += o.book.rows[kTopicEquationSystems].successesTotal > 0;
    EXPECT_TRUE(o.closedOnReport) << seed;
  }
  EXPECT_GE(solved, 15);
}

// ---- the driver on faulty programs ------------------------------------------------

TEST(DriverSeesFaults, AWaitThatNeverReadsItsKeyIsAHang) {
  Limits limits;
  limits.maxStillWaits = 50;
  const Outcome o = RunScript({"key a", "key b"}, 1, true, limits, OutputPath("hang"),
                              [](ShellState&, ScoreBook&) {
                                for (;;) WaitInput();  // the key is never read
                                return 0;
                              });
  EXPECT_NE(o.fault.find("without taking input"), std::string::npos) << o.fault;
}

TEST(DriverSeesFaults, AScreenThatNeverWaitsEndsTheProcessAfterWritingItsScript) {
  // Given a program that polls the keyboard for ever without waiting
  const std::string replay = OutputPath("never_waits");
  std::remove(replay.c_str());
  Limits limits;
  limits.maxQuietSeconds = 1;
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Then the watchdog names the seed and ends the run
  EXPECT_EXIT(RunScript({"key a", "key b"}, 77, true, limits, replay,
                        [](ShellState&, ScoreBook&) {
                          ReadKey();
                          for (;;) KeyPressed();
                          return 0;
                        }),
              ::testing::ExitedWithCode(1), "seed 77: no wait reached");
  // And the script it was playing can be played again
  std::vector<std::string> script;
  uint32_t seed = 0;
  bool mouse = false;
  ASSERT_TRUE(robustness::ReadReplay(replay, script, seed, mouse));
  EXPECT_EQ(script, (std::vector<std::string>{"key a", "key b"}));
  EXPECT_EQ(seed, 77u);
  EXPECT_TRUE(mouse);
}

TEST(DriverSeesFaults, CountsThatBreakTheBookAreSeenAtTheNextWait) {
  struct Case {
    const char* name;
    void (*count)(ShellState&, ScoreBook&);
    const char* fault;
  };
  const Case cases[] = {
      {"down",
       [](ShellState& shell, ScoreBook& book) {
         shell.topic = 1;
         CountExercise(book.rows[1], 0);
         WaitInput();
         book.rows[1].exercises[0] = 0;
       },
       "went down"},
      {"elsewhere",
       [](ShellState& shell, ScoreBook& book) {
         shell.topic = 1;
         CountExercise(book.rows[2], 0);
       },
       "changed while playing topic 1"},
      {"no total",
       [](ShellState& shell, ScoreBook& book) {
         shell.topic = 4;
         ++book.rows[4].attempts[0];
       },
       "attempts total is not the sum"},
  };
  for (const Case& c : cases) {
    const Outcome o = RunScript({"key a", "key b", "key c"}, 1, true, Limits{},
                                OutputPath("counts"), [&](ShellState& shell, ScoreBook& book) {
                                  ReadKey();
                                  c.count(shell, book);
                                  for (;;) ReadKey();
                                  return 0;
                                });
    EXPECT_NE(o.fault.find(c.fault), std::string::npos) << c.name << ": " << o.fault;
  }
}

TEST(DriverSeesFaults, APrintedReportThatIsNotTheBookIsSeen) {
  const Outcome o = RunScript({"printer ready", "key a", "key b"}, 1, true, Limits{},
                              OutputPath("report"), [](ShellState& shell, ScoreBook& book) {
                                ReadKey();
                                ScoreBook other = book;
                                CountExercise(other.rows[3], 1);
                                PrintReport(shell, other);
                                for (;;) ReadKey();
                                return 0;
                              });
  EXPECT_NE(o.fault.find("printed report disagrees"), std::string::npos) << o.fault;
}

TEST(Replays, AWrittenScriptReadsBackWithItsSeedAndMouse) {
  RunPlan plan;
  plan.seed = 9;
  plan.target = Target::kCourse;
  plan.mouse = false;
  const std::vector<std::string> script = GenerateScript(plan);
  const std::string path = OutputPath("read_back");
  ASSERT_TRUE(robustness::WriteReplay(path, 9, false, "a fault\non two lines", script));
  std::vector<std::string> again;
  uint32_t seed = 0;
  bool mouse = true;
  ASSERT_TRUE(robustness::ReadReplay(path, again, seed, mouse));
  EXPECT_EQ(again, script);
  EXPECT_EQ(seed, 9u);
  EXPECT_FALSE(mouse);
}

// ---- the real program under random input ------------------------------------------

// One block of seeds aimed at one target. The level of a family run turns
// with the seed, so every level is played.
struct Sweep {
  const char* name;
  Target target;
  int topic;
  int block;  // seeds block * seeds + 1 onwards
  int seeds;
  bool mouse;
};

std::ostream& operator<<(std::ostream& out, const Sweep& s) { return out << s.name; }

int Scaled(int n) {
  const char* scale = std::getenv("ROBUSTNESS_SCALE");
  const int k = scale ? std::atoi(scale) : 1;
  return n * (k > 0 ? k : 1);
}

// Every family and level played on random events twice: from an empty book,
// where it counts, and from a book at the counters' limit, which it must
// leave at the limit (a counter one past 32767 would read -32768).
TEST(FullBook, EveryFamilyLeavesCountsAtTheLimitThere) {
  for (int topic = 0; topic < kExerciseTopicCount; ++topic) {
    for (int level = 0; level < LevelCount(topic); ++level) {
      RunPlan plan;
      plan.target = Target::kFamily;
      plan.topic = topic;
      plan.level = level;
      std::string script;
      const std::string where =
          "family " + std::to_string(topic) + " level " + std::to_string(level + 1);
      // The program zeroes the book at start-up: `fill` sets it at the
      // first wait, on the title screen.
      auto play = [&](ScoreBook& book, bool fill) {
        TestPlatform t([&] {
          TestPlatform::Settings s;
          s.script = script;
          s.seed = plan.seed;
          return s;
        }());
        bool filled = !fill;
        t.platform().SetWaitObserver([&] {
          if (filled) return;
          filled = true;
          ScoreRow& row = book.rows[topic];
          for (int l = 0; l < LevelCount(topic); ++l)
            row.exercises[l] = row.attempts[l] = row.successes[l] = kCountLimit;
          row.attemptsTotal = row.successesTotal = kCountLimit;
        });
        ShellState shell;
        t.RunUntilExit([&] { RunProgram(shell, book); });
        t.platform().SetWaitObserver(nullptr);
      };
      // The first of a few seeds whose random events get an exercise counted.
      bool counts = false;
      for (uint32_t seed = 1; seed <= 8 && !counts; ++seed) {
        plan.seed = seed;
        script.clear();
        for (const std::string& line : GenerateScript(plan)) script += line + "\n";
        ScoreBook counted;
        play(counted, false);
        counts = counted.rows[topic].exercises[level] > 0;
      }
      EXPECT_TRUE(counts) << where << ": no seed got an exercise counted";

      ScoreBook full;
      play(full, true);
      const ScoreRow& row = full.rows[topic];
      for (int l = 0; l < LevelCount(topic); ++l) {
        EXPECT_EQ(row.exercises[l], kCountLimit) << where;
        EXPECT_EQ(row.attempts[l], kCountLimit) << where;
        EXPECT_EQ(row.successes[l], kCountLimit) << where;
      }
      EXPECT_EQ(row.attemptsTotal, kCountLimit) << where;
      EXPECT_EQ(row.successesTotal, kCountLimit) << where;
    }
  }
}

class RandomRuns : public ::testing::TestWithParam<Sweep> {};

TEST_P(RandomRuns, EverySeedSurvives) {
  const Sweep& sweep = GetParam();
  const auto start = std::chrono::steady_clock::now();
  long events = 0, waits = 0, printings = 0, closings = 0, exits = 0;
  long exercises = 0, attempts = 0;
  std::vector<std::string> failures;
  const int seeds = Scaled(sweep.seeds);
  for (int i = 0; i < seeds; ++i) {
    RunPlan plan;
    plan.seed = static_cast<uint32_t>(sweep.block * seeds + i + 1);
    plan.target = sweep.target;
    plan.mouse = sweep.mouse;
    if (sweep.target == Target::kFamily) {
      plan.topic = sweep.topic;
      plan.level = static_cast<int>(plan.seed % static_cast<uint32_t>(LevelCount(sweep.topic)));
    } else if (sweep.target == Target::kPresentation) {
      plan.topic = static_cast<int>(plan.seed % kExerciseTopicCount);
      plan.level = static_cast<int>((plan.seed / kExerciseTopicCount) %
                                    static_cast<uint32_t>(LevelCount(plan.topic)));
    }
    const std::vector<std::string> script = GenerateScript(plan);
    const std::string replay = OutputPath(robustness::PlanName(plan));
    Outcome o = RunScript(script, plan.seed, plan.mouse, Limits{}, replay);
    if (o.fault.empty() && plan.mouse && o.status == 3 && !o.closedOnReport)
      o.fault = "the closing did not print the report (Esc did not lead back to the menu?)";
    events += static_cast<long>(o.played);
    waits += o.waits;
    printings += o.reportPrintings;
    closings += o.closedOnReport ? 1 : 0;
    exits += o.status == 0 ? 1 : 0;
    for (const ScoreRow& row : o.book.rows) {
      for (int16_t n : row.exercises) exercises += n;
      attempts += row.attemptsTotal;
    }
    if (!o.fault.empty()) {
      robustness::WriteReplay(replay, plan.seed, plan.mouse, o.fault, script);
      failures.push_back("seed " + std::to_string(plan.seed) + ": " + o.fault +
                         "\n    replay: " + replay);
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::ostringstream summary;
  summary << sweep.name << ": " << seeds << " seeds, " << events << " events, " << waits
          << " waits, " << exercises << " exercises, " << attempts << " answers judged, "
          << printings << " report printings checked, " << closings << " closings, " << exits
          << " exits, " << failures.size() << " failing, " << seconds << " s";
  std::cout << "[ robustness ] " << summary.str() << std::endl;
  RecordProperty("summary", summary.str());
  for (const std::string& f : failures) ADD_FAILURE() << f;
  // A family must be played, not only its menus.
  if (sweep.target == Target::kFamily) {
    EXPECT_GT(exercises, 0) << "no exercise was given in " << seeds << " runs";
  }
}

// Four blocks of 50 seeds per family (the last without a mouse), the
// screens in blocks of 50 or 60; ROBUSTNESS_SCALE=k makes each block k
// times longer, its seeds still apart from the other blocks'.
std::vector<Sweep> Sweeps() {
  static const char* const kFamilyNames[kExerciseTopicCount][4] = {
      {"Family0_a", "Family0_b", "Family0_c", "Family0_d"},
      {"Family1_a", "Family1_b", "Family1_c", "Family1_d"},
      {"Family2_a", "Family2_b", "Family2_c", "Family2_d"},
      {"Family3_a", "Family3_b", "Family3_c", "Family3_d"},
      {"Family4_a", "Family4_b", "Family4_c", "Family4_d"},
      {"Family5_a", "Family5_b", "Family5_c", "Family5_d"},
      {"Family6_a", "Family6_b", "Family6_c", "Family6_d"}};
  std::vector<Sweep> sweeps;
  for (int topic = 0; topic < kExerciseTopicCount; ++topic)
    for (int block = 0; block < 4; ++block)
      sweeps.push_back({kFamilyNames[topic][block], Target::kFamily, topic, block, 50, block != 3});
  sweeps.push_back({"Presentations", Target::kPresentation, 0, 0, 60, true});
  sweeps.push_back({"Report", Target::kReport, 0, 0, 50, true});
  sweeps.push_back({"Course", Target::kCourse, 0, 0, 50, true});
  sweeps.push_back({"Information", Target::kInformation, 0, 0, 50, true});
  sweeps.push_back({"Exit", Target::kExit, 0, 0, 50, true});
  sweeps.push_back({"Menu_a", Target::kMenu, 0, 0, 50, true});
  sweeps.push_back({"Menu_b", Target::kMenu, 0, 1, 50, true});
  sweeps.push_back({"MenuWithoutMouse", Target::kMenu, 0, 2, 50, false});
  return sweeps;
}

INSTANTIATE_TEST_SUITE_P(Robustness, RandomRuns, ::testing::ValuesIn(Sweeps()),
                         [](const ::testing::TestParamInfo<Sweep>& info) {
                           return std::string(info.param.name);
                         });

// A script written by a failing run, played again with the same checks:
// ROBUSTNESS_REPLAY=tests/output/robustness/NAME.script robustness_tests
// --gtest_filter='Replay.*'
TEST(Replay, TheScriptNamedByTheEnvironment) {
  const char* path = std::getenv("ROBUSTNESS_REPLAY");
  if (path == nullptr) GTEST_SKIP() << "ROBUSTNESS_REPLAY names no script";
  std::vector<std::string> script;
  uint32_t seed = 0;
  bool mouse = true;
  ASSERT_TRUE(robustness::ReadReplay(path, script, seed, mouse)) << path;
  const Outcome o = RunScript(script, seed, mouse, Limits{}, std::string(path) + ".again");
  EXPECT_EQ(o.fault, "");
  std::cout << "status " << o.status << ", " << o.played << " events, " << o.reportPrintings
            << " report printings" << std::endl;
}

}  // namespace
