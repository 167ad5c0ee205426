// Helpers shared by the tests of the parallel and perpendicular lines
// exercises: a series run through the family's entry, the keys of an
// equation, counts of drawn texts and whole pages of pixels.
#pragma once

#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "exercises/families.h"
#include "support/answer_keys.h"
#include "support/test_platform.h"

namespace parallels_test {

using namespace answer_keys;

// A series of the family of `topic` at `level`, run through its entry on a
// fresh book, entered on page 1 at the standard origin: the family's row
// and the shell's page as the entry leaves them.
struct SeriesRun {
  ScoreRow row;
  int16_t page = 1;
  int status = 0;
};

inline SeriesRun PlaySeries(TestPlatform& t, int topic, int level) {
  SeriesRun r;
  ShellState shell;
  shell.topic = static_cast<int16_t>(topic);
  shell.level = static_cast<int16_t>(level);
  shell.page = r.page;
  ScoreBook book;
  r.status = t.RunUntilExit([&] { kExerciseFamilies[topic].run(shell, book); });
  r.row = book.rows[topic];
  r.page = shell.page;
  return r;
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
