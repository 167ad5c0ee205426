/*
 * Runs the two- or three-inequality exercise chosen by the shell's level, then leaves a cleared,
 * framed page showing.
 */
#include "exercises/inequalities/inequalities.h"

#include "exercises/inequalities/three_inequalities.h"
#include "exercises/inequalities/two_inequalities.h"
#include "platform/bgi.h"
#include "ui/screen.h"

void RunInequalities(ShellState& shell, ScoreBook& book) {
  ScoreRow& row = book.rows[kTopicInequalities];
  // Levels count from 0: 0 and 1 play two inequalities, 2 and above three.
  if (shell.level <= 1) {
    PlayTwoInequalities(shell.level, shell.originX, shell.originY, shell.page, row);
  } else {
    PlayThreeInequalities(shell.page, row);
  }
  // Selected first, because the clearing and the frame go to the active page.
  SetActivePage(shell.page);
  ClearWorkArea();
  DrawFrame(189, 421, 421);
  ShowPage(shell.page);
}
