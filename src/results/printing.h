// Printing the report.
#pragma once

#include "results/scorebook.h"
#include "shell/state.h"

// Whether the printer answers ready (status bits 5 and 3 clear, 4 and 7 set).
bool PrinterReady();

// Prints the report of the score book with the date and the start and end
// times; sets shell.endTime from the clock.
void PrintReport(ShellState& shell, const ScoreBook& book);
