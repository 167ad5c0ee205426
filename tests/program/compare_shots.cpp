// compare_shots: tells whether two pictures of the screen show the same
// 640×350 frame. Each picture is a PNG or an X window dump (xwd); a picture
// of exactly 640×350 is the frame itself, any other size a window, where the
// frame fills the largest 4:3 rectangle centred in it with black bars around
// it. A window is brought back to 640×350 by reading the window pixel under
// the centre of each screen pixel, then the two frames are compared pixel by
// pixel: a pixel matches when no colour channel differs by more than the
// tolerance (the window's linear scaling blends the edges of thin lines).
//
//   compare_shots [--tolerance N] [--max-mismatch PERCENT] [--no-bars]
//                 [--differ] [--save FILE.ppm] A B
//
// Prints one line per picture (size, picture rectangle, aspect, the black
// margins measured on each side) and one with the mismatch figures. Exits 0
// when the pictures agree: mismatches at most PERCENT (default 1) of the
// frame, the bars of a window all black, and with --no-bars a window whose
// picture fills it. With --differ it exits 0 only when they disagree (to
// show that a comparison can fail). 2 on a bad picture or argument.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/backends/backend.h"
#include "platform/devices/png_image.h"

namespace {

using platform::kScreenHeight;
using platform::kScreenWidth;
using platform::Rgb;

struct Picture {
  int width = 0, height = 0;
  std::vector<Rgb> pixels;
  const Rgb& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

uint32_t BigEndian32(const unsigned char* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// The 8-bit value of the channel `mask` selects in `pixel`.
uint8_t Channel(uint32_t pixel, uint32_t mask) {
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1u) == 0) ++shift;
  const uint32_t max = mask >> shift;
  const uint32_t v = (pixel & mask) >> shift;
  return static_cast<uint8_t>((v * 255u + max / 2) / max);
}

// An X window dump (XWD version 7) of a true-colour window in Z format.
bool ReadXwd(const std::string& path, Picture& pic, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read";
    return false;
  }
  const std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  if (data.size() < 100) {
    error = "too short for a window dump";
    return false;
  }
  uint32_t h[25];
  for (int i = 0; i < 25; ++i) h[i] = BigEndian32(&data[static_cast<size_t>(i) * 4]);
  const uint32_t headerSize = h[0], version = h[1], format = h[2], width = h[4], height = h[5];
  const uint32_t byteOrder = h[7], bitsPerPixel = h[11], bytesPerLine = h[12];
  const uint32_t visualClass = h[13], redMask = h[14], greenMask = h[15], blueMask = h[16];
  const uint32_t colours = h[19];
  if (version != 7 || format != 2) {
    error = "not a version 7 Z-format window dump";
    return false;
  }
  if ((visualClass != 4 && visualClass != 5) || (bitsPerPixel != 24 && bitsPerPixel != 32)) {
    error = "not a true-colour dump of 24 or 32 bits a pixel";
    return false;
  }
  const size_t start = static_cast<size_t>(headerSize) + static_cast<size_t>(colours) * 12;
  const size_t bytes = bitsPerPixel / 8;
  if (width == 0 || height == 0 || width > 16384 || height > 16384 ||
      bytesPerLine < width * bytes ||
      data.size() < start + static_cast<size_t>(bytesPerLine) * height) {
    error = "truncated or malformed window dump";
    return false;
  }
  pic.width = static_cast<int>(width);
  pic.height = static_cast<int>(height);
  pic.pixels.resize(static_cast<size_t>(width) * height);
  for (uint32_t y = 0; y < height; ++y) {
    const unsigned char* row = &data[start + static_cast<size_t>(y) * bytesPerLine];
    for (uint32_t x = 0; x < width; ++x) {
      const unsigned char* p = row + x * bytes;
      uint32_t v = 0;
      for (size_t k = 0; k < bytes; ++k) {
        const size_t at = byteOrder == 0 ? bytes - 1 - k : k;  // 0: least significant first
        v = (v << 8) | p[at];
      }
      pic.pixels[static_cast<size_t>(y) * width + x] = {Channel(v, redMask), Channel(v, greenMask),
                                                        Channel(v, blueMask)};
    }
  }
  return true;
}

bool EndsWith(const std::string& s, const char* tail) {
  const size_t n = std::strlen(tail);
  return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

bool ReadPicture(const std::string& path, Picture& pic, std::string& error) {
  if (EndsWith(path, ".xwd")) return ReadXwd(path, pic, error);
  if (!platform::ReadPng(path, pic.pixels, pic.width, pic.height)) {
    error = "cannot read as PNG";
    return false;
  }
  return true;
}

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
};

// The largest 4:3 rectangle centred in a w×h window, rounded as the window
// rounds it.
Rect PictureRect(int w, int h) {
  Rect r;
  if (static_cast<long>(w) * 3 > static_cast<long>(h) * 4) {
    r.h = h;
    r.w = static_cast<int>((static_cast<long>(h) * 4 + 1) / 3);
  } else {
    r.w = w;
    r.h = static_cast<int>((static_cast<long>(w) * 3 + 2) / 4);
  }
  r.x = (w - r.w) / 2;
  r.y = (h - r.h) / 2;
  return r;
}

bool Black(const Rgb& c) { return c.r == 0 && c.g == 0 && c.b == 0; }

// What one picture gave: its frame and what was seen of its shape.
struct Frame {
  std::vector<Rgb> pixels;  // kScreenWidth × kScreenHeight
  bool window = false;
  Rect picture;
  int left = 0, right = 0, top = 0, bottom = 0;  // black margins measured
  long barPixelsNotBlack = 0;
};

// Whole black columns (rows) from an edge inwards.
int BlackColumns(const Picture& p, int from, int step) {
  int n = 0;
  for (int x = from; x >= 0 && x < p.width; x += step, ++n)
    for (int y = 0; y < p.height; ++y)
      if (!Black(p.At(x, y))) return n;
  return n;
}

int BlackRows(const Picture& p, int from, int step) {
  int n = 0;
  for (int y = from; y >= 0 && y < p.height; y += step, ++n)
    for (int x = 0; x < p.width; ++x)
      if (!Black(p.At(x, y))) return n;
  return n;
}

Frame ToFrame(const Picture& p) {
  Frame f;
  f.pixels.resize(static_cast<size_t>(kScreenWidth) * kScreenHeight);
  if (p.width == kScreenWidth && p.height == kScreenHeight) {
    f.pixels = p.pixels;
    f.picture = {0, 0, kScreenWidth, kScreenHeight};
    return f;
  }
  f.window = true;
  const Rect r = PictureRect(p.width, p.height);
  f.picture = r;
  for (int sy = 0; sy < kScreenHeight; ++sy) {
    const int wy = r.y + static_cast<int>(std::floor((sy + 0.5) * r.h / kScreenHeight));
    for (int sx = 0; sx < kScreenWidth; ++sx) {
      const int wx = r.x + static_cast<int>(std::floor((sx + 0.5) * r.w / kScreenWidth));
      f.pixels[static_cast<size_t>(sy) * kScreenWidth + sx] = p.At(wx, wy);
    }
  }
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const bool inside = x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
      if (!inside && !Black(p.At(x, y))) ++f.barPixelsNotBlack;
    }
  f.left = BlackColumns(p, 0, 1);
  f.right = BlackColumns(p, p.width - 1, -1);
  f.top = BlackRows(p, 0, 1);
  f.bottom = BlackRows(p, p.height - 1, -1);
  return f;
}

void Describe(const std::string& path, const Picture& p, const Frame& f) {
  std::printf("%s: %dx%d", path.c_str(), p.width, p.height);
  if (f.window) {
    std::printf(
        ", picture %dx%d at %d,%d (aspect %.4f, 4:3 is 1.3333), black margins left %d right %d "
        "top %d bottom %d, bar pixels not black %ld",
        f.picture.w, f.picture.h, f.picture.x, f.picture.y,
        static_cast<double>(f.picture.w) / f.picture.h, f.left, f.right, f.top, f.bottom,
        f.barPixelsNotBlack);
  } else {
    std::printf(", the frame itself");
  }
  std::printf("\n");
}

int Usage() {
  std::cerr
      << "usage: compare_shots [--tolerance N] [--max-mismatch PERCENT] [--no-bars] [--differ] "
         "[--save FILE.ppm] A B\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int tolerance = 64;
  double maxPercent = 1.0;
  bool noBars = false, differ = false;
  std::string save;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--tolerance" && i + 1 < argc) {
      tolerance = std::atoi(argv[++i]);
    } else if (a == "--max-mismatch" && i + 1 < argc) {
      maxPercent = std::atof(argv[++i]);
    } else if (a == "--no-bars") {
      noBars = true;
    } else if (a == "--differ") {
      differ = true;
    } else if (a == "--save" && i + 1 < argc) {
      save = argv[++i];
    } else if (!a.empty() && a[0] == '-') {
      return Usage();
    } else {
      files.push_back(a);
    }
  }
  if (files.size() != 2) return Usage();

  Picture pic[2];
  Frame frame[2];
  bool ok = true;
  for (int k = 0; k < 2; ++k) {
    std::string error;
    if (!ReadPicture(files[k], pic[k], error)) {
      std::cerr << files[k] << ": " << error << "\n";
      return 2;
    }
    frame[k] = ToFrame(pic[k]);
    Describe(files[k], pic[k], frame[k]);
    const Frame& f = frame[k];
    if (!f.window) continue;
    if (f.barPixelsNotBlack > 0) {
      std::printf("  %s: the bars around the picture are not black\n", files[k].c_str());
      ok = false;
    }
    // The picture's own outer pixels may be black, so a measured margin
    // may pass the rectangle by up to a screen pixel's width, never more.
    const int slackX = (f.picture.w + kScreenWidth - 1) / kScreenWidth + 1;
    const int slackY = (f.picture.h + kScreenHeight - 1) / kScreenHeight + 1;
    const int pw = pic[k].width, ph = pic[k].height;
    const int wantRight = pw - f.picture.x - f.picture.w,
              wantBottom = ph - f.picture.y - f.picture.h;
    if (f.left > f.picture.x + slackX || f.right > wantRight + slackX ||
        f.top > f.picture.y + slackY || f.bottom > wantBottom + slackY) {
      std::printf("  %s: the picture does not reach its 4:3 rectangle\n", files[k].c_str());
      ok = false;
    }
    if (noBars && (f.picture.w != pw || f.picture.h != ph)) {
      std::printf("  %s: a %dx%d window is not 4:3, the picture leaves bars\n", files[k].c_str(),
                  pw, ph);
      ok = false;
    }
  }

  long mismatches = 0;
  int worst = 0;
  for (size_t i = 0; i < frame[0].pixels.size(); ++i) {
    const Rgb& a = frame[0].pixels[i];
    const Rgb& b = frame[1].pixels[i];
    const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    if (d > tolerance) ++mismatches;
    worst = std::max(worst, d);
  }
  const long total = static_cast<long>(kScreenWidth) * kScreenHeight;
  const double percent = 100.0 * static_cast<double>(mismatches) / static_cast<double>(total);
  const bool same = percent <= maxPercent;
  std::printf(
      "mismatching pixels: %ld of %ld (%.3f%%, allowed %.3f%%; tolerance %d, largest difference "
      "%d)\n",
      mismatches, total, percent, maxPercent, tolerance, worst);

  if (!save.empty()) {
    // The first picture as sampled, to look at when a comparison fails.
    std::ofstream out(save, std::ios::binary);
    out << "P6\n" << kScreenWidth << " " << kScreenHeight << "\n255\n";
    for (const Rgb& c : frame[0].pixels) {
      const char rgb[3] = {static_cast<char>(c.r), static_cast<char>(c.g), static_cast<char>(c.b)};
      out.write(rgb, 3);
    }
  }

  if (differ) {
    std::printf(same ? "  the pictures agree, and they should not\n"
                     : "  they differ, as they should\n");
    return same ? 1 : 0;
  }
  return ok && same ? 0 : 1;
}
