/*
 * Turns what the exercises judge into the form the platform's results take. TellJudgedAnswer
 * passes on one answer at once with its family's key and French name, while SummaryOf condenses
 * the whole score book. A ScoreBookLink restores a kept book first, then registers a source that
 * builds a new summary at each call, and takes it away when destroyed.
 */
#include "results/answers.h"

#include "platform/bgi.h"
#include "ui/state.h"

namespace {

struct Family {
  const char* key;
  const char* name;
};

constexpr Family kFamilies[kExerciseTopicCount] = {
    {"droite-reduite", "Tracer une droite d'équation réduite donnée"},
    {"equation-reduite", "Équation réduite d'une droite tracée"},
    {"droite-cartesienne", "Tracer une droite d'équation cartésienne donnée"},
    {"paralleles", "Droites parallèles"},
    {"perpendiculaires", "Droites perpendiculaires"},
    {"systemes", "Systèmes d'équations"},
    {"inequations", "Systèmes d'inéquations"},
};

const Family& FamilyOf(int topic) {
  // A topic outside the table falls back to row 0, so FamilyKey(7) gives "droite-reduite".
  return kFamilies[topic >= 0 && topic < kExerciseTopicCount ? topic : 0];
}

}  // namespace

const char* FamilyKey(int topic) { return FamilyOf(topic).key; }
const char* FamilyName(int topic) { return FamilyOf(topic).name; }

void TellQuestionPut() { MarkQuestion(); }

void TellJudgedAnswer(const JudgedAnswer& a) {
  if (!KeepsResults()) return;
  // The date and the time taken are the platform's.
  TellAnswer({FamilyKey(a.topic),
              FamilyName(a.topic),
              a.level + 1,
              a.exercise,
              a.attempt,
              a.kind,
              a.question,
              a.answer,
              a.expected,
              a.right,
              {},
              0,
              a.diagnosis,
              a.hints});
}

platform::ResultsSummary SummaryOf(const ScoreBook& book) {
  platform::ResultsSummary s;
  s.rate = GlobalRate(book);
  for (int topic = 0; topic < kExerciseTopicCount; ++topic) {
    const ScoreRow& row = book.rows[topic];
    for (int level = 0; level < kMaxLevels; ++level) {
      // Untried levels give no objective; this also keeps SuccessRate's -1 out of the list.
      if (row.attempts[level] == 0) continue;
      s.objectives.push_back(platform::ObjectiveScore{
          FamilyKey(topic), level + 1, SuccessRate(row.successes[level], row.attempts[level])});
    }
  }
  s.saved = EncodeScoreBook(book);
  return s;
}

ScoreBookLink::ScoreBookLink(ScoreBook& book) {
  const std::string resumed = ResumedResults();
  // A text that does not decode leaves the book with the counts it came with.
  if (!resumed.empty()) DecodeScoreBook(resumed, book);
  SetResultsSource([&book] { return SummaryOf(book); });
}

ScoreBookLink::~ScoreBookLink() {
  // The results end while the source is still set; clearing it then drops the reference to the
  // book.
  EndResults(false);
  SetResultsSource({});
}

void ScoreBookLink::Completed() { EndResults(true); }
