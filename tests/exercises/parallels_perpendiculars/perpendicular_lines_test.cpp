// The perpendicular lines exercise (menu item 4).
#include "exercises/parallels_perpendiculars/perpendicular_lines.h"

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

// Draws the figure a given seed produces, on a platform of its own with no scripted keys. The
// tests count on Play with the same seed and level drawing this same figure: they read the
// expected line from here, then type an answer to it there. Levels start at 0, so the level one of
// the test names is 0 here.
PerpendicularFigure FigureFor(int level, uint32_t seed) {
  TestPlatform t(SeededKeys(seed, ""));
  return DrawPerpendicularFigure(level);
}

// Hands FigureFor to the shared search, so a test can ask for a rare case, such as a vertical
// altitude, by a condition on the figure instead of a hard-coded seed.
template <typename Want>
uint32_t SeedWith(int level, Want want) {
  return FirstSeedWith(FigureFor, level, want);
}

// The keys of every right answer the editor can take.
std::vector<std::string> RightAnswers(const PerpendicularFigure& f) {
  // With Q at 0 the slope P/Q does not exist and the line is vertical, so its abscissa is the
  // whole answer: Mx = -3 gives the keys "x-3".
  if (f.Q == 0) return {"x" + std::string(f.Mx < 0 ? "-" : "") + std::to_string(std::abs(f.Mx))};
  return RightKeys(f.P, f.Q, f.Mx, f.My);
}

SeriesRun Play(TestPlatform& t, int level) { return PlaySeries(t, kTopicPerpendiculars, level); }

// Both bounds are included.
bool Within(int v, int lo, int hi) { return v >= lo && v <= hi; }

// ---- the draws ----

TEST(PerpendicularDraws, GivenLevelOneThenTheBisectorOfABHasAnIntegerIntercept) {
  // These counters prove that the 600 seeds reach all three kinds of slope; otherwise the checks
  // in the loop could pass without meeting one of them.
  int horizontal = 0, integerSlope = 0, fraction = 0;
  for (uint32_t seed = 1; seed <= 600; ++seed) {
    const PerpendicularFigure f = FigureFor(0, seed);
    SCOPED_TRACE(seed);
    EXPECT_TRUE(Within(f.Ax, -11, 11) && Within(f.Bx, -11, 11));
    EXPECT_TRUE(Within(f.Ay, -9, 7) && Within(f.By, -9, 7));
    EXPECT_TRUE(Within(f.Q, 1, 6));
    // The known point of the expected line lies on the y axis, which makes My its intercept.
    EXPECT_EQ(f.Mx, 0);
    // The expected line passes through the midpoint of [AB] and is
    // perpendicular to it.
    EXPECT_EQ(f.Ax + f.Bx, 2 * f.Q);  // the midpoint abscissa is Q
    // From (0, My), a slope of P/Q climbs by P over Q units, so the midpoint is (Q, My + P). With
    // P = 3, Q = 2 and My = -1 it is (2, 2), as for A (-1, 4) and B (5, 0).
    EXPECT_EQ(f.Ay + f.By, 2 * (f.My + f.P));
    // The scalar product of AB with the direction (Q, P) is zero. For the same points: 6 * 2 +
    // (-4) * 3 = 0.
    EXPECT_EQ((f.Bx - f.Ax) * f.Q + (f.By - f.Ay) * f.P, 0);
    // Zero has to be tested first: 0 % Q is 0 too, so a horizontal line would otherwise count as
    // an integer slope.
    if (f.P == 0) {
      ++horizontal;
      EXPECT_EQ(f.Ax, f.Bx);  // A and B on one vertical
    } else if (f.P % f.Q == 0) {
      ++integerSlope;
    } else {
      ++fraction;
    }
  }
  EXPECT_GT(horizontal, 0);
  EXPECT_GT(integerSlope, 0);
  EXPECT_GT(fraction, 0);
}

TEST(PerpendicularDraws, GivenLevelTwoThenALargeTriangleAndTheAltitudeFromA) {
  int vertical = 0;
  for (uint32_t seed = 1; seed <= 600; ++seed) {
    const PerpendicularFigure f = FigureFor(1, seed);
    SCOPED_TRACE(seed);
    EXPECT_GE(std::abs(f.P) + std::abs(f.Q), 5);
    EXPECT_TRUE(Within(f.Q, 0, 6));
    // An altitude passes through its vertex, so the known point M of the expected line is A
    // itself.
    EXPECT_EQ(f.Ax, f.Mx);
    EXPECT_EQ(f.Ay, f.My);
    EXPECT_TRUE(Within(f.Mx, -5, 4) && Within(f.My, -5, 4));
    EXPECT_TRUE(Within(f.Bx, -7, 6) && Within(f.By, -7, 6));
    // The distance is the sum of the horizontal and vertical gaps, not the straight-line length.
    const int distance = std::abs(f.Ax - f.Bx) + std::abs(f.Ay - f.By);
    EXPECT_TRUE(Within(distance, 4, 9)) << distance;
    EXPECT_TRUE(Within(f.Cx, -9, 9) && Within(f.Cy, -6, 7));
    // The sign of this cross product depends on the order of the vertices, hence the absolute
    // value below. A (0, 0), B (4, 0), C (0, 3) give -12, which passes; an area of 5 or less
    // fails.
    const int twiceArea = (f.Ax - f.Bx) * (f.Cy - f.Ay) - (f.Cx - f.Ax) * (f.Ay - f.By);
    EXPECT_GT(std::abs(twiceArea), 10);
    // BC is perpendicular to the direction (Q, P) of the expected line.
    EXPECT_EQ((f.Cx - f.Bx) * f.Q + (f.Cy - f.By) * f.P, 0);
    // When P is not 0, this and the zero product above fix C - B as (P, -Q) or its opposite: P = 3
    // and Q = 2 give (3, -2) or (-3, 2).
    EXPECT_EQ(std::abs(f.Cx - f.Bx), std::abs(f.P));
    if (f.Q == 0) ++vertical;
  }
  EXPECT_GT(vertical, 0);
}

TEST(PerpendicularDraws, GivenLevelThreeThenMIsTheImageOfBByTheQuarterTurnBothWays) {
  // Indexed by f.direct: indirect turns in 0, direct ones in 1. An even split of 600 would be 300
  // each, so the floor of 240 leaves room for an uneven draw.
  int sense[2] = {0, 0}, verticalD = 0;
  for (uint32_t seed = 1; seed <= 600; ++seed) {
    const PerpendicularFigure f = FigureFor(2, seed);
    SCOPED_TRACE(seed);
    EXPECT_TRUE(Within(f.Bx, -7, 7) && Within(f.By, -7, 7));
    EXPECT_TRUE(Within(f.centreX, -5, 4) && Within(f.centreY, -5, 4));
    EXPECT_TRUE(Within(f.Mx, -5, 4) && Within(f.My, -5, 4));
    EXPECT_TRUE(Within(f.Q, 1, 6));
    // M - C is B - C turned by a quarter (C the centre), counter-clockwise when direct.
    const int rx = f.Bx - f.centreX, ry = f.By - f.centreY;
    // For B - C = (3, 1), the direct turn gives (-1, 3) and the indirect one (1, -3).
    if (f.direct) {
      EXPECT_EQ(f.Mx - f.centreX, -ry);
      EXPECT_EQ(f.My - f.centreY, rx);
    } else {
      EXPECT_EQ(f.Mx - f.centreX, ry);
      EXPECT_EQ(f.My - f.centreY, -rx);
    }
    ++sense[f.direct];
    // The expected line is perpendicular to d, so a horizontal answer means that d is vertical.
    if (f.P == 0) ++verticalD;
  }
  // An odd or even draw among 20 values: about as often.
  EXPECT_GT(sense[0], 240);
  EXPECT_GT(sense[1], 240);
  EXPECT_GT(verticalD, 0);
}

// ---- judging in the exercise ----

TEST(PerpendicularLinesExercise, GivenEveryFormOfTheRightAnswerThenJusteAndOneSuccessInThatLevel) {
  for (int level = 0; level < 3; ++level) {
    for (uint32_t seed = 1; seed <= 15; ++seed) {
      const PerpendicularFigure f = FigureFor(level, seed);
      for (const std::string& answer : RightAnswers(f)) {
        SCOPED_TRACE(testing::Message() << "level " << level << " seed " << seed << ": " << answer);
        // The '!' submits the typed answer and the '~' is Esc, which ends the series. Runs closed
        // by '~' return -1; the scripts here without it end with status 3.
        TestPlatform t(SeededKeys(seed, answer + "!~"));
        SeriesRun r = Play(t, level);
        EXPECT_EQ(r.status, -1);
        EXPECT_EQ(Count(t.texts(), kJuste), 1);
        EXPECT_EQ(Count(t.texts(), kFaux), 0);
        EXPECT_TRUE(t.backend().Tones().empty());
        // Going through all levels also shows that the counters of the levels not played stay at
        // 0.
        for (int l = 0; l < kMaxLevels; ++l) {
          EXPECT_EQ(r.row.attempts[l], l == level ? 1 : 0);
          EXPECT_EQ(r.row.successes[l], l == level ? 1 : 0);
          EXPECT_EQ(r.row.exercises[l], l == level ? 1 : 0);
        }
        EXPECT_EQ(r.row.attemptsTotal, 1);
        EXPECT_EQ(r.row.successesTotal, 1);
      }
    }
  }
}

TEST(PerpendicularLinesExercise, GivenAVerticalAltitudeThenOnlyXEqualsItsAbscissaIsRight) {
  // Only level 1 can meet this condition, since the draws of the other two keep Q between 1 and 6.
  const uint32_t seed = SeedWith(1, [](const PerpendicularFigure& f) { return f.Q == 0; });
  const PerpendicularFigure f = FigureFor(1, seed);
  const std::string x = "x" + std::string(f.Mx < 0 ? "-" : "") + std::to_string(std::abs(f.Mx));
  // Takes 3 unless that is the right abscissa, then 2, so this answer is wrong for any figure.
  const std::string otherX = "x" + std::to_string(f.Mx == 3 ? 2 : 3);
  // The right number after the wrong letter: it describes a horizontal line and must be refused.
  const std::string y = "y" + std::string(f.Mx < 0 ? "-" : "") + std::to_string(std::abs(f.Mx));
  struct Case {
    std::string keys;
    bool right;
  } cases[] = {{x, true}, {otherX, false}, {y, false}, {"yx", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    TestPlatform t(SeededKeys(seed, c.keys + "!"));
    SeriesRun r = Play(t, 1);
    EXPECT_EQ(Count(t.texts(), kJuste), c.right ? 1 : 0);
    EXPECT_EQ(Count(t.texts(), kFaux), c.right ? 0 : 1);
    EXPECT_EQ(r.row.successes[1], c.right ? 1 : 0);
  }
}

TEST(PerpendicularLinesExercise,
     GivenThreeWrongAnswersAtAVerticalAltitudeThenXEqualsAndTheVerticalLine) {
  const uint32_t seed = SeedWith(1, [](const PerpendicularFigure& f) { return f.Q == 0; });
  const PerpendicularFigure f = FigureFor(1, seed);
  // Mx stays between -5 and 4, so x9 cannot be right, and a line of slope 2 is not vertical. The
  // space after each '!' is the key taken at the verdict, before the next attempt.
  TestPlatform t(SeededKeys(seed, "x9! y2x-1/3! x9! "));
  SeriesRun r = Play(t, 1);
  EXPECT_EQ(r.status, 3);  // the final key
  EXPECT_EQ(Count(t.texts(), kFaux), 3);
  EXPECT_EQ(Count(t.texts(), kReponse), 1);
  EXPECT_TRUE(t.backend().Tones().empty());
  EXPECT_TRUE(t.DrewText("x = " + std::to_string(f.Mx), 55, 30));
  EXPECT_EQ(r.row.attempts[1], 3);
  EXPECT_EQ(r.row.attemptsTotal, 3);
  EXPECT_EQ(r.row.successesTotal, 0);
  const int shown = t.graphics().VisualPage();
  // One unit of abscissa is 20 pixels, from column 320 for x = 0: Mx = -2 falls on column 280.
  // Finding the colour in this column at two distant rows shows an upright line.
  const int px = 320 + 20 * f.Mx;
  EXPECT_EQ(PixelOn(t.graphics(), shown, px, 100), 5);
  EXPECT_EQ(PixelOn(t.graphics(), shown, px, 310), 5);
  t.Shot("perpendicular_reponse_vertical");
}

TEST(PerpendicularLinesExercise, GivenThreeWrongAnswersAtAHorizontalBisectorThenYEqualsMy) {
  const uint32_t seed = SeedWith(0, [](const PerpendicularFigure& f) { return f.P == 0; });
  const PerpendicularFigure f = FigureFor(0, seed);
  TestPlatform t(SeededKeys(seed, "x9! x9! x9! "));
  SeriesRun r = Play(t, 0);
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(Count(t.texts(), kReponse), 1);
  // The horizontal line y = My in colour 5 across the plane, right of the box.
  const int shown = t.graphics().VisualPage();
  // One unit of ordinate is 15 pixels and rows grow downwards from 180, so My = 4 is row 120. The
  // check accepts a neighbouring pixel.
  EXPECT_TRUE(ColourNear(t.graphics(), shown, 600, 180 - 15 * f.My, 5));
  EXPECT_EQ(Count(t.texts(), "page " + std::to_string(shown) + " at 25 30"), 1);
  t.Shot("perpendicular_reponse_horizontal");
}

TEST(PerpendicularLinesExercise, GivenAWrongThenARightAnswerAtTheQuarterTurnThenOneSuccess) {
  const PerpendicularFigure f = FigureFor(2, 4);
  TestPlatform t(SeededKeys(4, std::string(kWrongSlanted) + "! " + RightAnswers(f)[0] + "!~"));
  SeriesRun r = Play(t, 2);
  EXPECT_EQ(r.status, -1);
  EXPECT_EQ(Count(t.texts(), kFaux), 1);
  EXPECT_EQ(Count(t.texts(), kJuste), 1);
  // Both answers belong to one exercise: two attempts, one success, one exercise.
  EXPECT_EQ(r.row.attempts[2], 2);
  EXPECT_EQ(r.row.successes[2], 1);
  EXPECT_EQ(r.row.successesTotal, 1);
  EXPECT_EQ(r.row.exercises[2], 1);
}

TEST(PerpendicularLinesExercise, GivenEscInTheEditorOrAtFauxThenTheSeriesEndsAndCountsOneAttempt) {
  // The first script presses Esc while an answer is still being typed, the second at the FAUX
  // verdict. Even the answer that was not submitted counts as an attempt.
  for (const char* keys : {"y-2~", "x9!~"}) {
    SCOPED_TRACE(keys);
    TestPlatform t(SeededKeys(12, keys));
    SeriesRun r = Play(t, 0);
    EXPECT_EQ(r.status, -1);
    EXPECT_EQ(r.row.attempts[0], 1);
    EXPECT_EQ(r.row.exercises[0], 1);
    EXPECT_EQ(r.row.successesTotal, 0);
    EXPECT_EQ(Count(t.texts(), "REPONSE"), 0);
    // The series leaves page 1 to draw on; the entry turns to page 0.
    EXPECT_EQ(r.page, 0);
    for (int p = 0; p < 2; ++p) EXPECT_EQ(PixelOn(t.graphics(), p, 320, 100), 7);
  }
}

// ---- the figure and the title ----

TEST(PerpendicularLinesExercise, GivenEachLevelThenItsFigureAndTitleOnBothPages) {
  struct Case {
    int level;
    bool direct;
    const char* title;
    const char* shot;
  } cases[] = {
      {0, false, "     Médiatrice du segment [AB].", "perpendicular_figure_level1"},
      {1, false, "  Equation de la hauteur issue de A.", "perpendicular_figure_level2"},
      {2, true, "   Quart de tour direct de centre A", "perpendicular_figure_level3_direct"},
      {2, false, "   Quart de tour indirect de centre A", "perpendicular_figure_level3_indirect"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // The direct flag is matched at every level, so the rows of the first two levels carry false.
    // Excluding P = 0 keeps d from being vertical at the quarter turn, where the cross looked for
    // below is not drawn.
    const uint32_t seed = SeedWith(
        c.level, [&](const PerpendicularFigure& f) { return f.direct == c.direct && f.P != 0; });
    const PerpendicularFigure f = FigureFor(c.level, seed);
    TestPlatform t(SeededKeys(seed, ""));
    SeriesRun r = Play(t, c.level);
    EXPECT_EQ(r.status, 3);
    // The two pages must match pixel for pixel, and so each text below is expected twice, once per
    // page.
    EXPECT_EQ(PageOf(t.graphics(), 0), PageOf(t.graphics(), 1));
    EXPECT_EQ(Count(t.texts(), std::string("at 50 334 font 0 size 1 colour 0: ") + c.title), 2);
    if (c.level == 0) {
      EXPECT_EQ(Count(t.texts(), "font 0 size 1 colour 0: B"), 2);
    } else if (c.level == 1) {
      EXPECT_EQ(Count(t.texts(), "font 0 size 1 colour 4: C"), 2);
    } else {
      // The centre is the one named A; a cross of colour 12 at B on d.
      EXPECT_TRUE(t.DrewText("A", 320 + 20 * f.centreX + 3, 180 - 15 * f.centreY + 3));
      // Probes an arm of the cross, 3 pixels right of its middle: for B (2, 1) that is column 363,
      // row 165.
      EXPECT_EQ(PixelOn(t.graphics(), 0, 320 + 20 * f.Bx + 3, 180 - 15 * f.By), 12);
    }
    t.Shot(c.shot);
  }
}

TEST(PerpendicularLinesExercise, GivenAQuarterTurnOfAVerticalLineThenNoCrossesOnIt) {
  // P = 0 makes d vertical. The other conditions keep B inside the plane and off the row of the
  // centre, so that the pixel probed beside B is not on that row.
  const uint32_t seed = SeedWith(2, [](const PerpendicularFigure& f) {
    return f.P == 0 && f.By > -9 && f.By < 9 && f.By != f.centreY;
  });
  const PerpendicularFigure f = FigureFor(2, seed);
  TestPlatform t(SeededKeys(seed, ""));
  Play(t, 2);
  const int px = 320 + 20 * f.Bx, py = 180 - 15 * f.By;
  EXPECT_EQ(PixelOn(t.graphics(), 0, px, 100), 0);  // the vertical line x = Bx in black
  // This is the same offset from B at which the other quarter turns show colour 12.
  EXPECT_NE(PixelOn(t.graphics(), 0, px + 3, py), 12);
  t.Shot("perpendicular_vertical_d");
}

}  // namespace
