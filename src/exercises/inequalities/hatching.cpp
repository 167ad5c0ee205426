#include "exercises/inequalities/hatching.h"

#include <cmath>
#include <cstdlib>

#include "exercises/common/teaching.h"
#include "plane/plane.h"
#include "plane/spoken.h"
#include "plane/verdict.h"
#include "platform/bgi.h"
#include "ui/screen.h"

namespace {

constexpr double kFrontierTolerance = 0.1;
constexpr double kSeedMargin = 2.0;  // pixels between a fill seed and any frontier
constexpr int kWrongPauseMs = 700;
constexpr int kFrontierColour = 3;
constexpr int kSolutionRegister = 57;  // the register behind colour 9

// The plane area inside the frame.
constexpr int kAreaLeft = 5, kAreaTop = 4, kAreaRight = 633, kAreaBottom = 329;

using Key = platform::KeyStroke;

// The ink of the notes and tabs while the phase runs (colour 3, black over
// its background colour 7), 0 outside it.
int phaseInk = 0;

void DrawFrontiers(const HatchSystem& system, int colour) {
  for (int i = 0; i < system.count; ++i)
    system.drawFrontier(system.frontiers[i], colour, system.ox, system.oy);
}

// The pixel distance from (px, py) to the frontier's line.
double PixelDistance(const HatchSystem& system, const Frontier& f, int px, int py) {
  if (f.den == 0) return std::fabs(px - (system.ox + 20.0 * f.x0));
  const double m = static_cast<double>(f.num) / f.den;
  const double q = f.y0 - m * f.x0;
  const double x = (px - system.ox) / 20.0;
  const double y = (system.oy - py) / 15.0;
  const double d = y - m * x - q;  // plane units, vertically
  return std::fabs(d) / std::sqrt((m / 20.0) * (m / 20.0) + (1.0 / 15.0) * (1.0 / 15.0));
}

bool SafeSeed(const HatchSystem& system, int code, int px, int py) {
  if (px < kAreaLeft || px > kAreaRight || py < kAreaTop || py > kAreaBottom) return false;
  const double x = (px - system.ox) / 20.0;
  const double y = (system.oy - py) / 15.0;
  if (RegionCode(system.frontiers, system.count, x, y) != code) return false;
  for (int i = 0; i < system.count; ++i)
    if (PixelDistance(system, system.frontiers[i], px, py) < kSeedMargin) return false;
  return true;
}

// The fill style of a repaint: thin slashes in yellow for a hatched region,
// plain light grey for an unhatched one.
void ChooseFillStyle(int hatched) {
  if (hatched) {
    SetFillStyle(LtSlashFill, 14);
  } else {
    SetFillStyle(SolidFill, 7);
  }
}

// The keyboard cross: where it stands and the page that holds it (-1 none).
// It is taken off a page before that page is repainted, so that no trace of
// it is left in a region the repaint does not flood.
struct HatchCross {
  const HatchSystem& system;
  int page = -1;
  double x = 0, y = 0;

  // Drawn at (atX, atY) on the active page, `onPage`.
  void Put(int onPage, double atX, double atY) {
    x = atX;
    y = atY;
    DrawHatchCross(system, x, y);
    page = onPage;
  }
  // Moved on its page, which is the active one.
  void Move(double toX, double toY) {
    DrawHatchCross(system, x, y);
    x = toX;
    y = toY;
    DrawHatchCross(system, x, y);
  }
  // Taken off the active page `activePage` if it stands there; copy mode after.
  void TakeOff(int activePage) {
    if (page != activePage) return;
    DrawHatchCross(system, x, y);
    SetWriteMode(CopyPut);
    page = -1;
  }
};

// The ENTREE key of the bar, in colour 3.
void DrawEnterKey() {
  SetTextStyle(DefaultFont, HorizDir, 1);
  DrawKeyCap(401, 331, 500, 344, kFrontierColour);
  OutTextXY(401, 335, "   ENTREE");
}

// ---- reading the pupil's action ----

enum Action { kActionToggle, kActionEnter, kActionEsc, kActionHelp };

// Arrows move the cross (and the pointer) by one unit inside the limits;
// Space, Enter, Esc and F1 end.
Action ReadKeyboardAction(HatchState& state, HatchCross& cross) {
  OfferKeys(kTakesUpDown | kTakesLeftRight | kTakesSpace | kTakesEnter | kTakesEsc | kTakesHelp);
  for (;;) {
    const Key key = ReadWholeKey();
    FlushKeys();  // a held key does not pile up
    if (IsHelpKey(key)) return kActionHelp;
    if (key.code == 0) {
      double x = state.pointerX, y = state.pointerY;
      if (key.scan == kScanLeft && x - 1 >= kCrossMinX) x -= 1;
      if (key.scan == kScanRight && x + 1 <= kCrossMaxX) x += 1;
      if (key.scan == kScanDown && y - 1 >= kCrossMinY) y -= 1;
      if (key.scan == kScanUp && y + 1 <= kCrossMaxY) y += 1;
      if (x != state.pointerX || y != state.pointerY) {
        state.pointerX = x;
        state.pointerY = y;
        cross.Move(x, y);
        Announce(SpokenPointer(cross.system, state));
      }
      continue;
    }
    if (key.code == kSpace) return kActionToggle;
    if (key.code == kEnter) return kActionEnter;
    if (key.code == kEsc) return kActionEsc;
  }
}

// A click in the plane puts the pointer at the exact clicked point and
// toggles; a click on ENTREE or the Enter key submits; Esc leaves; F1 asks
// for a hint. Other keys and clicks elsewhere are ignored. The key that
// took a note away (keepKey) is read, not dropped.
Action ReadMouseAction(const HatchSystem& system, HatchState& state, bool keepKey) {
  StartPointerEvents();
  ShowPointer();
  OfferKeys(kTakesEnter | kTakesEsc | kTakesHelp);
  Action action = kActionEsc;
  for (;;) {
    if (!keepKey) FlushKeys();
    keepKey = false;
    bool pressed = false;
    int x = 0, y = 0;
    for (;;) {
      if (KeyPressed()) break;
      if (PointerPressed()) {
        PointerPosition(x, y);
        if (InZone(x, y, 5, 5, 633, 328) || InZone(x, y, 400, 331, 500, 344)) {
          pressed = true;
          break;
        }
        continue;
      }
      WaitInput();
    }
    if (!pressed) {
      const Key key = ReadWholeKey();
      if (key.code == kEsc) break;
      if (IsHelpKey(key)) {
        action = kActionHelp;
        break;
      }
      if (key.code == kEnter) {
        action = kActionEnter;
        break;
      }
      continue;
    }
    if (InZone(x, y, 400, 331, 500, 344)) {
      action = kActionEnter;
      break;
    }
    state.pointerX = static_cast<double>(x - system.ox) / 20.0;
    state.pointerY = static_cast<double>(system.oy - y) / 15.0;
    action = kActionToggle;
    break;
  }
  HidePointer();
  StopPointerEvents();
  return action;
}

// The wait after "   JUSTE": a key (one code) or a click; F1 opens the
// worked correction and the wait goes on.
uint8_t WaitKeyOrPress(const HatchSystem& system) {
  OfferKeys(kKeysContinue | (system.explain ? kTakesHelp : 0));
  StartPointerEvents();
  uint8_t key = ' ';
  for (;;) {
    if (KeyPressed()) {
      key = ReadKey();
      if (key != 0) break;
      const uint8_t scan = ReadKey();
      if (scan != kScanHelp || !system.explain) break;
      StopPointerEvents();
      // The correction is drawn in the exercises' colours: colour 0 black
      // again, colour 3 cyan; then back to the phase's.
      SetBkColor(0);
      SetTeachingInk(0);
      SetExercisePalette();
      system.explain();
      SetBkColor(7);
      SetRGBPalette(kFrontierColour, 0, 0, 0);
      SetTeachingInk(kFrontierColour);
      OfferKeys(kKeysContinue | kTakesHelp);
      StartPointerEvents();
      key = ' ';
      continue;
    }
    if (PointerPressed()) break;
    WaitInput();
  }
  StopPointerEvents();
  return key;
}

// A note's wait with the pointer of the mouse shown, so that a click can
// take the note away.
template <typename Wait>
auto WithPointer(bool mouse, Wait wait) {
  if (mouse) {
    StartPointerEvents();
    ShowPointer();
  }
  const auto result = wait();
  if (mouse) {
    HidePointer();
    StopPointerEvents();
  }
  return result;
}

}  // namespace

int RegionCode(const Frontier* frontiers, int count, double x, double y) {
  int code = 0;
  for (int i = 0; i < count; ++i) {
    const Frontier& f = frontiers[i];
    int side;
    if (f.den != 0) {
      const double m = static_cast<double>(f.num) / f.den;
      const double q = f.y0 - m * f.x0;
      const double d = y - m * x - q;
      if (d < -kFrontierTolerance) {
        side = 1;
      } else if (d > kFrontierTolerance) {
        side = 0;
      } else {
        return kNoRegion;
      }
    } else {
      const double d = x - f.x0;
      if (d < 0) {
        side = f.num <= 0 ? 1 : 0;
      } else if (d > 0) {
        side = f.num > 0 ? 1 : 0;
      } else {
        return kNoRegion;
      }
    }
    code += side << (count - 1 - i);
  }
  return code;
}

int RegionsInCrossReach(const Frontier* frontiers, int count) {
  bool reached[1 << kMaxFrontiers] = {};
  int regions = 0;
  for (int x = kCrossMinX; x <= kCrossMaxX; ++x) {
    for (int y = kCrossMinY; y <= kCrossMaxY; ++y) {
      const int code = RegionCode(frontiers, count, x, y);
      if (code != kNoRegion && !reached[code]) {
        reached[code] = true;
        ++regions;
      }
    }
  }
  return regions;
}

void DrawHatchBar(const char* title, int titleX) {
  DrawFrameBorder(kFrontierColour);
  // The bar's top edge: without it the white bar would join every region
  // that reaches the bottom of the plane.
  Line(4, 330, 634, 330);
  Line(400, 331, 400, 344);
  Line(500, 331, 500, 344);
  DrawEnterKey();
  OutTextXY(titleX, 334, title);
  OutTextXY(500, 334, kEscText);
  // Black on the background colour 7 of the phase is colour 3.
  SetTeachingInk(kFrontierColour);
  DrawHelpTab(HelpKind::kHint);
  SetTeachingInk(phaseInk);
  // The tab's edges on the frame and on the bar's top back in colour 3,
  // which bounds the flood fill.
  SetColor(kFrontierColour);
  Line(500, 330, 634, 330);
  Line(634, 317, 634, 330);
}

void ResetHatchState(HatchState& state) {
  for (int& f : state.flags) f = 0;
  state.pointerX = 2;
  state.pointerY = 2;
  state.current = 0;
}

std::string SpokenRegion(const HatchSystem& system, int code) {
  std::string said = "la région " + std::to_string(code + 1) + " :";
  for (int i = 0; i < system.count; ++i) {
    const Frontier& f = system.frontiers[i];
    const bool lower = (code >> (system.count - 1 - i)) & 1;
    const char* side = f.den != 0                ? (lower ? "au-dessous" : "au-dessus")
                       : (lower == (f.num <= 0)) ? "à gauche"
                                                 : "à droite";
    said += std::string(i == 0 ? " " : ", ") + side + " de la frontière " + std::to_string(i + 1);
  }
  return said;
}

std::string SpokenPointer(const HatchSystem& system, const HatchState& state) {
  const int x = static_cast<int>(std::lround(state.pointerX));
  const int y = static_cast<int>(std::lround(state.pointerY));
  const std::string point = SpokenPoint("", x, y);
  const int code = RegionCode(system.frontiers, system.count, state.pointerX, state.pointerY);
  if (code == kNoRegion) return "La croix est sur une frontière, " + point + '.';
  std::string said = point + " est dans " + SpokenRegion(system, code);
  said += state.flags[code] ? ", hachurée." : ", non hachurée.";
  said[0] = 'L';
  return said;
}

std::string SpokenHatched(const HatchSystem& system, const HatchState& state) {
  std::string list;
  for (int c = 0; c < (1 << system.count); ++c)
    if (state.flags[c]) list += (list.empty() ? "" : ", ") + std::to_string(c + 1);
  return list.empty() ? "Aucune région hachurée." : "Régions hachurées : " + list + '.';
}

platform::Point HatchPointerPixel(const HatchSystem& system, double x, double y) {
  return {RoundHalfAway(20.0 * x + system.ox), RoundHalfAway(system.oy - 15.0 * y)};
}

platform::Point RegionSeedPixel(const HatchSystem& system, int code, double x, double y) {
  const platform::Point p = HatchPointerPixel(system, x, y);
  if (SafeSeed(system, code, p.x, p.y)) return p;
  // Rings around the pointer, nearest first, until the whole area is seen.
  const int maxRadius = kAreaRight - kAreaLeft + kAreaBottom - kAreaTop;
  for (int r = 1; r <= maxRadius; ++r) {
    for (int dx = -r; dx <= r; ++dx) {
      const int h = r - std::abs(dx);
      if (SafeSeed(system, code, p.x + dx, p.y - h)) return {p.x + dx, p.y - h};
      if (h != 0 && SafeSeed(system, code, p.x + dx, p.y + h)) return {p.x + dx, p.y + h};
    }
  }
  return {-1, -1};
}

void RepaintHatchPage(const HatchSystem& system, bool firstDraw, int code, double x, double y) {
  SetWriteMode(CopyPut);
  if (!firstDraw) {
    // The border whole again before the fill: the frame and the bar's top
    // edge (the box of the system covers part of the frame) and every
    // frontier (the box and the grid cover parts of them).
    SetColor(kFrontierColour);
    Rectangle(4, 3, 634, 345);
    Line(4, 330, 634, 330);
    DrawFrontiers(system, kFrontierColour);
    const platform::Point seed = RegionSeedPixel(system, code, x, y);
    if (seed.x >= 0) FloodFill(seed.x, seed.y, kFrontierColour);
  }
  SetColor(15);
  for (int i = 1; i <= 32; ++i) Line(20 * i, 1, 20 * i, 350);
  for (int i = 1; i <= 23; ++i) Line(1, 15 * i, 639, 15 * i);
  int ox = system.ox, oy = system.oy;
  DrawAxes(ox, oy, 20, 15, 12);
  DrawFrontiers(system, kFrontierColour);
  DrawHatchBar(system.title, system.titleX);
}

void DrawHatchCross(const HatchSystem& system, double x, double y) {
  const platform::Point p = HatchPointerPixel(system, x, y);
  SetWriteMode(XorPut);
  SetColor(11);
  Line(p.x - 3, p.y, p.x + 3, p.y);
  Line(p.x, p.y - 3, p.x, p.y + 3);
}

namespace {

// Whether the phase is played with the mouse.
bool PlayedWithMouse(const HatchSystem& system) {
  if (!system.readMouse) return system.mouse;
  StartPointerEvents();
  const bool mouse = MousePresent();
  StopPointerEvents();
  return mouse;
}

// Reads actions until a toggle in a region (a toggle on a frontier is
// passed over), Enter or Esc; F1 shows a hint and the reading goes on. A
// toggle flips the flag of the pointer's region, which becomes the current
// one. `keepKey`: a key waiting now took a note away, and is read.
Action ReadAction(const HatchSystem& system, HatchState& state, bool mouse, HatchCross& cross,
                  bool keepKey) {
  for (;;) {
    const Action action =
        mouse ? ReadMouseAction(system, state, keepKey) : ReadKeyboardAction(state, cross);
    keepKey = false;
    if (action == kActionHelp) {
      if (system.hint) keepKey = !WithPointer(mouse, [&system] { return system.hint(); });
      continue;
    }
    if (action != kActionToggle) return action;
    const int code = RegionCode(system.frontiers, system.count, state.pointerX, state.pointerY);
    if (code == kNoRegion) continue;
    state.flags[code] = 1 - state.flags[code];
    state.current = code;
    Announce("Région " + std::to_string(code + 1) +
             (state.flags[code] ? " hachurée. " : " n'est plus hachurée. ") +
             SpokenHatched(system, state));
    return action;
  }
}

// The phase in words: the title, the system, the frontiers, the regions,
// where the cross stands and the keys.
void DescribePhase(const HatchSystem& system, const HatchState& state, bool mouse) {
  std::string said = system.title;
  const size_t first = said.find_first_not_of(' ');
  said = first == std::string::npos ? "" : said.substr(first);
  said += "\nLe système : " + system.said + '.';
  for (int i = 0; i < system.count; ++i) {
    const Frontier& f = system.frontiers[i];
    said += "\nFrontière " + std::to_string(i + 1) + " : " +
            (f.den == 0 ? SpokenVerticalEquation(f.x0)
                        : SpokenReducedEquation(f.num, f.den, f.den * f.y0 - f.num * f.x0, f.den)) +
            '.';
  }
  if (mouse) {
    said += "\nCliquez dans une région pour la hachurer ou ôter ses hachures ; Entrée : valider.";
  } else {
    said += '\n' + SpokenPointer(system, state) +
            "\nFlèches : déplacer la croix ; Espace : hachurer la région de la croix ou ôter ses "
            "hachures ; Entrée : valider.";
  }
  if (system.hint) said += std::string(" ") + SpokenHelpKey(HelpKind::kHint);
  Describe(said + "\nEsc : sortie.");
}

// Both pages repainted with the current region in its fill: first `page`,
// which is shown with the box, then the other; drawing then goes back to
// `page`. The cross is taken off each page before its repaint.
void RepaintBothPages(const HatchSystem& system, const HatchState& state, bool firstDraw,
                      HatchCross& cross, int page) {
  const auto repaint = [&](int onPage) {
    SetActivePage(onPage);
    cross.TakeOff(onPage);
    ChooseFillStyle(state.flags[state.current]);
    RepaintHatchPage(system, firstDraw, state.current, state.pointerX, state.pointerY);
  };
  repaint(page);
  system.drawBox();
  SetPointerPage(page);
  SetVisualPage(page);
  repaint(1 - page);
  SetActivePage(page);
}

// A wrong hatching: the cross off the shown page, "   FAUX" on the drawing
// page, which is then shown too for a while; then ENTREE back in its cell.
void ShowWrong(const HatchSystem& system, const HatchState& state, HatchCross& cross, int page) {
  if (cross.page == 1 - page) {
    SetActivePage(1 - page);
    cross.TakeOff(1 - page);
    SetActivePage(page);
  }
  ShowVerdict(kVerdictWrong, kWrongText, 400, 1, SpokenHatched(system, state));
  system.countWrong();
  system.drawBox();
  SetPointerPage(page);
  SetVisualPage(page);
  Delay(kWrongPauseMs);
  DrawEnterKey();
}

// What went wrong, after the pause, until a key waits or a click comes;
// true when a key waits.
bool ExplainWrong(const HatchSystem& system, const HatchState& state, bool mouse) {
  if (!system.explainWrong) return false;
  return WithPointer(mouse, [&] {
    system.explainWrong(state.flags);
    return KeyPressed();
  });
}

// A right hatching: the solution region flooded in grey-blue on the drawing
// page, shown with "   JUSTE" until a key or a click; then that page's work
// area cleared and drawing turned to the other page.
void ShowSolved(const HatchSystem& system, int16_t& page, uint8_t& lastKey) {
  SetRGBPalette(kSolutionRegister, 40, 40, 50);
  SetFillStyle(SolidFill, 9);
  const int solution = RegionCode(system.frontiers, system.count, system.seedX, system.seedY);
  RepaintHatchPage(system, false, solution, system.seedX, system.seedY);
  system.drawBox();
  ShowVerdict(
      kVerdictRight, kRightText, 400, 1,
      "Les solutions du système sont dans " + SpokenRegion(system, solution) + ", en bleu.");
  if (system.explain) DrawHelpTab(HelpKind::kExplanation);
  SetPointerPage(page);
  SetVisualPage(page);
  system.countRight();
  if (system.explain)
    Describe("Juste. Les solutions du système sont dans " + SpokenRegion(system, solution) +
             ".\nUne touche ou un clic : système suivant. " +
             SpokenHelpKey(HelpKind::kExplanation) + " Esc : sortie.");
  lastKey = WaitKeyOrPress(system);
  ClearWorkArea();
  SetRGBPalette(kSolutionRegister, 0, 0, 63);
  page = static_cast<int16_t>(1 - page);
  SetActivePage(page);
}

}  // namespace

std::string HatchedRegionsText(const int* flags, int count) {
  std::string text;
  for (int code = 0; code < (1 << count); ++code) {
    if (flags[code] == 0) continue;
    if (!text.empty()) text += ',';
    text += std::to_string(code);
  }
  return text.empty() ? "aucune" : text;
}

HatchResult HatchingPhase(const HatchSystem& system, HatchState& state, int16_t& page,
                          uint8_t& lastKey) {
  SetBkColor(7);
  // The notes' black over the background colour 7, until the phase ends.
  struct Ink {
    Ink() { SetTeachingInk(phaseInk = kFrontierColour); }
    ~Ink() { SetTeachingInk(phaseInk = 0); }
  } ink;
  const bool mouse = PlayedWithMouse(system);
  HatchCross cross{system};
  bool redraw = true;
  bool firstDraw = true;
  bool keepKey = false;
  DescribePhase(system, state, mouse);
  for (;;) {
    if (redraw) RepaintBothPages(system, state, firstDraw, cross, page);
    if (!mouse) cross.Put(page, state.pointerX, state.pointerY);
    const Action action = ReadAction(system, state, mouse, cross, keepKey);
    keepKey = false;
    SetWriteMode(CopyPut);
    page = static_cast<int16_t>(1 - page);
    SetActivePage(page);
    if (action == kActionToggle) {
      redraw = true;
      firstDraw = false;
    } else if (action == kActionEsc) {
      lastKey = kEsc;
      return kHatchLeft;
    } else {
      const bool right = system.judge(state.flags);
      if (system.judged) system.judged(state.flags, right);
      if (right) {
        ShowSolved(system, page, lastKey);
        return kHatchSolved;
      }
      ShowWrong(system, state, cross, page);
      keepKey = ExplainWrong(system, state, mouse);
      redraw = false;
    }
  }
}
