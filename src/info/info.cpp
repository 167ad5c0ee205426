// The information screen: the advice box, the document INFO.DOC turned page
// by page, and its printing behind a title page, with a message box for
// every failure met on the way.
#include "info/info.h"

#include "plane/spoken.h"
#include "platform/bgi.h"
#include "platform/devices/textfile.h"
#include "results/printing.h"
#include "ui/bar.h"
#include "ui/screen.h"

namespace {

// The name the document is looked for under; the case does not matter.
const char kDocumentName[] = "Info.doc";
const char kPrintingTitle[] = "Tamik Zidu — Informations";

// The document is shown and printed as 17 pages of 42 lines.
constexpr int kDocumentPages = 17;
constexpr int kPageLines = 42;
// Only these lines of the document are read: a huge file costs no more.
constexpr size_t kDocumentLines = kDocumentPages * kPageLines;

// ---- message boxes ----

enum Box { kPrinterProblemBox, kPrintingBox, kCannotPrintBox, kCannotShowBox, kCutShortBox };

struct BoxLine {
  int y;
  const char* text;
};

struct BoxText {
  int face;
  BoxLine lines[6];
};

// The advice box of the main screen.
const BoxText kAdviceBox = {11,
                            {{160, "Si vous désirez imprimer le contenu de"},
                             {175, "cette rubrique, assurez vous que votre"},
                             {190, "imprimante est opérationnelle."},
                             {205, "Si vous ne pouvez imprimer à partir de"},
                             {220, "ce logiciel, éditer et imprimer INFO.DOC"},
                             {235, "à l'aide de l'éditeur du DOS."}}};

const BoxText kBoxes[] = {
    {12,
     {{165, "        Problème d'imprimante:"},
      {190, "Réglez le problème et pressez la touche"},
      {210, "Entrée pour poursuivre l'impression ou"},
      {230, "Esc pour abandonner l'impression."}}},
    {14,
     {{165, "        Impression en cours:"},
      {195, "        Veuillez patienter."},
      {225, "Esc pour abandonner l'impression."},
      {0, nullptr}}},
    {12,
     {{165, "        Impression impossible:"},
      {195, "        Il manque un fichier."},
      {225, "       Installation  incomplète."},
      {0, nullptr}}},
    {12,
     {{165, "        Edition impossible:"},
      {195, "        Il manque un fichier."},
      {225, "       Installation  incomplète."},
      {0, nullptr}}},
    {12,
     {{165, "        Edition incomplète:"},
      {195, "       Il manque un fichier"},
      {225, "       ou une disquette."},
      {0, nullptr}}},
};

// Draws a box and its lines on the drawing page; returns the lines in words.
std::string DrawBoxText(const BoxText& b) {
  SetFillStyle(SolidFill, b.face);
  SetColor(0);
  Bar3D(150, 150, 500, 250, 0, false);
  Rectangle(155, 155, 495, 245);
  SetTextStyle(DefaultFont, HorizDir, 1);
  std::string said;
  for (const BoxLine& line : b.lines) {
    if (line.text == nullptr) continue;
    OutTextXY(170, line.y, line.text);
    said += (said.empty() ? "" : " ") + SpokenText(line.text);
  }
  return said;
}

// Draws a box on page `on`, then turns drawing back to page `drawing`.
void DrawBox(Box box, int on, int drawing) {
  SetActivePage(on);
  const std::string said = DrawBoxText(kBoxes[box]);
  SetActivePage(drawing);
  // A message box is said as it appears.
  Announce(said);
}

// ---- the screens ----

void DrawMainScreen() {
  SetFillStyle(SolidFill, 7);
  Bar(0, 0, 639, 349);
  SetColor(0);
  SetTextStyle(TriplexFont, HorizDir, 4);
  OutTextXY(210, 100, "INFORMATIONS");
  OutTextXY(211, 100, "INFORMATIONS");
  OutTextXY(210, 101, "INFORMATIONS");
  OutTextXY(211, 101, "INFORMATIONS");
  DrawEmblem();

  const std::string advice = DrawBoxText(kAdviceBox);

  DrawBar(kInfoBar);
  Describe("INFORMATIONS\n" + advice + '\n' + SpokenKeys(kInfoBar));
}

// Page `number` of the document, its 42 lines read from `doc`. A read error
// puts the cut-short box on the page, sets `message` and the key to Esc.
void DrawDocumentPage(platform::TextFile& doc, int number, int page, uint8_t& key, bool& message) {
  SetFillStyle(SolidFill, 7);
  Bar(0, 0, 639, 349);
  SetColor(0);
  SetTextStyle(DefaultFont, HorizDir, 1);
  bool cutShort = false;
  // The page in words: its lines in order, the blank ones left out.
  std::string said = "Informations, page " + std::to_string(number);
  for (int i = 1; i <= kPageLines; ++i) {
    std::string line;
    // Past the end of the file the lines are empty.
    if (!doc.ReadLine(line) && doc.IoResult() != 0) {
      cutShort = true;
      break;
    }
    if (!line.empty()) OutTextXY(10, 7 * i + 10, line);
    const std::string spoken = SpokenText(line);
    if (!spoken.empty()) said += '\n' + spoken;
  }
  Describe(said + '\n' + SpokenKeys(kInfoPageBar));

  DrawBar(kInfoPageBar, number);

  if (cutShort) {
    DrawBox(kCutShortBox, page, page);
    message = true;
    key = kEsc;
  }
}

// The information wait on `bar`, taking only Enter or Esc.
void WaitEnterOrEsc(int page, const BottomBar& bar, uint8_t& key) {
  do {
    WaitOnBar(page, bar, true, key);
  } while (key != kEnter && key != kEsc);
}

// Enter on the main screen: the 17 pages, each left with Enter or Esc.
void ViewDocument(int16_t& page, const std::vector<std::string>& folders, uint8_t& key,
                  bool& message) {
  page = static_cast<int16_t>(1 - page);
  SetActivePage(page);
  const std::string path = platform::FindFile(kDocumentName, folders);
  platform::TextFile doc;
  if (path.empty() || !doc.Open(path, kDocumentLines)) {
    DrawBox(kCannotShowBox, 1 - page, page);
    message = true;
    return;
  }
  for (int number = 1; number <= kDocumentPages && key != kEsc; ++number) {
    DrawDocumentPage(doc, number, page, key, message);
    SetVisualPage(page);
    if (key != kEsc) WaitEnterOrEsc(page, kInfoPageBar, key);
    page = static_cast<int16_t>(1 - page);
    SetActivePage(page);
  }
  doc.Close();
}

// ---- printing ----

// Whether Esc was typed since the printing began (other keys are dropped).
bool EscTyped() {
  while (KeyPressed()) {
    const uint8_t k = ReadKey();
    if (k == 0) {
      ReadKey();  // the scan code of an extended key
    } else if (k == kEsc) {
      return true;
    }
  }
  return false;
}

// Readiness before a line: while the printer is not ready (or will not
// open), the problem box until Enter finds it ready or Esc gives up.
// False when the pupil gave up (the key is then Esc).
bool AwaitPrinter(int page, bool& opened, uint8_t& key) {
  for (;;) {
    if (PrinterReady() && (opened || (opened = OpenPrinter(kPrintingTitle)))) return true;
    DrawBox(kPrinterProblemBox, page, page);
    WaitEnterOrEsc(page, kInfoBar, key);
    if (key == kEsc) return false;
    if (PrinterReady()) DrawBox(kPrintingBox, page, page);
  }
}

// Writes one line, again and again after the problem box while it fails and
// the pupil answers Enter. False when the pupil gave up (key Esc).
bool WriteLine(const std::string& line, int page, uint8_t& key) {
  bool retried = false;
  while (!PrintLine(line)) {
    DrawBox(kPrinterProblemBox, page, page);
    WaitEnterOrEsc(page, kInfoBar, key);
    if (key == kEsc) return false;
    retried = true;
  }
  if (retried) DrawBox(kPrintingBox, page, page);
  return true;
}

enum class Printing { kDone, kGaveUp, kCutShort, kNotDelivered };

// One printing of the document behind its title page, on the shown page
// `page`. The output is closed whatever happened.
Printing PrintOnce(platform::TextFile& doc, int page, uint8_t& key, bool& message) {
  DrawBox(kPrintingBox, page, page);
  bool opened = false;
  Printing result = Printing::kDone;
  if (!AwaitPrinter(page, opened, key)) {
    result = Printing::kGaveUp;
  } else {
    for (const std::string& line : InformationTitlePage()) {
      if (EscTyped()) key = kEsc;
      if (key == kEsc || !WriteLine(line, page, key)) {
        result = Printing::kGaveUp;
        break;
      }
    }
  }
  // The 714 lines follow the title page directly, with no page break.
  for (int n = 0; result == Printing::kDone && n < kDocumentPages * kPageLines;) {
    if (EscTyped()) key = kEsc;
    if (key == kEsc || !AwaitPrinter(page, opened, key)) {
      result = Printing::kGaveUp;
      break;
    }
    std::string line;
    if (!doc.ReadLine(line) && doc.IoResult() != 0) {
      DrawBox(kCutShortBox, page, page);
      message = true;
      key = kEsc;
      result = Printing::kCutShort;
      break;
    }
    if (!WriteLine(line, page, key)) {
      result = Printing::kGaveUp;
      break;
    }
    ++n;
  }
  // A printing the printer did not take whole at the end (a print queue
  // takes the job only then) has not been printed.
  if (opened && !ClosePrinter() && result == Printing::kDone) result = Printing::kNotDelivered;
  return result;
}

// I on the main screen: the document printed behind its title page. The
// boxes go on `page`, which is shown.
void PrintDocument(int page, const std::vector<std::string>& folders, uint8_t& key, bool& message) {
  const std::string path = platform::FindFile(kDocumentName, folders);
  platform::TextFile doc;
  if (path.empty() || !doc.Open(path, kDocumentLines)) {
    DrawBox(kCannotPrintBox, page, page);
    message = true;
    return;
  }
  for (;;) {
    if (PrintOnce(doc, page, key, message) != Printing::kNotDelivered) break;
    DrawBox(kPrinterProblemBox, page, page);
    WaitEnterOrEsc(page, kInfoBar, key);
    if (key == kEsc) break;
    // Enter: the whole printing again, from the start of the document.
    if (!doc.Open(path, kDocumentLines)) {
      DrawBox(kCannotPrintBox, page, page);
      message = true;
      break;
    }
  }
  doc.Close();
}

// ---- the title page ----

// "TAMIK ZIDU" drawn 12 dots high; two dot rows make one printed line.
const char* const kBlockLetters[12] = {
    "######   ####   ##    ##  ####  ##   ##       ######  ####  #####   ##  ##",
    "######  ######  ###  ###  ####  ##  ##        ######  ####  ######  ##  ##",
    "  ##    ##  ##  ########   ##   ## ##             ##   ##   ##  ##  ##  ##",
    "  ##    ##  ##  ## ## ##   ##   ####             ##    ##   ##  ##  ##  ##",
    "  ##    ##  ##  ##    ##   ##   ###              ##    ##   ##  ##  ##  ##",
    "  ##    ##  ##  ##    ##   ##   ###             ##     ##   ##  ##  ##  ##",
    "  ##    ######  ##    ##   ##   ###             ##     ##   ##  ##  ##  ##",
    "  ##    ######  ##    ##   ##   ###            ##      ##   ##  ##  ##  ##",
    "  ##    ##  ##  ##    ##   ##   ####           ##      ##   ##  ##  ##  ##",
    "  ##    ##  ##  ##    ##   ##   ## ##         ##       ##   ##  ##  ##  ##",
    "  ##    ##  ##  ##    ##  ####  ##  ##        ######  ####  ######  ######",
    "  ##    ##  ##  ##    ##  ####  ##   ##       ######  ####  #####    #### ",
};

std::string BlockLine(int line) {
  const std::string top = kBlockLetters[2 * line], bottom = kBlockLetters[2 * line + 1];
  std::string out = "   ";
  for (size_t i = 0; i < top.size(); ++i) {
    const bool t = top[i] == '#', b = i < bottom.size() && bottom[i] == '#';
    out += t && b ? "█" : t ? "▀" : b ? "▄" : " ";
  }
  while (out.size() > 1 && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace

std::vector<std::string> InformationTitlePage() {
  std::vector<std::string> lines;
  auto blanks = [&lines](int n) { lines.insert(lines.end(), static_cast<size_t>(n), " "); };
  blanks(19);
  for (int i = 0; i < 6; ++i) lines.push_back(BlockLine(i));
  blanks(14);
  lines.push_back("                 Vuridi Rezuruz : les droites du plan, au lycée");
  lines.push_back("          Conception et réalisation : l'équipe Tamik Zidu, 2026");
  blanks(14);
  const std::string framed = "Informations pour les élèves et leurs professeurs";
  std::string rule;
  for (int i = 0; i < CharacterCount(framed) + 4; ++i) rule += "═";
  const std::string indent(12, ' ');
  lines.push_back(indent + "╔" + rule + "╗");
  lines.push_back(indent + "║  " + framed + "  ║");
  lines.push_back(indent + "╚" + rule + "╝");
  blanks(5);
  return lines;
}

std::vector<std::string> InformationFolders() {
  std::vector<std::string> folders = {""};  // the current folder first
  std::vector<std::string> places = {platform::ProgramFolder()};
  for (const std::string& folder : platform::DataFolders()) places.push_back(folder);
  for (const std::string& folder : places)
    if (!folder.empty()) folders.push_back(folder);
  return folders;
}

void InformationScreen(int16_t& page) { InformationScreen(page, InformationFolders()); }

void InformationScreen(int16_t& page, const std::vector<std::string>& folders) {
  uint8_t key = ' ';
  do {
    bool message = false;
    SetActivePage(page);
    DrawMainScreen();
    SetVisualPage(page);
    WaitInformationKey(page, key);
    if (key == kEsc) {
      page = static_cast<int16_t>(1 - page);
      SetActivePage(page);
      break;
    }
    if (key == 'I' || key == 'i') {
      PrintDocument(page, folders, key, message);
      key = 'i';  // whatever happened, the screen comes back
      page = static_cast<int16_t>(1 - page);
      SetActivePage(page);
    } else if (key == kEnter) {
      ViewDocument(page, folders, key, message);
    }
    // A message box stays until a key or a click.
    if (message) WaitInformationKey(1 - page, key);
  } while (key != kEsc);
}
