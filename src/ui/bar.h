// The bottom bars of the program's own screens, each one table: the buttons
// on it, where they are drawn, the key a click on each stands for, the
// on-screen keypad group that offers that key and the words that say it, with
// the texts written over them. The bar's picture, the click zones of its
// waits, the keys offered while it waits and its spoken key help are all
// made from that table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/backends/keys.h"

// A rectangle of the screen, both ends included.
struct BarRect {
  int16_t left, top, right, bottom;
};

// How a button is drawn.
enum class BarCap : uint8_t {
  kButton,    // the raised button of the program's screens (DrawBarButton)
  kKeyCap,    // a keyboard key (DrawKeyCap), on the course pages
  kNotDrawn,  // not drawn by this bar: a zone and a key it keeps from another
};

// One button. A click hits it strictly inside its rectangle, counting from
// the line above it: on a button drawn over y 331..344, y 331 to 343 and x
// from left + 1 to right - 1.
struct BarButton {
  BarRect rect;
  BarCap cap;
  // The word the bar's texts write on the button ("ENTREE", "Esc", "↑").
  const char* label;
  // What a click on it stands for: a character, or an extended key.
  platform::KeyStroke key;
  // The keypad group that offers the key; kKeysNone for a button that is
  // drawn but that this bar's wait does not take (a click on it is nothing).
  platform::keys::KeySet group;
  // Its words in the spoken key help; null when the button before says them
  // for both, or when nothing is said of it.
  const char* spoken;
};

// How a text of the bar is written: as it stands, or with the number the
// screen gives (a page number).
enum class BarTextKind : uint8_t {
  kFixed,
  kNumberAfter,     // the text, then the number
  kNumberEndingAt,  // the number alone, its last figure in the cell at x
};

struct BarText {
  int16_t x, y;
  const char* text;
  BarTextKind kind;
};

// How the white bar itself is drawn.
enum class BarFrame : uint8_t {
  // DrawFrame: the grey margin, the outline, the bar and its three
  // separators over y 331..344.
  kFrame,
  // The outline and the bar alone, the separators (0 for none) across the
  // whole bar, y 330..345 (the course reminders).
  kOutline,
  // Nothing: buttons and texts put over a bar already drawn.
  kOver,
};

// A bar: its frame, its buttons in the order the key help says them (they
// never overlap, so that order decides nothing else; they are drawn in it),
// and its texts in the order they are written.
struct BottomBar {
  BarFrame frame;
  int16_t separators[3];
  const BarButton* buttons;
  size_t buttonCount;
  const BarText* texts;
  size_t textCount;
};

// ---- the bars ----

// The main menu's bar, as the level box takes it: ↑, ↓, ENTREE and Esc.
extern const BottomBar kMenuBar;
// The same bar as the topic list takes it: Esc does nothing there, and
// ENTREE is said as it reads.
extern const BottomBar kTopicListBar;
// The presentation screens: ENTREE, COURS and Esc.
extern const BottomBar kIntroBar;
// The report: I and Esc.
extern const BottomBar kReportBar;
// The printer problem over the report: its ENTREE button, and the report's Esc.
extern const BottomBar kPrinterProblemBar;
// The information screen: I, Esc and ENTREE.
extern const BottomBar kInfoBar;
// A page of INFO.DOC: ENTREE, Esc and the page number.
extern const BottomBar kInfoPageBar;
// The introduction of the course reminders (page 0): ENTREE and Esc.
extern const BottomBar kCourseIntroBar;
// A course page: the ↓, ↑ and Esc keys and the page number.
extern const BottomBar kCoursePageBar;
// The worked correction of an exercise: COURS with the number of the page
// that holds the method, and Esc back to the exercise.
extern const BottomBar kCorrectionBar;

// ---- what is made from a bar ----

// Draws the bar: its frame, its buttons, then its texts in colour 0 with the
// 8x8 font at size 1, `number` where a text asks for it.
void DrawBar(const BottomBar& bar, int number = 0);

// The button of the bar that a click at (x, y) hits and the bar's wait
// takes, or null.
const BarButton* ButtonAt(const BottomBar& bar, int x, int y);

// A key as the shared waits compare it: the character, or the scan code of
// an extended key.
uint8_t WaitKeyCode(platform::KeyStroke key);

// The keypad groups of the buttons the bar's wait takes.
platform::keys::KeySet OfferedKeys(const BottomBar& bar);

// The spoken key help: the words of the buttons, in the bar's order.
std::string SpokenKeys(const BottomBar& bar);

// The wait on a bar (the shape of WaitKeyOrClick): its buttons' keys typed
// (a letter in either case) or a click on one of them; `key` is the typed
// key, or the button's key (a letter in upper case). With `trap`, the
// system-error trap is installed for the time of the wait.
void WaitOnBar(int page, const BottomBar& bar, bool trap, uint8_t& key);

// ---- the waits of the screens ----
// An extended key is returned as its scan code and compared like a
// character, so F9 (67) answers as 'C' and PgUp (73) as 'I'.

// Enter, Esc, C or c, or the ENTREE, Esc and COURS buttons (presentation
// screens). F9 acts as C.
void WaitIntroKey(int page, uint8_t& key);
// Esc, I or i, or the Esc and I buttons (report). PgUp acts as I.
void WaitReportKey(int page, uint8_t& key);
// Esc or Enter, or the Esc and ENTREE buttons (printer problem on the report).
void WaitPrinterProblemKey(int page, uint8_t& key);
// Enter, Esc, I or i, or the Esc, I and ENTREE buttons (information screen).
void WaitInformationKey(int page, uint8_t& key);
// C or c (F9), Esc, or the COURS and Esc buttons (an exercise's correction).
void WaitCorrectionKey(int page, uint8_t& key);
