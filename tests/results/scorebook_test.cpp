// The score book: counting and success rates.
#include "results/scorebook.h"

#include <gtest/gtest.h>

namespace {

TEST(SuccessRate, IsTruncatedPerCentAndAbsentWithoutAnswers) {
  struct Case {
    int successes, attempts, rate;
  } cases[] = {
      {0, 0, -1},  // nothing judged: no rate
      {1, 3, 33},  // right at the third try
      {2, 3, 66},  // truncated, not rounded to 67
      {1, 2, 50},         {0, 4, 0},
      {5, 5, 100},        {32767, 32767, 100},  // x 100 must not overflow 16 bits
      {32766, 32767, 99}, {1, 32767, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SuccessRate(c.successes, c.attempts), c.rate) << c.successes << "/" << c.attempts;
}

TEST(GlobalRate, SumsTheTotalsOfEveryRow) {
  // Given a fresh book, when nothing was judged, then there is no rate
  ScoreBook book;
  EXPECT_EQ(GlobalRate(book), -1);

  // Given answers in two rows: 1 of 3 and 2 of 3, then 3 of 6 overall
  book.rows[0].attemptsTotal = 3;
  book.rows[0].successesTotal = 1;
  book.rows[6].attemptsTotal = 3;
  book.rows[6].successesTotal = 2;
  EXPECT_EQ(GlobalRate(book), 50);

  // Given every row at the counters' limit, then the sums do not overflow
  for (ScoreRow& row : book.rows) {
    row.attemptsTotal = 32767;
    row.successesTotal = 32767;
  }
  book.rows[3].successesTotal = 0;
  EXPECT_EQ(GlobalRate(book), 85);  // 6 of 7
}

TEST(Counting, KeepsTheTotalsEqualToTheirLevels) {
  // Given an exercise answered wrong twice, then right, at level 3,
  // and one right answer at level 1
  ScoreRow row;
  CountExercise(row, 2);
  CountAttempt(row, 2, false);
  CountAttempt(row, 2, false);
  CountAttempt(row, 2, true);
  CountExercise(row, 0);
  CountAttempt(row, 0, true);
  EXPECT_EQ(row.exercises[2], 1);
  EXPECT_EQ(row.attempts[2], 3);
  EXPECT_EQ(row.successes[2], 1);
  EXPECT_EQ(SuccessRate(row.successes[2], row.attempts[2]), 33);
  EXPECT_EQ(row.attemptsTotal, 4);
  EXPECT_EQ(row.successesTotal, 2);
  EXPECT_EQ(row.attempts[1], 0);

  // A level outside the row's cells counts nothing and writes nowhere
  CountAttempt(row, 4, true);
  CountAttempt(row, -1, true);
  CountExercise(row, 4);
  EXPECT_EQ(row.attemptsTotal, 4);
  EXPECT_EQ(row.successesTotal, 2);
}

TEST(Counting, ZeroingClearsEveryCounter) {
  ScoreBook book;
  CountExercise(book.rows[3], 3);
  CountAttempt(book.rows[5], 1, true);
  ZeroScoreBook(book);
  for (const ScoreRow& row : book.rows) {
    EXPECT_EQ(row.attemptsTotal, 0);
    EXPECT_EQ(row.successesTotal, 0);
    for (int l = 0; l < kMaxLevels; ++l) {
      EXPECT_EQ(row.exercises[l], 0);
      EXPECT_EQ(row.attempts[l], 0);
      EXPECT_EQ(row.successes[l], 0);
    }
  }
}

TEST(Counting, CountsStopAtTheLimitInsteadOfTurningNegative) {
  // Given a row whose counters of level 2 stand at or next to the limit
  struct Case {
    int16_t before;
    int16_t after;
  } cases[] = {{32765, 32766}, {32766, 32767}, {32767, 32767}};
  for (const Case& c : cases) {
    ScoreRow row;
    row.exercises[1] = row.attempts[1] = row.successes[1] = c.before;
    row.attemptsTotal = row.successesTotal = c.before;
    // When one more exercise is given and answered right
    CountExercise(row, 1);
    CountAttempt(row, 1, true);
    // Then every counter moved by one up to the limit, and stays there
    EXPECT_EQ(row.exercises[1], c.after) << c.before;
    EXPECT_EQ(row.attempts[1], c.after) << c.before;
    EXPECT_EQ(row.successes[1], c.after) << c.before;
    EXPECT_EQ(row.attemptsTotal, c.after) << c.before;
    EXPECT_EQ(row.successesTotal, c.after) << c.before;
  }
  // And a wrong answer at the limit keeps the successes below the attempts
  ScoreRow row;
  row.attempts[0] = row.attemptsTotal = 32767;
  row.successes[0] = row.successesTotal = 32000;
  CountAttempt(row, 0, false);
  EXPECT_EQ(row.attempts[0], 32767);
  EXPECT_EQ(row.successes[0], 32000);
  EXPECT_EQ(SuccessRate(row.successes[0], row.attempts[0]), 97);
}

TEST(CountText, FitsItsWidthAndGoesToThousandsBeyond) {
  struct Case {
    int count, width;
    const char* text;
  } cases[] = {
      {0, 4, "   0"},    {7, 3, "  7"},      {999, 3, "999"},    {1000, 3, " 1k"},
      {1999, 3, " 1k"},  {12345, 3, "12k"},  {32767, 3, "32k"},  {1234, 4, "1234"},
      {9999, 4, "9999"}, {10000, 4, " 10k"}, {32767, 4, " 32k"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CountText(c.count, c.width), c.text) << c.count << " in " << c.width;
}

}  // namespace
