// The shared screen services: pages, frame, buttons, palettes and the waits.
#include "ui/screen.h"

#include <gtest/gtest.h>

#include "support/test_platform.h"
#include "ui/bar.h"

namespace {

TEST(ShowPage, TwoCallsShowEachPageInTurnAndLeaveTheFirstForDrawing) {
  TestPlatform t;
  int16_t page = 1;
  ShowPage(page);
  EXPECT_EQ(t.graphics().VisualPage(), 1);
  EXPECT_EQ(page, 0);
  EXPECT_EQ(t.graphics().ActivePage(), 0);
  ShowPage(page);
  EXPECT_EQ(t.graphics().VisualPage(), 0);
  EXPECT_EQ(page, 1);
  EXPECT_EQ(t.graphics().ActivePage(), 1);
}

TEST(ScreenServices, ClearWorkAreaKeepsTheOutline) {
  TestPlatform t;
  DrawFrame(4, 189, 421);
  SetFillStyle(SolidFill, 1);
  Bar(0, 0, 639, 349);
  DrawFrame(4, 189, 421);
  ClearWorkArea();
  const auto& g = t.graphics();
  EXPECT_EQ(g.GetPixel(4, 100), 0);  // outline
  EXPECT_EQ(g.GetPixel(5, 4), 7);    // working area
  EXPECT_EQ(g.GetPixel(633, 329), 7);
  EXPECT_EQ(g.GetPixel(300, 330), 15);  // the bar has no top edge of its own
  EXPECT_EQ(g.GetPixel(189, 340), 15);  // separators are cleared with the bar
  EXPECT_EQ(g.GetPixel(2, 2), 7);       // the margin DrawFrame greyed
}

TEST(ScreenServices, FrameHasABlackOutlinedWhiteBarAndSeparators) {
  TestPlatform t;
  DrawFrame(242, 468, 468);
  const auto& g = t.graphics();
  EXPECT_EQ(g.GetPixel(4, 3), 0);
  EXPECT_EQ(g.GetPixel(634, 345), 0);
  EXPECT_EQ(g.GetPixel(100, 338), 15);
  EXPECT_EQ(g.GetPixel(242, 331), 0);
  EXPECT_EQ(g.GetPixel(242, 344), 0);
  EXPECT_EQ(g.GetPixel(468, 338), 0);
  EXPECT_EQ(g.GetPixel(636, 100), 7);
  EXPECT_EQ(g.GetColor(), 0);
}

TEST(ScreenServices, ButtonBevelsTakeTheirSideColours) {
  TestPlatform t;
  DrawBarButton(422, 331, 485, 344);
  const auto& g = t.graphics();
  EXPECT_EQ(g.GetPixel(450, 331), 14);  // top
  EXPECT_EQ(g.GetPixel(422, 338), 5);   // left
  EXPECT_EQ(g.GetPixel(450, 344), 1);   // bottom
  EXPECT_EQ(g.GetPixel(485, 338), 2);   // right
  EXPECT_EQ(g.GetPixel(450, 338), 3);   // face
  EXPECT_EQ(g.GetColor(), 2);
}

TEST(ScreenServices, PalettesSetColoursOneToFive) {
  TestPlatform t;
  SetExercisePalette();
  const auto& g = t.graphics();
  EXPECT_EQ(g.Register(2).g, 60);  // 252 keeps its low six bits
  EXPECT_EQ(g.Register(5).r, 48);
  EXPECT_EQ(g.Register(4).r, 42);
  SetMenuPalette();
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(g.Register(i).r, 63 - i);
    EXPECT_EQ(g.Register(i).g, 4 * i + 40);
    EXPECT_EQ(g.Register(i).b, 0);
  }
}

TEST(InZone, IsStrictOnEverySide) {
  struct Case {
    int x, y;
    bool inside;
  } cases[] = {{6, 331, true},  {5, 337, false},  {68, 337, false},
               {67, 343, true}, {30, 330, false}, {30, 344, false}};
  for (const Case& c : cases)
    EXPECT_EQ(InZone(c.x, c.y, 5, 330, 68, 344), c.inside) << c.x << "," << c.y;
}

// The presentation-screen wait stands for every member: same shape, own zones.
struct WaitCase {
  const char* script;
  uint8_t key;
};

TEST(Waits, IntroWaitTakesItsKeysAndButtonsAndIgnoresTheRest) {
  const WaitCase cases[] = {
      {"key x\nkey Up\nkey Enter\n", 13},
      {"key c\n", 'c'},
      {"key C\n", 'C'},
      {"key F9\n", 'C'},  // F9's scan code reads as C
      {"key Esc\n", 27},
      {"click 30 337\n", 13},    // ENTREE button
      {"click 270 337\n", 'C'},  // COURS button: always upper case
      {"click 480 337\n", 27},
      {"click 5 337\nclick 30 330\nclick 200 200\nkey Esc\n", 27},  // borders and elsewhere
  };
  for (const WaitCase& c : cases) {
    TestPlatform t(c.script);
    uint8_t key = 0;
    WaitIntroKey(0, key);
    EXPECT_EQ(key, c.key) << c.script;
    EXPECT_EQ(t.platform().ScriptLeft(), 0u) << c.script;
  }
}

TEST(Waits, KeysTypedBeforeTheWaitAreDropped) {
  // Given Enter typed together with a letter before the wait looks
  TestPlatform t("burst Enter x\nkey Esc\n");
  t.platform().WaitInput();  // the burst arrives before the wait starts
  uint8_t key = 0;
  WaitIntroKey(0, key);
  EXPECT_EQ(key, 27);
}

TEST(Waits, WaitEnterAnswersAnyClickButOnlyTheEnterKey) {
  {
    TestPlatform t("key Esc\nkey a\nclick 600 20\n");
    uint8_t key = 0;
    WaitEnter(1, key);
    EXPECT_EQ(key, 13);
    EXPECT_EQ(t.platform().PointerPage(), 1);
  }
  {
    TestPlatform t("key Esc\nkey Space\n");
    uint8_t key = 0;
    EXPECT_EQ(t.RunUntilExit([&] { WaitEnter(0, key); }), 3);
  }
}

TEST(Waits, WithoutAMouseTheKeyboardStillAnswers) {
  TestPlatform::Settings s;
  s.script = "click 30 337\nkey i\n";
  s.noMouse = true;
  TestPlatform t(s);
  uint8_t key = 0;
  WaitReportKey(0, key);
  EXPECT_EQ(key, 'i');
}

TEST(Waits, ReportAndInformationWaitsHoldTheTrapOnlyWhileWaiting) {
  TestPlatform t("key PgUp\nclick 460 337\nkey Enter\n");
  uint8_t key = 0;
  EXPECT_FALSE(t.platform().ErrorTrapInstalled());
  WaitReportKey(0, key);
  EXPECT_EQ(key, 'I');  // PgUp's scan code reads as I
  EXPECT_FALSE(t.platform().ErrorTrapInstalled());
  WaitReportKey(0, key);
  EXPECT_EQ(key, 27);
  WaitInformationKey(0, key);
  EXPECT_EQ(key, 13);
  EXPECT_FALSE(t.platform().ErrorTrapInstalled());
}

// Each shared wait offers, while it waits, the keys it takes and no other:
// a pupil with only the on-screen keypad is shown these.
TEST(Waits, EachWaitOffersTheKeysItTakes) {
  struct Case {
    const char* name;
    void (*wait)(int, uint8_t&);
    platform::keys::KeySet offered;
  };
  const Case cases[] = {
      {"WaitEnter", WaitEnter, kTakesEnter},
      {"WaitIntroKey", WaitIntroKey, kTakesEnter | kTakesEsc | kTakesCourse},
      {"WaitReportKey", WaitReportKey, kTakesEsc | kTakesPrint},
      {"WaitPrinterProblemKey", WaitPrinterProblemKey, kTakesEsc | kTakesEnter},
      {"WaitInformationKey", WaitInformationKey, kTakesEnter | kTakesEsc | kTakesPrint},
  };
  for (const Case& c : cases) {
    TestPlatform t("key Esc\nkey Enter\n");
    platform::keys::KeySet seen = kKeysNone;
    t.platform().SetWaitObserver([&] { seen = t.platform().OfferedKeys(); });
    uint8_t key = 0;
    c.wait(0, key);
    EXPECT_EQ(seen, c.offered) << c.name;
  }
}

}  // namespace
