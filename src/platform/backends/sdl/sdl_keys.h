// The keyboard of the SDL window: SDL's key and text events turned into the
// program's keys (platform/backends/keys.h).
//
// - Printable characters come only from SDL text input, so the keyboard
//   layout (AZERTY, QWERTY, keypad) and dead keys are the system's business;
//   key-down events give only Enter, Esc, Backspace, Tab and extended keys.
//   With Num Lock off the keypad acts as the arrows and Home/End/PgUp/PgDn/
//   Insert/Delete, as on a PC.
// - Characters whose code page 437 code is below 32 or 127 (the screen
//   font's graphic characters) are dropped as well: the program would take
//   them for control keys.
// - F11 and Alt+Enter ask the window for full screen; the program never sees
//   them.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/backends/keys.h"

namespace platform {

class SdlKeyboard {
 public:
  // What an event asks of the window, besides keys.
  enum class Ask { kNothing, kToggleFullScreen };

  // Reads one event of any kind; the keys it gives (none for most events)
  // are appended to `keys`, after a held keypad key that it lets go.
  Ask Read(const SDL_Event& e, std::vector<KeyStroke>& keys);

  // The end of a batch of events: a held keypad key goes out as a cursor
  // key.
  void Flush(std::vector<KeyStroke>& keys);

 private:
  Ask KeyDown(const SDL_Keysym& k, bool repeat, std::vector<KeyStroke>& keys);

  // A keypad key whose meaning waits for the text after it (see Read).
  uint8_t pendingPadScan_ = 0;
};

}  // namespace platform
