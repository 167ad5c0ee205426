// Fraction reduction and the equation writers: every piece of text at its
// own place.
#include "plane/equations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "support/test_platform.h"

namespace {

// The same type holds what a writer drew and what a case expects. x and y are the pixel
// coordinates given when the text was output, so a table entry such as {"x", X + 85, Y + 16}
// compares directly with a trace line.
struct Piece {
  std::string text;
  int x, y;
};

// The quotes make trailing blanks visible in a failure message. "y " and "y" are different pieces
// in the tables below, and without quotes the two would look alike.
std::string Show(const Piece& p) {
  return "\"" + p.text + "\" at " + std::to_string(p.x) + " " + std::to_string(p.y);
}

// The texts drawn so far, read back from the trace.
std::vector<Piece> Drawn(const TestPlatform& t) {
  std::vector<Piece> pieces;
  for (const std::string& line : t.texts()) {
    int page, x, y;
    // A trace line starts like "page 0 at 40 30 font 0 size 2 colour 1: y=". The result 3 means
    // that page, x and y were all read; the page is parsed to reach the coordinates and then
    // dropped. A line that does not match fails the test but does not stop the reading, so the
    // other pieces are still reported.
    if (std::sscanf(line.c_str(), "page %d at %d %d", &page, &x, &y) != 3) {
      ADD_FAILURE() << "unreadable trace line: " << line;
      continue;
    }
    // The search for ": " starts at " colour ", which stands before the separator, so the first
    // match is the separator even when the drawn text contains ": " itself, as "Résoudre le
    // système :" nearly does. Adding 2 steps over the colon and its blank, and blanks that belong
    // to the text stay in the piece.
    const size_t colon = line.find(": ", line.find(" colour "));
    pieces.push_back({line.substr(colon + 2), x, y});
  }
  return pieces;
}

// The pieces drawn, whatever their order, as comparable lines.
std::vector<std::string> Placed(const std::vector<Piece>& pieces) {
  std::vector<std::string> lines;
  for (const Piece& p : pieces) lines.push_back(Show(p));
  // Sorting both sides the same way makes the comparison independent of drawing order. Duplicates
  // are kept, so a piece drawn twice does not match a table that lists it once.
  std::sort(lines.begin(), lines.end());
  return lines;
}

// Cells of the 8x8 font as the writers' callers select it.
void EquationFont() {
  // Size 2 doubles the 8x8 font to cells of 16 pixels, the step that the expected columns are
  // built on. The call has to come after the TestPlatform of the case is created and before the
  // writer, because the writers are expected to draw in the style and colour they find.
  SetTextStyle(DefaultFont, HorizDir, 2);
  SetColor(1);
}

// Piece-after-piece writers: the pieces follow one another from the start
// point, each where the previous one ended, in cells of `cell` pixels.
void ExpectPiecesInARow(const std::vector<Piece>& drawn, const std::vector<std::string>& texts,
                        int x, int y, int cell) {
  // The assertion leaves this helper when the counts differ, so the loop below never indexes past
  // the end of drawn. It does not end the calling test, which goes on with its next case.
  ASSERT_EQ(drawn.size(), texts.size());
  for (size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(drawn[i].text, texts[i]) << "piece " << i;
    EXPECT_EQ(drawn[i].x, x) << "piece " << i << " " << texts[i];
    EXPECT_EQ(drawn[i].y, y) << "piece " << i << " " << texts[i];
    int chars = 0;
    // Counts characters, not bytes. In UTF-8 a continuation byte has the top bits 10, so it is
    // skipped: a "─" takes three bytes but adds 1 here and moves the next piece by one cell.
    for (unsigned char c : texts[i]) chars += (c & 0xC0) != 0x80;
    // With start 36 and cells of 16, the pieces "2", "x", "-3", "y" are expected at 36, 52, 68 and
    // 100: the two characters of "-3" move the "y" by 32.
    x += cell * chars;
  }
}

// Gives the equation as it reads on the screen. It relies on the pieces being in drawing order, so
// it must not be given a sorted list.
std::string Joined(const std::vector<Piece>& drawn) {
  std::string s;
  for (const Piece& p : drawn) s += p.text;
  return s;
}

// Anchor passed to the writers. The tables give each piece as an offset from it; because X and Y
// differ, a writer that swapped the two would miss its places.
constexpr int X = 21;
constexpr int Y = 13;

// ---- ReduceFraction ----

TEST(ReduceFraction, DividesByTheGreatestCommonDivisorKeepingTheSigns) {
  // The sign of each number is kept on that number: -12/-18 is divided by 6 into -2/-3, and 6/-4
  // into 3/-2. The denominator is therefore not made positive here, and a caller that needs that
  // must do it separately.
  struct Case {
    int num, den, wantNum, wantDen;
  } cases[] = {
      {4, 8, 1, 2},
      {-6, 6, -1, 1},
      {-9, 12, -3, 4},
      {36, 48, 3, 4},
      {9, 6, 3, 2},      // a correction's 9/6 is 3/2
      {-22, 11, -2, 1},  // and -22/11 is -2
      {9, 27, 1, 3},     // a factor met twice
      {27, 81, 1, 3},
      {-49, 98, -1, 2},
      {-12, -18, -2, -3},
      {6, -4, 3, -2},
      {23, 23, 1, 1},  // a factor above every small divisor
      {-105, 17, -105, 17},
      {391, 45, 391, 45},
      // Nothing happens with a zero: a zero slope keeps its vector's length.
      {0, 5, 0, 5},
      {5, 0, 5, 0},
      {0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // ReduceFraction changes its arguments in place, so it works on copies and the messages below
    // can still name the fraction that went in.
    int num = c.num, den = c.den;
    ReduceFraction(num, den);
    EXPECT_EQ(num, c.wantNum) << c.num << "/" << c.den;
    EXPECT_EQ(den, c.wantDen) << c.num << "/" << c.den;
  }
}

// ---- reduced-form writers ----

struct ReducedCase {
  // The slope is mNum/mDen and the intercept pNum/pDen, both possibly unreduced. The pieces in
  // want are listed in reading order, but their order does not matter to ExpectPlaced.
  int mNum, mDen, pNum, pDen;
  std::vector<Piece> want;
};

// Fails on a missing, an extra or a displaced piece alike. It looks at everything drawn since t
// was created, so each case needs its own platform; what names the case in the message.
void ExpectPlaced(const TestPlatform& t, const std::vector<Piece>& want, const std::string& what) {
  EXPECT_EQ(Placed(Drawn(t)), Placed(want)) << what;
}

// Text on the line stands at Y+16, numerators at Y+8 and denominators at Y+28. With a whole slope
// the bar is part of the text, and the numbers are placed on its cell: in "y = x+ ─" the bar is
// character 7 counted from 0, so it starts at X + 5 + 7*16 = X + 117, the column of the 5 and the
// 2. A stacked slope has fixed columns for its pieces instead.
TEST(WriteReducedEquation, GivenSlopeAndInterceptWhenWrittenThenEachPieceStandsInItsCell) {
  // clang-format off
  const ReducedCase cases[] = {
      // Integer slopes: no "1" in front of x, the intercept in the same text.
      {1, 1, 3, 1, {{"y = x+3", X + 5, Y + 16}}},
      {-1, 1, 3, 1, {{"y = -x+3", X + 5, Y + 16}}},
      {1, 1, 0, 1, {{"y = x", X + 5, Y + 16}}},
      {-1, 1, 0, 1, {{"y = -x", X + 5, Y + 16}}},
      {2, 1, -3, 1, {{"y = 2x-3", X + 5, Y + 16}}},
      {-2, 1, 6, 3, {{"y = -2x+2", X + 5, Y + 16}}},  // the intercept is reduced first
      // Zero slope.
      {0, 1, 6, 2, {{"y = 3", X + 5, Y + 16}}},
      {0, 1, 0, 1, {{"y = 0", X + 5, Y + 16}}},
      {0, 1, -5, 1, {{"y = -5", X + 5, Y + 16}}},
      // A horizontal line with a fractional intercept keeps its denominator.
      {0, 1, 7, 2, {{"y = ─", X + 5, Y + 16}, {"7", X + 69, Y + 8}, {"2", X + 69, Y + 28}}},
      {0, 1, -15, 4,
       {{"y = - ──", X + 5, Y + 16}, {"15", X + 101, Y + 8}, {"4", X + 101, Y + 28}}},
      // Integer slope, fractional intercept on the last character, the bar.
      {1, 1, 5, 2, {{"y = x+ ─", X + 5, Y + 16}, {"5", X + 117, Y + 8}, {"2", X + 117, Y + 28}}},
      {-1, 1, -5, 2,
       {{"y = -x- ─", X + 5, Y + 16}, {"5", X + 133, Y + 8}, {"2", X + 133, Y + 28}}},
      {3, 1, -7, 2, {{"y = 3x- ─", X + 5, Y + 16}, {"7", X + 133, Y + 8}, {"2", X + 133, Y + 28}}},
      // Stacked slope.
      {2, 3, -7, 3,
       {{"y = ", X + 5, Y + 16}, {"2", X + 64, Y + 8}, {"_", X + 64, Y + 10}, {"3", X + 64, Y + 28},
        {"x", X + 85, Y + 16}, {"─", X + 103, Y + 16}, {"─", X + 132, Y + 16},
        {"7", X + 132, Y + 8}, {"3", X + 132, Y + 28}}},
      {2, 3, 14, 6,
       {{"y = ", X + 5, Y + 16}, {"2", X + 64, Y + 8}, {"_", X + 64, Y + 10}, {"3", X + 64, Y + 28},
        {"x+", X + 85, Y + 16}, {"─", X + 132, Y + 16}, {"7", X + 132, Y + 8},
        {"3", X + 133, Y + 28}}},
      {2, 3, 25, 2,
       {{"y = ", X + 5, Y + 16}, {"2", X + 64, Y + 8}, {"_", X + 64, Y + 10}, {"3", X + 64, Y + 28},
        {"x+", X + 85, Y + 16}, {"──", X + 124, Y + 16}, {"25", X + 126, Y + 8},
        {"2", X + 133, Y + 28}}},
      {2, 3, 0, 1,
       {{"y = ", X + 5, Y + 16}, {"2", X + 64, Y + 8}, {"_", X + 64, Y + 10}, {"3", X + 64, Y + 28},
        {"x", X + 85, Y + 16}}},
      {5, 4, -1, 1,
       {{"y = ", X + 5, Y + 16}, {"5", X + 64, Y + 8}, {"_", X + 64, Y + 10}, {"4", X + 64, Y + 28},
        {"x-1", X + 85, Y + 16}}},
      // Negative stacked slope: the minus is a "_" in front.
      {-2, 3, 0, 1,
       {{"y = ", X + 5, Y + 16}, {"_", X + 62, Y + 10}, {"2", X + 88, Y + 8}, {"_", X + 88, Y + 10},
        {"3", X + 88, Y + 28}, {"x", X + 120, Y + 16}}},
      {-2, 3, 4, 1,
       {{"y = ", X + 5, Y + 16}, {"_", X + 62, Y + 10}, {"2", X + 88, Y + 8}, {"_", X + 88, Y + 10},
        {"3", X + 88, Y + 28}, {"x+4", X + 105, Y + 16}}},
      {-2, 3, -11, 2,
       {{"y = ", X + 5, Y + 16}, {"_", X + 62, Y + 10}, {"2", X + 88, Y + 8}, {"_", X + 88, Y + 10},
        {"3", X + 88, Y + 28}, {"x", X + 105, Y + 16}, {"─", X + 123, Y + 16},
        {"──", X + 144, Y + 16}, {"11", X + 146, Y + 8}, {"2", X + 152, Y + 28}}},
  };
  // clang-format on
  for (const ReducedCase& c : cases) {
    // A new platform for each case starts an empty trace; with a shared one the pieces of earlier
    // cases would count as extra.
    TestPlatform t;
    EquationFont();
    // The 99 is the abscissa, which matters for a vertical line. No case here has a zero slope
    // denominator and no expected piece contains 99, so a writer that used it by mistake would
    // fail.
    WriteReducedEquation(c.mNum, c.mDen, c.pNum, c.pDen, 99, X, Y);
    ExpectPlaced(t, c.want,
                 std::to_string(c.mNum) + "/" + std::to_string(c.mDen) + " " +
                     std::to_string(c.pNum) + "/" + std::to_string(c.pDen));
  }
}

// A zero slope denominator selects the vertical line. The text then comes from the fifth argument,
// -4, and the intercept 3/1 must not appear anywhere.
TEST(WriteReducedEquation, GivenZeroSlopeDenominatorWhenWrittenThenTheVerticalLine) {
  TestPlatform t;
  EquationFont();
  WriteReducedEquation(1, 0, 3, 1, -4, X, Y);
  // The vertical form starts at X + 40 here, whereas WriteVerticalEquation starts 5 pixels from
  // its anchor. The two are not interchangeable in a box.
  ExpectPlaced(t, {{"x = -4", X + 40, Y + 16}}, "vertical");
  // The style and colour set by EquationFont must still be in force when the text is drawn.
  EXPECT_NE(t.texts()[0].find("font 0 size 2 colour 1"), std::string::npos);
}

TEST(WriteVerticalEquation, WritesXEqualsTheAbscissaInOneText) {
  // A negative, a zero and a two-digit abscissa: zero is still written, as "x = 0", and the start
  // column does not depend on the length of the number. With the anchor (440, 280) the text stands
  // at 440 + 5 and 280 + 16.
  for (int n : {-4, 0, 12}) {
    TestPlatform t;
    EquationFont();
    WriteVerticalEquation(n, 440, 280);
    ExpectPlaced(t, {{"x = " + std::to_string(n), 445, 296}}, std::to_string(n));
  }
}

// Here the intercept p is a whole number and is written after the x as it is. The level takes part
// in choosing between a stacked and a decimal slope.
struct SimpleCase {
  int mNum, mDen, p, level;
  std::vector<Piece> want;
};

// Decimals are expected at level 1 when the slope is not whole and its denominator is 2, 4 or 5 in
// these cases; 2/3 has no finite decimal and stays stacked. The whole part drops the fraction and
// the sign is a piece of its own: -7/2 becomes "-", "3", ",", "5". That sign moves what follows by
// 6 pixels, so the whole part goes from X + 60 to X + 66, and an "x" after two decimals from X +
// 123 to X + 129.
TEST(WriteSimpleReducedEquation, GivenSlopeInterceptAndLevelWhenWrittenThenPiecesInTheirCells) {
  // clang-format off
  const SimpleCase cases[] = {
      {1, 1, 0, 0, {{"y = x", X + 5, Y + 16}}},
      {-1, 1, -3, 0, {{"y = -x-3", X + 5, Y + 16}}},
      {2, 1, 3, 0, {{"y = 2x+3", X + 5, Y + 16}}},
      {-1, 1, 2, 1, {{"y = -x+2", X + 5, Y + 16}}},  // integers stay integers at level 1
      {0, 4, -2, 0, {{"y = -2", X + 5, Y + 16}}},
      {0, 1, 0, 1, {{"y = 0", X + 5, Y + 16}}},
      // Fraction mode.
      {3, 2, 1, 0,
       {{"y =", X + 5, Y + 16}, {"3", X + 64, Y + 8}, {"_", X + 64, Y + 10}, {"2", X + 64, Y + 28},
        {"x+1", X + 85, Y + 16}}},
      {2, 3, 0, 1,  // denominator 3: no decimal even at level 1
       {{"y =", X + 5, Y + 16}, {"2", X + 64, Y + 8}, {"_", X + 64, Y + 10}, {"3", X + 64, Y + 28},
        {"x", X + 85, Y + 16}}},
      {-2, 3, -5, 0,
       {{"y =", X + 5, Y + 16}, {"_", X + 64, Y + 10}, {"2", X + 90, Y + 8}, {"_", X + 90, Y + 10},
        {"3", X + 90, Y + 28}, {"x-5", X + 120, Y + 16}}},
      {-3, 4, 2, 2,  // decimals only at level index 1
       {{"y =", X + 5, Y + 16}, {"_", X + 64, Y + 10}, {"3", X + 90, Y + 8}, {"_", X + 90, Y + 10},
        {"4", X + 90, Y + 28}, {"x+2", X + 120, Y + 16}}},
      {4, 2, 1, 1,  // an unreduced whole slope is not written "2,0"
       {{"y =", X + 5, Y + 16}, {"4", X + 64, Y + 8}, {"_", X + 64, Y + 10}, {"2", X + 64, Y + 28},
        {"x+1", X + 85, Y + 16}}},
      // Decimal mode.
      {3, 2, 1, 1,
       {{"y ", X + 5, Y + 16}, {"=", X + 24, Y + 16}, {"1", X + 60, Y + 16}, {",", X + 72, Y + 16},
        {"5", X + 84, Y + 16}, {"x+1", X + 104, Y + 16}}},
      {6, 5, -4, 1,
       {{"y ", X + 5, Y + 16}, {"=", X + 24, Y + 16}, {"1", X + 60, Y + 16}, {",", X + 72, Y + 16},
        {"2", X + 84, Y + 16}, {"x-4", X + 104, Y + 16}}},
      {3, 4, 0, 1,
       {{"y ", X + 5, Y + 16}, {"=", X + 24, Y + 16}, {"0", X + 60, Y + 16}, {",", X + 72, Y + 16},
        {"75", X + 84, Y + 16}, {"x", X + 123, Y + 16}}},
      {-1, 4, 0, 1,
       {{"y ", X + 5, Y + 16}, {"=", X + 24, Y + 16}, {"-", X + 48, Y + 16}, {"0", X + 66, Y + 16},
        {",", X + 78, Y + 16}, {"25", X + 90, Y + 16}, {"x", X + 129, Y + 16}}},
      {-3, 4, 2, 1,
       {{"y ", X + 5, Y + 16}, {"=", X + 24, Y + 16}, {"-", X + 48, Y + 16}, {"0", X + 66, Y + 16},
        {",", X + 78, Y + 16}, {"75", X + 90, Y + 16}, {"x+2", X + 129, Y + 16}}},
      {-7, 2, -6, 1,
       {{"y ", X + 5, Y + 16}, {"=", X + 24, Y + 16}, {"-", X + 48, Y + 16}, {"3", X + 66, Y + 16},
        {",", X + 78, Y + 16}, {"5", X + 90, Y + 16}, {"x-6", X + 110, Y + 16}}},
      // A large numerator keeps its decimals right (no overflow of 100·1001).
      {1001, 4, 0, 1,
       {{"y ", X + 5, Y + 16}, {"=", X + 24, Y + 16}, {"250", X + 60, Y + 16}, {",", X + 72, Y + 16},
        {"25", X + 84, Y + 16}, {"x", X + 123, Y + 16}}},
  };
  // clang-format on
  for (const SimpleCase& c : cases) {
    TestPlatform t;
    EquationFont();
    // The level comes last, after the anchor, while p stands before it. All of them are ints, so
    // the compiler does not notice a swap.
    WriteSimpleReducedEquation(c.mNum, c.mDen, c.p, X, Y, c.level);
    ExpectPlaced(t, c.want,
                 std::to_string(c.mNum) + "/" + std::to_string(c.mDen) + " p " +
                     std::to_string(c.p) + " level " + std::to_string(c.level));
  }
}

// The intercept is placed relative to the column of the "x". A plus belongs to the text "x+", but
// a minus is a separate "─" 18 pixels after the "x". The sign also touches the last column: under
// 5/2 the 2 stands at c0+48 after a plus and at c0+47 after a minus, and the tables keep that one
// pixel.
TEST(WriteWideReducedEquation, GivenNumbersOfOneToThreeDigitsWhenWrittenThenPiecesInTheirCells) {
  const int bx = 440, by = 12;  // a pupil's box
  // This column holds for positive slopes. After a negative stacked slope the "x" stands at bx +
  // 102 when an intercept follows, and at bx + 120 when there is none.
  const int c0 = bx + 85;       // after a positive stacked slope
  // Builds the expected list for slope 2/3: the five pieces of "y = 2/3" followed by those of the
  // tail. The cases that use it can then differ in the intercept alone.
  auto slope23 = [&](std::vector<Piece> tail) {
    std::vector<Piece> v = {{"y ", bx + 5, by + 16},
                            {"=", bx + 22, by + 16},
                            {"2", bx + 60, by + 8},
                            {"_", bx + 60, by + 10},
                            {"3", bx + 60, by + 28}};
    v.insert(v.end(), tail.begin(), tail.end());
    return v;
  };
  // clang-format off
  const ReducedCase cases[] = {
      // Integer slope with an integer intercept: "y", "=" and the rest.
      {3, 1, 5, 1, {{"y", bx + 5, by + 16}, {"=", bx + 22, by + 16}, {"3x+5", bx + 40, by + 16}}},
      {-12, 1, -7, 1,
       {{"y", bx + 5, by + 16}, {"=", bx + 22, by + 16}, {"-12x-7", bx + 40, by + 16}}},
      // The other integer slopes as in the reduced equation.
      {3, 1, 0, 1, {{"y = 3x", bx + 5, by + 16}}},
      {1, 1, -4, 1, {{"y = x-4", bx + 5, by + 16}}},
      {-1, 1, 0, 1, {{"y = -x", bx + 5, by + 16}}},
      {0, 1, 5, 1, {{"y = 5", bx + 5, by + 16}}},
      {0, 1, 7, 3, {{"y = ─", bx + 5, by + 16}, {"7", bx + 69, by + 8}, {"3", bx + 69, by + 28}}},
      // Stacked slopes: one-digit numbers at +60, longer ones at +50.
      {2, 3, 1, 1, slope23({{"x+1", c0, by + 16}})},
      {12, 7, 0, 1,
       {{"y ", bx + 5, by + 16}, {"=", bx + 22, by + 16}, {"12", bx + 50, by + 8},
        {"__", bx + 50, by + 10}, {"7", bx + 60, by + 28}, {"x", bx + 85, by + 16}}},
      {5, 12, -3, 1,
       {{"y ", bx + 5, by + 16}, {"=", bx + 22, by + 16}, {"5", bx + 60, by + 8},
        {"__", bx + 50, by + 10}, {"12", bx + 50, by + 28}, {"x-3", bx + 85, by + 16}}},
      {-3, 7, 0, 1,
       {{"y ", bx + 5, by + 16}, {"=", bx + 22, by + 16}, {"_", bx + 47, by + 10},
        {"3", bx + 79, by + 8}, {"_", bx + 79, by + 10}, {"7", bx + 79, by + 28},
        {"x", bx + 120, by + 16}}},
      {-15, 4, 2, 1,
       {{"y ", bx + 5, by + 16}, {"=", bx + 22, by + 16}, {"_", bx + 47, by + 10},
        {"15", bx + 69, by + 8}, {"__", bx + 69, by + 10}, {"4", bx + 79, by + 28},
        {"x+2", bx + 102, by + 16}}},
      {-2, 3, 7, 2,
       {{"y ", bx + 5, by + 16}, {"=", bx + 22, by + 16}, {"_", bx + 47, by + 10},
        {"2", bx + 79, by + 8}, {"_", bx + 79, by + 10}, {"3", bx + 79, by + 28},
        {"x+", bx + 102, by + 16}, {"─", bx + 149, by + 16}, {"7", bx + 149, by + 8},
        {"2", bx + 150, by + 28}}},
      // Intercept fractions: bars and denominators by the sizes of the numbers.
      {2, 3, 5, 2,
       slope23({{"x+", c0, by + 16}, {"─", c0 + 47, by + 16}, {"5", c0 + 47, by + 8},
                {"2", c0 + 48, by + 28}})},
      {2, 3, -5, 2,
       slope23({{"x", c0, by + 16}, {"─", c0 + 18, by + 16}, {"─", c0 + 47, by + 16},
                {"5", c0 + 47, by + 8}, {"2", c0 + 47, by + 28}})},
      {2, 3, 5, 12,
       slope23({{"x+", c0, by + 16}, {"──", c0 + 43, by + 16}, {"5", c0 + 47, by + 8},
                {"12", c0 + 41, by + 28}})},
      {2, 3, 35, 4,
       slope23({{"x+", c0, by + 16}, {"──", c0 + 39, by + 16}, {"35", c0 + 41, by + 8},
                {"4", c0 + 48, by + 28}})},
      {2, 3, 35, 12,
       slope23({{"x+", c0, by + 16}, {"──", c0 + 39, by + 16}, {"35", c0 + 41, by + 8},
                {"12", c0 + 41, by + 28}})},
      {2, 3, 135, 4,
       slope23({{"x+", c0, by + 16}, {"───", c0 + 39, by + 16}, {"135", c0 + 41, by + 8},
                {"4", c0 + 58, by + 28}})},
      {2, 3, -135, 4,
       slope23({{"x", c0, by + 16}, {"─", c0 + 18, by + 16}, {"───", c0 + 39, by + 16},
                {"135", c0 + 41, by + 8}, {"4", c0 + 57, by + 28}})},
      {2, 3, -135, 14,
       slope23({{"x", c0, by + 16}, {"─", c0 + 18, by + 16}, {"───", c0 + 39, by + 16},
                {"135", c0 + 41, by + 8}, {"14", c0 + 51, by + 28}})},
  };
  // clang-format on
  for (const ReducedCase& c : cases) {
    TestPlatform t;
    EquationFont();
    // This writer takes no abscissa, unlike WriteReducedEquation, and the table has no case with a
    // zero slope denominator.
    WriteWideReducedEquation(c.mNum, c.mDen, c.pNum, c.pDen, bx, by);
    ExpectPlaced(t, c.want,
                 std::to_string(c.mNum) + "/" + std::to_string(c.mDen) + " " +
                     std::to_string(c.pNum) + "/" + std::to_string(c.pDen));
  }
}

// ---- cartesian equations ----

TEST(WriteCartesianEquation, GivenCoefficientsWhenWrittenThenTermsFollowOneAnother) {
  // The equation is ax + by + c = 0. A term with a zero coefficient is left out. A coefficient of
  // 1 or -1 shows its sign but no number, in one text with the letter, as "+y" or "-x". Otherwise
  // a plus in front of a number is its own piece, while a minus is part of the number: "+", "4"
  // but "-3". The first term has no plus.
  struct Case {
    int a, b, c;
    std::vector<std::string> pieces;
  } cases[] = {
      {2, -3, 3, {"2", "x", "-3", "y", "+", "3", "=0"}},
      {0, 1, -3, {"y", "-3", "=0"}},
      {1, 1, 0, {"x", "+y", "=0"}},
      {-1, -1, 5, {"-x", "-y", "+", "5", "=0"}},
      {1, 0, -2, {"x", "-2", "=0"}},
      {0, -1, 0, {"-y", "=0"}},
      {0, 4, -8, {"4", "y", "-8", "=0"}},
      {3, 4, 1, {"3", "x", "+", "4", "y", "+", "1", "=0"}},
      {-6, 0, 18, {"-6", "x", "+", "18", "=0"}},
      {2, -1, 0, {"2", "x", "-y", "=0"}},
      {0, -5, 2, {"-5", "y", "+", "2", "=0"}},
  };
  for (const Case& c : cases) {
    TestPlatform t;
    EquationFont();
    WriteCartesianEquation(c.a, c.b, c.c, 36, 28);
    SCOPED_TRACE(std::to_string(c.a) + " " + std::to_string(c.b) + " " + std::to_string(c.c));
    // The step of 16 matches the size 2 selected by EquationFont; changing one requires changing
    // the other.
    ExpectPiecesInARow(Drawn(t), c.pieces, 36, 28, 16);
  }
}

TEST(WriteGivenCartesianEquation, GivenTheTargetAndSignWhenWrittenThenRowAndStartFollowTheNumbers) {
  // The line passes through (h, p) with direction (dx, dy), so a = dy, b = -dx and c = dx*p -
  // dy*h. For dy 3, dx 2, p 4, h -3 this gives 3, -2 and 8 + 9 = 17. The numbers are not reduced:
  // 0, 2, 6, 0 is written "-2y+12=0". With negate all three change sign, and the start column is
  // chosen from the numbers after that change.
  struct Case {
    int dy, dx, p, h;
    bool negate;
    const char* text;
    int startX;
  } cases[] = {
      {0, 1, 0, 0, false, "-y=0", 56},
      {0, 1, 0, 0, true, "y=0", 56},
      {2, 3, 1, 0, false, "2x-3y+3=0", 36},  // |c| < 10
      {2, 3, 1, 0, true, "-2x+3y-3=0", 36},
      {0, 2, 6, 0, false, "-2y+12=0", 36},     // a = 0
      {2, 3, 0, -5, false, "2x-3y+10=0", 36},  // p = 0
      {1, 4, 5, 0, false, "x-4y+20=0", 36},    // a = 1
      {3, 1, 12, 0, false, "3x-y+12=0", 36},   // b = -1
      {3, 1, 12, 0, true, "-3x+y-12=0", 36},   // b = 1
      {1, 2, 1, -3, false, "x-2y+5=0", 36},    // through (-3, 1)
      {2, 3, 5, 0, false, "2x-3y+15=0", 26},   // a > 0
      {-1, 3, 5, 0, false, "-x-3y+15=0", 26},  // a = -1
      {3, 2, 4, -3, false, "3x-2y+17=0", 26},
      {2, 3, 5, 0, true, "-2x+3y-15=0", 16},  // none of these
      {-6, 0, 2, 3, false, "-6x+18=0", 16},   // vertical x = 3
      // p = 0 with a large c: further left, to stay inside the box.
      {-5, 2, 0, -3, false, "-5x-2y-15=0", 16},
      {5, 2, 0, 3, true, "-5x+2y+15=0", 16},
  };
  for (const Case& c : cases) {
    TestPlatform t;
    EquationFont();
    CartesianSign sign;
    // A sign that is no longer pending is used as it stands, so the expected text does not depend
    // on the random generator.
    sign.signPending = false;
    sign.negateSign = c.negate;
    WriteGivenCartesianEquation(c.dy, c.dx, c.p, c.h, sign);
    const auto drawn = Drawn(t);
    EXPECT_EQ(Joined(drawn), c.text);
    // Must come before drawn[0] is read; with nothing drawn, the test stops here.
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn[0].x, c.startX) << c.text;
    EXPECT_EQ(drawn[0].y, 28) << c.text;
    // The writer receives the sign by reference and may settle a pending one. One already settled
    // has to come back unchanged.
    EXPECT_EQ(sign.negateSign, c.negate);
    EXPECT_FALSE(sign.signPending);
  }
}

// Given the longest given equations, when written in the answer box
// (10, 12)-(200, 60), then every pixel of the text lies inside the box.
TEST(WriteGivenCartesianEquation, GivenALongEquationThenItsPixelsStayInsideTheBox) {
  // The lengths are close to the limit: "-7x-6y-35=0" has 11 characters, and from column 16 its
  // cells end at 16 + 11*16 = 192, before the right edge at 200. "2x-3y+10=0" starts at 36 and its
  // 10 cells end at 196.
  const struct {
    int dy, dx, p, h;
  } cases[] = {{-5, 2, 0, -3}, {-7, 6, 0, -5}, {-7, 6, 7, 5}, {2, 3, 0, -5}};
  for (const auto& c : cases) {
    TestPlatform t;
    EquationFont();
    SetColor(1);
    CartesianSign sign;
    sign.signPending = false;
    sign.negateSign = false;
    WriteGivenCartesianEquation(c.dy, c.dx, c.p, c.h, sign);
    int lit = 0, outside = 0;
    // The box itself is not drawn here, so each pixel of colour 1 comes from the text. The scan
    // goes beyond the box on its four sides, and a pixel on the position of the frame counts as
    // outside too.
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 640; ++x)
        if (PixelOn(t.graphics(), 0, x, y) == 1) {
          ++lit;
          outside += x <= 10 || x >= 200 || y <= 12 || y >= 60;
        }
    // Without this check a writer that drew nothing would pass, since it would have no pixel
    // outside.
    EXPECT_GT(lit, 100) << Joined(Drawn(t));
    EXPECT_EQ(outside, 0) << Joined(Drawn(t));
  }
}

// Compares two platforms with the same seed. The first shows which numbers the seed gives; on the
// second the writer is called five times, and the next number shows how many it has used.
TEST(WriteGivenCartesianEquation, GivenANewExerciseThenTheSignIsDrawnOnceAndKeptForEveryRedraw) {
  bool sawPlain = false, sawNegated = false;
  for (uint32_t seed = 1; seed <= 16; ++seed) {
    // The draws this seed gives: the sign, then whatever comes next.
    int r, next;
    {
      TestPlatform::Settings s;
      s.seed = seed;
      TestPlatform reference(s);
      // A draw from 0 to 3 makes r negative and the equation is negated; 4 and above leave it as
      // it is. The value after it is kept for the check at the end.
      r = Random(8) - 4;
      next = Random(1000);
    }
    TestPlatform::Settings s;
    s.seed = seed;
    TestPlatform t(s);
    EquationFont();
    // A sign left at its defaults is still to be drawn, which the first call does. It is declared
    // outside the redraw loop so that the later calls find it settled; a new one for each redraw
    // could change the equation on the screen.
    CartesianSign sign;  // a new exercise
    const std::string expected = r < 0 ? "-2x+3y-15=0" : "2x-3y+15=0";
    for (int redraw = 0; redraw < 5; ++redraw) {
      // The trace keeps growing across the redraws. The number of texts before the call marks
      // where this redraw begins, which works because Drawn returns one piece for each line.
      const size_t before = t.texts().size();
      WriteGivenCartesianEquation(2, 3, 5, 0, sign);
      EXPECT_FALSE(sign.signPending);
      EXPECT_EQ(sign.negateSign, r < 0);
      const auto drawn = Drawn(t);
      EXPECT_EQ(Joined({drawn.begin() + before, drawn.end()}), expected)
          << "seed " << seed << " redraw " << redraw;
    }
    // If a redraw drew again, the generator would be further along and the next value would
    // normally differ from the one recorded after a single draw.
    EXPECT_EQ(Random(1000), next) << "only one draw for the whole exercise, seed " << seed;
    (r < 0 ? sawNegated : sawPlain) = true;
  }
  // Makes sure that the 16 seeds covered both signs; otherwise one of the two expected texts might
  // never have been compared.
  EXPECT_TRUE(sawPlain);
  EXPECT_TRUE(sawNegated);
}

TEST(WritePupilCartesianEquation, GivenThePupilsLineThenReducedAndStartedByTheLengthOfItsNumbers) {
  const int bx = 405, by = 12;
  struct Row {
    // The direction is reduced first and the constant is formed from it: 4, 6, 1, 0 becomes 2, 3
    // and the constant 3*1 = 3. The sign of an oblique direction is kept, so -2, -6 gives
    // "-x+3y-3=0". Horizontal and vertical lines are written with a positive coefficient 1
    // whatever the direction: -3, 0 with h = 2 gives "x-2=0".
    int dy, dx, p, h;
    const char* text;
    int startX;
  };
  const Row rows[] = {
      {4, 6, 1, 0, "2x-3y+3=0", bx + 35},
      {-2, -6, 1, 0, "-x+3y-3=0", bx + 35},
      {-3, 0, 5, 2, "x-2=0", bx + 35},
      {0, 5, -4, 0, "y+4=0", bx + 35},
      {12, 5, 3, 0, "12x-5y+15=0", bx + 30},
      {-12, 7, 3, 0, "-12x-7y+21=0", bx + 10},
      {-12, 7, 15, 0, "-12x-7y+105=0", bx + 5},
      {-120, 7, 15, 0, "-120x-7y+105=0", bx + 5},
      {-120, 17, 15, 0, "-120x-17y+255=0", bx + 1},
      {46, 69, 1, 0, "2x-3y+3=0", bx + 35},  // a common factor 23 too
      // Products beyond 16 bits are written as they are, not wrapped round.
      {1, 300, 200, 0, "x-300y+60000=0", bx + 1},
  };
  for (const Row& c : rows) {
    TestPlatform t;
    EquationFont();
    WritePupilCartesianEquation(c.dy, c.dx, c.p, c.h, bx, by);
    const auto drawn = Drawn(t);
    EXPECT_EQ(Joined(drawn), c.text);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn[0].x, c.startX) << c.text;
    // The baseline of the box is 20 pixels below its anchor, not 16 as in the reduced forms.
    EXPECT_EQ(drawn[0].y, by + 20) << c.text;
  }
}

// ---- systems ----

TEST(WriteSystemEquation, GivenALineOfTheSystemThenItsTermsFromColumn50WithBlanks) {
  // Each line is y = (a/b)x + p multiplied by b, written ax - by = -b*p: 3, 2, -1 gives 3x - 2y =
  // 2. When a is 0 the signs are turned so that y is positive, as in 0, -3, 2, which gives 3y = 6.
  // Unlike the cartesian form, a zero on the right is written.
  struct Case {
    int a, b, p;
    std::vector<std::string> pieces;
  } cases[] = {
      {2, 1, 3, {"2", "x ", "- y ", " = ", "-3"}},
      {-1, -2, 0, {"-x ", "+ ", "2", "y ", " = ", "0"}},
      {1, -1, 2, {"x ", "+ y ", " = ", "2"}},
      {0, -1, 4, {" y ", " = ", "4"}},
      {0, -3, 2, {"3", "y ", " = ", "6"}},
      {3, 2, -1, {"3", "x ", "-2", "y ", " = ", "2"}},
      {-1, 1, 0, {"-x ", "- y ", " = ", "0"}},
      {-4, 5, 2, {"-4", "x ", "-5", "y ", " = ", "-10"}},
  };
  for (const Case& c : cases) {
    TestPlatform t;
    SetTextStyle(DefaultFont, HorizDir, 1);  // as the systems write them
    WriteSystemEquation(c.a, c.b, c.p, 42);
    SCOPED_TRACE(std::to_string(c.a) + " " + std::to_string(c.b) + " " + std::to_string(c.p));
    // The blanks inside the pieces take up cells and set the spacing. For 2, 1, 3 the pieces start
    // at 50, 58, 74, 106 and 130, in cells of 8 because the size is 1. The writer is given the row
    // alone; the column 50 is its own.
    ExpectPiecesInARow(Drawn(t), c.pieces, 50, 42, 8);
    for (const std::string& line : t.texts())
      EXPECT_NE(line.find("font 0 size 1"), std::string::npos) << line;
  }
}

// ---- on the screen ----

struct Span {
  // Both ends belong to the span: a bar of one cell starting at 85 is {85, 100}.
  int x1, x2;
};
// x is the left edge of the first digit, and each digit takes a cell of 16 pixels.
struct Number {
  int x, digits;
};

// A stacked fraction written from anchor row y: the bar lit across `bar` on
// rows y+24 and y+25, nothing lit just above and below it, and the digits of
// the numerator (row y+8) and of the denominator (row y+28) inside the bar.
void ExpectStackedFraction(const platform::Graphics& g, int y, Span bar, Number num, Number den) {
  // Slope bars are drawn as "_" from y+10 and intercept bars as "─" from y+16. Both have to light
  // the same two rows, so one check serves for either kind.
  for (int px = bar.x1; px <= bar.x2; ++px) {
    EXPECT_EQ(PixelOn(g, 0, px, y + 24), 1) << "bar at " << px;
    EXPECT_EQ(PixelOn(g, 0, px, y + 25), 1) << "bar at " << px;
    for (int gap : {y + 23, y + 26}) EXPECT_NE(PixelOn(g, 0, px, gap), 1) << px << " " << gap;
  }
  // Takes the pixels of colour 1 in the cells of the number and requires each to lie between the
  // ends of the bar. The columns are bounded by the number, not by the bar, so that a digit
  // sticking out on either side is found.
  auto inside = [&](Number n, int top, const char* what) {
    int lit = 0;
    for (int py = top; py < top + 14; ++py)
      for (int px = n.x; px < n.x + 16 * n.digits - 2; ++px)  // a cell ends with two blank columns
        if (PixelOn(g, 0, px, py) == 1) {
          ++lit;
          EXPECT_TRUE(px >= bar.x1 && px <= bar.x2) << what << " sticks out at " << px;
        }
    // A number that was never drawn has no pixel outside the bar and would otherwise pass.
    EXPECT_GT(lit, 0) << what << " not drawn at " << n.x;
  };
  inside(num, y + 8, "numerator");
  inside(den, y + 28, "denominator");
}

TEST(EquationWriters, GivenAGreyScreenWhenSeveralEquationsAreDrawnThenBarsSpanTheirNumbers) {
  TestPlatform t;
  SetFillStyle(SolidFill, 7);
  Bar(0, 0, 639, 349);
  // Sets the colour back to 1 along with drawing the box, so the writer called next has the right
  // ink. It leaves the text style alone, which is why the style has to be selected separately.
  auto box = [](int x1, int y1, int x2, int y2) {
    SetFillStyle(SolidFill, 14);
    SetColor(1);
    Bar3D(x1, y1, x2, y2, 0, true);
  };
  EquationFont();
  // Left: the given equations of the exercises, in their own boxes.
  box(10, 12, 200, 60);
  CartesianSign sign{false, true};
  WriteGivenCartesianEquation(2, 3, 5, 0, sign);
  box(10, 72, 200, 120);
  WriteReducedEquation(2, 3, -7, 3, 0, 21, 73);
  box(10, 132, 200, 180);
  WriteReducedEquation(-2, 3, 25, 2, 0, 21, 133);
  box(10, 192, 200, 240);
  WriteSimpleReducedEquation(-1, 4, 0, 21, 193, 1);
  box(10, 252, 200, 300);
  // The system is written in size 1. EquationFont must be called again afterwards, for the large
  // brace and for the writers of the next boxes, whose places assume size 2.
  SetTextStyle(DefaultFont, HorizDir, 1);
  OutTextXY(20, 258, "Résoudre le système :");
  WriteSystemEquation(2, 1, 3, 272);
  WriteSystemEquation(-1, -2, 0, 282);
  EquationFont();
  OutTextXY(24, 274, "{");
  // Middle: pupils' boxes and the other forms.
  box(220, 12, 410, 60);
  WriteWideReducedEquation(-15, 4, -135, 14, 220, 12);
  box(220, 72, 410, 120);
  WriteWideReducedEquation(12, 7, 5, 12, 220, 72);
  box(220, 132, 410, 180);
  WriteReducedEquation(1, 1, -5, 2, 0, 220, 133);
  box(220, 192, 435, 240);
  WritePupilCartesianEquation(-12, 7, 15, 0, 220, 192);
  box(220, 252, 410, 300);
  WriteSimpleReducedEquation(3, 2, 1, 220, 253, 0);
  // Right.
  box(440, 12, 630, 60);
  WriteReducedEquation(1, 0, 0, 1, -4, 440, 13);
  box(440, 72, 630, 120);
  WriteReducedEquation(0, 1, -15, 4, 0, 440, 73);
  box(440, 132, 630, 180);
  WriteSimpleReducedEquation(-7, 2, -6, 440, 133, 1);
  // Bars under their numerators and over their denominators, the numbers
  // within the bar, a clear row between bar and digits.
  const auto& g = t.graphics();
  // The places follow from the tables above. With the anchor column 21 the slope bar starts at 21
  // + 64 = 85 and the intercept bar at 21 + 132 = 153, each one cell wide.
  ExpectStackedFraction(g, 73, {85, 100}, {85, 1}, {85, 1});     // 2 over 3
  ExpectStackedFraction(g, 73, {153, 168}, {153, 1}, {153, 1});  // 7 over 3
  ExpectStackedFraction(g, 12, {289, 320}, {289, 2}, {299, 1});  // 15 over 4
  // After the negative slope the "x" stands at 220 + 102 = 322. The bar starts 39 further on, at
  // 361, and its three cells end at 408; 135 starts at 322 + 41 = 363 and 14 at 322 + 51 = 373.
  ExpectStackedFraction(g, 12, {361, 408}, {363, 3}, {373, 2});  // 135 over 14
  t.Shot("equations");
}

// These functions return the text and draw nothing, so no platform is needed. RationalText moves
// the sign to the front, 6/-4 giving "-3/2", where ReduceFraction leaves 3/-2. LineThroughText
// takes dy, dx, x0, y0 in that order: 2, 3, 3, -3 has slope 2/3 and intercept -3 - 2 = -5. With dx
// = 0 it gives the vertical line, and with dy = 0 as well the text for a null vector.
TEST(EquationTexts, GivenNumbersThenOneLineWithoutBlanksReducedAsTheWritersReduce) {
  struct Case {
    // got is computed while the table is built, so the functions have all run before the first
    // comparison.
    std::string got, want;
  } cases[] = {
      {RationalText(6, -4), "-3/2"},
      {RationalText(0, 13), "0"},
      {RationalText(-8, 2), "-4"},
      {ReducedEquationText(2, 4, -14, 4), "y=1/2x-7/2"},
      {ReducedEquationText(-2, 5, 8, 5), "y=-2/5x+8/5"},
      {ReducedEquationText(1, 1, 0, 1), "y=x"},
      {ReducedEquationText(-3, 3, 2, 1), "y=-x+2"},
      {ReducedEquationText(0, 4, -6, 4), "y=-3/2"},
      {ReducedEquationText(0, 1, 0, 1), "y=0"},
      {ReducedEquationText(6, -3, -1, -3), "y=-2x+1/3"},
      // Through (x0, y0) along (dx, dy).
      {LineThroughText(2, 3, 3, -3), "y=2/3x-5"},
      {LineThroughText(1, 0, -4, 7), "x=-4"},
      {LineThroughText(-5, 0, 2, 0), "x=2"},
      {LineThroughText(0, 0, 1, 1), "vecteur nul"},
      {LineThroughText(0, -2, 5, 3), "y=3"},
      {LineThroughText(30000, 1, 30000, 30000), "y=30000x-899970000"},  // no overflow
      {CartesianEquationText(2, -3, 3), "2x-3y+3=0"},
      {CartesianEquationText(0, 1, -3), "y-3=0"},
      {CartesianEquationText(-1, 1, 0), "-x+y=0"},
      {SystemEquationText(2, 1, 3), "2x-y=-3"},
      {SystemEquationText(-1, -1, 2), "-x+y=2"},
      {SystemEquationText(0, -7, -3), "7y=-21"},
      {SystemEquationText(3, -2, 1), "3x+2y=2"},
      {SystemEquationText(1, 2, 0), "x-2y=0"},
      {PointText(1, -2), "(1;-2)"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

}  // namespace
