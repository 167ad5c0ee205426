// Rational values and the writing of equations the way a pupil writes them:
// y = 2x+3, slopes as stacked fractions with a bar, x = 4, 3x-2y+1=0.
//
// A rational value is a pair (numerator, denominator) of 16-bit integers, the
// denominator kept positive by the callers. The writers only write text, in
// the colour and the font in force: the reduced-form writers place their
// pieces for the 8x8 font at size 2 (16x16-pixel cells), which the callers
// select; the cartesian and system writers write piece after piece from a
// start point, so they follow whatever size is in force (the systems use 1).
//
// Rows used from an anchor (X, Y): main text at Y+16, numerator of a stacked
// fraction at Y+8, its denominator at Y+28; a slope bar (or the minus in
// front of a stacked slope) is "_" at row Y+10, an intercept bar (or its
// minus) is "─" at row Y+16.
#pragma once

#include <string>

// Divides num and den by their greatest common divisor, keeping their signs:
// 9/27 becomes 1/3, 6/-4 becomes 3/-2. Nothing happens when num or den is 0
// (a zero slope keeps the length of its vector, a vertical line its 0).
void ReduceFraction(int& num, int& den);

// "x = " and n at (X+5, Y+16).
void WriteVerticalEquation(int n, int x, int y);

// y = (mNum/mDen)x + pNum/pDen with stacked fractions; when mDen is 0 the
// vertical line x = xVertical at (X+40, Y+16). The intercept is reduced here;
// the slope is written as given. A stacked intercept makes room for
// three-digit numerators and two-digit denominators, as the wide writer's.
void WriteReducedEquation(int mNum, int mDen, int pNum, int pDen, int xVertical, int x, int y);

// y = (mNum/mDen)x + p with an integer intercept. At level index 1 a
// non-integer slope of denominator 2, 4 or 5 is written as a decimal number
// with a comma (1,5  -0,75  1,2); otherwise as a stacked fraction.
void WriteSimpleReducedEquation(int mNum, int mDen, int p, int x, int y, int level);

// The same as WriteReducedEquation with room for two- and three-digit
// numbers. The caller has reduced both fractions, made mDen positive and
// written a vertical line itself.
void WriteWideReducedEquation(int mNum, int mDen, int pNum, int pDen, int x, int y);

// a·x + b·y + c = 0 written piece after piece from (x, y): "2x-3y+3=0",
// "y-3=0", "-x+y=0".
void WriteCartesianEquation(int a, int b, int c, int x, int y);

// The sign of the given cartesian equation, chosen once per exercise and
// kept while the equation is redrawn after every key. A new exercise starts
// from CartesianSign{} (sign pending, not negated).
struct CartesianSign {
  bool signPending = true;
  bool negateSign = false;
};

// The given equation of the line through (h, p) with direction (dx, dy), in
// the answer box (10,12)-(200,60) on row 28. The first call while the sign is
// pending draws Random(8) - 4 and negates the whole equation when it is
// negative; later calls keep that choice.
void WriteGivenCartesianEquation(int dy, int dx, int p, int h, CartesianSign& sign);

// The pupil's line through (h, p) with direction (dx, dy) in the box of
// corner (bx, by): the direction is reduced here, a vertical one becomes
// (0, 1) and a horizontal one (-1, 0); no sign change. The start point moves
// left as the numbers grow.
void WritePupilCartesianEquation(int dy, int dx, int p, int h, int bx, int by);

// One equation of a system, the line y = (a/b)x + p written as
// a·x - b·y = -b·p from (50, row), with blanks between the terms:
// (2, 1, 3) gives 2x - y  = -3.
void WriteSystemEquation(int a, int b, int p, int row);

// ---- equations as one line of text ----
// The forms the results that leave the program use (a results file, a
// learning platform): no blank, fractions with a slash, reduced.

// num/den in lowest terms, its sign in front: "3/2", "-2", "0".
std::string RationalText(long long num, long long den);

// y = (mNum/mDen) x + pNum/pDen, both fractions reduced: "y=-2/5x+8/5",
// "y=x", "y=-3", "y=0". mDen and pDen must not be 0.
std::string ReducedEquationText(long long mNum, long long mDen, long long pNum, long long pDen);

// The line through (x0, y0) with the direction (dx, dy): its reduced
// equation, "x=x0" when dx is 0, "vecteur nul" when both are.
std::string LineThroughText(long long dy, long long dx, long long x0, long long y0);

// a x + b y + c = 0 as the cartesian writers write it: "2x-3y+3=0".
std::string CartesianEquationText(int a, int b, int c);

// The system's equation a x - b y = -b p as WriteSystemEquation writes it,
// without its blanks: "2x-y=-3".
std::string SystemEquationText(int a, int b, int p);

// A point: "(1;-2)".
std::string PointText(int x, int y);
