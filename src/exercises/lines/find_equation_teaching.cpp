/*
 * Turns one figure of the drawn-line exercise into teaching text: a sentence on a wrong answer, a
 * list of hints and a worked correction with its drawing. The inputs are the figure, the level
 * and, for the diagnosis, the pupil's answer; no state is kept between calls. The level picks the
 * median case first, then dx = 0 picks the vertical one, so the slope code only meets dx > 0. The
 * correction's steps are written with stacked fractions, and its spoken version is derived from
 * those same strings at the end.
 */
#include "exercises/lines/find_equation_teaching.h"

#include "exercises/common/typed_diagnosis.h"
#include "exercises/common/worked_math.h"

namespace {

// find_equation.cpp keeps its own constant of the same value; the two must change together.
constexpr int kMedianLevel = 2;

// The course pages of the methods: the slope from two points, the intercept
// from a point, vertical lines.
constexpr int kPageSlope = 0;
constexpr int kPageIntercept = 1;
constexpr int kPageVertical = 3;

using namespace find_equation_diagnosis;

// ---- numbers as a teacher writes them ----

std::string Num(long long n) { return std::to_string(n); }

std::string NamedPoint(const std::string& name, int x, int y) { return name + PointText(x, y); }

// A quotient worked out: "= {6|4} = {3|2}" when it reduces, "= {3|4}" or
// "= -{3|4}" or "= 2" otherwise.
std::string Quotient(long long num, long long den) {
  // With 6 and 4, f is 3/2, so both forms are written; 3 and 4 are already in lowest terms and
  // appear once. A numerator of 0 skips the raw form, so a horizontal line with dx = 3 gives " =
  // 0" and not "{0|3}" first.
  const Rational f = MakeRational(num, den);
  const bool reduces = f.d != den || f.n != num;
  const bool shownRaw = reduces && den != 1 && num != 0;
  return (shownRaw ? " = {" + Num(num) + "|" + Num(den) + "}" : std::string()) + " = " +
         SignOutsideText(f);
}

// The reduced equation y = m x + p in its stacked form: "y = -{3|4}x - 2",
// "y = x", "y = 3".
std::string EquationText(long long mNum, long long mDen, long long pNum, long long pDen) {
  return SignOutsideEquationText(MakeRational(mNum, mDen), MakeRational(pNum, pDen), "");
}

// The line through (x, y) along (ux, uy), not both 0.
ExpectedLine LineAlong(int x, int y, int ux, int uy) {
  // Brings a direction to the form the figures use, dx >= 0 and dy = 1 for a vertical: (-4, 2)
  // becomes dy = -2, dx = 4. Both signs flip together, so the slope is unchanged.
  if (ux == 0) return ExpectedLine{1, 0, x, y};
  if (ux < 0) return ExpectedLine{-uy, -ux, x, y};
  return ExpectedLine{uy, ux, x, y};
}

// Goes from the most precise sentence to the most general. The sides (AB) and (AC) also pass
// through A but not M, so they must be tried before the point tests, or their own sentences would
// never be given.
std::string MedianDiagnosis(const FindEquationFigure& f, const PupilAnswer& a) {
  const ExpectedLine median = FindEquationLine(f);
  // Must come first: when (AM) passes through the origin, the "not halved" line below is the
  // median itself, and a right answer would be told it is wrong.
  if (TypedAnswerRight(median, a)) return "";
  const MedianPoints t = MedianPointsOf(f);
  // The midpoints of [AC] and [AB] are half-integers; the medians from B and
  // C are given by B, C and their directions times 2.
  TypedDiagnosisContext context;
  // No direction here is (0, 0), which LineAlong needs: DrawFindEquationFigure gives vy a sign
  // opposite to dy, or a positive one when dy = 0, so the triangle is never flat.
  context.lines = {
      {LineAlong(t.bx, t.by, (t.ax + t.cx) - 2 * t.bx, (t.ay + t.cy) - 2 * t.by), kMedianFromB},
      {LineAlong(t.cx, t.cy, (t.ax + t.bx) - 2 * t.cx, (t.ay + t.by) - 2 * t.cy), kMedianFromC},
      {LineAlong(t.ax, t.ay, t.bx - t.ax, t.by - t.ay), kSideAB},
      {LineAlong(t.ax, t.ay, t.cx - t.ax, t.cy - t.ay), kSideAC},
      {LineAlong(t.bx, t.by, t.cx - t.bx, t.cy - t.by), kSideBC},
  };
  // Through A and (xB + xC ; yB + yC): the sum not halved.
  const int sx = t.bx + t.cx, sy = t.by + t.cy;
  // The unhalved sum is twice M: M(1, 2) gives (2, 4). If that point is A itself there is no line
  // to draw through the two, so the case is dropped.
  if (sx != t.ax || sy != t.ay)
    context.lines.push_back({LineAlong(t.ax, t.ay, sx - t.ax, sy - t.ay), kMidpointNotHalved});
  // The first match wins, so if the unhalved line falls on a side, the side's sentence is given.
  for (const KnownLine& known : context.lines)
    if (TypedAnswerRight(known.line, a)) return known.sentence;
  // An answer through both points would be the median, already returned above; one through neither
  // goes on to the shared diagnosis.
  const bool throughA = AnswerPassesThrough(a, t.ax, t.ay);
  const bool throughM = AnswerPassesThrough(a, t.mx, t.my);
  if (throughA && !throughM) return kThroughANotM;
  if (throughM && !throughA) return kThroughMNotA;
  return DiagnoseTypedAnswer(median, a);
}

// ---- the corrections ----

Correction VerticalCorrection(const FindEquationFigure& f) {
  Correction c;
  c.title = "Correction : équation de la droite tracée";
  c.steps = {
      "La droite est verticale : tous ses points ont la même abscisse, " + Num(f.xA) + ".",
      "Une droite verticale n'a ni coefficient directeur ni ordonnée à l'origine : son équation "
      "est de la forme x = c.",
      "L'équation de la droite est x = " + Num(f.xA) + ".",
  };
  c.coursePage = kPageVertical;
  // Copies the coordinates, since the drawing is called after this function has returned.
  c.figure = [x = f.xA, y = f.yA](const FigurePlane& plane) {
    plane.VerticalLine(x, 0);
    plane.Point(x, y, "", 4);
    plane.Point(x, 0, "", 4);
    plane.Label(x + 0.4, 1.6, Num(x), 1);
  };
  return c;
}

// The slope from two points, and the intercept read on the y axis (`read`)
// or worked out from the point (x1, y1).
std::vector<std::string> SlopeAndInterceptSteps(const std::string& a, const std::string& b, int x1,
                                                int y1, int x2, int y2, bool read) {
  // dx must not be 0, as it divides both the slope and the intercept. The result holds exactly two
  // steps, slope then intercept; MedianCorrection takes them by index.
  const int dy = y2 - y1, dx = x2 - x1;
  const std::string n1 = a, n2 = b;
  std::vector<std::string> steps;
  steps.push_back("Coefficient directeur :\nm = {y" + n2 + " - y" + n1 + "|x" + n2 + " - x" + n1 +
                  "} = {" + Num(y2) + " - " + FactorText(y1) + "|" + Num(x2) + " - " +
                  FactorText(x1) + "}" + Quotient(dy, dx) + ".");
  // p = y1 - (dy/dx) x1 put over dx, which keeps it exact: from (-2, 1) to (1, 3), dx = 3 and dy =
  // 2 give 3·1 - 2·(-2) = 7, so p = 7/3.
  const long long pNum = static_cast<long long>(dx) * y1 - static_cast<long long>(dy) * x1;
  // Valid only when x1 = 0, because y1 is then given as p without any calculation.
  if (read) {
    steps.push_back("Ordonnée à l'origine : la droite coupe l'axe des ordonnées en " + n1 +
                    ", donc p = " + Num(y1) + ".");
  } else {
    steps.push_back("Ordonnée à l'origine : " + n1 + " est sur la droite, donc y" + n1 + " = m x" +
                    n1 + " + p, d'où\np = y" + n1 + " - m x" + n1 + " = " + Num(y1) + " - " +
                    SignOutsideFactorText(MakeRational(dy, dx)) + " · " + FactorText(x1) + " = " +
                    SignOutsideText(MakeRational(pNum, dx)) + ".");
  }
  return steps;
}

Correction SlopeCorrection(const FindEquationFigure& f, int level) {
  Correction c;
  c.title = "Correction : équation de la droite tracée";
  const int xB = f.xA + f.dx, yB = f.yA + f.dy;
  c.steps.push_back("Deux points marqués de la droite : " + NamedPoint("A", f.xA, f.yA) + " et " +
                    NamedPoint("B", xB, yB) + ".");
  // In practice the intercept is read at level 0 and worked out at level 1, where a slanted line
  // with xA = 0 has an integer intercept and is drawn again.
  for (const std::string& step : SlopeAndInterceptSteps("A", "B", f.xA, f.yA, xB, yB, f.xA == 0))
    c.steps.push_back(step);
  const int pNum = f.dx * f.yA - f.dy * f.xA;
  c.steps.push_back("L'équation réduite de la droite est :\n" +
                    EquationText(f.dy, f.dx, pNum, f.dx) + ".");
  c.coursePage = level == 0 ? kPageSlope : kPageIntercept;
  c.figure = [f, xB, yB](const FigurePlane& plane) {
    plane.LineThrough(f.xA, f.yA, xB, yB, 0);
    // The run, then the rise, from A to B.
    plane.Segment(f.xA, f.yA, xB, f.yA, 1);
    plane.Segment(xB, f.yA, xB, yB, 5);
    // The run's label goes on the side away from the line, below when the line rises, above
    // otherwise. For A(0, 1) and B(3, 3), "3" is placed at (1.5, 0.7) and "2" at (3.4, 2.5).
    // Dividing by 2.0 keeps the halves.
    plane.Label((f.xA + xB) / 2.0, f.yA + (f.dy > 0 ? -0.3 : 1.3), Num(f.dx), 1);
    plane.Label(xB + 0.4, (f.yA + yB) / 2.0 + 0.5, Num(f.dy), 5);
    plane.Point(f.xA, f.yA, "A", 4);
    plane.Point(xB, yB, "B", 4);
  };
  return c;
}

Correction MedianCorrection(const FindEquationFigure& f) {
  const MedianPoints t = MedianPointsOf(f);
  Correction c;
  c.title = "Correction : équation de la médiane issue de A";
  c.steps.push_back("La médiane issue de A passe par A et par le milieu M de [BC].");
  // The halves come out whole because B and C are M plus and minus the same vector: B(4, 0) and
  // C(-2, 4) give M(1, 2).
  c.steps.push_back("Avec " + NamedPoint("B", t.bx, t.by) + " et " + NamedPoint("C", t.cx, t.cy) +
                    " :\nxM = {xB + xC|2} = {" + Num(t.bx) + " + " + FactorText(t.cx) + "|2} = " +
                    Num(t.mx) + "\nyM = {yB + yC|2} = {" + Num(t.by) + " + " + FactorText(t.cy) +
                    "|2} = " + Num(t.my) + "\ndonc " + NamedPoint("M", t.mx, t.my) + ".");
  const std::vector<std::string> steps =
      SlopeAndInterceptSteps("A", "M", t.ax, t.ay, t.mx, t.my, false);
  c.steps.push_back("Avec " + NamedPoint("A", t.ax, t.ay) + ". " + steps[0]);
  c.steps.push_back(steps[1]);
  // Computed from M, while the step above works from A; both give the same p, as A is M - (dx,
  // dy). With M(1, 2), dx = 4, dy = 3, A is (-3, -1): 4·2 - 3·1 and 4·(-1) - 3·(-3) are both 5.
  const int pNum = f.dx * f.yA - f.dy * f.xA;
  c.steps.push_back("L'équation réduite de la médiane (AM) est :\n" +
                    EquationText(f.dy, f.dx, pNum, f.dx) + ".");
  c.coursePage = kPageSlope;
  c.figure = [t](const FigurePlane& plane) {
    plane.Segment(t.ax, t.ay, t.bx, t.by, 0);
    plane.Segment(t.bx, t.by, t.cx, t.cy, 0);
    plane.Segment(t.cx, t.cy, t.ax, t.ay, 0);
    plane.LineThrough(t.ax, t.ay, t.mx, t.my, 5);
    plane.Point(t.ax, t.ay, "A", 4);
    plane.Point(t.bx, t.by, "B", 4);
    plane.Point(t.cx, t.cy, "C", 4);
    plane.Point(t.mx, t.my, "M", 1);
  };
  return c;
}

// The search resumes after the inserted text, so a replacement containing `from` is not replaced
// again. `from` must not be empty, or the loop would not end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
    text.replace(at, from.size(), to);
}

// Each step in words: the product dot said "fois", the minus before a
// fraction "moins", the x after a fraction apart from it, the lines of the
// midpoint joined.
std::vector<std::string> SaidSteps(const std::vector<std::string>& steps) {
  // Each step is copied, so the written ones stay intact. The patterns match the exact wording and
  // line breaks of the corrections above; a change there needs one here.
  std::vector<std::string> said;
  for (std::string step : steps) {
    ReplaceAll(step, "·", "fois");
    ReplaceAll(step, "-{", "moins {");
    ReplaceAll(step, "}x", "} x");
    ReplaceAll(step, "\nyM", " et yM");
    ReplaceAll(step, "\ndonc", ", donc");
    said.push_back(SpokenStep(step));
  }
  return said;
}

}  // namespace

// The fields are dy before dx; swapping them would still compile and invert the slope.
ExpectedLine FindEquationLine(const FindEquationFigure& f) {
  return ExpectedLine{f.dy, f.dx, f.xA, f.yA};
}

// At the median level (xA, yA) is the midpoint M, not the vertex A, despite the names.
MedianPoints MedianPointsOf(const FindEquationFigure& f) {
  return {f.xA - f.dx, f.yA - f.dy, f.xA + f.vx, f.yA + f.vy, f.xA - f.vx, f.yA - f.vy, f.xA, f.yA};
}

std::string DiagnoseFindEquation(const FindEquationFigure& f, int level, const PupilAnswer& a) {
  if (level == kMedianLevel) return MedianDiagnosis(f, a);
  return DiagnoseTypedAnswer(FindEquationLine(f), a);
}

std::vector<std::string> FindEquationHints(const FindEquationFigure& f, int level) {
  if (level == kMedianLevel) {
    const MedianPoints t = MedianPointsOf(f);
    return {
        "La médiane issue de A passe par A et par le milieu M de [BC].",
        "Avec " + NamedPoint("B", t.bx, t.by) + " et " + NamedPoint("C", t.cx, t.cy) +
            " : xM = (xB + xC)/2 et yM = (yB + yC)/2.",
        NamedPoint("M", t.mx, t.my) + " : calculez le coefficient directeur Δy/Δx de (AM), avec " +
            NamedPoint("A", t.ax, t.ay) + ".",
        "Pour p, écrivez que A est sur la droite : yA = m xA + p.",
    };
  }
  // A vertical line gets two hints where the other cases get four, so callers must go by the size
  // of the list.
  if (f.dx == 0)
    return {
        "Tous les points de cette droite ont la même abscisse.",
        "Une droite verticale a une équation de la forme x = c : lisez où elle coupe l'axe des "
        "abscisses.",
    };
  const int xB = f.xA + f.dx, yB = f.yA + f.dy;
  return {
      "Lisez deux points de la droite, puis calculez Δy/Δx.",
      "Deux points marqués de la droite : " + NamedPoint("A", f.xA, f.yA) + " et " +
          NamedPoint("B", xB, yB) + ".",
      "Δy = yB - yA = " + Num(yB) + " - " + FactorText(f.yA) + " = " + Num(f.dy) +
          " et Δx = xB - xA = " + Num(xB) + " - " + FactorText(f.xA) + " = " + Num(f.dx) + ".",
      f.xA == 0 ? "L'ordonnée à l'origine p se lit où la droite coupe l'axe des ordonnées."
                : "Pour p, écrivez que A est sur la droite : yA = m xA + p.",
  };
}

// The vertical case must be split off before SlopeCorrection, which divides by dx.
Correction FindEquationCorrection(const FindEquationFigure& f, int level) {
  Correction c = level == kMedianLevel ? MedianCorrection(f)
                 : f.dx == 0           ? VerticalCorrection(f)
                                       : SlopeCorrection(f, level);
  c.said = SaidSteps(c.steps);
  return c;
}
