// The results that leave the program: the score book encoded for a learning
// platform and read back, the book as the platform keeps it, and a run that
// goes on with the book of an attempt resumed.
#include "results/answers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "shell/program.h"
#include "support/test_platform.h"

namespace {

bool SameBook(const ScoreBook& a, const ScoreBook& b) {
  return EncodeScoreBook(a) == EncodeScoreBook(b);
}

// Every counter of the book at `value`.
ScoreBook Filled(int16_t value) {
  ScoreBook book;
  for (ScoreRow& row : book.rows) {
    for (int l = 0; l < kMaxLevels; ++l)
      row.exercises[l] = row.attempts[l] = row.successes[l] = value;
    row.attemptsTotal = row.successesTotal = row.hintsTotal = value;
  }
  return book;
}

ScoreBook WithHints(ScoreBook book) {
  book.rows[1].hintsTotal = 3;
  book.rows[6].hintsTotal = 12;
  return book;
}

TEST(EncodeScoreBook, GivenAnyCountsThenReadBackTheSameWithinThePlatformsLimit) {
  ScoreBook some;
  some.rows[3].exercises[1] = 4;
  some.rows[3].attempts[1] = 7;
  some.rows[3].successes[1] = 2;
  some.rows[3].attemptsTotal = 7;
  some.rows[3].successesTotal = 2;
  some.rows[6].attempts[2] = 1;
  some.rows[6].attemptsTotal = 1;
  struct Case {
    const char* what;
    ScoreBook book;
    std::string text;  // empty: not checked
  } cases[] = {
      {"empty", ScoreBook{}, "b1/0/0/0/0/0/0/0"},
      {"two rows", some, "b1/0/0/0/0,4,0,0,0,7,0,0,0,2,0,0,7,2/0/0/0,0,0,0,0,0,1,0,0,0,0,0,1,0"},
      {"every counter at the limit", Filled(kCountLimit), ""},
      {"hints asked for", WithHints(some), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string text = EncodeScoreBook(c.book);
    if (!c.text.empty()) {
      EXPECT_EQ(text, c.text);
    }
    EXPECT_LE(text.size(), 650u);
    EXPECT_LE(text.size(), platform::kMaxSavedBook);
    ScoreBook read = Filled(9);
    ASSERT_TRUE(DecodeScoreBook(text, read));
    EXPECT_TRUE(SameBook(read, c.book));
  }
}

TEST(DecodeScoreBook, GivenATextThatHoldsNoBookThenFalseAndTheBookUntouched) {
  const std::string zeros14 = "0,0,0,0,0,0,0,0,0,0,0,0,0,0";
  const char* cases[] = {
      "",
      "b1",
      "b2/0/0/0/0/0/0/0",                                // another form
      "b1/0/0/0/0/0/0",                                  // a row missing
      "b1/0/0/0/0/0/0/0/0",                              // a row too many
      "b1/0/0/0/1,2,3/0/0/0",                            // a row of three counters
      "b1/0/0/0/32768,0,0,0,0,0,0,0,0,0,0,0,0,0/0/0/0",  // past the limit
      "b1/0/0/0/-1,0,0,0,0,0,0,0,0,0,0,0,0,0/0/0/0",
      "b1/0/0/0/1x,0,0,0,0,0,0,0,0,0,0,0,0,0/0/0/0",
      "b1/0/0/0/,0,0,0,0,0,0,0,0,0,0,0,0,0/0/0/0",
      "b1/0/0/0/0/0/0/0/h1,2",             // hints of two rows only
      "b1/0/0/0/0/0/0/0/x0,0,0,0,0,0,0",   // not the hints
      "b1/0/0/0/0/0/0/0/h0,0,0,0,0,0,-1",  // a count below 0
  };
  for (const char* text : cases) {
    ScoreBook book = Filled(5);
    EXPECT_FALSE(DecodeScoreBook(text, book)) << text;
    EXPECT_TRUE(SameBook(book, Filled(5))) << text;
  }
  ScoreBook book;
  EXPECT_TRUE(DecodeScoreBook("b1/0/0/0/" + zeros14 + "/0/0/0", book));
}

TEST(SummaryOf, GivenABookThenItsRateEachLevelWorkedWithItsRateAndItsEncoding) {
  ScoreBook book;
  EXPECT_EQ(SummaryOf(book).rate, -1);
  EXPECT_TRUE(SummaryOf(book).objectives.empty());
  book.rows[kTopicParallels].attempts[1] = 3;
  book.rows[kTopicParallels].successes[1] = 2;
  book.rows[kTopicParallels].attemptsTotal = 3;
  book.rows[kTopicParallels].successesTotal = 2;
  book.rows[kTopicParallels].exercises[2] = 1;  // an exercise left before any answer
  book.rows[kTopicInequalities].attempts[0] = 1;
  book.rows[kTopicInequalities].attemptsTotal = 1;
  const platform::ResultsSummary s = SummaryOf(book);
  EXPECT_EQ(s.rate, 50);
  const std::vector<platform::ObjectiveScore> want = {{"paralleles", 2, 66}, {"inequations", 1, 0}};
  EXPECT_EQ(s.objectives, want);
  EXPECT_EQ(s.saved, EncodeScoreBook(book));
}

// The script of a data file without its pictures.
std::string DataScript(const std::string& name) {
  std::ifstream in(std::string(VR_TEST_DATA) + "/" + name);
  std::string line, script;
  while (std::getline(in, line))
    if (line.rfind("shot ", 0) != 0) script += line + "\n";
  return script;
}

struct Session {
  int status = 0;
  ScoreBook book;
  TestPlatform::KeptResults told;
};

Session PlayProgram(const std::string& script, const std::string& resumed) {
  TestPlatform::Settings settings;
  settings.script = script;
  settings.seed = 224523276;
  settings.keepResults = true;
  settings.resumed = resumed;
  TestPlatform t(settings);
  Session run;
  ShellState shell;
  const int ended = t.RunUntilExit([&] { run.status = RunProgram(shell, run.book); });
  if (ended != -1) run.status = ended;
  run.told = t.results();
  return run;
}

TEST(ScoreBookLink, GivenAResumedAttemptThenTheBookGoesOnFromItsCountsAndTheAnswersNumberOn) {
  const std::string script = DataScript("find_equation.script");
  const Session alone = PlayProgram(script, "");
  ASSERT_EQ(alone.status, 3);
  ASSERT_FALSE(alone.told.answers.empty());
  EXPECT_EQ(alone.told.answers[0].exercise, 1);

  ScoreBook before;
  ScoreRow& row = before.rows[kTopicFindEquation];
  row.exercises[1] = 5;
  row.attempts[1] = 6;
  row.successes[1] = 4;
  row.attemptsTotal = 6;
  row.successesTotal = 4;
  before.rows[kTopicParallels].attempts[0] = 2;
  before.rows[kTopicParallels].attemptsTotal = 2;
  const Session resumed = PlayProgram(script, EncodeScoreBook(before));
  ASSERT_EQ(resumed.status, 3);

  // The report's counts are the sums of both sessions.
  for (int topic = 0; topic < kExerciseTopicCount; ++topic) {
    const ScoreRow& a = alone.book.rows[topic];
    const ScoreRow& b = before.rows[topic];
    const ScoreRow& got = resumed.book.rows[topic];
    for (int l = 0; l < kMaxLevels; ++l) {
      EXPECT_EQ(got.exercises[l], a.exercises[l] + b.exercises[l]) << topic << " " << l;
      EXPECT_EQ(got.attempts[l], a.attempts[l] + b.attempts[l]) << topic << " " << l;
      EXPECT_EQ(got.successes[l], a.successes[l] + b.successes[l]) << topic << " " << l;
    }
    EXPECT_EQ(got.attemptsTotal, a.attemptsTotal + b.attemptsTotal);
    EXPECT_EQ(got.successesTotal, a.successesTotal + b.successesTotal);
  }
  // The platform is first handed the resumed book, and last the whole one.
  ASSERT_FALSE(resumed.told.summaries.empty());
  EXPECT_EQ(resumed.told.summaries.front().saved, EncodeScoreBook(before));
  EXPECT_EQ(resumed.told.summaries.back(), SummaryOf(resumed.book));
  // The same answers, the exercises numbered after those of the first session.
  ASSERT_EQ(resumed.told.answers.size(), alone.told.answers.size());
  for (size_t i = 0; i < alone.told.answers.size(); ++i) {
    const platform::AnswerRecord& a = alone.told.answers[i];
    const platform::AnswerRecord& r = resumed.told.answers[i];
    EXPECT_EQ(r.answer, a.answer);
    EXPECT_EQ(r.attempt, a.attempt);
    EXPECT_EQ(r.exercise, a.exercise + (r.level == 2 ? 5 : 0));
  }
  EXPECT_EQ(resumed.told.completed, 0);
}

TEST(ScoreBookLink, GivenAnAttemptThatHoldsNoBookThenTheRunStartsFromNothing) {
  const Session run = PlayProgram("key Enter\nkey Enter\n", "b1/not a book");
  EXPECT_EQ(run.status, 3);
  EXPECT_TRUE(SameBook(run.book, ScoreBook{}));
}

TEST(ScoreBookLink, GivenThePupilLeavesThroughTheFinalReportThenTheAttemptIsComplete) {
  // Title, notice, the last item of the menu, its report left with Esc.
  const Session left = PlayProgram("key Enter\nkey Enter\nkey Up\nkey Enter\nkey Esc\n", "");
  EXPECT_EQ(left.status, 0);
  EXPECT_EQ(left.told.completed, 1);
  // A run that ends elsewhere (its script used up) is not.
  const Session cut = PlayProgram("key Enter\nkey Enter\nkey Up\nkey Enter\n", "");
  EXPECT_EQ(cut.status, 3);
  EXPECT_EQ(cut.told.completed, 0);
  EXPECT_FALSE(cut.told.summaries.empty());
}

}  // namespace
