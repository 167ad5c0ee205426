// Systems of three inequalities: the triangle draws, the box with every
// branch of the writer, the judgement and a series played with the mouse.
#include "exercises/inequalities/three_inequalities.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "exercises/inequalities/inequalities.h"
#include "exercises/inequalities/inequalities_test_support.h"
#include "exercises/inequalities/two_inequalities.h"
#include "platform/bgi.h"
#include "support/seeds.h"
#include "support/test_platform.h"

namespace {

std::string TextsFrom(const TestPlatform& t, size_t from) {
  std::string all;
  for (size_t i = from; i < t.texts().size(); ++i) {
    const std::string& line = t.texts()[i];
    all += line.substr(line.find(": ") + 2) + "|";
  }
  return all;
}

// Level 3 of the inequalities family through its entry, begun on page 1,
// counting into `book`.
int PlayLevelThree(TestPlatform& t, ScoreBook& book) {
  ShellState shell;
  shell.topic = kTopicInequalities;
  shell.level = 2;
  shell.page = 1;
  return t.RunUntilExit([&] { RunInequalities(shell, book); });
}

bool Through(const Frontier& f, int x, int y) {
  if (f.den == 0) return x == f.x0;
  return f.num * (x - f.x0) == f.den * (y - f.y0);
}

int Sign(int v) { return (v > 0) - (v < 0); }

// The triangle and solution the exercise draws first with `seed`.
TriangleSystem DrawnTriangle(uint32_t seed) { return inequalities_test::DrawnThree(seed); }

TEST(TriangleDraw, EveryTriangleKeepsItsConditions) {
  for (uint32_t seed = 1; seed <= 400; ++seed) {
    const TriangleSystem s = DrawnTriangle(seed);
    EXPECT_GT(std::abs(s.u) + std::abs(s.v), 4);
    EXPECT_GE(s.ax, -5);
    EXPECT_LE(s.ax, 4);
    EXPECT_GE(s.ay, -5);
    EXPECT_LE(s.ay, 4);
    const int ab = std::abs(s.ay - s.by) + std::abs(s.ax - s.bx);
    EXPECT_GT(ab, 3);
    EXPECT_LT(ab, 10);
    EXPECT_TRUE(s.cx > -10 && s.cx < 10 && s.cy > -8 && s.cy < 8) << seed;
    const int twiceArea = (s.ax - s.bx) * (s.cy - s.ay) - (s.cx - s.ax) * (s.ay - s.by);
    EXPECT_GT(std::abs(twiceArea), 12) << seed;
    // The sides pass through their vertices; the signs of the differences
    // are kept
    const Frontier* f = s.frontiers;
    EXPECT_TRUE(Through(f[0], s.ax, s.ay) && Through(f[0], s.bx, s.by)) << seed;
    EXPECT_TRUE(Through(f[1], s.ax, s.ay) && Through(f[1], s.cx, s.cy)) << seed;
    EXPECT_TRUE(Through(f[2], s.bx, s.by) && Through(f[2], s.cx, s.cy)) << seed;
    EXPECT_EQ(Sign(f[0].den), Sign(s.bx - s.ax));
    EXPECT_EQ(Sign(f[1].den), Sign(s.cx - s.ax));
    EXPECT_EQ(Sign(f[2].den), Sign(s.cx - s.bx));
    EXPECT_EQ(f[2].x0, s.cx);
    // The solution lies in a region and the relations follow its bits
    EXPECT_EQ(RegionCode(f, 3, s.sx, s.sy), s.solution);
    EXPECT_NE(s.solution, kNoRegion);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(s.relations[i], ((s.solution >> (2 - i)) & 1) ? '<' : '>');
    EXPECT_TRUE(s.sx >= -5 && s.sx <= 4 && s.sy >= -5 && s.sy <= 4);
  }
}

// The whole-number points of a region that the keyboard cross can reach
// from (2, 2): x in -15..15, y in -9..11.
std::vector<std::pair<int, int>> CrossPointsOf(const Frontier* f, int code) {
  std::vector<std::pair<int, int>> points;
  for (int x = -15; x <= 15; ++x)
    for (int y = -9; y <= 11; ++y)
      if (RegionCode(f, 3, x, y) == code) points.push_back({x, y});
  return points;
}

int RegionsWithCrossPoints(const Frontier* f) {
  int regions = 0;
  for (int code = 0; code < 8; ++code) regions += !CrossPointsOf(f, code).empty();
  return regions;
}

TEST(TriangleDraw, EveryRegionHoldsAPointTheKeyboardCrossReaches) {
  // -5x+15 > 0, x-3y-9 < 0, 2x-y-13 < 0: the region below the triangle
  // between x = 3 and 2x-y-13 = 0 is a sliver that only meets whole-number
  // points below y = -9 or on a frontier.
  const Frontier sliver[3] = {{-5, 0, 3, 0}, {1, 3, 0, -3}, {2, 1, 0, -13}};
  EXPECT_EQ(RegionsWithCrossPoints(sliver), 6);
  EXPECT_EQ(RegionsInCrossReach(sliver, 3), 6);
  // A wide triangle about the origin: all seven.
  const Frontier wide[3] = {{0, 1, 0, -3}, {2, 1, 0, 3}, {-2, 1, 0, 3}};
  EXPECT_EQ(RegionsWithCrossPoints(wide), 7);
  EXPECT_EQ(RegionsInCrossReach(wide, 3), 7);
  // Every drawn triangle has all seven regions within the cross's reach.
  for (uint32_t seed = 1; seed <= 3000; ++seed) {
    const TriangleSystem s = DrawnTriangle(seed);
    ASSERT_EQ(RegionsWithCrossPoints(s.frontiers), 7) << "seed " << seed;
  }
}

TEST(TriangleBox, EveryBranchOfTheWriterForNegativeAndZeroDenominators) {
  struct Case {
    int num, den, k;
    char r;
    const char* text;
  } cases[] = {
      {6, 0, -18, '<', "6x|-18| > 0|"},   // x = 3, solutions right of it
      {6, 0, -18, '>', "6x|-18| < 0 |"},  // left of it
      {3, -2, -4, '<', "3x|+ 2y|-4| < 0|"}, {3, -2, -4, '>', "3x|+ 2y|-4| > 0|"},
      {1, -1, 2, '<', "x|+ y|+2| < 0|"},    {0, -1, 3, '>', " y|+3| > 0|"},
      {0, -3, -6, '<', "3y|-6| < 0|"},      {-1, 0, 0, '<', "-x| > 0|"},
  };
  for (const Case& c : cases) {
    TestPlatform t;
    WriteCartesianInequality(c.num, c.den, c.k, c.r, 25, 135);
    EXPECT_EQ(TextsFrom(t, 0), c.text);
  }
  // The box writes the three sides on rows 13, 25 and 37, with k computed
  // from each side's point
  TestPlatform t;
  TriangleSystem s;
  s.frontiers[0] = {6, 0, 3, 1};
  s.frontiers[1] = {3, -2, 0, 2};
  s.frontiers[2] = {0, 4, 5, 2};
  s.relations[0] = '<';
  s.relations[1] = '<';
  s.relations[2] = '>';
  DrawTriangleBox(s);
  EXPECT_EQ(TextsFrom(t, 0), "6x|-18| > 0|3x|+ 2y|-4| < 0|-4y|+8| < 0 |");
  EXPECT_TRUE(t.DrewText("6x", 10, 13));
  EXPECT_TRUE(t.DrewText("3x", 10, 25));
  EXPECT_TRUE(t.DrewText("-4y", 10, 37));
}

// Given the longest texts the triangles give, when the box is drawn, then
// every text pixel lies inside the box (5, 3)-(135, 50), the shorter texts
// still from x = 10.
TEST(TriangleBox, GivenTheLongestTextsThenTheyStayInsideTheBox) {
  TestPlatform t;
  TriangleSystem s;
  s.frontiers[0] = {-10, -11, 2, 3};  // -10x+ 11y-13, the longest
  s.frontiers[1] = {-13, -12, 0, 7};  // -13x+ 12y-84
  s.frontiers[2] = {1, 2, 0, 1};      // x-2y+2
  s.relations[0] = '<';
  s.relations[1] = '>';
  s.relations[2] = '<';
  DrawTriangleBox(s);
  EXPECT_EQ(TextsFrom(t, 0), "-10x|+ 11y|-13| < 0|-13x|+ 12y|-84| > 0|x|-2y|+2| > 0|");
  EXPECT_TRUE(t.DrewText("x", 10, 37));
  // Text pixels (colour 1) only inside the box's edges, the edges
  // themselves in colour 1 all along.
  int outside = 0;
  for (int y = 13; y < 45; ++y) {
    for (int x = 0; x < 200; ++x) {
      const bool edge = x == 5 || x == 135;
      if (PixelOn(t.graphics(), 0, x, y) == 1 && !edge && (x < 5 || x > 135)) ++outside;
    }
    EXPECT_EQ(PixelOn(t.graphics(), 0, 135, y), 1) << y;
  }
  EXPECT_EQ(outside, 0);
  t.Shot("triangle_box_longest");
}

TEST(ThreeInequalitiesJudge, SixRegionsWithoutTheSolution) {
  struct Case {
    int flags[8];
    int solution;
    bool right;
  } cases[] = {
      {{1, 1, 1, 1, 1, 1, 1, 1}, 3, false},  // all
      {{0, 1, 1, 1, 1, 1, 1, 1}, 0, false},  // seven: all the regions of a triangle
      {{1, 1, 1, 0, 1, 1, 0, 1}, 0, false},  // six, the solution among them
      {{0, 0, 0, 0, 0, 0, 0, 0}, 0, false}, {{0, 1, 1, 1, 1, 1, 1, 0}, 0, true},
  };
  for (const Case& c : cases) EXPECT_EQ(ThreeInequalitiesJudge(c.flags, c.solution), c.right);
}

TEST(ThreeInequalitiesExercise, ASeriesByClicksCountsAndColoursTheSolution) {
  // Given the triangle the seed draws
  TriangleSystem s;
  {
    TestPlatform probe;
    DrawTriangle(s);
    ChooseTriangleSolution(s);
  }
  HatchSystem hs;
  for (int i = 0; i < 3; ++i) hs.frontiers[i] = s.frontiers[i];
  hs.count = 3;
  // When every region but the solution is clicked, then ENTREE, then the
  // solution is clicked too and ENTREE (seven: wrong), the note of what
  // went wrong taken away by a click on the solution (which toggles
  // nothing), the solution clicked again and ENTREE (right), a key, and Esc
  // in the next system
  std::string script;
  for (int code = 0; code < 8; ++code) {
    if (code == s.solution) continue;
    const platform::Point p = RegionSeedPixel(hs, code, 2, 2);
    if (p.x < 0) continue;  // the code no point has
    script += "click " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
  }
  const platform::Point sp = RegionSeedPixel(hs, s.solution, s.sx, s.sy);
  const std::string solutionClick =
      "click " + std::to_string(sp.x) + " " + std::to_string(sp.y) + "\n";
  script += solutionClick + "click 450 337\n" + solutionClick + solutionClick + "click 450 337\n";
  script += "key a\nkey Esc\n";
  TestPlatform t(script);
  ScoreBook book;
  const ScoreRow& row = book.rows[kTopicInequalities];
  platform::Rgb atJuste{};
  int solutionColour = -1;  // at JUSTE: the number of pixels in colour 9
  t.platform().SetWaitObserver([&] {
    // The wait after JUSTE: the verdict, then the tab that offers the
    // correction, were the last texts drawn
    const std::vector<std::string>& texts = t.texts();
    if (texts.size() < 2 || texts[texts.size() - 2].find("JUSTE") == std::string::npos ||
        texts.back().find("F1 : Explication") == std::string::npos)
      return;
    atJuste = t.graphics().Register(57);
    // The solution region is the one flooded in colour 9
    solutionColour = 0;
    const uint8_t* shown = t.graphics().Page(t.graphics().VisualPage());
    for (int i = 0; i < platform::Graphics::kPageSize; ++i) solutionColour += shown[i] == 9;
  });
  const int status = PlayLevelThree(t, book);
  // Then
  EXPECT_EQ(status, -1);
  EXPECT_EQ(row.exercises[2], 2);
  EXPECT_EQ(row.attempts[2], 3);  // each system's start and one FAUX
  EXPECT_EQ(row.attemptsTotal, row.attempts[2]);
  EXPECT_EQ(row.successes[2], 1);
  EXPECT_EQ(row.successesTotal, row.successes[2]);
  EXPECT_EQ(atJuste.r, 40);
  EXPECT_EQ(atJuste.b, 50);
  EXPECT_GT(solutionColour, 500);
  EXPECT_TRUE(t.DrewText(" Hachurez les parties ne convenant pas.", 25, 334));
  EXPECT_EQ(t.graphics().Register(57).b, 63);
}

// Given triangles without a mouse, among them one with a region of very few
// reachable points, when the cross is steered onto a point of each region
// to hatch and Space pressed there, then Enter is judged right.
TEST(ThreeInequalitiesExercise, WithoutAMouseEveryTriangleCanBeSolved) {
  auto drawn = [](int, uint32_t seed) { return DrawnTriangle(seed); };
  auto thinnest = [](const TriangleSystem& s) {
    size_t fewest = 1000;
    for (int code = 0; code < 8; ++code) {
      const size_t n = CrossPointsOf(s.frontiers, code).size();
      if (n > 0 && code != s.solution) fewest = std::min(fewest, n);
    }
    return fewest;
  };
  const uint32_t seeds[] = {
      1, 2, 3, FirstSeedWith(drawn, 0, [&](const TriangleSystem& s) { return thinnest(s) <= 2; })};
  for (const uint32_t seed : seeds) {
    SCOPED_TRACE(seed);
    const TriangleSystem s = drawn(0, seed);
    std::string script;
    int x = 2, y = 2;
    for (int code = 0; code < 8; ++code) {
      const auto points = CrossPointsOf(s.frontiers, code);
      if (code == s.solution || points.empty()) continue;
      const auto [tx, ty] = points.front();
      for (; x < tx; ++x) script += "key Right\n";
      for (; x > tx; --x) script += "key Left\n";
      for (; y < ty; ++y) script += "key Up\n";
      for (; y > ty; --y) script += "key Down\n";
      script += "key Space\n";
    }
    script += "key Enter\nkey Esc\n";
    TestPlatform::Settings settings;
    settings.seed = seed;
    settings.noMouse = true;
    settings.script = script;
    TestPlatform t(settings);
    ScoreBook book;
    PlayLevelThree(t, book);
    EXPECT_EQ(book.rows[kTopicInequalities].successes[2], 1);
    EXPECT_EQ(book.rows[kTopicInequalities].attempts[2], 1);
  }
}

}  // namespace
