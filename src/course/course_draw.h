// The drawing conventions shared by the course pages: the page background,
// the text items of a page's table, the Δ sign, braces, vector letters, the
// ≠ sign, stacked fractions, example boxes, the small coordinate plane and
// the footer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// What one row of a page's table draws.
enum class ItemKind : uint8_t {
  kText,         // text: 8x8 font, size 1
  kTitle,        // text: Triplex, size 1
  kSmall,        // text: Small font, size 3
  kDeltaX,       // the Δ sign with the letter x
  kDeltaY,       // the Δ sign with the letter y
  kVector,       // text is the letter, with the vector mark at the standard offsets
  kVectorMark,   // the marks alone: "__" at (x, y), ">" at (x2, y2)
  kNotEqual,     // the overstruck sign
  kFraction,     // text over text2, with a plain bar
  kNegFraction,  // text over text2, with the minus sign before the bar
};

// One row of a page's table: drawn at (x, y) in `colour`.
struct PageItem {
  int16_t y, x;
  int8_t colour;
  ItemKind kind;
  const char* text = nullptr;
  const char* text2 = nullptr;  // kFraction, kNegFraction: the denominator
  int16_t x2 = 0, y2 = 0;       // kVectorMark: where ">" goes
};

// Draws the items of a table whose row y is in yFrom..yTo (inclusive), in
// table order. Leaves the 8x8 font at size 1.
void DrawPageItems(const PageItem* items, size_t count, int yFrom = -32768, int yTo = 32767);

template <size_t N>
void DrawPageItems(const PageItem (&items)[N], int yFrom = -32768, int yTo = 32767) {
  DrawPageItems(items, N, yFrom, yTo);
}

// The items of a table in words, a row a line, top to bottom: on each row
// the texts in their places (a coloured word in the blank a black text keeps
// for it, a subscript after its letter), a stacked fraction said as "1 sur
// 2", Δx as "delta x", the overstruck sign as "différent de", a vector by
// its letter.
std::string SpokenPageItems(const PageItem* items, size_t count);

template <size_t N>
std::string SpokenPageItems(const PageItem (&items)[N]) {
  return SpokenPageItems(items, N);
}

// Colour 0; the whole screen grey; the page area in colour 10.
void DrawPageBackground();

// The Δ sign at (x, y) in the current colour, then `letter` in the Small
// font size 4 at (x + 8, y); back to the 8x8 font size 1.
void DrawDelta(int x, int y, const char* letter);

// A left curly brace of half-height h around row y, pointing left at
// (x - r, y), in the current colour; then the 8x8 font size 1.
void DrawBrace(int x, int y, int h, int r);

// The letter at (x, y) with "__" at (x - 4, y - 11) and ">" at (x + 5, y - 7).
void DrawVectorLetter(int x, int y, const char* letter);

// "=" at (x, y) and (x + 4, y), "/" at (x + 3, y).
void DrawNotEqual(int x, int y);

// n at (x, y - 5), d at (x, y + 5), "-" at (x - 3, y), and "- -" (with a
// minus sign) or "  -" at (x - 14, y).
void DrawStackedFraction(int x, int y, const char* n, const char* d, bool negative);

// The white box of an example at rows top..bottom, with "Exemple N"
// underlined at its top left.
void DrawExampleBox(int top, int bottom, int number);

// The small coordinate plane with top `top` (x 100..250, 110 rows), its grid,
// axes (colour 12) and unit vectors (colour 4). Origin (175, top + 55); one
// unit is 15 pixels right and 11 up.
void DrawMiniPlane(int top, int fill = 7);
// Just the unit vectors of a small plane (pages that draw them last).
void DrawMiniPlaneUnitVectors(int top);

// The bottom bar of every page, with its key caps and the page number.
void DrawCourseFooter(int number);
