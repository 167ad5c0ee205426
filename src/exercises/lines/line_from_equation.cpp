#include "exercises/lines/line_from_equation.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "exercises/common/correction.h"
#include "exercises/common/steering.h"
#include "exercises/common/teaching.h"
#include "exercises/lines/line_teaching.h"
#include "plane/equations.h"
#include "plane/plane.h"
#include "plane/spoken.h"
#include "plane/verdict.h"
#include "platform/bgi.h"
#include "results/answers.h"
#include "ui/screen.h"

namespace {

constexpr int kTries = 3;

const char* const kInstruction = " Tracez la droite dont l'équation est donnée.";
const char* const kPrompt = "  Pressez une touche pour continuer.";

// A key read in full: the character code, or the scan code of a key that
// comes as 0 and a second code.
using Key = platform::KeyStroke;

// The last key as the shell keeps it: the character, or the second code of
// an extended key.
uint8_t LastKeyOf(const Key& key) { return key.code != 0 ? key.code : key.scan; }

// Everything one series works with.
struct LineExercise {
  int topic = 0;
  int level = 0;
  bool withTranslation = false;
  int16_t* ox = nullptr;  // the shell's origin, snapped by DrawAxes
  int16_t* oy = nullptr;
  SteeredLine target;
  SteeredLine current;              // the line the pupil steers
  SteeredLine shown;                // the line the drawing page holds at this moment
  CartesianSign sign;               // the sign of the given cartesian equation
  HintSteps hints;                  // the method, step by step, while tries remain
  HelpKind help = HelpKind::kHint;  // what F1 gives now, named on the bar's tab
  ScoreRow* row = nullptr;          // the score book row of the topic
};

// The given equation as the teaching texts read it.
GivenLine GivenOf(const LineExercise& ex) {
  return GivenLine{ex.topic, ex.level, ex.target, ex.sign.negateSign};
}

void SetTextSize(int size) { SetTextStyle(DefaultFont, HorizDir, size); }

// The yellow box with the equation to draw.
void DrawGivenEquation(LineExercise& ex) {
  SetWriteMode(CopyPut);
  SetFillStyle(SolidFill, 14);
  SetColor(1);
  Bar3D(10, 12, 200, 60, 0, true);
  SetColor(1);
  const SteeredLine& t = ex.target;
  if (ex.topic == kTopicCartesianLine) {
    WriteGivenCartesianEquation(t.dy, t.dx, t.p, t.h, ex.sign);
  } else if (ex.level < 2) {
    WriteSimpleReducedEquation(t.dy, t.dx, t.p, 21, 13, ex.level);
  } else {
    WriteReducedEquation(t.dy, t.dx, t.dx * t.p - t.dy * t.h, t.dx, t.h, 21, 13);
  }
}

// A steered line in words: its equation, its vector and its point.
std::string SpokenSteered(const SteeredLine& c) { return SpokenSteeredLine(c.dx, c.dy, c.h, c.p); }

// The given equation in words, as the yellow box shows it.
std::string SpokenGiven(const LineExercise& ex) {
  const SteeredLine& t = ex.target;
  if (ex.topic == kTopicCartesianLine) {
    const int sign = ex.sign.negateSign ? -1 : 1;
    return SpokenCartesianEquation(sign * t.dy, -sign * t.dx, sign * (t.dx * t.p - t.dy * t.h));
  }
  if (ex.level == 1 && t.dx != 0 && t.dy % t.dx != 0 && (t.dx == 2 || t.dx == 4 || t.dx == 5)) {
    const int a = std::abs(t.dy);
    const int decimals = t.dx == 4 ? (100 * (a % t.dx)) / t.dx : (10 * (a % t.dx)) / t.dx;
    std::string said = "y égale " +
                       SpokenDecimal(std::string(t.dy < 0 ? "-" : "") + std::to_string(a / t.dx) +
                                     ',' + std::to_string(decimals)) +
                       " x";
    if (t.p != 0) said += (t.p < 0 ? " moins " : " plus ") + std::to_string(std::abs(t.p));
    return said;
  }
  if (t.dx == 0) return SpokenVerticalEquation(t.h);
  return SpokenReducedEquation(t.dy, t.dx, t.dx * t.p - t.dy * t.h, t.dx);
}

// The exercise in words: the equation to draw and the keys that steer.
void DescribeLineExercise(const LineExercise& ex) {
  std::string said =
      "Tracez la droite dont l'équation est donnée.\nL'équation donnée : " + SpokenGiven(ex) +
      ".\nVotre droite : " + SpokenSteered(ex.current) +
      "\nFlèches haut et bas : la deuxième coordonnée du vecteur ; flèches "
      "droite et gauche : la première ; plus et moins : le point monte ou descend.";
  if (ex.withTranslation) said += "\nContrôle et flèches : le point va à droite ou à gauche.";
  Describe(said + "\nEntrée : valider. " + SpokenHelpKey(HelpKind::kHint) + " Esc : sortie.");
}

// The current line drawn (XOR) on the drawing page with the given equation
// and the bottom bar, then shown; drawing turns to the other page.
void ShowCurrentLine(LineExercise& ex, int16_t& page) {
  const SteeredLine& c = ex.current;
  DrawVectorAndLine(c.dy, c.dx, c.p, c.h, 7, *ex.ox, *ex.oy);
  DrawGivenEquation(ex);
  DrawFrame(400, 400, 500);
  SetColor(0);
  SetTextSize(1);
  OutTextXY(28, 334, kInstruction);
  OutTextXY(500, 334, kEscText);
  DrawHelpTab(ex.help);
  SetColor(1);
  SetTextSize(2);
  ShowPage(page);
}

// Removes from the drawing page the line it holds (drawn again in XOR); the
// page then holds what the shown page holds, the current line.
void EraseShownLine(LineExercise& ex) {
  SetWriteMode(XorPut);
  const SteeredLine& s = ex.shown;
  DrawVectorAndLine(s.dy, s.dx, s.p, s.h, 7, *ex.ox, *ex.oy);
  ex.shown = ex.current;
}

// Both pages drawn afresh with the current line.
void RebuildPages(LineExercise& ex, int16_t& page) {
  SetWriteMode(CopyPut);
  SetActivePage(page);
  DrawGrid(15, 20, 15);
  DrawAxes(*ex.ox, *ex.oy, 20, 15, 12);
  SetWriteMode(XorPut);
  SetExercisePalette();
  ShowCurrentLine(ex, page);
  DrawGrid(15, 20, 15);
  DrawAxes(*ex.ox, *ex.oy, 20, 15, 12);
  SetWriteMode(XorPut);
  ShowCurrentLine(ex, page);
  ex.shown = ex.current;
  DescribeLineExercise(ex);
}

// The steering loop, until Enter or Esc. Keys typed while a step is drawn
// are dropped, so a held key moves the line one step per redraw. F1 shows
// the next hint until a key, which then steers as any other.
Key SteerUntilEnterOrEsc(LineExercise& ex, int16_t& page) {
  const SteeringKeys keys{false, ex.withTranslation};
  OfferKeys(SteeringKeySet(keys));
  for (;;) {
    const Key key = ReadWholeKey();
    const SteeringStep step = SteeringStepOf(key, keys);
    if (step.action == SteeringAction::kHelp) {
      ex.hints.ShowNext(*ex.row);
      continue;
    }
    if (step.action == SteeringAction::kMove) {
      EraseShownLine(ex);
      ex.current.dx += step.dx;
      ex.current.dy += step.dy;
      ex.current.p += step.dp;
      ex.current.h += step.dh;
      ShowCurrentLine(ex, page);
      // Said when the pupil pauses: the next move's words take its place.
      Announce(SpokenSteered(ex.current));
    }
    FlushKeys();
    if (step.action == SteeringAction::kSubmit || step.action == SteeringAction::kLeave) return key;
  }
}

// The box with the equation of the pupil's line, on the shown page, in the
// corner farthest from the line (`corner`); the picture under it is kept in
// `under`, at (bx, by), to be put back.
void ShowPupilEquation(const LineExercise& ex, int corner, Image& under, int& bx, int& by) {
  const SteeredLine& c = ex.current;
  const bool cartesian = ex.topic == kTopicCartesianLine;
  const int width = cartesian ? 225 : 190;
  const int right = cartesian ? 405 : 440;
  bx = corner == 3 ? 10 : right;
  by = corner == 1 ? 12 : 280;

  SetColor(0);
  GetImage(bx, by, bx + width, by + 48, under);
  Bar3D(bx, by, bx + width, by + 48, 0, true);  // in the verdict's fill, solid 12
  SetTextSize(2);
  if (cartesian) {
    WritePupilCartesianEquation(c.dy, c.dx, c.p, c.h, bx, by);
  } else if (c.dx == 0) {
    WriteVerticalEquation(c.h, bx + 35, by);
  } else {
    int mNum = c.dy, mDen = c.dx;
    ReduceFraction(mNum, mDen);
    int pNum = c.dx * c.p - c.dy * c.h, pDen = c.dx;
    // A horizontal line is written with its intercept alone, which must be
    // whole: p itself, whatever the length of the vector.
    if (c.dy == 0) {
      pNum = c.p;
      pDen = 1;
    }
    if (mDen < 0) {
      mNum = -mNum;
      mDen = -mDen;
    }
    if (pDen < 0) {
      pNum = -pNum;
      pDen = -pDen;
    }
    ReduceFraction(pNum, pDen);
    WriteWideReducedEquation(mNum, mDen, pNum, pDen, bx, by);
  }
}

// The right line: drawn for good on the drawing page with JUSTE and the
// prompt, then shown.
void ShowRightLine(LineExercise& ex, int16_t& page) {
  EraseShownLine(ex);
  const SteeredLine& c = ex.current;
  DrawVectorAndLine(c.dy, c.dx, c.p, c.h, 7, *ex.ox, *ex.oy);
  SetWriteMode(CopyPut);
  DrawFrame(400, 400, 500);
  DrawGivenEquation(ex);
  SetTextSize(1);
  SetColor(0);
  OutTextXY(30, 334, kPrompt);
  WriteEscHint();
  DrawHelpTab(HelpKind::kExplanation);
  ShowVerdict(
      kVerdictRight, kRightText, 403, 1,
      std::string("Pressez une touche pour continuer. ") + SpokenHelpKey(HelpKind::kExplanation));
  ShowPage(page);
}

// A wrong line: FAUX on the shown page, with the pupil's equation and what
// went wrong, until a key, which is returned. While tries remain F1 shows
// the next hint meanwhile; after the last one the tab names the correction
// and F1 is returned as any key.
Key ShowWrongLine(LineExercise& ex, int16_t& page, const std::string& diagnosis, bool lastTry) {
  EraseShownLine(ex);
  ShowCurrentLine(ex, page);
  SetActivePage(1 - page);
  if (lastTry) DrawHelpTab(HelpKind::kExplanation);
  ShowVerdict(kVerdictWrong, kWrongText, 403, 0, "Votre droite : " + SpokenSteered(ex.current));
  const bool box = ex.current.dy != 0 || ex.current.dx != 0;
  const int corner = box ? ChooseFreeCorner(ex.current) : 1;
  // The note where the box is not: under the top corners unless the box is
  // in the top one; a hint goes to the other place.
  const NotePlace place = corner == 1 ? NotePlace::kBottom : NotePlace::kTop;
  const NotePlace hintPlace = corner == 1 ? NotePlace::kTop : NotePlace::kBottom;
  Key waited;
  {
    const Note note(diagnosis, NoteKind::kDiagnosis, place);
    Image under;
    int bx = 0, by = 0;
    // The box in the verdict's fill, which the note does not keep.
    SetFillStyle(SolidFill, VerdictFill(kVerdictWrong));
    if (box) ShowPupilEquation(ex, corner, under, bx, by);
    std::function<void()> hint;
    if (!lastTry) hint = [&ex, hintPlace] { ex.hints.ShowNext(*ex.row, hintPlace); };
    waited = ReadKeyOrHelp(kKeysContinue | kTakesHelp, hint);
    if (box) PutImage(bx, by, under);
  }
  SetActivePage(page);
  SetTextSize(2);
  return waited;
}

// The answer after the last wrong try: the target where the pupil's line
// was, REPONSE on the shown page, and the beep.
void ShowTargetLine(LineExercise& ex, int16_t& page) {
  EraseShownLine(ex);
  ex.current = ex.target;
  ex.help = HelpKind::kExplanation;
  ShowCurrentLine(ex, page);
  SetActivePage(1 - page);
  ShowVerdict(kVerdictAnswer, kAnswerText, 400, 0,
              "La bonne droite est tracée : " + SpokenSteered(ex.target) + " " +
                  SpokenHelpKey(HelpKind::kExplanation));
  SetActivePage(page);
  Beep();
}

// The given equation as the box shows it, in one line of text: a slope of
// denominator 2, 4 or 5 in decimals at the second level of the first item
// ("y=-0,75x+2"), the cartesian equation with the sign it was given.
std::string GivenEquationText(const LineExercise& ex) {
  const SteeredLine& t = ex.target;
  if (ex.topic == kTopicCartesianLine) {
    const int s = ex.sign.negateSign ? -1 : 1;
    return CartesianEquationText(s * t.dy, -s * t.dx, s * (t.dx * t.p - t.dy * t.h));
  }
  const bool decimal = ex.level == 1 && (t.dx == 2 || t.dx == 4 || t.dx == 5) && t.dy % t.dx != 0;
  if (!decimal) return LineThroughText(t.dy, t.dx, t.h, t.p);
  const int a = std::abs(t.dy);
  const int decimals = t.dx == 4 ? 100 * (a % 4) / 4 : 10 * (a % t.dx) / t.dx;
  std::string text = std::string("y=") + (t.dy < 0 ? "-" : "") + std::to_string(a / t.dx) + "," +
                     std::to_string(decimals) + "x";
  if (t.p != 0) text += (t.p > 0 ? "+" : "") + std::to_string(t.p);
  return text;
}

// Tells the results the pupil's line at a try, what went wrong with it and
// the hints asked for since the last try.
void TellLine(LineExercise& ex, const ScoreRow& row, int attempt, bool right,
              const std::string& diagnosis) {
  const SteeredLine& c = ex.current;
  const SteeredLine& t = ex.target;
  TellJudgedAnswer({ex.topic, ex.level, row.exercises[ex.level], attempt,
                    platform::AnswerKind::kSteered,
                    "Tracez la droite dont l'équation est donnée : " + GivenEquationText(ex),
                    LineThroughText(c.dy, c.dx, c.h, c.p), LineThroughText(t.dy, t.dx, t.h, t.p),
                    right, diagnosis, ex.hints.TakeForAnswer()});
}

// The worked correction of the exercise, over it until Esc.
void ShowLineCorrection(const LineExercise& ex) { ShowCorrection(LineCorrection(GivenOf(ex))); }

// The tries of one exercise, until the line is right or the answer is shown
// (true) or until Esc (false). The next try starts from the pupil's last
// line.
bool PlayLineTries(LineExercise& ex, int16_t& page, ShellState& shell, ScoreRow& row) {
  TellQuestionPut();
  ex.help = HelpKind::kHint;
  for (int tries = 1;; ++tries) {
    RebuildPages(ex, page);
    // The cartesian equation's sign is chosen when it is first drawn.
    if (tries == 1) {
      std::vector<std::string> steps = LineHints(GivenOf(ex)), said;
      for (const std::string& step : steps) said.push_back(SpokenMath(step));
      ex.hints = HintSteps(std::move(steps), std::move(said));
    }
    const Key steered = SteerUntilEnterOrEsc(ex, page);
    shell.lastKey = LastKeyOf(steered);
    if (steered.code == kEsc) return false;  // nothing judged
    const bool right =
        DirectionMatches(ex.current, ex.target) && InterceptMatches(ex.current, ex.target);
    const std::string diagnosis = right ? "" : DiagnoseSteeredLine(ex.current, ex.target);
    TellLine(ex, row, tries, right, diagnosis);
    if (right) {
      ShowRightLine(ex, page);
      CountAttempt(row, ex.level, true);
      return true;
    }
    const Key waited = ShowWrongLine(ex, page, diagnosis, tries == kTries);
    shell.lastKey = LastKeyOf(waited);
    CountAttempt(row, ex.level, false);
    if (waited.code == kEsc) return false;
    if (tries == kTries) {
      ShowTargetLine(ex, page);
      // F1 after the last try: the answer, then its correction at once.
      if (IsHelpKey(waited)) ShowLineCorrection(ex);
      return true;
    }
  }
}

}  // namespace

bool WithTranslation(int topic, int level) {
  return (topic == kTopicReducedLine && level == 2) || (topic == kTopicCartesianLine && level == 1);
}

SteeredLine DrawLineTarget(int topic, int level, TargetHistory& history) {
  const bool withTranslation = WithTranslation(topic, level);
  const bool decimalLevel = topic == kTopicReducedLine && level == 1;
  auto oddNotFive = [](int d) { return d % 2 == 1 && d != 5; };
  SteeredLine t;
  t.dy = Random(14) - 7;
  for (;;) {
    t.dx = Random(6) + 1;
    if (decimalLevel) {
      // Denominators 2, 4, 5 and 6 favoured: decimal slopes.
      if (oddNotFive(t.dx)) t.dx = Random(7) + 1;
      if (oddNotFive(t.dx)) t.dx = Random(7) + 1;
    }
    if (withTranslation && history.previousDx1 + history.previousDx2 != 0) {
      if (Random(10) % 4 == 0) t.dx = 0;
    }
    if (t.dy == 0) t.dx = Random(4) + 1;
    ReduceFraction(t.dy, t.dx);
    t.p = Random(14) - 7;
    t.h = withTranslation ? Random(10) - 5 : 0;
    if (!withTranslation || t.dx == 0) break;
    // A start point whose line crosses the y axis at an integer could be
    // reached with + and - alone: drawn again.
    const double q = static_cast<double>(t.h) / t.dx;
    if (q != std::round(q)) break;
  }
  history.previousDx2 = history.previousDx1;
  history.previousDx1 = t.dx;
  return t;
}

bool DirectionMatches(const SteeredLine& line, const SteeredLine& target) {
  if (line.dx != 0 && target.dx != 0)
    return static_cast<double>(line.dy) / line.dx == static_cast<double>(target.dy) / target.dx;
  return line.dx == target.dx && line.dy != 0;
}

bool InterceptMatches(const SteeredLine& line, const SteeredLine& target) {
  if (line.dx != 0 && target.dx != 0)
    return static_cast<double>(line.dx * line.p - line.dy * line.h) / line.dx ==
           static_cast<double>(target.dx * target.p - target.dy * target.h) / target.dx;
  return line.h == target.h;
}

int ChooseFreeCorner(const SteeredLine& line) {
  auto distance = [&line](int x0, int y0) {
    const int num = line.dy * x0 - line.dx * y0 + line.dx * line.p - line.dy * line.h;
    return std::abs(num) / std::sqrt(static_cast<double>(line.dx * line.dx + line.dy * line.dy));
  };
  const double d1 = distance(11, 9), d2 = distance(11, -8), d3 = distance(-11, -8);
  int corner = 1;
  double chosen = d1;
  if (d1 < d2) {
    corner = 2;
    chosen = d2;
  }
  if (d3 >= chosen) corner = 3;
  return corner;
}

void RunLineFromEquation(ShellState& shell, ScoreBook& book) {
  int16_t& page = shell.page;
  LineExercise ex;
  ex.topic = shell.topic;
  ex.level = shell.level;
  ex.withTranslation = WithTranslation(ex.topic, ex.level);
  ex.ox = &shell.originX;
  ex.oy = &shell.originY;
  ScoreRow& row = book.rows[ex.topic];
  ex.row = &row;
  TargetHistory history;

  bool more = true;
  while (more) {
    // A new exercise, counted when it is drawn.
    CountExercise(row, ex.level);
    ex.target = DrawLineTarget(ex.topic, ex.level, history);
    ex.current = kStartLine;
    ex.shown = kStartLine;
    ex.sign = CartesianSign{};
    more = PlayLineTries(ex, page, shell, row);
    if (more) {
      // The exercise is over: F1 opens its correction, any other key goes on.
      const Key next = ReadKeyOrHelp(kKeysContinue, [&ex] { ShowLineCorrection(ex); });
      shell.lastKey = LastKeyOf(next);
      if (next.code == kEsc) more = false;
    }
  }

  // The end of the series: the shown page's working area emptied.
  SetActivePage(1 - page);
  ClearWorkArea();
  SetActivePage(page);
}
