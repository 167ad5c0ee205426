#include "results/scorebook.h"

void ZeroScoreBook(ScoreBook& book) { book = ScoreBook{}; }

int SuccessRate(int successes, int attempts) {
  if (attempts == 0) return -1;
  return static_cast<int>(static_cast<long>(successes) * 100 / attempts);
}

std::string CountText(int count, int width) {
  std::string text = std::to_string(count);
  if (static_cast<int>(text.size()) > width) text = std::to_string(count / 1000) + "k";
  if (static_cast<int>(text.size()) < width)
    text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
  return text;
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
  CountOne(row.attempts[level]);
  CountOne(row.attemptsTotal);
  if (right) {
    CountOne(row.successes[level]);
    CountOne(row.successesTotal);
  }
}

void CountExercise(ScoreRow& row, int level) {
  if (level < 0 || level >= kMaxLevels) return;
  CountOne(row.exercises[level]);
}
