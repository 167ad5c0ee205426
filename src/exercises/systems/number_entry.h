// Typing one coordinate of a system's solution: an integer, a decimal
// number or a fraction of them, character by character in fixed cells,
// with Backspace to correct. Only complete numbers with a non-zero
// denominator are accepted, so the caller can always divide.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Where the entry writes and in which colours. Cell k is written at
// (x0 + 18 k, y0) with the font the caller has selected; a removed character
// is covered by a full block in the erase colour.
struct NumberEntryPlace {
  int x0 = 0;
  int y0 = 0;
  int textColour = 1;
  int eraseColour = 14;
};

// At most six cells, the "/" included.
inline constexpr int kNumberEntryCells = 6;

// What the entry holds while the pupil types. The "/" takes a cell but is
// stored in neither text.
struct NumberEntryState {
  std::string numeratorText;    // may begin with "-", at most one "."
  std::string denominatorText;  // at most one "."; empty when there is no "/"
  int cellCount = 0;
  bool inDenominator = false;
};

enum class NumberEntryResult { kGoOn, kAccepted, kEscape };

// One key: `code` is the character code, or 0 for an extended key (which
// changes nothing). Writes or removes the cells it changes.
NumberEntryResult NumberEntryKey(NumberEntryState& state, uint8_t code,
                                 const NumberEntryPlace& place);

// What the entry holds in words, as it shows it, character by character:
// "moins 1 virgule 5 sur 2"; "rien" when empty.
std::string SpokenNumberEntry(const NumberEntryState& state);

// Reads keys until the number is accepted with Enter (lastKey 13) or Esc is
// pressed (lastKey 27); what it holds is announced after each key that
// changes it. Both texts start empty. With `help`, F1 calls it (a hint),
// which leaves the cells as they are; the caller puts back its font and
// colours.
void NumberEntry(std::string& numeratorText, std::string& denominatorText,
                 const NumberEntryPlace& place, uint8_t& lastKey,
                 const std::function<void()>& help = nullptr);

// The value of a text the entry accepted ("-12", "2.5", "0.5"), read as a
// decimal number; an empty text is worth 1 (a missing denominator).
double NumberTextValue(const std::string& text);

// numerator / denominator of an accepted entry.
double NumberEntryValue(const std::string& numeratorText, const std::string& denominatorText);

// Whether the pupil can type, within the six cells, a number worth num/den
// within `tolerance`: the fraction in lowest terms ("-61/8", "3"), or a
// decimal whose sign and point take their cells ("-6.17"). A number that fits
// no other way fits none of the entry's other forms either (a point or a
// zero more only lengthens them).
bool FitsNumberEntry(int num, int den, double tolerance);
