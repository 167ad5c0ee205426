// Menu item 4, perpendicular lines, levels 1 to 3. The pupil types the
// reduced equation of the perpendicular bisector of a segment [AB] (level
// 1), of the altitude from A of a triangle ABC (level 2, a vertical line
// when BC is horizontal), or of the image of a line d by a quarter turn of
// centre A, direct or indirect (level 3). The screen, the three answers,
// the outcome and the counting are those of the typed-answer series
// (exercises/common/typed_answer.h), shared with the parallel lines exercise.
#pragma once

#include <string>

#include "exercises/common/typed_answer.h"
#include "results/scorebook.h"
#include "ui/state.h"

// One exercise: the expected line has slope P/Q (Q = 0: vertical, level
// index 1 only) and passes through M. Level index 0: the segment [AB];
// 1: the triangle ABC with A = M; 2: the centre of the quarter turn (the
// point named A on the screen), the point B of d, whose image by the quarter
// turn is M, and its sense.
struct PerpendicularFigure {
  int P = 0, Q = 1;
  int Mx = 0, My = 0;
  int Ax = 0, Ay = 0, Bx = 0, By = 0, Cx = 0, Cy = 0;
  int centreX = 0, centreY = 0;
  bool direct = false;
};

// The draws of one exercise at level index 0..2, in the order of the Random
// calls of the exercise.
PerpendicularFigure DrawPerpendicularFigure(int level);

// The question in words, with the figure's data: "Médiatrice du segment
// [AB] ; A(1;2) B(3;-2)".
std::string PerpendicularQuestion(const PerpendicularFigure& f, int level);

// The title line of the level at (50, 334), 8x8 font at size 1 in colour 0.
// Leaves the font at size 2.
void WritePerpendicularTitle(const PerpendicularFigure& f, int level);

// The family's entry (exercises/families.h): the series of shell.level
// until Esc, then drawing turned to the other page.
void RunPerpendicularLines(ShellState& shell, ScoreBook& book);
