// The score book: for each exercise family and level, the exercises given,
// the answers judged and the right answers, from start-up to exit.
#pragma once

#include <cstdint>
#include <string>

constexpr int kMaxLevels = 4;

struct ScoreRow {
  int16_t exercises[kMaxLevels] = {0, 0, 0, 0};
  int16_t attempts[kMaxLevels] = {0, 0, 0, 0};
  int16_t successes[kMaxLevels] = {0, 0, 0, 0};
  int16_t attemptsTotal = 0;
  int16_t successesTotal = 0;
  // The hints asked for in the family, all levels together: no attempt.
  int16_t hintsTotal = 0;
};

struct ScoreBook {
  ScoreRow rows[7];
};

// The largest count a counter holds: one more leaves it there, so a very
// long run shows its counts at the limit, never negative.
constexpr int16_t kCountLimit = 32767;

// Adds one to a counter of the book, up to kCountLimit.
inline void CountOne(int16_t& counter) {
  if (counter < kCountLimit) ++counter;
}

// Every counter back to 0.
void ZeroScoreBook(ScoreBook& book);

// A success rate: successes * 100 div attempts, or -1 when attempts is 0
// (no rate).
int SuccessRate(int successes, int attempts);

// A count as the report writes it, right-aligned in `width` characters; a
// count with more digits than that is written in thousands, with a k
// ("32k" for 32767 in 3 characters), so the report's columns stay aligned.
std::string CountText(int count, int width);

// The global rate over the seven rows, or -1 when nothing was judged.
int GlobalRate(const ScoreBook& book);

// Counting, as the exercises do it: one judged answer, right or not. Keeps
// the totals equal to the sums of their levels (until a total reaches the
// limit).
void CountAttempt(ScoreRow& row, int level, bool right);
void CountExercise(ScoreRow& row, int level);
// One hint shown: it changes no attempt and no rate.
void CountHint(ScoreRow& row);

// The whole book as one line of text, for a learning platform to keep
// between two sessions of an attempt: "b1" then, for each row, "/" and its
// fourteen counters (exercises, attempts and successes of each level, then
// the two totals) separated by "," or a lone "0" for a row of zeros; then,
// once a hint was asked for, "/h" and the seven rows' hints separated by ",".
// At most 650 characters, whatever the counts.
std::string EncodeScoreBook(const ScoreBook& book);

// The book such a text holds; false, the book untouched, when it holds no
// book (another form, a counter out of 0..kCountLimit).
bool DecodeScoreBook(const std::string& text, ScoreBook& book);
