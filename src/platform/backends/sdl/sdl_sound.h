// The speaker of the SDL window: a square tone on an SDL audio queue, topped
// up from the program's own calls (no audio thread of ours). The first tone
// opens the sound device; with none the program stays silent and says so
// once.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace platform {

class SdlSpeaker {
 public:
  SdlSpeaker() = default;
  SdlSpeaker(const SdlSpeaker&) = delete;
  SdlSpeaker& operator=(const SdlSpeaker&) = delete;
  ~SdlSpeaker();

  // Starts a square tone of hz hertz; 0 (or less) stops it. The same tone
  // again keeps sounding without a break.
  void Tone(int hz);

  // Queues more of the tone when what is queued runs low.
  void TopUp();

  // Whether a tone sounds, so that the waits come back to top it up.
  bool Sounding() const { return toneHz_ > 0; }

  // The longest wait while a tone sounds, in milliseconds.
  static constexpr int kWaitSliceMs = 400;

 private:
  bool Open();
  void Queue(uint32_t ms);

  SDL_AudioDeviceID audio_ = 0;
  bool failed_ = false;
  int toneHz_ = 0;
  uint64_t phase_ = 0;
  std::vector<int16_t> buffer_;
};

}  // namespace platform
