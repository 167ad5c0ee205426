// Printing the report: the readiness test and the printed text.
#include "results/printing.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_platform.h"

namespace {

std::vector<std::string> SplitCrLf(const std::string& text) {
  std::vector<std::string> lines;
  size_t from = 0;
  for (;;) {
    const size_t end = text.find("\r\n", from);
    if (end == std::string::npos) {
      if (from < text.size()) lines.push_back(text.substr(from));  // no line end: kept to fail
      return lines;
    }
    lines.push_back(text.substr(from, end - from));
    from = end + 2;
  }
}

std::string ReadData(const std::string& name) {
  std::ifstream in(std::string(VR_TEST_DATA) + "/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Line by line, so a failure names the line.
void ExpectSameLines(const std::string& printed, const std::string& golden) {
  ASSERT_GE(printed.size(), 2u);
  EXPECT_EQ(printed.substr(printed.size() - 2), "\r\n");
  const std::vector<std::string> got = SplitCrLf(printed), want = SplitCrLf(golden);
  ASSERT_EQ(want.size(), 49u);
  EXPECT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size() && i < want.size(); ++i)
    EXPECT_EQ(got[i], want[i]) << "line " << i + 1;
}

TestPlatform::Settings ReadyPrinter() {
  TestPlatform::Settings s;
  s.printer = true;
  return s;
}

ShellState StartedAt(int16_t day, int16_t hour, int16_t minute) {
  ShellState shell;
  shell.startDate = {2026, 12, day, 2};
  shell.startTime = {hour, minute};
  return shell;
}

// A few counts in rows of 3, 2 and 4 levels, with rates that truncate.
ScoreBook SomeCounts() {
  ScoreBook book;
  ScoreRow& reduced = book.rows[0];  // 1 of 3 at level 1, 5 of 5 at level 3
  reduced.exercises[0] = 3;
  reduced.exercises[2] = 12;
  reduced.attempts[0] = 3;
  reduced.successes[0] = 1;
  reduced.attempts[2] = 5;
  reduced.successes[2] = 5;
  reduced.attemptsTotal = 8;
  reduced.successesTotal = 6;
  ScoreRow& cartesian = book.rows[2];  // 1 of 2 at its last level
  cartesian.exercises[1] = 2;
  cartesian.attempts[1] = 2;
  cartesian.successes[1] = 1;
  cartesian.attemptsTotal = 2;
  cartesian.successesTotal = 1;
  ScoreRow& parallels = book.rows[3];  // every level, the last one 0 of 4
  const int16_t right[4] = {1, 1, 2, 0};
  for (int l = 0; l < 4; ++l) {
    parallels.exercises[l] = static_cast<int16_t>(l + 1);
    parallels.attempts[l] = static_cast<int16_t>(l + 1);
    parallels.successes[l] = right[l];
  }
  parallels.attemptsTotal = 10;
  parallels.successesTotal = 4;
  ScoreRow& inequalities = book.rows[6];  // 2 of 3: 66, not 67
  inequalities.exercises[2] = 7;
  inequalities.attempts[2] = 3;
  inequalities.successes[2] = 2;
  inequalities.attemptsTotal = 3;
  inequalities.successesTotal = 2;
  inequalities.hintsTotal = 5;  // hints leave the rate as it is
  book.rows[1].hintsTotal = 12;
  return book;
}

TEST(PrinterReady, AnswersTheStateOfThePrinter) {
  struct Case {
    bool printer;
    const char* script;
    bool ready;
  } cases[] = {
      {false, "key x\n", false},  // no printer at all
      {true, "key x\n", true},
      {false, "printer ready\nkey x\n", true},
      {true, "printer offline\nkey x\n", false},
      {true, "printer offline\nprinter ready\nkey x\n", true},
  };
  for (const Case& c : cases) {
    TestPlatform::Settings s;
    s.printer = c.printer;
    s.script = c.script;
    TestPlatform t(s);
    t.platform().WaitInput();  // plays the printer lines up to the key
    EXPECT_EQ(PrinterReady(), c.ready) << c.printer << " " << c.script;
  }
}

TEST(PrintReport, AnEmptyBookPrintsTheGoldenText) {
  // Given a run started on the 2nd at 9:05 and nothing done
  TestPlatform t(ReadyPrinter());
  ShellState shell = StartedAt(2, 9, 5);
  ScoreBook book;
  // When the report is printed
  EXPECT_TRUE(PrintReport(shell, book));
  // Then the day takes two characters, 9:05 reads "9h 5mn", every cell is
  // empty and the global line has no rate
  ASSERT_NE(t.printer(), nullptr);
  EXPECT_EQ(t.printer()->Printings(), 1);
  ExpectSameLines(t.printer()->Text(), ReadData("golden/report_empty.txt"));
}

TEST(PrintReport, CountsAndRatesPrintTheGoldenText) {
  TestPlatform t(ReadyPrinter());
  ShellState shell = StartedAt(22, 8, 47);
  EXPECT_TRUE(PrintReport(shell, SomeCounts()));
  ExpectSameLines(t.printer()->Text(), ReadData("golden/report_counts.txt"));
}

// The characters of a UTF-8 line, one string each.
std::vector<std::string> Characters(const std::string& utf8) {
  std::vector<std::string> chars;
  for (const char c : utf8) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) chars.emplace_back();
    chars.back() += c;
  }
  return chars;
}

TEST(PrintReport, CountsAtTheLimitKeepTheColumnsOfTheTable) {
  // Given a book whose every counter stands at the limit
  TestPlatform t(ReadyPrinter());
  ShellState shell = StartedAt(22, 8, 47);
  ScoreBook book;
  for (int topic = 0; topic < kExerciseTopicCount; ++topic) {
    ScoreRow& row = book.rows[topic];
    for (int l = 0; l < LevelCount(topic); ++l)
      row.exercises[l] = row.attempts[l] = row.successes[l] = kCountLimit;
    row.attemptsTotal = row.successesTotal = kCountLimit;
  }
  book.rows[3].successes[2] = 32766;  // a rate just under 100
  // When the report is printed
  ASSERT_TRUE(PrintReport(shell, book));
  const std::vector<std::string> lines = SplitCrLf(t.printer()->Text());
  ASSERT_EQ(lines.size(), 49u);
  // Then each row has the separator's width, its rules under the
  // separator's crossings, and its counts in thousands
  const std::vector<std::string> rule = Characters(lines[25]);
  for (int topic = 0; topic < kExerciseTopicCount; ++topic) {
    const std::string& line = lines[24 + 2 * topic];
    const std::vector<std::string> chars = Characters(line);
    ASSERT_EQ(chars.size(), rule.size()) << line;
    for (size_t i = 0; i < rule.size(); ++i) {
      const bool crossing = rule[i] == "╫" || rule[i] == "┼" || rule[i] == "╟" || rule[i] == "╢";
      const bool upright = chars[i] == "║" || chars[i] == "│";
      EXPECT_EQ(crossing, upright) << line << " at " << i;
    }
    EXPECT_NE(line.find("║32k │"), std::string::npos) << line;
    EXPECT_NE(line.find("100%"), std::string::npos) << line;
    EXPECT_EQ(line.find('-'), std::string::npos) << line;
  }
  EXPECT_NE(lines[30].find(" 99%"), std::string::npos) << lines[30];
  EXPECT_EQ(lines[39],
            "                                                          Taux global : 100%");
}

TEST(PrintReport, EachPrintingShowsItsOwnEndTime) {
  // Given a run started at 8:47, printed at 9:05 and again a minute later
  TestPlatform t(ReadyPrinter());
  ShellState shell = StartedAt(22, 8, 47);
  ScoreBook book;
  EXPECT_TRUE(PrintReport(shell, book));
  EXPECT_EQ(shell.endTime.hour, 9);
  EXPECT_EQ(shell.endTime.minute, 5);
  t.platform().Delay(60000);
  EXPECT_TRUE(PrintReport(shell, book));
  EXPECT_EQ(shell.endTime.minute, 6);
  // Then the two printings differ only on their "Fin" line
  const std::vector<std::string> lines = SplitCrLf(t.printer()->Text());
  ASSERT_EQ(lines.size(), 98u);
  EXPECT_EQ(t.printer()->Printings(), 2);
  const std::string start =
      "Vuridi Rezuruz                                         Début : 8h 47mn";
  const std::string end = "                                                       Fin   : ";
  EXPECT_EQ(lines[3], start);
  EXPECT_EQ(lines[52], start);
  EXPECT_EQ(lines[4], end + "9h 5mn");
  EXPECT_EQ(lines[53], end + "9h 6mn");
  for (size_t i = 0; i < 49; ++i) {
    if (i == 4) continue;
    EXPECT_EQ(lines[i], lines[i + 49]) << "line " << i + 1;
  }
}

// A printer that can be told to fail at each step.
class FlakyPrinter : public platform::PrinterDevice {
 public:
  int readyAnswers = 1 << 20;  // Ready() says yes this many times, then no
  bool opens = true;
  int linesTaken = 1 << 20;  // the line after these is refused
  int writes = 0, closes = 0;
  bool Ready() override { return readyAnswers-- > 0; }
  bool Open(const std::string&) override { return opens; }
  bool WriteLine(const std::string&) override { return ++writes <= linesTaken; }
  bool Close() override {
    ++closes;
    return true;
  }
};

// A headless platform whose printer is a FlakyPrinter.
struct FlakyRun {
  explicit FlakyRun(FlakyPrinter printer) {
    platform::PlatformConfig config;
    config.headless = true;
    config.seedGiven = true;
    auto device = std::make_unique<FlakyPrinter>(printer);
    this->printer = device.get();
    config.printer = std::move(device);
    platform = std::make_unique<platform::Platform>(backend, std::move(config));
    binding = std::make_unique<platform::PlatformBinding>(*platform);
  }
  platform::HeadlessBackend backend{platform::LocalTime{2026, 12, 22, 2, 9, 5, 0, 0}};
  std::unique_ptr<platform::Platform> platform;
  std::unique_ptr<platform::PlatformBinding> binding;
  FlakyPrinter* printer = nullptr;
};

TEST(PrintReport, AFailingPrinterStopsThePrintingAndClosesIt) {
  struct Case {
    const char* what;
    int readyAnswers;
    bool opens;
    int linesTaken;
    bool printed;
    int writes;
  } cases[] = {
      {"all well", 1 << 20, true, 1 << 20, true, 49},
      {"cannot open", 1 << 20, false, 1 << 20, false, 0},
      {"not ready once opened", 0, true, 1 << 20, false, 0},
      {"paper out at line 10", 1 << 20, true, 9, false, 10},
      {"refuses the last line", 1 << 20, true, 48, false, 49},
  };
  for (const Case& c : cases) {
    FlakyPrinter setup;
    setup.readyAnswers = c.readyAnswers;
    setup.opens = c.opens;
    setup.linesTaken = c.linesTaken;
    FlakyRun run(setup);
    ShellState shell;
    EXPECT_EQ(PrintReport(shell, SomeCounts()), c.printed) << c.what;
    EXPECT_EQ(run.printer->writes, c.writes) << c.what;  // nothing after a refused line
    EXPECT_EQ(run.printer->closes, 1) << c.what;
  }
}

}  // namespace
