// The narrow interface between the portable program and the machine it runs
// on: a window (or none), its input, a clock and a speaker.
//
// The portable side owns both pages and the palette; a backend only turns a
// frame of palette indices into colours when it presents it. Nothing here
// names a library type, so the portable code never sees SDL.
#pragma once

#include <cstdint>
#include <string>

#include "platform/backends/keys.h"
#include "platform/gfx/frame.h"

namespace platform {

// One input event, already in the program's terms.
struct InputEvent {
  enum Type { kNone, kKey, kMouseMove, kMouseDown, kQuit };
  Type type = kNone;
  // kKey: a DOS key code: a printable character as its code page 437 code in
  // `code` (scan 0), or an extended key as code 0 with its scan code in `scan`
  // (Up 72, Down 80, Left 75, Right 77, Ctrl+Left 115, Ctrl+Right 116,
  // PgUp 73, F9 67). Enter 13, Esc 27, Backspace 8, Space 32.
  uint8_t code = 0;
  uint8_t scan = 0;
  // kMouseMove, kMouseDown: the pointer in screen pixels (may lie outside
  // 0..639 x 0..349 when the window is larger than the picture).
  int x = 0, y = 0;
};

// The wall clock as the operating system gives it.
struct LocalTime {
  int year = 2000, month = 1, day = 1;
  int dayOfWeek = 6;  // 0 Sunday .. 6 Saturday
  int hour = 0, minute = 0, second = 0, hundredths = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;

  // Shows a frame: kScreenWidth*kScreenHeight palette indices (0..15), row
  // after row, through the 16 colours given (8 bits per component). The
  // backend may keep the frame to repaint its window; it does not keep the
  // pointers.
  virtual void Present(const uint8_t* indices, const Rgb palette[16]) = 0;

  // Takes the next pending input event, without blocking. False when none.
  virtual bool PollEvent(InputEvent& event) = 0;

  // The only blocking call of the program. Returns when an input event is
  // pending or when timeoutMs milliseconds have passed; timeoutMs < 0 waits
  // without limit. A headless backend returns at once and advances its
  // clock by timeoutMs (when >= 0).
  virtual void WaitEvent(int timeoutMs) = 0;

  // Milliseconds since the backend started; never goes back.
  virtual uint32_t NowMs() = 0;

  // The local date and time.
  virtual LocalTime Now() = 0;

  // Starts a square tone of hz hertz on the speaker; 0 stops it.
  virtual void Tone(int hz) = 0;

  // Shows or hides the pointer (the system cursor over the picture).
  virtual void ShowPointer(bool visible) = 0;

  // Moves the pointer to a screen pixel, when the backend can.
  virtual void MovePointer(int x, int y) = 0;

  // The screen in words, for a pupil who cannot see it: lines of UTF-8
  // text separated by '\n', the first the screen's heading. It replaces
  // what the last description said. A backend with no way to say it keeps
  // nothing.
  virtual void Describe(const std::string& /*text*/) {}

  // A change on the screen in words (a move, a verdict, a key typed), said
  // once; one not yet said gives way to the next.
  virtual void Announce(const std::string& /*text*/) {}
  // The keys the program's current wait takes, for a backend that offers
  // keys of its own (the browser's on-screen keypad); the others need not.
  virtual void OfferKeys(keys::KeySet) {}
  // Whether the run now holds results the pupil has not yet seen on the
  // final report (a page then asks before it is left). Nothing by default.
  virtual void UnseenResults(bool held) { (void)held; }
};

}  // namespace platform
