// The glyph tables of the screen fonts, written at build time by
// tools/fontgen into font_data.cpp. Only fonts.cpp and fontgen use this.
#pragma once

#include <cstdint>

namespace platform {
namespace font_data {

// 8x8 bitmap font: one byte per row, top row first, bit 7 the leftmost pixel.
extern const uint8_t kBitmapGlyphs[256][8];

// Stroked fonts, in Hershey font units: x grows to the right, y downwards.
// A glyph is a run of points in the font's point table; consecutive points are
// joined by strokes, and a point whose x is kPenUp lifts the pen.
constexpr int8_t kPenUp = -128;

struct StrokePoint {
  int8_t x, y;
};

struct StrokeGlyph {
  int8_t left, right;  // the advance runs from left to right
  uint16_t first;      // index of the first point
  uint16_t count;      // number of points, 0 for a blank
};

struct StrokeFontData {
  const StrokeGlyph* glyphs;  // 256 glyphs, by code page 437 code
  const StrokePoint* points;
  int capTop;           // y of the top of the capitals
  int baseline;         // y of the baseline
  int descenderBottom;  // y of the bottom of the descenders
};

extern const StrokeFontData kTriplex;
extern const StrokeFontData kSmall;

}  // namespace font_data
}  // namespace platform
