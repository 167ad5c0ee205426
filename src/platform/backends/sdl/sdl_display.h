// What the SDL window needs to know of the desktop it opens on: the locale
// Xlib reads the title in, the title as the window manager reads it, and
// whether drawing goes through a GPU at all.
#pragma once

#include <SDL.h>

#include <string>

namespace platform {

// Xlib hands the window title to the window manager in the character set of
// LC_CTYPE; under "C" the title's "—" comes out garbled. So LC_CTYPE is a
// UTF-8 one (the user's, else C.UTF-8) while the window is made, and goes
// back afterwards: SDL 2.26 reads keyboard text past the end of its buffer
// when XLookupString answers in UTF-8, which it does under a UTF-8 LC_CTYPE.
class Utf8CtypeScope {
 public:
  Utf8CtypeScope();
  ~Utf8CtypeScope();
  Utf8CtypeScope(const Utf8CtypeScope&) = delete;
  Utf8CtypeScope& operator=(const Utf8CtypeScope&) = delete;

 private:
  std::string saved_;
  bool changed_ = false;
};

// Writes the window's name again as UTF8_STRING under X11 (elsewhere does
// nothing): Xlib gives WM_NAME the type of the locale's character set,
// "UTF-8", which no client reading it by the ICCCM rules can decode.
void WriteX11WindowName(SDL_Window* window, const char* title);

// Whether the X server can give this client a GPU at all (DRI2 or DRI3);
// without it any OpenGL is a software rasteriser. True when unknown.
bool X11MayHaveGpu(SDL_Window* window);

// Whether a renderer draws without a GPU: SDL's software renderer, or an
// OpenGL one whose driver is a software rasteriser (llvmpipe and the like).
bool SoftwareRenderer(SDL_Renderer* renderer);

}  // namespace platform
