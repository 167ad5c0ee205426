// The picture the program draws: its size in pixels and the colour of a
// palette entry, shared by the drawing library, the backends and the files
// that hold pictures.
#pragma once

#include <cstdint>

namespace platform {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 350;

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
};

}  // namespace platform
