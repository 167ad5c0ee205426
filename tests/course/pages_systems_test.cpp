// Course pages 9 to 15: titles, page numbers, coloured words over their
// blanks, and the figures of the examples.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "course/course_pages.h"
#include "platform/bgi.h"
#include "support/test_platform.h"
#include "ui/screen.h"

namespace {

// Draws each of the course pages 9 to 15 on a fresh TestPlatform and checks it from two sides: the
// trace of drawn texts (place, font, size, colour, words) and the colour numbers of single pixels.
// Every test goes through DrawShown, so the pages are drawn under the same palette and left on the
// shown page. DrewIn looks for one exact trace line built by Line8x8, while ParseTexts splits the
// trace into fields for the test that lays texts over one another. The expected values sit in
// tables, one row per case.
struct PageCase {
  void (*draw)();
  int number;
  const char* title;
  int titleX;
};

// Titles repeat between pages (10 and 11, 13 to 15), so the number is what tells these rows apart
// in failure messages and screenshot names.
const PageCase kPages[] = {
    {CoursePage9, 9, "Système de deux équations à deux inconnues.", 110},
    {CoursePage10, 10, "Système de deux équations à deux inconnues.(Suite)", 70},
    {CoursePage11, 11, "Système de deux équations à deux inconnues.(Suite)", 70},
    {CoursePage12, 12, "Inéquations à deux inconnues.", 160},
    {CoursePage13, 13, "Inéquations à deux inconnues. (Suite)", 130},
    {CoursePage14, 14, "Inéquations à deux inconnues. (Suite)", 130},
    {CoursePage15, 15, "Inéquations à deux inconnues. (Suite)", 130},
};

// Draws a page under the palette the viewer gives it, and shows it.
void DrawShown(TestPlatform& t, void (*draw)()) {
  // Register 58 is the one colour 10 shows through; 50, 50, 50 is the light grey the viewer puts
  // behind its pages.
  SetRGBPalette(58, 50, 50, 50);
  SetExercisePalette();
  draw();
  // The pixel tests read the active page as well, so a page routine has to leave active the page
  // it drew on.
  SetVisualPage(t.graphics().ActivePage());
}

// Builds a trace line from " at " onwards and leaves out the display page, so a match does not
// depend on which page was drawn on. Line8x8(20, 230, 1, "y") gives " at 20 230 font 0 size 1
// colour 1: y". Despite the name, other fonts can be passed: the titles use Triplex.
std::string Line8x8(int x, int y, int colour, const std::string& text, int font = DefaultFont,
                    int size = 1) {
  std::ostringstream s;
  s << " at " << x << ' ' << y << " font " << font << " size " << size << " colour " << colour
    << ": " << text;
  return s.str();
}

// Whether the text was drawn at (x, y) in that colour, font and size.
bool DrewIn(const TestPlatform& t, int x, int y, int colour, const std::string& text,
            int font = DefaultFont, int size = 1) {
  const std::string want = Line8x8(x, y, colour, text, font, size);
  for (const std::string& line : t.texts()) {
    // Only the page number stands before the first " at ", so the same letters inside a text
    // cannot be taken for the position.
    const size_t at = line.find(" at ");
    // The comparison runs to the end of the line: leading and trailing blanks count, and a longer
    // text that merely starts with the wanted one does not match.
    if (at != std::string::npos && line.compare(at, std::string::npos, want) == 0) return true;
  }
  return false;
}

// The text is held as code points so that an index is a column of 8 pixels; in UTF-8 an "é" would
// take two places and shift everything after it.
struct Drawn {
  int x, y, font, colour;
  std::u32string text;
};

std::u32string Decode(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte tells how many bytes follow. For "é", C3 A9, one follows: the lead gives 3,
    // and (3 << 6) | 0x29 is 233, U+00E9.
    int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    // The test on the size stops a sequence cut short at the end of the string from reading past
    // it.
    for (int k = 1; k <= extra && i + k < s.size(); ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
    out.push_back(cp);
    i += 1 + extra;
  }
  return out;
}

std::vector<Drawn> ParseTexts(const TestPlatform& t) {
  std::vector<Drawn> out;
  for (const std::string& line : t.texts()) {
    Drawn d;
    int page, size;
    char rest[8];
    // The seventh conversion takes the colon itself, so a line of another shape yields fewer than
    // 7 and is skipped. The size is read but not kept.
    if (std::sscanf(line.c_str(), "page %d at %d %d font %d size %d colour %d%1[:]", &page, &d.x,
                    &d.y, &d.font, &size, &d.colour, rest) != 7)
      continue;
    // The first ": " is the separator after the colour, even when the text holds another one. Only
    // that one blank is skipped; the text's own leading blanks stay, since they set the columns.
    d.text = Decode(line.substr(line.find(": ") + 2));
    out.push_back(d);
  }
  return out;
}

TEST(CourseSystemsPages, WhenDrawnEachWritesItsTitleInDarkRedTriplexAndItsNumberInTheFooter) {
  for (const PageCase& c : kPages) {
    SCOPED_TRACE(c.number);
    // Given a fresh screen, when the page is drawn
    TestPlatform t;
    DrawShown(t, c.draw);
    // Then the title is at its place and the number at (620, 335) for one
    // digit, (612, 335) for two
    EXPECT_TRUE(DrewIn(t, c.titleX, 10, 4, c.title, TriplexFont));
    // Two digits start one 8-pixel cell further left, so the last digit stays at 620.
    EXPECT_TRUE(DrewIn(t, c.number < 10 ? 620 : 612, 335, 0, std::to_string(c.number)));
    EXPECT_TRUE(t.DrewText("Esc  : Quitter   Page", 440, 335));
    // The same name prefix serves pages 1 to 8 in their own test; the page numbers keep the
    // pictures apart.
    t.Shot("course_page_" + std::to_string(c.number));
  }
}

// Every coloured 8x8 text laid over a black one on the same row must fall
// on blanks of the black text or repeat its characters; the one exception
// is the "/" that turns an "=" into "≠".
TEST(CourseSystemsPages, WhenDrawnColouredWordsFallOnBlanksOrRepeatTheBlackText) {
  for (const PageCase& c : kPages) {
    SCOPED_TRACE(c.number);
    TestPlatform t;
    DrawShown(t, c.draw);
    const std::vector<Drawn> texts = ParseTexts(t);
    int overlays = 0;
    for (const Drawn& top : texts) {
      // Black texts are the ones laid under, and rows from 330 down belong to the footer.
      if (top.font != DefaultFont || top.colour == 0 || top.y >= 330) continue;
      for (const Drawn& under : texts) {
        if (under.font != DefaultFont || under.colour != 0 || under.y != top.y) continue;
        // Texts whose cells do not line up cannot be compared column by column, so such pairs are
        // passed over.
        if ((top.x - under.x) % 8 != 0) continue;
        // The division is exact after the test above, and negative when the coloured text starts
        // left of the black one.
        const int shift = (top.x - under.x) / 8;
        ++overlays;
        for (size_t i = 0; i < top.text.size(); ++i) {
          const char32_t mark = top.text[i];
          if (mark == U' ') continue;
          // Signed on purpose: with a negative shift an unsigned index would wrap round. Columns
          // outside the black text count as blanks below.
          const long j = static_cast<long>(i) + shift;
          const char32_t below =
              j >= 0 && j < static_cast<long>(under.text.size()) ? under.text[j] : U' ';
          // On row 246 of page 9 both texts start at 20, and the "/" at index 17 lies on the "="
          // at index 17 of the black line.
          EXPECT_TRUE(below == U' ' || below == mark || (mark == U'/' && below == U'='))
              << "row " << top.y << " colour " << top.colour << " column " << i;
        }
      }
    }
    // Elsewhere at least one pair must have been compared, or the loop above would pass without
    // checking anything.
    if (c.number != 13 && c.number != 15) {
      EXPECT_GT(overlays, 0);
    }
  }
}

// x is where the string starts, not its first visible character: the yellow "/" of page 9, behind
// 17 blanks from 20, appears at 156. The blanks are part of the match.
struct TextCase {
  void (*draw)();
  int x, y, colour;
  const char* text;
};

TEST(CourseSystemsPages, WhenDrawnKeyWordsAndSignsAreInTheirColours) {
  const TextCase cases[] = {
      // page 9: the "/" of "≠" in yellow over the black "=" of the sécantes row
      {CoursePage9, 20, 246, 0,
       " * Si a.b'- b.a' = 0  alors les droites (D) et (D') sont sécantes;"},
      {CoursePage9, 20, 246, 14, "                 /"},
      {CoursePage9, 20, 223, 9,
       "                       disjointes                 aucune solution"},
      {CoursePage9, 400, 74, 0, " a'x + b'y  =  c'   [2]  "},
      {CoursePage10, 290, 148, 9, " (S) n'admet aucune solution."},
      {CoursePage10, 290, 293, 1, "(S) admet une infinité de solutions."},
      {CoursePage10, 290, 263, 4, "          6 x - 3 y  = 3      x(-3)"},
      {CoursePage10, 25, 200, 0, "Exemple 2"},
      {CoursePage11, 290, 100, 14, "                                /"},
      {CoursePage11, 270, 120, 14, "                un seul couple solution "},
      {CoursePage11, 201, 155, 0, "   )"},
      {CoursePage11, 205, 155, 0, "(D'"},
      {CoursePage11, 118, 294, 0, "L'unique couple ( x ; y ) solution de (S) est : (-   ;   ) "},
      {CoursePage12, 20, 83, 8, "                          (frontière non comprise):"},
      {CoursePage12, 20, 155, 9, "                          au dessous de (D)"},
      {CoursePage12, 20, 230, 1, "                   y > mx+p  "},
      // page 13: the stacked fraction -2/3: numerator, denominator, bar, sign
      {CoursePage13, 528, 75, 0, "2"},
      {CoursePage13, 528, 85, 0, "3"},
      {CoursePage13, 514, 80, 0, "- -"},
      {CoursePage13, 404, 273, 0, "  -"},
      {CoursePage14, 20, 117, 8, "         (respectivement ax+by+c < 0 ) "},
      {CoursePage14, 268, 267, 4, "     0      0"},
      {CoursePage14, 167, 262, 4, "O"},
      {CoursePage15, 376, 150, 0, "        y - 4  < 0"},
      {CoursePage15, 25, 190, 0, "Exemple 5"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.text);
    // A new platform per case keeps a text drawn by an earlier page from satisfying this one.
    TestPlatform t;
    DrawShown(t, c.draw);
    EXPECT_TRUE(DrewIn(t, c.x, c.y, c.colour, c.text));
  }
}

// The colour is a palette number, not an RGB value, so these cases do not depend on the palette in
// force.
struct PixelCase {
  void (*draw)();
  int x, y, colour;
  const char* what;
};

// Pixels are read once the whole page is drawn, so where two shapes cross, the expected colour
// also fixes which is drawn last, as with the unit vector over the frontier on page 13.
TEST(CourseSystemsPages, WhenDrawnFiguresHaveTheirRegionsFrontiersAndMarks) {
  const PixelCase cases[] = {
      {CoursePage9, 390, 60, 0, "page 9: the brace of the system"},
      {CoursePage9, 300, 40, 10, "page 9: the page grey"},
      {CoursePage10, 150, 110, 0, "page 10: (D) drawn over the x axis"},
      {CoursePage10, 175, 230, 12, "page 10: the y axis of example 2"},
      {CoursePage10, 580, 160, 7, "page 10: the text area of example 1"},
      {CoursePage10, 30, 300, 15, "page 10: the white box of example 2"},
      {CoursePage11, 405, 192, 10, "page 11: the grey bar behind y = 5/23"},
      {CoursePage11, 500, 300, 0, "page 11: the frame of the final pair"},
      {CoursePage11, 110, 300, 7, "page 11: the area under the graph"},
      {CoursePage11, 250, 165, 0, "page 11: (D')"},
      {CoursePage12, 196, 235, 1, "page 12: the stroke of the blue >="},
      {CoursePage12, 319, 238, 9, "page 12: the stroke of the light blue <="},
      {CoursePage13, 110, 52, 1, "page 13: P1 above the line, blue"},
      {CoursePage13, 110, 150, 9, "page 13: P2 below the line, light blue"},
      {CoursePage13, 130, 150, 15, "page 13: the grid over P2"},
      {CoursePage13, 250, 131, 0, "page 13: the frontier"},
      {CoursePage13, 175, 94, 4, "page 13: the unit vector drawn after the frontier"},
      {CoursePage13, 535, 62, 1, "page 13: the P1 swatch"},
      {CoursePage13, 535, 112, 9, "page 13: the P2 swatch"},
      {CoursePage13, 120, 200, 14, "page 13: the sector, left part"},
      {CoursePage13, 165, 240, 14, "page 13: the sector, between the lines"},
      {CoursePage13, 240, 290, 7, "page 13: outside the sector"},
      {CoursePage13, 565, 202, 14, "page 13: the sector swatch"},
      {CoursePage14, 110, 210, 9, "page 14: the half-plane away from the origin"},
      {CoursePage14, 165, 250, 7, "page 14: the side of the origin left grey"},
      {CoursePage14, 287, 125, 8, "page 14: the stroke of <= on row 117"},
      {CoursePage14, 291, 176, 8, "page 14: the stroke of >= on row 171"},
      {CoursePage15, 215, 75, 14, "page 15: the triangle of example 4"},
      {CoursePage15, 200, 71, 14, "page 15: the included part of y = 4"},
      {CoursePage15, 120, 71, 0, "page 15: the rest of y = 4"},
      {CoursePage15, 498, 158, 0, "page 15: the stroke of <= on row 150"},
      {CoursePage15, 170, 280, 9, "page 15: the domain of example 5"},
      {CoursePage15, 120, 280, 7, "page 15: outside the domain of example 5"},
      {CoursePage15, 160, 250, 0, "page 15: the frontier x = -1"},
      {CoursePage15, 505, 202, 9, "page 15: the swatch of example 5"},
  };
  for (const PixelCase& c : cases) {
    SCOPED_TRACE(c.what);
    TestPlatform t;
    DrawShown(t, c.draw);
    EXPECT_EQ(PixelOn(t.graphics(), t.graphics().ActivePage(), c.x, c.y), c.colour);
  }
}

TEST(CourseSystemsPages, WhenDrawnEachBraceMeetsAtASinglePoint) {
  // Every brace of the pages, each size they use: (x, y) as given to the
  // brace, h its half-height, r the radius of its arcs.
  struct BraceCase {
    void (*draw)();
    int x, y, h, r;
    const char* what;
  };
  // The point lies r left of x: for page 9, column 386, looked for on rows 57 to 83.
  const BraceCase cases[] = {
      {CoursePage9, 390, 70, 13, 4, "page 9: the system (S)"},
      {CoursePage10, 361, 77, 11, 4, "page 10: (S) of example 1"},
      {CoursePage10, 355, 130, 11, 4, "page 10: (S') of example 1"},
      {CoursePage10, 361, 222, 11, 4, "page 10: (S) of example 2"},
      {CoursePage10, 355, 275, 11, 4, "page 10: (S') of example 2"},
      {CoursePage11, 361, 77, 11, 4, "page 11: (S)"},
      {CoursePage11, 352, 155, 11, 4, "page 11: (S')"},
      {CoursePage11, 352, 228, 11, 4, "page 11: (S'')"},
      {CoursePage13, 360, 266, 20, 4, "page 13: the system of example 2"},
      {CoursePage15, 360, 135, 22, 4, "page 15: the system of example 4"},
      {CoursePage15, 360, 265, 22, 4, "page 15: the system of example 5"},
  };
  for (const BraceCase& c : cases) {
    SCOPED_TRACE(c.what);
    TestPlatform t;
    DrawShown(t, c.draw);
    const platform::Graphics& g = t.graphics();
    const int page = g.ActivePage();
    // Any pixel of colour 0 counts, whatever drew it, so other black ink within the scanned
    // columns would upset the counts below.
    auto black = [&](int x, int y) { return PixelOn(g, page, x, y) == 0; };
    // Then nothing is left of the point, and the point is one pixel: two
    // arcs that crossed would end one above the other there
    int point = 0;
    for (int y = c.y - c.h; y <= c.y + c.h; ++y) {
      EXPECT_FALSE(black(c.x - c.r - 1, y)) << "left of the point, row " << y;
      EXPECT_FALSE(black(c.x - c.r - 2, y)) << "left of the point, row " << y;
      if (black(c.x - c.r, y)) ++point;
    }
    // Zero means the brace is missing or moved, two or more that its arcs end on different rows.
    EXPECT_EQ(point, 1);
    // And each row of the brace, from the top hook to the bottom one, holds
    // one unbroken run of pixels: a cross shows as two pieces on a row
    for (int y = c.y - c.h - c.r; y <= c.y + c.h + c.r; ++y) {
      // A run is counted at its left end, a black pixel with none before it. For page 9 this
      // covers rows 53 to 87, columns 386 to 394.
      int runs = 0;
      for (int x = c.x - c.r; x <= c.x + c.r; ++x)
        if (black(x, y) && !black(x - 1, y)) ++runs;
      // An empty row passes here, which is why the strokes are checked separately below.
      EXPECT_LE(runs, 1) << "row " << y;
    }
    // And the brace is there: its two straight strokes at x
    EXPECT_TRUE(black(c.x, c.y - c.h + 1));
    EXPECT_TRUE(black(c.x, c.y + c.h - 3));
  }
}

}  // namespace
