// Menu item 3, parallel lines, levels 1 to 4. A line d is drawn with crosses
// on some of its integer points, and the pupil types the reduced equation of
// a line parallel to it: through a point A (level 1), the image of d by a
// translation (2), by the central symmetry of centre A (3), by a homothety of
// centre A (4). Three answers are allowed; a wrong one is drawn in green
// until a key is pressed; after the third the expected line and its
// equation are shown.
//
// The screen, the answer loop, the outcome and the counting are shared with
// the perpendicular lines exercise (item 4): they are declared here as the
// typed-answer series.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/bgi.h"
#include "results/scorebook.h"

// ---- the typed-answer series shared by items 3 and 4 ----

// The counters of one score book row, by reference.
struct TypedAnswerCounters {
  int16_t (&exercises)[kMaxLevels];
  int16_t (&attempts)[kMaxLevels];
  int16_t& attemptsTotal;
  int16_t& successesTotal;
  int16_t (&successes)[kMaxLevels];
};

// One exercise of a typed-answer family: the expected line, through
// (pointX, pointY) with slope slopeNum/slopeDen (slopeDen 0: the vertical
// line x = pointX), and what the family draws itself.
struct TypedAnswerExercise {
  int level = 0;
  int slopeNum = 1, slopeDen = 1;
  int pointX = 0, pointY = 0;
  // The family's own part of the figure, over the grid and the axes, given
  // the origin pixel.
  std::function<void(int ox, int oy)> drawFigure;
  // The title line of the bottom bar; it leaves the 8x8 font at size 2.
  std::function<void()> writeTitle;
};

// Whether a typed answer (ReadAnswer's left side and integers) is the
// expected line: "y=" with the same slope and intercept as exact values (4/6
// is 2/3) for a slanted or horizontal line; "x=" and the abscissa for a
// vertical one.
bool TypedAnswerRight(const TypedAnswerExercise& ex, const std::string& leftSide, int mNum,
                      int mDen, int pNum, int pDen);

// The pupil's answer line in colour 2: for "y=" the line of slope mNum/mDen
// and intercept pNum/pDen, for "x=" the vertical line x = mNum. Drawn in
// XOR mode by the callers, so that a second call removes it.
void DrawPupilLine(const std::string& leftSide, int mNum, int mDen, int pNum, int pDen,
                   int originX, int originY);

// Entering a series: the other page's work area cleared, the exercise
// palette, drawing on `page`.
void BeginTypedAnswerSeries(int16_t page);

// Plays one exercise: the figure on both pages, up to three answers with
// their verdicts, the outcome, the final key; counts into `counters` at
// ex.level. `box` holds the image of the answer box between the answers.
// Returns the last key (27 ends the series).
uint8_t PlayTypedAnswerExercise(const TypedAnswerExercise& ex, int16_t& page, int& ox, int& oy,
                                TypedAnswerCounters& counters, Image& box);

// Leaving a series: both work areas cleared; `page` toggled and drawn on.
void EndTypedAnswerSeries(int16_t& page);

// ---- the parallel lines exercise ----

// One exercise: the common slope P/Q of d and of the expected line, the
// target point T of the expected line, the point B of d, the vector u
// (level index 1), the centre C (2 and 3, shown as "A") and the ratio
// kNum/kDen (3).
struct ParallelFigure {
  int P = 1, Q = 2;
  int Tx = 1, Ty = 0;
  int Bx = 0, By = 0;
  int ux = 0, uy = 0;
  int Cx = 0, Cy = 0;
  int kNum = 1, kDen = 1;
};

// The draws of one exercise at level index 0..3, in the order of the Random
// calls of the exercise: the expected line's slope and intercept are never
// integers and T never lies on the y axis.
ParallelFigure DrawParallelFigure(int level);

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
