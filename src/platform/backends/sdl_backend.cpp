// The desktop backend on SDL2.
//
// The picture is 640×350 but was made for 4:3 monitors, so it is shown as if
// it were 640×480: scaled to the largest 4:3 rectangle that fits the window,
// with black bars around it when the window's shape differs. To keep the text
// sharp without uneven rows, the frame is as if first blown up by whole
// factors (nearest pixel), then scaled to the window with linear filtering.
//
// A present costs what changed: the frame is kept, and only the rows that
// differ from it (all of them when the colours change) are turned into
// colours through the 16-entry table and sent on. On a machine whose OpenGL
// is a software rasteriser (no GPU: virtual machines, remote desktops, Xvfb)
// the program draws into the window's own surface (shared memory under X11),
// scaling each changed row once on the CPU; a real GPU gets the frame as a
// texture and does the two scalings itself.
//
// Everything happens on the program's thread: events are read in WaitEvent
// and PollEvent, turned into InputEvents in a queue, and window events
// (expose, resize) repaint the last frame on the spot. The speaker is an audio
// queue topped up from the same calls.
//
// Choices worth knowing:
// - Printable characters come only from SDL text input, so the keyboard
//   layout (AZERTY, QWERTY, keypad) and dead keys are the system's business;
//   key-down events give only Enter, Esc, Backspace, Tab and extended keys.
//   With Num Lock off the keypad acts as the arrows and Home/End/PgUp/PgDn/
//   Insert/Delete, as on a PC.
// - Characters whose code page 437 code is below 32 or 127 (the screen
//   font's graphic characters) are dropped as well: the program would take
//   them for control keys.
// - F11 and Alt+Enter toggle desktop full screen; the program never sees them.
// - MovePointer warps the system pointer only while our window has the
//   keyboard focus, so the program never drags the desktop pointer away from
//   another application.
// - The screen saver is allowed: a tutor left alone should not keep the
//   monitor awake.
#include "platform/backends/sdl_backend.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <vector>

#include <langinfo.h>

#include "platform/backends/clock.h"
#include "platform/gfx/cp437.h"

namespace platform {
namespace {

constexpr char kWindowTitle[] = "Tamik Zidu — Vuridi Rezuruz";

// The picture's shape on screen.
constexpr int kAspectW = 4;
constexpr int kAspectH = 3;
constexpr int kMinWindowW = 320;
constexpr int kMinWindowH = 240;

// The speaker.
constexpr int kAudioRate = 44100;
constexpr int16_t kToneAmplitude = 4000;
constexpr uint32_t kToneQueueMs = 2000;  // queued at a time
constexpr uint32_t kToneRefillMs = 1000; // topped up below this
constexpr int kToneWaitSliceMs = 400;    // longest wait while a tone sounds

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
};

// The 4:3 rectangle of the picture centred in a w×h area.
Rect PictureRect(int w, int h) {
  Rect r;
  if (w <= 0 || h <= 0) return r;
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

// Decodes one UTF-8 character from s at i (advancing i); SDL's text is
// well-formed, anything else gives U+FFFD.
char32_t NextUtf8(const char* s, size_t len, size_t& i) {
  const unsigned char c = static_cast<unsigned char>(s[i++]);
  int extra = 0;
  char32_t u = 0;
  if (c < 0x80) return c;
  if ((c & 0xE0) == 0xC0) {
    extra = 1;
    u = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    extra = 2;
    u = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    extra = 3;
    u = c & 0x07;
  } else {
    return 0xFFFD;
  }
  for (int k = 0; k < extra; ++k) {
    if (i >= len || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
    u = (u << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  return u;
}

bool CtypeIsUtf8() { return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0; }

// Xlib hands the window title to the window manager in the character set of
// LC_CTYPE; under "C" the title's "—" comes out garbled. So LC_CTYPE is a
// UTF-8 one (the user's, else C.UTF-8) while the window is made, and goes
// back afterwards: SDL 2.26 reads keyboard text past the end of its buffer
// when XLookupString answers in UTF-8, which it does under a UTF-8 LC_CTYPE.
class Utf8CtypeScope {
 public:
  Utf8CtypeScope() {
    if (CtypeIsUtf8()) return;
    const char* current = std::setlocale(LC_CTYPE, nullptr);
    saved_ = current != nullptr ? current : "C";
    changed_ = true;
    if (std::setlocale(LC_CTYPE, "") != nullptr && CtypeIsUtf8()) return;
    std::setlocale(LC_CTYPE, "C.UTF-8");
  }
  ~Utf8CtypeScope() {
    if (changed_) std::setlocale(LC_CTYPE, saved_.c_str());
  }
  Utf8CtypeScope(const Utf8CtypeScope&) = delete;
  Utf8CtypeScope& operator=(const Utf8CtypeScope&) = delete;

 private:
  std::string saved_;
  bool changed_ = false;
};

// Xlib gives WM_NAME the type of the locale's character set, here "UTF-8",
// which no client reading it by the ICCCM rules can decode: xdotool, task
// bars and window managers without _NET_WM_NAME would find no title. So the
// name is written again as UTF8_STRING, which they all read. The two Xlib
// calls come from the libX11 that SDL has loaded.
void WriteX11WindowName(SDL_Window* window, const char* title) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
  using InternAtomCall = Atom (*)(Display*, const char*, Bool);
  using ChangePropertyCall = int (*)(Display*, Window, Atom, Atom, int, int, const unsigned char*, int);
  const auto internAtom = reinterpret_cast<InternAtomCall>(dlsym(RTLD_DEFAULT, "XInternAtom"));
  const auto changeProperty =
      reinterpret_cast<ChangePropertyCall>(dlsym(RTLD_DEFAULT, "XChangeProperty"));
  if (internAtom == nullptr || changeProperty == nullptr) return;
  Display* display = info.info.x11.display;
  const Atom utf8String = internAtom(display, "UTF8_STRING", False);
  if (utf8String == None) return;
  changeProperty(display, info.info.x11.window, XA_WM_NAME, utf8String, 8, PropModeReplace,
                 reinterpret_cast<const unsigned char*>(title), static_cast<int>(std::strlen(title)));
#else
  (void)window;
  (void)title;
#endif
}

// The window's icon: the emblem of data/vuridi-rezuruz.svg (a diamond and
// its four bevels, outlined), drawn here at 64×64 with 4×4 samples a pixel.
constexpr int kIconSize = 64;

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

std::vector<uint32_t> IconPixels() {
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
      pixels[py * kIconSize + px] = ((sum[0] / 16) << 24) | ((sum[1] / 16) << 16) |
                                    ((sum[2] / 16) << 8) | (sum[3] / 16);
    }
  }
  return pixels;
}

// ALSA's library writes its own lines on the standard error when it finds
// no sound card, before SDL can tell; its handler is made quiet (the library
// is the one SDL loads, taken here by name; without it there is nothing to
// quiet).
void QuietAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

void QuietAlsa() {
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (alsa == nullptr) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandlerCall = int (*)(Handler);
  const auto setHandler = reinterpret_cast<SetHandlerCall>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (setHandler != nullptr) setHandler(QuietAlsaMessage);
  // Kept loaded, so that the handler stays in place for SDL.
}

void SaySilent(const char* why) {
  std::fprintf(stderr, "vuridi-rezuruz: pas de son (%s) ; le programme reste muet\n",
               why != nullptr && *why != 0 ? why : "aucun périphérique de son");
}

// Whether the X server can give this client a GPU at all (DRI2 or DRI3);
// without it any OpenGL is a software rasteriser. True when unknown.
bool X11MayHaveGpu(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return true;
  using QueryExtensionCall = Bool (*)(Display*, const char*, int*, int*, int*);
  const auto query = reinterpret_cast<QueryExtensionCall>(dlsym(RTLD_DEFAULT, "XQueryExtension"));
  if (query == nullptr) return true;
  int opcode = 0, event = 0, error = 0;
  return query(info.info.x11.display, "DRI3", &opcode, &event, &error) ||
         query(info.info.x11.display, "DRI2", &opcode, &event, &error);
#else
  (void)window;
  return true;
#endif
}

// Whether a renderer draws without a GPU: SDL's software renderer, or an
// OpenGL one whose driver is a software rasteriser (llvmpipe and the like).
bool SoftwareRenderer(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) return true;
  if ((info.flags & SDL_RENDERER_SOFTWARE) != 0 || std::strcmp(info.name, "software") == 0) return true;
  if (std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetStringCall = const unsigned char* (*)(unsigned);
  const auto getString = reinterpret_cast<GetStringCall>(SDL_GL_GetProcAddress("glGetString"));
  if (getString == nullptr) return false;
  const unsigned char* name = getString(0x1F01);  // GL_RENDERER
  if (name == nullptr) return false;
  const char* text = reinterpret_cast<const char*>(name);
  for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
    if (std::strstr(text, soft) != nullptr) return true;
  return false;
}

// a and b mixed with w/256 of b, each of the four bytes apart.
inline uint32_t Mix(uint32_t a, uint32_t b, uint32_t w) {
  const uint32_t v = 256 - w;
  const uint32_t lo = (((a & 0x00FF00FFu) * v + (b & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
  const uint32_t hi = (((a >> 8) & 0x00FF00FFu) * v + ((b >> 8) & 0x00FF00FFu) * w) & 0xFF00FF00u;
  return lo | hi;
}

// One axis of the scaling from `from` pixels to `to`: output pixel u takes
// source pixels first[u] and second[u], with weight[u]/256 of the second.
// As if the source were first repeated by the whole factor f = ceil(to /
// from) (nearest pixel), then filtered linearly down to `to` pixels, edge
// pixels clamped: the sampling of a GPU's linear filter.
struct ScaleAxis {
  std::vector<int> first, second;
  std::vector<uint16_t> weight;

  void Build(int from, int to) {
    first.assign(to, 0);
    second.assign(to, 0);
    weight.assign(to, 0);
    const int f = std::max(1, (to + from - 1) / from);
    const long long n = static_cast<long long>(from) * f;  // the blown-up size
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
      weight[u] = first[u] == second[u] ? 0 : static_cast<uint16_t>(t);
    }
  }
};

class SdlBackend final : public Backend {
 public:
  SdlBackend() = default;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  ~SdlBackend() override {
    if (audio_ != 0) SDL_CloseAudioDevice(audio_);
    if (scaled_ != nullptr) SDL_DestroyTexture(scaled_);
    if (frameTexture_ != nullptr) SDL_DestroyTexture(frameTexture_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_Quit();
  }

  bool Start(std::string& error) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The window's surface is the system's own (shared memory under X11),
    // not one more OpenGL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
      error = std::string("cannot start SDL: ") + SDL_GetError();
      return false;
    }
    // With no display SDL falls back on a driver that draws nowhere; that is
    // only wanted when asked for by name (SDL_VIDEODRIVER).
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
        (asked == nullptr || SDL_strcasecmp(asked, driver) != 0)) {
      error = "cannot start SDL: no display";
      return false;
    }

    int w = 0, h = 0;
    InitialWindowSize(w, h);
    {
      // The renderer may make the window anew (for OpenGL), title and all.
      Utf8CtypeScope utf8;
      window_ = SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
      if (window_ == nullptr) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return false;
      }
      // A GPU draws through a renderer; without one the window's surface
      // costs far less than an OpenGL emulated on the CPU.
      if (X11MayHaveGpu(window_)) {
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
        if (renderer_ != nullptr && SoftwareRenderer(renderer_)) {
          SDL_DestroyRenderer(renderer_);
          renderer_ = nullptr;
        }
      }
      if (renderer_ == nullptr && !UseWindowSurface()) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (renderer_ == nullptr) {
          error = std::string("cannot draw in the window: ") + SDL_GetError();
          return false;
        }
      }
    }
    WriteX11WindowName(window_, kWindowTitle);
    SDL_SetWindowMinimumSize(window_, kMinWindowW, kMinWindowH);
    if (renderer_ != nullptr && !CreateFrameTexture()) {
      error = std::string("cannot create the picture texture: ") + SDL_GetError();
      return false;
    }

    frame_.assign(static_cast<size_t>(kScreenWidth) * kScreenHeight, 0);
    rgb_.assign(static_cast<size_t>(kScreenWidth) * kScreenHeight, 0xFF000000u);
    if (renderer_ != nullptr) UploadFrame(0, kScreenHeight);
    Repaint();
    SDL_StartTextInput();
    return true;
  }

  void Present(const uint8_t* indices, const Rgb palette[16]) override {
    ShowFrame(indices, palette);
    // What the first frame does not need waits until it is shown.
    if (!iconSet_) {
      iconSet_ = true;
      SetIcon();
    }
  }

  void SetIcon() {
    std::vector<uint32_t> pixels = IconPixels();
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kIconSize, kIconSize, 32,
                                                           kIconSize * 4, SDL_PIXELFORMAT_ARGB8888);
    if (icon == nullptr) return;
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
  }

  void ShowFrame(const uint8_t* indices, const Rgb palette[16]) {
    // Only the rows that differ from the kept frame; all when the colours
    // change.
    const bool all = !framed_ ||
                     std::memcmp(palette, palette_.data(), sizeof(Rgb) * palette_.size()) != 0;
    std::copy(palette, palette + 16, palette_.begin());
    framed_ = true;
    int firstRow = kScreenHeight, lastRow = -1;
    for (int y = 0; y < kScreenHeight; ++y) {
      const uint8_t* from = indices + static_cast<size_t>(y) * kScreenWidth;
      uint8_t* kept = frame_.data() + static_cast<size_t>(y) * kScreenWidth;
      rowChanged_[y] = all || std::memcmp(from, kept, kScreenWidth) != 0;
      if (!rowChanged_[y]) continue;
      std::memcpy(kept, from, kScreenWidth);
      firstRow = std::min(firstRow, y);
      lastRow = y;
    }
    if (lastRow < 0) return;
    if (renderer_ == nullptr) {
      PresentToSurface(all);
      return;
    }
    uint32_t colours[16];
    for (int i = 0; i < 16; ++i) {
      colours[i] = 0xFF000000u | (static_cast<uint32_t>(palette[i].r) << 16) |
                   (static_cast<uint32_t>(palette[i].g) << 8) | palette[i].b;
    }
    for (int y = firstRow; y <= lastRow; ++y) {
      if (!rowChanged_[y]) continue;
      const size_t at = static_cast<size_t>(y) * kScreenWidth;
      for (int x = 0; x < kScreenWidth; ++x) rgb_[at + x] = colours[frame_[at + x] & 0x0F];
    }
    UploadFrame(firstRow, lastRow + 1);
    Paint();
  }

  bool PollEvent(InputEvent& event) override {
    if (queue_.empty()) Pump();
    if (queue_.empty()) return false;
    event = queue_.front();
    queue_.pop_front();
    return true;
  }

  void WaitEvent(int timeoutMs) override {
    Pump();
    if (!queue_.empty() || timeoutMs == 0) return;
    const uint32_t start = SDL_GetTicks();
    for (;;) {
      int slice = -1;  // without limit
      if (timeoutMs > 0) {
        const uint32_t spent = SDL_GetTicks() - start;
        if (spent >= static_cast<uint32_t>(timeoutMs)) return;
        slice = timeoutMs - static_cast<int>(spent);
      }
      // A sounding tone needs its queue topped up now and then.
      if (toneHz_ > 0 && (slice < 0 || slice > kToneWaitSliceMs)) slice = kToneWaitSliceMs;
      SDL_Event e;
      const int got = slice < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, slice);
      if (got != 0) Handle(e);
      Pump();
      if (!queue_.empty()) return;
      if (got == 0 && slice < 0) return;  // SDL_WaitEvent failed: do not spin
    }
  }

  uint32_t NowMs() override { return SDL_GetTicks(); }

  LocalTime Now() override { return ReadLocalTime(); }

  void Tone(int hz) override {
    if (hz <= 0) {
      toneHz_ = 0;
      if (audio_ != 0) {
        SDL_ClearQueuedAudio(audio_);
        SDL_PauseAudioDevice(audio_, 1);
      }
      return;
    }
    if (hz == toneHz_) return;  // already sounding: keep it going
    if (!OpenAudio()) return;
    SDL_ClearQueuedAudio(audio_);
    toneHz_ = hz;
    tonePhase_ = 0;
    QueueTone(kToneQueueMs);
    SDL_PauseAudioDevice(audio_, 0);
  }

  void ShowPointer(bool visible) override { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

  void MovePointer(int x, int y) override {
    if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) == 0) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    const Rect r = PictureRect(w, h);
    x = std::clamp(x, 0, kScreenWidth - 1);
    y = std::clamp(y, 0, kScreenHeight - 1);
    // The centre of the screen pixel, so that it maps back to the same pixel.
    const int wx = r.x + static_cast<int>(std::floor((x + 0.5) * r.w / kScreenWidth));
    const int wy = r.y + static_cast<int>(std::floor((y + 0.5) * r.h / kScreenHeight));
    SDL_WarpMouseInWindow(window_, wx, wy);
  }

 private:
  // The largest 4:3 window within 90% of the usable desktop (the rest
  // leaves room for the window's frame and title); 640×480 when the desktop
  // is unknown, never below the smallest size.
  void InitialWindowSize(int& w, int& h) {
    w = 640;
    h = 480;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 && SDL_GetDisplayBounds(0, &usable) != 0) return;
    if (usable.w <= 0 || usable.h <= 0) return;
    const long maxW = usable.w * 9L / 10, maxH = usable.h * 9L / 10;
    h = static_cast<int>(std::min(maxH, maxW * kAspectH / kAspectW));
    w = static_cast<int>(static_cast<long>(h) * kAspectW / kAspectH);
    if (w < kMinWindowW || h < kMinWindowH) {
      w = kMinWindowW;
      h = kMinWindowH;
    }
  }

  bool CreateFrameTexture() {
    if (frameTexture_ != nullptr) SDL_DestroyTexture(frameTexture_);
    frameTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                      kScreenWidth, kScreenHeight);
    return frameTexture_ != nullptr;
  }

  // Sends rows y0 to y1 (excluded) of the kept colours to the texture.
  void UploadFrame(int y0, int y1) {
    if (frameTexture_ == nullptr || y1 <= y0) return;
    const SDL_Rect rows{0, y0, kScreenWidth, y1 - y0};
    SDL_UpdateTexture(frameTexture_, &rows, rgb_.data() + static_cast<size_t>(y0) * kScreenWidth,
                      kScreenWidth * static_cast<int>(sizeof(uint32_t)));
  }

  // ---- the window's surface ----

  // Takes the window's own surface for drawing; false when SDL gives none
  // with four bytes a pixel.
  bool UseWindowSurface() {
    surface_ = SDL_GetWindowSurface(window_);
    if (surface_ == nullptr || surface_->format->BytesPerPixel != 4) {
      surface_ = nullptr;
      return false;
    }
    surfaceW_ = surfaceH_ = -1;  // to be laid out at the first repaint
    return true;
  }

  // The picture's place in the surface and the scaling to it, anew when the
  // surface changed size; false when there is no surface.
  bool LayOutSurface() {
    SDL_Surface* now = SDL_GetWindowSurface(window_);
    if (now == nullptr) {
      surface_ = nullptr;  // the old one went with the old size
      return false;
    }
    if (now == surface_ && now->w == surfaceW_ && now->h == surfaceH_) return true;
    surface_ = now;
    surfaceW_ = now->w;
    surfaceH_ = now->h;
    picture_ = PictureRect(surfaceW_, surfaceH_);
    columns_.Build(kScreenWidth, picture_.w);
    rows_.Build(kScreenHeight, picture_.h);
    scaledRows_.assign(static_cast<size_t>(kScreenHeight) * picture_.w, 0);
    return false;  // laid out anew: everything must be drawn
  }

  // Rows of the kept frame scaled across to the picture's width, once per
  // changed row; then the window rows that use them, mixed from two of them.
  void PresentToSurface(bool all) {
    if (!LayOutSurface()) all = true;
    if (surface_ == nullptr || picture_.w <= 0 || picture_.h <= 0) return;
    std::array<uint32_t, 16> colours;
    for (int i = 0; i < 16; ++i)
      colours[i] = SDL_MapRGB(surface_->format, palette_[i].r, palette_[i].g, palette_[i].b);
    const int w = picture_.w;
    for (int y = 0; y < kScreenHeight; ++y) {
      if (!all && !rowChanged_[y]) continue;
      const uint8_t* from = frame_.data() + static_cast<size_t>(y) * kScreenWidth;
      uint32_t* to = scaledRows_.data() + static_cast<size_t>(y) * w;
      for (int u = 0; u < w; ++u) {
        const uint32_t a = colours[from[columns_.first[u]] & 0x0F];
        to[u] = columns_.weight[u] == 0 ? a
                                        : Mix(a, colours[from[columns_.second[u]] & 0x0F], columns_.weight[u]);
      }
    }
    if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
    if (all) SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, 0, 0, 0));
    std::vector<SDL_Rect>& bands = bands_;
    bands.clear();
    for (int v = 0; v < picture_.h; ++v) {
      const int a = rows_.first[v], b = rows_.second[v];
      if (!all && !rowChanged_[a] && !rowChanged_[b]) continue;
      uint32_t* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface_->pixels) +
                                                  static_cast<size_t>(picture_.y + v) * surface_->pitch) +
                      picture_.x;
      const uint32_t* ra = scaledRows_.data() + static_cast<size_t>(a) * w;
      const uint32_t wy = rows_.weight[v];
      if (wy == 0) {
        std::memcpy(out, ra, sizeof(uint32_t) * w);
      } else {
        const uint32_t* rb = scaledRows_.data() + static_cast<size_t>(b) * w;
        for (int u = 0; u < w; ++u) out[u] = ra[u] == rb[u] ? ra[u] : Mix(ra[u], rb[u], wy);
      }
      if (!bands.empty() && bands.back().y + bands.back().h == picture_.y + v) {
        ++bands.back().h;
      } else {
        bands.push_back(SDL_Rect{picture_.x, picture_.y + v, w, 1});
      }
    }
    if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
    if (all) {
      SDL_UpdateWindowSurface(window_);
    } else if (!bands.empty()) {
      SDL_UpdateWindowSurfaceRects(window_, bands.data(), static_cast<int>(bands.size()));
    }
  }

  // Draws the kept frame into the window again (exposed, resized).
  void Repaint() {
    if (renderer_ != nullptr) {
      Paint();
    } else if (framed_) {
      PresentToSurface(true);
    } else {
      LayOutSurface();
      if (surface_ == nullptr) return;
      SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, 0, 0, 0));
      SDL_UpdateWindowSurface(window_);
    }
  }

  // Returns the intermediate texture of the frame blown up by fx×fy, made
  // anew when the factors change; null when render targets are not there.
  SDL_Texture* ScaledTexture(int fx, int fy) {
    if (!SDL_RenderTargetSupported(renderer_)) return nullptr;
    if (scaled_ != nullptr && (scaledFx_ != fx || scaledFy_ != fy)) {
      SDL_DestroyTexture(scaled_);
      scaled_ = nullptr;
    }
    if (scaled_ == nullptr) {
      scaled_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                  kScreenWidth * fx, kScreenHeight * fy);
      if (scaled_ == nullptr) return nullptr;
      SDL_SetTextureScaleMode(scaled_, SDL_ScaleModeLinear);
      scaledFx_ = fx;
      scaledFy_ = fy;
    }
    return scaled_;
  }

  // Draws the last frame into the window, with black bars around it.
  void Paint() {
    if (frameTexture_ == nullptr) return;
    int ow = 0, oh = 0;
    if (SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0) return;
    const Rect r = PictureRect(ow, oh);
    const SDL_Rect dest{r.x, r.y, r.w, r.h};

    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);

    const int fx = (r.w + kScreenWidth - 1) / kScreenWidth;
    const int fy = (r.h + kScreenHeight - 1) / kScreenHeight;
    const bool whole = r.w == fx * kScreenWidth && r.h == fy * kScreenHeight;
    SDL_Texture* scaled = (whole || (fx == 1 && fy == 1)) ? nullptr : ScaledTexture(fx, fy);
    if (scaled != nullptr && SDL_SetRenderTarget(renderer_, scaled) == 0) {
      SDL_SetTextureScaleMode(frameTexture_, SDL_ScaleModeNearest);
      SDL_RenderCopy(renderer_, frameTexture_, nullptr, nullptr);
      SDL_SetRenderTarget(renderer_, nullptr);
      SDL_RenderCopy(renderer_, scaled, nullptr, &dest);
    } else {
      SDL_SetRenderTarget(renderer_, nullptr);
      SDL_SetTextureScaleMode(frameTexture_, whole ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
      SDL_RenderCopy(renderer_, frameTexture_, nullptr, &dest);
    }
    SDL_RenderPresent(renderer_);
  }

  void ToggleFullScreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    Repaint();
  }

  // Reads every pending SDL event, without blocking.
  void Pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) Handle(e);
    FlushPadKey();
    TopUpTone();
  }

  void Push(const InputEvent& ev) {
    // Pointer moves that nobody has read yet only need the latest position.
    if (ev.type == InputEvent::kMouseMove && !queue_.empty() && queue_.back().type == InputEvent::kMouseMove) {
      queue_.back() = ev;
      return;
    }
    if (ev.type == InputEvent::kQuit && !queue_.empty() && queue_.back().type == InputEvent::kQuit) return;
    queue_.push_back(ev);
  }

  void PushKey(uint8_t code, uint8_t scan) {
    InputEvent ev;
    ev.type = InputEvent::kKey;
    ev.code = code;
    ev.scan = scan;
    Push(ev);
  }

  // Window coordinates to the screen pixel under them, clamped to the picture.
  void ToScreen(int wx, int wy, int& sx, int& sy) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    const Rect r = PictureRect(w, h);
    if (r.w <= 0 || r.h <= 0) {
      sx = sy = 0;
      return;
    }
    sx = static_cast<int>(std::floor((wx + 0.5 - r.x) * kScreenWidth / r.w));
    sy = static_cast<int>(std::floor((wy + 0.5 - r.y) * kScreenHeight / r.h));
    sx = std::clamp(sx, 0, kScreenWidth - 1);
    sy = std::clamp(sy, 0, kScreenHeight - 1);
  }

  // A keypad key held back by HandleKey: dropped when text follows it (Num
  // Lock was on), sent as a cursor key otherwise.
  void FlushPadKey() {
    if (pendingPadScan_ != 0) PushKey(0, pendingPadScan_);
    pendingPadScan_ = 0;
  }

  void Handle(const SDL_Event& e) {
    if (e.type == SDL_TEXTINPUT) {
      pendingPadScan_ = 0;
    } else if (e.type != SDL_KEYUP && e.type != SDL_TEXTEDITING) {
      FlushPadKey();
    }
    switch (e.type) {
      case SDL_QUIT: {
        InputEvent ev;
        ev.type = InputEvent::kQuit;
        Push(ev);
        break;
      }
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_CLOSE: {
            InputEvent ev;
            ev.type = InputEvent::kQuit;
            Push(ev);
            break;
          }
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_MAXIMIZED:
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            Repaint();
            break;
          default:
            break;
        }
        break;
      case SDL_RENDER_DEVICE_RESET:
        // Every texture is gone: build them again from the kept frame.
        if (scaled_ != nullptr) SDL_DestroyTexture(scaled_);
        scaled_ = nullptr;
        if (renderer_ != nullptr && CreateFrameTexture()) UploadFrame(0, kScreenHeight);
        Repaint();
        break;
      case SDL_RENDER_TARGETS_RESET:
        Repaint();
        break;
      case SDL_TEXTINPUT: {
        const char* text = e.text.text;
        const size_t len = std::strlen(text);
        for (size_t i = 0; i < len;) {
          const int c = UnicodeToCp437(NextUtf8(text, len, i));
          if (c >= 32 && c != 127 && c <= 255) PushKey(static_cast<uint8_t>(c), 0);
        }
        break;
      }
      case SDL_KEYDOWN:
        HandleKey(e.key.keysym, e.key.repeat != 0);
        break;
      case SDL_MOUSEMOTION: {
        InputEvent ev;
        ev.type = InputEvent::kMouseMove;
        ToScreen(e.motion.x, e.motion.y, ev.x, ev.y);
        Push(ev);
        break;
      }
      case SDL_MOUSEBUTTONDOWN: {
        InputEvent ev;
        ev.type = InputEvent::kMouseDown;
        ToScreen(e.button.x, e.button.y, ev.x, ev.y);
        Push(ev);
        break;
      }
      default:
        break;
    }
  }

  // Keys that give no text: Enter, Esc, Backspace, Tab and the extended keys
  // (code 0 and the PC scan code).
  void HandleKey(const SDL_Keysym& k, bool repeat) {
    const uint16_t mod = k.mod;
    const bool ctrl = (mod & KMOD_CTRL) != 0;
    const bool alt = (mod & KMOD_ALT) != 0;
    const bool shift = (mod & KMOD_SHIFT) != 0;
    const bool numLock = (mod & KMOD_NUM) != 0;

    SDL_Keycode key = k.sym;
    // Without Num Lock the keypad is the cursor block. Whether a keypad key
    // gave a digit is best told by the text that follows it in the same
    // batch, so its cursor meaning waits until then (see Handle).
    if (!numLock) {
      uint8_t scan = 0;
      switch (key) {
        case SDLK_KP_8: scan = 72; break;
        case SDLK_KP_2: scan = 80; break;
        case SDLK_KP_4: scan = ctrl ? 115 : 75; break;
        case SDLK_KP_6: scan = ctrl ? 116 : 77; break;
        case SDLK_KP_7: scan = ctrl ? 119 : 71; break;
        case SDLK_KP_1: scan = ctrl ? 117 : 79; break;
        case SDLK_KP_9: scan = ctrl ? 132 : 73; break;
        case SDLK_KP_3: scan = ctrl ? 118 : 81; break;
        case SDLK_KP_0: scan = 82; break;
        case SDLK_KP_PERIOD: scan = 83; break;
        default: break;
      }
      if (scan != 0) {
        pendingPadScan_ = scan;
        return;
      }
    }

    if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER))) {
      if (!repeat) ToggleFullScreen();
      return;
    }

    switch (key) {
      case SDLK_RETURN:
      case SDLK_KP_ENTER: PushKey(13, 0); return;
      case SDLK_ESCAPE: PushKey(27, 0); return;
      case SDLK_BACKSPACE: PushKey(8, 0); return;
      case SDLK_TAB:
        if (shift) PushKey(0, 15);
        else PushKey(9, 0);
        return;
      case SDLK_UP: PushKey(0, 72); return;
      case SDLK_DOWN: PushKey(0, 80); return;
      case SDLK_LEFT: PushKey(0, ctrl ? 115 : 75); return;
      case SDLK_RIGHT: PushKey(0, ctrl ? 116 : 77); return;
      case SDLK_HOME: PushKey(0, ctrl ? 119 : 71); return;
      case SDLK_END: PushKey(0, ctrl ? 117 : 79); return;
      case SDLK_PAGEUP: PushKey(0, ctrl ? 132 : 73); return;
      case SDLK_PAGEDOWN: PushKey(0, ctrl ? 118 : 81); return;
      case SDLK_INSERT: PushKey(0, 82); return;
      case SDLK_DELETE: PushKey(0, 83); return;
      default: break;
    }
    if (key >= SDLK_F1 && key <= SDLK_F10) {
      PushKey(0, static_cast<uint8_t>(59 + (key - SDLK_F1)));
    } else if (key == SDLK_F12) {
      PushKey(0, 134);
    }
  }

  // The first tone opens the sound device; with none the program stays
  // silent and says so once.
  bool OpenAudio() {
    if (audio_ != 0) return true;
    if (audioFailed_) return false;
    audioFailed_ = true;  // until it works
    QuietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      SaySilent(SDL_GetError());
      return false;
    }
    SDL_AudioSpec want;
    SDL_zero(want);
    want.freq = kAudioRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = nullptr;  // fed with SDL_QueueAudio
    SDL_AudioSpec have;
    audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (audio_ == 0) {
      SaySilent(SDL_GetError());
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    audioFailed_ = false;
    return true;
  }

  // Queues ms milliseconds more of the square wave, carrying on its phase.
  void QueueTone(uint32_t ms) {
    if (audio_ == 0 || toneHz_ <= 0) return;
    const size_t n = static_cast<size_t>(kAudioRate) * ms / 1000;
    toneBuffer_.resize(n);
    // A half period of the square is kAudioRate / (2 * hz) samples; the phase
    // counts in units of 1 / (2 * hz) of a sample so that it stays exact.
    const uint64_t halfPeriod = static_cast<uint64_t>(kAudioRate);
    const uint64_t step = 2 * static_cast<uint64_t>(toneHz_);
    for (size_t i = 0; i < n; ++i) {
      if (step > halfPeriod) {
        toneBuffer_[i] = 0;  // above what the device can play
        continue;
      }
      toneBuffer_[i] = (tonePhase_ < halfPeriod) ? kToneAmplitude : static_cast<int16_t>(-kToneAmplitude);
      tonePhase_ += step;
      if (tonePhase_ >= 2 * halfPeriod) tonePhase_ -= 2 * halfPeriod;
    }
    SDL_QueueAudio(audio_, toneBuffer_.data(), static_cast<Uint32>(n * sizeof(int16_t)));
  }

  void TopUpTone() {
    if (audio_ == 0 || toneHz_ <= 0) return;
    const uint32_t queuedMs =
        static_cast<uint32_t>(SDL_GetQueuedAudioSize(audio_) / sizeof(int16_t) * 1000 / kAudioRate);
    if (queuedMs < kToneRefillMs) QueueTone(kToneQueueMs - queuedMs);
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* frameTexture_ = nullptr;
  SDL_Texture* scaled_ = nullptr;
  int scaledFx_ = 0, scaledFy_ = 0;
  std::vector<uint8_t> frame_;   // the last frame presented, as indices
  std::array<Rgb, 16> palette_{};  // and its colours
  bool framed_ = false;
  bool iconSet_ = false;
  std::array<bool, kScreenHeight> rowChanged_{};
  std::vector<uint32_t> rgb_;    // the last frame, as ARGB (renderer)
  // The window's surface when drawing without a renderer, the picture's
  // place in it, the scaling and the kept frame rows scaled across.
  SDL_Surface* surface_ = nullptr;
  int surfaceW_ = -1, surfaceH_ = -1;
  Rect picture_;
  ScaleAxis columns_, rows_;
  std::vector<uint32_t> scaledRows_;
  std::vector<SDL_Rect> bands_;
  std::deque<InputEvent> queue_;
  uint8_t pendingPadScan_ = 0;

  SDL_AudioDeviceID audio_ = 0;
  bool audioFailed_ = false;
  int toneHz_ = 0;
  uint64_t tonePhase_ = 0;
  std::vector<int16_t> toneBuffer_;
};

}  // namespace

std::unique_ptr<Backend> CreateSdlBackend(std::string& error) {
  auto backend = std::make_unique<SdlBackend>();
  if (!backend->Start(error)) return nullptr;
  return backend;
}

}  // namespace platform
