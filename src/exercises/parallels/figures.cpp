/*
 * Draws the base figures of two perpendicular-line exercises, turning plane units into pixels at
 * 20 across and 15 up from the origin, so A(2, 3) lands at (ox + 40, oy - 45).
 */
#include "exercises/parallels/figures.h"

#include "plane/plane.h"
#include "platform/bgi.h"

void DrawSegmentAB(int ax, int ay, int bx, int by, int ox, int oy) {
  const int xA = ox + 20 * ax, yA = oy - 15 * ay;
  const int xB = ox + 20 * bx, yB = oy - 15 * by;
  SetColor(0);
  Line(xA, yA, xB, yB);
  SetTextStyle(DefaultFont, HorizDir, 1);
  DrawPointMarker(ax, ay, 0, ox, oy);
  DrawPointMarker(bx, by, 0, ox, oy);
  SetColor(0);
  // Each letter goes on the outer side of its end, clear of the segment; a vertical segment takes
  // the second branch.
  if (ax < bx) {
    OutTextXY(xA - 10, yA - 8, "A");
    OutTextXY(xB + 4, yB + 4, "B");
  } else {
    OutTextXY(xA + 4, yA - 8, "A");
    OutTextXY(xB - 10, yB + 4, "B");
  }
  SetTextStyle(DefaultFont, HorizDir, 2);
}

void DrawTriangle(int ax, int ay, int bx, int by, int cx, int cy, int ox, int oy) {
  const int xA = ox + 20 * ax, yA = oy - 15 * ay;
  const int xB = ox + 20 * bx, yB = oy - 15 * by;
  const int xC = ox + 20 * cx, yC = oy - 15 * cy;
  SetColor(0);
  Line(xA, yA, xB, yB);
  Line(xB, yB, xC, yC);
  Line(xC, yC, xA, yA);
  SetTextStyle(DefaultFont, HorizDir, 1);
  SetColor(4);
  OutTextXY(xA - 10, yA - 8, "A");
  OutTextXY(xB + 4, yB + 4, "B");
  // C's letter goes below right when C is lower than A, otherwise above left.
  if (cy < ay)
    OutTextXY(xC + 4, yC + 4, "C");
  else
    OutTextXY(xC - 10, yC - 8, "C");
  SetTextStyle(DefaultFont, HorizDir, 2);
}
