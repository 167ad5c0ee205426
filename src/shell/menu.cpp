// The main menu: the title "VURIDI REZURUZ", the eleven topics and, for the
// seven exercise topics, the level box drawn over the list.
#include "shell/menu.h"

#include "platform/bgi.h"
#include "shell/ui/screen.h"
#include "shell/ui/state.h"

namespace {

const char* const kTopicTexts[kTopicCount] = {
    " Tracer une droite dont l'équation réduite est donnée.",
    " Rechercher l'équation réduite d'une droite tracée.",
    " Tracer une droite dont une équation cartésienne est donnée.",
    " Droites parallèles. ",
    " Droites perpendiculaires. ",
    " Systèmes de deux équations à deux inconnues.",
    " Systèmes d'inéquations à deux inconnues. ",
    " Bilan intermédiaire. ",
    " Rappels de cours.",
    " Informations.",
    " Sortie et bilan final. ",
};

constexpr int kMaxLevels = 4;

const char* const kLevelTexts[kExerciseTopicCount][kMaxLevels] = {
    {" Niveau 1 : Coefficient directeur fractionnaire.",
     " Niveau 2 : Coefficient directeur rationnel.",
     " Niveau 3 : Ordonnée à l'origine rationnelle.", nullptr},
    {" Niveau 1 : Ordonnée à l'origine entière.",
     " Niveau 2 : Ordonnée à l'origine fractionnaire.", " Niveau 3 : Médiane d'un triangle.",
     nullptr},
    {" Niveau 1 : Ordonnée à l'origine entière.",
     " Niveau 2 : Ordonnée à l'origine fractionnaire.", nullptr, nullptr},
    {" Niveau 1 : Paralléle passant par un point.", " Niveau 2 : Image par une translation.",
     " Niveau 3 : Image par une symétrie centrale.", " Niveau 4 : Image par une homothétie."},
    {" Niveau 1 : Médiatrice d'un segment.", " Niveau 2 : Hauteur d'un triangle.",
     " Niveau 3 : Quart de tour direct ou indirect.", nullptr},
    {" Niveau 1 : Résolution graphique sans calcul.",
     " Niveau 2 : Résolution graphique avec calculs.", nullptr, nullptr},
    {" Niveau 1 : Deux inéquations réduites.", " Niveau 2 : Deux inéquations quelconques.",
     " Niveau 3 : Trois inéquations.", nullptr},
};

// Keys as the menu compares them: an extended key stands for its scan code.

// The title block saved once and put back on every later menu.
constexpr int kTitleLeft = 205, kTitleTop = 30, kTitleRight = 470, kTitleBottom = 65;

// Zones of the bottom bar and of the lists (left, top, right, bottom).
struct Zone {
  int left, top, right, bottom;
};
constexpr Zone kPreviousButton = {5, 330, 25, 344};
constexpr Zone kNextButton = {45, 330, 65, 344};
constexpr Zone kEnterButton = {422, 330, 485, 344};
constexpr Zone kEscButton = {190, 330, 225, 344};
constexpr Zone kTopicZone = {80, 100, 559, 265};

bool Hit(const Zone& z, int x, int y) { return InZone(x, y, z.left, z.top, z.right, z.bottom); }

// The title: a black outline around yellow letters, then the letters shaded
// band by band from yellow at the top to orange at the bottom.
void DrawTitle() {
  static const Point kOutline[] = {{207, 30}, {208, 30}, {209, 30}, {207, 32},
                                   {209, 32}, {208, 32}, {207, 31}, {209, 31}};
  static const int kBandColour[] = {14, 5, 3, 2, 1};
  SetTextStyle(TriplexFont, HorizDir, 4);
  SetColor(0);
  for (const Point& p : kOutline) OutTextXY(p.x, p.y, "VURIDI REZURUZ");
  SetColor(14);
  OutTextXY(208, 31, "VURIDI REZURUZ");
  for (int y = kTitleTop; y <= kTitleBottom; ++y) {
    const int band = (y - 38) / 5;  // truncated toward zero
    if (band < 1 || band > 4) continue;
    for (int x = kTitleLeft; x <= kTitleRight; ++x)
      if (GetPixel(x, y) == 14) PutPixel(x, y, kBandColour[band]);
  }
}

// Background, title and bottom bar.
void DrawMenuScreen(Image& titleImage, bool& titleFirst) {
  SetTextStyle(DefaultFont, HorizDir, 2);
  SetFillStyle(SolidFill, 7);
  SetColor(0);
  Bar3D(1, 1, 639, 349, 0, true);
  DrawEmblem();

  if (titleFirst) {
    DrawTitle();
    GetImage(kTitleLeft, kTitleTop, kTitleRight, kTitleBottom, titleImage);
    titleFirst = false;
  } else {
    PutImage(kTitleLeft, kTitleTop, titleImage);
  }

  SetFillStyle(SolidFill, 15);
  SetColor(0);
  DrawFrame(4, 189, 421);
  DrawBarButton(422, 331, 485, 344);  // ENTREE
  DrawBarButton(190, 331, 225, 344);  // Esc
  DrawBarButton(5, 331, 25, 344);     // previous
  DrawBarButton(45, 331, 65, 344);    // next
  SetColor(0);
  SetTextStyle(DefaultFont, HorizDir, 1);
  OutTextXY(13, 334, "↑ et ↓ : sélectionner. Esc : sortir d'un sous-menu.");
  OutTextXY(416, 334, "  ENTREE :valider un choix. ");
}

int TopicBarTop(int t) { return 15 * t + 101; }
int LevelBarTop(int l) { return 15 * l + 139; }

void HighlightTopic(int t) {
  DrawBarButton(80, TopicBarTop(t), 559, TopicBarTop(t) + 13);
  SetColor(0);
  SetTextStyle(DefaultFont, HorizDir, 1);
  OutTextXY(80, 105 + 15 * t, kTopicTexts[t]);
}

void UnhighlightTopic(int t) {
  SetFillStyle(SolidFill, 11);
  Bar(80, TopicBarTop(t), 559, TopicBarTop(t) + 13);
  SetColor(0);
  SetTextStyle(DefaultFont, HorizDir, 1);
  OutTextXY(80, 105 + 15 * t, kTopicTexts[t]);
}

// The topic list with `topic` highlighted; with `shadowLevels` > 0, the grey
// shadow of a level box of that many levels.
void DrawTopicList(int topic, int shadowLevels) {
  SetFillStyle(SolidFill, 8);
  Bar(84, 105, 565, 270);
  SetFillStyle(SolidFill, 11);
  SetColor(0);
  Bar3D(79, 100, 560, 265, 0, true);
  DrawBarButton(80, TopicBarTop(topic), 559, TopicBarTop(topic) + 13);
  SetColor(0);
  if (shadowLevels > 0) {
    SetFillStyle(SolidFill, 7);
    Bar(110, 143, 548, 143 + 15 * shadowLevels);
  }
  SetTextStyle(DefaultFont, HorizDir, 1);
  for (int i = 0; i < kTopicCount; ++i) OutTextXY(80, 105 + 15 * i, kTopicTexts[i]);
}

// The pink box of the levels of `topic` with `level` highlighted.
void DrawLevelBox(int topic, int level) {
  const int n = LevelCount(topic);
  SetColor(0);
  SetFillStyle(SolidFill, 4);
  Bar3D(99, 138, 540, 138 + 15 * n, 0, true);
  DrawBarButton(100, LevelBarTop(level), 539, LevelBarTop(level) + 13);
  SetColor(0);
  SetTextStyle(DefaultFont, HorizDir, 1);
  for (int i = 0; i < n; ++i) OutTextXY(100, 143 + 15 * i, kLevelTexts[topic][i]);
}

// Shows the page just drawn, with the pointer on it, and draws on the other.
void ShowMenuPage(int16_t& page) {
  SetVisualPage(page);
  SetPointerPage(page);
  page = static_cast<int16_t>(1 - page);
  SetActivePage(page);
}

// Waits for a key or a button press. A key is read (an extended key as its
// scan code) and `clicked` is false; after a press the key is a blank and
// (x, y) is where the pointer was.
void NextInput(uint8_t& key, bool& clicked, int& x, int& y) {
  clicked = AwaitKeyOrPress(x, y);
  if (clicked) {
    key = ' ';
  } else {
    key = ReadKey();
    if (key == 0) key = ReadKey();
  }
}

}  // namespace

void MainMenu(int16_t& topic, int16_t& level, int16_t& page, platform::Image& menuTitleImage,
              bool& menuTitleFirst, bool& reopenLevelMenu) {
  // Opening: both pages get the menu, the shown one first.
  const bool firstCall = menuTitleFirst;
  FlushKeys();
  uint8_t key = ' ';
  bool levelMode = reopenLevelMenu && topic < kExerciseTopicCount;
  const int openingShadow = levelMode ? LevelCount(topic) : 0;

  SetActivePage(page);
  ClearWorkArea();
  SetBkColor(0);
  DrawMenuScreen(menuTitleImage, menuTitleFirst);
  DrawTopicList(topic, openingShadow);
  if (firstCall) {
    // The title screen's leftovers must not show through on the other page.
    SetActivePage(1 - page);
    SetFillStyle(SolidFill, 7);
    Bar(6, 4, 633, 343);
    SetActivePage(page);
  }
  SetRGBPalette(4, 63, 33, 35);
  if (levelMode) DrawLevelBox(topic, level);
  ShowPage(page);
  ClearWorkArea();
  DrawMenuScreen(menuTitleImage, menuTitleFirst);
  DrawTopicList(topic, openingShadow);
  StartPointerEvents();
  SetPointerPage(1 - page);

  for (;;) {
    if (!levelMode) {
      // The topic list. Each page keeps its own highlight, so a move redraws
      // only the bar the drawing page had lit and the new one.
      int shownItem = topic;
      int hiddenItem = topic;
      const auto moveTo = [&](int next) {
        hiddenItem = shownItem;
        shownItem = topic;
        topic = static_cast<int16_t>(next);
      };
      for (;;) {
        if (key == kEsc) {
          DrawTopicList(topic, 0);
        } else {
          UnhighlightTopic(hiddenItem);
          HighlightTopic(topic);
        }
        ShowMenuPage(page);

        bool redraw = false;
        while (!redraw) {
          FlushKeys();
          bool clicked = false;
          int x = 0, y = 0;
          NextInput(key, clicked, x, y);
          if (!clicked) {
            if (key == kScanUp) {
              moveTo((topic + 10) % kTopicCount);
              redraw = true;
            } else if (key == kScanDown) {
              moveTo((topic + 1) % kTopicCount);
              redraw = true;
            } else if (key == kEnter) {
              redraw = true;
            }
          } else if (Hit(kTopicZone, x, y)) {
            const int item = (y - 100) / 15;
            if (item == topic)
              key = kEnter;
            else
              moveTo(item);
            redraw = true;
          } else if (Hit(kPreviousButton, x, y)) {
            moveTo((topic + 10) % kTopicCount);
            redraw = true;
          } else if (Hit(kNextButton, x, y)) {
            moveTo((topic + 1) % kTopicCount);
            redraw = true;
          } else if (Hit(kEnterButton, x, y)) {
            key = kEnter;
            redraw = true;
          }
        }
        if (key == kEnter) break;
      }
      // A topic chosen from the list always opens on its first level.
      level = 0;
    }

    reopenLevelMenu = false;
    if (topic >= kExerciseTopicCount) {
      StopPointerEvents();
      return;
    }

    // The level box.
    const int n = LevelCount(topic);
    DrawTopicList(topic, n);
    DrawLevelBox(topic, level);
    ShowMenuPage(page);
    DrawTopicList(topic, n);
    for (;;) {
      bool hit = false;
      do {
        bool clicked = false;
        int x = 0, y = 0;
        NextInput(key, clicked, x, y);
        if (!clicked) {
          if (key == kScanUp) {
            level = static_cast<int16_t>((level + n - 1) % n);
            hit = true;
          } else if (key == kScanDown) {
            level = static_cast<int16_t>((level + 1) % n);
            hit = true;
          } else if (key == kEnter || key == kEsc) {
            hit = true;
          }
        } else if (InZone(x, y, 100, 139, 539, 139 + 15 * n)) {
          const int item = (y - 139) / 15;
          if (item == level)
            key = kEnter;
          else
            level = static_cast<int16_t>(item);
          hit = true;
        } else if (Hit(kPreviousButton, x, y)) {
          level = static_cast<int16_t>((level + n - 1) % n);
          hit = true;
        } else if (Hit(kNextButton, x, y)) {
          level = static_cast<int16_t>((level + 1) % n);
          hit = true;
        } else if (Hit(kEnterButton, x, y)) {
          key = kEnter;
          hit = true;
        } else if (Hit(kEscButton, x, y)) {
          key = kEsc;
          hit = true;
        }
      } while (!hit);
      FlushKeys();
      if (key == kEnter) {
        StopPointerEvents();
        return;
      }
      if (key == kEsc) {
        DrawTopicList(topic, 0);
        ShowMenuPage(page);
        break;  // back to the topic list, its memory reset to `topic`
      }
      DrawLevelBox(topic, level);
      ShowMenuPage(page);
    }
    levelMode = false;
  }
}
