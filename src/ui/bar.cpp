/*
 * Describes each bottom bar as a constant table and makes its picture, click zones, offered keys,
 * spoken help and wait from it. MakeBar joins a frame, three separators, the buttons and the
 * texts. DrawBar paints them, while ButtonAt, OfferedKeys and SpokenKeys read the same buttons.
 * WaitOnBar builds the list of accepted keys and hands the bar to WaitKeyOrClick, which calls back
 * ButtonAt and WaitKeyCode for a click. A button's group decides whether it is taken, its cap how
 * it is drawn and its spoken words whether it is said, each independently of the others.
 */
#include "ui/bar.h"

#include <vector>

#include "platform/bgi.h"
#include "ui/screen.h"

namespace {

using platform::KeyStroke;
using platform::keys::Char;
using platform::keys::Extended;

constexpr KeyStroke kEnterKey = Char(kEnter);
constexpr KeyStroke kEscKey = Char(kEsc);
// Letter keys are given in upper case: WaitOnBar adds the lower-case twin only for codes from 'A'
// to 'Z'.
constexpr KeyStroke kPrintKey = Char('I');
constexpr KeyStroke kCourseKey = Char('C');
constexpr KeyStroke kUpKey = Extended(kScanUp);
constexpr KeyStroke kDownKey = Extended(kScanDown);

// The counts come from the array types, so a row added to a table is counted by itself. The bar
// keeps pointers to the arrays, not copies, so they must live as long as it does.
template <size_t B, size_t T>
constexpr BottomBar MakeBar(BarFrame frame, int16_t a, int16_t b, int16_t c,
                            const BarButton (&buttons)[B], const BarText (&texts)[T]) {
  return {frame, {a, b, c}, buttons, B, texts, T};
}

// A button of another bar, kept by this one without being drawn or said.
constexpr BarButton Kept(BarButton b) {
  // Rectangle, key and group stay, so ButtonAt, OfferedKeys and WaitOnBar still take the button.
  // The parameter is a copy, and the other bar's row is unchanged.
  b.cap = BarCap::kNotDrawn;
  b.label = nullptr;
  b.spoken = nullptr;
  return b;
}

// The same button said with other words.
constexpr BarButton WithWords(BarButton b, const char* spoken) {
  b.spoken = spoken;
  return b;
}

// The same button drawn, but neither taken nor said.
constexpr BarButton NotTaken(BarButton b) {
  // An empty group is what makes ButtonAt and WaitOnBar pass over the button, and it adds nothing
  // to OfferedKeys. The cap is kept, so DrawBar still draws it.
  b.group = kKeysNone;
  b.spoken = nullptr;
  return b;
}

}  // namespace

// ---- the main menu ----

constexpr BarButton kMenuButtons[] = {
    {{5, 331, 25, 344},
     BarCap::kButton,
     "↑",
     kUpKey,
     kTakesUpDown,
     "Flèche haut et flèche bas : sélectionner."},
    {{45, 331, 65, 344}, BarCap::kButton, "↓", kDownKey, kTakesUpDown, nullptr},
    {{422, 331, 485, 344}, BarCap::kButton, "ENTREE", kEnterKey, kTakesEnter, "Entrée : valider."},
    {{190, 331, 225, 344}, BarCap::kButton, "Esc", kEscKey, kTakesEsc, "Esc : revenir aux sujets."},
};
// The words on the buttons come from these texts, so blanks and x must keep them over the
// rectangles. At 8 pixels a character, "Esc" is character 23 of the first text: 13 + 23 * 8 = 197,
// inside the button from 190 to 225.
constexpr BarText kMenuTexts[] = {
    {13, 334, "↑ et ↓ : sélectionner. Esc : sortir d'un sous-menu.", BarTextKind::kFixed},
    {416, 334, "  ENTREE :valider un choix. ", BarTextKind::kFixed},
};
// Separators 189 and 421 stand one pixel left of the Esc and ENTREE buttons; 4 falls on the left
// outline.
constexpr BottomBar kMenuBar = MakeBar(BarFrame::kFrame, 4, 189, 421, kMenuButtons, kMenuTexts);

// In the topic list the Esc button is drawn but does nothing.
constexpr BarButton kTopicListButtons[] = {kMenuButtons[0], kMenuButtons[1],
                                           WithWords(kMenuButtons[2], "Entrée : valider un choix."),
                                           NotTaken(kMenuButtons[3])};
// Shares the menu's texts, so both bars look the same and differ only in what they take and say.
constexpr BottomBar kTopicListBar =
    MakeBar(BarFrame::kFrame, 4, 189, 421, kTopicListButtons, kMenuTexts);

// ---- the presentation screens ----

constexpr BarButton kIntroButtons[] = {
    {{5, 331, 68, 344},
     BarCap::kButton,
     "ENTREE",
     kEnterKey,
     kTakesEnter,
     "ENTREE : Faire l'exercice."},
    {{243, 331, 300, 344},
     BarCap::kButton,
     "COURS",
     kCourseKey,
     kTakesCourse,
     "COURS : Rappels de cours."},
    {{469, 331, 506, 344}, BarCap::kButton, "Esc", kEscKey, kTakesEsc, "Esc : Quitter."},
};
constexpr BarText kIntroTexts[] = {
    {13, 335, "ENTREE : Faire l'exercice.    COURS : Rappels de cours.   Esc  : Quitter.",
     BarTextKind::kFixed},
};
// DrawFrame always draws three separators, so a bar that needs two repeats one: the second 468
// goes over the first.
constexpr BottomBar kIntroBar =
    MakeBar(BarFrame::kFrame, 242, 468, 468, kIntroButtons, kIntroTexts);

// ---- the worked correction of an exercise ----

constexpr BarButton kCorrectionButtons[] = {
    {{5, 331, 60, 344},
     BarCap::kButton,
     "COURS",
     kCourseKey,
     kTakesCourse,
     "COURS : la page du cours."},
    {{382, 331, 417, 344},
     BarCap::kButton,
     "Esc",
     kEscKey,
     kTakesEsc,
     "Esc : retour à l'exercice."},
};
// The first text has 36 characters, so the page number starts at x = 13 + 36 * 8 = 301 and has
// room for ten figures before the separator at 381.
constexpr BarText kCorrectionTexts[] = {
    {13, 334, "COURS : Voir Rappels de cours, page ", BarTextKind::kNumberAfter},
    {390, 334, "Esc : Retour à l'exercice.", BarTextKind::kFixed},
};
constexpr BottomBar kCorrectionBar =
    MakeBar(BarFrame::kFrame, 4, 381, 381, kCorrectionButtons, kCorrectionTexts);

// ---- the report and its printer problem ----

constexpr BarButton kReportButtons[] = {
    {{5, 331, 45, 344}, BarCap::kButton, "I", kPrintKey, kTakesPrint, "I : Imprimer le bilan."},
    {{443, 331, 478, 344}, BarCap::kButton, "Esc", kEscKey, kTakesEsc, "Esc : Quitter le bilan."},
};
constexpr BarText kReportTexts[] = {
    {13, 334, " I  :Imprimer le bilan. ", BarTextKind::kFixed},
    {450, 334, "Esc : Quitter le bilan.", BarTextKind::kFixed},
};
constexpr BottomBar kReportBar =
    MakeBar(BarFrame::kFrame, 4, 200, 442, kReportButtons, kReportTexts);

// The problem box says its keys itself.
constexpr BarButton kPrinterProblemButtons[] = {
    {{201, 331, 258, 344}, BarCap::kButton, "ENTREE", kEnterKey, kTakesEnter, nullptr},
    Kept(kReportButtons[1]),
};
constexpr BarText kPrinterProblemTexts[] = {
    {200, 334, " ENTREE :Poursuivre l'impres. ", BarTextKind::kFixed},
};
// With kOver no frame is drawn and the separators are not read. The report's bar must already be
// on the page, as it supplies the picture of the kept Esc button.
constexpr BottomBar kPrinterProblemBar =
    MakeBar(BarFrame::kOver, 0, 0, 0, kPrinterProblemButtons, kPrinterProblemTexts);

// ---- the information screen ----

constexpr BarButton kInfoButtons[] = {
    {{5, 331, 45, 344}, BarCap::kButton, "I", kPrintKey, kTakesPrint, "I : Imprimer."},
    {{150, 331, 185, 344},
     BarCap::kButton,
     "Esc",
     kEscKey,
     kTakesEsc,
     "Esc : Quitter les informations."},
    {{422, 331, 485, 344},
     BarCap::kButton,
     "ENTREE",
     kEnterKey,
     kTakesEnter,
     "ENTREE : Pages suivantes."},
};
constexpr BarText kInfoTexts[] = {
    {13, 334, " I  : Imprimer.   Esc : Quitter les informations.", BarTextKind::kFixed},
    {416, 334, "  ENTREE : Pages suivantes. ", BarTextKind::kFixed},
};
constexpr BottomBar kInfoBar = MakeBar(BarFrame::kFrame, 4, 149, 421, kInfoButtons, kInfoTexts);

// A page has no I button, the page number stands there, but its wait is the
// information wait, which takes I (and the page ignores it).
constexpr BarButton kInfoPageButtons[] = {kInfoButtons[2], kInfoButtons[1], Kept(kInfoButtons[0])};
// The nine blanks bring the number to x = 13 + 9 * 8 = 85, one cell after "Page", which ends at
// 76. Changing the blanks of one text means changing the other.
constexpr BarText kInfoPageTexts[] = {
    {13, 334, "         ", BarTextKind::kNumberAfter},
    {13, 334, "    Page          Esc : Quitter les informations.", BarTextKind::kFixed},
    {416, 334, "  ENTREE : Pages suivantes. ", BarTextKind::kFixed},
};
constexpr BottomBar kInfoPageBar =
    MakeBar(BarFrame::kFrame, 4, 149, 421, kInfoPageButtons, kInfoPageTexts);

// ---- the course reminders ----

constexpr BarButton kCourseIntroButtons[] = {
    {{301, 331, 364, 344},
     BarCap::kButton,
     "ENTREE",
     kEnterKey,
     kTakesEnter,
     "ENTREE : Pages suivantes."},
    {{5, 331, 45, 344},
     BarCap::kButton,
     "Esc",
     kEscKey,
     kTakesEsc,
     "Esc : Quitter les rappels de cours."},
};
constexpr BarText kCourseIntroTexts[] = {
    {301, 335, " ENTREE  :  Pages suivantes       Page ", BarTextKind::kFixed},
    {5, 335, " Esc  : Quitter les rappels de cours ", BarTextKind::kFixed},
    {620, 335, "", BarTextKind::kNumberEndingAt},  // page 0
};
// The last separator is 0, which the kOutline frame skips.
constexpr BottomBar kCourseIntroBar =
    MakeBar(BarFrame::kOutline, 300, 540, 0, kCourseIntroButtons, kCourseIntroTexts);

// ↑ comes first although it stands to the right of ↓, so the spoken help names the previous page
// before the next one.
constexpr BarButton kCoursePageButtons[] = {
    {{213, 331, 233, 344},
     BarCap::kKeyCap,
     "↑",
     kUpKey,
     kTakesUpDown,
     "Flèche haut : page précédente."},
    {{5, 331, 25, 344},
     BarCap::kKeyCap,
     "↓",
     kDownKey,
     kTakesUpDown,
     "Flèche bas : page suivante."},
    {{431, 331, 470, 344},
     BarCap::kKeyCap,
     "Esc",
     kEscKey,
     kTakesEsc,
     "Esc : quitter les rappels de cours."},
};
constexpr BarText kCoursePageTexts[] = {
    {12, 335, "↓   :  Page suivante      ↑    : Page précédente", BarTextKind::kFixed},
    {440, 335, "Esc  : Quitter   Page", BarTextKind::kFixed},
    {620, 335, "", BarTextKind::kNumberEndingAt},
};
constexpr BottomBar kCoursePageBar =
    MakeBar(BarFrame::kOutline, 212, 430, 560, kCoursePageButtons, kCoursePageTexts);

namespace {

// Only kOutline treats a separator of 0 as absent; kFrame passes all three on, and a 0 there would
// draw a line at x = 0. kOutline does not paint the grey margin either.
void DrawFrameOf(const BottomBar& bar) {
  switch (bar.frame) {
    case BarFrame::kFrame:
      DrawFrame(bar.separators[0], bar.separators[1], bar.separators[2]);
      break;
    case BarFrame::kOutline:
      SetColor(0);
      Rectangle(4, 3, 634, 345);
      SetFillStyle(SolidFill, 15);
      Bar3D(4, 330, 634, 345, 0, false);
      for (const int x : bar.separators)
        if (x != 0) Line(x, 330, x, 345);
      break;
    case BarFrame::kOver:
      break;
  }
}

}  // namespace

// The order matters: the frame fills the bar and would cover the buttons, and the button faces
// would cover the texts.
void DrawBar(const BottomBar& bar, int number) {
  DrawFrameOf(bar);
  for (size_t i = 0; i < bar.buttonCount; ++i) {
    const BarButton& b = bar.buttons[i];
    const BarRect& r = b.rect;
    if (b.cap == BarCap::kButton) DrawBarButton(r.left, r.top, r.right, r.bottom);
    if (b.cap == BarCap::kKeyCap) DrawKeyCap(r.left, r.top, r.right, r.bottom);
  }
  // Needed after the buttons, which leave their own colour behind: 2 after DrawBarButton, 7 after
  // DrawKeyCap.
  SetColor(0);
  SetTextStyle(DefaultFont, HorizDir, 1);
  const std::string figures = std::to_string(number);
  for (size_t i = 0; i < bar.textCount; ++i) {
    const BarText& t = bar.texts[i];
    switch (t.kind) {
      case BarTextKind::kFixed:
        OutTextXY(t.x, t.y, t.text);
        break;
      case BarTextKind::kNumberAfter:
        OutTextXY(t.x, t.y, t.text + figures);
        break;
      case BarTextKind::kNumberEndingAt:
        // Moves left one cell for each figure after the first, so the last stays at x. With x =
        // 620, 7 is written at 620 and 12 at 612.
        OutTextXY(t.x - 8 * (CharacterCount(figures) - 1), t.y, figures);
        break;
    }
  }
}

// The result points into the bar's own table. The loop runs to the end, so if two rectangles
// overlapped the later button would win.
const BarButton* ButtonAt(const BottomBar& bar, int x, int y) {
  const BarButton* hit = nullptr;
  for (size_t i = 0; i < bar.buttonCount; ++i) {
    const BarButton& b = bar.buttons[i];
    const BarRect& r = b.rect;
    if (b.group != kKeysNone && InZone(x, y, r.left, r.top - 1, r.right, r.bottom)) hit = &b;
  }
  return hit;
}

// WaitKeyOrClick reduces a typed extended key to its scan code too, so a click on ↑ and the typed
// arrow give the same value.
uint8_t WaitKeyCode(platform::KeyStroke key) { return key.code != 0 ? key.code : key.scan; }

// Kept buttons count although they are not drawn. Two buttons of one group, like ↑ and ↓, add it
// once.
platform::keys::KeySet OfferedKeys(const BottomBar& bar) {
  platform::keys::KeySet set = kKeysNone;
  for (size_t i = 0; i < bar.buttonCount; ++i) set |= bar.buttons[i].group;
  return set;
}

// Buttons without words are skipped and leave no double space. A bar with no words gives an empty
// string.
std::string SpokenKeys(const BottomBar& bar) {
  std::string said;
  for (size_t i = 0; i < bar.buttonCount; ++i) {
    const char* words = bar.buttons[i].spoken;
    if (words != nullptr) said += (said.empty() ? "" : " ") + std::string(words);
  }
  return said;
}

// Returns only on a key of the list, so a bar whose buttons all have an empty group would wait for
// ever.
void WaitOnBar(int page, const BottomBar& bar, bool trap, uint8_t& key) {
  // Each button's key, a letter in both cases; 0 ends the list.
  std::vector<uint8_t> accepted;
  for (size_t i = 0; i < bar.buttonCount; ++i) {
    const BarButton& b = bar.buttons[i];
    // Without this, the Esc drawn on the topic list would end its wait.
    if (b.group == kKeysNone) continue;
    accepted.push_back(WaitKeyCode(b.key));
    // 'C' (67) also puts 'c' (99) in the list. The typed case reaches the caller unchanged, so
    // callers must expect both.
    if (b.key.code >= 'A' && b.key.code <= 'Z')
      accepted.push_back(static_cast<uint8_t>(b.key.code - 'A' + 'a'));
  }
  // WaitKeyOrClick scans up to this 0 and has no other bound.
  accepted.push_back(0);
  // The 0 before `key` makes a click outside the buttons a blank, which no bar here lists, so the
  // wait goes on. `accepted` outlives the call that borrows its data.
  WaitKeyOrClick(page, &bar, accepted.data(), OfferedKeys(bar), trap, 0, key);
}

// The waits below fix a bar and the trap: off for the presentation and correction screens, on for
// the report, the printer problem and the information screen.
void WaitIntroKey(int page, uint8_t& key) { WaitOnBar(page, kIntroBar, false, key); }

void WaitReportKey(int page, uint8_t& key) { WaitOnBar(page, kReportBar, true, key); }

void WaitPrinterProblemKey(int page, uint8_t& key) {
  WaitOnBar(page, kPrinterProblemBar, true, key);
}

// Also fits kInfoPageBar, whose buttons have the same rectangles and keys in another order.
void WaitInformationKey(int page, uint8_t& key) { WaitOnBar(page, kInfoBar, true, key); }

void WaitCorrectionKey(int page, uint8_t& key) { WaitOnBar(page, kCorrectionBar, false, key); }
