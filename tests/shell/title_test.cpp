// The title screen and the legal notice shown at start-up.
#include "shell/title.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "support/test_platform.h"
#include "ui/screen.h"

namespace {

// A traced text line: "page P at X Y font F size S colour C: TEXT".
struct Traced {
  int page = 0, x = 0, y = 0, font = 0, size = 0, colour = 0;
  std::string text;
};
Traced Parse(const std::string& line) {
  Traced t;
  std::istringstream in(line);
  std::string word;
  in >> word >> t.page >> word >> t.x >> t.y >> word >> t.font >> word >> t.size >> word >>
      t.colour;
  const size_t colon = line.find(": ");
  t.text = line.substr(colon + 2);
  return t;
}

TEST(TitleScreen, DrawsTheBevelledDiamondAndTheBoldName) {
  TestPlatform t;
  TitleScreen();
  const auto& g = t.graphics();
  const int page = g.ActivePage();
  struct Case {
    int x, y, colour;
    const char* part;
  } cases[] = {
      {320, 80, 3, "face"},           {272, 103, 5, "upper-left bevel"},
      {272, 197, 4, "lower-left"},    {368, 197, 1, "lower-right"},
      {368, 103, 2, "upper-right"},   {100, 100, 7, "background"},
      {5, 100, 0, "frame"},           {634, 300, 0, "frame"},
      {2, 2, 7, "outside the frame"},
  };
  for (const Case& c : cases) EXPECT_EQ(PixelOn(g, page, c.x, c.y), c.colour) << c.part;
  // The name four times a pixel apart, in black Triplex at size 6.
  int names = 0;
  for (const std::string& line : t.texts()) {
    const Traced d = Parse(line);
    if (d.text != "Tamik Zidu") continue;
    ++names;
    EXPECT_EQ(d.font, TriplexFont);
    EXPECT_EQ(d.size, 6);
    EXPECT_EQ(d.colour, 0);
    EXPECT_TRUE((d.x == 180 || d.x == 181) && (d.y == 112 || d.y == 113)) << line;
  }
  EXPECT_EQ(names, 4);
  EXPECT_TRUE(t.DrewText("R", 445, 130));
  // The menu palette is in force.
  EXPECT_EQ(g.Register(3).g, 52);
}

// The extent of the black ink drawn by `draw` on a grey page.
struct Ink {
  int left = 640, top = 350, right = -1, bottom = -1;
};
template <typename F>
Ink InkOf(TestPlatform& t, F draw) {
  SetFillStyle(SolidFill, 7);
  Bar(0, 0, 639, 349);
  draw();
  Ink ink;
  const auto& g = t.graphics();
  for (int y = 0; y < 350; ++y)
    for (int x = 0; x < 640; ++x)
      if (PixelOn(g, g.ActivePage(), x, y) == 0) {
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
      }
  return ink;
}

void DrawBoldName() {
  SetColor(0);
  SetTextStyle(TriplexFont, HorizDir, 6);
  OutTextXY(180, 112, "Tamik Zidu");
  OutTextXY(181, 113, "Tamik Zidu");
}

TEST(TitleScreen, TheNameRunsAcrossTheDiamondAndTheCreditsStayInsideTheFrame) {
  TestPlatform t;
  TitleScreen();
  SetVisualPage(t.graphics().ActivePage());
  t.Shot("title");
  for (const std::string& line : t.texts()) {
    const Traced d = Parse(line);
    SetTextStyle(d.font, HorizDir, d.size);
    EXPECT_LT(d.x + TextWidth(d.text) - 1, 634) << line;
  }
  // The letters cross both corners of the diamond (x 220 to 420) and lie
  // between its top and bottom (y 50 to 250).
  const Ink ink = InkOf(t, DrawBoldName);
  EXPECT_LT(ink.left, 220);
  EXPECT_GT(ink.right, 420);
  EXPECT_GT(ink.top, 50);
  EXPECT_LT(ink.bottom, 250);
  EXPECT_LT(ink.top, 133);  // the registered mark sits beside the letters' top half
}

// The registered mark (its ring spans x 441 to 455) should stand clear of
// the name's last letter. With the present Triplex metrics at size 6 the
// name is 278 pixels wide and its "u" runs under the ring; enable this once
// the stroked font is recalibrated.
TEST(TitleScreen, TheNameEndsBeforeTheRegisteredMark) {
  TestPlatform t;
  const Ink ink = InkOf(t, DrawBoldName);
  EXPECT_LT(ink.right, 441);
}

TEST(NoticeScreen, OnlyEnterOrAClickLeaves) {
  struct Case {
    const char* script;
    bool leaves;
  } cases[] = {
      {"key Esc\nkey a\nkey Space\nkey Up\n", false},
      {"key Esc\nkey Enter\n", true},
      {"key x\nclick 600 20\n", true},
      {"click 5 5\n", true},
  };
  for (const Case& c : cases) {
    TestPlatform t(c.script);
    int16_t page = 0;
    uint8_t key = ' ';
    SetActivePage(0);
    const int status = t.RunUntilExit([&] { NoticeScreen(page, key); });
    EXPECT_EQ(t.platform().ScriptLeft(), 0u) << c.script;
    if (c.leaves) {
      EXPECT_EQ(status, -1) << c.script;
      EXPECT_EQ(key, 13) << c.script;
      // Shown on page 0; the next screen draws on page 1.
      EXPECT_EQ(page, 1) << c.script;
      EXPECT_EQ(t.graphics().ActivePage(), 1) << c.script;
      EXPECT_EQ(t.graphics().VisualPage(), 0) << c.script;
    } else {
      EXPECT_EQ(status, 3) << c.script;
      EXPECT_EQ(t.graphics().VisualPage(), 0) << c.script;
    }
  }
}

TEST(NoticeScreen, LeavesTheOtherPageForDrawingFromEitherPage) {
  TestPlatform t("key Enter\n");
  int16_t page = 1;
  uint8_t key = ' ';
  NoticeScreen(page, key);
  EXPECT_EQ(page, 0);
  EXPECT_EQ(t.graphics().VisualPage(), 1);
  EXPECT_EQ(t.graphics().ActivePage(), 0);
  int x = 0, y = 0;
  PointerPosition(x, y);
  EXPECT_EQ(x, 500);
  EXPECT_EQ(y, 320);
  EXPECT_EQ(t.platform().PointerPage(), 1);
}

TEST(NoticeScreen, LinesAtTheirPlacesAndTwoWhiteValuesOverBlanks) {
  TestPlatform t("key Enter\n");
  int16_t page = 0;
  uint8_t key = ' ';
  NoticeScreen(page, key);
  const auto& g = t.graphics();
  t.Shot("notice");

  SetTextStyle(DefaultFont, HorizDir, 1);
  const int rows[] = {20, 40, 60, 90, 110, 130, 150, 180, 200, 220, 240, 260, 280, 300, 320};
  int black = 0, white = 0;
  for (const std::string& line : t.texts()) {
    const Traced d = Parse(line);
    EXPECT_EQ(d.page, 0);
    EXPECT_EQ(d.font, DefaultFont);
    EXPECT_EQ(d.size, 1);
    EXPECT_LT(d.x + TextWidth(d.text) - 1, 635) << line;  // inside the frame
    if (d.colour == 0) {
      ++black;
      EXPECT_EQ(d.x, 30) << line;
      bool placed = false;
      for (int r : rows) placed = placed || r == d.y;
      EXPECT_TRUE(placed) << line;
    } else {
      ++white;
      EXPECT_EQ(d.colour, 15) << line;
      EXPECT_TRUE(d.y == 40 || d.y == 90) << line;
      // The line below leaves blanks where the value goes: no black ink in
      // the value's cells.
      const int width = TextWidth(d.text);
      for (int y = d.y; y < d.y + 8; ++y)
        for (int x = d.x; x < d.x + width; ++x)
          EXPECT_NE(PixelOn(g, 0, x, y), 0) << line << " at " << x << "," << y;
    }
  }
  EXPECT_EQ(black, 15);
  EXPECT_EQ(white, 2);
  EXPECT_EQ(PixelOn(g, 0, 4, 100), 0);  // the frame
  EXPECT_EQ(PixelOn(g, 0, 635, 100), 0);
  EXPECT_EQ(PixelOn(g, 0, 300, 345), 0);
  EXPECT_EQ(PixelOn(g, 0, 2, 2), 7);
}

}  // namespace
