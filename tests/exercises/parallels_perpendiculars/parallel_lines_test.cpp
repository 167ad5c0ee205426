// The parallel lines exercise (menu item 3) and the typed-answer series it
// shares with the perpendicular lines exercise.
#include "exercises/parallels_perpendiculars/parallel_lines.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "exercises/families.h"
#include "exercises/parallels_perpendiculars/parallels_test_support.h"
#include "support/seeds.h"
#include "support/test_platform.h"

namespace {

using namespace parallels_test;

// The figures a series draws one after the other with this seed (the
// editor and the waits draw no random numbers).
std::vector<ParallelFigure> FiguresFor(int level, uint32_t seed, int n = 1) {
  TestPlatform t(SeededKeys(seed, ""));
  std::vector<ParallelFigure> figures;
  for (int i = 0; i < n; ++i) figures.push_back(DrawParallelFigure(level));
  return figures;
}

ParallelFigure FigureFor(int level, uint32_t seed) { return FiguresFor(level, seed)[0]; }

template <typename Want>
uint32_t SeedWith(int level, Want want) {
  return FirstSeedWith(FigureFor, level, want);
}

int ExpectedInterceptNumerator(const ParallelFigure& f) { return f.Q * f.Ty - f.P * f.Tx; }

std::vector<std::string> RightAnswers(const ParallelFigure& f) {
  return RightKeys(f.P, f.Q, f.Tx, f.Ty);
}

SeriesRun Play(TestPlatform& t, int level) { return PlaySeries(t, kTopicParallels, level); }

// The totals are the sums of their levels, and no level has more successes
// than attempts.
void ExpectConsistent(const ScoreRow& row) {
  int attempts = 0, successes = 0;
  for (int l = 0; l < kMaxLevels; ++l) {
    EXPECT_LE(row.successes[l], row.attempts[l]) << "level " << l;
    attempts += row.attempts[l];
    successes += row.successes[l];
  }
  EXPECT_EQ(row.attemptsTotal, attempts);
  EXPECT_EQ(row.successesTotal, successes);
}

// Pixels of colour 1 inside the answer box, its outline left out.
int InkInBox(const platform::Graphics& g, int page) {
  int n = 0;
  for (int y = 14; y < 59; ++y)
    for (int x = 12; x < 209; ++x) n += PixelOn(g, page, x, y) == 1;
  return n;
}

// ---- the draws ----

TEST(ParallelDraws, GivenEveryLevelThenTheExpectedLineIsSlantedWithNoIntegerSlopeOrIntercept) {
  for (int level = 0; level < 4; ++level) {
    for (uint32_t seed = 1; seed <= 500; ++seed) {
      const ParallelFigure f = FigureFor(level, seed);
      SCOPED_TRACE(testing::Message() << "level " << level << " seed " << seed);
      EXPECT_GE(f.Q, 2);
      EXPECT_LE(f.Q, 6);
      EXPECT_NE(f.P, 0);
      EXPECT_GE(f.P, -6);
      EXPECT_LE(f.P, 5);
      EXPECT_NE(f.P % f.Q, 0) << "integer slope";
      EXPECT_NE(ExpectedInterceptNumerator(f) % f.Q, 0) << "integer intercept";
      EXPECT_NE(f.Tx, 0) << "T on the y axis";
      EXPECT_GE(f.Tx, -4);
      EXPECT_LE(f.Tx, 3);
      EXPECT_GE(f.Ty, -5);
      EXPECT_LE(f.Ty, 4);
    }
  }
}

TEST(ParallelDraws, GivenEachLevelThenThePointOfDIsWhereTheTaskPutsIt) {
  int onD = 0, zeroComponent[2] = {0, 0}, integerRatio = 0;
  for (uint32_t seed = 1; seed <= 500; ++seed) {
    SCOPED_TRACE(seed);
    // Level 1: any point, sometimes on the parallel itself.
    const ParallelFigure a = FigureFor(0, seed);
    EXPECT_GE(a.Bx, -8);
    EXPECT_LE(a.Bx, 5);
    EXPECT_GE(a.By, -8);
    EXPECT_LE(a.By, 7);
    if ((a.By - a.Ty) * a.Q == a.P * (a.Bx - a.Tx)) ++onD;
    // Level 2: B = T - u, u not zero.
    const ParallelFigure b = FigureFor(1, seed);
    EXPECT_FALSE(b.ux == 0 && b.uy == 0);
    EXPECT_GE(b.ux, -4);
    EXPECT_LE(b.ux, 3);
    EXPECT_GE(b.uy, -4);
    EXPECT_LE(b.uy, 3);
    EXPECT_EQ(b.Bx + b.ux, b.Tx);
    EXPECT_EQ(b.By + b.uy, b.Ty);
    if (b.ux == 0) ++zeroComponent[0];
    if (b.uy == 0) ++zeroComponent[1];
    // Level 3: B and T symmetric about C, B within -6..6.
    const ParallelFigure c = FigureFor(2, seed);
    EXPECT_EQ(c.Bx + c.Tx, 2 * c.centreX);
    EXPECT_EQ(c.By + c.Ty, 2 * c.centreY);
    EXPECT_GE(c.centreX, -6);
    EXPECT_LE(c.centreX, 5);
    EXPECT_GE(c.centreY, -6);
    EXPECT_LE(c.centreY, 5);
    for (int v : {c.Bx, c.By}) {
      EXPECT_GE(v, -6);
      EXPECT_LE(v, 6);
    }
    // Level 4: C, B, T on one horizontal, T = C + k (B - C), k reduced.
    const ParallelFigure h = FigureFor(3, seed);
    EXPECT_EQ(h.centreY, h.Ty);
    EXPECT_EQ(h.By, h.Ty);
    EXPECT_NE(h.centreX, h.Tx);
    EXPECT_NE(h.Bx, h.centreX);
    EXPECT_NE(h.Bx, h.Tx);
    EXPECT_GE(h.centreX, -5);
    EXPECT_LE(h.centreX, 4);
    EXPECT_GE(h.Bx, -7);
    EXPECT_LE(h.Bx, 6);
    EXPECT_GT(h.ratioDen, 0);
    EXPECT_EQ(h.ratioNum * (h.Bx - h.centreX), h.ratioDen * (h.Tx - h.centreX));
    EXPECT_EQ(std::gcd(std::abs(h.ratioNum), h.ratioDen), 1);
    if (h.ratioDen == 1) ++integerRatio;
  }
  EXPECT_GT(onD, 0);
  EXPECT_GT(zeroComponent[0], 0);
  EXPECT_GT(zeroComponent[1], 0);
  EXPECT_GT(integerRatio, 0);
}

// ---- the title line ----

TEST(WriteParallelTitle, GivenTheVectorThenTermsOfFourCharactersWithAnArrowOverEachLetter) {
  struct Case {
    int ux, uy;
    const char* first;   // at (268, 334)
    const char* second;  // at (306, 334), or nullptr
  } cases[] = {
      {2, -1, " 2 i", " - j"},  {1, 1, "   i", " + j"},  {-1, 3, " - i", "+3 j"},
      {-3, -4, "-3 i", "-4 j"}, {3, 0, " 3 i", nullptr}, {-1, 0, " - i", nullptr},
      {0, 3, " 3 j", nullptr},  {0, 1, "   j", nullptr}, {0, -1, " - j", nullptr},
      {0, -2, "-2 j", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ux << "," << c.uy);
    TestPlatform t;
    ParallelFigure f;
    f.ux = c.ux;
    f.uy = c.uy;
    WriteParallelTitle(f, 1);
    std::vector<std::string> want = {
        "page 0 at 50 334 font 0 size 1 colour 0:   Translation de vecteur: ",
        std::string("page 0 at 268 334 font 0 size 1 colour 0: ") + c.first,
    };
    if (c.second)
      want.push_back(std::string("page 0 at 306 334 font 0 size 1 colour 0: ") + c.second);
    want.push_back("page 0 at 293 329 font 0 size 1 colour 0: →");
    if (c.second) want.push_back("page 0 at 331 329 font 0 size 1 colour 0: →");
    EXPECT_EQ(t.texts(), want);
  }
}

TEST(WriteParallelTitle, GivenTheOtherLevelsThenTheirTitleAndTheRatioAfterIt) {
  struct Case {
    int level, ratioNum, ratioDen;
    const char* text;
  } cases[] = {
      {0, 1, 1, "Equation de la parallèle passant par A"},
      {2, 1, 1, " Image par la symétrie de centre A"},
      {3, -3, 2, "  Homothétie: centre A ; rapport -3/2"},
      {3, 2, 1, "  Homothétie: centre A ; rapport 2 "},
      {3, -1, 4, "  Homothétie: centre A ; rapport -1/4"},
  };
  for (const Case& c : cases) {
    TestPlatform t;
    ParallelFigure f;
    f.ratioNum = c.ratioNum;
    f.ratioDen = c.ratioDen;
    WriteParallelTitle(f, c.level);
    EXPECT_EQ(t.texts(), std::vector<std::string>{
                             std::string("page 0 at 50 334 font 0 size 1 colour 0: ") + c.text});
  }
}

// ---- the figure ----

TEST(ParallelLinesExercise, GivenEachLevelThenTheFigureOnBothPagesWithThePointsTheLevelNames) {
  for (int level = 0; level < 4; ++level) {
    SCOPED_TRACE(level);
    const uint32_t seed = 4;
    const ParallelFigure f = FigureFor(level, seed);
    TestPlatform t(SeededKeys(seed, ""));
    SeriesRun r = Play(t, level);
    EXPECT_EQ(r.status, 3);  // the editor waits
    // Both pages the same picture, the editor's page shown.
    EXPECT_EQ(PageOf(t.graphics(), 0), PageOf(t.graphics(), 1));
    EXPECT_EQ(t.graphics().VisualPage(), 0);
    EXPECT_EQ(t.graphics().ActivePage(), 0);
    // The cross at B in colour 12 when it is on the screen, off the box.
    const int bx = 320 + 20 * f.Bx, by = 180 - 15 * f.By;
    if (bx > 8 && bx < 630 && by > 7 && by < 326 && !(bx < 214 && by < 64)) {
      EXPECT_EQ(PixelOn(t.graphics(), 0, bx + 3, by), 12);
    }
    // "A" at T (level 1), at C (levels 3 and 4), nowhere at level 2.
    const int ax = level == 0 ? f.Tx : f.centreX, ay = level == 0 ? f.Ty : f.centreY;
    const std::string label = "A";
    const int labels = Count(t.texts(), "font 0 size 1 colour 0: A");
    if (level == 1) {
      EXPECT_EQ(labels, 0);
    } else {
      EXPECT_EQ(labels, 2);  // once on each page
      EXPECT_TRUE(t.DrewText(label, 320 + 20 * ax + 3, 180 - 15 * ay + 3));
      EXPECT_EQ(PixelOn(t.graphics(), 0, 320 + 20 * ax - 3, 180 - 15 * ay), 0);
    }
    // The yellow answer box, the bar.
    EXPECT_EQ(PixelOn(t.graphics(), 0, 100, 30), 14);
    EXPECT_EQ(PixelOn(t.graphics(), 0, 10, 30), 1);
    EXPECT_EQ(Count(t.texts(), "at 500 334 font 0 size 1 colour 0:   Esc : Sortie"), 2);
    t.Shot("parallel_figure_level" + std::to_string(level + 1));
  }
}

// ---- judging in the exercise, outcome and counting ----

TEST(ParallelLinesExercise, GivenEveryFormOfTheRightAnswerThenJusteAndOneSuccessInThatLevel) {
  for (int level = 0; level < 4; ++level) {
    for (uint32_t seed = 1; seed <= 12; ++seed) {
      const ParallelFigure f = FigureFor(level, seed);
      for (const std::string& answer : RightAnswers(f)) {
        SCOPED_TRACE(testing::Message() << "level " << level << " seed " << seed << ": " << answer);
        TestPlatform t(SeededKeys(seed, answer + "!~"));
        SeriesRun r = Play(t, level);
        EXPECT_EQ(r.status, -1);
        EXPECT_EQ(Count(t.texts(), kJuste), 1);
        EXPECT_EQ(Count(t.texts(), kFaux), 0);
        EXPECT_EQ(Count(t.texts(), "REPONSE"), 0);
        EXPECT_TRUE(t.backend().Tones().empty());
        for (int l = 0; l < kMaxLevels; ++l) {
          EXPECT_EQ(r.row.attempts[l], l == level ? 1 : 0);
          EXPECT_EQ(r.row.successes[l], l == level ? 1 : 0);
          EXPECT_EQ(r.row.exercises[l], l == level ? 1 : 0);
        }
        ExpectConsistent(r.row);
      }
    }
  }
}

TEST(ParallelLinesExercise, GivenThreeWrongAnswersThenReponseWithoutBeepAndTheReducedEquation) {
  for (int level = 0; level < 4; ++level) {
    SCOPED_TRACE(level);
    const uint32_t seed = 7;
    const ParallelFigure f = FigureFor(level, seed);
    // The last blank ends FAUX, the next one the answer shown.
    TestPlatform t(SeededKeys(
        seed, std::string(kWrongVertical) + "! " + kWrongSlanted + "! " + kWrongVertical + "!  "));
    SeriesRun r = Play(t, level);
    EXPECT_EQ(r.status, 3);  // the next exercise waits in the editor
    EXPECT_EQ(Count(t.texts(), kFaux), 3);
    EXPECT_EQ(Count(t.texts(), kJuste), 0);
    EXPECT_EQ(Count(t.texts(), kReponse), 1);
    EXPECT_TRUE(t.backend().Tones().empty());
    EXPECT_EQ(r.row.attempts[level], 3);
    EXPECT_EQ(r.row.attemptsTotal, 3);
    EXPECT_EQ(r.row.successes[level], 0);
    EXPECT_EQ(r.row.successesTotal, 0);
    EXPECT_EQ(r.row.exercises[level], 1);
    // The slope reduced and stacked: the numerator at row 22, the
    // denominator at row 42, pushed right after a minus sign.
    const Fraction m = Reduced(f.P, f.Q);
    const int x = m.num > 0 ? 84 : 108;
    EXPECT_TRUE(t.DrewText(std::to_string(std::abs(m.num)), x, 22));
    EXPECT_TRUE(t.DrewText(std::to_string(m.den), x, 42));
  }
}

TEST(ParallelLinesExercise, GivenThreeWrongAnswersThenTheExpectedLineInColour5ThroughT) {
  const uint32_t seed = SeedWith(1, [](const ParallelFigure& f) {
    return f.Tx > 0 && f.Ty < 0;  // T clear of the answer box
  });
  const ParallelFigure f = FigureFor(1, seed);
  TestPlatform t(SeededKeys(seed, "x9! x9! x9! "));
  SeriesRun r = Play(t, 1);
  EXPECT_EQ(r.status, 3);  // the final key
  const int shown = t.graphics().VisualPage();
  EXPECT_TRUE(ColourNear(t.graphics(), shown, 320 + 20 * f.Tx, 180 - 15 * f.Ty, 5));
  t.Shot("parallel_reponse");
}

TEST(ParallelLinesExercise, GivenAWrongThenARightAnswerThenTwoAttemptsOneSuccessOneExercise) {
  const ParallelFigure f = FigureFor(3, 3);
  TestPlatform t(SeededKeys(3, std::string(kWrongSlanted) + "! " + RightAnswers(f)[0] + "!"));
  SeriesRun r = Play(t, 3);
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(Count(t.texts(), kFaux), 1);
  EXPECT_EQ(Count(t.texts(), kJuste), 1);
  EXPECT_EQ(r.row.attempts[3], 2);
  EXPECT_EQ(r.row.successes[3], 1);
  EXPECT_EQ(r.row.successesTotal, 1);
  EXPECT_EQ(r.row.exercises[3], 0);  // counted after the final key
  // The right answer stays in the box, the expected line over the green one.
  const int shown = t.graphics().VisualPage();
  EXPECT_EQ(PixelOn(t.graphics(), shown, 20, 20), 14);
  EXPECT_TRUE(ColourNear(t.graphics(), shown, 320 + 20 * f.Tx, 180 - 15 * f.Ty, 5));
  t.Shot("parallel_juste");
}

TEST(ParallelLinesExercise, GivenASeriesThenTheCountersAddUpInTheBooksRow) {
  // Right; three wrong and the answer; right at the second try; Esc in the
  // editor.
  const std::vector<ParallelFigure> f = FiguresFor(2, 9, 3);
  const std::string keys = RightAnswers(f[0])[0] + "! " + "x9! x9! x9!  " + "x9! " +
                           RightAnswers(f[2])[0] + "! " + "y2~";
  TestPlatform t(SeededKeys(9, keys));
  SeriesRun r = Play(t, 2);
  EXPECT_EQ(r.status, -1);
  EXPECT_EQ(r.row.exercises[2], 4);
  EXPECT_EQ(r.row.attempts[2], 1 + 3 + 2 + 1);
  EXPECT_EQ(r.row.successes[2], 2);
  EXPECT_EQ(Count(t.texts(), kJuste), 2);
  EXPECT_EQ(Count(t.texts(), kReponse), 1);
  EXPECT_EQ(Count(t.texts(), kFaux), 4);
  ExpectConsistent(r.row);
  // Counting adds to what the row held.
  ScoreBook book;
  ScoreRow& row = book.rows[kTopicParallels];
  row.attempts[2] = 10;
  row.attemptsTotal = 10;
  row.exercises[2] = 4;
  TestPlatform again(SeededKeys(9, RightAnswers(f[0])[0] + "!~"));
  again.RunUntilExit([&] {
    ShellState shell;
    shell.topic = kTopicParallels;
    shell.level = 2;
    shell.page = 1;
    RunParallelLines(shell, book);
  });
  EXPECT_EQ(row.attempts[2], 11);
  EXPECT_EQ(row.attemptsTotal, 11);
  EXPECT_EQ(row.successes[2], 1);
  EXPECT_EQ(row.exercises[2], 5);
}

// ---- Esc ----

TEST(ParallelLinesExercise, GivenEscInTheEditorThenOneAttemptNoVerdictAndBothWorkAreasCleared) {
  TestPlatform t(SeededKeys(5, "y2/3~"));
  SeriesRun r = Play(t, 0);
  EXPECT_EQ(r.status, -1);
  EXPECT_EQ(r.row.attempts[0], 1);
  EXPECT_EQ(r.row.attemptsTotal, 1);
  EXPECT_EQ(r.row.exercises[0], 1);
  EXPECT_EQ(r.row.successesTotal, 0);
  EXPECT_EQ(Count(t.texts(), "FAUX"), 0);
  EXPECT_EQ(Count(t.texts(), "JUSTE"), 0);
  EXPECT_EQ(Count(t.texts(), "REPONSE"), 0);
  // Entered on page 1: the series leaves page 1 to draw on again, after a
  // toggle at the end of the exercise and one more on leaving; the entry
  // then turns drawing to page 0.
  EXPECT_EQ(r.page, 0);
  EXPECT_EQ(t.graphics().ActivePage(), 0);
  for (int p = 0; p < 2; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(PixelOn(t.graphics(), p, 320, 100), 7);  // the y axis is gone
    EXPECT_EQ(PixelOn(t.graphics(), p, 100, 30), 7);   // the answer box too
    EXPECT_EQ(PixelOn(t.graphics(), p, 200, 338), 15);
    EXPECT_EQ(PixelOn(t.graphics(), p, 4, 200), 0);  // the outline stays
  }
}

TEST(ParallelLinesExercise, GivenEscAtFauxThenTheSeriesEndsWithoutTheExpectedLine) {
  TestPlatform t(SeededKeys(6, std::string(kWrongSlanted) + "!~"));
  SeriesRun r = Play(t, 1);
  EXPECT_EQ(r.status, -1);
  EXPECT_EQ(Count(t.texts(), kFaux), 1);
  EXPECT_EQ(Count(t.texts(), "REPONSE"), 0);
  EXPECT_EQ(r.row.attempts[1], 1);
  EXPECT_EQ(r.row.exercises[1], 1);
  EXPECT_EQ(r.row.successes[1], 0);
}

TEST(ParallelLinesExercise, GivenEscAtTheFinalKeyThenTheSeriesEndsAfterOneExercise) {
  const ParallelFigure f = FigureFor(0, 2);
  TestPlatform t(SeededKeys(2, RightAnswers(f)[0] + "!~"));
  SeriesRun r = Play(t, 0);
  EXPECT_EQ(r.status, -1);
  EXPECT_EQ(r.row.exercises[0], 1);
  EXPECT_EQ(r.row.successes[0], 1);
  // The title on both pages of the figure and once with JUSTE: no second
  // exercise is drawn.
  EXPECT_EQ(Count(t.texts(), "Equation de la parallèle passant par A"), 3);
}

// ---- the page choreography ----

TEST(ParallelLinesExercise,
     GivenAWrongAnswerThenItsLineShowsWithFauxAndAfterTheKeyBothPagesAreBare) {
  for (const char* wrong : {kWrongVertical, kWrongSlanted}) {
    SCOPED_TRACE(wrong);
    std::vector<int> bare;
    {
      TestPlatform t(SeededKeys(21, ""));
      Play(t, 0);
      bare = PageOf(t.graphics(), 0);
      EXPECT_EQ(PageOf(t.graphics(), 1), bare);
    }
    {
      TestPlatform t(SeededKeys(21, std::string(wrong) + "!"));
      SeriesRun r = Play(t, 0);
      EXPECT_EQ(r.status, 3);
      const platform::Graphics& g = t.graphics();
      // FAUX shown on the page that was not typed on, with the answer and
      // the pupil's line in XOR; the typed page now has an empty box.
      EXPECT_EQ(g.VisualPage(), 1);
      EXPECT_EQ(Count(t.texts(), "page 1 " + kFaux), 1);
      EXPECT_NE(PageOf(g, 1), bare);
      EXPECT_EQ(PageOf(g, 0), bare);
      if (wrong == kWrongVertical) {
        EXPECT_EQ(PixelOn(g, 1, 500, 100), 15 ^ 2);  // over the grid line x = 9
        EXPECT_EQ(PixelOn(g, 1, 500, 250), 15 ^ 2);
      }
      EXPECT_GT(InkInBox(g, 1), 0);  // the typed answer kept in the box
      EXPECT_EQ(InkInBox(g, 0), 0);
      t.Shot(wrong == kWrongVertical ? "parallel_faux_vertical" : "parallel_faux");
    }
    {
      TestPlatform t(SeededKeys(21, std::string(wrong) + "! "));
      SeriesRun r = Play(t, 0);
      EXPECT_EQ(r.status, 3);  // the editor waits for the second answer
      EXPECT_EQ(t.graphics().VisualPage(), 1);
      EXPECT_EQ(t.graphics().ActivePage(), 1);
      EXPECT_EQ(PageOf(t.graphics(), 0), bare);
      EXPECT_EQ(PageOf(t.graphics(), 1), bare);
    }
  }
}

}  // namespace
