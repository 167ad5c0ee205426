/*
 * Lays out the score book as lines of box-drawing text and sends them to the printer one at a
 * time. PrintReport opens the printer, checks that it is ready, stamps the end time and only then
 * has ReportLines build the page, since the page shows that time. After a false result, another
 * call prints the report again from its first line.
 */
#include "results/printing.h"

#include <string>
#include <vector>

#include "platform/bgi.h"

namespace {

// A number in decimal, right-aligned in `width` characters (width 0: no
// leading blanks; a wider number keeps all its digits).
std::string RightAligned(int value, int width) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width)
    digits.insert(0, static_cast<size_t>(width) - digits.size(), ' ');
  return digits;
}

// Each label is 28 columns wide with its two double rules, matching the first column of the
// separator and borders. Accented letters and rules take several bytes in UTF-8, so pad by
// columns, not by byte length.
const char* const kRowLabels[kExerciseTopicCount] = {
    "║ Equation réduite  1      ║", "║ Equation réduite  2      ║", "║ Equation cartésienne     ║",
    "║ Droites parallèles       ║", "║ Droites perpendiculaires ║", "║ Sytèmes d'équations      ║",
    "║ Sytèmes d'inéquations    ║",
};

const char* const kRowSeparator =
    "╟──────────────────────────╫────┼────┼────┼────╫────┼────┼────┼────╫──────────╢";

// What closes the last level cell of a row of 2, 3 or 4 levels: the empty
// cells of the levels it does not have, then the double rule.
std::string CountCellsEnd(int levels) {
  // The last count has filled three of its cell's four columns; for 2 levels this text adds the
  // missing blank, two empty cells of four and the closing rule, so the row still spans four
  // cells.
  if (levels == 2) return " │    │    ║";
  if (levels == 3) return " │    ║";
  return " ║";
}
std::string RateCellsEnd(int levels) {
  if (levels == 2) return "│    │    ║ ";
  if (levels == 3) return "│    ║ ";
  return "║ ";
}

std::string RowLine(int topic, const ScoreRow& row) {
  const int levels = LevelCount(topic);
  std::string line = kRowLabels[topic];
  for (int l = 0; l < levels; ++l) {
    // Three characters hold counts up to 999; 1250 prints as " 1k".
    line += CountText(row.exercises[l], 3);
    line += l + 1 < levels ? " │" : CountCellsEnd(levels);
  }
  for (int l = 0; l < levels; ++l) {
    const int rate = SuccessRate(row.successes[l], row.attempts[l]);
    line += rate < 0 ? " __ " : RightAligned(rate, 3) + "%";
    line += l + 1 < levels ? "│" : RateCellsEnd(levels);
  }
  const int rowRate = SuccessRate(row.successesTotal, row.attemptsTotal);
  // With the blank that ends RateCellsEnd, either text makes the ten columns of the last cell: 1 +
  // 5 + 4 for a rate.
  line += rowRate < 0 ? "   ___   ║" : RightAligned(rowRate, 5) + "%   ║";
  return line;
}

// The printed report, line by line.
std::vector<std::string> ReportLines(const ShellState& shell, const ScoreBook& book) {
  std::vector<std::string> lines;
  lines.push_back(" ");
  lines.push_back(" ");
  lines.push_back("  Tamik Zidu                                           Date  : " +
                  RightAligned(shell.startDate.day, 2) + "/" +
                  RightAligned(shell.startDate.month, 0) + "/" +
                  RightAligned(shell.startDate.year, 0));
  lines.push_back("Vuridi Rezuruz                                         Début : " +
                  RightAligned(shell.startTime.hour, 0) + "h " +
                  RightAligned(shell.startTime.minute, 0) + "mn");
  lines.push_back("                                                       Fin   : " +
                  RightAligned(shell.endTime.hour, 0) + "h " +
                  RightAligned(shell.endTime.minute, 0) + "mn");
  // i is the number of the line on the page: five are in place, so 6 to 9 are blank, the title
  // takes 10 to 12 and the next loop fills 13 to 19.
  for (int i = 6; i <= 9; ++i) lines.push_back(" ");
  lines.push_back("                             ╔═════════╗ ");
  lines.push_back("                             ║  BILAN  ║ ");
  lines.push_back("                             ╚═════════╝ ");
  for (int i = 13; i <= 19; ++i) lines.push_back(" ");
  lines.push_back(
      "                           ╔═══════════════════╦═══════════════════╦══════════╗");
  lines.push_back(
      "                           ║ nombre d'exercices║  taux de réussite ║ réussite ║");
  lines.push_back(
      "╔══════════════════════════╬════╤════╤════╤════╬════╤════╤════╤════╬══════════╣");
  lines.push_back(
      "║       Niveau             ║  1 │  2 │  3 │  4 ║  1 │  2 │  3 │  4 ║          ║");
  lines.push_back(
      "╠══════════════════════════╬════╪════╪════╪════╬════╪════╪════╪════╬══════════╣");
  for (int topic = 0; topic < kExerciseTopicCount; ++topic) {
    if (topic > 0) lines.push_back(kRowSeparator);
    lines.push_back(RowLine(topic, book.rows[topic]));
  }
  lines.push_back(
      "╚══════════════════════════╩════╧════╧════╧════╩════╧════╧════╧════╩══════════╝");
  lines.push_back(" ");
  std::string global = "                                                          Taux global :";
  const int rate = GlobalRate(book);
  if (rate >= 0) global += RightAligned(rate, 4) + "%";
  lines.push_back(global);
  // The hints asked for, a family a line: they count no try.
  lines.push_back(" ");
  lines.push_back("  Indices demandés (ils ne comptent pas comme des essais) :");
  for (int topic = 0; topic < kExerciseTopicCount; ++topic) {
    // The offsets below count bytes: the rule takes 3 and the blank 1, hence 4 at the front, and 3
    // more for the closing rule make the 7 taken off the length.
    const std::string label = kRowLabels[topic];
    // The label without its rules: "║ " before it, "║" after it.
    lines.push_back("    " + label.substr(4, label.size() - 7) + ":" +
                    RightAligned(book.rows[topic].hintsTotal, 5));
  }
  return lines;
}

}  // namespace

bool PrintReport(ShellState& shell, const ScoreBook& book) {
  if (!OpenPrinter("Tamik Zidu — Bilan")) {
    ClosePrinter();
    return false;
  }
  if (!PrinterReady()) {
    ClosePrinter();
    return false;
  }
  // Read before ReportLines runs, which writes shell.endTime on the page; a printer that does not
  // open or is not ready leaves the old end time in place.
  const platform::LocalTime now = ClockNow();
  shell.endTime.hour = static_cast<int16_t>(now.hour);
  shell.endTime.minute = static_cast<int16_t>(now.minute);
  // A printer that refuses a line (out of paper, switched off) ends the
  // printing there; the caller tells the pupil.
  for (const std::string& line : ReportLines(shell, book)) {
    if (!PrintLine(line)) {
      ClosePrinter();
      return false;
    }
  }
  // Closing has its own result: it can still report a failure after every line was accepted.
  return ClosePrinter();
}
