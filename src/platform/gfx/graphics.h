// The software graphics of the program: two 640x350 pages of palette
// indices, 16 colours shown through 64 six-bit colour registers, and the
// drawing operations the screens use (lines, bars, polygons, flood fill,
// ellipses, images, text).
//
// All drawing state (colour, fill, write mode, text style, current position)
// lives in this one object. Every public operation clips to the screen once;
// the helpers behind it assume clipped input. Nothing here blocks or knows
// about windows: the platform presents the shown page when the program waits.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx/frame.h"
#include "platform/gfx/image.h"

namespace platform {

class TextTracer;

enum WriteMode { kCopyPut = 0, kXorPut = 1 };
enum FillStyle { kEmptyFill = 0, kSolidFill = 1, kLtSlashFill = 3 };

class Graphics {
 public:
  static constexpr int kWidth = kScreenWidth;
  static constexpr int kHeight = kScreenHeight;
  static constexpr int kPageSize = kWidth * kHeight;

  Graphics();

  // Graphics on: both pages black, page 0 drawn and shown, default registers,
  // colour 15, solid fill 15, copy mode, the 8x8 font at size 1, position 0,0.
  void Init();

  // Pages.
  void SetActivePage(int page);  // the page drawn on (0 or 1)
  void SetVisualPage(int page);  // the page shown (0 or 1)
  int ActivePage() const { return active_; }
  int VisualPage() const { return visual_; }

  // Palette. Colour index i is shown through register R(i): 0-5 -> 0-5,
  // 6 -> 20, 7 -> 7, 8-15 -> 56-63; index 0 through R(background).
  void SetRGBPalette(int reg, int r, int g, int b);  // low six bits kept
  void SetBkColor(int colour);
  int BkColor() const { return bk_; }
  // The register of colour index i, and a register's six-bit components.
  static int RegisterOf(int index);
  Rgb Register(int reg) const;
  // The 16 colours as shown, in 8-bit components.
  void ShownPalette(Rgb out[16]) const;

  // Drawing state.
  void SetColor(int colour) { colour_ = colour & 15; }
  int GetColor() const { return colour_; }
  void SetWriteMode(int mode) { writeMode_ = mode == kXorPut ? kXorPut : kCopyPut; }
  void SetFillStyle(int style, int colour);
  void SetTextStyle(int font, int direction, int size);
  int TextFont() const { return font_; }
  int TextSize() const { return textSize_; }
  void MoveTo(int x, int y) {
    cpX_ = x;
    cpY_ = y;
  }
  int GetX() const { return cpX_; }
  int GetY() const { return cpY_; }

  // Pixels.
  void PutPixel(int x, int y, int colour);
  int GetPixel(int x, int y) const;  // 0 outside the screen

  // Lines and shapes. Coordinates are inclusive.
  // Line draws every pixel from start to end exactly once, in the current
  // colour and write mode (XOR twice restores).
  void Line(int x1, int y1, int x2, int y2);
  // Rectangle: the four sides, each pixel once, in the current write mode.
  void Rectangle(int x1, int y1, int x2, int y2);
  // Bar: the filled rectangle, no outline.
  void Bar(int x1, int y1, int x2, int y2);
  // Bar3D with depth 0: the bar, then its outline in the current colour
  // (left, bottom and right sides; the top only when top is true).
  void Bar3D(int x1, int y1, int x2, int y2, int depth, bool top);
  // FillPoly: the polygon filled with the fill style, then outlined.
  void FillPoly(const std::vector<Point>& points);
  // FloodFill: fills the 4-connected area around (x, y) bounded by pixels of
  // the border colour. A Line in that colour is a closed boundary.
  void FloodFill(int x, int y, int border);
  // Ellipse: the arc from start to end degrees (counter-clockwise from the
  // positive x axis) of the ellipse with radii xr, yr; Arc: of the circle r
  // as it looks on the 4:3 screen, whose pixels are taller than wide: r
  // pixels across, r * 35 / 48 (rounded) pixels up and down.
  void Ellipse(int x, int y, int startAngle, int endAngle, int xr, int yr);
  void Arc(int x, int y, int startAngle, int endAngle, int r);

  // Images: ImageSize is the byte size a saved rectangle needs.
  static int ImageSize(int x1, int y1, int x2, int y2);
  void GetImage(int x1, int y1, int x2, int y2, Image& image) const;
  void PutImage(int x, int y, const Image& image);  // copy

  // Text, in the current text style and colour, from UTF-8.
  void OutTextXY(int x, int y, const std::string& text);
  void OutText(const std::string& text);  // at the current position, moves it
  int TextWidth(const std::string& text) const;

  // The pages themselves.
  const uint8_t* Page(int page) const { return pages_[page & 1].data(); }
  uint8_t* MutablePage(int page) { return pages_[page & 1].data(); }

  // Something changed on the shown page or in its colours since the last
  // call (for presenting only when needed).
  bool TakeShownChanged();

  // Every text drawn is told to this tracer, when set.
  void SetTracer(TextTracer* tracer) { tracer_ = tracer; }

 private:
  friend class GraphicsPainter;
  uint8_t* Row(int y) { return pages_[active_].data() + y * kWidth; }
  void PlotCopy(int x, int y, int c);    // copy, clipped
  void FillSpan(int y, int x1, int x2);  // fill pattern, clipped
  void FillRow(int y, int x1, int x2);   // fill pattern, on the screen

  void DrawLine(int x1, int y1, int x2, int y2, bool xorMode, int colour);
  void DrawEllipseArc(int x, int y, int startAngle, int endAngle, int xr, int yr);
  void Touch(int page) {
    if (page == visual_) shownChanged_ = true;
  }

  std::array<std::vector<uint8_t>, 2> pages_;
  std::array<Rgb, 64> registers_{};
  int active_ = 0, visual_ = 0;
  int bk_ = 0;
  int colour_ = 15;
  int writeMode_ = kCopyPut;
  int fillStyle_ = kSolidFill, fillColour_ = 15;
  int font_ = 0, textSize_ = 1;
  int cpX_ = 0, cpY_ = 0;
  bool shownChanged_ = true;
  TextTracer* tracer_ = nullptr;

  // The flood fill's working lists, kept from one fill to the next so that
  // a fill allocates nothing once they have grown.
  struct FloodScratch {
    struct Kept {
      int x1, x2, next;  // a filled span and the one kept before it in its row
    };
    struct Pending {
      int y, x1, x2;
    };
    std::vector<Kept> spans;
    std::vector<int> rowFirst;  // per row, the last span kept, or -1
    std::vector<Pending> stack;
  };
  FloodScratch flood_;
};

// Receives one line per text drawn.
class TextTracer {
 public:
  virtual ~TextTracer() = default;
  virtual void Text(int page, int x, int y, int font, int size, int colour,
                    const std::string& utf8) = 0;
};

}  // namespace platform
