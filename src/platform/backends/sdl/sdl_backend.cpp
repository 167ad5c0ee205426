// The desktop backend on SDL2: the window (sdl_window.h), the keyboard
// (sdl_keys.h) and the speaker (sdl_sound.h), wired together here.
//
// Everything happens on the program's thread: events are read in WaitEvent
// and PollEvent, turned into InputEvents in a queue, and window events
// (expose, resize) repaint the last frame on the spot. The speaker's queue is
// topped up from the same calls.
#include "platform/backends/sdl/sdl_backend.h"

#include <SDL.h>

#include <deque>
#include <vector>

#include "platform/backends/sdl/sdl_keys.h"
#include "platform/backends/sdl/sdl_sound.h"
#include "platform/backends/sdl/sdl_window.h"
#include "platform/devices/clock.h"

namespace platform {
namespace {

// Shuts SDL down once everything made with it is gone.
struct SdlQuitter {
  SdlQuitter() = default;
  SdlQuitter(const SdlQuitter&) = delete;
  SdlQuitter& operator=(const SdlQuitter&) = delete;
  ~SdlQuitter() { SDL_Quit(); }
};

class SdlBackend final : public Backend {
 public:
  bool Start(std::string& error) {
    if (!window_.Open(error)) return false;
    SDL_StartTextInput();
    return true;
  }

  void Present(const uint8_t* indices, const Rgb palette[16]) override {
    window_.Show(indices, palette);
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
      if (speaker_.Sounding() && (slice < 0 || slice > SdlSpeaker::kWaitSliceMs))
        slice = SdlSpeaker::kWaitSliceMs;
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

  void Tone(int hz) override { speaker_.Tone(hz); }

  void ShowPointer(bool visible) override { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

  void MovePointer(int x, int y) override { window_.MovePointer(x, y); }

 private:
  // Reads every pending SDL event, without blocking.
  void Pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) Handle(e);
    keys_.clear();
    keyboard_.Flush(keys_);
    PushKeys();
    speaker_.TopUp();
  }

  void Handle(const SDL_Event& e) {
    keys_.clear();
    const SdlKeyboard::Ask ask = keyboard_.Read(e, keys_);
    PushKeys();
    if (ask == SdlKeyboard::Ask::kToggleFullScreen) window_.ToggleFullScreen();
    window_.Handle(e);
    InputEvent ev;
    switch (e.type) {
      case SDL_QUIT:
        ev.type = InputEvent::kQuit;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) ev.type = InputEvent::kQuit;
        break;
      case SDL_MOUSEMOTION:
        ev.type = InputEvent::kMouseMove;
        window_.ToScreen(e.motion.x, e.motion.y, ev.x, ev.y);
        break;
      case SDL_MOUSEBUTTONDOWN:
        ev.type = InputEvent::kMouseDown;
        window_.ToScreen(e.button.x, e.button.y, ev.x, ev.y);
        break;
      default:
        break;
    }
    if (ev.type != InputEvent::kNone) Push(ev);
  }

  void PushKeys() {
    for (const KeyStroke& k : keys_) {
      InputEvent ev;
      ev.type = InputEvent::kKey;
      ev.code = k.code;
      ev.scan = k.scan;
      Push(ev);
    }
  }

  void Push(const InputEvent& ev) {
    // Pointer moves that nobody has read yet only need the latest position.
    if (ev.type == InputEvent::kMouseMove && !queue_.empty() &&
        queue_.back().type == InputEvent::kMouseMove) {
      queue_.back() = ev;
      return;
    }
    if (ev.type == InputEvent::kQuit && !queue_.empty() && queue_.back().type == InputEvent::kQuit)
      return;
    queue_.push_back(ev);
  }

  // In this order, so that SDL goes last and the sound device first.
  SdlQuitter quitter_;
  SdlWindow window_;
  SdlSpeaker speaker_;
  SdlKeyboard keyboard_;
  std::vector<KeyStroke> keys_;  // those of the event being read
  std::deque<InputEvent> queue_;
};

}  // namespace

std::unique_ptr<Backend> CreateSdlBackend(std::string& error) {
  auto backend = std::make_unique<SdlBackend>();
  if (!backend->Start(error)) return nullptr;
  return backend;
}

}  // namespace platform
