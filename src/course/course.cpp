// The course reminder viewer: the introduction page, the ring of fifteen
// pages and the two waits that turn them.
#include "course/course.h"

#include <string>

#include "course/course_draw.h"
#include "course/course_pages.h"
#include "platform/bgi.h"
#include "ui/bar.h"
#include "ui/screen.h"

namespace {

// Colour 10 shows through register 58: light grey behind the pages, bright
// green again once they are left.
constexpr int kBackgroundRegister = 58;

enum class Turn { kNone, kLeave, kGoOn, kPrevious, kNext };

// What a key does on the introduction page: Esc leaves, Enter goes on. An
// extended key (its scan code) does nothing.
Turn IntroKey(uint8_t code, uint8_t scan) {
  (void)scan;
  if (code == kEsc) return Turn::kLeave;
  if (code == kEnter) return Turn::kGoOn;
  return Turn::kNone;
}

// What a key does on a page: Esc leaves, Up and Down turn the page.
Turn PageKey(uint8_t code, uint8_t scan) {
  if (code == kEsc) return Turn::kLeave;
  if (code == 0 && scan == kScanUp) return Turn::kPrevious;
  if (code == 0 && scan == kScanDown) return Turn::kNext;
  return Turn::kNone;
}

// The shape of every wait of the program, with the course's own keys: a
// plain key and the scan code of an extended one are told apart, so the
// letters H and P do not turn pages. A click on a button of `bar` is its
// key. `page` is the drawing page; the pointer is shown on the other one.
Turn WaitTurn(int16_t page, Turn (*keyTurn)(uint8_t, uint8_t), const BottomBar& bar) {
  StartPointerEvents();
  SetPointerPage(1 - page);
  Turn turn = Turn::kNone;
  OfferKeys(OfferedKeys(bar));
  do {
    while (KeyPressed()) ReadKey();
    int x = 0, y = 0;
    if (!AwaitKeyOrPress(x, y)) {
      const uint8_t code = ReadKey();
      const uint8_t scan = code == 0 ? ReadKey() : 0;
      turn = keyTurn(code, scan);
    } else if (const BarButton* button = ButtonAt(bar, x, y)) {
      turn = keyTurn(button->key.code, button->key.scan);
    }
  } while (turn == Turn::kNone);
  StopPointerEvents();
  return turn;
}

// Enter or the ENTREE button goes on; Esc or its button leaves.
Turn WaitIntroTurn(int16_t page) { return WaitTurn(page, IntroKey, kCourseIntroBar); }

// Up, Down, Esc or the three key caps of the footer.
Turn WaitPageTurn(int16_t page) { return WaitTurn(page, PageKey, kCoursePageBar); }

}  // namespace

int FirstCoursePage(int topic) {
  // Pages 1, 1, 3, 5, 7, 9 and 12.
  static const int first[] = {0, 0, 2, 4, 6, 8, 11};
  if (topic < 0 || topic > 6) return 0;
  return first[topic];
}

// A page in words: its number, its table's texts, the keys.
void DescribeCoursePage(int index) {
  const std::string words = index < 8 ? SpokenLinesPage(index) : SpokenSystemsPage(index);
  Describe("Rappels de cours, page " + std::to_string(index + 1) + " sur " +
           std::to_string(kCoursePageCount) + '\n' + words + '\n' + SpokenKeys(kCoursePageBar));
}

void DrawCoursePage(int index) {
  static void (*const pages[kCoursePageCount])() = {
      CoursePage1,  CoursePage2,  CoursePage3,  CoursePage4,  CoursePage5,
      CoursePage6,  CoursePage7,  CoursePage8,  CoursePage9,  CoursePage10,
      CoursePage11, CoursePage12, CoursePage13, CoursePage14, CoursePage15};
  pages[index]();
  DescribeCoursePage(index);
}

// The introduction page's title and texts, with the vector marks over i and j.
static const PageItem kIntroItems[] = {
    {30, 210, 4, ItemKind::kTitle, "Rappels de cours"},
    {110, 20, 0, ItemKind::kText,
     "         Les pages qui suivent ne constituent pas un cours sur les sujets "},
    {130, 20, 0, ItemKind::kText,
     "abordés. Elles rappellent seulement quelques résultats fondamentaux."},
    {150, 20, 0, ItemKind::kText,
     "Les couleurs employées permettent de faire le lien entre certains para-"},
    {170, 20, 0, ItemKind::kText, "mètres et leurs représentations graphiques."},
    {230, 20, 0, ItemKind::kText,
     "       Toutes les coordonnées sont relatives à un repère  (O ; i ; j )"},
    {250, 20, 0, ItemKind::kText,
     "orthonormal. Sur les graphiques, le repère est de couleur rouge,"},
    {270, 20, 0, ItemKind::kText, "il n'est pas nommé pour ne pas surcharger les figures."},
    {219, 522, 0, ItemKind::kVectorMark, nullptr, nullptr, 531, 223},
    {219, 553, 0, ItemKind::kVectorMark, nullptr, nullptr, 562, 223},
};

void CourseIntroPage() {
  SetColor(0);
  ClearWorkArea();
  SetFillStyle(SolidFill, 10);
  Bar(5, 4, 633, 329);
  DrawEmblem();

  DrawPageItems(kIntroItems);
  DrawBar(kCourseIntroBar, 0);
  Describe(
      "Rappels de cours\nLes pages qui suivent ne constituent pas un cours sur les sujets "
      "abordés. Elles rappellent seulement quelques résultats fondamentaux. Les couleurs "
      "employées permettent de faire le lien entre certains paramètres et leurs "
      "représentations graphiques.\nToutes les coordonnées sont relatives à un repère "
      "(O ; vecteur i ; vecteur j) orthonormal. Sur les graphiques, le repère est de couleur "
      "rouge, il n'est pas nommé pour ne pas surcharger les figures.\n" +
      SpokenKeys(kCourseIntroBar));
}

namespace {

// The ring of pages from `current` until Esc, on `page`; the other page's
// work area already cleared, the background register grey.
void TurnPagesFrom(int current, int16_t& page) {
  DrawCoursePage(current);
  SetExercisePalette();
  bool leave = false;
  for (;;) {
    ShowPage(page);
    if (leave) break;
    switch (WaitPageTurn(page)) {
      case Turn::kPrevious:
        current = (current + kCoursePageCount - 1) % kCoursePageCount;
        break;
      case Turn::kNext:
        current = (current + 1) % kCoursePageCount;
        break;
      default:
        leave = true;
        break;
    }
    // On Esc the current page is drawn and shown once more.
    DrawCoursePage(current);
  }
}

}  // namespace

void CourseReminders(int topic, int16_t& page) {
  bool goOn = true;

  if (topic > 6) {
    SetActivePage(page);
    SetRGBPalette(kBackgroundRegister, 50, 50, 50);
    CourseIntroPage();
    ShowPage(page);
    if (WaitIntroTurn(page) == Turn::kLeave) {
      goOn = false;
    } else {
      topic = 0;
    }
  }

  SetActivePage(1 - page);
  SetRGBPalette(kBackgroundRegister, 50, 50, 50);
  ClearWorkArea();
  SetActivePage(page);

  if (goOn) TurnPagesFrom(FirstCoursePage(topic), page);

  SetActivePage(1 - page);
  ClearWorkArea();
  SetRGBPalette(kBackgroundRegister, 9, 63, 9);
}

void CourseRemindersAt(int index, int16_t& page) {
  SetActivePage(1 - page);
  SetRGBPalette(kBackgroundRegister, 50, 50, 50);
  ClearWorkArea();
  SetActivePage(page);
  TurnPagesFrom(index >= 0 && index < kCoursePageCount ? index : 0, page);
  SetActivePage(1 - page);
  ClearWorkArea();
  SetRGBPalette(kBackgroundRegister, 9, 63, 9);
}
