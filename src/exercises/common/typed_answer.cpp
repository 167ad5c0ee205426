/*
 * Runs the pupil's tries at typing a line's equation, and judges, draws and words that line. The
 * expected line is held as a point and a slope; InterceptNumerator derives its intercept over the
 * slope's own denominator, so the judging is given whole numbers. A zero slope denominator marks a
 * vertical line and is tested before the code here divides by it. PlayTypedAnswerTries reuses one
 * set of cells across the tries and updates the caller's counters.
 */
#include "exercises/common/typed_answer.h"

#include "plane/equations.h"
#include "plane/plane.h"
#include "plane/spoken.h"
#include "results/answers.h"

namespace {

constexpr int kTries = 3;

}  // namespace

void DrawEmptyAnswerBox() {
  SetColor(1);
  SetFillStyle(SolidFill, 14);
  Bar3D(kAnswerBoxLeft, kAnswerBoxTop, kAnswerBoxRight, kAnswerBoxBottom, 0, true);
}

int InterceptNumerator(const ExpectedLine& line) {
  // This is y - m x put over slopeDen: slope 2/3 through (3, 1) gives 3*1 - 2*3 = -3, and -3/3 is
  // the intercept -1.
  return line.slopeDen * line.pointY - line.slopeNum * line.pointX;
}

bool TypedAnswerRight(const ExpectedLine& line, const PupilAnswer& a) {
  if (line.slopeDen == 0) return a.leftSide == "x=" && a.mNum == line.pointX;
  return a.leftSide == "y=" && SameRational(a.mNum, a.mDen, line.slopeNum, line.slopeDen) &&
         SameRational(a.pNum, a.pDen, InterceptNumerator(line), line.slopeDen);
}

void DrawLineThrough(const ExpectedLine& line, int colour, int ox, int oy) {
  if (line.slopeDen == 0) {
    SetColor(colour);
    Line(ox + 20 * line.pointX, 1, ox + 20 * line.pointX, 439);
  } else {
    DrawSlopeLine(line.slopeNum, line.slopeDen,
                  static_cast<double>(InterceptNumerator(line)) / line.slopeDen, colour, ox, oy);
  }
}

void WriteExpectedEquation(const ExpectedLine& line) {
  if (line.slopeDen == 0) {
    WriteVerticalEquation(line.pointX, 50, 14);
    return;
  }
  // Working copies, because ReduceFraction changes its arguments in place.
  int mNum = line.slopeNum, mDen = line.slopeDen;
  int pNum = InterceptNumerator(line), pDen = line.slopeDen;
  ReduceFraction(mNum, mDen);
  ReduceFraction(pNum, pDen);
  WriteReducedEquation(mNum, mDen, pNum, pDen, 0, 20, 14);
}

std::string ExpectedEquationText(const ExpectedLine& line) {
  return LineThroughText(line.slopeNum, line.slopeDen, line.pointX, line.pointY);
}

std::string SpokenLine(const ExpectedLine& line) {
  if (line.slopeDen == 0) return SpokenVerticalEquation(line.pointX);
  return SpokenReducedEquation(line.slopeNum, line.slopeDen, InterceptNumerator(line),
                               line.slopeDen);
}

std::string SpokenPupilAnswer(const PupilAnswer& a) {
  if (a.leftSide == "x=") return SpokenVerticalEquation(a.mNum);
  return SpokenReducedEquation(a.mNum, a.mDen, a.pNum, a.pDen);
}

TypedAnswerOutcome PlayTypedAnswerTries(const TypedAnswerTries& tries, AnswerCells& cells,
                                        Image& box, TypedAnswerCounters& counters) {
  TypedAnswerOutcome outcome;
  TellQuestionPut();
  for (int judged = 0;;) {
    if (tries.beforeEdit) tries.beforeEdit();
    EditAnswer(cells, outcome.lastKey, kAnswerX, kAnswerY);
    // Saved before afterEdit or showWrong can draw over the typed text.
    GetImage(kAnswerBoxLeft, kAnswerBoxTop, kAnswerBoxRight, kAnswerBoxBottom, box);
    if (tries.afterEdit) tries.afterEdit();
    if (outcome.lastKey != kEsc) {
      ++judged;
      outcome.answer = ReadPupilAnswer(cells);
      outcome.right = TypedAnswerRight(tries.line, outcome.answer);
      TellJudgedAnswer({tries.topic, tries.level, tries.exercise, judged,
                        platform::AnswerKind::kTyped, tries.question, AnswerCellsText(cells),
                        ExpectedEquationText(tries.line), outcome.right});
      // The key that closes the wrong answer replaces the editor's, so Esc there also ends the
      // tries.
      if (!outcome.right) outcome.lastKey = tries.showWrong(outcome.answer);
    }
    // Esc in the editor counts as an attempt without being judged: two wrong answers, then Esc at
    // the third opening, make three attempts with judged still at 2.
    CountOne(counters.attemptsTotal);
    CountOne(counters.attempts[tries.level]);
    if (outcome.right) {
      CountOne(counters.successesTotal);
      CountOne(counters.successes[tries.level]);
      return outcome;
    }
    if (outcome.lastKey == kEsc || judged == kTries) return outcome;
  }
}
