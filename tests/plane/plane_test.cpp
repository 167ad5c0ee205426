// The coordinate plane: pixel frame, grid, axes, lines, vectors, markers.
#include "plane/plane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "support/test_platform.h"
#include "ui/screen.h"

namespace {

using Page = std::vector<uint8_t>;

Page CopyOfPage(const platform::Graphics& g, int page) {
  const uint8_t* p = g.Page(page);
  return Page(p, p + platform::Graphics::kPageSize);
}

// The first pixel where two pages differ, as "x,y: a vs b", or "" when equal.
std::string FirstDifference(const Page& a, const Page& b) {
  for (int i = 0; i < platform::Graphics::kPageSize; ++i) {
    if (a[i] != b[i]) {
      return std::to_string(i % platform::Graphics::kWidth) + "," +
             std::to_string(i / platform::Graphics::kWidth) + ": " + std::to_string(a[i]) + " vs " +
             std::to_string(b[i]);
    }
  }
  return "";
}

int CountDifferences(const Page& a, const Page& b) {
  int n = 0;
  for (int i = 0; i < platform::Graphics::kPageSize; ++i) n += a[i] != b[i];
  return n;
}

// The background of every exercise screen, drawn in copy mode on page 0.
void DrawExerciseBackground() {
  SetExercisePalette();
  SetWriteMode(CopyPut);
  int16_t ox = kPlaneOriginX, oy = kPlaneOriginY;
  DrawGrid(15, 20, 15);
  DrawAxes(ox, oy, 20, 15, 12);
}

// ---- pixel frame ----

TEST(PlaneFrame, RoundingTakesHalvesAwayFromZero) {
  struct Case {
    double value;
    int rounded;
  } cases[] = {
      {2.5, 3},
      {-2.5, -3},
      {-2.4, -2},
      {2.4, 2},
      {0.5, 1},
      {-0.5, -1},
      {2.6, 3},
      {-2.6, -3},
      {0.0, 0},
      {-0.0, 0},
      {179.5, 180},
      {-7.5, -8},
      {1e12, 1000000000},
      {-1e12, -1000000000},
      {std::numeric_limits<double>::infinity(), 1000000000},
      {std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(RoundHalfAway(c.value), c.rounded) << c.value;
}

TEST(PlaneFrame, GivenPlaneCoordinatesWhenMappedThenTheWholePixelCoordinateIsRounded) {
  struct Case {
    double x, y;
    int px, py;
  } cases[] = {
      {0, 0, 320, 180},        {3, -2, 380, 210},    {-16, 12, 0, 0},
      {16, -12, 640, 360},     {1.5, 0.5, 350, 173},  // 172.5 rounds up
      {0, -0.5, 320, 188},                            // 187.5 rounds up
      {-0.125, 0, 318, 180},    // 317.5: the pixel coordinate is rounded, not the offset
      {-16.025, 12.5, -1, -8},  // -0.5 and -7.5 off the screen round away from zero
  };
  for (const Case& c : cases) {
    const platform::Point p = PlanePixel(320, 180, c.x, c.y);
    EXPECT_EQ(p.x, c.px) << c.x;
    EXPECT_EQ(p.y, c.py) << c.y;
    EXPECT_EQ(PlanePixelX(320, c.x), c.px);
    EXPECT_EQ(PlanePixelY(180, c.y), c.py);
  }
  const PlaneFrame shifted{300, 165};
  EXPECT_EQ(shifted.Pixel(1, 1).x, 320);
  EXPECT_EQ(shifted.Pixel(1, 1).y, 150);
}

// ---- grid and axes ----

TEST(PlaneGrid, GivenTheStandardStepsWhenTheGridIsDrawnThenWhiteLinesRuleAGreyScreen) {
  TestPlatform t;
  SetFillStyle(SolidFill, 3);
  DrawGrid(15, 20, 15);
  struct Case {
    int x, y, colour;
  } cases[] = {
      {0, 0, 7},     {10, 10, 7},    {639, 349, 7},  // grey between the lines
      {20, 100, 15}, {620, 349, 15}, {20, 0, 7},     // columns from row 1
      {100, 15, 15}, {100, 345, 15}, {0, 15, 7},     // rows from column 1
      {639, 15, 15}, {21, 16, 7},    {320, 180, 15},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PixelOn(t.graphics(), 0, c.x, c.y), c.colour) << c.x << "," << c.y;
  // Left behind: colour 15 and the solid grey fill.
  EXPECT_EQ(t.graphics().GetColor(), 15);
  Bar(20, 100, 20, 100);
  EXPECT_EQ(PixelOn(t.graphics(), 0, 20, 100), 7);
}

TEST(PlaneAxes, GivenTheStandardFrameWhenTheAxesAreDrawnThenTheyCrossAtTheOrigin) {
  TestPlatform t;
  SetWriteMode(CopyPut);
  int16_t ox = 320, oy = 180;
  DrawGrid(15, 20, 15);
  DrawAxes(ox, oy, 20, 15, 12);
  EXPECT_EQ(ox, 320);
  EXPECT_EQ(oy, 180);
  struct Case {
    int x, y, colour;
  } cases[] = {
      {320, 180, 4},  // the origin, under both unit vectors
      {330, 180, 4},  {340, 180, 4},  {332, 177, 4},  {332, 183, 4},  // i
      {320, 172, 4},  {320, 165, 4},  {317, 171, 4},  {323, 171, 4},  // j
      {319, 180, 12}, {341, 180, 12}, {1, 180, 12},   {639, 180, 12}, {0, 180, 7},
      {320, 181, 12}, {320, 164, 12}, {320, 200, 12}, {320, 0, 7},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PixelOn(t.graphics(), 0, c.x, c.y), c.colour) << c.x << "," << c.y;

  // The graduations in the Small font at size 2, in colour 1.
  EXPECT_TRUE(t.DrewText("0", 308, 176));  // left of the y axis
  EXPECT_TRUE(t.DrewText("0", 319, 182));  // under the x axis
  EXPECT_TRUE(t.DrewText("11", 308, 11));
  EXPECT_TRUE(t.DrewText("-5", 308, 251));
  EXPECT_TRUE(t.DrewText("-19", 308, 461));
  EXPECT_TRUE(t.DrewText("-15", 19, 182));
  EXPECT_TRUE(t.DrewText("-10", 119, 182));
  EXPECT_TRUE(t.DrewText("15", 619, 182));
  bool sawSmallFont = false;
  for (const std::string& line : t.texts())
    if (line == "page 0 at 119 182 font 2 size 2 colour 1: -10") sawSmallFont = true;
  EXPECT_TRUE(sawSmallFont);
  EXPECT_EQ(t.texts().size(), 31u + 31u);  // 11..-19 and -15..15

  // Left behind: colour 4 and the 8x8 font at size 2.
  EXPECT_EQ(t.graphics().GetColor(), 4);
  EXPECT_EQ(t.graphics().TextFont(), 0);
  EXPECT_EQ(t.graphics().TextSize(), 2);
}

TEST(PlaneAxes, GivenAnOriginOffTheGridWhenTheAxesAreDrawnThenItIsSnappedAndTheNumbersFollow) {
  // Snapped back to the standard origin.
  {
    TestPlatform t;
    int16_t ox = 333, oy = 194;
    DrawAxes(ox, oy, 20, 15, 12);
    EXPECT_EQ(ox, 320);
    EXPECT_EQ(oy, 180);
    EXPECT_TRUE(t.DrewText("0", 308, 176));
    EXPECT_EQ(PixelOn(t.graphics(), 0, 320, 100), 12);
  }
  // Another origin: the numbers are the plane coordinates of the grid lines.
  {
    TestPlatform t;
    int ox = 305, oy = 170;
    DrawAxes(ox, oy, 20, 15, 12);
    EXPECT_EQ(ox, 300);
    EXPECT_EQ(oy, 165);
    EXPECT_TRUE(t.DrewText("0", 288, 161));
    EXPECT_TRUE(t.DrewText("0", 299, 167));
    EXPECT_TRUE(t.DrewText("1", 319, 167));
    EXPECT_TRUE(t.DrewText("-12", 288, 341));
    EXPECT_EQ(PixelOn(t.graphics(), 0, 300, 100), 12);
    EXPECT_EQ(PixelOn(t.graphics(), 0, 100, 165), 12);
  }
}

TEST(PlaneGrid, GivenZeroStepsWhenGridAndAxesAreDrawnThenOnlyTheScreenAndAxesAppear) {
  // Nothing divides by a zero step: the grid has no lines and the axes no
  // graduations.
  TestPlatform t;
  int16_t ox = 320, oy = 180;
  DrawGrid(15, 0, 0);
  DrawAxes(ox, oy, 0, 0, 12);
  EXPECT_EQ(ox, 320);
  EXPECT_EQ(oy, 180);
  EXPECT_EQ(PixelOn(t.graphics(), 0, 20, 100), 7);
  EXPECT_EQ(PixelOn(t.graphics(), 0, 100, 15), 7);
  EXPECT_EQ(PixelOn(t.graphics(), 0, 320, 100), 12);
  EXPECT_TRUE(t.texts().empty());
}

// ---- lines from their coefficients ----

TEST(PlaneSlopeLine, GivenCoefficientsWhenDrawnThenTheSegmentRunsBetweenItsBorderPixels) {
  struct Case {
    const char* what;
    double dy, dx, p;
    int ox, oy;
    bool drawn;
    int x1, y1, x2, y2;  // the expected ends, pixels of the plane box border
  } cases[] = {
      {"y = x", 1, 1, 0, 320, 180, true, 80, 360, 560, 0},
      {"the diagonal of the box", 3, 4, 0, 320, 180, true, 0, 360, 640, 0},
      {"steep", 7, 1, 2, 320, 180, true, 280, 360, 349, 0},
      {"shallow", 1, 5, 3, 320, 180, true, 640, 87, 0, 183},
      {"negative slope", -2, 3, -1, 320, 180, true, 640, 355, 0, 35},
      {"negative both", -1, -2, 0.5, 320, 180, true, 640, 53, 0, 293},
      {"horizontal, half pixel", 0, 3, 0.5, 320, 180, true, 1, 173, 639, 173},
      {"horizontal, below", 0, -2, -0.5, 320, 180, true, 1, 188, 639, 188},
      {"null vector: horizontal", 0, 0, 2, 320, 180, true, 1, 150, 639, 150},
      {"vertical: the y axis", 5, 0, 4, 320, 180, true, 320, 0, 320, 439},
      {"corner (16, 12) on the top edge", 1, 1, -4, 320, 180, true, 160, 360, 640, 0},
      {"corner (16, -12) on the right edge", -1, 1, 4, 320, 180, true, 640, 360, 160, 0},
      {"corner (-16, 12) on the left edge", -1, 1, -4, 320, 180, true, 0, 0, 480, 360},
      {"corner (-16, -12) on the bottom edge", 1, 1, 4, 320, 180, true, 0, 360, 480, 0},
      // Thirds are not exact: the open end of the neighbouring edge also
      // passes next to the corner, and the corner alone is not the segment.
      {"through (-16, -12), p in thirds", 4, 3, 28.0 / 3, 320, 180, true, 0, 360, 360, 0},
      {"through (16, -12), p in thirds", -7, 3, 76.0 / 3, 320, 180, true, 640, 360, 434, 0},
      {"only touches (-16, 12)", 1, 1, 28, 320, 180, false, 0, 0, 0, 0},
      {"only touches (16, -12)", 1, 1, -28, 320, 180, false, 0, 0, 0, 0},
      {"only touches (-16, -12)", -1, 1, -28, 320, 180, false, 0, 0, 0, 0},
      {"misses the box", 1, 1, 40, 320, 180, false, 0, 0, 0, 0},
      {"misses, steep", -9, 1, -200, 320, 180, false, 0, 0, 0, 0},
      {"an intercept at infinity", 1, 1, std::numeric_limits<double>::infinity(), 320, 180, false,
       0, 0, 0, 0},
      {"another origin", 1, 2, 0, 300, 165, true, 620, 45, -20, 285},
  };
  for (const Case& c : cases) {
    TestPlatform t;
    SetActivePage(0);
    SetWriteMode(XorPut);
    DrawSlopeLine(c.dy, c.dx, c.p, 5, c.ox, c.oy);
    EXPECT_EQ(t.graphics().GetColor(), 5) << c.what;
    SetActivePage(1);
    SetColor(5);
    if (c.drawn) Line(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(FirstDifference(CopyOfPage(t.graphics(), 0), CopyOfPage(t.graphics(), 1)), "")
        << c.what;
  }
}

// ---- direction vectors and their lines ----

TEST(PlaneVector, GivenAVectorWhenDrawnTwiceInXorThenThePageIsRestored) {
  struct Case {
    int dy, dx, p, h;
  } cases[] = {
      {1, 1, 0, 0},                         // the starting line y = x, over the unit vector i
      {0, 0, 0, 0},                         // null vector at the origin
      {0, 0, 3, -2},                        // null vector elsewhere
      {3, 0, 0, 0},                         // vertical from the origin: the y axis
      {1, 0, 0, 0},                         // vertical over the unit vector j
      {-4, 0, 2, 3},                        // vertical, downwards, off the axis
      {0, 3, 0, 0},                         // horizontal on the x axis
      {0, -5, 0, 2},                        // horizontal on the x axis, leftwards across i
      {0, 4, 2, -1},                        // horizontal off the axis
      {2, 3, 0, -1},                        // a leg across the shaft of i from a start left of it
      {-1, -3, 0, 2},                       // a leg across the shaft of i from a start right of it
      {2, 1, 0, -1},                        // horizontal head on the head of i
      {2, 1, -1, -1},                       // vertical leg on the y axis across the shaft of j
      {-3, 2, 1, -2},                       // vertical leg on the y axis, downwards
      {-3, -4, 2, 1},                       // negative components
      {5, -2, -3, 4},    {30, 40, 5, -10},  // long: leaves the plane
      {-25, -33, 9, 12}, {7, 1, 6, 0},      // steep line leaving the top
  };
  for (const Case& c : cases) {
    TestPlatform t;
    DrawExerciseBackground();
    const Page before = CopyOfPage(t.graphics(), 0);
    SetWriteMode(XorPut);
    DrawVectorAndLine(c.dy, c.dx, c.p, c.h, 7, 320, 180);
    const Page drawn = CopyOfPage(t.graphics(), 0);
    EXPECT_GT(CountDifferences(before, drawn), 0)
        << c.dy << " " << c.dx << " " << c.p << " " << c.h;
    DrawVectorAndLine(c.dy, c.dx, c.p, c.h, 7, 320, 180);
    EXPECT_EQ(FirstDifference(before, CopyOfPage(t.graphics(), 0)), "")
        << c.dy << " " << c.dx << " " << c.p << " " << c.h;
  }
}

TEST(PlaneVector, GivenAVectorOverTheUnitVectorsWhenDrawnInXorThenItKeepsOneColourAllAlong) {
  // On the grid lines a horizontal leg shows yellow (14) and a vertical leg
  // blue (1); over the red unit vectors the colours are set so that they
  // still do.
  struct Probe {
    int x, y, colour;
  };
  struct Case {
    const char* what;
    int dy, dx, p, h;
    std::vector<Probe> probes;
    // clang-format off
  } cases[] = {
      {"y = x from the origin", 1, 1, 0, 0,
       {{325, 180, 14}, {335, 180, 14}, {334, 178, 14}, {334, 182, 14},  // leg and head on i
        {340, 170, 1}, {340, 175, 1},                                    // vertical leg
        {337, 171, 9}, {343, 171, 9}}},                                  // its head on grey
      {"from (-1, 0) across i", 2, 3, 0, -1,
       {{305, 180, 14}, {330, 180, 14}, {350, 180, 14}, {360, 170, 1}}},
      {"from (2, 0) leftwards across i", -1, -3, 0, 2,
       {{350, 180, 14}, {330, 180, 14}, {305, 180, 14}, {300, 190, 1}}},
      {"vertical leg across j", 2, 1, -1, -1,
       {{310, 195, 14}, {320, 190, 1}, {320, 175, 1}, {320, 168, 1},  // on the y axis
        {317, 171, 1}, {323, 171, 1}}},                               // head on the head of j
      {"vertical from the origin: its head on the head of j", 1, 0, 0, 0,
       {{317, 171, 1}, {323, 171, 1}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    TestPlatform t;
    DrawExerciseBackground();
    SetWriteMode(XorPut);
    DrawVectorAndLine(c.dy, c.dx, c.p, c.h, 7, 320, 180);
    for (const Probe& probe : c.probes)
      EXPECT_EQ(PixelOn(t.graphics(), 0, probe.x, probe.y), probe.colour)
          << c.what << " at " << probe.x << "," << probe.y;
  }
}

TEST(PlaneVector, GivenTheStartingLineWhenDrawnThenTheLineIsYEqualsXInTheLineColour) {
  // On a black page in copy mode each stroke shows its own colour.
  TestPlatform t;
  DrawVectorAndLine(1, 1, 0, 0, 7, 320, 180);
  EXPECT_EQ(PixelOn(t.graphics(), 0, 330, 180), 8);   // the shaft of i stroked last
  EXPECT_EQ(PixelOn(t.graphics(), 0, 334, 178), 10);  // head on the head of i
  EXPECT_EQ(PixelOn(t.graphics(), 0, 340, 170), 14);  // vertical leg
  EXPECT_EQ(PixelOn(t.graphics(), 0, 337, 171), 14);  // its head
  EXPECT_EQ(t.graphics().GetColor(), 8);
  SetActivePage(1);
  SetColor(7);
  Line(80, 360, 560, 0);
  SetActivePage(0);
  for (int y = 0; y < 160; ++y) {  // above the vector the page holds only the line
    for (int x = 0; x < 640; ++x)
      ASSERT_EQ(PixelOn(t.graphics(), 0, x, y), PixelOn(t.graphics(), 1, x, y)) << x << "," << y;
  }
}

TEST(PlaneVector, GivenNullVerticalOrAxisVectorsWhenDrawnThenOnlyTheirOwnPixelsChange) {
  // A null vector: two single pixels at its start, no line.
  {
    TestPlatform t;
    DrawExerciseBackground();
    const Page before = CopyOfPage(t.graphics(), 0);
    SetWriteMode(XorPut);
    DrawVectorAndLine(0, 0, 3, -2, 7, 320, 180);
    const Page after = CopyOfPage(t.graphics(), 0);
    EXPECT_EQ(CountDifferences(before, after), 1);
    EXPECT_EQ(PixelOn(t.graphics(), 0, 280, 135), 15 ^ 6 ^ 9);
  }
  // A vertical vector off the y axis: the vertical line x = 3 in the line
  // colour and no other line.
  {
    TestPlatform t;
    DrawVectorAndLine(2, 0, 0, 3, 5, 320, 180);
    EXPECT_EQ(PixelOn(t.graphics(), 0, 380, 1), 5);
    EXPECT_EQ(PixelOn(t.graphics(), 0, 380, 349), 5);
    EXPECT_EQ(PixelOn(t.graphics(), 0, 380, 0), 0);
    for (int y = 0; y < 350; ++y) {
      for (int x = 0; x < 640; ++x) {
        const bool nearVector = x >= 377 && x <= 383 && y >= 150 && y <= 180;
        if (x != 380 && !nearVector) {
          ASSERT_EQ(PixelOn(t.graphics(), 0, x, y), 0) << x << "," << y;
        }
      }
    }
    EXPECT_EQ(t.graphics().GetColor(), 5);
  }
  // A horizontal vector on the x axis: the axis itself in red, whatever the
  // line colour.
  {
    TestPlatform t;
    DrawVectorAndLine(0, -5, 0, 2, 7, 320, 180);
    EXPECT_EQ(PixelOn(t.graphics(), 0, 1, 180), 4);
    EXPECT_EQ(PixelOn(t.graphics(), 0, 639, 180), 4);
    EXPECT_EQ(t.graphics().GetColor(), 4);  // the axis is the last stroke
  }
}

// ---- point markers ----

TEST(PlanePointMarker, GivenAPointWhenMarkedThenASmallCrossIsDrawnAtItsPixel) {
  struct Case {
    int x, y, colour;
    bool shortForm;
    int px, py;
  } cases[] = {
      {2, -3, 0, false, 360, 225},
      {-5, 4, 12, true, 220, 120},
      {0, 0, 9, false, 320, 180},
  };
  for (const Case& c : cases) {
    TestPlatform t;
    SetFillStyle(SolidFill, 7);  // both pages grey, so that a black cross shows
    for (int page : {1, 0}) {
      SetActivePage(page);
      Bar(0, 0, 639, 349);
    }
    if (c.shortForm)
      DrawPointMarker(c.x, c.y, 320, 180);
    else
      DrawPointMarker(c.x, c.y, c.colour, 320, 180);
    EXPECT_EQ(t.graphics().GetColor(), c.colour);
    const Page page = CopyOfPage(t.graphics(), 0);
    // The expected cross on the other page, then the two compared.
    SetActivePage(1);
    SetFillStyle(SolidFill, c.colour);
    Bar(c.px - 3, c.py, c.px + 3, c.py);
    Bar(c.px, c.py - 3, c.px, c.py + 3);
    EXPECT_EQ(FirstDifference(page, CopyOfPage(t.graphics(), 1)), "") << c.x << "," << c.y;
  }
}

}  // namespace
