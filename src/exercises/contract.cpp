#include "exercises/contract.h"

#include "exercises/inequalities/three_inequalities.h"
#include "exercises/inequalities/two_inequalities.h"
#include "exercises/lines/find_equation.h"
#include "exercises/lines/line_from_equation.h"
#include "exercises/parallels_perpendiculars/parallel_lines.h"
#include "exercises/parallels_perpendiculars/perpendicular_lines.h"
#include "exercises/systems/equation_system.h"
#include "platform/bgi.h"
#include "ui/screen.h"

namespace {

// One exercise family: the call with the arguments of its contract, then the
// after-steps the shell owes it.
using ExerciseEntry = void (*)(ShellState& shell, ScoreBook& book);

// Items 0 and 2: the page by reference; nothing after.
void RunLineFromEquation(ShellState& shell, ScoreBook& book) {
  LineFromEquationExercise(shell.page, shell, book);
}

// Item 1: the page by reference; the page it leaves is then shown.
void RunFindEquation(ShellState& shell, ScoreBook& book) {
  FindEquationExercise(shell.page, shell.level, shell.originX, shell.originY,
                       book.rows[kTopicFindEquation]);
  ShowPage(shell.page);
}

// Item 3: the level, the origin, the page by reference and the parallel
// lines row's counters by reference; then the drawing page's work area
// cleared and drawing turned to the other page.
void RunParallelLines(ShellState& shell, ScoreBook& book) {
  ScoreRow& row = book.rows[kTopicParallels];
  ParallelLinesExercise(shell.level, shell.originX, shell.originY, shell.page, row.exercises,
                        row.attempts, row.attemptsTotal, row.successesTotal, row.successes);
  SetActivePage(shell.page);
  ClearWorkArea();
  shell.page = static_cast<int16_t>(1 - shell.page);
  SetActivePage(shell.page);
}

// Item 4: as item 3 with the perpendicular lines row; then drawing turned
// to the other page.
void RunPerpendicularLines(ShellState& shell, ScoreBook& book) {
  ScoreRow& row = book.rows[kTopicPerpendiculars];
  PerpendicularLinesExercise(shell.level, shell.originX, shell.originY, shell.page,
                             row.exercises, row.attempts, row.attemptsTotal,
                             row.successesTotal, row.successes);
  shell.page = static_cast<int16_t>(1 - shell.page);
  SetActivePage(shell.page);
}

// Item 5: the page by reference; drawing then goes to the page it names.
void RunEquationSystems(ShellState& shell, ScoreBook& book) {
  EquationSystemExercise(shell.page, shell, book);
  SetActivePage(shell.page);
}

// Item 6: the page by value and the inequalities row's counters by
// reference; then the working area cleared, the frame drawn and shown.
void RunInequalities(ShellState& shell, ScoreBook& book) {
  ScoreRow& row = book.rows[kTopicInequalities];
  if (shell.level <= 1) {
    TwoInequalitiesExercise(shell.level, shell.originX, shell.originY, shell.page,
                            row.exercises[0], row.exercises[1], row.attemptsTotal,
                            row.attempts[0], row.attempts[1], row.successesTotal,
                            row.successes[0], row.successes[1]);
  } else {
    ThreeInequalitiesExercise(shell.originX, shell.originY, shell.page, row.exercises[2],
                              row.attemptsTotal, row.attempts[2], row.successesTotal,
                              row.successes[2]);
  }
  SetActivePage(shell.page);
  ClearWorkArea();
  DrawFrame(189, 421, 421);
  ShowPage(shell.page);
}

constexpr ExerciseEntry kExercises[kExerciseTopicCount] = {
    RunLineFromEquation,  // 0: draw a line from its reduced equation
    RunFindEquation,  // 1: find the reduced equation of a drawn line
    RunLineFromEquation,  // 2: draw a line from a cartesian equation
    RunParallelLines,  // 3: parallel lines
    RunPerpendicularLines,  // 4: perpendicular lines
    RunEquationSystems,  // 5: systems of two equations
    RunInequalities,  // 6: systems of inequalities
};

}  // namespace

void RunExercise(ShellState& shell, ScoreBook& book) {
  kExercises[shell.topic](shell, book);
}
