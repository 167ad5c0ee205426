#include "exercises/parallels/parallel_lines.h"

#include <string>

#include "plane/answer.h"
#include "plane/equations.h"
#include "plane/plane.h"
#include "plane/verdict.h"
#include "shell/ui/screen.h"

namespace {

constexpr int kTries = 3;

// The answer box and where the editor writes in it.
constexpr int kBoxLeft = 10, kBoxTop = 12, kBoxRight = 210, kBoxBottom = 60;
constexpr int kAnswerX = 20, kAnswerY = 30;

// Where the bar's texts stand.
constexpr int kTitleX = 50, kBarY = 334;
constexpr int kVerdictX = 403;

const char* const kThroughATitle = "Equation de la parallèle passant par A";
const char* const kTranslationTitle = "  Translation de vecteur: ";
const char* const kSymmetryTitle = " Image par la symétrie de centre A";
const char* const kHomothetyTitle = "  Homothétie: centre A ; rapport ";
const char* const kArrow = "→";  // code 26 of the 8x8 font

// The pupil's answer as the reader gives it.
struct PupilAnswer {
  std::string leftSide = " ";
  int mNum = 0, mDen = 1, pNum = 0, pDen = 1;
};

// The numerator of the expected intercept over slopeDen.
int InterceptNumerator(const TypedAnswerExercise& ex) {
  return ex.slopeDen * ex.pointY - ex.slopeNum * ex.pointX;
}

void DrawEmptyAnswerBox() {
  SetColor(1);
  SetFillStyle(SolidFill, 14);
  Bar3D(kBoxLeft, kBoxTop, kBoxRight, kBoxBottom, 0, true);
}

// The bottom bar without a verdict: frame, title and Esc hint; leaves colour
// 1 and the 8x8 font at size 2, ready for the editor.
void DrawBottomBar(const TypedAnswerExercise& ex) {
  DrawFrame(400, 400, 500);
  SetColor(0);
  ex.writeTitle();
  SetTextStyle(DefaultFont, HorizDir, 1);
  WriteEscHint();
  SetColor(1);
  SetTextStyle(DefaultFont, HorizDir, 2);
}

// The bottom bar with a verdict in its cell; leaves the editor's colour and
// font like DrawBottomBar.
void DrawVerdictBar(const TypedAnswerExercise& ex, VerdictKind kind, const char* text,
                    int textColour) {
  DrawFrame(400, 400, 500);
  SetColor(0);
  ex.writeTitle();
  ShowVerdict(kind, text, kVerdictX, textColour);
  WriteEscHint();
  SetColor(1);
  SetTextStyle(DefaultFont, HorizDir, 2);
}

// The whole picture of an exercise on the drawing page, with an empty box.
void DrawExerciseScreen(const TypedAnswerExercise& ex, int& ox, int& oy) {
  SetWriteMode(CopyPut);
  DrawGrid(15, 20, 15);
  DrawAxes(ox, oy, 20, 15, 12);
  ex.drawFigure(ox, oy);
  DrawEmptyAnswerBox();
  DrawBottomBar(ex);
}

// One key, the buffer emptied before and after; an extended key counts by
// its first code only.
uint8_t WaitOneKey() {
  FlushKeys();
  const uint8_t key = ReadKey();
  FlushKeys();
  return key;
}

void XorPupilLine(const PupilAnswer& a, int ox, int oy) {
  SetWriteMode(XorPut);
  DrawPupilLine(a.leftSide, a.mNum, a.mDen, a.pNum, a.pDen, ox, oy);
  SetWriteMode(CopyPut);
}

void DrawExpectedLine(const TypedAnswerExercise& ex, int ox, int oy) {
  SetWriteMode(CopyPut);
  if (ex.slopeDen == 0) {
    SetColor(5);
    Line(ox + 20 * ex.pointX, 1, ox + 20 * ex.pointX, 439);
  } else {
    DrawSlopeLine(ex.slopeNum, ex.slopeDen,
                  static_cast<double>(InterceptNumerator(ex)) / ex.slopeDen, 5, ox, oy);
  }
}

// The expected equation in the emptied answer box, reduced.
void WriteExpectedEquation(const TypedAnswerExercise& ex) {
  if (ex.slopeDen == 0) {
    WriteVerticalEquation(ex.pointX, 50, 14);
    return;
  }
  int mNum = ex.slopeNum, mDen = ex.slopeDen;
  int pNum = InterceptNumerator(ex), pDen = ex.slopeDen;
  ReduceFraction(mNum, mDen);
  ReduceFraction(pNum, pDen);
  WriteReducedEquation(mNum, mDen, pNum, pDen, 0, 20, 14);
}

// The FAUX sequence after a wrong answer, the drawing page being the one
// not shown: its line and the answer with FAUX are shown until a key, then
// both pages are made bare again and the editor's page is shown. Returns
// the key.
uint8_t ShowWrongAnswer(const TypedAnswerExercise& ex, const PupilAnswer& a, int16_t& page,
                        int ox, int oy, const Image& box) {
  XorPupilLine(a, ox, oy);
  DrawEmptyAnswerBox();
  PutImage(kBoxLeft, kBoxTop, box);
  DrawVerdictBar(ex, kVerdictWrong, kWrongText, 1);
  ShowPage(page);
  // The page typed on loses the answer while FAUX is shown.
  DrawEmptyAnswerBox();
  const uint8_t key = WaitOneKey();
  ShowPage(page);
  // The FAUX page: the line removed, the box emptied, the bar without verdict.
  XorPupilLine(a, ox, oy);
  SetColor(1);
  DrawEmptyAnswerBox();
  DrawBottomBar(ex);
  SetVisualPage(page);
  return key;
}

}  // namespace

bool TypedAnswerRight(const TypedAnswerExercise& ex, const std::string& leftSide, int mNum,
                      int mDen, int pNum, int pDen) {
  if (ex.slopeDen == 0) return leftSide == "x=" && mNum == ex.pointX;
  return leftSide == "y=" && SameRational(mNum, mDen, ex.slopeNum, ex.slopeDen) &&
         SameRational(pNum, pDen, InterceptNumerator(ex), ex.slopeDen);
}

void DrawPupilLine(const std::string& leftSide, int mNum, int mDen, int pNum, int pDen,
                   int originX, int originY) {
  if (leftSide == "x=") {
    SetColor(2);
    Line(originX + 20 * mNum, 1, originX + 20 * mNum, 439);
  } else {
    DrawSlopeLine(mNum, mDen, static_cast<double>(pNum) / pDen, 2, originX, originY);
  }
}

void BeginTypedAnswerSeries(int16_t page) {
  SetActivePage(1 - page);
  ClearWorkArea();
  SetExercisePalette();
  SetActivePage(page);
}

uint8_t PlayTypedAnswerExercise(const TypedAnswerExercise& ex, int16_t& page, int& ox, int& oy,
                                TypedAnswerCounters& counters, Image& box) {
  // The same picture on both pages; the editor writes on the shown one.
  DrawExerciseScreen(ex, ox, oy);
  ShowPage(page);
  ClearWorkArea();
  DrawExerciseScreen(ex, ox, oy);
  SetVisualPage(page);

  AnswerCells cells;
  PupilAnswer answer;
  int tries = 1;
  bool correct = false, more = true;
  uint8_t lastKey = 0;
  do {
    EditAnswer(cells, lastKey, kAnswerX, kAnswerY);
    GetImage(kBoxLeft, kBoxTop, kBoxRight, kBoxBottom, box);
    // From here on the drawing goes to the other page, the bare figure.
    page = static_cast<int16_t>(1 - page);
    SetActivePage(page);
    if (lastKey != kEsc) {
      ReadAnswer(cells, answer.mNum, answer.mDen, answer.pNum, answer.pDen);
      answer.leftSide = cells.leftSide;
      ++tries;
      correct = TypedAnswerRight(ex, answer.leftSide, answer.mNum, answer.mDen, answer.pNum,
                                 answer.pDen);
      more = tries <= kTries;
      if (!correct) lastKey = ShowWrongAnswer(ex, answer, page, ox, oy, box);
    }
    // Every return of the editor is an attempt, Esc included.
    CountOne(counters.attemptsTotal);
    CountOne(counters.attempts[ex.level]);
  } while (!correct && more && lastKey != kEsc);

  if (lastKey != kEsc) {
    if (correct) {
      XorPupilLine(answer, ox, oy);
    } else {
      // Both pages hold the bare figure; the answer goes to the hidden one.
      page = static_cast<int16_t>(1 - page);
      SetActivePage(page);
    }
    DrawExpectedLine(ex, ox, oy);
    if (correct) {
      DrawBottomBar(ex);
      PutImage(kBoxLeft, kBoxTop, box);
      ShowVerdict(kVerdictRight, kRightText, kVerdictX, 1);
      SetTextStyle(DefaultFont, HorizDir, 2);
      CountOne(counters.successesTotal);
      CountOne(counters.successes[ex.level]);
    } else {
      DrawEmptyAnswerBox();
      DrawVerdictBar(ex, kVerdictAnswer, kShortAnswerText, 0);
      WriteExpectedEquation(ex);
    }
  }

  // End of the exercise: the outcome (or the picture left by Esc) is shown.
  ShowPage(page);
  if (lastKey != kEsc) lastKey = WaitOneKey();
  CountOne(counters.exercises[ex.level]);
  return lastKey;
}

void EndTypedAnswerSeries(int16_t& page) {
  SetActivePage(page);
  ClearWorkArea();
  page = static_cast<int16_t>(1 - page);
  SetActivePage(page);
  ClearWorkArea();
}

// ---- the parallel lines exercise ----

namespace {

// The i-term and the j-term of the vector u, four characters each.
std::string ITerm(int ux) {
  if (ux == 1) return "   i";
  if (ux == -1) return " - i";
  if (ux >= 2) return " " + std::to_string(ux) + " i";
  return "-" + std::to_string(-ux) + " i";
}

std::string JTerm(int ux, int uy) {
  if (uy == 1) return ux != 0 ? " + j" : "   j";
  if (uy == -1) return " - j";
  if (uy >= 2) return (ux != 0 ? "+" : " ") + std::to_string(uy) + " j";
  return "-" + std::to_string(-uy) + " j";
}

// The vector after the translation title, an arrow over each letter.
void WriteVector(int ux, int uy) {
  if (ux != 0) {
    OutTextXY(268, kBarY, ITerm(ux));
    if (uy != 0) OutTextXY(306, kBarY, JTerm(ux, uy));
  } else {
    OutTextXY(268, kBarY, JTerm(ux, uy));
  }
  OutTextXY(293, 329, kArrow);
  if (ux != 0 && uy != 0) OutTextXY(331, 329, kArrow);
}

// The ratio after the homothety title: -3/2, or an integer and a blank.
std::string RatioText(int kNum, int kDen) {
  return std::to_string(kNum) + (kDen == 1 ? std::string(" ") : "/" + std::to_string(kDen));
}

// A black cross at (x, y) and the name "A" below right of it.
void MarkPointA(int x, int y, int ox, int oy) {
  DrawPointMarker(x, y, 0, ox, oy);
  SetTextStyle(DefaultFont, HorizDir, 1);
  SetColor(0);
  OutTextXY(ox + 20 * x + 3, oy - 15 * y + 3, "A");
  SetTextStyle(DefaultFont, HorizDir, 2);
}

// The line d with its crosses and the point the level names A.
void DrawParallelLines(const ParallelFigure& f, int level, int ox, int oy) {
  const double givenIntercept = static_cast<double>(f.Q * f.By - f.P * f.Bx) / f.Q;
  DrawSlopeLine(f.P, f.Q, givenIntercept, 0, ox, oy);
  static const int kSteps[] = {1, -1, -2, 0, 2};
  for (int k : kSteps) DrawPointMarker(f.Bx + k * f.Q, f.By + k * f.P, 12, ox, oy);
  if (level == 0) MarkPointA(f.Tx, f.Ty, ox, oy);
  if (level == 2 || level == 3) MarkPointA(f.Cx, f.Cy, ox, oy);
}

}  // namespace

ParallelFigure DrawParallelFigure(int level) {
  ParallelFigure f;
  if (level == 1) {
    do {
      f.ux = Random(8) - 4;
      f.uy = Random(8) - 4;
    } while (f.ux == 0 && f.uy == 0);
  }
  // The expected line: slope P/Q through T, its intercept no integer.
  do {
    f.P = Random(12) - 6;
    f.Q = f.P == 0 ? 1 : Random(6) + 1;
    f.Ty = Random(10) - 5;
    f.Tx = Random(8) - 4;
  } while ((f.Q * f.Ty - f.P * f.Tx) % f.Q == 0);

  switch (level) {
    case 0:
      f.By = Random(16) - 8;
      f.Bx = Random(14) - 8;
      break;
    case 1:
      f.Bx = f.Tx - f.ux;
      f.By = f.Ty - f.uy;
      break;
    case 2:
      // B is the symmetric of T about C.
      do {
        f.Cx = Random(12) - 6;
        f.Cy = Random(12) - 6;
      } while (2 * f.Cy - f.Ty < -6 || 2 * f.Cy - f.Ty > 6 || 2 * f.Cx - f.Tx < -6 ||
               2 * f.Cx - f.Tx > 6);
      f.Bx = 2 * f.Cx - f.Tx;
      f.By = 2 * f.Cy - f.Ty;
      break;
    default:
      // C and B on the horizontal through T; T = C + k (B - C).
      f.Cy = f.Ty;
      do {
        f.Cx = Random(10) - 5;
      } while (f.Cx == f.Tx);
      f.By = f.Ty;
      do {
        f.Bx = Random(14) - 7;
      } while (f.Bx == f.Cx || f.Bx == f.Tx);
      f.kNum = f.Tx - f.Cx;
      f.kDen = f.Bx - f.Cx;
      if (f.kDen < 0) {
        f.kNum = -f.kNum;
        f.kDen = -f.kDen;
      }
      ReduceFraction(f.kNum, f.kDen);
      break;
  }
  return f;
}

void WriteParallelTitle(const ParallelFigure& f, int level) {
  SetTextStyle(DefaultFont, HorizDir, 1);
  SetColor(0);
  switch (level) {
    case 0:
      OutTextXY(kTitleX, kBarY, kThroughATitle);
      break;
    case 1:
      OutTextXY(kTitleX, kBarY, kTranslationTitle);
      WriteVector(f.ux, f.uy);
      break;
    case 2:
      OutTextXY(kTitleX, kBarY, kSymmetryTitle);
      break;
    default:
      OutTextXY(kTitleX, kBarY, kHomothetyTitle + RatioText(f.kNum, f.kDen));
      break;
  }
  SetTextStyle(DefaultFont, HorizDir, 2);
}

TypedAnswerExercise ParallelExercise(const ParallelFigure& f, int level) {
  TypedAnswerExercise ex;
  ex.level = level;
  ex.slopeNum = f.P;
  ex.slopeDen = f.Q;
  ex.pointX = f.Tx;
  ex.pointY = f.Ty;
  ex.drawFigure = [f, level](int ox, int oy) { DrawParallelLines(f, level, ox, oy); };
  ex.writeTitle = [f, level] { WriteParallelTitle(f, level); };
  return ex;
}

void ParallelLinesExercise(int level, int originX, int originY, int16_t& page,
                           int16_t (&exercises)[kMaxLevels], int16_t (&attempts)[kMaxLevels],
                           int16_t& attemptsTotal, int16_t& successesTotal,
                           int16_t (&successes)[kMaxLevels]) {
  Image box;  // the answer box as the pupil typed it
  TypedAnswerCounters counters{exercises, attempts, attemptsTotal, successesTotal, successes};
  int ox = originX, oy = originY;
  BeginTypedAnswerSeries(page);
  for (;;) {
    const ParallelFigure f = DrawParallelFigure(level);
    if (PlayTypedAnswerExercise(ParallelExercise(f, level), page, ox, oy, counters, box) == kEsc)
      break;
  }
  EndTypedAnswerSeries(page);
}
