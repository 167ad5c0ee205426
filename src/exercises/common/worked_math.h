// The exact values the hints, the diagnoses and the worked corrections
// compute with, and the ways a teacher writes them: a value inline ("-3/4")
// or stacked for the correction page ("{-3|4}", see correction.h), a term
// after the first of a sum (" - {1|2}"), a negative factor in brackets
// ("(-2)"), a point ("(1 ; -2)"), the reduced equation "y = m x + p".
#pragma once

#include <initializer_list>
#include <string>

// A fraction in lowest terms, its denominator positive (0 is 0/1).
struct Rational {
  long long n = 0, d = 1;
};

// n/d in lowest terms; d is not 0.
Rational MakeRational(long long n, long long d = 1);

bool operator==(Rational a, Rational b);
bool operator!=(Rational a, Rational b);
Rational operator-(Rational a);
Rational operator+(Rational a, Rational b);
Rational operator-(Rational a, Rational b);
Rational operator*(Rational a, Rational b);
// 1/a, a not 0.
Rational Inverse(Rational a);
bool IsInteger(Rational a);

// ---- values ----

// On one line: "5", "-3/4".
std::string InlineText(Rational r);
// Stacked, the sign with the numerator: "5", "{-3|4}".
std::string StackedText(Rational r);
// InlineText or StackedText.
std::string ValueText(Rational r, bool stacked);
// Stacked, the sign in front of the bar: "5", "-{3|4}".
std::string SignOutsideText(Rational r);

// A term after the first of a sum, its sign written as an operation:
// " + 3", " - 3/4", " - {3|4}"; "" for 0.
std::string SignedTermText(Rational r, bool stacked);

// A number as a factor of a product or put into a formula: "3", "(-3)".
std::string FactorText(long long n);
// A value so, stacked with the sign in front: "{3|4}", "(-{3|4})", "(-2)".
std::string SignOutsideFactorText(Rational r);

// A point: "(1 ; -2)".
std::string PointText(long long x, long long y);

// ---- sums and equations ----

// One term k·letter of a sum; the letter "" for the constant term.
struct LinearTerm {
  long long k;
  const char* letter;
};
// The sum as a teacher writes it, its terms of coefficient 0 left out and
// the coefficients 1 and -1 of a letter unwritten: "7x + 6y + 17",
// "-x - 3", "-2y"; "" when every coefficient is 0.
std::string LinearText(std::initializer_list<LinearTerm> terms);

// The right side of y = m x + p: "{1|2} x + 3" (stacked) or "1/2 x + 3",
// "-x", "4x - 4", "-3".
std::string ReducedRightText(Rational m, Rational p, bool stacked);
// "y = " and the right side.
std::string ReducedEquationText(Rational m, Rational p, bool stacked);
// The reduced equation with its fractions stacked, the sign in front of the
// bar, `beforeX` between a slope and its x: "y = -{3|4}x - 2" (beforeX "")
// or "y = -{3|4} x - 2" (" "), "y = 2 x + {1|2}", "y = -x", "y = 3".
std::string SignOutsideEquationText(Rational m, Rational p, const char* beforeX);
