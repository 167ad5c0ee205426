#include "exercises/lines/find_equation.h"

#include <string>

#include "exercises/common/figures.h"
#include "plane/answer.h"
#include "plane/equations.h"
#include "plane/plane.h"
#include "plane/verdict.h"
#include "platform/bgi.h"
#include "shell/ui/screen.h"

namespace {

constexpr int kMedianLevel = 2;
constexpr int kTries = 3;

// The answer box and where the editor writes in it.
constexpr int kBoxLeft = 10, kBoxTop = 12, kBoxRight = 210, kBoxBottom = 60;
// The plane's lowest line of whole numbers above the bottom bar.
constexpr int kLowestVisibleY = -9;
constexpr int kAnswerX = 20, kAnswerY = 30;

const char* const kLineTitle = "  Equation de la droite tracée.";
const char* const kLineTitleRight = "Equation de la droite tracée.";
const char* const kMedianTitle = "Equation de la médiane issue de A.";
const char* const kPrompt = "     Pressez une touche pour continuer.";

// The intercept's numerator over dx; the line has no intercept when dx = 0.
int InterceptNumerator(const FindEquationFigure& f) { return f.dx * f.yA - f.dy * f.xA; }

double Intercept(const FindEquationFigure& f) {
  if (f.dx == 0) return 1.0;
  return static_cast<double>(InterceptNumerator(f)) / f.dx;
}

// A key as the waits of this exercise take it: one character code, and an
// extended key read whole (it only ends the wait).
uint8_t ReadWaitKey() {
  const uint8_t k = ReadKey();
  if (k == 0) ReadKey();
  return k;
}

void WriteTitle(int level, bool right) {
  SetTextStyle(DefaultFont, HorizDir, 1);
  SetColor(0);
  const char* title = level == kMedianLevel ? kMedianTitle : right ? kLineTitleRight : kLineTitle;
  OutTextXY(50, 334, title);
}

// The bottom bar of the exercise: frame, Esc hint and title.
void DrawBottomBar(int level, bool right) {
  DrawFrame(400, 400, 500);
  WriteEscHint();
  WriteTitle(level, right);
}

void DrawFigure(const FindEquationFigure& f, int level, int& ox, int& oy) {
  SetWriteMode(CopyPut);
  ClearWorkArea();
  DrawGrid(15, 20, 15);
  DrawAxes(ox, oy, 20, 15, 12);
  if (level == kMedianLevel) {
    DrawTriangle(f.xA - f.dx, f.yA - f.dy, f.xA + f.vx, f.yA + f.vy, f.xA - f.vx, f.yA - f.vy, ox,
                 oy);
  } else {
    if (f.dx != 0) {
      DrawSlopeLine(f.dy, f.dx, Intercept(f), 0, ox, oy);
    } else {
      SetColor(0);
      Line(ox + 20 * f.xA, 1, ox + 20 * f.xA, 439);
    }
    if (f.dy != 0 && f.dx != 0) {
      // Crosses along the direction as drawn, unreduced.
      static const int kSteps[] = {1, -1, -2, 0, 2};
      for (int k : kSteps) DrawPointMarker(f.xA + k * f.dx, f.yA + k * f.dy, 12, ox, oy);
    }
  }
  SetFillStyle(SolidFill, 14);
  SetColor(1);
  DrawFrame(400, 400, 500);
  SetTextStyle(DefaultFont, HorizDir, 1);
  WriteEscHint();
  WriteTitle(level, false);
  SetFillStyle(SolidFill, 14);
  SetColor(1);
}

void DrawEmptyAnswerBox() {
  SetColor(1);
  SetFillStyle(SolidFill, 14);
  Bar3D(kBoxLeft, kBoxTop, kBoxRight, kBoxBottom, 0, true);
}

// The pupil's wrong line, in XOR: drawn once it shows, drawn again it goes.
void DrawPupilLine(bool typedX, int mNum, int mDen, int pNum, int pDen, int ox, int oy) {
  SetWriteMode(XorPut);
  if (typedX) {
    SetColor(2);
    Line(ox + 20 * mNum, 1, ox + 20 * mNum, 439);
  } else {
    DrawSlopeLine(mNum, mDen, static_cast<double>(pNum) / pDen, 2, ox, oy);
  }
}

// The right equation in the emptied answer box, reduced.
void WriteExpectedEquation(const FindEquationFigure& f) {
  if (f.dx == 0) {
    WriteVerticalEquation(f.xA, 50, 14);
    return;
  }
  int mNum = f.dy, mDen = f.dx;
  int pNum = InterceptNumerator(f), pDen = f.dx;
  ReduceFraction(mNum, mDen);
  ReduceFraction(pNum, pDen);
  WriteReducedEquation(mNum, mDen, pNum, pDen, 0, 20, 14);
}

}  // namespace

bool MedianTriangleInView(const FindEquationFigure& f) {
  const int xs[3] = {f.xA - f.dx, f.xA + f.vx, f.xA - f.vx};
  const int ys[3] = {f.yA - f.dy, f.yA + f.vy, f.yA - f.vy};
  TriangleLabel labels[3];
  TriangleLabels(xs[0], ys[0], xs[1], ys[1], xs[2], ys[2], kPlaneOriginX, kPlaneOriginY, labels);
  auto inBox = [](int left, int top, int right, int bottom) {
    return left <= kBoxRight && right >= kBoxLeft && top <= kBoxBottom && bottom >= kBoxTop;
  };
  for (int i = 0; i < 3; ++i) {
    // Above the bottom bar, whose edge is the line y = -10.
    if (ys[i] < kLowestVisibleY) return false;
    const platform::Point vertex = PlanePixel(kPlaneOriginX, kPlaneOriginY, xs[i], ys[i]);
    if (inBox(vertex.x, vertex.y, vertex.x, vertex.y)) return false;
    if (inBox(labels[i].x, labels[i].y, labels[i].x + 7, labels[i].y + 7)) return false;
  }
  return true;
}

FindEquationFigure DrawFindEquationFigure(int level) {
  FindEquationFigure f;
  if (level == 0) {
    f.dy = Random(12) - 6;
    f.dx = Random(6);
    f.yA = Random(10) - 5;
    f.xA = 0;
    if (f.dx == 0) {
      f.dy = 1;
      f.xA = Random(10) - 5;
    }
  } else if (level == 1) {
    do {
      f.dy = Random(12) - 6;
      f.dx = f.dy == 0 ? 1 : Random(7);
      f.yA = Random(10) - 5;
      f.xA = Random(8) - 4;
    } while (f.dx != 0 && InterceptNumerator(f) % f.dx == 0);
  } else {
    do {
      do {
        f.dy = Random(12) - 6;
        f.dx = Random(7) + 1;
      } while (f.dx * f.dx + f.dy * f.dy < 16);
      f.yA = Random(10) - 5;
      f.xA = Random(8) - 4;
      f.vx = Random(4) + 2;
      f.vy = Random(4) + 2;
      if (f.dy > 0) f.vy = -f.vy;
    } while (!MedianTriangleInView(f));
  }
  return f;
}

bool FindEquationAnswerRight(const FindEquationFigure& f, bool typedX, int mNum, int mDen,
                             int pNum, int pDen) {
  if (f.dx == 0) return typedX && mNum == f.xA;
  return !typedX && SameRational(mNum, mDen, f.dy, f.dx) &&
         SameRational(pNum, pDen, InterceptNumerator(f), f.dx);
}

void FindEquationExercise(int16_t& page, int level, int originX, int originY, ScoreRow& row) {
  int ox = originX, oy = originY;
  Image box;  // the answer box with the last typed equation
  AnswerCells cells;
  SetActivePage(page);
  SetExercisePalette();
  for (;;) {
    const FindEquationFigure f = DrawFindEquationFigure(level);
    DrawFigure(f, level, ox, oy);
    // The figure is shown; the whole exercise then happens on that page.
    SetVisualPage(page);
    page = static_cast<int16_t>(1 - page);

    int tries = 1;
    bool correct = false, more = true;
    uint8_t lastKey = 0;
    do {
      DrawEmptyAnswerBox();
      SetTextStyle(DefaultFont, HorizDir, 2);
      EditAnswer(cells, lastKey, kAnswerX, kAnswerY);
      if (lastKey != kEsc) {
        int mNum = 0, mDen = 1, pNum = 0, pDen = 1;
        ReadAnswer(cells, mNum, mDen, pNum, pDen);
        const bool typedX = cells.leftSide == "x=";
        GetImage(kBoxLeft, kBoxTop, kBoxRight, kBoxBottom, box);
        ++tries;
        correct = FindEquationAnswerRight(f, typedX, mNum, mDen, pNum, pDen);
        more = tries <= kTries;
        if (!correct) {
          DrawPupilLine(typedX, mNum, mDen, pNum, pDen, ox, oy);
          PutImage(kBoxLeft, kBoxTop, box);
          DrawBottomBar(level, false);
          ShowVerdict(kVerdictWrong, kWrongText, 403, 1);
          SetTextStyle(DefaultFont, HorizDir, 2);
          lastKey = ReadWaitKey();
          DrawPupilLine(typedX, mNum, mDen, pNum, pDen, ox, oy);
          // The second pass also crosses the box; it keeps the typed answer.
          PutImage(kBoxLeft, kBoxTop, box);
          DrawBottomBar(level, false);
          SetColor(1);
          SetWriteMode(CopyPut);
          SetTextStyle(DefaultFont, HorizDir, 2);
        }
      }
      // Every return of the editor is an attempt, Esc included.
      CountAttempt(row, level, correct);
    } while (!correct && more && lastKey != kEsc);

    if (lastKey != kEsc) {
      SetWriteMode(CopyPut);
      if (level == kMedianLevel) DrawSlopeLine(f.dy, f.dx, Intercept(f), 5, ox, oy);
      if (correct) {
        DrawFrame(400, 400, 500);
        SetTextStyle(DefaultFont, HorizDir, 1);
        PutImage(kBoxLeft, kBoxTop, box);
        WriteEscHint();
        WriteTitle(level, true);
        ShowVerdict(kVerdictRight, kRightText, 400, 1);
      } else {
        DrawFrame(400, 400, 500);
        SetTextStyle(DefaultFont, HorizDir, 1);
        WriteEscHint();
        SetWriteMode(CopyPut);
        DrawEmptyAnswerBox();
        SetFillStyle(SolidFill, 15);
        Bar(5, 331, 399, 344);
        ShowVerdict(kVerdictAnswer, kAnswerText, 400, 0);
        SetColor(1);
        SetTextStyle(DefaultFont, HorizDir, 2);
        WriteExpectedEquation(f);
        Beep();
      }
    }

    // End of the exercise: the prompt, then the next one or the end.
    SetColor(1);
    SetFillStyle(SolidFill, 15);
    Bar(5, 331, 399, 344);
    SetTextStyle(DefaultFont, HorizDir, 1);
    SetColor(0);
    OutTextXY(10, 334, kPrompt);
    lastKey = ReadWaitKey();
    CountExercise(row, level);
    if (lastKey == kEsc) break;
    SetActivePage(page);
  }
  // Both working areas cleared, the shown page first.
  SetActivePage(1 - page);
  ClearWorkArea();
  SetActivePage(page);
  ClearWorkArea();
}
