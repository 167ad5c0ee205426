// The report screen: the table of the score book, and printing from it.
#include "results/report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "support/test_platform.h"
#include "ui/screen.h"

namespace {

const int kRowY[7] = {120, 145, 170, 195, 220, 245, 270};
const int kLevels[7] = {3, 3, 2, 4, 3, 2, 3};

// The texts drawn at (x, y), on any page, in drawing order.
std::vector<std::string> TextsAt(const TestPlatform& t, int x, int y) {
  std::vector<std::string> found;
  for (const std::string& line : t.texts()) {
    int page, lx, ly;
    if (std::sscanf(line.c_str(), "page %d at %d %d", &page, &lx, &ly) != 3) continue;
    if (lx == x && ly == y) found.push_back(line.substr(line.find(": ") + 2));
  }
  return found;
}

int CountTexts(const TestPlatform& t, const std::string& prefix) {
  int n = 0;
  for (const std::string& line : t.texts())
    if (line.rfind(prefix, 0) == 0) ++n;
  return n;
}

const char* const kProblemLine = "        Problème d'imprimante:";
const char* const kPrintingLine = "    Impression du bilan en cours:";

TEST(ReportScreen, AnEmptyBookShowsZeroCountsAndNoRates) {
  // Given nothing done yet, when the report is shown and left with Esc
  TestPlatform t("key Esc\n");
  ShellState shell;  // drawing on page 1
  ScoreBook book;
  EXPECT_EQ(t.RunUntilExit([&] { ReportScreen(shell, book); }), -1);

  // Then every existing cell reads 0 and underscores, and absent levels stay empty
  const char* const labels[7] = {"Equation réduite  1         ",  "Equation réduite   2        ",
                                 "Equation cartésienne        ",  "Droites parallèles          ",
                                 "Droites perpendiculaires    ",  "Sytèmes d'équations         ",
                                 "Sytèmes d'inéquations         "};
  for (int r = 0; r < 7; ++r) {
    const int y = kRowY[r];
    EXPECT_EQ(TextsAt(t, 10, y), std::vector<std::string>{labels[r]}) << "row " << r;
    for (int i = 0; i < 4; ++i) {
      const std::vector<std::string> count = TextsAt(t, 220 + 40 * i, y);
      const std::vector<std::string> rate = TextsAt(t, 370 + 40 * i, y);
      if (i < kLevels[r]) {
        EXPECT_EQ(count, std::vector<std::string>{"   0"}) << "row " << r << " level " << i;
        EXPECT_EQ(rate, std::vector<std::string>{"   __"}) << "row " << r << " level " << i;
      } else {
        EXPECT_TRUE(count.empty()) << "row " << r << " level " << i;
        EXPECT_TRUE(rate.empty()) << "row " << r << " level " << i;
      }
    }
    EXPECT_EQ(TextsAt(t, 545, y), std::vector<std::string>{"   ___"}) << "row " << r;
  }
  EXPECT_TRUE(t.DrewText("Taux global :", 400, 310));
  EXPECT_TRUE(TextsAt(t, 545, 310).empty());

  // The counts are black 8x8 text on the page drawn
  EXPECT_EQ(TextsAt(t, 220, 120).size(), 1u);
  EXPECT_NE(std::find(t.texts().begin(), t.texts().end(),
                      "page 1 at 220 120 font 0 size 1 colour 0:    0"),
            t.texts().end());
  EXPECT_TRUE(t.DrewText("                       BILAN   ", 10, 28));

  // And the report stays shown while drawing turns to the other page
  EXPECT_EQ(t.graphics().VisualPage(), 1);
  EXPECT_EQ(shell.page, 0);
  EXPECT_EQ(t.graphics().ActivePage(), 0);
}

TEST(ReportScreen, RatesSitInTheirCellsAndTheGridFramesThem) {
  // Given 1 right of 3 at level 2 of the perpendicular lines, and 2 parallel
  // lines exercises at level 4 answered right once
  TestPlatform t("key Esc\n");
  ShellState shell;
  ScoreBook book;
  ScoreRow& perpendiculars = book.rows[4];
  perpendiculars.exercises[1] = 1;
  perpendiculars.attempts[1] = 3;
  perpendiculars.successes[1] = 1;
  perpendiculars.attemptsTotal = 3;
  perpendiculars.successesTotal = 1;
  ScoreRow& parallels = book.rows[3];
  parallels.exercises[3] = 2;
  parallels.attempts[3] = 1;
  parallels.successes[3] = 1;
  parallels.attemptsTotal = 1;
  parallels.successesTotal = 1;
  parallels.exercises[0] = 1234;
  SetMenuPalette();  // as the shell leaves it
  t.RunUntilExit([&] { ReportScreen(shell, book); });
  t.Shot("report_counts");

  EXPECT_TRUE(t.DrewText("   1", 260, 220));
  EXPECT_TRUE(t.DrewText("   33%", 410, 220));   // three blanks, 33, per cent
  EXPECT_TRUE(t.DrewText("   33 %", 545, 220));  // and a blank before it in the row column
  EXPECT_TRUE(t.DrewText("   2", 340, 195));     // the fourth level of the parallels
  EXPECT_TRUE(t.DrewText("  100%", 490, 195));
  EXPECT_TRUE(t.DrewText("1234", 220, 195));
  EXPECT_TRUE(t.DrewText("  100 %", 545, 195));
  EXPECT_TRUE(t.DrewText("   50 %", 545, 310));  // 2 right of 4 overall

  const auto& g = t.graphics();
  struct Pixel {
    int x, y, colour;
    const char* what;
  } pixels[] = {
      {100, 88, 7, "grey corner above the labels"},
      {300, 88, 11, "cyan head of the counts"},
      {260, 88, 11, "level lines stop at the heads"},
      {380, 80, 0, "column rule through the heads"},
      {540, 70, 0, "column rule through the heads"},
      {260, 150, 0, "level rule"},
      {100, 110, 0, "row rule"},
      {100, 285, 0, "bottom of the table"},
      {100, 300, 7, "grey below the table"},
      {620, 318, 11, "global rate box"},
      {61, 45, 3, "emblem"},
      {460, 331, 14, "Esc button top"},
      {25, 331, 14, "I button top"},
      {300, 338, 15, "white bar"},
      {200, 338, 0, "separator"},
  };
  for (const Pixel& p : pixels) EXPECT_EQ(PixelOn(g, 1, p.x, p.y), p.colour) << p.what;
}

TEST(ReportScreen, CountsAtTheLimitShowInTheirCells) {
  // Given a book whose every counter stands at the limit, with one rate just
  // under 100 and one count that still fits its cell
  TestPlatform t("key Esc\n");
  ShellState shell;
  ScoreBook book;
  for (int topic = 0; topic < 7; ++topic) {
    ScoreRow& row = book.rows[topic];
    for (int l = 0; l < kLevels[topic]; ++l)
      row.exercises[l] = row.attempts[l] = row.successes[l] = kCountLimit;
    row.attemptsTotal = row.successesTotal = kCountLimit;
  }
  book.rows[3].successes[2] = 32766;
  book.rows[5].exercises[1] = 9999;
  SetMenuPalette();
  t.RunUntilExit([&] { ReportScreen(shell, book); });
  t.Shot("report_full");
  // Then each count is in thousands within its four characters, each rate
  // reads 100 (99 for the one below), and no count is negative
  for (int r = 0; r < 7; ++r) {
    for (int i = 0; i < kLevels[r]; ++i) {
      const bool fits = r == 5 && i == 1;
      EXPECT_EQ(TextsAt(t, 220 + 40 * i, kRowY[r]),
                std::vector<std::string>{fits ? "9999" : " 32k"})
          << "row " << r << " level " << i;
      EXPECT_EQ(TextsAt(t, 370 + 40 * i, kRowY[r]),
                std::vector<std::string>{r == 3 && i == 2 ? "   99%" : "  100%"})
          << "row " << r << " level " << i;
    }
    EXPECT_EQ(TextsAt(t, 545, kRowY[r]), std::vector<std::string>{"  100 %"}) << "row " << r;
  }
  EXPECT_EQ(TextsAt(t, 545, 310), std::vector<std::string>{"  100 %"});
}

TEST(ReportScreen, WithoutAPrinterTheProblemBoxClosesOnEscAndTheReportComesBack) {
  // Given no printer, when printing is asked in each way the report takes,
  // then the problem box shows over the report; Esc closes it, the report
  // is drawn again on the other page, and Esc there leaves
  const char* const asks[] = {
      "key i\nkey Esc\nkey Esc\n",
      "key I\nkey Esc\nkey Esc\n",
      "key PgUp\nkey Esc\nkey Esc\n",
      "click 20 337\nkey Esc\nkey Esc\n",        // the I button
      "key x\nkey i\nclick 460 337\nkey Esc\n",  // a stray key, then the box's Esc button
      "key i\nkey Enter\nkey Esc\nkey Esc\n",    // Enter tries again: still no printer
  };
  for (const char* script : asks) {
    TestPlatform t(script);
    ShellState shell;
    ScoreBook book;
    EXPECT_EQ(t.RunUntilExit([&] { ReportScreen(shell, book); }), -1) << script;
    EXPECT_EQ(t.platform().ScriptLeft(), 0u) << script;
    EXPECT_EQ(CountTexts(t, "page 1 at 400 310"), 1) << script;  // the report on page 1
    EXPECT_EQ(CountTexts(t, "page 0 at 400 310"), 1) << script;  // then on page 0
    // The box went on the page shown at the time, with its ENTREE button
    EXPECT_GE(
        CountTexts(t, std::string("page 1 at 170 165 font 0 size 1 colour 0: ") + kProblemLine), 1)
        << script;
    EXPECT_TRUE(t.DrewText(" ENTREE :Poursuivre l'impres. ", 200, 334)) << script;
    EXPECT_EQ(PixelOn(t.graphics(), 1, 160, 160), 12) << script;
    EXPECT_EQ(PixelOn(t.graphics(), 1, 230, 331), 14) << script;  // ENTREE button
    // The printing box shown while the printer was asked is covered by the
    // problem box each time: no printing box is drawn after the last one.
    int lastPrinting = -1, lastProblem = -1;
    for (int i = 0; i < static_cast<int>(t.texts().size()); ++i) {
      if (t.texts()[i].find(kPrintingLine) != std::string::npos) lastPrinting = i;
      if (t.texts()[i].find(kProblemLine) != std::string::npos) lastProblem = i;
    }
    EXPECT_LT(lastPrinting, lastProblem) << script;
    EXPECT_EQ(t.graphics().VisualPage(), 0) << script;
    EXPECT_EQ(shell.page, 1) << script;
  }
}

// The report in words: a row of the table a line with its counts and rates
// by level; the problem box announced as it appears.
TEST(ReportScreen, TheReportIsDescribedRowByRowAndTheProblemBoxIsAnnounced) {
  TestPlatform t("key i\nkey Esc\nkey Esc\n");
  ShellState shell;
  ScoreBook book;
  ScoreRow& perpendiculars = book.rows[4];
  perpendiculars.exercises[1] = 1;
  perpendiculars.attempts[1] = 3;
  perpendiculars.successes[1] = 1;
  perpendiculars.attemptsTotal = 3;
  perpendiculars.successesTotal = 1;
  EXPECT_EQ(t.RunUntilExit([&] { ReportScreen(shell, book); }), -1);
  const std::vector<std::string>& said = t.spoken();
  ASSERT_FALSE(said.empty());
  EXPECT_NE(said[0].find("describe: BILAN / "), std::string::npos) << said[0];
  EXPECT_NE(said[0].find(" / Droites perpendiculaires : niveau 1, 0 exercice, pas de taux ; "
                         "niveau 2, 1 exercice, 33 pour cent ; niveau 3, 0 exercice, pas de "
                         "taux ; réussite 33 pour cent. / "),
            std::string::npos)
      << said[0];
  EXPECT_NE(said[0].find(" / Taux global : 33 pour cent. / "), std::string::npos) << said[0];
  EXPECT_NE(std::find(said.begin(), said.end(),
                      "announce: Problème d'imprimante : réglez le problème et pressez la touche "
                      "Entrée pour poursuivre l'impression ou Esc pour abandonner l'impression."),
            said.end());
}

TEST(ReportScreen, EscLeavesAtOnceAndOtherKeysAreIgnored) {
  TestPlatform t("key Enter\nkey C\nclick 300 200\nkey Esc\n");
  ShellState shell;
  ScoreBook book;
  EXPECT_EQ(t.RunUntilExit([&] { ReportScreen(shell, book); }), -1);
  EXPECT_EQ(CountTexts(t, "page 1 at 400 310"), 1);
  EXPECT_EQ(CountTexts(t, "page 0 at 400 310"), 0);
  EXPECT_EQ(t.platform().ScriptLeft(), 0u);
}

TEST(ReportScreen, AReadyPrinterPrintsEachTimeWithItsOwnEndTime) {
  // Given a ready printer and the clock three seconds before 9:06
  TestPlatform::Settings s;
  s.printer = true;
  s.script = "key i\nkey i\nkey Esc\n";
  TestPlatform t(s);
  t.platform().Delay(57000);
  ShellState shell;
  shell.startDate = {2026, 12, 22, 2};
  shell.startTime = {9, 5};
  ScoreBook book;
  // When the report is printed twice, then left
  EXPECT_EQ(t.RunUntilExit([&] { ReportScreen(shell, book); }), -1);
  // Then the printing box showed each time, the printing took 3 s more, and
  // the report came back after each printing
  EXPECT_EQ(
      CountTexts(t, std::string("page 1 at 170 170 font 0 size 1 colour 0: ") + kPrintingLine), 1);
  EXPECT_EQ(
      CountTexts(t, std::string("page 0 at 170 170 font 0 size 1 colour 0: ") + kPrintingLine), 1);
  EXPECT_EQ(CountTexts(t, "page 1 at 400 310"), 2);
  EXPECT_EQ(CountTexts(t, "page 0 at 400 310"), 1);
  EXPECT_FALSE(t.DrewText(kProblemLine, 170, 165));
  EXPECT_EQ(t.platform().NowMs(), 57000u + 2 * 3000u);
  ASSERT_NE(t.printer(), nullptr);
  EXPECT_EQ(t.printer()->Printings(), 2);
  const std::string text = t.printer()->Text();
  const std::string fin = "                                                       Fin   : ";
  const size_t first = text.find(fin + "9h 5mn\r\n");
  const size_t second = text.find(fin + "9h 6mn\r\n");
  EXPECT_NE(first, std::string::npos);
  EXPECT_NE(second, std::string::npos);
  EXPECT_LT(first, second);
  EXPECT_EQ(shell.endTime.minute, 6);
}

TEST(ReportScreen, APrinterGoneOfflineGivesTheProblemBoxAndEnterRetries) {
  // Given a printer that goes offline before I and comes back in the box
  TestPlatform::Settings s;
  s.printer = true;
  s.script = "printer offline\nkey i\nshot " + std::string(VR_TEST_OUTPUT) +
             "/pictures/report_problem.png\nprinter ready\nkey Enter\nkey Esc\n";
  TestPlatform t(s);
  ShellState shell;
  ScoreBook book;
  EXPECT_EQ(t.RunUntilExit([&] { ReportScreen(shell, book); }), -1);
  // Then the problem box came first, and Enter printed
  const std::vector<std::string> box = TextsAt(t, 170, 165);
  EXPECT_EQ(box, std::vector<std::string>{kProblemLine});
  EXPECT_TRUE(t.DrewText(kPrintingLine, 170, 170));
  EXPECT_EQ(t.printer()->Printings(), 1);
  EXPECT_EQ(t.platform().ScriptLeft(), 0u);
}

// A printer that takes a few lines and then refuses the rest.
class PaperOutPrinter : public platform::PrinterDevice {
 public:
  bool Ready() override { return true; }
  bool Open(const std::string&) override { return true; }
  bool WriteLine(const std::string&) override { return ++writes <= 10; }
  bool Close() override {
    ++closes;
    return true;
  }
  int writes = 0, closes = 0;
};

TEST(ReportScreen, APrintingThatFailsHalfWayGivesTheProblemBox) {
  // Given a printer that answers ready but runs out of paper in the report
  platform::HeadlessBackend backend(platform::LocalTime{2026, 12, 22, 2, 9, 5, 0, 0});
  platform::PlatformConfig config;
  config.headless = true;
  config.seedGiven = true;
  std::string error;
  ASSERT_TRUE(platform::ParseScript("key i\nkey Esc\nkey Esc\n", config.script, error));
  auto device = std::make_unique<PaperOutPrinter>();
  PaperOutPrinter* printer = device.get();
  config.printer = std::move(device);
  platform::Platform p(backend, std::move(config));
  platform::PlatformBinding binding(p);
  ShellState shell;
  ScoreBook book;
  // When printing is asked, then given up in the box
  bool returned = false;
  try {
    ReportScreen(shell, book);
    returned = true;
  } catch (const platform::ProgramExit&) {
  }
  // Then the problem box showed over the printing box (so its Esc was
  // needed before the report's Esc), and the printer was closed
  EXPECT_TRUE(returned);
  EXPECT_EQ(p.ScriptLeft(), 0u);
  EXPECT_EQ(PixelOn(p.graphics, 1, 160, 160), 12);
  EXPECT_EQ(printer->writes, 11);
  EXPECT_EQ(printer->closes, 1);
}

}  // namespace
