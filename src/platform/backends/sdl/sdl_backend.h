// The desktop backend: a resizable SDL2 window showing the 640×350 picture at
// the 4:3 aspect of the monitors it was drawn for, the keyboard and mouse as
// DOS codes, the SDL clock and a square-wave speaker.
#pragma once

#include <memory>
#include <string>

#include "platform/backends/backend.h"

namespace platform {

// Opens the window. Returns null, with a one-line reason in `error`, when SDL
// cannot start (no display, no renderer). Only one may exist at a time; its
// destruction shuts SDL down.
std::unique_ptr<Backend> CreateSdlBackend(std::string& error);

}  // namespace platform
