// The random triangle of the altitude level and of the three inequalities.
#include "exercises/common/random_triangle.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/test_platform.h"

namespace {

// A triangle from its vertices; u and v do not take part in the bounds.
RandomTriangle Vertices(int ax, int ay, int bx, int by, int cx, int cy) {
  RandomTriangle t;
  t.ax = ax;
  t.ay = ay;
  t.bx = bx;
  t.by = by;
  t.cx = cx;
  t.cy = cy;
  return t;
}

// Each limit is tried on both sides. AB is measured as |dx| + |dy|: from (0, 0) to (5, 4) it is 9
// and passes, to (6, 4) it is 10 and fails. In each case the other measures stay within their
// limits, so the one named in `what` decides.
TEST(TriangleWithinBounds, GivenEachBoundAtItsEdgeThenInsideAndOneStepOutside) {
  // The first value is the lowest row C may take, itself allowed; the second is a limit that twice
  // the area must exceed, equality being refused. With AB = (5, 0) and C = (3, 2), twice the area
  // is 5 * 2 = 10, so the triangle is out.
  const TriangleBounds bounds{-6, 10};
  struct Case {
    RandomTriangle t;
    bool within;
    const char* what;
  } cases[] = {
      {Vertices(0, 0, 4, 0, 0, 6), true, "AB 4, twice the area 24"},
      {Vertices(0, 0, 3, 0, 0, 6), false, "AB 3"},
      {Vertices(0, 0, 5, 4, -4, 6), true, "AB 9"},
      {Vertices(0, 0, 6, 4, -4, 6), false, "AB 10"},
      {Vertices(0, 0, 0, 5, 9, 1), true, "C at x = 9"},
      {Vertices(0, 0, 0, 5, 10, 1), false, "C at x = 10"},
      {Vertices(0, 0, 0, 5, -9, 1), true, "C at x = -9"},
      {Vertices(0, 0, 0, 5, -10, 1), false, "C at x = -10"},
      {Vertices(0, 0, 5, 0, 1, 7), true, "C at y = 7"},
      {Vertices(0, 0, 5, 0, 1, 8), false, "C at y = 8"},
      {Vertices(0, 0, 5, 0, 1, -6), true, "C at y = -6, the lowest"},
      {Vertices(0, 0, 5, 0, 1, -7), false, "C at y = -7, below the lowest"},
      {Vertices(0, 0, 5, 0, 3, 3), true, "twice the area 15"},
      {Vertices(0, 0, 5, 0, 3, 2), false, "twice the area 10, not above 10"},
      {Vertices(0, 0, 5, 0, 3, -2), false, "C across AB, twice the area 10"},
      {Vertices(0, 0, 5, 0, 3, -3), true, "C across AB, twice the area 15"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(TriangleWithinBounds(c.t, bounds), c.within);
  }
  // The other family's bounds: C one row lower, a larger area.
  const TriangleBounds system{-7, 12};
  // Twice the area is 35 here and 40 in the next call, both far above 12, so only the row of C
  // decides.
  EXPECT_TRUE(TriangleWithinBounds(Vertices(0, 0, 5, 0, 1, -7), system));
  EXPECT_FALSE(TriangleWithinBounds(Vertices(0, 0, 5, 0, 1, -8), system));
  EXPECT_FALSE(TriangleWithinBounds(Vertices(0, 0, 4, 0, 3, 3), system));  // 12
  EXPECT_TRUE(TriangleWithinBounds(Vertices(0, 0, 5, 0, 3, 3), system));   // 15
}

TEST(DrawRandomTriangle, GivenSeedsThenBCIsAlongTheSideVectorAndTheTriangleWithinBounds) {
  const TriangleBounds bounds{-6, 10};
  // How often C was reached from B by adding the side vector, and how often by subtracting it.
  int sides[2] = {0, 0};
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE(seed);
    TestPlatform p(SeededKeys(seed, ""));
    const RandomTriangle t = DrawRandomTriangle(bounds);
    EXPECT_GE(std::abs(t.u) + std::abs(t.v), 5);
    EXPECT_GE(t.v, 0);
    EXPECT_TRUE(t.ax >= -5 && t.ax <= 4 && t.ay >= -5 && t.ay <= 4);
    EXPECT_TRUE(t.bx >= -7 && t.bx <= 6 && t.by >= -7 && t.by <= 6);
    EXPECT_TRUE(TriangleWithinBounds(t, bounds));
    // v counts downwards: from B = (1, 2) with u = 3 and v = 2, plus gives C = (4, 0) and minus
    // gives (-2, 4). The vector is never null, so both cannot hold at once.
    const bool plus = t.cx == t.bx + t.u && t.cy == t.by - t.v;
    const bool minus = t.cx == t.bx - t.u && t.cy == t.by + t.v;
    EXPECT_TRUE(plus || minus);
    ++sides[plus ? 0 : 1];
  }
  // A draw that used one direction only would pass every check in the loop; these two totals catch
  // it.
  EXPECT_GT(sides[0], 0);
  EXPECT_GT(sides[1], 0);
}

TEST(DrawRandomTriangle, GivenAnAcceptThatRefusesThenOnlyBAndCAreDrawnAgain) {
  const TriangleBounds bounds{-7, 12};
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    RandomTriangle first;
    {
      // This platform ends with the block, before the next one starts from the same seed, so both
      // draws begin with the same random sequence.
      TestPlatform p(SeededKeys(seed, ""));
      first = DrawRandomTriangle(bounds);
    }
    TestPlatform p(SeededKeys(seed, ""));
    int asked = 0;
    RandomTriangle refused;
    const RandomTriangle t = DrawRandomTriangle(bounds, [&](const RandomTriangle& offered) {
      EXPECT_TRUE(TriangleWithinBounds(offered, bounds));
      // The count goes up before the return reads it: offers 1 and 2 are refused, offer 3 is
      // taken.
      if (++asked == 1) refused = offered;
      return asked == 3;
    });
    EXPECT_EQ(asked, 3);
    // The first triangle offered is the one drawn without an accept; the
    // side vector and A stay, B and C change.
    EXPECT_EQ(refused.bx, first.bx);
    EXPECT_EQ(refused.by, first.by);
    EXPECT_EQ(refused.cx, first.cx);
    EXPECT_EQ(t.u, first.u);
    EXPECT_EQ(t.v, first.v);
    EXPECT_EQ(t.ax, first.ax);
    EXPECT_EQ(t.ay, first.ay);
  }
}

}  // namespace
