// The three screen fonts, drawn from the glyph tables fontgen generates.
// Hershey font acknowledgement and font sources: src/platform/gfx/FONTS-LICENSE.txt.
#include "platform/gfx/fonts.h"

#include <algorithm>
#include <cstdlib>

#include "platform/gfx/font_data.h"

namespace platform {
namespace {

int ClampSize(int size) { return std::clamp(size, 1, 10); }

// n * num / den rounded to the nearest integer, halves away from zero.
int RoundedRatio(long long n, long long num, long long den) {
  const long long p = n * num;
  const long long q = (std::llabs(p) * 2 + den) / (2 * den);
  return static_cast<int>(p < 0 ? -q : q);
}

class BitmapFont : public Font {
 public:
  int CharWidth(uint8_t, int size) const override { return 8 * ClampSize(size); }
  int Height(int size) const override { return 8 * ClampSize(size); }
  void DrawChar(uint8_t c, int x, int y, int size, GlyphPainter& painter) const override {
    const int n = ClampSize(size);
    const uint8_t* rows = font_data::kBitmapGlyphs[c];
    // Each run of set bits of a glyph row is n rows of n pixels per bit.
    for (int gy = 0; gy < 8; ++gy) {
      const unsigned bits = rows[gy];
      for (int gx = 0; gx < 8;) {
        if ((bits & (0x80u >> gx)) == 0) {
          ++gx;
          continue;
        }
        int end = gx;
        while (end + 1 < 8 && (bits & (0x80u >> (end + 1))) != 0) ++end;
        for (int dy = 0; dy < n; ++dy)
          painter.Span(x + n * gx, x + n * (end + 1) - 1, y + n * gy + dy);
        gx = end + 1;
      }
    }
  }
};

// Magnification of the stroked fonts by size, in thousandths of size 4.
// Like the BGI steps, but smaller at sizes 1 and 2 and at 6, so that the
// program's titles and graduations fit where its screens put them.
constexpr int kSizeScale[10] = {375, 550, 750, 1000, 1333, 1400, 2000, 2500, 3000, 4000};

// The gap between the top of the cell and the top of the capitals, in tenths
// of a font unit (about 2 pixels at Triplex size 4).
constexpr int kTopGapTenths = 14;

class StrokeFont : public Font {
 public:
  // xScale, yScale: pixels per font unit at size 4, in thousandths;
  // blankUnits: the advance of a blank in font units (0: the font's own).
  StrokeFont(const font_data::StrokeFontData& data, int xScale, int yScale, int blankUnits = 0)
      : data_(data), xScale_(xScale), yScale_(yScale), blankUnits_(blankUnits) {}

  int CharWidth(uint8_t c, int size) const override {
    const font_data::StrokeGlyph& g = data_.glyphs[c];
    if (g.count == 0 && blankUnits_ > 0)
      return ScaleX(blankUnits_, size);  // blanks and shapeless codes
    return ScaleX(g.right - g.left, size);
  }

  int Height(int size) const override { return ScaleY(data_.descenderBottom - data_.capTop, size); }

  void DrawChar(uint8_t c, int x, int y, int size, GlyphPainter& painter) const override {
    const font_data::StrokeGlyph& g = data_.glyphs[c];
    bool penDown = false;
    int px = 0, py = 0;
    for (int i = 0; i < g.count; ++i) {
      const font_data::StrokePoint& p = data_.points[g.first + i];
      if (p.x == font_data::kPenUp) {
        penDown = false;
        continue;
      }
      const int sx = x + ScaleX(p.x - g.left, size);
      const int sy =
          y + RoundedRatio(10LL * (p.y - data_.capTop) + kTopGapTenths,
                           static_cast<long long>(yScale_) * kSizeScale[ClampSize(size) - 1],
                           10LL * 1000 * 1000);
      const bool lone =
          penDown ? false
                  : (i + 1 == g.count || data_.points[g.first + i + 1].x == font_data::kPenUp);
      if (penDown) painter.Stroke(px, py, sx, sy);
      if (lone) painter.Stroke(sx, sy, sx, sy);
      px = sx;
      py = sy;
      penDown = true;
    }
  }

 private:
  int ScaleX(int units, int size) const {
    return RoundedRatio(units, static_cast<long long>(xScale_) * kSizeScale[ClampSize(size) - 1],
                        1000LL * 1000);
  }
  int ScaleY(int units, int size) const {
    return RoundedRatio(units, static_cast<long long>(yScale_) * kSizeScale[ClampSize(size) - 1],
                        1000LL * 1000);
  }

  const font_data::StrokeFontData& data_;
  int xScale_, yScale_;
  int blankUnits_;
};

}  // namespace

const Font& GetFont(int id) {
  // Size 4 scales: Triplex capitals 29-30 pixels tall and narrower than the
  // Hershey design (like the BGI Triplex); Small digits 5-6 pixels tall at
  // size 2.
  static const BitmapFont bitmap{};
  static const StrokeFont triplex(font_data::kTriplex, 920, 1400);
  // The Small font's blank is narrower than the Hershey one, so that the
  // subscripts the course pages place with blanks fall under their letters.
  static const StrokeFont small(font_data::kSmall, 380, 405, 13);
  switch (id) {
    case kTriplexFont:
      return triplex;
    case kSmallFont:
      return small;
    default:
      return bitmap;
  }
}

int TextWidth(const Font& f, const std::string& cp437, int size) {
  int width = 0;
  for (char ch : cp437) width += f.CharWidth(static_cast<uint8_t>(ch), size);
  return width;
}

}  // namespace platform
