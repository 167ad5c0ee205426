// The verdict cell and the beep.
#include "plane/verdict.h"

#include <gtest/gtest.h>

#include "support/test_platform.h"

namespace {

// Checks the pixels, the text and the tone that a verdict produces. Each TestPlatform is built
// before the calls under test, which take no platform argument, and their effects are then read
// back from it.
TEST(Verdict, EachVerdictFillsTheCellInItsColourAndWritesItsText) {
  struct Case {
    VerdictKind kind;
    const char* text;
    int x, textColour, fill;
  } cases[] = {
      {kVerdictRight, kRightText, 403, 1, 14},
      {kVerdictWrong, kWrongText, 403, 0, 12},
      {kVerdictAnswer, kAnswerText, 400, 0, 11},
      {kVerdictAnswer, kShortAnswerText, 403, 0, 11},
  };
  for (const Case& c : cases) {
    // A new platform for each case keeps the text log at exactly one line.
    TestPlatform t;
    SetWriteMode(XorPut);  // a verdict is always written in copy mode
    ShowVerdict(c.kind, c.text, c.x, c.textColour);
    // Probes near opposite corners show that the fill spans the cell, starting at x = 401.
    EXPECT_EQ(PixelOn(t.graphics(), 0, 401, 331), c.fill);
    EXPECT_EQ(PixelOn(t.graphics(), 0, 499, 344), c.fill);
    EXPECT_EQ(PixelOn(t.graphics(), 0, 400, 331), 0);  // the separator stays
    const std::string line = "page 0 at " + std::to_string(c.x) + " 334 font 0 size 1 colour " +
                             std::to_string(c.textColour) + ": " + c.text;
    ASSERT_EQ(t.texts().size(), 1u);
    EXPECT_EQ(t.texts()[0], line);
    ClearVerdictCell();
    EXPECT_EQ(PixelOn(t.graphics(), 0, 450, 338), 15);
  }
}

TEST(Verdict, BeepIs400HertzFor100Milliseconds) {
  TestPlatform t;
  Beep();
  const auto& tones = t.backend().Tones();
  ASSERT_EQ(tones.size(), 2u);
  EXPECT_EQ(tones[0].hz, 400);
  // A frequency of 0 ends the tone, so the gap between the two entries is its length.
  EXPECT_EQ(tones[1].hz, 0);
  EXPECT_EQ(tones[1].atMs - tones[0].atMs, 100u);
}

}  // namespace
