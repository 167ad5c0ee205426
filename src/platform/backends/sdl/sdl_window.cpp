#include "platform/backends/sdl/sdl_window.h"

#include <algorithm>
#include <cstring>

#include "platform/backends/sdl/sdl_display.h"
#include "platform/backends/sdl/window_icon.h"

namespace platform {
namespace {

constexpr char kWindowTitle[] = "Tamik Zidu — Vuridi Rezuruz";
constexpr int kMinWindowW = 320;
constexpr int kMinWindowH = 240;

std::string SdlFailure(const char* what) { return std::string(what) + " : " + SDL_GetError(); }

}  // namespace

SdlWindow::~SdlWindow() {
  if (scaled_ != nullptr) SDL_DestroyTexture(scaled_);
  if (frameTexture_ != nullptr) SDL_DestroyTexture(frameTexture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
}

bool SdlWindow::Open(std::string& error) {
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // A tutor left alone should not keep the monitor awake.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // The window's surface is the system's own (shared memory under X11),
  // not one more OpenGL texture.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = SdlFailure("impossible de démarrer SDL");
    return false;
  }
  // With no display SDL falls back on a driver that draws nowhere; that is
  // only wanted when asked for by name (SDL_VIDEODRIVER).
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (driver != nullptr &&
      (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
      (asked == nullptr || SDL_strcasecmp(asked, driver) != 0)) {
    error = "impossible de démarrer SDL : aucun écran";
    return false;
  }

  int w = 0, h = 0;
  InitialSize(w, h);
  {
    // The renderer may make the window anew (for OpenGL), title and all.
    Utf8CtypeScope utf8;
    window_ = SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
      error = SdlFailure("impossible d'ouvrir la fenêtre");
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
        error = SdlFailure("impossible de dessiner dans la fenêtre");
        return false;
      }
    }
  }
  WriteX11WindowName(window_, kWindowTitle);
  SDL_SetWindowMinimumSize(window_, kMinWindowW, kMinWindowH);
  if (renderer_ != nullptr && !CreateFrameTexture()) {
    error = SdlFailure("impossible de créer la texture de l'image");
    return false;
  }

  frame_.assign(static_cast<size_t>(kScreenWidth) * kScreenHeight, 0);
  rgb_.assign(static_cast<size_t>(kScreenWidth) * kScreenHeight, 0xFF000000u);
  if (renderer_ != nullptr) UploadFrame(0, kScreenHeight);
  Repaint();
  return true;
}

void SdlWindow::Show(const uint8_t* indices, const Rgb palette[16]) {
  // Only the rows that differ from the kept frame; all when the colours
  // change.
  const bool all =
      !framed_ || std::memcmp(palette, palette_.data(), sizeof(Rgb) * palette_.size()) != 0;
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
  if (lastRow >= 0 && renderer_ == nullptr) {
    PresentToSurface(all);
  } else if (lastRow >= 0) {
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
  // What the first frame does not need waits until it is shown.
  if (!iconSet_) {
    iconSet_ = true;
    SetIcon();
  }
}

void SdlWindow::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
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
    default:
      break;
  }
}

void SdlWindow::ToggleFullScreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  Repaint();
}

void SdlWindow::ToScreen(int wx, int wy, int& sx, int& sy) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  WindowToScreen(PictureRect(w, h), wx, wy, sx, sy);
}

void SdlWindow::MovePointer(int x, int y) {
  if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) == 0) return;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  int wx = 0, wy = 0;
  ScreenToWindow(PictureRect(w, h), x, y, wx, wy);
  SDL_WarpMouseInWindow(window_, wx, wy);
}

// The largest 4:3 window within 90% of the usable desktop (the rest leaves
// room for the window's frame and title); 640×480 when the desktop is
// unknown, never below the smallest size.
void SdlWindow::InitialSize(int& w, int& h) const {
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

bool SdlWindow::CreateFrameTexture() {
  if (frameTexture_ != nullptr) SDL_DestroyTexture(frameTexture_);
  frameTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                    SDL_TEXTUREACCESS_STREAMING, kScreenWidth, kScreenHeight);
  return frameTexture_ != nullptr;
}

// Sends rows y0 to y1 (excluded) of the kept colours to the texture.
void SdlWindow::UploadFrame(int y0, int y1) {
  if (frameTexture_ == nullptr || y1 <= y0) return;
  const SDL_Rect rows{0, y0, kScreenWidth, y1 - y0};
  SDL_UpdateTexture(frameTexture_, &rows, rgb_.data() + static_cast<size_t>(y0) * kScreenWidth,
                    kScreenWidth * static_cast<int>(sizeof(uint32_t)));
}

// ---- the window's surface ----

// Takes the window's own surface for drawing; false when SDL gives none
// with four bytes a pixel.
bool SdlWindow::UseWindowSurface() {
  surface_ = SDL_GetWindowSurface(window_);
  if (surface_ == nullptr || surface_->format->BytesPerPixel != 4) {
    surface_ = nullptr;
    return false;
  }
  surfaceW_ = surfaceH_ = -1;  // to be laid out at the first repaint
  return true;
}

// The picture's place in the surface and the scaling to it, anew when the
// surface changed; false when laid out anew (everything must be drawn) or
// when there is no surface.
bool SdlWindow::LayOutSurface() {
  SDL_Surface* now = SDL_GetWindowSurface(window_);
  if (now == nullptr) {
    surface_ = nullptr;  // the old one went with the old size
    return false;
  }
  if (now == surface_ && now->w == surfaceW_ && now->h == surfaceH_) return true;
  surface_ = now;
  surfaceW_ = now->w;
  surfaceH_ = now->h;
  scaler_.LayOut(surfaceW_, surfaceH_);
  return false;
}

// The changed rows of the kept frame scaled into the window's surface, and
// only the window rows they made sent on.
void SdlWindow::PresentToSurface(bool all) {
  if (!LayOutSurface()) all = true;
  const WindowRect& picture = scaler_.Picture();
  if (surface_ == nullptr || picture.w <= 0 || picture.h <= 0) return;
  std::array<uint32_t, 16> colours;
  for (int i = 0; i < 16; ++i)
    colours[i] = SDL_MapRGB(surface_->format, palette_[i].r, palette_[i].g, palette_[i].b);
  scaler_.ScaleAcross(frame_.data(), colours, rowChanged_, all);
  if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
  if (all) SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, 0, 0, 0));
  scaler_.Draw(static_cast<uint8_t*>(surface_->pixels), surface_->pitch, rowChanged_, all, bands_);
  if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
  if (all) {
    SDL_UpdateWindowSurface(window_);
  } else if (!bands_.empty()) {
    sdlBands_.clear();
    for (const WindowRect& b : bands_) sdlBands_.push_back(SDL_Rect{b.x, b.y, b.w, b.h});
    SDL_UpdateWindowSurfaceRects(window_, sdlBands_.data(), static_cast<int>(sdlBands_.size()));
  }
}

// Draws the kept frame into the window again (exposed, resized).
void SdlWindow::Repaint() {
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

// ---- the renderer ----

// Returns the intermediate texture of the frame blown up by fx×fy, made
// anew when the factors change; null when render targets are not there.
SDL_Texture* SdlWindow::ScaledTexture(int fx, int fy) {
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
void SdlWindow::Paint() {
  if (frameTexture_ == nullptr) return;
  int ow = 0, oh = 0;
  if (SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0) return;
  const WindowRect r = PictureRect(ow, oh);
  const SDL_Rect dest{r.x, r.y, r.w, r.h};

  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);

  const int fx = WholeFactor(kScreenWidth, r.w);
  const int fy = WholeFactor(kScreenHeight, r.h);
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

void SdlWindow::SetIcon() {
  std::vector<uint32_t> pixels = WindowIconPixels();
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kIconSize, kIconSize, 32,
                                                         kIconSize * 4, SDL_PIXELFORMAT_ARGB8888);
  if (icon == nullptr) return;
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

}  // namespace platform
