#include "exercises/systems/equation_system.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "exercises/common/correction.h"
#include "exercises/common/steering.h"
#include "exercises/common/teaching.h"
#include "exercises/systems/number_entry.h"
#include "exercises/systems/system_teaching.h"
#include "plane/equations.h"
#include "plane/plane.h"
#include "plane/spoken.h"
#include "plane/verdict.h"
#include "platform/bgi.h"
#include "results/answers.h"
#include "ui/screen.h"

namespace {

constexpr double kSolutionTolerance = 0.000001;
constexpr int kWrongPauseMs = 700;

// ---- drawing a system ----

// A point of the grid, x never 0: -7..6 each.
void DrawPoint(EquationSystem& system) {
  do {
    system.xSol = Random(14) - 7;
  } while (system.xSol == 0);
  system.ySol = Random(14) - 7;
}

// The box that shows the solution entries, (10, 62)-(180, 106), and
// whether the point (x, y) of the plane, at 20 and 15 pixels a unit from
// (320, 180), falls in it, its edges included: (-7, 5) and (-7, 6).
constexpr int kSolutionBoxLeft = 10, kSolutionBoxTop = 62, kSolutionBoxRight = 180,
              kSolutionBoxBottom = 106;

bool UnderSolutionBox(int x, int y) {
  const platform::Point p = PlanePixel(kPlaneOriginX, kPlaneOriginY, x, y);
  return p.x >= kSolutionBoxLeft && p.x <= kSolutionBoxRight && p.y >= kSolutionBoxTop &&
         p.y <= kSolutionBoxBottom;
}

// A line through the point with a small reduced slope numerator.
SystemLine DrawLineThroughPoint(const EquationSystem& system) {
  SystemLine line;
  do {
    line.c = Random(16) - 8;
    line.a = system.ySol - line.c;
    line.b = system.xSol;
    ReduceFraction(line.a, line.b);
  } while (line.a < -6 || line.a > 6);
  return line;
}

// -2, -1 or 1: the factor of the second equation of the cases without a
// single solution.
int DrawFactor() {
  int m;
  do {
    m = Random(4) - 2;
  } while (m == 0);
  return m;
}

int DrawNonZero(int n, int shift) {
  int v;
  do {
    v = Random(n) - shift;
  } while (v == 0);
  return v;
}

// Level 2, one solution: two lines of different slopes whose crossing lies
// strictly inside -10..10 on both axes, each coordinate a number the pupil
// can type in the entry's six cells (not -105/17); the lines are kept
// unreduced.
void DrawCrossingLines(EquationSystem& system) {
  SystemLine& l1 = system.lines[0];
  SystemLine& l2 = system.lines[1];
  for (;;) {
    l1.a = Random(10) - 5;
    l1.b = DrawNonZero(10, 5);
    l1.c = Random(10) - 5;
    do {
      l2.a = Random(10) - 5;
      l2.b = DrawNonZero(10, 5);
      l2.c = Random(10) - 5;
    } while (l1.a * l2.b - l2.a * l1.b == 0);
    int d = l2.a * l1.b - l1.a * l2.b;
    int xNum = (l1.c - l2.c) * l1.b * l2.b;
    int yNum = l2.a * l1.b * l1.c - l1.a * l2.b * l2.c;
    if (d < 0) {
      d = -d;
      xNum = -xNum;
      yNum = -yNum;
    }
    system.xNum = xNum;
    system.yNum = yNum;
    system.den = d;
    const double x = static_cast<double>(xNum) / d;
    const double y = static_cast<double>(yNum) / d;
    if (x > -10 && x < 10 && y > -10 && y < 10 && FitsNumberEntry(xNum, d, kSolutionTolerance) &&
        FitsNumberEntry(yNum, d, kSolutionTolerance))
      return;
  }
}

// ---- counting ----

void OpenAttempt(ScoreRow& row, int level) {
  CountOne(row.attempts[level]);
  CountOne(row.attemptsTotal);
}

void CountSuccess(ScoreRow& row, int level) {
  CountOne(row.successes[level]);
  CountOne(row.successesTotal);
}

// ---- keys ----

using Key = platform::KeyStroke;

// ---- one exercise ----

struct SystemExercise {
  int16_t& page;
  ShellState& shell;
  ScoreRow& row;
  int level;
  int ox, oy;
  EquationSystem system;
  SteeredPair pair;  // the pupil's lines
  int attempt = 0;   // the tries of this system opened so far
  // The hints of the lines, of the number of solutions and of the couple.
  HintSteps linesHints, choiceHints, solutionHints;
};

// The hints asked for since the last judged answer, whatever the part.
int TakeHints(SystemExercise& ex) {
  return ex.linesHints.TakeForAnswer() + ex.choiceHints.TakeForAnswer() +
         ex.solutionHints.TakeForAnswer();
}

// A new try of the system, counted as an attempt.
void OpenTry(SystemExercise& ex) {
  ++ex.attempt;
  OpenAttempt(ex.row, ex.level);
}

// ---- the results ----

std::string SystemText(const SystemExercise& ex) {
  const SystemLine& l1 = ex.system.lines[0];
  const SystemLine& l2 = ex.system.lines[1];
  return SystemEquationText(l1.a, l1.b, l1.c) + " ; " + SystemEquationText(l2.a, l2.b, l2.c);
}

// The answer of the number of solutions, as the choice list's item.
const char* const kCaseIds[3] = {"un-couple-solution", "infinite-de-solutions", "aucune-solution"};

void TellSystemAnswer(SystemExercise& ex, platform::AnswerKind kind, const char* question,
                      const std::string& answer, const std::string& expected, bool right,
                      const std::string& diagnosis) {
  TellJudgedAnswer({kTopicEquationSystems, ex.level, ex.row.exercises[ex.level], ex.attempt, kind,
                    question + SystemText(ex), answer, expected, right, diagnosis, TakeHints(ex)});
}

// Lines steered wrong (right ones get no verdict of their own: the second
// part starts), as reduced equations.
void TellWrongLines(SystemExercise& ex, const std::string& diagnosis) {
  auto lines = [](const PupilLine& a, const PupilLine& b) {
    return LineThroughText(a.dy, a.dx, 0, a.p) + ";" + LineThroughText(b.dy, b.dx, 0, b.p);
  };
  auto system = [](const SystemLine& l) { return ReducedEquationText(l.a, l.b, l.c, 1); };
  TellSystemAnswer(ex, platform::AnswerKind::kSteered, "Tracer les deux droites du système : ",
                   lines(ex.pair.lines[0], ex.pair.lines[1]),
                   system(ex.system.lines[0]) + ";" + system(ex.system.lines[1]), false, diagnosis);
}

// One equation of the system in words, as WriteSystemEquation writes it:
// a·x - b·y = -b·p.
std::string SpokenSystemEquation(const SystemLine& l) {
  std::string said;
  if (l.a != 0) said = (l.a == 1 ? "" : l.a == -1 ? "moins " : SpokenInteger(l.a) + ' ') + "x";
  const int b = -l.b;
  if (b != 0) {
    const std::string magnitude = (std::abs(b) == 1 ? "" : std::to_string(std::abs(b)) + ' ') + "y";
    if (said.empty())
      said = (b < 0 ? "moins " : "") + magnitude;
    else
      said += (b < 0 ? " moins " : " plus ") + magnitude;
  }
  return said + " égale " + SpokenInteger(-l.b * l.c);
}

// A pupil's line in words, by its number: it goes through its point on
// the y axis.
std::string SpokenPupilLine(const PupilLine& l, int number) {
  return "Droite " + std::to_string(number) + " : " + SpokenSteeredLine(l.dx, l.dy, 0, l.p);
}

void AnnounceSteeredLine(const SystemExercise& ex) {
  Announce(SpokenPupilLine(ex.pair.lines[ex.pair.steered], ex.pair.steered + 1));
}

// The system in words, and what part 1 asks.
void DescribePartOne(const SystemExercise& ex) {
  Describe("Partie 1 : tracer les deux droites.\nRésoudre le système : " +
           SpokenSystemEquation(ex.system.lines[0]) + " ; et " +
           SpokenSystemEquation(ex.system.lines[1]) + ".\n" + SpokenPupilLine(ex.pair.lines[0], 1) +
           '\n' + SpokenPupilLine(ex.pair.lines[1], 2) +
           "\nFlèches : le vecteur de la droite choisie ; plus et moins : son point ; Espace : "
           "l'autre droite ; Entrée : valider. Esc : sortie. " +
           SpokenHelpKey(HelpKind::kHint));
}

// The system box with the white band behind the steered line's equation.
void DrawSystemBox(const SystemExercise& ex, bool withBand) {
  SetWriteMode(CopyPut);
  SetFillStyle(SolidFill, 14);
  SetColor(1);
  Bar3D(10, 12, 200, 60, 0, true);
  if (withBand) {
    SetFillStyle(SolidFill, 15);
    if (ex.pair.steered == 0) {
      Bar(40, 30, 170, 40);
    } else {
      Bar(40, 40, 170, 50);
    }
  }
  SetTextStyle(DefaultFont, HorizDir, 1);
  SetColor(1);
  OutTextXY(20, 18, "Résoudre le système :");
  const SystemLine& l1 = ex.system.lines[0];
  const SystemLine& l2 = ex.system.lines[1];
  WriteSystemEquation(l1.a, l1.b, l1.c, 32);
  WriteSystemEquation(l2.a, l2.b, l2.c, 42);
  SetTextStyle(DefaultFont, HorizDir, 2);
  OutTextXY(24, 34, "{");
}

void DrawBottomBar(const char* instruction, HelpKind help) {
  DrawFrame(400, 400, 500);
  SetColor(0);
  SetTextStyle(DefaultFont, HorizDir, 1);
  OutTextXY(28, 334, instruction);
  WriteEscHint();
  DrawHelpTab(help);
}

// The box and the bottom bar over what the drawing page holds, then shown.
void FinishPartOnePage(SystemExercise& ex) {
  DrawSystemBox(ex, true);
  DrawBottomBar("Partie 1:   Tracer les deux droites.", HelpKind::kHint);
  ShowPage(ex.page);
}

// Both pages drawn afresh with the current values.
void RedrawBothPages(SystemExercise& ex) {
  SetActivePage(ex.page);
  for (int i = 0; i < 2; ++i) {
    DrawGrid(15, 20, 15);
    DrawAxes(ex.ox, ex.oy, 20, 15, 12);
    SetWriteMode(XorPut);
    DrawPupilLines(ex.pair.lines, ex.pair.steered, ex.ox, ex.oy);
    FinishPartOnePage(ex);
  }
  PairDrawn(ex.pair);
  FlushKeys();
}

// One step of the steered line on the drawing page, which is then shown.
void ChangeLines(SystemExercise& ex, const SteeringStep& step) {
  StepSteeredPair(ex.pair, step, DrawPupilLines, ex.ox, ex.oy);
  FinishPartOnePage(ex);
  AnnounceSteeredLine(ex);
}

// Which of the pupil's lines a FAUX is about.
std::string WrongLinesSaid(const SystemExercise& ex) {
  const bool first = PupilLineRight(ex.pair.lines[0], ex.system.lines[0]);
  const bool second = PupilLineRight(ex.pair.lines[1], ex.system.lines[1]);
  if (!first && !second) return "Aucune des deux droites n'est juste.";
  return first ? "La droite 2 n'est pas juste." : "La droite 1 n'est pas juste.";
}

bool BothLinesRight(const SystemExercise& ex) {
  return PupilLineRight(ex.pair.lines[0], ex.system.lines[0]) &&
         PupilLineRight(ex.pair.lines[1], ex.system.lines[1]);
}

// The next key of the steering, read in full; F1 shows the next hint of
// the lines and reads on. The keys typed meanwhile are dropped, so that a
// held key does not pile up.
SteeringStep ReadSteeringOrHint(SystemExercise& ex) {
  for (;;) {
    const SteeringStep step = ReadSteeringStep(kPairKeys);
    if (step.action != SteeringAction::kHelp) return step;
    ex.linesHints.ShowNext(ex.row);
  }
}

// The first part, "Partie 1": tries until both lines are right (true) or
// Esc (false).
bool SteerBothLines(SystemExercise& ex) {
  std::string diagnosis;  // what went wrong with the last try
  for (;;) {
    OpenTry(ex);
    ex.pair.steered = 0;
    RedrawBothPages(ex);
    DescribePartOne(ex);
    // What went wrong, until a key, which the try then reads.
    if (!diagnosis.empty()) {
      const Note note(diagnosis, NoteKind::kDiagnosis);
      WaitKeyOrPressWaiting();
    }
    for (;;) {
      const SteeringStep step = ReadSteeringOrHint(ex);
      if (step.action == SteeringAction::kMove) {
        ChangeLines(ex, step);
      } else if (step.action == SteeringAction::kOtherLine) {
        ex.pair.steered = 1 - ex.pair.steered;
        RedrawBothPages(ex);
        AnnounceSteeredLine(ex);
      } else if (step.action == SteeringAction::kLeave) {
        ex.shell.lastKey = kEsc;
        return false;
      } else if (step.action == SteeringAction::kSubmit) {
        if (BothLinesRight(ex)) return true;  // no verdict: the second part
        diagnosis = DiagnoseSystemLines(ex.system, ex.pair.lines);
        TellWrongLines(ex, diagnosis);
        // Both pages brought to the current picture, the verdict added.
        ChangeLines(ex, SteeringStep{});
        ShowVerdict(kVerdictWrong, kWrongText, 403, 1, WrongLinesSaid(ex));
        ShowPage(ex.page);
        Delay(kWrongPauseMs);
        break;  // the next try
      }
    }
  }
}

// A key at a verdict; it becomes the last key. F1 shows the next of
// `hints` while tries remain, or, with none (the exercise is over), the
// worked correction, and the wait goes on.
uint8_t WaitVerdictKey(SystemExercise& ex, HintSteps* hints) {
  const Key key = ReadKeyOrHelp(kKeysContinue, [&ex, hints] {
    if (hints != nullptr)
      hints->ShowNext(ex.row);
    else
      ShowCorrection(SystemCorrection(ex.system));
  });
  ex.shell.lastKey = key.code;
  return ex.shell.lastKey;
}

// The exercise is over: the help tab offers the correction, named in words.
void OfferCorrection() {
  DrawHelpTab(HelpKind::kExplanation);
  Announce(SpokenHelpKey(HelpKind::kExplanation));
}

// A coordinate of the answer in lowest terms: "3/2", "-2"; a zero keeps the
// denominator it was drawn with: "0/13".
std::string FractionText(int num, int den) {
  ReduceFraction(num, den);
  std::string text = std::to_string(num);
  if (den != 1) text += "/" + std::to_string(den);
  return text;
}

// The solution as ShowSolution writes it: "x=3/2;y=-2".
std::string SolutionText(const SystemExercise& ex) {
  const EquationSystem& s = ex.system;
  if (ex.level == 0) return "x=" + std::to_string(s.xSol) + ";y=" + std::to_string(s.ySol);
  return "x=" + FractionText(s.xNum, s.den) + ";y=" + FractionText(s.yNum, s.den);
}

void ShowSolution(const SystemExercise& ex) {
  SetFillStyle(SolidFill, 14);
  SetColor(1);
  Bar3D(kSolutionBoxLeft, kSolutionBoxTop, kSolutionBoxRight, kSolutionBoxBottom, 0, false);
  SetTextStyle(DefaultFont, HorizDir, 2);
  SetColor(1);
  const EquationSystem& s = ex.system;
  std::string said;
  if (ex.level == 0) {
    OutTextXY(15, 65, "x = " + std::to_string(s.xSol));
    OutTextXY(15, 86, "y = " + std::to_string(s.ySol));
    said = "x égale " + SpokenInteger(s.xSol) + ", y égale " + SpokenInteger(s.ySol) + '.';
  } else {
    OutTextXY(15, 65, "x = " + FractionText(s.xNum, s.den));
    OutTextXY(15, 86, "y = " + FractionText(s.yNum, s.den));
    said = "x égale " + SpokenFraction(s.xNum, s.den) + ", y égale " +
           SpokenFraction(s.yNum, s.den) + '.';
  }
  ShowVerdict(kVerdictAnswer, kAnswerText, 400, 0, "La solution : " + said);
  Beep();
  OfferCorrection();
}

// One solution: up to three entries of x and y, then the answer.
void EnterSolution(SystemExercise& ex) {
  const NumberEntryPlace xPlace{70, 65, 1, 14};
  const NumberEntryPlace yPlace{70, 86, 1, 14};
  int entryTries = 0;
  bool solved = false;
  do {
    ++entryTries;
    if (entryTries == 1) DrawSystemBox(ex, false);  // over the choice list
    SetFillStyle(SolidFill, 14);
    SetColor(1);
    Bar3D(kSolutionBoxLeft, kSolutionBoxTop, kSolutionBoxRight, kSolutionBoxBottom, 0, false);
    SetTextStyle(DefaultFont, HorizDir, 2);
    OutTextXY(15, 65, "x = ");
    Announce("Un couple solution : tapez x, puis Entrée.");
    // A hint over the bottom of the plane; the entry's font and colours back.
    auto hint = [&ex] {
      ex.solutionHints.ShowNext(ex.row);
      SetTextStyle(DefaultFont, HorizDir, 2);
      SetFillStyle(SolidFill, 14);
    };
    std::string xNum, xDen, yNum, yDen;
    NumberEntry(xNum, xDen, xPlace, ex.shell.lastKey, hint);
    if (ex.shell.lastKey == kEsc) return;
    SetColor(1);
    OutTextXY(15, 86, "y = ");
    Announce("Tapez y, puis Entrée.");
    NumberEntry(yNum, yDen, yPlace, ex.shell.lastKey, hint);
    if (ex.shell.lastKey == kEsc) return;

    const double x = NumberEntryValue(xNum, xDen), y = NumberEntryValue(yNum, yDen);
    solved = SolutionRight(ex.system, ex.level, x, y);
    const std::string diagnosis = solved ? "" : DiagnoseSystemSolution(ex.system, x, y);
    auto typed = [](const std::string& num, const std::string& den) {
      return den.empty() ? num : num + "/" + den;
    };
    TellSystemAnswer(ex, platform::AnswerKind::kTyped, "Couple solution du système : ",
                     "x=" + typed(xNum, xDen) + ";y=" + typed(yNum, yDen), SolutionText(ex), solved,
                     diagnosis);
    uint8_t key = 0;
    if (solved) {
      ShowVerdict(kVerdictRight, kRightText, 400, 1);
      CountSuccess(ex.row, ex.level);
      OfferCorrection();
      key = WaitVerdictKey(ex, nullptr);
    } else {
      ShowVerdict(kVerdictWrong, kWrongText, 400, 1);
      // After the last try the exercise is over: F1 explains it.
      const bool last = entryTries >= 3;
      if (last) DrawHelpTab(HelpKind::kExplanation);
      const Note note(diagnosis, NoteKind::kDiagnosis);
      key = WaitVerdictKey(ex, last ? nullptr : &ex.solutionHints);
    }
    ClearVerdictCell();
    if (!solved && key != kEsc && entryTries < 3) OpenTry(ex);
  } while (!solved && ex.shell.lastKey != kEsc && entryTries < 3);

  if (solved || ex.shell.lastKey == kEsc) return;
  ShowSolution(ex);
  WaitVerdictKey(ex, nullptr);
}

const char* const kChoices[] = {"Un couple solution", "Infinité de solutions", "Aucune solution"};

void AnnounceChoice(int choice) {
  Announce(std::string(kChoices[choice]) + ". Choix " + std::to_string(choice + 1) + " sur 3.");
}

void DrawChoiceList(int choice) {
  SetFillStyle(SolidFill, 14);
  SetColor(1);
  Bar(11, 13, 199, 59);
  SetFillStyle(SolidFill, 15);
  Bar(11, 17 + 12 * choice, 199, 27 + 12 * choice);
  SetTextStyle(DefaultFont, HorizDir, 1);
  SetColor(1);
  for (int i = 0; i < 3; ++i) OutTextXY(20, 18 + 12 * i, kChoices[i]);
}

// The second part, "Partie 2": the number of solutions and the solution,
// drawn on the shown page so that the pupil's lines stay in view.
void SolveSystem(SystemExercise& ex) {
  FlushKeys();
  SetActivePage(1 - ex.page);
  int choice = 0;
  bool wrongJustShown = false;
  Describe(
      std::string("Partie 2 : résoudre le système.\nLes deux droites sont justes. Combien le "
                  "système a-t-il de solutions ?\nUn couple solution.\nInfinité de "
                  "solutions.\nAucune solution.\nFlèche haut et flèche bas : choisir. Entrée : "
                  "valider. Esc : sortie. ") +
      SpokenHelpKey(HelpKind::kHint));
  AnnounceChoice(choice);
  for (;;) {
    if (!wrongJustShown) {
      DrawBottomBar("Partie 2:     Résoudre le système.", HelpKind::kHint);
      ClearVerdictCell();
      DrawChoiceList(choice);
    }
    wrongJustShown = false;
    // A hint leaves the list as it was.
    const Key key = ReadKeyOrHelp(kKeysMenu, [&ex] { ex.choiceHints.ShowNext(ex.row); });
    if (key.code == 0) {
      if (key.scan == kScanDown) choice = (choice + 1) % 3;
      if (key.scan == kScanUp) choice = (choice + 2) % 3;
      if (key.scan == kScanDown || key.scan == kScanUp) AnnounceChoice(choice);
      continue;
    }
    if (key.code == kEsc) {
      ex.shell.lastKey = kEsc;
      return;
    }
    if (key.code != kEnter) continue;
    const bool right = choice == ex.system.systemCase;
    const std::string diagnosis = DiagnoseSystemChoice(ex.system, choice);
    // A pair of solutions chosen right is judged with the pair typed.
    if (!right || choice != kOneSolution)
      TellSystemAnswer(ex, platform::AnswerKind::kChoice,
                       "Nombre de solutions du système : ", kCaseIds[choice],
                       kCaseIds[ex.system.systemCase], right, diagnosis);
    if (!right) {
      ShowVerdict(kVerdictWrong, kWrongText, 400, 1);
      Delay(kWrongPauseMs);
      ClearVerdictCell();
      OpenTry(ex);
      // What went wrong, until a key, which the list then reads.
      FlushKeys();
      {
        const Note note(diagnosis, NoteKind::kDiagnosis);
        WaitKeyOrPressWaiting();
      }
      wrongJustShown = true;
      continue;
    }
    if (choice == kOneSolution) {
      EnterSolution(ex);
    } else {
      ShowVerdict(kVerdictRight, kRightText, 400, 1);
      CountSuccess(ex.row, ex.level);
      OfferCorrection();
      WaitVerdictKey(ex, nullptr);
    }
    return;
  }
}

}  // namespace

EquationSystem DrawEquationSystem(int level) {
  EquationSystem system;
  const int r = Random(15);
  system.systemCase = r < 2 ? kNoSolution : r < 4 ? kInfiniteSolutions : kOneSolution;
  SystemLine& l1 = system.lines[0];
  SystemLine& l2 = system.lines[1];
  switch (system.systemCase) {
    case kOneSolution:
      if (level == 0) {
        // The crossing stays in view while the pupil types x and y.
        do {
          DrawPoint(system);
        } while (UnderSolutionBox(system.xSol, system.ySol));
        l1 = DrawLineThroughPoint(system);
        do {
          l2 = DrawLineThroughPoint(system);
        } while (l2.c == l1.c);
      } else {
        DrawCrossingLines(system);
      }
      break;
    case kInfiniteSolutions: {
      const int m = DrawFactor();
      DrawPoint(system);
      l1 = DrawLineThroughPoint(system);
      l2 = SystemLine{m * l1.a, m * l1.b, l1.c};
      break;
    }
    case kNoSolution: {
      const int m = DrawFactor();
      DrawPoint(system);
      l1 = DrawLineThroughPoint(system);
      l2.a = m * l1.a;
      l2.b = m * l1.b;
      do {
        l2.c = Random(14) - 7;
      } while (l2.c == l1.c);
      break;
    }
  }
  return system;
}

bool PupilLinesCoincide(const PupilLine& first, const PupilLine& second) {
  if (first.dx == 0 || second.dx == 0) return first.dx == 0 && second.dx == 0;
  return first.p == second.p && static_cast<long long>(first.dy) * second.dx ==
                                    static_cast<long long>(second.dy) * first.dx;
}

bool PupilLineRight(const PupilLine& pupil, const SystemLine& line) {
  return pupil.dx != 0 && pupil.p == line.c &&
         static_cast<long long>(pupil.dy) * line.b == static_cast<long long>(line.a) * pupil.dx;
}

void DrawPupilLines(const PupilLine lines[2], int steered, int ox, int oy) {
  DrawSteeredPair(lines, steered, PupilLinesCoincide(lines[0], lines[1]), ox, oy);
}

bool SolutionRight(const EquationSystem& system, int level, double x, double y) {
  double wantX = system.xSol, wantY = system.ySol;
  if (level != 0) {
    wantX = static_cast<double>(system.xNum) / system.den;
    wantY = static_cast<double>(system.yNum) / system.den;
  }
  return std::fabs(x - wantX) < kSolutionTolerance && std::fabs(y - wantY) < kSolutionTolerance;
}

void RunEquationSystems(ShellState& shell, ScoreBook& book) {
  int16_t& page = shell.page;
  const int level = shell.level == 0 ? 0 : 1;
  SystemExercise ex{page,
                    shell,
                    book.rows[kTopicEquationSystems],
                    level,
                    shell.originX,
                    shell.originY,
                    {},
                    {},
                    0,
                    {},
                    {},
                    {}};
  for (;;) {
    ex.system = DrawEquationSystem(level);
    CountExercise(ex.row, level);
    ex.attempt = 0;
    ex.linesHints = HintSteps(SystemLinesHints(ex.system));
    ex.choiceHints = HintSteps(SystemChoiceHints());
    ex.solutionHints = HintSteps(SystemSolutionHints(ex.system));
    TellQuestionPut();
    ex.pair.lines[0] = PupilLine{1, 1, 0};
    ex.pair.lines[1] = PupilLine{1, 1, 2};
    SetActivePage(1 - page);
    ClearWorkArea();
    SetActivePage(page);
    SetExercisePalette();
    if (SteerBothLines(ex)) SolveSystem(ex);
    if (shell.lastKey == kEsc) break;
  }
  SetActivePage(1 - page);
  ClearWorkArea();
  SetActivePage(page);
  ClearWorkArea();
}
