#include "results/scorebook.h"

void ZeroScoreBook(ScoreBook& book) { book = ScoreBook{}; }

int SuccessRate(int successes, int attempts) {
  if (attempts == 0) return -1;
  return static_cast<int>(static_cast<long>(successes) * 100 / attempts);
}

int GlobalRate(const ScoreBook& book) {
  long attempts = 0, successes = 0;
  for (const ScoreRow& row : book.rows) {
    attempts += row.attemptsTotal;
    successes += row.successesTotal;
  }
  if (attempts == 0) return -1;
  return static_cast<int>(successes * 100 / attempts);
}

void CountAttempt(ScoreRow& row, int level, bool right) {
  if (level < 0 || level >= kMaxLevels) return;
  ++row.attempts[level];
  ++row.attemptsTotal;
  if (right) {
    ++row.successes[level];
    ++row.successesTotal;
  }
}

void CountExercise(ScoreRow& row, int level) {
  if (level < 0 || level >= kMaxLevels) return;
  ++row.exercises[level];
}
