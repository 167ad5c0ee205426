// Course pages 9 to 15: systems of two equations read as two lines, then
// inequalities in two variables, their half-planes and systems of them.
//
// Each page is a table of its texts plus its figure, drawn in the order of
// the course pages: background and title, the texts above the first example,
// then for each example its box, grey areas, small plane and figure before
// its texts and labels, and the footer last. The "Exemple N" headings are
// written by DrawExampleBox and the page numbers by DrawCourseFooter, so the
// tables leave them out.
#include <vector>

#include "course/course_draw.h"
#include "course/course_pages.h"
#include "platform/bgi.h"

namespace {

// A text area: the grey panel at the side of (or under) a small plane.
void DrawArea(int x1, int y1, int x2, int y2) {
  // Bar uses the fill style and draws no outline, so the current drawing colour stays as it was.
  // The panel covers whatever lies under it, so swatches and texts that belong on it have to be
  // drawn afterwards.
  SetFillStyle(SolidFill, 7);
  Bar(x1, y1, x2, y2);
}

// A filled region of a small plane, outline and inside in `colour`.
void FillRegion(int colour, const std::vector<Point>& points) {
  // FillPoly outlines in the drawing colour and fills with the fill style, so both are set to keep
  // the edge from showing in another colour. The drawing colour stays changed on return, which is
  // why the pages set black again before tracing lines over a region.
  SetColor(colour);
  SetFillStyle(SolidFill, colour);
  FillPoly(points);
}

// A solid bar in `colour`: swatches, and the parts of regions that are bars.
void FillBar(int colour, int x1, int y1, int x2, int y2) {
  SetFillStyle(SolidFill, colour);
  Bar(x1, y1, x2, y2);
}

// The grid and axes of the small plane with top `top`, without its grey
// area: for the planes whose regions are filled before their grid.
void DrawMiniPlaneGrid(int top) {
  SetColor(15);
  // The plane is 150 by 110 pixels and spans -5 to 5 on both axes, so one unit is 15 pixels across
  // and 11 down. Point (x, y) lies at pixel (175 + 15x, top + 55 - 11y); the end points and region
  // corners on the pages follow from this. The nine lines each way leave out the border.
  for (int i = 1; i <= 9; ++i) {
    Line(100 + 15 * i, top, 100 + 15 * i, top + 110);
    Line(100, top + 11 * i, 250, top + 11 * i);
  }
  // The axes coincide with the grid lines of i = 5 (100 + 75 = 175 and top + 55), so they come
  // after the loop or white would cover them.
  SetColor(12);
  Line(175, top, 175, top + 110);
  Line(100, top + 55, 250, top + 55);
}

// The white box of an example, outlined in black.
void DrawBox(int top, int bottom, int number) {
  SetColor(0);
  DrawExampleBox(top, bottom, number);
}

// Sets black itself, because the texts drawn just before may have left another colour. The callers
// pass as y the middle of the rows being joined: for rows 65 and 80 the middle is 72.5, plus about
// 4 for half a character's height, giving 77.
void DrawBlackBrace(int x, int y, int h, int r) {
  SetColor(0);
  DrawBrace(x, y, h, r);
}

// The two short strokes that turn "<" or ">" into a sign "or equal".
void DrawStrokes(int colour, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  // The two strokes are the same short diagonal shifted by one pixel, which makes it two pixels
  // thick. They run from 5 to 8 pixels below the top of the text row, parallel to the lower arm of
  // the sign, so moving a row means moving its strokes too.
  SetColor(colour);
  Line(x1, y1, x2, y2);
  Line(x3, y3, x4, y4);
}

// Rows start with y, x and colour, and are kept in increasing y because the page functions draw
// them by ranges of y. Two rows at the same place are overlays: the second repeats some words in
// another colour, with spaces keeping them in their columns. At y 246 the "/" stands in column 17,
// exactly on the "=", and turns it into "not equal". Editing a sentence therefore means realigning
// its overlays.
static const PageItem kPage9[] = {
    {10, 110, 4, ItemKind::kTitle, "Système de deux équations à deux inconnues."},
    {56, 400, 0, ItemKind::kText, " a x + b y  =  c    [1] "},
    {65, 20, 0, ItemKind::kText, "  Notons (S) le système d'équations suivant :"},
    {74, 400, 0, ItemKind::kText, " a'x + b'y  =  c'   [2]  "},
    {92, 20, 0, ItemKind::kText,
     " Les équations [1] et [2] peuvent être considèrées comme des équations  "},
    {110, 20, 0, ItemKind::kText, " cartésiennes de deux droites (D) et (D').   "},
    {133, 20, 0, ItemKind::kText,
     " * Si a.b'- b.a' = 0  alors les droites (D) et (D') sont parallèles;"},
    {133, 20, 1, ItemKind::kText,
     " *    a.b'- b.a' = 0                                     parallèles;"},
    {151, 20, 0, ItemKind::kText, "          dans ce cas il y a deux possibilités:"},
    {169, 20, 0, ItemKind::kText,
     "          1° Si les équations [1] et [2] sont équivalentes, (D) et (D') "},
    {187, 20, 0, ItemKind::kText,
     "             sont confondues et (S) admet une infinité de solutions."},
    {187, 20, 1, ItemKind::kText,
     "                  confondues              une infinité de solutions"},
    {205, 20, 0, ItemKind::kText,
     "          2° Si les équations [1] et [2] ne sont pas équivalentes, (D) et"},
    {223, 20, 0, ItemKind::kText,
     "             (D') sont disjointes et  (S) n'admet aucune solution."},
    {223, 20, 9, ItemKind::kText,
     "                       disjointes                 aucune solution"},
    {246, 20, 0, ItemKind::kText,
     " * Si a.b'- b.a' = 0  alors les droites (D) et (D') sont sécantes;"},
    {246, 20, 14, ItemKind::kText,
     " *    a.b'- b.a' = 0                                     sécantes"},
    {246, 20, 14, ItemKind::kText, "                 /"},
    {264, 20, 0, ItemKind::kText,
     "           dans ce cas il n'y a qu'un seul couple solution du système (S),"},
    {264, 20, 14, ItemKind::kText, "                                   un seul couple solution "},
    {282, 20, 0, ItemKind::kText,
     "           c'est le couple de coordonnées du point d'intersection de (D)"},
    {300, 20, 0, ItemKind::kText, "           et (D')."},
};

// Both determinants are zero: 30 - 30 in the first example and 6 - 6 in the second. What separates
// the cases is the multiplied system: times -5 the first equation gives 15x - 10y = -25 against
// 30, a contradiction, while times -3 it gives 6x - 3y = 3, the second equation again.
static const PageItem kPage10[] = {
    {10, 70, 4, ItemKind::kTitle, "Système de deux équations à deux inconnues.(Suite)"},
    {55, 200, 0, ItemKind::kText, "(D)"},
    {65, 290, 0, ItemKind::kText, "          -3 x +  2 y  =  5   [1]"},
    {72, 290, 0, ItemKind::kText, "   (S)"},
    {80, 290, 0, ItemKind::kText, "          15 x - 10 y  = 30   [2] "},
    {100, 290, 9, ItemKind::kText, "     (-3)(-10) - (2)(15) = 0 "},
    {118, 290, 0, ItemKind::kText, "                             [1]"},
    {118, 290, 4, ItemKind::kText, "         15 x - 10 y  = -25     x(-5)"},
    {125, 270, 0, ItemKind::kText, "d'où (S')"},
    {133, 290, 0, ItemKind::kText, "         15 x - 10 y  = 30   [2] "},
    {148, 290, 9, ItemKind::kText, " (S) n'admet aucune solution."},
    {155, 165, 0, ItemKind::kText, "(D')"},
    {200, 190, 0, ItemKind::kText, "(D)"},
    {210, 290, 0, ItemKind::kText, "          -2 x +   y  = -1   [1]"},
    {217, 290, 0, ItemKind::kText, "   (S)"},
    {225, 290, 0, ItemKind::kText, "           6 x - 3 y  =  3   [2] "},
    {245, 290, 1, ItemKind::kText, "     (-2)(-3) - (1)(6) = 0 "},
    {263, 290, 0, ItemKind::kText, "                           [1]"},
    {263, 290, 4, ItemKind::kText, "          6 x - 3 y  = 3      x(-3)"},
    {270, 270, 0, ItemKind::kText, "d'où (S')"},
    {278, 290, 0, ItemKind::kText, "          6 x - 3 y  = 3   [2] "},
    {293, 290, 1, ItemKind::kText, "(S) admet une infinité de solutions."},
    {300, 155, 0, ItemKind::kText, "(D')"},
};

// Fractions are built from separate rows: numerator, a "__" bar, the sentence, then the
// denominator, as at y 191, 192, 195 and 201. These must move together. A single digit is shifted
// by about half a character to sit centred over its bar, hence x 124 beside 120. The results
// check: 8y + 15y = 20 - 15 gives y = 5/23, and -15x - 8x = 25 + 10 gives x = -35/23.
static const PageItem kPage11[] = {
    {10, 70, 4, ItemKind::kTitle, "Système de deux équations à deux inconnues.(Suite)"},
    {55, 200, 0, ItemKind::kText, "(D)"},
    {65, 290, 0, ItemKind::kText, "          -3 x +  2 y  =  5   [1]"},
    {72, 290, 0, ItemKind::kText, "   (S)"},
    {80, 290, 0, ItemKind::kText, "           4 x +  5 y  = -5   [2] "},
    {100, 290, 0, ItemKind::kText, "                        or"},
    {100, 290, 14, ItemKind::kText, "(-3)(5) - (2)(4) = -23      -23 = 0 "},
    {100, 290, 14, ItemKind::kText, "                                /"},
    {120, 270, 0, ItemKind::kText, "donc (S) admet                         . "},
    {120, 270, 14, ItemKind::kText, "                un seul couple solution "},
    {143, 290, 0, ItemKind::kText, "                              [1]"},
    {143, 290, 4, ItemKind::kText, "        -12 x +  8 y  =  20      x 4"},
    {150, 270, 0, ItemKind::kText, "soit (S')"},
    {155, 201, 0, ItemKind::kText, "   )"},
    {155, 205, 0, ItemKind::kText, "(D'"},
    {158, 290, 0, ItemKind::kText, "                              [2] "},
    {158, 290, 4, ItemKind::kText, "         12 x + 15 y  = -15      x 3 "},
    {180, 120, 0, ItemKind::kText, "En additionnant membre à membre les deux équations de (S')  "},
    {191, 124, 0, ItemKind::kText, "                                          5"},
    {192, 120, 0, ItemKind::kText, "                                          __"},
    {195, 120, 0, ItemKind::kText, "on obtient :  23 y = 5 .     Ainsi   y =     ."},
    {201, 120, 0, ItemKind::kText, "                                          23"},
    {216, 290, 0, ItemKind::kText, "                             [1]"},
    {216, 290, 4, ItemKind::kText, "        -15 x + 10 y  =  25     x 5 "},
    {223, 120, 0, ItemKind::kText, "considèrons le système (S'')"},
    {231, 290, 0, ItemKind::kText, "                             [2] "},
    {231, 290, 4, ItemKind::kText, "         -8 x - 10 y  =  10     x(-2)"},
    {253, 120, 0, ItemKind::kText, "En additionnant membre à membre les deux équations de (S'')  "},
    {264, 120, 0, ItemKind::kText, "                                          35"},
    {265, 120, 0, ItemKind::kText, "                                          __"},
    {268, 120, 0, ItemKind::kText, "on obtient :  -23 x = 35 .   Ainsi  x = -    ."},
    {274, 120, 0, ItemKind::kText, "                                          23"},
    {290, 120, 0, ItemKind::kText, "                                                  35"},
    {290, 122, 0, ItemKind::kText, "                                                       5"},
    {291, 118, 0, ItemKind::kText, "                                                       __"},
    {291, 120, 0, ItemKind::kText, "                                                  __"},
    {294, 118, 0, ItemKind::kText, "L'unique couple ( x ; y ) solution de (S) est : (-   ;   ) "},
    {300, 118, 0, ItemKind::kText, "                                                       23"},
    {300, 120, 0, ItemKind::kText, "                                                  23"},
};

// The inequalities at y 230 are written with plain "<" and ">"; the page function adds the strokes
// that make them "or equal". Characters are 8 pixels wide, so the ">" in column 21 of a row
// starting at x 20 stands at 20 + 168 = 188.
static const PageItem kPage12[] = {
    {10, 160, 4, ItemKind::kTitle, "Inéquations à deux inconnues."},
    {60, 20, 0, ItemKind::kText,
     "  Si (D) est la droite d'équation y = mx+p alors (D) partage le plan en :"},
    {83, 20, 0, ItemKind::kText, "  "},
    {83, 20, 0, ItemKind::kText, "  deux demi-plans ouverts (frontière non comprise):"},
    {83, 20, 8, ItemKind::kText, "                          (frontière non comprise):"},
    {101, 20, 0, ItemKind::kText,
     "      1° Le demi-plan P1 (au dessus de (D)) est l'ensemble des points"},
    {101, 20, 1, ItemKind::kText, "                          au dessus de (D)"},
    {119, 20, 0, ItemKind::kText,
     "         dont les coordonnées correspondent aux solutions de l'inéquation "},
    {137, 20, 0, ItemKind::kText, "         y > mx+p ."},
    {137, 20, 1, ItemKind::kText, "         y > mx+p "},
    {155, 20, 0, ItemKind::kText,
     "      2° Le demi-plan P2 (au dessous de (D)) est l'ensemble des points"},
    {155, 20, 9, ItemKind::kText, "                          au dessous de (D)"},
    {173, 20, 0, ItemKind::kText,
     "         dont les coordonnées correspondent aux solutions de l'inéquation "},
    {191, 20, 0, ItemKind::kText, "         y < mx+p ."},
    {191, 20, 9, ItemKind::kText, "         y < mx+p "},
    {212, 20, 0, ItemKind::kText,
     "  ou deux demi-plans fermés (frontière comprise) Q1 et Q2 correspondant:"},
    {212, 20, 8, ItemKind::kText, "                            (frontière comprise) "},
    {230, 20, 0, ItemKind::kText, "  aux inéquations  y > mx+p   et   y < mx+p  ."},
    {230, 20, 1, ItemKind::kText, "                   y > mx+p  "},
    {230, 20, 9, ItemKind::kText, "                                   y < mx+p  "},
    {310, 20, 0, ItemKind::kText,
     "                                                    Exemples page suivante :"},
};

// The gap after "y >" or "y <" holds a fraction item placed 42 pixels right of the row's start
// (486 + 42 = 528, 376 + 42 = 418). If a row moves, its fraction has to move by the same amount.
static const PageItem kPage13[] = {
    {10, 130, 4, ItemKind::kTitle, "Inéquations à deux inconnues. (Suite)"},
    {60, 265, 0, ItemKind::kText, " *  Le demi-plan P1 de couleur  "},
    {80, 265, 0, ItemKind::kText, " correspond à l'inéquation  "},
    {80, 486, 0, ItemKind::kText, "y >    x + 1"},
    {80, 528, 0, ItemKind::kNegFraction, "2", "3"},
    {110, 265, 0, ItemKind::kText, " *  Le demi-plan P2 de couleur  "},
    {130, 265, 0, ItemKind::kText, " correspond à l'inéquation  "},
    {130, 486, 0, ItemKind::kText, "y <    x + 1"},
    {130, 528, 0, ItemKind::kNegFraction, "2", "3"},
    {200, 265, 0, ItemKind::kText, " *  Le secteur angulaire de couleur  "},
    {220, 265, 0, ItemKind::kText, " correspond au système d'inéquations  "},
    {250, 376, 0, ItemKind::kText, "y <    x + 4"},
    {250, 418, 0, ItemKind::kNegFraction, "2", "3"},
    {273, 376, 0, ItemKind::kText, "y >    x - 3"},
    {273, 418, 0, ItemKind::kFraction, "3", "2"},
};

// The bracketed inequalities at y 117 and 171 get their "or equal" strokes from the page function.
// At y 267 the overlay recolours the two zeros put in for x and y, in columns 5 and 12 of the row.
static const PageItem kPage14[] = {
    {10, 130, 4, ItemKind::kTitle, "Inéquations à deux inconnues. (Suite)"},
    {43, 20, 0, ItemKind::kText,
     "  Si (D) est la droite d'équation ax+by+c = 0 alors (D) partage le plan en "},
    {63, 20, 0, ItemKind::kText, "  "},
    {63, 20, 0, ItemKind::kText, "  deux demi-plans ouverts (respectivement fermés) P1  et P2 :"},
    {63, 20, 8, ItemKind::kText, "                          (respectivement fermés) "},
    {81, 20, 0, ItemKind::kText,
     "      1° Le demi-plan P1  est l'ensemble des points dont les coordonnées "},
    {99, 20, 0, ItemKind::kText,
     "         correspondent aux solutions de l'inéquation  ax+by+c < 0"},
    {117, 20, 0, ItemKind::kText, "                                      ."},
    {117, 20, 8, ItemKind::kText, "         (respectivement ax+by+c < 0 ) "},
    {135, 20, 0, ItemKind::kText,
     "      2° Le demi-plan P2  est l'ensemble des points dont les coordonnées "},
    {153, 20, 0, ItemKind::kText,
     "         correspondent aux solutions de l'inéquation  ax+by+c > 0"},
    {171, 20, 0, ItemKind::kText, "         (respectivement ax+by+c > 0 ) ."},
    {171, 20, 8, ItemKind::kText, "         (respectivement ax+by+c > 0 ) "},
    {205, 200, 0, ItemKind::kText, "(D)"},
    {215, 268, 0, ItemKind::kText, "Soit l'inéquation (I) : -3x + 2y - 5 > 0"},
    {233, 268, 0, ItemKind::kText, "Les coordonnées de l'origine du repère"},
    {251, 268, 0, ItemKind::kText, "ne vérifient pas l'inéquation (I) car"},
    {262, 167, 4, ItemKind::kText, "O"},
    {267, 268, 0, ItemKind::kText, "(-3)(0)+(2)(0)-5 < 0 , donc le demi-plan"},
    {267, 268, 4, ItemKind::kText, "     0      0"},
    {285, 268, 0, ItemKind::kText, "représentant les solutions de (I) est "},
    {303, 268, 0, ItemKind::kText, "celui qui ne contient pas l'origine."},
};

// The first system mixes two strict inequalities with y - 4, whose "<" receives strokes when
// drawn, so the line y = 4 belongs to that domain while the other two borders do not.
static const PageItem kPage15[] = {
    {10, 130, 4, ItemKind::kTitle, "Inéquations à deux inconnues. (Suite)"},
    {70, 265, 0, ItemKind::kText, " *  Le domaine de couleur  "},
    {90, 265, 0, ItemKind::kText, " correspond au système d'inéquations  "},
    {110, 376, 0, ItemKind::kText, "2 x + 3 y - 12 > 0"},
    {130, 376, 0, ItemKind::kText, "3 x - 2 y - 6  < 0"},
    {150, 376, 0, ItemKind::kText, "        y - 4  < 0"},
    {200, 265, 0, ItemKind::kText, " *  Le domaine de couleur  "},
    {220, 265, 0, ItemKind::kText, " correspond au système d'inéquations  "},
    {240, 376, 0, ItemKind::kText, "     x - y  > 0"},
    {260, 376, 0, ItemKind::kText, " x + y - 4  < 0"},
    {280, 376, 0, ItemKind::kText, "     x + 1  > 0"},
};

}  // namespace

// The system (S) read as two lines: parallel (coinciding or disjoint) or
// crossing in one point.
void CoursePage9() {
  DrawPageBackground();
  // The lower bound lies below any row's y, so the range takes everything from the title down.
  // Both ends are inclusive: the row at 74 is drawn here and the next range starts at 75, so no
  // row is skipped or drawn twice.
  DrawPageItems(kPage9, -32768, 74);
  DrawBlackBrace(390, 70, 13, 4);
  DrawPageItems(kPage9, 75, 329);
  DrawCourseFooter(9);
}

// Two parallel cases: disjoint lines (no solution) and one line twice
// (infinitely many solutions).
void CoursePage10() {
  DrawPageBackground();
  DrawPageItems(kPage10, -32768, 49);

  DrawBox(50, 170, 1);
  DrawArea(260, 55, 590, 165);
  DrawMiniPlane(55);
  SetColor(0);
  // End points come from where each line leaves the plane. (D) is y = 1.5x + 2.5, which reaches y
  // = 5 at x = 5/3, pixel 175 + 25 = 200, and y = -5 at x = -5, pixel 100. (D') is y = 1.5x - 3,
  // with the same slope, so the two never meet.
  Line(200, 55, 100, 165);  // (D)
  Line(155, 165, 250, 60);  // (D')
  DrawPageItems(kPage10, 50, 170);
  DrawBlackBrace(361, 77, 11, 4);   // (S)
  DrawBlackBrace(355, 130, 11, 4);  // (S')

  DrawBox(195, 315, 2);
  DrawArea(260, 200, 590, 310);
  DrawMiniPlane(200);
  SetColor(0);
  // Both equations reduce to y = 2x - 1, so one stroke stands for the two lines: (3, 5) is pixel
  // (220, 200) and (-2, -5) is pixel (145, 310).
  Line(220, 200, 145, 310);  // both equations
  DrawPageItems(kPage10, 195, 315);
  DrawBlackBrace(361, 222, 11, 4);
  DrawBlackBrace(355, 275, 11, 4);

  DrawCourseFooter(10);
}

// Crossing lines: the one solution found by combining the equations.
void CoursePage11() {
  DrawPageBackground();
  DrawPageItems(kPage11, -32768, 49);

  DrawBox(50, 325, 3);
  DrawArea(100, 55, 250, 165);  // the plane's grey area
  DrawArea(260, 55, 590, 315);
  // This panel overlaps the lower part of the one on the right, and together they form an L around
  // the graph. It starts at 173, below the plane's bottom edge at 165, so the graph is untouched.
  DrawArea(100, 173, 590, 315);  // the computation under the graph
  DrawMiniPlaneGrid(55);
  DrawMiniPlaneUnitVectors(55);
  SetColor(0);
  // (D) is the line of the first example again. (D') is y = -0.8x - 1, passing through (-5, 3) at
  // pixel (100, 77) and (5, -5) at pixel (250, 165).
  Line(200, 55, 100, 165);  // (D)
  Line(100, 77, 250, 165);  // (D')
  // The page grey behind the two partial results and the final pair.
  SetFillStyle(SolidFill, 10);
  Bar(400, 189, 480, 210);
  Bar(400, 262, 480, 283);
  SetColor(0);
  // With a depth of 0 this is a flat framed rectangle: the fill is the style set for the two bars
  // above and the frame is the black just chosen. All three patches must precede the texts, which
  // are written over them.
  Bar3D(500, 287, 585, 308, 0, true);
  DrawPageItems(kPage11, 50, 325);
  DrawBlackBrace(361, 77, 11, 4);   // (S)
  DrawBlackBrace(352, 155, 11, 4);  // (S')
  DrawBlackBrace(352, 228, 11, 4);  // (S'')

  DrawCourseFooter(11);
}

// The open and closed half-planes on either side of y = mx+p.
void CoursePage12() {
  DrawPageBackground();
  // The range stops at 230 so that the row holding both inequalities is already on screen when the
  // strokes are added to its signs.
  DrawPageItems(kPage12, -32768, 230);
  DrawStrokes(1, 193, 238, 196, 235, 192, 238, 195, 235);  // ">" at x 188
  DrawStrokes(9, 315, 235, 318, 238, 316, 235, 319, 238);  // "<" at x 316
  DrawPageItems(kPage12, 231, 329);
  DrawCourseFooter(12);
}

// The half-planes of y = -2/3 x + 1, and an angular sector.
void CoursePage13() {
  DrawPageBackground();
  DrawPageItems(kPage13, -32768, 44);

  // The only plane whose area is blue: P1 above the line; P2 below it.
  DrawBox(45, 165, 1);
  // The whole plane is painted in P1's colour first, then P2 is laid over it, so P1 needs no
  // polygon of its own and the two regions meet without a gap.
  FillBar(1, 100, 50, 250, 160);
  DrawArea(260, 50, 590, 160);
  // The first two points are the line's ends: at x = -5, y = 13/3, so the pixel is 105 - 47.7,
  // about 57; at x = 5, y = -7/3, about 131. The other two are the plane's bottom corners. The
  // grid is drawn next, since the fill would hide it.
  FillRegion(9, {{100, 57}, {250, 131}, {250, 160}, {100, 160}});
  DrawMiniPlaneGrid(50);
  SetColor(0);
  Line(100, 57, 250, 131);
  DrawMiniPlaneUnitVectors(50);
  // These swatches finish the sentences "de couleur" at y 60 and 110 and must match the colours of
  // P1 and P2. They come after the grey panel, which would cover them.
  FillBar(1, 520, 57, 550, 67);
  FillBar(9, 520, 107, 550, 117);
  DrawPageItems(kPage13, 45, 165);

  DrawBox(185, 305, 2);
  DrawArea(100, 190, 250, 300);
  // The sector lies below y = -2/3 x + 4 and above y = 3/2 x - 3. The lines cross at x = 42/13, y
  // = 24/13, near pixel (223, 225), which is the tip. This polygon covers the part right of x =
  // 152, and the bar that follows covers the rest to the plane's left edge.
  FillRegion(14, {{152, 190}, {221, 225}, {154, 300}, {152, 300}});
  FillBar(14, 100, 190, 152, 300);
  DrawMiniPlaneGrid(190);
  SetColor(0);
  // The borders go over the fill and grid. The first leaves the plane at the top at x = -1.5,
  // pixel 152, and the second at the bottom at x = -4/3, pixel 155.
  Line(152, 190, 250, 238);
  Line(155, 300, 250, 195);
  DrawMiniPlaneUnitVectors(190);
  DrawArea(260, 190, 590, 300);
  FillBar(14, 550, 197, 580, 207);
  DrawPageItems(kPage13, 185, 305);
  DrawBlackBrace(360, 266, 20, 4);

  DrawCourseFooter(13);
}

// The half-planes of ax+by+c = 0, and the test of the origin.
void CoursePage14() {
  DrawPageBackground();
  DrawPageItems(kPage14, -32768, 199);
  // Both signs stand in column 33, at x 20 + 264 = 284. The strokes use the overlay's colour 8 so
  // that they match the recoloured bracket, and they follow the texts of the range above.
  DrawStrokes(8, 284, 122, 287, 125, 283, 122, 286, 125);  // under row 117
  DrawStrokes(8, 287, 179, 290, 176, 288, 179, 291, 176);  // under row 171

  DrawBox(200, 320, 3);
  DrawArea(100, 205, 250, 315);
  // The region is the triangle above (D), cut off by the plane's left and top edges; (150, 205)
  // merely lies on the top edge. The origin, pixel (175, 260), is on the other side, in agreement
  // with the test -5 < 0 in the text.
  FillRegion(9, {{100, 315}, {100, 205}, {150, 205}, {200, 205}});
  DrawMiniPlaneGrid(205);
  DrawMiniPlaneUnitVectors(205);
  SetColor(0);
  Line(200, 205, 100, 315);
  DrawArea(260, 205, 590, 315);
  DrawPageItems(kPage14, 200, 320);

  DrawCourseFooter(14);
}

// Two systems of three inequalities and their domains.
void CoursePage15() {
  DrawPageBackground();
  DrawPageItems(kPage15, -32768, 54);

  DrawBox(55, 175, 4);
  DrawArea(100, 60, 250, 170);
  // A triangle given as four points, the first one repeated. Its corners are the crossings of the
  // three borders: (0, 4) at pixel (175, 71), (14/3, 4) at (245, 71), and (42/13, 24/13) near
  // (222, 94).
  FillRegion(14, {{175, 71}, {175, 71}, {245, 71}, {222, 94}});
  DrawMiniPlaneGrid(60);
  SetColor(0);
  Line(152, 60, 250, 108);
  Line(155, 170, 250, 65);
  Line(100, 71, 250, 71);
  SetColor(14);
  // Drawn after the black line y = 4 so that it recolours that segment. It stops one pixel short
  // at both ends because the corners are excluded: at (0, 4), 2x + 3y - 12 is 0, and at (14/3, 4),
  // 3x - 2y - 6 is 0, while both inequalities are strict.
  Line(176, 71, 244, 71);  // the part of y = 4 that the domain includes
  DrawMiniPlaneUnitVectors(60);
  DrawArea(260, 60, 590, 170);
  FillBar(14, 490, 67, 520, 77);
  DrawPageItems(kPage15, 55, 175);
  // The "<" in column 15 stands at 376 + 120 = 496. The strokes are black like the row and wait
  // until its text is drawn.
  DrawStrokes(0, 495, 155, 498, 158, 496, 155, 499, 158);  // "<" of row 150
  DrawBlackBrace(360, 135, 22, 4);

  DrawBox(185, 305, 5);
  DrawArea(100, 190, 250, 300);
  // The domain has no lower or right limit, so it is cut at the plane's edges and filled in two
  // parts. This triangle has its tip at (2, 2), pixel (205, 223), where y = x meets x + y = 4, and
  // its base at y = -1, pixel row 256. The bar below fills from there to the bottom, starting at x
  // = -1, pixel 160.
  FillRegion(9, {{205, 223}, {205, 223}, {250, 256}, {160, 256}});
  FillBar(9, 160, 256, 250, 300);
  DrawMiniPlaneGrid(190);
  SetColor(0);
  // The three borders are y = x, from corner to corner, then x + y = 4 from (-1, 5) to (5, -1),
  // and the vertical x = -1. The last two both start at pixel (160, 190).
  Line(100, 300, 250, 190);
  Line(160, 190, 250, 256);
  Line(160, 190, 160, 300);
  DrawMiniPlaneUnitVectors(190);
  DrawArea(260, 190, 590, 300);
  FillBar(9, 490, 197, 520, 207);
  DrawPageItems(kPage15, 185, 305);
  DrawBlackBrace(360, 265, 22, 4);

  DrawCourseFooter(15);
}

// Takes a zero-based index, one less than the page number: 8 selects page 9 and 14 selects page
// 15. The text comes from the same tables that are drawn, so an edit to a row reaches both uses.
// An index outside 8 to 14 gives an empty string.
std::string SpokenSystemsPage(int index) {
  switch (index) {
    case 8:
      return SpokenPageItems(kPage9);
    case 9:
      return SpokenPageItems(kPage10);
    case 10:
      return SpokenPageItems(kPage11);
    case 11:
      return SpokenPageItems(kPage12);
    case 12:
      return SpokenPageItems(kPage13);
    case 13:
      return SpokenPageItems(kPage14);
    case 14:
      return SpokenPageItems(kPage15);
    default:
      return "";
  }
}
