// The answer editor of the exercises where the pupil types the equation of a
// line: "y=" with a slope that may be a fraction, "x" and an intercept that
// may be a fraction, or "x=" and a number for a vertical line. The editor
// accepts only well-formed equations of that shape, draws them as they are
// typed (a fraction is raised over its bar on the spot) and erases backwards
// with Backspace. The reader turns the typed cells into integers; judging is
// the exercise's.
#pragma once

#include <cstdint>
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
// whole, scan code included) and keys that do not fit are ignored.
void EditAnswer(AnswerCells& cells, uint8_t& lastKey, int x, int y);

// The cells after an Enter as integers: for "y=" the slope mNum/mDen and the
// intercept pNum/pDen as typed (2/4 stays 2/4, denominators 1..9; a
// horizontal line has slope 0/1); for "x=" the abscissa in mNum, with mDen
// and pDen 1 and pNum left as it was.
void ReadAnswer(const AnswerCells& cells, int& mNum, int& mDen, int& pNum, int& pDen);

// Whether aNum/aDen and bNum/bDen are the same value (4/6 and 2/3, -14/4 and
// -7/2), by cross multiplication in 64 bits. False when a denominator is 0.
bool SameRational(long long aNum, long long aDen, long long bNum, long long bDen);
