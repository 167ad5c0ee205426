// What the shell gives each exercise family and what it does after the
// exercise returns. Every exercise is entered right after its presentation
// screen was left with Enter: `page` names the drawing page, the other page
// is shown with the grey frame and an empty working area, the pointer is
// hidden, topic and level hold the pupil's choice, and the origin is
// (320, 180). It plays exercise after exercise until Esc and counts into
// its row of the score book.
#pragma once

#include "results/scorebook.h"
#include "ui/state.h"

// Runs the exercise of shell.topic (0..6) at shell.level, then the shell's
// after-steps of that topic.
void RunExercise(ShellState& shell, ScoreBook& book);
