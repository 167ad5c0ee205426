/*
 * Looks up a topic's level count, giving 0 outside the table.
 */
#include "ui/state.h"

int LevelCount(int topic) {
  static const int kLevels[kExerciseTopicCount] = {3, 3, 2, 4, 3, 2, 3};
  return topic >= 0 && topic < kExerciseTopicCount ? kLevels[topic] : 0;
}
