#include "exercises/common/typed_answer.h"

#include <optional>

#include "exercises/common/typed_diagnosis.h"
#include "plane/equations.h"
#include "plane/plane.h"
#include "plane/spoken.h"
#include "plane/verdict.h"
#include "results/answers.h"
#include "ui/screen.h"

namespace {

constexpr int kTries = 3;

// Where the series writes its verdicts.
constexpr int kVerdictX = 403;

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

void TypedAnswerHelp::HintWhileTyping() { hints_.ShowNext(row_, NotePlace::kTop); }

uint8_t TypedAnswerHelp::WaitAfterWrong(KeySet keys, bool flush) {
  if (flush) FlushKeys();
  std::optional<Note> note;
  if (!diagnosis_.empty()) note.emplace(diagnosis_, NoteKind::kDiagnosis, NotePlace::kBottom);
  std::function<void()> hint;
  if (HasHints()) hint = [this] { hints_.ShowNext(row_, NotePlace::kTop); };
  const platform::KeyStroke key = ReadKeyOrHelp(keys, hint);
  if (flush) FlushKeys();
  return key.code;
}

uint8_t WaitAfterOutcome(KeySet keys, bool flush, const std::function<Correction()>& correction) {
  if (flush) FlushKeys();
  std::function<void()> explain;
  if (correction) explain = [&correction] { ShowCorrection(correction()); };
  const platform::KeyStroke key = ReadKeyOrHelp(keys, explain);
  if (flush) FlushKeys();
  return key.code;
}

TypedAnswerOutcome PlayTypedAnswerTries(const TypedAnswerTries& tries, AnswerCells& cells,
                                        Image& box, ScoreRow& row) {
  TypedAnswerOutcome outcome;
  TypedAnswerHelp help(HintSteps(tries.hints, tries.hintsSaid), row);
  const std::function<void()> onHelp = [&help] { help.HintWhileTyping(); };
  TellQuestionPut();
  for (int judged = 0;;) {
    if (tries.beforeEdit) tries.beforeEdit();
    EditAnswer(cells, outcome.lastKey, kAnswerX, kAnswerY,
               help.HasHints() ? onHelp : std::function<void()>());
    GetImage(kAnswerBoxLeft, kAnswerBoxTop, kAnswerBoxRight, kAnswerBoxBottom, box);
    if (tries.afterEdit) tries.afterEdit();
    if (outcome.lastKey != kEsc) {
      ++judged;
      outcome.answer = ReadPupilAnswer(cells);
      outcome.right = TypedAnswerRight(tries.line, outcome.answer);
      std::string diagnosis;
      if (!outcome.right) {
        diagnosis = tries.diagnose ? tries.diagnose(outcome.answer)
                                   : DiagnoseTypedAnswer(tries.line, outcome.answer);
        // A family's case that does not apply: the shared sentence.
        if (diagnosis.empty()) diagnosis = DiagnoseTypedAnswer(tries.line, outcome.answer);
      }
      help.SetDiagnosis(diagnosis);
      TellJudgedAnswer({tries.topic, tries.level, tries.exercise, judged,
                        platform::AnswerKind::kTyped, tries.question, AnswerCellsText(cells),
                        ExpectedEquationText(tries.line), outcome.right, diagnosis,
                        help.TakeHints()});
      if (!outcome.right) outcome.lastKey = tries.showWrong(outcome.answer, help);
    }
    CountOne(row.attemptsTotal);
    CountOne(row.attempts[tries.level]);
    if (outcome.right) {
      CountOne(row.successesTotal);
      CountOne(row.successes[tries.level]);
      return outcome;
    }
    if (outcome.lastKey == kEsc || judged == kTries) return outcome;
  }
}

// ---- the series of items 3 and 4 ----

namespace {

// The tab of F1 over the bar, when the exercise has that help: hints while
// tries remain, the correction once it is over.
void DrawExerciseHelpTab(const TypedAnswerExercise& ex, HelpKind kind) {
  if (kind == HelpKind::kHint ? !ex.hints.empty() : static_cast<bool>(ex.correction))
    DrawHelpTab(kind);
}

// The bottom bar without a verdict: frame, title, Esc hint and the help
// tab; leaves colour 1 and the 8x8 font at size 2, ready for the editor.
void DrawBottomBar(const TypedAnswerExercise& ex, HelpKind kind = HelpKind::kHint) {
  DrawFrame(400, 400, 500);
  SetColor(0);
  ex.writeTitle();
  SetTextStyle(DefaultFont, HorizDir, 1);
  WriteEscHint();
  DrawExerciseHelpTab(ex, kind);
  SetColor(1);
  SetTextStyle(DefaultFont, HorizDir, 2);
}

// The bottom bar with a verdict in its cell; leaves the editor's colour and
// font like DrawBottomBar.
void DrawVerdictBar(const TypedAnswerExercise& ex, VerdictKind kind, const char* text,
                    int textColour, const std::string& said, HelpKind help) {
  DrawFrame(400, 400, 500);
  SetColor(0);
  ex.writeTitle();
  ShowVerdict(kind, text, kVerdictX, textColour, said);
  WriteEscHint();
  DrawExerciseHelpTab(ex, help);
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

// The FAUX sequence after a wrong answer, the drawing page being the one
// not shown: its line and the answer with FAUX are shown until a key, then
// both pages are made bare again and the editor's page is shown. Returns
// the key.
uint8_t ShowWrongAnswer(const TypedAnswerExercise& ex, const PupilAnswer& a, TypedAnswerHelp& help,
                        int16_t& page, int ox, int oy, const Image& box) {
  XorPupilLine(a, ox, oy);
  DrawEmptyAnswerBox();
  PutImage(kAnswerBoxLeft, kAnswerBoxTop, box);
  DrawVerdictBar(ex, kVerdictWrong, kWrongText, 1,
                 "Votre droite, " + SpokenPupilAnswer(a) + ", est tracée en vert.",
                 HelpKind::kHint);
  ShowPage(page);
  // The page typed on loses the answer while FAUX is shown.
  DrawEmptyAnswerBox();
  // One key, the buffer emptied before and after; an extended key counts
  // by its first code only.
  const uint8_t key = help.WaitAfterWrong(kKeysContinue, true);
  ShowPage(page);
  // The FAUX page: the line removed, the box emptied, the bar without verdict.
  XorPupilLine(a, ox, oy);
  SetColor(1);
  DrawEmptyAnswerBox();
  DrawBottomBar(ex);
  SetVisualPage(page);
  return key;
}

// F1 named once the exercise is over, when it opens a correction.
std::string OutcomeHelpWords(const TypedAnswerExercise& ex) {
  return ex.correction ? SpokenHelpKey(HelpKind::kExplanation) : "";
}

// The outcome on the drawing page: the right answer's line under the
// expected line, the answer kept in the box and JUSTE; or, after the third
// wrong answer, the expected line and its equation on the hidden page with
// REPONSE.
void DrawOutcome(const TypedAnswerExercise& ex, const TypedAnswerOutcome& outcome, int16_t& page,
                 int ox, int oy, const Image& box) {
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
    DrawBottomBar(ex, HelpKind::kExplanation);
    PutImage(kAnswerBoxLeft, kAnswerBoxTop, box);
    ShowVerdict(kVerdictRight, kRightText, kVerdictX, 1, OutcomeHelpWords(ex));
    SetTextStyle(DefaultFont, HorizDir, 2);
  } else {
    DrawEmptyAnswerBox();
    DrawVerdictBar(ex, kVerdictAnswer, kShortAnswerText, 0,
                   "La bonne réponse : " + SpokenLine(ex.line) + '.' +
                       (ex.correction ? " " + OutcomeHelpWords(ex) : std::string()),
                   HelpKind::kExplanation);
    WriteExpectedEquation(ex.line);
  }
}

// Plays one exercise: the figure on both pages, the three tries, the
// outcome, the final key. Returns the last key (Esc ends the series).
uint8_t PlayTypedAnswerExercise(const TypedAnswerExercise& ex, int16_t& page, int& ox, int& oy,
                                ScoreRow& row, Image& box) {
  // The same picture on both pages; the editor writes on the shown one.
  DrawExerciseScreen(ex, ox, oy);
  ShowPage(page);
  ClearWorkArea();
  DrawExerciseScreen(ex, ox, oy);
  SetVisualPage(page);
  Describe(ex.said + "\nTapez l'équation réduite de la droite cherchée, puis Entrée.\n" +
           (ex.hints.empty() ? "" : std::string(SpokenHelpKey(HelpKind::kHint)) + '\n') +
           "Esc : sortie.");

  AnswerCells cells;
  TypedAnswerTries tries;
  tries.line = ex.line;
  tries.level = ex.level;
  tries.topic = ex.topic;
  tries.exercise = row.exercises[ex.level] + 1;
  tries.question = ex.question;
  tries.afterEdit = [&page] {
    // From here on the drawing goes to the other page, the bare figure.
    page = static_cast<int16_t>(1 - page);
    SetActivePage(page);
  };
  tries.diagnose = ex.diagnose;
  tries.hints = ex.hints;
  tries.hintsSaid = ex.hintsSaid;
  tries.showWrong = [&](const PupilAnswer& a, TypedAnswerHelp& help) {
    return ShowWrongAnswer(ex, a, help, page, ox, oy, box);
  };
  const TypedAnswerOutcome outcome = PlayTypedAnswerTries(tries, cells, box, row);
  if (outcome.lastKey != kEsc) DrawOutcome(ex, outcome, page, ox, oy, box);

  // End of the exercise: the outcome (or the picture left by Esc) is shown.
  ShowPage(page);
  const uint8_t lastKey = outcome.lastKey != kEsc
                              ? WaitAfterOutcome(kKeysContinue, true, ex.correction)
                              : outcome.lastKey;
  CountOne(row.exercises[ex.level]);
  return lastKey;
}

}  // namespace

void PlayTypedAnswerSeries(int16_t& page, int originX, int originY, ScoreRow& row,
                           const std::function<TypedAnswerExercise()>& nextExercise) {
  Image box;                       // the answer box as the pupil typed it
  int ox = originX, oy = originY;  // snapped to the grid by the first figure
  SetActivePage(1 - page);
  ClearWorkArea();
  SetExercisePalette();
  SetActivePage(page);
  while (PlayTypedAnswerExercise(nextExercise(), page, ox, oy, row, box) != kEsc) {
  }
  SetActivePage(page);
  ClearWorkArea();
  page = static_cast<int16_t>(1 - page);
  SetActivePage(page);
  ClearWorkArea();
}
