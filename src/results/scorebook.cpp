/*
 * Keeps the counts of exercises, answers and hints, works out rates from them, and turns the book
 * into one line of text and back. Counting goes through CountOne, so it takes no counter past
 * kCountLimit, and the decoder refuses larger numbers too. Encoder and decoder share Counters for
 * the order of a row's fourteen numbers, so changing that order changes the meaning of texts
 * already kept.
 */
#include "results/scorebook.h"

#include <vector>

void ZeroScoreBook(ScoreBook& book) { book = ScoreBook{}; }

int SuccessRate(int successes, int attempts) {
  if (attempts == 0) return -1;
  // The division drops the fraction: 2 right out of 3 gives 66.
  return static_cast<int>(static_cast<long>(successes) * 100 / attempts);
}

std::string CountText(int count, int width) {
  std::string text = std::to_string(count);
  // Thousands are cut, not rounded: 1999 in 3 characters becomes " 1k".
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
  // Every attempt weighs the same, so this is no average of the row rates: rows of 1 out of 1 and
  // 0 out of 3 give 25, not 50.
  return static_cast<int>(successes * 100 / attempts);
}

void CountAttempt(ScoreRow& row, int level, bool right) {
  // An unknown level returns before the totals are touched, or they would drift from the sums of
  // their levels.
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

void CountHint(ScoreRow& row) { CountOne(row.hintsTotal); }

namespace {

constexpr const char* kBookForm = "b1";
constexpr char kHintsMark = 'h';

// The counters of a row in the order the encoding writes them.
std::vector<int16_t*> Counters(ScoreRow& row) {
  std::vector<int16_t*> c;
  for (int16_t* level : {row.exercises, row.attempts, row.successes})
    for (int l = 0; l < kMaxLevels; ++l) c.push_back(&level[l]);
  c.push_back(&row.attemptsTotal);
  c.push_back(&row.successesTotal);
  return c;
}

// A counter of the encoding: digits only, worth at most kCountLimit.
bool ReadCounter(const std::string& text, int16_t& value) {
  // Five digits at most keep v well within int; the empty parts Split makes from ",," are refused
  // here.
  if (text.empty() || text.size() > 5) return false;
  int v = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    v = 10 * v + (c - '0');
  }
  if (v > kCountLimit) return false;
  value = static_cast<int16_t>(v);
  return true;
}

// `text` cut at each `separator`.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

}  // namespace

std::string EncodeScoreBook(const ScoreBook& book) {
  std::string text = kBookForm;
  for (const ScoreRow& row : book.rows) {
    // Counters hands out writable pointers, so the const row is copied first.
    ScoreRow copy = row;
    std::string counters;
    bool zero = true;
    for (const int16_t* c : Counters(copy)) {
      if (!counters.empty()) counters += ',';
      counters += std::to_string(*c);
      zero = zero && *c == 0;
    }
    text += '/';
    // One exercise with one right answer at the first level gives "1,0,0,0,1,0,0,0,1,0,0,0,1,1".
    text += zero ? "0" : counters;
  }
  bool hints = false;
  for (const ScoreRow& row : book.rows) hints = hints || row.hintsTotal != 0;
  if (!hints) return text;
  text += '/';
  text += kHintsMark;
  for (const ScoreRow& row : book.rows) {
    if (&row != &book.rows[0]) text += ',';
    text += std::to_string(row.hintsTotal);
  }
  return text;
}

bool DecodeScoreBook(const std::string& text, ScoreBook& book) {
  const std::vector<std::string> rows = Split(text, '/');
  constexpr size_t kRows = sizeof book.rows / sizeof book.rows[0];
  // The form and seven rows make 8 parts; a hints part makes 9.
  const bool hints = rows.size() == kRows + 2;
  if ((rows.size() != kRows + 1 && !hints) || rows[0] != kBookForm) return false;
  // Filled apart and copied at the end, so a bad counter halfway leaves book as it was; rows
  // written "0" rely on its zeros.
  ScoreBook read;
  if (hints) {
    const std::string& last = rows[kRows + 1];
    if (last.empty() || last[0] != kHintsMark) return false;
    const std::vector<std::string> numbers = Split(last.substr(1), ',');
    if (numbers.size() != kRows) return false;
    for (size_t r = 0; r < kRows; ++r)
      if (!ReadCounter(numbers[r], read.rows[r].hintsTotal)) return false;
  }
  for (size_t r = 0; r < kRows; ++r) {
    if (rows[r + 1] == "0") continue;
    const std::vector<std::string> numbers = Split(rows[r + 1], ',');
    std::vector<int16_t*> counters = Counters(read.rows[r]);
    if (numbers.size() != counters.size()) return false;
    for (size_t i = 0; i < numbers.size(); ++i)
      if (!ReadCounter(numbers[i], *counters[i])) return false;
  }
  book = read;
  return true;
}
