// A short demonstration of the graphics and input layer, shown until the
// program's screens exist: both pages, the palette, XOR, fills, the three
// fonts. Enter turns the page, Esc ends.
#include "platform/bgi.h"
#include "shell/program.h"

namespace {

// Repaints the whole active page, so nothing drawn there earlier shows through; the caller must
// select the page first.
void DrawCardPage0() {
  SetFillStyle(SolidFill, 7);
  Bar(0, 0, 639, 349);
  SetColor(0);
  Rectangle(4, 3, 634, 345);
  for (int c = 0; c < 16; ++c) {
    SetFillStyle(SolidFill, c);
    // The swatches are 34 pixels wide with gaps of 4: colour 0 spans x 10 to 44 and colour 15
    // spans 580 to 614, short of the frame's right edge at 634.
    Bar3D(10 + 38 * c, 10, 44 + 38 * c, 40, 0, true);
  }
  SetTextStyle(DefaultFont, HorizDir, 1);
  SetColor(0);
  OutTextXY(12, 48, "Couleurs 0 à 15 — é è à ù ê â ô î ç ° ═║╔╗╚╝╦╬╣╠╩ ┼│─ █▀▄ ↑↓→←");
  SetTextStyle(DefaultFont, HorizDir, 2);
  OutTextXY(12, 62, "y = 2/3 x + 1  (8×8, taille 2)");
  SetTextStyle(TriplexFont, HorizDir, 4);
  SetColor(4);
  OutTextXY(208, 90, "VURIDI REZURUZ");
  SetTextStyle(TriplexFont, HorizDir, 1);
  SetColor(0);
  OutTextXY(20, 90, "Rappels de cours");
  SetTextStyle(SmallFont, HorizDir, 2);
  // The labels start every 20 pixels, from x = 214 for -5 to x = 414 for 5.
  for (int i = -5; i <= 5; ++i) OutTextXY(320 + 20 * i - 6, 140, std::to_string(i));
  SetTextStyle(SmallFont, HorizDir, 3);
  OutTextXY(20, 140, "Petite police 3 : abscisse");
  // Fills: solid and thin slashes, a polygon, a flood fill inside lines.
  SetFillStyle(LtSlashFill, 1);
  Bar(20, 170, 140, 250);
  SetColor(0);
  SetFillStyle(SolidFill, 2);
  FillPoly({{200, 250}, {260, 170}, {320, 250}});
  SetColor(3);
  Line(360, 170, 480, 250);
  Line(480, 250, 360, 250);
  Line(360, 250, 360, 170);
  SetFillStyle(LtSlashFill, 5);
  // The fill spreads until it meets colour 3, so the three lines must already close the triangle,
  // and the seed must lie inside it.
  FloodFill(370, 240, 3);
  SetColor(0);
  Ellipse(560, 210, 0, 360, 50, 35);
  Arc(560, 210, 30, 150, 20);
  // XOR: a line drawn twice disappears; one drawn once stays.
  SetWriteMode(XorPut);
  SetColor(15);
  Line(20, 270, 620, 300);
  Line(20, 300, 620, 270);
  Line(20, 300, 620, 270);
  // Without this, later lines would go on combining with the pixels under them.
  SetWriteMode(CopyPut);
  SetTextStyle(DefaultFont, HorizDir, 1);
  SetColor(0);
  OutTextXY(20, 320, "Page 0.  ENTREE : page suivante.   Esc : sortir.");
}

void DrawCardPage1() {
  // These five entries equal what SetMenuPalette computes for colours 1 to 5.
  SetRGBPalette(1, 62, 44, 0);
  SetRGBPalette(2, 61, 48, 0);
  SetRGBPalette(3, 60, 52, 0);
  SetRGBPalette(4, 59, 56, 0);
  SetRGBPalette(5, 58, 60, 0);
  SetFillStyle(SolidFill, 7);
  Bar(0, 0, 639, 349);
  for (int c = 1; c <= 5; ++c) {
    SetFillStyle(SolidFill, c);
    Bar(40 + 110 * (c - 1), 40, 130 + 110 * (c - 1), 150);
  }
  SetTextStyle(TriplexFont, HorizDir, 6);
  SetColor(0);
  OutTextXY(180, 180, "Tamik Zidu");
  SetTextStyle(DefaultFont, HorizDir, 1);
  OutTextXY(20, 320, "Page 1 : palette des menus.  ENTREE : page 0.   Esc : sortir.");
}

}  // namespace

// Draws both pages in full before the loop, which then only switches the visible one. Keys other
// than Enter and Esc just start another wait.
int RunProgram() {
  platform::Platform& p = platform::CurrentPlatform();
  p.InitGraph();
  SetActivePage(1);
  DrawCardPage1();
  SetActivePage(0);
  DrawCardPage0();
  int shown = 0;
  SetVisualPage(shown);
  for (;;) {
    StartPointerEvents();
    ShowPointer();
    while (!KeyPressed() && !PointerPressed()) WaitInput();
    HidePointer();
    StopPointerEvents();
    int key = ' ';
    if (KeyPressed()) {
      key = ReadKey();
      // An extended key arrives as 0 followed by its scan code, so a second read is needed to
      // consume it whole.
      if (key == 0) key = ReadKey();
    } else {
      // A click counts as Enter and turns the page.
      key = 13;
    }
    if (key == 27) break;
    if (key == 13) {
      shown = 1 - shown;
      SetVisualPage(shown);
    }
  }
  p.CloseGraph();
  return 0;
}
