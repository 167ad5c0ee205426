// Systems of three inequalities (menu item 6, level 3): the frontiers are
// the lines of the sides of a triangle, already drawn in black; the pupil
// hatches the six regions that are not solutions.
#pragma once

#include <cstdint>

#include "exercises/inequalities/hatching.h"
#include "results/scorebook.h"

struct TriangleSystem {
  int ax = 0, ay = 0, bx = 0, by = 0, cx = 0, cy = 0;
  int u = 0, v = 0;       // the vector that places C from B
  Frontier frontiers[3];  // AB through A, AC through A, BC through C
  int sx = 0, sy = 0;     // the solution point
  int solution = 0;       // its region code, 0..7
  char relations[3] = {'>', '>', '>'};
};

// The triangle and its three frontiers, in the order of the draws, drawn
// again until each of the seven regions holds a point the keyboard cross can
// reach. The slopes are reduced but their signs are kept: den may be
// negative or 0.
void DrawTriangle(TriangleSystem& system);
// The solution point, drawn until it lies in a region, and the relations.
void ChooseTriangleSolution(TriangleSystem& system);

// One side in `colour`: a slope line, or the vertical line x = x0.
void DrawTriangleFrontier(const Frontier& frontier, int colour, int ox, int oy);

// The yellow box with the three inequalities.
void DrawTriangleBox(const TriangleSystem& system);

// Exactly six regions hatched, the solution not among them.
bool ThreeInequalitiesJudge(const int* flags, int solution);

// Level 3 of the inequalities family (RunInequalities): systems until Esc,
// drawing first on `page` (its own copy), counting into the level 3
// counters of `row`, the inequalities row. The origin is always (320, 180).
void PlayThreeInequalities(int16_t page, ScoreRow& row);
