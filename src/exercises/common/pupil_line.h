// The pupil's typed equation as a line of the plane: read from the editor's
// cells, and drawn in green over the figure while FAUX shows.
#pragma once

#include <string>

#include "plane/answer.h"

// A typed answer: "y=" with the slope mNum/mDen and the intercept
// pNum/pDen as typed, or "x=" with the abscissa in mNum.
struct PupilAnswer {
  std::string leftSide = " ";
  int mNum = 0, mDen = 1, pNum = 0, pDen = 1;
};

// The cells after an Enter, read with ReadAnswer.
PupilAnswer ReadPupilAnswer(const AnswerCells& cells);

// The pupil's line in colour 2, in XOR mode so that a second call removes
// it: the line of slope mNum/mDen and intercept pNum/pDen, or for "x=" the
// vertical line x = mNum from row 1 to row 439. Leaves copy mode.
void XorPupilLine(const PupilAnswer& answer, int ox, int oy);
