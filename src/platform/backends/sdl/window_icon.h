// The window's icon: the emblem of data/vuridi-rezuruz.svg (a diamond and
// its four bevels, outlined), drawn here without any picture library.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

constexpr int kIconSize = 64;

// The icon's kIconSize×kIconSize pixels, row after row, as ARGB (alpha in
// the top byte; transparent around the diamond, smoothed at its edges).
std::vector<uint32_t> WindowIconPixels();

}  // namespace platform
