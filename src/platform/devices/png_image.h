// Pictures of the screen, as PNG files.
#pragma once

#include <string>
#include <vector>

#include "platform/gfx/frame.h"

namespace platform {

// Writes a width x height picture of palette indices through the 16 colours
// given, as an 8-bit RGB PNG. False (with `error`) when it cannot be written.
bool WritePng(const std::string& path, const uint8_t* indices, const Rgb palette[16], int width,
              int height, std::string& error);

// Reads any PNG into 8-bit RGB pixels. False when it cannot be read.
bool ReadPng(const std::string& path, std::vector<Rgb>& pixels, int& width, int& height);

}  // namespace platform
