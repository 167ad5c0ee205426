// Course pages 1 to 8: the reduced and the cartesian equation of a line,
// parallel and perpendicular lines. Each page is its table of texts and
// symbols and its figure: background and title, the text above the first
// example, then each example's box, grey areas, small plane, figure and
// texts, and last the footer with the page number.
//
// A black line of text keeps blanks where its coloured words go; the words
// are written over the blanks at their own x. The "Exemple N" heading of each
// box is written by DrawExampleBox, the page number by DrawCourseFooter.
#include "course/course_draw.h"
#include "course/course_pages.h"
#include "platform/bgi.h"

namespace {

// A grey text area right of a small plane.
void TextArea(int top, int bottom) {
  SetFillStyle(SolidFill, 7);
  Bar(260, top, 590, bottom);
}

// An arrow: its shaft from (x1, y1) to its point (x2, y2), then the two head
// strokes from (ax, ay) and (bx, by) to the point.
void Arrow(int x1, int y1, int x2, int y2, int ax, int ay, int bx, int by) {
  Line(x1, y1, x2, y2);
  Line(ax, ay, x2, y2);
  Line(bx, by, x2, y2);
}

}  // namespace

// Page 1: the reduced equation of (AB) from the variations of abscissa
// (yellow) and ordinate (blue); example 1 with A(-3; 3) and B(3; -1).
static const PageItem kPage1[] = {
    {6, 210, 4, ItemKind::kTitle, "Equation réduite."},
    {37, 20, 0, ItemKind::kText,
     " Soient A(x ;y ) et B(x ;y ) deux points distincts telsque x    x ."},
    {37, 510, 0, ItemKind::kNotEqual},
    // Each subscript on its own, one pixel into the blank after its x or y:
    // written as one text with blanks between them they would drift right,
    // the letters of the Small font being wider than the blanks allow for.
    {39, 109, 0, ItemKind::kSmall, "A"},
    {39, 133, 0, ItemKind::kSmall, "A"},
    {39, 205, 0, ItemKind::kSmall, "B"},
    {39, 229, 0, ItemKind::kSmall, "B"},
    {39, 501, 0, ItemKind::kSmall, "A"},
    {39, 541, 0, ItemKind::kSmall, "B"},
    {52, 20, 0, ItemKind::kText,
     " Notons    la variation d'abscisse entre A et B :                  ."},
    {52, 90, 14, ItemKind::kDeltaX},
    {52, 435, 14, ItemKind::kDeltaX},
    {52, 460, 14, ItemKind::kText, "= x  -  x"},
    {54, 485, 14, ItemKind::kSmall, "B"},
    {54, 533, 14, ItemKind::kSmall, "A"},
    {67, 20, 0, ItemKind::kText,
     "     et    la variation d'ordonnée entre A et B :                  ."},
    {67, 90, 1, ItemKind::kDeltaY},
    {67, 435, 1, ItemKind::kDeltaY},
    {67, 460, 1, ItemKind::kText, "= y  -  y"},
    {69, 485, 1, ItemKind::kSmall, "B"},
    {69, 533, 1, ItemKind::kSmall, "A"},
    {83, 515, 1, ItemKind::kDeltaY},
    {87, 20, 0, ItemKind::kText, "* Le                       de la droite (AB) est le rapport  __"},
    {87, 60, 4, ItemKind::kText, "coefficient directeur"},
    {97, 515, 14, ItemKind::kDeltaX},
    {107, 20, 0, ItemKind::kText,
     "* Le vecteur      +    j  est un                   de la droite (AB)"},
    {107, 132, 14, ItemKind::kDeltaX},
    {107, 148, 14, ItemKind::kVector, "i"},
    {107, 188, 1, ItemKind::kDeltaY},
    {107, 204, 1, ItemKind::kVector, "j"},
    {107, 284, 4, ItemKind::kText, "vecteur directeur"},
    {127, 20, 0, ItemKind::kText,
     "* L'                      de la droite (AB) est l'ordonnée du point de (AB)"},
    {127, 52, 4, ItemKind::kText, "ordonnée à l'origine"},
    {142, 20, 0, ItemKind::kText, "  qui a pour abscisse 0 ."},
    {162, 20, 0, ItemKind::kText, "* Si c est l'ordonnée à l'origine de la droite (AB) alors l'"},
    {162, 500, 4, ItemKind::kText, "équation réduite"},
    {175, 280, 1, ItemKind::kDeltaY},
    {179, 272, 0, ItemKind::kText, "__"},
    {182, 20, 0, ItemKind::kText, "  de la droite (AB) est :  y =     x + c "},
    {189, 280, 14, ItemKind::kDeltaX},
    {217, 320, 14, ItemKind::kDeltaX},
    {217, 340, 14, ItemKind::kText, "= 6"},
    {217, 420, 1, ItemKind::kDeltaY},
    {217, 440, 1, ItemKind::kText, "= -4"},
    {229, 123, 0, ItemKind::kSmall, "A"},
    {242, 280, 4, ItemKind::kText, "coefficient directeur : "},
    {242, 484, 0, ItemKind::kNegFraction, "2", "3"},
    {267, 280, 4, ItemKind::kText, "ordonnée à l'origine  : "},
    {267, 480, 0, ItemKind::kText, "+1"},
    {273, 213, 0, ItemKind::kSmall, "B"},
    {292, 280, 4, ItemKind::kText, "équation réduite      :"},
    {292, 476, 0, ItemKind::kText, "y =    x + 1"},
    {292, 518, 0, ItemKind::kNegFraction, "2", "3"},
};

// Page 2: the slope relates the variations; example 2 finds the intercept
// by moving from A to the point C of abscissa 0.
static const PageItem kPage2[] = {
    {6, 210, 4, ItemKind::kTitle, "Equation réduite. (suite)"},
    {60, 20, 0, ItemKind::kText, "* Si m est le coefficient directeur de la droite (AB) alors :"},
    {90, 220, 0, ItemKind::kText, "    = m . "},
    {90, 230, 1, ItemKind::kDeltaY},
    {90, 305, 14, ItemKind::kDeltaX},
    {138, 268, 0, ItemKind::kText, "variation d'abscisse entre A et C :    ."},
    {138, 560, 5, ItemKind::kDeltaX},
    {138, 565, 5, ItemKind::kText, "' "},
    {153, 123, 0, ItemKind::kSmall, "A"},
    {153, 268, 0, ItemKind::kText, "variation d'ordonnée entre A et C :    ."},
    {153, 560, 9, ItemKind::kDeltaY},
    {153, 565, 9, ItemKind::kText, "' "},
    {165, 182, 9, ItemKind::kSmall, "C"},
    {168, 300, 14, ItemKind::kDeltaX},
    {168, 320, 14, ItemKind::kText, "= 5"},
    {168, 400, 1, ItemKind::kDeltaY},
    {168, 420, 1, ItemKind::kText, "= -3"},
    {168, 500, 5, ItemKind::kDeltaX},
    {168, 505, 5, ItemKind::kText, "' = 3"},
    {185, 200, 0, ItemKind::kSmall, "B"},
    {185, 280, 4, ItemKind::kText, "coefficient directeur : "},
    {185, 484, 0, ItemKind::kNegFraction, "3", "5"},
    {198, 397, 0, ItemKind::kText, "."},
    {200, 270, 0, ItemKind::kText, "or        =            donc      ="},
    {200, 320, 9, ItemKind::kDeltaY},
    {200, 325, 9, ItemKind::kText, "' "},
    {200, 384, 0, ItemKind::kNegFraction, "3", "5"},
    {200, 417, 5, ItemKind::kDeltaX},
    {200, 422, 5, ItemKind::kText, "' "},
    {200, 510, 9, ItemKind::kDeltaY},
    {200, 515, 9, ItemKind::kText, "' "},
    {200, 564, 0, ItemKind::kNegFraction, "9", "5"},
    {220, 280, 4, ItemKind::kText, "ordonnée à l'origine  : "},
    {220, 475, 0, ItemKind::kText, "3     ="},
    {220, 500, 0, ItemKind::kNegFraction, "9", "5"},
    {220, 550, 0, ItemKind::kFraction, "6", "5"},
    {245, 280, 4, ItemKind::kText, "équation réduite      :"},
    {245, 475, 0, ItemKind::kText, "y =     x + "},
    {245, 520, 0, ItemKind::kNegFraction, "3", "5"},
    {245, 570, 0, ItemKind::kFraction, "6", "5"},
};

// Page 3: direction vectors and slope from a cartesian equation; example 1,
// -x+4y-5 = 0. The circumflex of "meme" is a separate "^".
static const PageItem kPage3[] = {
    {6, 210, 4, ItemKind::kTitle, "Equation cartésienne."},
    {45, 20, 0, ItemKind::kText,
     "   Si             est une                      d'une droite (D) alors:"},
    {45, 52, 4, ItemKind::kText, "  ax+by+c = 0         équation cartésienne "},
    {65, 30, 0, ItemKind::kText,
     "* Le vecteur          est un                   de la droite (D), "},
    {65, 134, 14, ItemKind::kText, "b"},
    {65, 144, 14, ItemKind::kVector, "i"},
    {65, 154, 1, ItemKind::kText, "  a"},
    {65, 158, 1, ItemKind::kText, "-"},
    {65, 184, 1, ItemKind::kVector, "j"},
    {65, 262, 4, ItemKind::kText, "vecteur directeur"},
    {82, 158, 0, ItemKind::kText, "^"},
    {85, 30, 0, ItemKind::kText, "  il en est de meme pour le vecteur      +    ."},
    {85, 326, 14, ItemKind::kText, "-b"},
    {85, 344, 14, ItemKind::kVector, "i"},
    {85, 354, 1, ItemKind::kText, "  a"},
    {85, 384, 1, ItemKind::kVector, "j"},
    {102, 490, 1, ItemKind::kText, "-a"},
    {103, 492, 0, ItemKind::kText, "__"},
    {105, 30, 4, ItemKind::kText, "              coefficient directeur "},
    {105, 30, 0, ItemKind::kText, "* Si b = 0 le                       de la droite (D) est    ."},
    {105, 80, 0, ItemKind::kNotEqual},
    {111, 490, 14, ItemKind::kText, " b"},
    {125, 30, 0, ItemKind::kText,
     "* Si b = 0, alors      est un vecteur directeur de la droite (D)."},
    {125, 184, 1, ItemKind::kVector, "j"},
    {180, 290, 0, ItemKind::kText, "(D) a pour équation cartésienne : "},
    {180, 290, 4, ItemKind::kText, "           équation cartésienne  "},
    {190, 228, 0, ItemKind::kText, "(D)"},
    {196, 380, 0, ItemKind::kText, "-x+4y-5 = 0 "},
    {205, 150, 0, ItemKind::kSmall, "A"},
    {212, 290, 0, ItemKind::kText, "(D) passe par le point A(-1;+1) ."},
    {230, 300, 4, ItemKind::kText, "vecteur directeur     :"},
    {230, 496, 14, ItemKind::kText, " 4 "},
    {230, 514, 14, ItemKind::kVector, "i"},
    {230, 530, 0, ItemKind::kText, "+"},
    {230, 544, 1, ItemKind::kVector, "j"},
    {248, 300, 4, ItemKind::kText, "coefficient directeur :"},
    {248, 500, 0, ItemKind::kText, "0,25"},
    {266, 300, 4, ItemKind::kText, "ordonnée à l'origine  :"},
    {266, 500, 0, ItemKind::kText, "1,25"},
};

// Page 4: example 2, the vertical line x - 3 = 0 (no slope, no intercept);
// example 3, the horizontal line y + 2 = 0.
static const PageItem kPage4[] = {
    {6, 190, 4, ItemKind::kTitle, "Equation cartésienne. (suite)"},
    {62, 220, 0, ItemKind::kText, "(D)"},
    {70, 290, 0, ItemKind::kText, "(D) a pour équation cartésienne : "},
    {70, 290, 4, ItemKind::kText, "           équation cartésienne  "},
    {86, 380, 0, ItemKind::kText, "   x - 3 = 0 "},
    {102, 290, 0, ItemKind::kText, "(D) passe par le point A(3;0) ."},
    {115, 225, 0, ItemKind::kSmall, "A"},
    {120, 300, 4, ItemKind::kText, "vecteur directeur     :"},
    {120, 504, 1, ItemKind::kVector, "j"},
    {138, 300, 4, ItemKind::kText, "coefficient directeur :"},
    {138, 490, 0, ItemKind::kText, "inexistant"},
    {156, 300, 4, ItemKind::kText, "ordonnée à l'origine  :"},
    {156, 490, 0, ItemKind::kText, "inexistante"},
    {210, 290, 0, ItemKind::kText, "(D) a pour équation cartésienne : "},
    {210, 290, 4, ItemKind::kText, "           équation cartésienne  "},
    {226, 380, 0, ItemKind::kText, "  y + 2 = 0 "},
    {242, 290, 0, ItemKind::kText, "(D) passe par le point A(0;-2) ."},
    {260, 300, 4, ItemKind::kText, "vecteur directeur     :"},
    {260, 514, 14, ItemKind::kVector, "i"},
    {267, 167, 0, ItemKind::kSmall, "A"},
    {268, 228, 0, ItemKind::kText, "(D)"},
    {278, 300, 4, ItemKind::kText, "coefficient directeur :"},
    {278, 500, 0, ItemKind::kText, "  0"},
    {296, 300, 4, ItemKind::kText, "ordonnée à l'origine  :"},
    {296, 500, 0, ItemKind::kText, " -2"},
};

// Page 5: parallel lines share a direction vector or a slope; example 1, two
// vertical lines; example 2, (AB) and (CD) with equal slopes.
static const PageItem kPage5[] = {
    {3, 190, 4, ItemKind::kTitle, "Droites parallèles."},
    {33, 20, 0, ItemKind::kText,
     "* Une condition nécessaire et suffisante pour que deux droites soient"},
    {48, 20, 4, ItemKind::kText, "                                           ^"},
    {39, 540, 4, ItemKind::kVectorMark, nullptr, nullptr, 549, 43},  // over the letter at (544, 50)
    {51, 20, 0, ItemKind::kText,
     "  parallèles est que ces droites aient le meme vecteur directeur  "},
    {51, 20, 4, ItemKind::kText,
     "                                          meme vecteur directeur "},
    {51, 544, 4, ItemKind::kText, "j"},
    {66, 20, 4, ItemKind::kText, "                        ^"},
    {69, 20, 0, ItemKind::kText, "  ou qu'elles aient le meme coefficient directeur."},
    {69, 20, 4, ItemKind::kText, "  ou                   meme coefficient directeur"},
    {89, 145, 0, ItemKind::kText, "(D'"},
    {89, 164, 0, ItemKind::kText, ")"},
    {89, 220, 0, ItemKind::kText, "(D)"},
    {97, 290, 0, ItemKind::kText, "(D) a pour équation cartésienne : "},
    {113, 380, 0, ItemKind::kText, "   x - 3 = 0 "},
    {129, 290, 0, ItemKind::kText, "(D' a pour équation cartésienne :"},
    {129, 309, 0, ItemKind::kText, ")"},
    {145, 380, 0, ItemKind::kText, "   x + 2 = 0 "},
    {161, 265, 0, ItemKind::kText, "(D) et (D' ont pour vecteur directeur  . "},
    {161, 340, 0, ItemKind::kText, ")"},
    {161, 569, 1, ItemKind::kVector, "j"},
    {177, 290, 0, ItemKind::kText, "(D) et (D' sont parallèles. "},
    {177, 365, 0, ItemKind::kText, ")"},
    {221, 290, 0, ItemKind::kText, "A(0;4)  B(3;2)     C(4;-4)  D(-2;0) "},
    {222, 170, 0, ItemKind::kSmall, "A"},
    {239, 455, 5, ItemKind::kText, "'"},
    {239, 530, 11, ItemKind::kText, "'"},
    {241, 290, 14, ItemKind::kDeltaX},
    {241, 310, 14, ItemKind::kText, "= 3"},
    {241, 360, 1, ItemKind::kDeltaY},
    {241, 378, 1, ItemKind::kText, "= -2"},
    {241, 450, 5, ItemKind::kDeltaX},
    {241, 470, 5, ItemKind::kText, "= -6"},
    {241, 525, 11, ItemKind::kDeltaY},
    {241, 545, 11, ItemKind::kText, "= 4"},
    {244, 215, 0, ItemKind::kSmall, "B"},
    {257, 543, 1, ItemKind::kText, "-2"},
    {258, 148, 0, ItemKind::kSmall, "D"},
    {258, 544, 0, ItemKind::kText, "__"},
    {261, 290, 0, ItemKind::kText, "Coefficient directeur de (AB) : "},
    {267, 550, 14, ItemKind::kText, "3"},
    {282, 550, 11, ItemKind::kText, "4"},
    {283, 544, 0, ItemKind::kText, "__"},
    {286, 290, 0, ItemKind::kText, "Coefficient directeur de (CD) : "},
    {292, 543, 5, ItemKind::kText, "-6"},
    {302, 238, 0, ItemKind::kSmall, "C"},
    {302, 528, 0, ItemKind::kText, "-2"},
    {302, 575, 0, ItemKind::kText, "4"},
    {303, 529, 0, ItemKind::kText, "__"},
    {303, 569, 0, ItemKind::kText, "__"},
    {306, 265, 0, ItemKind::kText, "(AB) et (CD) sont parallèles car    ="},
    {312, 535, 0, ItemKind::kText, "3"},
    {312, 568, 0, ItemKind::kText, "-6"},
};

// Page 6: parallel lines from cartesian equations, ab' - ba' = 0; example 3.
static const PageItem kPage6[] = {
    {10, 160, 4, ItemKind::kTitle, "Droites parallèles. (Suite)"},
    {56, 20, 0, ItemKind::kText,
     "* Deux droites D et D' d'équations cartésiennes ax + by + c = 0  et"},
    {56, 20, 4, ItemKind::kText, "               D et D'"},
    {74, 20, 0, ItemKind::kText,
     "  a'x + b'y + c'= 0  sont parallèles si et seulement si leurs vecteurs  "},
    {74, 20, 4, ItemKind::kText, "                     sont parallèles"},
    {80, 146, 0, ItemKind::kVectorMark, nullptr, nullptr, 155, 84},  // over the letter at (150, 91)
    {80, 192, 0, ItemKind::kVectorMark, nullptr, nullptr, 201, 84},  // over the letter at (196, 91)
    {80, 272, 0, ItemKind::kVectorMark, nullptr, nullptr, 281, 84},  // over the letter at (276, 91)
    {80, 319, 0, ItemKind::kVectorMark, nullptr, nullptr, 328, 84},  // over the letter at (323, 91)
    {92, 20, 0, ItemKind::kText, "  directeurs -b i + a j  et  -b'i + a'j  sont colinéaires;"},
    {110, 20, 0, ItemKind::kText, "  donc  "},
    {110, 20, 4, ItemKind::kText, "        si et seulement si :   "},
    {135, 20, 4, ItemKind::kText, "                        ab' - ba' = 0 "},
    {185, 290, 0, ItemKind::kText, "La droite (AB) a pour équation :"},
    {186, 170, 0, ItemKind::kSmall, "A"},
    {201, 290, 0, ItemKind::kText, "     -2 x - 3 y + 12 = 0 "},
    {201, 290, 1, ItemKind::kText, "     -2"},
    {201, 290, 14, ItemKind::kText, "          - 3"},
    {208, 215, 0, ItemKind::kSmall, "B"},
    {217, 290, 0, ItemKind::kText, "La droite (CD) a pour équation : "},
    {222, 148, 0, ItemKind::kSmall, "D"},
    {236, 290, 0, ItemKind::kText, "      4 x + 6 y + 8 = 0 "},
    {236, 290, 11, ItemKind::kText, "      4"},
    {236, 290, 5, ItemKind::kText, "            6"},
    {253, 290, 4, ItemKind::kText, "(AB) et (CD) sont parallèles car :"},
    {266, 238, 0, ItemKind::kSmall, "C"},
    {269, 290, 0, ItemKind::kText, " ( -2 )( 6 ) - ( -3 )( 4 ) = 0 ."},
    {269, 290, 1, ItemKind::kText, "   -2"},
    {269, 290, 14, ItemKind::kText, "                 -3"},
    {269, 290, 11, ItemKind::kText, "                       4"},
    {269, 290, 5, ItemKind::kText, "         6"},
};

// Page 7: perpendicular lines from reduced equations, m.m' = -1; example 1.
static const PageItem kPage7[] = {
    {10, 160, 4, ItemKind::kTitle, "Droites perpendiculaires."},
    {43, 20, 0, ItemKind::kText, "  Si le repère est orthonormal :"},
    {63, 20, 0, ItemKind::kText,
     "* Deux droites D et D' ( non parallèles à l'axe des ordonnées du repère )"},
    {63, 20, 4, ItemKind::kText, "               D et D'"},
    {81, 20, 0, ItemKind::kText,
     "  d'équations    y = m x + p    et   y = m'x + p'  sont perpendiculaires "},
    {81, 20, 4, ItemKind::kText,
     "                                                   sont perpendiculaires"},
    {99, 20, 0, ItemKind::kText,
     "  si et seulement si  le produit  m.m' de leurs coefficients directeurs est "},
    {99, 20, 4, ItemKind::kText, "  si et seulement si    "},
    {117, 20, 0, ItemKind::kText, "  égal à -1. "},
    {142, 20, 4, ItemKind::kText, "                          m.m' = -1 "},
    {195, 290, 0, ItemKind::kText, "La droite (AB) a pour équation :"},
    {196, 170, 0, ItemKind::kSmall, "A"},
    {208, 290, 1, ItemKind::kText, "          - 2"},
    {209, 290, 0, ItemKind::kText, "            _"},
    {211, 290, 0, ItemKind::kText, "      y =     x + 4 "},
    {216, 213, 0, ItemKind::kSmall, "B"},
    {218, 290, 14, ItemKind::kText, "            3"},
    {227, 290, 0, ItemKind::kText, "La droite (CD) a pour équation : "},
    {232, 198, 0, ItemKind::kSmall, "D"},
    {243, 290, 11, ItemKind::kText, "            3"},
    {244, 290, 0, ItemKind::kText, "            _"},
    {246, 290, 0, ItemKind::kText, "      y =     x - 3 "},
    {253, 290, 5, ItemKind::kText, "            2"},
    {263, 270, 4, ItemKind::kText, "(AB) et (CD) sont perpendiculaires car :"},
    {275, 175, 0, ItemKind::kSmall, "C"},
    {276, 290, 1, ItemKind::kText, "           -2"},
    {276, 290, 11, ItemKind::kText, "                3"},
    {277, 290, 0, ItemKind::kText, "            _   _"},
    {279, 290, 0, ItemKind::kText, "              .   "},
    {281, 290, 0, ItemKind::kText, "                   = -1"},
    {286, 290, 14, ItemKind::kText, "            3"},
    {286, 290, 5, ItemKind::kText, "                2"},
};

// Page 8: perpendicular lines from cartesian equations, a.a' + b.b' = 0;
// example 2, on the figure of page 7.
static const PageItem kPage8[] = {
    {10, 160, 4, ItemKind::kTitle, "Droites perpendiculaires. (Suite)"},
    {43, 20, 0, ItemKind::kText, "  Si le repère est orthonormal :"},
    {63, 20, 0, ItemKind::kText,
     "* Deux droites D et D' d'équations cartésiennes ax + by + c = 0  et"},
    {63, 20, 4, ItemKind::kText, "               D et D'"},
    {81, 20, 0, ItemKind::kText,
     "  a'x + b'y + c'= 0  sont perpendiculaires si et seulement si leurs vecteurs  "},
    {81, 20, 4, ItemKind::kText, "                     sont perpendiculaires"},
    {87, 146, 0, ItemKind::kVectorMark, nullptr, nullptr, 155, 91},  // over the letter at (150, 98)
    {87, 192, 0, ItemKind::kVectorMark, nullptr, nullptr, 201, 91},  // over the letter at (196, 98)
    {87, 272, 0, ItemKind::kVectorMark, nullptr, nullptr, 281, 91},  // over the letter at (276, 98)
    {87, 319, 0, ItemKind::kVectorMark, nullptr, nullptr, 328, 91},  // over the letter at (323, 98)
    {99, 20, 0, ItemKind::kText, "  directeurs -b i + a j  et  -b'i + a'j  sont orthogonaux;"},
    {117, 20, 0, ItemKind::kText, "  donc  "},
    {117, 20, 4, ItemKind::kText, "        si et seulement si :   "},
    {142, 20, 4, ItemKind::kText, "                        a.a' +  b.b' = 0 "},
    {195, 290, 0, ItemKind::kText, "La droite (AB) a pour équation :"},
    {196, 170, 0, ItemKind::kSmall, "A"},
    {211, 290, 0, ItemKind::kText, "     -2 x - 3 y + 12 = 0 "},
    {211, 290, 1, ItemKind::kText, "     -2"},
    {211, 290, 14, ItemKind::kText, "          - 3"},
    {216, 213, 0, ItemKind::kSmall, "B"},
    {227, 290, 0, ItemKind::kText, "La droite (CD) a pour équation : "},
    {232, 198, 0, ItemKind::kSmall, "D"},
    {246, 290, 0, ItemKind::kText, "      3 x     y - 6 = 0 "},
    {246, 290, 11, ItemKind::kText, "      3"},
    {246, 290, 5, ItemKind::kText, "          - 2"},
    {263, 270, 4, ItemKind::kText, "(AB) et (CD) sont perpendiculaires car :"},
    {275, 175, 0, ItemKind::kSmall, "C"},
    {279, 290, 0, ItemKind::kText, " ( -2 )( 3 ) + ( -3 )( -2 ) = 0 ."},
    {279, 290, 1, ItemKind::kText, "   -2"},
    {279, 290, 14, ItemKind::kText, "                 -3"},
    {279, 290, 11, ItemKind::kText, "         3"},
    {279, 290, 5, ItemKind::kText, "                       -2"},
};

// Page 1: example 1 in the box of rows 202..322.
void CoursePage1() {
  DrawPageBackground();
  DrawPageItems(kPage1, -32768, 201);

  DrawExampleBox(202, 322, 1);
  TextArea(207, 317);
  DrawMiniPlane(207);
  SetColor(0);
  Line(100, 214, 250, 288);  // (AB): y = -(2/3)x + 1
  SetColor(14);              // Δx from A to (3, 3)
  Arrow(131, 229, 220, 229, 215, 226, 215, 232);
  SetColor(1);  // Δy down to B, heads first
  Line(217, 270, 220, 273);
  Line(223, 270, 220, 273);
  Line(220, 229, 220, 273);
  DrawMiniPlaneUnitVectors(207);
  DrawPageItems(kPage1, 202, 322);

  DrawCourseFooter(1);
}

// Page 2: example 2 in the box of rows 125..270; its unit vectors stay
// under the figure.
void CoursePage2() {
  DrawPageBackground();
  DrawPageItems(kPage2, -32768, 124);

  DrawExampleBox(125, 270, 2);
  TextArea(130, 265);
  DrawMiniPlane(130);
  SetColor(0);
  Line(100, 139, 250, 205);  // (AB)
  SetColor(14);              // Δx from A
  Arrow(130, 152, 205, 152, 201, 150, 201, 154);
  SetColor(1);  // Δy down to B
  Arrow(205, 152, 205, 185, 202, 182, 208, 182);
  SetColor(9);  // Δy' down to C
  Arrow(175, 152, 175, 172, 172, 169, 178, 169);
  SetColor(5);  // Δx' from A to the axis
  Arrow(130, 141, 175, 141, 172, 139, 172, 143);
  DrawPageItems(kPage2, 125, 270);

  DrawCourseFooter(2);
}

// Page 3: example 1 in the box of rows 165..285.
void CoursePage3() {
  DrawPageBackground();
  DrawPageItems(kPage3, -32768, 164);

  DrawExampleBox(165, 285, 1);
  TextArea(170, 280);
  DrawMiniPlane(170);
  SetColor(0);
  Line(100, 225, 250, 198);  // (D): -x+4y-5 = 0
  SetColor(14);              // 4 i from A
  Arrow(161, 214, 220, 214, 217, 211, 217, 217);
  SetColor(1);  // then j
  Arrow(220, 214, 220, 203, 217, 206, 223, 206);
  DrawMiniPlaneUnitVectors(170);
  DrawPageItems(kPage3, 165, 285);

  DrawCourseFooter(3);
}

// Page 4: examples 2 and 3 in the boxes of rows 55..175 and 195..315.
void CoursePage4() {
  DrawPageBackground();
  DrawPageItems(kPage4, -32768, 54);

  DrawExampleBox(55, 175, 2);
  TextArea(60, 170);
  DrawMiniPlane(60);
  SetColor(0);
  Line(220, 60, 220, 170);  // x - 3 = 0
  SetColor(1);              // j at A
  Arrow(220, 115, 220, 104, 217, 107, 223, 107);
  DrawMiniPlaneUnitVectors(60);
  DrawPageItems(kPage4, 55, 175);

  DrawExampleBox(195, 315, 3);
  TextArea(200, 310);
  DrawMiniPlane(200);
  SetColor(0);
  Line(100, 277, 250, 277);  // y + 2 = 0
  SetColor(14);              // i at A
  Arrow(175, 277, 190, 277, 187, 274, 187, 280);
  DrawMiniPlaneUnitVectors(200);
  DrawPageItems(kPage4, 195, 315);

  DrawCourseFooter(4);
}

// Page 5: examples 1 and 2 in the boxes of rows 82..202 and 206..326.
void CoursePage5() {
  DrawPageBackground();
  DrawPageItems(kPage5, -32768, 81);

  DrawExampleBox(82, 202, 1);
  TextArea(87, 197);
  DrawMiniPlane(87);
  SetColor(0);
  Line(220, 87, 220, 197);  // (D): x - 3 = 0
  Line(145, 87, 145, 197);  // (D'): x + 2 = 0
  SetColor(1);              // j on each line
  Arrow(220, 142, 220, 131, 217, 134, 223, 134);
  Arrow(145, 142, 145, 131, 142, 134, 148, 134);
  DrawMiniPlaneUnitVectors(87);
  DrawPageItems(kPage5, 82, 202);

  DrawExampleBox(206, 326, 2);
  TextArea(211, 321);
  DrawMiniPlane(211);
  SetColor(0);
  Line(152, 211, 250, 259);  // (AB)
  Line(100, 244, 250, 317);  // (CD)
  SetColor(14);              // Δx from A
  Arrow(175, 222, 220, 222, 217, 218, 217, 225);
  SetColor(1);  // Δy down to B
  Arrow(220, 222, 220, 244, 217, 241, 223, 241);
  SetColor(5);  // Δx' from C leftwards, heads drawn from the point
  Line(235, 310, 145, 310);
  Line(145, 310, 148, 307);
  Line(145, 310, 148, 313);
  SetColor(11);  // Δy' up to D
  Arrow(145, 310, 145, 266, 142, 269, 148, 269);
  DrawMiniPlaneUnitVectors(211);
  DrawPageItems(kPage5, 206, 326);

  DrawCourseFooter(5);
}

// Page 6: the framed condition, then example 3 in the box of rows 170..290.
void CoursePage6() {
  DrawPageBackground();
  DrawPageItems(kPage6, -32768, 169);
  SetColor(0);
  Rectangle(200, 128, 325, 148);

  DrawExampleBox(170, 290, 3);
  TextArea(175, 285);
  DrawMiniPlane(175);
  SetColor(0);
  Line(152, 175, 250, 223);  // (AB)
  Line(100, 208, 250, 281);  // (CD)
  SetColor(14);
  Arrow(175, 186, 220, 186, 217, 182, 217, 189);
  SetColor(1);
  Arrow(220, 186, 220, 208, 217, 205, 223, 205);
  SetColor(5);
  Line(235, 274, 145, 274);
  Line(145, 274, 148, 271);
  Line(145, 274, 148, 277);
  SetColor(11);
  Arrow(145, 274, 145, 230, 142, 233, 148, 233);
  DrawMiniPlaneUnitVectors(175);
  DrawPageItems(kPage6, 170, 290);

  DrawCourseFooter(6);
}

namespace {

// The example of pages 7 and 8 in the box of rows 180..300: (AB) and its
// perpendicular (CD), with the variations of each.
void PerpendicularExample(int number) {
  DrawExampleBox(180, 300, number);
  TextArea(185, 295);
  DrawMiniPlane(185);
  SetColor(0);
  Line(152, 185, 250, 233);  // (AB)
  Line(155, 295, 250, 190);  // (CD)
  SetColor(14);
  Arrow(175, 196, 220, 196, 217, 192, 217, 199);
  SetColor(1);
  Arrow(220, 196, 220, 218, 217, 215, 223, 215);
  SetColor(5);
  Arrow(175, 273, 205, 273, 202, 270, 202, 276);
  SetColor(11);
  Arrow(205, 273, 205, 240, 202, 243, 208, 243);
  DrawMiniPlaneUnitVectors(185);
}

}  // namespace

// Page 7: the framed condition, then example 1.
void CoursePage7() {
  DrawPageBackground();
  DrawPageItems(kPage7, -32768, 179);
  SetColor(0);
  Rectangle(200, 135, 325, 155);

  PerpendicularExample(1);
  DrawPageItems(kPage7, 180, 300);

  DrawCourseFooter(7);
}

// Page 8: the framed condition (a wider frame), then example 2 on the
// figure of page 7.
void CoursePage8() {
  DrawPageBackground();
  DrawPageItems(kPage8, -32768, 179);
  SetColor(0);
  Rectangle(200, 135, 350, 155);

  PerpendicularExample(2);
  DrawPageItems(kPage8, 180, 300);

  DrawCourseFooter(8);
}

std::string SpokenLinesPage(int index) {
  switch (index) {
    case 0:
      return SpokenPageItems(kPage1);
    case 1:
      return SpokenPageItems(kPage2);
    case 2:
      return SpokenPageItems(kPage3);
    case 3:
      return SpokenPageItems(kPage4);
    case 4:
      return SpokenPageItems(kPage5);
    case 5:
      return SpokenPageItems(kPage6);
    case 6:
      return SpokenPageItems(kPage7);
    case 7:
      return SpokenPageItems(kPage8);
    default:
      return "";
  }
}
