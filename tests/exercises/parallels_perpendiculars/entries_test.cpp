// The parallel and perpendicular lines families entered as the shell enters
// them, through their row of the families table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercises/parallels_perpendiculars/parallel_lines.h"
#include "exercises/parallels_perpendiculars/parallels_test_support.h"
#include "exercises/parallels_perpendiculars/perpendicular_lines.h"

namespace {

TEST(ParallelAndPerpendicularEntries,
     GivenTheShellRunsTheItemThenItsRowIsCountedAndDrawingTurnsToTheOtherPage) {
  struct Case {
    int topic, level, otherTopic;
  } cases[] = {
      {kTopicParallels, 2, kTopicPerpendiculars},
      {kTopicPerpendiculars, 1, kTopicParallels},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.topic);
    TestPlatform t(SeededKeys(8, "y2~"));
    ShellState shell;
    shell.topic = static_cast<int16_t>(c.topic);
    shell.level = static_cast<int16_t>(c.level);
    shell.page = 1;
    ScoreBook book;
    EXPECT_EQ(t.RunUntilExit([&] { kExerciseFamilies[shell.topic].run(shell, book); }), -1);
    EXPECT_EQ(book.rows[c.topic].attempts[c.level], 1);
    EXPECT_EQ(book.rows[c.topic].exercises[c.level], 1);
    EXPECT_EQ(book.rows[c.otherTopic].attemptsTotal, 0);
    // The exercise leaves page 1 to draw on; its entry turns drawing to
    // page 0, as the menu takes it.
    EXPECT_EQ(shell.page, 0);
    EXPECT_EQ(t.graphics().ActivePage(), 0);
  }
}

}  // namespace

namespace {

using namespace parallels_test;

// ---- the help of the exercises ----

// A series of one exercise of `topic` at `level`, drawn with `seed`, played
// with these keys ('?' is F1, the others as KeyScript writes them): the
// family's row and what the results were told.
struct HelpedRun {
  ScoreRow row;
  std::vector<platform::AnswerRecord> told;
  std::vector<std::string> spoken;
  int status = 0;
};

HelpedRun PlayHelped(int topic, int level, uint32_t seed, const std::string& keys) {
  TestPlatform::Settings settings = SeededKeys(seed, "");
  for (const char c : keys) settings.script += c == '?' ? "key F1\n" : KeyScript(std::string(1, c));
  settings.keepResults = true;
  TestPlatform t(settings);
  ShellState shell;
  shell.topic = static_cast<int16_t>(topic);
  shell.level = static_cast<int16_t>(level);
  ScoreBook book;
  HelpedRun r;
  r.status = t.RunUntilExit([&] { kExerciseFamilies[topic].run(shell, book); });
  r.row = book.rows[topic];
  r.told = t.results().answers;
  r.spoken = t.spoken();
  return r;
}

int Said(const std::vector<std::string>& spoken, const std::string& part) {
  int n = 0;
  for (const std::string& s : spoken) n += s.find(part) != std::string::npos;
  return n;
}

TEST(ParallelAndPerpendicularHelp, GivenHintsAndACorrectionThenTheCountsAndTheRateStayTheSame) {
  struct Case {
    int topic, level;
  } cases[] = {{kTopicParallels, 0},
               {kTopicParallels, 3},
               {kTopicPerpendiculars, 0},
               {kTopicPerpendiculars, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "topic " << c.topic << " level " << c.level);
    const uint32_t seed = 11;
    // The first figure of the series, and one right answer to it.
    std::string right;
    {
      TestPlatform t(SeededKeys(seed, ""));
      if (c.topic == kTopicParallels) {
        const ParallelFigure f = DrawParallelFigure(c.level);
        right = RightKeys(f.P, f.Q, f.Tx, f.Ty)[0];
      } else {
        const PerpendicularFigure f = DrawPerpendicularFigure(c.level);
        right = f.Q == 0 ? "x" + std::to_string(f.Mx) : RightKeys(f.P, f.Q, f.Mx, f.My)[0];
      }
    }
    // Two hints while typing, a wrong answer, a hint at its wait, the right
    // answer, its correction opened and left; then Esc.
    const HelpedRun helped = PlayHelped(c.topic, c.level, seed,
                                        "??" + std::string(kWrongSlanted) + "!? " + right + "!?~~");
    const HelpedRun plain =
        PlayHelped(c.topic, c.level, seed, std::string(kWrongSlanted) + "! " + right + "!~");
    EXPECT_EQ(helped.status, -1);
    EXPECT_EQ(plain.status, -1);
    // The same tries and successes: a hint is no try.
    EXPECT_EQ(helped.row.attempts[c.level], 2);
    EXPECT_EQ(helped.row.successes[c.level], 1);
    EXPECT_EQ(helped.row.attempts[c.level], plain.row.attempts[c.level]);
    EXPECT_EQ(helped.row.successes[c.level], plain.row.successes[c.level]);
    EXPECT_EQ(helped.row.hintsTotal, 3);
    EXPECT_EQ(plain.row.hintsTotal, 0);
    // The results: the wrong answer with its sentence and the two hints
    // before it, the right one with the hint after it.
    ASSERT_EQ(helped.told.size(), 2u);
    EXPECT_FALSE(helped.told[0].right);
    EXPECT_EQ(helped.told[0].diagnosis,
              "Le coefficient directeur et l'ordonnée à l'origine sont faux.");
    EXPECT_EQ(helped.told[0].hints, 2);
    EXPECT_TRUE(helped.told[1].right);
    EXPECT_EQ(helped.told[1].diagnosis, "");
    EXPECT_EQ(helped.told[1].hints, 1);
    // The correction was opened once, and said step by step.
    EXPECT_EQ(Said(helped.spoken, "describe: Correction : "), 1);
    EXPECT_EQ(Said(helped.spoken, "Étape 3 : "), 1);
    EXPECT_EQ(Said(plain.spoken, "describe: Correction : "), 0);
  }
}

}  // namespace
