// The answers the exercises judge, told to the platform of the run for the
// results that leave the program when a teacher asks for them (a results
// file, a learning platform), and the score book kept in step with them.
// The exercises tell what happened; the platform knows where it goes.
#pragma once

#include <string>

#include "platform/devices/results/results.h"
#include "results/scorebook.h"

// One judged answer, as the exercise that judged it tells it.
struct JudgedAnswer {
  int topic = 0;     // the family: its row of the score book, 0..6
  int level = 0;     // the level index
  int exercise = 1;  // the exercise's number at that level in the book, from 1
  int attempt = 1;   // the try within the exercise, from 1
  platform::AnswerKind kind = platform::AnswerKind::kTyped;
  std::string question;  // in French, as the screen states it, with the figure's data
  std::string answer;    // the pupil's answer as text
  std::string expected;  // the expected answer when it is one text, else ""
  bool right = false;
  // What went wrong with a wrong answer, in one French sentence ("" when
  // right), and the hints asked for before it.
  std::string diagnosis;
  int hints = 0;
};

// A question is put: the time its first answer takes counts from now.
void TellQuestionPut();

// Tells the platform of the run one judged answer.
void TellJudgedAnswer(const JudgedAnswer& answer);

// A family's name in the results: in ASCII without blanks ("paralleles"),
// and in French.
const char* FamilyKey(int topic);
const char* FamilyName(int topic);

// The book as the platform keeps it: its rate, each family and level worked
// (an attempt counted) with its rate, and its encoding.
platform::ResultsSummary SummaryOf(const ScoreBook& book);

// For a run: the book restored from the attempt the run goes on with, if
// any, then handed to the platform whenever it changed, until the link is
// dropped (the book must outlive it).
class ScoreBookLink {
 public:
  explicit ScoreBookLink(ScoreBook& book);
  ~ScoreBookLink();
  ScoreBookLink(const ScoreBookLink&) = delete;
  ScoreBookLink& operator=(const ScoreBookLink&) = delete;

  // The pupil left through the final report: the attempt is complete.
  void Completed();
};
