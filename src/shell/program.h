// The whole program, from the title screen to the exit, on the bound
// platform. Returns the exit status.
#pragma once

int RunProgram();
