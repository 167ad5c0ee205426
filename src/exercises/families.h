// The seven exercise families, in the order of the main menu (topics 0 to
// 6), and what the shell gives each one. A family is entered right after its
// presentation screen was left with Enter: shell.page names the drawing page,
// the other page is shown with the grey frame and an empty working area, the
// pointer is hidden, shell.topic and shell.level hold the pupil's choice, and
// the origin is (320, 180). It plays exercise after exercise until Esc,
// counts into its row of the score book, and leaves the pages as the shell's
// menu takes them: its entry does its own last steps.
#pragma once

#include "results/scorebook.h"
#include "ui/state.h"

struct ExerciseFamily {
  const char* name;  // its item in the main menu
  // How many levels its level menu offers: LevelCount's, which the report
  // and its printing read too (the results cannot include the families,
  // which count into the score book).
  int levels;
  // Its entry: the series of shell.level, then its own last steps.
  void (*run)(ShellState& shell, ScoreBook& book);
};

// Indexed by topic.
extern const ExerciseFamily kExerciseFamilies[kExerciseTopicCount];
