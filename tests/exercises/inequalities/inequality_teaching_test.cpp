// What the inequalities family teaches: the sentence after a wrong answer,
// the hints and the worked correction, over the systems the exercises draw.
#include "exercises/inequalities/inequality_teaching.h"

#include <gtest/gtest.h>

#include <numeric>
#include <regex>
#include <string>
#include <vector>

#include "exercises/inequalities/inequalities.h"
#include "exercises/inequalities/inequalities_test_support.h"
#include "support/test_platform.h"

namespace {

using inequalities_test::DrawnThree;
using inequalities_test::DrawnTwo;

// The systems of every level the seed draws.
std::vector<TaughtSystem> DrawnSystems(uint32_t seed) {
  const TwoInequalitySystem two = DrawnTwo(seed);
  return {TaughtTwo(two, 0), TaughtTwo(two, 1), TaughtThree(DrawnThree(seed))};
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The first point "(x ; y)" written after `from` in a text.
bool PointAfter(const std::string& text, size_t from, int& x, int& y) {
  static const std::regex point(R"(\((-?\d+) ; (-?\d+)\))");
  std::smatch m;
  const std::string rest = text.substr(from);
  if (!std::regex_search(rest, m, point)) return false;
  x = std::stoi(m[1]);
  y = std::stoi(m[2]);
  return true;
}

// The inequality (index) whose words stand in a text, the longest when
// one's words begin another's ("y < 3" and "y < 3/5 x"); -1 for none.
int InequalityIn(const TaughtSystem& s, const std::string& text) {
  int found = -1;
  for (int i = 0; i < s.count; ++i) {
    const std::string words = InequalityWords(s, i).text;
    if (Contains(text, words) &&
        (found < 0 || words.size() > InequalityWords(s, found).text.size()))
      found = i;
  }
  return found;
}

TEST(InequalityWords, AsTheBoxStatesItSpacedAsATeacherWritesIt) {
  struct Case {
    int level;
    Frontier f;
    int solution;  // the bit of the one frontier
    const char* text;
  } cases[] = {
      {0, {-3, 4, 0, -2}, 0, "y > -3/4 x - 2"},
      {0, {2, 1, 0, 0}, 1, "y < 2x"},
      {0, {0, 4, 0, 3}, 1, "y < 3"},
      {0, {-6, 4, 0, 1}, 0, "y > -3/2 x + 1"},  // in lowest terms
      {1, {2, 3, 0, 1}, 0, "2x - 3y + 3 < 0"},  // solutions above: below zero
      {1, {0, 4, 0, 3}, 1, "-4y + 12 > 0"},
      {2, {6, 0, 3, 0}, 1, "6x - 18 > 0"},  // vertical, solutions on the right
      {2, {3, -2, 0, 2}, 1, "3x + 2y - 4 < 0"},
  };
  for (const Case& c : cases) {
    TaughtSystem s;
    s.level = c.level;
    s.count = 2;
    s.frontiers[0] = c.f;
    s.frontiers[1] = Frontier{1, 1, 0, 50};
    s.solution = c.solution << 1;
    EXPECT_EQ(InequalityWords(s, 0).text, c.text);
  }
}

// The misconceptions of steering, each with its own sentence, over the
// systems of seeds 1..1000; a right pair has none.
TEST(DiagnoseFrontiers, EachMisconceptionGetsItsOwnSentence) {
  int seen[11] = {};
  for (uint32_t seed = 1; seed <= 1000; ++seed) {
    const TwoInequalitySystem s = DrawnTwo(seed);
    const InequalityLine& f1 = s.lines[0];
    const InequalityLine& f2 = s.lines[1];
    const PupilLine r1{f1.num, f1.den, f1.p}, r2{f2.num, f2.den, f2.p};
    // The slope of frontier 1 plus 2: another slope than its opposite and
    // its inverse unless it is -1, and the line is frontier 2 only if its
    // slope and intercept are frontier 2's.
    const PupilLine steeper{f1.num + 2 * f1.den, f1.den, f1.p + 1};
    const bool steeperIsF2 = steeper.dy * f2.den == f2.num * steeper.dx && steeper.p == f2.p;
    struct Case {
      PupilLine first, second;
      const char* words;  // "" for none
      bool applies;
    } cases[] = {
        {r1, r2, "", true},
        {{2 * f1.num, 2 * f1.den, f1.p}, {-f2.num, -f2.den, f2.p}, "", true},  // 2/4 is 1/2
        {{f1.num, f1.den, f1.p + 1},
         r2,
         "Frontière 1 : le coefficient directeur est juste, mais l'ordonnée à l'origine est "
         "fausse ; la frontière 2 est juste.",
         true},
        {r1,
         {f2.num, f2.den, -f2.p},
         "Frontière 2 : le coefficient directeur est juste, mais l'ordonnée à l'origine a le "
         "mauvais signe ; la frontière 1 est juste.",
         f2.p != 0},
        {{-f1.num, f1.den, f1.p},
         r2,
         "Frontière 1 : l'ordonnée à l'origine est juste, mais le coefficient directeur a le "
         "mauvais signe",
         f1.num != 0},
        {{f1.den, f1.num, f1.p},
         r2,
         "Frontière 1 : l'ordonnée à l'origine est juste, mais le coefficient directeur est Δx/Δy "
         "au lieu de Δy/Δx",
         f1.num != 0 && std::abs(f1.num) != f1.den},
        {{steeper.dy, steeper.dx, f1.p},
         r2,
         "Frontière 1 : l'ordonnée à l'origine est juste, mais le coefficient directeur est faux",
         f1.num != -f1.den},
        {steeper, r2, "Frontière 1 : le coefficient directeur et l'ordonnée à l'origine sont faux",
         !steeperIsF2},
        {{1, 0, f1.p}, r2, "Frontière 1 : votre droite est verticale", true},
        {r2, r1, "Vos deux droites sont les bonnes frontières, mais échangées", true},
        {r2, r2, "Frontière 1 : votre droite est la frontière de l'autre inéquation", true},
    };
    int k = 0;
    for (const Case& c : cases) {
      ++k;
      if (!c.applies) continue;
      const PupilLine pupil[2] = {c.first, c.second};
      const std::string said = DiagnoseFrontiers(s, pupil).text;
      if (std::string(c.words).empty()) {
        EXPECT_EQ(said, "") << "seed " << seed << " case " << k;
      } else {
        EXPECT_EQ(said.rfind(c.words, 0), 0u) << "seed " << seed << " case " << k << ": " << said;
        ++seen[k - 1];
      }
    }
  }
  // Every misconception met among the draws.
  for (int k = 2; k < 11; ++k) EXPECT_GT(seen[k], 100) << "case " << k + 1;
}

// Over the draws of every level: a right hatching has no sentence; the
// solution hatched is said with a point of its region that satisfies every
// inequality; a region left is said with a point of it and an inequality
// that point breaks; nothing hatched is said so.
TEST(DiagnoseHatching, ThePointNamedLiesInTheRegionAndBreaksOrKeepsWhatIsSaid) {
  for (uint32_t seed = 1; seed <= 1000; ++seed) {
    for (const TaughtSystem& s : DrawnSystems(seed)) {
      SCOPED_TRACE("seed " + std::to_string(seed) + " level " + std::to_string(s.level));
      const int codes = 1 << s.count;
      std::vector<int> regions;
      for (int c = 0; c < codes; ++c) {
        int x, y;
        if (RegionPoint(s, c, x, y)) regions.push_back(c);
      }
      ASSERT_EQ(regions.size(), s.count == 2 ? 4u : 7u);
      int right[8] = {};
      for (const int c : regions) right[c] = c != s.solution;
      EXPECT_EQ(DiagnoseHatching(s, right).text, "");

      // Every region hatched: the solution's too.
      int all[8] = {};
      for (const int c : regions) all[c] = 1;
      const std::string wrongly = DiagnoseHatching(s, all).text;
      int x = 0, y = 0;
      ASSERT_EQ(wrongly.rfind("Le point (", 0), 0u) << wrongly;
      ASSERT_TRUE(PointAfter(wrongly, 0, x, y));
      EXPECT_EQ(RegionCode(s.frontiers, s.count, x, y), s.solution) << wrongly;
      EXPECT_TRUE(Contains(wrongly, "de la région " + std::to_string(s.solution + 1) + " vérifie"));
      for (int i = 0; i < s.count; ++i) {
        EXPECT_TRUE(Satisfies(s, i, x, y));
        EXPECT_TRUE(Contains(wrongly, InequalityWords(s, i).text)) << wrongly;
      }
      EXPECT_TRUE(Contains(wrongly, "elle ne doit pas être hachurée.")) << wrongly;

      // One region left, in turn.
      for (const int left : regions) {
        if (left == s.solution) continue;
        int flags[8] = {};
        for (const int c : regions) flags[c] = right[c];
        flags[left] = 0;
        const std::string said = DiagnoseHatching(s, flags).text;
        ASSERT_TRUE(PointAfter(said, 0, x, y)) << said;
        EXPECT_EQ(RegionCode(s.frontiers, s.count, x, y), left) << said;
        EXPECT_TRUE(Contains(said, "de la région " + std::to_string(left + 1) + " ne vérifie pas"));
        const int broken = InequalityIn(s, said.substr(said.find("ne vérifie pas")));
        ASSERT_GE(broken, 0) << said;
        EXPECT_FALSE(Satisfies(s, broken, x, y)) << said;
        EXPECT_TRUE(Contains(said, "elle doit être hachurée.")) << said;
        EXPECT_FALSE(Contains(said, "Aucune")) << said;
        // With the solution hatched as well: both said, the left region by
        // its point
        flags[s.solution] = 1;
        const std::string both = DiagnoseHatching(s, flags).text;
        const size_t also = both.find("Il faut encore hachurer la région du point ");
        ASSERT_NE(also, std::string::npos) << both;
        ASSERT_TRUE(PointAfter(both, also, x, y));
        EXPECT_EQ(RegionCode(s.frontiers, s.count, x, y), left) << both;
      }

      const int none[8] = {};
      const std::string nothing = DiagnoseHatching(s, none).text;
      EXPECT_EQ(nothing.rfind("Aucune région n'est hachurée. Le point (", 0), 0u) << nothing;
    }
  }
}

// The correction over random draws: its numbers recompute the answer.
// The value of each test is the expression at the test point, its verdict
// is that of the inequality, the sides of the last step make the code of
// the solutions, and the regions to hatch are counted right. The steps fit
// the page; every stacked fraction is in lowest terms.
TEST(InequalityCorrection, ItsNumbersRecomputeTheRegionsToHatch) {
  const std::regex cartesianTest(
      R"(Avec [OT]\((-?\d+) ; (-?\d+)\) : .* = (-?\d+) et (-?\d+) ([<>]) 0 est (vrai|faux))");
  const std::regex anyTest(R"(Avec [OT]\((-?\d+) ; (-?\d+)\) : .* est (vrai|faux))");
  const std::regex fraction(R"(\{(-?\d+)\|(\d+)\})");
  const std::regex side(R"((au-dessus|au-dessous|à gauche|à droite) de d(\d))");
  for (uint32_t seed = 1; seed <= 1000; ++seed) {
    for (const TaughtSystem& s : DrawnSystems(seed)) {
      SCOPED_TRACE("seed " + std::to_string(seed) + " level " + std::to_string(s.level));
      const Correction c = InequalityCorrection(s);
      ASSERT_EQ(c.steps.size(), static_cast<size_t>(s.count + 1));
      EXPECT_EQ(c.coursePage, s.level == 0 ? 11 : 13);
      EXPECT_EQ(c.said.size(), c.steps.size());
      for (const CorrectionLine& line : LayOutCorrection(c))
        EXPECT_LE(line.y + (line.fractions ? 24 : 12), kCorrectionTextBottom) << line.text;
      int tx = 0, ty = 0;
      TestPoint(s, tx, ty);
      for (int i = 0; i < s.count; ++i) {
        const std::string& step = c.steps[static_cast<size_t>(i)];
        EXPECT_TRUE(Contains(step, InequalityWords(s, i).text)) << step;
        std::smatch m;
        ASSERT_TRUE(std::regex_search(step, m, anyTest)) << step;
        EXPECT_EQ(std::stoi(m[1]), tx);
        EXPECT_EQ(std::stoi(m[2]), ty);
        EXPECT_EQ(m[3] == "vrai", Satisfies(s, i, tx, ty)) << step;
        if (s.level > 0) {
          ASSERT_TRUE(std::regex_search(step, m, cartesianTest)) << step;
          const Frontier& f = s.frontiers[i];
          const int value = f.num * tx - f.den * ty + f.den * f.y0 - f.num * f.x0;
          EXPECT_EQ(std::stoi(m[3]), value) << step;
          EXPECT_EQ(std::stoi(m[4]), value) << step;
          const bool holds = m[5] == "<" ? value < 0 : value > 0;
          EXPECT_EQ(holds, m[6] == "vrai") << step;
        }
        for (auto it = std::sregex_iterator(step.begin(), step.end(), fraction);
             it != std::sregex_iterator(); ++it) {
          const int n = std::stoi((*it)[1]), d = std::stoi((*it)[2]);
          EXPECT_GT(d, 1) << step;
          EXPECT_EQ(std::gcd(std::abs(n), d), 1) << step;
        }
      }
      // The sides of the last step: the code of the region left white.
      const std::string& last = c.steps.back();
      int code = 0, named = 0;
      for (auto it = std::sregex_iterator(last.begin(), last.end(), side);
           it != std::sregex_iterator(); ++it) {
        const int i = std::stoi((*it)[2]) - 1;
        const Frontier& f = s.frontiers[i];
        const std::string where = (*it)[1];
        const bool lower =
            f.den != 0 ? where == "au-dessous" : (where == "à gauche") == (f.num <= 0);
        code |= (lower ? 1 : 0) << (s.count - 1 - i);
        ++named;
      }
      EXPECT_EQ(named, s.count) << last;
      EXPECT_EQ(code, s.solution) << last;
      EXPECT_TRUE(Contains(
          last, "On hachure les " + std::to_string(s.count == 2 ? 3 : 6) + " autres régions"))
          << last;
    }
  }
}

// The hints: the method, the frontiers, the test of each side with the
// test point; never a region to hatch nor the side of the solutions.
TEST(InequalityHints, TheStepsOfTheMethodNeverTheRegions) {
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    const TwoInequalitySystem two = DrawnTwo(seed);
    for (int level = 0; level < 2; ++level) {
      const HintSteps frontiers = FrontierHints(two, level);
      EXPECT_EQ(frontiers.NextText().rfind("Indice 1 sur 3 : La frontière de", 0), 0u);
    }
    for (const TaughtSystem& s : DrawnSystems(seed)) {
      SCOPED_TRACE("seed " + std::to_string(seed) + " level " + std::to_string(s.level));
      HintSteps hints = HatchingHints(s);
      const int count = s.count == 2 ? 3 : 5;
      std::string keys;
      for (int i = 0; i < count; ++i) keys += "key a\n";
      TestPlatform t(keys);
      ScoreRow row;
      std::vector<std::string> texts;
      for (int i = 0; i < count; ++i) {
        texts.push_back(hints.NextText());
        hints.ShowNext(row);
        ReadKey();
      }
      EXPECT_EQ(texts[0].rfind("Indice 1 sur " + std::to_string(count) + " : Pour chaque", 0), 0u);
      int tx = 0, ty = 0;
      TestPoint(s, tx, ty);
      for (int i = 0; i < s.count; ++i) {
        const std::string& text = texts[static_cast<size_t>(count - s.count + i)];
        EXPECT_TRUE(Contains(
            text, "Inéquation " + std::to_string(i + 1) + " : " + InequalityWords(s, i).text))
            << text;
        EXPECT_TRUE(Contains(text, Satisfies(s, i, tx, ty) ? "est vrai" : "est faux")) << text;
      }
      for (const std::string& text : texts) {
        EXPECT_FALSE(Contains(text, "région")) << text;
        EXPECT_FALSE(Contains(text, "au-dessus")) << text;
        EXPECT_FALSE(Contains(text, "au-dessous")) << text;
        EXPECT_FALSE(Contains(text, "hachur")) << text;
      }
    }
  }
}

}  // namespace
