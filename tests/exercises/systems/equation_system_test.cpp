// The systems exercise: the draws, the judging of the lines, the choice,
// the solution entries, the counting and the two-page bookkeeping.
#include "exercises/systems/equation_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <numeric>
#include <vector>

#include "exercises/families.h"
#include "exercises/systems/number_entry.h"
#include "exercises/systems/system_teaching.h"
#include "plane/equations.h"
#include "plane/plane.h"
#include "support/test_platform.h"

namespace {

constexpr int kRow = kTopicEquationSystems;

// ---- building scripts from the system a seed draws first ----

TestPlatform::Settings WithSeed(uint32_t seed, const std::string& script) {
  TestPlatform::Settings s;
  s.seed = seed;
  s.script = script;
  return s;
}

// The exercise draws its first system before any other draw, so a platform
// with the same seed draws the same one.
EquationSystem FirstSystem(uint32_t seed, int level) {
  TestPlatform t(WithSeed(seed, ""));
  return DrawEquationSystem(level);
}

// The first seed from `from` whose first system is of the case, and passes
// `also` when given.
template <typename Also>
uint32_t SeedFor(int level, int systemCase, Also also, uint32_t from = 1) {
  for (uint32_t seed = from; seed < from + 2000; ++seed) {
    const EquationSystem s = FirstSystem(seed, level);
    if (s.systemCase == systemCase && also(s)) return seed;
  }
  ADD_FAILURE() << "no seed for case " << systemCase;
  return 1;
}
uint32_t SeedFor(int level, int systemCase) {
  return SeedFor(level, systemCase, [](const EquationSystem&) { return true; });
}

std::string Repeat(const std::string& line, int n) {
  std::string keys;
  for (int i = 0; i < n; ++i) keys += line + "\n";
  return keys;
}

std::string Steer(const PupilLine& from, int dy, int dx, int p) {
  return Repeat(dy > from.dy ? "key Up" : "key Down", std::abs(dy - from.dy)) +
         Repeat(dx > from.dx ? "key Right" : "key Left", std::abs(dx - from.dx)) +
         Repeat(p > from.p ? "key +" : "key -", std::abs(p - from.p));
}

// Both pupil lines onto the system's lines, then Enter.
std::string SteerBoth(const EquationSystem& s) {
  const SystemLine& l1 = s.lines[0];
  const SystemLine& l2 = s.lines[1];
  return Steer(PupilLine{1, 1, 0}, l1.a, l1.b, l1.c) + "key Space\n" +
         Steer(PupilLine{1, 1, 2}, l2.a, l2.b, l2.c) + "key Enter\n";
}

std::string FractionTyped(int num, int den) {
  const int g = std::gcd(num, den);
  if (g > 1) {
    num /= g;
    den /= g;
  }
  return den == 1 ? std::to_string(num) : std::to_string(num) + "/" + std::to_string(den);
}

// The solution typed in both entries.
std::string TypeSolution(const EquationSystem& s, int level) {
  const std::string x = level == 0 ? std::to_string(s.xSol) : FractionTyped(s.xNum, s.den);
  const std::string y = level == 0 ? std::to_string(s.ySol) : FractionTyped(s.yNum, s.den);
  return "type " + x + "\nkey Enter\ntype " + y + "\nkey Enter\n";
}

std::string TypeWrongSolution(const EquationSystem& s) {
  return "type " + std::to_string(s.xSol + 1) + "\nkey Enter\ntype " + std::to_string(s.ySol) +
         "\nkey Enter\n";
}

// ---- running the exercise ----

struct ExerciseRun {
  ShellState shell;
  ScoreBook book;
  int status = 0;
};

ExerciseRun RunExerciseOn(TestPlatform& t, int level) {
  ExerciseRun run;
  run.shell.level = static_cast<int16_t>(level);
  run.shell.page = 0;
  SetVisualPage(1);
  SetActivePage(0);
  run.status = t.RunUntilExit([&] { RunEquationSystems(run.shell, run.book); });
  return run;
}

int Count(const TestPlatform& t, const std::string& needle) {
  return static_cast<int>(
      std::count_if(t.texts().begin(), t.texts().end(),
                    [&](const std::string& l) { return l.find(needle) != std::string::npos; }));
}

int Beeps(TestPlatform& t) {
  int n = 0;
  for (const auto& tone : t.backend().Tones()) n += tone.hz == 400;
  return n;
}

void ExpectConsistentRow(const ScoreRow& row) {
  int attempts = 0, successes = 0;
  for (int l = 0; l < kMaxLevels; ++l) {
    EXPECT_LE(row.successes[l], row.attempts[l]) << "level " << l;
    attempts += row.attempts[l];
    successes += row.successes[l];
  }
  EXPECT_EQ(row.attemptsTotal, attempts);
  EXPECT_EQ(row.successesTotal, successes);
}

// ---- the draws ----

// Whether the pupil can type num/den (den > 0) in the entry's six cells:
// the keys of its lowest-terms fraction, else of its decimal rounded to the
// cells left, go through the entry, which must accept them at a value within
// a millionth.
bool TypeableInSixCells(int num, int den) {
  const int g = std::gcd(num, den);
  std::string text = std::to_string(num / g);
  if (den / g != 1) text += "/" + std::to_string(den / g);
  if (text.size() > 6) {
    const double v = double(num) / den;
    const int decimals = v < 0 ? 3 : 4;  // "-6.176", "6.1764"
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
    text = buffer;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  TestPlatform t;
  NumberEntryState state;
  const NumberEntryPlace place{70, 65, 1, 14};
  for (char c : text) NumberEntryKey(state, static_cast<uint8_t>(c), place);
  if (NumberEntryKey(state, 13, place) != NumberEntryResult::kAccepted) return false;
  return std::fabs(NumberEntryValue(state.numeratorText, state.denominatorText) -
                   double(num) / den) < 0.000001;
}

TEST(EquationSystemDraws, FitsNumberEntryTellsWhatSixCellsCanHold) {
  const struct {
    int num, den;
    bool fits;
  } cases[] = {
      {-105, 17, false},  // -6.17647...: seven cells as a fraction, no six-cell decimal
      {-250, 41, false},   {-125, 16, false},  // -7.8125 needs seven cells either way
      {125, 16, true},                         // 125/16
      {-61, 8, true},      {27, 18, true},     // 3/2 in lowest terms
      {-22, 11, true},                         // -2
      {0, 13, true},       {1, 3, true},           {-617, 100, true},  // -6.17 as a decimal
      {-1234, 1000, true}, {-12345, 10000, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FitsNumberEntry(c.num, c.den, 0.000001), c.fits) << c.num << "/" << c.den;
    if (c.fits && c.num > -1000) {
      EXPECT_TRUE(TypeableInSixCells(c.num, c.den)) << c.num << "/" << c.den;
    }
  }
}

// Over many draws at both levels, each case comes about as often as it
// should, and the lines of each case have the properties it promises.
TEST(EquationSystemDraws, CasesAndTheirConditionsHoldOverManySeeds) {
  for (int level = 0; level < 2; ++level) {
    SCOPED_TRACE(level);
    int cases[3] = {0, 0, 0};
    bool zeroCoordinate = false, leftColumn = false;
    int draws = 0;
    for (uint32_t seed = 1; seed <= 6; ++seed) {
      TestPlatform t(WithSeed(seed, ""));
      for (int i = 0; i < 1000; ++i, ++draws) {
        const EquationSystem s = DrawEquationSystem(level);
        const SystemLine& l1 = s.lines[0];
        const SystemLine& l2 = s.lines[1];
        ASSERT_TRUE(s.systemCase >= 0 && s.systemCase <= 2);
        ++cases[s.systemCase];
        ASSERT_NE(l1.b, 0);
        ASSERT_NE(l2.b, 0);
        const long cross = static_cast<long>(l1.a) * l2.b - static_cast<long>(l2.a) * l1.b;
        if (level == 1 && s.systemCase == kOneSolution) {
          // Unreduced coefficients in -5..4, a crossing inside -10..10.
          for (const SystemLine* l : {&l1, &l2}) {
            ASSERT_TRUE(l->a >= -5 && l->a <= 4 && l->b >= -5 && l->b <= 4 && l->c >= -5 &&
                        l->c <= 4);
          }
          ASSERT_NE(cross, 0);
          ASSERT_GT(s.den, 0);
          const double x = double(s.xNum) / s.den, y = double(s.yNum) / s.den;
          ASSERT_TRUE(x > -10 && x < 10 && y > -10 && y < 10) << x << " " << y;
          // (xNum/den, yNum/den) lies on both lines: b y = a x + b c.
          for (const SystemLine* l : {&l1, &l2})
            ASSERT_EQ(l->b * s.yNum, l->a * s.xNum + l->b * l->c * s.den);
          zeroCoordinate = zeroCoordinate || s.xNum == 0 || s.yNum == 0;
          // Both coordinates can be typed (never -105/17).
          ASSERT_TRUE(TypeableInSixCells(s.xNum, s.den)) << s.xNum << "/" << s.den;
          ASSERT_TRUE(TypeableInSixCells(s.yNum, s.den)) << s.yNum << "/" << s.den;
          continue;
        }
        // Every other draw is built on a point of the grid with x not 0.
        ASSERT_NE(s.xSol, 0);
        ASSERT_TRUE(s.xSol >= -7 && s.xSol <= 6 && s.ySol >= -7 && s.ySol <= 6);
        ASSERT_TRUE(l1.a >= -6 && l1.a <= 6);
        ASSERT_EQ(l1.b * s.ySol, l1.a * s.xSol + l1.b * l1.c);  // line 1 through the point
        switch (s.systemCase) {
          case kOneSolution:
            // Never where the solution box would hide the crossing while the
            // pupil types x and y; other points of the column still come.
            ASSERT_FALSE(s.xSol == -7 && (s.ySol == 5 || s.ySol == 6)) << s.ySol;
            leftColumn = leftColumn || (s.xSol == -7 && s.ySol == 4);
            ASSERT_TRUE(l2.a >= -6 && l2.a <= 6);
            ASSERT_EQ(l2.b * s.ySol, l2.a * s.xSol + l2.b * l2.c);
            ASSERT_NE(l1.c, l2.c);
            ASSERT_NE(cross, 0);  // they cross, at the point
            break;
          case kInfiniteSolutions: {
            const int m = l2.a == 0 ? l2.b / l1.b : l2.a / l1.a;
            ASSERT_TRUE(m == -2 || m == -1 || m == 1) << m;
            ASSERT_EQ(l2.a, m * l1.a);
            ASSERT_EQ(l2.b, m * l1.b);
            ASSERT_EQ(l2.c, l1.c);
            break;
          }
          case kNoSolution:
            ASSERT_EQ(cross, 0);
            ASSERT_NE(l2.c, l1.c);
            ASSERT_TRUE(l2.c >= -7 && l2.c <= 6);
            ASSERT_TRUE(l2.b == -2 * l1.b || l2.b == -l1.b || l2.b == l1.b);
            break;
        }
      }
    }
    EXPECT_NEAR(cases[kOneSolution] / double(draws), 11.0 / 15, 0.03);
    EXPECT_NEAR(cases[kInfiniteSolutions] / double(draws), 2.0 / 15, 0.03);
    EXPECT_NEAR(cases[kNoSolution] / double(draws), 2.0 / 15, 0.03);
    if (level == 1) {
      EXPECT_TRUE(zeroCoordinate);
    } else {
      EXPECT_TRUE(leftColumn);
    }
  }
}

// ---- judging the lines ----

TEST(EquationSystemJudging, PupilLineIsRightWhenItIsTheSameLine) {
  const struct {
    PupilLine pupil;
    SystemLine line;
    bool right;
  } table[] = {
      {{1, 2, 3}, {1, 2, 3}, true},
      {{-2, -4, 3}, {1, 2, 3}, true},  // slope 1/2 written with other numbers
      {{2, 4, 3}, {1, 2, 3}, true},
      {{1, 2, 4}, {1, 2, 3}, false},  // the intercept differs
      {{2, 1, 3}, {1, 2, 3}, false},
      {{-1, 2, 3}, {1, 2, 3}, false},
      {{6, 5, 2}, {-6, -5, 2}, true},  // negative denominator in the system
      {{-6, 5, 2}, {-6, -5, 2}, false},
      {{0, 3, -4}, {0, -1, -4}, true},   // horizontal
      {{0, 0, -4}, {0, -1, -4}, false},  // dx = 0 is never right
      {{1, 0, 3}, {1, 2, 3}, false},
      {{5, 0, 0}, {1, 1, 0}, false},
  };
  for (const auto& row : table) {
    EXPECT_EQ(PupilLineRight(row.pupil, row.line), row.right)
        << row.pupil.dy << "," << row.pupil.dx << "," << row.pupil.p << " for " << row.line.a << "/"
        << row.line.b << " + " << row.line.c;
  }
}

TEST(EquationSystemJudging, PupilLinesCoincide) {
  const struct {
    PupilLine first, second;
    bool together;
  } table[] = {
      {{1, 1, 0}, {1, 1, 0}, true},   {{1, 1, 0}, {2, 2, 0}, true},  {{1, 2, 3}, {-1, -2, 3}, true},
      {{1, 2, 3}, {1, -2, 3}, false}, {{1, 1, 0}, {1, 1, 2}, false},  // parallel
      {{3, 0, 1}, {-2, 0, 5}, true},  // both vertical, wherever p is
      {{0, 0, 1}, {1, 0, 1}, true},   {{1, 0, 0}, {1, 1, 0}, false}, {{0, 4, 2}, {0, -1, 2}, true},
  };
  for (const auto& row : table) {
    EXPECT_EQ(PupilLinesCoincide(row.first, row.second), row.together);
    EXPECT_EQ(PupilLinesCoincide(row.second, row.first), row.together);
  }
}

// Typed values are compared within 0.000001: 2.5 is 5/2, 0.3333 is not 1/3.
TEST(EquationSystemJudging, SolutionWithinAMillionth) {
  EquationSystem grid;
  grid.xSol = 2;
  grid.ySol = -4;
  EXPECT_TRUE(SolutionRight(grid, 0, NumberEntryValue("2", ""), NumberEntryValue("-4", "")));
  EXPECT_TRUE(SolutionRight(grid, 0, NumberEntryValue("8", "4"), NumberEntryValue("-2", "0.5")));
  EXPECT_FALSE(SolutionRight(grid, 0, 2.00001, -4));
  EXPECT_FALSE(SolutionRight(grid, 0, 2, 4));

  EquationSystem fractions;  // (5/2, 1/3)
  fractions.xNum = 15;
  fractions.yNum = 2;
  fractions.den = 6;
  EXPECT_TRUE(SolutionRight(fractions, 1, NumberEntryValue("2.5", ""), NumberEntryValue("1", "3")));
  EXPECT_TRUE(
      SolutionRight(fractions, 1, NumberEntryValue("5", "2"), NumberEntryValue("0.5", "1.5")));
  EXPECT_FALSE(
      SolutionRight(fractions, 1, NumberEntryValue("2.5", ""), NumberEntryValue("0.3333", "")));
  EXPECT_FALSE(SolutionRight(fractions, 1, NumberEntryValue("2", ""), NumberEntryValue("1", "3")));
}

// ---- drawing the pupil lines ----

std::vector<uint8_t> PageCopy(const TestPlatform& t, int page) {
  const uint8_t* p = const_cast<TestPlatform&>(t).graphics().Page(page);
  return std::vector<uint8_t>(p, p + platform::Graphics::kPageSize);
}

// Coinciding lines: only the steered one is drawn, so that XOR does not
// wipe out the line; drawing the same lines again restores the page.
TEST(EquationSystemLines, CoincidingLinesDrawOnlyTheSteeredOneAndXorRestores) {
  const PupilLine apart[2] = {{1, 1, 0}, {1, 2, 3}};
  const PupilLine together[2] = {{1, 2, 3}, {-2, -4, 3}};
  for (const auto* lines : {apart, together}) {
    for (int steered = 0; steered < 2; ++steered) {
      TestPlatform t;
      DrawGrid(15, 20, 15);
      int ox = 320, oy = 180;
      DrawAxes(ox, oy, 20, 15, 12);
      const std::vector<uint8_t> before = PageCopy(t, 0);
      SetWriteMode(XorPut);
      DrawPupilLines(lines, steered, ox, oy);
      const std::vector<uint8_t> drawn = PageCopy(t, 0);
      EXPECT_NE(drawn, before);
      DrawPupilLines(lines, steered, ox, oy);
      EXPECT_EQ(PageCopy(t, 0), before);

      if (lines == together) {
        // The same picture as the steered line alone.
        const PupilLine& s = lines[steered];
        DrawVectorAndLine(s.dy, s.dx, s.p, 0, 7, ox, oy);
        EXPECT_EQ(PageCopy(t, 0), drawn);
      }
    }
  }
}

// ---- drawing the lines ----

// Given both lines steered right at once, when Enter is pressed, then the
// choice list follows with no verdict, and one attempt is open.
TEST(EquationSystemExercise, RightPairPassesToTheChoiceWithNoVerdict) {
  const uint32_t seed = SeedFor(0, kOneSolution);
  const EquationSystem s = FirstSystem(seed, 0);
  TestPlatform t(WithSeed(seed, SteerBoth(s)));
  ExerciseRun run = RunExerciseOn(t, 0);
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(Count(t, "FAUX"), 0);
  EXPECT_EQ(Count(t, "JUSTE"), 0);
  EXPECT_TRUE(t.DrewText("Un couple solution", 20, 18));
  EXPECT_TRUE(t.DrewText("Partie 2:     Résoudre le système.", 28, 334));
  const ScoreRow& row = run.book.rows[kRow];
  EXPECT_EQ(row.exercises[0], 1);
  EXPECT_EQ(row.attempts[0], 1);
  EXPECT_EQ(row.successes[0], 0);
  t.Shot("equation_system_choice");
}

// Given a wrong pair, when Enter is pressed, then "   FAUX" is shown for
// 700 ms and a new try, counted, starts with the lines as they were.
TEST(EquationSystemExercise, WrongPairShowsFauxFor700MsAndCountsATry) {
  const uint32_t seed = SeedFor(0, kOneSolution);
  const EquationSystem s = FirstSystem(seed, 0);
  const SystemLine& l1 = s.lines[0];
  const SystemLine& l2 = s.lines[1];
  // Line 1 right, Enter (line 2 wrong), then line 2 right, Enter.
  const std::string script = Steer(PupilLine{1, 1, 0}, l1.a, l1.b, l1.c) + "key Enter\n" +
                             "key Space\n" + Steer(PupilLine{1, 1, 2}, l2.a, l2.b, l2.c) +
                             "key Enter\n";
  TestPlatform t(WithSeed(seed, script));
  ExerciseRun run = RunExerciseOn(t, 0);
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(Count(t, "at 403 334 font 0 size 1 colour 1:    FAUX"), 1);
  EXPECT_EQ(t.backend().NowMs(), 700u);  // the verdict's wait is the only time that passes
  EXPECT_TRUE(t.DrewText("Un couple solution", 20, 18));  // line 1 was kept
  EXPECT_EQ(run.book.rows[kRow].attempts[0], 2);
}

// The white band follows the steered line's equation.
TEST(EquationSystemExercise, SpaceSwitchesTheSteeredLineWithoutCounting) {
  TestPlatform t(WithSeed(1, "key Space\n"));
  ExerciseRun run = RunExerciseOn(t, 0);
  const int shown = t.graphics().VisualPage();
  EXPECT_EQ(PixelOn(t.graphics(), shown, 42, 48), 15);  // band behind line 2
  EXPECT_EQ(PixelOn(t.graphics(), shown, 42, 32), 14);
  EXPECT_EQ(run.book.rows[kRow].attempts[0], 1);

  TestPlatform t2(WithSeed(1, "key Space\nkey Space\nkey Space\nkey Esc\n"));
  ExerciseRun run2 = RunExerciseOn(t2, 0);
  EXPECT_EQ(run2.status, -1);
  EXPECT_EQ(run2.book.rows[kRow].attempts[0], 1);
  EXPECT_EQ(run2.book.rows[kRow].exercises[0], 1);
}

// The drawing page is one change behind the shown page: after a key it
// holds exactly what was shown before, and undoing the change shows the
// first picture again.
TEST(EquationSystemExercise, DrawingPageIsOneChangeBehind) {
  TestPlatform before(WithSeed(1, ""));
  RunExerciseOn(before, 0);
  const int shownBefore = before.graphics().VisualPage();
  const std::vector<uint8_t> first = PageCopy(before, shownBefore);
  EXPECT_EQ(PageCopy(before, 1 - shownBefore), first);  // both pages alike

  for (const char* change : {"key Up\n", "key Left\n", "key +\n", "key -\n"}) {
    SCOPED_TRACE(change);
    TestPlatform one(WithSeed(1, change));
    RunExerciseOn(one, 0);
    const int shown = one.graphics().VisualPage();
    EXPECT_NE(PageCopy(one, shown), first);
    EXPECT_EQ(PageCopy(one, 1 - shown), first);
  }
  TestPlatform back(WithSeed(1, "key Up\nkey Right\nkey Down\nkey Left\n"));
  RunExerciseOn(back, 0);
  EXPECT_EQ(PageCopy(back, back.graphics().VisualPage()), first);
}

// Case 1: with both lines on the one line of the system, the line is still
// drawn (black), not wiped out by a second XOR stroke.
TEST(EquationSystemExercise, CoincidingLinesStayVisible) {
  const uint32_t seed = SeedFor(0, kInfiniteSolutions, [](const EquationSystem& s) {
    return s.lines[0].a != 0 && s.lines[0].b > 0;
  });
  const EquationSystem s = FirstSystem(seed, 0);
  std::string script = SteerBoth(s);
  script.resize(script.size() - std::strlen("key Enter\n"));
  TestPlatform t(WithSeed(seed, script));
  RunExerciseOn(t, 0);
  t.Shot("equation_system_coinciding");
  const int shown = t.graphics().VisualPage();
  const SystemLine& l = s.lines[0];
  int blackColumns = 0, columns = 0;
  for (int x = -14; x <= 14; ++x) {
    const double y = double(l.a) / l.b * (x + 0.5) + l.c;    // mid-cell, away from the grid
    if (y < -9 || y > 8 || (x >= -1 && x <= l.b)) continue;  // below the box, off the vector
    ++columns;
    const int px = 320 + 20 * x + 10, py = static_cast<int>(180 - 15 * y);
    bool black = false;
    for (int dy = -3; dy <= 3; ++dy)
      black = black || PixelOn(t.graphics(), shown, px, py + dy) == 0;
    blackColumns += black;
  }
  ASSERT_GT(columns, 3);
  EXPECT_EQ(blackColumns, columns);
}

// ---- the choice ----

// A wrong choice shows "   FAUX" at 400 for 700 ms, clears the cell, counts
// an attempt and does not redraw the list before the next key; Up wraps
// from the first choice to the last.
TEST(EquationSystemExercise, WrongChoiceThenRightChoice) {
  const uint32_t seed = SeedFor(0, kNoSolution);
  const EquationSystem s = FirstSystem(seed, 0);
  {
    TestPlatform t(WithSeed(seed, SteerBoth(s) + "key Enter\n"));
    ExerciseRun run = RunExerciseOn(t, 0);
    EXPECT_EQ(Count(t, "at 400 334 font 0 size 1 colour 1:    FAUX"), 1);
    EXPECT_EQ(Count(t, ": Un couple solution"), 1);
    const int shown = t.graphics().VisualPage();
    EXPECT_EQ(PixelOn(t.graphics(), shown, 450, 338), 15);
    EXPECT_EQ(run.book.rows[kRow].attempts[0], 2);
    EXPECT_EQ(t.backend().NowMs(), 700u);  // the verdict's wait is the only time that passes
  }
  {
    TestPlatform t(WithSeed(seed, SteerBoth(s) + "key Down\nkey Down\n"));
    RunExerciseOn(t, 0);
    const int shown = t.graphics().VisualPage();
    EXPECT_EQ(PixelOn(t.graphics(), shown, 195, 46), 15);  // band on the third choice
    EXPECT_EQ(PixelOn(t.graphics(), shown, 195, 22), 14);
    t.Shot("equation_system_choice_none");
  }
  {
    TestPlatform t(WithSeed(seed, SteerBoth(s) + "key Up\nkey Enter\nkey Esc\n"));
    ExerciseRun run = RunExerciseOn(t, 0);
    EXPECT_EQ(run.status, -1);
    EXPECT_EQ(Count(t, "at 400 334 font 0 size 1 colour 1:    JUSTE"), 1);
    EXPECT_EQ(Count(t, "FAUX"), 0);
    EXPECT_EQ(run.book.rows[kRow].attempts[0], 1);
    EXPECT_EQ(run.book.rows[kRow].successes[0], 1);
  }
}

// ---- the solution ----

// Given a right choice of one solution, when the solution is typed, then
// "   JUSTE"; typed wrong three times, "   REPONSE" with one beep and the
// solution shown.
TEST(EquationSystemExercise, SolutionRightWrongAndAnswer) {
  const uint32_t seed = SeedFor(0, kOneSolution);
  const EquationSystem s = FirstSystem(seed, 0);
  const std::string start = SteerBoth(s) + "key Enter\n";
  {
    TestPlatform t(WithSeed(seed, start + TypeSolution(s, 0)));
    RunExerciseOn(t, 0);
    EXPECT_EQ(Count(t, "at 400 334 font 0 size 1 colour 1:    JUSTE"), 1);
    EXPECT_TRUE(t.DrewText("x = ", 15, 65));
    EXPECT_TRUE(t.DrewText("y = ", 15, 86));
    t.Shot("equation_system_right");
  }
  {
    const std::string wrong = TypeWrongSolution(s) + "key Enter\n";
    TestPlatform t(WithSeed(seed, start + wrong + wrong + wrong));
    ExerciseRun run = RunExerciseOn(t, 0);
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(Count(t, "at 400 334 font 0 size 1 colour 1:    FAUX"), 3);
    EXPECT_EQ(Count(t, "at 400 334 font 0 size 1 colour 0:    REPONSE"), 1);
    EXPECT_TRUE(t.DrewText("x = " + std::to_string(s.xSol), 15, 65));
    EXPECT_TRUE(t.DrewText("y = " + std::to_string(s.ySol), 15, 86));
    EXPECT_EQ(Beeps(t), 1);
    EXPECT_EQ(PixelOn(t.graphics(), t.graphics().VisualPage(), 450, 332), 11);
    EXPECT_EQ(run.book.rows[kRow].attempts[0], 3);
    EXPECT_EQ(run.book.rows[kRow].successes[0], 0);
    t.Shot("equation_system_answer");
  }
}

// Level 2: the solution typed as fractions is right, and the answer shown
// after three wrong entries is worth the solution.
TEST(EquationSystemExercise, LevelTwoFractions) {
  const uint32_t seed = SeedFor(1, kOneSolution, [](const EquationSystem& s) {
    return FractionTyped(s.xNum, s.den).size() <= 6 && FractionTyped(s.yNum, s.den).size() <= 6 &&
           s.xNum % s.den != 0;
  });
  const EquationSystem s = FirstSystem(seed, 1);
  const std::string start = SteerBoth(s) + "key Enter\n";
  {
    TestPlatform t(WithSeed(seed, start + TypeSolution(s, 1) + "key Esc\n"));
    ExerciseRun run = RunExerciseOn(t, 1);
    EXPECT_EQ(run.status, -1);
    EXPECT_EQ(Count(t, "JUSTE"), 1);
    EXPECT_EQ(run.book.rows[kRow].attempts[1], 1);
    EXPECT_EQ(run.book.rows[kRow].successes[1], 1);
  }
  {
    const std::string wrong = "type 11\nkey Enter\ntype 0\nkey Enter\nkey Enter\n";
    TestPlatform t(WithSeed(seed, start + wrong + wrong + wrong));
    RunExerciseOn(t, 1);
    // "x = N/D" with N/D the solution.
    std::string shown;
    for (const std::string& line : t.texts())
      if (line.find("at 15 65 font 0 size 2 colour 1: x = ") != std::string::npos)
        shown = line.substr(line.find("x = ") + 4);
    ASSERT_NE(shown.find('/'), std::string::npos) << shown;
    const std::string num = shown.substr(0, shown.find('/'));
    const std::string den = shown.substr(shown.find('/') + 1);
    EXPECT_NEAR(NumberEntryValue(num, den), double(s.xNum) / s.den, 1e-9);
    EXPECT_EQ(Beeps(t), 1);
  }
}

// The text the answer gives for a level 2 coordinate after three wrong
// entries, read from what was written at its place.
std::string AnswerShownAt(const TestPlatform& t, int y, const char* lead) {
  const std::string place = "at 15 " + std::to_string(y) + " font 0 size 2 colour 1: " + lead;
  std::string shown;
  for (const std::string& line : t.texts())
    if (line.find(place) != std::string::npos) shown = line.substr(line.find(place) + place.size());
  return shown;
}

// The shown text N or N/D of a coordinate: its value and whether N/D is in
// lowest terms with a positive D other than 1 (a zero is shown over the
// denominator it was drawn with).
struct ShownFraction {
  double value;
  bool lowest;
};
ShownFraction ReadShownFraction(const std::string& text) {
  const size_t slash = text.find('/');
  if (slash == std::string::npos) return {std::stod(text), true};
  const int num = std::stoi(text.substr(0, slash)), den = std::stoi(text.substr(slash + 1));
  return {double(num) / den, den > 1 && (num == 0 || std::gcd(num, den) == 1)};
}

// Given level 2 systems whose solution, as drawn over the common
// denominator, has a zero coordinate, a factor met twice (27/18), a factor
// above 8 or a whole value over a large denominator (-22/11), when three
// wrong entries are made, then the answer shows each coordinate in lowest
// terms: "3/2", "-2", and a zero over the denominator as drawn: "0/18".
TEST(EquationSystemExercise, LevelTwoAnswerIsInLowestTerms) {
  auto hasCoordinate = [](auto want) {
    return [want](const EquationSystem& s) { return want(s.xNum, s.den) || want(s.yNum, s.den); };
  };
  const struct {
    const char* what;
    std::function<bool(const EquationSystem&)> want;
  } cases[] = {
      {"zero over an even denominator",
       hasCoordinate([](int num, int den) { return num == 0 && den % 2 == 0; })},
      {"a common factor 9",
       hasCoordinate([](int num, int den) { return num != 0 && std::gcd(num, den) % 9 == 0; })},
      {"a common factor above 8",
       hasCoordinate([](int num, int den) { return num % den != 0 && std::gcd(num, den) > 8; })},
      {"a whole value over a denominator above 8",
       hasCoordinate([](int num, int den) { return num != 0 && num % den == 0 && den > 8; })},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const uint32_t seed = SeedFor(1, kOneSolution, c.want);
    const EquationSystem s = FirstSystem(seed, 1);
    const std::string wrong = "type 11\nkey Enter\ntype 0\nkey Enter\nkey Enter\n";
    TestPlatform t(WithSeed(seed, SteerBoth(s) + "key Enter\n" + wrong + wrong + wrong));
    RunExerciseOn(t, 1);
    EXPECT_EQ(Beeps(t), 1);
    const int nums[2] = {s.xNum, s.yNum};
    for (int k = 0; k < 2; ++k) {
      const std::string text = AnswerShownAt(t, k == 0 ? 65 : 86, k == 0 ? "x = " : "y = ");
      ASSERT_FALSE(text.empty());
      const ShownFraction shown = ReadShownFraction(text);
      EXPECT_TRUE(shown.lowest) << text << " for " << nums[k] << "/" << s.den;
      EXPECT_NEAR(shown.value, double(nums[k]) / s.den, 1e-9) << text;
      if (nums[k] == 0) {
        EXPECT_EQ(text, "0/" + std::to_string(s.den));
      }
    }
  }
}

// Esc in either entry ends the series at once, without judging.
TEST(EquationSystemExercise, EscInAnEntryEndsWithoutJudging) {
  const uint32_t seed = SeedFor(0, kOneSolution);
  const EquationSystem s = FirstSystem(seed, 0);
  const std::string start = SteerBoth(s) + "key Enter\n";
  for (const std::string& keys :
       {std::string("type 3\nkey Esc\n"),
        "type " + std::to_string(s.xSol) + "\nkey Enter\ntype 1\nkey Esc\n"}) {
    SCOPED_TRACE(keys);
    TestPlatform t(WithSeed(seed, start + keys + "key Enter\n"));
    ExerciseRun run = RunExerciseOn(t, 0);
    EXPECT_EQ(run.status, -1);
    EXPECT_EQ(run.shell.lastKey, 27);
    EXPECT_EQ(Count(t, "at 400 334"), 0);
    EXPECT_EQ(run.book.rows[kRow].attempts[0], 1);
    EXPECT_EQ(run.book.rows[kRow].successes[0], 0);
  }
  // Esc in the x entry: the y entry is never opened.
  TestPlatform t(WithSeed(seed, start + "key Esc\n"));
  RunExerciseOn(t, 0);
  EXPECT_FALSE(t.DrewText("y = ", 15, 86));
}

// ---- counting ----

struct Session {
  const char* what;
  int level, systemCase;
  std::string (*keys)(const EquationSystem& s, int level);
  int exercises, attempts, successes, beeps;
};

const Session kSessions[] = {
    {"all right at once", 0, kOneSolution,
     [](const EquationSystem& s, int l) {
       return SteerBoth(s) + "key Enter\n" + TypeSolution(s, l) + "key Esc\n";
     },
     1, 1, 1, 0},
    {"two wrong pairs first", 0, kOneSolution,
     [](const EquationSystem& s, int l) {
       return "key Enter\nkey Enter\n" + SteerBoth(s) + "key Enter\n" + TypeSolution(s, l) +
              "key Esc\n";
     },
     1, 3, 1, 0},
    {"wrong choice, wrong entry, right entry", 0, kOneSolution,
     [](const EquationSystem& s, int l) {
       return SteerBoth(s) + "key Down\nkey Enter\nkey Up\nkey Enter\n" + TypeWrongSolution(s) +
              "key Enter\n" + TypeSolution(s, l) + "key Esc\n";
     },
     1, 3, 1, 0},
    {"three wrong entries, the answer", 0, kOneSolution,
     [](const EquationSystem& s, int) {
       const std::string wrong = TypeWrongSolution(s) + "key Enter\n";
       return SteerBoth(s) + "key Enter\n" + wrong + wrong + wrong + "key Esc\n";
     },
     1, 3, 0, 1},
    {"three wrong entries, Esc at the third verdict", 0, kOneSolution,
     [](const EquationSystem& s, int) {
       const std::string wrong = TypeWrongSolution(s) + "key Enter\n";
       return SteerBoth(s) + "key Enter\n" + wrong + wrong + TypeWrongSolution(s) + "key Esc\n";
     },
     1, 3, 0, 0},
    {"Esc at the verdict of a wrong entry", 0, kOneSolution,
     [](const EquationSystem& s, int) {
       return SteerBoth(s) + "key Enter\n" + TypeWrongSolution(s) + "key Esc\n";
     },
     1, 1, 0, 0},
    {"infinitely many, right", 0, kInfiniteSolutions,
     [](const EquationSystem& s, int) { return SteerBoth(s) + "key Down\nkey Enter\nkey Esc\n"; },
     1, 1, 1, 0},
    {"none, two wrong choices", 0, kNoSolution,
     [](const EquationSystem& s, int) {
       return SteerBoth(s) + "key Enter\nkey Down\nkey Enter\nkey Down\nkey Enter\nkey Esc\n";
     },
     1, 3, 1, 0},
    {"a key after the verdict starts the next exercise", 0, kOneSolution,
     [](const EquationSystem& s, int l) {
       return SteerBoth(s) + "key Enter\n" + TypeSolution(s, l) + "key Enter\nkey Enter\nkey Esc\n";
     },
     2, 3, 1, 0},
    {"level 2, none, right", 1, kNoSolution,
     [](const EquationSystem& s, int) { return SteerBoth(s) + "key Up\nkey Enter\nkey Esc\n"; }, 1,
     1, 1, 0},
    {"Esc while steering", 1, kOneSolution,
     [](const EquationSystem&, int) { return std::string("key Up\nkey Enter\nkey Esc\n"); }, 1, 2,
     0, 0},
};

// Given each session, when it is played to Esc, then the counters of the
// level grow as the exercise counts, the other level is untouched, the
// totals are the sums of the levels and no level has more successes than
// attempts.
TEST(EquationSystemExercise, CountingOfSessions) {
  for (const Session& session : kSessions) {
    SCOPED_TRACE(session.what);
    const uint32_t seed = SeedFor(session.level, session.systemCase);
    const EquationSystem s = FirstSystem(seed, session.level);
    TestPlatform t(WithSeed(seed, session.keys(s, session.level)));
    ExerciseRun run = RunExerciseOn(t, session.level);
    EXPECT_EQ(run.status, -1);
    EXPECT_EQ(run.shell.lastKey, 27);
    const ScoreRow& row = run.book.rows[kRow];
    EXPECT_EQ(row.exercises[session.level], session.exercises);
    EXPECT_EQ(row.attempts[session.level], session.attempts);
    EXPECT_EQ(row.successes[session.level], session.successes);
    EXPECT_EQ(row.exercises[1 - session.level] + row.attempts[1 - session.level], 0);
    ExpectConsistentRow(row);
    EXPECT_EQ(Beeps(t), session.beeps);
    for (int r = 0; r < 7; ++r) {
      if (r == kRow) continue;
      EXPECT_EQ(run.book.rows[r].attemptsTotal + run.book.rows[r].exercises[0], 0);
    }
  }
}

// Whatever keys are pressed, the counters stay consistent: a long run of
// mixed keys through several exercises.
TEST(EquationSystemExercise, CountersStayConsistentUnderAnyKeys) {
  const char* keys[] = {"key Up", "key Down",  "key Left",      "key Right", "key +",
                        "key -",  "key Space", "key Enter",     "key Enter", "type 1",
                        "type /", "type -",    "key Backspace", "key Tab"};
  for (int level = 0; level < 2; ++level) {
    uint32_t state = 12345u + level;
    std::string script;
    for (int i = 0; i < 500; ++i) {
      state = state * 1103515245u + 12345u;
      script += std::string(keys[(state >> 16) % (sizeof keys / sizeof *keys)]) + "\n";
    }
    TestPlatform t(WithSeed(7, script));
    ExerciseRun run = RunExerciseOn(t, level);
    EXPECT_EQ(run.status, 3);
    const ScoreRow& row = run.book.rows[kRow];
    EXPECT_GE(row.exercises[level], 1);
    EXPECT_GE(row.attempts[level], row.exercises[level]);
    ExpectConsistentRow(row);
  }
}

// ---- teaching: hints, what went wrong, the correction ----

TestPlatform::Settings Kept(uint32_t seed, const std::string& script) {
  TestPlatform::Settings s = WithSeed(seed, script);
  s.keepResults = true;
  return s;
}

// Given the same session played with and without F1 at every moment tries
// remain (steering, after a wrong pair, the choice, after a wrong choice,
// typing x and y, after a wrong couple), then the attempts and successes
// are the same, each hint is counted in the book's hints, and the results
// give each answer the hints asked for before it.
TEST(EquationSystemTeaching, HintsLeaveTheCountsAndAreGivenWithTheAnswers) {
  const uint32_t seed = SeedFor(0, kOneSolution);
  const EquationSystem s = FirstSystem(seed, 0);
  auto session = [&](const std::string& f1) {
    return f1 + "key Enter\n" + f1 + SteerBoth(s) + f1 + "key Down\nkey Enter\n" + f1 +
           "key Up\nkey Enter\n" + f1 + "type " + std::to_string(s.xSol + 1) + "\nkey Enter\n" +
           f1 + "type " + std::to_string(s.ySol) + "\nkey Enter\n" + f1 + "key Enter\n" +
           TypeSolution(s, 0) + "key Esc\n";
  };
  TestPlatform plain(Kept(seed, session("")));
  const ExerciseRun without = RunExerciseOn(plain, 0);
  TestPlatform helped(Kept(seed, session("key F1\n")));
  const ExerciseRun with = RunExerciseOn(helped, 0);
  EXPECT_EQ(with.status, -1);
  const ScoreRow& a = without.book.rows[kRow];
  const ScoreRow& b = with.book.rows[kRow];
  EXPECT_EQ(b.attempts[0], a.attempts[0]);
  EXPECT_EQ(b.attemptsTotal, a.attemptsTotal);
  EXPECT_EQ(b.successes[0], a.successes[0]);
  EXPECT_EQ(a.successes[0], 1);
  EXPECT_EQ(a.hintsTotal, 0);
  EXPECT_EQ(b.hintsTotal, 7);
  // The answers: the wrong pair, the wrong choice, the wrong couple, the
  // right couple; their hints, and a sentence for each wrong one.
  const auto& answers = helped.results().answers;
  ASSERT_EQ(answers.size(), 4u);
  // (the hint of the right choice goes with the first couple)
  const int hints[] = {1, 2, 3, 1};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(answers[i].hints, hints[i]) << i;
    EXPECT_EQ(answers[i].diagnosis.empty(), answers[i].right) << i;
  }
  EXPECT_EQ(answers[2].diagnosis,
            "y est juste, mais x est faux : ce couple ne vérifie aucune des deux équations.");
  // Each hint was shown, in a note, one step further each time.
  EXPECT_EQ(Count(helped, "Indice 1 sur 4 : "), 1);
  EXPECT_EQ(Count(helped, "Indice 2 sur 4 : "), 1);
  EXPECT_EQ(Count(helped, "Indice 1 sur 3 : Comparez"), 1);
  EXPECT_EQ(Count(helped, "Indice 1 sur 3 : Le couple"), 1);
}

// Given a wrong answer in each part, then its sentence is shown in a note
// once the verdict's pause is over, stays until a key, and that key goes on
// as it did without the note.
TEST(EquationSystemTeaching, WhatWentWrongStaysUntilTheNextKeyWhichGoesOn) {
  const uint32_t seed = SeedFor(0, kNoSolution);
  const EquationSystem s = FirstSystem(seed, 0);
  // Line 1 right, line 2 not: Enter; the note stays while nothing is typed.
  const std::string line1 = Steer(PupilLine{1, 1, 0}, s.lines[0].a, s.lines[0].b, s.lines[0].c);
  {
    TestPlatform t(WithSeed(seed, line1 + "key Enter\n"));
    RunExerciseOn(t, 0);
    EXPECT_EQ(t.LastAnnounced().rfind("Droite 2 : ", 0), 0u) << t.LastAnnounced();
    EXPECT_EQ(Count(t, "font 0 size 1 colour 0: " + t.LastAnnounced()), 1);  // in the note
    EXPECT_EQ(t.backend().NowMs(), 700u);
  }
  {
    // The key that takes the note away is the next try's first key: Space.
    TestPlatform t(WithSeed(seed, line1 + "key Enter\nkey Space\n"));
    RunExerciseOn(t, 0);
    const int shown = t.graphics().VisualPage();
    EXPECT_NE(PixelOn(t.graphics(), shown, 7, 313), 12);
    EXPECT_EQ(PixelOn(t.graphics(), shown, 42, 48), 15);  // band behind line 2
  }
  {
    // A wrong choice: the note, then Down moves in the list as before.
    TestPlatform t(WithSeed(seed, SteerBoth(s) + "key Enter\n"));
    RunExerciseOn(t, 0);
    EXPECT_EQ(t.LastAnnounced(), DiagnoseSystemChoice(s, kOneSolution));
    TestPlatform on(WithSeed(seed, SteerBoth(s) + "key Enter\nkey Down\nkey Down\nkey Enter\n"));
    ExerciseRun run = RunExerciseOn(on, 0);
    EXPECT_EQ(run.book.rows[kRow].successes[0], 1);
  }
}

// Given the exercise over (JUSTE, or the answer shown), when F1 is pressed,
// then the worked correction is shown, C opens its course page, and Esc
// comes back to the very same screen, which still waits for its key.
TEST(EquationSystemTeaching, F1OnceTheExerciseIsOverShowsTheCorrectionAndEscComesBack) {
  const struct {
    const char* what;
    int level, systemCase;
    std::string (*end)(const EquationSystem& s, int level);
    const char* page;
  } cases[] = {
      {"JUSTE after the couple", 0, kOneSolution,
       [](const EquationSystem& s, int l) {
         return SteerBoth(s) + "key Enter\n" + TypeSolution(s, l);
       },
       "page 11"},
      {"the answer shown", 1, kOneSolution,
       [](const EquationSystem& s, int) {
         const std::string wrong = "type 11\nkey Enter\ntype 0\nkey Enter\n";
         return SteerBoth(s) + "key Enter\n" + wrong + "key Enter\n" + wrong + "key Enter\n" +
                wrong + "key Enter\n";
       },
       "page 11"},
      {"JUSTE for no solution", 1, kNoSolution,
       [](const EquationSystem& s, int) { return SteerBoth(s) + "key Up\nkey Enter\n"; },
       "page 10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const uint32_t seed = SeedFor(c.level, c.systemCase);
    const EquationSystem s = FirstSystem(seed, c.level);
    TestPlatform before(WithSeed(seed, c.end(s, c.level)));
    RunExerciseOn(before, c.level);
    EXPECT_TRUE(before.DrewText("F1 : Explication", 504, 320));
    const std::vector<uint8_t> shown = PageCopy(before, before.graphics().VisualPage());
    const std::vector<uint8_t> hidden = PageCopy(before, 1 - before.graphics().VisualPage());

    TestPlatform t(WithSeed(seed, c.end(s, c.level) + "key F1\nkey C\nkey Esc\nkey Esc\n"));
    ExerciseRun run = RunExerciseOn(t, c.level);
    EXPECT_EQ(run.status, 3);  // still waiting for the key of the verdict
    EXPECT_TRUE(t.DrewText("Correction : système de deux équations", 20, 8));
    EXPECT_TRUE(t.DrewText(std::string("COURS : Voir Rappels de cours, ") + c.page, 13, 334));
    EXPECT_EQ(PageCopy(t, t.graphics().VisualPage()), shown);
    EXPECT_EQ(PageCopy(t, 1 - t.graphics().VisualPage()), hidden);
    EXPECT_EQ(run.book.rows[kRow].exercises[c.level], 1);
  }
}

// ---- leaving ----

// Esc ends the series: both work areas are cleared and, through the shell's
// entry, drawing goes to the page the exercise names.
TEST(EquationSystemExercise, EscClearsBothPagesAndTheShellDrawsOnPage) {
  TestPlatform t(WithSeed(1, "key Up\nkey Esc\n"));
  ShellState shell;
  ScoreBook book;
  shell.topic = kTopicEquationSystems;
  shell.level = 0;
  shell.page = 1;
  SetVisualPage(0);
  SetActivePage(1);
  EXPECT_EQ(t.RunUntilExit([&] { kExerciseFamilies[shell.topic].run(shell, book); }), -1);
  EXPECT_EQ(t.graphics().ActivePage(), shell.page);
  for (int page = 0; page < 2; ++page) {
    EXPECT_EQ(PixelOn(t.graphics(), page, 100, 100), 7);
    EXPECT_EQ(PixelOn(t.graphics(), page, 300, 200), 7);
    EXPECT_EQ(PixelOn(t.graphics(), page, 300, 338), 15);
  }
  EXPECT_EQ(book.rows[kRow].exercises[0], 1);
}

}  // namespace
