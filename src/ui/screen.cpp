/*
 * Draws the parts the screens have in common and runs their waits for a key or a click. The
 * drawing functions set the colours and fills they need and leave the last ones set, so the next
 * caller must set its own. Every wait ends up in WaitKeyOrClick, which loops over AwaitKeyOrPress,
 * turns a click into a key code through the bar's buttons and compares it with the accepted list.
 */
#include "ui/screen.h"

#include "platform/bgi.h"
#include "ui/bar.h"

// ---- pages and clearing ----

void ShowPage(int16_t& page) {
  // `page` must hold the page just drawn. It comes back as the other one, 0 for 1 and 1 for 0,
  // ready for drawing.
  SetVisualPage(page);
  page = static_cast<int16_t>((page + 1) % 2);
  SetActivePage(page);
}

void ClearAll() {
  SetFillStyle(SolidFill, 7);
  Bar(0, 0, 640, 350);
}

void ClearWorkArea() {
  SetFillStyle(SolidFill, 7);
  Bar(5, 4, 633, 329);
  SetFillStyle(SolidFill, 15);
  Bar(5, 331, 633, 344);
}

// ---- frame, panels, buttons ----

void DrawFrameBorder(int colour) {
  // In an XOR mode the lines would mix with what is below them. The mode is not put back
  // afterwards.
  SetWriteMode(CopyPut);
  SetColor(colour);
  SetFillStyle(SolidFill, 7);
  // Four strips around the outline, so the work area inside keeps its picture.
  Bar(0, 0, 640, 2);
  Bar(635, 2, 640, 345);
  Bar(0, 346, 640, 350);
  Bar(0, 3, 3, 345);
  SetFillStyle(SolidFill, 15);
  Rectangle(4, 3, 634, 345);
  Bar3D(4, 330, 634, 345, 0, false);
}

void DrawFrame(int a, int b, int c) {
  DrawFrameBorder(0);
  Line(a, 331, a, 344);
  Line(b, 331, b, 344);
  Line(c, 331, c, 344);
}

// Works from the outer black ring inwards. The lines share corner pixels and the later colour
// wins, so their order shapes the corners. Leaves colour 7.
void DrawPanel(int x1, int y1, int x2, int y2, int face, int edge) {
  SetFillStyle(SolidFill, face);
  Bar(x1, y1, x2, y2);
  SetColor(0);
  Line(x1, y1, x2, y1);
  Line(x2, y1, x2, y2);
  Line(x2, y2, x1, y2);
  Line(x1, y2, x1, y1);
  SetColor(8);
  Line(x1 + 1, y1 + 1, x2 - 1, y1 + 1);
  Line(x1 + 1, y1 + 2, x2 - 1, y1 + 2);
  Line(x1 + 1, y1 + 1, x1 + 1, y2 - 1);
  Line(x1 + 2, y1 + 2, x1 + 2, y2 - 2);
  SetColor(edge);
  Line(x2 - 1, y1 + 1, x2 - 1, y2 - 1);
  Line(x2 - 2, y1 + 2, x2 - 2, y2 - 2);
  Line(x1 + 3, y2 - 2, x2 - 2, y2 - 2);
  SetColor(7);
  Line(x1 + 2, y2 - 1, x2 - 1, y2 - 1);
  Line(x1 + 3, y2 - 3, x2 - 3, y2 - 3);
  Line(x2 - 3, y1 + 3, x2 - 3, y2 - 3);
  Line(x1 + 3, y1 + 2, x1 + 3, y2 - 3);
}

namespace {

// FillPoly outlines the shape in the drawing colour, so both colours are set alike to avoid a
// visible border.
void FilledQuad(Point a, Point b, Point c, Point d, int colour) {
  SetFillStyle(SolidFill, colour);
  SetColor(colour);
  FillPoly({a, b, c, d});
}

}  // namespace

// The four bevels meet on the diagonals of the corners, w pixels in. The right one is drawn last
// and keeps the pixels it shares with the top and bottom ones.
void DrawButton(int x1, int y1, int x2, int y2, int w, int face, int top, int left, int bottom,
                int right) {
  SetFillStyle(SolidFill, face);
  Bar(x1, y1, x2, y2);
  FilledQuad({x1, y1}, {x2, y1}, {x2 - w, y1 + w}, {x1 + w, y1 + w}, top);
  FilledQuad({x1, y1}, {x1 + w, y1 + w}, {x1 + w, y2 - w}, {x1, y2}, left);
  FilledQuad({x1 + w, y2 - w}, {x2 - w, y2 - w}, {x2, y2}, {x1, y2}, bottom);
  FilledQuad({x2, y1}, {x2, y2}, {x2 - w, y2 - w}, {x2 - w, y1 + w}, right);
}

void DrawBarButton(int x1, int y1, int x2, int y2) {
  DrawButton(x1, y1, x2, y2, 2, 3, 14, 5, 1, 2);
}

// Leaves fill 8, and colour 7 when `ink` is 0.
void DrawKeyCap(int x1, int y1, int x2, int y2, int ink) {
  SetFillStyle(SolidFill, 7);
  Bar(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
  SetFillStyle(SolidFill, 15);
  SetColor(15);
  FillPoly({{x1, y1}, {x2, y1}, {x2 - 2, y1 + 2}, {x1 + 2, y1 + 2}});
  FillPoly({{x1, y1}, {x1 + 2, y1 + 2}, {x1 + 2, y2 - 2}, {x1, y2}});
  SetFillStyle(SolidFill, ink);
  SetColor(ink);
  FillPoly({{x2, y2}, {x1, y2}, {x1 + 2, y2 - 1}, {x2 - 2, y2 - 1}});
  Line(x1 + 1, y2, x2, y2);
  SetFillStyle(SolidFill, 8);
  SetColor(8);
  FillPoly({{x2, y1}, {x2, y2}, {x2 - 2, y2 - 2}, {x2 - 2, y1 + 2}});
  Line(x2 - 3, y2 - 2, x2 - 3, y1 + 3);
  SetColor(7);
  Line(x1, y1, x1 + 1, y1 + 1);
  if (ink != 0) SetColor(ink);  // the hatching bar goes on writing in its ink
}

void DrawEmblem() {
  SetFillStyle(SolidFill, 3);
  SetColor(3);
  FillPoly({{61, 15}, {91, 45}, {61, 75}, {31, 45}});
  FilledQuad({61, 15}, {61, 19}, {35, 45}, {31, 45}, 14);
  FilledQuad({31, 45}, {35, 45}, {61, 71}, {61, 75}, 5);
  FilledQuad({61, 75}, {61, 71}, {87, 45}, {91, 45}, 1);
  FilledQuad({91, 45}, {87, 45}, {61, 19}, {61, 15}, 2);
  SetColor(0);
  SetTextStyle(DefaultFont, HorizDir, 1);
  // Ten characters of 8 pixels from x = 21 are centred on 61, the middle of the diamond.
  OutTextXY(21, 41, "Tamik Zidu");
}

// ---- palettes ----

void SetMenuPalette() {
  // Red falls by 1 and green rises by 4 at each step: colour 1 is (62, 44, 0) and colour 5 is (58,
  // 60, 0).
  for (int i = 1; i <= 5; ++i) SetRGBPalette(i, 63 - i, 4 * i + 40, 0);
}

void SetExercisePalette() {
  SetRGBPalette(1, 0, 0, 42);
  SetRGBPalette(2, 36, 252, 36);
  SetRGBPalette(3, 0, 252, 252);
  SetRGBPalette(4, 42, 0, 0);
  SetRGBPalette(5, 176, 0, 252);
}

// ---- pointer ----

void PointerPosition(int& x, int& y) { ReadPointer(x, y); }

bool InZone(int x, int y, int left, int top, int right, int bottom) {
  return left < x && x < right && top < y && y < bottom;
}

// ---- waits ----

bool AwaitKeyOrPress(int& x, int& y) {
  ShowPointer();
  bool pressed = false;
  for (;;) {
    if (KeyPressed()) break;
    if (PointerPressed()) {
      pressed = true;
      PointerPosition(x, y);
      break;
    }
    WaitInput();
  }
  HidePointer();
  return pressed;
}

void WaitKeyOrClick(int page, const BottomBar* bar, const uint8_t* accepted,
                    platform::keys::KeySet offered, bool trap, uint8_t anyClick, uint8_t& key) {
  OfferKeys(offered);
  if (trap) InstallErrorTrap();
  StartPointerEvents();
  SetPointerPage(page);
  for (;;) {
    // Inside the loop, so keys typed ahead are dropped at the start and again after each refused
    // key or click.
    FlushKeys();
    int x = 0, y = 0;
    if (!AwaitKeyOrPress(x, y)) {
      key = ReadKey();
      // An extended key arrives as a 0 followed by its scan code.
      if (key == 0) key = ReadKey();
    } else {
      // A button found below takes precedence over this value.
      key = anyClick != 0 ? anyClick : ' ';
      const BarButton* button = bar != nullptr ? ButtonAt(*bar, x, y) : nullptr;
      if (button != nullptr) key = WaitKeyCode(button->key);
    }
    for (const uint8_t* a = accepted; *a != 0; ++a) {
      if (key == *a) {
        // The only way out, so the pointer events and the trap are always undone before the caller
        // goes on.
        StopPointerEvents();
        if (trap) LiftErrorTrap();
        return;
      }
    }
  }
}

void WaitEnter(int page, uint8_t& key) {
  static const uint8_t accepted[] = {kEnter, 0};
  key = ' ';
  // Without a bar each click becomes kEnter, the one accepted code.
  WaitKeyOrClick(page, nullptr, accepted, kTakesEnter, false, kEnter, key);
}
