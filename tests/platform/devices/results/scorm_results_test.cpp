// The results told to a SCORM learning platform, through a link that keeps
// what it is asked: the elements set for each judged answer and for the
// score book, in both editions, on a first entry and on a resumed attempt.
#include "platform/devices/results/scorm_results.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::AnswerKind;
using platform::AnswerRecord;
using Edition = platform::LearningPlatformLink::Edition;

// What the platform was asked, in order; "commit" and "finish" among the
// elements set.
struct Platform {
  std::map<std::string, std::string> values;  // what Get answers
  std::vector<std::pair<std::string, std::string>> calls;
  // The calls from `from` on, as "element=value" lines.
  std::vector<std::string> Since(size_t from) const {
    std::vector<std::string> lines;
    for (size_t i = from; i < calls.size(); ++i)
      lines.push_back(calls[i].first + "=" + calls[i].second);
    return lines;
  }
};

// A link that answers from values and notes what is set in calls, both in a Platform the test
// owns, since the results device owns the link. Set does not touch values: an element reads as the
// test gave it, whatever the device has sent.
class FakeLink : public platform::LearningPlatformLink {
 public:
  FakeLink(Edition edition, Platform& p) : edition_(edition), p_(p) {}
  Edition edition() const override { return edition_; }
  std::string Get(const std::string& element) override {
    auto v = p_.values.find(element);
    // An element the test left out reads as empty. The 2004 tests lean on this: they give no
    // entry, and the device treats the attempt as a first one.
    return v == p_.values.end() ? "" : v->second;
  }
  void Set(const std::string& element, const std::string& value) override {
    p_.calls.emplace_back(element, value);
  }
  void Commit() override { p_.calls.emplace_back("commit", ""); }
  void FinishNormally() override { p_.calls.emplace_back("finish", ""); }

 private:
  Edition edition_;
  Platform& p_;
};

// The device may already set elements while it is made, so a test that looks at later calls notes
// calls.size() after Start.
std::unique_ptr<platform::ResultsDevice> Start(Edition edition, Platform& p) {
  return platform::CreateScormResults(std::make_unique<FakeLink>(edition, p));
}

// Identifiers are built from these fields: the family and level 2 give the objective
// paralleles-n2, and exercise 3 with attempt 1 gives the interaction paralleles-n2-ex3-essai1. The
// diagnosis is empty and the hints are 0, so a description holds the question alone unless a test
// sets them.
AnswerRecord Answer(AnswerKind kind, const std::string& answer, const std::string& expected,
                    bool right) {
  // Judged at 09:05:07 after 1 h 2 min 5.45 s.
  return AnswerRecord{"paralleles",
                      "Droites parallèles",
                      2,
                      3,
                      1,
                      kind,
                      "Image de d par la translation de vecteur u(-4;-3) ; d : y=-6/5x+56/5",
                      answer,
                      expected,
                      right,
                      platform::LocalTime{2026, 12, 22, 2, 9, 5, 7, 20},
                      3725450,
                      "",
                      0};
}

using Lines = std::vector<std::string>;

TEST(ScormResults12, GivenAFirstEntryAndAnAnswerThenIncompleteThenOneInteractionCommitted) {
  Platform p;
  p.values["cmi.core.entry"] = "ab-initio";
  auto results = Start(Edition::kScorm12, p);
  // Sent on creation, before any answer, and committed at once.
  EXPECT_EQ(p.Since(0), (Lines{"cmi.core.lesson_status=incomplete", "commit="}));
  EXPECT_EQ(results->Resumed(), "");
  const size_t before = p.calls.size();
  // The answer equals the expected text and yet is judged wrong: the result must come from the
  // record's verdict, not from comparing the two texts.
  results->Answer(Answer(AnswerKind::kTyped, "y=-6/5x+17/5", "y=-6/5x+17/5", false));
  // The whole list is compared, so the order is held too, with the id first and a commit at the
  // end. The latency is 3725450 ms as hours, minutes, seconds and hundredths; the time of day
  // drops its 20 hundredths.
  EXPECT_EQ(p.Since(before), (Lines{
                                 "cmi.interactions.0.id=paralleles-n2-ex3-essai1",
                                 "cmi.interactions.0.type=fill-in",
                                 "cmi.interactions.0.objectives.0.id=paralleles-n2",
                                 "cmi.interactions.0.time=09:05:07",
                                 "cmi.interactions.0.correct_responses.0.pattern=y=-6/5x+17/5",
                                 "cmi.interactions.0.student_response=y=-6/5x+17/5",
                                 "cmi.interactions.0.result=wrong",
                                 "cmi.interactions.0.latency=01:02:05.45",
                                 "commit=",
                             }));
  // The next answer is the next interaction; no pattern without one text.
  AnswerRecord next = Answer(AnswerKind::kHatched, "0,1,2", "", true);
  // The attempt is part of the id, which now ends in essai2.
  next.attempt = 2;
  const size_t second = p.calls.size();
  results->Answer(next);
  const Lines told = p.Since(second);
  EXPECT_EQ(told.front(), "cmi.interactions.1.id=paralleles-n2-ex3-essai2");
  EXPECT_EQ(told[1], "cmi.interactions.1.type=performance");
  for (const std::string& line : told) EXPECT_EQ(line.find("correct_responses"), std::string::npos);
  // This edition takes the hatched regions as they are; the 2004 one puts hachures[.] before them.
  EXPECT_NE(std::find(told.begin(), told.end(), "cmi.interactions.1.student_response=0,1,2"),
            told.end());
  EXPECT_NE(std::find(told.begin(), told.end(), "cmi.interactions.1.result=correct"), told.end());
}

TEST(ScormResults2004, GivenEachKindOfAnswerThenItsTypeAndItsResponseAsTheEditionWritesIt) {
  struct Case {
    AnswerKind kind;
    std::string answer, expected;
    bool right;
    // The elements that depend on the kind of answer, without their common prefix. The first is
    // the type; the others come after the description.
    Lines lines;
  } cases[] = {
      {AnswerKind::kTyped,
       "x=-1/2;y=3",
       "x=-1/2;y=3",
       true,
       {"type=fill-in", "correct_responses.0.pattern=x=-1/2;y=3", "learner_response=x=-1/2;y=3",
        "result=correct"}},
      {AnswerKind::kSteered,
       "y=x;y=x+2",
       "y=2x+3;y=-x+1",
       false,
       {"type=performance", "correct_responses.0.pattern=trace[.]y=2x+3;y=-x+1",
        "learner_response=trace[.]y=x;y=x+2", "result=incorrect"}},
      {AnswerKind::kHatched,
       "0,1,3",
       "0,1,2",
       false,
       {"type=performance", "correct_responses.0.pattern=hachures[.]0,1,2",
        "learner_response=hachures[.]0,1,3", "result=incorrect"}},
      {AnswerKind::kChoice,
       "aucune-solution",
       "infinite-de-solutions",
       false,
       {"type=choice", "correct_responses.0.pattern=infinite-de-solutions",
        "learner_response=aucune-solution", "result=incorrect"}},
  };
  // One device serves all the cases, so the interactions are numbered on from case to case: the
  // hatched answer, third in the table, is cmi.interactions.2.
  Platform p;
  auto results = Start(Edition::kScorm2004, p);
  EXPECT_EQ(p.Since(0), (Lines{"cmi.completion_status=incomplete", "commit="}));
  int n = 0;
  for (const Case& c : cases) {
    const size_t before = p.calls.size();
    results->Answer(Answer(c.kind, c.answer, c.expected, c.right));
    const std::string prefix = "cmi.interactions." + std::to_string(n++) + ".";
    Lines got;
    for (const std::string& line : p.Since(before)) {
      if (line == "commit=") continue;
      // Anything set outside the current interaction stops the test here, a wrong number included.
      ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
      got.push_back(line.substr(prefix.size()));
    }
    // The type goes in second, between the id and the objective. Unlike the earlier edition, this
    // one has a timestamp with the date and a description holding the question.
    Lines want = {"id=paralleles-n2-ex3-essai1", c.lines[0], "objectives.0.id=paralleles-n2",
                  "timestamp=2026-12-22T09:05:07",
                  "description=Image de d par la translation de vecteur u(-4;-3) ; d : "
                  "y=-6/5x+56/5"};
    want.insert(want.end(), c.lines.begin() + 1, c.lines.end());
    // The same 3725450 ms as an ISO 8601 duration.
    want.push_back("latency=PT1H2M5.45S");
    EXPECT_EQ(got, want);
    // The loop above left the commits out, so the one that must close each answer is checked here.
    EXPECT_EQ(p.calls.back().first, "commit");
  }
}

TEST(ScormResults2004, GivenLongTextsThenTheDescriptionAndTheResponseHoldAtMost250Characters) {
  Platform p;
  auto results = Start(Edition::kScorm2004, p);
  AnswerRecord a = Answer(AnswerKind::kTyped, std::string(300, 'y'), "", false);
  // Two bytes a character past the 120th: the cut falls between characters.
  a.question = std::string(120, 'x');
  std::string accents;
  for (int i = 0; i < 200; ++i) accents += "é";
  a.question += accents;
  a.takenMs = 500;
  results->Answer(a);
  // A map built from a range keeps the first of equal keys. With a single answer, the elements
  // looked up below are set once, so nothing is lost; one never set would read as empty and fail.
  std::map<std::string, std::string> set(p.calls.begin(), p.calls.end());
  // The limit counts characters, not bytes. The question has 120 + 200 = 320 characters; 250 leave
  // room for 130 accented ones, which take 260 bytes in UTF-8.
  EXPECT_EQ(set["cmi.interactions.0.description"], std::string(120, 'x') + accents.substr(0, 260));
  EXPECT_EQ(set["cmi.interactions.0.learner_response"], std::string(250, 'y'));
  // Hours and minutes are written even when zero, while the seconds drop their trailing zeros: 500
  // ms is 0.5, not 0.50.
  EXPECT_EQ(set["cmi.interactions.0.latency"], "PT0H0M0.5S");
}

TEST(ScormResults2004, GivenADiagnosisAndHintsThenTheDescriptionTellsThemAfterTheQuestion) {
  struct Case {
    bool right;
    const char* diagnosis;
    int hints;
    const char* after;  // what the description holds after the question
  } cases[] = {
      {false, "Le coefficient directeur est juste, l'ordonnée à l'origine est fausse.", 0,
       " Diagnostic : Le coefficient directeur est juste, l'ordonnée à l'origine est fausse."},
      {false, "Les deux droites sont fausses.", 2,
       " Diagnostic : Les deux droites sont fausses. Indices : 2."},
      {true, "", 1, " Indices : 1."},
      {true, "", 0, ""},
  };
  for (const Case& c : cases) {
    // A fresh platform and device for each case, so the description looked up is that of
    // interaction 0.
    Platform p;
    auto results = Start(Edition::kScorm2004, p);
    AnswerRecord a = Answer(AnswerKind::kTyped, "y=x", "y=2x", c.right);
    a.diagnosis = c.diagnosis;
    a.hints = c.hints;
    results->Answer(a);
    std::map<std::string, std::string> set(p.calls.begin(), p.calls.end());
    // Each part follows after a space, the diagnosis before the hints. An empty diagnosis and a
    // count of 0 add nothing, so the last case is the bare question.
    EXPECT_EQ(set["cmi.interactions.0.description"], a.question + c.after) << c.diagnosis;
  }
  // The earlier edition has no description: nothing of them is sent.
  Platform p;
  auto results = Start(Edition::kScorm12, p);
  AnswerRecord a = Answer(AnswerKind::kTyped, "y=x", "y=2x", false);
  a.diagnosis = "Les deux droites sont fausses.";
  results->Answer(a);
  // The word stands in the diagnosis but in neither the question nor the answers, so finding it in
  // a value would mean the diagnosis was sent.
  for (const auto& call : p.calls) EXPECT_EQ(call.second.find("fausses"), std::string::npos);
}

// The rate is a percentage, or -1 while nothing has been judged. Each objective is a family, a
// level and its own rate; saved is the text kept as suspend data.
platform::ResultsSummary Book(int rate, std::vector<platform::ObjectiveScore> objectives,
                              const std::string& saved) {
  platform::ResultsSummary s;
  s.rate = rate;
  s.objectives = std::move(objectives);
  s.saved = saved;
  return s;
}

TEST(ScormResults12, GivenTheBookThenScoreStatusAgainstTheMasteryObjectivesAndSuspendData) {
  Platform p;
  // The platform's own mark to reach: below, 50 is failed and 66 is passed.
  p.values["cmi.student_data.mastery_score"] = "60";
  auto results = Start(Edition::kScorm12, p);
  size_t before = p.calls.size();
  // Nothing judged yet: the book only.
  results->Summary(Book(-1, {}, "b1/0/0/0/0/0/0/0"));
  EXPECT_EQ(p.Since(before), (Lines{"cmi.suspend_data=b1/0/0/0/0/0/0/0", "commit="}));
  before = p.calls.size();
  results->Summary(Book(50, {{"paralleles", 2, 50}}, "b1/x"));
  // The first judged book sets the bounds 0 and 100 with the score. Later books send the raw score
  // alone, as the bounds do not change.
  EXPECT_EQ(p.Since(before), (Lines{
                                 "cmi.core.score.min=0",
                                 "cmi.core.score.max=100",
                                 "cmi.core.score.raw=50",
                                 "cmi.core.lesson_status=failed",  // under 60
                                 "cmi.objectives.0.id=paralleles-n2",
                                 "cmi.objectives.0.score.min=0",
                                 "cmi.objectives.0.score.max=100",
                                 "cmi.objectives.0.score.raw=50",
                                 "cmi.suspend_data=b1/x",
                                 "commit=",
                             }));
  before = p.calls.size();
  // A new level worked comes after; an objective unchanged is not set again.
  results->Summary(Book(66, {{"systemes", 1, 100}, {"paralleles", 2, 50}}, "b1/y"));
  // The book lists systemes first, yet it gets place 1: paralleles took place 0 earlier and keeps
  // it. Places follow the order in which objectives were first told, not the order of the book.
  EXPECT_EQ(p.Since(before), (Lines{
                                 "cmi.core.score.raw=66",
                                 "cmi.core.lesson_status=passed",
                                 "cmi.objectives.1.id=systemes-n1",
                                 "cmi.objectives.1.score.min=0",
                                 "cmi.objectives.1.score.max=100",
                                 "cmi.objectives.1.score.raw=100",
                                 "cmi.suspend_data=b1/y",
                                 "commit=",
                             }));
  before = p.calls.size();
  results->Completed();
  // The status stays the passed already told, since this edition has one element for both
  // completion and success. An empty exit is SCORM 1.2's normal end, and it is committed before
  // the session is finished.
  EXPECT_EQ(p.Since(before), (Lines{"cmi.core.exit=", "commit=", "finish="}));
}

TEST(ScormResults2004, GivenTheBookThenTheScaledScoreAndSuccessAgainstThePassingScore) {
  struct Case {
    const char* passing;  // the platform's, "" for none
    int rate;
    // The rate divided by 100, without trailing zeros: 50 gives 0.5, 100 gives 1, 5 gives 0.05.
    const char* scaled;
    // Reaching the passing score is enough: with none given, 50 passes at exactly 0.5 and 49
    // fails.
    const char* status;
  } cases[] = {
      {"", 50, "0.5", "passed"},  // 0.5 without the platform's
      {"", 49, "0.49", "failed"}, {"0.8", 66, "0.66", "failed"}, {"0.8", 100, "1", "passed"},
      {"0.3", 0, "0", "failed"},  {"0.3", 5, "0.05", "failed"},
  };
  for (const Case& c : cases) {
    Platform p;
    // Left unset for the empty case, as on a platform that gives no passing score.
    if (*c.passing) p.values["cmi.scaled_passing_score"] = c.passing;
    auto results = Start(Edition::kScorm2004, p);
    const size_t before = p.calls.size();
    results->Summary(Book(c.rate, {{"inequations", 3, c.rate}}, "b1"));
    const Lines want = {
        "cmi.score.min=0",
        "cmi.score.max=100",
        "cmi.score.raw=" + std::to_string(c.rate),
        std::string("cmi.score.scaled=") + c.scaled,
        std::string("cmi.success_status=") + c.status,
        "cmi.objectives.0.id=inequations-n3",
        "cmi.objectives.0.score.min=0",
        "cmi.objectives.0.score.max=100",
        "cmi.objectives.0.score.raw=" + std::to_string(c.rate),
        std::string("cmi.objectives.0.score.scaled=") + c.scaled,
        "cmi.suspend_data=b1",
        "commit=",
    };
    EXPECT_EQ(p.Since(before), want) << c.passing << " " << c.rate;
  }
  Platform p;
  auto results = Start(Edition::kScorm2004, p);
  const size_t before = p.calls.size();
  results->Completed();
  // Completion has its own element here, apart from success, so it is set even though no book was
  // ever told.
  EXPECT_EQ(p.Since(before),
            (Lines{"cmi.completion_status=completed", "cmi.exit=normal", "commit=", "finish="}));
}

TEST(ScormResults, GivenAResumedAttemptThenItsBookAndTheInteractionsAndObjectivesGoOn) {
  for (const Edition edition : {Edition::kScorm12, Edition::kScorm2004}) {
    const bool v12 = edition == Edition::kScorm12;
    Platform p;
    // The entry has a different name in each edition; the counts, objectives and suspend data
    // below share theirs.
    p.values[v12 ? "cmi.core.entry" : "cmi.entry"] = "resume";
    p.values["cmi.suspend_data"] = "b1/kept";
    // Seven interactions are already kept, numbered 0 to 6, so the next answer must take 7 and
    // overwrite none.
    p.values["cmi.interactions._count"] = "7";
    p.values["cmi.objectives._count"] = "2";
    // The ids read back tell the device which place each objective has, so systemes-n1 is found
    // again at 1.
    p.values["cmi.objectives.0.id"] = "paralleles-n2";
    p.values["cmi.objectives.1.id"] = "systemes-n1";
    auto results = Start(edition, p);
    EXPECT_TRUE(p.calls.empty()) << "a resumed attempt keeps its status";
    EXPECT_EQ(results->Resumed(), "b1/kept");
    results->Answer(Answer(AnswerKind::kTyped, "y=x", "y=x", true));
    EXPECT_EQ(p.calls.front().first, "cmi.interactions.7.id");
    // Forgets the answer's calls, so that the list below holds the summary's alone.
    p.calls.clear();
    results->Summary(Book(80, {{"systemes", 1, 100}, {"droite-reduite", 1, 60}}, "b1/kept"));
    const Lines got = p.Since(0);
    // The objective kept is set at its place, the new one after the two.
    EXPECT_NE(std::find(got.begin(), got.end(), "cmi.objectives.1.score.raw=100"), got.end());
    EXPECT_NE(std::find(got.begin(), got.end(), "cmi.objectives.2.id=droite-reduite-n1"),
              got.end());
    // An objective found again already has its id on the platform, so its score is set without the
    // id.
    EXPECT_EQ(std::find(got.begin(), got.end(), "cmi.objectives.1.id=systemes-n1"), got.end());
    // The text is the same one the attempt resumed from, and it is still sent.
    EXPECT_NE(std::find(got.begin(), got.end(), "cmi.suspend_data=b1/kept"), got.end());
  }
}

}  // namespace
