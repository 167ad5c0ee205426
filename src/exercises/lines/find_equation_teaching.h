// What the exercise "equation of a drawn line" teaches beside its verdicts,
// from the figure alone: what went wrong with a typed answer, the steps of
// the hints, and the worked correction (two marked points, Δy/Δx, then p;
// the abscissa of a vertical line; for the median, the midpoint M of [BC]
// and then the line (AM)).
#pragma once

#include <string>
#include <vector>

#include "exercises/common/correction.h"
#include "exercises/common/pupil_line.h"
#include "exercises/common/typed_answer.h"
#include "exercises/lines/find_equation.h"

// The expected line: through M = (xA, yA) along (dx, dy), vertical when
// dx = 0.
ExpectedLine FindEquationLine(const FindEquationFigure& figure);

// The triangle of the median level: A, B, C and the midpoint M of [BC].
struct MedianPoints {
  int ax, ay, bx, by, cx, cy, mx, my;
};
MedianPoints MedianPointsOf(const FindEquationFigure& figure);

// The sentence for a wrong answer at `level` ("" when right). At the median
// level the other medians, the sides, a line through A but not M (or
// through M but not A) are told apart; otherwise the shared cases.
std::string DiagnoseFindEquation(const FindEquationFigure& figure, int level,
                                 const PupilAnswer& answer);

// The sentences of the median level's own cases.
namespace find_equation_diagnosis {
inline constexpr const char* kMedianFromB =
    "Cette droite est la médiane issue de B : la médiane cherchée part de A.";
inline constexpr const char* kMedianFromC =
    "Cette droite est la médiane issue de C : la médiane cherchée part de A.";
inline constexpr const char* kSideAB =
    "Cette droite est le côté (AB) : la médiane issue de A passe par le milieu de [BC], pas par B.";
inline constexpr const char* kSideAC =
    "Cette droite est le côté (AC) : la médiane issue de A passe par le milieu de [BC], pas par C.";
inline constexpr const char* kSideBC =
    "Cette droite est le côté (BC) : la médiane issue de A passe par A et par le milieu de [BC].";
inline constexpr const char* kMidpointNotHalved =
    "Votre droite passe par A, mais pas par le milieu de [BC] : ses coordonnées sont (xB + xC)/2 "
    "et (yB + yC)/2, divisez par 2.";
inline constexpr const char* kThroughANotM =
    "Votre droite passe bien par A, mais pas par le milieu M de [BC].";
inline constexpr const char* kThroughMNotA =
    "Votre droite passe bien par le milieu M de [BC], mais pas par le sommet A.";
}  // namespace find_equation_diagnosis

// The steps of the hints, never the equation itself.
std::vector<std::string> FindEquationHints(const FindEquationFigure& figure, int level);

// The worked correction of the exercise; its last step ends with the
// equation: "... est :\ny = -{3|4}x - 2." or "... est x = -4.".
Correction FindEquationCorrection(const FindEquationFigure& figure, int level);
