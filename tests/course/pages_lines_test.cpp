// Course pages 1 to 8: coloured words over their blanks, the signs and
// subscripts where they belong, the figures inside their boxes in their
// drawing order, and a page that leaves nothing of the one before.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "course/course_pages.h"
#include "platform/gfx/cp437.h"
#include "platform/gfx/fonts.h"
#include "support/test_platform.h"

namespace {

using PageRoutine = void (*)();
const PageRoutine kPages[8] = {CoursePage1, CoursePage2, CoursePage3, CoursePage4,
                               CoursePage5, CoursePage6, CoursePage7, CoursePage8};

// One text of the 8x8 font as the trace gives it, in characters.
struct Written {
  int x, y, colour;
  std::string text;  // UTF-8
};

// The pixels of a text of the 8x8 font at size 1.
class DotSet : public platform::GlyphPainter {
 public:
  void Dot(int x, int y) override { dots.insert({x, y}); }
  void Stroke(int, int, int, int) override {}
  std::set<std::pair<int, int>> dots;
};

std::set<std::pair<int, int>> Dots(int x, int y, const std::string& utf8) {
  DotSet set;
  const std::string cp437 = platform::Utf8ToCp437(utf8);
  for (size_t k = 0; k < cp437.size(); ++k)
    platform::GetFont(0).DrawChar(static_cast<uint8_t>(cp437[k]), x + 8 * static_cast<int>(k), y, 1,
                                  set);
  return set.dots;
}

std::vector<Written> BitmapTexts(const TestPlatform& t) {
  std::vector<Written> out;
  for (const std::string& line : t.texts()) {
    int page = 0, x = 0, y = 0, font = 0, size = 0, colour = 0, n = 0;
    if (std::sscanf(line.c_str(), "page %d at %d %d font %d size %d colour %d:%n", &page, &x, &y,
                    &font, &size, &colour, &n) != 6 ||
        font != 0 || size != 1)
      continue;
    out.push_back({x, y, colour, line.substr(n + 1)});
  }
  return out;
}

bool DrewSmall(const TestPlatform& t, const std::string& text, int x, int y, int colour) {
  const std::string tail = " at " + std::to_string(x) + " " + std::to_string(y) +
                           " font 2 size 3 colour " + std::to_string(colour) + ": " + text;
  for (const std::string& line : t.texts())
    if (line.size() > tail.size() &&
        line.compare(line.size() - tail.size(), tail.size(), tail) == 0)
      return true;
  return false;
}

TEST(CourseLinesPages, ColouredWordsFallOnBlanksOrRepeatTheBlackText) {
  for (int p = 0; p < 8; ++p) {
    // Given a page drawn
    TestPlatform t;
    kPages[p]();
    const std::vector<Written> texts = BitmapTexts(t);
    // Then no pixel of a coloured text on the row of a black text touches a
    // pixel of the black one, unless it writes the same character in the
    // same cell (a word repeated in colour over the black line)
    for (const Written& black : texts) {
      if (black.colour != 0) continue;
      const std::string blackCp = platform::Utf8ToCp437(black.text);
      for (const Written& word : texts) {
        if (word.colour == 0 || word.y != black.y) continue;
        const std::string wordCp = platform::Utf8ToCp437(word.text);
        std::string kept = wordCp;  // the word without the characters it repeats
        for (size_t k = 0; k < wordCp.size(); ++k) {
          const int cx = word.x + 8 * static_cast<int>(k);
          if ((cx - black.x) % 8 != 0 || cx < black.x) continue;
          const size_t j = static_cast<size_t>((cx - black.x) / 8);
          if (j < blackCp.size() && blackCp[j] == wordCp[k]) kept[k] = ' ';
        }
        const auto blackDots = Dots(black.x, black.y, black.text);
        int touching = 0;
        for (const auto& d : Dots(word.x, word.y, platform::Cp437ToUtf8(kept)))
          if (blackDots.count(d) != 0) ++touching;
        EXPECT_EQ(touching, 0) << "page " << p + 1 << " row " << black.y << ": colour "
                               << word.colour << " \"" << word.text << "\" at x " << word.x
                               << " over \"" << black.text << "\"";
      }
    }
  }
}

TEST(CourseLinesPages, SignsSubscriptsAndWordsWhereTheyBelong) {
  struct Case {
    int page;
    const char* text;
    int x, y, colour;
    bool small;
  };
  const Case cases[] = {
      // page 1: the overstruck ≠ between xA and xB, and the Small subscripts
      {1, "=", 510, 37, 0, false},
      {1, "=", 514, 37, 0, false},
      {1, "/", 513, 37, 0, false},
      {1, "A", 109, 39, 0, true},
      {1, "B", 229, 39, 0, true},
      {1, "B", 485, 54, 14, true},
      {1, "A", 533, 69, 1, true},
      {1, " Soient A(x ;y ) et B(x ;y ) deux points distincts telsque x    x .", 20, 37, 0, false},
      {1, "coefficient directeur", 60, 87, 4, false},
      {1, "- -", 470, 242, 0, false},  // -2/3: the sign and a longer bar
      {2, "  -", 536, 220, 0, false},  // +6/5: a bar only
      {2, "' = 3", 505, 168, 5, false},
      // page 3: the circumflex of "meme" 3 pixels above its first e
      {3, "^", 158, 82, 0, false},
      {3, "  il en est de meme pour le vecteur      +    .", 30, 85, 0, false},
      {3, "__", 140, 54, 14, false},  // the vector mark over i
      {3, ">", 149, 58, 14, false},
      // page 4: no slope, no intercept for x - 3 = 0
      {4, "inexistant", 490, 138, 0, false},
      {4, "inexistante", 490, 156, 0, false},
      {4, " -2", 500, 296, 0, false},
      // page 5: the red circumflexes, the vector mark over j
      {5, "                                           ^", 20, 48, 4, false},
      {5, "                        ^", 20, 66, 4, false},
      {5, "__", 540, 39, 4, false},
      {5, ">", 549, 43, 4, false},
      {5, "-6", 543, 292, 5, false},
      {6, "                        ab' - ba' = 0 ", 20, 135, 4, false},
      {6, "__", 319, 80, 0, false},
      {6, ">", 328, 84, 0, false},
      {7, "                          m.m' = -1 ", 20, 142, 4, false},
      {7, "Exemple 1", 25, 185, 0, false},
      {8, "                        a.a' +  b.b' = 0 ", 20, 142, 4, false},
      {8, "Exemple 2", 25, 185, 0, false},
      {8, "C", 175, 275, 0, true},
  };
  for (const Case& c : cases) {
    TestPlatform t;
    kPages[c.page - 1]();
    const std::string line = std::string(" at ") + std::to_string(c.x) + " " + std::to_string(c.y);
    if (c.small) {
      EXPECT_TRUE(DrewSmall(t, c.text, c.x, c.y, c.colour))
          << "page " << c.page << line << ": " << c.text;
    } else {
      bool found = false;
      for (const Written& w : BitmapTexts(t))
        found = found || (w.x == c.x && w.y == c.y && w.colour == c.colour && w.text == c.text);
      EXPECT_TRUE(found) << "page " << c.page << line << " colour " << c.colour << ": " << c.text;
    }
  }
}

// The columns a stroked text inks, from its strokes.
class InkSpan : public platform::GlyphPainter {
 public:
  void Dot(int x, int) override { Take(x); }
  void Stroke(int x1, int, int x2, int) override {
    Take(x1);
    Take(x2);
  }
  void Take(int x) {
    left = std::min(left, x);
    right = std::max(right, x);
  }
  int left = 1 << 20, right = -(1 << 20);
};

TEST(CourseLinesPages, EachSubscriptOfPageOneSitsInTheBlankAfterItsLetter) {
  // Given page 1 drawn
  TestPlatform t;
  CoursePage1();
  const std::vector<Written> texts = BitmapTexts(t);
  int subscripts = 0;
  for (const std::string& line : t.texts()) {
    int page = 0, x = 0, y = 0, font = 0, size = 0, colour = 0, n = 0;
    if (std::sscanf(line.c_str(), "page %d at %d %d font %d size %d colour %d:%n", &page, &x, &y,
                    &font, &size, &colour, &n) != 6 ||
        font != 2 || size != 3 || y > 80)
      continue;
    // A Small text of the first rows: a subscript 2 pixels below its row
    const std::string text = platform::Utf8ToCp437(line.substr(n + 1));
    InkSpan ink;
    int pen = x;
    for (char c : text) {
      platform::GetFont(2).DrawChar(static_cast<uint8_t>(c), pen, y, size, ink);
      pen += platform::GetFont(2).CharWidth(static_cast<uint8_t>(c), size);
    }
    ++subscripts;
    SCOPED_TRACE(line);
    ASSERT_LE(ink.left, ink.right);
    // Then its ink lies in one cell of its row that every 8x8 text of the
    // row leaves blank, and that cell follows an x or a y
    const int cell = ink.left >= 20 ? (ink.left - 20) / 8 : -1;
    EXPECT_EQ(ink.right >= 20 ? (ink.right - 20) / 8 : -1, cell)
        << "ink from " << ink.left << " to " << ink.right;
    bool afterLetter = false;
    for (const Written& w : texts) {
      if (w.y != y - 2) continue;
      const std::string row = platform::Utf8ToCp437(w.text);
      for (int px = ink.left; px <= ink.right; ++px) {
        if (px < w.x || (px - w.x) / 8 >= static_cast<int>(row.size())) continue;
        EXPECT_EQ(row[(px - w.x) / 8], ' ') << "over \"" << w.text << "\" at column " << px;
      }
      const int before = (ink.left - w.x) / 8 - 1;
      if (ink.left >= w.x && before >= 0 && before < static_cast<int>(row.size()) &&
          (row[before] == 'x' || row[before] == 'y'))
        afterLetter = true;
    }
    EXPECT_TRUE(afterLetter);
  }
  // A and B after x and y, twice; B and A under x  -  x and y  -  y
  EXPECT_EQ(subscripts, 10);
}

TEST(CourseLinesPages, FiguresSitInTheirBoxesInDrawingOrder) {
  struct Case {
    int page, x, y, colour;
    const char* what;
  };
  const Case cases[] = {
      {1, 60, 260, 15, "white box left of the plane"},
      {1, 588, 210, 7, "grey text area"},
      {1, 175, 310, 12, "y axis of the plane"},
      {1, 105, 262, 12, "x axis of the plane"},
      {1, 175, 229, 14, "yellow arrow over the axis"},
      {1, 220, 250, 1, "blue arrow"},
      {1, 175, 251, 4, "unit vector drawn after the line (AB)"},
      {1, 240, 283, 0, "line (AB)"},
      {1, 20, 250, 0, "box outline"},
      {2, 160, 152, 14, "yellow arrow"},
      {2, 205, 170, 1, "blue arrow"},
      {2, 175, 160, 9, "light blue arrow on the axis"},
      {2, 150, 141, 5, "violet arrow"},
      {2, 175, 235, 12, "y axis"},
      {3, 190, 214, 14, "yellow arrow"},
      {3, 220, 208, 1, "blue arrow"},
      {3, 60, 230, 15, "white box"},
      {4, 220, 150, 0, "vertical line x = 3"},
      {4, 220, 110, 1, "vector j at A"},
      {4, 180, 277, 14, "vector i at A"},
      {4, 120, 277, 0, "horizontal line y = -2"},
      {4, 588, 63, 7, "grey text area of example 2"},
      {4, 588, 203, 7, "grey text area of example 3"},
      {4, 60, 185, 10, "background between the boxes"},
      {5, 220, 180, 0, "line (D)"},
      {5, 145, 180, 0, "line (D')"},
      {5, 220, 136, 1, "vector j on (D)"},
      {5, 145, 136, 1, "vector j on (D')"},
      {5, 200, 222, 14, "yellow arrow"},
      {5, 220, 233, 1, "blue arrow"},
      {5, 190, 310, 5, "violet arrow"},
      {5, 145, 290, 11, "light cyan arrow"},
      {6, 200, 138, 0, "frame around the formula"},
      {6, 325, 138, 0, "frame around the formula"},
      {6, 200, 186, 14, "yellow arrow"},
      {6, 220, 197, 1, "blue arrow"},
      {6, 190, 274, 5, "violet arrow"},
      {6, 145, 250, 11, "light cyan arrow"},
      {7, 325, 145, 0, "frame of page 7"},
      {7, 350, 145, 10, "no wider frame on page 7"},
      {7, 200, 196, 14, "yellow arrow"},
      {7, 220, 207, 1, "blue arrow"},
      {7, 190, 273, 5, "violet arrow"},
      {7, 205, 255, 11, "light cyan arrow"},
      {8, 350, 145, 0, "the wider frame of page 8"},
      {8, 200, 196, 14, "yellow arrow"},
      {8, 220, 207, 1, "blue arrow"},
      {8, 190, 273, 5, "violet arrow"},
      {8, 205, 255, 11, "light cyan arrow"},
  };
  for (const Case& c : cases) {
    TestPlatform t;
    SetActivePage(0);
    kPages[c.page - 1]();
    EXPECT_EQ(PixelOn(t.graphics(), 0, c.x, c.y), c.colour)
        << "page " << c.page << " (" << c.x << ", " << c.y << "): " << c.what;
  }
}

TEST(CourseLinesPages, APageDrawnOverAnotherLeavesNothingOfIt) {
  for (int p = 0; p < 8; ++p) {
    // Given the page drawn over the next one on page 0, and alone on page 1
    TestPlatform t;
    SetActivePage(0);
    kPages[(p + 1) % 8]();
    kPages[p]();
    SetActivePage(1);
    kPages[p]();
    // Then both pictures are the same
    int differ = 0;
    for (int y = 0; y < 350; ++y)
      for (int x = 0; x < 640; ++x)
        if (PixelOn(t.graphics(), 0, x, y) != PixelOn(t.graphics(), 1, x, y)) ++differ;
    EXPECT_EQ(differ, 0) << "page " << p + 1;
    SetVisualPage(1);
    t.Shot("course_page_" + std::to_string(p + 1));
  }
}

}  // namespace
