// Menu item 3, parallel lines, levels 1 to 4. A line d is drawn with crosses
// on some of its integer points, and the pupil types the reduced equation of
// a line parallel to it: through a point A (level 1), the image of d by a
// translation (2), by the central symmetry of centre A (3), by a homothety of
// centre A (4). Three answers are allowed; a wrong one is drawn in green
// until a key is pressed; after the third the expected line and its
// equation are shown.
//
// The screen, the outcome and the page turns are shared with the
// perpendicular lines exercise (item 4): they are declared here as the
// typed-answer series; the three tries are those of every typed equation.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "exercises/common/typed_answer.h"
#include "results/scorebook.h"

// ---- the typed-answer series shared by items 3 and 4 ----

// One exercise of a typed-answer family: the expected line and what the
// family draws itself.
struct TypedAnswerExercise {
  int level = 0;
  ExpectedLine line;
  int topic = 0;          // the family, for the results
  std::string question;   // the question in words, for the results
  // The family's own part of the figure, over the grid and the axes, given
  // the origin pixel.
  std::function<void(int ox, int oy)> drawFigure;
  // The title line of the bottom bar; it leaves the 8x8 font at size 2.
  std::function<void()> writeTitle;
  // The question in words: the title, then the figure's values, one
  // sentence a line.
  std::string said;
};

// The series from `page`, the drawing page on entry: the other page's work
// area cleared and the exercise palette; then exercises from nextExercise,
// each with its figure on both pages, up to three answers with their
// verdicts, the outcome and the final key, counted into `counters` at the
// exercise's level, until Esc; then both work areas cleared. On return
// `page` names the next page to draw on.
void PlayTypedAnswerSeries(int16_t& page, int originX, int originY, TypedAnswerCounters& counters,
                           const std::function<TypedAnswerExercise()>& nextExercise);

// ---- the parallel lines exercise ----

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

// The expected line of a figure as the typed-answer series takes it.
TypedAnswerExercise ParallelExercise(const ParallelFigure& f, int level);

// The title line of the level at (50, 334), 8x8 font at size 1 in colour 0;
// level index 1 writes the vector with arrows over i and j, level index 3 the
// ratio. Leaves the font at size 2.
void WriteParallelTitle(const ParallelFigure& f, int level);

// The series at level index `level` (0..3) until Esc. `page` names the
// drawing page on entry and the next page to draw on at return.
void ParallelLinesExercise(int level, int originX, int originY, int16_t& page,
                           int16_t (&exercises)[kMaxLevels], int16_t (&attempts)[kMaxLevels],
                           int16_t& attemptsTotal, int16_t& successesTotal,
                           int16_t (&successes)[kMaxLevels]);
