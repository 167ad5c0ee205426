// What the systems exercise teaches beside its verdicts, from the system
// alone and the pupil's answer: the sentence that says what is wrong with a
// wrong answer, the hints of each part, and the worked correction. Pure
// functions of the exercise's data: nothing here draws or waits.
//
// The system's equations are named [1] and [2], as in the course: the line
// y = (a/b) x + c is the equation a x - b y = -b c.
#pragma once

#include <string>
#include <vector>

#include "exercises/common/correction.h"
#include "exercises/common/steering.h"
#include "exercises/systems/equation_system.h"

// What is wrong with the two lines steered, at least one of them wrong:
// which line, and whether its coefficient directeur, its ordonnée à
// l'origine or both are wrong.
std::string DiagnoseSystemLines(const EquationSystem& system, const PupilLine pupil[2]);

// What is wrong with a wrong choice of the number of solutions (0, 1 or 2,
// as SystemCase).
std::string DiagnoseSystemChoice(const EquationSystem& system, int choice);

// What is wrong with a wrong couple (x, y) typed for a one-solution system.
std::string DiagnoseSystemSolution(const EquationSystem& system, double x, double y);

// The hints of each part, in order, never the answer of that part: the
// lines (each equation turned into y = m x + p), the number of solutions
// (the slopes compared) and the couple (the first step of a substitution).
std::vector<std::string> SystemLinesHints(const EquationSystem& system);
std::vector<std::string> SystemChoiceHints();
std::vector<std::string> SystemSolutionHints(const EquationSystem& system);

// The worked correction: each equation in reduced form, the slopes
// compared, then the number of solutions or the couple by combination,
// with both lines and their crossing on the figure.
Correction SystemCorrection(const EquationSystem& system);

// The crossing of the two lines of a one-solution system, computed from
// its equations: (xNum/den, yNum/den), den > 0.
struct SystemSolution {
  long long xNum = 0, yNum = 0, den = 1;
};
SystemSolution CrossingOf(const EquationSystem& system);
