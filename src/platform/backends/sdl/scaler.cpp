/*
 * Works out the 4:3 picture rectangle, maps points both ways between it and the frame, and scales
 * palette frames into a surface of 4-byte pixels in two passes. LayOut builds one table per axis,
 * ScaleAcross turns changed frame rows into colour rows kept in scaledRows_, and Draw blends pairs
 * of those into surface rows. The calls go in that order. ScaleAcross and Draw need the same
 * rowChanged and all, because Draw uses the kept rows without checking that they are current.
 */
#include "platform/backends/sdl/scaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

WindowRect PictureRect(int w, int h) {
  WindowRect r;
  if (w <= 0 || h <= 0) return r;
  // Compares w/h with 4/3 by cross-multiplying, so no fraction is lost. A 1000×600 area gives 3000
  // > 2400: the height stays 600, the width becomes 800 and x is 100.
  if (static_cast<long>(w) * kAspectH > static_cast<long>(h) * kAspectW) {
    r.h = h;
    r.w = static_cast<int>((static_cast<long>(h) * kAspectW + kAspectH / 2) / kAspectH);
  } else {
    r.w = w;
    r.h = static_cast<int>((static_cast<long>(w) * kAspectH + kAspectW / 2) / kAspectW);
  }
  r.w = std::max(r.w, 1);
  r.h = std::max(r.h, 1);
  r.x = (w - r.w) / 2;
  r.y = (h - r.h) / 2;
  return r;
}

int WholeFactor(int from, int to) { return std::max(1, (to + from - 1) / from); }

void WindowToScreen(const WindowRect& picture, int wx, int wy, int& sx, int& sy) {
  const WindowRect& r = picture;
  // An empty picture would mean dividing by zero below, so every point maps to (0, 0).
  if (r.w <= 0 || r.h <= 0) {
    sx = sy = 0;
    return;
  }
  // The half takes the centre of the window pixel. With x = 100, w = 800 and a 640-wide frame, wx
  // = 500 gives 400.5 * 640 / 800 = 320.4, so 320; points in the bars are clamped to the nearest
  // edge.
  sx = static_cast<int>(std::floor((wx + 0.5 - r.x) * kScreenWidth / r.w));
  sy = static_cast<int>(std::floor((wy + 0.5 - r.y) * kScreenHeight / r.h));
  sx = std::clamp(sx, 0, kScreenWidth - 1);
  sy = std::clamp(sy, 0, kScreenHeight - 1);
}

void ScreenToWindow(const WindowRect& picture, int x, int y, int& wx, int& wy) {
  const WindowRect& r = picture;
  x = std::clamp(x, 0, kScreenWidth - 1);
  y = std::clamp(y, 0, kScreenHeight - 1);
  wx = r.x + static_cast<int>(std::floor((x + 0.5) * r.w / kScreenWidth));
  wy = r.y + static_cast<int>(std::floor((y + 0.5) * r.h / kScreenHeight));
}

void ScaleAxis::Build(int from, int to) {
  first.assign(to, 0);
  second.assign(to, 0);
  weight.assign(to, 0);
  const int f = WholeFactor(from, to);
  const long long n = static_cast<long long>(from) * f;  // the blown-up size
  // From 640 to 800, f is 2 and n is 1280. For u = 1, p256 is 614 - 128 = 486, so i0 = 1 and t =
  // 230; blown-up pixels 1 and 2 come from source pixels 0 and 1, which gives 230/256 of pixel 1.
  for (int u = 0; u < to; ++u) {
    // In 1/256 of a blown-up pixel: p = (u + 0.5) n / to - 0.5.
    const long long p256 = ((2LL * u + 1) * n * 256) / (2LL * to) - 128;
    long long i0 = p256 >= 0 ? p256 / 256 : -((-p256 + 255) / 256);
    const int t = static_cast<int>(p256 - i0 * 256);
    long long i1 = i0 + 1;
    i0 = std::clamp(i0, 0LL, n - 1);
    i1 = std::clamp(i1, 0LL, n - 1);
    first[u] = static_cast<int>(i0 / f);
    second[u] = static_cast<int>(i1 / f);
    // Two copies of one source pixel need no mixing; weight 0 lets the passes take their copying
    // path.
    weight[u] = first[u] == second[u] ? 0 : static_cast<uint16_t>(t);
  }
}

FrameScaler::FrameScaler(int frameW, int frameH) : frameW_(frameW), frameH_(frameH) {}

void FrameScaler::LayOut(int w, int h) {
  picture_ = PictureRect(w, h);
  columns_.Build(frameW_, picture_.w);
  rows_.Build(frameH_, picture_.h);
  scaledRows_.assign(static_cast<size_t>(frameH_) * picture_.w, 0);
}

void FrameScaler::ScaleAcross(const uint8_t* frame, const std::array<uint32_t, 16>& colours,
                              const std::vector<bool>& rowChanged, bool all) {
  const int w = picture_.w;
  for (int y = 0; y < frameH_; ++y) {
    // A skipped row keeps its result from an earlier call, which Draw may still blend with a
    // changed neighbour.
    if (!all && !rowChanged[y]) continue;
    const uint8_t* from = frame + static_cast<size_t>(y) * frameW_;
    uint32_t* to = scaledRows_.data() + static_cast<size_t>(y) * w;
    for (int u = 0; u < w; ++u) {
      // The mask keeps the index within the 16 colours.
      const uint32_t a = colours[from[columns_.first[u]] & 0x0F];
      to[u] = columns_.weight[u] == 0
                  ? a
                  : MixPixels(a, colours[from[columns_.second[u]] & 0x0F], columns_.weight[u]);
    }
  }
}

void FrameScaler::Draw(uint8_t* pixels, int pitch, const std::vector<bool>& rowChanged, bool all,
                       std::vector<WindowRect>& bands) const {
  bands.clear();
  const int w = picture_.w;
  for (int v = 0; v < picture_.h; ++v) {
    const int a = rows_.first[v], b = rows_.second[v];
    // An output row depends on two frame rows, so a change in either one redraws it.
    if (!all && !rowChanged[a] && !rowChanged[b]) continue;
    uint32_t* out =
        reinterpret_cast<uint32_t*>(pixels + static_cast<size_t>(picture_.y + v) * pitch) +
        picture_.x;
    const uint32_t* ra = scaledRows_.data() + static_cast<size_t>(a) * w;
    const uint32_t wy = rows_.weight[v];
    if (wy == 0) {
      std::memcpy(out, ra, sizeof(uint32_t) * w);
    } else {
      const uint32_t* rb = scaledRows_.data() + static_cast<size_t>(b) * w;
      for (int u = 0; u < w; ++u) out[u] = ra[u] == rb[u] ? ra[u] : MixPixels(ra[u], rb[u], wy);
    }
    // Rows come in ascending order, so a row that touches the last band extends it; a gap starts a
    // new one.
    if (!bands.empty() && bands.back().y + bands.back().h == picture_.y + v) {
      ++bands.back().h;
    } else {
      bands.push_back(WindowRect{picture_.x, picture_.y + v, w, 1});
    }
  }
}

}  // namespace platform
