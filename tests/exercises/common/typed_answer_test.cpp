// The typed answer shared by items 1, 3 and 4: judging against the expected
// line, the expected line drawn, and the three tries of one exercise.
#include "exercises/common/typed_answer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercises/common/typed_diagnosis.h"
#include "support/test_platform.h"

namespace {

// ---- judging ----

TEST(TypedAnswerRight, GivenEquivalentAndOtherAnswersThenOnlyTheSameLineIsRight) {
  const ExpectedLine twoThirds{2, 3, 3, -3};         // y = 2/3 x - 5
  const ExpectedLine minusSevenHalves{1, 2, 1, -3};  // y = 1/2 x - 7/2
  const ExpectedLine threeHalves{3, 2, -1, 0};       // y = 3/2 x + 3/2
  const ExpectedLine vertical{1, 0, -4, 2};          // x = -4
  const ExpectedLine horizontal{0, 4, 2, 3};         // y = 3, slope 0/4 through (2, 3)
  const ExpectedLine negativeDen{1, -2, 1, 1};       // y = -1/2 x + 3/2
  struct Case {
    const ExpectedLine* line;
    PupilAnswer answer;
    bool right;
  } cases[] = {
      {&twoThirds, {"y=", 2, 3, -5, 1}, true},
      {&twoThirds, {"y=", 4, 6, -5, 1}, true},  // 4/6 for 2/3
      {&twoThirds, {"y=", 6, 9, -10, 2}, true},
      {&twoThirds, {"y=", 3, 2, -5, 1}, false},   // the inverse slope
      {&twoThirds, {"y=", -2, 3, -5, 1}, false},  // the opposite slope
      {&twoThirds, {"y=", 2, 3, 5, 1}, false},    // the opposite intercept
      {&twoThirds, {"y=", 2, 3, -4, 1}, false},
      {&twoThirds, {"x=", 3, 1, 0, 1}, false},  // "x=" is never a slanted line
      {&minusSevenHalves, {"y=", 1, 2, -7, 2}, true},
      {&minusSevenHalves, {"y=", 1, 2, -14, 4}, true},  // -14/4 for -7/2
      {&minusSevenHalves, {"y=", 2, 4, -14, 4}, true},
      {&minusSevenHalves, {"y=", 1, 2, 7, 2}, false},
      {&minusSevenHalves, {"y=", 1, 2, -7, 4}, false},
      {&threeHalves, {"y=", 3, 2, 3, 2}, true},
      {&threeHalves, {"y=", 6, 4, 6, 4}, true},  // 6/4 for 3/2
      {&threeHalves, {"y=", 3, 2, 6, 4}, true},
      {&threeHalves, {"y=", 3, 1, 3, 2}, false},
      {&threeHalves, {"y=", 3, 2, 3, 1}, false},
      {&vertical, {"x=", -4, 1, 0, 1}, true},
      {&vertical, {"x=", 4, 1, 0, 1}, false},
      {&vertical, {"y=", 0, 1, -4, 1}, false},  // "y=-4" is not x = -4
      {&horizontal, {"y=", 0, 1, 3, 1}, true},
      {&horizontal, {"y=", 0, 1, 6, 2}, true},
      {&horizontal, {"y=", 0, 1, -3, 1}, false},
      {&horizontal, {"x=", 3, 1, 0, 1}, false},
      {&horizontal, {"x=", 0, 1, 3, 1}, false},   // x=0 with an intercept left over
      {&negativeDen, {"y=", -1, 2, 3, 2}, true},  // the minus of the direction's dx
      {&negativeDen, {"y=", 1, 2, 3, 2}, false},
  };
  for (const Case& c : cases) {
    const PupilAnswer& a = c.answer;
    SCOPED_TRACE(testing::Message()
                 << a.leftSide << a.mNum << "/" << a.mDen << " " << a.pNum << "/" << a.pDen);
    EXPECT_EQ(TypedAnswerRight(*c.line, a), c.right);
  }
}

// ---- the line drawn ----

std::vector<int> PageOf(const platform::Graphics& g) {
  std::vector<int> pixels;
  for (int y = 0; y < 350; ++y)
    for (int x = 0; x < 640; ++x) pixels.push_back(PixelOn(g, 0, x, y));
  return pixels;
}

std::vector<int> Drawn(const ExpectedLine& line) {
  TestPlatform t;
  SetFillStyle(SolidFill, 7);
  Bar(0, 0, 640, 350);
  DrawLineThrough(line, 5, 320, 180);
  return PageOf(t.graphics());
}

TEST(DrawLineThrough, GivenTheSignOnEitherTermOfTheSlopeThenTheSameLineThroughThePoint) {
  const std::vector<int> minusOnDen = Drawn(ExpectedLine{1, -2, 1, 1});
  EXPECT_EQ(Drawn(ExpectedLine{-1, 2, 1, 1}), minusOnDen);
  // The same line through another of its points, (3, 0).
  EXPECT_EQ(Drawn(ExpectedLine{-1, 2, 3, 0}), minusOnDen);
  // Through (1, 1), in colour 5: at x = 340 the line is at row 165.
  bool near = false;
  for (int dy = -1; dy <= 1; ++dy) near = near || minusOnDen[(165 + dy) * 640 + 340] == 5;
  EXPECT_TRUE(near);
}

TEST(DrawLineThrough, GivenSlopeDenominatorZeroThenTheVerticalFromRow1ToRow439) {
  const std::vector<int> page = Drawn(ExpectedLine{3, 0, -4, 2});
  for (int y : {1, 100, 329, 349}) EXPECT_EQ(page[y * 640 + 240], 5) << y;
  EXPECT_EQ(page[0 * 640 + 240], 7);
  EXPECT_EQ(page[100 * 640 + 241], 7);
}

// ---- the three tries ----

// What a fake family saw of the tries.
struct TriesRun {
  ScoreRow row;
  std::vector<PupilAnswer> wrong;  // the answers shown as wrong
  int edits = 0, closes = 0;
  TypedAnswerOutcome outcome;
  int status = 0;
};

// The tries for y = 2/3 x - 5 at level index 2, with the keys typed; each
// wrong answer ends with `keyAtWrong`.
TriesRun PlayTries(const std::string& keys, uint8_t keyAtWrong = ' ') {
  TriesRun r;
  TestPlatform t(SeededKeys(1, keys));
  TypedAnswerTries tries;
  tries.line = ExpectedLine{2, 3, 3, -3};
  tries.level = 2;
  tries.beforeEdit = [&] {
    ++r.edits;
    DrawEmptyAnswerBox();
    SetTextStyle(DefaultFont, HorizDir, 2);
  };
  tries.afterEdit = [&] { ++r.closes; };
  tries.showWrong = [&](const PupilAnswer& a, TypedAnswerHelp&) {
    r.wrong.push_back(a);
    return keyAtWrong;
  };
  AnswerCells cells;
  Image box;
  r.status = t.RunUntilExit([&] { r.outcome = PlayTypedAnswerTries(tries, cells, box, r.row); });
  // The box as typed: the answer box's size, with ink of colour 1.
  EXPECT_EQ(box.width, kAnswerBoxRight - kAnswerBoxLeft + 1);
  EXPECT_EQ(box.height, kAnswerBoxBottom - kAnswerBoxTop + 1);
  int ink = 0;
  for (uint8_t p : box.pixels) ink += p == 1;
  EXPECT_GT(ink, 0);
  return r;
}

void ExpectCounts(const ScoreRow& row, int attempts, int successes) {
  for (int l = 0; l < kMaxLevels; ++l) {
    EXPECT_EQ(row.attempts[l], l == 2 ? attempts : 0) << "level " << l;
    EXPECT_EQ(row.successes[l], l == 2 ? successes : 0) << "level " << l;
    EXPECT_EQ(row.exercises[l], 0) << "level " << l;  // the family counts the exercise
  }
  EXPECT_EQ(row.attemptsTotal, attempts);
  EXPECT_EQ(row.successesTotal, successes);
}

TEST(PlayTypedAnswerTries, GivenEachWayTheTriesEndThenTheWrongAnswersShownAndTheCounts) {
  // The keys after the end of the tries are never read.
  struct Case {
    const char* keys;
    uint8_t keyAtWrong;
    int wrong;  // answers shown as wrong
    bool right;
    uint8_t lastKey;
    int edits;  // openings of the editor, each closed and counted as an attempt
    const char* what;
  } cases[] = {
      {"x9!y-3/7x+12/5!y4/6x-5!x1!", ' ', 2, true, kEnter, 3, "two wrong, then right"},
      {"y2/3x-5!x1!", ' ', 0, true, kEnter, 1, "right at once"},
      {"x9!x8!x7!y2/3x-5!", ' ', 3, false, ' ', 3, "three wrong: no fourth editor"},
      {"x9!y2~x1!", ' ', 1, false, kEsc, 2, "Esc in the editor at the second try"},
      {"x9!x1!", kEsc, 1, false, kEsc, 1, "Esc at the first FAUX"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TriesRun r = PlayTries(c.keys, c.keyAtWrong);
    EXPECT_EQ(r.status, -1);  // returned by itself
    EXPECT_EQ(static_cast<int>(r.wrong.size()), c.wrong);
    EXPECT_EQ(r.outcome.right, c.right);
    EXPECT_EQ(r.outcome.lastKey, c.lastKey);
    EXPECT_EQ(r.edits, c.edits);
    EXPECT_EQ(r.closes, c.edits);  // the box is kept after Esc too
    ExpectCounts(r.row, c.edits, c.right ? 1 : 0);
  }
}

TEST(PlayTypedAnswerTries, GivenAnswersThenShowWrongGetsEachAsReadAndTheOutcomeTheLast) {
  const TriesRun r = PlayTries("x9!y-3/7x+12/5!y4/6x-5!");
  ASSERT_EQ(r.wrong.size(), 2u);
  EXPECT_EQ(r.wrong[0].leftSide, "x=");
  EXPECT_EQ(r.wrong[0].mNum, 9);
  EXPECT_EQ(r.wrong[1].leftSide, "y=");
  EXPECT_EQ(r.wrong[1].mNum, -3);
  EXPECT_EQ(r.wrong[1].mDen, 7);
  EXPECT_EQ(r.wrong[1].pNum, 12);
  EXPECT_EQ(r.wrong[1].pDen, 5);
  // The right answer as typed, unreduced.
  EXPECT_EQ(r.outcome.answer.leftSide, "y=");
  EXPECT_EQ(r.outcome.answer.mNum, 4);
  EXPECT_EQ(r.outcome.answer.mDen, 6);
  EXPECT_EQ(r.outcome.answer.pNum, -5);
}

// ---- hints and diagnosis ----

// Keys as KeyScript writes them, with '?' for F1.
std::string HelpKeys(const std::string& keys) {
  std::string script;
  for (const char c : keys) script += c == '?' ? "key F1\n" : KeyScript(std::string(1, c));
  return script;
}

// The tries for y = 2/3 x - 5 with two hint steps, the wrong answers waited
// on with the help's own wait; what the results were told is kept.
struct HelpRun {
  TypedAnswerOutcome outcome;
  ScoreRow row;
  std::vector<platform::AnswerRecord> told;
  std::vector<std::string> spoken;
  std::vector<AnswerCells> cellsAtWrong;
  int status = 0;
};

HelpRun PlayWithHelp(const std::string& keys) {
  HelpRun r;
  TestPlatform::Settings settings;
  settings.script = HelpKeys(keys);
  settings.keepResults = true;
  TestPlatform t(settings);
  TypedAnswerTries tries;
  tries.line = ExpectedLine{2, 3, 3, -3};
  tries.level = 1;
  tries.hints = {"Lisez deux points de la droite.", "Calculez Δy/Δx."};
  tries.beforeEdit = [] {
    DrawEmptyAnswerBox();
    SetTextStyle(DefaultFont, HorizDir, 2);
  };
  AnswerCells cells;
  Image box;
  tries.showWrong = [&](const PupilAnswer&, TypedAnswerHelp& help) {
    r.cellsAtWrong.push_back(cells);
    return help.WaitAfterWrong(kKeysContinue, false);
  };
  r.status = t.RunUntilExit([&] { r.outcome = PlayTypedAnswerTries(tries, cells, box, r.row); });
  r.told = t.results().answers;
  r.spoken = t.spoken();
  return r;
}

int Count(const std::vector<std::string>& lines, const std::string& part) {
  int n = 0;
  for (const std::string& line : lines) n += line.find(part) != std::string::npos;
  return n;
}

TEST(PlayTypedAnswerTries, GivenF1WhileTypingThenTheHintShowsAndTheAnswerGoesOnAsTyped) {
  // y 2 / F1 3 x - 5: the hint comes between the bar and the denominator.
  const HelpRun r = PlayWithHelp("y2/?3x-5!");
  EXPECT_EQ(r.status, -1);
  EXPECT_TRUE(r.outcome.right);
  EXPECT_EQ(r.outcome.answer.mNum, 2);
  EXPECT_EQ(r.outcome.answer.mDen, 3);
  EXPECT_EQ(Count(r.spoken, "announce: Indice 1 sur 2 : Lisez deux points de la droite."), 1);
  // A hint is no try: one attempt, one success, one hint.
  EXPECT_EQ(r.row.attemptsTotal, 1);
  EXPECT_EQ(r.row.successesTotal, 1);
  EXPECT_EQ(r.row.hintsTotal, 1);
  ASSERT_EQ(r.told.size(), 1u);
  EXPECT_EQ(r.told[0].hints, 1);
  EXPECT_EQ(r.told[0].diagnosis, "");
}

TEST(PlayTypedAnswerTries, GivenAWrongAnswerThenItsDiagnosisIsShownToldAndHintsCountPerTry) {
  // Wrong (the intercept's sign), F1 twice at FAUX, a key; then a hint while
  // typing, the slope's sign wrong, a key; then right.
  const HelpRun r = PlayWithHelp("y2/3x+5!?? ?y-2/3x-5! y2/3x-5!");
  EXPECT_EQ(r.status, -1);
  EXPECT_TRUE(r.outcome.right);
  ASSERT_EQ(r.told.size(), 3u);
  EXPECT_EQ(r.told[0].diagnosis, typed_diagnosis::kInterceptSign);
  EXPECT_EQ(r.told[1].diagnosis, typed_diagnosis::kSlopeSign);
  EXPECT_EQ(r.told[2].diagnosis, "");
  // The hints go to the answer that follows them: two at FAUX and one typing.
  EXPECT_EQ(r.told[0].hints, 0);
  EXPECT_EQ(r.told[1].hints, 3);
  EXPECT_EQ(r.told[2].hints, 0);
  EXPECT_EQ(r.row.hintsTotal, 3);
  EXPECT_EQ(r.row.attemptsTotal, 3);
  EXPECT_EQ(r.row.successesTotal, 1);
  // Each diagnosis said once, the hints in their order, the last again.
  EXPECT_EQ(Count(r.spoken, std::string("announce: ") + typed_diagnosis::kInterceptSign), 1);
  EXPECT_EQ(Count(r.spoken, "Indice 1 sur 2"), 1);
  EXPECT_EQ(Count(r.spoken, "Indice 2 sur 2 : Calculez delta y/delta x."), 2);
}

TEST(TypedAnswerHelp, GivenTheWaitAfterAWrongAnswerThenTheNoteShowsUntilTheKeyAndGoesAway) {
  TestPlatform t(HelpKeys("?a"));
  SetFillStyle(SolidFill, 7);
  Bar(0, 0, 639, 349);
  Image before;
  GetImage(0, 0, 639, 349, before);
  ScoreRow row;
  TypedAnswerHelp help(HintSteps({"Lisez deux points de la droite."}), row);
  help.SetDiagnosis(typed_diagnosis::kVerticalSign);  // one line
  EXPECT_EQ(help.WaitAfterWrong(kKeysContinue, false), 'a');
  EXPECT_TRUE(t.DrewText(typed_diagnosis::kVerticalSign, 12, 314 - 16 + 4));
  EXPECT_TRUE(t.DrewText("Indice 1 sur 1 : Lisez deux points de la droite.", 12, 64 + 4));
  Image after;
  GetImage(0, 0, 639, 349, after);
  EXPECT_EQ(after.pixels, before.pixels);  // both notes gone
  EXPECT_EQ(row.hintsTotal, 1);
  EXPECT_EQ(row.attemptsTotal, 0);
}

}  // namespace
