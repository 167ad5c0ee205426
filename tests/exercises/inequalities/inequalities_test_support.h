// Helpers shared by the tests of the inequalities exercises: the systems the
// exercises draw first with a seed.
#pragma once

#include <cstdint>

#include "exercises/inequalities/three_inequalities.h"
#include "exercises/inequalities/two_inequalities.h"
#include "support/test_platform.h"

namespace inequalities_test {

// The two frontiers and the solution the exercise draws first with `seed`.
inline TwoInequalitySystem DrawnTwo(uint32_t seed) {
  TestPlatform::Settings settings;
  settings.seed = seed;
  TestPlatform t(settings);
  TwoInequalitySystem s;
  DrawTwoFrontiers(s);
  ChooseTwoSolution(s);
  return s;
}

// The triangle and the solution the exercise draws first with `seed`.
inline TriangleSystem DrawnThree(uint32_t seed) {
  TestPlatform::Settings settings;
  settings.seed = seed;
  TestPlatform t(settings);
  TriangleSystem s;
  DrawTriangle(s);
  ChooseTriangleSolution(s);
  return s;
}

}  // namespace inequalities_test
