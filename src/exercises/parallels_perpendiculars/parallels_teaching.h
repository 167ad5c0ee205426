// What the parallel and perpendicular lines exercises teach about one
// exercise, from its figure alone: the sentence that says what went wrong
// with a wrong answer, the hints (the steps of the method, never the
// equation asked for) and the worked correction with the exercise's own
// numbers.
#pragma once

#include <string>
#include <vector>

#include "exercises/common/correction.h"
#include "exercises/common/pupil_line.h"
#include "exercises/parallels_perpendiculars/parallel_lines.h"
#include "exercises/parallels_perpendiculars/perpendicular_lines.h"

// What is wrong with a typed answer to the exercise of `f` at level index
// 0..3, in one sentence; "" for a right answer. Only what holds of this
// answer is said: a sentence that names a mistake (the line d kept, the
// slope of a perpendicular, a wrong sign...) is given only when the answer
// is exactly that mistake.
std::string DiagnoseParallel(const ParallelFigure& f, int level, const PupilAnswer& answer);

// The hints of the exercise, in order, and the same in words.
std::vector<std::string> ParallelHints(const ParallelFigure& f, int level);
std::vector<std::string> ParallelHintsSaid(const ParallelFigure& f, int level);

// The worked correction: the slope of d read on two of its marked points,
// the image of a point of d where the level moves d, the intercept, the
// equation; the figure with the points, the rise and the run, the vector.
Correction ParallelCorrection(const ParallelFigure& f, int level);

// The same for the perpendicular lines exercise at level index 0..2.
std::string DiagnosePerpendicular(const PerpendicularFigure& f, int level,
                                  const PupilAnswer& answer);
std::vector<std::string> PerpendicularHints(const PerpendicularFigure& f, int level);
std::vector<std::string> PerpendicularHintsSaid(const PerpendicularFigure& f, int level);
Correction PerpendicularCorrection(const PerpendicularFigure& f, int level);

// A text of the hints and of the corrections in words: fractions "{a|b}"
// said, Δ said "delta", and the signs of the working (- + = · /) read as a
// teacher reads them: "p = -2 - {2|3} · 1" is "p égale moins 2 moins deux
// tiers fois 1".
std::string SpokenWorking(const std::string& text);
