// The values the drawing operations take and give back: a point of a
// polygon and a saved rectangle of pixels, apart from the drawing library so
// that the screens that hold them need not see it.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

struct Point {
  int x = 0, y = 0;
};

// A saved rectangle of pixels (GetImage / PutImage).
struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
};

}  // namespace platform
