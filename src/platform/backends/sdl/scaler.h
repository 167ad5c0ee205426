// The picture in a window: where it stands and how its pixels are scaled
// to the window's. No window library here, so that it can be tested alone.
//
// The frame was made for 4:3 monitors, so it is shown as a 4:3 rectangle,
// the largest that fits, centred, with black bars around it. To keep the
// text sharp without uneven rows, the frame is as if first blown up by whole
// factors (nearest pixel), then scaled to the rectangle with linear
// filtering: the sampling of a GPU's linear filter, done here on the CPU.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/gfx/frame.h"

namespace platform {

// The picture's shape on screen.
constexpr int kAspectW = 4;
constexpr int kAspectH = 3;

// A rectangle of window pixels.
struct WindowRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const WindowRect& o) const {
    return x == o.x && y == o.y && w == o.w && h == o.h;
  }
};

// The 4:3 rectangle of the picture centred in a w×h area; empty when the
// area is, at least 1×1 otherwise.
WindowRect PictureRect(int w, int h);

// The whole factor a source of `from` pixels is blown up by before it is
// filtered down to `to` pixels: ceil(to / from), at least 1.
int WholeFactor(int from, int to);

// The screen pixel (of a kScreenWidth×kScreenHeight frame shown in
// `picture`) under window point (wx, wy), clamped to the screen.
void WindowToScreen(const WindowRect& picture, int wx, int wy, int& sx, int& sy);

// The window point at the centre of screen pixel (x, y) (clamped to the
// screen first), so that it maps back to the same pixel.
void ScreenToWindow(const WindowRect& picture, int x, int y, int& wx, int& wy);

// a and b mixed with w/256 of b, each of the four bytes apart.
inline uint32_t MixPixels(uint32_t a, uint32_t b, uint32_t w) {
  const uint32_t v = 256 - w;
  const uint32_t lo = (((a & 0x00FF00FFu) * v + (b & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
  const uint32_t hi = (((a >> 8) & 0x00FF00FFu) * v + ((b >> 8) & 0x00FF00FFu) * w) & 0xFF00FF00u;
  return lo | hi;
}

// One axis of the scaling from `from` pixels to `to`: output pixel u takes
// source pixels first[u] and second[u], with weight[u]/256 of the second.
// As if the source were first repeated by WholeFactor(from, to) (nearest
// pixel), then filtered linearly down to `to` pixels, edge pixels clamped.
struct ScaleAxis {
  std::vector<int> first, second;
  std::vector<uint16_t> weight;

  void Build(int from, int to);
};

// Scales a frame of palette indices into a surface of 4-byte pixels. Only
// the rows of the frame that changed are scaled again; the surface rows
// made from them are written, each from two rows scaled across.
class FrameScaler {
 public:
  // The frame's size; the program's screen unless a test asks otherwise.
  explicit FrameScaler(int frameW = kScreenWidth, int frameH = kScreenHeight);

  // Lays the picture out in a surface of w×h pixels: its place and the
  // scaling to it. Every row must then be scaled again.
  void LayOut(int w, int h);
  const WindowRect& Picture() const { return picture_; }

  // Scales the changed rows of `frame` (frameW×frameH indices; all rows
  // when `all`) across to the picture's width, through the 16 pixel
  // values of `colours`.
  void ScaleAcross(const uint8_t* frame, const std::array<uint32_t, 16>& colours,
                   const std::vector<bool>& rowChanged, bool all);

  // Writes the picture's rows made from changed frame rows (all when `all`)
  // into the surface (`pitch` bytes a row), and lists them in `bands`, one
  // rectangle a run of rows. Pixels outside the picture are left alone.
  void Draw(uint8_t* pixels, int pitch, const std::vector<bool>& rowChanged, bool all,
            std::vector<WindowRect>& bands) const;

 private:
  int frameW_, frameH_;
  WindowRect picture_;
  ScaleAxis columns_, rows_;
  std::vector<uint32_t> scaledRows_;  // the frame's rows scaled across
};

}  // namespace platform
