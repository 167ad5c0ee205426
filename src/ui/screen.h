// The drawing and input services every screen shares: the two-page display,
// the standard frame with its bottom bar, panels, buttons, key caps, the
// emblem, the two palettes, the pointer, and the waits for a key or a click
// (the bottom bars and the waits on them: ui/bar.h).
#pragma once

#include <cstdint>

#include "platform/backends/keys.h"

// ---- pages and clearing ----

// Shows the page just drawn and turns drawing to the other one.
void ShowPage(int16_t& page);
// The whole screen light grey.
void ClearAll();
// The working area light grey and the inside of the bottom bar white,
// leaving the outline.
void ClearWorkArea();

// ---- frame, panels, buttons ----

// The grey margin, the outline of the work area and the white bottom bar,
// drawn in `colour`. Leaves solid white fill and that colour.
void DrawFrameBorder(int colour);
// The outline and the white bottom bar with separators at x = a, b, c.
// Leaves solid white fill and colour black.
void DrawFrame(int a, int b, int c);
// A sunken panel: dark top and left edges, light bottom and right edges.
void DrawPanel(int x1, int y1, int x2, int y2, int face, int edge);
// A raised button of bevel width w. Leaves fill and colour the right colour.
void DrawButton(int x1, int y1, int x2, int y2, int w, int face, int top, int left, int bottom,
                int right);
// The button of the program's own screens (w 2, face 3, top 14, left 5,
// bottom 1, right 2).
void DrawBarButton(int x1, int y1, int x2, int y2);
// A keyboard key (course pages). With `ink` in place of black where the cap
// uses black (the hatching bar draws it in colour 3).
void DrawKeyCap(int x1, int y1, int x2, int y2, int ink = 0);
// The product emblem: a bevelled diamond with "Tamik Zidu". Leaves the 8x8
// font at size 1 and colour 0.
void DrawEmblem();

// ---- palettes of colours 1 to 5 ----
void SetMenuPalette();      // orange to yellow
void SetExercisePalette();  // blue, pale green, cyan, dark red, violet

// ---- pointer ----
void PointerPosition(int& x, int& y);
// Strictly inside: left < x < right and top < y < bottom.
bool InZone(int x, int y, int left, int top, int right, int bottom);

// ---- waits ----

// Shows the pointer and waits for a key or a button press, then hides the
// pointer. True after a press, with (x, y) where the pointer was; false when
// a key is waiting (it is left to be read).
bool AwaitKeyOrPress(int& x, int& y);

struct BottomBar;

// The common shape of every wait: drops earlier keys, offers the keypad
// groups `offered`, shows the pointer on `page`, waits for a key or a click,
// turns a click on a button of `bar` (when there is one) into its key (a
// click elsewhere is a blank, or `anyClick` when that is not 0), and returns
// once the key is one of `accepted` (a 0-terminated list). An extended key
// is returned as its scan code. With `trap`, the system-error trap is
// installed for the time of the wait.
void WaitKeyOrClick(int page, const BottomBar* bar, const uint8_t* accepted,
                    platform::keys::KeySet offered, bool trap, uint8_t anyClick, uint8_t& key);

// Enter or any click (title and notice screens).
void WaitEnter(int page, uint8_t& key);
