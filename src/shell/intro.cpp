// The presentation screens: one for each exercise topic and level. Every
// screen is the same frame with four panels (title, notions, goal, keys); a
// screen is only its texts and where they go, kept below as one row each.
#include "shell/intro.h"

#include <string>

#include "plane/spoken.h"
#include "platform/bgi.h"
#include "ui/bar.h"
#include "ui/screen.h"

namespace {

// The y values of the three blocks; 0 ends a block early.
struct IntroLayout {
  // Entry i is the y of line i of the page's block. The first 0 stops both WriteBlock and
  // SpokenBlock, so a text placed at or after it is neither drawn nor said; zeros can only come
  // after the values in use.
  int notionsY[4];
  // How many goal lines a page may have depends on its layout: two in kLayoutA, three in kLayoutB,
  // four in the other two.
  int goalY[4];
  // The same in all four layouts. The coloured bar of WriteBlock has fixed coordinates that count
  // on the second value being 275.
  int keysY[4];
};

// Room for four notions lines and two goal lines; the pages of kTopic0 and kTopic2 use it.
const IntroLayout kLayoutA = {{80, 95, 110, 125}, {175, 195, 0, 0}, {260, 275, 290, 305}};
// As kLayoutA, with a third goal line and the goal lines set a little closer to make room for it;
// for kTopic1.
const IntroLayout kLayoutB = {{80, 95, 110, 125}, {175, 192, 210, 0}, {260, 275, 290, 305}};
// Four goal lines, 14 apart instead of 15 or more: the last one, at 214, must stay above the lower
// edge of the goal panel at 230. Used by kTopic3 and kTopic4.
const IntroLayout kLayoutC = {{80, 95, 110, 0}, {172, 186, 200, 214}, {260, 275, 290, 305}};
const IntroLayout kLayoutD = {{90, 105, 120, 0}, {172, 186, 200, 214}, {260, 275, 290, 305}};

// One screen. A null line leaves its position empty.
struct IntroPage {
  // Points to a layout shared by several pages, so changing a layout moves the lines of all the
  // pages that name it. It is followed without a null test: every page needs one.
  const IntroLayout* layout;
  // Only the x is given, as every title is written at y 20. Several titles begin with blanks,
  // which push the words further right than this value tells.
  int titleX;
  // Must not be null: unlike the lines of the blocks, it is drawn and spoken without a test.
  const char* title;
  int notionsX;
  // Strings left out at the end of the braces become null. The first page of kTopic2 lists three
  // under kLayoutA, so its line at y 125 stays empty; the first page of kTopic3 begins with an
  // explicit null, so its text starts at y 95 instead of 80.
  const char* notions[4];
  int goalX;
  // The first character matters beyond its looks: a line that starts with a blank is spoken as the
  // continuation of the one before it, a line with a bullet starts a new one. Nothing wraps a line
  // that is too long for its panel, so each text has to be cut to fit by hand.
  const char* goal[4];
  int keysX;
  const char* keys[4];
  // Set for the third page of kTopic0 and the second of kTopic2. Both have their keys at x 145 and
  // "  et en plus :" as second keys line, which is what the fixed place of the block suits.
  bool highlightExtra;  // the colour-2 block under "  et en plus :"
};

// Line from its reduced equation.
// clang-format off
const IntroPage kTopic0[] = {
    {&kLayoutA,
     215, "EQUATION REDUITE   y = m x + p   Niveau 1",
     245, {"* Equation réduite d'une droite.",
           "* coefficient directeur.",
           "* Ordonnée à l'origine.",
           "* Vecteur directeur. "},
     245, {"* Trouver la position de la droite dont",
           "  l'équation vous est donnée."},
     245, {"* Les quatre flèches de direction : ↑ ↓ → ←",
           "  font varier le vecteur directeur.",
           "* Les touches + et - font varier",
           "  l'ordonnée à l'origine. "},
     false},
    {&kLayoutA,
     215, "EQUATION REDUITE   y = m x + p   Niveau 2",
     195, {"* Equation réduite d'une droite.",
           "* coefficient directeur  (fractionnaire ou décimal).",
           "* Ordonnée à l'origine. (entière)",
           "* Vecteur directeur. "},
     195, {"* Trouver la position de la droite dont",
           "  l'équation vous est donnée."},
     195, {"* Les quatre flèches de direction : ↑ ↓ → ←",
           "  font varier le vecteur directeur.",
           "* Les touches + et - font varier",
           "  l'ordonnée à l'origine. "},
     false},
    {&kLayoutA,
     225, "EQUATION   y = m x + p   OU  x = c   Niveau 3",
     245, {"* Equation réduite d'une droite.",
           "* coefficient directeur (fractionnaire).",
           "* Ordonnée à l'origine (entière ou non).",
           "* Vecteur directeur. "},
     245, {"* Trouver la position de la droite dont",
           "  l'équation vous est donnée."},
     145, {"* Les mêmes touches que dans les niveaux 1 et 2 ,",
           "  et en plus :",
           "* Les combinaisons des touches  Ctrl  →   et  Ctrl  ←",
           "  permettent de translater la droite horizontalement. "},
     true},
};
// clang-format on

// Reduced equation of a drawn line.
// clang-format off
const IntroPage kTopic1[] = {
    {&kLayoutB,
     173, "RECHERCHE DE L'EQUATION REDUITE D'UNE DROITE  Niveau 1",
     245, {"* Equation réduite d'une droite.",
           "* Coefficient  directeur.",
           "* Ordonnée à l'origine  (entière) ."},
     165, {"* Trouver l'équation réduite de la droite tracée.",
           "* Lorsque le coefficient directeur n'est pas un nom-",
           "  bre entier il est attendu sous forme de fraction."},
     165, {"* Le pavé numérique et la touche ENTREE pour valider.",
           "* Les touches  x  et y .",
           "* La touche d'effacement pour corriger.",
           "* La touche / pour les barres de fraction. "},
     false},
    {&kLayoutB,
     173, "RECHERCHE DE L'EQUATION REDUITE D'UNE DROITE  Niveau 2",
     245, {"* Equation réduite d'une droite.",
           "* Coefficient  directeur.",
           "* Ordonnée à l'origine (fractionnaire)."},
     165, {"* Trouver l'équation réduite de la droite tracée.",
           "* Lorsque le coefficient directeur n'est pas un nom-",
           "  bre entier il est attendu sous forme de fraction."},
     165, {"* Le pavé numérique et la touche ENTREE pour valider.",
           "* Les touches x et y .",
           "* La touche d'effacement pour corriger.",
           "* La touche / pour les barres de fraction. "},
     false},
    {&kLayoutB,
     171, "RECHERCHE DE L'EQUATION REDUITE D'UNE DROITE  Niveau 3",
     165, {"* Médiane d'un triangle.",
           "* Equation réduite d'une droite.",
           "* Coefficient  directeur.",
           "* Ordonnée à l'origine."},
     165, {"* Trouver l'équation réduite de la médiane du triangle",
           "   ABC issue de A.",
           "  "},
     125, {"* Le pavé numérique et la touche ENTREE pour valider.",
           "* Les touches x et y .",
           "* La touche d'effacement pour corriger.",
           "* La touche / pour les barres de fraction. "},
     false},
};
// clang-format on

// Line from a cartesian equation.
// clang-format off
const IntroPage kTopic2[] = {
    {&kLayoutA,
     225, "EQUATION CARTESIENNE  ax+by+c = 0  Niveau 1",
     245, {"* Equation cartésienne d'une droite.",
           "* Vecteur directeur.",
           "* Ordonnée à l'origine."},
     245, {"* Trouver la position de la droite dont",
           "  une équation cartésienne vous est donnée."},
     245, {"* Les quatre flèches de direction: ↑ ↓ → ←",
           "  font varier le vecteur directeur.",
           "* Les touches + et - font varier",
           "  l'ordonnée à l'origine. "},
     false},
    {&kLayoutA,
     225, "EQUATION CARTESIENNE  ax+by+c = 0   Niveau 2",
     245, {"* Equation cartésienne d'une droite.",
           "* coefficient directeur (fractionnaire).",
           "* Ordonnée à l'origine (entière ou non).",
           "* Vecteur directeur. "},
     245, {"* Trouver la position de la droite dont",
           "  l'équation vous est donnée."},
     145, {"* Les mêmes touches qu'au niveau 1 ,",
           "  et en plus :",
           "* Les combinaisons des touches  Ctrl  →   et  Ctrl  ←",
           "  permettent de translater la droite horizontalement. "},
     true},
};
// clang-format on

// Parallel lines. Level 1 leaves the first notions line empty.
// clang-format off
const IntroPage kTopic3[] = {
    {&kLayoutC,
     198, "         DROITES  PARALLELES       Niveau 1.",
     125, {nullptr,
           "* Condition de parallélisme de deux droites.",
           "* coefficient  directeur et ordonnée à l'origine."},
     110, {"* Déterminer l'équation réduite d'une droite passant par un",
           "  point A et parallèle à une droite donnée .",
           "* Le coefficient directeur et l'ordonnée à l'origine de la ",
           "  droite cherchée sont des nombres rationnels."},
     110, {"* Le pavé numérique et la touche ENTREE pour valider.",
           "* La touche d'effacement pour corriger.",
           "* Les touches x et y et la touche / pour les fractions. ",
           "* La touche  Esc  pour revenir au menu. "},
     false},
    {&kLayoutC,
     198, "         DROITES  PARALLELES       Niveau 2.",
     125, {"* Translation.",
           "* Condition de parallélisme de deux droites.",
           "* Coefficient  directeur et ordonnée à l'origine."},
     110, {"* Déterminer l'équation réduite de l'image d'une droite",
           "  par la translation dont le vecteur est donné .",
           "* Le coefficient directeur et l'ordonnée à l'origine de la ",
           "  droite cherchée sont des nombres rationnels."},
     110, {"* Le pavé numérique et la touche ENTREE pour valider.",
           "* La touche d'effacement pour corriger.",
           "* Les touches x et y et la touche / pour les fractions. ",
           "* La touche  Esc  pour revenir au menu. "},
     false},
    {&kLayoutC,
     198, "         DROITES  PARALLELES       Niveau 3.",
     125, {"* Symétrie centrale.",
           "* Condition de parallélisme de deux droites.",
           "* coefficient  directeur et ordonnée à l'origine."},
     110, {"* Déterminer l'équation réduite de l'image d'une droite",
           "  par la symétrie de centre A .",
           "* Le coefficient directeur et l'ordonnée à l'origine de la ",
           "  droite cherchée sont des nombres rationnels."},
     110, {"* Le pavé numérique et la touche ENTREE pour valider.",
           "* La touche d'effacement pour corriger .",
           "* Les touches x et y et la touche / pour les fractions. ",
           "* La touche  Esc  pour revenir au menu. "},
     false},
    {&kLayoutC,
     198, "         DROITES  PARALLELES       Niveau 4.",
     125, {"* Homothétie.",
           "* Condition de parallélisme de deux droites.",
           "* Coefficient  directeur et ordonnée à l'origine."},
     110, {"* Déterminer l'équation réduite de l'image d'une droite",
           "  par l'homothétie de centre A et de rapport donné.",
           "* Le coefficient directeur et l'ordonnée à l'origine de la ",
           "  droite cherchée sont des nombres rationnels."},
     110, {"* Le pavé numérique et la touche ENTREE pour valider.",
           "* La touche d'effacement pour corriger .",
           "* Les touches x et y et la touche / pour les fractions. ",
           "* La touche  Esc  pour revenir au menu. "},
     false},
};
// clang-format on

// Perpendicular lines.
// clang-format off
const IntroPage kTopic4[] = {
    {&kLayoutC,
     198, "      DROITES  PERPENDICULAIRES.   Niveau 1",
     165, {"* Médiatrice d'un segment.",
           "* Condition de perpendicularité de deux droites.",
           "* coefficient  directeur et ordonnée à l'origine."},
     105, {"* Déterminer l'équation réduite de la médiatrice du ",
           "  segment [AB].",
           "* Le coefficient directeur et l'ordonnée à l'origine de la ",
           "  droite cherchée sont des nombres rationnels."},
     105, {"* Le pavé numérique et la touche ENTREE pour valider.",
           "* La touche d'effacement pour corriger.",
           "* Les touches y et x , la touche / pour les fractions. ",
           "* La touche  Esc  pour revenir au menu. "},
     false},
    {&kLayoutC,
     198, "      DROITES  PERPENDICULAIRES.   Niveau 2",
     165, {"* Hauteur d'un triangle.",
           "* Condition de perpendicularité de deux droites.",
           "* coefficient  directeur et ordonnée à l'origine."},
     105, {"* Déterminer l'équation réduite de la hauteur issue de A ",
           "  dans le triangle ABC.",
           "* Le coefficient directeur et l'ordonnée à l'origine de la ",
           "  droite cherchée sont des nombres rationnels."},
     105, {"* Le pavé numérique et la touche ENTREE pour valider.",
           "* La touche d'effacement pour corriger.",
           "* Les touches y et x , la touche / pour les fractions. ",
           "* La touche  Esc  pour revenir au menu. "},
     false},
    {&kLayoutC,
     198, "      DROITES  PERPENDICULAIRES.   Niveau 3",
     165, {"* Quart de tour direct ou indirect.",
           "* Condition de perpendicularité de deux droites.",
           "* coefficient  directeur et ordonnée à l'origine."},
     105, {"* Déterminer l'équation réduite de l'image de la droite ",
           "  tracée par un quart de tour direct ou indirect.",
           "* Le coefficient directeur et l'ordonnée à l'origine de la ",
           "  droite cherchée sont des nombres rationnels."},
     105, {"* Le pavé numérique et la touche ENTREE pour valider.",
           "* La touche d'effacement pour corriger.",
           "* Les touches y et x , la touche / pour les fractions. ",
           "* La touche  Esc  pour revenir au menu. "},
     false},
};
// clang-format on

// Systems of two equations.
// clang-format off
const IntroPage kTopic5[] = {
    {&kLayoutD,
     198, "        SYSTEMES D'EQUATIONS.     Niveau 1",
     165, {"* Résolution graphique de systèmes de deux équations",
           "  à deux inconnues .",
           "  Sans calcul."},
     105, {"* Représenter les deux droites correspondantes au système.",
           "* Choisir entre l'un des trois cas possibles : aucune solution,",
           "  une infinité de solutions , un seul couple solution.",
           "* Lire x et y dans le cas où la solution est unique."},
     115, {"* Les quatre flèches de direction et les touches + et - pour",
           "  \"piloter\" une droite. ",
           "* La barre d'espace pour \"piloter\" l'autre droite .",
           "* La touche Esc pour sortir et la touche ENTREE pour valider. "},
     false},
    {&kLayoutD,
     198, "          SYSTEMES D'EQUATIONS.     Niveau 2",
     165, {"* Résolution graphique de systèmes de deux équations",
           "  à deux inconnues .",
           "* Résolution algébrique."},
     105, {"* Représenter les deux droites correspondantes au système.",
           "* Choisir entre l'un des trois cas possibles : aucune solution,",
           "  une infinité de solutions , un seul couple solution.",
           "* Calculer x et y dans le cas où la solution est unique."},
     115, {"* Les quatre flèches de direction et les touches + et - pour",
           "  \"piloter\" une droite. ",
           "* La barre d'espace pour \"piloter\" l'autre droite .",
           "* La touche Esc pour sortir et la touche ENTREE pour valider. "},
     false},
};
// clang-format on

// Systems of inequalities.
// clang-format off
const IntroPage kTopic6[] = {
    {&kLayoutD,
     198, "        SYSTEMES D'INEQUATIONS.     Niveau 1",
     165, {"* Résolution graphique de systèmes de deux inéquations",
           "  à deux inconnues .",
           "  Inéquations réduites."},
     110, {"* Représenter les deux frontières correspondant au système.",
           "* Pour chaque inéquation hachurer les parties ne  ",
           "  convenant pas. L'ensemble des solutions du système est",
           "  alors représenté par la partie non hachurée."},
     105, {"* Les quatre flèches de direction et les touches + et - pour",
           " \"piloter\" une droite et le pointeur de hachures (croix rouge).",
           "* La barre d'espace pour \"piloter\" l'autre droite et hachurer.",
           "* La touche Esc pour sortir et la touche ENTREE pour valider. "},
     false},
    {&kLayoutD,
     198, "        SYSTEMES D'INEQUATIONS.     Niveau 2",
     165, {"* Résolution graphique de systèmes de deux inéquations",
           "  à deux inconnues .",
           "  Inéquations du type ax+by+c > 0."},
     110, {"* Représenter les deux frontières correspondant au système.",
           "* Pour chaque inéquation hachurer les parties ne  ",
           "  convenant pas. L'ensemble des solutions du système est",
           "  alors représenté par la partie non hachurée."},
     105, {"* Les quatre flèches de direction et les touches + et - pour",
           " \"piloter\" une droite et le pointeur de hachures (croix rouge).",
           "* La barre d'espace pour \"piloter\" l'autre droite et hachurer.",
           "* La touche Esc pour sortir et la touche ENTREE pour valider. "},
     false},
    {&kLayoutD,
     198, "        SYSTEMES D'INEQUATIONS.     Niveau 3",
     165, {"* Résolution graphique de systèmes de trois inéquations",
           "  à deux inconnues .",
           "  Inéquations du type ax+by+c > 0."},
     110, {"* Les frontières correspondant au système sont tracées.",
           "* Pour chaque inéquation hachurer les parties ne  ",
           "  convenant pas. L'ensemble des solutions du système est",
           "  alors représenté par la partie non hachurée."},
     115, {"* Les quatre flèches de direction pour \"piloter\" le pointeur ",
           "  de hachures (croix rouge) . ",
           "* La barre d'espace pour hachurer ou effacer les hachures.",
           "* La touche Esc pour sortir et la touche ENTREE pour valider. "},
     false},
};
// clang-format on

struct TopicPages {
  // The first page of one of the arrays above, indexed by level from 0.
  const IntroPage* pages;
  // The pointer does not carry the array's length, so this number must follow it by hand.
  // IntroScreen checks the level against it: too small and the last pages are never shown, too
  // large and it would read past the array.
  int count;
};

// The position in this table is the topic number, so the order of the entries is part of the
// interface. Topic 3 with level 3, for instance, leads to the fourth page of kTopic3, titled
// "Niveau 4".
const TopicPages kTopics[] = {
    {kTopic0, 3}, {kTopic1, 3}, {kTopic2, 2}, {kTopic3, 4},
    {kTopic4, 3}, {kTopic5, 2}, {kTopic6, 3},
};

// The frame every presentation screen shares.
void DrawIntroFrame() {
  // The area is cleared before anything else is drawn, and the panels come before the texts that
  // lie on them; in another order they would cover what was already written.
  ClearWorkArea();
  DrawEmblem();
  // Title, notions, goal and keys, from top to bottom. The layouts are fitted to these boxes:
  // notions lines run from y 80 to 125 inside 60 to 140, goal lines from 172 to 214 inside 150 to
  // 230, keys lines from 260 to 305 inside 240 to 320. Moving a panel means moving its heading and
  // the layouts' values too.
  DrawPanel(160, 10, 609, 35, 11, 15);
  DrawPanel(90, 60, 609, 140, 11, 15);
  DrawPanel(90, 150, 609, 230, 11, 15);
  DrawPanel(90, 240, 609, 320, 11, 15);
  SetColor(0);
  // Each heading sits 5 below the top of its panel and above the first line of its block.
  // DescribeIntroPage repeats these three texts for the spoken version, so a change of wording has
  // to be made in both places.
  OutTextXY(110, 65, "Notions abordées :");
  OutTextXY(110, 155, "But de l'exercice :");
  OutTextXY(110, 245, "Touches utilisées :");
  // The same bar is put into words at the end of DescribeIntroPage, so the keys shown and the keys
  // said agree.
  DrawBar(kIntroBar);
}

// One block of lines at x, on the y values of the layout; the extra block is
// laid under the second keys line of the two screens that have it.
void WriteBlock(int x, const char* const lines[4], const int ys[4], bool highlightSecond) {
  for (int i = 0; i < 4 && ys[i] != 0; ++i) {
    // Laid just before the text of the same line, so that the text ends up on top of the colour.
    // The rectangle, from y 272 to 285, encloses the start of a line at y 275 and does not follow
    // x or ys, so the flag only makes sense for the keys block.
    if (i == 1 && highlightSecond) {
      SetFillStyle(SolidFill, 2);
      Bar(180, 272, 267, 285);
    }
    if (lines[i] != nullptr) OutTextXY(x, ys[i], lines[i]);
  }
}

// Draws one whole page on the current drawing page: the frame first, since it clears the area,
// then the three blocks and the title over the panels. The blocks and the title set no text colour
// of their own and take the one that is current once the frame is done.
void DrawIntroPage(const IntroPage& p) {
  DrawIntroFrame();
  const IntroLayout& l = *p.layout;
  WriteBlock(p.notionsX, p.notions, l.notionsY, false);
  WriteBlock(p.goalX, p.goal, l.goalY, false);
  // The only block that may carry the colour; the other two always pass false.
  WriteBlock(p.keysX, p.keys, l.keysY, p.highlightExtra);
  OutTextXY(p.titleX, 20, p.title);
}

// The lines of a block as read: a line that goes on from the one before
// (it starts with blanks, no bullet) is joined to it.
std::string SpokenBlock(const char* heading, const char* const lines[4], const int ys[4]) {
  // The leading line break lets the blocks be strung together after the title, each heading
  // starting a line of its own.
  std::string said = std::string("\n") + heading;
  for (int i = 0; i < 4 && ys[i] != 0; ++i) {
    // Positions without a text are passed over, so they leave no gap in the speech. A line can
    // also turn out empty once SpokenText has been through it, which is tested separately below.
    if (lines[i] == nullptr) continue;
    const std::string line = SpokenText(lines[i]);
    if (line.empty()) continue;
    // The leading blank is looked for in the page's own text, the words in the spoken form. "  et
    // en plus :" is indented like a continuation but announces further keys, so it is kept on a
    // line of its own; rfind with position 0 matches only at the very start.
    const bool goesOn = lines[i][0] == ' ' && line.rfind("et en plus", 0) != 0;
    // A word cut at the end of a line ("nom-", "bre") is said whole.
    const bool cut =
        goesOn && said.size() > 1 && said.back() == '-' && said[said.size() - 2] != ' ';
    // Takes off the hyphen so the two halves meet: "un nom-" and "bre entier" become "un nombre
    // entier". A minus sign standing alone after a blank, as in "+ et -", does not count as a cut
    // and stays.
    if (cut) said.pop_back();
    // What goes between depends on the line: nothing inside a cut word, a blank before a
    // continuation, a line break before a new item. The parentheses are needed because + binds
    // tighter than ?: and without them a joined line would add its separator and lose its text.
    said += (cut ? "" : goesOn ? " " : "\n") + line;
  }
  return said;
}

// Says what DrawIntroPage draws, from the same texts and the same layout, so both stop at the same
// line of each block. The title, the three blocks and the keys go to Describe as one text, in the
// order they stand on the screen from top to bottom.
void DescribeIntroPage(const IntroPage& p) {
  const IntroLayout& l = *p.layout;
  Describe(SpokenText(p.title) + SpokenBlock("Notions abordées :", p.notions, l.notionsY) +
           SpokenBlock("But de l'exercice :", p.goal, l.goalY) +
           SpokenBlock("Touches utilisées :", p.keys, l.keysY) + '\n' + SpokenKeys(kIntroBar));
}

}  // namespace

// Expects page to be the current drawing page and to be 0 or 1. The screen is built there, shown,
// and wiped after the wait; on return page names the other page, which is then the one drawn on,
// while the wiped page is still the one shown. The caller must therefore go on with the new value
// of page.
void IntroScreen(int topic, int level, int16_t& page, uint8_t& lastKey) {
  // Taken from the table itself, so a topic added there is accepted without a change here; the
  // cast keeps the comparison with topic between signed numbers.
  const int topicCount = static_cast<int>(sizeof kTopics / sizeof kTopics[0]);
  // The order of the tests matters: kTopics[topic] is read for its count only after topic is known
  // to be in range. Levels count from 0, so topic 2 with level 2 has no page and gets the bare
  // frame.
  if (topic >= 0 && topic < topicCount && level >= 0 && level < kTopics[topic].count) {
    DrawIntroPage(kTopics[topic].pages[level]);
    DescribeIntroPage(kTopics[topic].pages[level]);
  } else
    DrawIntroFrame();  // no such screen: the bare frame still offers its keys
  // Only now does the page come into view, so the pupil sees it finished and not being drawn.
  SetVisualPage(page);
  WaitIntroKey(page, lastKey);
  ClearWorkArea();  // of the page just shown, which is still the drawing page
  // Swaps 0 and 1. The wipe above has to come first, as it works on the drawing page, which
  // changes with the next call.
  page = static_cast<int16_t>(1 - page);
  SetActivePage(page);
}
