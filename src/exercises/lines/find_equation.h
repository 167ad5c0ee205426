// Menu item 1: a line is drawn on the plane, with crosses on some of its
// integer points, and the pupil types its reduced equation (or "x=" and a
// number for a vertical line). At the third level a triangle ABC is drawn
// and the pupil types the equation of its median from A. Three answers are
// allowed; a wrong one is drawn in green until a key is pressed; after the
// third the right equation is written (and the median drawn).
#pragma once

#include <cstdint>

#include "results/scorebook.h"
#include "ui/state.h"

// The expected line of one exercise: direction (dx, dy), dx >= 0, dx = 0 for
// a vertical line; a point M = (xA, yA) on it. At the median level the
// triangle is A = M - (dx, dy), B = M + (vx, vy), C = M - (vx, vy), so that M
// is the midpoint of BC.
struct FindEquationFigure {
  int dy = 0, dx = 0;
  int xA = 0, yA = 0;
  int vx = 0, vy = 0;
};

// The draws of one exercise at level index 0..2, in the order of the Random
// calls of the exercise. Level 0: a line through a point of the y axis,
// sometimes vertical. Level 1: a line through an integer point with an
// intercept that is not an integer, sometimes vertical, never horizontal.
// Level 2: a median whose triangle is in view (MedianTriangleInView).
FindEquationFigure DrawFindEquationFigure(int level);

// Whether every vertex of the level 2 triangle, drawn from the origin
// (320, 180), lies above the bottom bar (y >= -9) and neither it nor its name
// touches the answer box (10, 12)-(210, 60).
bool MedianTriangleInView(const FindEquationFigure& figure);

// Whether a typed answer (ReadAnswer's left side and integers) is the line:
// the same slope and intercept as exact values for a slanted or horizontal
// line, "x=" and the abscissa for a vertical one.
bool FindEquationAnswerRight(const FindEquationFigure& f, bool typedX, int mNum, int mDen, int pNum,
                             int pDen);

// The family's entry (exercises/families.h): the series of exercises at
// shell.level (0..2) until Esc at the end of an exercise, counted into the
// score book row of item 1, on the plane of the shell's origin (left as it
// is). Each exercise turns the drawing page; at the end both working areas
// are cleared, the page the series would draw on next is shown and drawing
// turns to the other one.
void RunFindEquation(ShellState& shell, ScoreBook& book);
