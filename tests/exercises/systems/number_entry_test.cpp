// Typing a coordinate: cells, the six-cell limit, the numerator and
// denominator rules, and the refusal of incomplete numbers.
#include "exercises/systems/number_entry.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "support/test_platform.h"

namespace {

const NumberEntryPlace kPlace{70, 65, 1, 14};

// What the cells of the entry show at the end: for each cell the last text
// written there, kept when it is in the text colour, a blank when it was
// covered in the erase colour. Trailing blanks are dropped.
std::string VisibleCells(const TestPlatform& t) {
  std::map<int, std::string> cells;
  for (const std::string& line : t.texts()) {
    std::istringstream in(line);
    std::string word;
    int page, x, y, font, size, colour;
    in >> word >> page >> word >> x >> y >> word >> font >> word >> size >> word >> colour;
    if (y != kPlace.y0 || x < kPlace.x0 || (x - kPlace.x0) % 18 != 0) continue;
    const std::string text = line.substr(line.find(": ") + 2);
    cells[(x - kPlace.x0) / 18] = colour == kPlace.textColour ? text : " ";
  }
  std::string shown;
  for (const auto& [cell, text] : cells) {
    while (static_cast<int>(shown.size()) < cell) shown += ' ';
    shown += text;
  }
  while (!shown.empty() && shown.back() == ' ') shown.pop_back();
  return shown;
}

struct Typed {
  const char* script;     // the keys the pupil types
  bool accepted;          // false: the entry still waits when the keys run out
  const char* cells;      // what the cells show
  const char* numerator;  // the texts, when accepted
  const char* denominator;
  double value;
};

// Given the keys of each row, when the entry runs, then it shows the cells
// of the row and either accepts the texts and value or goes on waiting.
TEST(NumberEntry, TypedKeysGiveTheirCellsAndValueOrAreRefused) {
  const Typed table[] = {
      {"type 3\nkey Enter\n", true, "3", "3", "", 3},
      {"type -12\nkey Enter\n", true, "-12", "-12", "", -12},
      {"type 2.5\nkey Enter\n", true, "2.5", "2.5", "", 2.5},
      {"type -7/3\nkey Enter\n", true, "-7/3", "-7", "3", -7.0 / 3},
      {"type 3/0.5\nkey Enter\n", true, "3/0.5", "3", "0.5", 6},
      {"type 1.5/04\nkey Enter\n", true, "1.5/04", "1.5", "04", 0.375},
      {"type 0/5\nkey Enter\n", true, "0/5", "0", "5", 0},
      // Incomplete numbers and zero denominators.
      {"type -\nkey Enter\n", false, "-", "", "", 0},
      {"type 3.\nkey Enter\n", false, "3.", "", "", 0},
      {"type 3/\nkey Enter\n", false, "3/", "", "", 0},
      {"type 3/0\nkey Enter\n", false, "3/0", "", "", 0},
      {"type 3/0.0\nkey Enter\n", false, "3/0.0", "", "", 0},
      {"type 3/2.\nkey Enter\n", false, "3/2.", "", "", 0},
      // The decimal comma is the point, shown as the point, with its rules.
      {"type 2,5\nkey Enter\n", true, "2.5", "2.5", "", 2.5},
      {"type -0,75\nkey Enter\n", true, "-0.75", "-0.75", "", -0.75},
      {"type 3/0,5\nkey Enter\n", true, "3/0.5", "3", "0.5", 6},
      {"type 3,,5\nkey Enter\n", true, "3.5", "3.5", "", 3.5},
      {"type 3.5,2\nkey Enter\n", true, "3.52", "3.52", "", 3.52},
      {"type ,5\nkey Enter\n", true, "5", "5", "", 5},
      {"type 3,\nkey Enter\n", false, "3.", "", "", 0},
      {"type 12345,6\nkey Enter\n", true, "12345", "12345", "", 12345},
      // Keys that do not fit are ignored.
      {"type 3..5\nkey Enter\n", true, "3.5", "3.5", "", 3.5},
      {"type 3-4\nkey Enter\n", true, "34", "34", "", 34},
      {"type .5\nkey Enter\n", true, "5", "5", "", 5},
      {"type -.5\nkey Enter\n", true, "-5", "-5", "", -5},
      {"type 1.2/.5\nkey Enter\n", true, "1.2/5", "1.2", "5", 0.24},
      {"type 1/2.5.\nkey Enter\n", true, "1/2.5", "1", "2.5", 0.4},
      {"type 1//2\nkey Enter\n", true, "1/2", "1", "2", 0.5},
      {"type 1/2/\nkey Enter\n", true, "1/2", "1", "2", 0.5},
      {"key Backspace\nkey Enter\ntype x5\nkey Enter\n", true, "5", "5", "", 5},
      {"type 1\nkey Left\nkey Right\nkey Up\nkey Down\nkey F1\ntype 2\nkey Enter\n", true, "12",
       "12", "", 12},
      // Backspace.
      {"type 12\nkey Backspace\nkey Enter\n", true, "1", "1", "", 1},
      {"type 3/\nkey Backspace\ntype 4\nkey Enter\n", true, "34", "34", "", 34},
      {"type 3/4\nkey Backspace\nkey Backspace\ntype .5\nkey Enter\n", true, "3.5", "3.5", "", 3.5},
      {"type -\nkey Backspace\ntype 7\nkey Enter\n", true, "7", "7", "", 7},
      // Six cells at most: a seventh key takes the sixth away.
      {"type -12/35\ntype 7\nkey Enter\n", true, "-12/3", "-12", "3", -4},
      {"type -12/35\nkey Enter\n", true, "-12/35", "-12", "35", -12.0 / 35},
      {"type 123456\ntype 7\nkey Enter\n", true, "12345", "12345", "", 12345},
      {"type 12345/\ntype 6\ntype 7\nkey Enter\n", true, "123457", "123457", "", 123457},
      {"type 123456\nkey Backspace\nkey Enter\n", true, "12345", "12345", "", 12345},
  };
  for (const Typed& row : table) {
    SCOPED_TRACE(row.script);
    TestPlatform t(row.script);
    SetTextStyle(DefaultFont, HorizDir, 2);
    std::string num = "old", den = "old";
    uint8_t lastKey = 0;
    const int status = t.RunUntilExit([&] { NumberEntry(num, den, kPlace, lastKey); });
    EXPECT_EQ(VisibleCells(t), row.cells);
    if (!row.accepted) {
      EXPECT_EQ(status, 3);  // still waiting for a complete number
      continue;
    }
    EXPECT_EQ(status, -1);
    EXPECT_EQ(lastKey, 13);
    EXPECT_EQ(num, row.numerator);
    EXPECT_EQ(den, row.denominator);
    EXPECT_NEAR(NumberEntryValue(num, den), row.value, 1e-12);
  }
}

// Given anything typed, when Esc is pressed, then the entry ends at once
// with last key 27, whatever follows in the keyboard.
TEST(NumberEntry, EscEndsTheEntryAtOnce) {
  const char* scripts[] = {"key Esc\n", "type -\nkey Esc\n", "type 3/\nkey Esc\n",
                           "type -12/35\nkey Esc\ntype 7\n"};
  for (const char* script : scripts) {
    SCOPED_TRACE(script);
    TestPlatform t(script);
    std::string num, den;
    uint8_t lastKey = 0;
    EXPECT_EQ(t.RunUntilExit([&] { NumberEntry(num, den, kPlace, lastKey); }), -1);
    EXPECT_EQ(lastKey, 27);
  }
}

// Given a yellow box, when a character is typed and removed, then its cell
// is yellow again and the text colour is back for the next character.
TEST(NumberEntry, RemovedCellIsCoveredInTheEraseColour) {
  TestPlatform t("type 48\nkey Backspace\ntype 1\nkey Enter\n");
  SetFillStyle(SolidFill, 14);
  Bar(60, 60, 200, 90);
  SetTextStyle(DefaultFont, HorizDir, 2);
  std::string num, den;
  uint8_t lastKey = 0;
  NumberEntry(num, den, kPlace, lastKey);
  EXPECT_EQ(num, "41");
  const auto& g = t.graphics();
  auto cellColours = [&](int cell) {
    std::map<int, int> seen;
    for (int y = 65; y < 81; ++y)
      for (int x = 70 + 18 * cell; x < 86 + 18 * cell; ++x) ++seen[PixelOn(g, 0, x, y)];
    return seen;
  };
  // Cell 1 was 8, then covered, then 1 was written in colour 1 over it.
  const std::map<int, int> cell1 = cellColours(1);
  EXPECT_EQ(cell1.size(), 2u);
  EXPECT_GT(cell1.count(1), 0u);
  EXPECT_GT(cell1.count(14), 0u);
  // Cell 2 was never written.
  EXPECT_EQ(cellColours(2), (std::map<int, int>{{14, 256}}));
  // The block in the erase colour was written over cell 1.
  EXPECT_TRUE(t.DrewText("█", 88, 65));
}

// The values the caller divides: decimal texts read exactly enough for the
// judging within 0.000001, an empty denominator worth 1.
TEST(NumberEntry, TextValues) {
  EXPECT_DOUBLE_EQ(NumberTextValue(""), 1.0);
  EXPECT_DOUBLE_EQ(NumberTextValue("0"), 0.0);
  EXPECT_DOUBLE_EQ(NumberTextValue("-0.25"), -0.25);
  EXPECT_DOUBLE_EQ(NumberTextValue("12.5"), 12.5);
  EXPECT_DOUBLE_EQ(NumberTextValue("04"), 4.0);
  EXPECT_DOUBLE_EQ(NumberEntryValue("-7", ""), -7.0);
  EXPECT_DOUBLE_EQ(NumberEntryValue("1", "0.5"), 2.0);
}

// Driven key by key, the cell counter follows every written and removed
// character, the "/" included.
TEST(NumberEntry, CellCountFollowsTheKeys) {
  TestPlatform t;
  NumberEntryState s;
  const struct {
    uint8_t key;
    int cells;
    bool inDenominator;
  } steps[] = {{'5', 1, false}, {'/', 2, true}, {8, 1, false},  {'/', 2, true},
               {'2', 3, true},  {0, 3, true},   {'.', 4, true}, {8, 3, true},
               {8, 2, true},    {8, 1, false},  {8, 0, false},  {8, 0, false}};
  for (const auto& step : steps) {
    EXPECT_EQ(NumberEntryKey(s, step.key, kPlace), NumberEntryResult::kGoOn);
    EXPECT_EQ(s.cellCount, step.cells) << "after key " << int(step.key);
    EXPECT_EQ(s.inDenominator, step.inDenominator) << "after key " << int(step.key);
  }
  EXPECT_EQ(NumberEntryKey(s, 27, kPlace), NumberEntryResult::kEscape);
}

}  // namespace
