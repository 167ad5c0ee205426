// The coordinate plane: frame, grid, axes, lines, vectors and markers.
#include "plane/plane.h"

#include <cmath>
#include <string>

#include "platform/bgi.h"
#include "ui/screen.h"

namespace {

// The plane box in plane units, and the tolerance that lets the closed end of
// each edge keep its corner despite rounding in the crossings.
constexpr double kBoxX = 16.0;
constexpr double kBoxY = 12.0;
constexpr double kCornerSlack = 0.0000001;

// Two crossings closer than this, in plane units on both coordinates, are the
// same corner met by two edges.
constexpr double kSamePoint = 0.000001;

constexpr double kPixelLimit = 1e9;

struct Crossing {
  bool valid;
  double x, y;
};

// The snapped origin coordinate: the largest multiple of step towards zero.
int SnapToGrid(int origin, int step) { return step > 0 ? (origin / step) * step : origin; }

}  // namespace

int RoundHalfAway(double value) {
  if (std::isnan(value)) return 0;
  if (value > kPixelLimit) return static_cast<int>(kPixelLimit);
  if (value < -kPixelLimit) return static_cast<int>(-kPixelLimit);
  return static_cast<int>(std::round(value));  // std::round rounds halves away from zero
}

int PlanePixelX(int ox, double x) { return RoundHalfAway(ox + kPlaneUnitX * x); }

int PlanePixelY(int oy, double y) { return RoundHalfAway(oy - kPlaneUnitY * y); }

platform::Point PlanePixel(int ox, int oy, double x, double y) {
  return platform::Point{PlanePixelX(ox, x), PlanePixelY(oy, y)};
}

void DrawGrid(int gridColour, int xStep, int yStep) {
  SetColor(gridColour);
  ClearAll();
  // A step that is not positive rules nothing in its direction.
  if (xStep > 0) {
    for (int k = 1; k <= 640 / xStep; ++k) Line(k * xStep, 1, k * xStep, 479);
  }
  if (yStep > 0) {
    for (int k = 1; k <= 479 / yStep; ++k) Line(1, k * yStep, 639, k * yStep);
  }
}

void DrawAxes(int& ox, int& oy, int xStep, int yStep, int axisColour) {
  SetColor(axisColour);
  SetTextStyle(SmallFont, HorizDir, 2);
  ox = SnapToGrid(ox, xStep);
  oy = SnapToGrid(oy, yStep);
  Line(ox, 1, ox, 479);

  // Graduations of the y axis, left of it at the height of each grid row;
  // the number is the plane ordinate of that row (12 - i for the standard
  // origin).
  SetColor(1);
  if (yStep > 0) {
    for (int i = 1; i <= 479 / yStep; ++i)
      OutTextXY(ox - 12, i * yStep - 4, std::to_string((oy - i * yStep) / yStep));
  }

  SetColor(axisColour);
  Line(1, oy, 639, oy);

  // Graduations of the x axis, under it (i - 16 for the standard origin).
  SetColor(1);
  if (xStep > 0) {
    for (int i = 1; i <= 639 / xStep; ++i)
      OutTextXY(i * xStep - 1, oy + 2, std::to_string((i * xStep - ox) / xStep));
  }

  SetTextStyle(DefaultFont, HorizDir, 2);

  // The unit vectors i and j.
  SetColor(4);
  Line(ox, oy, ox + xStep, oy);
  Line(ox + xStep - 8, oy - 3, ox + xStep, oy);
  Line(ox + xStep - 8, oy + 3, ox + xStep, oy);
  Line(ox, oy, ox, oy - yStep);
  Line(ox - 3, oy - yStep + 6, ox, oy - yStep);
  Line(ox + 3, oy - yStep + 6, ox, oy - yStep);
}

void DrawAxes(int16_t& ox, int16_t& oy, int xStep, int yStep, int axisColour) {
  int x = ox, y = oy;
  DrawAxes(x, y, xStep, yStep, axisColour);
  ox = static_cast<int16_t>(x);
  oy = static_cast<int16_t>(y);
}

void DrawSlopeLine(double dy, double dx, double p, int colour, int ox, int oy) {
  SetColor(colour);
  if (!std::isfinite(dy) || !std::isfinite(dx) || !std::isfinite(p)) return;
  if (dy == 0) {
    const int py = PlanePixelY(oy, p);
    Line(1, py, 639, py);
    return;
  }
  if (dx == 0) {
    Line(ox, 0, ox, 439);
    return;
  }

  // The crossings with the four edges of the box. Each edge is half open, so
  // that every corner belongs to exactly one edge: (16, 12) to the top,
  // (16, -12) to the right, (-16, -12) to the bottom, (-16, 12) to the left.
  const double slope = dy / dx;
  const double yR = slope * kBoxX + p;
  const double yL = slope * -kBoxX + p;
  const double xB = ((-kBoxY - p) * dx) / dy;
  const double xT = ((kBoxY - p) * dx) / dy;
  const Crossing right{-kBoxY - kCornerSlack <= yR && yR < kBoxY, kBoxX, yR};
  const Crossing left{-kBoxY < yL && yL <= kBoxY + kCornerSlack, -kBoxX, yL};
  const Crossing bottom{-kBoxX - kCornerSlack <= xB && xB < kBoxX, xB, -kBoxY};
  const Crossing top{-kBoxX < xT && xT <= kBoxX + kCornerSlack, xT, kBoxY};

  // The first pair of valid crossings, in this order, is the visible segment.
  // Rounding can make the open end of an edge valid next to the corner its
  // neighbour owns; the two crossings are then one point, and that pair is
  // passed over for the next one (a line that only touches a corner then
  // draws nothing, as it should).
  const Crossing* pairs[6][2] = {{&right, &left},  {&right, &bottom}, {&right, &top},
                                 {&left, &bottom}, {&left, &top},     {&bottom, &top}};
  for (const auto& pair : pairs) {
    const Crossing& a = *pair[0];
    const Crossing& b = *pair[1];
    if (!a.valid || !b.valid) continue;
    if (std::fabs(a.x - b.x) < kSamePoint && std::fabs(a.y - b.y) < kSamePoint) continue;
    const platform::Point pa = PlanePixel(ox, oy, a.x, a.y);
    const platform::Point pb = PlanePixel(ox, oy, b.x, b.y);
    Line(pa.x, pa.y, pb.x, pb.y);
    return;
  }
}

void DrawVectorAndLine(int dy, int dx, int p, int h, int lineColour, int ox, int oy) {
  // Start, corner between the two legs, and end of the vector.
  const int sx = ox + kPlaneUnitX * h;
  const int sy = oy - kPlaneUnitY * p;
  const int kx = ox + kPlaneUnitX * (h + dx);
  const int ey = sy - kPlaneUnitY * dy;

  // 1. The head of the horizontal leg; over the head of i it takes the
  // colour that keeps the vector's colour in XOR mode.
  if (dx != 0) {
    SetColor(p == 0 && h + dx == 1 && dx > 0 && h <= 0 ? 10 : 9);
    const int back = dx > 0 ? kx - 8 : kx + 8;
    Line(back, sy - 3, kx, sy);
    Line(back, sy + 3, kx, sy);
  }

  // 2. The horizontal leg.
  SetColor(dy == 0 ? 6 : (p == 0 ? 2 : 1));
  Line(sx, sy, kx, sy);

  // 3. A leg on the x axis across the whole shaft of i, from a start off the
  // origin: the shaft once more.
  if (p == 0 && ((h > 0 && h + dx < 1) || (h < 0 && h + dx > 0))) {
    SetColor(8);
    Line(ox, oy, ox + kPlaneUnitX, oy);
  }

  // 4. The vertical leg.
  SetColor(dx == 0 ? 9 : (h + dx == 0 ? 13 : 14));
  Line(kx, sy, kx, ey);

  // 5. The head of the vertical leg; over the head of j it takes the colour
  // that keeps the vector's colour in XOR mode.
  if (dy != 0) {
    const bool onHeadOfJ = (h == 0 && dx == 0 && dy == 1 && p == 0) ||
                           (dx != 0 && h + dx == 0 && dy > 0 && p + dy == 1);
    SetColor(onHeadOfJ ? 5 : 14);
    const int back = dy > 0 ? ey + 6 : ey - 6;
    Line(kx - 3, back, kx, ey);
    Line(kx + 3, back, kx, ey);
  }

  // 6. The line: an axis in the axis' own red, otherwise the line through
  // (h, p) in lineColour; a vertical line off the y axis is step 7.
  if (dy == 0 && dx == 0) {
    // a null vector defines no line
  } else if ((dy == 0 && p == 0) || (dx == 0 && h == 0)) {
    DrawSlopeLine(dy, dx, p, 4, ox, oy);
  } else if (dx != 0) {
    DrawSlopeLine(dy, dx, p - static_cast<double>(dy * h) / dx, lineColour, ox, oy);
  }

  // 7. The vertical line x = h.
  if (h != 0 && dx == 0 && dy != 0) {
    SetColor(lineColour);
    Line(sx, 1, sx, 439);
  }

  // 8. A leg on the y axis across the whole shaft of j, from a start off the
  // y axis: the shaft once more.
  if (h != 0 && h + dx == 0 && ((p <= 0 && p + dy > 0) || (p > 0 && p + dy < 1))) {
    SetColor(8);
    Line(ox, oy, ox, oy - kPlaneUnitY);
  }

  // 9. A rightward leg from the origin: the shaft of i once more.
  if (h == 0 && p == 0 && dx > 0) {
    SetColor(8);
    Line(ox, oy, ox + kPlaneUnitX, oy);
  }
}

void DrawPointMarker(int x, int y, int colour, int ox, int oy) {
  const int px = ox + kPlaneUnitX * x;
  const int py = oy - kPlaneUnitY * y;
  SetColor(colour);
  Line(px - 3, py, px + 3, py);
  Line(px, py - 3, px, py + 3);
}

void DrawPointMarker(int x, int y, int ox, int oy) { DrawPointMarker(x, y, 12, ox, oy); }
