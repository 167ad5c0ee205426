/*
 * Helps the window code with its title and its choice of renderer: a scope that switches LC_CTYPE,
 * a direct write of the X11 name, and two checks for GPU drawing. The X11 functions take the
 * display from SDL and look up Xlib calls at run time, so a failed lookup is an ordinary result
 * with its own fallback. LC_CTYPE belongs to the whole process, so the scope should stay short.
 */
#include "platform/backends/sdl/sdl_display.h"

#include <SDL_syswm.h>
#include <dlfcn.h>
#include <langinfo.h>

#include <clocale>
#include <cstring>

namespace platform {
namespace {

// Reads the LC_CTYPE in force at the moment of the call, so the answer can change after each
// setlocale.
bool CtypeIsUtf8() { return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0; }

}  // namespace

Utf8CtypeScope::Utf8CtypeScope() {
  if (CtypeIsUtf8()) return;
  const char* current = std::setlocale(LC_CTYPE, nullptr);
  // Copied at once, because a later setlocale may overwrite the string it returned.
  saved_ = current != nullptr ? current : "C";
  // Set before the attempts below, so the destructor restores the old locale whichever of them
  // succeeds.
  changed_ = true;
  if (std::setlocale(LC_CTYPE, "") != nullptr && CtypeIsUtf8()) return;
  std::setlocale(LC_CTYPE, "C.UTF-8");
}

Utf8CtypeScope::~Utf8CtypeScope() {
  if (changed_) std::setlocale(LC_CTYPE, saved_.c_str());
}

// Task bars, xdotool and window managers without _NET_WM_NAME all read a
// UTF8_STRING name. The two Xlib calls come from the libX11 that SDL has
// loaded.
void WriteX11WindowName(SDL_Window* window, const char* title) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  // SDL_GetWindowWMInfo requires the caller to fill in the version first.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
  using InternAtomCall = Atom (*)(Display*, const char*, Bool);
  using ChangePropertyCall =
      int (*)(Display*, Window, Atom, Atom, int, int, const unsigned char*, int);
  const auto internAtom = reinterpret_cast<InternAtomCall>(dlsym(RTLD_DEFAULT, "XInternAtom"));
  const auto changeProperty =
      reinterpret_cast<ChangePropertyCall>(dlsym(RTLD_DEFAULT, "XChangeProperty"));
  // Without both calls the name stays as SDL wrote it.
  if (internAtom == nullptr || changeProperty == nullptr) return;
  Display* display = info.info.x11.display;
  const Atom utf8String = internAtom(display, "UTF8_STRING", False);
  if (utf8String == None) return;
  // With 8-bit items the length counts bytes, not characters, and leaves out the final zero; a "—"
  // counts as three.
  changeProperty(display, info.info.x11.window, XA_WM_NAME, utf8String, 8, PropModeReplace,
                 reinterpret_cast<const unsigned char*>(title),
                 static_cast<int>(std::strlen(title)));
#else
  (void)window;
  (void)title;
#endif
}

bool X11MayHaveGpu(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
    return true;
  using QueryExtensionCall = Bool (*)(Display*, const char*, int*, int*, int*);
  const auto query = reinterpret_cast<QueryExtensionCall>(dlsym(RTLD_DEFAULT, "XQueryExtension"));
  // When in doubt the answer is true: SdlWindow::Open then tries a renderer and lets
  // SoftwareRenderer judge it.
  if (query == nullptr) return true;
  int opcode = 0, event = 0, error = 0;
  return query(info.info.x11.display, "DRI3", &opcode, &event, &error) ||
         query(info.info.x11.display, "DRI2", &opcode, &event, &error);
#else
  (void)window;
  return true;
#endif
}

bool SoftwareRenderer(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  // A renderer that cannot be described counts as software, so SdlWindow::Open drops it for the
  // window's surface.
  if (SDL_GetRendererInfo(renderer, &info) != 0) return true;
  if ((info.flags & SDL_RENDERER_SOFTWARE) != 0 || std::strcmp(info.name, "software") == 0)
    return true;
  // Comparing six letters also matches "opengles" and "opengles2"; other hardware renderers are
  // accepted without a look at the driver.
  if (std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetStringCall = const unsigned char* (*)(unsigned);
  // glGetString answers for the current OpenGL context, so this check belongs right after the
  // renderer is created, as in SdlWindow::Open.
  const auto getString = reinterpret_cast<GetStringCall>(SDL_GL_GetProcAddress("glGetString"));
  if (getString == nullptr) return false;
  const unsigned char* name = getString(0x1F01);  // GL_RENDERER
  if (name == nullptr) return false;
  const char* text = reinterpret_cast<const char*>(name);
  // Searched as substrings, since drivers add details such as versions around the name.
  for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
    if (std::strstr(text, soft) != nullptr) return true;
  return false;
}

}  // namespace platform
