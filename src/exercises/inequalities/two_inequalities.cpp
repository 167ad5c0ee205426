/*
 * Draws a system of two inequalities and takes the pupil through it in two halves, first steering
 * both frontiers into place, then hatching every region that holds no solution. One exercise
 * record carries the system, the pupil's lines, the hatching, the hints and the try count through
 * both halves, and the next system starts only when the hatching is solved without Esc. Frontiers
 * must be drawn before a solution point is chosen, because the point's region decides the two
 * relation signs. Those signs compare y with the line, and the writing and speaking functions turn
 * them into either the reduced or the Cartesian form. The Cartesian functions also accept a zero
 * or negative denominator, which the sides of a triangle need.
 */
#include "exercises/inequalities/two_inequalities.h"

#include <algorithm>
#include <string>
#include <vector>

#include "exercises/common/correction.h"
#include "exercises/common/steering.h"
#include "exercises/common/teaching.h"
#include "exercises/inequalities/inequality_teaching.h"
#include "plane/equations.h"
#include "plane/plane.h"
#include "plane/spoken.h"
#include "plane/verdict.h"
#include "platform/bgi.h"
#include "results/answers.h"
#include "results/scorebook.h"
#include "ui/screen.h"
#include "ui/state.h"

namespace {

constexpr int kWrongPauseMs = 700;
constexpr const char* kSteeringTitle = " Partie 1 :  Tracer les frontières .";
constexpr const char* kHatchingTitle = "Partie 2: Hachurer les parties ne convenant pas.";

// An integer in decimal digits, a minus sign before a negative one.
std::string IntegerText(int v) { return std::to_string(v); }

// One frontier through the common point: an intercept, then the slope
// towards the point, reduced, small, with a positive denominator.
InequalityLine DrawFrontierThrough(int cx, int cy) {
  // The intercept is drawn first and the slope follows from it, so the line passes through (cx,
  // cy) by construction. With cx = -4, cy = 2 and p = 4, the slope is -2/-4, which ends as 1/2,
  // and y = x/2 + 4 does give 2 at x = -4. The caller must pass a cx other than 0, since it
  // becomes the denominator.
  InequalityLine line;
  do {
    line.p = Random(16) - 8;
    line.num = cy - line.p;
    line.den = cx;
    ReduceFraction(line.num, line.den);
  } while (line.num >= 7 || line.num <= -7);
  // Both signs are turned together, which leaves the slope unchanged. The writing of fractions
  // relies on it: it looks for a minus sign in the numerator only.
  if (line.den < 0) {
    line.num = -line.num;
    line.den = -line.den;
  }
  return line;
}

// The square of the cosine of the angle between the two directions.
double SquaredCosine(const InequalityLine& a, const InequalityLine& b) {
  // The directions are (den, num). Squaring drops the sign of the dot product, so a line and its
  // reverse count as the same direction, and no square root is needed. Slopes 0/1 and 1/1 give 1 /
  // (1 * 2) = 0.5, the value for 45 degrees.
  const double dot = a.num * b.num + a.den * b.den;
  const double na = a.num * a.num + a.den * a.den;
  const double nb = b.num * b.num + b.den * b.den;
  return dot * dot / (na * nb);
}

// Passes y0 as the intercept, which holds only for frontiers whose point lies on the y axis, as
// TwoFrontiers builds them.
void DrawSlopeFrontier(const Frontier& f, int colour, int ox, int oy) {
  DrawSlopeLine(f.num, f.den, f.y0, colour, ox, oy);
}

// The state of one run of the level, reused from system to system. PlayTwoInequalities fills it by
// position, so the order of the fields matters there. `level` is 0 or 1 and also indexes the
// counters of `row`, which belongs to the caller.
struct TwoExercise {
  int level;
  int ox, oy;
  int16_t page;
  ScoreRow& row;  // the inequalities row
  TwoInequalitySystem system;
  SteeredPair pair;  // the pupil's frontiers
  HatchState hatch;
  int attempt = 0;  // the tries of this system counted so far
  HintSteps frontierHints, hatchingHints;
};

// Called once when a system is put and again after a wrong answer, so `attempt` is 1 during the
// first try. When steering fails, the answer is told before this call and so carries the number of
// the try it belongs to.
void CountAttempt(TwoExercise& ex) {
  ++ex.attempt;
  CountOne(ex.row.attempts[ex.level]);
  CountOne(ex.row.attemptsTotal);
}

// ---- the results ----

std::string SystemText(const TwoExercise& ex) {
  std::string text;
  for (int i = 0; i < 2; ++i) {
    const InequalityLine& f = ex.system.lines[i];
    const char relation = ex.system.relations[i];
    if (i > 0) text += " ; ";
    text += ex.level == 0 ? ReducedInequalityText(f.num, f.den, f.p, relation)
                          : CartesianInequalityText(f.num, f.den, f.den * f.p, relation);
  }
  return text;
}

// Gathers what both halves report alike: the level's exercise number, the current try and the
// question followed by the system as text.
void TellTwoAnswer(const TwoExercise& ex, platform::AnswerKind kind, const char* question,
                   const std::string& answer, const std::string& expected, bool right,
                   const std::string& diagnosis, int hints) {
  TellJudgedAnswer({kTopicInequalities, ex.level, ex.row.exercises[ex.level], ex.attempt, kind,
                    question + SystemText(ex), answer, expected, right, diagnosis, hints});
}

// Frontiers steered wrong (right ones get no verdict: the hatching starts).
void TellWrongFrontiers(TwoExercise& ex, const std::string& diagnosis) {
  // Both kinds of line are written through their point (0, p) by the same function, so the pupil's
  // answer and the expected one read in the same form.
  auto pupil = [](const PupilLine& l) { return LineThroughText(l.dy, l.dx, 0, l.p); };
  auto line = [](const InequalityLine& l) { return LineThroughText(l.num, l.den, 0, l.p); };
  TellTwoAnswer(ex, platform::AnswerKind::kSteered, "Tracer les frontières du système : ",
                pupil(ex.pair.lines[0]) + ";" + pupil(ex.pair.lines[1]),
                line(ex.system.lines[0]) + ";" + line(ex.system.lines[1]), false, diagnosis,
                ex.frontierHints.TakeForAnswer());
}

// The steered frontier (0 or 1) with its direction vector, the other as a
// line unless both are the same line (two XOR strokes would wipe it out).
void DrawPupilFrontiers(const PupilLine lines[2], int steered, int ox, int oy) {
  DrawSteeredPair(lines, steered, PupilFrontiersCoincide(lines[0], lines[1]), ox, oy);
}

// A pupil's frontier in words, by its number: it goes through its point on
// the y axis.
std::string SpokenPupilFrontier(const PupilLine& l, int number) {
  return "Frontière " + std::to_string(number) + " : " + SpokenSteeredLine(l.dx, l.dy, 0, l.p);
}

void DescribeSteering(const TwoExercise& ex) {
  Describe("Partie 1 : tracer les frontières.\nLe système : " +
           SpokenTwoSystem(ex.system, ex.level) + ".\n" + SpokenPupilFrontier(ex.pair.lines[0], 1) +
           '\n' + SpokenPupilFrontier(ex.pair.lines[1], 2) +
           "\nFlèches : le vecteur de la frontière choisie ; plus et moins : son point ; Espace : "
           "l'autre frontière ; Entrée : valider. " +
           SpokenHelpKey(HelpKind::kHint) + " Esc : sortie.");
}

void AnnounceSelected(const TwoExercise& ex) {
  Announce(SpokenPupilFrontier(ex.pair.lines[ex.pair.steered], ex.pair.steered + 1));
}

// The box, the frame and the bar texts over the drawing page, then shown.
void FinishSteeringPage(TwoExercise& ex) {
  // The frontiers have just been stroked in XOR mode. The box and texts need plain copying, or
  // they would mix with what is already on the page.
  SetWriteMode(CopyPut);
  DrawInequalityBox(ex.system, ex.level, ex.pair.steered + 1);
  DrawFrame(400, 400, 500);
  SetColor(0);
  SetTextStyle(DefaultFont, HorizDir, 1);
  OutTextXY(28, 334, kSteeringTitle);
  OutTextXY(500, 334, kEscText);
  DrawHelpTab(HelpKind::kHint);
  ShowPage(ex.page);
}

// Both pages drawn afresh with the pupil's frontiers.
void DrawSteeringScreen(TwoExercise& ex) {
  PairDrawn(ex.pair);
  // Each pass ends by showing the page it drew, so two passes are needed to leave the same picture
  // on both.
  for (int i = 0; i < 2; ++i) {
    SetWriteMode(CopyPut);
    DrawGrid(15, 20, 15);
    DrawAxes(ex.ox, ex.oy, 20, 15, 12);
    SetWriteMode(XorPut);
    DrawPupilFrontiers(ex.pair.lines, ex.pair.steered, ex.ox, ex.oy);
    FinishSteeringPage(ex);
  }
  FlushKeys();
}

// One step of the steered frontier on the hidden page, which is then shown.
void ChangeFrontier(TwoExercise& ex, const SteeringStep& step) {
  // The step receives the drawing function because the frontiers are XOR strokes: drawing a line a
  // second time at the same place removes it.
  StepSteeredPair(ex.pair, step, DrawPupilFrontiers, ex.ox, ex.oy);
  FinishSteeringPage(ex);
  AnnounceSelected(ex);
}

// What is wrong with the frontiers, in a note over the shown FAUX until a
// key or a click; F1 then gives hints, one a press, while the next key is
// F1 again. The key that took the last note away is dropped, as the
// steering screen drawn afresh drops every waiting key.
void ExplainWrongFrontiers(TwoExercise& ex, const Words& diagnosis) {
  bool pressed;
  {
    // The inner block ends the note's life before any hint is shown.
    const Note note(diagnosis.text, NoteKind::kDiagnosis, NotePlace::kBottom, diagnosis.said);
    pressed = WaitKeyOrPressWaiting();
  }
  // The tests run in this order so that a key is read only when one is waiting, and never after a
  // press. A key that is not the help key is consumed here and ends the hints.
  while (!pressed && KeyPressed() && IsHelpKey(ReadWholeKey()))
    pressed = ex.frontierHints.ShowNext(ex.row);
}

// The first half of the exercise ("Partie 1"): until both frontiers are right (true) or Esc
// (false).
bool SteerFrontiers(TwoExercise& ex) {
  ex.pair.steered = 0;
  DrawSteeringScreen(ex);
  DescribeSteering(ex);
  for (;;) {
    const SteeringStep step = ReadSteeringStep(kPairKeys);
    switch (step.action) {
      case SteeringAction::kHelp:
        ex.frontierHints.ShowNext(ex.row);
        break;
      case SteeringAction::kMove:
        ChangeFrontier(ex, step);
        break;
      case SteeringAction::kOtherLine:
        // Switches between 0 and 1. The whole screen is redrawn because the direction vector and
        // the white band of the box both move to the other frontier.
        ex.pair.steered = 1 - ex.pair.steered;
        DrawSteeringScreen(ex);
        AnnounceSelected(ex);
        break;
      case SteeringAction::kLeave:
        return false;
      case SteeringAction::kSubmit: {
        const bool right1 = PupilFrontierRight(ex.pair.lines[0], ex.system.lines[0]);
        const bool right2 = PupilFrontierRight(ex.pair.lines[1], ex.system.lines[1]);
        // Leaves before the diagnosis, the verdict and the new try, so a right steering adds
        // nothing to the counters.
        if (right1 && right2) return true;
        const Words diagnosis = DiagnoseFrontiers(ex.system, ex.pair.lines);
        TellWrongFrontiers(ex, diagnosis.text);
        ChangeFrontier(ex, SteeringStep{});
        ShowVerdict(kVerdictWrong, kWrongText, 400, 1,
                    !right1 && !right2 ? "Aucune des deux frontières n'est juste."
                    : right1           ? "La frontière 2 n'est pas juste."
                                       : "La frontière 1 n'est pas juste.");
        // The verdict needs this call to come into view before the pause starts.
        ShowPage(ex.page);
        Delay(kWrongPauseMs);
        ExplainWrongFrontiers(ex, diagnosis);
        ClearVerdictCell();
        CountAttempt(ex);
        // The pupil's lines stay where they were, and only the selection goes back to the first
        // frontier. The redraw that follows also drops keys typed during the pause.
        ex.pair.steered = 0;
        DrawSteeringScreen(ex);
        break;
      }
      case SteeringAction::kNone:
        break;
    }
  }
}

// The second half: the true frontiers in black on both pages, then the hatching.
// False on Esc.
bool HatchRegions(TwoExercise& ex, uint8_t& lastKey) {
  FlushKeys();
  const InequalityLine* f = ex.system.lines;
  for (int i = 0; i < 2; ++i) {
    SetWriteMode(CopyPut);
    DrawGrid(15, 20, 15);
    DrawAxes(ex.ox, ex.oy, 20, 15, 12);
    // The true lines replace the pupil's strokes. Colour 3 is black only because
    // PlayTwoInequalities has set that palette entry.
    DrawSlopeLine(f[0].num, f[0].den, f[0].p, 3, ex.ox, ex.oy);
    DrawSlopeLine(f[1].num, f[1].den, f[1].p, 3, ex.ox, ex.oy);
    DrawHatchBar(kHatchingTitle, 15);
    DrawInequalityBox(ex.system, ex.level, ex.pair.steered + 1);
    ShowPage(ex.page);
  }
  HatchSystem hs;
  TwoFrontiers(ex.system, hs.frontiers);
  hs.count = 2;
  hs.ox = ex.ox;
  hs.oy = ex.oy;
  hs.drawFrontier = DrawSlopeFrontier;
  // Band 3 matches neither row, so the box shows no selected inequality while the regions are
  // hatched.
  hs.drawBox = [&ex] { DrawInequalityBox(ex.system, ex.level, 3); };
  hs.title = kHatchingTitle;
  hs.titleX = 15;
  hs.said = SpokenTwoSystem(ex.system, ex.level);
  const int solution = ex.system.solution;
  hs.judge = [solution](const int* flags) { return TwoInequalitiesJudge(flags, solution); };
  const TaughtSystem taught = TaughtTwo(ex.system, ex.level);
  hs.judged = [&ex, solution, taught](const int* flags, bool right) {
    // Every region is to be hatched but the solution's: for solution 2 the flags are {1, 1, 0, 1}.
    int expected[4] = {1, 1, 1, 1};
    expected[solution] = 0;
    TellTwoAnswer(ex, platform::AnswerKind::kHatched,
                  "Hachurer les parties ne convenant pas : ", HatchedRegionsText(flags, 2),
                  HatchedRegionsText(expected, 2), right,
                  right ? "" : DiagnoseHatching(taught, flags).text,
                  ex.hatchingHints.TakeForAnswer());
  };
  hs.explainWrong = [taught](const int* flags) {
    const Words diagnosis = DiagnoseHatching(taught, flags);
    const Note note(diagnosis.text, NoteKind::kDiagnosis, NotePlace::kBottom, diagnosis.said);
    WaitKeyOrPressWaiting();
  };
  // Set after the callbacks are built, yet seen by them, because they hold `ex` by reference and
  // read the hints only when called. That reference stays valid since the phase runs before this
  // function returns.
  ex.hatchingHints = HatchingHints(taught);
  hs.hint = [&ex] { return ex.hatchingHints.ShowNext(ex.row); };
  hs.explain = [taught] { ShowCorrection(InequalityCorrection(taught)); };
  hs.countWrong = [&ex] { CountAttempt(ex); };
  hs.countRight = [&ex] {
    CountOne(ex.row.successes[ex.level]);
    CountOne(ex.row.successesTotal);
  };
  hs.seedX = ex.system.sx;
  hs.seedY = ex.system.sy;
  hs.readMouse = true;
  return HatchingPhase(hs, ex.hatch, ex.page, lastKey) == kHatchSolved;
}

}  // namespace

void DrawTwoFrontiers(TwoInequalitySystem& system) {
  // The common point has x from -7 to 6 without 0, and y from -5 to 4. An x of 0 would leave the
  // slopes without a denominator.
  do {
    system.cx = Random(14) - 7;
  } while (system.cx == 0);
  system.cy = Random(10) - 5;
  InequalityLine& f1 = system.lines[0];
  InequalityLine& f2 = system.lines[1];
  f1 = DrawFrontierThrough(system.cx, system.cy);
  // Two lines through the common point with the same intercept would be one line, so equal
  // intercepts are refused. The limit 0.75 is the squared cosine of 30 degrees, so the frontiers
  // cross at more than that and the regions between them are not too thin.
  do {
    f2 = DrawFrontierThrough(system.cx, system.cy);
  } while (!(f2.p != f1.p && SquaredCosine(f1, f2) < 0.75));
}

// Gives each line the point (0, p), the form that the region codes and the hatching work with.
void TwoFrontiers(const TwoInequalitySystem& system, Frontier out[2]) {
  for (int i = 0; i < 2; ++i)
    out[i] = Frontier{system.lines[i].num, system.lines[i].den, 0, system.lines[i].p};
}

void ChooseTwoSolution(TwoInequalitySystem& system) {
  Frontier f[2];
  TwoFrontiers(system, f);
  int code;
  // A point lying on a frontier belongs to no region and is drawn again. The frontiers must
  // already be set.
  do {
    system.sx = Random(28) - 14;
    system.sy = Random(20) - 9;
    code = RegionCode(f, 2, system.sx, system.sy);
  } while (code == kNoRegion);
  system.solution = code;
  // The code has one bit for each inequality, the high bit for the first and the low bit for the
  // second, and a set bit gives '<'. Code 2 therefore gives '<' then '>'.
  system.relations[0] = code >= 2 ? '<' : '>';
  system.relations[1] = code % 2 == 1 ? '<' : '>';
}

// Writes "y", the relation and the right-hand side, with (x, y) as the corner of the row. A
// fraction is built from separate texts, numerator, bar and denominator, and needs a positive
// `den`.
void WriteReducedInequality(int num, int den, int p, char relation, int x, int y) {
  const std::string prefix = std::string("y ") + relation;
  // A negative p brings its own minus sign, a positive one needs a plus, and 0 is left out: "x+3",
  // "x-2", "x".
  auto tail = [p](const std::string& xText) {
    if (p > 0) return xText + "+" + IntegerText(p);
    if (p == 0) return xText;
    return xText + IntegerText(p);
  };
  if (num == 0) {
    OutTextXY(x + 5, y + 13, prefix + " " + IntegerText(p));
  } else if (den == 1 && num == 1) {
    OutTextXY(x + 5, y + 13, prefix + tail(" x"));
  } else if (den == 1 && num == -1) {
    OutTextXY(x + 5, y + 13, prefix + tail(" -x"));
  } else if (den == 1) {
    OutTextXY(x + 5, y + 13, prefix + tail(" " + IntegerText(num) + "x"));
  } else {
    OutTextXY(x + 5, y + 13, prefix);
    if (num > 0) {
      OutTextXY(x + 35, y + 8, IntegerText(num));
      OutTextXY(x + 35, y + 10, "_");
      OutTextXY(x + 35, y + 19, IntegerText(den));
      OutTextXY(x + 46, y + 13, tail("x"));
    } else {
      // This first underscore serves as the minus sign, level with the fraction bar. The fraction
      // moves 13 to the right to make room and shows the numerator without its sign.
      OutTextXY(x + 35, y + 10, "_");
      OutTextXY(x + 48, y + 8, IntegerText(-num));
      OutTextXY(x + 48, y + 10, "_");
      OutTextXY(x + 48, y + 19, IntegerText(den));
      OutTextXY(x + 63, y + 13, tail("x"));
    }
  }
}

namespace {

// The pieces WriteCartesianInequality writes one after the other.
std::vector<std::string> CartesianInequalityPieces(int num, int den, int k, char relation) {
  // The line y = (num/den) x + p is multiplied out to num x - den y + k, with k = den * p. For 2/3
  // and p = 1 the pieces are "2x", "-3y" and "+3", and '<' becomes " > 0": the origin lies below
  // the line and gives 3 > 0. With num = 1, den = -2 and k = -6 they are "x", "+ 2y" and "-6", and
  // '<' stays " < 0". A den of 0, a vertical line, writes no y term.
  std::vector<std::string> pieces;
  if (num == 1) {
    pieces.push_back("x");
  } else if (num == -1) {
    pieces.push_back("-x");
  } else if (num != 0) {
    pieces.push_back(IntegerText(num) + "x");
  }
  if (den == -1) {
    // The plus sign is written only after an x term, so that an expression never opens with one.
    pieces.push_back(num != 0 ? "+ y" : " y");
  } else if (den == 1) {
    pieces.push_back("- y");
  } else if (den < -1) {
    pieces.push_back(num != 0 ? "+ " + IntegerText(-den) + "y" : IntegerText(-den) + "y");
  } else if (den > 1) {
    pieces.push_back(IntegerText(-den) + "y");
  }
  if (k > 0) {
    pieces.push_back("+" + IntegerText(k));
  } else if (k < 0) {
    pieces.push_back(IntegerText(k));
  }
  // The expression is below zero above the line when the y coefficient is
  // negative (den > 0), above zero there when it is positive.
  if (den >= 0) {
    pieces.push_back(relation == '<' ? " > 0" : " < 0 ");
  } else {
    pieces.push_back(relation == '<' ? " < 0" : " > 0");
  }
  return pieces;
}

// `text` without its blanks.
std::string WithoutBlanks(const std::string& text) {
  std::string out;
  for (const char c : text)
    if (c != ' ') out += c;
  return out;
}

}  // namespace

// Joins the same pieces as the box, so the recorded text and the screen cannot disagree. The
// blanks serve the box's spacing only and are removed.
std::string CartesianInequalityText(int num, int den, int k, char relation) {
  std::string text;
  for (const std::string& piece : CartesianInequalityPieces(num, den, k, relation)) text += piece;
  return WithoutBlanks(text);
}

std::string ReducedInequalityText(int num, int den, int p, char relation) {
  const std::string equation = ReducedEquationText(num, den, p, 1);  // "y=..."
  // The first two characters, "y=", are cut off and the relation takes the place of the equals
  // sign.
  return std::string("y") + relation + equation.substr(2);
}

void WriteCartesianInequality(int num, int den, int k, char relation, int row, int boxRight) {
  const std::vector<std::string> pieces = CartesianInequalityPieces(num, den, k, relation);
  // From x = 10, or further left when the text would reach the box's right
  // edge (-10x+ 11y-13 < 0); a trailing blank shows nothing.
  std::string text;
  // The joined text only serves to measure the width, and the pieces themselves are written below.
  // In a box ending at 125, a text 120 wide starts at 5 instead of 10.
  for (const std::string& piece : pieces) text += piece;
  while (!text.empty() && text.back() == ' ') text.pop_back();
  MoveTo(std::min(10, boxRight - TextWidth(text)), row);
  for (const std::string& piece : pieces) OutText(piece);
}

std::string SpokenReducedInequality(int num, int den, int p, char relation) {
  const std::string equation = SpokenReducedEquation(num, den, p * den, den);
  // The cut falls just after the verb and keeps the blank that follows it, so the right-hand side
  // can be appended directly. This needs the wording " égale " in the spoken equation.
  const std::string right =
      equation.substr(equation.find(" égale ") + std::string(" égale").size());
  return std::string(relation == '<' ? "y inférieur à" : "y supérieur à") + right;
}

std::string SpokenCartesianInequality(int num, int den, int k, char relation) {
  std::string said = SpokenCartesianEquation(num, -den, k);
  // Searches from the end, because the closing " égale 0" is the part to replace. The spoken
  // equation must keep that exact wording.
  said.resize(said.rfind(" égale 0"));
  // `below` says that the expression is less than 0, not that the point is under the line. It
  // follows the same sign rule as the written pieces, so voice and box agree: den = 3 with '<' is
  // spoken as "supérieur à 0".
  const bool below = den >= 0 ? relation != '<' : relation == '<';
  return said + (below ? " inférieur à 0" : " supérieur à 0");
}

std::string SpokenTwoSystem(const TwoInequalitySystem& system, int level) {
  std::string said;
  for (int i = 0; i < 2; ++i) {
    const InequalityLine& f = system.lines[i];
    said += i == 0 ? "" : " ; et ";
    said += level == 0 ? SpokenReducedInequality(f.num, f.den, f.p, system.relations[i])
                       : SpokenCartesianInequality(f.num, f.den, f.den * f.p, system.relations[i]);
  }
  return said;
}

// `band` is 1 or 2 to put a white strip behind that inequality, and another value leaves both
// plain. The strip is filled before the texts, which it would otherwise cover.
void DrawInequalityBox(const TwoInequalitySystem& system, int level, int band) {
  SetWriteMode(CopyPut);
  SetTextStyle(DefaultFont, HorizDir, 1);
  SetFillStyle(SolidFill, 14);
  SetColor(1);
  Bar3D(5, 3, 125, 55, 0, false);
  if (band == 1) {
    SetFillStyle(SolidFill, 15);
    Bar(7, 9, 123, 27);
  } else if (band == 2) {
    SetFillStyle(SolidFill, 15);
    Bar(7, 32, 123, 50);
  }
  SetColor(1);
  const InequalityLine& f1 = system.lines[0];
  const InequalityLine& f2 = system.lines[1];
  if (level == 0) {
    WriteReducedInequality(f1.num, f1.den, f1.p, system.relations[0], 15, 2);
    WriteReducedInequality(f2.num, f2.den, f2.p, system.relations[1], 15, 25);
  } else {
    WriteCartesianInequality(f1.num, f1.den, f1.den * f1.p, system.relations[0], 13, 125);
    WriteCartesianInequality(f2.num, f2.den, f2.den * f2.p, system.relations[1], 36, 125);
  }
}

// A vertical line is refused before the division. Slopes are compared as ratios, so a longer or
// reversed vector is accepted: dy = -2 with dx = -4 matches 1/2. Exact comparison works because
// equal ratios of small whole numbers round to the same double.
bool PupilFrontierRight(const PupilLine& pupil, const InequalityLine& line) {
  return pupil.dx != 0 && pupil.p == line.p &&
         static_cast<double>(pupil.dy) / pupil.dx == static_cast<double>(line.num) / line.den;
}

bool PupilFrontiersCoincide(const PupilLine& a, const PupilLine& b) {
  // Every pupil's line goes through a point of the y axis, so two vertical ones are both that
  // axis, whatever their p. One vertical line alone never coincides with the other.
  if (a.dx == 0 || b.dx == 0) return a.dx == 0 && b.dx == 0;
  return a.p == b.p && static_cast<double>(a.dy) / a.dx == static_cast<double>(b.dy) / b.dx;
}

// The flags must be exactly 0 for the solution and 1 elsewhere, so a region left out and a hatched
// solution both fail.
bool TwoInequalitiesJudge(const int* flags, int solution) {
  for (int c = 0; c < 4; ++c)
    if (flags[c] != (c == solution ? 0 : 1)) return false;
  return true;
}

void PlayTwoInequalities(int level, int ox, int oy, int16_t page, ScoreRow& row) {
  // Any level but 0 is treated as the Cartesian one, which keeps the counter index at 0 or 1.
  level = level == 0 ? 0 : 1;
  TwoExercise ex{level, ox, oy, page, row, {}, {}, {}, 0, {}, {}};
  SetActivePage(1 - ex.page);
  ClearWorkArea();
  SetExercisePalette();
  SetRGBPalette(3, 0, 0, 0);  // colour 3: the black of the frontiers
  SetActivePage(ex.page);
  for (;;) {
    SetBkColor(0);
    ResetHatchState(ex.hatch);
    DrawTwoFrontiers(ex.system);
    // The system and its first try are counted as soon as it is put, so leaving with Esc during
    // the steering still counts both.
    CountOne(ex.row.exercises[ex.level]);
    ex.attempt = 0;
    CountAttempt(ex);
    TellQuestionPut();
    ChooseTwoSolution(ex.system);
    // The pupil's frontiers go back to the same starting lines for each system, so nothing carries
    // over from the last one.
    ex.pair.lines[0] = PupilLine{1, 1, 0};
    ex.pair.lines[1] = PupilLine{1, 1, 2};
    ex.frontierHints = FrontierHints(ex.system, ex.level);
    if (!SteerFrontiers(ex)) break;
    ResetHatchState(ex.hatch);
    uint8_t lastKey = ' ';
    if (!HatchRegions(ex, lastKey)) break;
    // Esc can also be the key that follows a solved system, and it then ends the level instead of
    // drawing another.
    if (lastKey == kEsc) break;
  }
  SetBkColor(0);
}
