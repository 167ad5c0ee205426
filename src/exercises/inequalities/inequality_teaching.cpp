#include "exercises/inequalities/inequality_teaching.h"

#include <cmath>
#include <cstdlib>

#include "exercises/common/worked_math.h"
#include "plane/spoken.h"
#include "platform/bgi.h"

namespace {

// ---- words and texts ----

Words operator+(Words a, const Words& b) {
  a.text += b.text;
  a.said += b.said;
  return a;
}

// Words read as they are written.
Words Plain(const std::string& text) { return {text, text}; }

// n/d written "-3/4", stacked "{-3|4}", or an integer.
Words Fraction(int n, int d, bool stacked) {
  const Rational r = MakeRational(n, d);
  const int num = static_cast<int>(r.n), den = static_cast<int>(r.d);
  return {ValueText(r, stacked), den == 1 ? SpokenInteger(num) : SpokenFraction(num, den)};
}

// The x term of a slope n/d: "x", "-x", "2x", "-3/4 x" (stacked "{-3|4}x");
// nothing for a zero slope.
Words SlopeTerm(int n, int d, bool stacked) {
  const Rational m = MakeRational(n, d);
  if (m.n == 0) return {};
  if (m == MakeRational(1)) return {"x", "x"};
  if (m == MakeRational(-1)) return {"-x", "moins x"};
  const Words w = Fraction(n, d, stacked);
  return {w.text + (IsInteger(m) || stacked ? "x" : " x"), w.said + " x"};
}

// A term after the first: " + 3", " - 3/4" ("plus 3", "moins trois quarts").
Words SignedAfter(int n, int d, bool stacked) {
  const Rational r = MakeRational(n, d);
  if (r.n == 0) return {};
  const Words size = Fraction(static_cast<int>(std::llabs(r.n)), static_cast<int>(r.d), stacked);
  return {SignedTermText(r, stacked), (r.n < 0 ? " moins " : " plus ") + size.said};
}

// The right side of the reduced equation of slope n/d and constant cn/cd:
// "-3/4 x - 2", "3", "x".
Words ReducedRight(int n, int d, int cn, int cd, bool stacked) {
  const Words slope = SlopeTerm(n, d, stacked);
  if (slope.text.empty()) return Fraction(cn, cd, stacked);
  return slope + SignedAfter(cn, cd, stacked);
}

// a x + b y + c: "2x - 3y + 3", "-4y + 12", "6x - 18".
Words Linear(int a, int b, int c) {
  Words w;
  auto term = [&w](int coef, const char* var) {
    if (coef == 0) return;
    const bool first = w.text.empty();
    const int size = std::abs(coef);
    const std::string mag = (size == 1 ? "" : std::to_string(size)) + var;
    const std::string magSaid = (size == 1 ? "" : std::to_string(size) + " ") + var;
    if (first) {
      w.text += (coef < 0 ? "-" : "") + mag;
      w.said += (coef < 0 ? "moins " : "") + magSaid;
    } else {
      w.text += (coef < 0 ? " - " : " + ") + mag;
      w.said += (coef < 0 ? " moins " : " plus ") + magSaid;
    }
  };
  term(a, "x");
  term(b, "y");
  if (c != 0) {
    if (w.text.empty()) {
      w = {std::to_string(c), SpokenInteger(c)};
    } else {
      w = w + SignedAfter(c, 1, false);
    }
  }
  return w;
}

Words Relation(char r) {
  return r == '<' ? Words{" < ", " inférieur à "} : Words{" > ", " supérieur à "};
}

// "A(1 ; -2)", "A de coordonnées 1 ; moins 2"; without a name "(1 ; -2)",
// "de coordonnées 1 ; moins 2".
Words PointWords(const std::string& name, int x, int y) {
  const std::string text = name + "(" + std::to_string(x) + " ; " + std::to_string(y) + ")";
  if (!name.empty()) return {text, SpokenPoint(name, x, y)};
  return {text, "de coordonnées " + SpokenInteger(x) + " ; " + SpokenInteger(y)};
}

// ---- the system's numbers ----

// The bit of frontier i in a region code: 1 on its lower side.
int Bit(const TaughtSystem& s, int code, int i) { return (code >> (s.count - 1 - i)) & 1; }

// The constant of the line's equation num x - den y + k = 0.
int Constant(const Frontier& f) { return f.den * f.y0 - f.num * f.x0; }

// a x + b y + c of inequality i at (x, y), with a = num, b = -den.
long Expression(const Frontier& f, int x, int y) {
  return static_cast<long>(f.num) * x - static_cast<long>(f.den) * y + Constant(f);
}

// Whether (x, y) is on the lower side of the frontier (strictly), on the
// upper one, or neither (on it).
int SideOf(const Frontier& f, int x, int y) {
  const long e = Expression(f, x, y) * (f.den != 0 ? f.den : 1);
  return e > 0 ? 1 : e < 0 ? 0 : -1;
}

// The relation the box writes for the cartesian form: the side of zero on
// which the solutions lie.
char CartesianRelation(const TaughtSystem& s, int i) {
  const bool lower = Bit(s, s.solution, i) == 1;
  if (s.frontiers[i].den >= 0) return lower ? '>' : '<';
  return lower ? '<' : '>';
}

// The relation of the reduced form: '<' below the frontier.
char ReducedRelation(const TaughtSystem& s, int i) { return Bit(s, s.solution, i) ? '<' : '>'; }

// "au-dessus de d1", "à gauche de d2": the side of frontier i that a code
// stands on.
Words SideWords(const TaughtSystem& s, int code, int i) {
  const Frontier& f = s.frontiers[i];
  const bool lower = Bit(s, code, i) == 1;
  const char* side = f.den != 0              ? (lower ? "au-dessous" : "au-dessus")
                     : lower == (f.num <= 0) ? "à gauche"
                                             : "à droite";
  const std::string d = "d" + std::to_string(i + 1);
  return {std::string(side) + " de " + d, std::string(side) + " de d " + std::to_string(i + 1)};
}

// The frontier's equation: "y = -3/4 x - 2" (level 1); "2x - 3y + 3 = 0,
// soit y = 2/3 x + 1", "6x - 18 = 0, soit x = 3" (the cartesian levels).
Words FrontierEquation(const TaughtSystem& s, int i, bool stacked) {
  const Frontier& f = s.frontiers[i];
  const int k = Constant(f);
  Words reduced;
  if (f.den == 0) {
    reduced = Words{"x = ", "x égale "} + Fraction(-k, f.num, stacked);
  } else {
    reduced = Words{"y = ", "y égale "} + ReducedRight(f.num, f.den, k, f.den, stacked);
  }
  if (s.level == 0) return reduced;
  return Linear(f.num, -f.den, k) + Words{" = 0, soit ", " égale 0, soit "} + reduced;
}

// Which code holds at least one point of the plane: every code for two
// crossing frontiers, all but one for a triangle.
bool RegionExists(const TaughtSystem& s, int code) {
  int x = 0, y = 0;
  return s.count == 2 || RegionPoint(s, code, x, y);
}

// ---- the test of a side with the test point ----

// The value of inequality i's expression at (x, y), and the comparison the
// inequality makes of it: "2(0) - 3(0) + 3 = 3 et 3 < 0 est faux". For the
// reduced form: "{2|3}(0) + 1 = 1 et 0 > 1 est faux".
Words TestWords(const TaughtSystem& s, int i, int x, int y, bool stacked) {
  const Frontier& f = s.frontiers[i];
  const bool holds = Satisfies(s, i, x, y);
  const Words verdict = holds ? Words{" est vrai", " est vrai"} : Words{" est faux", " est faux"};
  auto value = [](int v) { return "(" + std::to_string(v) + ")"; };
  if (s.level == 0) {
    // y compared with m x + p at x: the value of the right side first.
    const Rational slope = MakeRational(f.num, f.den);
    Words right;
    if (slope.n != 0) {
      if (slope == MakeRational(1)) {
        right = {value(x), SpokenInteger(x)};
      } else if (slope == MakeRational(-1)) {
        right = {"-" + value(x), "moins " + SpokenInteger(x)};
      } else {
        const Words m = Fraction(f.num, f.den, stacked);
        right = {m.text + value(x), m.said + " fois " + SpokenInteger(x)};
      }
      right = right + SignedAfter(f.y0, 1, stacked);
      right = right + Words{" = ", " égale "} + Fraction(f.num * x + f.den * f.y0, f.den, stacked);
      right = right + Words{" et ", " et "};
    }
    return right + Words{std::to_string(y), SpokenInteger(y)} + Relation(ReducedRelation(s, i)) +
           Fraction(f.num * x + f.den * f.y0, f.den, stacked) + verdict;
  }
  Words w;
  auto term = [&](int coef, int v) {
    if (coef == 0) return;
    const bool first = w.text.empty();
    const int size = std::abs(coef);
    const std::string mag = (size == 1 ? "" : std::to_string(size)) + value(v);
    const std::string magSaid =
        (size == 1 ? "" : std::to_string(size) + " fois ") + SpokenInteger(v);
    if (first) {
      w.text += (coef < 0 ? "-" : "") + mag;
      w.said += (coef < 0 ? "moins " : "") + magSaid;
    } else {
      w.text += (coef < 0 ? " - " : " + ") + mag;
      w.said += (coef < 0 ? " moins " : " plus ") + magSaid;
    }
  };
  term(f.num, x);
  term(-f.den, y);
  w = w + SignedAfter(Constant(f), 1, false);
  const int e = static_cast<int>(Expression(f, x, y));
  const Words e0{std::to_string(e), SpokenInteger(e)};
  return w + Words{" = ", " égale "} + e0 + Words{" et ", " et "} + e0 +
         Relation(CartesianRelation(s, i)) + Words{"0", "0"} + verdict;
}

// "O(0 ; 0)" or "T(1 ; 0)": the test point named.
Words TestPointWords(const TaughtSystem& s) {
  int x = 0, y = 0;
  TestPoint(s, x, y);
  return PointWords(x == 0 && y == 0 ? "O" : "T", x, y);
}

std::string TestPointName(const TaughtSystem& s) {
  int x = 0, y = 0;
  TestPoint(s, x, y);
  return x == 0 && y == 0 ? "O" : "T";
}

// What the test of inequality i concludes: "O est du côté des solutions,
// au-dessous de d1" or "les solutions sont de l'autre côté de d1 : au-dessus
// de d1".
Words SideConclusion(const TaughtSystem& s, int i) {
  int x = 0, y = 0;
  TestPoint(s, x, y);
  const std::string name = TestPointName(s);
  const Words side = SideWords(s, s.solution, i);
  if (Satisfies(s, i, x, y)) return Plain("solutions du côté de " + name + ", ") + side;
  return Plain("solutions de l'autre côté, ") + side;
}

Words Joined(const std::vector<Words>& items, const char* last) {
  Words w;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) {
      const std::string sep = i + 1 == items.size() ? std::string(" ") + last + " " : ", ";
      w = w + Plain(sep);
    }
    w = w + items[i];
  }
  return w;
}

std::string Number(int n) { return std::to_string(n); }

// The words of one steered frontier's fault, after "Frontière 1 : ".
Words FrontierFault(const PupilLine& g, const InequalityLine& f, const InequalityLine& other) {
  if (g.dx == 0)
    return {
        "votre droite est verticale, or la frontière a un coefficient directeur (Δx ne doit pas "
        "être nul)",
        "votre droite est verticale, or la frontière a un coefficient directeur, delta x ne "
        "doit pas être nul"};
  if (PupilFrontierRight(g, other))
    return Plain("votre droite est la frontière de l'autre inéquation");
  // Slopes compared as products: g.dy / g.dx against f.num / f.den.
  const long gy = g.dy, gx = g.dx;
  const bool sameSlope = gy * f.den == gx * f.num;
  const bool sameIntercept = g.p == f.p;
  if (sameSlope) {
    if (g.p == -f.p)
      return Plain(
          "le coefficient directeur est juste, mais l'ordonnée à l'origine a le mauvais signe");
    return Plain("le coefficient directeur est juste, mais l'ordonnée à l'origine est fausse");
  }
  if (sameIntercept) {
    if (f.num != 0 && gy * f.den == -gx * f.num)
      return Plain(
          "l'ordonnée à l'origine est juste, mais le coefficient directeur a le mauvais "
          "signe");
    if (f.num != 0 && gy * f.num == gx * f.den)
      return {
          "l'ordonnée à l'origine est juste, mais le coefficient directeur est Δx/Δy au lieu "
          "de Δy/Δx",
          "l'ordonnée à l'origine est juste, mais le coefficient directeur est delta x sur "
          "delta y au lieu de delta y sur delta x"};
    return Plain("l'ordonnée à l'origine est juste, mais le coefficient directeur est faux");
  }
  return Plain("le coefficient directeur et l'ordonnée à l'origine sont faux");
}

// The points of regions named for the pupil: "la région du point (1 ; 2)",
// "les régions des points (1 ; 2) et (3 ; 4)".
Words RegionsOfPoints(const std::vector<Words>& points) {
  if (points.size() == 1) return Plain("la région du point ") + points[0];
  return Plain("les régions des points ") + Joined(points, "et");
}

}  // namespace

TaughtSystem TaughtTwo(const TwoInequalitySystem& system, int level) {
  TaughtSystem s;
  s.level = level == 0 ? 0 : 1;
  s.count = 2;
  TwoFrontiers(system, s.frontiers);
  s.solution = system.solution;
  return s;
}

TaughtSystem TaughtThree(const TriangleSystem& system) {
  TaughtSystem s;
  s.level = 2;
  s.count = 3;
  for (int i = 0; i < 3; ++i) s.frontiers[i] = system.frontiers[i];
  s.solution = system.solution;
  return s;
}

Words InequalityWords(const TaughtSystem& s, int i) {
  const Frontier& f = s.frontiers[i];
  if (s.level == 0) {
    const char r = ReducedRelation(s, i);
    const Words right = ReducedRight(f.num, f.den, Constant(f), f.den, false);
    return {"y " + std::string(1, r) + " " + right.text,
            SpokenReducedInequality(f.num, f.den, f.y0, r)};
  }
  // The relation as the box writes it: the side of zero of the solutions.
  return {Linear(f.num, -f.den, Constant(f)).text + " " + std::string(1, CartesianRelation(s, i)) +
              " 0",
          SpokenCartesianInequality(f.num, f.den, Constant(f), ReducedRelation(s, i))};
}

bool Satisfies(const TaughtSystem& s, int i, int x, int y) {
  const int side = SideOf(s.frontiers[i], x, y);
  return side >= 0 && side == Bit(s, s.solution, i);
}

bool RegionPoint(const TaughtSystem& s, int code, int& x, int& y) {
  int best = -1;
  for (int px = kCrossMinX; px <= kCrossMaxX; ++px) {
    for (int py = kCrossMinY; py <= kCrossMaxY; ++py) {
      if (RegionCode(s.frontiers, s.count, px, py) != code) continue;
      const int distance = std::abs(px) + std::abs(py);
      if (best < 0 || distance < best) {
        best = distance;
        x = px;
        y = py;
      }
    }
  }
  return best >= 0;
}

void TestPoint(const TaughtSystem& s, int& x, int& y) {
  auto off = [&s](int px, int py) {
    for (int i = 0; i < s.count; ++i)
      if (SideOf(s.frontiers[i], px, py) < 0) return false;
    return true;
  };
  // Rings about the origin, nearest first, the points of the axes first.
  for (int r = 0; r <= 8; ++r) {
    const int axis[4][2] = {{r, 0}, {0, r}, {-r, 0}, {0, -r}};
    for (const auto& p : axis) {
      if (off(p[0], p[1])) {
        x = p[0];
        y = p[1];
        return;
      }
    }
    for (int px = -r + 1; px < r; ++px) {
      if (px == 0) continue;
      const int h = r - std::abs(px);
      for (const int py : {h, -h}) {
        if (off(px, py)) {
          x = px;
          y = py;
          return;
        }
      }
    }
  }
  x = y = 0;
}

Words DiagnoseFrontiers(const TwoInequalitySystem& system, const PupilLine pupil[2]) {
  const bool right[2] = {PupilFrontierRight(pupil[0], system.lines[0]),
                         PupilFrontierRight(pupil[1], system.lines[1])};
  if (right[0] && right[1]) return {};
  if (!right[0] && !right[1] && PupilFrontierRight(pupil[0], system.lines[1]) &&
      PupilFrontierRight(pupil[1], system.lines[0]))
    return Plain(
        "Vos deux droites sont les bonnes frontières, mais échangées : la frontière 1 est celle "
        "de la première inéquation.");
  Words w;
  for (int i = 0; i < 2; ++i) {
    if (right[i]) continue;
    const Words fault = FrontierFault(pupil[i], system.lines[i], system.lines[1 - i]);
    w = w + Plain(w.text.empty() ? "Frontière " : " ; frontière ") + Plain(Number(i + 1)) +
        Plain(" : ") + fault;
  }
  for (int i = 0; i < 2; ++i)
    if (right[i]) w = w + Plain(" ; la frontière " + Number(i + 1) + " est juste");
  return w + Plain(".");
}

Words DiagnoseHatching(const TaughtSystem& s, const int* flags) {
  const int codes = 1 << s.count;
  // The regions left to hatch, with a point of each for the pupil to find
  // (those whose point the cross reaches first).
  std::vector<int> missing;
  int hatched = 0;
  for (int c = 0; c < codes; ++c) {
    hatched += flags[c];
    if (c != s.solution && !flags[c] && RegionExists(s, c)) missing.push_back(c);
  }
  std::vector<Words> missingPoints;
  std::vector<int> pointed;
  for (const int c : missing) {
    int x = 0, y = 0;
    if (!RegionPoint(s, c, x, y)) continue;
    pointed.push_back(c);
    missingPoints.push_back(PointWords("", x, y));
  }
  const bool solutionHatched = flags[s.solution] != 0;
  if (!solutionHatched && missing.empty()) return {};
  auto region = [](int code) { return Plain(" de la région " + Number(code + 1)); };
  Words w;
  if (solutionHatched) {
    int x = s.count, y = 0;
    RegionPoint(s, s.solution, x, y);
    std::vector<Words> all;
    for (int i = 0; i < s.count; ++i) all.push_back(InequalityWords(s, i));
    w = Plain("Le point ") + PointWords("", x, y) + region(s.solution) + Plain(" vérifie ") +
        Joined(all, "et") + Plain(" : cette région convient, elle ne doit pas être hachurée.");
    if (!missingPoints.empty())
      w = w + Plain(" Il faut encore hachurer ") + RegionsOfPoints(missingPoints) + Plain(".");
    else if (!missing.empty())
      w = w + Plain(" D'autres régions restent à hachurer.");
    return w;
  }
  if (hatched == 0) w = Plain("Aucune région n'est hachurée. ");
  if (pointed.empty())
    return w + Plain("Des régions qui ne conviennent pas ne sont pas hachurées.");
  // The first region left: the inequality its point breaks.
  const int code = pointed.front();
  int x = 0, y = 0;
  RegionPoint(s, code, x, y);
  int broken = 0;
  while (broken < s.count - 1 && Satisfies(s, broken, x, y)) ++broken;
  w = w + Plain("Le point ") + PointWords("", x, y) + region(code) + Plain(" ne vérifie pas ") +
      InequalityWords(s, broken) +
      Plain(" : cette région ne convient pas, elle doit être hachurée.");
  const std::vector<Words> others(missingPoints.begin() + 1, missingPoints.end());
  if (others.size() > 3) {
    w = w + Plain(" Il faut aussi hachurer " + Number(static_cast<int>(others.size())) +
                  " autres régions.");
  } else if (!others.empty()) {
    w = w + Plain(" Il faut aussi hachurer ") + RegionsOfPoints(others) + Plain(".");
  }
  return w;
}

HintSteps FrontierHints(const TwoInequalitySystem& system, int level) {
  const TaughtSystem s = TaughtTwo(system, level);
  std::vector<std::string> steps, said;
  if (s.level == 0) {
    steps.push_back(
        "La frontière de y > m x + p est la droite y = m x + p : réglez m = Δy/Δx avec les "
        "flèches et p avec + et -.");
    said.push_back(
        "La frontière de y supérieur à m x plus p est la droite y égale m x plus p : réglez m, "
        "delta y sur delta x, avec les flèches, et p avec plus et moins.");
  } else {
    steps.push_back(
        "La frontière de ax + by + c < 0 est la droite ax + by + c = 0 : isolez y pour lire son "
        "coefficient directeur et son ordonnée à l'origine.");
    said.push_back(
        "La frontière de a x plus b y plus c inférieur à 0 est la droite a x plus b y plus c "
        "égale 0 : isolez y pour lire son coefficient directeur et son ordonnée à l'origine.");
  }
  for (int i = 0; i < 2; ++i) {
    const Words w =
        Plain("Frontière " + Number(i + 1) + " : ") + FrontierEquation(s, i, false) + Plain(".");
    steps.push_back(w.text);
    said.push_back(w.said);
  }
  return HintSteps(steps, said);
}

HintSteps HatchingHints(const TaughtSystem& s) {
  std::vector<std::string> steps, said;
  const Words point = TestPointWords(s);
  const Words method =
      Plain("Pour chaque inéquation, testez un point hors de sa frontière, ici ") + point +
      Plain(
          " : s'il la vérifie, les solutions sont de son côté de la frontière, sinon de l'autre "
          "côté.");
  steps.push_back(method.text);
  said.push_back(method.said);
  if (s.count == 3) {
    Words w = Plain("Les frontières : ");
    for (int i = 0; i < 3; ++i)
      w = w + Plain(i == 0 ? "" : " ; ") +
          Words{"d" + Number(i + 1) + " : ", "d " + Number(i + 1) + " : "} +
          FrontierEquation(s, i, false);
    w = w + Plain(".");
    steps.push_back(w.text);
    said.push_back(w.said);
  }
  int x = 0, y = 0;
  TestPoint(s, x, y);
  for (int i = 0; i < s.count; ++i) {
    const bool holds = Satisfies(s, i, x, y);
    const Words w = Plain("Inéquation " + Number(i + 1) + " : ") + InequalityWords(s, i) +
                    Plain(" ; avec " + TestPointName(s) + ", ") + TestWords(s, i, x, y, false) +
                    Plain(holds ? " : les solutions sont du côté de " + TestPointName(s) + "."
                                : " : les solutions sont de l'autre côté de la frontière.");
    steps.push_back(w.text);
    said.push_back(w.said);
  }
  return HintSteps(steps, said);
}

int InequalityCoursePage(int level) { return level == 0 ? 11 : 13; }

namespace {

// The figure: the regions to hatch hatched as in the exercise, the
// frontiers in black with their names, the test point in blue.
void DrawFigure(const TaughtSystem& s, const FigurePlane& plane) {
  auto frontier = [&plane](const Frontier& f, int colour) {
    if (f.den == 0) {
      plane.VerticalLine(f.x0, colour);
    } else {
      plane.LineThrough(f.x0, f.y0, f.x0 + f.den, f.y0 + f.num, colour);
    }
  };
  // Each region but the solutions' hatched with thin slashes, pixel by
  // pixel, as the pupil hatches them.
  for (int py = FigurePlane::kTop + 1; py < FigurePlane::kBottom; ++py) {
    for (int px = FigurePlane::kLeft + 1; px < FigurePlane::kRight; ++px) {
      if ((px + py) % 5 != 0) continue;
      const double x = static_cast<double>(px - FigurePlane::kOriginX) / FigurePlane::kUnit;
      const double y = static_cast<double>(FigurePlane::kOriginY - py) / FigurePlane::kUnit;
      const int code = RegionCode(s.frontiers, s.count, x, y);
      if (code != kNoRegion && code != s.solution) PutPixel(px, py, 8);
    }
  }
  // The frontiers over the hatching.
  for (int i = 0; i < s.count; ++i) frontier(s.frontiers[i], 0);
  // Each frontier's name near the right or the top edge of the figure.
  for (int i = 0; i < s.count; ++i) {
    const Frontier& f = s.frontiers[i];
    double lx = f.x0 + 0.4, ly = 10.5;
    if (f.den != 0) {
      const double m = static_cast<double>(f.num) / f.den;
      for (double x = 10; x >= -10; x -= 0.5) {
        const double y = f.y0 + m * (x - f.x0);
        if (std::fabs(y) <= 10.5) {
          lx = x - 1.6;
          ly = y + (m > 0 ? -0.3 : 1.2);
          break;
        }
      }
    }
    plane.Label(lx, ly, "d" + Number(i + 1), 0);
  }
  int tx = 0, ty = 0;
  TestPoint(s, tx, ty);
  plane.Point(tx, ty, tx == 0 && ty == 0 ? "O" : "T", 1);
}

}  // namespace

Correction InequalityCorrection(const TaughtSystem& s) {
  Correction c;
  c.title = s.count == 2 ? "Correction : système de deux inéquations"
                         : "Correction : système de trois inéquations";
  c.coursePage = InequalityCoursePage(s.level);
  int x = 0, y = 0;
  TestPoint(s, x, y);
  const Words point = TestPointWords(s);
  for (int i = 0; i < s.count; ++i) {
    // Three frontiers leave room for their cartesian equations only.
    const Words frontier =
        s.count == 3 ? Linear(s.frontiers[i].num, -s.frontiers[i].den, Constant(s.frontiers[i])) +
                           Words{" = 0", " égale 0"}
                     : FrontierEquation(s, i, true);
    Words w = InequalityWords(s, i) +
              Words{" a pour frontière d" + Number(i + 1) + " : ",
                    " a pour frontière d " + Number(i + 1) + " : "} +
              frontier + Plain(".\nAvec ") + point + Plain(" : ") + TestWords(s, i, x, y, true) +
              Plain(", donc ") + SideConclusion(s, i) + Plain(".");
    c.steps.push_back(w.text);
    c.said.push_back(w.said);
  }
  std::vector<Words> sides;
  for (int i = 0; i < s.count; ++i) sides.push_back(SideWords(s, s.solution, i));
  int others = 0;
  for (int code = 0; code < (1 << s.count); ++code)
    if (code != s.solution && RegionExists(s, code)) ++others;
  const Words last = Plain("Les solutions sont ") + Joined(sides, "et") +
                     Plain(" : cette région reste blanche. On hachure les " + Number(others) +
                           " autres régions, qui ne conviennent pas.");
  c.steps.push_back(last.text);
  c.said.push_back(last.said);
  const TaughtSystem copy = s;
  c.figure = [copy](const FigurePlane& plane) { DrawFigure(copy, plane); };
  return c;
}
