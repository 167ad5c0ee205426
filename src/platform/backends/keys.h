// The keys of the program, as the keyboard gives them: a character code, or
// an extended key as code 0 followed by its scan code. Every part that makes
// or reads keys (the script reader, the backends, the screens) takes its
// codes and names from here.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// A key as the keyboard gives it: a character code, or 0 and a scan code.
struct KeyStroke {
  uint8_t code = 0;
  uint8_t scan = 0;
  bool operator==(const KeyStroke& o) const { return code == o.code && scan == o.scan; }
  bool operator!=(const KeyStroke& o) const { return !(*this == o); }
};

namespace keys {

// Character codes of the control keys.
constexpr uint8_t kBackspace = 8;
constexpr uint8_t kTab = 9;
constexpr uint8_t kEnter = 13;
constexpr uint8_t kEsc = 27;
constexpr uint8_t kSpace = 32;

// Scan codes of the extended keys (read after a code 0).
constexpr uint8_t kScanShiftTab = 15;
constexpr uint8_t kScanF1 = 59;  // F1..F10 are 59..68
constexpr uint8_t kScanF9 = 67;
constexpr uint8_t kScanF10 = 68;
constexpr uint8_t kScanHome = 71;
constexpr uint8_t kScanUp = 72;
constexpr uint8_t kScanPgUp = 73;
constexpr uint8_t kScanLeft = 75;
constexpr uint8_t kScanRight = 77;
constexpr uint8_t kScanEnd = 79;
constexpr uint8_t kScanDown = 80;
constexpr uint8_t kScanPgDn = 81;
constexpr uint8_t kScanIns = 82;
constexpr uint8_t kScanDel = 83;
constexpr uint8_t kScanCtrlLeft = 115;
constexpr uint8_t kScanCtrlRight = 116;
constexpr uint8_t kScanCtrlEnd = 117;
constexpr uint8_t kScanCtrlPgDn = 118;
constexpr uint8_t kScanCtrlHome = 119;
constexpr uint8_t kScanCtrlPgUp = 132;
constexpr uint8_t kScanF12 = 134;  // (F11, 133, is kept by the windows for full screen)

constexpr KeyStroke Char(uint8_t code) { return KeyStroke{code, 0}; }
constexpr KeyStroke Extended(uint8_t scan) { return KeyStroke{0, scan}; }

// The named keys of scripts and records.
struct NamedKey {
  const char* name;
  KeyStroke key;
};

constexpr NamedKey kNamedKeys[] = {
    {"Enter", Char(kEnter)},
    {"Esc", Char(kEsc)},
    {"Backspace", Char(kBackspace)},
    {"Space", Char(kSpace)},
    {"Tab", Char(kTab)},
    {"Up", Extended(kScanUp)},
    {"Down", Extended(kScanDown)},
    {"Left", Extended(kScanLeft)},
    {"Right", Extended(kScanRight)},
    {"Ctrl+Left", Extended(kScanCtrlLeft)},
    {"Ctrl+Right", Extended(kScanCtrlRight)},
    {"PgUp", Extended(kScanPgUp)},
    {"PgDn", Extended(kScanPgDn)},
    {"Home", Extended(kScanHome)},
    {"End", Extended(kScanEnd)},
    {"Ins", Extended(kScanIns)},
    {"Del", Extended(kScanDel)},
    {"F1", Extended(kScanF1 + 0)},
    {"F2", Extended(kScanF1 + 1)},
    {"F3", Extended(kScanF1 + 2)},
    {"F4", Extended(kScanF1 + 3)},
    {"F5", Extended(kScanF1 + 4)},
    {"F6", Extended(kScanF1 + 5)},
    {"F7", Extended(kScanF1 + 6)},
    {"F8", Extended(kScanF1 + 7)},
    {"F9", Extended(kScanF1 + 8)},
    {"F10", Extended(kScanF1 + 9)},
    {"F12", Extended(kScanF12)},
};

// The keys a wait takes, in groups, so that a pupil without a keyboard is
// offered those keys and no other (the browser's on-screen keypad). A wait
// says its set before it reads; the keys read are the same whatever offers
// them.
using KeySet = uint32_t;
constexpr KeySet kTakesEnter = 1u << 0;
constexpr KeySet kTakesEsc = 1u << 1;
constexpr KeySet kTakesSpace = 1u << 2;
constexpr KeySet kTakesDigits = 1u << 3;      // 0..9, -, / and Backspace
constexpr KeySet kTakesEquation = 1u << 4;    // x, y and +
constexpr KeySet kTakesUpDown = 1u << 5;      // Up and Down
constexpr KeySet kTakesLeftRight = 1u << 6;   // Left and Right
constexpr KeySet kTakesCtrlArrows = 1u << 7;  // Ctrl+Left and Ctrl+Right
constexpr KeySet kTakesSigns = 1u << 8;       // + and -
constexpr KeySet kTakesPrint = 1u << 9;       // I
constexpr KeySet kTakesCourse = 1u << 10;     // C (as F9)
constexpr KeySet kTakesPoint = 1u << 11;      // the point and the comma of a decimal
constexpr KeySet kTakesHelp = 1u << 12;       // F1: a hint, or the worked correction

// The sets of the common waits.
constexpr KeySet kKeysNone = 0;
constexpr KeySet kKeysMenu = kTakesUpDown | kTakesEnter | kTakesEsc;
constexpr KeySet kKeysAnswer = kTakesDigits | kTakesEquation | kTakesEnter | kTakesEsc;
constexpr KeySet kKeysNumber = kTakesDigits | kTakesPoint | kTakesEnter | kTakesEsc;
constexpr KeySet kKeysSteer =
    kTakesUpDown | kTakesLeftRight | kTakesSigns | kTakesEnter | kTakesEsc;
// "Pressez une touche": any key goes on, Esc also leaves where it can.
constexpr KeySet kKeysContinue = kTakesSpace | kTakesEnter | kTakesEsc;

}  // namespace keys
}  // namespace platform
