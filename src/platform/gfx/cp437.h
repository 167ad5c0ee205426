// Code page 437, the character set of the fonts and of the printer.
//
// Every text of the program is written in the source in UTF-8. It is turned
// into code page 437 once, where it meets a font or the printer, and back into
// UTF-8 where it leaves for a file (trace, printer file, print queue).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The Unicode character shown by code page 437 code c. Codes 1-31 and 127 are
// the graphic characters of the screen fonts (☺ … ↑ ↓ → ← … ⌂); code 0 is U+0000.
char32_t Cp437ToUnicode(uint8_t c);

// The code page 437 code of Unicode character u, or -1 when it has none.
// U+0000 gives 0; the control characters U+0001..U+001F have no code (their
// codes stand for graphic characters).
int UnicodeToCp437(char32_t u);

// One character read from UTF-8 text.
struct Utf8Char {
  char32_t value = 0;  // the character, when ok
  size_t length = 1;   // the bytes it takes (of a malformed sequence: its bad part)
  bool ok = false;
};

// Decodes the character that starts at byte `at` of `text` (at < its size).
// Only well-formed UTF-8 is ok: no overlong form, no surrogate, nothing above
// U+10FFFF. A malformed sequence is not ok, and its length is that of its
// bad part (the longest start of a valid sequence, at least 1), so that the
// bad part counts as one character.
Utf8Char DecodeUtf8(std::string_view text, size_t at);

// Whether s is well-formed UTF-8 (no overlong forms, no surrogates).
bool IsValidUtf8(const std::string& s);

// UTF-8 to code page 437: each character becomes one byte; a character with no
// code page 437 form, or a malformed byte sequence, becomes '?'.
std::string Utf8ToCp437(const std::string& utf8);

// Code page 437 to UTF-8, one character per byte.
std::string Cp437ToUtf8(const std::string& cp437);

}  // namespace platform
