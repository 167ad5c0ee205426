// The whole program from start-up: registration failures, the main loop's
// dispatch and the exit.
#include "shell/program.h"

#include <gtest/gtest.h>

#include <algorithm>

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
    levelBoxAgain |= texts[i].find(":  Niveau 3 : Image par une symétrie centrale.") != std::string::npos;
  EXPECT_TRUE(levelBoxAgain);
  // The bar of level 3 (index 2) is highlighted on the shown page.
  EXPECT_EQ(PixelOn(t.graphics(), t.graphics().VisualPage(), 300, 15 * 2 + 139 + 1), 14);
}

}  // namespace
