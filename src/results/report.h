// The report ("BILAN"): the score book as a table with success rates, from
// which it can be printed.
#pragma once

#include "results/scorebook.h"
#include "ui/state.h"

// Shows the report on the drawing page until Esc; on return the shown page
// holds the report and shell.page names the other page.
void ReportScreen(ShellState& shell, const ScoreBook& book);
