// The typed answer of the exercises where the pupil types the reduced
// equation of a line (items 1, 3 and 4): the yellow answer box, the expected
// line (its judging, its drawing, its equation) and the three tries of one
// exercise, each family showing a wrong answer its own way.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "exercises/common/pupil_line.h"
#include "plane/answer.h"
#include "platform/bgi.h"
#include "results/scorebook.h"

// The answer box and where the editor writes in it.
inline constexpr int kAnswerBoxLeft = 10, kAnswerBoxTop = 12;
inline constexpr int kAnswerBoxRight = 210, kAnswerBoxBottom = 60;
inline constexpr int kAnswerX = 20, kAnswerY = 30;

// The answer box emptied: yellow, outlined in colour 1. Leaves colour 1 and
// the yellow fill.
void DrawEmptyAnswerBox();

// The expected line of one exercise: through (pointX, pointY) with slope
// slopeNum/slopeDen (the sign of either); slopeDen 0 is the vertical line
// x = pointX.
struct ExpectedLine {
  int slopeNum = 1, slopeDen = 1;
  int pointX = 0, pointY = 0;
};

// The numerator of the line's intercept over slopeDen.
int InterceptNumerator(const ExpectedLine& line);

// Whether a typed answer is the line: "y=" with the same slope and
// intercept as exact values (4/6 is 2/3) for a slanted or horizontal line;
// "x=" and the abscissa for a vertical one.
bool TypedAnswerRight(const ExpectedLine& line, const PupilAnswer& answer);

// The line in `colour` in the write mode in force: a slope line, or the
// vertical line from row 1 to row 439.
void DrawLineThrough(const ExpectedLine& line, int colour, int ox, int oy);

// The line's equation, both fractions reduced, in the emptied answer box,
// in the colour and font in force (the 8x8 font at size 2).
void WriteExpectedEquation(const ExpectedLine& line);

// The line's equation in words, both fractions reduced: "y égale moins
// trois quarts x plus 2", "x égale moins 4".
std::string SpokenLine(const ExpectedLine& line);

// A typed answer in words, as typed: "y égale 2 sur 4 x plus 1".
std::string SpokenPupilAnswer(const PupilAnswer& answer);

// The counters of one score book row, by reference.
struct TypedAnswerCounters {
  int16_t (&exercises)[kMaxLevels];
  int16_t (&attempts)[kMaxLevels];
  int16_t& attemptsTotal;
  int16_t& successesTotal;
  int16_t (&successes)[kMaxLevels];
};

// The expected line's equation as the results write it: "y=2/3x-1", "x=4".
std::string ExpectedEquationText(const ExpectedLine& line);

// One exercise's tries and what its family does around them.
struct TypedAnswerTries {
  ExpectedLine line;
  int level = 0;
  // What the results say of each judged answer: the family, the number of
  // the exercise at its level, and the question in words.
  int topic = 0;
  int exercise = 1;
  std::string question;
  // Before each opening of the editor; may be empty.
  std::function<void()> beforeEdit;
  // After each return of the editor, Esc included, once the box is kept;
  // may be empty.
  std::function<void()> afterEdit;
  // A wrong answer shown until a key, which it returns.
  std::function<uint8_t(const PupilAnswer&)> showWrong;
};

struct TypedAnswerOutcome {
  bool right = false;
  uint8_t lastKey = 0;  // 27 after Esc in the editor or at a wrong answer
  PupilAnswer answer;   // the last answer judged
};

// Up to three answers: the editor in the answer box at (kAnswerX,
// kAnswerY) with `cells`, the box as typed kept in `box`, the answer read
// and judged against the line (and told to the results), a wrong one shown
// with showWrong. Ends at a right answer, at the third wrong one, or at Esc.
// Every return of the editor, Esc included, counts an attempt at `level`, a
// right answer a success too.
TypedAnswerOutcome PlayTypedAnswerTries(const TypedAnswerTries& tries, AnswerCells& cells,
                                        Image& box, TypedAnswerCounters& counters);
