#include "platform/backends/sdl/sdl_sound.h"

#include <dlfcn.h>

#include <cstdio>

namespace platform {
namespace {

constexpr int kAudioRate = 44100;
constexpr int16_t kToneAmplitude = 4000;
constexpr uint32_t kToneQueueMs = 2000;   // queued at a time
constexpr uint32_t kToneRefillMs = 1000;  // topped up below this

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
  const auto setHandler =
      reinterpret_cast<SetHandlerCall>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (setHandler != nullptr) setHandler(QuietAlsaMessage);
  // Kept loaded, so that the handler stays in place for SDL.
}

void SaySilent(const char* why) {
  std::fprintf(stderr, "vuridi-rezuruz: pas de son (%s) ; le programme reste muet\n",
               why != nullptr && *why != 0 ? why : "aucun périphérique de son");
}

}  // namespace

SdlSpeaker::~SdlSpeaker() {
  if (audio_ != 0) SDL_CloseAudioDevice(audio_);
}

void SdlSpeaker::Tone(int hz) {
  if (hz <= 0) {
    toneHz_ = 0;
    if (audio_ != 0) {
      SDL_ClearQueuedAudio(audio_);
      SDL_PauseAudioDevice(audio_, 1);
    }
    return;
  }
  if (hz == toneHz_) return;  // already sounding: keep it going
  if (!Open()) return;
  SDL_ClearQueuedAudio(audio_);
  toneHz_ = hz;
  phase_ = 0;
  Queue(kToneQueueMs);
  SDL_PauseAudioDevice(audio_, 0);
}

void SdlSpeaker::TopUp() {
  if (audio_ == 0 || toneHz_ <= 0) return;
  const uint32_t queuedMs =
      static_cast<uint32_t>(SDL_GetQueuedAudioSize(audio_) / sizeof(int16_t) * 1000 / kAudioRate);
  if (queuedMs < kToneRefillMs) Queue(kToneQueueMs - queuedMs);
}

bool SdlSpeaker::Open() {
  if (audio_ != 0) return true;
  if (failed_) return false;
  failed_ = true;  // until it works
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
  failed_ = false;
  return true;
}

// Queues ms milliseconds more of the square wave, carrying on its phase.
void SdlSpeaker::Queue(uint32_t ms) {
  if (audio_ == 0 || toneHz_ <= 0) return;
  const size_t n = static_cast<size_t>(kAudioRate) * ms / 1000;
  buffer_.resize(n);
  // A half period of the square is kAudioRate / (2 * hz) samples; the phase
  // counts in units of 1 / (2 * hz) of a sample so that it stays exact.
  const uint64_t halfPeriod = static_cast<uint64_t>(kAudioRate);
  const uint64_t step = 2 * static_cast<uint64_t>(toneHz_);
  for (size_t i = 0; i < n; ++i) {
    if (step > halfPeriod) {
      buffer_[i] = 0;  // above what the device can play
      continue;
    }
    buffer_[i] = (phase_ < halfPeriod) ? kToneAmplitude : static_cast<int16_t>(-kToneAmplitude);
    phase_ += step;
    if (phase_ >= 2 * halfPeriod) phase_ -= 2 * halfPeriod;
  }
  SDL_QueueAudio(audio_, buffer_.data(), static_cast<Uint32>(n * sizeof(int16_t)));
}

}  // namespace platform
