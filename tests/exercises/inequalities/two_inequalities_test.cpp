// Systems of two inequalities: the draws, the box's writers, the judgements
// and a whole series played through the keyboard and the mouse.
#include "exercises/inequalities/two_inequalities.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercises/inequalities/inequalities.h"
#include "exercises/inequalities/inequality_teaching.h"
#include "platform/bgi.h"
#include "support/test_platform.h"

namespace {

// The texts drawn since `from`, without their places, one after the other.
std::string TextsFrom(const TestPlatform& t, size_t from) {
  std::string all;
  for (size_t i = from; i < t.texts().size(); ++i) {
    const std::string& line = t.texts()[i];
    all += line.substr(line.find(": ") + 2) + "|";
  }
  return all;
}

TEST(TwoInequalitiesDraw, EverySystemKeepsItsConditions) {
  for (uint32_t seed = 1; seed <= 400; ++seed) {
    TestPlatform::Settings settings;
    settings.seed = seed;
    TestPlatform t(settings);
    TwoInequalitySystem s;
    DrawTwoFrontiers(s);
    ChooseTwoSolution(s);
    EXPECT_NE(s.cx, 0);
    EXPECT_GE(s.cx, -7);
    EXPECT_LE(s.cx, 6);
    EXPECT_GE(s.cy, -5);
    EXPECT_LE(s.cy, 4);
    const InequalityLine& a = s.lines[0];
    const InequalityLine& b = s.lines[1];
    EXPECT_NE(a.p, b.p) << seed;
    for (const InequalityLine& l : s.lines) {
      EXPECT_GE(l.den, 1);
      EXPECT_LE(l.num, 6);
      EXPECT_GE(l.num, -6);
      EXPECT_EQ(l.num * s.cx, (s.cy - l.p) * l.den) << "through the common point, seed " << seed;
    }
    const double dot = a.num * b.num + a.den * b.den;
    const double c2 =
        dot * dot / ((a.num * a.num + a.den * a.den) * double(b.num * b.num + b.den * b.den));
    EXPECT_LT(c2, 0.75) << "more than 30 degrees apart, seed " << seed;
    Frontier f[2];
    TwoFrontiers(s, f);
    EXPECT_EQ(RegionCode(f, 2, s.sx, s.sy), s.solution);
    EXPECT_NE(s.solution, kNoRegion);
    EXPECT_EQ(s.relations[0], s.solution >= 2 ? '<' : '>');
    EXPECT_EQ(s.relations[1], s.solution % 2 ? '<' : '>');
    EXPECT_GE(s.sx, -14);
    EXPECT_LE(s.sx, 13);
    EXPECT_GE(s.sy, -9);
    EXPECT_LE(s.sy, 10);
  }
}

TEST(WriteCartesianInequality, TheRelationStatesTheSideOfTheSolutions) {
  struct Case {
    int num, den, k;
    char r;
    const char* text;
  } cases[] = {
      {2, 3, 3, '>', "2x|-3y|+3| < 0 |"},  // y = 2/3 x + 1, solutions above
      {2, 3, 3, '<', "2x|-3y|+3| > 0|"},
      {0, 4, 12, '<', "-4y|+12| > 0|"},  // y = 3, solutions below
      {1, 1, 0, '>', "x|- y| < 0 |"},
      {-1, 2, -4, '<', "-x|-2y|-4| > 0|"},
  };
  for (const Case& c : cases) {
    TestPlatform t;
    WriteCartesianInequality(c.num, c.den, c.k, c.r, 13, 125);
    EXPECT_EQ(TextsFrom(t, 0), c.text);
    EXPECT_TRUE(t.DrewText(t.texts()[0].substr(t.texts()[0].find(": ") + 2), 10, 13));
  }
}

TEST(WriteReducedInequality, WholeSlopesOnOneLineFractionsStacked) {
  struct Case {
    int num, den, p;
    char r;
    const char* text;
  } cases[] = {
      {0, 4, 3, '>', "y > 3|"},         {0, 1, -2, '<', "y < -2|"},
      {1, 1, 2, '>', "y > x+2|"},       {1, 1, 0, '<', "y < x|"},
      {-1, 1, -4, '<', "y < -x-4|"},    {3, 1, -1, '>', "y > 3x-1|"},
      {2, 3, 1, '>', "y >|2|_|3|x+1|"}, {-1, 7, 2, '<', "y <|_|1|_|7|x+2|"},
  };
  for (const Case& c : cases) {
    TestPlatform t;
    WriteReducedInequality(c.num, c.den, c.p, c.r, 15, 2);
    EXPECT_EQ(TextsFrom(t, 0), c.text);
    EXPECT_TRUE(t.texts()[0].find("at 20 15 ") != std::string::npos) << t.texts()[0];
  }
  TestPlatform t;
  WriteReducedInequality(-1, 7, 2, '<', 15, 25);
  EXPECT_TRUE(t.DrewText("_", 50, 35));  // the minus
  EXPECT_TRUE(t.DrewText("1", 63, 33));
  EXPECT_TRUE(t.DrewText("7", 63, 44));
  EXPECT_TRUE(t.DrewText("x+2", 78, 38));
}

TEST(DrawInequalityBox, TheWhiteBandStandsBehindTheSelectedLineOnly) {
  // Given a system whose lines are short enough to leave the band's right
  // end free of text
  TwoInequalitySystem s;
  s.lines[0] = {1, 1, 0};
  s.lines[1] = {0, 1, 2};
  struct Case {
    int band;
    int first, second;  // the colours at (120, 20) and (120, 45)
  } cases[] = {{1, 15, 14}, {2, 14, 15}, {3, 14, 14}};
  for (const Case& c : cases) {
    for (int level = 0; level < 2; ++level) {
      // When the box is drawn with that band
      TestPlatform t;
      DrawInequalityBox(s, level, c.band);
      // Then the band is white, the rest of the box yellow, outlined in blue
      EXPECT_EQ(PixelOn(t.graphics(), 0, 120, 20), c.first) << "band " << c.band;
      EXPECT_EQ(PixelOn(t.graphics(), 0, 120, 45), c.second) << "band " << c.band;
      EXPECT_EQ(PixelOn(t.graphics(), 0, 124, 53), 14);
      EXPECT_EQ(PixelOn(t.graphics(), 0, 5, 30), 1);
      EXPECT_EQ(PixelOn(t.graphics(), 0, 125, 30), 1);
      EXPECT_EQ(PixelOn(t.graphics(), 0, 60, 55), 1);
    }
  }
}

TEST(TwoInequalitiesJudge, OnlyTheThreeOtherRegionsHatched) {
  struct Case {
    int flags[4];
    int solution;
    bool right;
  } cases[] = {
      {{0, 1, 1, 1}, 0, true},  {{1, 1, 0, 1}, 2, true},  {{1, 1, 1, 1}, 0, false},
      {{0, 0, 0, 0}, 3, false}, {{0, 1, 1, 0}, 0, false}, {{1, 1, 1, 0}, 0, false},
  };
  for (const Case& c : cases) EXPECT_EQ(TwoInequalitiesJudge(c.flags, c.solution), c.right);
}

TEST(PupilFrontierRight, ComparesSlopesAsQuotientsAndTheIntercept) {
  const InequalityLine half{1, 2, 3};
  EXPECT_TRUE(PupilFrontierRight({2, 4, 3}, half));
  EXPECT_TRUE(PupilFrontierRight({-2, -4, 3}, half));
  EXPECT_FALSE(PupilFrontierRight({1, 2, 2}, half));
  EXPECT_FALSE(PupilFrontierRight({0, 0, 3}, {0, 1, 3}));  // vertical is never right
  EXPECT_TRUE(PupilFrontiersCoincide({0, 0, 5}, {1, 0, -2}));
  EXPECT_TRUE(PupilFrontiersCoincide({2, 4, 1}, {1, 2, 1}));
  EXPECT_FALSE(PupilFrontiersCoincide({2, 4, 1}, {1, 2, 0}));
}

// Keys steering a pupil frontier from `from` onto `to`.
std::string SteerKeys(InequalityLine from, const InequalityLine& to) {
  std::string keys;
  for (; from.num < to.num; ++from.num) keys += "key Up\n";
  for (; from.num > to.num; --from.num) keys += "key Down\n";
  for (; from.den < to.den; ++from.den) keys += "key Right\n";
  for (; from.den > to.den; --from.den) keys += "key Left\n";
  for (; from.p < to.p; ++from.p) keys += "key +\n";
  for (; from.p > to.p; --from.p) keys += "key -\n";
  return keys;
}

// The inequalities family at `level` (0 or 1) through its entry, begun on
// page 1, counting into `book`.
int PlayInequalities(TestPlatform& t, int level, ScoreBook& book) {
  ShellState shell;
  shell.topic = kTopicInequalities;
  shell.level = static_cast<int16_t>(level);
  shell.page = 1;
  return t.RunUntilExit([&] { RunInequalities(shell, book); });
}

TEST(TwoInequalitiesExercise, ASeriesCountsEveryJudgementAndSwappedFrontiersAreWrong) {
  for (int level = 0; level < 2; ++level) {
    // Given the system the seed draws
    TwoInequalitySystem s;
    {
      TestPlatform probe;
      DrawTwoFrontiers(s);
      ChooseTwoSolution(s);
    }
    // When the pupil first steers the frontiers in the wrong order, then in
    // the right one, hatches all four regions (wrong), takes the solution's
    // hatching off (right), goes on, and leaves the next system with Esc
    std::string script;
    script += SteerKeys({1, 1, 0}, s.lines[1]) + "key Space\n" + SteerKeys({1, 1, 2}, s.lines[0]);
    script += "key Enter\n";  // swapped: wrong
    script += "key Up\n";     // takes the note away, and does nothing else
    // Frontier 1 is selected again; the values stayed
    script += SteerKeys(s.lines[1], s.lines[0]) + "key Space\n" + SteerKeys(s.lines[0], s.lines[1]);
    script += "key Enter\n";
    HatchSystem hs;
    TwoFrontiers(s, hs.frontiers);
    hs.count = 2;
    for (int code = 0; code < 4; ++code) {
      const platform::Point p = RegionSeedPixel(hs, code, 2, 2);
      ASSERT_GE(p.x, 0);
      script += "click " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
    }
    script += "key Enter\n";  // all four hatched: wrong
    // A click on the solution takes the note away and toggles nothing; the
    // next one takes the solution's hatching off
    const platform::Point sp = RegionSeedPixel(hs, s.solution, s.sx, s.sy);
    script += "click " + std::to_string(sp.x) + " " + std::to_string(sp.y) + "\n";
    script += "click " + std::to_string(sp.x) + " " + std::to_string(sp.y) + "\n";
    script += "click 450 337\nkey a\nkey Esc\n";
    TestPlatform t(script);
    ScoreBook book;
    const int status = PlayInequalities(t, level, book);
    // Then the series ended on Esc with two systems given, one solved
    EXPECT_EQ(status, -1) << "level " << level;
    const ScoreRow& row = book.rows[kTopicInequalities];
    EXPECT_EQ(row.exercises[level], 2);
    EXPECT_EQ(row.attempts[level], 2 + 1 + 1);  // one per system, a wrong part 1, a wrong part 2
    EXPECT_EQ(row.successes[level], 1);
    EXPECT_EQ(row.attemptsTotal, row.attempts[0] + row.attempts[1]);
    EXPECT_EQ(row.successesTotal, row.successes[0] + row.successes[1]);
    EXPECT_EQ(row.exercises[1 - level], 0);
    int faux = 0;
    for (const std::string& line : t.texts())
      if (line.find("at 400 334 font 0 size 1 colour 1:    FAUX") != std::string::npos) ++faux;
    EXPECT_EQ(faux, 2);
    EXPECT_TRUE(t.DrewText("   JUSTE", 400, 334));
    EXPECT_TRUE(t.DrewText(" Partie 1 :  Tracer les frontières .", 28, 334));
    EXPECT_TRUE(t.DrewText("Partie 2: Hachurer les parties ne convenant pas.", 15, 334));
    EXPECT_EQ(t.graphics().BkColor(), 0);
  }
}

TEST(TwoInequalitiesExercise, APupilLineSteeredOntoTheOtherStaysDrawn) {
  // Given the starting lines y = x and y = x + 2, frontier 2 selected
  // When frontier 2 is lowered by two units onto y = x
  TestPlatform t("key Space\nkey -\nkey -\n");
  std::vector<std::vector<int>> columns;  // column x = 408 near y = x, at each wait
  t.platform().SetWaitObserver([&] {
    std::vector<int> column;
    for (int py = 110; py <= 118; ++py)
      column.push_back(PixelOn(t.graphics(), t.graphics().VisualPage(), 408, py));
    columns.push_back(column);
  });
  ScoreBook book;
  const int status = PlayInequalities(t, 0, book);
  ASSERT_EQ(status, 3);
  // Then the shown page still carries the one line y = x (through
  // (4.4, 4.4), pixel 408, 114), in black over the grey
  ASSERT_EQ(columns.size(), 4u);
  for (size_t wait : {size_t{0}, size_t{3}}) {
    int black = 0;
    for (int colour : columns[wait]) black += colour == 0;
    EXPECT_GT(black, 0) << "wait " << wait;
  }
}

TEST(TwoInequalitiesExercise, EscInPartOneCountsTheOneAttemptOfTheSystem) {
  TestPlatform t("key Up\nkey Esc\n");
  ScoreBook book;
  const int status = PlayInequalities(t, 0, book);
  EXPECT_EQ(status, -1);
  const ScoreRow& row = book.rows[kTopicInequalities];
  EXPECT_EQ(row.exercises[0], 1);
  EXPECT_EQ(row.attempts[0], 1);
  EXPECT_EQ(row.attemptsTotal, 1);
  EXPECT_EQ(row.successes[0] + row.successesTotal, 0);
}

// Given the same system solved the same way, with and without F1 pressed
// while steering, on the note after a wrong part 1, while hatching and at
// the JUSTE wait, then the book counts the same attempts and successes and
// only the hints differ; the note after FAUX says what is wrong; F1 after
// JUSTE opens the correction, whose Esc comes back to the wait.
TEST(TwoInequalitiesExercise, HintsAreNoTriesAndTheCorrectionComesBackToTheWait) {
  TwoInequalitySystem s;
  {
    TestPlatform probe;
    DrawTwoFrontiers(s);
    ChooseTwoSolution(s);
  }
  HatchSystem hs;
  TwoFrontiers(s, hs.frontiers);
  hs.count = 2;
  auto click = [&hs](int code, double x, double y) {
    const platform::Point p = RegionSeedPixel(hs, code, x, y);
    return "click " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
  };
  const PupilLine first[2] = {{1, 1, 0}, {1, 1, 2}};
  const std::string note = DiagnoseFrontiers(s, first).text;
  ASSERT_FALSE(note.empty());
  auto play = [&](bool help) {
    const std::string f1 = help ? "key F1\n" : "";
    std::string script = f1 + "key Enter\n" + f1 + "key a\n";  // wrong: the first lines
    script += SteerKeys({1, 1, 0}, s.lines[0]) + "key Space\n" + SteerKeys({1, 1, 2}, s.lines[1]);
    script += f1 + "key a\nkey Enter\n";
    for (int code = 0; code < 4; ++code)
      if (code != s.solution) script += click(code, 2, 2);
    script += f1 + "key a\nclick 450 337\n" + f1 + "key Esc\nkey Esc\n";
    TestPlatform t(script);
    ScoreBook book;
    EXPECT_EQ(PlayInequalities(t, 0, book), -1);
    if (help) {
      EXPECT_NE(TextsFrom(t, 0).find(note.substr(0, 30)), std::string::npos) << note;
      EXPECT_NE(TextsFrom(t, 0).find("Correction : système de deux inéquations"),
                std::string::npos);
      EXPECT_NE(TextsFrom(t, 0).find("F1 : Explication"), std::string::npos);
    }
    return book.rows[kTopicInequalities];
  };
  const ScoreRow plain = play(false);
  const ScoreRow helped = play(true);
  EXPECT_EQ(helped.attempts[0], plain.attempts[0]);
  EXPECT_EQ(helped.attempts[0], 2);  // the system and a wrong part 1
  EXPECT_EQ(helped.successes[0], plain.successes[0]);
  EXPECT_EQ(helped.successes[0], 1);
  EXPECT_EQ(helped.attemptsTotal, plain.attemptsTotal);
  EXPECT_EQ(plain.hintsTotal, 0);
  EXPECT_EQ(helped.hintsTotal, 4);  // twice steering, on the note after FAUX, hatching
}

}  // namespace
