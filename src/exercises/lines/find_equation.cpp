#include "exercises/lines/find_equation.h"

#include <string>

#include "exercises/common/figures.h"
#include "exercises/common/teaching.h"
#include "exercises/common/typed_answer.h"
#include "exercises/lines/find_equation_teaching.h"
#include "plane/equations.h"
#include "plane/plane.h"
#include "plane/spoken.h"
#include "plane/verdict.h"
#include "platform/bgi.h"
#include "ui/screen.h"
#include "ui/state.h"

namespace {

constexpr int kMedianLevel = 2;

// The plane's lowest line of whole numbers above the bottom bar.
constexpr int kLowestVisibleY = -9;

const char* const kLineTitle = "  Equation de la droite tracée.";
const char* const kLineTitleRight = "Equation de la droite tracée.";
const char* const kMedianTitle = "Equation de la médiane issue de A.";
const char* const kPrompt = "     Pressez une touche pour continuer.";
// The prompt as said with the verdict that comes before it, and F1 then.
const char* const kSaidPrompt =
    "Pressez une touche pour continuer. F1 : explication de la correction.";

// The intercept's numerator over dx; the line has no intercept when dx = 0.
int InterceptNumerator(const FindEquationFigure& f) { return f.dx * f.yA - f.dy * f.xA; }

ExpectedLine LineOf(const FindEquationFigure& f) { return FindEquationLine(f); }

void WriteTitle(int level, bool right) {
  SetTextStyle(DefaultFont, HorizDir, 1);
  SetColor(0);
  const char* title = level == kMedianLevel ? kMedianTitle : right ? kLineTitleRight : kLineTitle;
  OutTextXY(50, 334, title);
}

// The bottom bar of the exercise while tries remain: frame, Esc hint, title
// and the hint tab.
void DrawBottomBar(int level, bool right) {
  DrawFrame(400, 400, 500);
  WriteEscHint();
  WriteTitle(level, right);
  DrawHelpTab(HelpKind::kHint);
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
    DrawLineThrough(LineOf(f), 0, ox, oy);
    if (f.dy != 0 && f.dx != 0) DrawLineCrosses(f.xA, f.yA, f.dx, f.dy, ox, oy);
  }
  SetFillStyle(SolidFill, 14);
  SetColor(1);
  DrawFrame(400, 400, 500);
  SetTextStyle(DefaultFont, HorizDir, 1);
  WriteEscHint();
  WriteTitle(level, false);
  DrawHelpTab(HelpKind::kHint);
  SetFillStyle(SolidFill, 14);
  SetColor(1);
}

// A wrong answer on the shown page: its line and FAUX until a key, then the
// line taken away again. Returns the key.
uint8_t ShowWrongAnswer(const PupilAnswer& a, TypedAnswerHelp& help, int level, int ox, int oy,
                        const Image& box) {
  XorPupilLine(a, ox, oy);
  PutImage(kAnswerBoxLeft, kAnswerBoxTop, box);
  DrawBottomBar(level, false);
  ShowVerdict(kVerdictWrong, kWrongText, 403, 1,
              "Votre droite, " + SpokenPupilAnswer(a) + ", est tracée en vert.");
  SetTextStyle(DefaultFont, HorizDir, 2);
  const uint8_t key = help.WaitAfterWrong(kKeysContinue, false);
  XorPupilLine(a, ox, oy);
  // The second pass also crosses the box; it keeps the typed answer.
  PutImage(kAnswerBoxLeft, kAnswerBoxTop, box);
  DrawBottomBar(level, false);
  SetColor(1);
  SetTextStyle(DefaultFont, HorizDir, 2);
  return key;
}

// The outcome: at the median level the median in colour 5; JUSTE with the
// answer kept in the box, or REPONSE with the expected equation and the beep.
void ShowOutcome(const FindEquationFigure& f, int level, bool right, int ox, int oy,
                 const Image& box) {
  SetWriteMode(CopyPut);
  if (level == kMedianLevel) DrawLineThrough(LineOf(f), 5, ox, oy);
  DrawFrame(400, 400, 500);
  SetTextStyle(DefaultFont, HorizDir, 1);
  if (right) {
    PutImage(kAnswerBoxLeft, kAnswerBoxTop, box);
    WriteEscHint();
    WriteTitle(level, true);
    ShowVerdict(kVerdictRight, kRightText, 400, 1, kSaidPrompt);
    return;
  }
  WriteEscHint();
  DrawEmptyAnswerBox();
  SetFillStyle(SolidFill, 15);
  Bar(5, 331, 399, 344);
  ShowVerdict(kVerdictAnswer, kAnswerText, 400, 0,
              "La bonne réponse : " + SpokenLine(LineOf(f)) + ". " + kSaidPrompt);
  SetColor(1);
  SetTextStyle(DefaultFont, HorizDir, 2);
  WriteExpectedEquation(LineOf(f));
  Beep();
}

// The question as the results state it, with the figure's points.
std::string Question(const FindEquationFigure& f, int level) {
  if (level == kMedianLevel)
    return "Equation de la médiane issue de A du triangle A" + PointText(f.xA - f.dx, f.yA - f.dy) +
           " B" + PointText(f.xA + f.vx, f.yA + f.vy) + " C" + PointText(f.xA - f.vx, f.yA - f.vy);
  return "Equation de la droite tracée, qui passe par " + PointText(f.xA, f.yA) + " et " +
         PointText(f.xA + f.dx, f.yA + f.dy);
}

// The figure in words: the line by two of its marked points (a vertical or
// horizontal one by one point), or the triangle by its vertices.
void DescribeFigure(const FindEquationFigure& f, int level) {
  std::string said;
  if (level == kMedianLevel) {
    said = std::string(kMedianTitle) +
           "\nLe triangle ABC est tracé : " + SpokenPoint("A", f.xA - f.dx, f.yA - f.dy) + ", " +
           SpokenPoint("B", f.xA + f.vx, f.yA + f.vy) + ", " +
           SpokenPoint("C", f.xA - f.vx, f.yA - f.vy) +
           ".\nTapez l'équation réduite de la médiane issue de A, puis Entrée.";
  } else {
    said = std::string(kLineTitleRight) + '\n';
    if (f.dx == 0)
      said +=
          "Une droite verticale est tracée ; elle passe par " + SpokenPoint("", f.xA, f.yA) + '.';
    else if (f.dy == 0)
      said +=
          "Une droite horizontale est tracée ; elle passe par " + SpokenPoint("", f.xA, f.yA) + '.';
    else
      said += "Une droite est tracée ; elle passe par les points marqués de coordonnées " +
              SpokenFraction(f.xA, 1) + " ; " + SpokenFraction(f.yA, 1) + " et " +
              SpokenFraction(f.xA + f.dx, 1) + " ; " + SpokenFraction(f.yA + f.dy, 1) + '.';
    said += "\nTapez son équation réduite, puis Entrée.";
  }
  Describe(said + '\n' + SpokenHelpKey(HelpKind::kHint) + "\nEsc : sortie.");
}

// The end of an exercise: the prompt and the tab of the correction, then
// the key (one character code; an extended key is read whole and only ends
// the wait), F1 meanwhile opening the correction.
uint8_t WaitPrompt(const FindEquationFigure& f, int level) {
  SetColor(1);
  SetFillStyle(SolidFill, 15);
  Bar(5, 331, 399, 344);
  SetTextStyle(DefaultFont, HorizDir, 1);
  SetColor(0);
  OutTextXY(10, 334, kPrompt);
  DrawHelpTab(HelpKind::kExplanation);
  return WaitAfterOutcome(kKeysContinue, false,
                          [&f, level] { return FindEquationCorrection(f, level); });
}

}  // namespace

bool MedianTriangleInView(const FindEquationFigure& f) {
  const int xs[3] = {f.xA - f.dx, f.xA + f.vx, f.xA - f.vx};
  const int ys[3] = {f.yA - f.dy, f.yA + f.vy, f.yA - f.vy};
  TriangleLabel labels[3];
  TriangleLabels(xs[0], ys[0], xs[1], ys[1], xs[2], ys[2], kPlaneOriginX, kPlaneOriginY, labels);
  auto inBox = [](int left, int top, int right, int bottom) {
    return left <= kAnswerBoxRight && right >= kAnswerBoxLeft && top <= kAnswerBoxBottom &&
           bottom >= kAnswerBoxTop;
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

bool FindEquationAnswerRight(const FindEquationFigure& f, bool typedX, int mNum, int mDen, int pNum,
                             int pDen) {
  return TypedAnswerRight(LineOf(f), PupilAnswer{typedX ? "x=" : "y=", mNum, mDen, pNum, pDen});
}

void RunFindEquation(ShellState& shell, ScoreBook& book) {
  int16_t& page = shell.page;
  const int level = shell.level;
  ScoreRow& row = book.rows[kTopicFindEquation];
  int ox = shell.originX, oy = shell.originY;
  Image box;  // the answer box with the last typed equation
  AnswerCells cells;
  SetActivePage(page);
  SetExercisePalette();
  for (;;) {
    const FindEquationFigure f = DrawFindEquationFigure(level);
    DrawFigure(f, level, ox, oy);
    DescribeFigure(f, level);
    // The figure is shown; the whole exercise then happens on that page.
    SetVisualPage(page);
    page = static_cast<int16_t>(1 - page);

    TypedAnswerTries tries;
    tries.line = LineOf(f);
    tries.level = level;
    tries.topic = kTopicFindEquation;
    tries.exercise = row.exercises[level] + 1;
    tries.question = Question(f, level);
    tries.beforeEdit = [] {
      DrawEmptyAnswerBox();
      SetTextStyle(DefaultFont, HorizDir, 2);
    };
    tries.diagnose = [&f, level](const PupilAnswer& a) {
      return DiagnoseFindEquation(f, level, a);
    };
    tries.hints = FindEquationHints(f, level);
    tries.showWrong = [&](const PupilAnswer& a, TypedAnswerHelp& help) {
      return ShowWrongAnswer(a, help, level, ox, oy, box);
    };
    const TypedAnswerOutcome outcome = PlayTypedAnswerTries(tries, cells, box, row);
    if (outcome.lastKey != kEsc) ShowOutcome(f, level, outcome.right, ox, oy, box);

    const uint8_t key = WaitPrompt(f, level);
    CountExercise(row, level);
    if (key == kEsc) break;
    SetActivePage(page);
  }
  // Both working areas cleared, the shown page first; then the drawing
  // page shown.
  SetActivePage(1 - page);
  ClearWorkArea();
  SetActivePage(page);
  ClearWorkArea();
  ShowPage(page);
}
