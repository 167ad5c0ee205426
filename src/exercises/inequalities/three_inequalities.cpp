#include "exercises/inequalities/three_inequalities.h"

#include <string>

#include "exercises/common/correction.h"
#include "exercises/common/random_triangle.h"
#include "exercises/common/teaching.h"
#include "exercises/inequalities/inequality_teaching.h"
#include "exercises/inequalities/two_inequalities.h"
#include "plane/equations.h"
#include "plane/plane.h"
#include "platform/bgi.h"
#include "results/answers.h"
#include "results/scorebook.h"
#include "ui/screen.h"
#include "ui/state.h"

namespace {

constexpr const char* kHatchingTitle = " Hachurez les parties ne convenant pas.";
constexpr int kBoxRight = 135;  // the right edge of the box of the system
// The triangle of a system: C no lower than y = -7, and more room inside
// than the perpendiculars' triangle.
constexpr TriangleBounds kSystemTriangle{-7, 12};

Frontier SideThrough(int num, int den, int x0, int y0) {
  ReduceFraction(num, den);
  return Frontier{num, den, x0, y0};
}

// The three inequalities as the box writes them, in one line.
std::string TriangleSystemText(const TriangleSystem& s) {
  std::string text;
  for (int i = 0; i < 3; ++i) {
    const Frontier& f = s.frontiers[i];
    if (i > 0) text += " ; ";
    text += CartesianInequalityText(f.num, f.den, f.den * f.y0 - f.num * f.x0, s.relations[i]);
  }
  return text;
}

// The regions to hatch: every region of the plane but the solution's (the
// triangle's sides leave one code of the eight to no region; each region
// holds a point the keyboard cross reaches).
std::string ExpectedHatching(const TriangleSystem& s) {
  int flags[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  for (int x = kCrossMinX; x <= kCrossMaxX; ++x)
    for (int y = kCrossMinY; y <= kCrossMaxY; ++y) {
      const int code = RegionCode(s.frontiers, 3, x, y);
      if (code != kNoRegion && code != s.solution) flags[code] = 1;
    }
  return HatchedRegionsText(flags, 3);
}

}  // namespace

void DrawTriangle(TriangleSystem& s) {
  const RandomTriangle t = DrawRandomTriangle(kSystemTriangle, [&s](const RandomTriangle& t) {
    s.frontiers[0] = SideThrough(t.by - t.ay, t.bx - t.ax, t.ax, t.ay);
    s.frontiers[1] = SideThrough(t.cy - t.ay, t.cx - t.ax, t.ax, t.ay);
    s.frontiers[2] = SideThrough(t.cy - t.by, t.cx - t.bx, t.cx, t.cy);
    // Each of the seven regions holds a whole-number point the keyboard
    // cross can reach, so that every one can be hatched without a mouse
    // (not a sliver below y = -9 or one lying along a frontier).
    return RegionsInCrossReach(s.frontiers, 3) == 7;
  });
  s.u = t.u;
  s.v = t.v;
  s.ax = t.ax;
  s.ay = t.ay;
  s.bx = t.bx;
  s.by = t.by;
  s.cx = t.cx;
  s.cy = t.cy;
}

void ChooseTriangleSolution(TriangleSystem& s) {
  int code;
  do {
    s.sx = Random(10) - 5;
    s.sy = Random(10) - 5;
    code = RegionCode(s.frontiers, 3, s.sx, s.sy);
  } while (code == kNoRegion);
  s.solution = code;
  for (int i = 0; i < 3; ++i) s.relations[i] = (code >> (2 - i)) & 1 ? '<' : '>';
}

void DrawTriangleFrontier(const Frontier& f, int colour, int ox, int oy) {
  if (f.den != 0) {
    const int k = f.den * f.y0 - f.num * f.x0;
    DrawSlopeLine(f.num, f.den, static_cast<double>(k) / f.den, colour, ox, oy);
  } else {
    SetColor(colour);
    Line(ox + 20 * f.x0, 0, ox + 20 * f.x0, 350);
  }
}

void DrawTriangleBox(const TriangleSystem& s) {
  SetWriteMode(CopyPut);
  SetTextStyle(DefaultFont, HorizDir, 1);
  SetFillStyle(SolidFill, 14);
  SetColor(1);
  Bar3D(5, 3, kBoxRight, 50, 0, false);
  static const int kRows[3] = {13, 25, 37};
  for (int i = 0; i < 3; ++i) {
    const Frontier& f = s.frontiers[i];
    WriteCartesianInequality(f.num, f.den, f.den * f.y0 - f.num * f.x0, s.relations[i], kRows[i],
                             kBoxRight);
  }
}

bool ThreeInequalitiesJudge(const int* flags, int solution) {
  int sum = 0;
  for (int c = 0; c < 8; ++c) sum += flags[c];
  return sum == 6 && flags[solution] == 0;
}

void PlayThreeInequalities(int16_t page, ScoreRow& row) {
  StartPointerEvents();
  const bool mouse = MousePresent();
  StopPointerEvents();
  const int ox = 320, oy = 180;
  SetBkColor(7);
  SetActivePage(1 - page);
  ClearWorkArea();
  SetExercisePalette();
  SetRGBPalette(3, 0, 0, 0);  // colour 3: the black of the frontiers
  SetActivePage(page);

  TriangleSystem system;
  HatchState hatch;
  int attempt = 0;  // the tries of this system counted so far
  auto countAttempt = [&] {
    ++attempt;
    CountOne(row.attemptsTotal);
    CountOne(row.attempts[2]);
  };
  for (;;) {
    ResetHatchState(hatch);
    DrawTriangle(system);
    ChooseTriangleSolution(system);
    CountOne(row.exercises[2]);
    FlushKeys();
    for (int i = 0; i < 2; ++i) {
      ClearWorkArea();
      ShowPage(page);
    }
    HatchSystem hs;
    for (int i = 0; i < 3; ++i) hs.frontiers[i] = system.frontiers[i];
    hs.count = 3;
    hs.ox = ox;
    hs.oy = oy;
    hs.drawFrontier = DrawTriangleFrontier;
    hs.drawBox = [&system] { DrawTriangleBox(system); };
    hs.title = kHatchingTitle;
    hs.titleX = 25;
    for (int i = 0; i < 3; ++i) {
      const Frontier& f = system.frontiers[i];
      hs.said +=
          (i == 0 ? "" : " ; ") +
          SpokenCartesianInequality(f.num, f.den, f.den * f.y0 - f.num * f.x0, system.relations[i]);
    }
    const int solution = system.solution;
    hs.judge = [solution](const int* flags) { return ThreeInequalitiesJudge(flags, solution); };
    const TaughtSystem taught = TaughtThree(system);
    HintSteps hints = HatchingHints(taught);
    hs.judged = [&](const int* flags, bool right) {
      TellJudgedAnswer(
          {kTopicInequalities, 2, row.exercises[2], attempt, platform::AnswerKind::kHatched,
           std::string("Hachurer les parties ne convenant pas : ") + TriangleSystemText(system),
           HatchedRegionsText(flags, 3), ExpectedHatching(system), right,
           right ? "" : DiagnoseHatching(taught, flags).text, hints.TakeForAnswer()});
    };
    hs.explainWrong = [&taught](const int* flags) {
      const Words diagnosis = DiagnoseHatching(taught, flags);
      const Note note(diagnosis.text, NoteKind::kDiagnosis, NotePlace::kBottom, diagnosis.said);
      WaitKeyOrPressWaiting();
    };
    hs.hint = [&] { return hints.ShowNext(row); };
    hs.explain = [&taught] { ShowCorrection(InequalityCorrection(taught)); };
    hs.countWrong = countAttempt;
    hs.countRight = [&] {
      CountOne(row.successesTotal);
      CountOne(row.successes[2]);
    };
    hs.seedX = system.sx;
    hs.seedY = system.sy;
    hs.readMouse = false;
    hs.mouse = mouse;
    attempt = 0;
    countAttempt();
    TellQuestionPut();
    uint8_t lastKey = ' ';
    if (HatchingPhase(hs, hatch, page, lastKey) != kHatchSolved) break;
    if (lastKey == kEsc) break;
  }
  SetBkColor(0);
}
