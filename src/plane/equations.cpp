// Fraction reduction and the equation writers.
//
// Arithmetic is done in int: the products and negations below (dx·p - dy·h,
// -b·p, the magnitude of -32768) are exact there, where 16-bit values would
// wrap around and write a wrong number.
#include "plane/equations.h"

#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "platform/bgi.h"

namespace {

std::string Str(int n) { return std::to_string(n); }

// A row of n intercept bars "─", at least one.
std::string Bars(int n) {
  std::string s;
  for (int i = 0; i < (n < 1 ? 1 : n); ++i) s += "─";
  return s;
}

int Digits(int n) { return static_cast<int>(Str(n).size()); }

// A stacked fraction in one column: the numerator, the bar under it and the
// denominator, the numbers as given.
void WriteStackedFraction(int num, int den, int column, int y) {
  OutTextXY(column, y + 8, Str(num));
  OutTextXY(column, y + 10, "_");
  OutTextXY(column, y + 28, Str(den));
}

// Horizontal line with a non-integer intercept: y = p/q as a stacked
// fraction whose bar spans the longer of its numbers.
void WriteConstantFraction(int pNum, int pDen, int x, int y) {
  const int a = std::abs(pNum);
  const std::string prefix = pNum < 0 ? "y = - " : "y = ";
  const int barX = x + 5 + 16 * static_cast<int>(prefix.size());
  OutTextXY(x + 5, y + 16, prefix + Bars(Digits(a) > Digits(pDen) ? Digits(a) : Digits(pDen)));
  OutTextXY(barX, y + 8, Str(a));
  OutTextXY(barX, y + 28, Str(pDen));
}

// The two cases every reduced-form writer shares: a zero slope and an
// integer slope. Returns false when the slope must be stacked.
bool WriteFlatOrIntegerSlope(int mNum, int mDen, int pNum, int pDen, int x, int y) {
  if (mNum == 0) {
    if (pDen == 1 || pNum == 0)
      OutTextXY(x + 5, y + 16, "y = " + Str(pNum));
    else
      WriteConstantFraction(pNum, pDen, x, y);
    return true;
  }
  if (mDen != 1) return false;

  std::string text;
  if (mNum == 1)
    text = "y = x";
  else if (mNum == -1)
    text = "y = -x";
  else
    text = "y = " + Str(mNum) + "x";

  if (pNum == 0) {
    OutTextXY(x + 5, y + 16, text);
  } else if (pDen == 1) {
    OutTextXY(x + 5, y + 16, pNum > 0 ? text + "+" + Str(pNum) : text + Str(pNum));
  } else {
    text += pNum > 0 ? "+ ─" : "- ─";
    // The bar is the last character of the text; the fraction stands on it.
    const int barX = x + 5 + 16 * (CharacterCount(text) - 1);
    OutTextXY(x + 5, y + 16, text);
    OutTextXY(barX, y + 8, Str(std::abs(pNum)));
    OutTextXY(barX, y + 28, Str(pDen));
  }
  return true;
}

// "x+3", "x-3" or "x" after the slope of an equation with an integer
// intercept, as one text.
std::string IntegerInterceptText(int p) {
  if (p > 0) return "x+" + Str(p);
  if (p < 0) return "x" + Str(p);
  return "x";
}

// The intercept after a stacked slope, from c0 on: "x" alone, "x+3", or
// "x+" (or "x" and a minus bar) and a stacked fraction whose bar and
// denominator make room for three-digit numerators and two-digit
// denominators. xAfterNegative is where the lone "x" stands after a
// negative slope when the intercept is 0.
void WriteInterceptPart(int mNum, int pNum, int pDen, int c0, int xAfterNegative, int y) {
  if (pNum == 0) {
    OutTextXY(mNum > 0 ? c0 : xAfterNegative, y + 16, "x");
    return;
  }
  if (pDen == 1) {
    OutTextXY(c0, y + 16, IntegerInterceptText(pNum));
    return;
  }
  const int a = std::abs(pNum);
  if (pNum > 0) {
    OutTextXY(c0, y + 16, "x+");
  } else {
    OutTextXY(c0, y + 16, "x");
    OutTextXY(c0 + 18, y + 16, "─");
  }
  if (a > 9) {
    OutTextXY(c0 + 39, y + 16, a < 100 ? "──" : "───");
    OutTextXY(c0 + 41, y + 8, Str(a));
  } else {
    if (pDen < 10)
      OutTextXY(c0 + 47, y + 16, "─");
    else
      OutTextXY(c0 + 43, y + 16, "──");
    OutTextXY(c0 + 47, y + 8, Str(a));
  }
  int denX;
  if (pDen < 10)
    denX = (a < 100 ? c0 + 48 : c0 + 58) - (pNum < 0 ? 1 : 0);
  else
    denX = a < 100 ? c0 + 41 : c0 + 51;
  OutTextXY(denX, y + 28, Str(pDen));
}

}  // namespace

void ReduceFraction(int& num, int& den) {
  if (num == 0 || den == 0) return;
  const int d = std::gcd(num, den);
  num /= d;
  den /= d;
}

void WriteVerticalEquation(int n, int x, int y) { OutTextXY(x + 5, y + 16, "x = " + Str(n)); }

void WriteReducedEquation(int mNum, int mDen, int pNum, int pDen, int xVertical, int x, int y) {
  if (mDen == 0) {
    WriteVerticalEquation(xVertical, x + 35, y);
    return;
  }
  ReduceFraction(pNum, pDen);
  if (WriteFlatOrIntegerSlope(mNum, mDen, pNum, pDen, x, y)) return;

  OutTextXY(x + 5, y + 16, "y = ");
  int c0;
  if (mNum > 0) {
    WriteStackedFraction(mNum, mDen, x + 64, y);
    c0 = x + 85;
  } else {
    OutTextXY(x + 62, y + 10, "_");
    WriteStackedFraction(-mNum, mDen, x + 88, y);
    c0 = x + 105;
  }
  WriteInterceptPart(mNum, pNum, pDen, c0, x + 120, y);
}

void WriteSimpleReducedEquation(int mNum, int mDen, int p, int x, int y, int level) {
  if (WriteFlatOrIntegerSlope(mNum, mDen, p, 1, x, y)) return;

  const bool decimal = level == 1 && (mDen == 2 || mDen == 4 || mDen == 5) && mNum % mDen != 0;
  int c0;
  if (decimal) {
    // The decimals come from the remainder, which keeps the products small:
    // ((10·|m|) div d) mod 10 = (10·(|m| mod d)) div d.
    const int a = std::abs(mNum);
    const bool twoDecimals = mDen == 4;
    const int decimals = twoDecimals ? (100 * (a % mDen)) / mDen : (10 * (a % mDen)) / mDen;
    OutTextXY(x + 5, y + 16, "y ");
    OutTextXY(x + 24, y + 16, "=");
    if (mNum > 0) {
      OutTextXY(x + 60, y + 16, Str(a / mDen));
      OutTextXY(x + 72, y + 16, ",");
      OutTextXY(x + 84, y + 16, Str(decimals));
      c0 = twoDecimals ? x + 123 : x + 104;
    } else {
      OutTextXY(x + 48, y + 16, "-");
      OutTextXY(x + 66, y + 16, Str(a / mDen));
      OutTextXY(x + 78, y + 16, ",");
      OutTextXY(x + 90, y + 16, Str(decimals));
      c0 = twoDecimals ? x + 129 : x + 110;
    }
  } else {
    OutTextXY(x + 5, y + 16, "y =");
    if (mNum > 0) {
      WriteStackedFraction(mNum, mDen, x + 64, y);
      c0 = x + 85;
    } else {
      OutTextXY(x + 64, y + 10, "_");
      WriteStackedFraction(-mNum, mDen, x + 90, y);
      c0 = x + 120;
    }
  }
  OutTextXY(c0, y + 16, IntegerInterceptText(p));
}

void WriteWideReducedEquation(int mNum, int mDen, int pNum, int pDen, int x, int y) {
  if (mDen == 1 && mNum != 1 && mNum != -1 && mNum != 0 && pDen == 1 && pNum != 0) {
    OutTextXY(x + 5, y + 16, "y");
    OutTextXY(x + 22, y + 16, "=");
    OutTextXY(x + 40, y + 16, Str(mNum) + IntegerInterceptText(pNum));
    return;
  }
  if (WriteFlatOrIntegerSlope(mNum, mDen, pNum, pDen, x, y)) return;

  OutTextXY(x + 5, y + 16, "y ");
  OutTextXY(x + 22, y + 16, "=");
  int c0;
  if (mNum > 0) {
    const bool small = mNum < 10 && mDen < 10;
    OutTextXY(mNum < 10 ? x + 60 : x + 50, y + 8, Str(mNum));
    if (small)
      OutTextXY(x + 60, y + 10, "_");
    else
      OutTextXY(x + 50, y + 10, "__");
    OutTextXY(mDen < 10 ? x + 60 : x + 50, y + 28, Str(mDen));
    c0 = x + 85;
  } else {
    const int m = -mNum;
    const bool small = m < 10 && mDen < 10;
    OutTextXY(x + 47, y + 10, "_");
    OutTextXY(m < 10 ? x + 79 : x + 69, y + 8, Str(m));
    if (small)
      OutTextXY(x + 79, y + 10, "_");
    else
      OutTextXY(x + 69, y + 10, "__");
    OutTextXY(mDen < 10 ? x + 79 : x + 69, y + 28, Str(mDen));
    c0 = x + 102;
  }
  WriteInterceptPart(mNum, pNum, pDen, c0, x + 120, y);
}

namespace {

// The pieces of a x + b y + c = 0, in the order they are written.
std::vector<std::string> CartesianPieces(int a, int b, int c) {
  std::vector<std::string> pieces;
  if (a == 1) {
    pieces.push_back("x");
  } else if (a == -1) {
    pieces.push_back("-x");
  } else if (a != 0) {
    pieces.push_back(Str(a));
    pieces.push_back("x");
  }
  if (b == 1) {
    pieces.push_back(a != 0 ? "+y" : "y");
  } else if (b == -1) {
    pieces.push_back("-y");
  } else if (b > 1) {
    if (a != 0) pieces.push_back("+");
    pieces.push_back(Str(b));
    pieces.push_back("y");
  } else if (b < -1) {
    pieces.push_back(Str(b));
    pieces.push_back("y");
  }
  if (c > 0) {
    pieces.push_back("+");
    pieces.push_back(Str(c));
  } else if (c < 0) {
    pieces.push_back(Str(c));
  }
  pieces.push_back("=0");
  return pieces;
}

}  // namespace

void WriteCartesianEquation(int a, int b, int c, int x, int y) {
  MoveTo(x, y);
  for (const std::string& piece : CartesianPieces(a, b, c)) OutText(piece);
}

void WriteGivenCartesianEquation(int dy, int dx, int p, int h, CartesianSign& sign) {
  if (sign.signPending) {
    const int r = Random(8) - 4;
    sign.negateSign = r < 0;
    sign.signPending = false;
  }
  if (sign.negateSign) {
    dy = -dy;
    dx = -dx;
  }
  const int a = dy;
  const int b = -dx;
  const int c = dx * p - dy * h;
  int startX;
  if (a == 0 && p == 0)
    startX = 56;
  else if (a == 0 || p == 0 || a == 1 || b == 1 || b == -1 || std::abs(c) < 10)
    startX = 36;
  else if (a > 0 || a == -1)
    startX = 26;
  else
    startX = 16;
  // A long equation whose start the rules above put too far right (p = 0
  // with a large c, as in -5x-2y-15=0) starts at the next place left that
  // keeps it inside the box, whose right edge is x = 200.
  std::string text;
  for (const std::string& piece : CartesianPieces(a, b, c)) text += piece;
  const int width = TextWidth(text);
  for (const int further : {36, 26, 16})
    if (startX > further && startX + width > 200) startX = further;
  WriteCartesianEquation(a, b, c, startX, 28);
}

void WritePupilCartesianEquation(int dy, int dx, int p, int h, int bx, int by) {
  ReduceFraction(dy, dx);
  if (dx == 0) dy = 1;
  if (dy == 0) dx = -1;
  const int c = dx * p - dy * h;
  const int length =
      static_cast<int>(Str(dy).size() + Str(std::abs(dx)).size() + Str(std::abs(c)).size());
  int startX;
  if (length < 5)
    startX = bx + 35;
  else if (length == 5)
    startX = bx + 30;
  else if (length == 6)
    startX = bx + 10;
  else if (length <= 8)
    startX = bx + 5;
  else
    startX = bx + 1;
  WriteCartesianEquation(dy, -dx, c, startX, by + 20);
}

void WriteSystemEquation(int a, int b, int p, int row) {
  MoveTo(50, row);
  if (a == 1) {
    OutText("x ");
  } else if (a == -1) {
    OutText("-x ");
  } else if (a != 0) {
    OutText(Str(a));
    OutText("x ");
  }
  if (b == -1) {
    OutText(a != 0 ? "+ y " : " y ");
  } else if (b == 1) {
    OutText("- y ");
  } else if (b < -1) {
    if (a != 0) OutText("+ ");
    OutText(Str(-b));
    OutText("y ");
  } else {
    // b > 1, and b = 0, which the systems never give: "0y ".
    OutText(Str(-b));
    OutText("y ");
  }
  OutText(" = ");
  OutText(Str(-b * p));
}

// ---- equations as one line of text ----

namespace {

long long Gcd(long long a, long long b) {
  a = a < 0 ? -a : a;
  b = b < 0 ? -b : b;
  while (b != 0) {
    const long long r = a % b;
    a = b;
    b = r;
  }
  return a;
}

// num/den in lowest terms with a positive denominator (den not 0).
void Lowest(long long& num, long long& den) {
  if (den < 0) {
    num = -num;
    den = -den;
  }
  const long long g = Gcd(num, den);
  if (g > 1) {
    num /= g;
    den /= g;
  }
}

}  // namespace

std::string RationalText(long long num, long long den) {
  Lowest(num, den);
  if (num == 0) return "0";
  return den == 1 ? std::to_string(num) : std::to_string(num) + "/" + std::to_string(den);
}

std::string ReducedEquationText(long long mNum, long long mDen, long long pNum, long long pDen) {
  Lowest(mNum, mDen);
  Lowest(pNum, pDen);
  if (mNum == 0) return "y=" + RationalText(pNum, pDen);
  std::string text = "y=";
  if (mNum == -1 && mDen == 1) {
    text += "-";
  } else if (!(mNum == 1 && mDen == 1)) {
    text += RationalText(mNum, mDen);
  }
  text += "x";
  if (pNum > 0) text += "+";
  if (pNum != 0) text += RationalText(pNum, pDen);
  return text;
}

std::string LineThroughText(long long dy, long long dx, long long x0, long long y0) {
  if (dx == 0) return dy == 0 ? "vecteur nul" : "x=" + std::to_string(x0);
  return ReducedEquationText(dy, dx, dx * y0 - dy * x0, dx);
}

std::string CartesianEquationText(int a, int b, int c) {
  std::string text;
  for (const std::string& piece : CartesianPieces(a, b, c)) text += piece;
  return text;
}

std::string SystemEquationText(int a, int b, int p) {
  std::string text;
  if (a == 1) {
    text = "x";
  } else if (a == -1) {
    text = "-x";
  } else if (a != 0) {
    text = Str(a) + "x";
  }
  if (b == -1) {
    text += a != 0 ? "+y" : "y";
  } else if (b == 1) {
    text += "-y";
  } else if (b < -1) {
    text += (a != 0 ? "+" : "") + Str(-b) + "y";
  } else {
    text += Str(-b) + "y";
  }
  return text + "=" + Str(-b * p);
}

std::string PointText(int x, int y) { return "(" + Str(x) + ";" + Str(y) + ")"; }
