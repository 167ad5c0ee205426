/*
 * Sets up the three perpendicular-line exercises and plays them as a typed-answer series.
 * DrawPerpendicularFigure fills one figure with the expected line (P, Q and the point M) and the
 * points shown to the pupil; for the bisector and the quarter turn it draws the line first and
 * derives the points from it. The drawing, the title, the questions and the expected line are then
 * all read from that figure. kPerpendicularFigures hands these functions to the series that
 * RunPerpendicularLines starts.
 */
#include "exercises/parallels_perpendiculars/perpendicular_lines.h"

#include "exercises/common/figures.h"
#include "exercises/common/random_triangle.h"
#include "exercises/parallels_perpendiculars/parallels_teaching.h"
#include "plane/equations.h"
#include "plane/plane.h"
#include "plane/spoken.h"
#include "platform/bgi.h"
#include "ui/state.h"

namespace {

// The triangle of the altitude level: C no lower than y = -6.
constexpr TriangleBounds kAltitudeTriangle{-6, 10};

const char* const kBisectorTitle = "     Médiatrice du segment [AB].";
const char* const kAltitudeTitle = "  Equation de la hauteur issue de A.";
const char* const kDirectTitle = "   Quart de tour direct de centre A";
const char* const kIndirectTitle = "   Quart de tour indirect de centre A";

bool Within(int v, int lo, int hi) { return v >= lo && v <= hi; }

// The line d through B with direction (-P, Q), its crosses when it is not
// vertical, and the centre marked "A".
void DrawQuarterTurnFigure(const PerpendicularFigure& f, int ox, int oy) {
  // The slope Q/-P is the negative inverse of the answer's P/Q: with P = 2 and Q = 3, d has slope
  // -3/2 and its image 2/3. P = 0 gives a zero second number, the vertical d.
  DrawLineThrough(ExpectedLine{f.Q, -f.P, f.Bx, f.By}, 0, ox, oy);
  if (f.P != 0) DrawLineCrosses(f.Bx, f.By, -f.P, f.Q, ox, oy);
  MarkPointA(f.centreX, f.centreY, ox, oy);
}

void DrawPerpendicularLines(const PerpendicularFigure& f, int level, int ox, int oy) {
  if (level == 0)
    DrawSegmentAB(f.Ax, f.Ay, f.Bx, f.By, ox, oy);
  else if (level == 1)
    DrawTriangle(f.Ax, f.Ay, f.Bx, f.By, f.Cx, f.Cy, ox, oy);
  else
    DrawQuarterTurnFigure(f, ox, oy);
}

// The question of a level in words: the title and the figure's points.
std::string SpokenPerpendicularQuestion(const PerpendicularFigure& f, int level) {
  if (level == 0)
    return "Médiatrice du segment [AB].\n" + SpokenPoint("A", f.Ax, f.Ay) + ", " +
           SpokenPoint("B", f.Bx, f.By) + '.';
  if (level == 1)
    return "Equation de la hauteur issue de A du triangle ABC.\n" + SpokenPoint("A", f.Ax, f.Ay) +
           ", " + SpokenPoint("B", f.Bx, f.By) + ", " + SpokenPoint("C", f.Cx, f.Cy) + '.';
  std::string said = std::string("Image de la droite d par le quart de tour ") +
                     (f.direct ? "direct" : "indirect") + " de centre A.\n" +
                     SpokenPoint("A", f.centreX, f.centreY) + ".\n";
  if (f.P == 0)
    return said + "La droite d est verticale ; elle passe par " + SpokenPoint("", f.Bx, f.By) + '.';
  // The second point is one step (-P, Q) from B: B(1;2) with P = 2 and Q = 3 gives (-1;5).
  return said + "La droite d passe par les points marqués de coordonnées " + SpokenInteger(f.Bx) +
         " ; " + SpokenInteger(f.By) + " et " + SpokenInteger(f.Bx - f.P) + " ; " +
         SpokenInteger(f.By + f.Q) + '.';
}

}  // namespace

PerpendicularFigure DrawPerpendicularFigure(int level) {
  PerpendicularFigure f;
  if (level == 0) {
    // [AB] around its midpoint (Q, My + P), perpendicular to (Q, P).
    do {
      f.P = Random(14) - 7;
      // From 1 to 6, never 0, so the bisector has a slope and A and B stay distinct.
      f.Q = Random(6) + 1;
      f.My = Random(14) - 7;
      // M lies on the y axis, which makes My the intercept of the bisector.
      f.Mx = 0;
      // A is the midpoint plus (P, -Q), B the midpoint minus it. P = 1, Q = 2, My = -3 give
      // A(3;-4) and B(1;0), whose midpoint (2;-2) is on y = 1/2 x - 3.
      f.Ax = f.P + f.Q;
      f.Ay = f.My + f.P - f.Q;
      f.Bx = f.Q - f.P;
      f.By = f.My + f.P + f.Q;
    } while (!(Within(f.Ax, -11, 11) && Within(f.Bx, -11, 11) && Within(f.Ay, -9, 7) &&
               Within(f.By, -9, 7)));
  } else if (level == 1) {
    // BC along (P, -Q), so the altitude from A = M goes along (Q, P).
    const RandomTriangle t = DrawRandomTriangle(kAltitudeTriangle);
    f.P = t.u;
    f.Q = t.v;
    // The altitude passes through A, so A itself serves as M.
    f.Mx = f.Ax = t.ax;
    f.My = f.Ay = t.ay;
    f.Bx = t.bx;
    f.By = t.by;
    f.Cx = t.cx;
    f.Cy = t.cy;
  } else {
    // M is the image of B by the quarter turn of centre C.
    do {
      f.P = Random(14) - 7;
      f.Q = Random(6) + 1;
      f.My = Random(10) - 5;
      f.Mx = Random(10) - 5;
      // The point named A on the screen is kept here; Ax and Ay stay 0 at this level.
      f.centreX = Random(10) - 5;
      f.centreY = Random(10) - 5;
      f.direct = Random(20) % 2 == 1;
      // B is M turned back about the centre, against the sense asked for. With centre (1;2) and
      // M(3;-1), the direct turn starts from B(-2;0) and the indirect one from B(4;4). Only B
      // needs the range check, since M is drawn within -5..4.
      if (f.direct) {
        f.Bx = f.centreX + f.My - f.centreY;
        f.By = f.centreY + f.centreX - f.Mx;
      } else {
        f.Bx = f.centreX - f.My + f.centreY;
        f.By = f.centreY + f.Mx - f.centreX;
      }
    } while (!(Within(f.Bx, -7, 7) && Within(f.By, -7, 7)));
  }
  return f;
}

void WritePerpendicularTitle(const PerpendicularFigure& f, int level) {
  SetTextStyle(DefaultFont, HorizDir, 1);
  SetColor(0);
  const char* title = level == 0   ? kBisectorTitle
                      : level == 1 ? kAltitudeTitle
                      : f.direct   ? kDirectTitle
                                   : kIndirectTitle;
  OutTextXY(50, 334, title);
  SetTextStyle(DefaultFont, HorizDir, 2);
}

std::string PerpendicularQuestion(const PerpendicularFigure& f, int level) {
  if (level == 0)
    return "Médiatrice du segment [AB] ; A" + PointText(f.Ax, f.Ay) + " B" + PointText(f.Bx, f.By);
  if (level == 1)
    return "Equation de la hauteur issue de A du triangle A" + PointText(f.Ax, f.Ay) + " B" +
           PointText(f.Bx, f.By) + " C" + PointText(f.Cx, f.Cy);
  return std::string("Image de d par le quart de tour ") + (f.direct ? "direct" : "indirect") +
         " de centre A ; d : " + ExpectedEquationText(ExpectedLine{f.Q, -f.P, f.Bx, f.By}) +
         " ; A" + PointText(f.centreX, f.centreY);
}

namespace {

// P and Q go in as drawn, without reduction: 2 and 4 stand for the slope 1/2.
ExpectedLine PerpendicularLine(const PerpendicularFigure& f) {
  return ExpectedLine{f.P, f.Q, f.Mx, f.My};
}

// The order matters: the two question functions share one signature, as do the two hint functions.
constexpr TypedAnswerFigures<PerpendicularFigure> kPerpendicularFigures{
    kTopicPerpendiculars,        DrawPerpendicularFigure, PerpendicularLine,
    PerpendicularQuestion,       DrawPerpendicularLines,  WritePerpendicularTitle,
    SpokenPerpendicularQuestion, DiagnosePerpendicular,   PerpendicularHints,
    PerpendicularHintsSaid,      PerpendicularCorrection};

}  // namespace

void RunPerpendicularLines(ShellState& shell, ScoreBook& book) {
  PlayTypedAnswerSeries(kPerpendicularFigures, shell, book);
  // Drawing turns to the other page.
  shell.page = static_cast<int16_t>(1 - shell.page);
  SetActivePage(shell.page);
}
