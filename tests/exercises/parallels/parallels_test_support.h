// Helpers shared by the tests of the parallel and perpendicular lines
// exercises: compact key scripts, the keys of an equation, counts of drawn
// texts and whole pages of pixels.
#pragma once

#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "support/test_platform.h"

namespace parallels_test {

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

inline int Count(const std::vector<std::string>& texts, const std::string& line) {
  int n = 0;
  for (const std::string& s : texts)
    if (s.find(line) != std::string::npos) ++n;
  return n;
}

inline std::vector<int> PageOf(const platform::Graphics& g, int page) {
  std::vector<int> pixels;
  for (int y = 0; y < 350; ++y)
    for (int x = 0; x < 640; ++x) pixels.push_back(PixelOn(g, page, x, y));
  return pixels;
}

// Whether colour c shows within one pixel of (x, y).
inline bool ColourNear(const platform::Graphics& g, int page, int x, int y, int c) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (PixelOn(g, page, x + dx, y + dy) == c) return true;
  return false;
}

// The verdicts of these two families, as the text trace lists them.
inline const std::string kFaux = "at 403 334 font 0 size 1 colour 1:    FAUX";
inline const std::string kJuste = "at 403 334 font 0 size 1 colour 1:    JUSTE";
inline const std::string kReponse = "at 403 334 font 0 size 1 colour 0:   REPONSE";

// Never right in either family: no expected line is vertical at x = 9, and
// no expected slope has the denominator 7.
inline const char* const kWrongVertical = "x9";
inline const char* const kWrongSlanted = "y-3/7x+12/5";

}  // namespace parallels_test
