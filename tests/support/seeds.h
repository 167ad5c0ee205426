// Finding a seed whose first figure has a wanted property, for the tests of
// the exercises that draw their figures at random.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

// The first seed from 1 up (below 5000) for which want(figureFor(level,
// seed)) holds; a test failure, and seed 1, when there is none.
template <typename FigureFor, typename Want>
uint32_t FirstSeedWith(FigureFor figureFor, int level, Want want) {
  for (uint32_t seed = 1; seed < 5000; ++seed)
    if (want(figureFor(level, seed))) return seed;
  ADD_FAILURE() << "no seed gives the figure";
  return 1;
}
