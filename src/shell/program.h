// The whole program, from the title screen to the exit, on the bound
// platform. Returns the exit status.
#pragma once

#include "results/scorebook.h"
#include "shell/state.h"

int RunProgram();
// The same with the shell's record and the score book given by the caller,
// who can watch them while the program runs.
int RunProgram(ShellState& shell, ScoreBook& book);
