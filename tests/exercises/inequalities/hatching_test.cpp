// Hatching the regions of a system of inequalities: region codes, the flood
// fill bounded by the frontiers and the frame, toggles, the keyboard cross,
// clicks, and the two verdicts.
#include "exercises/inequalities/hatching.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "exercises/inequalities/three_inequalities.h"
#include "platform/bgi.h"
#include "support/test_platform.h"

namespace {

using Pixels = std::vector<uint8_t>;

Pixels PageCopy(TestPlatform& t, int page) {
  const uint8_t* p = t.graphics().Page(page);
  return Pixels(p, p + platform::Graphics::kPageSize);
}

// The frontiers' own drawer of the exercises: slope lines, or x = x0.
HatchSystem MakeSystem(const std::vector<Frontier>& frontiers) {
  HatchSystem s;
  s.count = static_cast<int>(frontiers.size());
  for (int i = 0; i < s.count; ++i) s.frontiers[i] = frontiers[i];
  s.drawFrontier = DrawTriangleFrontier;
  s.drawBox = [] {
    SetFillStyle(SolidFill, 14);
    SetColor(1);
    Bar3D(5, 3, 125, 55, 0, false);
  };
  s.title = "Partie 2: Hachurer les parties ne convenant pas.";
  s.titleX = 15;
  s.judge = [](const int*) { return false; };
  s.countWrong = [] {};
  s.countRight = [] {};
  s.readMouse = true;
  return s;
}

// Both pages as the exercises leave them before the phase: the plane, the
// frontiers, the bar and the box (which covers part of the frame).
void DrawStartScreen(const HatchSystem& s) {
  for (int page = 0; page < 2; ++page) {
    SetActivePage(page);
    SetFillStyle(SolidFill, 7);
    Bar(0, 0, 640, 350);
    RepaintHatchPage(s, true, 0, 0, 0);
    s.drawBox();
  }
  SetActivePage(0);
  SetVisualPage(0);
}

int PixelCode(const HatchSystem& s, int px, int py) {
  return RegionCode(s.frontiers, s.count, (px - 320) / 20.0, (180 - py) / 15.0);
}

// Far enough from every frontier that the drawn line cannot stand between
// the pixel and its region (the drawn lines are within about 1.2 pixels).
bool ClearOfFrontiers(const HatchSystem& s, int px, int py) {
  for (int i = 0; i < s.count; ++i) {
    const Frontier& f = s.frontiers[i];
    double d;
    if (f.den == 0) {
      d = std::fabs(px - (320.0 + 20 * f.x0));
    } else {
      const double m = static_cast<double>(f.num) / f.den;
      const double dy = (180 - py) / 15.0 - m * ((px - 320) / 20.0) - (f.y0 - m * f.x0);
      d = std::fabs(dy) / std::hypot(m / 20.0, 1.0 / 15.0);
    }
    if (d < 2.0) return false;
  }
  return true;
}

bool InPlaneArea(int px, int py) { return px >= 5 && px <= 633 && py >= 4 && py <= 329; }

// Every pixel that changed between `before` and the page lies in region
// `code` (or within two pixels of a frontier); the bar and the border stay.
void ExpectOnlyRegionChanged(const HatchSystem& s, const Pixels& before, const uint8_t* after,
                             int code, const char* what) {
  int foreign = 0;
  for (int py = 0; py < platform::Graphics::kHeight; ++py) {
    for (int px = 0; px < platform::Graphics::kWidth; ++px) {
      const int i = py * platform::Graphics::kWidth + px;
      if (before[i] == after[i]) continue;
      if (!InPlaneArea(px, py)) {
        ++foreign;
        continue;
      }
      if (ClearOfFrontiers(s, px, py) && PixelCode(s, px, py) != code) ++foreign;
    }
  }
  EXPECT_EQ(foreign, 0) << what;
}

int CountChanged(const Pixels& before, const uint8_t* after) {
  int changed = 0;
  for (size_t i = 0; i < before.size(); ++i) changed += before[i] != after[i];
  return changed;
}

// ---- region codes ----

TEST(RegionCode, SlopedFrontiersHaveATolerance_VerticalOnesNone) {
  // Given y = 2x (through the origin) and the vertical x = 3 with num > 0
  const Frontier sloped{2, 1, 0, 0};
  const Frontier verticalRight{6, 0, 3, 0};
  const Frontier verticalLeft{-6, 0, 3, 0};
  struct Case {
    Frontier f;
    double x, y;
    int code;
  } cases[] = {
      {sloped, 0, 0, kNoRegion},     // on the line
      {sloped, 0, 0.1, kNoRegion},   // 0.1 above: still on it
      {sloped, 0, -0.1, kNoRegion},  // 0.1 below: still on it
      {sloped, 0, 0.1001, 0},        // just above
      {sloped, 0, -0.1001, 1},       // just below
      {sloped, 2, 4.05, kNoRegion},
      {sloped, -3, 10, 0},
      {sloped, 5, -3, 1},
      {verticalRight, 3, 4, kNoRegion},  // exactly on x = 3
      {verticalRight, 3.000001, 4, 1},   // right of it, num > 0: the lower side
      {verticalRight, 2.999999, 4, 0},
      {verticalLeft, 2.999999, -8, 1},  // num <= 0: the left is the lower side
      {verticalLeft, 3.5, -8, 0},
      {Frontier{0, 4, 0, 3}, 7, 2.5, 1},  // horizontal y = 3, unreduced den
      {Frontier{3, -2, 0, 2}, 0, 1, 1},   // negative den: y = -1.5x + 2
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RegionCode(&c.f, 1, c.x, c.y), c.code) << c.x << ", " << c.y;
  }
}

TEST(RegionCode, TheFirstFrontierIsTheHighestBit) {
  // Given y = 0 and x = 0 (num 1) and y = x
  const Frontier f[3] = {{0, 1, 0, 0}, {1, 0, 0, 0}, {1, 1, 0, 0}};
  EXPECT_EQ(RegionCode(f, 2, 1, -1), 2 + 1);  // below y = 0, right of x = 0
  EXPECT_EQ(RegionCode(f, 2, -1, 1), 0);
  EXPECT_EQ(RegionCode(f, 3, 2, -1), 4 + 2 + 1);
  EXPECT_EQ(RegionCode(f, 3, -2, -1), 4 + 0 + 0);  // above y = x
  EXPECT_EQ(RegionCode(f, 3, 0.5, 0.55), kNoRegion);
}

// ---- the fill ----

TEST(HatchFill, ARegionNeverLeaksIntoItsNeighbourWhateverTheFrontiers) {
  TestPlatform t;
  std::mt19937 random(17);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  for (int round = 0; round < 40; ++round) {
    // Given two or three frontiers of any slope (vertical and horizontal
    // ones too) through visible points, on a screen with the box over the
    // frame
    std::vector<Frontier> frontiers;
    const int count = 2 + round % 2;
    for (int i = 0; i < count; ++i) {
      Frontier f{pick(-6, 6), pick(-7, 7), pick(-12, 12), pick(-8, 9)};
      if (f.num == 0 && f.den == 0) f.den = 1;
      frontiers.push_back(f);
    }
    const HatchSystem s = MakeSystem(frontiers);
    DrawStartScreen(s);
    auto pickReal = [&](double lo, double hi) {
      return std::uniform_real_distribution<double>(lo, hi)(random);
    };
    for (int page = 0; page < 2; ++page) {
      SetActivePage(page);
      for (int tries = 0; tries < 12; ++tries) {
        // When the region of any point of the plane (near a frontier too)
        // is hatched
        const double x = pickReal(-15.5, 15.5), y = pickReal(-9.6, 11.5);
        const int code = RegionCode(s.frontiers, count, x, y);
        if (code == kNoRegion) continue;
        const Pixels before = PageCopy(t, page);
        SetFillStyle(LtSlashFill, 14);
        RepaintHatchPage(s, false, code, x, y);
        EXPECT_GT(CountChanged(before, t.graphics().Page(page)), 0);
        s.drawBox();
        // Then nothing of the other regions, the bar or the border changed
        ExpectOnlyRegionChanged(
            s, before, t.graphics().Page(page), code,
            ("round " + std::to_string(round) + " code " + std::to_string(code)).c_str());
        // (back to plain for the next point)
        SetFillStyle(SolidFill, 7);
        RepaintHatchPage(s, false, code, x, y);
        s.drawBox();
      }
    }
  }
}

TEST(HatchFill, APointerBesideASteepFrontierFillsItsOwnRegion) {
  TestPlatform t;
  // Given y = 6x: 0.12 unit above it is only 0.3 pixel across, so the
  // pointer's pixel may lie on the drawn line or past it
  const HatchSystem s = MakeSystem({{6, 1, 0, 0}, {0, 1, 0, -5}});
  DrawStartScreen(s);
  const double x = 1.0, y = 6.12;  // above y = 6x, above y = -5: code 0
  ASSERT_EQ(RegionCode(s.frontiers, 2, x, y), 0);
  const Pixels before = PageCopy(t, 0);
  SetFillStyle(SolidFill, 9);
  RepaintHatchPage(s, false, 0, x, y);
  EXPECT_GT(CountChanged(before, t.graphics().Page(0)), 0);
  s.drawBox();
  ExpectOnlyRegionChanged(s, before, t.graphics().Page(0), 0, "steep");
  EXPECT_EQ(PixelOn(t.graphics(), 0, 207, 107), 9);  // deep in region 0, off the grid
}

// ---- the phase ----

struct PhaseRun {
  explicit PhaseRun(const HatchSystem& s) : system(s) {}
  HatchSystem system;
  HatchState state;
  int16_t page = 1;
  uint8_t lastKey = 0;
  int wrong = 0, right = 0;
  int status = 0;
  HatchResult result = kHatchLeft;
};

void RunPhase(TestPlatform& t, PhaseRun& run) {
  run.system.countWrong = [&run] { ++run.wrong; };
  run.system.countRight = [&run] { ++run.right; };
  run.status = t.RunUntilExit(
      [&] { run.result = HatchingPhase(run.system, run.state, run.page, run.lastKey); });
}

const std::vector<Frontier> kCross = {{1, 1, 0, 0}, {-1, 2, 0, -3}};  // y = x, y = -x/2 - 3

// A run on the keyboard alone: the phase plays with the cross.
TestPlatform::Settings WithoutMouse(const std::string& script) {
  TestPlatform::Settings settings;
  settings.noMouse = true;
  settings.script = script;
  return settings;
}

// The phase played on the keyboard alone over kCross from the start screen,
// with a copy of the shown page at each wait.
struct KeyboardRun {
  explicit KeyboardRun(const std::string& script)
      : t(WithoutMouse(script)), run(MakeSystem(kCross)) {
    DrawStartScreen(run.system);
    t.platform().SetWaitObserver(
        [this] { waits.push_back(PageCopy(t, t.graphics().VisualPage())); });
    RunPhase(t, run);
  }
  TestPlatform t;
  PhaseRun run;
  std::vector<Pixels> waits;
};

TEST(HatchingPhase, ASpaceOnAFrontierTogglesNothing) {
  // Given the keyboard pointer at its start (2, 2), which lies on y = x
  ASSERT_EQ(RegionCode(MakeSystem(kCross).frontiers, 2, 2, 2), kNoRegion);
  const KeyboardRun k("key Space\nkey Space\n");
  const PhaseRun& run = k.run;
  EXPECT_EQ(run.status, 3);
  for (int c = 0; c < 4; ++c) EXPECT_EQ(run.state.flags[c], 0);
}

TEST(HatchingPhase, ToggleTwiceRestoresTheShownPage) {
  KeyboardRun k("key Up\nkey Space\nkey Space\n");  // from page 1
  TestPlatform& t = k.t;
  const PhaseRun& run = k.run;
  const std::vector<Pixels>& waits = k.waits;
  ASSERT_EQ(run.status, 3);
  // Given the pointer at (2, 3), above y = x and above y = -x/2 - 3: code 0
  EXPECT_EQ(run.state.current, 0);
  EXPECT_EQ(run.state.flags[0], 0);
  // The first wait shows the cross at (2, 2), the second at (2, 3) with
  // region 0 hatched, the last at (2, 3) with it plain again
  ASSERT_EQ(waits.size(), 4u);
  int differences = 0;
  for (size_t i = 0; i < waits[1].size(); ++i)
    if (waits[1][i] != waits[3][i]) ++differences;
  EXPECT_EQ(differences, 0) << "the page with the region toggled twice differs";
  int hatched = 0;
  for (size_t i = 0; i < waits[1].size(); ++i)
    if (waits[2][i] == 14 && waits[1][i] != 14) ++hatched;
  EXPECT_GT(hatched, 1000);
  // And both pages carry the same hatching: the hidden one is plain too
  const uint8_t* hidden = t.graphics().Page(1 - t.graphics().VisualPage());
  const int inRegion0 = 107 * 640 + 207;  // (-5.65, 4.87), off the grid
  EXPECT_EQ(hidden[inRegion0], waits[1][inRegion0]);
}

// The cross removed from a copy of a page by XOR, as the phase draws it.
void XorCross(Pixels& page, double x, double y) {
  const int px = static_cast<int>(std::lround(320 + 20 * x));
  const int py = static_cast<int>(std::lround(180 - 15 * y));
  for (int d = -3; d <= 3; ++d) {
    page[py * 640 + px + d] ^= 11;
    page[(py + d) * 640 + px] ^= 11;
  }
}

TEST(HatchingPhase, TheKeyboardCrossStopsAtItsLimitsAndLeavesNoTrace) {
  struct Case {
    const char* key;
    double x, y;
  } cases[] = {{"Left", -15, 2}, {"Right", 15, 2}, {"Up", 2, 11}, {"Down", 2, -9}};
  for (const Case& c : cases) {
    std::string script;
    for (int i = 0; i < 40; ++i) script += std::string("key ") + c.key + "\n";
    const KeyboardRun k(script);
    const PhaseRun& run = k.run;
    ASSERT_EQ(run.status, 3);
    EXPECT_EQ(run.state.pointerX, c.x) << c.key;
    EXPECT_EQ(run.state.pointerY, c.y) << c.key;
    // The first picture with its cross at (2, 2) and the last with its cross
    // at the limit are the same page once the crosses are taken off
    Pixels first = k.waits.front(), last = k.waits.back();
    XorCross(first, 2, 2);
    XorCross(last, c.x, c.y);
    EXPECT_TRUE(first == last) << c.key;
  }
}

TEST(HatchingPhase, AClickHatchesTheRegionOfItsExactPoint) {
  // Given y = 6x and y = -5; a click one pixel right of the steep line
  // (x = 1.05, y = 6) lies below it: region 2
  TestPlatform t("click 341 90\n");
  PhaseRun run(MakeSystem({{6, 1, 0, 0}, {0, 1, 0, -5}}));
  DrawStartScreen(run.system);
  const Pixels before = PageCopy(t, 0);
  RunPhase(t, run);
  ASSERT_EQ(run.status, 3);
  EXPECT_DOUBLE_EQ(run.state.pointerX, 21.0 / 20.0);
  EXPECT_DOUBLE_EQ(run.state.pointerY, 90.0 / 15.0);
  EXPECT_EQ(run.state.flags[2], 1);
  EXPECT_EQ(run.state.current, 2);
  // The page shown after the toggle (page 0) has region 2 filled, no other
  ASSERT_EQ(t.graphics().VisualPage(), 0);
  EXPECT_GT(CountChanged(before, t.graphics().Page(0)), 10000);
  ExpectOnlyRegionChanged(run.system, before, t.graphics().Page(0), 2, "click");
}

TEST(HatchingPhase, ClicksOnAFrontierOrOutsideTheZonesToggleNothing) {
  // On y = x at (2, 2); on the zone's lower border y = 328; in the bar left
  // of ENTREE; then Esc
  TestPlatform t("click 360 150\nclick 200 328\nclick 100 337\nkey Esc\n");
  PhaseRun run(MakeSystem(kCross));
  DrawStartScreen(run.system);
  RunPhase(t, run);
  EXPECT_EQ(run.status, -1);
  EXPECT_EQ(run.result, kHatchLeft);
  EXPECT_EQ(run.lastKey, 27);
  for (int c = 0; c < 4; ++c) EXPECT_EQ(run.state.flags[c], 0);
}

TEST(HatchingPhase, AWrongHatchingShowsFauxFor700Milliseconds) {
  // Given nothing hatched, a click on ENTREE
  TestPlatform t("click 450 337\n");
  PhaseRun run(MakeSystem(kCross));
  DrawStartScreen(run.system);
  const uint32_t start = t.platform().NowMs();
  RunPhase(t, run);
  ASSERT_EQ(run.status, 3);
  EXPECT_EQ(t.platform().NowMs() - start, 700u);
  EXPECT_EQ(run.wrong, 1);
  EXPECT_EQ(run.right, 0);
  const auto& texts = t.texts();
  size_t faux = 0;
  for (size_t i = 0; i < texts.size(); ++i)
    if (texts[i].find("at 400 334 font 0 size 1 colour 1:    FAUX") != std::string::npos) faux = i;
  ASSERT_GT(faux, 0u);
  // Then ENTREE is back in its cell, and the page shown is the one drawn on
  bool entreeAfter = false;
  for (size_t i = faux; i < texts.size(); ++i)
    if (texts[i].find("at 401 335 font 0 size 1 colour 3:    ENTREE") != std::string::npos)
      entreeAfter = true;
  EXPECT_TRUE(entreeAfter);
  EXPECT_EQ(t.graphics().VisualPage(), t.graphics().ActivePage());
  EXPECT_EQ(PixelOn(t.graphics(), t.graphics().VisualPage(), 410, 338), 7);  // the key cap
}

TEST(HatchingPhase, AWrongHatchingByKeyboardTakesTheCrossOffThePageItLeaves) {
  // Given the cross moved to (2, 3) on the shown page, then Enter on
  // nothing hatched
  KeyboardRun k("key Up\nkey Enter\n");
  TestPlatform& t = k.t;
  const PhaseRun& run = k.run;
  ASSERT_EQ(run.status, 3);
  ASSERT_EQ(run.wrong, 1);
  // Then "   FAUX" is shown on the other page and the page left holds what
  // it held at the first wait, but for the cross it showed there.
  const int left = 1 - run.page;  // the verdict's page is shown and drawn on
  ASSERT_EQ(t.graphics().VisualPage(), run.page);
  Pixels first = k.waits.front();
  XorCross(first, 2, 2);
  EXPECT_TRUE(first == PageCopy(t, left));
  // And the shown page holds the one cross, at (2, 3): taken off, its plane
  // is the page left's.
  Pixels shown = PageCopy(t, 1 - left);
  XorCross(shown, 2, 3);
  int differences = 0;
  for (int y = 60; y < 330; ++y)
    for (int x = 0; x < 640; ++x)
      if (shown[y * 640 + x] != first[y * 640 + x]) ++differences;
  EXPECT_EQ(differences, 0) << "the plane of the shown page differs from the page left";
}

TEST(HatchingPhase, ARightHatchingShowsJusteInGreyBlueUntilAKey) {
  TestPlatform t("key Enter\nkey x\n");
  PhaseRun run(MakeSystem(kCross));
  run.system.judge = [](const int*) { return true; };
  run.system.seedX = -6;  // above both lines: region 0
  run.system.seedY = 5;
  DrawStartScreen(run.system);
  platform::Rgb atWait{};
  int seedColour = -1;
  t.platform().SetWaitObserver([&] {
    atWait = t.graphics().Register(57);
    seedColour = PixelOn(t.graphics(), t.graphics().VisualPage(), 200 + 7, 105 + 7);
  });
  RunPhase(t, run);
  EXPECT_EQ(run.status, -1);
  EXPECT_EQ(run.result, kHatchSolved);
  EXPECT_EQ(run.lastKey, 'x');
  EXPECT_EQ(run.right, 1);
  EXPECT_EQ(run.wrong, 0);
  EXPECT_EQ(atWait.r, 40);
  EXPECT_EQ(atWait.g, 40);
  EXPECT_EQ(atWait.b, 50);
  EXPECT_EQ(seedColour, 9);
  EXPECT_TRUE(t.DrewText("   JUSTE", 400, 334));
  const platform::Rgb after = t.graphics().Register(57);
  EXPECT_EQ(after.r, 0);
  EXPECT_EQ(after.g, 0);
  EXPECT_EQ(after.b, 63);
}

TEST(HatchBar, TheFrameAndTheBarTopAreInColour3) {
  TestPlatform t;
  DrawHatchBar("Partie 2: Hachurer les parties ne convenant pas.", 15);
  for (int x : {4, 100, 634}) EXPECT_EQ(PixelOn(t.graphics(), 0, x, 330), 3) << x;
  EXPECT_EQ(PixelOn(t.graphics(), 0, 4, 100), 3);
  EXPECT_EQ(PixelOn(t.graphics(), 0, 634, 100), 3);
  EXPECT_EQ(PixelOn(t.graphics(), 0, 300, 3), 3);
  EXPECT_EQ(PixelOn(t.graphics(), 0, 300, 345), 3);
  EXPECT_EQ(PixelOn(t.graphics(), 0, 625, 338), 15);
  EXPECT_TRUE(t.DrewText("   ENTREE", 401, 335));
  EXPECT_TRUE(t.DrewText("Partie 2: Hachurer les parties ne convenant pas.", 15, 334));
  EXPECT_TRUE(t.DrewText("  Esc : Sortie", 500, 334));
}

}  // namespace
