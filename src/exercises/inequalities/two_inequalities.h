// Systems of two inequalities in x and y (menu item 6, levels 1 and 2). Two
// frontiers through a common point are drawn; the system is shown in the
// reduced form (level 1) or as ax+by+c compared with 0 (level 2). The pupil
// first steers two lines onto the frontiers, then hatches every region that
// is not a solution.
#pragma once

#include <cstdint>
#include <string>

#include "exercises/common/steering.h"
#include "exercises/inequalities/hatching.h"
#include "results/scorebook.h"

// One frontier of the system: y = (num/den) x + p, den >= 1.
struct InequalityLine {
  int num = 1;
  int den = 1;
  int p = 0;
};

struct TwoInequalitySystem {
  int cx = 1, cy = 0;  // the common point of the frontiers
  InequalityLine lines[2];
  int sx = 0, sy = 0;              // the solution point
  int solution = 0;                // its region code, 0..3
  char relations[2] = {'>', '>'};  // '<': the solutions lie below
};

// The frontiers of a system, in the order of the draws: the common point,
// the first frontier, then the second until it has another intercept and
// crosses the first at more than 30 degrees.
void DrawTwoFrontiers(TwoInequalitySystem& system);
// The solution point, drawn until it lies in a region, and the relations.
void ChooseTwoSolution(TwoInequalitySystem& system);

// The frontiers as the hatching phase takes them.
void TwoFrontiers(const TwoInequalitySystem& system, Frontier out[2]);

// One line of the level 1 box at (x, y): "y >" or "y <" and the right side,
// the slope as a stacked fraction when den is not 1.
void WriteReducedInequality(int num, int den, int p, char relation, int x, int y);

// num x - den y + k compared with 0, from (10, row), the relation written so
// that it states the side of the solutions: " > 0", " < 0" or " < 0 ". A
// text that would reach boxRight, the box's right edge, starts further left.
void WriteCartesianInequality(int num, int den, int k, char relation, int row, int boxRight);

// The inequalities as one line of text each, for the results: "y>2/3x+1",
// "2x-3y+1<0" (the cartesian one as WriteCartesianInequality writes it).
std::string ReducedInequalityText(int num, int den, int p, char relation);
std::string CartesianInequalityText(int num, int den, int k, char relation);

// The same inequalities in words, as written: "y inférieur à deux tiers x
// plus 1"; "2 x moins 3 y plus 3 supérieur à 0".
std::string SpokenReducedInequality(int num, int den, int p, char relation);
std::string SpokenCartesianInequality(int num, int den, int k, char relation);
// The two inequalities of the box in words, joined by "; et".
std::string SpokenTwoSystem(const TwoInequalitySystem& system, int level);

// The yellow box of the system; band 1 or 2 puts a white band behind that
// line, 3 none.
void DrawInequalityBox(const TwoInequalitySystem& system, int level, int band);

// A pupil's frontier is the system's: dx not 0, the same intercept, the
// same slope as quotients (2/4 is 1/2, -2/-4 too).
bool PupilFrontierRight(const PupilLine& pupil, const InequalityLine& line);

// Both vertical, or the same intercept and the same slope quotient.
bool PupilFrontiersCoincide(const PupilLine& a, const PupilLine& b);

// Every region but the solution hatched, the solution not.
bool TwoInequalitiesJudge(const int* flags, int solution);

// Levels 1 and 2 of the inequalities family (RunInequalities): systems at
// level index `level` (0 or 1) until Esc, on the plane of origin (ox, oy),
// drawing first on `page` (its own copy), counting into `row`, the
// inequalities row.
void PlayTwoInequalities(int level, int ox, int oy, int16_t page, ScoreRow& row);
