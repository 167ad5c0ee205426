// Menu item 3, parallel lines, levels 1 to 4. A line d is drawn with crosses
// on some of its integer points, and the pupil types the reduced equation of
// a line parallel to it: through a point A (level 1), the image of d by a
// translation (2), by the central symmetry of centre A (3), by a homothety of
// centre A (4). Three answers are allowed; a wrong one is drawn in green
// until a key is pressed; after the third the expected line and its
// equation are shown.
//
// The screen, the outcome and the page turns are those of the typed-answer
// series (exercises/common/typed_answer.h), shared with the perpendicular
// lines exercise (item 4).
#pragma once

#include <string>

#include "exercises/common/typed_answer.h"
#include "results/scorebook.h"
#include "ui/state.h"

// One exercise: the common slope P/Q of d and of the expected line, the
// target point T of the expected line, the point B of d, the vector u
// (level index 1), the centre of the symmetry or of the homothety (2 and 3,
// the point named A on the screen) and the homothety's ratio (3).
struct ParallelFigure {
  int P = 1, Q = 2;
  int Tx = 1, Ty = 0;
  int Bx = 0, By = 0;
  int ux = 0, uy = 0;
  int centreX = 0, centreY = 0;
  int ratioNum = 1, ratioDen = 1;
};

// The draws of one exercise at level index 0..3, in the order of the Random
// calls of the exercise: the expected line's slope and intercept are never
// integers and T never lies on the y axis.
ParallelFigure DrawParallelFigure(int level);

// The question in words, with the figure's data: "Image de d par la
// symétrie de centre A ; d : y=2/3x+1 ; A(1;-2)".
std::string ParallelQuestion(const ParallelFigure& f, int level);

// The title line of the level at (50, 334), 8x8 font at size 1 in colour 0;
// level index 1 writes the vector with arrows over i and j, level index 3 the
// ratio. Leaves the font at size 2.
void WriteParallelTitle(const ParallelFigure& f, int level);

// The family's entry (exercises/families.h): the series of shell.level
// until Esc, then the page it leaves to draw on cleared and drawing turned
// to the other page.
void RunParallelLines(ShellState& shell, ScoreBook& book);
