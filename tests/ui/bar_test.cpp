// The bottom bars: each table's buttons, their click zones, the words on
// them and the keys the keypad offers for them.
#include "ui/bar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_platform.h"
#include "ui/screen.h"

namespace {

struct NamedBar {
  const char* name;
  const BottomBar& bar;
};

const NamedBar kBars[] = {
    {"menu", kMenuBar},
    {"topic list", kTopicListBar},
    {"presentation", kIntroBar},
    {"report", kReportBar},
    {"printer problem", kPrinterProblemBar},
    {"information", kInfoBar},
    {"information page", kInfoPageBar},
    {"course introduction", kCourseIntroBar},
    {"course page", kCoursePageBar},
};

std::vector<const BarButton*> Buttons(const BottomBar& bar) {
  std::vector<const BarButton*> all;
  for (size_t i = 0; i < bar.buttonCount; ++i) all.push_back(&bar.buttons[i]);
  return all;
}

bool Taken(const BarButton& b) { return b.group != kKeysNone; }
bool Drawn(const BarButton& b) { return b.cap != BarCap::kNotDrawn; }

// A click hits a button strictly inside the rectangle that runs from the
// line above it: on a button over y 331..344, from y 331 to 343.
TEST(BottomBars, AClickHitsAButtonStrictlyInsideFromTheLineAboveIt) {
  for (const NamedBar& n : kBars) {
    for (const BarButton* b : Buttons(n.bar)) {
      const BarRect& r = b->rect;
      const int midX = (r.left + r.right) / 2, midY = (r.top + r.bottom) / 2;
      const BarButton* expected = Taken(*b) ? b : nullptr;
      const std::string where = std::string(n.name) + ", button at x " + std::to_string(r.left);
      EXPECT_EQ(ButtonAt(n.bar, r.left + 1, r.top), expected) << where;
      EXPECT_EQ(ButtonAt(n.bar, r.right - 1, r.bottom - 1), expected) << where;
      EXPECT_EQ(ButtonAt(n.bar, r.left, midY), nullptr) << where;
      EXPECT_EQ(ButtonAt(n.bar, r.right, midY), nullptr) << where;
      EXPECT_EQ(ButtonAt(n.bar, midX, r.top - 1), nullptr) << where;
      EXPECT_EQ(ButtonAt(n.bar, midX, r.bottom), nullptr) << where;
    }
  }
}

// A bar's buttons are listed in the order their words are said; the click
// zones must not overlap, so that this order never decides what a click is,
// and no separator may cross a button, which would hide it or be hidden.
TEST(BottomBars, ButtonsLieApartOnTheBarAndClearOfTheSeparators) {
  for (const NamedBar& n : kBars) {
    const std::vector<const BarButton*> all = Buttons(n.bar);
    for (size_t i = 0; i < all.size(); ++i) {
      const BarRect& a = all[i]->rect;
      EXPECT_TRUE(a.left >= 5 && a.right <= 633 && a.top >= 331 && a.bottom <= 344)
          << n.name << ": a button off the bar at x " << a.left;
      for (size_t j = i + 1; j < all.size(); ++j) {
        const BarRect& b = all[j]->rect;
        const bool apart = a.right < b.left || b.right < a.left;
        EXPECT_TRUE(apart) << n.name << ": buttons at x " << a.left << " and " << b.left;
      }
      if (n.bar.frame == BarFrame::kOver) continue;
      for (const int x : n.bar.separators)
        if (x != 0 && Drawn(*all[i])) {
          EXPECT_FALSE(x >= a.left && x <= a.right) << n.name << ": separator " << x;
        }
    }
  }
}

// The cells of a UTF-8 text in the 8x8 font, one a character.
int Cells(const std::string& utf8) {
  int n = 0;
  for (const char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

// Whether one of the bar's texts writes `label` wholly on [left, right].
bool WrittenOn(const BottomBar& bar, const std::string& label, int left, int right) {
  for (size_t i = 0; i < bar.textCount; ++i) {
    const std::string text = bar.texts[i].text;
    for (size_t at = text.find(label); at != std::string::npos; at = text.find(label, at + 1)) {
      const int x = bar.texts[i].x + 8 * Cells(text.substr(0, at));
      if (x >= left && x + 8 * Cells(label) - 1 <= right) return true;
    }
  }
  return false;
}

TEST(BottomBars, EachButtonBearsItsWordFromTheTexts) {
  for (const NamedBar& n : kBars) {
    for (const BarButton* b : Buttons(n.bar)) {
      if (!Drawn(*b)) continue;
      ASSERT_NE(b->label, nullptr) << n.name;
      EXPECT_TRUE(WrittenOn(n.bar, b->label, b->rect.left, b->rect.right))
          << n.name << ": \"" << b->label << "\" is not written on its button";
    }
  }
}

// What the keys of the browser's on-screen keypad type, group by group.
struct PadKeys {
  platform::keys::KeySet group;
  std::vector<platform::KeyStroke> keys;
};
const PadKeys kPad[] = {
    {kTakesEnter, {platform::keys::Char(kEnter)}},
    {kTakesEsc, {platform::keys::Char(kEsc)}},
    {kTakesUpDown, {platform::keys::Extended(kScanUp), platform::keys::Extended(kScanDown)}},
    {kTakesPrint, {platform::keys::Char('I')}},
    {kTakesCourse, {platform::keys::Char('C')}},
};

// A pupil without a keyboard has only the keypad: the group offered for a
// button must type that button's key.
TEST(BottomBars, TheKeypadGroupOfEachButtonTypesItsKey) {
  for (const NamedBar& n : kBars) {
    for (const BarButton* b : Buttons(n.bar)) {
      if (!Taken(*b)) continue;
      bool typed = false;
      for (const PadKeys& p : kPad)
        if (p.group == b->group)
          for (const platform::KeyStroke& k : p.keys) typed |= k == b->key;
      EXPECT_TRUE(typed) << n.name << ": the button at x " << b->rect.left
                         << " is offered by a keypad key that types another key";
      EXPECT_NE(OfferedKeys(n.bar) & b->group, 0u) << n.name;
    }
  }
}

// The buttons a bar drawn over another takes from it stay as they were,
// their words included.
TEST(BottomBars, ABarDrawnOverAnotherLeavesTheButtonsItKeeps) {
  TestPlatform t;
  SetMenuPalette();
  DrawBar(kReportBar);
  const BarRect esc = kReportBar.buttons[1].rect;
  ASSERT_STREQ(kReportBar.buttons[1].label, "Esc");
  std::vector<int> before;
  for (int y = 331; y <= 344; ++y)
    for (int x = esc.left; x <= 633; ++x) before.push_back(t.graphics().GetPixel(x, y));
  DrawBar(kPrinterProblemBar);
  std::vector<int> after;
  for (int y = 331; y <= 344; ++y)
    for (int x = esc.left; x <= 633; ++x) after.push_back(t.graphics().GetPixel(x, y));
  EXPECT_EQ(before, after);
  EXPECT_TRUE(t.DrewText(" ENTREE :Poursuivre l'impres. ", 200, 334));
}

// Page numbers: after the text that asks for one, or ending in a cell.
TEST(BottomBars, PageNumbersGoWhereTheirTextSays) {
  TestPlatform t;
  DrawBar(kCoursePageBar, 9);
  DrawBar(kCoursePageBar, 15);
  DrawBar(kInfoPageBar, 17);
  EXPECT_TRUE(t.DrewText("9", 620, 335));
  EXPECT_TRUE(t.DrewText("15", 612, 335));
  EXPECT_TRUE(t.DrewText("         17", 13, 334));
}

// The wait on a bar takes the keys of its buttons, a letter in either case,
// and a click on a button as its key; the keys of a button it only keeps
// from the bar underneath too.
TEST(BottomBars, TheWaitOnABarTakesItsButtonsKeysAndClicks) {
  struct Case {
    const BottomBar& bar;
    const char* script;
    uint8_t key;
  };
  const Case cases[] = {
      {kInfoPageBar, "key x\nclick 25 337\n", 'I'},  // the I kept from the main screen
      {kInfoPageBar, "key i\n", 'i'},
      {kInfoPageBar, "click 453 331\n", kEnter},
      {kPrinterProblemBar, "key I\nclick 460 343\n", kEsc},  // the report's Esc
      {kPrinterProblemBar, "click 30 337\nclick 202 337\n", kEnter},
  };
  for (const Case& c : cases) {
    TestPlatform t(c.script);
    uint8_t key = 0;
    WaitOnBar(0, c.bar, false, key);
    EXPECT_EQ(key, c.key) << c.script;
    EXPECT_EQ(t.platform().ScriptLeft(), 0u) << c.script;
  }
}

}  // namespace
