#include "platform/gfx/graphics.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "platform/gfx/cp437.h"
#include "platform/gfx/fonts.h"

namespace platform {

namespace {

// The 64 registers of the standard palette: each component is two bits, a
// strong one (bits 2, 1, 0 for red, green, blue) and a weak one (bits 5, 4, 3).
Rgb DefaultRegister(int reg) {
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
  const double lo[2] = {-4.0, -4.0};
  const double hi[2] = {Graphics::kWidth + 3.0, Graphics::kHeight + 3.0};
  double t0 = 0.0, t1 = 1.0;
  const double d[2] = {x2 - x1, y2 - y1};
  const double p[2] = {x1, y1};
  for (int axis = 0; axis < 2; ++axis) {
    if (d[axis] == 0.0) {
      if (p[axis] < lo[axis] || p[axis] > hi[axis]) return false;
      continue;
    }
    double ta = (lo[axis] - p[axis]) / d[axis];
    double tb = (hi[axis] - p[axis]) / d[axis];
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
    if (t0 > t1) return false;
  }
  const double nx1 = x1 + t0 * d[0], ny1 = y1 + t0 * d[1];
  const double nx2 = x1 + t1 * d[0], ny2 = y1 + t1 * d[1];
  x1 = nx1;
  y1 = ny1;
  x2 = nx2;
  y2 = ny2;
  return true;
}

}  // namespace

// Draws glyphs into the active page in the current colour, copy mode.
class GraphicsPainter : public GlyphPainter {
 public:
  explicit GraphicsPainter(Graphics& g) : g_(g) {}
  void Dot(int x, int y) override { g_.PlotCopy(x, y, g_.colour_); }
  void Span(int x1, int x2, int y) override {
    if (y < 0 || y >= Graphics::kHeight) return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, Graphics::kWidth - 1);
    if (x1 <= x2) std::memset(g_.Row(y) + x1, g_.colour_, static_cast<size_t>(x2 - x1 + 1));
  }
  void Stroke(int x1, int y1, int x2, int y2) override {
    g_.DrawLine(x1, y1, x2, y2, false, g_.colour_);
  }

 private:
  Graphics& g_;
};

Graphics::Graphics() {
  for (auto& page : pages_) page.assign(kPageSize, 0);
  Init();
}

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
  if (reg < 0 || reg > 63) return;
  registers_[reg] =
      Rgb{static_cast<uint8_t>(r & 63), static_cast<uint8_t>(g & 63), static_cast<uint8_t>(b & 63)};
  shownChanged_ = true;
}

void Graphics::SetBkColor(int colour) {
  bk_ = colour & 15;
  shownChanged_ = true;
}

Rgb Graphics::Register(int reg) const { return registers_[reg & 63]; }

void Graphics::ShownPalette(Rgb out[16]) const {
  auto widen = [](uint8_t v) { return static_cast<uint8_t>((v * 255 + 31) / 63); };
  for (int i = 0; i < 16; ++i) {
    const Rgb& c = registers_[RegisterOf(i == 0 ? bk_ : i)];
    out[i] = Rgb{widen(c.r), widen(c.g), widen(c.b)};
  }
}

void Graphics::SetFillStyle(int style, int colour) {
  fillStyle_ =
      (style == kSolidFill || style == kLtSlashFill || style == kEmptyFill) ? style : kSolidFill;
  fillColour_ = colour & 15;
}

void Graphics::SetTextStyle(int font, int /*direction*/, int size) {
  font_ = (font == kTriplexFont || font == kSmallFont) ? font : kDefaultFont;
  textSize_ = std::clamp(size, 1, 10);
}

bool Graphics::TakeShownChanged() {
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
  return pages_[active_][y * kWidth + x];
}

void Graphics::PlotCopy(int x, int y, int c) {
  if (OnScreen(x, y)) Row(y)[x] = static_cast<uint8_t>(c);
}

void Graphics::FillRow(int y, int x1, int x2) {
  uint8_t* row = Row(y);
  const size_t n = static_cast<size_t>(x2 - x1 + 1);
  switch (fillStyle_) {
    case kSolidFill:
      std::memset(row + x1, fillColour_, n);
      break;
    case kLtSlashFill: {
      // Row y of the pattern has the one pixel x mod 8 = 7 - y mod 8.
      std::memset(row + x1, 0, n);
      const int k = 7 - (y & 7);
      for (int x = x1 + ((k - x1) & 7); x <= x2; x += 8) row[x] = static_cast<uint8_t>(fillColour_);
      break;
    }
    default:
      std::memset(row + x1, 0, n);
      break;
  }
}

void Graphics::FillSpan(int y, int x1, int x2) {
  if (y < 0 || y >= kHeight) return;
  x1 = std::max(x1, 0);
  x2 = std::min(x2, kWidth - 1);
  if (x1 <= x2) FillRow(y, x1, x2);
}

// ---- lines ----------------------------------------------------------------

void Graphics::DrawLine(int x1, int y1, int x2, int y2, bool xorMode, int colour) {
  // The same pixels whichever end the line starts from.
  if (x2 < x1 || (x2 == x1 && y2 < y1)) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  long long ldx = static_cast<long long>(x2) - x1;
  long long ldy = std::llabs(static_cast<long long>(y2) - y1);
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
  // The pixels are those of the usual integer walk from (x1, y1): along the
  // major axis step k = 0..major, the minor axis has moved
  // floor((2 minor k + major) / (2 major)). The steps on the screen form one
  // run, found here at once; only those are walked.
  const long long dx = x2 - x1;  // >= 0
  const long long dy = std::llabs(static_cast<long long>(y2) - y1);
  const int sy = y1 < y2 ? 1 : -1;
  const bool xMajor = dx >= dy;
  const long long major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
  // The range of steps k and of minor moves j that keep each coordinate on
  // the screen.
  long long kLo, kHi, jLo, jHi;
  const long long yLo =
      sy > 0 ? -static_cast<long long>(y1) : static_cast<long long>(y1) - (kHeight - 1);
  const long long yHi = sy > 0 ? static_cast<long long>(kHeight - 1) - y1 : y1;
  if (xMajor) {
    kLo = std::max(0LL, -static_cast<long long>(x1));
    kHi = std::min(major, static_cast<long long>(kWidth - 1) - x1);
    jLo = std::max(0LL, yLo);
    jHi = yHi;
  } else {
    kLo = std::max(0LL, yLo);
    kHi = std::min(major, yHi);
    jLo = std::max(0LL, -static_cast<long long>(x1));
    jHi = static_cast<long long>(kWidth - 1) - x1;
  }
  if (jHi < jLo || kHi < kLo) return;
  if (jLo > 0) {
    if (minor == 0) return;
    // The first step whose minor move reaches jLo.
    const long long num = 2 * major * jLo - major;
    kLo = std::max(kLo, (num + 2 * minor - 1) / (2 * minor));
  }
  if (minor > 0) {
    // The last step whose minor move stays within jHi.
    kHi = std::min(kHi, (2 * major * jHi + major - 1) / (2 * minor));
  }
  if (kHi < kLo) return;
  const uint8_t c = static_cast<uint8_t>(colour & 15);
  const long long twoMajor = 2 * major, twoMinor = 2 * minor;
  long long num = twoMinor * kLo + major;
  long long j = major > 0 ? num / twoMajor : 0;
  long long rem = major > 0 ? num % twoMajor : 0;
  uint8_t* page = pages_[active_].data();
  int x, y, stepX, stepY, minorX, minorY;
  if (xMajor) {
    x = static_cast<int>(x1 + kLo);
    y = static_cast<int>(y1 + sy * j);
    stepX = 1;
    stepY = 0;
    minorX = 0;
    minorY = sy;
  } else {
    x = static_cast<int>(x1 + j);
    y = static_cast<int>(y1 + sy * kLo);
    stepX = 0;
    stepY = sy;
    minorX = 1;
    minorY = 0;
  }
  uint8_t* p = page + static_cast<std::ptrdiff_t>(y) * kWidth + x;
  const std::ptrdiff_t step = stepY * kWidth + stepX, minorStep = minorY * kWidth + minorX;
  for (long long k = kLo;; ++k) {
    *p = xorMode ? static_cast<uint8_t>((*p ^ c) & 15) : c;
    if (k == kHi) break;
    p += step;
    rem += twoMinor;
    if (rem >= twoMajor) {
      rem -= twoMajor;
      p += minorStep;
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
  if (y2 == y1) return;
  DrawLine(x1, y2, x2, y2, xorMode, colour_);
  if (y2 - y1 < 2) return;
  DrawLine(x1, y1 + 1, x1, y2 - 1, xorMode, colour_);
  if (x2 != x1) DrawLine(x2, y1 + 1, x2, y2 - 1, xorMode, colour_);
}

// ---- filled shapes --------------------------------------------------------

void Graphics::Bar(int x1, int y1, int x2, int y2) {
  Touch(active_);
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  y1 = std::max(y1, 0);
  y2 = std::min(y2, kHeight - 1);
  x1 = std::max(x1, 0);
  x2 = std::min(x2, kWidth - 1);
  if (x1 > x2) return;
  for (int y = y1; y <= y2; ++y) FillRow(y, x1, x2);
}

void Graphics::Bar3D(int x1, int y1, int x2, int y2, int /*depth*/, bool top) {
  Bar(x1, y1, x2, y2);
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
  ymin = std::max(ymin, 0);
  ymax = std::min(ymax, kHeight - 1);
  std::vector<double> xs;
  for (int y = ymin; y <= ymax; ++y) {
    xs.clear();
    for (size_t i = 0; i < n; ++i) {
      const Point& a = points[i];
      const Point& b = points[(i + 1) % n];
      if (a.y == b.y) continue;
      const int lo = std::min(a.y, b.y), hi = std::max(a.y, b.y);
      if (y < lo || y >= hi) continue;  // half-open: each vertex counted once
      xs.push_back(a.x + static_cast<double>(y - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    std::sort(xs.begin(), xs.end());
    for (size_t i = 0; i + 1 < xs.size(); i += 2) {
      FillSpan(y, static_cast<int>(std::ceil(xs[i] - 0.5)),
               static_cast<int>(std::floor(xs[i + 1] + 0.5)));
    }
  }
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
  const uint8_t b = static_cast<uint8_t>(border);
  uint8_t* page = pages_[active_].data();
  if (page[y * kWidth + x] == b) return;
  // The area is the 4-connected run of pixels not of the border colour. It
  // is found span by span: every span filled is kept in the list of its row,
  // and a pixel is looked up there, not in the page, once it may have been
  // filled; so a pattern that paints the border colour or the old colour
  // cannot mislead the fill. Filled spans wait on a stack until the rows
  // above and below them have been looked at.
  FloodScratch& s = flood_;
  s.spans.clear();
  s.stack.clear();
  s.rowFirst.assign(kHeight, -1);
  // The whole run of non-border pixels through (px, row), filled and kept.
  auto fillRun = [&](int row, int px) {
    uint8_t* r = page + row * kWidth;
    const void* left = memrchr(r, b, static_cast<size_t>(px));
    const void* right = std::memchr(r + px, b, static_cast<size_t>(kWidth - px));
    const int a = left ? static_cast<int>(static_cast<const uint8_t*>(left) - r) + 1 : 0;
    const int z = right ? static_cast<int>(static_cast<const uint8_t*>(right) - r) - 1 : kWidth - 1;
    s.spans.push_back({a, z, s.rowFirst[row]});
    s.rowFirst[row] = static_cast<int>(s.spans.size()) - 1;
    FillRow(row, a, z);
    s.stack.push_back({row, a, z});
    return z;
  };
  // The end of the kept span of `row` holding px, or -1.
  auto keptEnd = [&](int row, int px) {
    for (int i = s.rowFirst[row]; i >= 0; i = s.spans[i].next)
      if (s.spans[i].x1 <= px && px <= s.spans[i].x2) return s.spans[i].x2;
    return -1;
  };
  fillRun(y, x);
  while (!s.stack.empty()) {
    const FloodScratch::Pending span = s.stack.back();
    s.stack.pop_back();
    for (int row : {span.y - 1, span.y + 1}) {
      if (row < 0 || row >= kHeight) continue;
      const uint8_t* r = page + row * kWidth;
      for (int px = span.x1; px <= span.x2;) {
        if (r[px] == b) {
          ++px;
          continue;
        }
        const int end = keptEnd(row, px);
        px = (end >= 0 ? end : fillRun(row, px)) + 1;
      }
    }
  }
}

// ---- ellipses -------------------------------------------------------------

void Graphics::DrawEllipseArc(int cx, int cy, int startAngle, int endAngle, int xr, int yr) {
  xr = std::abs(xr);
  yr = std::abs(yr);
  if (xr > 4 * kWidth || yr > 4 * kWidth) return;
  int start = startAngle % 360;
  if (start < 0) start += 360;
  int end = endAngle - (startAngle - start);
  const bool full = endAngle - startAngle >= 360;
  if (end < start) end += 360;
  auto plot = [&](int dx, int dyUp) {
    if (!full) {
      double a = std::atan2(static_cast<double>(dyUp) * std::max(xr, 1),
                            static_cast<double>(dx) * std::max(yr, 1)) *
                 180.0 / M_PI;
      if (a < 0) a += 360.0;
      const bool inside = (a >= start - 1e-9 && a <= end + 1e-9) ||
                          (a + 360.0 >= start - 1e-9 && a + 360.0 <= end + 1e-9);
      if (!inside) return;
    }
    PlotCopy(cx + dx, cy - dyUp, colour_);
  };
  // Integer ellipse walk over one quadrant, mirrored into the four.
  long long a = xr, b = yr;
  long long px = -a, py = 0;
  long long e2 = b, ddx = (1 + 2 * px) * e2 * e2, ddy = px * px, err = ddx + ddy;
  do {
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
  return 4 + w * h;
}

void Graphics::GetImage(int x1, int y1, int x2, int y2, Image& image) const {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  image.width = x2 - x1 + 1;
  image.height = y2 - y1 + 1;
  image.pixels.assign(static_cast<size_t>(image.width) * image.height, 0);
  // Pixels off the screen read as 0.
  const int cx1 = std::max(x1, 0), cx2 = std::min(x2, kWidth - 1);
  if (cx1 > cx2) return;
  const uint8_t* page = pages_[active_].data();
  for (int y = std::max(y1, 0); y <= std::min(y2, kHeight - 1); ++y)
    std::memcpy(&image.pixels[static_cast<size_t>(y - y1) * image.width + (cx1 - x1)],
                page + y * kWidth + cx1, static_cast<size_t>(cx2 - cx1 + 1));
}

void Graphics::PutImage(int x, int y, const Image& image) {
  Touch(active_);
  const int cx1 = std::max(x, 0), cx2 = std::min(x + image.width - 1, kWidth - 1);
  if (cx1 > cx2) return;
  for (int iy = std::max(0, -y); iy < image.height && y + iy < kHeight; ++iy)
    std::memcpy(Row(y + iy) + cx1, &image.pixels[static_cast<size_t>(iy) * image.width + (cx1 - x)],
                static_cast<size_t>(cx2 - cx1 + 1));
}

// ---- text -----------------------------------------------------------------

void Graphics::OutTextXY(int x, int y, const std::string& text) {
  Touch(active_);
  const std::string cp = Utf8ToCp437(text);
  const Font& font = GetFont(font_);
  GraphicsPainter painter(*this);
  int px = x;
  for (unsigned char c : cp) {
    font.DrawChar(c, px, y, textSize_, painter);
    px += font.CharWidth(c, textSize_);
  }
  if (tracer_) tracer_->Text(active_, x, y, font_, textSize_, colour_, text);
}

void Graphics::OutText(const std::string& text) {
  OutTextXY(cpX_, cpY_, text);
  cpX_ += TextWidth(text);
}

int Graphics::TextWidth(const std::string& text) const {
  return platform::TextWidth(GetFont(font_), Utf8ToCp437(text), textSize_);
}

}  // namespace platform
