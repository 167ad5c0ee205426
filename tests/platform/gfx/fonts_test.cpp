/*
 * Judges the fonts by what they send to a painter that keeps the inked pixels, their bounds and
 * the number of calls. Draw converts a UTF-8 text to CP437 codes and sets it glyph by glyph, so
 * shape and advance are tested together. The bitmap font is held to exact cells, lines and pixel
 * blocks. The stroked fonts are held mainly to ranges of height, width and amount of ink, which
 * leave the shapes some freedom.
 */
#include "platform/gfx/fonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/gfx/cp437.h"

namespace platform {
namespace {

// Records what a font draws: dots as they come, strokes rasterised into
// pixels, and the bounds of all of it.
class RecordingPainter : public GlyphPainter {
 public:
  // The calls are counted apart from the pixels, so a font that puts the same dot twice shows up
  // as dotCalls greater than pixels.size().
  void Dot(int x, int y) override {
    ++dotCalls;
    Ink(x, y);
  }
  // Walks the line with an integer error term and inks both ends, so a stroke of no length still
  // gives one pixel. From (0, 0) to (3, 1) the term starts at 3 - 1 = 2 and the walk inks (0, 0),
  // (1, 0), (2, 1) and (3, 1).
  void Stroke(int x1, int y1, int x2, int y2) override {
    ++strokes;
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    for (int e = dx + dy;;) {
      Ink(x1, y1);
      if (x1 == x2 && y1 == y2) break;
      // Both conditions use the value from before either step, so one turn can move in x and in y
      // and make a diagonal step.
      const int e2 = 2 * e;
      if (e2 >= dy) e += dy, x1 += sx;
      if (e2 <= dx) e += dx, y1 += sy;
    }
  }
  bool Has(int x, int y) const { return pixels.count({x, y}) != 0; }

  // A set counts a pixel once however many strokes cross it, so its size measures visible ink.
  std::set<std::pair<int, int>> pixels;
  int dotCalls = 0, strokes = 0;
  // The bounds start inside out, so the first pixel sets all four. Without ink they keep these
  // values and their difference would overflow, so take heights and widths only of something that
  // was drawn.
  int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;

 private:
  void Ink(int x, int y) {
    pixels.insert({x, y});
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
  }
};

// Draws UTF-8 text the way the graphics layer does: one character after the
// other, each advancing by its width.
RecordingPainter Draw(int font, int size, int x, int y, const std::string& utf8) {
  RecordingPainter p;
  const Font& f = GetFont(font);
  // The fonts take one-byte codes, so é must become a single code before it is drawn. The width of
  // each glyph places the next one, which means that a wrong advance also moves all the ink after
  // it.
  for (char ch : Utf8ToCp437(utf8)) {
    const uint8_t c = static_cast<uint8_t>(ch);
    f.DrawChar(c, x, y, size, p);
    x += f.CharWidth(c, size);
  }
  return p;
}

// Gives the code of a single character. Any other length fails the test but lets it run on with
// the first byte, or 0 if there is none, because the ASSERT macros cannot be used in a function
// that returns a value.
uint8_t Code(const char* utf8) {
  const std::string cp = Utf8ToCp437(utf8);
  EXPECT_EQ(cp.size(), 1u) << utf8;
  return cp.empty() ? 0 : static_cast<uint8_t>(cp[0]);
}

// Pictures the window of w by h pixels at (x, y), so that a failed comparison can be read as a
// drawing. Ink outside the window does not appear, and a test that cares must check the bounds or
// the pixel count as well.
std::vector<std::string> Rows(const RecordingPainter& p, int x, int y, int w, int h) {
  std::vector<std::string> rows;
  for (int r = 0; r < h; ++r) {
    std::string row;
    for (int c = 0; c < w; ++c) row += p.Has(x + c, y + r) ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

// --- The bitmap font ------------------------------------------------------

TEST(BitmapFontTest, GivenTheLetterA_WhenDrawnAtSize1_ThenItShowsTheConsoleGlyphInItsCell) {
  const RecordingPainter p = Draw(kDefaultFont, 1, 10, 20, "A");
  const std::vector<std::string> expected = {
      "..###...", ".##.##..", "##...##.", "#######.",
      "##...##.", "##...##.", "##...##.", "........",
  };
  EXPECT_EQ(Rows(p, 10, 20, 8, 8), expected);
  // Each pixel is dotted once, and the bounds then rule out ink beyond the cell that Rows looked
  // at: 10 + 7 = 17 and 20 + 7 = 27.
  EXPECT_EQ(static_cast<size_t>(p.dotCalls), p.pixels.size());
  EXPECT_GE(p.minX, 10);
  EXPECT_LE(p.maxX, 17);
  EXPECT_GE(p.minY, 20);
  EXPECT_LE(p.maxY, 27);
}

// The runs of consecutive true values in `full`: each run is one line.
std::vector<std::pair<int, int>> Runs(const std::vector<bool>& full) {
  std::vector<std::pair<int, int>> runs;
  for (int i = 0; i < static_cast<int>(full.size()); ++i) {
    if (!full[i]) continue;
    // A run grows only when the index follows its last one directly: 0 1 1 0 1 gives {1, 2} and
    // {4, 4}.
    if (!runs.empty() && runs.back().second == i - 1)
      runs.back().second = i;
    else
      runs.push_back({i, i});
  }
  return runs;
}

TEST(BitmapFontTest, GivenTheDoubleLines_WhenDrawn_ThenTheyAreTwoSeparateFullLines) {
  // ═: two lines of full rows with blank between, and nothing else.
  const RecordingPainter h = Draw(kDefaultFont, 1, 0, 0, "═");
  std::vector<bool> fullRows;
  size_t inFullRows = 0;
  for (const std::string& row : Rows(h, 0, 0, 8, 8)) {
    fullRows.push_back(row == "########");
    if (fullRows.back()) inFullRows += 8;
  }
  const auto rowRuns = Runs(fullRows);
  ASSERT_EQ(rowRuns.size(), 2u);
  // A stray dot in a row that is not full would make the left side greater; two lines of one row
  // each give 16 on both sides.
  EXPECT_EQ(h.pixels.size(), inFullRows);

  // ║: the same with columns.
  const RecordingPainter v = Draw(kDefaultFont, 1, 0, 0, "║");
  std::vector<bool> fullColumns;
  size_t inFullColumns = 0;
  for (int c = 0; c < 8; ++c) {
    bool full = true;
    for (int r = 0; r < 8; ++r) full = full && v.Has(c, r);
    fullColumns.push_back(full);
    if (full) inFullColumns += 8;
  }
  ASSERT_EQ(Runs(fullColumns).size(), 2u);
  EXPECT_EQ(v.pixels.size(), inFullColumns);

  // ─ for contrast: a single line.
  const RecordingPainter single = Draw(kDefaultFont, 1, 0, 0, "─");
  std::vector<bool> singleRows;
  for (const std::string& row : Rows(single, 0, 0, 8, 8)) singleRows.push_back(row == "########");
  EXPECT_EQ(Runs(singleRows).size(), 1u);
}

TEST(BitmapFontTest, GivenTheCharactersOfTheTexts_WhenDrawn_ThenEachHasInk) {
  const std::string chars = "éèàùêâôîç°═║╔╗╚╝╦╬╣╠╩╟╫╢┼│─╤╪╧█▀▄↑↓→←ΓπΣ∞≡";
  for (char ch : Utf8ToCp437(chars)) {
    const uint8_t c = static_cast<uint8_t>(ch);
    // A character without a code would be drawn as '?', whose ink would let the next check pass
    // for the wrong glyph.
    ASSERT_NE(c, '?');
    RecordingPainter p;
    GetFont(kDefaultFont).DrawChar(c, 0, 0, 1, p);
    EXPECT_GT(p.pixels.size(), 2u) << "code " << int(c);
  }
  // The blanks.
  for (uint8_t c : {uint8_t{0}, uint8_t{' '}}) {
    RecordingPainter p;
    GetFont(kDefaultFont).DrawChar(c, 0, 0, 1, p);
    EXPECT_EQ(p.dotCalls, 0) << int(c);
  }
}

TEST(BitmapFontTest, GivenSize2_WhenDrawn_ThenEachPixelBecomesA2x2BlockIn16x16Cell) {
  const RecordingPainter one = Draw(kDefaultFont, 1, 0, 0, "A");
  const RecordingPainter two = Draw(kDefaultFont, 2, 100, 50, "A");
  std::set<std::pair<int, int>> expected;
  // Enlarges the size 1 glyph by hand: its pixel (2, 0) must cover x 104 to 105 and y 50 to 51.
  for (const auto& [x, y] : one.pixels)
    for (int dy = 0; dy < 2; ++dy)
      for (int dx = 0; dx < 2; ++dx) expected.insert({100 + 2 * x + dx, 50 + 2 * y + dy});
  EXPECT_EQ(two.pixels, expected);
  EXPECT_EQ(static_cast<size_t>(two.dotCalls), expected.size());

  const RecordingPainter block = Draw(kDefaultFont, 2, 100, 50, "█");
  // 16 * 16 = 256: the block fills its cell to the edges, so blocks set side by side leave no gap.
  EXPECT_EQ(block.pixels.size(), 256u);
  EXPECT_EQ(block.minX, 100);
  EXPECT_EQ(block.maxX, 115);
  EXPECT_EQ(block.minY, 50);
  EXPECT_EQ(block.maxY, 65);
}

TEST(BitmapFontTest, GivenAnySize_WhenMeasured_ThenCellsAre8nSquareAndSizesAreClamped) {
  const Font& f = GetFont(kDefaultFont);
  for (int n = 1; n <= 10; ++n) {
    EXPECT_EQ(f.CharWidth('i', n), 8 * n);
    EXPECT_EQ(f.CharWidth(Code("═"), n), 8 * n);
    EXPECT_EQ(f.Height(n), 8 * n);
    EXPECT_EQ(TextWidth(f, Utf8ToCp437("été"), n), 24 * n);
  }
  // Sizes below 1 count as 1 and sizes above 10 as 10, so 25 gives 8 * 10 = 80.
  EXPECT_EQ(f.CharWidth('A', 0), 8);
  EXPECT_EQ(f.CharWidth('A', 25), 80);
  EXPECT_EQ(TextWidth(f, "", 3), 0);
}

TEST(BitmapFontTest, GivenAnUnknownFontId_WhenAskedFor_ThenTheBitmapFontComes) {
  // Addresses are compared, so GetFont has to return the very same object and not an equal copy.
  EXPECT_EQ(&GetFont(7), &GetFont(kDefaultFont));
  EXPECT_EQ(&GetFont(-1), &GetFont(kDefaultFont));
  EXPECT_NE(&GetFont(kTriplexFont), &GetFont(kDefaultFont));
  EXPECT_NE(&GetFont(kSmallFont), &GetFont(kTriplexFont));
}

// --- The stroked fonts ----------------------------------------------------

TEST(StrokeFontTest,
     GivenTheTitleAtTriplex4_WhenDrawnInItsBlock_ThenItFitsWithCapsAbout30PixelsTall) {
  const std::string title = "VURIDI REZURUZ";
  // The text starts at x 208, and 208 + 262 = 470 is the right side of the block. The ink itself
  // is held strictly inside further down.
  EXPECT_LE(TextWidth(GetFont(kTriplexFont), title, 4), 262);
  const RecordingPainter p = Draw(kTriplexFont, 4, 208, 31, title);
  // Inside the block (205,30)-(470,65), with its frame left free.
  EXPECT_GT(p.minX, 205);
  EXPECT_LT(p.maxX, 470);
  EXPECT_GT(p.minY, 30);
  EXPECT_LT(p.maxY, 65);
  // Cap top a few pixels below the given y, capitals 29-30 pixels tall.
  EXPECT_GE(p.minY, 33);
  EXPECT_LE(p.minY, 34);
  // Both bounds are inked rows, hence the + 1. The title has capitals only, so no descender adds
  // to the height.
  EXPECT_GE(p.maxY - p.minY + 1, 29);
  EXPECT_LE(p.maxY - p.minY + 1, 31);
  EXPECT_GT(p.maxX - p.minX, 230);  // not squeezed either
}

TEST(StrokeFontTest, GivenTheScreenTexts_WhenMeasured_ThenTheyFitWhereTheScreensPutThem) {
  const Font& triplex = GetFont(kTriplexFont);
  const int tamik = TextWidth(triplex, "Tamik Zidu", 6);
  EXPECT_GE(tamik, 240);  // across the whole diamond, x 220..420
  // Starting at 180, the ink must begin left of the diamond's corner at 220 and end between the
  // other corner at 420 and the ring at 441, which limits its length both ways.
  const RecordingPainter p = Draw(kTriplexFont, 6, 180, 112, "Tamik Zidu");
  EXPECT_GE(p.minX, 180);
  EXPECT_LT(p.minX, 220);
  EXPECT_GT(p.maxX, 420);
  EXPECT_LT(p.maxX, 441);  // the registered mark rings x 441..455

  const int info = TextWidth(triplex, "INFORMATIONS", 4);
  EXPECT_GE(info, 220);
  EXPECT_LE(info, 260);

  const RecordingPainter r = Draw(kTriplexFont, 1, 210, 30, "R");
  const int capHeight = r.maxY - r.minY + 1;
  EXPECT_GE(capHeight, 10);
  EXPECT_LE(capHeight, 12);
  EXPECT_GE(r.minY, 30);
}

TEST(StrokeFontTest, GivenSmallSizes_WhenGraduationsAndLabelsAreDrawn_ThenTheyFitTheirPlaces) {
  const Font& small = GetFont(kSmallFont);
  EXPECT_LE(TextWidth(small, "-10", 2), 18);
  // Ink can reach past the advance of its glyph, so the 18 pixels are checked for the drawing as
  // well as for the measured width.
  const RecordingPainter g = Draw(kSmallFont, 2, 0, 0, "-10");
  EXPECT_LE(g.maxX - g.minX + 1, 18);

  struct Case {
    int size, minRows, maxRows;
  };
  for (const Case& c : {Case{2, 5, 6}, Case{3, 7, 8}}) {
    // All ten digits go into one record, so the rows run from the highest top to the lowest bottom
    // and a single digit that sticks out fails.
    const RecordingPainter d = Draw(kSmallFont, c.size, 0, 0, "0123456789");
    const int rows = d.maxY - d.minY + 1;
    EXPECT_GE(rows, c.minRows) << "size " << c.size;
    EXPECT_LE(rows, c.maxRows) << "size " << c.size;
  }
}

TEST(StrokeFontTest,
     GivenAStrokedFont_WhenDrawn_ThenTheInkRunsFromTheCapTopToTheDescenderOverHeight) {
  for (int font : {kTriplexFont, kSmallFont}) {
    const Font& f = GetFont(font);
    for (int size = 1; size <= 10; ++size) {
      // H supplies the cap top and p the descender, so one drawing spans the whole height.
      const RecordingPainter p = Draw(font, size, 0, 0, "Hp");
      EXPECT_NEAR(p.maxY - p.minY, f.Height(size), 1) << font << " size " << size;
      EXPECT_GE(p.minY, 0) << font << " size " << size;  // the cap top is below y
    }
  }
  EXPECT_NEAR(GetFont(kTriplexFont).Height(4), 39, 1);
}

TEST(StrokeFontTest, GivenGrowingSizes_WhenMeasured_ThenTextGrowsLikeTheBgiSteps) {
  for (int font : {kTriplexFont, kSmallFont}) {
    const Font& f = GetFont(font);
    int previous = 0;
    for (int size = 1; size <= 10; ++size) {
      const int w = TextWidth(f, "Mathématiques", size);
      // Each size must be strictly wider than the one before, so no two sizes may round to the
      // same width; starting from 0 also demands a width at size 1.
      EXPECT_GT(w, previous) << font << " size " << size;
      previous = w;
    }
    // Sizes are steps and not factors: going from 4 to 8 makes the text about 2.5 times as wide,
    // not twice. The 10 pixels leave room for rounding.
    EXPECT_NEAR(TextWidth(f, "Mathématiques", 8), 2.5 * TextWidth(f, "Mathématiques", 4), 10);
    EXPECT_EQ(f.CharWidth('M', 0), f.CharWidth('M', 1));
    EXPECT_EQ(f.CharWidth('M', 99), f.CharWidth('M', 10));
  }
}

TEST(StrokeFontTest,
     GivenAnAccentedLetter_WhenDrawn_ThenItHasMoreInkThanItsBaseLetterAndTheSameAdvance) {
  // î and ï drop the dot of the i: the accent must still outweigh it.
  const std::pair<const char*, char> pairs[] = {
      {"é", 'e'}, {"è", 'e'}, {"ê", 'e'}, {"ë", 'e'}, {"à", 'a'}, {"â", 'a'},
      {"ä", 'a'}, {"ù", 'u'}, {"û", 'u'}, {"ü", 'u'}, {"ô", 'o'}, {"ö", 'o'},
      {"î", 'i'}, {"ï", 'i'}, {"ç", 'c'}, {"É", 'E'}, {"Ç", 'C'}, {"Ä", 'A'},
      {"Ö", 'O'}, {"Ü", 'U'}, {"ñ", 'n'}, {"å", 'a'},
  };
  for (int font : {kTriplexFont, kSmallFont}) {
    const Font& f = GetFont(font);
    for (const auto& [accented, base] : pairs) {
      const RecordingPainter a = Draw(font, 4, 0, 0, accented);
      const RecordingPainter b = Draw(font, 4, 0, 0, std::string(1, base));
      // Since distinct pixels are counted, an accent lying wholly on top of its letter would add
      // nothing and fail here.
      EXPECT_GT(a.pixels.size(), b.pixels.size()) << font << " " << accented;
      EXPECT_EQ(f.CharWidth(Code(accented), 4), f.CharWidth(static_cast<uint8_t>(base), 4))
          << font << " " << accented;
    }
  }
}

TEST(StrokeFontTest, GivenTheDegreeSign_WhenDrawn_ThenASmallMarkSitsHighInTheLine) {
  for (int font : {kTriplexFont, kSmallFont}) {
    const RecordingPainter deg = Draw(font, 4, 0, 0, "°");
    const RecordingPainter o = Draw(font, 4, 0, 0, "o");
    // This also guarantees ink, without which the bounds compared next would mean nothing.
    ASSERT_GT(deg.strokes, 3) << font;
    // y grows downwards, so the whole sign must end above the middle of the o: were the o to run
    // from 20 to 40, the sign could reach 29 at most.
    EXPECT_LT(deg.maxY, o.maxY - (o.maxY - o.minY) / 2) << font;
  }
}

TEST(StrokeFontTest, GivenACodeWithoutAShape_WhenDrawn_ThenNothingIsDrawnAndItAdvancesLikeABlank) {
  for (int font : {kTriplexFont, kSmallFont}) {
    const Font& f = GetFont(font);
    for (uint8_t c : {uint8_t{0}, uint8_t{1}, uint8_t{' '}, Code("╬"), Code("█")}) {
      RecordingPainter p;
      f.DrawChar(c, 0, 0, 4, p);
      EXPECT_EQ(p.strokes, 0) << font << " code " << int(c);
      EXPECT_EQ(f.CharWidth(c, 4), f.CharWidth(' ', 4)) << font << " code " << int(c);
    }
    // Without this, widths of zero throughout would satisfy the comparisons above and words would
    // run together.
    EXPECT_GT(f.CharWidth(' ', 4), 0);
  }
}

TEST(StrokeFontTest, GivenAPosition_WhenTheTextMoves_ThenTheInkMovesByExactlyAsMuch) {
  const RecordingPainter a = Draw(kTriplexFont, 5, 0, 0, "Zidu");
  // The shape has to be rounded before the position is added. Rounding the sum could move single
  // pixels, especially with the negative y, as integer division rounds towards zero.
  const RecordingPainter b = Draw(kTriplexFont, 5, 37, -11, "Zidu");
  std::set<std::pair<int, int>> shifted;
  for (const auto& [x, y] : a.pixels) shifted.insert({x + 37, y - 11});
  EXPECT_EQ(b.pixels, shifted);
}

}  // namespace
}  // namespace platform
