/*
 * Draws the tables of texts and symbols that make up the course pages, with the shared shapes
 * around them, and turns the same tables into words. Drawing follows table order, so later items
 * paint over earlier ones; speaking sorts the items by row and lays each row out in character
 * cells. The helpers share the current colour and font: the symbol helpers draw in the caller's
 * colour, and text goes back to the 8x8 font at size 1 after another font is used.
 */
#include "course/course_draw.h"

#include <algorithm>
#include <string>
#include <vector>

#include "plane/spoken.h"
#include "platform/bgi.h"
#include "ui/bar.h"
#include "ui/screen.h"

void DrawPageItems(const PageItem* items, size_t count, int yFrom, int yTo) {
  for (size_t i = 0; i < count; ++i) {
    const PageItem& it = items[i];
    // A page draws its table in bands, because an example box painted later would cover its texts:
    // page 1 draws rows up to 201, then the box, then rows 202 to 322. An item outside every band
    // is spoken but not drawn.
    if (it.y < yFrom || it.y > yTo) continue;
    SetColor(it.colour);
    switch (it.kind) {
      case ItemKind::kText:
        SetTextStyle(DefaultFont, HorizDir, 1);
        OutTextXY(it.x, it.y, it.text);
        break;
      case ItemKind::kTitle:
        SetTextStyle(TriplexFont, HorizDir, 1);
        OutTextXY(it.x, it.y, it.text);
        break;
      case ItemKind::kSmall:
        SetTextStyle(SmallFont, HorizDir, 3);
        OutTextXY(it.x, it.y, it.text);
        break;
      case ItemKind::kDeltaX:
        DrawDelta(it.x, it.y, "x");
        break;
      case ItemKind::kDeltaY:
        DrawDelta(it.x, it.y, "y");
        break;
      case ItemKind::kVector:
        SetTextStyle(DefaultFont, HorizDir, 1);
        DrawVectorLetter(it.x, it.y, it.text);
        break;
      case ItemKind::kVectorMark:
        SetTextStyle(DefaultFont, HorizDir, 1);
        OutTextXY(it.x, it.y, "__");
        OutTextXY(it.x2, it.y2, ">");
        break;
      case ItemKind::kNotEqual:
        SetTextStyle(DefaultFont, HorizDir, 1);
        DrawNotEqual(it.x, it.y);
        break;
      case ItemKind::kFraction:
      case ItemKind::kNegFraction:
        SetTextStyle(DefaultFont, HorizDir, 1);
        DrawStackedFraction(it.x, it.y, it.text, it.text2, it.kind == ItemKind::kNegFraction);
        break;
    }
  }
  SetTextStyle(DefaultFont, HorizDir, 1);
}

namespace {

// The words of an item that is not a text on the line: a token put in at
// its place.
std::string ItemToken(const PageItem& it) {
  switch (it.kind) {
    case ItemKind::kTitle:
    case ItemKind::kSmall:
      return it.text;
    case ItemKind::kDeltaX:
      return "delta x";
    case ItemKind::kDeltaY:
      return "delta y";
    case ItemKind::kVector:
      return std::string("vecteur ") + it.text;
    case ItemKind::kNotEqual:
      return "différent de";
    case ItemKind::kFraction:
      return std::string(it.text) + " sur " + it.text2;
    case ItemKind::kNegFraction:
      return std::string("moins ") + it.text + " sur " + it.text2;
    // Vector marks add no words; SpokenRow drops the empty token.
    default:
      return "";
  }
}

// One row: the texts' characters in 8-pixel cells, the other items' words
// at the cell where they stand.
std::string SpokenRow(const std::vector<const PageItem*>& row) {
  std::vector<std::string> cells(100, " ");
  std::vector<std::string> tokens(100);
  for (const PageItem* it : row) {
    const size_t column = static_cast<size_t>(std::max(0, it->x / 8));
    if (column >= cells.size()) continue;
    if (it->kind != ItemKind::kText) {
      const std::string token = ItemToken(*it);
      if (!token.empty()) tokens[column] += ' ' + token + ' ';
      continue;
    }
    size_t at = column;
    const std::string text = it->text;
    // Steps by whole UTF-8 characters, the lead byte giving the length, so an accented letter
    // fills one cell as it does on screen.
    for (size_t i = 0; i < text.size() && at < cells.size(); ++at) {
      size_t n = 1;
      const unsigned char c = static_cast<unsigned char>(text[i]);
      if (c >= 0xF0)
        n = 4;
      else if (c >= 0xE0)
        n = 3;
      else if (c >= 0xC0)
        n = 2;
      const std::string ch = text.substr(i, n);
      i += n;
      // Blanks never erase a letter, so a coloured word fills the gap left for it: x 60 gives
      // column 7, inside the gap after "* Le", which starts at x 20, column 2.
      if (ch != " ") cells[at] = ch;
    }
  }
  std::string line;
  for (size_t i = 0; i < cells.size(); ++i) line += tokens[i] + cells[i];
  return SpokenText(line);
}

}  // namespace

std::string SpokenPageItems(const PageItem* items, size_t count) {
  std::vector<const PageItem*> sorted;
  for (size_t i = 0; i < count; ++i) sorted.push_back(&items[i]);
  // The sort must be stable: where two texts of one height share a cell, the later in the table
  // wins.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const PageItem* a, const PageItem* b) { return a->y < b->y; });
  std::string said;
  std::vector<const PageItem*> row;
  // A subscript stands two pixels under its letter's row: one row.
  auto flush = [&] {
    const std::string line = SpokenRow(row);
    if (!line.empty()) said += (said.empty() ? "" : "\n") + line;
    row.clear();
  };
  for (const PageItem* it : sorted) {
    // Measured from the row's first item, so close rows cannot chain: on page 7, row 279 is 2
    // below 277 but 4 below 275, and starts a new line.
    if (!row.empty() && it->y - row.front()->y > 3) flush();
    row.push_back(it);
  }
  if (!row.empty()) flush();
  return said;
}

void DrawPageBackground() {
  SetColor(0);
  ClearAll();
  SetFillStyle(SolidFill, 10);
  Bar(5, 4, 633, 329);
}

// x is the apex, not the left edge: the sign spans x - 6 to x + 6, its sides doubled for
// thickness.
void DrawDelta(int x, int y, const char* letter) {
  Line(x, y, x + 5, y + 6);
  Line(x, y + 1, x + 6, y + 6);
  Line(x + 4, y + 6, x - 4, y + 6);
  Line(x - 5, y + 6, x, y);
  Line(x - 6, y + 6, x, y + 1);
  SetTextStyle(SmallFont, HorizDir, 4);
  OutTextXY(x + 8, y, letter);
  SetTextStyle(DefaultFont, HorizDir, 1);
}

// The arcs add r beyond h at both ends, and the lower half sits 2 pixels higher than a mirror
// image would.
void DrawBrace(int x, int y, int h, int r) {
  Arc(x + r, y - h, 90, 180, r);
  Arc(x - r, y - r, 270, 360, r);
  Arc(x - r, y + r - 2, 0, 90, r);
  Arc(x + r, y + h - 2, 180, 270, r);
  Line(x, y - r, x, y - h);
  Line(x, y + r - 2, x, y + h - 2);
  SetTextStyle(DefaultFont, HorizDir, 1);
}

void DrawVectorLetter(int x, int y, const char* letter) {
  OutTextXY(x, y, letter);
  OutTextXY(x - 4, y - 11, "__");
  OutTextXY(x + 5, y - 7, ">");
}

void DrawNotEqual(int x, int y) {
  OutTextXY(x, y, "=");
  OutTextXY(x + 4, y, "=");
  OutTextXY(x + 3, y, "/");
}

void DrawStackedFraction(int x, int y, const char* n, const char* d, bool negative) {
  OutTextXY(x, y - 5, n);
  OutTextXY(x, y + 5, d);
  // The dashes at x - 3 and x + 2 overlap into one bar; the minus sign is the dash at x - 14.
  OutTextXY(x - 3, y, "-");
  OutTextXY(x - 14, y, negative ? "- -" : "  -");
}

void DrawExampleBox(int top, int bottom, int number) {
  SetColor(0);  // outlined in black whatever the page wrote last
  SetFillStyle(SolidFill, 15);
  Bar3D(20, top, 610, bottom, 0, false);
  SetColor(0);
  SetTextStyle(DefaultFont, HorizDir, 1);
  OutTextXY(25, top + 5, "Exemple " + std::to_string(number));
  // The underline fits nine 8-pixel characters, so a one-digit number.
  Line(25, top + 15, 95, top + 15);
}

void DrawMiniPlaneUnitVectors(int top) {
  const int o = top + 55;
  SetColor(4);
  Line(175, o, 190, o);
  Line(186, o - 2, 190, o);
  Line(186, o + 2, 190, o);
  Line(175, o, 175, o - 11);
  Line(172, o - 8, 175, o - 11);
  Line(178, o - 8, 175, o - 11);
}

void DrawMiniPlane(int top, int fill) {
  SetFillStyle(SolidFill, fill);
  Bar(100, top, 250, top + 110);
  SetColor(15);
  for (int i = 1; i <= 9; ++i) {
    Line(100 + 15 * i, top, 100 + 15 * i, top + 110);
    Line(100, top + 11 * i, 250, top + 11 * i);
  }
  // The axes go over the fifth grid lines. A point (X; Y) lies at (175 + 15X, top + 55 - 11Y):
  // with top 207, B(3; -1) is at (220, 273).
  SetColor(12);
  const int o = top + 55;
  Line(175, top, 175, top + 110);
  Line(100, o, 250, o);
  DrawMiniPlaneUnitVectors(top);
}

// The viewer tests clicks against this same bar.
void DrawCourseFooter(int number) { DrawBar(kCoursePageBar, number); }
