// The typed answer of the exercises where the pupil types the reduced
// equation of a line (items 1, 3 and 4): the yellow answer box, the expected
// line (its judging, its drawing, its equation) and the three tries of one
// exercise, each family showing a wrong answer its own way; and the series
// of items 3 and 4, whose screen, outcome and page turns are the same, each
// family giving its figures.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "exercises/common/correction.h"
#include "exercises/common/pupil_line.h"
#include "exercises/common/teaching.h"
#include "plane/answer.h"
#include "platform/bgi.h"
#include "results/scorebook.h"
#include "ui/state.h"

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

// The expected line's equation as the results write it: "y=2/3x-1", "x=4".
std::string ExpectedEquationText(const ExpectedLine& line);

// The help of one exercise's tries: the hints F1 gives, one step a press,
// while the answer is typed and at the wait after a wrong answer, and what
// went wrong with that answer, shown in a note during that wait. A hint
// counts in the row's hints, never as a try.
class TypedAnswerHelp {
 public:
  TypedAnswerHelp(HintSteps hints, ScoreRow& row) : hints_(std::move(hints)), row_(row) {}

  bool HasHints() const { return !hints_.Empty(); }
  // F1 in the editor: the next step in a note at the top of the plane,
  // until a key waits.
  void HintWhileTyping();
  // The wait after FAUX, on the page shown: the diagnosis in a note just
  // above the bar, until a key other than F1, each F1 giving the next hint
  // meanwhile. `keys` are offered (F1 too when there are hints); with
  // `flush` the buffer is emptied before and after. Returns the key's first
  // code (0 for another extended key). Leaves the 8x8 font at size 1.
  uint8_t WaitAfterWrong(KeySet keys, bool flush);

  // The sentence of the last wrong answer ("" for none).
  const std::string& Diagnosis() const { return diagnosis_; }
  void SetDiagnosis(std::string sentence) { diagnosis_ = std::move(sentence); }
  // The hints used since the last judged answer, then none.
  int TakeHints() { return hints_.TakeForAnswer(); }

 private:
  HintSteps hints_;
  ScoreRow& row_;
  std::string diagnosis_;
};

// The wait once an exercise is over (JUSTE or REPONSE shown): until a key
// other than F1, each F1 opening the worked correction (when `correction`
// is given) and coming back to this wait. `keys` are offered (F1 too when
// there is a correction); with `flush` the buffer is emptied before and
// after. Returns the key's first code (0 for another extended key).
uint8_t WaitAfterOutcome(KeySet keys, bool flush, const std::function<Correction()>& correction);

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
  // A wrong answer shown until a key, which it returns; its wait is the
  // help's WaitAfterWrong, which shows the diagnosis.
  std::function<uint8_t(const PupilAnswer&, TypedAnswerHelp&)> showWrong;
  // What went wrong with a wrong answer, in one sentence; empty: the
  // sentence the typed lines share (DiagnoseTypedAnswer).
  std::function<std::string(const PupilAnswer&)> diagnose;
  // The steps of the exercise's hints (and in words, may be empty).
  std::vector<std::string> hints, hintsSaid;
};

struct TypedAnswerOutcome {
  bool right = false;
  uint8_t lastKey = 0;  // 27 after Esc in the editor or at a wrong answer
  PupilAnswer answer;   // the last answer judged
};

// Up to three answers: the editor in the answer box at (kAnswerX,
// kAnswerY) with `cells` (F1 there gives the next hint), the box as typed
// kept in `box`, the answer read and judged against the line, a wrong one
// diagnosed and shown with showWrong, each told to the results with its
// diagnosis and the hints used for it. Ends at a right answer, at the third
// wrong one, or at Esc.
// Every return of the editor, Esc included, counts an attempt at `level` in
// the family's score book row, a right answer a success too.
TypedAnswerOutcome PlayTypedAnswerTries(const TypedAnswerTries& tries, AnswerCells& cells,
                                        Image& box, ScoreRow& row);

// ---- the series of items 3 and 4 ----

// One exercise of the series: the expected line and what the family draws
// itself.
struct TypedAnswerExercise {
  int level = 0;
  ExpectedLine line;
  int topic = 0;         // the family, for the results
  std::string question;  // the question in words, for the results
  // The family's own part of the figure, over the grid and the axes, given
  // the origin pixel.
  std::function<void(int ox, int oy)> drawFigure;
  // The title line of the bottom bar; it leaves the 8x8 font at size 2.
  std::function<void()> writeTitle;
  // The question in words: the title, then the figure's values, one
  // sentence a line.
  std::string said;
  // What went wrong with a wrong answer; empty: the shared sentence.
  std::function<std::string(const PupilAnswer&)> diagnose;
  // The steps of the hints (and in words), and the worked correction.
  std::vector<std::string> hints, hintsSaid;
  std::function<Correction()> correction;
};

// The series from `page`, the drawing page on entry: the other page's work
// area cleared and the exercise palette; then exercises from nextExercise,
// each with its figure on both pages, up to three answers with their
// verdicts, the outcome and the final key, counted into `row` at the
// exercise's level, until Esc; then both work areas cleared. On return
// `page` names the next page to draw on.
void PlayTypedAnswerSeries(int16_t& page, int originX, int originY, ScoreRow& row,
                           const std::function<TypedAnswerExercise()>& nextExercise);

// What a family of the series makes of its figures: each one drawn at
// random for a level, and from a figure at its level the exercise's parts.
template <typename Figure>
struct TypedAnswerFigures {
  int topic;  // the family: its menu item and its score book row
  Figure (*randomFigure)(int level);
  ExpectedLine (*expectedLine)(const Figure& figure);
  std::string (*question)(const Figure& figure, int level);
  void (*drawFigure)(const Figure& figure, int level, int ox, int oy);
  void (*writeTitle)(const Figure& figure, int level);
  std::string (*said)(const Figure& figure, int level);
  // What went wrong with a wrong answer (null: the shared sentence).
  std::string (*diagnose)(const Figure& figure, int level, const PupilAnswer& answer) = nullptr;
  // The hints' steps, and their words (each null: none).
  std::vector<std::string> (*hints)(const Figure& figure, int level) = nullptr;
  std::vector<std::string> (*hintsSaid)(const Figure& figure, int level) = nullptr;
  // The worked correction (null: none).
  Correction (*correction)(const Figure& figure, int level) = nullptr;
};

// One exercise of the series from a figure at `level`.
template <typename Figure>
TypedAnswerExercise TypedAnswerExerciseOf(const TypedAnswerFigures<Figure>& figures,
                                          const Figure& figure, int level) {
  TypedAnswerExercise ex;
  ex.level = level;
  ex.line = figures.expectedLine(figure);
  ex.topic = figures.topic;
  ex.question = figures.question(figure, level);
  ex.drawFigure = [draw = figures.drawFigure, figure, level](int ox, int oy) {
    draw(figure, level, ox, oy);
  };
  ex.writeTitle = [write = figures.writeTitle, figure, level] { write(figure, level); };
  ex.said = figures.said(figure, level);
  if (figures.diagnose != nullptr)
    ex.diagnose = [diagnose = figures.diagnose, figure, level](const PupilAnswer& a) {
      return diagnose(figure, level, a);
    };
  if (figures.hints != nullptr) ex.hints = figures.hints(figure, level);
  if (figures.hintsSaid != nullptr) ex.hintsSaid = figures.hintsSaid(figure, level);
  if (figures.correction != nullptr)
    ex.correction = [correction = figures.correction, figure, level] {
      return correction(figure, level);
    };
  return ex;
}

// The family's series at shell.level from shell.page, on the plane of the
// shell's origin, counting into its row of `book`; shell.page then names the
// next page to draw on.
template <typename Figure>
void PlayTypedAnswerSeries(const TypedAnswerFigures<Figure>& figures, ShellState& shell,
                           ScoreBook& book) {
  const int level = shell.level;
  PlayTypedAnswerSeries(shell.page, shell.originX, shell.originY, book.rows[figures.topic],
                        [&figures, level] {
                          return TypedAnswerExerciseOf(figures, figures.randomFigure(level), level);
                        });
}
