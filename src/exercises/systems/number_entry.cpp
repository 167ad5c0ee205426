/*
 * Reads a number or a fraction key by key, and keeps the cells on the screen in step with the
 * stored texts. NumberEntry loops over ReadKey and passes the codes to NumberEntryKey, which
 * decides from the state whether a key is allowed and changes text and cells through the small
 * helpers. Throughout, cellCount equals the length of both texts plus one when a "/" is shown.
 * NumberTextValue and NumberEntryValue turn the finished texts into a value, and FitsNumberEntry
 * answers the reverse question, whether a given fraction can be typed in the cells at all.
 */
#include "exercises/systems/number_entry.h"

#include <cmath>
#include <numeric>

#include "exercises/common/teaching.h"
#include "platform/bgi.h"

namespace {

constexpr int kCellWidth = 18;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// False for an empty text, "-" and "3.", which is what stops "/" and Enter from closing an
// unfinished number.
bool EndsWithDigit(const std::string& text) { return !text.empty() && IsDigit(text.back()); }

int CellX(const NumberEntryPlace& place, int cell) { return place.x0 + kCellWidth * cell; }

// The character in the next cell, in the text colour.
void WriteCell(NumberEntryState& state, char c, const NumberEntryPlace& place) {
  SetColor(place.textColour);
  OutTextXY(CellX(place, state.cellCount), place.y0, std::string(1, c));
  ++state.cellCount;
}

// The last cell covered by a full block in the erase colour.
void EraseLastCell(NumberEntryState& state, const NumberEntryPlace& place) {
  // The count goes down first: cellCount is the index of the next free cell, so after the
  // decrement it is the index of the cell to cover.
  --state.cellCount;
  SetColor(place.eraseColour);
  OutTextXY(CellX(place, state.cellCount), place.y0, "█");
  SetColor(place.textColour);
}

void Append(NumberEntryState& state, std::string& text, char c, const NumberEntryPlace& place) {
  text.push_back(c);
  WriteCell(state, c, place);
}

// Undoes the newest character: a denominator character, then the "/", then the numerator. At least
// one cell must be filled, since pop_back on an empty text is undefined; NumberEntryKey deals with
// a zero count before it can get here.
void RemoveLast(NumberEntryState& state, const NumberEntryPlace& place) {
  if (!state.inDenominator) {
    state.numeratorText.pop_back();
  } else if (state.denominatorText.empty()) {
    state.inDenominator = false;  // the "/" goes
  } else {
    state.denominatorText.pop_back();
  }
  EraseLastCell(state, place);
}

}  // namespace

NumberEntryResult NumberEntryKey(NumberEntryState& state, uint8_t code,
                                 const NumberEntryPlace& place) {
  if (code == 0) return NumberEntryResult::kGoOn;  // arrows, function keys
  if (code == kEsc) return NumberEntryResult::kEscape;
  // A French pupil's decimal comma is the point, and shown as the point.
  const char c = code == ',' ? '.' : static_cast<char>(code);

  // Only a minus or a digit can open the entry. Backspace, Enter, "." and "/" do nothing here, so
  // the branches below can count on a non-empty numerator.
  if (state.cellCount == 0) {
    if (c == '-' || IsDigit(c)) Append(state, state.numeratorText, c, place);
    return NumberEntryResult::kGoOn;
  }
  // Six cells are the limit: a seventh key takes the sixth away.
  if (state.cellCount >= kNumberEntryCells && code != kEnter) {
    RemoveLast(state, place);
    return NumberEntryResult::kGoOn;
  }

  if (!state.inDenominator) {
    std::string& num = state.numeratorText;
    if (c == '.') {
      if (num.find('.') == std::string::npos && EndsWithDigit(num)) Append(state, num, c, place);
    } else if (c == '/') {
      if (EndsWithDigit(num)) {
        WriteCell(state, '/', place);
        state.inDenominator = true;
      }
    } else if (IsDigit(c)) {
      Append(state, num, c, place);
    } else if (code == kBackspace) {
      RemoveLast(state, place);
    } else if (code == kEnter) {
      if (EndsWithDigit(num)) return NumberEntryResult::kAccepted;
    }
    return NumberEntryResult::kGoOn;
  }

  std::string& den = state.denominatorText;
  if (den.empty()) {
    if (IsDigit(c)) {
      Append(state, den, c, place);
    } else if (code == kBackspace) {
      RemoveLast(state, place);
    }
    return NumberEntryResult::kGoOn;
  }
  if (c == '.') {
    // No check for a digit before the point is needed: the denominator is not empty here and
    // starts with a digit, so without a point it ends with a digit.
    if (den.find('.') == std::string::npos) Append(state, den, c, place);
  } else if (IsDigit(c)) {
    Append(state, den, c, place);
  } else if (code == kBackspace) {
    RemoveLast(state, place);
  } else if (code == kEnter) {
    // "3/0" and "3/0.0" stay on the screen and wait for a correction.
    if (EndsWithDigit(den) && NumberTextValue(den) != 0.0) return NumberEntryResult::kAccepted;
  }
  return NumberEntryResult::kGoOn;
}

std::string SpokenNumberEntry(const NumberEntryState& state) {
  std::string said;
  auto spell = [&said](const std::string& text) {
    for (const char c : text) {
      if (!said.empty()) said += ' ';
      said += c == '-' ? "moins" : c == '.' ? "virgule" : std::string(1, c);
    }
  };
  spell(state.numeratorText);
  if (state.inDenominator) said += said.empty() ? "sur" : " sur";
  spell(state.denominatorText);
  return said.empty() ? "rien" : said;
}

void NumberEntry(std::string& numeratorText, std::string& denominatorText,
                 const NumberEntryPlace& place, uint8_t& lastKey,
                 const std::function<void()>& help) {
  NumberEntryState state;
  SetColor(place.textColour);
  const KeySet keys = help ? kKeysNumber | kTakesHelp : kKeysNumber;
  OfferKeys(keys);
  for (;;) {
    const uint8_t code = ReadKey();
    // The second ReadKey runs for every extended key, with or without help, and takes its scan
    // code off the input. If `help` were tested first, that code would be left over and read as a
    // character in the next round.
    if (code == 0 && ReadKey() == kScanHelp && help) {  // the scan code of an extended key
      help();
      SetColor(place.textColour);
      OfferKeys(keys);
      continue;
    }
    const NumberEntryState before = state;
    const NumberEntryResult result = NumberEntryKey(state, code, place);
    if (result == NumberEntryResult::kGoOn) {
      // Every key that changes the entry adds or removes exactly one cell, so comparing the counts
      // is enough to know there is something new to say.
      if (state.cellCount != before.cellCount) Announce(SpokenNumberEntry(state));
      continue;
    }
    lastKey = result == NumberEntryResult::kEscape ? kEsc : kEnter;
    break;
  }
  numeratorText = state.numeratorText;
  denominatorText = state.denominatorText;
}

// "-2.5" gives digits 25 and scale 10, so 2.5, then the sign from the first character. The loop
// passes over the "-" itself.
double NumberTextValue(const std::string& text) {
  if (text.empty()) return 1.0;
  // All the digits as one whole number, then the point moved back: 2.5 is
  // 25 / 10, with a single rounding.
  double digits = 0.0, scale = 1.0;
  bool afterPoint = false;
  for (const char c : text) {
    if (c == '.') {
      afterPoint = true;
    } else if (IsDigit(c)) {
      digits = digits * 10.0 + (c - '0');
      if (afterPoint) scale *= 10.0;
    }
  }
  const double value = digits / scale;
  return text[0] == '-' ? -value : value;
}

double NumberEntryValue(const std::string& numeratorText, const std::string& denominatorText) {
  return NumberTextValue(numeratorText) / NumberTextValue(denominatorText);
}

// Tries the reduced fraction first, then rounded decimals. For -125/12 the text takes seven cells,
// so the value -10.4166... is tried: sign and whole part use three cells, the point one, which
// leaves two decimals. -10.42 is off by about 0.0033 and passes only if the tolerance is larger
// than that.
bool FitsNumberEntry(int num, int den, double tolerance) {
  if (den == 0) return false;
  const int g = std::gcd(num, den);
  if (den < 0) num = -num, den = -den;
  num /= g;
  den /= g;
  std::string fraction = std::to_string(num);
  if (den != 1) fraction += "/" + std::to_string(den);
  if (static_cast<int>(fraction.size()) <= kNumberEntryCells) return true;
  // A decimal: the sign and the whole part, then the point and as many
  // decimals as the cells left allow.
  const double value = static_cast<double>(num) / den;
  const int whole =
      static_cast<int>(std::to_string(static_cast<long long>(std::fabs(value))).size());
  const int used = (value < 0 ? 1 : 0) + whole;
  // With no decimals the point costs no cell. A whole part too long for the cells ends the loop
  // before its first round.
  for (int decimals = 0; used + (decimals > 0 ? 1 + decimals : 0) <= kNumberEntryCells;
       ++decimals) {
    const double scale = std::pow(10.0, decimals);
    if (std::fabs(std::round(value * scale) / scale - value) < tolerance) return true;
  }
  return false;
}
