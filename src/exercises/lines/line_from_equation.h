// Menu items 0 and 2: an equation is given in the yellow box of the top-left
// corner (the reduced equation y = mx + p, or x = c, for item 0; a cartesian
// equation ax + by + c = 0 for item 2) and the pupil steers a line on the
// plane until it is that line: the arrow keys change its direction vector,
// + and - move its start point up and down, and at the highest level of each
// item Ctrl+Left and Ctrl+Right move the start point sideways. Enter
// validates; three answers are allowed, after the third wrong one the right
// line is shown.
#pragma once

#include <cstdint>

#include "results/scorebook.h"
#include "ui/state.h"

// A line through the point (h, p) with the direction vector (dx, dy); dx = 0
// is the vertical line x = h.
struct SteeredLine {
  int dy = 1, dx = 1, p = 0, h = 0;
};

// The line every exercise starts from: y = x, its vector from the origin to
// (1, 1).
inline constexpr SteeredLine kStartLine{1, 1, 0, 0};

// Whether the start point can be moved sideways: item 0 at level index 2 and
// item 2 at level index 1.
bool WithTranslation(int topic, int level);

// The direction of the two previous targets of a series, to avoid a third
// vertical target in a row. A series starts with both non-vertical.
struct TargetHistory {
  int previousDx1 = 1, previousDx2 = 1;
};

// The target of one exercise of `topic` (0 or 2) at level index `level`, in
// the order of the Random calls of the exercise: dx >= 0 and the direction
// reduced (a horizontal one keeps dx in 1..4); h = 0 except at the
// translation levels, where a slanted target never passes through a point
// (0, integer) and a vertical one never follows two vertical ones.
SteeredLine DrawLineTarget(int topic, int level, TargetHistory& history);

// The two halves of the judgement. The direction: any non-zero multiple of
// the target's vector, of either sign (both vertical, the pupil's vector not
// null, for a vertical target). The intercept: the same y-intercept, as
// floating-point quotients (the same abscissa h when either line is
// vertical).
bool DirectionMatches(const SteeredLine& line, const SteeredLine& target);
bool InterceptMatches(const SteeredLine& line, const SteeredLine& target);

// The corner of the plane (1 top right, 2 bottom right, 3 bottom left)
// farthest from the pupil's line, where the box with its equation stands.
// The vector must not be null.
int ChooseFreeCorner(const SteeredLine& line);

// The entry of both families (exercises/families.h): the series of
// exercises of shell.topic (0 or 2) at shell.level until Esc. shell.page
// names the drawing page on entry and the next page to draw on at return;
// reads the origin from `shell`, leaves the last key in shell.lastKey and
// counts into the score book row of the topic.
void RunLineFromEquation(ShellState& shell, ScoreBook& book);
