// Drawing a line from its equation: the draws of the targets, the judging,
// the corner of the pupil's box, and whole exercises played from scripts
// (steering, verdicts, counting, the beep, the two-page bookkeeping).
#include "exercises/lines/line_from_equation.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "exercises/families.h"
#include "exercises/lines/line_teaching.h"
#include "plane/equations.h"
#include "support/test_platform.h"

namespace {

// ---- running the exercise ----

TestPlatform::Settings WithSeed(uint32_t seed, const std::string& script) {
  TestPlatform::Settings s;
  s.seed = seed;
  s.script = script;
  s.keepResults = true;
  return s;
}

// One series of `topic` at level index `level`, played from `script` on a
// fresh platform: page 1 is the drawing page, page 0 the shown one.
struct Series {
  Series(int topic, int level, uint32_t seed, const std::string& script)
      : t(WithSeed(seed, script)) {
    shell.topic = static_cast<int16_t>(topic);
    shell.level = static_cast<int16_t>(level);
    shell.page = 1;
    SetActivePage(1);
    SetVisualPage(0);
    ZeroScoreBook(book);
    status = t.RunUntilExit([&] { RunLineFromEquation(shell, book); });
  }

  const ScoreRow& row() const { return book.rows[shell.topic]; }
  std::vector<uint8_t> PageCopy(int page) const {
    const uint8_t* p = t.graphics().Page(page);
    return std::vector<uint8_t>(p, p + platform::Graphics::kPageSize);
  }
  int ShownPage() const { return t.graphics().VisualPage(); }
  int Beeps() const {
    int n = 0;
    for (const auto& tone : t.backend().Tones()) n += tone.hz == 400;
    return n;
  }
  // Texts drawn at (x, y), with or without the page named.
  int CountText(const std::string& text, int x, int y) const {
    int n = 0;
    const std::string at = " at " + std::to_string(x) + " " + std::to_string(y) + " ";
    const std::string end = ": " + text;
    for (const std::string& line : t.texts())
      if (line.find(at) != std::string::npos && line.size() >= end.size() &&
          line.compare(line.size() - end.size(), end.size(), end) == 0)
        ++n;
    return n;
  }

  mutable TestPlatform t;
  ShellState shell;
  ScoreBook book;
  int status = 0;
};

constexpr int kReturned = -1;  // the series ended with Esc
constexpr int kScriptOut = 3;  // the script ran out while the exercise waited

bool SameLine(const SteeredLine& a, const SteeredLine& b) {
  return DirectionMatches(a, b) && InterceptMatches(a, b);
}

// The exercise draws its first target before any other draw, so a platform
// with the same seed draws the same one.
SteeredLine FirstTarget(uint32_t seed, int topic, int level) {
  TestPlatform t(WithSeed(seed, ""));
  TargetHistory history;
  return DrawLineTarget(topic, level, history);
}

template <typename Wanted>
uint32_t SeedFor(int topic, int level, Wanted wanted) {
  for (uint32_t seed = 1; seed < 50000; ++seed)
    if (wanted(FirstTarget(seed, topic, level))) return seed;
  ADD_FAILURE() << "no seed draws the wanted target";
  return 1;
}

std::string Repeat(const std::string& line, int n) {
  std::string keys;
  for (int i = 0; i < n; ++i) keys += line + "\n";
  return keys;
}

// The keys that steer the line `from` to `to`.
std::string Steer(const SteeredLine& from, const SteeredLine& to) {
  return Repeat(to.dy > from.dy ? "key Up" : "key Down", std::abs(to.dy - from.dy)) +
         Repeat(to.dx > from.dx ? "key Right" : "key Left", std::abs(to.dx - from.dx)) +
         Repeat(to.p > from.p ? "key +" : "key -", std::abs(to.p - from.p)) +
         Repeat(to.h > from.h ? "key Ctrl+Right" : "key Ctrl+Left", std::abs(to.h - from.h));
}

// Three wrong answers from the start line (the target must not be y = x).
const std::string kThreeWrong = "key Enter\nkey Space\nkey Enter\nkey Space\nkey Enter\n";

uint32_t SeedNotStartLine(int topic, int level) {
  return SeedFor(topic, level, [](const SteeredLine& t) { return !SameLine(kStartLine, t); });
}

// Totals equal to the sums of their levels, no more successes than attempts.
void ExpectRowConsistent(const ScoreRow& row) {
  int attempts = 0, successes = 0;
  for (int l = 0; l < kMaxLevels; ++l) {
    attempts += row.attempts[l];
    successes += row.successes[l];
    EXPECT_LE(row.successes[l], row.attempts[l]);
  }
  EXPECT_EQ(row.attemptsTotal, attempts);
  EXPECT_EQ(row.successesTotal, successes);
}

// ---- judging ----

TEST(LineFromEquationJudging, GivenTargetsWhenLinesAreComparedThenDirectionAndInterceptDecide) {
  struct Case {
    SteeredLine target, pupil;
    bool direction, intercept;
  } cases[] = {
      // y = 2x + 1: any multiple of the vector with p = 1, but not p = 0.
      {{2, 1, 1, 0}, {2, 1, 1, 0}, true, true},
      {{2, 1, 1, 0}, {-4, -2, 1, 0}, true, true},
      {{2, 1, 1, 0}, {4, 2, 0, 0}, true, false},
      {{2, 1, 1, 0}, {1, 2, 1, 0}, false, true},
      // x = 3: any vertical vector from h = 3, whatever p.
      {{-4, 0, 2, 3}, {2, 0, -7, 3}, true, true},
      {{-4, 0, 2, 3}, {-1, 0, 0, 3}, true, true},
      {{-4, 0, 2, 3}, {0, 0, 5, 3}, false, true},
      {{-4, 0, 2, 3}, {1, 0, 0, 2}, true, false},
      {{-4, 0, 2, 3}, {1, 1, 0, 3}, false, true},
      // y = (1/2)x + 5/2 through (-3, 1): the same line from another point.
      {{1, 2, 1, -3}, {1, 2, 1, -3}, true, true},
      {{1, 2, 1, -3}, {-2, -4, 3, 1}, true, true},
      {{1, 2, 1, -3}, {1, 2, 3, 0}, true, false},
      // A horizontal target with an unreduced vector.
      {{0, 3, 2, 0}, {0, 1, 2, 5}, true, true},
      {{0, 3, 2, 0}, {0, -2, 2, 0}, true, true},
      {{0, 3, 2, 0}, {0, 0, 2, 0}, false, true},  // null: never right
      {{0, 3, 2, 0}, {1, 0, 2, 0}, false, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DirectionMatches(c.pupil, c.target), c.direction)
        << c.pupil.dy << "," << c.pupil.dx << "," << c.pupil.p << "," << c.pupil.h;
    EXPECT_EQ(InterceptMatches(c.pupil, c.target), c.intercept)
        << c.pupil.dy << "," << c.pupil.dx << "," << c.pupil.p << "," << c.pupil.h;
  }
}

TEST(LineFromEquationJudging,
     GivenATranslatedTargetWhenTheStartPointStaysOnTheAxisThenNoInterceptReachesIt) {
  const SteeredLine target{1, 2, 1, -3};  // y = (1/2)x + 5/2
  for (int p = -40; p <= 40; ++p) {
    EXPECT_FALSE(InterceptMatches({1, 2, p, 0}, target)) << p;
    EXPECT_FALSE(InterceptMatches({-1, -2, p, 0}, target)) << p;
  }
}

TEST(LineFromEquationCorner,
     GivenPupilLinesWhenTheBoxIsPlacedThenTheFarthestCornerWinsWithItsTies) {
  struct Case {
    SteeredLine line;
    int corner;
  } cases[] = {
      {{1, 1, 0, 0}, 2},    // y = x: 2, 19 and 3 (over sqrt 2)
      {{-1, 1, 0, 0}, 1},   // y = -x: 20, 3, 19
      {{0, 1, 9, 0}, 3},    // y = 9: 0, 17, 17; Q3 takes the tie
      {{1, 0, 0, -11}, 1},  // x = -11: 22, 22, 0; Q1 keeps the tie with Q2
      {{1, 0, 0, 11}, 3},   // x = 11: 0, 0, 22
      {{0, -1, -8, 0}, 1},  // y = -8: 17, 0, 0
  };
  for (const Case& c : cases)
    EXPECT_EQ(ChooseFreeCorner(c.line), c.corner)
        << c.line.dy << "," << c.line.dx << "," << c.line.p << "," << c.line.h;
}

// ---- the draws ----

TEST(LineFromEquationDraws,
     GivenEveryItemAndLevelWhenSeriesOfTargetsAreDrawnThenTheirConditionsHold) {
  struct Level {
    int topic, level;
  } levels[] = {{0, 0}, {0, 1}, {0, 2}, {2, 0}, {2, 1}};
  int decimalsAt[3][3] = {};
  for (const Level& lv : levels) {
    const bool translation = WithTranslation(lv.topic, lv.level);
    int verticals = 0, decimals = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      TestPlatform t(WithSeed(seed, ""));
      TargetHistory history;
      int verticalRun = 0;
      for (int i = 0; i < 100; ++i) {
        const SteeredLine s = DrawLineTarget(lv.topic, lv.level, history);
        SCOPED_TRACE(testing::Message()
                     << "topic " << lv.topic << " level " << lv.level << " seed " << seed
                     << " target " << i << ": " << s.dy << "," << s.dx << "," << s.p << "," << s.h);
        EXPECT_GE(s.dx, 0);
        EXPECT_LE(s.dx, 7);
        EXPECT_GE(s.dy, -7);
        EXPECT_LE(s.dy, 6);
        EXPECT_GE(s.p, -7);
        EXPECT_LE(s.p, 6);
        if (s.dy != 0 && s.dx != 0) {
          EXPECT_EQ(std::gcd(std::abs(s.dy), s.dx), 1);
        }
        if (s.dy == 0) {
          EXPECT_GE(s.dx, 1);
          EXPECT_LE(s.dx, 4);
        }
        if (s.dx == 0) {
          EXPECT_NE(s.dy, 0);
        }
        if (translation) {
          EXPECT_GE(s.h, -5);
          EXPECT_LE(s.h, 4);
          if (s.dx != 0) {
            EXPECT_NE(s.h % s.dx, 0);  // h = 0 refused too
          }
        } else {
          EXPECT_EQ(s.h, 0);
          EXPECT_NE(s.dx, 0);
        }
        verticalRun = s.dx == 0 ? verticalRun + 1 : 0;
        EXPECT_LE(verticalRun, 2);
        verticals += s.dx == 0;
        decimals += s.dx == 2 || s.dx == 4 || s.dx == 5;
      }
    }
    if (translation) {
      EXPECT_GT(verticals, 0) << "no vertical target drawn";
    }
    decimalsAt[lv.topic][lv.level] = decimals;
  }
  // The second level of item 0 favours the denominators of decimal slopes
  // (about 55% against 40% of 4000 draws).
  EXPECT_GT(decimalsAt[0][1], decimalsAt[0][0] + 400);
}

// ---- whole exercises ----

TEST(LineFromEquationExercise, GivenTheTargetYEqualsXWhenEnterIsPressedFirstThenItIsRight) {
  const uint32_t seed = SeedFor(0, 0, [](const SteeredLine& t) { return SameLine(kStartLine, t); });
  Series s(0, 0, seed, "key Enter\nkey Esc\n");
  EXPECT_EQ(s.status, kReturned);
  EXPECT_EQ(s.CountText("   JUSTE", 403, 334), 1);
  EXPECT_TRUE(s.t.DrewText("  Pressez une touche pour continuer.", 30, 334));
  EXPECT_EQ(s.CountText("   FAUX", 403, 334), 0);
  EXPECT_EQ(s.row().exercises[0], 1);
  EXPECT_EQ(s.row().attempts[0], 1);
  EXPECT_EQ(s.row().successes[0], 1);
  EXPECT_EQ(s.row().successesTotal, 1);
  EXPECT_EQ(s.Beeps(), 0);
  ExpectRowConsistent(s.row());
}

TEST(LineFromEquationExercise,
     GivenYEquals2xPlus1WhenTheVectorIsReversedThenItIsRightButNotWithTheWrongIntercept) {
  const SteeredLine y2x1{2, 1, 1, 0};
  const uint32_t seed = SeedFor(0, 0, [&](const SteeredLine& t) { return SameLine(y2x1, t); });
  {
    Series s(0, 0, seed, Steer(kStartLine, {-4, -2, 1, 0}) + "key Enter\n");
    EXPECT_EQ(s.status, kScriptOut);  // waiting at the verdict
    EXPECT_EQ(s.CountText("   JUSTE", 403, 334), 1);
    EXPECT_EQ(s.row().successes[0], 1);
    s.t.Shot("lfe_unit_right_reversed");
  }
  {
    // The vector (2, 4) with p = 0: the direction is right, the line is not;
    // its equation stands in the bottom-right box until a key is pressed.
    Series s(0, 0, seed, Steer(kStartLine, {4, 2, 0, 0}) + "key Enter\n");
    EXPECT_EQ(s.status, kScriptOut);
    EXPECT_EQ(s.CountText("   FAUX", 403, 334), 1);
    EXPECT_EQ(s.CountText("y = 2x", 445, 296), 1);
    EXPECT_EQ(s.row().successes[0], 0);
    s.t.Shot("lfe_unit_wrong_intercept");
  }
}

TEST(LineFromEquationExercise,
     GivenAVerticalTargetWhenTheVectorIsVerticalFromItsAbscissaThenAnyOrdinateIsRight) {
  const uint32_t seed = SeedFor(0, 2, [](const SteeredLine& t) { return t.dx == 0 && t.h == 3; });
  Series s(0, 2, seed, Steer(kStartLine, {1, 0, -4, 3}) + "key Enter\nkey Esc\n");
  EXPECT_EQ(s.status, kReturned);
  EXPECT_TRUE(s.t.DrewText("x = 3", 61, 29));  // the given equation, in the box
  EXPECT_EQ(s.CountText("   JUSTE", 403, 334), 1);
  EXPECT_EQ(s.row().successes[2], 1);
  EXPECT_EQ(s.row().attempts[2], 1);
}

TEST(LineFromEquationExercise,
     GivenTheTranslationLevelWhenTheStartPointMovesSidewaysThenTheLineIsReached) {
  const SteeredLine wanted{1, 2, 1, -3};  // y = (1/2)x + 5/2
  for (int topic : {0, 2}) {
    const int level = topic == 0 ? 2 : 1;
    const uint32_t seed =
        SeedFor(topic, level, [&](const SteeredLine& t) { return SameLine(wanted, t); });
    Series s(topic, level, seed, Steer(kStartLine, wanted) + "key Enter\nkey Esc\n");
    EXPECT_EQ(s.CountText("   JUSTE", 403, 334), 1) << "topic " << topic;
    EXPECT_EQ(s.row().successes[level], 1) << "topic " << topic;
  }
}

TEST(LineFromEquationExercise,
     GivenAWrongLineWhenItsBoxIsShownThenItsEquationIsWrittenInTheFarthestCorner) {
  struct Piece {
    const char* text;
    int x, y;
  };
  struct Case {
    int topic, level;
    SteeredLine pupil;
    std::vector<Piece> pieces;
    int bx, by;  // the box's corner
  } cases[] = {
      // y = (1/2)x + 1 steered with a reversed vector: both fractions made
      // positive, the slope stacked, bottom-right corner (440, 280).
      {0,
       0,
       {-1, -2, 1, 0},
       {{"1", 500, 288}, {"_", 500, 290}, {"2", 500, 308}, {"x+1", 525, 296}},
       440,
       280},
      // No limit on p: y = x+20 bottom right, y = x-25 bottom left.
      {0, 0, {1, 1, 20, 0}, {{"y = x+20", 445, 296}}, 440, 280},
      {0, 0, {1, 1, -25, 0}, {{"y = x-25", 15, 296}}, 10, 280},
      // A horizontal line with a reversed vector: its intercept alone.
      {0, 0, {0, -3, 2, 0}, {{"y = 2", 15, 296}}, 10, 280},
      // A vertical line moved sideways: x = -2, top-right corner (440, 12).
      {0, 2, {1, 0, 0, -2}, {{"x = -2", 480, 28}}, 440, 12},
      // Through (-3, 1): the intercept 5/2 as a fraction.
      {0, 2, {1, 2, 1, -3}, {{"x+", 525, 296}, {"5", 572, 288}, {"2", 573, 308}}, 440, 280},
      // The cartesian box of a vertical line, bottom-left corner (10, 280).
      {2, 1, {3, 0, 0, 2}, {{"x", 45, 300}, {"-2", 61, 300}, {"=0", 93, 300}}, 10, 280},
  };
  for (const Case& c : cases) {
    const SteeredLine pupil = c.pupil;
    const uint32_t seed =
        SeedFor(c.topic, c.level, [&](const SteeredLine& t) { return !SameLine(pupil, t); });
    Series s(c.topic, c.level, seed, Steer(kStartLine, pupil) + "key Enter\n");
    SCOPED_TRACE(testing::Message() << "topic " << c.topic << " line " << pupil.dy << ","
                                    << pupil.dx << "," << pupil.p << "," << pupil.h);
    EXPECT_EQ(s.status, kScriptOut);  // the box waits for a key
    EXPECT_EQ(s.CountText("   FAUX", 403, 334), 1);
    for (const Piece& piece : c.pieces)
      EXPECT_EQ(s.CountText(piece.text, piece.x, piece.y), 1) << piece.text;
    // The box in the verdict's light red, the note of what went wrong
    // beside it whatever fill that note drew with.
    EXPECT_EQ(PixelOn(s.t.graphics(), GetVisualPage(), c.bx + 2, c.by + 46), 12);
  }
}

TEST(LineFromEquationExercise,
     GivenArrowKeysAtTheVerdictWaitsWhenTheyEndTheWaitsThenTheyDoNotSteer) {
  // Three wrong answers with y = x, each wait ended by an arrow: the line
  // stays y = x, the answer is shown, and the last arrow, read in full,
  // leaves nothing that would end the wait after the answer.
  const uint32_t seed = SeedNotStartLine(0, 0);
  const std::string arrows = "key Enter\nkey Up\nkey Enter\nkey Down\nkey Enter\nkey Right\n";
  Series s(0, 0, seed, arrows);
  EXPECT_EQ(s.status, kScriptOut);
  EXPECT_EQ(s.CountText("   FAUX", 403, 334), 3);
  EXPECT_EQ(s.CountText("y = x", 445, 296), 3);
  EXPECT_EQ(s.CountText("   REPONSE", 400, 334), 1);
  EXPECT_EQ(s.row().exercises[0], 1);
  EXPECT_EQ(s.row().attempts[0], 3);

  // An arrow at the wait after the answer starts the next exercise.
  Series next(0, 0, seed, arrows + "key Left\n");
  EXPECT_EQ(next.status, kScriptOut);
  EXPECT_EQ(next.row().exercises[0], 2);
}

TEST(LineFromEquationExercise,
     GivenALevelWithoutTranslationWhenCtrlArrowsArePressedThenTheStartPointStays) {
  // The pupil's box then reads y = x; a start point moved to h = -1 would
  // give y = x+1.
  const uint32_t seed = SeedNotStartLine(0, 0);
  Series s(0, 0, seed, "key Ctrl+Left\nkey Ctrl+Right\nkey Ctrl+Right\nkey Enter\n");
  EXPECT_EQ(s.status, kScriptOut);
  EXPECT_EQ(s.CountText("y = x", 445, 296), 1);
}

TEST(LineFromEquationExercise,
     GivenAWrongAnswerWhenTheNextTryStartsThenItStartsFromThePupilsLastLine) {
  const SteeredLine steep{2, 1, 0, 0};
  const uint32_t seed = SeedFor(0, 0, [&](const SteeredLine& t) { return !SameLine(steep, t); });
  Series again(0, 0, seed, "key Up\nkey Enter\nkey Space\n");
  Series once(0, 0, seed, "key Up\n");
  ASSERT_EQ(again.status, kScriptOut);
  // Both pages of the new try hold the line y = 2x, as the page shown after
  // the single step Up does.
  EXPECT_EQ(again.PageCopy(0), again.PageCopy(1));
  EXPECT_EQ(again.PageCopy(again.ShownPage()), once.PageCopy(once.ShownPage()));
  EXPECT_EQ(again.row().attempts[0], 1);
}

TEST(LineFromEquationExercise,
     GivenThreeWrongAnswersWhenEscEndsTheWaitThenNoAnswerIsShownAndThreeAttemptsCount) {
  const uint32_t seed = SeedNotStartLine(0, 1);
  Series s(0, 1, seed, kThreeWrong + "key Esc\n");
  EXPECT_EQ(s.status, kReturned);
  EXPECT_EQ(s.CountText("   FAUX", 403, 334), 3);
  EXPECT_EQ(s.CountText("   REPONSE", 400, 334), 0);
  EXPECT_EQ(s.Beeps(), 0);
  EXPECT_EQ(s.row().exercises[1], 1);
  EXPECT_EQ(s.row().attempts[1], 3);
  EXPECT_EQ(s.row().successes[1], 0);
  EXPECT_EQ(s.shell.lastKey, 27);
  ExpectRowConsistent(s.row());
  // The working area of the shown page is emptied: no grid, no bar text.
  const int shown = s.ShownPage();
  EXPECT_EQ(PixelOn(s.t.graphics(), shown, 340, 17), 7);
  EXPECT_EQ(PixelOn(s.t.graphics(), shown, 320, 100), 7);
  for (int x = 5; x < 400; ++x) ASSERT_EQ(PixelOn(s.t.graphics(), shown, x, 337), 15) << x;
}

TEST(LineFromEquationExercise,
     GivenThreeWrongAnswersWhenAnotherKeyEndsTheWaitThenTheAnswerIsShownWithOneBeepEach) {
  const uint32_t seed = SeedNotStartLine(0, 0);
  Series first(0, 0, seed, kThreeWrong + "key Space\n");
  EXPECT_EQ(first.status, kScriptOut);
  EXPECT_EQ(first.CountText("   REPONSE", 400, 334), 1);
  EXPECT_EQ(first.Beeps(), 1);
  EXPECT_EQ(PixelOn(first.t.graphics(), first.ShownPage(), 480, 332), 11);
  first.t.Shot("lfe_unit_answer");

  // Two exercises ended with the answer: one beep each, six attempts.
  const std::string twice = kThreeWrong + "key Space\nkey Space\n";
  uint32_t both = 0;
  for (uint32_t sd = seed;; ++sd) {
    TestPlatform t(WithSeed(sd, ""));
    TargetHistory h;
    const SteeredLine a = DrawLineTarget(0, 0, h), b = DrawLineTarget(0, 0, h);
    if (!SameLine(kStartLine, a) && !SameLine(kStartLine, b)) {
      both = sd;
      break;
    }
  }
  Series s(0, 0, both, twice + kThreeWrong + "key Space\nkey Esc\n");
  EXPECT_EQ(s.status, kReturned);
  EXPECT_EQ(s.Beeps(), 2);
  EXPECT_EQ(s.row().exercises[0], 2);
  EXPECT_EQ(s.row().attempts[0], 6);
  EXPECT_EQ(s.row().successes[0], 0);
  ExpectRowConsistent(s.row());
}

TEST(LineFromEquationExercise,
     GivenEachItemAndLevelWhenEscIsPressedWhileSteeringThenOnlyTheExerciseCounts) {
  struct Level {
    int topic, level;
  } levels[] = {{0, 0}, {0, 1}, {0, 2}, {2, 0}, {2, 1}};
  for (const Level& lv : levels) {
    Series s(lv.topic, lv.level, 7, "key Up\nkey Esc\n");
    EXPECT_EQ(s.status, kReturned);
    for (int r = 0; r < kExerciseTopicCount; ++r)
      for (int l = 0; l < kMaxLevels; ++l) {
        const bool here = r == lv.topic && l == lv.level;
        EXPECT_EQ(s.book.rows[r].exercises[l], here ? 1 : 0) << r << " " << l;
        EXPECT_EQ(s.book.rows[r].attempts[l], 0) << r << " " << l;
      }
    EXPECT_EQ(s.CountText("   FAUX", 403, 334), 0);
  }
}

TEST(LineFromEquationExercise,
     GivenSteeringStepsWhenTheyAreUndoneThenXorLeavesBothPagesAsAfterTheLastTwoSteps) {
  // Six steps and two steps end on the same two lines (p = 1 on the
  // drawing page, p = 0 shown) on the same pages: every erased step must
  // have left no trace.
  for (int level : {0, 2}) {
    const std::string many =
        level == 2
            ? "key Up\nkey Ctrl+Left\nkey Down\nkey Ctrl+Right\nkey Right\nkey Left\nkey +\nkey -\n"
            : "key Up\nkey Down\nkey Right\nkey Left\nkey +\nkey -\n";
    Series undone(0, level, 3, many);
    Series plain(0, level, 3, "key +\nkey -\n");
    EXPECT_EQ(undone.ShownPage(), plain.ShownPage());
    EXPECT_EQ(undone.PageCopy(0), plain.PageCopy(0)) << "level " << level;
    EXPECT_EQ(undone.PageCopy(1), plain.PageCopy(1)) << "level " << level;
  }
  // Through the unit vectors and the axes and back to the start line: a
  // null vector, a vertical one on the y axis, one along the x axis.
  Series round(0, 0, 3,
               "key Left\nkey Down\nkey Up\nkey Up\nkey Right\nkey Down\nkey Down\nkey Up\n");
  Series start(0, 0, 3, "key Down\nkey Up\n");
  EXPECT_EQ(round.PageCopy(0), start.PageCopy(0));
  EXPECT_EQ(round.PageCopy(1), start.PageCopy(1));
}

TEST(LineFromEquationExercise, GivenKeysTypedTogetherWhenOneIsTakenThenTheOthersAreDropped) {
  Series burst(0, 0, 5, "burst Up Up Up Right\n");
  Series single(0, 0, 5, "key Up\n");
  EXPECT_EQ(burst.PageCopy(0), single.PageCopy(0));
  EXPECT_EQ(burst.PageCopy(1), single.PageCopy(1));
}

// The given cartesian equation as the exercise writes it, in one sign or
// the other: the pieces at row 28 inside the box.
std::vector<std::string> GivenPieces(const std::vector<std::string>& texts, size_t from,
                                     size_t to) {
  std::vector<std::string> pieces;
  for (size_t i = from; i < to; ++i) {
    const std::string& line = texts[i];
    const size_t at = line.find(" at ");
    int x = 0, y = 0;
    if (sscanf(line.c_str() + at, " at %d %d", &x, &y) == 2 && y == 28 && x < 200)
      pieces.push_back(line.substr(at));
  }
  return pieces;
}

std::vector<std::string> WrittenGiven(uint32_t seed, const SteeredLine& target, bool negate) {
  TestPlatform t(WithSeed(seed, ""));
  SetTextStyle(DefaultFont, HorizDir, 2);
  SetColor(1);
  CartesianSign sign;
  sign.signPending = false;
  sign.negateSign = negate;
  WriteGivenCartesianEquation(target.dy, target.dx, target.p, target.h, sign);
  return GivenPieces(t.texts(), 0, t.texts().size());
}

TEST(LineFromEquationExercise,
     GivenTheCartesianItemWhenTheEquationIsRedrawnAfterEveryKeyThenItsSignStays) {
  std::set<bool> signsSeen;
  for (uint32_t seed = 1; seed <= 16; ++seed) {
    const SteeredLine target = FirstTarget(seed, 2, 0);
    const std::vector<std::string> plus = WrittenGiven(seed, target, false);
    const std::vector<std::string> minus = WrittenGiven(seed, target, true);
    Series s(2, 0, seed, "key Up\nkey +\nkey Right\nkey -\nkey Down\nkey Left\nkey Up\n");
    // Every redraw (each ends with the instruction of the bar) writes the
    // same pieces as the first one.
    std::vector<std::vector<std::string>> redraws;
    size_t from = 0;
    const auto& texts = s.t.texts();
    for (size_t i = 0; i < texts.size(); ++i) {
      if (texts[i].find("Tracez la droite") == std::string::npos) continue;
      redraws.push_back(GivenPieces(texts, from, i));
      from = i + 1;
    }
    ASSERT_EQ(redraws.size(), 9u) << "seed " << seed;  // two pages, then seven steps
    ASSERT_TRUE(redraws[0] == plus || redraws[0] == minus) << "seed " << seed;
    for (const auto& r : redraws) EXPECT_EQ(r, redraws[0]) << "seed " << seed;
    if (plus != minus) signsSeen.insert(redraws[0] == minus);
  }
  EXPECT_EQ(signsSeen.size(), 2u) << "both signs should occur over the seeds";
}

TEST(LineFromEquationExercise, GivenAShownAnswerWhenTheNextExerciseStartsThenItStartsFromYEqualsX) {
  // Three wrong answers with y = x, the answer, the next exercise and one
  // more wrong answer with the line it starts from.
  for (uint32_t seed = 1; seed <= 6; ++seed) {
    TestPlatform draws(WithSeed(seed, ""));
    TargetHistory h;
    const SteeredLine a = DrawLineTarget(0, 0, h), b = DrawLineTarget(0, 0, h);
    if (SameLine(kStartLine, a) || SameLine(kStartLine, b)) continue;
    Series s(0, 0, seed, kThreeWrong + "key Space\nkey Space\nkey Enter\n");
    EXPECT_EQ(s.row().exercises[0], 2);
    EXPECT_EQ(s.CountText("   FAUX", 403, 334), 4);
    EXPECT_EQ(s.CountText("y = x", 445, 296), 4) << "seed " << seed;
  }
}

TEST(LineFromEquationExercise, GivenANewCartesianExerciseWhenItIsDrawnThenItsSignIsChosenAgain) {
  // The draws of a series: the first target, its sign, the second target,
  // its sign.
  std::set<bool> signsSeen;
  for (uint32_t seed = 1; seed <= 16; ++seed) {
    SteeredLine first, second;
    bool negated = false;
    {
      TestPlatform draws(WithSeed(seed, ""));
      TargetHistory h;
      first = DrawLineTarget(2, 0, h);
      Random(8);
      second = DrawLineTarget(2, 0, h);
      negated = Random(8) - 4 < 0;
    }
    if (SameLine(kStartLine, first)) continue;
    const std::vector<std::string> plus = WrittenGiven(seed, second, false);
    const std::vector<std::string> minus = WrittenGiven(seed, second, true);
    Series s(2, 0, seed, kThreeWrong + "key Space\nkey Space\n");
    ASSERT_EQ(s.row().exercises[0], 2);
    // The last redraw is the first picture of the second exercise.
    const auto& texts = s.t.texts();
    size_t last = texts.size(), before = 0;
    for (size_t i = 0; i < texts.size(); ++i)
      if (texts[i].find("Tracez la droite") != std::string::npos) {
        before = last == texts.size() ? 0 : last + 1;
        last = i;
      }
    const std::vector<std::string> given = GivenPieces(texts, before, last);
    EXPECT_EQ(given, negated ? minus : plus) << "seed " << seed;
    signsSeen.insert(negated);
  }
  EXPECT_EQ(signsSeen.size(), 2u) << "both signs should occur over the seeds";
}

TEST(LineFromEquationContract, GivenItemsZeroAndTwoWhenTheShellRunsThemThenEachCountsInItsOwnRow) {
  for (int topic : {0, 2}) {
    TestPlatform t("key Esc\n");
    ShellState shell;
    shell.topic = static_cast<int16_t>(topic);
    shell.level = 1;
    shell.page = 1;
    ScoreBook book;
    ZeroScoreBook(book);
    EXPECT_EQ(t.RunUntilExit([&] { kExerciseFamilies[topic].run(shell, book); }), kReturned);
    for (int r = 0; r < kExerciseTopicCount; ++r)
      EXPECT_EQ(book.rows[r].exercises[1], r == topic ? 1 : 0) << "topic " << topic;
    EXPECT_EQ(shell.lastKey, 27);
  }
}

// ---- teaching: what went wrong, hints, the correction ----

int CountContaining(const std::vector<std::string>& texts, const std::string& part) {
  int n = 0;
  for (const std::string& line : texts) n += line.find(part) != std::string::npos;
  return n;
}

const char* const kCorrectionTitle = "Correction : tracer la droite donnée";

TEST(LineFromEquationTeaching, GivenHintsWhileTriesRemainThenTheyCountAsHintsAndNotAsTries) {
  for (const int topic : {0, 2}) {
    const int level = topic == 0 ? 0 : 1;
    const uint32_t seed = SeedNotStartLine(topic, level);
    const SteeredLine target = FirstTarget(seed, topic, level);
    const std::string steer = Steer(kStartLine, target) + "key Enter\n";
    // Two hints at the wait after the wrong answer, one while steering.
    Series plain(topic, level, seed, "key Enter\nkey Space\n" + steer);
    Series hinted(topic, level, seed, "key Enter\nkey F1\nkey F1\nkey Space\nkey F1\n" + steer);
    for (const Series* s : {&plain, &hinted}) {
      EXPECT_EQ(s->status, kScriptOut);
      EXPECT_EQ(s->CountText("   JUSTE", 403, 334), 1) << topic;
      EXPECT_EQ(s->row().attempts[level], 2);
      EXPECT_EQ(s->row().successes[level], 1);
      ExpectRowConsistent(s->row());
    }
    EXPECT_EQ(plain.row().hintsTotal, 0);
    EXPECT_EQ(hinted.row().hintsTotal, 3);
    for (const char* step : {"Indice 1 sur ", "Indice 2 sur ", "Indice 3 sur "})
      EXPECT_EQ(CountContaining(hinted.t.texts(), step), 1) << step;
    EXPECT_EQ(CountContaining(plain.t.texts(), "Indice "), 0);
    // The notes leave the pictures as they were.
    EXPECT_EQ(hinted.PageCopy(0), plain.PageCopy(0));
    EXPECT_EQ(hinted.PageCopy(1), plain.PageCopy(1));
    // The results: what went wrong with the first line, the hints before
    // the second.
    const auto& answers = hinted.t.results().answers;
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].diagnosis, DiagnoseSteeredLine(kStartLine, target));
    EXPECT_FALSE(answers[0].diagnosis.empty());
    EXPECT_EQ(answers[0].hints, 0);
    EXPECT_EQ(answers[1].diagnosis, "");
    EXPECT_EQ(answers[1].hints, 3);
    // The note on the screen, under the verdict's words.
    EXPECT_EQ(CountContaining(hinted.t.spoken(), answers[0].diagnosis.substr(0, 20)), 1);
  }
}

TEST(LineFromEquationTeaching, GivenTheExerciseOverWhenF1IsPressedThenTheCorrectionComesAndGoes) {
  const uint32_t seed = SeedNotStartLine(0, 0);
  const std::string right = Steer(kStartLine, FirstTarget(seed, 0, 0)) + "key Enter\n";
  const std::string lastWrong = "key Enter\nkey Space\nkey Enter\nkey Space\nkey Enter\n";
  struct Case {
    const char* what;
    std::string withF1, without;
    int beeps;
  } cases[] = {
      {"the right line", right + "key F1\nkey Esc\n", right, 0},
      {"the answer shown", kThreeWrong + "key Space\nkey F1\nkey Esc\n",
       kThreeWrong + "key Space\n", 1},
      // F1 at the last wrong answer: the answer, then its correction.
      {"the last wrong answer", lastWrong + "key F1\nkey Esc\n", lastWrong + "key Space\n", 1},
  };
  for (const Case& c : cases) {
    Series with(0, 0, seed, c.withF1), without(0, 0, seed, c.without);
    EXPECT_EQ(with.status, kScriptOut) << c.what;
    EXPECT_EQ(with.CountText(kCorrectionTitle, 20, 8), 1) << c.what;
    EXPECT_EQ(without.CountText(kCorrectionTitle, 20, 8), 0) << c.what;
    EXPECT_EQ(with.Beeps(), c.beeps) << c.what;
    EXPECT_EQ(with.row().hintsTotal, 0) << c.what;
    // Back at the same wait, the screen as it was.
    EXPECT_EQ(with.ShownPage(), without.ShownPage()) << c.what;
    EXPECT_EQ(with.PageCopy(0), without.PageCopy(0)) << c.what;
    EXPECT_EQ(with.PageCopy(1), without.PageCopy(1)) << c.what;
    // The wait goes on: a key starts the next exercise.
    Series next(0, 0, seed, c.withF1 + "key Space\nkey Esc\n");
    EXPECT_EQ(next.status, kReturned) << c.what;
    EXPECT_EQ(next.row().exercises[0], 2) << c.what;
  }
}

TEST(LineFromEquationTeaching, GivenHintsAtTheWaitAfterAWrongAnswerThenTheWaitGoesOn) {
  const uint32_t seed = SeedNotStartLine(0, 0);
  Series hinted(0, 0, seed, "key Enter\nkey F1\nkey F1\nkey F1\nkey F1\n");
  Series plain(0, 0, seed, "key Enter\n");
  EXPECT_EQ(hinted.status, kScriptOut);
  EXPECT_EQ(hinted.CountText("   FAUX", 403, 334), 1);
  EXPECT_EQ(hinted.row().attempts[0], 0);  // counted when the wait ends
  EXPECT_EQ(hinted.row().hintsTotal, 4);
  // Past the last step, F1 shows it again.
  const int steps = static_cast<int>(LineHints({0, 0, FirstTarget(seed, 0, 0), false}).size());
  ASSERT_EQ(steps, 3);
  EXPECT_EQ(CountContaining(hinted.t.texts(), "Indice 3 sur 3"), 2);
  EXPECT_EQ(hinted.PageCopy(0), plain.PageCopy(0));
  EXPECT_EQ(hinted.PageCopy(1), plain.PageCopy(1));
  // The help tab names the hint while tries remain.
  EXPECT_GT(CountContaining(plain.t.texts(), "F1 : Indice"), 0);
}

}  // namespace
