// The keys a pupil types for a reduced equation y = (m)x + p, and every form
// of a right answer the editor can take: shared by the tests of the
// exercises that judge typed equations.
#pragma once

#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

namespace answer_keys {

struct Fraction {
  int num, den;
};

inline Fraction Reduced(int num, int den) {
  const int g = std::gcd(std::abs(num), den);
  return g == 0 ? Fraction{num, den} : Fraction{num / g, den / g};
}

// Whether the editor can take y = (m)x + p written with these numbers: one
// digit over one digit for the slope, up to two digits over one for the
// intercept, one digit over one for a horizontal line.
inline bool Typable(Fraction m, Fraction p) {
  if (m.den < 1 || m.den > 9 || p.den < 1 || p.den > 9 || std::abs(m.num) > 9) return false;
  if (m.num == 0) return std::abs(p.num) <= 9 && (p.num != 0 || p.den == 1);
  return std::abs(p.num) <= 99;
}

// The keys of y = (m)x + p, fractions written as given (not reduced).
inline std::string YKeys(Fraction m, Fraction p) {
  auto number = [](Fraction f) {
    std::string s = std::to_string(std::abs(f.num));
    if (f.den != 1) s += "/" + std::to_string(f.den);
    return s;
  };
  std::string k = "y";
  if (m.num == 0) return k + (p.num < 0 ? "-" : "") + number(p);
  if (m.num < 0) k += '-';
  if (!(std::abs(m.num) == 1 && m.den == 1)) k += number(m);
  k += 'x';
  if (p.num != 0) k += (p.num < 0 ? "-" : "+") + number(p);
  return k;
}

// Every form the editor can take of the line of slope sNum/sDen (sDen > 0)
// through (x, y): reduced, unreduced over sDen, and both fractions doubled.
inline std::vector<std::string> RightKeys(int sNum, int sDen, int x, int y) {
  const Fraction raw[2] = {{sNum, sDen}, {sDen * y - sNum * x, sDen}};
  const Fraction m = Reduced(raw[0].num, raw[0].den), p = Reduced(raw[1].num, raw[1].den);
  const Fraction forms[][2] = {
      {m, p},
      {raw[0], raw[1]},
      {{2 * m.num, 2 * m.den}, {2 * p.num, 2 * p.den}},
  };
  std::vector<std::string> keys;
  for (const auto& form : forms)
    if (Typable(form[0], form[1])) keys.push_back(YKeys(form[0], form[1]));
  return keys;
}

}  // namespace answer_keys
