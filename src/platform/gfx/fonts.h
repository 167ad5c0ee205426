// The three fonts of the screen: the 8x8 bitmap font (0), the stroked
// Triplex font (1) and the stroked Small font (2).
//
// Glyph data is generated at build time from the system's console and Hershey
// font files and compiled into the program; nothing is read at run time.
// Fonts take code page 437 codes and only describe shapes: the graphics layer
// gives them a GlyphPainter that clips and colours.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Receives what a font draws, in screen pixels, not yet clipped.
class GlyphPainter {
 public:
  virtual ~GlyphPainter() = default;
  // One pixel of a bitmap glyph.
  virtual void Dot(int x, int y) = 0;
  // A row of pixels of a bitmap glyph, x1 to x2 included.
  virtual void Span(int x1, int x2, int y) {
    for (int x = x1; x <= x2; ++x) Dot(x, y);
  }
  // One straight stroke of a stroked glyph, both end pixels included.
  virtual void Stroke(int x1, int y1, int x2, int y2) = 0;
};

enum FontId { kDefaultFont = 0, kTriplexFont = 1, kSmallFont = 2 };

class Font {
 public:
  virtual ~Font() = default;
  // Horizontal advance in pixels of code page 437 character c at size 1..10.
  virtual int CharWidth(uint8_t c, int size) const = 0;
  // Height in pixels of a line of text at size 1..10 (8*size for the bitmap
  // font; for a stroked font the distance from the top of the capitals to the
  // bottom of the descenders).
  virtual int Height(int size) const = 0;
  // Draws c with the top left of its cell at (x, y): top-left justification,
  // horizontal direction, no background.
  virtual void DrawChar(uint8_t c, int x, int y, int size, GlyphPainter& painter) const = 0;
};

// The font of a text style: 0 bitmap, 1 Triplex, 2 Small; any other id gives
// the bitmap font. Sizes outside 1..10 are taken as the nearest of them.
const Font& GetFont(int id);

// Width in pixels of a code page 437 string in font f at size.
int TextWidth(const Font& f, const std::string& cp437, int size);

}  // namespace platform
