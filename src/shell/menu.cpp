// The main menu: the title "VURIDI REZURUZ", the eleven topics and, for the
// seven exercise topics, the level box drawn over the list.
#include "shell/menu.h"

#include <string>

#include "exercises/families.h"
#include "platform/bgi.h"
#include "ui/bar.h"
#include "ui/screen.h"
#include "ui/state.h"

namespace {

// The items after the exercise families.
const char* const kOtherTopicTexts[kTopicCount - kExerciseTopicCount] = {
    " Bilan intermédiaire. ",
    " Rappels de cours.",
    " Informations.",
    " Sortie et bilan final. ",
};

// A topic's item in the list: an exercise family's name, or another item.
const char* TopicText(int topic) {
  return topic < kExerciseTopicCount ? kExerciseFamilies[topic].name
                                     : kOtherTopicTexts[topic - kExerciseTopicCount];
}

// The levels of an exercise topic's level box.
int Levels(int topic) { return kExerciseFamilies[topic].levels; }

constexpr int kMaxLevels = 4;

const char* const kLevelTexts[kExerciseTopicCount][kMaxLevels] = {
    {" Niveau 1 : Coefficient directeur fractionnaire.",
     " Niveau 2 : Coefficient directeur rationnel.",
     " Niveau 3 : Ordonnée à l'origine rationnelle.", nullptr},
    {" Niveau 1 : Ordonnée à l'origine entière.", " Niveau 2 : Ordonnée à l'origine fractionnaire.",
     " Niveau 3 : Médiane d'un triangle.", nullptr},
    {" Niveau 1 : Ordonnée à l'origine entière.", " Niveau 2 : Ordonnée à l'origine fractionnaire.",
     nullptr, nullptr},
    {" Niveau 1 : Paralléle passant par un point.", " Niveau 2 : Image par une translation.",
     " Niveau 3 : Image par une symétrie centrale.", " Niveau 4 : Image par une homothétie."},
    {" Niveau 1 : Médiatrice d'un segment.", " Niveau 2 : Hauteur d'un triangle.",
     " Niveau 3 : Quart de tour direct ou indirect.", nullptr},
    {" Niveau 1 : Résolution graphique sans calcul.",
     " Niveau 2 : Résolution graphique avec calculs.", nullptr, nullptr},
    {" Niveau 1 : Deux inéquations réduites.", " Niveau 2 : Deux inéquations quelconques.",
     " Niveau 3 : Trois inéquations.", nullptr},
};

// The title block saved once and put back on every later menu.
constexpr int kTitleLeft = 205, kTitleTop = 30, kTitleRight = 470, kTitleBottom = 65;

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

  DrawBar(kMenuBar);
}

int TopicBarTop(int t) { return 15 * t + 101; }
int LevelBarTop(int l) { return 15 * l + 139; }

void HighlightTopic(int t) {
  DrawBarButton(80, TopicBarTop(t), 559, TopicBarTop(t) + 13);
  SetColor(0);
  SetTextStyle(DefaultFont, HorizDir, 1);
  OutTextXY(80, 105 + 15 * t, TopicText(t));
}

void UnhighlightTopic(int t) {
  SetFillStyle(SolidFill, 11);
  Bar(80, TopicBarTop(t), 559, TopicBarTop(t) + 13);
  SetColor(0);
  SetTextStyle(DefaultFont, HorizDir, 1);
  OutTextXY(80, 105 + 15 * t, TopicText(t));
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
  for (int i = 0; i < kTopicCount; ++i) OutTextXY(80, 105 + 15 * i, TopicText(i));
}

// The pink box of the levels of `topic` with `level` highlighted.
void DrawLevelBox(int topic, int level) {
  const int n = Levels(topic);
  SetColor(0);
  SetFillStyle(SolidFill, 4);
  Bar3D(99, 138, 540, 138 + 15 * n, 0, true);
  DrawBarButton(100, LevelBarTop(level), 539, LevelBarTop(level) + 13);
  SetColor(0);
  SetTextStyle(DefaultFont, HorizDir, 1);
  for (int i = 0; i < n; ++i) OutTextXY(100, 143 + 15 * i, kLevelTexts[topic][i]);
}

// A menu text without the blanks around it.
std::string Trimmed(const char* text) {
  std::string s = text;
  const size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The topic list in words, once, then the lit topic.
void DescribeTopics() {
  std::string said = "Menu principal : VURIDI REZURUZ\n";
  said += SpokenKeys(kTopicListBar);
  for (int i = 0; i < kTopicCount; ++i)
    said += '\n' + std::to_string(i + 1) + ". " + Trimmed(TopicText(i));
  Describe(said);
}

void AnnounceTopic(int topic) {
  Announce(Trimmed(TopicText(topic)) + " Choix " + std::to_string(topic + 1) + " sur " +
           std::to_string(kTopicCount) + '.');
}

// The level box in words, once, then the lit level.
void DescribeLevels(int topic) {
  std::string said = "Niveaux : " + Trimmed(TopicText(topic)) + '\n';
  said += SpokenKeys(kMenuBar);
  for (int i = 0; i < Levels(topic); ++i) said += '\n' + Trimmed(kLevelTexts[topic][i]);
  Describe(said);
}

void AnnounceLevel(int topic, int level) {
  Announce(Trimmed(kLevelTexts[topic][level]) + " Niveau " + std::to_string(level + 1) + " sur " +
           std::to_string(Levels(topic)) + '.');
}

// Shows the page just drawn, with the pointer on it, and draws on the other.
void ShowMenuPage(int16_t& page) {
  SetVisualPage(page);
  SetPointerPage(page);
  page = static_cast<int16_t>(1 - page);
  SetActivePage(page);
}

// A list of rows 15 pixels high from `top`; a click strictly inside it
// points at a row.
struct MenuList {
  int left, top, right, rows;
};
constexpr MenuList kTopicList = {80, 100, 559, kTopicCount};
MenuList LevelList(int topic) { return {100, 139, 539, Levels(topic)}; }

// What the pupil did: a key (an extended key as its scan code, a click on a
// bar button as the button's key, a click elsewhere as a blank), or a click
// on a row of the list (`row` >= 0, the key then a blank).
struct MenuInput {
  uint8_t key = kSpace;
  int row = -1;
};

// `bar`: the bar as the list takes it.
MenuInput NextInput(const MenuList& list, const BottomBar& bar) {
  MenuInput in;
  int x = 0, y = 0;
  OfferKeys(OfferedKeys(bar));
  if (!AwaitKeyOrPress(x, y)) {
    in.key = ReadKey();
    if (in.key == 0) in.key = ReadKey();
  } else if (InZone(x, y, list.left, list.top, list.right, list.top + 15 * list.rows)) {
    in.row = (y - list.top) / 15;
  } else if (const BarButton* button = ButtonAt(bar, x, y)) {
    in.key = WaitKeyCode(button->key);
  }
  return in;
}

enum ListAction { kListIgnored, kListMoved, kListChosen, kListLeft };

// One input in a list whose lit row is `current`: the arrows (and the
// previous and next buttons) move round the list, a click on another row
// lights it, Enter or a click on the lit row chooses it, Esc leaves.
ListAction ApplyInput(const MenuList& list, int16_t& current, const MenuInput& in) {
  const int n = list.rows;
  if (in.row >= 0) {
    if (in.row == current) return kListChosen;
    current = static_cast<int16_t>(in.row);
    return kListMoved;
  }
  switch (in.key) {
    case kScanUp:
      current = static_cast<int16_t>((current + n - 1) % n);
      return kListMoved;
    case kScanDown:
      current = static_cast<int16_t>((current + 1) % n);
      return kListMoved;
    case kEnter:
      return kListChosen;
    case kEsc:
      return kListLeft;
    default:
      return kListIgnored;
  }
}

// The topic list until a topic is chosen. Each page keeps its own highlight,
// so a move redraws only the bar the drawing page had lit and the new one;
// back from the level box (`wholeList`) the drawing page gets the plain list.
// Esc does nothing here.
void ChooseTopic(int16_t& topic, int16_t& page, bool wholeList) {
  int lit[2] = {topic, topic};  // the topic each page has lit
  for (;;) {
    if (wholeList) {
      DrawTopicList(topic, 0);
      wholeList = false;
    } else {
      UnhighlightTopic(lit[page]);
      HighlightTopic(topic);
    }
    lit[page] = topic;
    ShowMenuPage(page);
    DescribeTopics();
    AnnounceTopic(topic);
    ListAction action;
    do {
      FlushKeys();
      action = ApplyInput(kTopicList, topic, NextInput(kTopicList, kTopicListBar));
    } while (action == kListIgnored || action == kListLeft);
    if (action == kListChosen) return;
  }
}

// The level box of `topic` over its list until a level is chosen
// (kListChosen) or Esc leaves it (kListLeft), the plain list then shown.
ListAction ChooseLevel(int topic, int16_t& level, int16_t& page) {
  const MenuList list = LevelList(topic);
  DrawTopicList(topic, list.rows);
  DrawLevelBox(topic, level);
  ShowMenuPage(page);
  DrawTopicList(topic, list.rows);
  DescribeLevels(topic);
  AnnounceLevel(topic, level);
  for (;;) {
    ListAction action;
    do {
      action = ApplyInput(list, level, NextInput(list, kMenuBar));
    } while (action == kListIgnored);
    FlushKeys();
    if (action == kListChosen) return action;
    if (action == kListLeft) {
      DrawTopicList(topic, 0);
      ShowMenuPage(page);
      return action;
    }
    DrawLevelBox(topic, level);
    ShowMenuPage(page);
    AnnounceLevel(topic, level);
  }
}

// Both pages get the menu, the shown one first; with `levelBox` the shown
// one also gets the level box over the shadow of the list.
void OpenMenu(int topic, int level, int16_t& page, platform::Image& titleImage, bool& titleFirst,
              bool levelBox) {
  const bool firstCall = titleFirst;
  const int shadow = levelBox ? Levels(topic) : 0;
  SetActivePage(page);
  ClearWorkArea();
  SetBkColor(0);
  DrawMenuScreen(titleImage, titleFirst);
  DrawTopicList(topic, shadow);
  if (firstCall) {
    // The title screen's leftovers must not show through on the other page.
    SetActivePage(1 - page);
    SetFillStyle(SolidFill, 7);
    Bar(6, 4, 633, 343);
    SetActivePage(page);
  }
  SetRGBPalette(4, 63, 33, 35);
  if (levelBox) DrawLevelBox(topic, level);
  ShowPage(page);
  ClearWorkArea();
  DrawMenuScreen(titleImage, titleFirst);
  DrawTopicList(topic, shadow);
  StartPointerEvents();
  SetPointerPage(1 - page);
}

}  // namespace

void MainMenu(int16_t& topic, int16_t& level, int16_t& page, platform::Image& menuTitleImage,
              bool& menuTitleFirst, bool& reopenLevelMenu) {
  FlushKeys();
  bool levelBox = reopenLevelMenu && topic < kExerciseTopicCount;
  OpenMenu(topic, level, page, menuTitleImage, menuTitleFirst, levelBox);
  bool backFromLevels = false;
  for (;;) {
    if (!levelBox) {
      ChooseTopic(topic, page, backFromLevels);
      level = 0;  // a topic chosen from the list always opens on its first level
    }
    reopenLevelMenu = false;
    if (topic >= kExerciseTopicCount || ChooseLevel(topic, level, page) == kListChosen) break;
    levelBox = false;
    backFromLevels = true;
  }
  StopPointerEvents();
}
