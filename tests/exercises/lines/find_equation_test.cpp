// Finding the reduced equation of a drawn line (menu item 1).
#include "exercises/lines/find_equation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "exercises/common/figures.h"
#include "platform/bgi.h"
#include "support/answer_keys.h"
#include "support/seeds.h"
#include "support/test_platform.h"

namespace {

using namespace answer_keys;

// The figure the exercise draws first with this seed.
FindEquationFigure FigureFor(int level, uint32_t seed) {
  TestPlatform t(SeededKeys(seed, ""));
  return DrawFindEquationFigure(level);
}

// The first seed whose figure at `level` satisfies `want`.
template <typename Want>
uint32_t SeedWith(int level, Want want) {
  return FirstSeedWith(FigureFor, level, want);
}

// A series of item 1 at `level` through the family's entry, begun on page 1
// at the standard origin, counting into `book`; `shell` as the entry leaves
// it.
int PlayFindEquation(TestPlatform& t, int level, ScoreBook& book, ShellState& shell) {
  shell.topic = kTopicFindEquation;
  shell.level = static_cast<int16_t>(level);
  shell.page = 1;
  return t.RunUntilExit([&] { RunFindEquation(shell, book); });
}

int PlayFindEquation(TestPlatform& t, int level, ScoreBook& book) {
  ShellState shell;
  return PlayFindEquation(t, level, book, shell);
}

// Every form of the right answer the editor can take: reduced, as drawn
// (unreduced), and with both fractions doubled.
std::vector<std::string> RightAnswers(const FindEquationFigure& f) {
  if (f.dx == 0) return {"x" + std::string(f.xA < 0 ? "-" : "") + std::to_string(std::abs(f.xA))};
  return RightKeys(f.dy, f.dx, f.xA, f.yA);
}

// Never right: the expected vertical lines stand at x = -5..4, and no
// expected line has the intercept 12/5.
const char* const kWrongVertical = "x9";
const char* const kWrongSlanted = "y-3/7x+12/5";

int Count(const std::vector<std::string>& texts, const std::string& line) {
  int n = 0;
  for (const std::string& s : texts)
    if (s.find(line) != std::string::npos) ++n;
  return n;
}

const std::string kFaux = "at 403 334 font 0 size 1 colour 1:    FAUX";
const std::string kJuste = "at 400 334 font 0 size 1 colour 1:    JUSTE";
const std::string kReponse = "at 400 334 font 0 size 1 colour 0:    REPONSE";
const std::string kPromptLine =
    "at 10 334 font 0 size 1 colour 0:      Pressez une touche pour continuer.";

// Whether colour c shows within one pixel of (x, y).
bool ColourNear(const platform::Graphics& g, int page, int x, int y, int c) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (PixelOn(g, page, x + dx, y + dy) == c) return true;
  return false;
}

std::vector<int> PageOf(const platform::Graphics& g, int page) {
  std::vector<int> pixels;
  for (int y = 0; y < 350; ++y)
    for (int x = 0; x < 640; ++x) pixels.push_back(PixelOn(g, page, x, y));
  return pixels;
}

// ---- the draws ----

TEST(FindEquationDraws, GivenLevelOneThenALineThroughTheYAxisSometimesVerticalOrHorizontal) {
  int vertical = 0, horizontal = 0, slanted = 0;
  for (uint32_t seed = 1; seed <= 600; ++seed) {
    const FindEquationFigure f = FigureFor(0, seed);
    SCOPED_TRACE(seed);
    EXPECT_GE(f.yA, -5);
    EXPECT_LE(f.yA, 4);
    EXPECT_GE(f.dx, 0);
    EXPECT_LE(f.dx, 5);
    if (f.dx == 0) {
      ++vertical;
      EXPECT_EQ(f.dy, 1);
      EXPECT_GE(f.xA, -5);
      EXPECT_LE(f.xA, 4);
    } else {
      EXPECT_EQ(f.xA, 0);
      EXPECT_GE(f.dy, -6);
      EXPECT_LE(f.dy, 5);
      ++(f.dy == 0 ? horizontal : slanted);
    }
  }
  EXPECT_GT(vertical, 0);
  EXPECT_GT(horizontal, 0);
  EXPECT_GT(slanted, vertical);
}

TEST(FindEquationDraws, GivenLevelTwoThenNeverHorizontalAndTheInterceptIsNoInteger) {
  int vertical = 0;
  for (uint32_t seed = 1; seed <= 600; ++seed) {
    const FindEquationFigure f = FigureFor(1, seed);
    SCOPED_TRACE(seed);
    EXPECT_GE(f.xA, -4);
    EXPECT_LE(f.xA, 3);
    EXPECT_GE(f.yA, -5);
    EXPECT_LE(f.yA, 4);
    EXPECT_GE(f.dx, 0);
    EXPECT_LE(f.dx, 6);
    EXPECT_NE(f.dy, 0);
    if (f.dx == 0) {
      ++vertical;
    } else {
      EXPECT_NE((f.dx * f.yA - f.dy * f.xA) % f.dx, 0) << "integer intercept";
    }
  }
  EXPECT_GT(vertical, 0);
}

TEST(FindEquationDraws, GivenLevelThreeThenALongMedianAndNoVertexUnderTheAnswerBox) {
  int directions[2] = {0, 0};
  for (uint32_t seed = 1; seed <= 600; ++seed) {
    const FindEquationFigure f = FigureFor(2, seed);
    SCOPED_TRACE(seed);
    EXPECT_GE(f.dx, 1);
    EXPECT_LE(f.dx, 7);
    EXPECT_GE(f.dy, -6);
    EXPECT_LE(f.dy, 5);
    EXPECT_GE(f.dx * f.dx + f.dy * f.dy, 16);
    EXPECT_GE(f.vx, 2);
    EXPECT_LE(f.vx, 5);
    EXPECT_GE(std::abs(f.vy), 2);
    EXPECT_LE(std::abs(f.vy), 5);
    EXPECT_EQ(f.vy<0, f.dy> 0);  // B and C lie across the median from A
    const int vertices[3][2] = {
        {f.xA - f.dx, f.yA - f.dy}, {f.xA + f.vx, f.yA + f.vy}, {f.xA - f.vx, f.yA - f.vy}};
    for (const auto& v : vertices) {
      EXPECT_FALSE(v[0] <= -6 && v[1] >= 8) << v[0] << "," << v[1];
      EXPECT_GE(v[1], -9) << v[0] << "," << v[1];  // above the bottom bar's edge y = -10
    }
    ++directions[f.dy > 0];
  }
  EXPECT_GT(directions[0], 0);
  EXPECT_GT(directions[1], 0);
}

// ---- judging ----

TEST(FindEquationAnswerRight, GivenEquivalentAndOtherAnswersThenOnlyTheSameLineIsRight) {
  const FindEquationFigure slopeTwoFourths{2, 4, 0, 3, 0, 0};    // y = 2/4 x + 3
  const FindEquationFigure threeHalves{1, 2, -1, 1, 0, 0};       // y = 1/2 x + 3/2
  const FindEquationFigure minusSevenHalves{1, 2, 1, -3, 0, 0};  // y = 1/2 x - 7/2
  const FindEquationFigure horizontal{0, 3, 0, 2, 0, 0};         // y = 2
  const FindEquationFigure vertical{1, 0, -4, 0, 0, 0};          // x = -4
  struct Case {
    const FindEquationFigure* f;
    bool typedX;
    int mNum, mDen, pNum, pDen;
    bool right;
  } cases[] = {
      {&slopeTwoFourths, false, 2, 4, 3, 1, true},
      {&slopeTwoFourths, false, 1, 2, 3, 1, true},
      {&slopeTwoFourths, false, 1, 2, 6, 2, true},
      {&slopeTwoFourths, false, 2, 1, 3, 1, false},
      {&slopeTwoFourths, false, 1, 2, -3, 1, false},
      {&slopeTwoFourths, true, 0, 1, 3, 1, false},
      {&threeHalves, false, 1, 2, 3, 2, true},
      {&threeHalves, false, 1, 2, 6, 4, true},
      {&threeHalves, false, 2, 4, 3, 2, true},
      {&threeHalves, false, 1, 2, 1, 1, false},
      {&minusSevenHalves, false, 1, 2, -14, 4, true},
      {&minusSevenHalves, false, 1, 2, 7, 2, false},
      {&horizontal, false, 0, 1, 2, 1, true},
      {&horizontal, false, 0, 1, 6, 3, true},
      {&horizontal, false, 0, 1, 3, 2, false},
      {&vertical, true, -4, 1, 0, 1, true},
      {&vertical, true, 4, 1, 0, 1, false},
      {&vertical, false, 0, 1, -4, 1, false},  // "y=-4" is not x = -4
      {&vertical, false, -4, 1, 0, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.typedX ? "x=" : "y=") << c.mNum << "/" << c.mDen << " "
                                    << c.pNum << "/" << c.pDen);
    EXPECT_EQ(FindEquationAnswerRight(*c.f, c.typedX, c.mNum, c.mDen, c.pNum, c.pDen), c.right);
  }
}

// ---- the exercise ----

TEST(FindEquationExercise, GivenEveryFormOfTheRightAnswerThenJusteAndOneSuccess) {
  for (int level = 0; level < 3; ++level) {
    for (uint32_t seed = 1; seed <= 25; ++seed) {
      const FindEquationFigure f = FigureFor(level, seed);
      for (const std::string& answer : RightAnswers(f)) {
        SCOPED_TRACE(testing::Message() << "level " << level << " seed " << seed << ": " << answer);
        TestPlatform t(SeededKeys(seed, answer + "!~"));
        ScoreBook book;
        const ScoreRow& row = book.rows[kTopicFindEquation];
        EXPECT_EQ(PlayFindEquation(t, level, book), -1);
        EXPECT_EQ(Count(t.texts(), kJuste), 1);
        EXPECT_EQ(Count(t.texts(), kFaux), 0);
        EXPECT_EQ(Count(t.texts(), kPromptLine), 1);
        EXPECT_TRUE(t.backend().Tones().empty());
        EXPECT_EQ(row.attempts[level], 1);
        EXPECT_EQ(row.successes[level], 1);
        EXPECT_EQ(row.exercises[level], 1);
        EXPECT_EQ(row.attemptsTotal, 1);
        EXPECT_EQ(row.successesTotal, 1);
        const char* title =
            level == 2 ? "Equation de la médiane issue de A." : "Equation de la droite tracée.";
        EXPECT_EQ(
            Count(t.texts(), std::string("page 1 at 50 334 font 0 size 1 colour 0: ") + title),
            level == 2 ? 2 : 1);
      }
    }
  }
}

TEST(FindEquationExercise, GivenThreeWrongAnswersThenReponseWithOneBeepAndThreeAttempts) {
  for (int level = 0; level < 3; ++level) {
    SCOPED_TRACE(level);
    TestPlatform t(SeededKeys(
        7, std::string(kWrongVertical) + "! " + kWrongSlanted + "! " + kWrongVertical + "!  "));
    ScoreBook book;
    const ScoreRow& row = book.rows[kTopicFindEquation];
    EXPECT_EQ(PlayFindEquation(t, level, book), 3);
    EXPECT_EQ(Count(t.texts(), kFaux), 3);
    EXPECT_EQ(Count(t.texts(), kJuste), 0);
    EXPECT_EQ(Count(t.texts(), kReponse), 1);
    const auto& tones = t.backend().Tones();
    ASSERT_EQ(tones.size(), 2u);
    EXPECT_EQ(tones[0].hz, 400);
    EXPECT_EQ(tones[1].hz, 0);
    EXPECT_EQ(tones[1].atMs - tones[0].atMs, 100u);
    EXPECT_EQ(row.attempts[level], 3);
    EXPECT_EQ(row.attemptsTotal, 3);
    EXPECT_EQ(row.successes[level], 0);
    EXPECT_EQ(row.successesTotal, 0);
    EXPECT_EQ(row.exercises[level], 1);  // counted at the prompt's key
    EXPECT_EQ(Count(t.texts(), kPromptLine), 1);
    EXPECT_EQ(t.graphics().VisualPage(), 0);  // the next exercise, on the other page
  }
}

TEST(FindEquationExercise, GivenThreeWrongAnswersThenTheBoxShowsTheReducedEquation) {
  // A vertical line: x = xA at (55, 30).
  const uint32_t verticalSeed = SeedWith(0, [](const FindEquationFigure& f) { return f.dx == 0; });
  const FindEquationFigure v = FigureFor(0, verticalSeed);
  {
    TestPlatform t(SeededKeys(verticalSeed, "x9! x9! x9! "));
    ScoreBook book;
    PlayFindEquation(t, 0, book);
    EXPECT_TRUE(t.DrewText("x = " + std::to_string(v.xA), 55, 30));
  }
  // A slanted line drawn with an unreduced integer slope: y = 2x+3 for
  // dy 4, dx 2, written reduced in one text at (25, 30).
  const uint32_t seed = SeedWith(0, [](const FindEquationFigure& f) {
    return f.dx > 1 && f.dy != 0 && f.dy % f.dx == 0 && std::abs(f.dy / f.dx) > 1 && f.yA != 0;
  });
  const FindEquationFigure f = FigureFor(0, seed);
  TestPlatform t(SeededKeys(seed, "x9! x9! x9! "));
  ScoreBook book;
  PlayFindEquation(t, 0, book);
  const std::string want =
      "y = " + std::to_string(f.dy / f.dx) + "x" + (f.yA > 0 ? "+" : "") + std::to_string(f.yA);
  EXPECT_TRUE(t.DrewText(want, 25, 30)) << want;
  t.Shot("find_equation_reponse");
}

TEST(FindEquationExercise, GivenAWrongThenARightAnswerThenTwoAttemptsAndOneSuccess) {
  const FindEquationFigure f = FigureFor(1, 3);
  TestPlatform t(SeededKeys(3, std::string(kWrongVertical) + "! " + RightAnswers(f)[0] + "!~"));
  ScoreBook book;
  const ScoreRow& row = book.rows[kTopicFindEquation];
  EXPECT_EQ(PlayFindEquation(t, 1, book), -1);
  EXPECT_EQ(Count(t.texts(), kFaux), 1);
  EXPECT_EQ(Count(t.texts(), kJuste), 1);
  EXPECT_EQ(Count(t.texts(), kReponse), 0);
  EXPECT_EQ(row.attempts[1], 2);
  EXPECT_EQ(row.successes[1], 1);
  EXPECT_EQ(row.exercises[1], 1);
  EXPECT_TRUE(t.backend().Tones().empty());
}

// A run of the exercise at `level` from its start with these keys, stopped
// where the keys run out.
struct Stop {
  ScoreRow row;
  std::vector<std::string> texts;
  std::vector<int> shown;  // the shown page
  int verdictCell = -1;    // the colour of the verdict cell beside its text
  int status = 0;
};

Stop RunTo(uint32_t seed, int level, const std::string& keys) {
  TestPlatform t(SeededKeys(seed, keys));
  Stop s;
  ScoreBook book;
  s.status = PlayFindEquation(t, level, book);
  s.row = book.rows[kTopicFindEquation];
  s.texts = t.texts();
  const int shown = t.graphics().VisualPage();
  s.shown = PageOf(t.graphics(), shown);
  s.verdictCell = PixelOn(t.graphics(), shown, 490, 340);
  return s;
}

// Where a line stands in the trace, or -1.
int IndexOf(const std::vector<std::string>& texts, const std::string& line) {
  for (size_t i = 0; i < texts.size(); ++i)
    if (texts[i].find(line) != std::string::npos) return static_cast<int>(i);
  return -1;
}

TEST(FindEquationExercise, GivenAWrongThenARightAnswerThenFauxThenJusteAndTheCountsAtEachStep) {
  const FindEquationFigure f = FigureFor(1, 3);
  const std::string wrong = std::string(kWrongSlanted) + "!";
  const std::string right = RightAnswers(f)[0] + "!";
  struct Step {
    std::string keys;
    int cell;  // 12 FAUX, 15 none, 14 JUSTE
    int attempts, successes, exercises;
    const char* what;
  } steps[] = {
      {wrong, 12, 0, 0, 0, "FAUX waits for a key; the attempt counts once it is left"},
      {wrong + " ", 15, 1, 0, 0, "back in the editor, the cell white"},
      {wrong + " " + right, 14, 2, 1, 0, "JUSTE, the prompt waits"},
      {wrong + " " + right + " ", 15, 2, 1, 1, "the next exercise"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    const Stop s = RunTo(3, 1, step.keys);
    EXPECT_EQ(s.status, 3);
    EXPECT_EQ(s.verdictCell, step.cell);
    EXPECT_EQ(s.row.attempts[1], step.attempts);
    EXPECT_EQ(s.row.attemptsTotal, step.attempts);
    EXPECT_EQ(s.row.successes[1], step.successes);
    EXPECT_EQ(s.row.successesTotal, step.successes);
    EXPECT_EQ(s.row.exercises[1], step.exercises);
  }
  const Stop s = RunTo(3, 1, wrong + " " + right);
  EXPECT_EQ(Count(s.texts, kFaux), 1);
  EXPECT_EQ(Count(s.texts, kJuste), 1);
  EXPECT_LT(IndexOf(s.texts, kFaux), IndexOf(s.texts, kJuste));
  EXPECT_EQ(IndexOf(s.texts, kJuste) + 1, IndexOf(s.texts, kPromptLine));
}

TEST(FindEquationExercise, GivenThreeWrongAnswersThenReponseOnCyanOverTheFigureAsItWasDrawn) {
  // A slanted line and a vertical one; each wrong answer's line is gone when
  // the answer shows, and the drawn line is the expected one.
  for (bool vertical : {false, true}) {
    SCOPED_TRACE(vertical);
    const uint32_t seed = SeedWith(
        0, [&](const FindEquationFigure& f) { return (f.dx == 0) == vertical && f.dy != 0; });
    const Stop bare = RunTo(seed, 0, "");
    const Stop answer = RunTo(seed, 0, "x9! y-3/7x+12/5! x9! ");
    EXPECT_EQ(answer.status, 3);  // the prompt waits
    EXPECT_EQ(answer.verdictCell, 11);
    EXPECT_EQ(Count(answer.texts, kFaux), 3);
    EXPECT_LT(IndexOf(answer.texts, "colour 1:    FAUX"), IndexOf(answer.texts, kReponse));
    EXPECT_EQ(answer.row.attempts[0], 3);
    EXPECT_EQ(answer.row.successes[0], 0);
    EXPECT_EQ(answer.row.exercises[0], 0);
    // The plane above the bar, the answer box and the help tab (now naming
    // the correction) left out, as the figure was drawn: the line of the
    // exercise and no green line.
    int changed = 0;
    for (int y = 0; y < 330; ++y)
      for (int x = 0; x < 640; ++x) {
        const bool inBox = x >= 10 && x <= 210 && y >= 12 && y <= 60;
        const bool inTab = x >= 500 && y >= 317;
        if (!inBox && !inTab) changed += answer.shown[y * 640 + x] != bare.shown[y * 640 + x];
      }
    EXPECT_EQ(changed, 0);
  }
}

TEST(FindEquationExercise,
     GivenEscInTheEditorThenOneAttemptThePromptAndANewExerciseOnTheOtherPage) {
  // Esc in the editor, Space at the prompt; Esc in the editor, Esc at the prompt.
  TestPlatform t(SeededKeys(5, "y2~ ~~"));
  ScoreBook book;
  const ScoreRow& row = book.rows[kTopicFindEquation];
  ShellState shell;
  EXPECT_EQ(PlayFindEquation(t, 0, book, shell), -1);
  EXPECT_EQ(row.attempts[0], 2);
  EXPECT_EQ(row.attemptsTotal, 2);
  EXPECT_EQ(row.successes[0], 0);
  EXPECT_EQ(row.exercises[0], 2);
  EXPECT_EQ(Count(t.texts(), kFaux), 0);
  EXPECT_EQ(Count(t.texts(), kReponse), 0);
  EXPECT_EQ(Count(t.texts(), kPromptLine), 2);
  // The first exercise on the entry page, the next one on the other page.
  const std::string title = " at 50 334 font 0 size 1 colour 0:   Equation de la droite tracée.";
  EXPECT_EQ(Count(t.texts(), "page 1" + title), 1);
  EXPECT_EQ(Count(t.texts(), "page 0" + title), 1);
  // Back to where it started: page 1 would be drawn on next; it is shown
  // and drawing turns to page 0. Both working areas are cleared.
  EXPECT_EQ(t.graphics().VisualPage(), 1);
  EXPECT_EQ(shell.page, 0);
  EXPECT_EQ(t.graphics().ActivePage(), 0);
  for (int p = 0; p < 2; ++p) {
    EXPECT_EQ(PixelOn(t.graphics(), p, 320, 100), 7);  // the y axis is gone
    EXPECT_EQ(PixelOn(t.graphics(), p, 100, 30), 7);   // and the answer box
    EXPECT_EQ(PixelOn(t.graphics(), p, 200, 338), 15);
  }
}

TEST(FindEquationExercise, GivenEscAtTheWrongVerdictThenNoAnswerIsShownAndThePromptComes) {
  TestPlatform t(SeededKeys(11, std::string(kWrongSlanted) + "!~"));
  ScoreBook book;
  const ScoreRow& row = book.rows[kTopicFindEquation];
  EXPECT_EQ(PlayFindEquation(t, 2, book), 3);
  EXPECT_EQ(Count(t.texts(), kFaux), 1);
  EXPECT_EQ(Count(t.texts(), kReponse), 0);
  EXPECT_EQ(Count(t.texts(), kPromptLine), 1);
  EXPECT_TRUE(t.backend().Tones().empty());
  EXPECT_EQ(row.attempts[2], 1);
  EXPECT_EQ(row.exercises[2], 0);  // the prompt still waits
}

TEST(FindEquationExercise, GivenExtendedKeysAtTheWaitsThenEachEndsItsWaitWhole) {
  // Given extended keys whose scan codes are Esc and Enter at both wrong
  // verdicts and at the prompt: when they end those waits, then their scan
  // codes reach neither the editor nor the prompt, so the three answers are
  // judged and the next exercise waits for its answer.
  const FindEquationFigure f = FigureFor(1, 21);
  TestPlatform::Settings s;
  s.seed = 21;
  s.script = KeyScript(std::string(kWrongSlanted) + "!") + "key Scan+27\n" +
             KeyScript(std::string(kWrongVertical) + "!") + "key Scan+13\n" +
             KeyScript(RightAnswers(f)[0] + "!") + "key Scan+27\n";
  TestPlatform t(s);
  ScoreBook book;
  const ScoreRow& row = book.rows[kTopicFindEquation];
  EXPECT_EQ(PlayFindEquation(t, 1, book), 3);
  EXPECT_EQ(Count(t.texts(), kFaux), 2);
  EXPECT_EQ(Count(t.texts(), kJuste), 1);
  EXPECT_EQ(Count(t.texts(), kPromptLine), 1);
  EXPECT_EQ(row.attempts[1], 3);
  EXPECT_EQ(row.successes[1], 1);
  EXPECT_EQ(row.exercises[1], 1);
  // The next exercise, on the other page, with its empty answer box shown.
  EXPECT_EQ(
      Count(t.texts(), "page 0 at 50 334 font 0 size 1 colour 0:   Equation de la droite tracée."),
      1);
  EXPECT_EQ(t.graphics().VisualPage(), 0);
  EXPECT_EQ(PixelOn(t.graphics(), 0, 100, 30), 14);
}

TEST(FindEquationExercise, GivenAWrongAnswerThenItsLineShowsUntilAKeyAndLeavesThePageAsItWas) {
  for (const char* wrong : {kWrongVertical, kWrongSlanted}) {
    SCOPED_TRACE(wrong);
    std::vector<int> before, during, after;
    {
      TestPlatform t(SeededKeys(21, ""));
      ScoreBook book;
      EXPECT_EQ(PlayFindEquation(t, 1, book), 3);
      EXPECT_EQ(t.graphics().VisualPage(), 1);
      before = PageOf(t.graphics(), 1);
    }
    {
      TestPlatform t(SeededKeys(21, std::string(wrong) + "!"));
      ScoreBook book;
      EXPECT_EQ(PlayFindEquation(t, 1, book), 3);
      during = PageOf(t.graphics(), 1);
      if (wrong == kWrongVertical) {
        // Colour 2 in XOR over the white grid line x = 9.
        EXPECT_EQ(PixelOn(t.graphics(), 1, 500, 100), 15 ^ 2);
        EXPECT_EQ(PixelOn(t.graphics(), 1, 500, 250), 15 ^ 2);
        t.Shot("find_equation_faux_vertical");
      } else {
        t.Shot("find_equation_faux");
      }
    }
    {
      TestPlatform t(SeededKeys(21, std::string(wrong) + "! "));
      ScoreBook book;
      EXPECT_EQ(PlayFindEquation(t, 1, book), 3);
      after = PageOf(t.graphics(), 1);
    }
    EXPECT_NE(during, before);
    EXPECT_EQ(after, before);
  }
}

TEST(FindEquationExercise, GivenASlantedLineThenCrossesStandAlongTheUnreducedVector) {
  // A direction with a common factor, such as (4, 2): crosses every 4 units
  // in x, none at the reduced step.
  const uint32_t seed = SeedWith(0, [](const FindEquationFigure& f) {
    return f.dx > 0 && f.dy != 0 && std::gcd(std::abs(f.dy), f.dx) > 1;
  });
  const FindEquationFigure f = FigureFor(0, seed);
  TestPlatform t(SeededKeys(seed, ""));
  ScoreBook book;
  PlayFindEquation(t, 0, book);
  const platform::Graphics& g = t.graphics();
  int seen = 0;
  for (int k : {-2, -1, 0, 1, 2}) {
    const int px = 320 + 20 * (f.xA + k * f.dx), py = 180 - 15 * (f.yA + k * f.dy);
    const bool visible = px > 8 && px < 630 && py > 7 && py < 326 && !(px < 214 && py < 64);
    if (!visible) continue;
    ++seen;
    SCOPED_TRACE(k);
    EXPECT_EQ(PixelOn(g, 1, px - 3, py), 12);
    EXPECT_EQ(PixelOn(g, 1, px + 3, py), 12);
    EXPECT_EQ(PixelOn(g, 1, px, py - 3), 12);
    EXPECT_EQ(PixelOn(g, 1, px, py + 3), 12);
  }
  EXPECT_GE(seen, 2);
  const int n = std::gcd(std::abs(f.dy), f.dx);
  const int px = 320 + 20 * (f.xA + f.dx / n), py = 180 - 15 * (f.yA + f.dy / n);
  EXPECT_NE(PixelOn(g, 1, px, py - 3), 12);
  t.Shot("find_equation_crosses");
}

TEST(FindEquationExercise, GivenAVerticalOrHorizontalLineThenNoCrosses) {
  for (bool vertical : {true, false}) {
    SCOPED_TRACE(vertical);
    const uint32_t seed = SeedWith(0, [&](const FindEquationFigure& f) {
      return vertical ? f.dx == 0 : (f.dx > 0 && f.dy == 0);
    });
    const FindEquationFigure f = FigureFor(0, seed);
    TestPlatform t(SeededKeys(seed, ""));
    ScoreBook book;
    PlayFindEquation(t, 0, book);
    // Where the crosses would stand: one step of (dx, dy) off the point.
    const int px = 320 + 20 * (f.xA + (vertical ? 0 : f.dx)), py = 180 - 15 * (f.yA + f.dy);
    EXPECT_NE(PixelOn(t.graphics(), 1, px + 3, py), 12);
    if (vertical) {
      // The line itself, in black from the top of the plane.
      EXPECT_EQ(PixelOn(t.graphics(), 1, 320 + 20 * f.xA, 100), 0);
    }
  }
}

TEST(FindEquationExercise, GivenTheMedianLevelThenTheTriangleAndTheMedianInColour5AtTheEnd) {
  for (bool right : {true, false}) {
    SCOPED_TRACE(right);
    const FindEquationFigure f = FigureFor(2, 9);
    const std::string answers = right ? RightAnswers(f)[0] + "!" : "x9! x9! x9! ";
    TestPlatform t(SeededKeys(9, answers));
    ScoreBook book;
    EXPECT_EQ(PlayFindEquation(t, 2, book), 3);
    const int ax = 320 + 20 * (f.xA - f.dx), ay = 180 - 15 * (f.yA - f.dy);
    const int bx = 320 + 20 * (f.xA + f.vx), by = 180 - 15 * (f.yA + f.vy);
    EXPECT_TRUE(t.DrewText("A", ax - 10, ay - 8));
    EXPECT_TRUE(t.DrewText("B", bx + 4, by + 4));
    EXPECT_EQ(Count(t.texts(), "colour 4: C"), 1);
    // The median passes through M, the midpoint of BC, and is violet now.
    const int mx = 320 + 20 * f.xA, my = 180 - 15 * f.yA;
    EXPECT_TRUE(ColourNear(t.graphics(), 1, mx, my, 5));
    EXPECT_EQ(Count(t.texts(), right ? kJuste : kReponse), 1);
    t.Shot(right ? "find_equation_median_juste" : "find_equation_median_reponse");
  }
  // Before the end the median is not drawn.
  const FindEquationFigure f = FigureFor(2, 9);
  TestPlatform t(SeededKeys(9, "x9!"));
  ScoreBook book;
  PlayFindEquation(t, 2, book);
  EXPECT_FALSE(ColourNear(t.graphics(), 1, 320 + 20 * f.xA, 180 - 15 * f.yA, 5));
}

// Given median triangles, among them ones with a vertex near the bottom bar
// or a name near the answer box, when the exercise shows its figure and
// waits for the answer, then every vertex name shows whole in red, its
// letter pixel for pixel, and the sides reach every vertex above the bar.
TEST(FindEquationExercise, GivenTheMedianLevelThenEveryVertexAndNameIsInView) {
  // The pixels of each letter at size 1, from a clean page.
  std::vector<std::pair<int, int>> glyphs[3];
  {
    TestPlatform t;
    SetTextStyle(DefaultFont, HorizDir, 1);
    SetColor(4);
    const char* letters[3] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
      OutTextXY(100 + 20 * i, 100, letters[i]);
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
          if (PixelOn(t.graphics(), 0, 100 + 20 * i + x, 100 + y) == 4) glyphs[i].push_back({x, y});
    }
  }
  auto vertexY = [](const FindEquationFigure& f, int i) {
    return i == 0 ? f.yA - f.dy : i == 1 ? f.yA + f.vy : f.yA - f.vy;
  };
  auto vertexX = [](const FindEquationFigure& f, int i) {
    return i == 0 ? f.xA - f.dx : i == 1 ? f.xA + f.vx : f.xA - f.vx;
  };
  std::vector<uint32_t> seeds = {SeedWith(2,
                                          [&](const FindEquationFigure& f) {
                                            return vertexY(f, 1) == -9 || vertexY(f, 2) == -9;
                                          }),
                                 SeedWith(2, [&](const FindEquationFigure& f) {
                                   for (int i = 0; i < 3; ++i)
                                     if (vertexX(f, i) == -5 && vertexY(f, i) >= 7) return true;
                                   return false;
                                 })};
  for (uint32_t seed = 1; seed <= 150; ++seed) seeds.push_back(seed);
  for (const uint32_t seed : seeds) {
    SCOPED_TRACE(seed);
    const FindEquationFigure f = FigureFor(2, seed);
    TestPlatform t(SeededKeys(seed, ""));
    ScoreBook book;
    EXPECT_EQ(PlayFindEquation(t, 2, book), 3);
    const int shown = t.graphics().VisualPage();
    TriangleLabel labels[3];
    TriangleLabels(vertexX(f, 0), vertexY(f, 0), vertexX(f, 1), vertexY(f, 1), vertexX(f, 2),
                   vertexY(f, 2), 320, 180, labels);
    for (int i = 0; i < 3; ++i) {
      int missing = 0;
      for (const auto& [x, y] : glyphs[i])
        missing += PixelOn(t.graphics(), shown, labels[i].x + x, labels[i].y + y) != 4;
      EXPECT_EQ(missing, 0) << "name " << i << " at " << labels[i].x << "," << labels[i].y;
      // The vertex itself, where two black sides meet, above the bar (y < 330).
      const int px = 320 + 20 * vertexX(f, i), py = 180 - 15 * vertexY(f, i);
      EXPECT_LT(py, 330);
      EXPECT_TRUE(ColourNear(t.graphics(), shown, px, py, 0)) << px << "," << py;
    }
    if (seed == seeds[0]) t.Shot("find_equation_median_low_vertex");
  }
}

}  // namespace
