/*
 * Runs the program on virtual time: WaitEvent moves a millisecond counter forward, and Now and
 * Tone read it. Injected events wait in a queue, and presents and tones are recorded for tests to
 * inspect.
 */
#include "platform/backends/headless/headless_backend.h"

#include "platform/devices/clock.h"

namespace platform {

HeadlessBackend::HeadlessBackend(const LocalTime& start) : start_(start) {}

void HeadlessBackend::Present(const uint8_t*, const Rgb*) { ++presents_; }

bool HeadlessBackend::PollEvent(InputEvent& event) {
  if (pending_.empty()) return false;
  event = pending_.front();
  // Taken from the front, so events come out in the order they were injected.
  pending_.erase(pending_.begin());
  return true;
}

void HeadlessBackend::WaitEvent(int timeoutMs) {
  // Zero or an unlimited wait leaves the clock still.
  if (timeoutMs > 0) now_ += static_cast<uint32_t>(timeoutMs);
}

LocalTime HeadlessBackend::Now() {
  const long long startSeconds = DaysFromCivil(start_.year, start_.month, start_.day) * 86400LL +
                                 start_.hour * 3600LL + start_.minute * 60LL + start_.second;
  const long long ms = startSeconds * 1000LL + start_.hundredths * 10LL + now_;
  const long long seconds = ms / 1000;
  const long days = static_cast<long>(seconds / 86400);
  const long rest = static_cast<long>(seconds % 86400);
  LocalTime t;
  CivilFromDays(days, t.year, t.month, t.day);
  // Day 0 gives 11 % 7 = 4, Thursday; adding 11 rather than 4 keeps the result non-negative for
  // days before 1970.
  t.dayOfWeek = static_cast<int>((days % 7 + 11) % 7);  // 1970-01-01 was a Thursday
  t.hour = static_cast<int>(rest / 3600);
  t.minute = static_cast<int>(rest / 60 % 60);
  t.second = static_cast<int>(rest % 60);
  t.hundredths = static_cast<int>(ms % 1000 / 10);
  return t;
}

// Stops (0 hz) are recorded too, so a tone's length is the gap between two entries.
void HeadlessBackend::Tone(int hz) { tones_.push_back({now_, hz}); }

}  // namespace platform
