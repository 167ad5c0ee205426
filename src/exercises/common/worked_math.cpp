/*
 * Does exact fraction arithmetic and turns the results into text. Sums, products and inverses end
 * in MakeRational, so their results come back in lowest terms with a positive denominator.
 * Equality, the integer test and the sign choices in the text builders rely on that form. The
 * equation builders assemble their text from the value and signed-term builders.
 */
#include "exercises/common/worked_math.h"

#include <cstdlib>
#include <numeric>

// The sign moves to the numerator first, so the gcd is taken with a positive d: 6/-8 becomes -6/8,
// then -3/4. For n = 0 the gcd is d itself, which gives 0/1.
Rational MakeRational(long long n, long long d) {
  if (d < 0) {
    n = -n;
    d = -d;
  }
  const long long g = std::gcd(std::llabs(n), d);
  if (g > 1) {
    n /= g;
    d /= g;
  }
  return {n, d};
}

// Comparing fields is enough only for reduced values: a hand-built {2, 4} would differ from {1,
// 2}.
bool operator==(Rational a, Rational b) { return a.n == b.n && a.d == b.d; }
bool operator!=(Rational a, Rational b) { return !(a == b); }
Rational operator-(Rational a) { return {-a.n, a.d}; }
Rational operator+(Rational a, Rational b) {
  return MakeRational(a.n * b.d + b.n * a.d, a.d * b.d);
}
Rational operator-(Rational a, Rational b) { return a + -b; }
Rational operator*(Rational a, Rational b) { return MakeRational(a.n * b.n, a.d * b.d); }
Rational Inverse(Rational a) { return MakeRational(a.d, a.n); }
bool IsInteger(Rational a) { return a.d == 1; }

std::string InlineText(Rational r) {
  if (IsInteger(r)) return std::to_string(r.n);
  return std::to_string(r.n) + "/" + std::to_string(r.d);
}

std::string StackedText(Rational r) {
  if (IsInteger(r)) return std::to_string(r.n);
  return "{" + std::to_string(r.n) + "|" + std::to_string(r.d) + "}";
}

std::string ValueText(Rational r, bool stacked) { return stacked ? StackedText(r) : InlineText(r); }

std::string SignOutsideText(Rational r) {
  if (IsInteger(r)) return std::to_string(r.n);
  return (r.n < 0 ? "-{" : "{") + std::to_string(std::llabs(r.n)) + "|" + std::to_string(r.d) + "}";
}

std::string SignedTermText(Rational r, bool stacked) {
  if (r.n == 0) return "";
  // The value is negated when negative because the operator already carries its minus.
  return (r.n < 0 ? " - " : " + ") + ValueText(r.n < 0 ? -r : r, stacked);
}

std::string FactorText(long long n) {
  return n < 0 ? "(" + std::to_string(n) + ")" : std::to_string(n);
}

std::string SignOutsideFactorText(Rational r) {
  return r.n < 0 ? "(" + SignOutsideText(r) + ")" : SignOutsideText(r);
}

std::string PointText(long long x, long long y) {
  return "(" + std::to_string(x) + " ; " + std::to_string(y) + ")";
}

std::string LinearText(std::initializer_list<LinearTerm> terms) {
  std::string text;
  for (const LinearTerm& t : terms) {
    if (t.k == 0) continue;
    // A constant term has no letter, so its 1 must still be written: {-1, "x"}, {1, ""} gives "-x
    // + 1".
    const bool bare = *t.letter != '\0' && std::llabs(t.k) == 1;
    const std::string magnitude = (bare ? "" : std::to_string(std::llabs(t.k))) + t.letter;
    if (text.empty())
      text = (t.k < 0 ? "-" : "") + magnitude;
    else
      text += (t.k < 0 ? " - " : " + ") + magnitude;
  }
  return text;
}

std::string ReducedRightText(Rational m, Rational p, bool stacked) {
  // A zero slope returns p even when it is 0, giving "0"; SignedTermText would give an empty right
  // side.
  if (m.n == 0) return ValueText(p, stacked);
  std::string text;
  if (IsInteger(m))
    text = m.n == 1 ? "x" : m.n == -1 ? "-x" : std::to_string(m.n) + "x";
  else
    text = ValueText(m, stacked) + " x";
  return text + SignedTermText(p, stacked);
}

std::string ReducedEquationText(Rational m, Rational p, bool stacked) {
  return "y = " + ReducedRightText(m, p, stacked);
}

std::string SignOutsideEquationText(Rational m, Rational p, const char* beforeX) {
  if (m.n == 0) return "y = " + SignOutsideText(p);
  std::string text = "y = ";
  if (m == MakeRational(1))
    text += "x";
  else if (m == MakeRational(-1))
    text += "-x";
  else
    text += SignOutsideText(m) + beforeX + "x";
  return text + SignedTermText(p, true);
}
