// fontgen: writes the glyph tables of the three screen fonts as C++ source.
//
//   fontgen FullGreek-VGA8.psf.gz Uni2-VGA8.psf.gz rowmant.jhf rowmans.jhf OUT.cpp
//
// The 8x8 bitmap font takes each code page 437 character from the first
// console font, through its Unicode table, and any character that font lacks
// from the second one, except the double box-drawing lines (the second font
// draws them single). The stroked fonts come from the Hershey Roman triplex
// and simplex fonts (ASCII 32-126, the degree sign), plus the accented Latin
// letters of code page 437, composed here from the base letter and an accent.
//
// Any missing or malformed input stops the tool with a message and status 1.

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/gfx/cp437.h"

namespace {

struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& file, const std::string& what) {
  throw Error(file + ": " + what);
}

// ---------------------------------------------------------------------------
// Console fonts (PSF1 / PSF2, gzip-compressed)

std::vector<uint8_t> ReadGzip(const std::string& path) {
  {
    std::ifstream probe(path, std::ios::binary);
    if (!probe) Fail(path, "cannot open the file");
  }
  gzFile f = gzopen(path.c_str(), "rb");
  if (f == nullptr) Fail(path, "cannot open the file");
  std::vector<uint8_t> data;
  std::array<uint8_t, 16384> buffer;
  for (;;) {
    const int n = gzread(f, buffer.data(), static_cast<unsigned>(buffer.size()));
    if (n < 0) {
      int code = 0;
      const std::string msg = gzerror(f, &code);
      gzclose(f);
      Fail(path, "cannot decompress (" + msg + ")");
    }
    if (n == 0) break;
    data.insert(data.end(), buffer.begin(), buffer.begin() + n);
  }
  gzclose(f);
  return data;
}

using Bitmap8 = std::array<uint8_t, 8>;

struct ConsoleFont {
  std::vector<Bitmap8> glyphs;
  std::map<char32_t, size_t> glyphOf;  // Unicode character -> glyph index
};

uint32_t Le32(const std::vector<uint8_t>& d, size_t at) {
  return d[at] | (d[at + 1] << 8) | (d[at + 2] << 16) | (static_cast<uint32_t>(d[at + 3]) << 24);
}

void ReadGlyphs(const std::string& path, const std::vector<uint8_t>& d, size_t at, size_t count,
                size_t bytesPerGlyph, ConsoleFont* font) {
  if (at + count * bytesPerGlyph > d.size()) Fail(path, "glyph data cut short");
  for (size_t g = 0; g < count; ++g) {
    Bitmap8 rows;
    std::copy_n(d.begin() + at + g * bytesPerGlyph, 8, rows.begin());
    font->glyphs.push_back(rows);
  }
}

ConsoleFont ParsePsf(const std::string& path) {
  const std::vector<uint8_t> d = ReadGzip(path);
  ConsoleFont font;
  if (d.size() >= 4 && d[0] == 0x36 && d[1] == 0x04) {
    const uint8_t mode = d[2];
    const uint8_t height = d[3];
    if (height != 8) Fail(path, "not an 8x8 font (height " + std::to_string(height) + ")");
    const size_t count = (mode & 0x01) ? 512 : 256;
    ReadGlyphs(path, d, 4, count, 8, &font);
    if ((mode & 0x06) == 0) Fail(path, "the font has no Unicode table");
    size_t at = 4 + count * 8;
    for (size_t g = 0; g < count; ++g) {
      bool inSequence = false;
      for (;;) {
        if (at + 2 > d.size()) Fail(path, "Unicode table cut short");
        const uint16_t u = static_cast<uint16_t>(d[at] | (d[at + 1] << 8));
        at += 2;
        if (u == 0xFFFF) break;
        if (u == 0xFFFE) inSequence = true;
        if (!inSequence) font.glyphOf.emplace(u, g);
      }
    }
  } else if (d.size() >= 32 && d[0] == 0x72 && d[1] == 0xB5 && d[2] == 0x4A && d[3] == 0x86) {
    const uint32_t headerSize = Le32(d, 8);
    const uint32_t flags = Le32(d, 12);
    const uint32_t count = Le32(d, 16);
    const uint32_t bytesPerGlyph = Le32(d, 20);
    const uint32_t height = Le32(d, 24);
    const uint32_t width = Le32(d, 28);
    if (width != 8 || height != 8 || bytesPerGlyph != 8) Fail(path, "not an 8x8 font");
    if (count == 0 || count > 65536 || headerSize > d.size()) Fail(path, "bad PSF2 header");
    ReadGlyphs(path, d, headerSize, count, 8, &font);
    if ((flags & 0x01) == 0) Fail(path, "the font has no Unicode table");
    size_t at = headerSize + static_cast<size_t>(count) * 8;
    for (size_t g = 0; g < count; ++g) {
      bool inSequence = false;
      for (;;) {
        if (at >= d.size()) Fail(path, "Unicode table cut short");
        const uint8_t b = d[at];
        if (b == 0xFF) {
          ++at;
          break;
        }
        if (b == 0xFE) {
          inSequence = true;
          ++at;
          continue;
        }
        // One UTF-8 character.
        size_t len = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
        if (at + len > d.size()) Fail(path, "Unicode table cut short");
        const std::string utf8(d.begin() + at, d.begin() + at + len);
        if (!platform::IsValidUtf8(utf8)) Fail(path, "bad UTF-8 in the Unicode table");
        char32_t u = len == 1 ? b : (b & (0x7F >> len));
        for (size_t k = 1; k < len; ++k) u = (u << 6) | (d[at + k] & 0x3F);
        at += len;
        if (!inSequence) font.glyphOf.emplace(u, g);
      }
    }
  } else {
    Fail(path, "not a PSF font");
  }
  if (font.glyphOf.empty()) Fail(path, "the Unicode table is empty");
  return font;
}

bool IsDoubleLine(char32_t u) { return u >= 0x2550 && u <= 0x256C; }

struct BitmapFont {
  std::array<Bitmap8, 256> glyphs{};
  std::vector<int> fromSecond, drawn, corrected, missing;
};

// Characters a console font may hold under a look-alike's code instead.
constexpr std::pair<char32_t, char32_t> kLookAlikes[] = {
    {0x25BA, 0x25B6},  // ► black right-pointing pointer: ▶ triangle
    {0x25C4, 0x25C0},  // ◄ black left-pointing pointer: ◀ triangle
};

// Our own drawings of the code page 437 characters that neither console font
// holds (₧ ⌐ ∞ ∩ ≡), so that no code shows blank.
struct DrawnGlyph {
  char32_t unicode;
  Bitmap8 rows;
};
constexpr DrawnGlyph kDrawn[] = {
    {0x20A7, {0xF8, 0xCC, 0xCC, 0xFA, 0xC6, 0xCF, 0xC6, 0xC7}},  // ₧
    {0x2310, {0x00, 0x00, 0x00, 0xFC, 0xC0, 0xC0, 0x00, 0x00}},  // ⌐
    {0x221E, {0x00, 0x00, 0x6C, 0x92, 0x92, 0x6C, 0x00, 0x00}},  // ∞
    {0x2229, {0x00, 0x78, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0x00}},  // ∩
    {0x2261, {0x00, 0xFE, 0x00, 0xFE, 0x00, 0xFE, 0x00, 0x00}},  // ≡
};

// The Greek letters of code page 437 in both console fonts are bitmaps of
// other characters (Γ shows as ├, π as ≡, Σ as ╙ ...): these drawings of ours
// replace them.
constexpr DrawnGlyph kCorrections[] = {
    {0x03B1, {0x00, 0x00, 0x76, 0xDC, 0xC8, 0xDC, 0x76, 0x00}},  // α
    {0x0393, {0xFE, 0xC6, 0xC0, 0xC0, 0xC0, 0xC0, 0xC0, 0x00}},  // Γ
    {0x03C0, {0x00, 0xFE, 0x6C, 0x6C, 0x6C, 0x6C, 0x6C, 0x00}},  // π
    {0x03A3, {0xFE, 0xC6, 0x60, 0x30, 0x60, 0xC6, 0xFE, 0x00}},  // Σ
    {0x03C3, {0x00, 0x00, 0x7E, 0xD8, 0xD8, 0xD8, 0x70, 0x00}},  // σ
    {0x03C4, {0x00, 0x76, 0xDC, 0x18, 0x18, 0x18, 0x18, 0x00}},  // τ
    {0x03A6, {0xFC, 0x30, 0x78, 0xCC, 0xCC, 0x78, 0x30, 0xFC}},  // Φ
    {0x0398, {0x38, 0x6C, 0xC6, 0xFE, 0xC6, 0x6C, 0x38, 0x00}},  // Θ
    {0x03A9, {0x38, 0x6C, 0xC6, 0xC6, 0x6C, 0x6C, 0xEE, 0x00}},  // Ω
    {0x03B4, {0x1C, 0x30, 0x18, 0x7C, 0xCC, 0xCC, 0x78, 0x00}},  // δ
    {0x03C6, {0x06, 0x0C, 0x7E, 0xDB, 0xDB, 0x7E, 0x60, 0xC0}},  // φ
    {0x03B5, {0x38, 0x60, 0xC0, 0xF8, 0xC0, 0x60, 0x38, 0x00}},  // ε
};

const DrawnGlyph* FindDrawn(const DrawnGlyph* begin, const DrawnGlyph* end, char32_t u) {
  const DrawnGlyph* d =
      std::find_if(begin, end, [&](const DrawnGlyph& g) { return g.unicode == u; });
  return d == end ? nullptr : d;
}

// The glyph of Unicode character u in font f (directly or under a
// look-alike), or nullptr.
const Bitmap8* FindGlyph(const ConsoleFont& f, char32_t u) {
  auto it = f.glyphOf.find(u);
  if (it != f.glyphOf.end()) return &f.glyphs[it->second];
  for (const auto& alike : kLookAlikes) {
    if (alike.first != u) continue;
    it = f.glyphOf.find(alike.second);
    if (it != f.glyphOf.end()) return &f.glyphs[it->second];
  }
  return nullptr;
}

BitmapFont BuildBitmapFont(const ConsoleFont& first, const ConsoleFont& second,
                           const std::string& secondPath) {
  BitmapFont out;
  for (int c = 1; c < 256; ++c) {
    if (c == 32) continue;
    const char32_t u = platform::Cp437ToUnicode(static_cast<uint8_t>(c));
    if (const DrawnGlyph* d = FindDrawn(std::begin(kCorrections), std::end(kCorrections), u)) {
      out.glyphs[c] = d->rows;
      out.corrected.push_back(c);
      continue;
    }
    if (const Bitmap8* g = FindGlyph(first, u)) {
      out.glyphs[c] = *g;
      continue;
    }
    if (const Bitmap8* g = IsDoubleLine(u) ? nullptr : FindGlyph(second, u)) {
      out.glyphs[c] = *g;
      out.fromSecond.push_back(c);
      continue;
    }
    if (const DrawnGlyph* d = FindDrawn(std::begin(kDrawn), std::end(kDrawn), u)) {
      out.glyphs[c] = d->rows;
      out.drawn.push_back(c);
    } else {
      out.missing.push_back(c);
    }
  }
  // The characters the program's texts use must all be there.
  static const char kRequired[] = u8"éèàùêâôîç°═║╔╗╚╝╦╬╣╠╩╟╫╢┼│─╤╪╧█▀▄↑↓→←";
  const std::string required = platform::Utf8ToCp437(kRequired);
  for (char ch : required) {
    const int c = static_cast<uint8_t>(ch);
    if (std::find(out.missing.begin(), out.missing.end(), c) != out.missing.end())
      Fail(secondPath, "neither console font has code page 437 character " + std::to_string(c));
  }
  return out;
}

// ---------------------------------------------------------------------------
// Hershey fonts (.jhf)

using Point = std::pair<int, int>;
using Polyline = std::vector<Point>;

struct StrokeGlyph {
  int left = 0, right = 0;
  std::vector<Polyline> lines;
  bool defined = false;
};

std::vector<StrokeGlyph> ParseJhf(const std::string& path) {
  std::ifstream in(path);
  if (!in) Fail(path, "cannot open the file");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  std::vector<StrokeGlyph> glyphs;
  size_t li = 0;
  while (li < lines.size()) {
    std::string rec = lines[li++];
    if (rec.find_first_not_of(' ') == std::string::npos) continue;
    const int lineNo = static_cast<int>(li);
    const std::string where = "line " + std::to_string(lineNo);
    if (rec.size() < 10) Fail(path, where + ": glyph record too short");
    int count = 0;
    for (int k = 5; k < 8; ++k) {
      const char ch = rec[k];
      if (ch == ' ') continue;
      if (ch < '0' || ch > '9') Fail(path, where + ": bad vertex count");
      count = count * 10 + (ch - '0');
    }
    if (count < 1) Fail(path, where + ": bad vertex count");
    const size_t need = 8 + 2 * static_cast<size_t>(count);
    while (rec.size() < need && li < lines.size()) rec += lines[li++];
    if (rec.size() < need) Fail(path, where + ": glyph record cut short");
    if (rec.find_first_not_of(' ', need) != std::string::npos)
      Fail(path, where + ": the vertex count does not match the data");
    StrokeGlyph g;
    g.defined = true;
    Polyline current;
    for (int v = 0; v < count; ++v) {
      const char cx = rec[8 + 2 * v], cy = rec[9 + 2 * v];
      if (v > 0 && cx == ' ' && cy == 'R') {
        if (!current.empty()) g.lines.push_back(current);
        current.clear();
        continue;
      }
      if (cx < '!' || cx > '~' || cy < '!' || cy > '~') Fail(path, where + ": bad coordinate");
      const int x = cx - 'R', y = cy - 'R';
      if (v == 0) {
        g.left = x;
        g.right = y;
      } else {
        current.emplace_back(x, y);
      }
    }
    if (!current.empty()) g.lines.push_back(current);
    if (g.right < g.left) Fail(path, where + ": bad glyph bounds");
    glyphs.push_back(std::move(g));
  }
  if (glyphs.size() < 95)
    Fail(path, "only " + std::to_string(glyphs.size()) + " glyphs; expected ASCII 32-126");
  return glyphs;
}

enum Accent { kAcute, kGrave, kCircumflex, kDiaeresis, kRing, kTilde, kCedilla };

// The Latin letters with a diacritic that code page 437 holds.
struct Composition {
  char32_t unicode;
  char base;
  Accent accent;
};
constexpr Composition kCompositions[] = {
    {U'Ç', 'C', kCedilla},    {U'ü', 'u', kDiaeresis}, {U'é', 'e', kAcute},
    {U'â', 'a', kCircumflex}, {U'ä', 'a', kDiaeresis}, {U'à', 'a', kGrave},
    {U'å', 'a', kRing},       {U'ç', 'c', kCedilla},   {U'ê', 'e', kCircumflex},
    {U'ë', 'e', kDiaeresis},  {U'è', 'e', kGrave},     {U'ï', 'i', kDiaeresis},
    {U'î', 'i', kCircumflex}, {U'ì', 'i', kGrave},     {U'Ä', 'A', kDiaeresis},
    {U'Å', 'A', kRing},       {U'É', 'E', kAcute},     {U'ô', 'o', kCircumflex},
    {U'ö', 'o', kDiaeresis},  {U'ò', 'o', kGrave},     {U'û', 'u', kCircumflex},
    {U'ù', 'u', kGrave},      {U'ÿ', 'y', kDiaeresis}, {U'Ö', 'O', kDiaeresis},
    {U'Ü', 'U', kDiaeresis},  {U'á', 'a', kAcute},     {U'í', 'i', kAcute},
    {U'ó', 'o', kAcute},      {U'ú', 'u', kAcute},     {U'ñ', 'n', kTilde},
    {U'Ñ', 'N', kTilde},
};

// Accent shapes in font units, drawn with (0, 0) at the middle of the bottom
// of the accent (for the cedilla: the middle of the bottom of the letter).
// Above the letters they are 5 units tall; over capitals they are flattened.
// The triplex ones are doubled by a copy shifted one unit, to match the
// weight of the triplex strokes.
std::vector<Polyline> AccentShape(Accent a, bool heavy) {
  std::vector<Polyline> s;
  const auto dot = [&](int x, int y) {
    if (heavy)
      s.push_back({{x - 1, y - 1},
                   {x + 1, y - 1},
                   {x + 1, y + 1},
                   {x - 1, y + 1},
                   {x - 1, y - 1},
                   {x + 1, y + 1}});
    else
      s.push_back({{x, y - 1}, {x - 1, y}, {x, y + 1}, {x + 1, y}, {x, y - 1}});
  };
  switch (a) {
    case kAcute:
      s.push_back({{-2, 0}, {3, -5}});
      if (heavy) s.push_back({{-1, 0}, {4, -5}});
      break;
    case kGrave:
      s.push_back({{2, 0}, {-3, -5}});
      if (heavy) s.push_back({{1, 0}, {-4, -5}});
      break;
    case kCircumflex:
      s.push_back({{-5, 0}, {0, -5}, {5, 0}});
      if (heavy) s.push_back({{-4, 0}, {0, -4}, {4, 0}});
      break;
    case kDiaeresis:
      dot(-4, -2);
      dot(4, -2);
      break;
    case kRing:
      s.push_back(
          {{-1, -5}, {1, -5}, {2, -4}, {2, -1}, {1, 0}, {-1, 0}, {-2, -1}, {-2, -4}, {-1, -5}});
      if (heavy) s.push_back({{-1, -4}, {1, -4}, {1, -1}, {-1, -1}, {-1, -4}});
      break;
    case kTilde:
      s.push_back({{-5, -1}, {-4, -3}, {-2, -4}, {2, -1}, {4, -2}, {5, -4}});
      if (heavy) s.push_back({{-5, 0}, {-4, -2}, {-2, -3}, {2, 0}, {4, -1}, {5, -3}});
      break;
    case kCedilla:
      s.push_back({{0, 0}, {0, 2}, {2, 2}, {3, 3}, {3, 4}, {2, 5}, {-1, 5}});
      if (heavy) s.push_back({{1, 0}, {1, 2}});
      break;
  }
  return s;
}

struct StrokeFont {
  std::array<StrokeGlyph, 256> glyphs;
  int capTop = 0, baseline = 0, descenderBottom = 0;
};

void InkBounds(const StrokeGlyph& g, int* minX, int* maxX, int* minY, int* maxY) {
  *minX = *minY = 1000;
  *maxX = *maxY = -1000;
  for (const Polyline& l : g.lines)
    for (const Point& p : l) {
      *minX = std::min(*minX, p.first);
      *maxX = std::max(*maxX, p.first);
      *minY = std::min(*minY, p.second);
      *maxY = std::max(*maxY, p.second);
    }
}

StrokeFont BuildStrokeFont(const std::vector<StrokeGlyph>& hershey, const std::string& path,
                           bool heavy) {
  StrokeFont f;
  for (int c = 32; c <= 126; ++c) f.glyphs[c] = hershey[c - 32];
  int x0, x1, y0, y1;
  InkBounds(f.glyphs['H'], &x0, &x1, &y0, &y1);
  f.capTop = y0;
  f.baseline = y1;
  InkBounds(f.glyphs['p'], &x0, &x1, &y0, &y1);
  f.descenderBottom = y1;
  InkBounds(f.glyphs['x'], &x0, &x1, &y0, &y1);
  const int xHeightTop = y0;
  if (!(f.capTop < xHeightTop && xHeightTop < f.baseline && f.baseline < f.descenderBottom))
    Fail(path, "the letters H, x and p do not have the usual shapes");

  // The 96th glyph of the Roman fonts is the degree sign; without it, a circle.
  const int degree = platform::UnicodeToCp437(U'°');
  if (hershey.size() > 95) {
    f.glyphs[degree] = hershey[95];
  } else {
    StrokeGlyph g;
    g.defined = true;
    g.left = -6;
    g.right = 6;
    g.lines.push_back({{-1, -12},
                       {1, -12},
                       {3, -10},
                       {3, -8},
                       {1, -6},
                       {-1, -6},
                       {-3, -8},
                       {-3, -10},
                       {-1, -12}});
    f.glyphs[degree] = g;
  }

  for (const Composition& comp : kCompositions) {
    const int code = platform::UnicodeToCp437(comp.unicode);
    if (code < 0) continue;
    StrokeGlyph g = f.glyphs[static_cast<uint8_t>(comp.base)];
    if (comp.base == 'i') {
      // Dotless i: drop the strokes above the x-height.
      std::vector<Polyline> kept;
      for (const Polyline& l : g.lines) {
        const bool above =
            std::all_of(l.begin(), l.end(), [&](const Point& p) { return p.second < xHeightTop; });
        if (!above) kept.push_back(l);
      }
      g.lines = kept;
    }
    InkBounds(g, &x0, &x1, &y0, &y1);
    const bool capital = comp.base >= 'A' && comp.base <= 'Z';
    int ox = (x0 + x1) / 2, oy;
    if (comp.accent == kCedilla) {
      oy = f.baseline;
      // Under the middle of the letter's bottom curve.
      int best = 1000;
      for (const Polyline& l : g.lines)
        for (const Point& p : l)
          if (p.second == y1 && std::abs(p.first - ox) < std::abs(best - ox)) best = p.first;
      if (best != 1000) ox = best;
    } else {
      oy = capital ? f.capTop - 1 : xHeightTop - 2;
    }
    const bool flatten = capital && comp.accent != kCedilla;
    for (Polyline l : AccentShape(comp.accent, heavy)) {
      for (Point& p : l) {
        p.first += ox;
        p.second = oy + (flatten ? (p.second * 3 - 2) / 5 : p.second);
      }
      g.lines.push_back(l);
    }
    f.glyphs[code] = g;
  }

  // Codes without a shape advance like a blank.
  for (StrokeGlyph& g : f.glyphs) {
    if (!g.defined) {
      g = f.glyphs[' '];
      g.lines.clear();
    }
  }
  return f;
}

// ---------------------------------------------------------------------------
// Output

void WriteStrokeFont(std::ostringstream& out, const StrokeFont& f, const std::string& name,
                     const std::string& source) {
  std::vector<std::pair<int, int>> points;
  std::vector<std::array<int, 4>> glyphs;
  for (const StrokeGlyph& g : f.glyphs) {
    const size_t first = points.size();
    for (size_t i = 0; i < g.lines.size(); ++i) {
      if (i > 0) points.emplace_back(-128, 0);
      for (const Point& p : g.lines[i]) {
        if (p.first < -127 || p.first > 127 || p.second < -128 || p.second > 127)
          Fail(source, "coordinate out of range");
        points.push_back(p);
      }
    }
    glyphs.push_back(
        {g.left, g.right, static_cast<int>(first), static_cast<int>(points.size() - first)});
  }
  if (points.size() > 65535) Fail(source, "too many points");
  out << "\n// " << name << ", from " << source << ".\n";
  out << "const StrokePoint k" << name << "Points[] = {\n";
  for (size_t i = 0; i < points.size(); ++i) {
    out << (i % 8 == 0 ? "    " : " ") << "{" << points[i].first << ", " << points[i].second
        << "},";
    if (i % 8 == 7 || i + 1 == points.size()) out << "\n";
  }
  if (points.empty()) out << "    {0, 0},\n";
  out << "};\n\nconst StrokeGlyph k" << name << "Glyphs[256] = {\n";
  for (size_t c = 0; c < glyphs.size(); ++c) {
    out << "    {" << glyphs[c][0] << ", " << glyphs[c][1] << ", " << glyphs[c][2] << ", "
        << glyphs[c][3] << "},  // " << c << "\n";
  }
  out << "};\n\nconst StrokeFontData k" << name << " = {k" << name << "Glyphs, k" << name
      << "Points, " << f.capTop << ", " << f.baseline << ", " << f.descenderBottom << "};\n";
}

std::string BaseName(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

int Run(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr,
                 "usage: fontgen FIRST.psf.gz SECOND.psf.gz TRIPLEX.jhf "
                 "SIMPLEX.jhf OUTPUT.cpp\n");
    return 2;
  }
  const std::string firstPath = argv[1], secondPath = argv[2];
  const std::string triplexPath = argv[3], smallPath = argv[4], outPath = argv[5];

  const ConsoleFont first = ParsePsf(firstPath);
  const ConsoleFont second = ParsePsf(secondPath);
  const BitmapFont bitmap = BuildBitmapFont(first, second, secondPath);
  const StrokeFont triplex = BuildStrokeFont(ParseJhf(triplexPath), triplexPath, true);
  const StrokeFont small = BuildStrokeFont(ParseJhf(smallPath), smallPath, false);

  std::ostringstream out;
  out << "// Generated by fontgen from " << BaseName(firstPath) << ", " << BaseName(secondPath)
      << ", " << BaseName(triplexPath) << " and " << BaseName(smallPath) << ". Do not edit.\n"
      << "// The Hershey glyphs carry the acknowledgement in "
         "src/platform/gfx/FONTS-LICENSE.txt.\n\n"
      << "#include \"platform/gfx/font_data.h\"\n\n"
      << "namespace platform {\nnamespace font_data {\n\n";
  out << "// 8x8 bitmap font, from " << BaseName(firstPath);
  if (!bitmap.fromSecond.empty()) {
    out << " (codes";
    for (int c : bitmap.fromSecond) out << " " << c;
    out << " from " << BaseName(secondPath) << ")";
  }
  out << ".\n";
  if (!bitmap.corrected.empty()) {
    out << "// Drawn by fontgen over the console fonts' wrong bitmaps: codes";
    for (int c : bitmap.corrected) out << " " << c;
    out << ".\n";
  }
  if (!bitmap.drawn.empty()) {
    out << "// In neither font, drawn by fontgen: codes";
    for (int c : bitmap.drawn) out << " " << c;
    out << ".\n";
  }
  if (!bitmap.missing.empty()) {
    out << "// In neither font, left blank: codes";
    for (int c : bitmap.missing) out << " " << c;
    out << ".\n";
  }
  out << "const uint8_t kBitmapGlyphs[256][8] = {\n";
  char hex[8];
  for (int c = 0; c < 256; ++c) {
    out << "    {";
    for (int r = 0; r < 8; ++r) {
      std::snprintf(hex, sizeof hex, "0x%02X", bitmap.glyphs[c][r]);
      out << hex << (r < 7 ? ", " : "");
    }
    out << "},  // " << c << "\n";
  }
  out << "};\n";
  WriteStrokeFont(out, triplex, "Triplex", BaseName(triplexPath));
  WriteStrokeFont(out, small, "Small", BaseName(smallPath));
  out << "\n}  // namespace font_data\n}  // namespace platform\n";

  std::ofstream file(outPath, std::ios::binary | std::ios::trunc);
  if (!file) Fail(outPath, "cannot write the file");
  file << out.str();
  file.close();
  if (!file) Fail(outPath, "cannot write the file");

  if (!bitmap.missing.empty()) {
    std::string codes;
    for (int c : bitmap.missing) codes += " " + std::to_string(c);
    std::printf("fontgen: codes in neither console font, left blank:%s\n", codes.c_str());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const Error& e) {
    std::fprintf(stderr, "fontgen: %s\n", e.what());
    if (argc == 6) std::remove(argv[5]);
    return 1;
  }
}
