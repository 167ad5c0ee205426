// The answer editor of the exercises where the pupil types the equation of a
// line: "y=" with a slope that may be a fraction, "x" and an intercept that
// may be a fraction, or "x=" and a number for a vertical line. The editor
// accepts only well-formed equations of that shape, draws them as they are
// typed (a fraction is raised over its bar on the spot) and erases backwards
// with Backspace. The reader turns the typed cells into integers; judging is
// the exercise's.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The typed answer, one character (or short text) per position; a blank
// where nothing was typed.
struct AnswerCells {
  std::string leftSide = " ";      // "y=", "x=" or " " (nothing chosen)
  char slopeSign = ' ';            // '-' or blank (for "x=": the number's sign)
  char slopeNum = ' ';             // '0'..'9' or blank (for "x=": the number)
  char slopeDen = ' ';             // '1'..'9' or blank
  char xMark = ' ';                // 'x' or blank
  char interceptSign = ' ';        // '+', '-' or blank
  std::string interceptNum = " ";  // one or two digits, the first not 0, or " "
  char interceptDen = ' ';         // '1'..'9' or blank
};

// Runs the editor with its first cell at (x + 20, y), writing in colour 1
// with the text style in force (the 8x8 font at size 2 in every exercise) on
// the caller's yellow answer box; a piece is erased with full blocks in
// colour 14. Every field is cleared first except leftSide, which is always
// typed again before Enter is taken. Returns with lastKey 13 after a
// complete entry, 27 when the pupil gave up with Esc. Extended keys (read
// whole, scan code included) and keys that do not fit are ignored, but for
// F1 when `onHelp` is given: it is then offered and calls onHelp, the cells
// and the line staying as typed; the editor then writes on in colour 1 with
// the 8x8 font at size 2.
void EditAnswer(AnswerCells& cells, uint8_t& lastKey, int x, int y,
                const std::function<void()>& onHelp = nullptr);

// ---- the editing, apart from its drawing ----

// The piece of the equation the editor stands at.
enum class AnswerStage : uint8_t {
  kStart,
  kXEq,          // x=
  kXMinus,       // x=-
  kXDigit,       // x=d
  kXMinusDigit,  // x=-d
  kYEq,          // y=
  kYSign,        // y= or y=- (back from a slope digit)
  kZero,         // y=0
  kSlope,        // y=d or y=-d
  kSlopeBar,     // the slope numerator over its bar
  kSlopeFraction,
  kAfterX,     // ...x
  kSign,       // ...x+ or ...x-
  kOneDigit,   // ...x+n
  kTwoDigits,  // ...x+nn
  kBarOne,     // n over a bar
  kBarTwo,     // nn over a bar
  kFracOne,    // n over d
  kFracTwo,    // nn over d
};

// The editor's record between two keys.
struct AnswerDraft {
  AnswerCells cells;
  AnswerStage stage = AnswerStage::kStart;
};

// The pieces of the typed line. The slope and the intercept are their last
// digit for kWritten and kErased, their fraction for the other changes.
enum class AnswerPiece : uint8_t {
  kLeftSide,
  kSlopeSign,
  kSlope,
  kXMark,
  kInterceptSign,
  kIntercept,
};

// What one key changed.
enum class AnswerChange : uint8_t {
  kNothing,    // a key that does not fit where the editor stands
  kWritten,    // the piece written on the line after the others
  kErased,     // the piece, the last on the line, taken off
  kBarDrawn,   // the numerator raised over a bar
  kBarErased,  // the numerator back on the line, the bar gone
  kDenominatorWritten,
  kDenominatorErased,
};

struct AnswerStep {
  AnswerDraft draft;  // the record after the key
  AnswerChange change = AnswerChange::kNothing;
  AnswerPiece piece = AnswerPiece::kLeftSide;
};

// The editor's answer to one key (Backspace erases the last piece), drawing
// nothing. Enter and Esc are the caller's: here they change nothing.
AnswerStep TypeAnswerKey(const AnswerDraft& draft, uint8_t key);

// Whether the typed text is a whole equation, which Enter closes.
bool AnswerComplete(const AnswerDraft& draft);

// The cells after an Enter as integers: for "y=" the slope mNum/mDen and the
// intercept pNum/pDen as typed (2/4 stays 2/4, denominators 1..9; a
// horizontal line has slope 0/1); for "x=" the abscissa in mNum, with mDen
// and pDen 1 and pNum left as it was.
void ReadAnswer(const AnswerCells& cells, int& mNum, int& mDen, int& pNum, int& pDen);

// The typed cells as one line of text, as the pupil typed them (2/4 stays
// 2/4): "y=-2/5x+8/5", "y=3", "x=-4". Blank cells are left out.
std::string AnswerCellsText(const AnswerCells& cells);

// Whether aNum/aDen and bNum/bDen are the same value (4/6 and 2/3, -14/4 and
// -7/2), by cross multiplication in 64 bits. False when a denominator is 0.
bool SameRational(long long aNum, long long aDen, long long bNum, long long bDen);
