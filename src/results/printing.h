// Printing the report.
#pragma once

#include "results/scorebook.h"
#include "ui/state.h"

// Prints the report of the score book with the date and the start and end
// times; sets shell.endTime from the clock. False when the printing did not
// go through whole: the printer could not be opened, was no longer ready
// once opened, or refused a line (the output is closed in every case).
bool PrintReport(ShellState& shell, const ScoreBook& book);
