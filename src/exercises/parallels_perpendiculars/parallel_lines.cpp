#include "exercises/parallels_perpendiculars/parallel_lines.h"

#include <cstdlib>
#include <string>

#include "exercises/common/figures.h"
#include "exercises/parallels_perpendiculars/parallels_teaching.h"
#include "plane/equations.h"
#include "plane/plane.h"
#include "plane/spoken.h"
#include "plane/verdict.h"
#include "ui/screen.h"
#include "ui/state.h"

namespace {

// Where the bar's texts stand.
constexpr int kTitleX = 50, kBarY = 334;

const char* const kThroughATitle = "Equation de la parallèle passant par A";
const char* const kTranslationTitle = "  Translation de vecteur: ";
const char* const kSymmetryTitle = " Image par la symétrie de centre A";
const char* const kHomothetyTitle = "  Homothétie: centre A ; rapport ";
const char* const kArrow = "→";  // code 26 of the 8x8 font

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
    const std::string magnitude =
        (std::abs(k) == 1 ? "" : std::to_string(std::abs(k)) + ' ') + letter;
    if (said.empty())
      said = (k < 0 ? "moins " : "") + magnitude;
    else
      said += (k < 0 ? " moins " : " plus ") + magnitude;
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
  return said + "\nLa droite d passe par les points marqués de coordonnées " + SpokenInteger(f.Bx) +
         " ; " + SpokenInteger(f.By) + " et " + SpokenInteger(f.Bx + f.Q) + " ; " +
         SpokenInteger(f.By + f.P) + '.';
}

// The line d with its crosses and the point the level names A.
void DrawParallelLines(const ParallelFigure& f, int level, int ox, int oy) {
  DrawLineThrough(ExpectedLine{f.P, f.Q, f.Bx, f.By}, 0, ox, oy);
  DrawLineCrosses(f.Bx, f.By, f.Q, f.P, ox, oy);
  if (level == 0) MarkPointA(f.Tx, f.Ty, ox, oy);
  if (level == 2 || level == 3) MarkPointA(f.centreX, f.centreY, ox, oy);
}

ExpectedLine ParallelLine(const ParallelFigure& f) { return ExpectedLine{f.P, f.Q, f.Tx, f.Ty}; }

constexpr TypedAnswerFigures<ParallelFigure> kParallelFigures{
    kTopicParallels,   DrawParallelFigure, ParallelLine,           ParallelQuestion,
    DrawParallelLines, WriteParallelTitle, SpokenParallelQuestion, DiagnoseParallel,
    ParallelHints,     ParallelHintsSaid,  ParallelCorrection};

}  // namespace

void RunParallelLines(ShellState& shell, ScoreBook& book) {
  PlayTypedAnswerSeries(kParallelFigures, shell, book);
  // The page the series leaves to draw on is cleared; drawing turns to the
  // other page.
  SetActivePage(shell.page);
  ClearWorkArea();
  shell.page = static_cast<int16_t>(1 - shell.page);
  SetActivePage(shell.page);
}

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
