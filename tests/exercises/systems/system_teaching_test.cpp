// What the systems exercise teaches, from the systems it draws: the
// sentence of each wrong answer, the hints, and the worked correction,
// whose numbers must give the answer back.
#include "exercises/systems/system_teaching.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "exercises/common/teaching.h"
#include "plane/equations.h"
#include "support/test_platform.h"

namespace {

// The systems seeds 1..1000 draw first, at both levels.
struct Drawn {
  // Copied out of the drawing platform's scope, so tests can use it after that platform is gone.
  EquationSystem system;
  // Kept beside the system because SolutionRight judges a couple according to the level.
  int level;
  // Used by no check; it goes into failure messages so that a failing draw can be made again.
  uint32_t seed;
};

// Builds 2000 entries, level 0 first and then level 1, with seeds 1 to 1000 in each. A new
// platform per draw means that a system depends on its own seed and level and not on the draws
// before it.
std::vector<Drawn> Draws() {
  std::vector<Drawn> draws;
  for (int level = 0; level < 2; ++level) {
    for (uint32_t seed = 1; seed <= 1000; ++seed) {
      TestPlatform::Settings s;
      s.seed = seed;
      // The platform must exist before the draw: DrawEquationSystem receives only the level, so
      // the seed reaches it through the live platform and not through an argument.
      TestPlatform t(s);
      draws.push_back({DrawEquationSystem(level), level, seed});
    }
  }
  return draws;
}

// The function-local static makes the 2000 draws once, at the first call, and the tests then share
// them. The reference is const because a change made by one test would be seen by the next.
const std::vector<Drawn>& AllDraws() {
  static const std::vector<Drawn> draws = Draws();
  return draws;
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// A sentence fits a note without being cut.
void ExpectFitsANote(const std::string& text) {
  // The measure is the number of rows after wrapping to the note's width, not the number of
  // characters, so a long word pushed to the next row counts too. Callers pass the text with its
  // prefix, if it has one.
  EXPECT_LE(WrapText(text, kNoteColumns).size(), static_cast<size_t>(kNoteLines)) << text;
}

// ---- the lines ----

// The pupil's lines of the system, line k changed by `change`.
struct LinesCase {
  // Names the mistake in failure messages, since the index of a row says little.
  const char* what;
  int line;  // 0 or 1, the line changed; 2: both
  // The changed line from the system's, or false when the case does not
  // apply to this system.
  bool (*change)(const EquationSystem& s, int k, PupilLine& pupil);
  const char* said;  // part of the sentence, after "Droite k : " or as a whole
};

// A system line (a, b, c) stands for y = a/b x + c, written as the equation ax - by = -bc. The
// pupil's line takes a as dy, b as dx and c as p, without reducing: (1, 2, 3) is y = 1/2 x + 3,
// from x - 2y = -6.
PupilLine Right(const SystemLine& l) { return PupilLine{l.a, l.b, l.c}; }

// Each change starts from the right line and alters it in place. It returns false when the altered
// line would be right after all or would fall under another mistake, whose sentence would then be
// the one expected.
const LinesCase kLinesCases[] = {
    {"intercept wrong", 1,
     [](const EquationSystem& s, int k, PupilLine& p) {
       // Despite its name, this is the second member of the equation, -bc, and not the right
       // intercept. For (1, 2, 3) it is -6, while the intercept is 3.
       const int right = -s.lines[k].b * s.lines[k].c;
       p.p = s.lines[k].c + 1;
       // One more than c can happen to be the second member: with b = -2 and c = 1 both are 2.
       // That mistake has its own sentence, so the system is passed over here.
       return p.p != -s.lines[k].c && p.p != right;
     },
     "le coefficient directeur est juste, mais l'ordonnée à l'origine est fausse."},
    {"intercept of the wrong sign", 0,
     [](const EquationSystem& s, int k, PupilLine& p) {
       p.p = -s.lines[k].c;
       // A zero intercept has no opposite, so the line would still be right.
       return s.lines[k].c != 0;
     },
     "le coefficient directeur est juste, mais l'ordonnée à l'origine a le mauvais signe."},
    {"the second member taken for the intercept", 1,
     [](const EquationSystem& s, int k, PupilLine& p) {
       const int right = -s.lines[k].b * s.lines[k].c;
       p.p = right;
       // With b = -1 the second member is the intercept itself, and with b = 1 it is its opposite,
       // which is the wrong-sign mistake. A zero c fails the first comparison, as everything is
       // then 0.
       return right != s.lines[k].c && right != -s.lines[k].c;
     },
     "le coefficient directeur est juste, mais l'ordonnée à l'origine n'est pas le second membre "
     "de l'équation : divisez-le par le coefficient de y."},
    {"slope of the wrong sign", 0,
     [](const EquationSystem& s, int k, PupilLine& p) {
       p.dy = -p.dy;
       // A horizontal line keeps its slope when dy is negated, so there would be no mistake to
       // name.
       return s.lines[k].a != 0;
     },
     "l'ordonnée à l'origine est juste, mais le coefficient directeur a le mauvais signe."},
    {"slope inverted", 1,
     [](const EquationSystem& s, int k, PupilLine& p) {
       const SystemLine& l = s.lines[k];
       p.dy = l.b;
       p.dx = l.a;
       // With a = 0 the swap would give dx = 0, a vertical line. With a and b equal or opposite
       // the slope is 1 or -1, which is its own inverse, so the line would still have the right
       // slope.
       return l.a != 0 && std::abs(l.a) != std::abs(l.b);
     },
     "l'ordonnée à l'origine est juste, mais le coefficient directeur est inversé : c'est Δy/Δx, "
     "pas Δx/Δy."},
    {"a vertical line", 0,
     [](const EquationSystem&, int, PupilLine& p) {
       p.dx = 0;
       return true;
     },
     "elle est verticale, alors que la droite de l'équation [1] a un coefficient directeur."},
    {"both wrong, nothing in common with the mistakes", 1,
     [](const EquationSystem& s, int k, PupilLine& p) {
       const SystemLine& l = s.lines[k];
       // With dx left at b, dy = a + 7b gives the slope a/b + 7: (1, 2, 3) becomes 15/2 instead of
       // 1/2.
       p.dy = l.a + 7 * l.b;  // slope m + 7: never -m or 1/m with these draws
       const int right = -l.b * l.c;
       // Starts above c and only goes up, so it never meets the right intercept, and it steps over
       // the opposite and the second member. With b = -2 and c = 1, p = 2 is the second member and
       // the loop stops at 3.
       for (p.p = l.c + 1; p.p == -l.c || p.p == right; ++p.p) {
       }
       return true;
     },
     "le coefficient directeur et l'ordonnée à l'origine sont faux."},
    {"line 1 is the line of the second equation", 0,
     [](const EquationSystem& s, int, PupilLine& p) {
       p = Right(s.lines[1]);
       // With infinitely many solutions both equations describe the same line, so the second
       // equation's line is also right for the first.
       return s.systemCase != kInfiniteSolutions;
     },
     "c'est la droite de l'équation [2], pas celle de l'équation [1]."},
};

// Given every drawn system and each mistake on one line, then the sentence
// names that line and that mistake, and the other line is not blamed.
TEST(SystemTeaching, GivenAMistakeOnOneLineThenItsLineAndItsMistakeAreSaid) {
  // Counts the systems each row really applied to, because a row whose change kept returning false
  // would otherwise pass without testing anything.
  int checked[sizeof kLinesCases / sizeof *kLinesCases] = {};
  for (const Drawn& d : AllDraws()) {
    const EquationSystem& s = d.system;
    PupilLine right[2] = {Right(s.lines[0]), Right(s.lines[1])};
    // The unchanged lines must draw no remark; without this, a sentence found below could not be
    // put down to the change.
    ASSERT_EQ(DiagnoseSystemLines(s, right), "") << d.seed;
    for (size_t i = 0; i < sizeof kLinesCases / sizeof *kLinesCases; ++i) {
      const LinesCase& c = kLinesCases[i];
      // Rebuilt for each row because the change writes into it; a shared copy would carry one
      // mistake into the next row.
      PupilLine pupil[2] = {Right(s.lines[0]), Right(s.lines[1])};
      if (!c.change(s, c.line, pupil[c.line])) continue;
      ++checked[i];
      const std::string said = DiagnoseSystemLines(s, pupil);
      const std::string number = std::to_string(c.line + 1);
      // A line moved onto the other equation's line is said to be that one.
      const std::string expected =
          s.systemCase != kInfiniteSolutions && PupilLineRight(pupil[c.line], s.lines[1 - c.line])
              ? "c'est la droite de l'équation [" + std::to_string(2 - c.line) + "]"
              : c.said;
      // A result of 0 from find means that the sentence starts with this text. What follows is
      // left free, so a row may give only the beginning of the sentence.
      EXPECT_EQ(said.find("Droite " + number + " : " + expected), 0u)
          << said << " (" << c.what << ", seed " << d.seed << " level " << d.level << ")";
      // Leaving out the first letter catches both "Droite" and "droite". For line index 0 the
      // other number is 2, for index 1 it is 1. Wording such as "droite de l'équation [2]" does
      // not match, since no number follows "droite" directly.
      EXPECT_FALSE(Has(said, "roite " + std::to_string(2 - c.line))) << said;
      EXPECT_EQ(said.back(), '.');
      ExpectFitsANote(said);
    }
  }
  for (size_t i = 0; i < sizeof checked / sizeof *checked; ++i)
    EXPECT_GT(checked[i], 50) << kLinesCases[i].what;
}

TEST(SystemTeaching, GivenBothLinesWrongThenEachIsSaidAndSwappedLinesAreNamedSo) {
  int swapped = 0;
  for (const Drawn& d : AllDraws()) {
    const EquationSystem& s = d.system;
    PupilLine pupil[2] = {Right(s.lines[0]), Right(s.lines[1])};
    // An intercept that is neither the right one, nor its opposite, nor the
    // second member, nor the other line's.
    const SystemLine& l = s.lines[0];
    // The slope stays right, so on parallel lines a shifted intercept could land on the other
    // equation's line; the last condition steps past it. For lines y = x + 3 and y = x + 4, p = 4
    // is refused and the search goes on.
    for (pupil[0].p = l.c + 1;
         pupil[0].p == -l.c || pupil[0].p == -l.b * l.c || PupilLineRight(pupil[0], s.lines[1]);
         ++pupil[0].p) {
    }
    pupil[1].dx = 0;
    const std::string said = DiagnoseSystemLines(s, pupil);
    EXPECT_TRUE(Has(said,
                    "Droite 1 : le coefficient directeur est juste, mais l'ordonnée à "
                    "l'origine est fausse ; droite 2 : elle est verticale"))
        << said;
    ExpectFitsANote(said);
    // When both equations give the same line, exchanging them changes nothing and the pupil is
    // right.
    if (s.systemCase == kInfiniteSolutions) continue;
    PupilLine crossed[2] = {Right(s.lines[1]), Right(s.lines[0])};
    EXPECT_EQ(DiagnoseSystemLines(s, crossed),
              "Les deux droites sont échangées : la droite 1 est celle de l'équation [1], la "
              "droite 2 celle de l'équation [2].");
    ++swapped;
  }
  EXPECT_GT(swapped, 100);
}

// ---- the number of solutions ----

TEST(SystemTeaching, GivenAWrongChoiceThenTheLinesAreSaidSecantParallelOrTheSame) {
  // Holds the six pairs of a true case and a wrong choice. Only a part of each sentence is
  // compared, because the slopes and intercepts in it change with the system; the full wording is
  // checked on fixed systems further down.
  const struct {
    int systemCase, choice;
    const char* said;
  } cases[] = {
      {kOneSolution, kInfiniteSolutions, "sont différents : les droites sont sécantes"},
      {kOneSolution, kNoSolution, "sont différents : les droites sont sécantes"},
      {kNoSolution, kOneSolution, "elles sont parallèles et ne se coupent pas."},
      {kNoSolution, kInfiniteSolutions, "diffèrent : elles sont parallèles, pas confondues."},
      {kInfiniteSolutions, kOneSolution, "tous ses points sont communs, pas un seul."},
      {kInfiniteSolutions, kNoSolution, "elles sont confondues, pas strictement parallèles."},
  };
  int seen[6] = {};
  for (const Drawn& d : AllDraws()) {
    // Choosing the true case must give an empty text, which is how no mistake is reported.
    EXPECT_EQ(DiagnoseSystemChoice(d.system, d.system.systemCase), "");
    for (size_t i = 0; i < 6; ++i) {
      if (cases[i].systemCase != d.system.systemCase) continue;
      ++seen[i];
      const std::string said = DiagnoseSystemChoice(d.system, cases[i].choice);
      EXPECT_TRUE(Has(said, cases[i].said)) << said;
      ExpectFitsANote(said);
    }
  }
  // Each pair must have met more than 100 systems, which also shows that the draws cover the three
  // cases.
  for (const int n : seen) EXPECT_GT(n, 100);
  // The slopes said are the system's: 1/2 and 4, then -2/3 twice.
  EquationSystem secant;
  secant.lines[0] = {1, 2, 3};
  secant.lines[1] = {4, 1, -4};
  // The slopes are said in their shortest form: 4 over 1 is written 4, and 1 over 2 stays a
  // fraction.
  EXPECT_EQ(DiagnoseSystemChoice(secant, kNoSolution),
            "Les coefficients directeurs 1/2 et 4 sont différents : les droites sont sécantes, "
            "elles ont un seul point commun.");
  EquationSystem parallel;
  parallel.systemCase = kNoSolution;
  parallel.lines[0] = {-2, 3, 4};
  // The slope 4 over -6 has to be reduced by 2 and its sign moved to the top before it reads -2/3
  // like the first one. A plain comparison of a and b would find these parallel lines different.
  parallel.lines[1] = {4, -6, 2};
  EXPECT_EQ(DiagnoseSystemChoice(parallel, kInfiniteSolutions),
            "Les deux droites ont le même coefficient directeur -2/3, mais leurs ordonnées à "
            "l'origine 4 et 2 diffèrent : elles sont parallèles, pas confondues.");
}

// ---- the couple ----

struct Crossing {
  double x, y;
};
// CrossingOf gives both coordinates over one denominator, which is not zero only if the lines meet
// in one point, so callers pass kOneSolution systems. The conversion to double comes before the
// division, which would otherwise drop the fraction.
Crossing Exact(const EquationSystem& s) {
  const SystemSolution c = CrossingOf(s);
  return {double(c.xNum) / c.den, double(c.yNum) / c.den};
}

// Gives the y of the line at x, with a converted first so that a/b is not an integer division. For
// (1, 2, 3) and x = 2 it is 1/2 * 2 + 3 = 4.
double On(const SystemLine& l, double x) { return double(l.a) / l.b * x + l.c; }

// The couples are built from the exact crossing, so each one has a known mistake. A case is passed
// over when its couple would be right or could be described by another sentence. The texts are
// compared whole.
TEST(SystemTeaching, GivenAWrongCoupleThenWhatIsWrongWithItIsSaid) {
  const struct {
    const char* what;
    // The couple typed, or false when the case does not apply.
    bool (*typed)(const EquationSystem& s, Crossing c, double& x, double& y);
    const char* said;
  } cases[] = {
      {"x and y swapped",
       [](const EquationSystem&, Crossing c, double& x, double& y) {
         x = c.y;
         y = c.x;
         // When x and y are equal, swapping them gives the right couple back.
         return std::fabs(c.x - c.y) > 1e-3;
       },
       "x et y sont échangés : le couple s'écrit (x ; y), l'abscisse d'abord."},
      {"y of the wrong sign",
       [](const EquationSystem&, Crossing c, double& x, double& y) {
         x = c.x;
         y = -c.y;
         // A zero y has no wrong sign. Crossings with y = -x are left out as well, such as (3 ;
         // -3), where the couple typed would be (3 ; 3).
         return c.y != 0 && std::fabs(c.x + c.y) > 1e-3;
       },
       "x est juste, mais y a le mauvais signe."},
      {"x of the wrong sign",
       [](const EquationSystem&, Crossing c, double& x, double& y) {
         x = -c.x;
         y = c.y;
         return c.x != 0 && std::fabs(c.x + c.y) > 1e-3;
       },
       "y est juste, mais x a le mauvais signe."},
      {"a rounded x",
       [](const EquationSystem&, Crossing c, double& x, double& y) {
         // Small enough to be called close, yet large enough to be judged wrong, as the assertion
         // on SolutionRight below confirms for each system. Widening that tolerance beyond 0.004
         // would break this case.
         x = c.x + 0.004;
         y = c.y;
         return true;
       },
       "x est proche de la solution, sans être exact : tapez sa valeur exacte, en fraction s'il "
       "le faut."},
      {"on line 1 only",
       [](const EquationSystem& s, Crossing c, double& x, double& y) {
         x = c.x + 3;
         y = On(s.lines[0], x);
         return std::fabs(x - c.y) > 1e-3 && std::fabs(y - c.y) > 1e-3;
       },
       "Ce couple vérifie l'équation [1] mais pas l'équation [2] : le point est sur la droite 1, "
       "pas sur la droite 2."},
      {"on line 2 only",
       [](const EquationSystem& s, Crossing c, double& x, double& y) {
         x = c.x - 3;
         y = On(s.lines[1], x);
         return std::fabs(x - c.y) > 1e-3 && std::fabs(y - c.y) > 1e-3;
       },
       "Ce couple vérifie l'équation [2] mais pas l'équation [1] : le point est sur la droite 2, "
       "pas sur la droite 1."},
      {"x right, y wrong",
       [](const EquationSystem&, Crossing c, double& x, double& y) {
         x = c.x;
         y = c.y + 5;
         // At y = -2.5, adding 5 gives 2.5, the opposite of the right value, and the sentence
         // would be the one for a wrong sign.
         return std::fabs(c.y + 2.5) > 1e-3;
       },
       "x est juste, mais y est faux : ce couple ne vérifie aucune des deux équations."},
      {"on neither line",
       [](const EquationSystem&, Crossing c, double& x, double& y) {
         x = c.x + 2;
         y = c.y + 7;  // a slope of 7/2 would be needed to stay on a line
         return true;
       },
       "Ce couple ne vérifie ni l'équation [1] ni l'équation [2]."},
  };
  int seen[sizeof cases / sizeof *cases] = {};
  for (const Drawn& d : AllDraws()) {
    const EquationSystem& s = d.system;
    if (s.systemCase != kOneSolution) continue;
    const Crossing c = Exact(s);
    // The crossing is the solution the exercise judges right.
    ASSERT_TRUE(SolutionRight(s, d.level, c.x, c.y)) << d.seed;
    // The exact couple must get no remark, in agreement with the judgement just above; otherwise a
    // pupil could be marked right and corrected at the same time.
    EXPECT_EQ(DiagnoseSystemSolution(s, c.x, c.y), "");
    for (size_t i = 0; i < sizeof cases / sizeof *cases; ++i) {
      double x = 0, y = 0;
      if (!cases[i].typed(s, c, x, y)) continue;
      // Makes sure that the couple really is wrong for this level before a sentence is expected
      // for it.
      ASSERT_FALSE(SolutionRight(s, d.level, x, y));
      ++seen[i];
      EXPECT_EQ(DiagnoseSystemSolution(s, x, y), cases[i].said)
          << cases[i].what << ", seed " << d.seed << " level " << d.level << ": (" << x << " ; "
          << y << ") for (" << c.x << " ; " << c.y << ")";
    }
  }
  for (size_t i = 0; i < sizeof seen / sizeof *seen; ++i) EXPECT_GT(seen[i], 100) << cases[i].what;
}

// ---- the hints ----

TEST(SystemTeaching, GivenAnySystemThenTheHintsNeverGiveThePartsAnswer) {
  for (const Drawn& d : AllDraws()) {
    const EquationSystem& s = d.system;
    const std::vector<std::string> lines = SystemLinesHints(s);
    // The prefix used below announces four hints, so the number is fixed here.
    ASSERT_EQ(lines.size(), 4u);
    for (const std::string& hint : lines) {
      // The numbering shown before a hint takes room in the note, so it is measured with it.
      ExpectFitsANote("Indice 1 sur 4 : " + hint);
      // Neither slope is worked out (the equations' own coefficients are
      // shown, never m).
      for (const SystemLine& l : s.lines) {
        int a = l.a, b = l.b;
        // std::gcd ignores signs, so the sign has to be moved to the top afterwards: (4, -6)
        // becomes 2 over -3 and then -2/3. With a = 0 the divisor is the size of b, which leaves 0
        // over 1.
        const int g = std::gcd(a, b);
        a /= g;
        b /= g;
        if (b < 0) a = -a, b = -b;
        // A whole slope is not looked for, because the same digits may stand in the equation as a
        // coefficient; only a fraction such as 1/2 can be recognised as the slope worked out.
        if (b != 1) {
          EXPECT_FALSE(Has(hint, std::to_string(a) + "/" + std::to_string(b))) << hint;
        }
      }
    }
    if (s.systemCase != kOneSolution) continue;
    const SystemSolution c = CrossingOf(s);
    for (const std::string& hint : SystemSolutionHints(s)) {
      ExpectFitsANote("Indice 1 sur 3 : " + hint);
      // Giving x would give half of the couple away. "y = " is allowed, since the substitution
      // hint shows y as an expression in x.
      EXPECT_FALSE(Has(hint, "x = ")) << hint;
      const std::string couple =
          "(" + RationalText(c.xNum, c.den) + " ; " + RationalText(c.yNum, c.den) + ")";
      EXPECT_FALSE(Has(hint, couple)) << hint;
    }
  }
  EquationSystem s;
  s.lines[0] = {1, 2, 3};   // x - 2y = -6
  s.lines[1] = {4, 1, -4};  // 4x - y = 4
  EXPECT_EQ(SystemLinesHints(s)[1],
            "Équation [1] : x - 2y = -6 : passez le terme en x dans l'autre membre, puis divisez "
            "par -2, le coefficient de y.");
  EXPECT_EQ(SystemSolutionHints(s)[1],
            "Par substitution : l'équation [1] donne y = 1/2 x + 3 ; remplacez y par cette "
            "expression dans l'équation [2] : 4x - (1/2 x + 3) = 4.");
  s.lines[0] = {0, -4, 1};  // 4y = 4: y is taken from the other equation
  // Stands for -2x + 5y = 10, that is y = 2/5 x + 2. Since [1] has no x, the hint must reverse the
  // usual roles and put this y into 4y = 4.
  s.lines[1] = {-2, -5, 2};
  EXPECT_TRUE(Has(SystemSolutionHints(s)[1],
                  "l'équation [2] donne y = 2/5 x + 2 ; remplacez y "
                  "par cette expression dans l'équation [1] : "
                  "4(2/5 x + 2) = 4."))
      << SystemSolutionHints(s)[1];
}

// ---- the correction ----

// A number of a step: "-3", "{-4|7}".
bool ReadNumber(const std::string& text, size_t& at, long long& num, long long& den) {
  while (at < text.size() && text[at] == ' ') ++at;
  // A number without braces is whole, so its denominator stays 1.
  den = 1;
  // Reads a fraction written {num|den}: "{-4|7}" gives -4 and 7, and the position moves past the
  // closing brace. The fraction is not reduced, so callers can check for themselves that it is in
  // lowest terms.
  if (at < text.size() && text[at] == '{') {
    const size_t bar = text.find('|', at), close = text.find('}', at);
    if (bar == std::string::npos || close == std::string::npos) return false;
    num = std::stoll(text.substr(at + 1, bar - at - 1));
    den = std::stoll(text.substr(bar + 1, close - bar - 1));
    at = close + 1;
    return true;
  }
  size_t end = at;
  if (end < text.size() && text[end] == '-') ++end;
  while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
  // Refuses an empty run of digits and a minus sign standing alone, which std::stoll would answer
  // with an exception instead of a failed check.
  if (end == at || (end == at + 1 && text[at] == '-')) return false;
  num = std::stoll(text.substr(at, end - at));
  // The position is left just after the last digit, so the caller can read what follows or check
  // that nothing does.
  at = end;
  return true;
}

// The reduced equation "y = m x + p" a step ends with, as (m, p) over a
// common check: m and p as doubles.
bool ReadReduced(const std::string& step, double& m, double& p) {
  // The last "y = " is needed because the equation before it may contain one too: in "x - 2y = -6
  // donne ... d'où y = {1|2} x + 3." the first match would lie inside "2y = -6".
  const size_t start = step.rfind("y = ");
  if (start == std::string::npos) return false;
  std::string rest = step.substr(start + 4);
  if (!rest.empty() && rest.back() == '.') rest.pop_back();
  m = 0;
  p = 0;
  size_t at = 0;
  // The term in x, if any.
  const size_t xAt = rest.find('x');
  // The x splits the text in two: its coefficient before, the signed intercept after. "4x - 4"
  // gives m = 4, then the sign "-" and the number 4, so p = -4.
  if (xAt != std::string::npos) {
    std::string coefficient = rest.substr(0, xAt);
    while (!coefficient.empty() && coefficient.back() == ' ') coefficient.pop_back();
    if (coefficient.empty() || coefficient == "-") {
      // A slope of 1 or -1 is written without its digit, as "x" or "-x".
      m = coefficient.empty() ? 1 : -1;
    } else {
      size_t c = 0;
      long long n = 0, d = 1;
      // The whole coefficient must be used up, so stray characters before the x make the reading
      // fail instead of being ignored.
      if (!ReadNumber(coefficient, c, n, d) || c != coefficient.size()) return false;
      m = double(n) / d;
    }
    at = xAt + 1;
    while (at < rest.size() && rest[at] == ' ') ++at;
    // Nothing after the x means that the intercept is 0, the value p was given at the start.
    if (at == rest.size()) return true;
    const char sign = rest[at];
    if (sign != '+' && sign != '-') return false;
    ++at;
    long long n = 0, d = 1;
    if (!ReadNumber(rest, at, n, d) || n < 0) return false;  // "+ -2" is no teacher's writing
    // Multiplying by the sign as a double first keeps the division by d from being done in
    // integers.
    p = (sign == '-' ? -1.0 : 1.0) * n / d;
    return at == rest.size();
  }
  // Without an x the line is horizontal: m stays 0 and the whole text must be the intercept.
  long long n = 0, d = 1;
  if (!ReadNumber(rest, at, n, d)) return false;
  p = double(n) / d;
  return at == rest.size();
}

// Reads the numbers back out of the written steps and compares them with the system, so a correct
// sentence with a wrong number in it still fails.
TEST(SystemTeaching, GivenAnySystemThenTheCorrectionsNumbersGiveTheAnswerBack) {
  for (const Drawn& d : AllDraws()) {
    const EquationSystem& s = d.system;
    SCOPED_TRACE("seed " + std::to_string(d.seed) + " level " + std::to_string(d.level));
    const Correction c = SystemCorrection(s);
    // The checks below reach index 4, so fewer than five steps must stop the test before the
    // vector is read out of range.
    ASSERT_GE(c.steps.size(), 5u);
    EXPECT_TRUE(c.figure != nullptr);
    // Steps 1 and 2 end with the reduced equation of each line.
    for (int k = 0; k < 2; ++k) {
      double m = 0, p = 0;
      ASSERT_TRUE(ReadReduced(c.steps[static_cast<size_t>(k)], m, p)) << c.steps[k];
      EXPECT_NEAR(m, double(s.lines[k].a) / s.lines[k].b, 1e-9) << c.steps[k];
      EXPECT_NEAR(p, s.lines[k].c, 1e-9) << c.steps[k];
    }
    for (const std::string& step : c.steps) {
      EXPECT_FALSE(Has(step, "+ -") || Has(step, "- -") || Has(step, "+-")) << step;
      // A denominator of 1 must be written as a whole number. An unreduced fraction such as {14|7}
      // is allowed, because the steps show it before its value.
      EXPECT_FALSE(Has(step, "{1|1}") || Has(step, "|1}")) << step;
    }
    const std::string& last = c.steps.back();
    if (s.systemCase == kOneSolution) {
      EXPECT_EQ(c.coursePage, 10);
      // "Le couple solution est (x ; y)."
      const size_t open = last.rfind('(');
      ASSERT_NE(open, std::string::npos) << last;
      size_t at = open + 1;
      long long xn = 0, xd = 1, yn = 0, yd = 1;
      ASSERT_TRUE(ReadNumber(last, at, xn, xd)) << last;
      ASSERT_EQ(last.substr(at, 3), " ; ") << last;
      at += 3;
      ASSERT_TRUE(ReadNumber(last, at, yn, yd)) << last;
      // ReadNumber keeps the fraction as written, so {14|7} left in the answer would give 7 here
      // and fail. A zero must be written 0, since the gcd of 0 and d is d.
      EXPECT_EQ(std::gcd(xn, xd), 1) << last;  // in lowest terms
      EXPECT_EQ(std::gcd(yn, yd), 1) << last;
      EXPECT_TRUE(SolutionRight(s, d.level, double(xn) / xd, double(yn) / yd)) << last;
      // The combinations: the unknown each finds is the couple's.
      for (int k = 0; k < 2; ++k) {
        // Steps 0 to 2 hold the two reduced equations and the comparison of the slopes; index 3
        // finds x by eliminating y, and index 4 finds y.
        const std::string& step = c.steps[3 + static_cast<size_t>(k)];
        const std::string lead = k == 0 ? "x = " : "y = ";
        const size_t eq = step.rfind(lead);
        ASSERT_NE(eq, std::string::npos) << step;
        // The value after the last "=".
        const size_t lastEq = step.rfind("= ");
        size_t v = lastEq + 2;
        long long n = 0, dd = 1;
        ASSERT_TRUE(ReadNumber(step, v, n, dd)) << step;
        EXPECT_NEAR(double(n) / dd, k == 0 ? double(xn) / xd : double(yn) / yd, 1e-9) << step;
      }
    } else {
      EXPECT_EQ(c.coursePage, 9);
      if (s.systemCase == kNoSolution) {
        EXPECT_EQ(last, "Le système n'a aucune solution.");
      } else {
        EXPECT_EQ(last.find("Le système a une infinité de solutions : tous les couples (x ; "), 0u)
            << last;
      }
      // Parallel and identical lines share this step, as the slope is the same in both cases; only
      // the later steps tell them apart.
      EXPECT_TRUE(Has(c.steps[2], "même coefficient directeur")) << c.steps[2];
    }
    // Every line on the page, above the bar's line.
    for (const CorrectionLine& line : LayOutCorrection(c))
      EXPECT_LE(line.y + (line.fractions ? 24 : 12), kCorrectionTextBottom) << line.text;
  }
}

TEST(SystemTeaching, GivenTheSystemOfTheCourseThenTheCombinationIsWorkedLineByLine) {
  EquationSystem s;
  s.lines[0] = {1, 2, 3};   // x - 2y = -6
  s.lines[1] = {4, 1, -4};  // 4x - y = 4
  // Multiplying by -1 and 2 gives -x + 2y = 6 and 8x - 2y = 8, where the terms in y cancel and
  // leave 7x = 14. For y, [1] times -4 is added to [2] as it stands, giving 7y = 28.
  const Correction c = SystemCorrection(s);
  EXPECT_EQ(c.steps, (std::vector<std::string>{
                         "[1] : x - 2y = -6 donne -2y = -x - 6,\nd'où y = {1|2} x + 3.",
                         "[2] : 4x - y = 4 donne -y = -4x + 4,\nd'où y = 4x - 4.",
                         "Coefficients directeurs {1|2} et 4 différents : les droites sont "
                         "sécantes.",
                         "Élimination de y : [1] par -1, [2] par 2 :\n-x + 2y = 6 et 8x - 2y = "
                         "8\non additionne : 7x = 14, x = {14|7} = 2.",
                         "Élimination de x : [1] par -4 :\n-4x + 8y = 24 et 4x - y = 4\non "
                         "additionne : 7y = 28, y = {28|7} = 4.",
                         "Le couple solution est (2 ; 4)."}));
  // In words, the fraction worked out is said before its value.
  ASSERT_EQ(c.said.size(), 5u);
  // The spoken list is shorter than the written one, five entries against six, but index 3 is
  // still the elimination of y. Line breaks become pauses, and {14|7} = 2 is said as "14 sur 7,
  // soit 2".
  EXPECT_EQ(c.said[3],
            "Élimination de y : [1] par -1, [2] par 2 : -x + 2y = 6 et 8x - 2y = 8, on "
            "additionne : 7x = 14, x = 14 sur 7, soit 2.");
  // An equation without x gives y at once.
  s.lines[0] = {0, -4, 1};  // 4y = 4
  // With y = 1 from [1], the equation -2x + 5y = 10 leaves -2x = 5, so x is -5/2. The couple then
  // mixes a fraction in braces and a whole number.
  s.lines[1] = {-2, -5, 2};
  const Correction without = SystemCorrection(s);
  EXPECT_EQ(without.steps[4], "[1] ne contient pas x : 4y = 4, donc y = {4|4} = 1.");
  EXPECT_EQ(without.steps.back(), "Le couple solution est ({-5|2} ; 1).");
  // Parallel lines: [1] multiplied gives [2]'s first member.
  EquationSystem none;
  none.systemCase = kNoSolution;
  none.lines[0] = {-2, 3, 4};  // -2x - 3y = -12
  none.lines[1] = {4, -6, 2};  // 4x + 6y = 12
  const Correction parallel = SystemCorrection(none);
  // The factor is the ratio of the x coefficients, 4 over -2 = -2. It turns -2x - 3y = -12 into 4x
  // + 6y = 24, and the same first member cannot equal both 24 and 12.
  EXPECT_EQ(parallel.steps[3],
            "[1] multipliée par -2 donne 4x + 6y = 24, alors que [2] est 4x + 6y = 12 : les "
            "ordonnées à l'origine 4 et 2 diffèrent, les droites sont strictement parallèles, "
            "sans point commun.");
}

}  // namespace
