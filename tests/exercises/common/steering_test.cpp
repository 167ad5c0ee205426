// The steering keys: what each key does in each family, and the keys each
// family offers.
#include "exercises/common/steering.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace platform::keys;
using A = SteeringAction;

// The three ways the families steer: one line without and with the
// sideways move (drawing a line from its equation, the translation levels),
// and two lines in turn (the systems of equations and of inequalities).
constexpr SteeringKeys kOneLine{false, false};
constexpr SteeringKeys kOneLineSideways{false, true};

SteeringStep Move(int dx, int dy, int dp, int dh) { return {A::kMove, dx, dy, dp, dh}; }
SteeringStep Only(SteeringAction action) { return {action, 0, 0, 0, 0}; }
const SteeringStep kNothing{};

std::string Text(const SteeringStep& s) {
  return std::to_string(static_cast<int>(s.action)) + " dx " + std::to_string(s.dx) + " dy " +
         std::to_string(s.dy) + " dp " + std::to_string(s.dp) + " dh " + std::to_string(s.dh);
}

TEST(SteeringStepOf, GivenEachKeyThenTheStepOfEachFamily) {
  struct Case {
    const char* name;
    platform::KeyStroke key;
    SteeringStep oneLine, sideways, pair;
  } cases[] = {
      {"Up", Extended(kScanUp), Move(0, 1, 0, 0), Move(0, 1, 0, 0), Move(0, 1, 0, 0)},
      {"Down", Extended(kScanDown), Move(0, -1, 0, 0), Move(0, -1, 0, 0), Move(0, -1, 0, 0)},
      {"Right", Extended(kScanRight), Move(1, 0, 0, 0), Move(1, 0, 0, 0), Move(1, 0, 0, 0)},
      {"Left", Extended(kScanLeft), Move(-1, 0, 0, 0), Move(-1, 0, 0, 0), Move(-1, 0, 0, 0)},
      {"+", Char('+'), Move(0, 0, 1, 0), Move(0, 0, 1, 0), Move(0, 0, 1, 0)},
      {"-", Char('-'), Move(0, 0, -1, 0), Move(0, 0, -1, 0), Move(0, 0, -1, 0)},
      // Sideways only where the family moves the point sideways.
      {"Ctrl+Right", Extended(kScanCtrlRight), kNothing, Move(0, 0, 0, 1), kNothing},
      {"Ctrl+Left", Extended(kScanCtrlLeft), kNothing, Move(0, 0, 0, -1), kNothing},
      // The other line only where there are two.
      {"Space", Char(kSpace), kNothing, kNothing, Only(A::kOtherLine)},
      {"Enter", Char(kEnter), Only(A::kSubmit), Only(A::kSubmit), Only(A::kSubmit)},
      {"Esc", Char(kEsc), Only(A::kLeave), Only(A::kLeave), Only(A::kLeave)},
      // A hint in every family; the other function keys do nothing.
      {"F1", Extended(kScanF1), Only(A::kHelp), Only(A::kHelp), Only(A::kHelp)},
      {"F2", Extended(kScanF1 + 1), kNothing, kNothing, kNothing},
      // The letters whose codes are the scan codes of the steering keys, and
      // other keys.
      {"H", Char('H'), kNothing, kNothing, kNothing},
      {"P", Char('P'), kNothing, kNothing, kNothing},
      {"K", Char('K'), kNothing, kNothing, kNothing},
      {"M", Char('M'), kNothing, kNothing, kNothing},
      {"s", Char('s'), kNothing, kNothing, kNothing},
      {"t", Char('t'), kNothing, kNothing, kNothing},
      {"x", Char('x'), kNothing, kNothing, kNothing},
      {"PgUp", Extended(kScanPgUp), kNothing, kNothing, kNothing},
      {"Home", Extended(kScanHome), kNothing, kNothing, kNothing},
      {"Del", Extended(kScanDel), kNothing, kNothing, kNothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Text(SteeringStepOf(c.key, kOneLine)), Text(c.oneLine));
    EXPECT_EQ(Text(SteeringStepOf(c.key, kOneLineSideways)), Text(c.sideways));
    EXPECT_EQ(Text(SteeringStepOf(c.key, kPairKeys)), Text(c.pair));
  }
}

TEST(SteeringKeySet, GivenEachFamilyThenTheKeysItTakesAndNoOther) {
  EXPECT_EQ(SteeringKeySet(kOneLine), kKeysSteer | kTakesHelp);
  EXPECT_EQ(SteeringKeySet(kOneLineSideways), kKeysSteer | kTakesCtrlArrows | kTakesHelp);
  EXPECT_EQ(SteeringKeySet(kPairKeys), kKeysSteer | kTakesSpace | kTakesHelp);
}

}  // namespace
