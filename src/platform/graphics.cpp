/*
 * Draws into two pages of one byte per pixel and keeps the registers that turn those bytes into
 * shown colours. A public drawing call marks the shown page as changed when it is also the active
 * one, even if clipping then leaves nothing to draw. The pixels go to the active page through
 * DrawLine, FillSpan or PlotCopy, which drop what lies off the screen; FloodFill writes to the
 * page itself after its own bounds tests. Line and Rectangle follow the write mode, while bars,
 * polygons, ellipses, images and text overwrite.
 */
#include "platform/graphics.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/cp437.h"
#include "platform/fonts.h"

namespace platform {

namespace {

// The 64 registers of the standard palette: each component is two bits, a
// strong one (bits 2, 1, 0 for red, green, blue) and a weak one (bits 5, 4, 3).
Rgb DefaultRegister(int reg) {
  // The strong bit counts 2 and the weak bit 1, giving levels 0, 21, 42 or 63. Register 20 (binary
  // 010100) has strong red and weak green, so it becomes 42, 21, 0.
  auto level = [reg](int strongBit, int weakBit) {
    int v = ((reg >> strongBit) & 1) * 2 + ((reg >> weakBit) & 1);
    return static_cast<uint8_t>(v * 21);
  };
  return Rgb{level(2, 5), level(1, 4), level(0, 3)};
}

bool OnScreen(int x, int y) {
  return x >= 0 && y >= 0 && x < Graphics::kWidth && y < Graphics::kHeight;
}

// Far beyond the screen a line is first cut down to a box around it, so
// that a wild coordinate never costs more than a few thousand steps.
bool CutLongLine(double& x1, double& y1, double& x2, double& y2) {
  // The box is a few pixels larger than the screen, so that an end cut at its edge is still off
  // the screen after rounding.
  const double lo[2] = {-4.0, -4.0};
  const double hi[2] = {Graphics::kWidth + 3.0, Graphics::kHeight + 3.0};
  // t0 and t1 bound the part of the line still inside the box, as fractions of the way from start
  // to end.
  double t0 = 0.0, t1 = 1.0;
  const double d[2] = {x2 - x1, y2 - y1};
  const double p[2] = {x1, y1};
  for (int axis = 0; axis < 2; ++axis) {
    // A line parallel to this axis never crosses its two edges: it lies wholly between them or
    // misses the box. Testing it here also avoids a division by zero.
    if (d[axis] == 0.0) {
      if (p[axis] < lo[axis] || p[axis] > hi[axis]) return false;
      continue;
    }
    double ta = (lo[axis] - p[axis]) / d[axis];
    double tb = (hi[axis] - p[axis]) / d[axis];
    // Going in the negative direction meets the high edge first; after the swap ta is the entry
    // and tb the exit.
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
    if (t0 > t1) return false;
  }
  // Both ends are worked out from the old start before it is overwritten. A level line from x 0 to
  // 100000 at y 10 gets t1 = 0.00643 and so ends at x 643.
  const double nx1 = x1 + t0 * d[0], ny1 = y1 + t0 * d[1];
  const double nx2 = x1 + t1 * d[0], ny2 = y1 + t1 * d[1];
  x1 = nx1; y1 = ny1; x2 = nx2; y2 = ny2;
  return true;
}

}  // namespace

// Draws glyphs into the active page in the current colour, copy mode.
class GraphicsPainter : public GlyphPainter {
 public:
  explicit GraphicsPainter(Graphics& g) : g_(g) {}
  void Dot(int x, int y) override { g_.PlotCopy(x, y, g_.colour_); }
  void Stroke(int x1, int y1, int x2, int y2) override {
    // Strokes pass false for XOR, so letters whose strokes cross do not erase themselves there,
    // whatever the write mode.
    g_.DrawLine(x1, y1, x2, y2, false, g_.colour_);
  }

 private:
  Graphics& g_;
};

Graphics::Graphics() {
  // The pages get their size once, here. Init only refills them, so pointers from Page and
  // MutablePage stay valid across it.
  for (auto& page : pages_) page.assign(kPageSize, 0);
  Init();
}

// Resets the drawing state but leaves the tracer set, so tracing goes on across a restart of the
// graphics.
void Graphics::Init() {
  for (auto& page : pages_) std::fill(page.begin(), page.end(), 0);
  for (int reg = 0; reg < 64; ++reg) registers_[reg] = DefaultRegister(reg);
  active_ = visual_ = 0;
  bk_ = 0;
  colour_ = 15;
  writeMode_ = kCopyPut;
  fillStyle_ = kSolidFill;
  fillColour_ = 15;
  font_ = 0;
  textSize_ = 1;
  cpX_ = cpY_ = 0;
  shownChanged_ = true;
}

void Graphics::SetActivePage(int page) { active_ = page & 1; }

void Graphics::SetVisualPage(int page) {
  // The comparison must come before the assignment: showing the page already shown is no change.
  if (visual_ != (page & 1)) shownChanged_ = true;
  visual_ = page & 1;
}

int Graphics::RegisterOf(int index) {
  index &= 15;
  if (index <= 5) return index;
  if (index == 6) return 20;
  if (index == 7) return 7;
  return 48 + index;  // 8..15 -> 56..63
}

void Graphics::SetRGBPalette(int reg, int r, int g, int b) {
  // A register out of range is ignored here, whereas Register wraps its argument into 0 to 63.
  if (reg < 0 || reg > 63) return;
  registers_[reg] = Rgb{static_cast<uint8_t>(r & 63), static_cast<uint8_t>(g & 63),
                        static_cast<uint8_t>(b & 63)};
  shownChanged_ = true;
}

void Graphics::SetBkColor(int colour) {
  // Pixels of index 0 stay 0 in the pages; only the register they are shown through changes, so
  // both pages follow at once.
  bk_ = colour & 15;
  shownChanged_ = true;
}

Rgb Graphics::Register(int reg) const { return registers_[reg & 63]; }

void Graphics::ShownPalette(Rgb out[16]) const {
  // Scales 0-63 to 0-255 with rounding: 21 gives 85, 42 gives 170 and 63 gives 255.
  auto widen = [](uint8_t v) { return static_cast<uint8_t>((v * 255 + 31) / 63); };
  for (int i = 0; i < 16; ++i) {
    const Rgb& c = registers_[RegisterOf(i == 0 ? bk_ : i)];
    out[i] = Rgb{widen(c.r), widen(c.g), widen(c.b)};
  }
}

void Graphics::SetFillStyle(int style, int colour) {
  // An unknown style falls back to solid, so FillColourAt only meets the three styles listed here.
  fillStyle_ = (style == kSolidFill || style == kLtSlashFill || style == kEmptyFill)
                   ? style
                   : kSolidFill;
  fillColour_ = colour & 15;
}

void Graphics::SetTextStyle(int font, int /*direction*/, int size) {
  // An unknown font becomes the default one and the size is held to 1 to 10. The direction is not
  // stored, so text runs from left to right.
  font_ = (font == kTriplexFont || font == kSmallFont) ? font : kDefaultFont;
  textSize_ = std::clamp(size, 1, 10);
}

bool Graphics::TakeShownChanged() {
  // Reading the flag clears it, so a second call returns false until something changes again.
  bool changed = shownChanged_;
  shownChanged_ = false;
  return changed;
}

// ---- pixels ---------------------------------------------------------------

void Graphics::PutPixel(int x, int y, int colour) {
  Touch(active_);
  PlotCopy(x, y, colour & 15);
}

int Graphics::GetPixel(int x, int y) const {
  if (!OnScreen(x, y)) return 0;
  // Reads the active page, which need not be the one shown.
  return pages_[active_][y * kWidth + x];
}

void Graphics::Plot(int x, int y) {
  if (!OnScreen(x, y)) return;
  uint8_t& p = Row(y)[x];
  p = writeMode_ == kXorPut ? static_cast<uint8_t>((p ^ colour_) & 15)
                            : static_cast<uint8_t>(colour_);
}

void Graphics::PlotCopy(int x, int y, int c) {
  if (OnScreen(x, y)) Row(y)[x] = static_cast<uint8_t>(c);
}

uint8_t Graphics::FillColourAt(int x, int y) const {
  switch (fillStyle_) {
    case kSolidFill:
      return static_cast<uint8_t>(fillColour_);
    case kLtSlashFill:
      // The pattern hangs on screen coordinates, not on the shape, so neighbouring fills join
      // without a seam. Row 0 is coloured at x 7, 15, 23 and row 1 at x 6, 14, 22; the pixels
      // between are painted 0, not left alone.
      return (x & 7) == 7 - (y & 7) ? static_cast<uint8_t>(fillColour_) : 0;
    default:
      return 0;
  }
}

void Graphics::FillSpan(int y, int x1, int x2) {
  if (y < 0 || y >= kHeight) return;
  // Once clipped, a span wholly off one side has x1 greater than x2 and paints nothing.
  x1 = std::max(x1, 0);
  x2 = std::min(x2, kWidth - 1);
  uint8_t* row = Row(y);
  for (int x = x1; x <= x2; ++x) row[x] = FillColourAt(x, y);
}

// ---- lines ----------------------------------------------------------------

void Graphics::DrawLine(int x1, int y1, int x2, int y2, bool xorMode, int colour) {
  // The same pixels whichever end the line starts from.
  if (x2 < x1 || (x2 == x1 && y2 < y1)) {
    // Ties in the stepping below depend on the direction, so a line XORed from A to B might not be
    // erased from B to A without this fixed order.
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  // The differences are taken in 64 bits because two far-apart int coordinates could overflow an
  // int.
  long long ldx = static_cast<long long>(x2) - x1;
  long long ldy = std::llabs(static_cast<long long>(y2) - y1);
  // Cutting rounds the ends and can shift pixels slightly, so only very long lines are cut; the
  // others keep their exact ends.
  if (ldx > 70000 || ldy > 70000) {
    double fx1 = x1, fy1 = y1, fx2 = x2, fy2 = y2;
    if (!CutLongLine(fx1, fy1, fx2, fy2)) return;
    x1 = static_cast<int>(std::lround(fx1));
    y1 = static_cast<int>(std::lround(fy1));
    x2 = static_cast<int>(std::lround(fx2));
    y2 = static_cast<int>(std::lround(fy2));
  }
  // Nothing to draw when the whole line lies off one side of the screen.
  if (std::max(x1, x2) < 0 || std::min(x1, x2) >= kWidth || std::max(y1, y2) < 0 ||
      std::min(y1, y2) >= kHeight)
    return;
  const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  // Integer error stepping, with dy kept negative. From (0,0) to (3,1) err starts at 2 and the
  // pixels are (0,0), (1,0), (2,1), (3,1).
  int err = dx + dy;
  int x = x1, y = y1;
  const uint8_t c = static_cast<uint8_t>(colour & 15);
  for (;;) {
    if (OnScreen(x, y)) {
      uint8_t& p = Row(y)[x];
      p = xorMode ? static_cast<uint8_t>((p ^ c) & 15) : c;
    }
    // The test follows the plot, so the end pixel is drawn and a line of zero length gives one
    // dot.
    if (x == x2 && y == y2) break;
    // Both tests below must use the error as it was before either step, hence the copy.
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

void Graphics::Line(int x1, int y1, int x2, int y2) {
  Touch(active_);
  DrawLine(x1, y1, x2, y2, writeMode_ == kXorPut, colour_);
}

void Graphics::Rectangle(int x1, int y1, int x2, int y2) {
  Touch(active_);
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const bool xorMode = writeMode_ == kXorPut;
  DrawLine(x1, y1, x2, y1, xorMode, colour_);
  // The sides are split so that no pixel is drawn twice, since in XOR mode the second time would
  // undo the first. A rectangle one row high is a single line.
  if (y2 == y1) return;
  DrawLine(x1, y2, x2, y2, xorMode, colour_);
  // With two rows there is nothing between them; DrawLine would swap the reversed ends and draw
  // the corners again.
  if (y2 - y1 < 2) return;
  DrawLine(x1, y1 + 1, x1, y2 - 1, xorMode, colour_);
  if (x2 != x1) DrawLine(x2, y1 + 1, x2, y2 - 1, xorMode, colour_);
}

// ---- filled shapes --------------------------------------------------------

void Graphics::Bar(int x1, int y1, int x2, int y2) {
  Touch(active_);
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  // Rows are clipped before the loop so that wild coordinates cost no steps; FillSpan clips the
  // columns.
  y1 = std::max(y1, 0);
  y2 = std::min(y2, kHeight - 1);
  for (int y = y1; y <= y2; ++y) FillSpan(y, x1, x2);
}

void Graphics::Bar3D(int x1, int y1, int x2, int y2, int /*depth*/, bool top) {
  Bar(x1, y1, x2, y2);
  // Bar sorts only its own copies, and the outline needs y1 to be the upper side for the top flag
  // to mean the top.
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  DrawLine(x1, y1, x1, y2, false, colour_);
  DrawLine(x1, y2, x2, y2, false, colour_);
  DrawLine(x2, y1, x2, y2, false, colour_);
  if (top) DrawLine(x1, y1, x2, y1, false, colour_);
}

void Graphics::FillPoly(const std::vector<Point>& points) {
  Touch(active_);
  const size_t n = points.size();
  if (n == 0) return;
  int ymin = points[0].y, ymax = points[0].y;
  for (const Point& p : points) {
    ymin = std::min(ymin, p.y);
    ymax = std::max(ymax, p.y);
  }
  // Only rows on the screen are scanned, however far the points reach.
  ymin = std::max(ymin, 0);
  ymax = std::min(ymax, kHeight - 1);
  std::vector<double> xs;
  for (int y = ymin; y <= ymax; ++y) {
    xs.clear();
    for (size_t i = 0; i < n; ++i) {
      const Point& a = points[i];
      const Point& b = points[(i + 1) % n];
      // Level edges have no single crossing with a row; the outline drawn at the end covers them.
      if (a.y == b.y) continue;
      const int lo = std::min(a.y, b.y), hi = std::max(a.y, b.y);
      if (y < lo || y >= hi) continue;  // half-open: each vertex counted once
      // Where the edge meets this row: from (0,0) to (10,4), row 2 gives x = 5.
      xs.push_back(a.x + static_cast<double>(y - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    std::sort(xs.begin(), xs.end());
    // Sorted crossings are taken in pairs, inside between the first and second, outside up to the
    // third. Parts that overlap twice therefore stay unfilled.
    for (size_t i = 0; i + 1 < xs.size(); i += 2) {
      FillSpan(y, static_cast<int>(std::ceil(xs[i] - 0.5)),
               static_cast<int>(std::floor(xs[i + 1] + 0.5)));
    }
  }
  // The modulo joins the last point to the first. The outline also supplies the lowest row, which
  // the half-open test leaves out, and draws a lone point as a dot.
  for (size_t i = 0; i < n; ++i) {
    const Point& a = points[i];
    const Point& b = points[(i + 1) % n];
    DrawLine(a.x, a.y, b.x, b.y, false, colour_);
  }
}

void Graphics::FloodFill(int x, int y, int border) {
  Touch(active_);
  if (!OnScreen(x, y)) return;
  border &= 15;
  uint8_t* page = pages_[active_].data();
  if (page[y * kWidth + x] == border) return;
  // Pixels are tested against the border only before they are filled; the
  // visited map keeps filled pixels from being looked at again, so a pattern
  // that paints the border colour or the old colour cannot mislead the fill.
  std::vector<uint8_t> visited(kPageSize, 0);
  // Does no bounds test, so callers must pass coordinates on the screen.
  auto open = [&](int px, int py) {
    const int i = py * kWidth + px;
    return !visited[i] && page[i] != border;
  };
  // A list of places still to fill replaces recursion, whose depth could grow with the area.
  std::vector<Point> seeds;
  seeds.push_back({x, y});
  while (!seeds.empty()) {
    const Point s = seeds.back();
    seeds.pop_back();
    // Another run may have filled this seed since it was pushed.
    if (!open(s.x, s.y)) continue;
    int left = s.x, right = s.x;
    while (left > 0 && open(left - 1, s.y)) --left;
    while (right < kWidth - 1 && open(right + 1, s.y)) ++right;
    for (int px = left; px <= right; ++px) {
      visited[s.y * kWidth + px] = 1;
      page[s.y * kWidth + px] = FillColourAt(px, s.y);
    }
    for (int ny : {s.y - 1, s.y + 1}) {
      if (ny < 0 || ny >= kHeight) continue;
      bool inRun = false;
      for (int px = left; px <= right; ++px) {
        const bool o = open(px, ny);
        // One seed per open stretch is enough, as the seed widens to the whole stretch when
        // popped. Open pixels at 3-5 and 8-9 push only 3 and 8.
        if (o && !inRun) seeds.push_back({px, ny});
        inRun = o;
      }
    }
  }
}

// ---- ellipses -------------------------------------------------------------

void Graphics::DrawEllipseArc(int cx, int cy, int startAngle, int endAngle, int xr,
                              int yr) {
  xr = std::abs(xr);
  yr = std::abs(yr);
  // Radii above 2560 draw nothing, which bounds the length of the walk.
  if (xr > 4 * kWidth || yr > 4 * kWidth) return;
  int start = startAngle % 360;
  if (start < 0) start += 360;
  // The end moves by the same amount as the start, so the arc keeps its span: -30 to 30 becomes
  // 330 to 390.
  int end = endAngle - (startAngle - start);
  const bool full = endAngle - startAngle >= 360;
  if (end < start) end += 360;
  auto plot = [&](int dx, int dyUp) {
    if (!full) {
      // Scaling by the radii gives the angle on the circle the ellipse is stretched from, so 45
      // degrees lies at about 0.71 of both radii. Taking at least 1 keeps a zero radius from
      // cancelling the other coordinate.
      double a = std::atan2(static_cast<double>(dyUp) * std::max(xr, 1),
                            static_cast<double>(dx) * std::max(yr, 1)) *
                 180.0 / M_PI;
      if (a < 0) a += 360.0;
      // The end may lie beyond 360, so the angle is also tried one turn later: for 330 to 390, a
      // pixel at 10 degrees counts as 370. The small margin keeps exact end angles in.
      const bool inside = (a >= start - 1e-9 && a <= end + 1e-9) ||
                          (a + 360.0 >= start - 1e-9 && a + 360.0 <= end + 1e-9);
      if (!inside) return;
    }
    PlotCopy(cx + dx, cy - dyUp, colour_);
  };
  // Integer ellipse walk over one quadrant, mirrored into the four.
  long long a = xr, b = yr;
  long long px = -a, py = 0;
  // With radii up to 2560 these products pass 32 bits, hence long long.
  long long e2 = b, ddx = (1 + 2 * px) * e2 * e2, ddy = px * px, err = ddx + ddy;
  do {
    // Pixels on the axes are plotted more than once, which is harmless because PlotCopy
    // overwrites.
    plot(static_cast<int>(-px), static_cast<int>(py));
    plot(static_cast<int>(px), static_cast<int>(py));
    plot(static_cast<int>(px), static_cast<int>(-py));
    plot(static_cast<int>(-px), static_cast<int>(-py));
    e2 = 2 * err;
    if (e2 >= ddx) {
      ++px;
      err += ddx += 2 * b * b;
    }
    if (e2 <= ddy) {
      ++py;
      err += ddy += 2 * a * a;
    }
  } while (px <= 0);
  // A very narrow ellipse can reach the centre column before its full height; the rest of the tips
  // is drawn here.
  while (py++ < b) {
    plot(0, static_cast<int>(py));
    plot(0, static_cast<int>(-py));
  }
}

void Graphics::Ellipse(int x, int y, int startAngle, int endAngle, int xr, int yr) {
  Touch(active_);
  DrawEllipseArc(x, y, startAngle, endAngle, xr, yr);
}

void Graphics::Arc(int x, int y, int startAngle, int endAngle, int r) {
  Touch(active_);
  // 640x350 pixels shown at 4:3: a pixel is 48/35 times as tall as it is wide.
  const int yr = (std::abs(r) * 70 + 48) / 96;
  DrawEllipseArc(x, y, startAngle, endAngle, r, yr);
}

// ---- images ---------------------------------------------------------------

int Graphics::ImageSize(int x1, int y1, int x2, int y2) {
  const int w = std::abs(x2 - x1) + 1, h = std::abs(y2 - y1) + 1;
  // One byte per pixel plus four: (0,0) to (9,4) needs 4 + 10 * 5 = 54.
  return 4 + w * h;
}

void Graphics::GetImage(int x1, int y1, int x2, int y2, Image& image) const {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  image.width = x2 - x1 + 1;
  image.height = y2 - y1 + 1;
  // The image keeps its full size even when the rectangle leaves the screen; GetPixel supplies 0
  // for the parts outside.
  image.pixels.assign(static_cast<size_t>(image.width) * image.height, 0);
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      image.pixels[static_cast<size_t>(y - y1) * image.width + (x - x1)] =
          static_cast<uint8_t>(GetPixel(x, y));
}

void Graphics::PutImage(int x, int y, const Image& image) {
  // Pixels of colour 0 are copied like the others, so an image covers what lies under it. The
  // pixels vector must hold width * height bytes.
  Touch(active_);
  for (int iy = 0; iy < image.height; ++iy)
    for (int ix = 0; ix < image.width; ++ix)
      PlotCopy(x + ix, y + iy, image.pixels[static_cast<size_t>(iy) * image.width + ix]);
}

// ---- text -----------------------------------------------------------------

void Graphics::OutTextXY(int x, int y, const std::string& text) {
  Touch(active_);
  // The fonts are indexed by single CP437 bytes, so the text is converted before the loop walks
  // it.
  const std::string cp = Utf8ToCp437(text);
  const Font& font = GetFont(font_);
  GraphicsPainter painter(*this);
  int px = x;
  for (unsigned char c : cp) {
    font.DrawChar(c, px, y, textSize_, painter);
    px += font.CharWidth(c, textSize_);
  }
  // The tracer gets the starting x, not the advanced px, and the text as it came in UTF-8.
  if (tracer_) tracer_->Text(active_, x, y, font_, textSize_, colour_, text);
}

void Graphics::OutText(const std::string& text) {
  OutTextXY(cpX_, cpY_, text);
  // Only x moves, by the same character widths and size; there is no wrapping at the right edge.
  cpX_ += TextWidth(text);
}

int Graphics::TextWidth(const std::string& text) const {
  // The qualifier is needed: inside the class the plain name would find this method instead of the
  // free function.
  return platform::TextWidth(GetFont(font_), Utf8ToCp437(text), textSize_);
}

int Graphics::TextHeight(const std::string& /*text*/) const {
  return GetFont(font_).Height(textSize_);
}

}  // namespace platform
