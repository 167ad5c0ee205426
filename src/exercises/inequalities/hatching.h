// Hatching the half-planes that do not suit: the last phase of both
// inequality exercises. The frontiers are drawn in colour 3 (black) on the
// grid; the pupil points at a region with a cross moved by the arrows (no
// mouse) or with a click, hatches it or takes its hatching off with the space
// bar (or the click), and submits with Enter. A region is known by its code:
// one bit per frontier, set when the point lies on the lower side; it is
// painted by a flood fill bounded by the frontiers and the frame.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/gfx/graphics.h"

// The line of slope num/den through (x0, y0); den = 0 is the vertical line
// x = x0, whose "lower" side is the left one when num <= 0, the right one
// when num > 0.
struct Frontier {
  int num = 0;
  int den = 1;
  int x0 = 0;
  int y0 = 0;
};

constexpr int kMaxFrontiers = 3;
constexpr int kNoRegion = -1;

// The region code of the plane point (x, y) for `count` frontiers (2 or 3):
// frontier 1 in the highest bit, the last one in bit 0. kNoRegion when the
// point lies within 0.1 unit (measured vertically) of a sloped frontier, or
// exactly on a vertical one.
int RegionCode(const Frontier* frontiers, int count, double x, double y);

// Where the keyboard cross can go: whole numbers from (2, 2), x in -15..15,
// y in -9..11.
constexpr int kCrossMinX = -15, kCrossMaxX = 15, kCrossMinY = -9, kCrossMaxY = 11;

// The number of regions that hold a point the keyboard cross can reach,
// strictly inside them (not on or within 0.1 of a frontier).
int RegionsInCrossReach(const Frontier* frontiers, int count);

// The frame and bottom bar of the phase, in colour 3: the ENTREE key, the
// title at (titleX, 334) and "  Esc : Sortie". The frame and the bar's top
// edge close the plane area for the flood fill. Leaves colour 3, 8x8 font
// size 1.
void DrawHatchBar(const char* title, int titleX);

// What the phase keeps from one toggle to the next; the calling exercise
// resets it for each system.
struct HatchState {
  int flags[8] = {0, 0, 0, 0, 0, 0, 0, 0};  // 1 = hatched
  double pointerX = 2, pointerY = 2;        // plane coordinates
  int current = 0;                          // the region toggled last
};
void ResetHatchState(HatchState& state);

// The pieces the calling exercise gives the phase.
struct HatchSystem {
  Frontier frontiers[kMaxFrontiers];
  int count = 2;
  int ox = 320, oy = 180;
  // One frontier drawn in the given colour.
  void (*drawFrontier)(const Frontier& frontier, int colour, int ox, int oy) = nullptr;
  std::function<void()> drawBox;
  const char* title = "";
  int titleX = 0;
  // The system in words, as its box shows it ("y supérieur à 2 x plus 1 ;
  // ..."), for the phase's description.
  std::string said;
  std::function<bool(const int* flags)> judge;
  // Told each judged hatching, right or not, before its verdict; may be empty.
  std::function<void(const int* flags, bool right)> judged;
  std::function<void()> countWrong;
  std::function<void()> countRight;
  int seedX = 0, seedY = 0;  // a point of the solution region
  // After the pause of a wrong hatching: what went wrong, shown until a key
  // waits (left for the phase to read) or a press comes (taken); may be empty.
  std::function<void(const int* flags)> explainWrong;
  // F1 while hatching: the next hint, shown until a key waits or a press
  // comes (true for a press, taken); may be empty.
  std::function<bool()> hint;
  // F1 at the wait after "   JUSTE": the worked correction; may be empty.
  std::function<void()> explain;
  // Whether the phase notes the mouse itself when it starts; otherwise
  // `mouse` tells it.
  bool readMouse = true;
  bool mouse = false;
};

enum HatchResult { kHatchLeft, kHatchSolved };

// Runs the phase on pages already drawn. `page` is the page to draw on;
// the phase flips it as it shows pages. Returns kHatchLeft on Esc, or
// kHatchSolved after "   JUSTE" and the wait that follows it, with the key
// (or ' ' for a click) read there in lastKey.
HatchResult HatchingPhase(const HatchSystem& system, HatchState& state, int16_t& page,
                          uint8_t& lastKey);

// The regions hatched, by their codes, for the results: "0,1,3"; "aucune"
// when none is.
std::string HatchedRegionsText(const int* flags, int count);

// ---- pieces of the phase, for the exercises and the tests ----

// The pixel of the pointer (halves away from zero).
platform::Point HatchPointerPixel(const HatchSystem& system, double x, double y);

// A pixel of the frame's plane area from which a flood fill paints region
// `code` and no other: its centre has that code and lies at least two pixels
// from every frontier, so the drawn line cannot pass between it and the
// region. The one nearest (x, y) is taken; {-1, -1} when the region shows no
// such pixel.
platform::Point RegionSeedPixel(const HatchSystem& system, int code, double x, double y);

// One page repainted: unless firstDraw, the region of `code` around
// (x, y) flooded in the fill style in force; then the grid, the axes, the
// frontiers and the bar over it.
void RepaintHatchPage(const HatchSystem& system, bool firstDraw, int code, double x, double y);

// A region in words: its number (code + 1) and its side of each frontier,
// "la région 3 : au-dessus de la frontière 1, au-dessous de la frontière 2".
std::string SpokenRegion(const HatchSystem& system, int code);

// Where the pointer stands in words, with its region and whether it is
// hatched: "Le point de coordonnées moins 2 ; 3 est dans la région 2 : ...,
// non hachurée."; a point on a frontier is said to be on it.
std::string SpokenPointer(const HatchSystem& system, const HatchState& state);

// The hatched regions in words: "Régions hachurées : 1, 4." or "Aucune
// région hachurée."
std::string SpokenHatched(const HatchSystem& system, const HatchState& state);

// The cross of the keyboard pointer, in XOR: drawn twice it is gone.
void DrawHatchCross(const HatchSystem& system, double x, double y);
