// The presentation screens of the twenty exercise levels.
#include "shell/intro.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_platform.h"

namespace {

struct PlacedLine {
  int x, y;
  const char* text;
};

// One screen: its title and one line of each block. Lines that a screen
// shares with another level are picked where they can, so that a wrong
// borrowing shows.
struct ScreenCase {
  int topic, level;
  PlacedLine title, notions, goal, keys;
};

// clang-format off
const ScreenCase kScreens[] = {
    {0, 0, {215, 20, "EQUATION REDUITE   y = m x + p   Niveau 1"},
     {245, 80, "* Equation réduite d'une droite."},
     {245, 195, "  l'équation vous est donnée."},
     {245, 260, "* Les quatre flèches de direction : ↑ ↓ → ←"}},
    {0, 1, {215, 20, "EQUATION REDUITE   y = m x + p   Niveau 2"},
     {195, 95, "* coefficient directeur  (fractionnaire ou décimal)."},
     {195, 175, "* Trouver la position de la droite dont"},
     {195, 305, "  l'ordonnée à l'origine. "}},
    {0, 2, {225, 20, "EQUATION   y = m x + p   OU  x = c   Niveau 3"},
     {245, 110, "* Ordonnée à l'origine (entière ou non)."},
     {245, 195, "  l'équation vous est donnée."},
     {145, 290, "* Les combinaisons des touches  Ctrl  →   et  Ctrl  ←"}},
    {1, 0, {173, 20, "RECHERCHE DE L'EQUATION REDUITE D'UNE DROITE  Niveau 1"},
     {245, 110, "* Ordonnée à l'origine  (entière) ."},
     {165, 210, "  bre entier il est attendu sous forme de fraction."},
     {165, 275, "* Les touches  x  et y ."}},
    {1, 1, {173, 20, "RECHERCHE DE L'EQUATION REDUITE D'UNE DROITE  Niveau 2"},
     {245, 110, "* Ordonnée à l'origine (fractionnaire)."},
     {165, 192, "* Lorsque le coefficient directeur n'est pas un nom-"},
     {165, 275, "* Les touches x et y ."}},
    {1, 2, {171, 20, "RECHERCHE DE L'EQUATION REDUITE D'UNE DROITE  Niveau 3"},
     {165, 125, "* Ordonnée à l'origine."},
     {165, 210, "  "},
     {125, 305, "* La touche / pour les barres de fraction. "}},
    {2, 0, {225, 20, "EQUATION CARTESIENNE  ax+by+c = 0  Niveau 1"},
     {245, 95, "* Vecteur directeur."},
     {245, 195, "  une équation cartésienne vous est donnée."},
     {245, 260, "* Les quatre flèches de direction: ↑ ↓ → ←"}},
    {2, 1, {225, 20, "EQUATION CARTESIENNE  ax+by+c = 0   Niveau 2"},
     {245, 125, "* Vecteur directeur. "},
     {245, 195, "  l'équation vous est donnée."},
     {145, 260, "* Les mêmes touches qu'au niveau 1 ,"}},
    {3, 0, {198, 20, "         DROITES  PARALLELES       Niveau 1."},
     {125, 95, "* Condition de parallélisme de deux droites."},
     {110, 186, "  point A et parallèle à une droite donnée ."},
     {110, 275, "* La touche d'effacement pour corriger."}},
    {3, 1, {198, 20, "         DROITES  PARALLELES       Niveau 2."},
     {125, 110, "* Coefficient  directeur et ordonnée à l'origine."},
     {110, 200, "* Le coefficient directeur et l'ordonnée à l'origine de la "},
     {110, 290, "* Les touches x et y et la touche / pour les fractions. "}},
    {3, 2, {198, 20, "         DROITES  PARALLELES       Niveau 3."},
     {125, 80, "* Symétrie centrale."},
     {110, 214, "  droite cherchée sont des nombres rationnels."},
     {110, 275, "* La touche d'effacement pour corriger ."}},
    {3, 3, {198, 20, "         DROITES  PARALLELES       Niveau 4."},
     {125, 80, "* Homothétie."},
     {110, 186, "  par l'homothétie de centre A et de rapport donné."},
     {110, 275, "* La touche d'effacement pour corriger ."}},
    {4, 0, {198, 20, "      DROITES  PERPENDICULAIRES.   Niveau 1"},
     {165, 80, "* Médiatrice d'un segment."},
     {105, 172, "* Déterminer l'équation réduite de la médiatrice du "},
     {105, 290, "* Les touches y et x , la touche / pour les fractions. "}},
    {4, 1, {198, 20, "      DROITES  PERPENDICULAIRES.   Niveau 2"},
     {165, 95, "* Condition de perpendicularité de deux droites."},
     {105, 214, "  droite cherchée sont des nombres rationnels."},
     {105, 305, "* La touche  Esc  pour revenir au menu. "}},
    {4, 2, {198, 20, "      DROITES  PERPENDICULAIRES.   Niveau 3"},
     {165, 110, "* coefficient  directeur et ordonnée à l'origine."},
     {105, 186, "  tracée par un quart de tour direct ou indirect."},
     {105, 260, "* Le pavé numérique et la touche ENTREE pour valider."}},
    {5, 0, {198, 20, "        SYSTEMES D'EQUATIONS.     Niveau 1"},
     {165, 120, "  Sans calcul."},
     {105, 214, "* Lire x et y dans le cas où la solution est unique."},
     {115, 275, "  \"piloter\" une droite. "}},
    {5, 1, {198, 20, "          SYSTEMES D'EQUATIONS.     Niveau 2"},
     {165, 120, "* Résolution algébrique."},
     {105, 214, "* Calculer x et y dans le cas où la solution est unique."},
     {115, 290, "* La barre d'espace pour \"piloter\" l'autre droite ."}},
    {6, 0, {198, 20, "        SYSTEMES D'INEQUATIONS.     Niveau 1"},
     {165, 120, "  Inéquations réduites."},
     {110, 186, "* Pour chaque inéquation hachurer les parties ne  "},
     {105, 275, " \"piloter\" une droite et le pointeur de hachures (croix rouge)."}},
    {6, 1, {198, 20, "        SYSTEMES D'INEQUATIONS.     Niveau 2"},
     {165, 120, "  Inéquations du type ax+by+c > 0."},
     {110, 200, "  convenant pas. L'ensemble des solutions du système est"},
     {105, 290, "* La barre d'espace pour \"piloter\" l'autre droite et hachurer."}},
    {6, 2, {198, 20, "        SYSTEMES D'INEQUATIONS.     Niveau 3"},
     {165, 90, "* Résolution graphique de systèmes de trois inéquations"},
     {110, 214, "  alors représenté par la partie non hachurée."},
     {115, 260, "* Les quatre flèches de direction pour \"piloter\" le pointeur "}},
};
// clang-format on

bool Drew(const TestPlatform& t, const PlacedLine& l) { return t.DrewText(l.text, l.x, l.y); }

// Whether anything was written at (x, y).
bool DrewAnythingAt(const TestPlatform& t, int x, int y) {
  const std::string at = " at " + std::to_string(x) + ' ' + std::to_string(y) + ' ';
  for (const std::string& line : t.texts())
    if (line.find(at) != std::string::npos) return true;
  return false;
}

TEST(IntroScreen, EveryLevelWritesItsTitleAndItsThreeBlocks) {
  for (const ScreenCase& c : kScreens) {
    // Given the screen of one level, left with Enter
    TestPlatform t("key Enter\n");
    int16_t page = 0;
    uint8_t key = 0;
    IntroScreen(c.topic, c.level, page, key);
    // Then its title and one line of each block stand where they belong
    const std::string which = std::to_string(c.topic) + "/" + std::to_string(c.level + 1);
    EXPECT_TRUE(Drew(t, c.title)) << which;
    EXPECT_TRUE(Drew(t, c.notions)) << which << " " << c.notions.text;
    EXPECT_TRUE(Drew(t, c.goal)) << which << " " << c.goal.text;
    EXPECT_TRUE(Drew(t, c.keys)) << which << " " << c.keys.text;
    // and the frame and its bottom text are there too
    EXPECT_TRUE(t.DrewText("Touches utilisées :", 110, 245)) << which;
    EXPECT_TRUE(t.DrewText(
        "ENTREE : Faire l'exercice.    COURS : Rappels de cours.   Esc  : Quitter.", 13, 335))
        << which;
  }
}

TEST(IntroScreen, AllTextIsBlackBitmapTextOnTheDrawingPage) {
  TestPlatform t("key Esc\n");
  int16_t page = 1;
  SetActivePage(page);  // as the shell leaves it
  uint8_t key = 0;
  IntroScreen(4, 1, page, key);
  ASSERT_FALSE(t.texts().empty());
  for (const std::string& line : t.texts()) {
    EXPECT_EQ(line.rfind("page 1 ", 0), 0u) << line;
    EXPECT_NE(line.find(" font 0 size 1 colour 0: "), std::string::npos) << line;
  }
}

TEST(IntroScreen, EmptyPositionsStayEmpty) {
  {
    // Given parallel lines level 1: its first notions line is absent
    TestPlatform t("key Enter\n");
    int16_t page = 0;
    uint8_t key = 0;
    IntroScreen(3, 0, page, key);
    EXPECT_FALSE(DrewAnythingAt(t, 125, 80));
    EXPECT_TRUE(t.DrewText("* Condition de parallélisme de deux droites.", 125, 95));
  }
  {
    // Given the equation of a median: layout C's fourth y values are unused
    // by the notions, and the third goal line is two blanks
    TestPlatform t("key Enter\n");
    int16_t page = 0;
    uint8_t key = 0;
    IntroScreen(1, 2, page, key);
    EXPECT_TRUE(t.DrewText("  ", 165, 210));
    EXPECT_TRUE(t.DrewText("   ABC issue de A.", 165, 192));
  }
  {
    // Given a screen of layout A: only two goal lines
    TestPlatform t("key Enter\n");
    int16_t page = 0;
    uint8_t key = 0;
    IntroScreen(0, 0, page, key);
    EXPECT_FALSE(DrewAnythingAt(t, 245, 210));
  }
}

struct KeyCase {
  const char* script;
  uint8_t key;
};

TEST(IntroScreen, ReturnsOnItsKeysAndButtonsOnly) {
  const KeyCase cases[] = {
      {"key x\nkey Up\nkey Left\nkey Enter\n", 13},
      {"key Esc\n", 27},
      {"key C\n", 'C'},
      {"key a\nkey c\n", 'c'},
      {"key F9\n", 'C'},                                            // scan code 67 reads as C
      {"click 270 337\n", 'C'},                                     // COURS button
      {"click 30 337\n", 13},                                       // ENTREE button
      {"click 480 337\n", 27},                                      // Esc button
      {"click 5 337\nclick 30 330\nclick 400 100\nkey Esc\n", 27},  // borders, elsewhere
  };
  for (const KeyCase& c : cases) {
    TestPlatform t(c.script);
    int16_t page = 0;
    uint8_t key = 0;
    IntroScreen(2, 0, page, key);
    EXPECT_EQ(key, c.key) << c.script;
    EXPECT_EQ(t.platform().ScriptLeft(), 0u) << c.script;
  }
}

TEST(IntroScreen, IgnoredKeysAndClicksLeaveItWaiting) {
  // Given only keys and clicks the screen does not take
  TestPlatform t("key x\nkey Down\nkey Right\nkey Space\nclick 5 337\nclick 30 330\n");
  int16_t page = 0;
  uint8_t key = 0;
  // Then it is still waiting when they are used up
  EXPECT_EQ(t.RunUntilExit([&] { IntroScreen(5, 0, page, key); }), 3);
  EXPECT_EQ(page, 0);
}

TEST(IntroScreen, LeavesTheShownPageClearedAndDrawsNextOnTheOther) {
  for (int16_t first : {0, 1}) {
    // Given the screen drawn on page `first`
    TestPlatform t("key Enter\n");
    int16_t page = first;
    SetActivePage(page);  // as the shell leaves it
    SetVisualPage(1 - page);
    uint8_t key = 0;
    IntroScreen(0, 2, page, key);
    const auto& g = t.graphics();
    // Then that page is the one shown, and the other is the drawing page
    EXPECT_EQ(page, 1 - first);
    EXPECT_EQ(g.ActivePage(), 1 - first);
    EXPECT_EQ(g.VisualPage(), first);
    EXPECT_EQ(t.platform().PointerPage(), first);
    // and the shown page keeps the frame with an empty working area
    EXPECT_EQ(PixelOn(g, first, 300, 100), 7);  // inside the notions panel
    EXPECT_EQ(PixelOn(g, first, 61, 45), 7);    // emblem
    EXPECT_EQ(PixelOn(g, first, 30, 337), 15);  // ENTREE button, inside the bar
    EXPECT_EQ(PixelOn(g, first, 4, 100), 0);    // outline
    EXPECT_EQ(PixelOn(g, first, 300, 345), 0);  // foot of the bottom bar
    EXPECT_EQ(PixelOn(g, first, 634, 338), 0);
  }
}

TEST(IntroScreen, ShowsTheColouredBlockOnlyUnderEtEnPlus) {
  for (const ScreenCase& c : kScreens) {
    // Given the screen while it waits
    TestPlatform t;
    int16_t page = 0;
    uint8_t key = 0;
    EXPECT_EQ(t.RunUntilExit([&] { IntroScreen(c.topic, c.level, page, key); }), 3);
    const bool extra = (c.topic == 0 && c.level == 2) || (c.topic == 2 && c.level == 1);
    const auto& g = t.graphics();
    EXPECT_EQ(g.VisualPage(), 0);
    // Then the block corners are colour 2 on those two screens, the panel
    // face elsewhere
    EXPECT_EQ(PixelOn(g, 0, 180, 272), extra ? 2 : 11) << c.topic << "/" << c.level + 1;
    EXPECT_EQ(PixelOn(g, 0, 267, 285), extra ? 2 : 11) << c.topic << "/" << c.level + 1;
    EXPECT_EQ(PixelOn(g, 0, 590, 30), 11);  // title panel face, under the title
    t.Shot("intro_" + std::to_string(c.topic) + "_" + std::to_string(c.level + 1));
  }
}

}  // namespace
