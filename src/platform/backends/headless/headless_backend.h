// The backend of headless runs: no window, no sound, a virtual clock that
// advances only when the program pauses. Tests and scripted runs use it.
#pragma once

#include <string>
#include <vector>

#include "platform/backends/backend.h"

namespace platform {

class HeadlessBackend : public Backend {
 public:
  // The wall clock starts at `start` and advances with the virtual time.
  explicit HeadlessBackend(const LocalTime& start = LocalTime{2026, 9, 1, 2, 9, 0, 0, 0});

  void Present(const uint8_t* indices, const Rgb palette[16]) override;
  bool PollEvent(InputEvent& event) override;
  void WaitEvent(int timeoutMs) override;
  uint32_t NowMs() override { return now_; }
  LocalTime Now() override;
  void Tone(int hz) override;
  void ShowPointer(bool visible) override { pointerVisible_ = visible; }
  void MovePointer(int, int) override {}

  // What the program did, for tests.
  struct ToneChange {
    uint32_t atMs;
    int hz;
  };
  const std::vector<ToneChange>& Tones() const { return tones_; }
  int Presents() const { return presents_; }
  bool PointerVisible() const { return pointerVisible_; }
  // Input injected by a test, taken by the next PollEvent calls.
  void Inject(const InputEvent& event) { pending_.push_back(event); }

 private:
  LocalTime start_;
  uint32_t now_ = 0;
  std::vector<ToneChange> tones_;
  std::vector<InputEvent> pending_;
  int presents_ = 0;
  bool pointerVisible_ = false;
};

}  // namespace platform
