// Scripts: the events a headless run or a demonstration plays, one a line.
//
//   # a comment            blank lines are ignored too
//   key NAME               Enter Esc Backspace Space Tab Up Down Left Right
//                          Ctrl+Left Ctrl+Right PgUp PgDn Home End Ins Del
//                          F1..F10, or one character (UTF-8)
//   type TEXT              each character of TEXT typed as its own key
//   burst NAME NAME...     several keys typed at once
//   click X Y              a left-button press at screen pixel X, Y
//   shot FILE.png          a picture of the shown page
//   printer ready          the printer answers ready / not ready
//   printer offline
//
// The same format is written by --record, so any run can be replayed.
// Lines end at LF, CR LF or a CR alone, and a UTF-8 byte order mark opening
// the script is passed over, as a text editor reads a file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/backends/keys.h"

namespace platform {

// The key of a script name (see above); false when the name is unknown.
bool KeyFromName(const std::string& name, KeyStroke& key);

// The script name of a key (a named key, or the character in UTF-8).
std::string KeyName(const KeyStroke& key);

struct ScriptEvent {
  enum Kind { kKeys, kClick, kShot, kPrinterReady, kPrinterOffline };
  Kind kind = kKeys;
  std::vector<KeyStroke> keys;  // kKeys: one key, or several for a burst
  int x = 0, y = 0;             // kClick
  std::string file;             // kShot
  int line = 0;                 // where it stands in the script
};

// Parses a whole script. On a malformed line returns false with `error`
// naming the line, in French ("ligne 3 : touche inconnue « Entr »").
bool ParseScript(const std::string& text, std::vector<ScriptEvent>& events, std::string& error);

// One script line for an event (without the line end).
std::string ScriptLine(const ScriptEvent& event);

}  // namespace platform
