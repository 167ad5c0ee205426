/*
 * Draws random triangles by rejection: a side vector and the vertex A are settled first, then B
 * and C are redrawn together until the bounds and the caller's test both pass.
 */
#include "exercises/common/random_triangle.h"

#include <cstdlib>

#include "platform/bgi.h"

namespace {

bool Within(int v, int lo, int hi) { return v >= lo && v <= hi; }

}  // namespace

int TwiceArea(const RandomTriangle& t) {
  // A (0, 0), B (4, 0), C (0, 3) give -12, which the strict default bound of 12 refuses.
  return (t.ax - t.bx) * (t.cy - t.ay) - (t.cx - t.ax) * (t.ay - t.by);
}

bool TriangleWithinBounds(const RandomTriangle& t, const TriangleBounds& bounds) {
  const int ab = std::abs(t.ax - t.bx) + std::abs(t.ay - t.by);
  return Within(ab, 4, 9) && Within(t.cx, -9, 9) && Within(t.cy, bounds.lowestCy, 7) &&
         std::abs(TwiceArea(t)) > bounds.minTwiceArea;
}

RandomTriangle DrawRandomTriangle(const TriangleBounds& bounds,
                                  const std::function<bool(const RandomTriangle&)>& accept) {
  RandomTriangle t;
  do {
    t.u = Random(14) - 7;
    t.v = Random(7);
  } while (std::abs(t.u) + std::abs(t.v) < 5);
  t.ay = Random(10) - 5;
  t.ax = Random(10) - 5;
  // u, v and A stay fixed here, so the loop ends only if some B and side can satisfy both tests.
  for (;;) {
    t.bx = Random(14) - 7;
    t.by = Random(14) - 7;
    const int side = Random(10) - 5 > 0 ? 1 : -1;
    t.cx = t.bx + side * t.u;
    t.cy = t.by - side * t.v;
    if (TriangleWithinBounds(t, bounds) && (!accept || accept(t))) return t;
  }
}
