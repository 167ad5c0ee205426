// The parallel and perpendicular lines families entered as the shell enters
// them, through their row of the families table.
#include <gtest/gtest.h>

#include "exercises/parallels_perpendiculars/parallels_test_support.h"

namespace {

TEST(ParallelAndPerpendicularEntries,
     GivenTheShellRunsTheItemThenItsRowIsCountedAndDrawingTurnsToTheOtherPage) {
  struct Case {
    int topic, level, otherTopic;
  } cases[] = {
      {kTopicParallels, 2, kTopicPerpendiculars},
      {kTopicPerpendiculars, 1, kTopicParallels},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.topic);
    TestPlatform t(SeededKeys(8, "y2~"));
    ShellState shell;
    shell.topic = static_cast<int16_t>(c.topic);
    shell.level = static_cast<int16_t>(c.level);
    shell.page = 1;
    ScoreBook book;
    EXPECT_EQ(t.RunUntilExit([&] { kExerciseFamilies[shell.topic].run(shell, book); }), -1);
    EXPECT_EQ(book.rows[c.topic].attempts[c.level], 1);
    EXPECT_EQ(book.rows[c.topic].exercises[c.level], 1);
    EXPECT_EQ(book.rows[c.otherTopic].attemptsTotal, 0);
    // The exercise leaves page 1 to draw on; its entry turns drawing to
    // page 0, as the menu takes it.
    EXPECT_EQ(shell.page, 0);
    EXPECT_EQ(t.graphics().ActivePage(), 0);
  }
}

}  // namespace
