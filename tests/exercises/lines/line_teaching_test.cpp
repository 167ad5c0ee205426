// What the line-drawing exercises teach: the sentence on a wrong steered
// line, the hints and the worked correction, over the exercises' own draws.
#include "exercises/lines/line_teaching.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "exercises/common/teaching.h"
#include "support/test_platform.h"

namespace {

// The five levels of the two items.
struct Level {
  int topic, level;
};
constexpr Level kLevels[] = {{kTopicReducedLine, 0},
                             {kTopicReducedLine, 1},
                             {kTopicReducedLine, 2},
                             {kTopicCartesianLine, 0},
                             {kTopicCartesianLine, 1}};

// The targets seeds 1..n draw at a level, as a series draws them one after
// the other (so that vertical ones come and go).
std::vector<SteeredLine> Targets(const Level& l, int n) {
  TestPlatform::Settings s;
  s.seed = 1;
  std::vector<SteeredLine> targets;
  for (int seed = 1; seed <= n; ++seed) {
    s.seed = static_cast<uint32_t>(seed);
    TestPlatform t(s);
    TargetHistory history;
    if (seed % 3 == 0) history = {0, 1};  // after one vertical target
    targets.push_back(DrawLineTarget(l.topic, l.level, history));
  }
  return targets;
}

// Exact values for the fixtures.
struct Frac {
  long long n, d;
};
Frac Make(long long n, long long d) {
  if (d < 0) {
    n = -n;
    d = -d;
  }
  const long long g = std::gcd(std::llabs(n), d);
  return g > 1 ? Frac{n / g, d / g} : Frac{n, d};
}
bool Same(Frac a, Frac b) { return a.n * b.d == b.n * a.d; }
Frac Intercept(const SteeredLine& l) {
  return Make(static_cast<long long>(l.dx) * l.p - static_cast<long long>(l.dy) * l.h, l.dx);
}
std::string Text(Frac f) {
  return f.d == 1 ? std::to_string(f.n) : std::to_string(f.n) + "/" + std::to_string(f.d);
}

// A line of direction (dx, dy), dx != 0, through a point of whole
// coordinates with the intercept q, if there is one near the origin.
std::optional<SteeredLine> LineWith(int dy, int dx, Frac q) {
  for (int h = -20; h <= 20; ++h) {
    // p = q + dy h / dx must be whole.
    const long long num = q.n * dx + static_cast<long long>(dy) * h * q.d;
    const long long den = q.d * dx;
    if (num % den == 0) return SteeredLine{dy, dx, static_cast<int>(num / den), h};
  }
  return std::nullopt;
}

struct Case {
  SteeredLine pupil;
  LineMistake mistake;
};

// The answers a pupil gets wrong in the usual ways, for one target, each
// with the mistake it is; and some right ones.
std::vector<Case> MisconceptionsOf(const SteeredLine& t) {
  using S = SlopeFault;
  using I = InterceptFault;
  std::vector<Case> cases;
  cases.push_back({{0, 0, t.p, t.h}, {S::kNullVector, I::kUnjudged}});
  if (t.dx == 0) {
    cases.push_back({t, {S::kRight, I::kRight}});
    cases.push_back({{-3, 0, t.p + 4, t.h}, {S::kRight, I::kRight}});
    cases.push_back({{1, 0, t.p, t.h + 1}, {S::kRight, I::kOther}});
    cases.push_back({{t.dy, 0, 0, t.h - 3}, {S::kRight, I::kOther}});
    cases.push_back({{1, 1, 0, t.h}, {S::kVerticalExpected, I::kUnjudged}});
    cases.push_back({{0, 3, 2, t.h}, {S::kVerticalExpected, I::kUnjudged}});
    return cases;
  }
  const Frac m = Make(t.dy, t.dx), q = Intercept(t);
  // Right: the target, its vector reversed and doubled, another point.
  cases.push_back({t, {S::kRight, I::kRight}});
  cases.push_back({{-2 * t.dy, -2 * t.dx, t.p, t.h}, {S::kRight, I::kRight}});
  cases.push_back({{t.dy, t.dx, t.p + t.dy, t.h + t.dx}, {S::kRight, I::kRight}});
  cases.push_back({{1, 0, t.p, t.h}, {S::kObliqueExpected, I::kUnjudged}});
  // The intercept moved by k, never onto its opposite.
  const int k = Same(Make(q.n + q.d, q.d), Make(-q.n, q.d)) ? 2 : 1;
  const Frac moved = Make(q.n + k * q.d, q.d), opposite = Make(-q.n, q.d);
  // A line of slope dy/dx with the intercept `at`, when one has a point of
  // whole coordinates near the origin.
  auto add = [&cases](int dy, int dx, Frac at, LineMistake mistake) {
    if (auto l = LineWith(dy, dx, at)) cases.push_back({*l, mistake});
  };
  cases.push_back({{t.dy, t.dx, t.p + k, t.h}, {S::kRight, I::kOther}});
  // Another slope, not the opposite nor the inverse: m + j.
  const int j = Same(Make(m.n + m.d, m.d), Make(-m.n, m.d)) ? 2 : 1;
  add(t.dy + j * t.dx, t.dx, q, {S::kOther, I::kRight});
  add(t.dy + j * t.dx, t.dx, moved, {S::kOther, I::kOther});
  if (q.n != 0) {
    // The point reflected through the origin: the opposite intercept.
    cases.push_back({{t.dy, t.dx, -t.p, -t.h}, {S::kRight, I::kOpposite}});
    add(t.dy + j * t.dx, t.dx, opposite, {S::kOther, I::kOpposite});
  }
  if (m.n != 0) {
    add(-t.dy, t.dx, q, {S::kOpposite, I::kRight});
    add(-t.dy, t.dx, moved, {S::kOpposite, I::kOther});
    if (q.n != 0) add(-t.dy, t.dx, opposite, {S::kOpposite, I::kOpposite});
    // Δx/Δy for Δy/Δx, unless the two are one.
    if (std::llabs(m.n) != m.d) {
      // The vector's coordinates swapped from the target's own point.
      if (t.h != 0) {
        const Frac swapped =
            Make(static_cast<long long>(t.p) * t.dy - static_cast<long long>(t.dx) * t.h, t.dy);
        cases.push_back(
            {{t.dx, t.dy, t.p, t.h},
             {S::kInverse, q.n != 0 && Same(swapped, opposite) ? I::kOpposite : I::kOther}});
      }
      add(t.dx, t.dy, q, {S::kInverse, I::kRight});
      add(t.dx, t.dy, moved, {S::kInverse, I::kOther});
      if (q.n != 0) add(t.dx, t.dy, opposite, {S::kInverse, I::kOpposite});
    }
  }
  return cases;
}

// The words each kind of mistake must hold, and must be alone to hold.
struct Wording {
  LineMistake mistake;
  const char* words;
  bool verticalTarget = false;  // the wrong place of a vertical line
};
const Wording kWordings[] = {
    {{SlopeFault::kNullVector, InterceptFault::kUnjudged}, "Votre vecteur est nul"},
    {{SlopeFault::kVerticalExpected, InterceptFault::kUnjudged},
     "La droite à tracer est verticale"},
    {{SlopeFault::kObliqueExpected, InterceptFault::kUnjudged},
     "Votre droite est verticale (Δx = 0), or la droite à tracer ne l'est pas"},
    {{SlopeFault::kRight, InterceptFault::kOther}, "mais pas l'ordonnée à l'origine"},
    {{SlopeFault::kRight, InterceptFault::kOther},
     "Votre droite est bien verticale, mais pas à la bonne place",
     true},
    {{SlopeFault::kRight, InterceptFault::kOpposite},
     "Le coefficient directeur est juste, mais l'ordonnée à l'origine a le mauvais signe"},
    {{SlopeFault::kOpposite, InterceptFault::kRight},
     "L'ordonnée à l'origine est juste, mais le coefficient directeur a le mauvais signe"},
    {{SlopeFault::kOpposite, InterceptFault::kOpposite}, "ont tous deux le mauvais signe"},
    {{SlopeFault::kOpposite, InterceptFault::kOther},
     "Le coefficient directeur a le mauvais signe et l'ordonnée à l'origine est fausse"},
    {{SlopeFault::kInverse, InterceptFault::kRight},
     "L'ordonnée à l'origine est juste, mais Δx et Δy sont inversés"},
    {{SlopeFault::kInverse, InterceptFault::kOther},
     "sont inversés (le coefficient directeur est Δy/Δx) et l'ordonnée à l'origine est fausse"},
    {{SlopeFault::kInverse, InterceptFault::kOpposite},
     "sont inversés (le coefficient directeur est Δy/Δx) et l'ordonnée à l'origine a le mauvais "
     "signe"},
    {{SlopeFault::kOther, InterceptFault::kOpposite},
     "Le coefficient directeur est faux et l'ordonnée à l'origine a le mauvais signe"},
    {{SlopeFault::kOther, InterceptFault::kRight},
     "L'ordonnée à l'origine est juste, mais pas le coefficient directeur"},
    {{SlopeFault::kOther, InterceptFault::kOther},
     "Le coefficient directeur et l'ordonnée à l'origine sont faux."},
};

std::string Name(const LineMistake& k) {
  return std::to_string(static_cast<int>(k.slope)) + "/" +
         std::to_string(static_cast<int>(k.intercept));
}

TEST(LineDiagnosis, GivenTheUsualMistakesOverThousandDrawsThenEachGetsItsOwnSentence) {
  for (const Level& l : kLevels) {
    std::map<std::string, int> met;
    for (const SteeredLine& t : Targets(l, 1000)) {
      for (const Case& c : MisconceptionsOf(t)) {
        const std::string where = "target (" + std::to_string(t.dx) + ";" + std::to_string(t.dy) +
                                  ") from (" + std::to_string(t.h) + ";" + std::to_string(t.p) +
                                  "), pupil (" + std::to_string(c.pupil.dx) + ";" +
                                  std::to_string(c.pupil.dy) + ") from (" +
                                  std::to_string(c.pupil.h) + ";" + std::to_string(c.pupil.p) + ")";
        const LineMistake got = ClassifySteeredLine(c.pupil, t);
        const bool placeOfVertical = t.dx == 0 && got.slope == SlopeFault::kRight;
        ASSERT_TRUE(got == c.mistake) << where << ": " << Name(got) << " for " << Name(c.mistake);
        const bool right = DirectionMatches(c.pupil, t) && InterceptMatches(c.pupil, t);
        const std::string said = DiagnoseSteeredLine(c.pupil, t);
        EXPECT_EQ(said.empty(), right) << where << ": " << said;
        ++met[Name(got) + (placeOfVertical ? "v" : "")];
        if (right) continue;
        // Its own words, and no other kind's.
        for (const Wording& w : kWordings) {
          const bool holds = said.find(w.words) != std::string::npos;
          const bool own = w.mistake == got && w.verticalTarget == placeOfVertical;
          EXPECT_EQ(holds, own) << where << ": \"" << said << "\" / " << w.words;
        }
        // A wrong intercept is told with the pupil's own one.
        if (got.slope == SlopeFault::kRight && t.dx != 0) {
          EXPECT_NE(said.find("(0 ; " + Text(Intercept(c.pupil)) + ")"), std::string::npos)
              << where << ": " << said;
        }
        if (got.slope == SlopeFault::kRight && t.dx == 0) {
          EXPECT_NE(said.find("x = " + std::to_string(c.pupil.h)), std::string::npos) << said;
        }
      }
    }
    // Every kind the level can give was met.
    for (const Wording& w : kWordings) {
      const bool vertical = w.mistake.slope == SlopeFault::kVerticalExpected || w.verticalTarget;
      if (vertical && l.topic == kTopicReducedLine && l.level < 2) continue;
      if (vertical && l.topic == kTopicCartesianLine && l.level == 0) continue;
      // Where the intercept is not whole (its denominator divides Δx), a
      // line of slope Δx/Δy through a point of whole coordinates (its
      // intercept's denominator divides Δy, prime to Δx) never has it, nor
      // its opposite.
      const bool wholeIntercepts = !WithTranslation(l.topic, l.level);
      if (!wholeIntercepts && w.mistake.slope == SlopeFault::kInverse &&
          w.mistake.intercept != InterceptFault::kOther)
        continue;
      EXPECT_GT(met[Name(w.mistake) + (w.verticalTarget ? "v" : "")], 0)
          << l.topic << "," << l.level << ": " << w.words;
    }
  }
}

TEST(LineDiagnosis, GivenVerticalLinesThenTheAbscissaDecides) {
  const SteeredLine x3{-4, 0, 2, 3};
  struct Row {
    SteeredLine pupil;
    const char* said;
  } rows[] = {
      {{2, 0, -7, 3}, ""},
      {{1, 0, 0, -2},
       "Votre droite est bien verticale, mais pas à la bonne place : elle a pour équation x = "
       "-2."},
      {{1, 2, 0, 3},
       "La droite à tracer est verticale : son vecteur directeur a Δx = 0, le vôtre a Δx = 2."},
      {{0, 0, 0, 3},
       "Votre vecteur est nul (Δx = 0 et Δy = 0) : il ne donne aucune direction, aucune droite "
       "n'est tracée."},
  };
  for (const Row& r : rows) EXPECT_EQ(DiagnoseSteeredLine(r.pupil, x3), r.said);
}

TEST(LineDiagnosis, GivenTheSlopeWrongThenItsDirectionIsToldInWords) {
  // y = -7/6 x - 5.
  const SteeredLine t{-7, 6, -5, 0};
  struct Row {
    SteeredLine pupil;
    const char* said;
  } rows[] = {
      {{7, 6, -5, 0},
       "L'ordonnée à l'origine est juste, mais le coefficient directeur a le mauvais signe : "
       "votre droite monte alors qu'elle doit descendre."},
      {{-6, 7, -5, 0},
       "L'ordonnée à l'origine est juste, mais Δx et Δy sont inversés : votre vecteur (7 ; -6) "
       "donne m = Δy/Δx = -6/7."},
      {{-1, 1, -5, 0},
       "L'ordonnée à l'origine est juste, mais pas le coefficient directeur : votre vecteur (1 ; "
       "-1) donne m = Δy/Δx = -1."},
      {{-7, 6, 5, 0},
       "Le coefficient directeur est juste, mais l'ordonnée à l'origine a le mauvais signe : "
       "votre droite coupe l'axe des ordonnées en (0 ; 5)."},
  };
  for (const Row& r : rows) EXPECT_EQ(DiagnoseSteeredLine(r.pupil, t), r.said);
  // Rising for a falling one, and the reverse.
  EXPECT_NE(
      DiagnoseSteeredLine({-2, 1, 1, 0}, {2, 1, 1, 0}).find("descend alors qu'elle doit monter"),
      std::string::npos);
}

// ---- the correction ----

// "(a ; b)" after `key` in `text`.
bool PairAfter(const std::string& text, const std::string& key, int& a, int& b) {
  const size_t at = text.find(key);
  return at != std::string::npos &&
         std::sscanf(text.c_str() + at + key.size(), "(%d ; %d)", &a, &b) == 2;
}

// A value as the steps write it: "5", "-7/6", "{-7|6}", "-0,75".
double ValueOf(const std::string& v) {
  if (v.size() > 2 && v.front() == '{') {
    const size_t bar = v.find('|');
    return std::atof(v.substr(1, bar - 1).c_str()) / std::atof(v.substr(bar + 1).c_str());
  }
  std::string dotted = v;
  for (char& c : dotted)
    if (c == ',') c = '.';
  return std::atof(dotted.c_str());
}

// y = m x + p as the steps write it, read back: "y = {-7|6} x - 5",
// "y = 2x + {5|2}", "y = -x", "y = 3".
bool ReadReduced(const std::string& text, double& m, double& p) {
  if (text.rfind("y = ", 0) != 0) return false;
  std::string rest = text.substr(4);
  m = 0;
  p = 0;
  const size_t x = rest.find('x');
  if (x != std::string::npos) {
    std::string slope = rest.substr(0, x);
    while (!slope.empty() && slope.back() == ' ') slope.pop_back();
    m = slope.empty() ? 1 : slope == "-" ? -1 : ValueOf(slope);
    rest = rest.substr(x + 1);
    if (rest.rfind(" + ", 0) == 0) p = ValueOf(rest.substr(3));
    if (rest.rfind(" - ", 0) == 0) p = -ValueOf(rest.substr(3));
    return true;
  }
  p = ValueOf(rest);
  return true;
}

TEST(LineCorrection, GivenThousandDrawsThenItsNumbersGiveTheTargetLine) {
  for (const Level& l : kLevels) {
    int seed = 0;
    for (const SteeredLine& t : Targets(l, 1000)) {
      ++seed;
      for (const bool negated : {false, true}) {
        const GivenLine given{l.topic, l.level, t, negated};
        const Correction c = LineCorrection(given);
        const std::string where = std::to_string(l.topic) + "," + std::to_string(l.level) +
                                  " seed " + std::to_string(seed);
        ASSERT_GE(c.steps.size(), 3u) << where;
        // The last step: the vector and the point to steer give the target.
        const std::string& last = c.steps.back();
        SteeredLine read;
        ASSERT_TRUE(PairAfter(last, "le vecteur ", read.dx, read.dy)) << where << ": " << last;
        ASSERT_TRUE(PairAfter(last, "le point en ", read.h, read.p)) << where << ": " << last;
        EXPECT_TRUE(DirectionMatches(read, t) && InterceptMatches(read, t))
            << where << ": " << last;
        // The reduced equation the cartesian one is rewritten as.
        if (l.topic == kTopicCartesianLine && t.dx != 0) {
          const CartesianCoefficients e = GivenCartesian(given);
          const std::string& step = c.steps[e.b == 1 ? 0 : 1];
          const size_t at = step.find("y = ", step.rfind(" : "));
          double m = 0, p = 0;
          ASSERT_TRUE(at != std::string::npos && ReadReduced(step.substr(at), m, p))
              << where << ": " << step;
          const std::string eq = step.substr(at, step.size() - at - 1);  // without its "."
          ASSERT_TRUE(ReadReduced(eq, m, p)) << eq;
          EXPECT_DOUBLE_EQ(m, static_cast<double>(t.dy) / t.dx) << where << ": " << eq;
          EXPECT_DOUBLE_EQ(p, static_cast<double>(t.dx * t.p - t.dy * t.h) / t.dx)
              << where << ": " << eq;
        }
        // The page the method is on, and every line above the bar.
        const bool vertical = t.dx == 0;
        const bool horizontal = t.dy == 0;
        const int page = vertical || (l.topic == kTopicCartesianLine && horizontal) ? 3
                         : l.topic == kTopicCartesianLine                           ? 2
                                                                                    : 0;
        EXPECT_EQ(c.coursePage, page) << where;
        for (const CorrectionLine& line : LayOutCorrection(c))
          EXPECT_LE(line.y + (line.fractions ? 24 : 12), kCorrectionTextBottom)
              << where << ": " << line.text;
        EXPECT_EQ(c.said.size(), c.steps.size());
        EXPECT_TRUE(static_cast<bool>(c.figure));
      }
    }
  }
}

TEST(LineCorrection, GivenExamplesThenTheStepsReadAsATeacherWritesThem) {
  struct Row {
    GivenLine given;
    std::vector<std::string> steps;
  } rows[] = {
      {{kTopicReducedLine, 0, {-7, 6, -5, 0}, false},
       {"L'équation donnée : y = {-7|6} x - 5, de la forme y = m x + p.",
        "Coefficient directeur : m = {-7|6} = {Δy|Δx} : un vecteur directeur avance de Δx = 6 "
        "vers la droite et de Δy = -7, soit 7 vers le bas.",
        "Ordonnée à l'origine : p = -5, la droite coupe l'axe des ordonnées au point (0 ; -5).",
        "On règle le vecteur (6 ; -7) avec les flèches et on amène le point en (0 ; -5) avec + "
        "et -."}},
      {{kTopicReducedLine, 1, {-3, 4, 2, 0}, false},
       {"L'équation donnée : y = -0,75 x + 2, de la forme y = m x + p, avec -0,75 = {-3|4}.",
        "Coefficient directeur : m = -0,75 = {-3|4} = {Δy|Δx} : un vecteur directeur avance de "
        "Δx = 4 vers la droite et de Δy = -3, soit 3 vers le bas.",
        "Ordonnée à l'origine : p = 2, la droite coupe l'axe des ordonnées au point (0 ; 2).",
        "On règle le vecteur (4 ; -3) avec les flèches et on amène le point en (0 ; 2) avec + et "
        "-."}},
      // y = 1/2 x + 5/2 through (-3 ; 1).
      {{kTopicReducedLine, 2, {1, 2, 1, -3}, false},
       {"L'équation donnée : y = {1|2} x + {5|2}, de la forme y = m x + p.",
        "Coefficient directeur : m = {1|2} = {Δy|Δx} : un vecteur directeur avance de Δx = 2 vers "
        "la droite et de Δy = 1, soit 1 vers le haut.",
        "Ordonnée à l'origine : {5|2}, pas entière. Un point de coordonnées entières : pour x = "
        "-1, y = {1|2}·(-1) + {5|2} = 2.",
        "On règle le vecteur (2 ; 1) avec les flèches et on amène le point en (-1 ; 2) avec "
        "Ctrl+flèches, + et -."}},
      // 7x + 6y + 17 = 0 is not drawn at level 1 (its intercept): -x + 2y - 4 = 0.
      {{kTopicCartesianLine, 0, {1, 2, 2, 0}, true},
       {"L'équation donnée : -x + 2y - 4 = 0. On isole y : 2y = x + 4.",
        "On divise par 2 : y = {1|2} x + 2.",
        "Coefficient directeur : m = {1|2} = {Δy|Δx} : un vecteur directeur avance de Δx = 2 vers "
        "la droite et de Δy = 1, soit 1 vers le haut.",
        "Ordonnée à l'origine : p = 2, la droite coupe l'axe des ordonnées au point (0 ; 2).",
        "On règle le vecteur (2 ; 1) avec les flèches et on amène le point en (0 ; 2) avec + et "
        "-."}},
      // x = 3 as -5x + 15 = 0.
      {{kTopicCartesianLine, 1, {-5, 0, 1, 3}, false},
       {"L'équation donnée : -5x + 15 = 0. Elle n'a pas de terme en y : on isole x, -5x = -15.",
        "On divise par -5 : x = 3. La droite est verticale, parallèle à l'axe des ordonnées.",
        "Elle n'a pas de coefficient directeur ; un vecteur directeur : Δx = 0 et Δy = 1.",
        "On règle le vecteur (0 ; 1) avec les flèches et on amène le point en (3 ; 0) avec "
        "Ctrl+flèches."}},
  };
  for (const Row& r : rows) EXPECT_EQ(LineCorrection(r.given).steps, r.steps);
}

// ---- the hints ----

TEST(LineHints, GivenThousandDrawsThenNoHintGivesTheLineToDraw) {
  for (const Level& l : kLevels) {
    for (const SteeredLine& t : Targets(l, 1000)) {
      const GivenLine given{l.topic, l.level, t, false};
      const std::vector<std::string> hints = LineHints(given);
      ASSERT_GE(hints.size(), 3u);
      // The point the correction steers to, when the pupil must find it.
      int px = 0, py = 0;
      ASSERT_TRUE(PairAfter(LineCorrection(given).steps.back(), "le point en ", px, py));
      const std::string point = "(" + std::to_string(px) + " ; " + std::to_string(py) + ")";
      const bool found = t.dx != 0 && px != 0;
      for (const std::string& h : hints) {
        EXPECT_EQ(h.find("On règle le vecteur"), std::string::npos) << h;
        if (found) {
          EXPECT_EQ(h.find(point), std::string::npos) << h;
        }
        // Each fits a note.
        EXPECT_LE(WrapText("Indice 9 sur 9 : " + h, kNoteColumns).size(),
                  static_cast<size_t>(kNoteLines))
            << h;
      }
    }
  }
}

TEST(LineHints, GivenTheCartesianItemThenTheFirstStepsRewriteTheEquation) {
  const std::vector<std::string> hints = LineHints({kTopicCartesianLine, 0, {-7, 6, -3, 0}, false});
  ASSERT_EQ(hints.size(), 4u);
  EXPECT_EQ(hints[0],
            "Écrivez d'abord l'équation sous la forme y = m x + p : isolez y, puis divisez par son "
            "coefficient.");
  EXPECT_EQ(hints[1], "-7x - 6y - 18 = 0 donne -6y = 7x + 18.");
  EXPECT_EQ(hints[2].rfind("m = -7/6 = Δy/Δx", 0), 0u) << hints[2];
  EXPECT_EQ(hints[3].rfind("p = -3 : ", 0), 0u) << hints[3];
}

TEST(SpokenMath, GivenTheTextsOfTheMethodThenTheyAreReadInWords) {
  struct Row {
    const char* text;
    const char* said;
  } rows[] = {
      {"m = {-7|6} = {Δy|Δx}", "m égale moins sept sixièmes égale delta y sur delta x"},
      {"6y = -7x - 17", "6y égale moins 7x moins 17"},
      {"y = -x + 5/2", "y égale moins x plus cinq demis"},
      {"le point (0 ; -5) avec + et -.", "le point (0 ; moins 5) avec plus et moins."},
      {"m = -0,75 = -3/4", "m égale moins 0 virgule 75 égale moins trois quarts"},
      {"y = {1|2}·(-3) + {5|2} = 1", "y égale un demi fois (moins 3) plus cinq demis égale 1"},
  };
  for (const Row& r : rows) EXPECT_EQ(SpokenMath(r.text), r.said) << r.text;
}

}  // namespace
