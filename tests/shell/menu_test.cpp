// The main menu: the topic list, its highlight on both pages, the level box,
// the saved title.
#include "shell/menu.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_platform.h"
#include "ui/screen.h"
#include "ui/state.h"

namespace {

// A point inside the face of a highlight bar that no text covers (every
// item starts with a blank).
int TopicBarPixel(TestPlatform& t, int page, int topic) {
  return PixelOn(t.graphics(), page, 84, 15 * topic + 107);
}
int LevelBarPixel(TestPlatform& t, int page, int level) {
  return PixelOn(t.graphics(), page, 104, 15 * level + 145);
}

constexpr int kHighlight = 3;  // button face
constexpr int kListFace = 11;
constexpr int kLevelFace = 4;

// The one topic highlighted on `page`, or -1 when none or several are.
int HighlightedTopic(TestPlatform& t, int page) {
  int found = -1;
  for (int i = 0; i < kTopicCount; ++i) {
    const int c = TopicBarPixel(t, page, i);
    if (c == kHighlight) {
      if (found >= 0) return -1;
      found = i;
    } else if (c != kListFace) {
      return -1;
    }
  }
  return found;
}

int Shown(TestPlatform& t) { return t.graphics().VisualPage(); }

// The menu state of one run, as the shell keeps it.
struct Menu {
  int16_t topic = 0, level = 0, page = 1;
  platform::Image image;
  bool first = true;
  bool reopen = false;
  // Runs the menu as the shell calls it, after the menu palette; true when
  // it returned (false: the script ran out first).
  bool Run(TestPlatform& t) {
    SetFillStyle(SolidFill, 7);
    SetMenuPalette();
    return t.RunUntilExit([&] { MainMenu(topic, level, page, image, first, reopen); }) == -1;
  }
};

TEST(MainMenu, FirstMenuHighlightsTheFirstTopicOnBothPages) {
  TestPlatform t;
  Menu m;
  EXPECT_FALSE(m.Run(t));
  EXPECT_EQ(HighlightedTopic(t, Shown(t)), 0);
  EXPECT_EQ(HighlightedTopic(t, 1 - Shown(t)), 0);
  EXPECT_EQ(t.graphics().ActivePage(), 1 - Shown(t));
  EXPECT_EQ(t.platform().PointerPage(), Shown(t));
  EXPECT_TRUE(t.DrewText(" Tracer une droite dont l'équation réduite est donnée.", 80, 105));
  EXPECT_TRUE(t.DrewText(" Sortie et bilan final. ", 80, 255));
  EXPECT_TRUE(t.DrewText("↑ et ↓ : sélectionner. Esc : sortir d'un sous-menu.", 13, 334));
  EXPECT_TRUE(t.DrewText("  ENTREE :valider un choix. ", 416, 334));
  t.Shot("menu_topics");
}

TEST(MainMenu, MovesWrapAroundAndEachPageKeepsOneHighlight) {
  // Given moves in the topic list, when the script runs out, then the shown
  // page lights the current topic only and the hidden page the one before.
  struct Case {
    const char* script;
    int shown, hidden;
  } cases[] = {
      {"key Up\n", 10, 0},
      {"key Up\nkey Down\n", 0, 10},
      {"key Down\nkey Down\nkey Down\n", 3, 2},
      {"key Down\nkey Up\nkey Up\n", 10, 0},
      {"click 15 337\n", 10, 0},               // previous button
      {"click 55 337\nclick 55 337\n", 2, 1},  // next button
      {"key Esc\nkey Down\n", 1, 0},           // Esc does nothing
      {"key Esc\n", 0, 0},
  };
  for (const Case& c : cases) {
    TestPlatform t(c.script);
    Menu m;
    EXPECT_FALSE(m.Run(t)) << c.script;
    EXPECT_EQ(t.platform().ScriptLeft(), 0u) << c.script;
    EXPECT_EQ(m.topic, c.shown) << c.script;
    EXPECT_EQ(HighlightedTopic(t, Shown(t)), c.shown) << c.script;
    EXPECT_EQ(HighlightedTopic(t, 1 - Shown(t)), c.hidden) << c.script;
  }
}

TEST(MainMenu, EscInTheTopicListRedrawsNothing) {
  // Given the menu left waiting, once untouched and once after Esc
  TestPlatform idle;
  Menu untouched;
  EXPECT_FALSE(untouched.Run(idle));
  TestPlatform t("key Esc\n");
  Menu m;
  EXPECT_FALSE(m.Run(t));
  // Then Esc drew nothing and flipped nothing.
  EXPECT_EQ(t.platform().ScriptLeft(), 0u);
  EXPECT_EQ(t.texts().size(), idle.texts().size());
  EXPECT_EQ(Shown(t), Shown(idle));
  EXPECT_EQ(m.page, untouched.page);
  EXPECT_EQ(m.topic, 0);
}

TEST(MainMenu, AClickHighlightsAndASecondClickChooses) {
  {
    // Given one click on the third item: it is highlighted, nothing chosen.
    TestPlatform t("click 300 130\n");
    Menu m;
    EXPECT_FALSE(m.Run(t));
    EXPECT_EQ(HighlightedTopic(t, Shown(t)), 2);
    EXPECT_NE(PixelOn(t.graphics(), Shown(t), 535, 165), kLevelFace);  // no level box
  }
  {
    // Given the same click twice, then Enter in the level box.
    TestPlatform t("click 300 130\nclick 300 130\nkey Enter\n");
    Menu m;
    EXPECT_TRUE(m.Run(t));
    EXPECT_EQ(m.topic, 2);
    EXPECT_EQ(m.level, 0);
  }
  {
    // A click on the highlighted item at once chooses it; ENTREE button too.
    TestPlatform t("click 300 110\nclick 450 337\n");
    Menu m;
    EXPECT_TRUE(m.Run(t));
    EXPECT_EQ(m.topic, 0);
    EXPECT_EQ(m.level, 0);
  }
}

TEST(MainMenu, ClicksOnTheListBorderAreIgnored) {
  // Given a click on the border then Down, Enter, Enter: only the keys count.
  const char* borders[] = {"click 80 130\n", "click 559 130\n", "click 300 100\n",
                           "click 300 265\n", "click 200 337\n"};
  for (const char* click : borders) {
    TestPlatform t(std::string(click) + "key Down\nkey Enter\nkey Enter\n");
    Menu m;
    EXPECT_TRUE(m.Run(t)) << click;
    EXPECT_EQ(m.topic, 1) << click;
    EXPECT_EQ(m.level, 0) << click;
  }
}

TEST(MainMenu, ChoosingATopicOpensItsLevelBoxOnLevelOne) {
  // Given a level used before, when topic 3 is chosen from the list
  TestPlatform t("key Down\nkey Down\nkey Down\nkey Enter\n");
  Menu m;
  m.level = 2;
  EXPECT_FALSE(m.Run(t));
  EXPECT_EQ(m.level, 0);
  const int shown = Shown(t);
  EXPECT_EQ(LevelBarPixel(t, shown, 0), kHighlight);
  for (int l = 1; l < 4; ++l) EXPECT_EQ(LevelBarPixel(t, shown, l), kLevelFace) << l;
  EXPECT_EQ(PixelOn(t.graphics(), shown, 545, 200), 7);  // the shadow's margin
  EXPECT_EQ(PixelOn(t.graphics(), shown, 530, 198), 0);  // the box's bottom edge
  EXPECT_EQ(t.graphics().Register(4).r, 63);
  EXPECT_EQ(t.graphics().Register(4).g, 33);
  EXPECT_EQ(t.graphics().Register(4).b, 35);
  EXPECT_TRUE(t.DrewText(" Niveau 1 : Paralléle passant par un point.", 100, 143));
  EXPECT_TRUE(t.DrewText(" Niveau 4 : Image par une homothétie.", 100, 188));
  t.Shot("menu_level_box");
}

TEST(MainMenu, ReopeningGoesStraightToTheLevelBoxOfTheTopic) {
  // Given the shell back from topic 3 at level 3
  {
    TestPlatform t;
    Menu m;
    m.topic = 3;
    m.level = 2;
    m.reopen = true;
    EXPECT_FALSE(m.Run(t));
    const int shown = Shown(t);
    EXPECT_EQ(LevelBarPixel(t, shown, 2), kHighlight);
    EXPECT_EQ(LevelBarPixel(t, shown, 0), kLevelFace);
    EXPECT_TRUE(t.DrewText(" Niveau 3 : Image par une symétrie centrale.", 100, 173));
  }
  {
    TestPlatform t("key Enter\n");
    Menu m;
    m.topic = 3;
    m.level = 2;
    m.reopen = true;
    EXPECT_TRUE(m.Run(t));
    EXPECT_EQ(m.topic, 3);
    EXPECT_EQ(m.level, 2);
    EXPECT_FALSE(m.reopen);
  }
}

TEST(MainMenu, LevelMovesWrapAndClicksHighlightThenChoose) {
  struct Case {
    int16_t topic, level;
    const char* script;
    int16_t chosen;
  } cases[] = {
      {3, 0, "key Up\nkey Enter\n", 3},
      {3, 3, "key Down\nkey Enter\n", 0},
      {5, 1, "key Down\nkey Enter\n", 0},
      {0, 0, "click 15 337\nclick 450 337\n", 2},   // previous, ENTREE buttons
      {0, 2, "click 55 337\nkey Enter\n", 0},       // next button
      {4, 0, "click 300 160\nclick 300 160\n", 1},  // highlight, then choose
      {4, 0, "click 300 139\nclick 300 184\nclick 539 160\nkey Enter\n", 0},  // borders
  };
  for (const Case& c : cases) {
    TestPlatform t(c.script);
    Menu m;
    m.topic = c.topic;
    m.level = c.level;
    m.reopen = true;
    EXPECT_TRUE(m.Run(t)) << c.script;
    EXPECT_EQ(m.topic, c.topic) << c.script;
    EXPECT_EQ(m.level, c.chosen) << c.script;
  }
}

TEST(MainMenu, EscInTheLevelBoxGoesBackToTheList) {
  for (const char* esc : {"key Esc\n", "click 200 337\n"}) {
    TestPlatform t(std::string("key Down\nkey Enter\n") + esc);
    Menu m;
    EXPECT_FALSE(m.Run(t)) << esc;
    // Both pages hold the plain list again: no box, no shadow.
    for (int page = 0; page < 2; ++page) {
      EXPECT_EQ(PixelOn(t.graphics(), page, 545, 170), kListFace) << esc << page;
      EXPECT_EQ(PixelOn(t.graphics(), page, 535, 165), kListFace) << esc << page;
      EXPECT_EQ(HighlightedTopic(t, page), 1) << esc << page;
    }
  }
  {
    // ... and the list goes on from the same topic.
    TestPlatform t("key Down\nkey Enter\nkey Esc\nkey Down\nkey Enter\nkey Down\nkey Enter\n");
    Menu m;
    EXPECT_TRUE(m.Run(t));
    EXPECT_EQ(m.topic, 2);
    EXPECT_EQ(m.level, 1);
  }
}

// Esc does nothing in the topic list: the keypad does not offer it there and
// the key help does not name it; the level box offers and names it.
TEST(MainMenu, OnlyTheLevelBoxOffersAndSaysEsc) {
  TestPlatform t("key Down\nkey Enter\n");
  std::vector<platform::keys::KeySet> offered;
  t.platform().SetWaitObserver([&] {
    if (offered.empty() || offered.back() != t.platform().OfferedKeys())
      offered.push_back(t.platform().OfferedKeys());
  });
  Menu m;
  EXPECT_FALSE(m.Run(t));
  const std::vector<platform::keys::KeySet> expected = {kTakesUpDown | kTakesEnter,
                                                        kTakesUpDown | kTakesEnter | kTakesEsc};
  EXPECT_EQ(offered, expected);
  std::vector<std::string> help;
  for (const std::string& said : t.spoken())
    if (said.rfind("describe: ", 0) == 0) help.push_back(said.substr(said.find(" / ") + 3));
  ASSERT_EQ(help.size(), 2u);
  EXPECT_EQ(help[0].substr(0, help[0].find(" / ")),
            "Flèche haut et flèche bas : sélectionner. Entrée : valider un choix.");
  EXPECT_EQ(
      help[1].substr(0, help[1].find(" / ")),
      "Flèche haut et flèche bas : sélectionner. Entrée : valider. Esc : revenir aux sujets.");
}

TEST(MainMenu, TopicsWithoutLevelsReturnAtOnceWithLevelZero) {
  struct Case {
    const char* script;
    int16_t topic;
  } cases[] = {
      {"key Up\nkey Up\nkey Up\nkey Up\nkey Enter\n", 7},
      {"key Up\nkey Up\nkey Up\nkey Enter\n", 8},
      {"key Up\nkey Up\nclick 300 240\n", 9},
      {"key Up\nkey Enter\n", 10},
  };
  for (const Case& c : cases) {
    TestPlatform t(c.script);
    Menu m;
    m.level = 2;
    EXPECT_TRUE(m.Run(t)) << c.script;
    EXPECT_EQ(m.topic, c.topic) << c.script;
    EXPECT_EQ(m.level, 0) << c.script;
    // The pointer is hidden and presses are no longer kept.
    EXPECT_FALSE(t.backend().PointerVisible()) << c.script;
    platform::InputEvent press;
    press.type = platform::InputEvent::kMouseDown;
    press.x = 300;
    press.y = 200;
    t.backend().Inject(press);
    EXPECT_FALSE(t.platform().NextPointerPress()) << c.script;
    // The drawing page is the one not shown.
    EXPECT_EQ(m.page, 1 - Shown(t)) << c.script;
    EXPECT_EQ(t.graphics().ActivePage(), m.page) << c.script;
  }
  {
    // Reopening asked with a topic that has no levels opens the list.
    TestPlatform t("key Enter\n");
    Menu m;
    m.topic = 8;
    m.level = 1;
    m.reopen = true;
    EXPECT_TRUE(m.Run(t));
    EXPECT_EQ(m.topic, 8);
    EXPECT_EQ(m.level, 0);
    EXPECT_FALSE(m.reopen);
  }
}

// ---- the title ----

constexpr int kTitleLeft = 205, kTitleTop = 30, kTitleRight = 470, kTitleBottom = 65;

TEST(MainMenuTitle, LettersAreShadedBandByBand) {
  TestPlatform t;
  Menu m;
  m.Run(t);
  const auto& g = t.graphics();
  const int shown = g.VisualPage();
  // Rows 43-47 colour 5, 48-52 colour 3, 53-57 colour 2, 58-62 colour 1,
  // the others keep the yellow.
  const auto bandColour = [](int y) {
    const int b = (y - 38) / 5;
    static const int colours[] = {14, 5, 3, 2, 1};
    return b >= 1 && b <= 4 ? colours[b] : 14;
  };
  int lit[5] = {0, 0, 0, 0, 0};
  for (int y = kTitleTop; y <= kTitleBottom; ++y)
    for (int x = kTitleLeft; x <= kTitleRight; ++x) {
      const int c = PixelOn(g, shown, x, y);
      if (c == 0 || c == 7) continue;
      ASSERT_EQ(c, bandColour(y)) << x << "," << y;
      const int b = (y - 38) / 5;
      if (b >= 1 && b <= 4) ++lit[b];
    }
  for (int b = 1; b <= 4; ++b) EXPECT_GT(lit[b], 0) << "band " << b;
  // The letters, outline included, lie inside the saved block.
  for (int y = kTitleTop - 5; y <= kTitleBottom + 5; ++y) {
    for (int x = kTitleLeft - 5; x <= kTitleRight + 5; ++x) {
      const bool inside =
          x >= kTitleLeft && x <= kTitleRight && y >= kTitleTop && y <= kTitleBottom;
      if (!inside) {
        EXPECT_EQ(PixelOn(g, shown, x, y), 7) << x << "," << y;
      }
    }
  }
}

TEST(MainMenuTitle, IsDrawnOnceAndPutBackFromTheSavedImage) {
  Menu m;
  {
    TestPlatform t;
    m.Run(t);
    EXPECT_FALSE(m.first);
    EXPECT_EQ(m.image.width, kTitleRight - kTitleLeft + 1);
    EXPECT_EQ(m.image.height, kTitleBottom - kTitleTop + 1);
    // The saved image is what the shown page holds.
    const auto& g = t.graphics();
    for (int y = 0; y < m.image.height; ++y)
      for (int x = 0; x < m.image.width; ++x)
        ASSERT_EQ(int{m.image.pixels[y * m.image.width + x]},
                  PixelOn(g, g.VisualPage(), kTitleLeft + x, kTitleTop + y));
  }
  // Given a later menu and a pixel of the saved title changed
  m.image.pixels[5 * m.image.width + 7] = 9;
  TestPlatform t;
  m.Run(t);
  // Then the title comes from the image on both pages, not from the font.
  for (int page = 0; page < 2; ++page) EXPECT_EQ(PixelOn(t.graphics(), page, 212, 35), 9);
  for (const std::string& line : t.texts())
    EXPECT_EQ(line.find("VURIDI REZURUZ"), std::string::npos) << line;
  EXPECT_FALSE(m.first);
}

}  // namespace
