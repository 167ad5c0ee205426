// The SDL window: it shows the last frame at the 4:3 aspect of the monitors
// it was drawn for (see scaler.h), repaints it when exposed or resized, and
// maps the pointer between window and screen pixels.
//
// A present costs what changed: the frame is kept, and only the rows that
// differ from it (all of them when the colours change) are turned into
// colours through the 16-entry table and sent on. On a machine whose OpenGL
// is a software rasteriser (no GPU: virtual machines, remote desktops, Xvfb)
// the window's own surface is drawn into (shared memory under X11), each
// changed row scaled once on the CPU; a real GPU gets the frame as a texture
// and does the two scalings itself.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/backends/sdl/scaler.h"
#include "platform/gfx/frame.h"

namespace platform {

class SdlWindow {
 public:
  SdlWindow() = default;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;
  ~SdlWindow();

  // Opens the window, SDL's video being started, and shows a black frame.
  // False, with a one-line reason in French in `error`, when it cannot.
  bool Open(std::string& error);

  // Shows a frame of kScreenWidth×kScreenHeight palette indices through
  // the 16 colours, and keeps it for repaints. The icon comes with the first.
  void Show(const uint8_t* indices, const Rgb palette[16]);

  // The window's part of an event: repaints on exposure, resizing and the
  // loss of the renderer's textures; other events are left alone.
  void Handle(const SDL_Event& e);

  // Between the desktop's full screen and a window.
  void ToggleFullScreen();

  // The screen pixel under a window point, clamped to the picture.
  void ToScreen(int wx, int wy, int& sx, int& sy) const;

  // Moves the system pointer to the centre of a screen pixel, only while
  // the window has the keyboard focus, so that the pointer is never dragged
  // away from another application.
  void MovePointer(int x, int y);

 private:
  void InitialSize(int& w, int& h) const;
  bool CreateFrameTexture();
  void UploadFrame(int y0, int y1);
  bool UseWindowSurface();
  bool LayOutSurface();
  void PresentToSurface(bool all);
  void Repaint();
  SDL_Texture* ScaledTexture(int fx, int fy);
  void Paint();
  void SetIcon();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* frameTexture_ = nullptr;
  SDL_Texture* scaled_ = nullptr;  // the frame blown up by whole factors
  int scaledFx_ = 0, scaledFy_ = 0;
  std::vector<uint8_t> frame_;     // the last frame presented, as indices
  std::array<Rgb, 16> palette_{};  // and its colours
  bool framed_ = false;
  bool iconSet_ = false;
  std::vector<bool> rowChanged_ = std::vector<bool>(kScreenHeight, false);
  std::vector<uint32_t> rgb_;  // the last frame, as ARGB (renderer)
  // The window's surface when drawing without a renderer, its size when it
  // was laid out, and the scaling to it.
  SDL_Surface* surface_ = nullptr;
  int surfaceW_ = -1, surfaceH_ = -1;
  FrameScaler scaler_;
  std::vector<WindowRect> bands_;
  std::vector<SDL_Rect> sdlBands_;
};

}  // namespace platform
