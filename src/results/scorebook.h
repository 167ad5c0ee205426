// The score book: for each exercise family and level, the exercises given,
// the answers judged and the right answers, from start-up to exit.
#pragma once

#include <cstdint>

constexpr int kMaxLevels = 4;

struct ScoreRow {
  int16_t exercises[kMaxLevels] = {0, 0, 0, 0};
  int16_t attempts[kMaxLevels] = {0, 0, 0, 0};
  int16_t successes[kMaxLevels] = {0, 0, 0, 0};
  int16_t attemptsTotal = 0;
  int16_t successesTotal = 0;
};

struct ScoreBook {
  ScoreRow rows[7];
};

// Every counter back to 0.
void ZeroScoreBook(ScoreBook& book);

// A success rate: successes * 100 div attempts, or -1 when attempts is 0
// (no rate).
int SuccessRate(int successes, int attempts);

// The global rate over the seven rows, or -1 when nothing was judged.
int GlobalRate(const ScoreBook& book);

// Counting, as the exercises do it: one judged answer, right or not. Keeps
// the totals equal to the sums of their levels.
void CountAttempt(ScoreRow& row, int level, bool right);
void CountExercise(ScoreRow& row, int level);
