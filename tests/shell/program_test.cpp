// The whole program from start-up: registration failures, the main loop's
// dispatch and the exit.
#include "shell/program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/test_platform.h"

namespace {

TEST(Program, AFailedRegistrationWritesOneLineAndExitsWith1) {
  const char* items[] = {"EGA/VGA", "Small", "Triplex"};
  for (const char* item : items) {
    TestPlatform::Settings s;
    s.failRegistration = item;
    s.script = "key Enter\n";
    TestPlatform t(s);
    testing::internal::CaptureStdout();
    const int status = RunProgram();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, 1) << item;
    EXPECT_EQ(out.rfind(std::string(item) + ": ", 0), 0u) << out;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    EXPECT_TRUE(t.texts().empty()) << item;  // nothing was shown
    EXPECT_EQ(t.platform().ScriptLeft(), 1u);
  }
}

TEST(Program, LastItemShowsTheReportAndOnlyEscOnItEnds) {
  TestPlatform t("key Enter\nkey Enter\nkey Up\nkey Enter\nkey Enter\nkey a\nkey Esc\n");
  EXPECT_EQ(RunProgram(), 0);
  EXPECT_EQ(t.platform().ScriptLeft(), 0u);
  EXPECT_FALSE(t.platform().ErrorTrapInstalled());
  bool sawReport = false;
  for (const std::string& line : t.texts())
    sawReport |= line.find("Esc : Quitter le bilan.") != std::string::npos;
  EXPECT_TRUE(sawReport);
}

TEST(Program, EscOnAPresentationScreenReopensTheLevelBoxOfTheSameTopic) {
  // Given the parallels (Down x3), level 3 (Down x2), then Esc on the screen
  TestPlatform t(
      "key Enter\nkey Enter\n"
      "key Down\nkey Down\nkey Down\nkey Enter\n"
      "key Down\nkey Down\nkey Enter\n"
      "key Esc\n");
  EXPECT_EQ(t.RunUntilExit([] { RunProgram(); }), 3);
  // Then the menu came back on the level box of the same topic, after the
  // presentation screen, without the topic list loop in between
  const auto& texts = t.texts();
  size_t intro = texts.size();
  for (size_t i = 0; i < texts.size(); ++i)
    if (texts[i].find("DROITES  PARALLELES       Niveau 3.") != std::string::npos) intro = i;
  ASSERT_LT(intro, texts.size());
  bool levelBoxAgain = false;
  for (size_t i = intro; i < texts.size(); ++i)
    levelBoxAgain |=
        texts[i].find(":  Niveau 3 : Image par une symétrie centrale.") != std::string::npos;
  EXPECT_TRUE(levelBoxAgain);
  // The bar of level 3 (index 2) is highlighted on the shown page.
  EXPECT_EQ(PixelOn(t.graphics(), t.graphics().VisualPage(), 300, 15 * 2 + 139 + 1), 14);
}

TEST(Program, StartUpShowsTitleThenNoticeAndPlacesThePointerForEachWait) {
  // Given Enter on the title and the notice, then at the menu a click beyond
  // the pointer's range (top right corner)
  TestPlatform t("key Enter\nkey Enter\nclick 639 0\n");
  struct Wait {
    int shown, x, y;
    bool trap;
  };
  std::vector<Wait> waits;
  t.platform().SetWaitObserver([&] {
    Wait w{t.graphics().VisualPage(), 0, 0, t.platform().ErrorTrapInstalled()};
    t.platform().PointerPosition(w.x, w.y);
    waits.push_back(w);
  });
  ShellState shell;
  ScoreBook book;
  EXPECT_EQ(t.RunUntilExit([&] { RunProgram(shell, book); }), 3);
  // Then the title waits on page 1 with the pointer at (400, 200), the
  // notice on page 0 with it at (500, 320), the menu with it at (500, 230);
  // the click is held to the range 5..630 x 5..337; the trap is on throughout
  ASSERT_GE(waits.size(), 4u);
  const Wait expected[] = {{1, 400, 200, true}, {0, 500, 320, true}, {0, 500, 230, true}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(waits[i].shown, expected[i].shown) << "wait " << i;
    EXPECT_EQ(waits[i].x, expected[i].x) << "wait " << i;
    EXPECT_EQ(waits[i].y, expected[i].y) << "wait " << i;
    EXPECT_TRUE(waits[i].trap) << "wait " << i;
  }
  EXPECT_EQ(waits.back().x, 630);
  EXPECT_EQ(waits.back().y, 5);
  // And the first menu has topic 0, level 0 and the title not to be drawn again
  EXPECT_EQ(shell.topic, 0);
  EXPECT_EQ(shell.level, 0);
  EXPECT_FALSE(shell.menuTitleFirst);
  EXPECT_EQ(t.graphics().BkColor(), 0);
  EXPECT_TRUE(t.DrewText("Tamik Zidu", 180, 112));
  EXPECT_TRUE(t.DrewText("Tamik Zidu", 181, 113));
}

TEST(Program, CourseKeyShowsTheRemindersThenTheSameScreenAndEnterRunsTheExercise) {
  // Given topic 0 level 1, then on its presentation screen c, Esc in the
  // reminders, then Enter
  TestPlatform t("key Enter\nkey Enter\nkey Enter\nkey Enter\nkey c\nkey Esc\nkey Enter\n");
  std::vector<int> shownRegister3;  // the green of colour 3 at each wait
  t.platform().SetWaitObserver([&] { shownRegister3.push_back(t.graphics().Register(3).g); });
  ShellState shell;
  ScoreBook book;
  EXPECT_EQ(t.RunUntilExit([&] { RunProgram(shell, book); }), 3);
  // Then the presentation screen came twice, the first course page of the
  // topic in between, and the exercise started after the second one
  const std::string intro = "EQUATION REDUITE   y = m x + p   Niveau 1";
  const auto& texts = t.texts();
  std::vector<size_t> intros;
  size_t course = texts.size();
  for (size_t i = 0; i < texts.size(); ++i) {
    if (texts[i].find(": " + intro) != std::string::npos) intros.push_back(i);
    if (course == texts.size() && texts[i].find(": Equation réduite.") != std::string::npos)
      course = i;
  }
  ASSERT_EQ(intros.size(), 2u);
  EXPECT_LT(intros[0], course);
  EXPECT_LT(course, intros[1]);
  EXPECT_EQ(book.rows[kTopicReducedLine].exercises[0], 1);
  EXPECT_EQ(shell.lastKey, 13);
  EXPECT_TRUE(shell.reopenLevelMenu);
  // And the presentation screens waited in the menu colours, the course page
  // in the exercise colours (colour 3: 60,52,0 against 0,60,60)
  ASSERT_GE(shownRegister3.size(), 7u);
  EXPECT_EQ(shownRegister3[4], 52);  // first presentation screen
  EXPECT_EQ(shownRegister3[5], 60);  // course page
  EXPECT_EQ(shownRegister3[6], 52);  // presentation screen again
}

TEST(Program, TheTrapIsBackOnAfterTheReportAndTheInformationScreen) {
  // Given the report (Up x4, topic 7) left with Esc, or the information
  // screen (Up x2, topic 9) left with Esc
  const char* scripts[] = {
      "key Enter\nkey Enter\nkey Up\nkey Up\nkey Up\nkey Up\nkey Enter\nkey Esc\n",
      "key Enter\nkey Enter\nkey Up\nkey Up\nkey Enter\nkey Esc\n",
  };
  const int topics[] = {kTopicReport, kTopicInformation};
  for (int i = 0; i < 2; ++i) {
    TestPlatform t(scripts[i]);
    ShellState shell;
    ScoreBook book;
    EXPECT_EQ(t.RunUntilExit([&] { RunProgram(shell, book); }), 3);
    // Then the menu waits again with the trap installed
    EXPECT_EQ(shell.topic, topics[i]);
    EXPECT_TRUE(t.platform().ErrorTrapInstalled()) << scripts[i];
  }
}

}  // namespace
