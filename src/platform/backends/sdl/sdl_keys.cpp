#include "platform/backends/sdl/sdl_keys.h"

#include <string_view>

#include "platform/gfx/cp437.h"

namespace platform {
namespace {

using namespace keys;

// The code page 437 code of ⌂, which the program would take for DEL.
constexpr int kHouse = 127;

// The cursor block and its keypad twin (without Num Lock), with the scan
// codes they give alone and with Ctrl.
struct CursorKey {
  SDL_Keycode key, pad;
  uint8_t scan, ctrlScan;
};

constexpr CursorKey kCursorKeys[] = {
    {SDLK_UP, SDLK_KP_8, kScanUp, kScanUp},
    {SDLK_DOWN, SDLK_KP_2, kScanDown, kScanDown},
    {SDLK_LEFT, SDLK_KP_4, kScanLeft, kScanCtrlLeft},
    {SDLK_RIGHT, SDLK_KP_6, kScanRight, kScanCtrlRight},
    {SDLK_HOME, SDLK_KP_7, kScanHome, kScanCtrlHome},
    {SDLK_END, SDLK_KP_1, kScanEnd, kScanCtrlEnd},
    {SDLK_PAGEUP, SDLK_KP_9, kScanPgUp, kScanCtrlPgUp},
    {SDLK_PAGEDOWN, SDLK_KP_3, kScanPgDn, kScanCtrlPgDn},
    {SDLK_INSERT, SDLK_KP_0, kScanIns, kScanIns},
    {SDLK_DELETE, SDLK_KP_PERIOD, kScanDel, kScanDel},
};

// The scan code of a cursor key (of the keypad when `pad`), 0 for another.
uint8_t CursorScan(SDL_Keycode key, bool pad, bool ctrl) {
  for (const CursorKey& c : kCursorKeys)
    if ((pad ? c.pad : c.key) == key) return ctrl ? c.ctrlScan : c.scan;
  return 0;
}

// The printable characters of SDL's text, in code page 437.
void TextKeys(const char* text, std::vector<KeyStroke>& keys) {
  const std::string_view s(text);
  for (size_t i = 0; i < s.size();) {
    const Utf8Char u = DecodeUtf8(s, i);
    i += u.length;
    const int c = u.ok ? UnicodeToCp437(u.value) : -1;
    if (c >= kSpace && c != kHouse && c <= 255) keys.push_back(Char(static_cast<uint8_t>(c)));
  }
}

}  // namespace

SdlKeyboard::Ask SdlKeyboard::Read(const SDL_Event& e, std::vector<KeyStroke>& keys) {
  // A held keypad key is dropped when text follows it (Num Lock was on),
  // and sent as a cursor key when anything else does.
  if (e.type == SDL_TEXTINPUT) {
    pendingPadScan_ = 0;
  } else if (e.type != SDL_KEYUP && e.type != SDL_TEXTEDITING) {
    Flush(keys);
  }
  if (e.type == SDL_TEXTINPUT) TextKeys(e.text.text, keys);
  if (e.type == SDL_KEYDOWN) return KeyDown(e.key.keysym, e.key.repeat != 0, keys);
  return Ask::kNothing;
}

void SdlKeyboard::Flush(std::vector<KeyStroke>& keys) {
  if (pendingPadScan_ != 0) keys.push_back(Extended(pendingPadScan_));
  pendingPadScan_ = 0;
}

// Keys that give no text: Enter, Esc, Backspace, Tab and the extended keys.
SdlKeyboard::Ask SdlKeyboard::KeyDown(const SDL_Keysym& k, bool repeat,
                                      std::vector<KeyStroke>& keys) {
  const uint16_t mod = k.mod;
  const bool ctrl = (mod & KMOD_CTRL) != 0;
  const bool alt = (mod & KMOD_ALT) != 0;
  const bool shift = (mod & KMOD_SHIFT) != 0;
  const bool numLock = (mod & KMOD_NUM) != 0;
  const SDL_Keycode key = k.sym;

  // Without Num Lock the keypad is the cursor block. Whether a keypad key
  // gave a digit is best told by the text that follows it in the same
  // batch, so its cursor meaning waits until then.
  if (!numLock) {
    const uint8_t scan = CursorScan(key, true, ctrl);
    if (scan != 0) {
      pendingPadScan_ = scan;
      return Ask::kNothing;
    }
  }

  if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER)))
    return repeat ? Ask::kNothing : Ask::kToggleFullScreen;

  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      keys.push_back(Char(kEnter));
      return Ask::kNothing;
    case SDLK_ESCAPE:
      keys.push_back(Char(kEsc));
      return Ask::kNothing;
    case SDLK_BACKSPACE:
      keys.push_back(Char(kBackspace));
      return Ask::kNothing;
    case SDLK_TAB:
      keys.push_back(shift ? Extended(kScanShiftTab) : Char(kTab));
      return Ask::kNothing;
    default:
      break;
  }
  if (const uint8_t scan = CursorScan(key, false, ctrl)) {
    keys.push_back(Extended(scan));
  } else if (key >= SDLK_F1 && key <= SDLK_F10) {
    keys.push_back(Extended(static_cast<uint8_t>(kScanF1 + (key - SDLK_F1))));
  } else if (key == SDLK_F12) {
    keys.push_back(Extended(kScanF12));
  }
  return Ask::kNothing;
}

}  // namespace platform
