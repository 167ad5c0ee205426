// The segment [AB] and the triangle ABC of the perpendicular lines exercise
// (and of the median level of item 1).
#include "exercises/common/figures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercises/parallels_perpendiculars/parallels_test_support.h"
#include "support/test_platform.h"

namespace {

using parallels_test::ColourNear;
using parallels_test::Count;

// A light grey page to draw on, so that black strokes show.
void Grey() {
  SetFillStyle(SolidFill, 7);
  Bar(0, 0, 640, 350);
}

TEST(DrawSegmentAB, GivenEitherOrderOfTheEndsThenTheNamesStandOutsideTheSegment) {
  struct Case {
    int ax, ay, bx, by;
    int aTextX, aTextY, bTextX, bTextY;
  } cases[] = {
      // A left of B: "A" before A, "B" after B.
      {-2, 1, 3, -2, 320 - 40 - 10, 165 - 8, 320 + 60 + 4, 210 + 4},
      // A right of B, and the same abscissa: "A" after A, "B" before B.
      {4, 3, -1, -1, 400 + 4, 135 - 8, 300 - 10, 195 + 4},
      {2, -3, 2, 5, 360 + 4, 225 - 8, 360 - 10, 105 + 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ax << "," << c.ay << " " << c.bx << "," << c.by);
    TestPlatform t;
    Grey();
    DrawSegmentAB(c.ax, c.ay, c.bx, c.by, 320, 180);
    EXPECT_EQ(t.texts(), (std::vector<std::string>{
                             "page 0 at " + std::to_string(c.aTextX) + " " +
                                 std::to_string(c.aTextY) + " font 0 size 1 colour 0: A",
                             "page 0 at " + std::to_string(c.bTextX) + " " +
                                 std::to_string(c.bTextY) + " font 0 size 1 colour 0: B"}));
    const platform::Graphics& g = t.graphics();
    // Black crosses at both ends, the segment between them.
    for (int end = 0; end < 2; ++end) {
      const int px = 320 + 20 * (end ? c.bx : c.ax), py = 180 - 15 * (end ? c.by : c.ay);
      EXPECT_EQ(PixelOn(g, 0, px - 3, py), 0);
      EXPECT_EQ(PixelOn(g, 0, px + 3, py), 0);
      EXPECT_EQ(PixelOn(g, 0, px, py - 3), 0);
      EXPECT_EQ(PixelOn(g, 0, px, py + 3), 0);
    }
    EXPECT_TRUE(ColourNear(g, 0, 320 + 10 * (c.ax + c.bx), 180 - 15 * (c.ay + c.by) / 2, 0));
    EXPECT_EQ(PixelOn(g, 0, 600, 20), 7);
  }
}

TEST(DrawTriangle, GivenCBelowOrNotBelowAThenItsNameMovesAndTheNamesAreRed) {
  struct Case {
    int cy;
    int cTextX, cTextY;
  } cases[] = {
      {-3, 400 + 4, 225 + 4},  // C lower than A: below right
      {1, 400 - 10, 165 - 8},  // C level with A: above left
      {4, 400 - 10, 120 - 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cy);
    TestPlatform t;
    Grey();
    DrawTriangle(-2, 1, 1, -4, 4, c.cy, 320, 180);
    EXPECT_TRUE(t.DrewText("A", 280 - 10, 165 - 8));
    EXPECT_TRUE(t.DrewText("B", 340 + 4, 240 + 4));
    EXPECT_TRUE(t.DrewText("C", c.cTextX, c.cTextY));
    EXPECT_EQ(Count(t.texts(), "font 0 size 1 colour 4: "), 3);
    // Black sides, no crosses at the vertices.
    const platform::Graphics& g = t.graphics();
    EXPECT_TRUE(ColourNear(g, 0, 310, 203, 0));  // the middle of AB, (-0.5, -1.5)
    EXPECT_EQ(PixelOn(g, 0, 277, 165), 7);       // where a cross at A would reach
  }
}

}  // namespace
