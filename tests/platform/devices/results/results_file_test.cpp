// The results of a run: what the platform hands its results device (the
// answers stamped by its clock, the score book when it changed), and the
// results file: its lines as a French spreadsheet reads them, the file
// appended to as it stands, and a disk that fills.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/backends/headless/headless_backend.h"
#include "platform/devices/results/results.h"
#include "platform/devices/script.h"
#include "platform/devices/textfile.h"
#include "platform/platform.h"
#include "support/files.h"

namespace {

namespace fs = std::filesystem;
using platform::AnswerKind;
using platform::AnswerRecord;

// Checks the path of an answer from the platform's clock to the text of a results file, and what
// happens when that text cannot be written. Answer makes a record the tests vary. The first test
// pins the text of a line and of the header; the file tests then build their expected contents
// from those same functions and compare them with the bytes read back from a real file. The
// platform tests replace the file by a device that notes its calls in a Told owned by the test,
// over a headless backend whose time moves with Delay.
AnswerRecord Answer(const std::string& question, const std::string& answer, bool right,
                    uint32_t ms) {
  AnswerRecord a;
  a.family = "systemes";
  a.familyName = "Systèmes d'équations";
  a.level = 2;
  a.exercise = 3;
  a.attempt = 1;
  a.kind = AnswerKind::kTyped;
  a.question = question;
  a.answer = answer;
  a.right = right;
  // The fields run year, month, day, day of the week, hour, minute, second, hundredths. A results
  // line shows this one as 07/03/2026;08:04:09, day first and padded to two digits, without the
  // week day or the 50 hundredths.
  a.at = platform::LocalTime{2026, 3, 7, 6, 8, 4, 9, 50};
  a.takenMs = ms;
  return a;
}

TEST(ResultsFileLine, GivenEachFieldThenTheColumnsInOrderQuotedOnlyWhenTheyMustBe) {
  struct Case {
    std::string question, answer;
    bool right;
    // Milliseconds here, seconds with one decimal in the line: 12340 gives 12,3 and 950 gives 1,0,
    // so the tenth is rounded, not cut.
    uint32_t ms;
    std::string diagnosis;
    int hints;
    std::string line;      // in the earlier layout, without the last two columns
    std::string teaching;  // the last two columns
  } cases[] = {
      // The separator inside a field quotes it; a right answer has no diagnosis.
      {"Couple solution du système : x+y=1 ; x-y=3", "x=2;y=-1", true, 12340, "", 2,
       "07/03/2026;08:04:09;eleve;Systèmes d'équations;2;3;1;"
       "\"Couple solution du système : x+y=1 ; x-y=3\";\"x=2;y=-1\";juste;12,3",
       ";;2"},
      // Nothing to quote; tenths rounded, a decimal comma.
      {"Equation de la droite tracée", "y=-2/5x+8/5", false, 950,
       "Le coefficient directeur est juste, l'ordonnée à l'origine est fausse.", 0,
       "07/03/2026;08:04:09;eleve;Systèmes d'équations;2;3;1;"
       "Equation de la droite tracée;y=-2/5x+8/5;faux;1,0",
       ";Le coefficient directeur est juste, l'ordonnée à l'origine est fausse.;0"},
      // A quote is doubled inside quotes; a line end is kept inside them.
      {"dit \"non\"", "a\nb", false, 0, "x ; y", 1,
       "07/03/2026;08:04:09;eleve;Systèmes d'équations;2;3;1;"
       "\"dit \"\"non\"\"\";\"a\nb\";faux;0,0",
       ";\"x ; y\";1"},
  };
  for (const Case& c : cases) {
    platform::AnswerRecord a = Answer(c.question, c.answer, c.right, c.ms);
    a.diagnosis = c.diagnosis;
    a.hints = c.hints;
    EXPECT_EQ(platform::ResultsFileLine(a, "eleve"), c.line + c.teaching);
    // The same record in the earlier layout: its diagnosis and hints must leave no trace, not even
    // a separator.
    EXPECT_EQ(platform::ResultsFileLine(a, "eleve", false), c.line);
  }
  EXPECT_EQ(platform::ResultsFileHeader(),
            "date;heure;identifiant;famille;niveau;exercice;essai;question;réponse;verdict;"
            "secondes;diagnostic;indices");
  // The earlier header has to be an exact beginning of the present one, so the two later columns
  // can stand nowhere but at the end.
  EXPECT_EQ(platform::EarlierResultsFileHeader() + ";diagnostic;indices",
            platform::ResultsFileHeader());
}

// The results device on `path`, appending.
std::unique_ptr<platform::ResultsDevice> ResultsOn(const fs::path& path) {
  std::string error;
  std::unique_ptr<platform::LineFile> file =
      platform::LineFile::Create(path.string(), "les résultats", {}, error, true);
  EXPECT_TRUE(file) << error;
  // The device takes the file over. A file that cannot be opened gives null, which must not be
  // told an answer.
  return file ? platform::CreateResultsFile(std::move(file), "eleve") : nullptr;
}

TEST(ResultsFile, GivenWhatTheFileHoldsThenTheHeaderOnlyInAnEmptyOneAndTheLinesAfterTheOld) {
  const fs::path dir = FreshOutputFolder("results_file/holds");
  const std::string header = platform::ResultsFileHeader() + "\n";
  const std::string line = platform::ResultsFileLine(Answer("q", "r", true, 0), "eleve") + "\n";
  struct Case {
    const char* name;
    bool exists;
    std::string before, after;
  } cases[] = {
      {"new", false, "", header + line + line},
      {"empty", true, "", header + line + line},
      {"with lines", true, header + "old;line\n", header + "old;line\n" + line + line},
      // A last line without its end is ended before the new ones.
      {"cut short", true, header + "old;li", header + "old;li\n" + line + line},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path path = dir / (std::string(c.name) + ".csv");
    if (c.exists) {
      std::ofstream out(path, std::ios::binary);
      out << c.before;
    }
    {
      auto results = ResultsOn(path);
      ASSERT_TRUE(results);
      EXPECT_EQ(ReadAll(path.string()), c.before) << "nothing changes before the first answer";
      results->Answer(Answer("q", "r", true, 0));
      // A second answer shows that the header comes once, not before each line.
      results->Answer(Answer("q", "r", true, 0));
      EXPECT_FALSE(results->Failed());
    }
    // Read after the block, once the device is destroyed, so that what its end does to the file
    // counts too.
    EXPECT_EQ(ReadAll(path.string()), c.after);
  }
}

TEST(ResultsFile, GivenNoAnswerThenANewFileIsRemovedAndAnOldOneLeftAsItWas) {
  const fs::path dir = FreshOutputFolder("results_file/none");
  // The device returned is a temporary, destroyed at the end of this statement: a whole run in
  // which nothing was answered.
  ResultsOn(dir / "new.csv");
  EXPECT_FALSE(fs::exists(dir / "new.csv"));
  {
    std::ofstream out(dir / "old.csv", std::ios::binary);
    out << "kept";
  }
  ResultsOn(dir / "old.csv");
  EXPECT_EQ(ReadAll((dir / "old.csv").string()), "kept");
}

TEST(ResultsFile, GivenAFullDiskThenTheDeviceFailsAndTheFileKeepsWholeLinesOnly) {
  const fs::path path = FreshOutputFolder("results_file/full") / "results.csv";
  auto results = ResultsOn(path);
  const std::string header = platform::ResultsFileHeader() + "\n";
  const std::string line = platform::ResultsFileLine(Answer("q", "r", true, 0), "eleve") + "\n";
  {
    // Room for the header, one line and a part of the next.
    FileSizeLimit limit(header.size() + line.size() + 10, FileSizeLimit::kIgnoreSignal);
    testing::internal::CaptureStderr();
    results->Answer(Answer("q", "r", true, 0));
    EXPECT_FALSE(results->Failed());
    // The first answer used up the header and one line, which leaves 10 bytes, less than this line
    // needs. It has to fail, and no piece of it may stay in the file.
    results->Answer(Answer("q", "r", true, 0));
    EXPECT_TRUE(results->Failed());
    results->Answer(Answer("q", "r", true, 0));  // nothing more is tried
    // The user is told, with the file (the capture is under the same limit:
    // only the start of what was said is kept).
    const std::string said = testing::internal::GetCapturedStderr();
    const std::string told =
        "vuridi-rezuruz: écriture impossible dans les résultats " + path.string();
    EXPECT_EQ(said.rfind(told, 0), 0u) << said;
  }
  // The failure lasts beyond the block that limits the file's size: a device that failed once
  // stays failed.
  EXPECT_TRUE(results->Failed());
  EXPECT_EQ(ReadAll(path.string()), header + line);
}

// ---- what the platform hands the device ----

struct Told {
  std::vector<AnswerRecord> answers;
  std::vector<platform::ResultsSummary> summaries;
  int completed = 0;
};

// Notes what it is told in a Told it does not own. The platform owns the device, so the test reads
// the calls through its own Told, which must be declared before the platform to outlive it.
class Keeping : public platform::ResultsDevice {
 public:
  explicit Keeping(Told& told) : told_(told) {}
  void Answer(const AnswerRecord& a) override { told_.answers.push_back(a); }
  void Summary(const platform::ResultsSummary& s) override { told_.summaries.push_back(s); }
  void Completed() override { ++told_.completed; }

 private:
  Told& told_;
};

// A headless run that takes its keys from the script text. An empty script gives no keys, and null
// results make a run that keeps none.
platform::PlatformConfig Config(const std::string& script,
                                std::unique_ptr<platform::ResultsDevice> results) {
  platform::PlatformConfig config;
  config.headless = true;
  std::string error;
  EXPECT_TRUE(platform::ParseScript(script, config.script, error)) << error;
  config.results = std::move(results);
  return config;
}

TEST(PlatformResults,
     GivenAnswersThenEachHasTheClocksDateAndTheTimeSinceTheQuestionOrTheOneBefore) {
  platform::HeadlessBackend backend(platform::LocalTime{2026, 12, 22, 2, 9, 5, 0, 0});
  Told told;
  platform::Platform p(backend, Config("", std::make_unique<Keeping>(told)));
  EXPECT_TRUE(p.KeepsResults());
  // Time before the question is marked, which must not count in the first answer's 2500 ms.
  p.Delay(4000);
  p.MarkQuestion();
  p.Delay(2500);
  p.TellAnswer(Answer("q", "a", false, 0));
  p.Delay(700);
  // No new mark since the last answer, so the time runs from that answer: 700 ms, not 3200.
  p.TellAnswer(Answer("q", "b", true, 0));
  ASSERT_EQ(told.answers.size(), 2u);
  EXPECT_EQ(told.answers[0].takenMs, 2500u);
  EXPECT_EQ(told.answers[1].takenMs, 700u);
  EXPECT_EQ(told.answers[1].answer, "b");
  // The clock replaces the date the record came with. It started at 09:05:00.00 and moved 4000 +
  // 2500 + 700 = 7200 ms, which gives 09:05:07.20.
  const platform::LocalTime& at = told.answers[1].at;
  EXPECT_EQ(at.year * 10000 + at.month * 100 + at.day, 20261222);
  EXPECT_EQ(at.hour * 3600 + at.minute * 60 + at.second, 9 * 3600 + 5 * 60 + 7);
  EXPECT_EQ(at.hundredths, 20);
}

TEST(PlatformResults, GivenASourceThenTheBookIsHandedOverAtAWaitWhenItChangedAndAtTheEnd) {
  platform::HeadlessBackend backend;
  Told told;
  platform::Platform p(backend, Config("key a\nkey b\nkey c\n", std::make_unique<Keeping>(told)));
  platform::ResultsSummary book;
  book.saved = "b1";
  // The source returns the book as it stands when asked, so the changes made below between waits
  // are seen without setting it again.
  p.SetResultsSource([&book] { return book; });
  p.ReadKey();  // a wait: the first book
  p.ReadKey();  // unchanged: nothing
  book.rate = 50;
  book.objectives = {{"paralleles", 2, 50}};
  p.ReadKey();
  book.rate = 66;
  // Hands over the rate of 66, changed since the last wait, without declaring the attempt
  // complete.
  p.EndResults(false);
  p.EndResults(true);  // unchanged, then the attempt is complete
  // One book at the first wait, one at the third, one at the first end; the second wait and the
  // second end found nothing new.
  ASSERT_EQ(told.summaries.size(), 3u);
  // The test had set no rate yet: -1 is what a summary starts with.
  EXPECT_EQ(told.summaries[0].rate, -1);
  EXPECT_EQ(told.summaries[1].rate, 50);
  EXPECT_EQ(told.summaries[1].objectives, book.objectives);
  EXPECT_EQ(told.summaries[2].rate, 66);
  EXPECT_EQ(told.completed, 1);
  EXPECT_TRUE(told.answers.empty());
}

TEST(PlatformResults, WithoutADeviceNothingIsToldAndTheSourceNeverAsked) {
  platform::HeadlessBackend backend;
  platform::Platform p(backend, Config("key a\n", nullptr));
  EXPECT_FALSE(p.KeepsResults());
  int asked = 0;
  p.SetResultsSource([&asked] {
    ++asked;
    return platform::ResultsSummary{};
  });
  // With no device this must return quietly, neither failing nor asking the source.
  p.TellAnswer(Answer("q", "a", false, 0));
  p.ReadKey();
  p.EndResults(true);
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(p.ResumedResults(), "");
}

TEST(PlatformResults, GivenAResultsFileThatCannotBeWrittenThenTheAnswerEndsTheRunWithStatus4) {
  std::string error;
  // Linux opens /dev/full like an ordinary file and refuses each write for lack of space, so
  // creation succeeds and the failure comes with the first answer.
  auto file = platform::LineFile::Create("/dev/full", "les résultats", {}, error, true);
  ASSERT_TRUE(file) << error;
  platform::HeadlessBackend backend;
  platform::Platform p(backend,
                       Config("key a\n", platform::CreateResultsFile(std::move(file), "eleve")));
  testing::internal::CaptureStderr();
  try {
    p.TellAnswer(Answer("q", "a", false, 0));
    // Reached only when TellAnswer returns; it should leave by throwing ProgramExit.
    ADD_FAILURE() << "the run goes on";
  } catch (const platform::ProgramExit& e) {
    EXPECT_EQ(e.status, platform::kOutputFailedStatus);
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "vuridi-rezuruz: écriture impossible dans les résultats /dev/full (disque plein) ; le "
            "programme s'arrête\n");
  // The platform still knows of the failure after the exception was caught.
  EXPECT_TRUE(p.OutputFailed());
}

}  // namespace
