#include "results/report.h"

#include <string>

#include "plane/spoken.h"
#include "platform/bgi.h"
#include "results/printing.h"
#include "ui/bar.h"
#include "ui/screen.h"

namespace {

// The row labels of the screen, in the order of the score book.
const char* const kScreenLabels[kExerciseTopicCount] = {
    "Equation réduite  1         ",   "Equation réduite   2        ",
    "Equation cartésienne        ",   "Droites parallèles          ",
    "Droites perpendiculaires    ",   "Sytèmes d'équations         ",
    "Sytèmes d'inéquations         ",
};

constexpr int kFirstRowY = 120;
constexpr int kRowStep = 25;
constexpr int kCountX = 220;
constexpr int kLevelRateX = 370;
constexpr int kRowRateX = 545;
constexpr int kCellStep = 40;

// A number right-aligned in four characters.
std::string Width4(int value) {
  std::string digits = std::to_string(value);
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), ' ');
  return digits;
}

// " " + rate + "%" for a level, " " + rate + " %" for a row or the whole
// book; underscores when there is no rate.
std::string LevelRateText(int rate) { return rate < 0 ? "   __" : " " + Width4(rate) + "%"; }
std::string RowRateText(int rate) { return rate < 0 ? "   ___" : " " + Width4(rate) + " %"; }

void DrawRow(int topic, const ScoreRow& row) {
  const int y = kFirstRowY + kRowStep * topic;
  OutTextXY(10, y, kScreenLabels[topic]);
  const int levels = LevelCount(topic);
  for (int l = 0; l < levels; ++l)
    OutTextXY(kCountX + kCellStep * l, y, CountText(row.exercises[l], 4));
  for (int l = 0; l < levels; ++l)
    OutTextXY(kLevelRateX + kCellStep * l, y,
              LevelRateText(SuccessRate(row.successes[l], row.attempts[l])));
  OutTextXY(kRowRateX, y, RowRateText(SuccessRate(row.successesTotal, row.attemptsTotal)));
}

void DrawReport(const ScoreBook& book) {
  SetFillStyle(SolidFill, 7);
  Bar(0, 0, 640, 350);
  SetColor(0);
  SetFillStyle(SolidFill, 11);
  Bar3D(4, 65, 635, 285, 0, false);     // the table
  Bar3D(395, 303, 625, 323, 0, false);  // the global rate

  // The title: a box with a black shadow and the word in yellow.
  static const char* const kTitle[3] = {
      "                    ╔═════════╗ ",
      "                    ║  BILAN  ║ ",
      "                    ╚═════════╝ ",
  };
  SetTextStyle(DefaultFont, HorizDir, 2);
  for (int i = 0; i < 3; ++i) OutTextXY(8, 14 + 16 * i, kTitle[i]);
  SetColor(5);
  for (int i = 0; i < 3; ++i) OutTextXY(10, 12 + 16 * i, kTitle[i]);
  SetColor(14);
  OutTextXY(10, 28, "                       BILAN   ");

  SetTextStyle(DefaultFont, HorizDir, 1);
  SetColor(0);
  OutTextXY(10, 75, "                           nombre d'exercices   taux de réussite   réussite ");
  for (int topic = 0; topic < kExerciseTopicCount; ++topic) DrawRow(topic, book.rows[topic]);

  OutTextXY(400, 310, "Taux global :");
  const int global = GlobalRate(book);
  if (global >= 0) OutTextXY(545, 310, RowRateText(global));

  OutTextXY(10, 97, "    Niveau                  1    2    3    4    1    2    3    4");

  // The grid, then the empty corner above the labels in grey.
  Line(4, 90, 635, 90);
  for (int y = 110; y <= 285; y += 25) Line(4, y, 635, y);
  for (int x = 220; x <= 540; x += 40) Line(x, 90, x, 285);
  Line(220, 65, 220, 285);
  Line(380, 65, 380, 285);
  Line(540, 65, 540, 285);
  SetFillStyle(SolidFill, 7);
  Bar(4, 65, 219, 89);

  DrawEmblem();
  DrawBar(kReportBar);
}

// A rate in words: "75 pour cent", or "pas de taux" before any attempt.
std::string SpokenRate(int rate) {
  return rate < 0 ? "pas de taux" : std::to_string(rate) + " pour cent";
}

// The report in words: a row of the table a line, its counts and rates by
// level, then the global rate and the keys.
void DescribeReport(const ScoreBook& book) {
  std::string said = "BILAN";
  for (int topic = 0; topic < kExerciseTopicCount; ++topic) {
    const ScoreRow& row = book.rows[topic];
    said += '\n' + SpokenText(kScreenLabels[topic]) + " :";
    for (int l = 0; l < LevelCount(topic); ++l) {
      said += std::string(l == 0 ? " " : " ; ") + "niveau " + std::to_string(l + 1) + ", " +
              std::to_string(row.exercises[l]) + " exercice" + (row.exercises[l] > 1 ? "s" : "") +
              ", " + SpokenRate(SuccessRate(row.successes[l], row.attempts[l]));
    }
    said += " ; réussite " + SpokenRate(SuccessRate(row.successesTotal, row.attemptsTotal)) + '.';
  }
  said += "\nTaux global : " + SpokenRate(GlobalRate(book)) + '.';
  Describe(said + '\n' + SpokenKeys(kReportBar));
}

// The message box over the middle of the report, outlined in black.
void DrawBox(int face) {
  SetColor(0);
  SetFillStyle(SolidFill, face);
  Bar3D(150, 150, 500, 250, 0, false);
  Rectangle(155, 155, 495, 245);
  SetTextStyle(DefaultFont, HorizDir, 1);
}

void DrawPrintingBox() {
  DrawBox(14);
  OutTextXY(170, 170, "    Impression du bilan en cours:");
  OutTextXY(170, 210, "        Veuillez patienter.");
  Announce("Impression du bilan en cours : veuillez patienter.");
}

void DrawPrinterProblemBox() {
  DrawBox(12);
  OutTextXY(170, 165, "        Problème d'imprimante:");
  OutTextXY(170, 190, "Réglez le problème et pressez la touche");
  OutTextXY(170, 210, "Entrée pour poursuivre l'impression ou");
  OutTextXY(170, 230, "Esc pour abandonner l'impression.");
  DrawBar(kPrinterProblemBar);
  Announce(
      "Problème d'imprimante : réglez le problème et pressez la touche Entrée pour "
      "poursuivre l'impression ou Esc pour abandonner l'impression.");
}

}  // namespace

void ReportScreen(ShellState& shell, const ScoreBook& book) {
  uint8_t key = ' ';
  bool problem = false;
  do {
    // The report is shown on the page it is drawn on, so the boxes below
    // appear at once over it.
    problem = false;
    SetActivePage(shell.page);
    DrawReport(book);
    SetVisualPage(shell.page);
    DescribeReport(book);
    WaitReportKey(shell.page, key);
    if (key == 'I' || key == 'i') {
      // Print until it goes through or the pupil gives up with Esc. A
      // printing that fails half-way is met like a printer not ready.
      do {
        // The printing box is up while the printer is asked: a print queue
        // may take a few seconds to answer. When the printer is not ready
        // the problem box covers it.
        DrawPrintingBox();
        const bool printed = PrinterReady() && PrintReport(shell, book);
        if (printed) Delay(3000);
        problem = !printed;
        if (problem) {
          DrawPrinterProblemBox();
          WaitPrinterProblemKey(shell.page, key);
        }
      } while (key != kEsc && problem);
    }
    shell.page = static_cast<int16_t>(1 - shell.page);
    SetActivePage(shell.page);
  } while (!(key == kEsc && !problem));
}
