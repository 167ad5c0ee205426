// The shell's record for the whole run, shared by every screen.
#pragma once

#include <cstdint>

#include "platform/gfx/graphics.h"

// The eleven items of the main menu, in menu order. Topics 0 to 6 are the
// exercise families and index the rows of the score book.
enum ExerciseTopic : int16_t {
  kTopicReducedLine = 0,    // draw a line from its reduced equation
  kTopicFindEquation = 1,   // find the reduced equation of a drawn line
  kTopicCartesianLine = 2,  // draw a line from a cartesian equation
  kTopicParallels = 3,
  kTopicPerpendiculars = 4,
  kTopicEquationSystems = 5,
  kTopicInequalities = 6,
  kTopicReport = 7,
  kTopicCourse = 8,
  kTopicInformation = 9,
  kTopicExit = 10,
};

constexpr int kTopicCount = 11;
constexpr int kExerciseTopicCount = 7;

// Number of levels of an exercise topic (0 for topics 7 to 10).
constexpr int LevelCount(int topic) {
  constexpr int kLevels[kExerciseTopicCount] = {3, 3, 2, 4, 3, 2, 3};
  return topic >= 0 && topic < kExerciseTopicCount ? kLevels[topic] : 0;
}

struct ClockDate {
  int16_t year = 0, month = 0, day = 0, dayOfWeek = 0;
};
struct ClockTime {
  int16_t hour = 0, minute = 0;
};

struct ShellState {
  int16_t topic = 0;      // the topic chosen in the main menu
  int16_t level = 0;      // 0-based level chosen in the level menu
  int16_t page = 1;       // the page being drawn on; the other is shown
  int16_t originX = 320;  // the plane origin given to the exercises
  int16_t originY = 180;
  uint8_t lastKey = ' ';  // the key left by the last wait
  ClockDate startDate;
  ClockTime startTime;
  ClockTime endTime;               // set at each printing of the report
  bool menuTitleFirst = true;      // the menu title is not yet drawn and saved
  platform::Image menuTitleImage;  // the saved menu title, kept to the end
  bool reopenLevelMenu = false;    // the next menu opens the level box at once
};
