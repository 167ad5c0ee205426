// The values of the plane in French words, as a teacher reads them aloud,
// for the screens' descriptions and announcements: numbers ("moins 5"),
// fractions (small ones by name, "trois quarts", "un demi"; larger ones as
// "5 sur 12"), equations ("y égale moins trois quarts x plus 2",
// "x égale moins 4"), points ("A de coordonnées 1 ; moins 5") and vectors,
// and the answer as it stands while it is typed.
#pragma once

#include <string>

#include "plane/answer.h"

// An integer in digits, a negative one after "moins": "moins 5".
std::string SpokenInteger(int n);

// num/den as said: reduced first (6/8 is "trois quarts"), den 1 an integer,
// numerators 1..9 over 2..10 by name ("cinq sixièmes"), others "5 sur 12";
// negative after "moins". den 0 is said as "num sur 0".
std::string SpokenFraction(int num, int den);

// A decimal number with a comma, as the screen shows it at the first
// level (1,5 -0,75): "1 virgule 5", "moins 0 virgule 75". `text` is the
// number as written.
std::string SpokenDecimal(const std::string& text);

// y = (mNum/mDen)x + pNum/pDen: "y égale moins trois quarts x plus 2",
// "y égale x", "y égale 3", "y égale moins x moins un demi". mDen 0 is the
// vertical line x = xVertical.
std::string SpokenReducedEquation(int mNum, int mDen, int pNum, int pDen, int xVertical = 0);

// x = n: "x égale moins 4".
std::string SpokenVerticalEquation(int n);

// a·x + b·y + c = 0: "2 x moins 3 y plus 3 égale 0", "moins x plus y égale 0".
std::string SpokenCartesianEquation(int a, int b, int c);

// "A de coordonnées 1 ; moins 5"; with an empty name "le point de
// coordonnées moins 2 ; 3".
std::string SpokenPoint(const std::string& name, int x, int y);
// The same with fractional coordinates.
std::string SpokenPoint(const std::string& name, int xNum, int xDen, int yNum, int yDen);

// A line steered by its vector (dx, dy) from the point (h, p): its
// equation, then the vector and the point, "y égale deux tiers x plus 1.
// Vecteur 3 ; 2, depuis le point de coordonnées 0 ; 1."; a null vector is
// said to draw no line.
std::string SpokenSteeredLine(int dx, int dy, int h, int p);

// "le vecteur u de coordonnées 2 ; moins 1" (name "u").
std::string SpokenVector(const std::string& name, int dx, int dy);

// The typed answer as the screen shows it after the last key: "y égale
// moins 3 sur" (a numerator over its bar), "y égale 2 x plus 1", "x égale";
// "rien" when nothing is typed.
std::string SpokenAnswer(const AnswerDraft& draft);

// A line of a screen's text as it is read: blanks collapsed, a bullet "* "
// dropped, the arrows named ("↑ ↓ → ←" is "flèche haut flèche bas ..."); a
// rule of signs alone ("=====") is "".
std::string SpokenText(const std::string& line);
