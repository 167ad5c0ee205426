/*
 * Builds French phrases by appending pieces to a string, with no state kept between calls.
 * Fractions are the base: SpokenFraction reduces and settles the sign, then UnsignedFraction
 * chooses names or digits. The equation functions take each sign out first and pass magnitudes
 * down, so a minus is said once, as the link between two terms. SpokenAnswer and SpokenText work
 * instead on typed cells and on screen text.
 */
#include "plane/spoken.h"

#include <cctype>
#include <cstdlib>

namespace {

const char* const kNumerals[] = {"zéro", "un",  "deux", "trois", "quatre",
                                 "cinq", "six", "sept", "huit",  "neuf"};
// The names of the parts, singular, for denominators 2..10.
const char* const kParts[] = {"",        "",         "demi",     "tiers",    "quart",  "cinquième",
                              "sixième", "septième", "huitième", "neuvième", "dixième"};

// Euclid's algorithm on absolute values. Gcd(0, 5) is 5, which lets SpokenFraction turn 0/5 into
// 0/1 and say "0".
int Gcd(int a, int b) {
  a = std::abs(a);
  b = std::abs(b);
  while (b != 0) {
    const int t = a % b;
    a = b;
    b = t;
  }
  return a;
}

// The unsigned value num/den (num >= 0, den > 0, reduced).
std::string UnsignedFraction(int num, int den) {
  if (den == 1) return std::to_string(num);
  // These bounds also keep both table lookups in range. 3/4 gives "trois quarts", while 11/4 falls
  // through to "11 sur 4".
  if (num >= 1 && num <= 9 && den <= 10) {
    std::string part = kParts[den];
    // "tiers" is the same for one and more.
    if (num > 1 && den != 3) part += 's';
    return std::string(kNumerals[num]) + ' ' + part;
  }
  return std::to_string(num) + " sur " + std::to_string(den);
}

// The sign of a fraction carried by its numerator.
void KeepDenominatorPositive(int& num, int& den) {
  if (den >= 0) return;
  num = -num;
  den = -den;
}

// A term after the first: " plus X" or " moins X".
std::string Then(bool negative, const std::string& magnitude) {
  return (negative ? " moins " : " plus ") + magnitude;
}

// |coef| before a letter: 1 is the letter alone.
std::string Coefficient(int num, int den, const char* letter) {
  // The test works before reduction: 3/3 is the letter alone, as 1/1 is. It needs a magnitude over
  // a positive denominator.
  if (num == den) return letter;
  return SpokenFraction(num, den) + ' ' + letter;
}

}  // namespace

std::string SpokenInteger(int n) {
  // Widened before negating, because the lowest int has no positive counterpart in int.
  if (n < 0) return "moins " + std::to_string(-static_cast<long long>(n));
  return std::to_string(n);
}

std::string SpokenFraction(int num, int den) {
  if (den == 0) return SpokenInteger(num) + " sur 0";
  if (den < 0) {
    num = -num;
    den = -den;
  }
  const int g = Gcd(num, den);
  if (g > 1) {
    num /= g;
    den /= g;
  }
  if (num < 0) return "moins " + UnsignedFraction(-num, den);
  return UnsignedFraction(num, den);
}

std::string SpokenDecimal(const std::string& text) {
  std::string said;
  for (char c : text) {
    if (c == '-')
      said += "moins ";
    else if (c == ',')
      said += " virgule ";
    else if (c != ' ')
      said += c;
  }
  return said;
}

std::string SpokenReducedEquation(int mNum, int mDen, int pNum, int pDen, int xVertical) {
  if (mDen == 0) return SpokenVerticalEquation(xVertical);
  // The sign tests below look at the numerators alone, so 3/-4 must first become -3/4.
  KeepDenominatorPositive(mNum, mDen);
  KeepDenominatorPositive(pNum, pDen);
  std::string said = "y égale";
  // A constant line has no term before its value, so SpokenFraction says the sign itself.
  if (mNum == 0) return said + ' ' + SpokenFraction(pNum, pDen);
  said += mNum < 0 ? " moins " : " ";
  said += Coefficient(std::abs(mNum), mDen, "x");
  if (pNum != 0) said += Then(pNum < 0, SpokenFraction(std::abs(pNum), pDen));
  return said;
}

std::string SpokenVerticalEquation(int n) { return "x égale " + SpokenInteger(n); }

std::string SpokenCartesianEquation(int a, int b, int c) {
  std::string said;
  // Adds one term to `said`, skipping a zero coefficient. The first term said carries its own
  // "moins " and no "plus"; later ones are joined by Then. With a = 0 and b = -3, y comes first:
  // "moins 3 y".
  auto term = [&](int k, const char* letter) {
    if (k == 0) return;
    const std::string magnitude = Coefficient(std::abs(k), 1, letter);
    if (said.empty())
      said = (k < 0 ? "moins " : "") + magnitude;
    else
      said += Then(k < 0, magnitude);
  };
  term(a, "x");
  term(b, "y");
  if (c != 0) {
    if (said.empty())
      said = SpokenInteger(c);
    else
      said += Then(c < 0, std::to_string(std::abs(c)));
  }
  if (said.empty()) said = "0";
  return said + " égale 0";
}

std::string SpokenSteeredLine(int dx, int dy, int h, int p) {
  if (dx == 0 && dy == 0) return "Le vecteur est nul : pas de droite.";
  // The intercept p - h·dy/dx is passed as (dx·p - dy·h)/dx to stay in integers. For (3, 2) from
  // (3, 3) it is (9 - 6)/3, giving "y égale deux tiers x plus 1".
  const std::string equation =
      dx == 0 ? SpokenVerticalEquation(h) : SpokenReducedEquation(dy, dx, dx * p - dy * h, dx);
  return equation + ". Vecteur " + SpokenInteger(dx) + " ; " + SpokenInteger(dy) + ", depuis " +
         SpokenPoint("", h, p) + '.';
}

std::string SpokenPoint(const std::string& name, int x, int y) {
  return SpokenPoint(name, x, 1, y, 1);
}

std::string SpokenPoint(const std::string& name, int xNum, int xDen, int yNum, int yDen) {
  return (name.empty() ? std::string("le point") : name) + " de coordonnées " +
         SpokenFraction(xNum, xDen) + " ; " + SpokenFraction(yNum, yDen);
}

std::string SpokenVector(const std::string& name, int dx, int dy) {
  return "le vecteur " + (name.empty() ? "" : name + ' ') + "de coordonnées " + SpokenInteger(dx) +
         " ; " + SpokenInteger(dy);
}

std::string SpokenAnswer(const AnswerDraft& draft) {
  const AnswerCells& c = draft.cells;
  if (c.leftSide == " ") return "rien";
  std::string said = c.leftSide == "x=" ? "x égale" : "y égale";
  if (c.slopeSign == '-') said += " moins";
  if (c.slopeNum != ' ') said += std::string(" ") + c.slopeNum;
  // The stage counts as well as the cell, so that "sur" is said once the bar is typed, while the
  // denominator is still blank.
  if (draft.stage == AnswerStage::kSlopeBar || c.slopeDen != ' ') said += " sur";
  if (c.slopeDen != ' ') said += std::string(" ") + c.slopeDen;
  if (c.xMark != ' ') said += " x";
  if (c.interceptSign != ' ') said += c.interceptSign == '-' ? " moins" : " plus";
  if (c.interceptNum != " " && !c.interceptNum.empty()) said += " " + c.interceptNum;
  const bool interceptBar = draft.stage == AnswerStage::kBarOne ||
                            draft.stage == AnswerStage::kBarTwo || c.interceptDen != ' ';
  if (interceptBar) said += " sur";
  if (c.interceptDen != ' ') said += std::string(" ") + c.interceptDen;
  return said;
}

std::string SpokenText(const std::string& line) {
  static const struct {
    const char* sign;
    const char* name;
  } kArrows[] = {
      {"↑", "flèche haut"}, {"↓", "flèche bas"}, {"→", "flèche droite"}, {"←", "flèche gauche"}};
  std::string text = line;
  for (const auto& a : kArrows) {
    // An arrow is several bytes in UTF-8, so it is replaced as a string, before the byte loop. No
    // name contains an arrow, so searching again from the same place ends.
    for (size_t at = text.find(a.sign); at != std::string::npos; at = text.find(a.sign, at))
      text.replace(at, std::string(a.sign).size(), a.name);
  }
  std::string said;
  for (char c : text) {
    // Leading blanks go too, which puts an indented bullet at position 0 for the test below.
    if (c == ' ' && (said.empty() || said.back() == ' ')) continue;
    said += c;
  }
  while (!said.empty() && said.back() == ' ') said.pop_back();
  if (said.rfind("* ", 0) == 0) said.erase(0, 2);
  // A rule of signs alone ("=====", "-----") says nothing.
  bool words = false;
  // Bytes from 0x80 up belong to accented or other non-ASCII characters and count as words. The
  // unsigned type matters: isalnum is undefined for negative values other than EOF.
  for (unsigned char c : said) words = words || std::isalnum(c) || c >= 0x80;
  if (!words) said.clear();
  return said;
}
