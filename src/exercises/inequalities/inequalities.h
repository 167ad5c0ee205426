// Systems of inequalities in x and y (menu item 6): two inequalities at
// levels 1 and 2, three at level 3.
#pragma once

#include "results/scorebook.h"
#include "ui/state.h"

// The family's entry (exercises/families.h): the systems of shell.level
// until Esc, then the working area of the drawing page cleared and shown
// with the grey frame.
void RunInequalities(ShellState& shell, ScoreBook& book);
