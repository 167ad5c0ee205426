/*
 * Builds the French texts that go with a system of two equations: what is wrong in an answer,
 * graded hints, and a worked correction with its figure. Each line y = (a/b) x + c is turned
 * either into a Cartesian, for the equation as shown and for elimination, or into a slope and an
 * intercept, for comparing lines. The Diagnose functions return an empty text for a right answer
 * and otherwise the first specific fault that fits, so the order of their tests matters.
 * SystemCorrection picks the combination or the parallel steps by comparing the slopes, and stores
 * a drawing function for the figure.
 */
#include "exercises/systems/system_teaching.h"

#include <cmath>
#include <cstdlib>
#include <numeric>

#include "exercises/common/worked_math.h"
#include "plane/equations.h"

namespace {

// An equation of the system as the screen writes it: A x + B y = C, B never
// 0 (the line y = (a/b) x + c is a x - b y = -b c).
struct Cartesian {
  long long A, B, C;
};

// With a = 1, b = 2, c = 3 this gives x - 2y = -6. The factors are widened to long long before the
// product, so neither the negation nor b times c is done in int.
Cartesian CartesianOf(const SystemLine& l) {
  return {l.a, -static_cast<long long>(l.b), -static_cast<long long>(l.b) * l.c};
}

Rational SlopeOf(const SystemLine& l) { return MakeRational(l.a, l.b); }
Rational InterceptOf(const SystemLine& l) { return {l.c, 1}; }

// Compares the slopes by cross products, so no division is needed and unreduced fractions work:
// 1/2 and 2/4 give 4 = 4, the same slope. It looks at the lines themselves, not at systemCase.
bool IsOneSolution(const EquationSystem& s) {
  return static_cast<long long>(s.lines[0].a) * s.lines[1].b !=
         static_cast<long long>(s.lines[1].a) * s.lines[0].b;
}

// ---- texts ----

std::string Int(long long n) { return std::to_string(n); }

// A x + B y = C, as a pupil writes it: "x - 2y = -6", "7y = -21".
std::string EquationText(long long A, long long B, long long C) {
  return LinearText({{A, "x"}, {B, "y"}}) + " = " + Int(C);
}
std::string EquationText(const Cartesian& e) { return EquationText(e.A, e.B, e.C); }

std::string ReducedOf(const SystemLine& l, bool stacked) {
  return ReducedEquationText(SlopeOf(l), InterceptOf(l), stacked);
}

// Only plain letters a to z are changed; a text that begins with an accented letter comes back as
// it was.
std::string Capitalized(std::string s) {
  if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
  return s;
}

// ---- what is wrong with a line ----

// What is wrong with the pupil's line `number` (1 or 2), which is not the
// line of its equation.
std::string LineFault(const PupilLine& pupil, const EquationSystem& s, int number) {
  // `number` counts from 1: for 2, the line is lines[1] and the other one lines[0].
  const SystemLine& line = s.lines[number - 1];
  const SystemLine& other = s.lines[2 - number];
  const std::string own = "[" + Int(number) + "]";
  // Comes first because a vertical line has no slope: the dy/dx built further down needs dx other
  // than 0.
  if (pupil.dx == 0)
    return "elle est verticale, alors que la droite de l'équation " + own +
           " a un coefficient directeur";
  // When both equations stand for the same line, there is no other line the pupil could have taken
  // by mistake.
  if (s.systemCase != kInfiniteSolutions && PupilLineRight(pupil, other))
    return "c'est la droite de l'équation [" + Int(3 - number) + "], pas celle de l'équation " +
           own;
  const Rational m = SlopeOf(line), given = MakeRational(pupil.dy, pupil.dx);
  const bool slopeRight = given == m;
  const bool interceptRight = pupil.p == line.c;

  std::string slope = "est faux";
  // For a slope of 1/2, -1/2 is a wrong sign and 2 is an inverted quotient. A zero slope is kept
  // out of both tests: its opposite is itself, and its inverse would have a zero denominator.
  if (m.n != 0 && given == -m)
    slope = "a le mauvais signe";
  else if (m.n != 0 && given == MakeRational(m.d, m.n))
    slope = "est inversé : c'est Δy/Δx, pas Δx/Δy";
  // The right-hand side as shown, to catch a pupil who reads it as the intercept. In x - 2y = -6
  // the intercept is 3 and p = -6 gets this advice. When that side equals c or -c the advice is
  // not given, as the value is then the right intercept or a plain sign error.
  const long long right = CartesianOf(line).C;
  std::string intercept = "est fausse";
  if (line.c != 0 && pupil.p == -line.c)
    intercept = "a le mauvais signe";
  else if (right != line.c && right != -line.c && pupil.p == right)
    intercept = "n'est pas le second membre de l'équation : divisez-le par le coefficient de y";

  // The line is known to be wrong, so slope and intercept are not both right, and naming one as
  // right always leaves the other to explain.
  if (slopeRight)
    return "le coefficient directeur est juste, mais l'ordonnée à l'origine " + intercept;
  if (interceptRight)
    return "l'ordonnée à l'origine est juste, mais le coefficient directeur " + slope;
  if (slope == "est faux" && intercept == "est fausse")
    return "le coefficient directeur et l'ordonnée à l'origine sont faux";
  return "le coefficient directeur " + slope + " et l'ordonnée à l'origine " + intercept;
}

// ---- the correction's working ----

// "[1] : x - 2y = -6 donne -2y = -x - 6,\nd'où y = {1|2} x + 3.", the
// reduced equation on a line of its own.
std::string ReducedStep(const EquationSystem& s, int k) {
  // The wording follows the work left to do. "y = 4" is already reduced and stands alone; 3x + y =
  // 5 or 7y = -21 needs one move, so one "donne"; other equations first isolate the y term, then
  // divide. `k` counts from 0 here, unlike the number in LineFault.
  const Cartesian e = CartesianOf(s.lines[k]);
  const std::string reduced = ReducedOf(s.lines[k], true);
  std::string text = "[" + Int(k + 1) + "] : " + EquationText(e);
  if (e.B == 1) return e.A == 0 ? text + "." : text + " donne\n" + reduced + ".";
  if (e.A == 0) return text + " donne\n" + reduced + ".";
  return text + " donne " + LinearText({{e.B, "y"}}) + " = " +
         LinearText({{-e.A, "x"}, {e.C, ""}}) + ",\nd'où " + reduced + ".";
}

// num/den worked out: "{14|7} = 2", "{5|23}", "3". In words the fraction
// before its value is said as written: "14 sur 7, soit 2".
std::string Quotient(long long num, long long den, bool inWords = false) {
  if (den < 0) {
    num = -num;
    den = -den;
  }
  // The comparison below relies on the reduced form: 5/23 comes back unchanged and is shown once,
  // while 14/7 becomes 2 and is shown with its working. `den` must not be 0.
  const Rational q = MakeRational(num, den);
  if (den == 1) return Int(num);
  if (q.n == num && q.d == den) return StackedText(q);
  if (inWords) return Int(num) + " sur " + Int(den) + ", soit " + StackedText(q);
  return "{" + Int(num) + "|" + Int(den) + "} = " + StackedText(q);
}

// A step's text in words where a line break would run two lines together.
std::string SaidWithBreaks(std::string text) {
  // After a colon the break becomes a space, elsewhere a comma and a space, so "[2] par 2 :" runs
  // on into the equations without a stray comma. The replacements hold no line break, so searching
  // again from the same place still moves forward.
  for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at))
    text.replace(at, 1, at > 0 && text[at - 1] == ':' ? " " : ", ");
  return SpokenStep(text);
}

// One unknown found by combination: the other unknown taken away by
// multiplying each equation, then the two added member to member. `forX`
// finds x (y taken away), else y.
std::string CombinationStep(const Cartesian e[2], bool forX, bool inWords = false) {
  const char* const unknown = forX ? "x" : "y";
  const char* const gone = forX ? "y" : "x";
  auto keep = [forX](const Cartesian& c) { return forX ? c.A : c.B; };
  auto drop = [forX](const Cartesian& c) { return forX ? c.B : c.A; };
  // An equation without the unknown to take away gives the other at once.
  for (int i = 0; i < 2; ++i) {
    // B is never 0, so this can only happen when x is to be taken away, from an equation such as
    // 7y = -21. The coefficient kept is then B, which makes the division valid.
    if (drop(e[i]) != 0) continue;
    return "[" + Int(i + 1) + "] ne contient pas " + gone + " : " + EquationText(e[i]) + ", donc " +
           unknown + " = " + Quotient(e[i].C, keep(e[i]), inWords) + ".";
  }
  // Neither coefficient is 0 here. The multipliers make the two terms cancel with the smallest
  // whole numbers. To remove y from x - 2y = -6 and 4x - y = 4, g is 1, k1 is -1 and k2 is 2,
  // which leaves 7x = 14.
  const long long g = std::gcd(std::llabs(drop(e[0])), std::llabs(drop(e[1])));
  long long k1 = drop(e[1]) / g, k2 = -drop(e[0]) / g;
  long long coefficient = k1 * keep(e[0]) + k2 * keep(e[1]);
  // Changing both signs keeps the cancellation and gives the pupil a positive coefficient.
  // Removing x from the same two equations first gives 4, -1 and -7y = -28; after the flip it is
  // -4, 1 and 7y = 28. The coefficient is not 0 as long as the slopes differ, which
  // SystemCorrection checks before calling.
  if (coefficient < 0) {
    k1 = -k1;
    k2 = -k2;
    coefficient = -coefficient;
  }
  const long long right = k1 * e[0].C + k2 * e[1].C;
  // "Élimination de y : [1] par -1, [2] par 2 :\n-x + 2y = 6 et 8x - 2y = 8\n
  // on additionne : 7x = 14, x = {14|7} = 2."
  std::string by;
  // A multiplier of 1 is not mentioned, and when both are 1 the text says the equations are added
  // as they stand.
  if (k1 != 1) by = "[1] par " + Int(k1);
  if (k2 != 1) by += (by.empty() ? "" : ", ") + std::string("[2] par ") + Int(k2);
  std::string text =
      std::string("Élimination de ") + gone + " : " + (by.empty() ? "[1] et [2] tels quels" : by) +
      " :\n" + EquationText(k1 * e[0].A, k1 * e[0].B, k1 * e[0].C) + " et " +
      EquationText(k2 * e[1].A, k2 * e[1].B, k2 * e[1].C) +
      "\non additionne : " + LinearText({{coefficient, unknown}}) + " = " + Int(right);
  // With a coefficient of 1 the sum already reads as the value of the unknown, so no quotient
  // follows.
  if (coefficient != 1)
    text += std::string(", ") + unknown + " = " + Quotient(right, coefficient, inWords);
  return text + ".";
}

// The steps of two parallel lines: the same line, or none in common.
void ParallelSteps(const EquationSystem& s, const Cartesian e[2], Correction& c) {
  // The ratio is taken from the y coefficients because they are never 0, while both x coefficients
  // may be. The lines must be parallel, otherwise the x coefficients would not follow the same
  // ratio.
  const Rational k = MakeRational(e[1].B, e[0].B);  // [2]'s first member is k times [1]'s
  // Tests whether the right-hand sides follow the same ratio, without dividing. As C is -b c, this
  // comes down to equal intercepts.
  const bool same = e[1].C * e[0].B == e[0].C * e[1].B;
  std::string text;
  if (k == MakeRational(1)) {
    text = same ? "Les équations [1] et [2] sont les mêmes"
                : "[1] et [2] ont le même premier membre, mais des seconds membres différents";
  } else if (k.d == 1) {
    // With a whole ratio the multiplied equation can be written out: x - 2y = -6 times 3 is 3x -
    // 6y = -18, ready to set beside [2]. A ratio such as 3/2 falls to the last branch, which only
    // says whether the equations are equivalent.
    text = "[1] multipliée par " + Int(k.n) + " donne " +
           EquationText(k.n * e[0].A, k.n * e[0].B, k.n * e[0].C);
    text += same ? ", c'est l'équation [2]" : ", alors que [2] est " + EquationText(e[1]);
  } else {
    text = same ? "Les équations [1] et [2] sont équivalentes"
                : "Les équations [1] et [2] ne sont pas équivalentes";
  }
  const std::string p1 = Int(s.lines[0].c), p2 = Int(s.lines[1].c);
  if (same) {
    text += " : les droites sont confondues (même ordonnée à l'origine " + p1 + ").";
    c.steps.push_back(text);
    c.steps.push_back("Le système a une infinité de solutions : tous les couples (x ; " +
                      ReducedRightText(SlopeOf(s.lines[0]), InterceptOf(s.lines[0]), true) +
                      "), x quelconque.");
  } else {
    text += " : les ordonnées à l'origine " + p1 + " et " + p2 +
            " diffèrent, les droites sont strictement parallèles, sans point commun.";
    c.steps.push_back(text);
    c.steps.push_back("Le système n'a aucune solution.");
  }
}

// Where a label of the line y = m x + p goes on the figure: the first x
// from `from`, by `step`, where the line is well inside the frame.
void LabelLine(const FigurePlane& plane, double m, double p, double from, double step,
               const std::string& text, int colour) {
  // For y = 2x + 3 from 8 by -1, the heights 19 down to 9 are refused and x = 2, height 7, is
  // taken, so the label goes to (2, 9). The limit of 9 leaves room for the 2 units added above the
  // line. If no x fits, no label is drawn.
  for (double x = from; std::fabs(x) <= 10.5; x += step) {
    const double y = m * x + p;
    if (y > -9 && y < 9) {
      plane.Label(x, y + 2, text, colour);
      return;
    }
  }
}

}  // namespace

// Solves by determinants. For x - 2y = -6 and 4x - y = 4, den is 7, x is 14 and y is 28, reduced
// to (2, 4) over 1. Parallel lines give den = 0 and a default result that is no crossing point, so
// callers should ask only for systems with one solution.
SystemSolution CrossingOf(const EquationSystem& system) {
  const Cartesian e1 = CartesianOf(system.lines[0]), e2 = CartesianOf(system.lines[1]);
  long long den = e1.A * e2.B - e2.A * e1.B;
  long long x = e1.C * e2.B - e2.C * e1.B;
  long long y = e1.A * e2.C - e2.A * e1.C;
  if (den == 0) return {};
  if (den < 0) {
    den = -den;
    x = -x;
    y = -y;
  }
  // One divisor serves all three, so x and y keep a common denominator: (1/2, 1/3) is held as 3
  // and 2 over 6. As den is positive, the divisor is not 0 even for a crossing at the origin.
  const long long g = std::gcd(std::gcd(std::llabs(x), std::llabs(y)), den);
  return {x / g, y / g, den / g};
}

// A full exchange of the two lines gets a single message. If only one line sits on the other's
// equation, LineFault says so for that line; two faulty lines are joined by a semicolon.
std::string DiagnoseSystemLines(const EquationSystem& system, const PupilLine pupil[2]) {
  const bool right[2] = {PupilLineRight(pupil[0], system.lines[0]),
                         PupilLineRight(pupil[1], system.lines[1])};
  if (right[0] && right[1]) return "";
  if (!right[0] && !right[1] && system.systemCase != kInfiniteSolutions &&
      PupilLineRight(pupil[0], system.lines[1]) && PupilLineRight(pupil[1], system.lines[0]))
    return "Les deux droites sont échangées : la droite 1 est celle de l'équation [1], la droite "
           "2 celle de l'équation [2].";
  std::string text;
  for (int k = 0; k < 2; ++k) {
    if (right[k]) continue;
    if (!text.empty()) text += " ; ";
    text += "droite " + Int(k + 1) + " : " + LineFault(pupil[k], system, k + 1);
  }
  return Capitalized(text) + ".";
}

// `choice` uses the numbering of SystemCase. The message answers the particular wrong choice,
// except for secant lines, where one explanation covers both. In the parallel cases the slopes are
// equal, so quoting m1 is enough.
std::string DiagnoseSystemChoice(const EquationSystem& system, int choice) {
  if (choice == system.systemCase) return "";
  const Rational m1 = SlopeOf(system.lines[0]), m2 = SlopeOf(system.lines[1]);
  switch (system.systemCase) {
    case kOneSolution:
      return "Les coefficients directeurs " + InlineText(m1) + " et " + InlineText(m2) +
             " sont différents : les droites sont sécantes, elles ont un seul point commun.";
    case kNoSolution:
      if (choice == kOneSolution)
        return "Les deux droites ont le même coefficient directeur " + InlineText(m1) +
               " : elles sont parallèles et ne se coupent pas.";
      return "Les deux droites ont le même coefficient directeur " + InlineText(m1) +
             ", mais leurs ordonnées à l'origine " + Int(system.lines[0].c) + " et " +
             Int(system.lines[1].c) + " diffèrent : elles sont parallèles, pas confondues.";
    default:
      if (choice == kOneSolution)
        return "Les deux équations donnent la même droite " + ReducedOf(system.lines[0], false) +
               " : tous ses points sont communs, pas un seul.";
      return "Les deux droites ont le même coefficient directeur et la même ordonnée à "
             "l'origine : elles sont confondues, pas strictement parallèles.";
  }
}

// Goes from the most telling mistake to the vaguest: exchanged coordinates, a wrong sign, a
// rounded value, a point on just one line, then one right coordinate. The system must have one
// solution, because the wanted values are divided by its denominator.
std::string DiagnoseSystemSolution(const EquationSystem& system, double x, double y) {
  const SystemSolution s = CrossingOf(system);
  const double wantX = static_cast<double>(s.xNum) / s.den;
  const double wantY = static_cast<double>(s.yNum) / s.den;
  auto exact = [](double a, double b) { return std::fabs(a - b) < 0.000001; };
  // Wide enough for a rounded decimal: 0.33 typed for 1/3 is off by about 0.0033 and gets the
  // advice to give the exact value.
  auto near = [](double a, double b) { return std::fabs(a - b) < 0.01; };
  auto on = [x, y](const SystemLine& l) {
    return std::fabs(y - (static_cast<double>(l.a) / l.b * x + l.c)) < 0.000001;
  };
  const bool xRight = exact(x, wantX), yRight = exact(y, wantY);
  if (xRight && yRight) return "";
  if (exact(x, wantY) && exact(y, wantX))
    return "x et y sont échangés : le couple s'écrit (x ; y), l'abscisse d'abord.";
  if (xRight && wantY != 0 && exact(y, -wantY)) return "x est juste, mais y a le mauvais signe.";
  if (yRight && wantX != 0 && exact(x, -wantX)) return "y est juste, mais x a le mauvais signe.";
  if (near(x, wantX) && near(y, wantY)) {
    if (!xRight && !yRight)
      return "x et y sont proches de la solution, sans être exacts : tapez leurs valeurs "
             "exactes, en fraction s'il le faut.";
    return std::string(xRight ? "y" : "x") +
           " est proche de la solution, sans être exact : tapez sa valeur exacte, en fraction "
           "s'il le faut.";
  }
  const bool on1 = on(system.lines[0]), on2 = on(system.lines[1]);
  if (on1 && !on2)
    return "Ce couple vérifie l'équation [1] mais pas l'équation [2] : le point est sur la "
           "droite 1, pas sur la droite 2.";
  if (on2 && !on1)
    return "Ce couple vérifie l'équation [2] mais pas l'équation [1] : le point est sur la "
           "droite 2, pas sur la droite 1.";
  // Since neither line is vertical, the right x with a wrong y is on neither of them. A right y
  // with a wrong x can still lie on a horizontal line, but the tests above have already caught
  // that, so both messages can say that no equation holds.
  if (xRight)
    return "x est juste, mais y est faux : ce couple ne vérifie aucune des deux équations.";
  if (yRight)
    return "y est juste, mais x est faux : ce couple ne vérifie aucune des deux équations.";
  return "Ce couple ne vérifie ni l'équation [1] ni l'équation [2].";
}

// The hints run from the general method, through the steps each equation needs, to the keys that
// set the lines. No hint gives the slope or intercept worked out, save m = 0 when the equation is
// already reduced.
std::vector<std::string> SystemLinesHints(const EquationSystem& system) {
  std::vector<std::string> hints = {
      "Écrivez chaque équation sous la forme y = m x + p : m est le coefficient directeur, p "
      "l'ordonnée à l'origine."};
  for (int k = 0; k < 2; ++k) {
    const Cartesian e = CartesianOf(system.lines[k]);
    std::string hint = "Équation [" + Int(k + 1) + "] : " + EquationText(e);
    if (e.A == 0 && e.B == 1)
      hint += " est déjà de la forme y = m x + p, avec m = 0.";
    else if (e.A == 0)
      hint += " : divisez les deux membres par " + Int(e.B) + ", le coefficient de y.";
    else if (e.B == 1)
      hint += " : passez le terme en x dans l'autre membre.";
    else
      hint += " : passez le terme en x dans l'autre membre, puis divisez par " + Int(e.B) +
              ", le coefficient de y.";
    hints.push_back(hint);
  }
  hints.push_back(
      "Réglez chaque droite : les flèches donnent Δx et Δy, avec Δy/Δx = m ; + et - placent le "
      "point (0 ; p) ; Espace passe à l'autre droite.");
  return hints;
}

std::vector<std::string> SystemChoiceHints() {
  return {"Comparez les coefficients directeurs des deux droites.",
          "Coefficients directeurs différents : les droites sont sécantes. Égaux : elles sont "
          "parallèles, comparez alors leurs ordonnées à l'origine.",
          "Deux droites sécantes ont un seul point commun, deux droites strictement parallèles "
          "aucun, deux droites confondues tous leurs points."};
}

std::vector<std::string> SystemSolutionHints(const EquationSystem& system) {
  // y is taken from an equation that holds x, and put into the other.
  const int from = system.lines[0].a != 0 ? 0 : 1;
  // With one solution the two slopes cannot both be 0, so the chosen equation does hold x.
  const SystemLine& l = system.lines[from];
  const Cartesian into = CartesianOf(system.lines[1 - from]);
  const std::string y = ReducedRightText(SlopeOf(l), InterceptOf(l), false);
  std::string substituted = LinearText({{into.A, "x"}});
  const std::string bracket = "(" + y + ")";
  const long long b = into.B;
  // Without an x term the y term opens the equation, so its sign is written tight against the
  // bracket, as in "-(...)". Otherwise the sign becomes the link between the terms: 4x - y = 4
  // with y = (1/2) x + 3 turns into 4x - (...) = 4. A factor of 1 is left out in both forms.
  if (substituted.empty())
    substituted = (b == 1 ? "" : b == -1 ? "-" : Int(b)) + bracket;
  else
    substituted +=
        (b > 0 ? " + " : " - ") + (std::llabs(b) == 1 ? "" : Int(std::llabs(b))) + bracket;
  return {
      "Le couple (x ; y) vérifie les deux équations : ce sont les coordonnées du point "
      "d'intersection des deux droites.",
      "Par substitution : l'équation [" + Int(from + 1) + "] donne y = " + y +
          " ; remplacez y par cette expression dans l'équation [" + Int(2 - from) +
          "] : " + substituted + " = " + Int(into.C) + ".",
      "Résolvez cette équation en x, puis calculez y = " + y + "."};
}

Correction SystemCorrection(const EquationSystem& system) {
  Correction c;
  c.title = "Correction : système de deux équations";
  const Cartesian e[2] = {CartesianOf(system.lines[0]), CartesianOf(system.lines[1])};
  c.steps.push_back(ReducedStep(system, 0));
  c.steps.push_back(ReducedStep(system, 1));
  const Rational m1 = SlopeOf(system.lines[0]), m2 = SlopeOf(system.lines[1]);
  const bool one = IsOneSolution(system);
  if (one) {
    c.steps.push_back("Coefficients directeurs " + StackedText(m1) + " et " + StackedText(m2) +
                      " différents : les droites sont sécantes.");
    c.steps.push_back(CombinationStep(e, true));
    c.steps.push_back(CombinationStep(e, false));
    // These entries line up with the steps pushed so far: three empty ones for the two reductions
    // and the slopes, then the two combinations in words. A step added before the combinations
    // needs its own entry here.
    c.said = {"", "", "", SaidWithBreaks(CombinationStep(e, true, true)),
              SaidWithBreaks(CombinationStep(e, false, true))};
    const SystemSolution s = CrossingOf(system);
    // Each coordinate is reduced again on its own, because the shared denominator may be too large
    // for one of them: 3 over 6 has to appear as 1/2.
    c.steps.push_back("Le couple solution est (" + StackedText(MakeRational(s.xNum, s.den)) +
                      " ; " + StackedText(MakeRational(s.yNum, s.den)) + ").");
  } else {
    c.steps.push_back("Les deux droites ont le même coefficient directeur " + StackedText(m1) +
                      " : elles sont parallèles.");
    ParallelSteps(system, e, c);
  }
  // The combinations are worked on page 11, the parallel cases on page 10.
  c.coursePage = one ? 10 : 9;

  // The figure function is kept in the returned Correction and runs later, when `system` may be
  // gone, so it captures copies of the lines and of the crossing rather than references.
  const SystemLine l1 = system.lines[0], l2 = system.lines[1];
  const bool sameLine = !one && system.systemCase == kInfiniteSolutions;
  const SystemSolution crossing = one ? CrossingOf(system) : SystemSolution{};
  c.figure = [l1, l2, one, sameLine, crossing](const FigurePlane& plane) {
    const double m1 = static_cast<double>(l1.a) / l1.b, m2 = static_cast<double>(l2.a) / l2.b;
    plane.SlopeLine(m1, l1.c, 1);
    // Coincident lines are drawn once, with one label naming both.
    if (sameLine) {
      LabelLine(plane, m1, l1.c, 6, -1, "1 et 2", 1);
      return;
    }
    plane.SlopeLine(m2, l2.c, 4);
    // The two searches start from opposite sides of the frame, which helps to keep the labels "1"
    // and "2" apart.
    LabelLine(plane, m1, l1.c, 8, -1, "1", 1);
    LabelLine(plane, m2, l2.c, -9, 1, "2", 4);
    if (one) {
      const double x = static_cast<double>(crossing.xNum) / crossing.den;
      const double y = static_cast<double>(crossing.yNum) / crossing.den;
      plane.Point(x, y, "", 0);
      plane.Label(x + 0.5, y - 0.5,
                  "(" + InlineText(MakeRational(crossing.xNum, crossing.den)) + ";" +
                      InlineText(MakeRational(crossing.yNum, crossing.den)) + ")",
                  0);
    }
  };
  return c;
}
