/*
 * Draws the points, segment and triangle of a figure on the plane, turning plane units into pixels
 * at 20 per unit across and 15 per unit up. Pixel rows grow downward, hence the minus sign on y:
 * with the origin at (320, 180), point (2, 3) lands on (360, 135). DrawTriangle takes its name
 * positions from TriangleLabels, so a change there moves the names on screen too.
 */
#include "exercises/common/figures.h"

#include "plane/plane.h"
#include "platform/bgi.h"

void DrawLineCrosses(int x, int y, int dx, int dy, int ox, int oy) {
  static const int kSteps[] = {1, -1, -2, 0, 2};
  // From (1, 2) along (3, 1), the crosses fall at (4, 3), (-2, 1), (-5, 0), (1, 2) and (7, 4).
  for (int k : kSteps) DrawPointMarker(x + k * dx, y + k * dy, 12, ox, oy);
}

void MarkPointA(int x, int y, int ox, int oy) {
  DrawPointMarker(x, y, 0, ox, oy);
  SetTextStyle(DefaultFont, HorizDir, 1);
  SetColor(0);
  OutTextXY(ox + 20 * x + 3, oy - 15 * y + 3, "A");
  SetTextStyle(DefaultFont, HorizDir, 2);
}

void DrawSegmentAB(int ax, int ay, int bx, int by, int ox, int oy) {
  const int xA = ox + 20 * ax, yA = oy - 15 * ay;
  const int xB = ox + 20 * bx, yB = oy - 15 * by;
  SetColor(0);
  Line(xA, yA, xB, yB);
  SetTextStyle(DefaultFont, HorizDir, 1);
  DrawPointMarker(ax, ay, 0, ox, oy);
  DrawPointMarker(bx, by, 0, ox, oy);
  SetColor(0);
  // Equal abscissas take the second branch: A up and right, B down and left.
  if (ax < bx) {
    OutTextXY(xA - 10, yA - 8, "A");
    OutTextXY(xB + 4, yB + 4, "B");
  } else {
    OutTextXY(xA + 4, yA - 8, "A");
    OutTextXY(xB - 10, yB + 4, "B");
  }
  SetTextStyle(DefaultFont, HorizDir, 2);
}

void TriangleLabels(int ax, int ay, int bx, int by, int cx, int cy, int ox, int oy,
                    TriangleLabel labels[3]) {
  const int xA = ox + 20 * ax, yA = oy - 15 * ay;
  const int xB = ox + 20 * bx, yB = oy - 15 * by;
  const int xC = ox + 20 * cx, yC = oy - 15 * cy;
  labels[0] = {xA - 10, yA - 8};
  labels[1] = {xB + 4, yB + 4};
  // The test is strict, so a C level with A is named above and left.
  labels[2] = cy < ay ? TriangleLabel{xC + 4, yC + 4} : TriangleLabel{xC - 10, yC - 8};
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
  TriangleLabel labels[3];
  TriangleLabels(ax, ay, bx, by, cx, cy, ox, oy, labels);
  OutTextXY(labels[0].x, labels[0].y, "A");
  OutTextXY(labels[1].x, labels[1].y, "B");
  OutTextXY(labels[2].x, labels[2].y, "C");
  SetTextStyle(DefaultFont, HorizDir, 2);
}
