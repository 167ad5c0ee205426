/*
 * Turns a given line equation into French teaching texts: the diagnosis of a wrong line, the
 * hints, the worked correction with its figure, and the spoken wording of its mathematics. Hints
 * and correction both start from ReadingOf, which works out slope, intercept, vector and point
 * once, so they name the same numbers. The diagnosis takes another path: ClassifySteeredLine sorts
 * the differences between two lines into fault kinds and DiagnoseSteeredLine puts them into a
 * sentence. LineCorrection builds the written steps first, then passes them one by one through
 * SpokenMath. Vertical lines are split off early everywhere, because slope and intercept are
 * quotients by dx.
 */
#include "exercises/lines/line_teaching.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <numeric>

#include "exercises/common/teaching.h"
#include "exercises/common/worked_math.h"
#include "plane/spoken.h"

namespace {

// The coefficient directeur and the ordonnée à l'origine of a line that is
// not vertical.
Rational SlopeOf(const SteeredLine& l) { return MakeRational(l.dy, l.dx); }
// The line through (h ; p) crosses x = 0 at p - h·dy/dx, put here over dx: (dx, dy) = (2, 3)
// through (1 ; 1) gives (2 - 3)/2 = -1/2. dx must not be 0.
Rational InterceptOf(const SteeredLine& l) {
  return MakeRational(static_cast<long long>(l.dx) * l.p - static_cast<long long>(l.dy) * l.h,
                      l.dx);
}

// ---- writing ----

// A slope of denominator 2, 4 or 5 in decimals, as the second level writes
// it: "-0,75".
std::string DecimalText(const Rational& m) {
  // The sign is written apart from the digits: for -3/4 the whole part is 0, which could not carry
  // the minus.
  const long long a = std::llabs(m.n);
  // Quarters need two decimals, halves and fifths one: 3/4 gives 300/4 = 75, and 7/5 gives 10·2/5
  // = 4 after the whole part 1.
  const long long decimals = m.d == 4 ? 100 * (a % 4) / 4 : 10 * (a % m.d) / m.d;
  return std::string(m.n < 0 ? "-" : "") + std::to_string(a / m.d) + "," + std::to_string(decimals);
}

// The denominator decides: a whole slope has 1 and stays whole, while thirds and sixths have no
// finite decimal form and stay fractions.
bool WrittenInDecimals(const GivenLine& g, const Rational& m) {
  return g.topic == kTopicReducedLine && g.level == 1 && (m.d == 2 || m.d == 4 || m.d == 5);
}

// "y = {-7|6} x - 5", "y = 2x + {5|2}", "y = -3"; with the slope in
// decimals, "y = -0,75 x + 2".
std::string ReducedText(const Rational& m, const Rational& q, bool stacked, bool decimal = false) {
  // The decimal form concerns the slope alone; the intercept goes through the same signed term
  // whichever way the slope is written.
  if (!decimal) return ReducedEquationText(m, q, stacked);
  return "y = " + DecimalText(m) + " x" + SignedTermText(q, stacked);
}

// A sum of terms k·letter as a teacher writes it: "7x + 6y + 17", "-x - 3";
// "0" when every coefficient is 0.
std::string Linear(std::initializer_list<LinearTerm> terms) {
  // Without the "0", an isolated equation whose right side vanishes, such as 3x = 0, would stop
  // after the equals sign.
  const std::string text = LinearText(terms);
  return text.empty() ? "0" : text;
}

// ---- the line to draw ----

// The direction vector the correction names: the target's, reduced, with
// dx > 0; (1 ; 0) for a horizontal line, (0 ; 1) for a vertical one.
void Direction(const SteeredLine& t, int& dx, int& dy) {
  if (t.dx == 0) {
    dx = 0;
    dy = 1;
  } else if (t.dy == 0) {
    // The length of a horizontal vector says nothing about the line, and targets may have dx up to
    // 4, so it is cut to 1.
    dx = 1;
    dy = 0;
  } else {
    // Neither coordinate is 0 here, so the divisor is at least 1.
    const int g = std::gcd(std::abs(t.dx), std::abs(t.dy));
    dx = t.dx / g;
    dy = t.dy / g;
    // Both signs turn together, which keeps the slope: (-2 ; 3) becomes (2 ; -3).
    if (dx < 0) {
      dx = -dx;
      dy = -dy;
    }
  }
}

// A point of the slanted target with whole coordinates: (0 ; p) when the
// ordonnée à l'origine is whole, else the one nearest the origin.
void WholePoint(const SteeredLine& t, int& x, int& y) {
  const Rational q = InterceptOf(t);
  // A whole intercept wins even when another whole point lies nearer the origin, since the pupil
  // reaches it with + and - alone.
  if (IsInteger(q)) {
    x = 0;
    y = static_cast<int>(q.n);
    return;
  }
  // The search starts from the target's own point, which is whole, so there is an answer even if
  // no abscissa tried below is better.
  x = t.h;
  y = t.p;
  long long best = static_cast<long long>(x) * x + static_cast<long long>(y) * y;
  for (int cx = -10; cx <= 10; ++cx) {
    // Whole points are reached by whole numbers of vectors, so other abscissas are skipped and the
    // division below is exact. From (3 ; 4) with the vector (2 ; 3), cx = 1 is one vector back and
    // gives cy = 4 - 3 = 1.
    if ((cx - t.h) % t.dx != 0) continue;
    const int cy = t.p + t.dy * ((cx - t.h) / t.dx);
    const long long d = static_cast<long long>(cx) * cx + static_cast<long long>(cy) * cy;
    // The strict comparison keeps the point found first when two are equally near.
    if (d < best) {
      best = d;
      x = cx;
      y = cy;
    }
  }
}

// Everything the hints and the correction say of the given equation.
struct Reading {
  // When this is set, m, q and decimal keep their defaults and mean nothing, so callers must test
  // it before using them.
  bool vertical = false;
  int abscissa = 0;  // of a vertical line
  Rational m, q;     // of a slanted one
  bool decimal = false;
  int dx = 1, dy = 1;  // the vector to steer
  int px = 0, py = 0;  // the point to steer to
  bool cartesian = false;
  // Filled just for a cartesian equation, vertical lines included.
  CartesianCoefficients abc;
};

Reading ReadingOf(const GivenLine& g) {
  Reading r;
  const SteeredLine& t = g.target;
  r.cartesian = g.topic == kTopicCartesianLine;
  // Done before the return for vertical lines, whose cartesian texts need the coefficients too.
  if (r.cartesian) r.abc = GivenCartesian(g);
  Direction(t, r.dx, r.dy);
  if (t.dx == 0) {
    r.vertical = true;
    r.abscissa = t.h;
    // Any point of a vertical line will do, so the one on the x axis is named rather than the
    // target's own.
    r.px = t.h;
    r.py = 0;
    return r;
  }
  r.m = SlopeOf(t);
  r.q = InterceptOf(t);
  r.decimal = WrittenInDecimals(g, r.m);
  WholePoint(t, r.px, r.py);
  return r;
}

// "m = -7/6 = Δy/Δx : ..." for the hints (plain) and the correction (stacked).
std::string SlopeStep(const Reading& r, bool stacked) {
  // A fall is told by its size and a direction, so dy = -7 reads "7 vers le bas". The case dy = 0
  // does not use these words: it returns just below.
  const std::string dyWords =
      r.dy < 0 ? std::to_string(-r.dy) + " vers le bas" : std::to_string(r.dy) + " vers le haut";
  if (r.m.n == 0)
    return std::string(stacked ? "Coefficient directeur : " : "") +
           "m = 0, la droite est horizontale : un vecteur directeur a Δy = 0, par exemple Δx = 1 "
           "et Δy = 0.";
  std::string m = stacked ? "Coefficient directeur : m = " : "m = ";
  if (r.decimal) m += DecimalText(r.m) + " = ";
  m += ValueText(r.m, stacked);
  // A whole slope is also written over 1, so that Δy and Δx can both be read from it: m = 2 goes
  // on as 2/1.
  if (IsInteger(r.m))
    m += stacked ? " = {" + std::to_string(r.m.n) + "|1}" : " = " + std::to_string(r.m.n) + "/1";
  m += stacked ? " = {Δy|Δx}" : " = Δy/Δx";
  return m + " : un vecteur directeur avance de Δx = " + std::to_string(r.dx) +
         " vers la droite et de Δy = " + std::to_string(r.dy) + ", soit " + dyWords + ".";
}

// The rewriting of the cartesian equation: "6y = -7x - 17" and the division.
std::string Isolated(const CartesianCoefficients& e) {
  // With no y term, x is isolated instead. The coefficient stays on the left, as in 3x = 6 for a =
  // 3 and c = -6, and the division is left to the next step.
  if (e.b == 0) return Linear({{e.a, "x"}}) + " = " + Linear({{-e.c, ""}});
  return Linear({{e.b, "y"}}) + " = " + Linear({{-e.a, "x"}, {-e.c, ""}});
}

std::string GivenCartesianText(const CartesianCoefficients& e) {
  return Linear({{e.a, "x"}, {e.b, "y"}, {e.c, ""}}) + " = 0";
}

}  // namespace

// Comes from dy·(x - h) = dx·(y - p) with all terms on one side. For dx = 6, dy = -7 and the point
// (1 ; -4) it gives -7, -6, -17; when negated, 7x + 6y + 17 = 0. The sign must be the one shown to
// the pupil, or the texts would quote another equation.
CartesianCoefficients GivenCartesian(const GivenLine& given) {
  const SteeredLine& t = given.target;
  const int s = given.negated ? -1 : 1;
  return {s * t.dy, -s * t.dx, s * (t.dx * t.p - t.dy * t.h)};
}

// Sorts the pupil's line by slope first, then by intercept. The intercept stays unjudged when the
// vector is null or just one of the lines is vertical, since there is then nothing comparable.
LineMistake ClassifySteeredLine(const SteeredLine& pupil, const SteeredLine& target) {
  // Must come first: a null vector also has dx = 0 and would otherwise pass for a vertical line.
  if (pupil.dx == 0 && pupil.dy == 0) return {SlopeFault::kNullVector, InterceptFault::kUnjudged};
  const bool targetVertical = target.dx == 0, pupilVertical = pupil.dx == 0;
  if (targetVertical && !pupilVertical)
    return {SlopeFault::kVerticalExpected, InterceptFault::kUnjudged};
  if (!targetVertical && pupilVertical)
    return {SlopeFault::kObliqueExpected, InterceptFault::kUnjudged};
  if (targetVertical)
    return {SlopeFault::kRight,
            pupil.h == target.h ? InterceptFault::kRight : InterceptFault::kOther};

  LineMistake mistake;
  // These are the tests that judge the answer, so the diagnosis agrees with the verdict. Both dx
  // are non-zero from here on, as the quotients below require.
  if (!DirectionMatches(pupil, target)) {
    const Rational m = SlopeOf(pupil), mT = SlopeOf(target);
    // For a target slope of 3/2, -3/2 is the opposite and 2/3 the inverse. A horizontal target has
    // neither: 0 is its own opposite, and its inverse would divide by 0.
    if (mT.n != 0 && m == -mT)
      mistake.slope = SlopeFault::kOpposite;
    else if (mT.n != 0 && m == MakeRational(mT.d, mT.n))
      mistake.slope = SlopeFault::kInverse;
    else
      mistake.slope = SlopeFault::kOther;
  }
  if (!InterceptMatches(pupil, target)) {
    const Rational q = InterceptOf(pupil), qT = InterceptOf(target);
    // An intercept of 0 has no wrong sign, so any miss of it counts as another fault.
    mistake.intercept = qT.n != 0 && q == -qT ? InterceptFault::kOpposite : InterceptFault::kOther;
  }
  return mistake;
}

// Returns an empty string when both direction and intercept are right. The first switch handles
// the faults that leave nothing more to compare; the second combines the slope fault with the
// intercept fault.
std::string DiagnoseSteeredLine(const SteeredLine& pupil, const SteeredLine& target) {
  const LineMistake k = ClassifySteeredLine(pupil, target);
  switch (k.slope) {
    case SlopeFault::kNullVector:
      return "Votre vecteur est nul (Δx = 0 et Δy = 0) : il ne donne aucune direction, aucune "
             "droite n'est tracée.";
    case SlopeFault::kVerticalExpected:
      return "La droite à tracer est verticale : son vecteur directeur a Δx = 0, le vôtre a Δx = " +
             std::to_string(pupil.dx) + ".";
    case SlopeFault::kObliqueExpected:
      return "Votre droite est verticale (Δx = 0), or la droite à tracer ne l'est pas : son "
             "vecteur directeur a Δx non nul.";
    default:
      break;
  }
  // Must stay ahead of the two texts below, which divide by the pupil's dx; here that is 0 as
  // well, since a slanted answer has already returned.
  if (target.dx == 0) {
    if (k.intercept == InterceptFault::kRight) return "";
    return "Votre droite est bien verticale, mais pas à la bonne place : elle a pour équation x "
           "= " +
           std::to_string(pupil.h) + ".";
  }
  const std::string crossing = "votre droite coupe l'axe des ordonnées en (0 ; " +
                               ValueText(InterceptOf(pupil), false) + ").";
  const std::string vector = "votre vecteur (" + std::to_string(pupil.dx) + " ; " +
                             std::to_string(pupil.dy) +
                             ") donne m = Δy/Δx = " + ValueText(SlopeOf(pupil), false) + ".";
  const bool interceptRight = k.intercept == InterceptFault::kRight;
  const bool interceptSign = k.intercept == InterceptFault::kOpposite;
  switch (k.slope) {
    case SlopeFault::kRight:
      if (interceptRight) return "";
      if (interceptSign)
        return "Le coefficient directeur est juste, mais l'ordonnée à l'origine a le mauvais "
               "signe : " +
               crossing;
      return "Le coefficient directeur est juste, mais pas l'ordonnée à l'origine : " + crossing;
    case SlopeFault::kOpposite:
      // An opposite slope is not 0, so its sign alone tells whether the pupil's line rises or
      // falls.
      if (interceptRight)
        return std::string(
                   "L'ordonnée à l'origine est juste, mais le coefficient directeur a le "
                   "mauvais signe : votre droite ") +
               (SlopeOf(pupil).n > 0 ? "monte alors qu'elle doit descendre."
                                     : "descend alors qu'elle doit monter.");
      if (interceptSign)
        return "Le coefficient directeur et l'ordonnée à l'origine ont tous deux le mauvais signe.";
      return "Le coefficient directeur a le mauvais signe et l'ordonnée à l'origine est fausse.";
    case SlopeFault::kInverse:
      // For a target slope of 3/2, the vector (3 ; 2) is quoted with its m = 2/3, so the pupil
      // sees the exchange.
      if (interceptRight)
        return "L'ordonnée à l'origine est juste, mais Δx et Δy sont inversés : " + vector;
      return std::string(
                 "Δx et Δy sont inversés (le coefficient directeur est Δy/Δx) et "
                 "l'ordonnée à l'origine ") +
             (interceptSign ? "a le mauvais signe." : "est fausse.");
    default:
      if (interceptRight)
        return "L'ordonnée à l'origine est juste, mais pas le coefficient directeur : " + vector;
      if (interceptSign)
        return "Le coefficient directeur est faux et l'ordonnée à l'origine a le mauvais signe.";
      return "Le coefficient directeur et l'ordonnée à l'origine sont faux.";
  }
}

// The hints are ordered from the general method to the settings of the keys, because they are
// shown one at a time on request.
std::vector<std::string> LineHints(const GivenLine& given) {
  const Reading r = ReadingOf(given);
  std::vector<std::string> hints;
  const std::string x = std::to_string(r.abscissa);
  // For a vertical line the height of the point does not matter, so these hints speak of Ctrl and
  // the arrows and leave + and - out.
  if (r.vertical) {
    if (r.cartesian) {
      hints.push_back("Il n'y a pas de y dans l'équation : isolez x, la droite est verticale.");
      hints.push_back(GivenCartesianText(r.abc) + " donne " + Isolated(r.abc) + " : divisez par " +
                      std::to_string(r.abc.a) + ".");
      hints.push_back(
          "Un vecteur vertical a Δx = 0 et Δy non nul ; amenez le point à la bonne abscisse avec "
          "Ctrl+flèches.");
    } else {
      hints.push_back("x = " + x + " : tous les points de la droite ont pour abscisse " + x +
                      ", elle est verticale.");
      hints.push_back("Un vecteur vertical a Δx = 0 et Δy non nul : réglez-le avec les flèches.");
      hints.push_back("Amenez le point à l'abscisse " + x + " avec Ctrl+flèches.");
    }
    return hints;
  }
  if (r.cartesian) {
    hints.push_back(
        "Écrivez d'abord l'équation sous la forme y = m x + p : isolez y, puis divisez par son "
        "coefficient.");
    hints.push_back(GivenCartesianText(r.abc) + " donne " + Isolated(r.abc) + ".");
  } else {
    hints.push_back(
        "Dans y = m x + p, m est le coefficient directeur et p l'ordonnée à l'origine : lisez-les "
        "dans l'équation.");
  }
  hints.push_back(SlopeStep(r, false) + " Réglez-le avec les flèches.");
  if (IsInteger(r.q)) {
    hints.push_back("p = " + ValueText(r.q, false) +
                    " : la droite coupe l'axe des ordonnées au point (0 ; " +
                    ValueText(r.q, false) + ") ; déplacez le point avec les touches + et -.");
  } else {
    // The hint gives the method but not the point; the correction is what names it.
    hints.push_back("L'ordonnée à l'origine " + ValueText(r.q, false) +
                    " n'est pas entière : cherchez une abscisse x entière qui donne une ordonnée "
                    "y entière.");
    hints.push_back(
        "Le point se déplace avec Ctrl+flèches pour son abscisse, avec les touches + et - pour "
        "son ordonnée.");
  }
  return hints;
}

// The steps and the figure; their words are added by LineCorrection.
static Correction WorkedCorrection(const GivenLine& given) {
  // The reading supplies all the numbers below, so steps and figure cannot name different vectors
  // or points.
  const Reading r = ReadingOf(given);
  Correction c;
  c.title = "Correction : tracer la droite donnée";
  const std::string vector = "(" + std::to_string(r.dx) + " ; " + std::to_string(r.dy) + ")";
  const std::string point = PointText(r.px, r.py);
  if (r.vertical) {
    const std::string x = std::to_string(r.abscissa);
    if (r.cartesian) {
      c.steps.push_back("L'équation donnée : " + GivenCartesianText(r.abc) +
                        ". Elle n'a pas de terme en y : on isole x, " + Isolated(r.abc) + ".");
      c.steps.push_back("On divise par " + std::to_string(r.abc.a) + " : x = " + x +
                        ". La droite est verticale, parallèle à l'axe des ordonnées.");
    } else {
      c.steps.push_back("L'équation donnée : x = " + x +
                        ". Tous les points de la droite ont pour abscisse " + x +
                        " : elle est verticale, parallèle à l'axe des ordonnées.");
    }
    c.steps.push_back(
        "Elle n'a pas de coefficient directeur ; un vecteur directeur : Δx = 0 et Δy = 1.");
    c.steps.push_back("On règle le vecteur " + vector +
                      " avec les flèches et on amène le point en " + point + " avec Ctrl+flèches.");
    c.coursePage = 3;
    // The figure is drawn after this function has returned, so the lambda takes its own copy of
    // the number rather than a reference to a local.
    const int abscissa = r.abscissa;
    c.figure = [abscissa](const FigurePlane& plane) {
      plane.VerticalLine(abscissa, 1);
      plane.Vector(abscissa, 0, 0, 2, 4);
      plane.Point(abscissa, 0, PointText(abscissa, 0), 0);
    };
    return c;
  }

  if (r.cartesian) {
    const bool horizontal = r.abc.a == 0;
    c.steps.push_back("L'équation donnée : " + GivenCartesianText(r.abc) +
                      ". On isole y : " + Isolated(r.abc) + ".");
    // With b = 1 the isolated form is already y = m x + p, and a division step would repeat it.
    if (r.abc.b != 1)
      c.steps.push_back("On divise par " + std::to_string(r.abc.b) + " : " +
                        ReducedText(r.m, r.q, true) + ".");
    c.coursePage = horizontal ? 3 : 2;
  } else {
    // This string hides the parameter of the same name until the end of the branch.
    std::string given = "L'équation donnée : " + ReducedText(r.m, r.q, true, r.decimal) +
                        ", de la forme y = m x + p";
    if (r.decimal) given += ", avec " + DecimalText(r.m) + " = " + ValueText(r.m, true);
    c.steps.push_back(given + ".");
    c.coursePage = 0;
  }
  c.steps.push_back(SlopeStep(r, true));
  if (IsInteger(r.q)) {
    c.steps.push_back("Ordonnée à l'origine : p = " + ValueText(r.q, true) +
                      ", la droite coupe l'axe des ordonnées au point (0 ; " +
                      ValueText(r.q, true) + ").");
  } else {
    // Shows by calculation that the point is on the line: with m = 3/2, an intercept of -1/2 and x
    // = 1, y = 3/2·1 - 1/2 = 1.
    const std::string product = ValueText(r.m, true);
    c.steps.push_back("Ordonnée à l'origine : " + ValueText(r.q, true) +
                      ", pas entière. Un point de coordonnées entières : pour x = " +
                      std::to_string(r.px) + ", y = " + product + "·" + FactorText(r.px) +
                      SignedTermText(r.q, true) + " = " + std::to_string(r.py) + ".");
  }
  // px is 0 exactly when the intercept is whole, and then the start point needs no sideways move.
  const bool sideways = r.px != 0;
  c.steps.push_back("On règle le vecteur " + vector + " avec les flèches et on amène le point en " +
                    point + (sideways ? " avec Ctrl+flèches, + et -." : " avec + et -."));

  const Reading fr = r;
  c.figure = [fr](const FigurePlane& plane) {
    // Converted before dividing, since whole-number division would turn -7/6 into -1.
    const double m = static_cast<double>(fr.m.n) / static_cast<double>(fr.m.d);
    const double q = static_cast<double>(fr.q.n) / static_cast<double>(fr.q.d);
    plane.SlopeLine(m, q, 1);
    // The run and the rise from the point, or up to it when they would
    // leave the frame.
    const int dx = fr.dx, dy = fr.dy;
    // Tests the tip of the vector. From (0 ; -5) the vector (6 ; -7) would end at (6 ; -12),
    // beyond 11, so the triangle is drawn from (-6 ; 2) into the point instead.
    const bool fromPoint = std::abs(fr.py + dy) <= 11 && std::abs(fr.px + dx) <= 10;
    if (fromPoint) {
      plane.Segment(fr.px, fr.py, fr.px + dx, fr.py, 5);
      plane.Segment(fr.px + dx, fr.py, fr.px + dx, fr.py + dy, 4);
      // The run's number goes on the side the rise does not use: above the run when dy is
      // negative, otherwise below.
      plane.Label(fr.px + dx / 2.0 - 0.4, fr.py + (dy < 0 ? 1.5 : -0.5), std::to_string(dx), 5);
      if (dy != 0) plane.Label(fr.px + dx + 0.4, fr.py + dy / 2.0 + 0.4, std::to_string(dy), 4);
    } else {
      // Up to the point: the rise first, then the run.
      const int x0 = fr.px - dx, y0 = fr.py - dy;
      plane.Segment(x0, y0, x0, fr.py, 4);
      plane.Segment(x0, fr.py, fr.px, fr.py, 5);
      // The number is moved left by 0.8 per character, so that a longer one such as "-7" still
      // ends before the segment.
      if (dy != 0)
        plane.Label(x0 - 0.4 - 0.8 * std::to_string(dy).size(), y0 + dy / 2.0 + 0.4,
                    std::to_string(dy), 4);
      plane.Label(x0 + dx / 2.0 - 0.4, fr.py + (dy > 0 ? 1.5 : -0.5), std::to_string(dx), 5);
    }
    // The point named on the side away from the run.
    const std::string name = PointText(fr.px, fr.py);
    // The point gets an empty name because its label is placed by hand on the next line, shifted
    // left by the width of the text when the run starts here.
    plane.Point(fr.px, fr.py, "", 0);
    plane.Label(fromPoint ? fr.px - 0.4 - 0.8 * static_cast<double>(name.size()) : fr.px + 0.5,
                fr.py + (fromPoint ? 0.4 : 1.1), name, 0);
  };
  return c;
}

Correction LineCorrection(const GivenLine& given) {
  Correction c = WorkedCorrection(given);
  // One spoken text per written step, in the same order; steps added to the correction after this
  // loop would have no words.
  for (const std::string& step : c.steps) c.said.push_back(SpokenMath(step));
  return c;
}

// Rewrites a teaching text for speech in two stages: stacked fractions are flattened, then one
// scan replaces operators and numbers by words. The order of the branches matters, as the first
// match takes the characters.
std::string SpokenMath(const std::string& source) {
  // Stacked fractions read as written ones.
  std::string text;
  for (const char ch : source) {
    if (ch == '{') continue;
    // The closing brace becomes a null character that the next loop removes, so "{-7|6}" ends as
    // "-7/6".
    text += ch == '|' ? '/' : ch == '}' ? '\0' : ch;
  }
  std::string clean;
  for (const char ch : text)
    if (ch != '\0') clean += ch;
  text = clean;

  auto digit = [&text](size_t i) {
    // The cast is needed because bytes of accented letters can be negative as char, which isdigit
    // does not accept. An index past the end counts as no digit.
    return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
  };
  auto startsWith = [&text](size_t i, const char* s) {
    return text.compare(i, std::string(s).size(), s) == 0;
  };
  std::string said;
  size_t i = 0;
  while (i < text.size()) {
    // A minus is a sign only at the start or after a space, an opening parenthesis or an equals
    // sign; elsewhere it is left as a hyphen.
    const bool boundary = i == 0 || text[i - 1] == ' ' || text[i - 1] == '(' || text[i - 1] == '=';
    // Tried before " + ", which would match its beginning and leave the final minus unspoken.
    if (startsWith(i, " + et -")) {
      said += " plus et moins";
      i += 7;
    } else if (startsWith(i, " - ")) {
      said += " moins ";
      i += 3;
    } else if (startsWith(i, " + ")) {
      said += " plus ";
      i += 3;
    } else if (startsWith(i, " = ")) {
      // The space is consumed but still precedes the next character, so the minus in " = -7" is
      // seen as a sign.
      said += " égale ";
      i += 3;
    } else if (startsWith(i, "·")) {
      said += " fois ";
      // The dot takes more than one byte in UTF-8, so its length is measured rather than assumed.
      i += std::string("·").size();
    } else if (digit(i) || (text[i] == '-' && boundary && digit(i + 1))) {
      const size_t start = i;
      if (text[i] == '-') ++i;
      while (digit(i)) ++i;
      // A comma counts as decimal only with a digit right after it: "0,75" is one number, while in
      // "m = 0, la droite" the comma stays punctuation.
      if (i + 1 < text.size() && text[i] == ',' && digit(i + 1)) {
        ++i;
        while (digit(i)) ++i;
        said += SpokenDecimal(text.substr(start, i - start));
        continue;
      }
      const int num = std::atoi(text.substr(start, i - start).c_str());
      if (i < text.size() && text[i] == '/' &&
          (digit(i + 1) || (text[i + 1] == '-' && digit(i + 2)))) {
        // The denominator may have its own sign; both parts go to a single call, so "-7/6" is
        // spoken as one fraction.
        const size_t den = ++i;
        if (text[i] == '-') ++i;
        while (digit(i)) ++i;
        said += SpokenFraction(num, std::atoi(text.substr(den, i - den).c_str()));
      } else {
        said += SpokenInteger(num);
      }
    } else if (text[i] == '-' && boundary && (startsWith(i + 1, "x") || startsWith(i + 1, "y"))) {
      // Only the minus is consumed; the letter is copied on the next turn, so "-x" becomes "moins
      // x".
      said += "moins ";
      ++i;
    } else if (text[i] == '/') {
      // Reached when the slash does not join two numbers, as in "Δy/Δx", which becomes "Δy sur
      // Δx".
      said += " sur ";
      ++i;
    } else {
      // Copying byte by byte keeps accented letters whole, as their bytes follow in order.
      said += text[i];
      ++i;
    }
  }
  return SpokenTeaching(said);
}
