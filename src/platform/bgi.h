// The graphics, keyboard, pointer and device routines the screens call, in
// the style of the graphics library the program was designed for. Each acts
// on the bound platform (platform/platform.h).
//
// Colours are palette indices 0..15; coordinates are screen pixels, x to the
// right, y downwards, both ends of a line or bar included. Texts are UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

using platform::Image;
using platform::Point;

enum { CopyPut = 0, XorPut = 1 };
enum { EmptyFill = 0, SolidFill = 1, LtSlashFill = 3 };
enum { DefaultFont = 0, TriplexFont = 1, SmallFont = 2 };
enum { HorizDir = 0 };

inline platform::Graphics& Gfx() { return platform::CurrentPlatform().graphics; }

// ---- pages and palette ----
inline void SetActivePage(int page) { Gfx().SetActivePage(page); }
inline void SetVisualPage(int page) { Gfx().SetVisualPage(page); }
inline void SetBkColor(int colour) { Gfx().SetBkColor(colour); }
inline void SetRGBPalette(int reg, int r, int g, int b) { Gfx().SetRGBPalette(reg, r, g, b); }

// ---- drawing state ----
inline void SetColor(int colour) { Gfx().SetColor(colour); }
inline void SetFillStyle(int style, int colour) { Gfx().SetFillStyle(style, colour); }
inline void SetWriteMode(int mode) { Gfx().SetWriteMode(mode); }
inline void SetTextStyle(int font, int direction, int size) {
  Gfx().SetTextStyle(font, direction, size);
}
inline void MoveTo(int x, int y) { Gfx().MoveTo(x, y); }

// ---- drawing ----
inline void PutPixel(int x, int y, int colour) { Gfx().PutPixel(x, y, colour); }
inline int GetPixel(int x, int y) { return Gfx().GetPixel(x, y); }
inline void Line(int x1, int y1, int x2, int y2) { Gfx().Line(x1, y1, x2, y2); }
inline void Rectangle(int x1, int y1, int x2, int y2) { Gfx().Rectangle(x1, y1, x2, y2); }
inline void Bar(int x1, int y1, int x2, int y2) { Gfx().Bar(x1, y1, x2, y2); }
inline void Bar3D(int x1, int y1, int x2, int y2, int depth, bool top) {
  Gfx().Bar3D(x1, y1, x2, y2, depth, top);
}
inline void FillPoly(const std::vector<Point>& points) { Gfx().FillPoly(points); }
inline void FloodFill(int x, int y, int border) { Gfx().FloodFill(x, y, border); }
inline void Ellipse(int x, int y, int start, int end, int xr, int yr) {
  Gfx().Ellipse(x, y, start, end, xr, yr);
}
inline void Arc(int x, int y, int start, int end, int r) { Gfx().Arc(x, y, start, end, r); }
inline int ImageSize(int x1, int y1, int x2, int y2) {
  return platform::Graphics::ImageSize(x1, y1, x2, y2);
}
inline void GetImage(int x1, int y1, int x2, int y2, Image& image) {
  Gfx().GetImage(x1, y1, x2, y2, image);
}
inline void PutImage(int x, int y, const Image& image) { Gfx().PutImage(x, y, image); }
inline void OutTextXY(int x, int y, const std::string& text) { Gfx().OutTextXY(x, y, text); }
inline void OutText(const std::string& text) { Gfx().OutText(text); }
inline int TextWidth(const std::string& text) { return Gfx().TextWidth(text); }

// ---- keyboard ----
inline bool KeyPressed() { return platform::CurrentPlatform().KeyPressed(); }
inline uint8_t ReadKey() { return platform::CurrentPlatform().ReadKey(); }
inline void FlushKeys() { platform::CurrentPlatform().FlushKeys(); }
// Says which keys the wait about to read takes (keys.h, kTakes... and
// kKeys...); the keys read are the same whoever offers them.
inline void OfferKeys(platform::keys::KeySet set) { platform::CurrentPlatform().OfferKeys(set); }

// The keys the screens name (kEnter, kEsc, kScanUp, ...).
using namespace platform::keys;

// A key read in full: a character with scan 0, or an extended key as code 0
// and its scan code, so that a letter never passes for an arrow.
inline platform::KeyStroke ReadWholeKey() {
  platform::KeyStroke key;
  key.code = ReadKey();
  if (key.code == 0) key.scan = ReadKey();
  return key;
}

// ---- pointer ----
inline void ShowPointer() { platform::CurrentPlatform().ShowPointer(); }
inline void HidePointer() { platform::CurrentPlatform().HidePointer(); }
inline void ReadPointer(int& x, int& y) { platform::CurrentPlatform().PointerPosition(x, y); }
inline void SetPointer(int x, int y) { platform::CurrentPlatform().SetPointerPosition(x, y); }
inline void SetPointerRangeX(int lo, int hi) { platform::CurrentPlatform().SetPointerRangeX(lo, hi); }
inline void SetPointerRangeY(int lo, int hi) { platform::CurrentPlatform().SetPointerRangeY(lo, hi); }
inline void SetPointerPage(int page) { platform::CurrentPlatform().SetPointerPage(page); }
inline void StartPointerEvents() { platform::CurrentPlatform().StartPointerEvents(); }
inline void StopPointerEvents() { platform::CurrentPlatform().StopPointerEvents(); }
inline bool PointerPressed() { return platform::CurrentPlatform().NextPointerPress(); }
inline bool MousePresent() { return platform::CurrentPlatform().MousePresent(); }
// Blocks until a key waits or a press is kept (the program's only wait).
inline void WaitInput() { platform::CurrentPlatform().WaitInput(); }

// ---- devices ----
inline void Delay(int ms) { platform::CurrentPlatform().Delay(ms); }
inline void Sound(int hz) { platform::CurrentPlatform().Sound(hz); }
inline void NoSound() { platform::CurrentPlatform().NoSound(); }
inline int Random(int n) { return platform::CurrentPlatform().Random(n); }
inline void Randomize() { platform::CurrentPlatform().Randomize(); }
inline platform::LocalTime ClockNow() { return platform::CurrentPlatform().Clock(); }

// ---- words for a pupil who cannot see the screen ----
// What the screen shows now (lines separated by '\n', its heading first),
// replacing what was said before; and a change, said once.
inline void Describe(const std::string& text) { platform::CurrentPlatform().Describe(text); }
inline void Announce(const std::string& text) { platform::CurrentPlatform().Announce(text); }

// ---- system-error trap ----
inline void InstallErrorTrap() { platform::CurrentPlatform().InstallErrorTrap(); }
inline void LiftErrorTrap() { platform::CurrentPlatform().LiftErrorTrap(); }
