// The answer editor, its reader, and the exact comparison of rationals.
#include "plane/answer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_platform.h"

namespace {

// The yellow answer box of the exercises, with the editor at anchor (20, 30).
void DrawBox() {
  SetColor(1);
  SetFillStyle(SolidFill, 14);
  Bar3D(10, 12, 210, 60, 0, true);
  SetTextStyle(DefaultFont, HorizDir, 2);
}

struct Edited {
  int status = 0;  // -1 when the editor returned, 3 when it still waited
  uint8_t lastKey = 0;
  AnswerCells cells;
  std::vector<int> box;  // the pixels of the answer box
};

// Runs the editor on a fresh box over the keys.
Edited Edit(const std::string& keys) {
  TestPlatform t(KeyScript(keys));
  DrawBox();
  Edited e;
  e.status = t.RunUntilExit([&] { EditAnswer(e.cells, e.lastKey, 20, 30); });
  for (int y = 12; y <= 60; ++y)
    for (int x = 10; x <= 210; ++x) e.box.push_back(PixelOn(t.graphics(), 0, x, y));
  return e;
}

struct Read {
  int mNum, mDen, pNum, pDen;
  bool operator==(const Read& o) const {
    return mNum == o.mNum && mDen == o.mDen && pNum == o.pNum && pDen == o.pDen;
  }
};

// Whether colour 1 shows anywhere in the rectangle of page 0.
bool InkIn(const platform::Graphics& g, int x1, int y1, int x2, int y2) {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (PixelOn(g, 0, x, y) == 1) return true;
  return false;
}

Read ReadOf(const AnswerCells& cells) {
  Read r{99, 99, 99, 99};
  ReadAnswer(cells, r.mNum, r.mDen, r.pNum, r.pDen);
  return r;
}

TEST(EditAnswer, GivenTypedSequencesWhenEnteredThenCellsAndReadIntegersFollow) {
  struct Case {
    const char* keys;
    const char* leftSide;
    Read read;  // for "x=" only mNum counts (pNum is left as it was)
  } cases[] = {
      {"y2/3x-5!", "y=", {2, 3, -5, 1}},
      {"yx!", "y=", {1, 1, 0, 1}},
      {"y-x!", "y=", {-1, 1, 0, 1}},
      {"y4!", "y=", {0, 1, 4, 1}},
      {"y0!", "y=", {0, 1, 0, 1}},
      {"y0x!", "y=", {0, 1, 0, 1}},  // zero takes no x
      {"y0<x+3!", "y=", {1, 1, 3, 1}},
      {"yx+12/5!", "y=", {1, 1, 12, 5}},
      {"y-2/4x+6/4!", "y=", {-2, 4, 6, 4}},
      {"y-7x-14/4!", "y=", {-7, 1, -14, 4}},
      {"y-x+35!", "y=", {-1, 1, 35, 1}},
      {"y3/7x!", "y=", {3, 7, 0, 1}},
      {"y-3/2!", "y=", {0, 1, -3, 2}},  // a horizontal line y = -3/2
      {"y5/1!", "y=", {0, 1, 5, 1}},
      {"Y3X+2!", "y=", {3, 1, 2, 1}},         // upper case
      {"y+--03x!", "y=", {-3, 1, 0, 1}},      // + first, a second - and -0 ignored
      {"y2x+05!", "y=", {2, 1, 5, 1}},        // no 0 in first place
      {"y2/05x!", "y=", {2, 5, 0, 1}},        // no 0 denominator
      {"y2/3/x+1/0/2!", "y=", {2, 3, 1, 2}},  // one bar each
      {"y2x+123!", "y=", {2, 1, 12, 1}},      // two digits at most
      {"yx-9/4x5!", "y=", {1, 1, -9, 4}},     // nothing after a denominator
      {"y2xx-1!", "y=", {2, 1, -1, 1}},
      {"x-3!", "x=", {-3, 1, 99, 1}},
      {"X7!", "x=", {7, 1, 99, 1}},
      {"x0!", "x=", {0, 1, 99, 1}},
      {"xx/y-4!", "x=", {-4, 1, 99, 1}},
      {"y<x5!", "x=", {5, 1, 99, 1}},  // y= erased, x chosen instead
      {"x3<<y-1/2x+10/3!", "y=", {-1, 2, 10, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const Edited e = Edit(c.keys);
    EXPECT_EQ(e.status, -1);
    EXPECT_EQ(e.lastKey, 13);
    EXPECT_EQ(e.cells.leftSide, c.leftSide);
    const Read r = ReadOf(e.cells);
    EXPECT_EQ(r.mNum, c.read.mNum);
    EXPECT_EQ(r.mDen, c.read.mDen);
    EXPECT_EQ(r.pNum, c.read.pNum);
    EXPECT_EQ(r.pDen, c.read.pDen);
  }
}

TEST(EditAnswer, GivenTypedAnswersThenEachCellHoldsWhatWasTyped) {
  Edited e = Edit("y-2/3x+12/5!");
  EXPECT_EQ(e.cells.slopeSign, '-');
  EXPECT_EQ(e.cells.slopeNum, '2');
  EXPECT_EQ(e.cells.slopeDen, '3');
  EXPECT_EQ(e.cells.xMark, 'x');
  EXPECT_EQ(e.cells.interceptSign, '+');
  EXPECT_EQ(e.cells.interceptNum, "12");
  EXPECT_EQ(e.cells.interceptDen, '5');

  e = Edit("yX-7!");
  EXPECT_EQ(e.cells.slopeSign, ' ');
  EXPECT_EQ(e.cells.slopeNum, ' ');
  EXPECT_EQ(e.cells.slopeDen, ' ');
  EXPECT_EQ(e.cells.xMark, 'x');  // stored in lower case
  EXPECT_EQ(e.cells.interceptSign, '-');
  EXPECT_EQ(e.cells.interceptNum, "7");
  EXPECT_EQ(e.cells.interceptDen, ' ');
}

TEST(EditAnswer, GivenAnIncompleteEquationWhenEnterThenRefusedAndEscStillEnds) {
  // start, xEq, xMinus, yEq, ySign (with and without the minus), slopeBar,
  // sign, barOne, barTwo.
  const char* refused[] = {"", "x", "x-", "y", "y-", "y2<", "y2/", "y2x+", "yx-3/", "yx+12/"};
  for (const char* keys : refused) {
    SCOPED_TRACE(keys);
    const Edited e = Edit(std::string(keys) + "!~");
    EXPECT_EQ(e.status, -1);
    EXPECT_EQ(e.lastKey, 27);
    const Edited waiting = Edit(std::string(keys) + "!");
    EXPECT_EQ(waiting.status, 3);  // the editor still waits for a key
  }
}

TEST(EditAnswer, GivenAWholeEquationInAnyStateWhenEnterThenDoneAndEscGivesUp) {
  // xDigit, xMinusDigit, zero, slope, slopeFraction, afterX, oneDigit,
  // twoDigits, fracOne, fracTwo.
  const char* accepted[] = {"x4",  "x-4",  "y0",     "y3",      "y3/4",
                            "y3x", "yx+5", "y-x-15", "y2x+5/3", "y2x+15/7"};
  for (const char* keys : accepted) {
    SCOPED_TRACE(keys);
    EXPECT_EQ(Edit(std::string(keys) + "!").lastKey, 13);
    EXPECT_EQ(Edit(std::string(keys) + "~").lastKey, 27);
  }
}

TEST(EditAnswer, GivenOldCellsThenAllButTheLeftSideAreClearedAtTheStart) {
  TestPlatform t(KeyScript("~"));
  DrawBox();
  AnswerCells cells;
  cells.leftSide = "y=";
  cells.slopeNum = '5';
  cells.xMark = 'x';
  cells.interceptNum = "12";
  uint8_t lastKey = 0;
  EditAnswer(cells, lastKey, 20, 30);
  EXPECT_EQ(lastKey, 27);
  EXPECT_EQ(cells.leftSide, "y=");
  EXPECT_EQ(cells.slopeNum, ' ');
  EXPECT_EQ(cells.xMark, ' ');
  EXPECT_EQ(cells.interceptNum, " ");
}

TEST(EditAnswer, GivenAFractionTypedThenItIsRaisedOverItsBarAtItsCells) {
  TestPlatform t(KeyScript("y2/3x-5!"));
  DrawBox();
  AnswerCells cells;
  uint8_t lastKey = 0;
  EditAnswer(cells, lastKey, 20, 30);
  const std::vector<std::string> want = {
      "page 0 at 40 30 font 0 size 2 colour 1: y=", "page 0 at 80 30 font 0 size 2 colour 1: 2",
      "page 0 at 80 30 font 0 size 2 colour 14: █",  // the digit leaves the line
      "page 0 at 80 18 font 0 size 2 colour 1: 2",  "page 0 at 80 30 font 0 size 2 colour 1: ─",
      "page 0 at 80 42 font 0 size 2 colour 1: 3",  "page 0 at 100 30 font 0 size 2 colour 1: x",
      "page 0 at 120 30 font 0 size 2 colour 1: -", "page 0 at 140 30 font 0 size 2 colour 1: 5",
  };
  EXPECT_EQ(t.texts(), want);
  t.Shot("answer_slope_fraction");
}

TEST(EditAnswer, GivenATwoDigitInterceptFractionThenBothDigitsOverTheDoubleBar) {
  TestPlatform t(KeyScript("y-x+12/5!"));
  DrawBox();
  AnswerCells cells;
  uint8_t lastKey = 0;
  EditAnswer(cells, lastKey, 20, 30);
  const std::vector<std::string> want = {
      "page 0 at 40 30 font 0 size 2 colour 1: y=",
      "page 0 at 80 30 font 0 size 2 colour 1: -",
      "page 0 at 100 30 font 0 size 2 colour 1: x",
      "page 0 at 120 30 font 0 size 2 colour 1: +",
      "page 0 at 140 30 font 0 size 2 colour 1: 1",
      "page 0 at 160 30 font 0 size 2 colour 1: 2",
      "page 0 at 140 30 font 0 size 2 colour 14: ███",
      "page 0 at 140 18 font 0 size 2 colour 1: 1",
      "page 0 at 160 18 font 0 size 2 colour 1: 2",
      "page 0 at 140 30 font 0 size 2 colour 1: ──",
      "page 0 at 150 42 font 0 size 2 colour 1: 5",  // centred under both digits
  };
  EXPECT_EQ(t.texts(), want);
  // What shows: both digits raised, the bar across both cells, the 5 under
  // them, and nothing left on the line where the digits were typed.
  const platform::Graphics& g = t.graphics();
  EXPECT_TRUE(InkIn(g, 140, 18, 155, 29));
  EXPECT_TRUE(InkIn(g, 160, 18, 175, 29));
  EXPECT_TRUE(InkIn(g, 150, 46, 165, 57));
  for (int x = 140; x <= 171; ++x) EXPECT_TRUE(InkIn(g, x, 34, x, 41)) << x;
  EXPECT_FALSE(InkIn(g, 140, 42, 149, 45));
  t.Shot("answer_two_digit_fraction");
}

TEST(EditAnswer, GivenAnyKeyThenBackspaceGivesBackTheSameBoxAndCells) {
  // Each prefix, then one more key: Backspace after that key leaves the box
  // and the cells as the prefix alone left them.
  struct Step {
    const char* prefix;
    char key;
  } steps[] = {
      {"", 'y'},    {"", 'x'},     {"x", '-'},     {"x", '3'},     {"x-", '3'},     {"y", '0'},
      {"y", '-'},   {"y", '4'},    {"y", 'x'},     {"y-", '4'},    {"y-", 'x'},     {"y4", '/'},
      {"y4/", '5'}, {"y4", 'x'},   {"y4/5", 'x'},  {"y-4/5", 'x'}, {"y-4/5x", '+'}, {"yx", '-'},
      {"yx-", '3'}, {"yx-3", '/'}, {"yx-3/", '7'}, {"yx-3", '0'},  {"yx-30", '/'},  {"yx-12/", '7'},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.prefix) + s.key);
    const Edited before = Edit(std::string(s.prefix) + "~");
    const Edited typed = Edit(std::string(s.prefix) + s.key + "~");
    const Edited erased = Edit(std::string(s.prefix) + s.key + "<~");
    EXPECT_NE(typed.box, before.box);  // the key showed
    EXPECT_EQ(erased.box, before.box);
    const Read a = ReadOf(before.cells), b = ReadOf(erased.cells);
    EXPECT_EQ(erased.cells.leftSide, before.cells.leftSide);
    EXPECT_EQ(erased.cells.slopeSign, before.cells.slopeSign);
    EXPECT_EQ(erased.cells.slopeNum, before.cells.slopeNum);
    EXPECT_EQ(erased.cells.slopeDen, before.cells.slopeDen);
    EXPECT_EQ(erased.cells.xMark, before.cells.xMark);
    EXPECT_EQ(erased.cells.interceptSign, before.cells.interceptSign);
    EXPECT_EQ(erased.cells.interceptNum, before.cells.interceptNum);
    EXPECT_EQ(erased.cells.interceptDen, before.cells.interceptDen);
    EXPECT_TRUE(a == b);
  }
}

TEST(EditAnswer, GivenTheLongestAnswerWhenErasedToTheStartThenTheBoxIsEmptyAndXCanBeTyped) {
  const std::string all = "y-4/5x+12/7";
  const std::string back(all.size(), '<');
  const Edited empty = Edit("~");
  const Edited erased = Edit(all + back + "~");
  EXPECT_EQ(erased.box, empty.box);
  EXPECT_EQ(erased.cells.leftSide, " ");
  // From the start again, Enter is refused and a vertical line is taken.
  const Edited again = Edit(all + back + "!x-3!");
  EXPECT_EQ(again.lastKey, 13);
  EXPECT_EQ(again.cells.leftSide, "x=");
  EXPECT_EQ(ReadOf(again.cells).mNum, -3);
}

TEST(EditAnswer, GivenKeysThatDoNotFitThenNothingIsDrawn) {
  // Keys of no state, extended keys and keys refused where they stand.
  TestPlatform t(
      "key a\nkey Left\nkey Ctrl+Right\nkey F1\nkey 5\nkey /\nkey y\nkey +\n"
      "key /\nkey 0\nkey Up\nkey Esc\n");
  DrawBox();
  AnswerCells cells;
  uint8_t lastKey = 0;
  EditAnswer(cells, lastKey, 20, 30);
  EXPECT_EQ(lastKey, 27);
  ASSERT_EQ(t.texts().size(), 2u);  // "y=" and the "0" only
  EXPECT_TRUE(t.DrewText("y=", 40, 30));
  EXPECT_TRUE(t.DrewText("0", 80, 30));
}

TEST(EditAnswer, GivenExtendedKeysWhoseScanCodesAreEditorKeysThenEachIsIgnoredWhole) {
  // Given extended keys with the scan codes of y, -, Enter and Esc, at the
  // start and after "y=": when they are read, then neither part of them is
  // taken as a key, and only the plain keys draw and end the entry.
  TestPlatform t(
      "key Scan+121\nkey Scan+45\nkey Scan+13\nkey Scan+27\nkey y\n"
      "key Scan+52\nkey Scan+27\nkey Scan+13\nkey 4\nkey Enter\n");
  DrawBox();
  AnswerCells cells;
  uint8_t lastKey = 0;
  EXPECT_EQ(t.RunUntilExit([&] { EditAnswer(cells, lastKey, 20, 30); }), -1);
  EXPECT_EQ(lastKey, 13);
  const std::vector<std::string> want = {
      "page 0 at 40 30 font 0 size 2 colour 1: y=",
      "page 0 at 80 30 font 0 size 2 colour 1: 4",
  };
  EXPECT_EQ(t.texts(), want);
  EXPECT_TRUE(ReadOf(cells) == (Read{0, 1, 4, 1}));
}

// ---- the editing alone ----

// The record after the keys from a fresh one ('<' for Backspace, '!' for
// Enter), drawing nothing.
AnswerDraft Typed(const std::string& keys) {
  AnswerDraft draft;
  for (char c : keys) {
    const uint8_t key = c == '<' ? kBackspace : c == '!' ? kEnter : static_cast<uint8_t>(c);
    draft = TypeAnswerKey(draft, key).draft;
  }
  return draft;
}

// The cells as "leftSide|slopeSign|slopeNum|slopeDen|xMark|interceptSign|
// interceptNum|interceptDen".
std::string Shown(const AnswerCells& c) {
  return c.leftSide + '|' + c.slopeSign + '|' + c.slopeNum + '|' + c.slopeDen + '|' + c.xMark +
         '|' + c.interceptSign + '|' + c.interceptNum + '|' + c.interceptDen;
}

TEST(TypeAnswerKey, GivenKeySequencesThenTheCellsHoldWhatFitsAndEnterWaitsForAWholeEquation) {
  struct Case {
    const char* keys;
    const char* cells;
    bool complete;
  } cases[] = {
      {"", " | | | | | | | ", false},
      {"y", "y=| | | | | | | ", false},
      {"Y", "y=| | | | | | | ", false},
      {"x-7", "x=|-|7| | | | | ", true},
      {"x7-", "x=| |7| | | | | ", true},   // nothing after the number
      {"x--3", "x=|-|3| | | | | ", true},  // one minus
      {"xx/y-4", "x=|-|4| | | | | ", true},
      {"y<x3", "x=| |3| | | | | ", true},  // y= erased, x chosen instead
      {"y-2/3x+12/5", "y=|-|2|3|x|+|12|5", true},
      {"yX-7", "y=| | | |x|-|7| ", true},   // the x kept in lower case
      {"y0x", "y=| |0| | | | | ", true},    // zero takes no x
      {"y-0", "y=|-| | | | | | ", false},   // no -0
      {"y0/", "y=| |0| | | | | ", true},    // zero takes no bar
      {"y2/0", "y=| |2| | | | | ", false},  // over its bar, no 0 under it
      {"y2/", "y=| |2| | | | | ", false},
      {"y2/3/", "y=| |2|3| | | | ", true},  // one bar
      {"yx+", "y=| | | |x|+| | ", false},
      {"yx+05", "y=| | | |x|+|5| ", true},    // no 0 in first place
      {"yx+123", "y=| | | |x|+|12| ", true},  // two digits at most
      {"yx+12/", "y=| | | |x|+|12| ", false},
      {"yx-9/4x5", "y=| | | |x|-|9|4", true},  // nothing after a denominator
      {"y3<-4x", "y=|-|4| |x| | | ", true},    // the minus again once the digit is gone
      {"y2/3x<x", "y=| |2|3|x| | | ", true},   // the x again after the fraction
      {"y2/3x<<", "y=| |2| | | | | ", false},  // back over the bar
      {"y2/3x<<<", "y=| |2| | | | | ", true},  // the bar gone
      {"yx+12<", "y=| | | |x|+|1| ", true},
      {"yx+12/<3", "y=| | | |x|+|12| ", true},  // back on the line, still full
      {"y-4/5x+12/7<<<<", "y=|-|4|5|x|+| | ", false},
      {"y-4/5x+12/7<<<<<<<<<<<", " | | | | | | | ", false},
      {"y!2!", "y=| |2| | | | | ", true},  // Enter is the caller's
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const AnswerDraft d = Typed(c.keys);
    EXPECT_EQ(Shown(d.cells), c.cells);
    EXPECT_EQ(AnswerComplete(d), c.complete);
  }
}

TEST(TypeAnswerKey, GivenOneKeyThenTheChangeNamesWhatTheDrawingRedraws) {
  using C = AnswerChange;
  using P = AnswerPiece;
  struct Case {
    const char* before;
    char key;
    AnswerChange change;
    AnswerPiece piece;
  } cases[] = {
      {"", 'x', C::kWritten, P::kLeftSide},
      {"y", '<', C::kErased, P::kLeftSide},
      {"x", '-', C::kWritten, P::kSlopeSign},
      {"y-", '<', C::kErased, P::kSlopeSign},
      {"y", '0', C::kWritten, P::kSlope},
      {"x-4", '<', C::kErased, P::kSlope},
      {"y3", '/', C::kBarDrawn, P::kSlope},
      {"y3/", '<', C::kBarErased, P::kSlope},
      {"y3/", '4', C::kDenominatorWritten, P::kSlope},
      {"y3/4", '<', C::kDenominatorErased, P::kSlope},
      {"y3/4", 'x', C::kWritten, P::kXMark},
      {"y-x", '<', C::kErased, P::kXMark},
      {"yx", '+', C::kWritten, P::kInterceptSign},
      {"yx+1", '2', C::kWritten, P::kIntercept},
      {"yx+12", '<', C::kErased, P::kIntercept},
      {"yx+12", '/', C::kBarDrawn, P::kIntercept},
      {"yx+12/", '<', C::kBarErased, P::kIntercept},
      {"yx+1/", '7', C::kDenominatorWritten, P::kIntercept},
      {"yx+12/7", '<', C::kDenominatorErased, P::kIntercept},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.before) + c.key);
    const uint8_t key = c.key == '<' ? kBackspace : static_cast<uint8_t>(c.key);
    const AnswerStep step = TypeAnswerKey(Typed(c.before), key);
    EXPECT_EQ(static_cast<int>(step.change), static_cast<int>(c.change));
    EXPECT_EQ(static_cast<int>(step.piece), static_cast<int>(c.piece));
  }
  // Keys that do not fit leave the record as it was.
  for (const char* keys : {"a", "y0/", "y2/3x5", "yx+12/7-", "x3x", "y-a"}) {
    SCOPED_TRACE(keys);
    const std::string before(keys, std::char_traits<char>::length(keys) - 1);
    const AnswerDraft was = Typed(before);
    const AnswerStep step = TypeAnswerKey(was, static_cast<uint8_t>(keys[before.size()]));
    EXPECT_EQ(static_cast<int>(step.change), static_cast<int>(AnswerChange::kNothing));
    EXPECT_EQ(Shown(step.draft.cells), Shown(was.cells));
    EXPECT_EQ(static_cast<int>(step.draft.stage), static_cast<int>(was.stage));
  }
}

TEST(ReadAnswer, GivenAVerticalAnswerThenTheInterceptNumeratorIsLeftAsItWas) {
  AnswerCells cells;
  cells.leftSide = "x=";
  cells.slopeSign = '-';
  cells.slopeNum = '4';
  int mNum = 0, mDen = 0, pNum = 17, pDen = 0;
  ReadAnswer(cells, mNum, mDen, pNum, pDen);
  EXPECT_EQ(mNum, -4);
  EXPECT_EQ(mDen, 1);
  EXPECT_EQ(pNum, 17);
  EXPECT_EQ(pDen, 1);
}

TEST(SameRational, GivenPairsOfFractionsThenEqualOnlyForTheSameValue) {
  struct Case {
    long long aNum, aDen, bNum, bDen;
    bool same;
  } cases[] = {
      {4, 6, 2, 3, true},
      {-14, 4, -7, 2, true},
      {6, 4, 3, 2, true},
      {2, 4, 1, 2, true},
      {0, 5, 0, 1, true},
      {7, -2, -7, 2, true},
      {2, 3, 3, 2, false},
      {-7, 2, 7, 2, false},
      {1, 3, 333, 1000, false},
      {0, 1, 1, 9, false},
      {1, 0, 1, 0, false},  // not values
      {3, 1, 3, 0, false},
      // Products past 32 bits.
      {2147483647LL, 2, 4294967294LL, 4, true},
      {2147483647LL, 65536, 2147483646LL, 65536, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.aNum << "/" << c.aDen << " vs " << c.bNum << "/" << c.bDen);
    EXPECT_EQ(SameRational(c.aNum, c.aDen, c.bNum, c.bDen), c.same);
    EXPECT_EQ(SameRational(c.bNum, c.bDen, c.aNum, c.aDen), c.same);
  }
}

TEST(AnswerCellsText, GivenTypedKeysThenTheEquationAsTypedWithoutBlanks) {
  struct Case {
    const char* keys;
    const char* text;
  } cases[] = {
      {"y-2/5x+8/5", "y=-2/5x+8/5"},
      {"y2/4x-14/4", "y=2/4x-14/4"},  // the fractions as typed, not reduced
      {"y3", "y=3"},
      {"y0", "y=0"},
      {"yx", "y=x"},
      {"y-x+12", "y=-x+12"},
      {"x-4", "x=-4"},
      {"x7", "x=7"},
      {"y3x+1<<", "y=3x"},  // what Backspace took off is not there
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(AnswerCellsText(Typed(c.keys).cells), c.text) << c.keys;
}

}  // namespace
