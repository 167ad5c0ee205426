// Systems of two equations with two unknowns (menu item 5, levels 1 and 2).
// A system is shown; the pupil first steers two lines on the plane onto
// the lines of the system, then says whether it has one solution, infinitely
// many or none, and, when it has one, types x and y. At level 1 the solution
// is a point of the grid, at level 2 a pair of fractions.
#pragma once

#include <cstdint>

#include "exercises/common/steering.h"
#include "results/scorebook.h"
#include "ui/state.h"

// The line y = (a/b) x + c, b never 0; shown as a x - b y = -b c.
struct SystemLine {
  int a = 0;
  int b = 1;
  int c = 0;
};

// The number of solutions, which is also the place of the right answer in
// the choice list.
enum SystemCase { kOneSolution = 0, kInfiniteSolutions = 1, kNoSolution = 2 };

struct EquationSystem {
  SystemLine lines[2];
  int systemCase = kOneSolution;
  // The point with integer coordinates the lines are built on (every case
  // but the one-solution case of level 2), the solution of level 1.
  int xSol = 0, ySol = 0;
  // The solution (xNum / den, yNum / den) of the one-solution case of
  // level 2, den > 0.
  int xNum = 0, yNum = 0, den = 1;
};

// A new system for the level index (0 or 1), drawn with Random in the
// exercise's order of draws.
EquationSystem DrawEquationSystem(int level);

// Both vertical, or both not vertical with the same p and the same slope.
bool PupilLinesCoincide(const PupilLine& first, const PupilLine& second);

// The pupil's line is the system's line: not vertical, the same intercept
// and the same slope as exact values (-2/-4 is 1/2).
bool PupilLineRight(const PupilLine& pupil, const SystemLine& line);

// The two pupil lines in colour 7 with the current write mode: the steered
// one (0 or 1) with its direction vector from (0, p), the other as a line.
// When they coincide only the steered one is drawn, so that in XOR mode they
// do not wipe each other out.
void DrawPupilLines(const PupilLine lines[2], int steered, int ox, int oy);

// Whether (x, y) is the solution of a one-solution system, within 0.000001.
bool SolutionRight(const EquationSystem& system, int level, double x, double y);

// The family's entry (exercises/families.h): plays systems until Esc, then
// clears both working areas and draws on shell.page. Reads the level and the
// origin from `shell`, leaves the last key in shell.lastKey and counts into
// the systems row of `book`. shell.page names the drawing page on entry and
// on return.
void RunEquationSystems(ShellState& shell, ScoreBook& book);
