#include "exercises/parallels_perpendiculars/parallel_lines.h"

#include <cstdlib>
#include <string>

#include "exercises/common/figures.h"
#include "plane/equations.h"
#include "plane/plane.h"
#include "plane/spoken.h"
#include "plane/verdict.h"
#include "ui/screen.h"
#include "ui/state.h"

namespace {

// Where the bar's texts stand.
constexpr int kTitleX = 50, kBarY = 334;
constexpr int kVerdictX = 403;

const char* const kThroughATitle = "Equation de la parallèle passant par A";
const char* const kTranslationTitle = "  Translation de vecteur: ";
const char* const kSymmetryTitle = " Image par la symétrie de centre A";
const char* const kHomothetyTitle = "  Homothétie: centre A ; rapport ";
const char* const kArrow = "→";  // code 26 of the 8x8 font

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
                    int textColour, const std::string& said) {
  DrawFrame(400, 400, 500);
  SetColor(0);
  ex.writeTitle();
  ShowVerdict(kind, text, kVerdictX, textColour, said);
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
  OfferKeys(kKeysContinue);
  FlushKeys();
  const uint8_t key = ReadKey();
  FlushKeys();
  return key;
}

// The FAUX sequence after a wrong answer, the drawing page being the one
// not shown: its line and the answer with FAUX are shown until a key, then
// both pages are made bare again and the editor's page is shown. Returns
// the key.
uint8_t ShowWrongAnswer(const TypedAnswerExercise& ex, const PupilAnswer& a, int16_t& page,
                        int ox, int oy, const Image& box) {
  XorPupilLine(a, ox, oy);
  DrawEmptyAnswerBox();
  PutImage(kAnswerBoxLeft, kAnswerBoxTop, box);
  DrawVerdictBar(ex, kVerdictWrong, kWrongText, 1,
                 "Votre droite, " + SpokenPupilAnswer(a) + ", est tracée en vert.");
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

// The outcome on the drawing page: the right answer's line under the
// expected line, the answer kept in the box and JUSTE; or, after the third
// wrong answer, the expected line and its equation on the hidden page with
// REPONSE.
void DrawOutcome(const TypedAnswerExercise& ex, const TypedAnswerOutcome& outcome,
                 int16_t& page, int ox, int oy, const Image& box) {
  if (outcome.right) {
    XorPupilLine(outcome.answer, ox, oy);
  } else {
    // Both pages hold the bare figure; the answer goes to the hidden one.
    page = static_cast<int16_t>(1 - page);
    SetActivePage(page);
  }
  SetWriteMode(CopyPut);
  DrawLineThrough(ex.line, 5, ox, oy);
  if (outcome.right) {
    DrawBottomBar(ex);
    PutImage(kAnswerBoxLeft, kAnswerBoxTop, box);
    ShowVerdict(kVerdictRight, kRightText, kVerdictX, 1);
    SetTextStyle(DefaultFont, HorizDir, 2);
  } else {
    DrawEmptyAnswerBox();
    DrawVerdictBar(ex, kVerdictAnswer, kShortAnswerText, 0,
                   "La bonne réponse : " + SpokenLine(ex.line) + '.');
    WriteExpectedEquation(ex.line);
  }
}

// Plays one exercise: the figure on both pages, the three tries, the
// outcome, the final key. Returns the last key (Esc ends the series).
uint8_t PlayTypedAnswerExercise(const TypedAnswerExercise& ex, int16_t& page, int& ox, int& oy,
                                TypedAnswerCounters& counters, Image& box) {
  // The same picture on both pages; the editor writes on the shown one.
  DrawExerciseScreen(ex, ox, oy);
  ShowPage(page);
  ClearWorkArea();
  DrawExerciseScreen(ex, ox, oy);
  SetVisualPage(page);
  Describe(ex.said + "\nTapez l'équation réduite de la droite cherchée, puis Entrée.\nEsc : sortie.");

  AnswerCells cells;
  TypedAnswerTries tries;
  tries.line = ex.line;
  tries.level = ex.level;
  tries.topic = ex.topic;
  tries.exercise = counters.exercises[ex.level] + 1;
  tries.question = ex.question;
  tries.afterEdit = [&page] {
    // From here on the drawing goes to the other page, the bare figure.
    page = static_cast<int16_t>(1 - page);
    SetActivePage(page);
  };
  tries.showWrong = [&](const PupilAnswer& a) {
    return ShowWrongAnswer(ex, a, page, ox, oy, box);
  };
  const TypedAnswerOutcome outcome = PlayTypedAnswerTries(tries, cells, box, counters);
  if (outcome.lastKey != kEsc) DrawOutcome(ex, outcome, page, ox, oy, box);

  // End of the exercise: the outcome (or the picture left by Esc) is shown.
  ShowPage(page);
  const uint8_t lastKey = outcome.lastKey != kEsc ? WaitOneKey() : outcome.lastKey;
  CountOne(counters.exercises[ex.level]);
  return lastKey;
}

}  // namespace

void PlayTypedAnswerSeries(int16_t& page, int originX, int originY, TypedAnswerCounters& counters,
                           const std::function<TypedAnswerExercise()>& nextExercise) {
  Image box;  // the answer box as the pupil typed it
  int ox = originX, oy = originY;  // snapped to the grid by the first figure
  SetActivePage(1 - page);
  ClearWorkArea();
  SetExercisePalette();
  SetActivePage(page);
  while (PlayTypedAnswerExercise(nextExercise(), page, ox, oy, counters, box) != kEsc) {
  }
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
std::string RatioText(int num, int den) {
  return std::to_string(num) + (den == 1 ? std::string(" ") : "/" + std::to_string(den));
}

// The vector u in words, as the title writes it: "2 i moins j".
std::string SpokenIJ(int ux, int uy) {
  std::string said;
  auto term = [&](int k, const char* letter) {
    if (k == 0) return;
    const std::string magnitude = (std::abs(k) == 1 ? "" : std::to_string(std::abs(k)) + ' ') + letter;
    if (said.empty()) said = (k < 0 ? "moins " : "") + magnitude;
    else said += (k < 0 ? " moins " : " plus ") + magnitude;
  };
  term(ux, "i");
  term(uy, "j");
  return said;
}

// The question of a level in words: the title, the line d by two of its
// marked points, the point A or the vector.
std::string SpokenParallelQuestion(const ParallelFigure& f, int level) {
  std::string said;
  switch (level) {
    case 0:
      said = std::string(kThroughATitle) + ".\n" + SpokenPoint("A", f.Tx, f.Ty) + '.';
      break;
    case 1:
      said = "Image de la droite d par la translation de vecteur u égale " + SpokenIJ(f.ux, f.uy) +
             '.';
      break;
    case 2:
      said = "Image de la droite d par la symétrie de centre A.\n" +
             SpokenPoint("A", f.centreX, f.centreY) + '.';
      break;
    default:
      said = "Image de la droite d par l'homothétie de centre A et de rapport " +
             SpokenFraction(f.ratioNum, f.ratioDen) + ".\n" +
             SpokenPoint("A", f.centreX, f.centreY) + '.';
      break;
  }
  return said + "\nLa droite d passe par les points marqués de coordonnées " +
         SpokenInteger(f.Bx) + " ; " + SpokenInteger(f.By) + " et " + SpokenInteger(f.Bx + f.Q) +
         " ; " + SpokenInteger(f.By + f.P) + '.';
}

// The line d with its crosses and the point the level names A.
void DrawParallelLines(const ParallelFigure& f, int level, int ox, int oy) {
  DrawLineThrough(ExpectedLine{f.P, f.Q, f.Bx, f.By}, 0, ox, oy);
  DrawLineCrosses(f.Bx, f.By, f.Q, f.P, ox, oy);
  if (level == 0) MarkPointA(f.Tx, f.Ty, ox, oy);
  if (level == 2 || level == 3) MarkPointA(f.centreX, f.centreY, ox, oy);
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
        f.centreX = Random(12) - 6;
        f.centreY = Random(12) - 6;
      } while (2 * f.centreY - f.Ty < -6 || 2 * f.centreY - f.Ty > 6 || 2 * f.centreX - f.Tx < -6 ||
               2 * f.centreX - f.Tx > 6);
      f.Bx = 2 * f.centreX - f.Tx;
      f.By = 2 * f.centreY - f.Ty;
      break;
    default:
      // C and B on the horizontal through T; T = C + k (B - C).
      f.centreY = f.Ty;
      do {
        f.centreX = Random(10) - 5;
      } while (f.centreX == f.Tx);
      f.By = f.Ty;
      do {
        f.Bx = Random(14) - 7;
      } while (f.Bx == f.centreX || f.Bx == f.Tx);
      f.ratioNum = f.Tx - f.centreX;
      f.ratioDen = f.Bx - f.centreX;
      if (f.ratioDen < 0) {
        f.ratioNum = -f.ratioNum;
        f.ratioDen = -f.ratioDen;
      }
      ReduceFraction(f.ratioNum, f.ratioDen);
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
      OutTextXY(kTitleX, kBarY, kHomothetyTitle + RatioText(f.ratioNum, f.ratioDen));
      break;
  }
  SetTextStyle(DefaultFont, HorizDir, 2);
}

std::string ParallelQuestion(const ParallelFigure& f, int level) {
  const std::string d = " ; d : " + ExpectedEquationText(ExpectedLine{f.P, f.Q, f.Bx, f.By});
  const std::string a =
      " ; A" + PointText(level == 0 ? f.Tx : f.centreX, level == 0 ? f.Ty : f.centreY);
  switch (level) {
    case 0:
      return "Equation de la parallèle à d passant par A" + d + a;
    case 1:
      return "Image de d par la translation de vecteur u" + PointText(f.ux, f.uy) + d;
    case 2:
      return "Image de d par la symétrie de centre A" + d + a;
    default:
      return "Image de d par l'homothétie de centre A et de rapport " +
             RationalText(f.ratioNum, f.ratioDen) + d + a;
  }
}

TypedAnswerExercise ParallelExercise(const ParallelFigure& f, int level) {
  TypedAnswerExercise ex;
  ex.level = level;
  ex.line = ExpectedLine{f.P, f.Q, f.Tx, f.Ty};
  ex.topic = kTopicParallels;
  ex.question = ParallelQuestion(f, level);
  ex.drawFigure = [f, level](int ox, int oy) { DrawParallelLines(f, level, ox, oy); };
  ex.writeTitle = [f, level] { WriteParallelTitle(f, level); };
  ex.said = SpokenParallelQuestion(f, level);
  return ex;
}

void ParallelLinesExercise(int level, int originX, int originY, int16_t& page,
                           int16_t (&exercises)[kMaxLevels], int16_t (&attempts)[kMaxLevels],
                           int16_t& attemptsTotal, int16_t& successesTotal,
                           int16_t (&successes)[kMaxLevels]) {
  TypedAnswerCounters counters{exercises, attempts, attemptsTotal, successesTotal, successes};
  PlayTypedAnswerSeries(page, originX, originY, counters,
                        [level] { return ParallelExercise(DrawParallelFigure(level), level); });
}
