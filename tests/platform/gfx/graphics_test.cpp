// The drawing operations the screens rely on, checked pixel by pixel.
#include "platform/gfx/graphics.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <utility>

#include "platform/gfx/fonts.h"

namespace {

using platform::Graphics;
using platform::Image;
using platform::Point;

int CountColour(const Graphics& g, int colour) {
  int n = 0;
  const uint8_t* p = g.Page(g.ActivePage());
  for (int i = 0; i < Graphics::kPageSize; ++i) n += p[i] == colour;
  return n;
}

std::vector<uint8_t> Snapshot(const Graphics& g) {
  const uint8_t* p = g.Page(g.ActivePage());
  return std::vector<uint8_t>(p, p + Graphics::kPageSize);
}

// A page with some of everything, so that XOR has something to combine with.
void Scribble(Graphics& g) {
  g.SetFillStyle(platform::kSolidFill, 7);
  g.Bar(0, 0, 639, 349);
  g.SetFillStyle(platform::kLtSlashFill, 9);
  g.Bar(100, 50, 300, 200);
  g.SetColor(4);
  g.Line(0, 0, 639, 349);
}

TEST(Graphics, LineDrawsEachPixelOnceFromStartToEnd) {
  struct Case {
    int x1, y1, x2, y2;
    int pixels;
  } cases[] = {
      {10, 10, 10, 10, 1}, {10, 10, 20, 10, 11}, {10, 20, 10, 10, 11},
      {0, 0, 30, 10, 31},  {5, 40, 15, 0, 41},   {100, 100, 90, 97, 11},
  };
  for (const Case& c : cases) {
    Graphics g;
    g.SetColor(15);
    g.SetWriteMode(platform::kXorPut);
    g.Line(c.x1, c.y1, c.x2, c.y2);
    // Drawn in XOR on black, a pixel visited twice would be black again.
    EXPECT_EQ(CountColour(g, 15), c.pixels) << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
    EXPECT_EQ(g.GetPixel(c.x1, c.y1), 15);
    EXPECT_EQ(g.GetPixel(c.x2, c.y2), 15);
  }
}

TEST(Graphics, LineIsTheSameWhicheverEndItStartsFrom) {
  Graphics a, b;
  a.SetColor(3);
  b.SetColor(3);
  a.Line(13, 7, 211, 143);
  b.Line(211, 143, 13, 7);
  EXPECT_EQ(Snapshot(a), Snapshot(b));
}

TEST(Graphics, XorStrokeTwiceRestoresEveryPixel) {
  Graphics g;
  Scribble(g);
  const auto before = Snapshot(g);
  g.SetWriteMode(platform::kXorPut);
  for (int colour : {1, 5, 14}) {
    g.SetColor(colour);
    g.Line(-50, 300, 700, 20);
    g.Rectangle(90, 40, 310, 210);
    g.Rectangle(5, 5, 6, 300);  // two columns: sides touch
    EXPECT_NE(Snapshot(g), before);
    g.Line(-50, 300, 700, 20);
    g.Rectangle(90, 40, 310, 210);
    g.Rectangle(5, 5, 6, 300);
    EXPECT_EQ(Snapshot(g), before) << "colour " << colour;
  }
}

TEST(Graphics, RectangleInXorKeepsItsCorners) {
  Graphics g;
  g.SetWriteMode(platform::kXorPut);
  g.SetColor(15);
  g.Rectangle(10, 10, 20, 15);
  for (auto [x, y] : {std::pair{10, 10}, {20, 10}, {10, 15}, {20, 15}})
    EXPECT_EQ(g.GetPixel(x, y), 15) << x << "," << y;
  EXPECT_EQ(CountColour(g, 15), 2 * 11 + 2 * 4);
}

TEST(Graphics, EverythingIsClippedAtTheScreenEdges) {
  Graphics g;
  g.SetColor(15);
  g.SetFillStyle(platform::kSolidFill, 15);
  g.Line(-100, 5, 10000, 5);
  EXPECT_EQ(CountColour(g, 15), 640);
  g.Bar(-10, 340, 700, 400);
  EXPECT_EQ(CountColour(g, 15), 640 + 640 * 10);
  g.PutPixel(640, 0, 15);
  g.PutPixel(-1, 0, 15);
  g.PutPixel(0, 350, 15);
  EXPECT_EQ(CountColour(g, 15), 640 + 640 * 10);
  EXPECT_EQ(g.GetPixel(-1, -1), 0);
  EXPECT_EQ(g.GetPixel(640, 349), 0);
  // A far line costs nothing and touches nothing.
  g.Line(-2000000000, -2000000000, -1999999000, 2000000000);
  EXPECT_EQ(CountColour(g, 15), 640 + 640 * 10);
}

TEST(Graphics, ThinSlashPatternIsTiedToScreenCoordinates) {
  Graphics g;
  g.SetFillStyle(platform::kSolidFill, 7);
  g.Bar(0, 0, 639, 349);
  g.SetFillStyle(platform::kLtSlashFill, 4);
  g.Bar(3, 5, 40, 30);    // starts off the 8-pixel grid
  g.Bar(41, 5, 100, 30);  // a neighbour continues the same slashes
  for (int y = 5; y <= 30; ++y)
    for (int x = 3; x <= 100; ++x) {
      const int want = (x % 8 == 7 - y % 8) ? 4 : 0;
      ASSERT_EQ(g.GetPixel(x, y), want) << x << "," << y;
    }
  EXPECT_EQ(g.GetPixel(2, 5), 7);
}

TEST(Graphics, Bar3DOutlinesInTheCurrentColourWithTheTopOnlyWhenAsked) {
  for (bool top : {false, true}) {
    Graphics g;
    g.SetColor(1);
    g.SetFillStyle(platform::kSolidFill, 14);
    g.Bar3D(10, 20, 30, 40, 0, top);
    EXPECT_EQ(g.GetPixel(10, 30), 1);  // left
    EXPECT_EQ(g.GetPixel(30, 30), 1);  // right
    EXPECT_EQ(g.GetPixel(20, 40), 1);  // bottom
    EXPECT_EQ(g.GetPixel(20, 20), top ? 1 : 14);
    EXPECT_EQ(g.GetPixel(20, 30), 14);  // inside
    EXPECT_EQ(g.GetPixel(31, 30), 0);
  }
}

TEST(Graphics, FloodFillTakesExactlyTheFourConnectedRegion) {
  // Given a diagonal line of colour 3 across a closed box
  Graphics g;
  g.SetColor(3);
  g.Rectangle(10, 10, 110, 60);
  g.Line(10, 10, 110, 60);  // steps diagonally: only a 4-connected fill stops at it
  // When the lower-left part is filled
  g.SetFillStyle(platform::kSolidFill, 9);
  g.FloodFill(20, 55, 3);
  // Then nothing of the upper-right part nor outside is touched
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 130; ++x) {
      const int c = g.GetPixel(x, y);
      const bool inBox = x > 10 && x < 110 && y > 10 && y < 60;
      if (!inBox) {
        ASSERT_NE(c, 9) << x << "," << y;
        continue;
      }
      if (c == 3) continue;
      // Below the diagonal pixels of the same column the fill reached.
      int lineY = -1;
      for (int yy = 11; yy < 60; ++yy)
        if (g.GetPixel(x, yy) == 3) lineY = yy;
      if (lineY < 0) continue;
      ASSERT_EQ(c, y > lineY ? 9 : 0) << x << "," << y;
    }
  EXPECT_GT(CountColour(g, 9), 2000);
}

TEST(Graphics, FloodFillWithAPatternCrossingItsOwnColours) {
  // Given a region whose pixels already hold the fill colour and the border
  // colour's neighbours, and a pattern that paints colour 0 between slashes
  Graphics g;
  g.SetFillStyle(platform::kLtSlashFill, 3);
  g.Bar(0, 0, 639, 349);  // slashes of colour 3 everywhere — colour 3 is not the border
  g.SetColor(5);
  g.Rectangle(100, 100, 200, 150);
  // When filled with slashes of colour 5, the border colour itself
  g.SetFillStyle(platform::kLtSlashFill, 5);
  g.FloodFill(150, 125, 5);
  // Then the fill ends and the inside shows the pattern exactly
  for (int y = 101; y < 150; ++y)
    for (int x = 101; x < 200; ++x)
      ASSERT_EQ(g.GetPixel(x, y), (x % 8 == 7 - y % 8) ? 5 : 0) << x << "," << y;
  EXPECT_EQ(g.GetPixel(99, 125), (99 % 8 == 7 - 125 % 8) ? 3 : 0);
}

TEST(Graphics, FloodFillCoversTheWholeScreen) {
  Graphics g;
  g.SetFillStyle(platform::kSolidFill, 6);
  g.FloodFill(320, 175, 15);
  EXPECT_EQ(CountColour(g, 6), Graphics::kPageSize);
  // Seeded on the border colour: nothing happens.
  g.SetFillStyle(platform::kSolidFill, 1);
  g.FloodFill(0, 0, 6);
  EXPECT_EQ(CountColour(g, 1), 0);
}

TEST(Graphics, FillPolyFillsAndOutlines) {
  Graphics g;
  g.SetColor(14);
  g.SetFillStyle(platform::kSolidFill, 3);
  g.FillPoly({{61, 15}, {91, 45}, {61, 75}, {31, 45}});
  EXPECT_EQ(g.GetPixel(61, 45), 3);
  EXPECT_EQ(g.GetPixel(61, 15), 14);
  EXPECT_EQ(g.GetPixel(91, 45), 14);
  EXPECT_EQ(g.GetPixel(31, 45), 14);
  EXPECT_EQ(g.GetPixel(32, 16), 0);
  // Inside the outline every pixel is filled: no holes along the edges.
  for (int y = 16; y < 75; ++y) {
    int left = -1, right = -1;
    for (int x = 30; x <= 92; ++x)
      if (g.GetPixel(x, y) == 14) {
        if (left < 0) left = x;
        right = x;
      }
    for (int x = left + 1; x < right; ++x) {
      if (g.GetPixel(x, y) != 14) {
        ASSERT_EQ(g.GetPixel(x, y), 3) << x << "," << y;
      }
    }
  }
}

TEST(Graphics, ArcGoesCounterClockwiseFromThePositiveXAxis) {
  Graphics g;
  g.SetColor(15);
  g.Arc(100, 100, 0, 90, 20);  // the upper-right quarter
  EXPECT_EQ(g.GetPixel(120, 100), 15);
  // 20 pixels across are 15 up: round on the 4:3 screen, as the plane's units
  EXPECT_EQ(g.GetPixel(100, 85), 15);
  EXPECT_EQ(g.GetPixel(100, 84), 0);
  EXPECT_EQ(g.GetPixel(80, 100), 0);
  EXPECT_EQ(g.GetPixel(100, 120), 0);
  for (int y = 101; y < 130; ++y)
    for (int x = 70; x < 130; ++x) ASSERT_EQ(g.GetPixel(x, y), 0);
}

TEST(Graphics, FullEllipseIsClosedAndHasItsRadii) {
  Graphics g;
  g.SetColor(15);
  g.Ellipse(448, 133, 0, 360, 7, 6);
  EXPECT_EQ(g.GetPixel(455, 133), 15);
  EXPECT_EQ(g.GetPixel(441, 133), 15);
  EXPECT_EQ(g.GetPixel(448, 127), 15);
  EXPECT_EQ(g.GetPixel(448, 139), 15);
  // Closed: a fill from the centre stays inside.
  g.SetFillStyle(platform::kSolidFill, 2);
  g.FloodFill(448, 133, 15);
  EXPECT_EQ(g.GetPixel(448, 133), 2);
  EXPECT_EQ(g.GetPixel(448, 145), 0);
  EXPECT_LT(CountColour(g, 2), 14 * 12);
}

TEST(Graphics, RegistersMapAndKeepTheirLowSixBits) {
  EXPECT_EQ(Graphics::RegisterOf(0), 0);
  EXPECT_EQ(Graphics::RegisterOf(5), 5);
  EXPECT_EQ(Graphics::RegisterOf(6), 20);
  EXPECT_EQ(Graphics::RegisterOf(7), 7);
  EXPECT_EQ(Graphics::RegisterOf(8), 56);
  EXPECT_EQ(Graphics::RegisterOf(9), 57);
  EXPECT_EQ(Graphics::RegisterOf(15), 63);
  Graphics g;
  // The standard colours to start with: brown, light grey, light blue, white.
  EXPECT_EQ((std::tuple{g.Register(20).r, g.Register(20).g, g.Register(20).b}),
            std::tuple(42, 21, 0));
  EXPECT_EQ((std::tuple{g.Register(7).r, g.Register(7).g, g.Register(7).b}),
            std::tuple(42, 42, 42));
  EXPECT_EQ((std::tuple{g.Register(57).r, g.Register(57).g, g.Register(57).b}),
            std::tuple(21, 21, 63));
  EXPECT_EQ((std::tuple{g.Register(63).r, g.Register(63).g, g.Register(63).b}),
            std::tuple(63, 63, 63));
  g.SetRGBPalette(2, 36, 252, 36);
  EXPECT_EQ((std::tuple{g.Register(2).r, g.Register(2).g, g.Register(2).b}),
            std::tuple(36, 60, 36));
  g.SetRGBPalette(5, 176, 0, 252);
  EXPECT_EQ((std::tuple{g.Register(5).r, g.Register(5).g, g.Register(5).b}), std::tuple(48, 0, 60));
}

TEST(Graphics, ShownPaletteFollowsRegistersAndBackground) {
  Graphics g;
  platform::Rgb shown[16];
  g.SetRGBPalette(57, 40, 40, 50);
  g.ShownPalette(shown);
  EXPECT_EQ(shown[9].r, 40 * 255 / 63 + 1);  // 6-bit values widened to 8 bits
  EXPECT_EQ(shown[0].r, 0);
  EXPECT_EQ(shown[15].g, 255);
  g.SetBkColor(9);
  g.ShownPalette(shown);
  EXPECT_EQ(shown[0].b, shown[9].b);
  EXPECT_EQ(shown[0].r, shown[9].r);
  g.SetBkColor(0);
  g.ShownPalette(shown);
  EXPECT_EQ(shown[0].b, 0);
}

TEST(Graphics, SavedImageComesBackUnchanged) {
  Graphics g;
  Scribble(g);
  Image saved;
  g.GetImage(205, 30, 470, 65, saved);
  EXPECT_EQ(saved.width, 266);
  EXPECT_EQ(saved.height, 36);
  EXPECT_GE(Graphics::ImageSize(205, 30, 470, 65), 266 * 36);
  const auto before = Snapshot(g);
  g.SetFillStyle(platform::kSolidFill, 1);
  g.Bar(200, 20, 480, 70);
  g.PutImage(205, 30, saved);
  const auto after = Snapshot(g);
  for (int y = 30; y <= 65; ++y)
    for (int x = 205; x <= 470; ++x)
      ASSERT_EQ(after[y * 640 + x], before[y * 640 + x]) << x << "," << y;
}

TEST(Graphics, PagesAreDrawnAndShownIndependently) {
  Graphics g;
  g.SetActivePage(1);
  g.SetVisualPage(0);
  g.PutPixel(3, 3, 12);
  EXPECT_EQ(g.Page(1)[3 * 640 + 3], 12);
  EXPECT_EQ(g.Page(0)[3 * 640 + 3], 0);
  EXPECT_EQ(g.VisualPage(), 0);
  g.SetActivePage(0);
  EXPECT_EQ(g.GetPixel(3, 3), 0);
}

TEST(Graphics, BitmapTextIsDrawnWithoutBackgroundAndMovesThePosition) {
  Graphics g;
  g.SetFillStyle(platform::kSolidFill, 7);
  g.Bar(0, 0, 100, 40);
  g.SetColor(0);
  g.SetTextStyle(platform::kDefaultFont, 0, 2);
  g.MoveTo(10, 10);
  g.OutText("AB");
  EXPECT_EQ(g.GetX(), 10 + 2 * 16);
  std::set<int> colours;
  for (int y = 10; y < 26; ++y)
    for (int x = 10; x < 42; ++x) colours.insert(g.GetPixel(x, y));
  EXPECT_EQ(colours, (std::set<int>{0, 7}));
  EXPECT_EQ(g.GetPixel(9, 9), 7);
  EXPECT_EQ(g.GetPixel(10, 27), 7);
}

// ---- the fast paths against plain pixel-by-pixel references --------------

// The pixels of the integer line walk from (x1, y1) to (x2, y2), every one
// of them, on the screen or not.
std::vector<Point> WalkLine(int x1, int y1, int x2, int y2) {
  if (x2 < x1 || (x2 == x1 && y2 < y1)) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  std::vector<Point> out;
  const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  for (int e = dx + dy;;) {
    out.push_back({x1, y1});
    if (x1 == x2 && y1 == y2) break;
    const int e2 = 2 * e;
    if (e2 >= dy) e += dy, x1 += sx;
    if (e2 <= dx) e += dx, y1 += sy;
  }
  return out;
}

TEST(Graphics, LinesLeavingTheScreenKeepThePixelsOfTheirWholeWalk) {
  // Lines through each edge and corner, shallow and steep, from either end,
  // ending one pixel in or out, and far away.
  const int cases[][4] = {
      {-30, 100, 50, 120},
      {-30, 100, 50, 20},
      {600, 10, 700, 40},
      {620, 300, 660, 349},
      {100, -40, 130, 60},
      {300, 330, 320, 390},
      {-10, -10, 30, 30},
      {630, 345, 650, 355},
      {-1, 0, 639, 349},
      {0, -1, 639, 350},
      {-5, 349, 644, 349},
      {639, -7, 639, 355},
      {-500, 174, 1140, 176},
      {320, -900, 322, 1250},
      {-3000, -2000, 3000, 2000},
      {50, 360, 700, -20},
      {640, 0, 700, 100},
      {-1, 0, -1, 349},
      {10, 350, 600, 350},
      {-69000, 100, 69000, 200},
      {-639, 5, 1, 6},
      {638, 348, 641, 351},
      // Shallow lines coming in through the top and bottom edges, steep ones
      // through the left and right edges: the first pixel on the screen is
      // found along the minor axis.
      {50, -30, 400, 20},
      {50, 380, 400, 330},
      {-30, 50, 20, 400},
      {620, 50, 660, 400},
      {-45, -7, 600, 90},
      {10, 355, 630, 349},
      {-2, 100, 1, 340},
      {637, -200, 642, 100},
  };
  for (const auto& c : cases) {
    for (bool reversed : {false, true}) {
      Graphics g;
      g.SetWriteMode(platform::kXorPut);
      g.SetColor(9);
      if (reversed)
        g.Line(c[2], c[3], c[0], c[1]);
      else
        g.Line(c[0], c[1], c[2], c[3]);
      std::vector<uint8_t> want(Graphics::kPageSize, 0);
      for (const Point& p : WalkLine(c[0], c[1], c[2], c[3]))
        if (p.x >= 0 && p.x < 640 && p.y >= 0 && p.y < 350) want[p.y * 640 + p.x] ^= 9;
      ASSERT_EQ(Snapshot(g), want)
          << c[0] << "," << c[1] << "-" << c[2] << "," << c[3] << (reversed ? " reversed" : "");
    }
  }
}

// The 4-connected area around (x, y) of pixels not of the border colour,
// found pixel by pixel.
std::vector<bool> AreaAround(const Graphics& g, int x, int y, int border) {
  std::vector<bool> in(Graphics::kPageSize, false);
  if (g.GetPixel(x, y) == border) return in;
  std::vector<Point> todo{{x, y}};
  in[y * 640 + x] = true;
  while (!todo.empty()) {
    const Point p = todo.back();
    todo.pop_back();
    for (auto [nx, ny] :
         {std::pair{p.x - 1, p.y}, {p.x + 1, p.y}, {p.x, p.y - 1}, {p.x, p.y + 1}}) {
      if (nx < 0 || ny < 0 || nx >= 640 || ny >= 350 || in[ny * 640 + nx]) continue;
      if (g.GetPixel(nx, ny) == border) continue;
      in[ny * 640 + nx] = true;
      todo.push_back({nx, ny});
    }
  }
  return in;
}

TEST(Graphics, FloodFillGoesRoundHolesAndIntoEveryBend) {
  // Shapes in the border colour 3 over a grey page with lines of other
  // colours: the fill must go back up and down past holes, teeth and turns.
  auto frame = [](Graphics& g) {
    g.SetFillStyle(platform::kSolidFill, 7);
    g.Bar(0, 0, 639, 349);
    g.SetColor(15);
    for (int x = 20; x < 640; x += 20) g.Line(x, 0, x, 349);
    g.SetColor(3);
    g.Rectangle(4, 3, 634, 345);
  };
  struct Shape {
    const char* name;
    void (*draw)(Graphics&);
    int seedX, seedY;
  } shapes[] = {
      {"ring with holes",
       [](Graphics& g) {
         g.Rectangle(100, 50, 500, 300);
         g.Rectangle(150, 100, 250, 200);
         g.Rectangle(300, 120, 450, 250);
         g.SetFillStyle(platform::kSolidFill, 3);
         g.Bar(200, 260, 220, 280);
       },
       120, 70},
      {"comb opening downwards",
       [](Graphics& g) {
         g.Line(50, 40, 600, 40);
         for (int x = 50; x <= 600; x += 50) g.Line(x, 40, x, 330);
       },
       75, 300},
      {"spiral",
       [](Graphics& g) {
         for (int k = 0; k < 6; ++k) {
           const int a = 20 + 25 * k;
           g.Line(a, a, 620 - a, a);
           g.Line(620 - a, a, 620 - a, 340 - a);
           g.Line(620 - a, 340 - a, a + 25, 340 - a);
           g.Line(a + 25, 340 - a, a + 25, a + 25);
         }
       },
       10, 170},
      {"diagonal frontiers",
       [](Graphics& g) {
         g.Line(4, 300, 634, 20);
         g.Line(4, 40, 634, 330);
         g.Line(320, 3, 330, 345);
       },
       600, 170},
  };
  struct Fill {
    int style, colour;
  } fills[] = {{platform::kSolidFill, 14},
               {platform::kLtSlashFill, 14},
               {platform::kSolidFill, 3},
               {platform::kLtSlashFill, 0}};
  for (const Shape& shape : shapes) {
    for (const Fill& fill : fills) {
      Graphics g;
      frame(g);
      g.SetColor(3);
      shape.draw(g);
      const auto before = Snapshot(g);
      const std::vector<bool> area = AreaAround(g, shape.seedX, shape.seedY, 3);
      g.SetFillStyle(fill.style, fill.colour);
      g.FloodFill(shape.seedX, shape.seedY, 3);
      const auto after = Snapshot(g);
      int filled = 0;
      for (int y = 0; y < 350; ++y)
        for (int x = 0; x < 640; ++x) {
          const int i = y * 640 + x;
          int want = before[i];
          if (area[i]) {
            ++filled;
            want = fill.style == platform::kSolidFill ? fill.colour
                                                      : (x % 8 == 7 - y % 8 ? fill.colour : 0);
          }
          ASSERT_EQ(after[i], want) << shape.name << ", fill " << fill.style << "/" << fill.colour
                                    << " at " << x << "," << y;
        }
      EXPECT_GT(filled, 5000) << shape.name;
    }
  }
}

TEST(Graphics, BarsPutTheirPatternWhateverTheWriteMode) {
  struct Case {
    int style, mode, x1, y1, x2, y2;
  } cases[] = {
      {platform::kSolidFill, platform::kCopyPut, 10, 10, 200, 40},
      {platform::kSolidFill, platform::kXorPut, 10, 10, 200, 40},
      {platform::kLtSlashFill, platform::kXorPut, 203, 41, 5, 12},
      {platform::kEmptyFill, platform::kXorPut, 30, 20, 90, 60},
      {platform::kLtSlashFill, platform::kCopyPut, -20, 330, 700, 400},
      {platform::kSolidFill, platform::kXorPut, 639, 349, 639, 349},
      {platform::kSolidFill, platform::kCopyPut, 640, 10, 700, 20},
  };
  for (const Case& c : cases) {
    Graphics g;
    Scribble(g);
    const auto before = Snapshot(g);
    g.SetWriteMode(c.mode);
    g.SetFillStyle(c.style, 11);
    g.Bar(c.x1, c.y1, c.x2, c.y2);
    const auto after = Snapshot(g);
    for (int y = 0; y < 350; ++y)
      for (int x = 0; x < 640; ++x) {
        const bool in = x >= std::min(c.x1, c.x2) && x <= std::max(c.x1, c.x2) &&
                        y >= std::min(c.y1, c.y2) && y <= std::max(c.y1, c.y2);
        int want = before[y * 640 + x];
        if (in) {
          want = c.style == platform::kSolidFill   ? 11
                 : c.style == platform::kEmptyFill ? 0
                                                   : (x % 8 == 7 - y % 8 ? 11 : 0);
        }
        ASSERT_EQ(after[y * 640 + x], want) << "case " << (&c - cases) << " at " << x << "," << y;
      }
  }
}

// Paints what a font draws, dot by dot, inside the screen.
class DotPainter : public platform::GlyphPainter {
 public:
  DotPainter(std::vector<uint8_t>& page, int colour) : page_(page), colour_(colour) {}
  void Dot(int x, int y) override {
    if (x >= 0 && y >= 0 && x < 640 && y < 350) page_[y * 640 + x] = static_cast<uint8_t>(colour_);
  }
  void Stroke(int, int, int, int) override {}

 private:
  std::vector<uint8_t>& page_;
  int colour_;
};

TEST(Graphics, BitmapTextCutAtTheEdgesKeepsEachGlyphDot) {
  const std::pair<int, int> places[] = {{-7, 5}, {-20, -9}, {600, 340}, {630, -3}, {100, 345}};
  for (int size : {1, 2, 3}) {
    for (auto [x, y] : places) {
      Graphics g;
      g.SetColor(13);
      g.SetTextStyle(platform::kDefaultFont, 0, size);
      g.OutTextXY(x, y, "AWé#");
      std::vector<uint8_t> want(Graphics::kPageSize, 0);
      DotPainter painter(want, 13);
      const platform::Font& font = platform::GetFont(platform::kDefaultFont);
      int px = x;
      for (unsigned char ch : std::string("AW\x82#")) {
        font.DrawChar(ch, px, y, size, painter);
        px += font.CharWidth(ch, size);
      }
      ASSERT_EQ(Snapshot(g), want) << "size " << size << " at " << x << "," << y;
    }
  }
}

}  // namespace
