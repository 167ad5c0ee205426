// The whole program, from the title screen to the exit, on the bound
// platform. Returns the exit status.
#pragma once

#include "platform/backends/backend.h"
#include "platform/platform_config.h"
#include "results/scorebook.h"
#include "ui/state.h"

int RunProgram();
// The same with the shell's record and the score book given by the caller,
// who can watch them while the program runs.
int RunProgram(ShellState& shell, ScoreBook& book);

// The whole program on a platform made here of `backend` and `config` and
// bound for the run. The status is the program's own, or that of a run ended
// early (the window closed, a script used up, a signal), or
// kOutputFailedStatus when the record or the trace could not be kept.
int RunProgramOn(platform::Backend& backend, platform::PlatformConfig config);
