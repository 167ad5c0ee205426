#include "platform/backends/sdl/window_icon.h"

#include <cmath>

namespace platform {
namespace {

struct IconShape {
  float points[4][2];
  uint32_t argb;
};

constexpr IconShape kIconShapes[] = {
    {{{32, 2}, {62, 32}, {32, 62}, {2, 32}}, 0xFFF0D000u},    // the face
    {{{32, 2}, {32, 10}, {10, 32}, {2, 32}}, 0xFFFCFC54u},    // top left bevel
    {{{2, 32}, {10, 32}, {32, 54}, {32, 62}}, 0xFFE8F000u},   // bottom left
    {{{32, 62}, {32, 54}, {54, 32}, {62, 32}}, 0xFFF8B000u},  // bottom right
    {{{62, 32}, {54, 32}, {32, 10}, {32, 2}}, 0xFFF4C000u},   // top right
};
constexpr uint32_t kIconOutline = 0xFF5A3A00u;

// Whether (x, y) lies inside the quadrilateral, whichever way it turns.
bool InsideQuad(const IconShape& q, float x, float y) {
  int sign = 0;
  for (int i = 0; i < 4; ++i) {
    const float* a = q.points[i];
    const float* b = q.points[(i + 1) % 4];
    const float cross = (b[0] - a[0]) * (y - a[1]) - (b[1] - a[1]) * (x - a[0]);
    const int s = cross > 0 ? 1 : cross < 0 ? -1 : 0;
    if (s == 0) continue;
    if (sign == 0) sign = s;
    if (s != sign) return false;
  }
  return true;
}

}  // namespace

// Each pixel is the mean of 4×4 samples.
std::vector<uint32_t> WindowIconPixels() {
  std::vector<uint32_t> pixels(kIconSize * kIconSize, 0);
  for (int py = 0; py < kIconSize; ++py) {
    for (int px = 0; px < kIconSize; ++px) {
      unsigned sum[4] = {0, 0, 0, 0};  // a, r, g, b over the samples
      for (int sy = 0; sy < 4; ++sy) {
        for (int sx = 0; sx < 4; ++sx) {
          const float x = px + (sx + 0.5f) / 4, y = py + (sy + 0.5f) / 4;
          uint32_t c = 0;
          for (const IconShape& q : kIconShapes)
            if (InsideQuad(q, x, y)) c = q.argb;
          // The outline, one pixel wide across the diamond's edge.
          const float edge = 30 - (std::fabs(x - 32) + std::fabs(y - 32));
          if (std::fabs(edge) <= 0.7071f) c = kIconOutline;
          for (int k = 0; k < 4; ++k) sum[k] += (c >> (24 - 8 * k)) & 0xFF;
        }
      }
      pixels[py * kIconSize + px] =
          ((sum[0] / 16) << 24) | ((sum[1] / 16) << 16) | ((sum[2] / 16) << 8) | (sum[3] / 16);
    }
  }
  return pixels;
}

}  // namespace platform
