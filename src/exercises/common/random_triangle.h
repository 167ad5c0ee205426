// The random triangle ABC of the altitude level of the perpendicular lines
// exercise and of the systems of three inequalities: a side vector (u, v),
// a vertex A, then B and C = B + (u, -v) or B - (u, -v) drawn again until the
// triangle lies as the family wants it.
#pragma once

#include <functional>

struct RandomTriangle {
  int u = 0, v = 0;  // BC is along (u, -v)
  int ax = 0, ay = 0, bx = 0, by = 0, cx = 0, cy = 0;
};

// How a family wants its triangle: |ax - bx| + |ay - by| from 4 to 9, cx from
// -9 to 9, cy from lowestCy to 7, and twice the area above minTwiceArea.
struct TriangleBounds {
  int lowestCy = -7;
  int minTwiceArea = 12;
};

// Twice the signed area of the triangle.
int TwiceArea(const RandomTriangle& t);

// Whether the triangle lies within the bounds.
bool TriangleWithinBounds(const RandomTriangle& t, const TriangleBounds& bounds);

// The draws, in this order: u = Random(14) - 7 and v = Random(7) until
// |u| + |v| >= 5; ay, then ax, Random(10) - 5; then bx and by Random(14) - 7
// and a side Random(10) - 5 (C = B + (u, -v) when it is above 0, B - (u, -v)
// otherwise), drawn again until the triangle lies within the bounds and
// `accept`, when there is one, takes it.
RandomTriangle DrawRandomTriangle(const TriangleBounds& bounds,
                                  const std::function<bool(const RandomTriangle&)>& accept = {});
