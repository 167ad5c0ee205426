/*
 * Turns the editor's cells into an answer and XORs its line onto the plane.
 */
#include "exercises/common/pupil_line.h"

#include "plane/plane.h"
#include "platform/bgi.h"

PupilAnswer ReadPupilAnswer(const AnswerCells& cells) {
  PupilAnswer a;
  ReadAnswer(cells, a.mNum, a.mDen, a.pNum, a.pDen);
  a.leftSide = cells.leftSide;
  return a;
}

void XorPupilLine(const PupilAnswer& a, int ox, int oy) {
  SetWriteMode(XorPut);
  if (a.leftSide == "x=") {
    SetColor(2);
    Line(ox + 20 * a.mNum, 1, ox + 20 * a.mNum, 439);
  } else {
    // The cast keeps a fractional intercept: 1/2 gives 0.5, not 0.
    DrawSlopeLine(a.mNum, a.mDen, static_cast<double>(a.pNum) / a.pDen, 2, ox, oy);
  }
  SetWriteMode(CopyPut);
}
