// What the inequalities family teaches beside its verdicts: the sentence
// that says what is wrong with steered frontiers or with a hatching, the
// hints given one step at a time, and the worked correction of a system.
// Pure functions of the system and of the pupil's answer.
#pragma once

#include <string>
#include <vector>

#include "exercises/common/correction.h"
#include "exercises/common/steering.h"
#include "exercises/common/teaching.h"
#include "exercises/inequalities/hatching.h"
#include "exercises/inequalities/three_inequalities.h"
#include "exercises/inequalities/two_inequalities.h"

// A text, and the same in words for the screen reader.
struct Words {
  std::string text, said;
};

// A system as its teaching sees it: its frontiers in the hatching's terms,
// the region of its solutions, and how its box writes it.
struct TaughtSystem {
  int level = 0;  // 0: y compared with m x + p; 1 and 2: ax + by + c compared with 0
  int count = 2;  // 2 or 3 inequalities
  Frontier frontiers[kMaxFrontiers];
  int solution = 0;  // the region code of the solutions
};
TaughtSystem TaughtTwo(const TwoInequalitySystem& system, int level);
TaughtSystem TaughtThree(const TriangleSystem& system);

// Inequality i (0-based) as the box states it, spaced as a teacher writes
// it: "y > -3/4 x - 2", "2x - 3y + 3 < 0", "-4y + 12 > 0".
Words InequalityWords(const TaughtSystem& system, int i);

// Whether the whole-number point (x, y) satisfies inequality i (strictly:
// a point of the frontier does not).
bool Satisfies(const TaughtSystem& system, int i, int x, int y);

// A whole-number point of region `code` that the keyboard cross reaches,
// the nearest to the origin; false when the region holds none.
bool RegionPoint(const TaughtSystem& system, int code, int& x, int& y);

// The point every test of a side is made with: the origin when it lies on
// no frontier, else the nearest whole-number point that lies on none.
void TestPoint(const TaughtSystem& system, int& x, int& y);

// What is wrong with the pupil's two steered frontiers, in one sentence;
// "" when both are right.
Words DiagnoseFrontiers(const TwoInequalitySystem& system, const PupilLine pupil[2]);

// What is wrong with a hatching (flags of the 2^count codes): the region
// of the solutions hatched, or the regions left to hatch, and for one of
// them which inequality its point satisfies or breaks; "" when right.
Words DiagnoseHatching(const TaughtSystem& system, const int* flags);

// The hints while the frontiers are steered (levels 1 and 2): how a
// frontier is read, then each frontier's equation.
HintSteps FrontierHints(const TwoInequalitySystem& system, int level);
// The hints while the regions are hatched: the method of the test point,
// the frontiers' equations (three inequalities), then for each inequality
// the side of the test point. Never the regions themselves.
HintSteps HatchingHints(const TaughtSystem& system);

// The worked correction: each inequality's frontier and the side of the
// test point, then the side of each frontier that suits and the regions
// to hatch; the figure has the frontiers, the test point and the hatching.
Correction InequalityCorrection(const TaughtSystem& system);

// The course page (index) that holds the method of a level.
int InequalityCoursePage(int level);
