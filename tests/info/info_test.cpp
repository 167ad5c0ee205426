// The information screen: INFO.DOC turned page by page, printed behind its
// title page, and every failure shown in its box with the way back.
#include "info/info.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/backends/headless/headless_backend.h"
#include "platform/devices/textfile.h"
#include "platform/gfx/cp437.h"
#include "platform/platform.h"
#include "support/files.h"
#include "support/test_platform.h"

namespace {

namespace fs = std::filesystem;

const std::string kLongLine =
    "Cette ligne a cent vingt caracteres : seuls les quatre-vingts premiers sont "
    "lus|et tout ce qui suit est ignore par la lecture du document.";  // 120

fs::path Folder(const std::string& name) { return FreshOutputFolder(fs::path("info") / name); }

// A document of `count` lines "ligne N", the fifth one 120 characters long.
std::string Document(int count) {
  std::string text;
  for (int n = 1; n <= count; ++n)
    text += (n == 5 ? kLongLine : "ligne " + std::to_string(n)) + "\n";
  return text;
}

fs::path FolderWithDocument(const std::string& name, const std::string& text,
                            const std::string& fileName = "INFO.DOC") {
  const fs::path dir = Folder(name);
  std::ofstream(dir / fileName, std::ios::binary) << text;
  return dir;
}

// A document that fails to read once opened, as a removed diskette would.
fs::path FolderWithUnreadableDocument(const std::string& name) {
  const fs::path dir = Folder(name);
  fs::create_symlink("/proc/self/mem", dir / "Info.doc");
  return dir;
}

int RunScreen(TestPlatform& t, int16_t& page, const std::vector<std::string>& folders) {
  return t.RunUntilExit([&] { InformationScreen(page, folders); });
}
int RunScreen(TestPlatform& t, int16_t& page, const std::string& folder) {
  return RunScreen(t, page, std::vector<std::string>{folder});
}

// The texts drawn at (x, y), in the order they were drawn.
std::vector<std::string> TextsAt(TestPlatform& t, int x, int y) {
  std::vector<std::string> out;
  const std::string at = " at " + std::to_string(x) + " " + std::to_string(y) + " ";
  for (const std::string& line : t.texts()) {
    if (line.find(at) == std::string::npos) continue;
    out.push_back(line.substr(line.find(": ") + 2));
  }
  return out;
}

// The document's lines as drawn, and the page numbers of the bottom bar.
std::vector<std::string> DocumentLines(TestPlatform& t) {
  std::vector<std::string> out;
  for (int i = 1; i <= 42; ++i)
    for (const std::string& s : TextsAt(t, 10, 7 * i + 10)) out.push_back(s);
  return out;
}
std::vector<std::string> PageNumbers(TestPlatform& t) {
  std::vector<std::string> out;
  for (const std::string& s : TextsAt(t, 13, 334))
    if (s.rfind("         ", 0) == 0 && s.find_first_not_of(' ') != std::string::npos)
      out.push_back(s.substr(9));
  return out;
}
int MainScreens(TestPlatform& t) { return static_cast<int>(TextsAt(t, 210, 100).size()); }

std::vector<std::string> Lines(const std::string& crlfText) {
  std::vector<std::string> lines;
  size_t pos = 0;
  while (pos < crlfText.size()) {
    const size_t end = crlfText.find("\r\n", pos);
    if (end == std::string::npos) {
      lines.push_back(crlfText.substr(pos));
      break;
    }
    lines.push_back(crlfText.substr(pos, end - pos));
    pos = end + 2;
  }
  return lines;
}

std::string Repeat(const std::string& line, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += line;
  return s;
}

TEST(InformationScreen, GivenAHundredLinesWhenViewedThenThreePagesOfTextAndFourteenEmpty) {
  const fs::path dir = FolderWithDocument("hundred", Document(100));
  // When: Enter on the main screen, then Enter on each of the 17 pages
  // (a shot of the first two), then Esc on the main screen.
  TestPlatform t("key Enter\nshot " + (fs::path(VR_TEST_OUTPUT) / "info_page1.png").string() +
                 "\nkey Enter\nshot " + (fs::path(VR_TEST_OUTPUT) / "info_page2.png").string() +
                 "\n" + Repeat("key Enter\n", 16) + "key Esc\n");
  int16_t page = 0;
  EXPECT_EQ(RunScreen(t, page, dir.string()), -1);

  // Then: the pages are numbered 1 to 17 in the bottom bar.
  std::vector<std::string> numbers;
  for (int n = 1; n <= 17; ++n) numbers.push_back(std::to_string(n));
  EXPECT_EQ(PageNumbers(t), numbers);
  EXPECT_TRUE(t.DrewText("    Page          Esc : Quitter les informations.", 13, 334));
  // The lines: 42 a page, from y = 17 every 7 pixels; the 120-character line
  // keeps its first 80 characters and the next line of the file follows it.
  EXPECT_EQ(DocumentLines(t).size(), 100u);
  EXPECT_TRUE(t.DrewText("ligne 1", 10, 17));
  EXPECT_TRUE(t.DrewText(kLongLine.substr(0, 80), 10, 7 * 5 + 10));
  EXPECT_TRUE(t.DrewText("ligne 6", 10, 7 * 6 + 10));
  EXPECT_TRUE(t.DrewText("ligne 42", 10, 304));
  EXPECT_TRUE(t.DrewText("ligne 43", 10, 17));    // page 2
  EXPECT_TRUE(t.DrewText("ligne 100", 10, 122));  // the 16th line of page 3
  // After page 17 the main screen comes back; Esc there leaves it.
  EXPECT_EQ(MainScreens(t), 2);
  EXPECT_EQ(platform::CurrentPlatform().graphics.VisualPage(), 1 - page);
  EXPECT_EQ(platform::CurrentPlatform().graphics.ActivePage(), page);
}

TEST(InformationScreen, GivenAPageShownWhenEscThenTheScreenIsLeftAtOnce) {
  const fs::path dir = FolderWithDocument("esc", Document(100));
  // I (or its button) is no key on a page: only Enter and Esc turn or leave.
  TestPlatform t("key Enter\nkey I\nclick 20 337\nkey Enter\nkey Esc\n");
  int16_t page = 1;
  EXPECT_EQ(RunScreen(t, page, dir.string()), -1);
  EXPECT_EQ(PageNumbers(t), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(MainScreens(t), 1);
  EXPECT_EQ(platform::CurrentPlatform().graphics.VisualPage(), 1 - page);
  EXPECT_EQ(platform::CurrentPlatform().graphics.ActivePage(), page);
}

TEST(InformationScreen, ButtonsOfTheBottomBarStandForTheirKeys) {
  const fs::path dir = FolderWithDocument("buttons", Document(3));
  // ENTREE button: page 1; ENTREE button again: page 2; Esc button: leaves.
  TestPlatform t("click 450 337\nclick 450 337\nclick 160 337\n");
  int16_t page = 0;
  EXPECT_EQ(RunScreen(t, page, dir.string()), -1);
  EXPECT_EQ(PageNumbers(t), (std::vector<std::string>{"1", "2"}));
}

TEST(InformationScreen, MainScreenHasTitleAdviceAndButtons) {
  TestPlatform t("shot " + (fs::path(VR_TEST_OUTPUT) / "info_main.png").string() + "\n");
  int16_t page = 0;
  EXPECT_EQ(RunScreen(t, page, Folder("main").string()), 3);
  EXPECT_TRUE(t.DrewText("INFORMATIONS", 211, 101));
  EXPECT_TRUE(t.DrewText("ce logiciel, éditer et imprimer INFO.DOC", 170, 220));
  EXPECT_TRUE(t.DrewText(" I  : Imprimer.   Esc : Quitter les informations.", 13, 334));
  EXPECT_TRUE(t.DrewText("  ENTREE : Pages suivantes. ", 416, 334));
  EXPECT_EQ(PixelOn(t.graphics(), 0, 200, 200), 11);  // the advice box
  EXPECT_EQ(t.graphics().VisualPage(), 0);
}

// Each failure shows its box on the shown page; one key brings back the main
// screen, where Esc leaves.
struct FailureCase {
  const char* name;
  const char* key;  // the key on the main screen
  bool present;     // whether there is a document
  bool unreadable;  // whether it fails to read once opened
  const char* boxTitle;
  int face;
};

TEST(InformationScreen, EachFailureShowsItsBoxAndTheWayBack) {
  const FailureCase cases[] = {
      {"missing_view", "Enter", false, false, "        Edition impossible:", 12},
      {"missing_print", "I", false, false, "        Impression impossible:", 12},
      {"cut_view", "Enter", true, true, "        Edition incomplète:", 12},
      {"cut_print", "i", true, true, "        Edition incomplète:", 12},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path dir = !c.present     ? Folder(c.name)
                         : c.unreadable ? FolderWithUnreadableDocument(c.name)
                                        : FolderWithDocument(c.name, Document(10));
    const std::string shot =
        (fs::path(VR_TEST_OUTPUT) / ("info_" + std::string(c.name) + ".png")).string();
    TestPlatform::Settings s;
    s.printer = true;
    s.script = std::string("key ") + c.key + "\nshot " + shot + "\nkey Enter\nkey Esc\n";
    TestPlatform t(s);
    int16_t page = 0;
    EXPECT_EQ(RunScreen(t, page, dir.string()), -1);
    EXPECT_TRUE(t.DrewText(c.boxTitle, 170, 165));
    // One key after the box brought back the main screen; Esc left it with
    // `page` naming the drawing page, the other one shown.
    EXPECT_EQ(MainScreens(t), 2);
    EXPECT_EQ(t.graphics().VisualPage(), 1 - page);
    // Nothing but the title page went to the printer.
    const size_t printed = Lines(t.printer()->Text()).size();
    EXPECT_EQ(printed,
              c.unreadable && std::string(c.key) == "i" ? InformationTitlePage().size() : 0u);
  }
}

TEST(InformationScreen, ADocumentThatIsNoRegularFileGivesTheUsualBoxAtOnce) {
  // Given INFO.DOC as a folder, a FIFO nobody writes to, or a link to a
  // device without end, each viewed and printed
  struct Case {
    const char* name;
    const char* key;
    const char* boxTitle;
  } cases[] = {{"folder", "Enter", "        Edition impossible:"},
               {"folder", "I", "        Impression impossible:"},
               {"fifo", "Enter", "        Edition impossible:"},
               {"fifo", "I", "        Impression impossible:"},
               {"zero", "Enter", "        Edition impossible:"},
               {"zero", "I", "        Impression impossible:"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.key);
    const fs::path dir = Folder(std::string("special_") + c.name);
    const fs::path doc = dir / "INFO.DOC";
    if (std::string(c.name) == "folder") fs::create_directories(doc);
    if (std::string(c.name) == "fifo") {
      ASSERT_EQ(mkfifo(doc.c_str(), 0600), 0);
    }
    if (std::string(c.name) == "zero") fs::create_symlink("/dev/zero", doc);
    TestPlatform::Settings s;
    s.printer = true;
    s.script = std::string("key ") + c.key + "\nkey Enter\nkey Esc\n";
    TestPlatform t(s);
    int16_t page = 0;
    // Then the box of a missing document shows, the screen comes back, and
    // nothing is printed
    EXPECT_EQ(RunScreen(t, page, dir.string()), -1);
    EXPECT_TRUE(t.DrewText(c.boxTitle, 170, 165));
    EXPECT_EQ(MainScreens(t), 2);
    EXPECT_TRUE(t.printer()->Text().empty());
  }
}

TEST(InformationScreen, GivenABoxWhenEscThenTheScreenIsLeftAtOnce) {
  TestPlatform t("key Enter\nkey Esc\n");
  int16_t page = 0;
  EXPECT_EQ(RunScreen(t, page, Folder("box_esc").string()), -1);
  EXPECT_TRUE(t.DrewText("        Edition impossible:", 170, 165));
  EXPECT_EQ(MainScreens(t), 1);
}

TEST(InformationScreen, GivenACutShortDocumentWhenViewedThenTheBoxIsOnTheFirstPage) {
  const fs::path dir = FolderWithUnreadableDocument("cut_page");
  TestPlatform t("key Enter\nkey Enter\nkey Esc\n");
  int16_t page = 0;
  EXPECT_EQ(RunScreen(t, page, dir.string()), -1);
  // The page was drawn and shown with the box, and no further page followed.
  EXPECT_EQ(PageNumbers(t), (std::vector<std::string>{"1"}));
  EXPECT_TRUE(DocumentLines(t).empty());
}

TEST(InformationScreen, GivenThePrinterNotReadyWhenEscThenTheMainScreenComesBack) {
  const fs::path dir = FolderWithDocument("not_ready", Document(10));
  TestPlatform t("key I\nshot " + (fs::path(VR_TEST_OUTPUT) / "info_printer_problem.png").string() +
                 "\nkey I\nkey Esc\nkey Esc\n");
  int16_t page = 0;
  EXPECT_EQ(RunScreen(t, page, dir.string()), -1);
  EXPECT_TRUE(t.DrewText("        Problème d'imprimante:", 170, 165));
  EXPECT_TRUE(t.DrewText("        Impression en cours:", 170, 165));
  // Esc in the box gave up the printing and brought back the main screen,
  // where the second Esc left.
  EXPECT_EQ(MainScreens(t), 2);
  EXPECT_EQ(t.printer(), nullptr);
}

TEST(InformationScreen, GivenThePrinterOfflineWhenReadyAndEnterThenThePrintingFinishes) {
  const fs::path dir = FolderWithDocument("offline", Document(100));
  // The printer goes off before I, comes back while the problem box waits.
  TestPlatform t("printer offline\nkey I\nkey Enter\nprinter ready\nkey Enter\nkey Esc\n");
  int16_t page = 0;
  EXPECT_EQ(RunScreen(t, page, dir.string()), -1);
  int problems = 0;
  for (const std::string& s : TextsAt(t, 170, 165))
    problems += s == "        Problème d'imprimante:";
  EXPECT_EQ(problems, 2);  // Enter while still offline showed the box again
  ASSERT_NE(t.printer(), nullptr);
  EXPECT_EQ(t.printer()->Printings(), 1);
  const std::vector<std::string> lines = Lines(t.printer()->Text());
  const std::vector<std::string> title = InformationTitlePage();
  ASSERT_EQ(lines.size(), title.size() + 714);
  EXPECT_EQ(lines[title.size()], "ligne 1");
  EXPECT_EQ(lines[title.size() + 4], kLongLine.substr(0, 80));
  EXPECT_EQ(lines[title.size() + 99], "ligne 100");
  EXPECT_EQ(lines[title.size() + 100], "");
  EXPECT_EQ(MainScreens(t), 2);
}

TEST(InformationScreen, PrintedTextIsTheTitlePageThenTheDocumentWithoutFormFeed) {
  const fs::path dir = FolderWithDocument("printed", Document(714));
  TestPlatform::Settings s;
  s.printer = true;
  s.script = "key I\nkey Esc\n";
  TestPlatform t(s);
  int16_t page = 0;
  EXPECT_EQ(RunScreen(t, page, dir.string()), -1);
  const std::string text = t.printer()->Text();
  EXPECT_EQ(text.find('\f'), std::string::npos);
  const std::vector<std::string> lines = Lines(text);
  ASSERT_EQ(lines.size(), 63u + 714u);
  // 19 blank lines, then the name in six lines of block characters only.
  for (int i = 0; i < 19; ++i) EXPECT_EQ(lines[i], " ");
  for (int i = 19; i < 25; ++i) {
    EXPECT_LE(platform::Utf8ToCp437(lines[i]).size(), 80u);
    const std::string cp = platform::Utf8ToCp437(lines[i]);
    EXPECT_EQ(cp.find_first_not_of(std::string(" \xDB\xDF\xDC")), std::string::npos) << lines[i];
    for (const char c : {'\xDB', '\xDF', '\xDC'}) EXPECT_NE(cp.find(c), std::string::npos) << i;
  }
  EXPECT_EQ(lines[25], " ");
  // The framed credit: a double-ruled box of three lines of equal width.
  const std::string top = platform::Utf8ToCp437(lines[55]);
  EXPECT_NE(top.find("\xC9\xCD"), std::string::npos);                               // ╔═
  EXPECT_NE(platform::Utf8ToCp437(lines[56]).find('\xBA'), std::string::npos);      // ║
  EXPECT_NE(platform::Utf8ToCp437(lines[57]).find("\xC8\xCD"), std::string::npos);  // ╚═
  EXPECT_EQ(platform::Utf8ToCp437(lines[56]).size(), top.size());
  EXPECT_EQ(lines[63], "ligne 1");
  EXPECT_EQ(lines[63 + 713], "ligne 714");
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  EXPECT_EQ(MainScreens(t), 2);
}

TEST(InformationScreen, GivenADocumentWithTabsThenItIsShownAndPrintedWithBlanks) {
  // Given lines a teacher aligned with tabs
  const std::string text =
      "Classe\tSalle\tHoraire\n"
      "2nde 3\tB12\tlundi 10h\n"
      "\tRemarque : apporter la calculatrice.\n";
  const std::vector<std::string> expected = {
      "Classe  Salle   Horaire",
      "2nde 3  B12     lundi 10h",
      "        Remarque : apporter la calculatrice.",
  };
  const fs::path dir = FolderWithDocument("tabs", text);
  // When the document is shown, then printed
  TestPlatform::Settings s;
  s.printer = true;
  s.script = "key Enter\nshot " + (fs::path(VR_TEST_OUTPUT) / "info_tabs.png").string() + "\n" +
             Repeat("key Enter\n", 17) + "key I\nkey Esc\n";
  TestPlatform t(s);
  int16_t page = 0;
  EXPECT_EQ(RunScreen(t, page, dir.string()), -1);
  // Then the screen shows the tabs as blanks up to the stops of 8 columns
  EXPECT_EQ(DocumentLines(t), expected);
  // And the printer gets the same lines after the title page
  const std::vector<std::string> lines = Lines(t.printer()->Text());
  ASSERT_GE(lines.size(), 63u + 3u);
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 63, lines.begin() + 66), expected);
  EXPECT_EQ(t.printer()->Text().find('\t'), std::string::npos);
}

TEST(InformationScreen, GivenEscTypedWithIThenThePrintingStopsBeforeTheNextLine) {
  const fs::path dir = FolderWithDocument("esc_printing", Document(10));
  TestPlatform::Settings s;
  s.printer = true;
  s.script = "burst I Esc\nkey Esc\n";
  TestPlatform t(s);
  int16_t page = 0;
  EXPECT_EQ(RunScreen(t, page, dir.string()), -1);
  EXPECT_TRUE(t.DrewText("        Impression en cours:", 170, 165));
  EXPECT_EQ(t.printer()->Text(), "");
  EXPECT_EQ(MainScreens(t), 2);
}

// A printer that refuses chosen lines, or the whole printing at its close.
class FailingPrinter : public platform::PrinterDevice {
 public:
  int refuseLine = -1;   // the line (0-based, in the printing) refused
  int refusals = 0;      // how many times it is refused
  int refuseCloses = 0;  // how many closes fail
  std::vector<std::string> lines;
  int printings = 0;
  bool Ready() override { return true; }
  bool Open(const std::string&) override {
    lines.clear();
    return true;
  }
  bool WriteLine(const std::string& cp437) override {
    if (static_cast<int>(lines.size()) == refuseLine && refusals > 0) {
      --refusals;
      return false;
    }
    lines.push_back(cp437);
    return true;
  }
  bool Close() override {
    ++printings;
    if (refuseCloses > 0) {
      --refuseCloses;
      return false;
    }
    return true;
  }
};

struct PrinterFailureCase {
  const char* name;
  int refuseLine, refusals, refuseCloses;
  const char* script;
  size_t linesKept;  // lines of the last printing
  int printings;
};

TEST(InformationScreen, GivenAFailingPrinterWhenEnterThenTheSameLineOrPrintingIsRetried) {
  const PrinterFailureCase cases[] = {
      // A line refused twice: Enter twice writes it again; all lines once.
      {"line_retried", 100, 2, 0, "key I\nkey Enter\nkey Enter\nkey Esc\n", 777, 1},
      // A line refused, Esc: the printing stops before that line.
      {"line_given_up", 100, 1, 0, "key I\nkey Esc\nkey Esc\n", 100, 1},
      // The printing not taken at its close: Enter prints it whole again.
      {"close_retried", -1, 0, 1, "key I\nkey Enter\nkey Esc\n", 777, 2},
      {"close_given_up", -1, 0, 1, "key I\nkey Esc\nkey Esc\n", 777, 1},
  };
  const fs::path dir = FolderWithDocument("failing", Document(714));
  for (const PrinterFailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto device = std::make_unique<FailingPrinter>();
    FailingPrinter* printer = device.get();
    printer->refuseLine = c.refuseLine;
    printer->refusals = c.refusals;
    printer->refuseCloses = c.refuseCloses;
    platform::HeadlessBackend backend(platform::LocalTime{2026, 12, 22, 2, 9, 5, 0, 0});
    platform::PlatformConfig config;
    config.headless = true;
    config.printer = std::move(device);
    std::string error;
    ASSERT_TRUE(platform::ParseScript(c.script, config.script, error)) << error;
    platform::Platform p(backend, std::move(config));
    platform::PlatformBinding binding(p);
    int16_t page = 0;
    bool returned = false;
    try {
      InformationScreen(page, {dir.string()});
      returned = true;
    } catch (const platform::ProgramExit&) {
    }
    EXPECT_TRUE(returned);
    EXPECT_EQ(printer->lines.size(), c.linesKept);
    EXPECT_EQ(printer->printings, c.printings);
    if (printer->lines.size() == 777) {
      EXPECT_EQ(printer->lines[63 + 99], "ligne 100");
      EXPECT_EQ(printer->lines[63 + 100], "ligne 101");
    }
  }
}

TEST(InformationScreen, TheCurrentFolderComesFirst) {
  const fs::path here = FolderWithDocument("here", "ici\n", "info.doc");
  const fs::path installed = FolderWithDocument("installed", "installé\n");
  const fs::path before = fs::current_path();
  fs::current_path(here);
  // The program's own list starts with the current folder.
  const std::vector<std::string> folders = InformationFolders();
  ASSERT_FALSE(folders.empty());
  EXPECT_EQ(folders[0], "");
  EXPECT_EQ(platform::FindFile("Info.doc", folders), "info.doc");
  TestPlatform t("key Enter\nkey Esc\n");
  int16_t page = 0;
  EXPECT_EQ(RunScreen(t, page, std::vector<std::string>{"", installed.string()}), -1);
  fs::current_path(before);
  EXPECT_TRUE(t.DrewText("ici", 10, 17));
  EXPECT_FALSE(t.DrewText("installé", 10, 17));
  // The program's folder and the installed data folder follow it.
  const std::vector<std::string> data = platform::DataFolders();
  ASSERT_EQ(data.size(), 2u);
  EXPECT_EQ(data[0], platform::ProgramFolder() + "/../share/vuridi-rezuruz");
  EXPECT_EQ(folders, (std::vector<std::string>{"", platform::ProgramFolder(), data[0], data[1]}));
}

TEST(InformationDocument, TheRealDocumentFitsThePagesAndCodePage437) {
  std::ifstream in(fs::path(VR_TEST_DATA) / ".." / ".." / "data" / "INFO.DOC", std::ios::binary);
  ASSERT_TRUE(in);
  std::stringstream whole;
  whole << in.rdbuf();
  const std::string text = whole.str();
  ASSERT_TRUE(platform::IsValidUtf8(text));
  EXPECT_EQ(text.find('\r'), std::string::npos);
  std::istringstream lines(text);
  std::string line;
  int count = 0;
  while (std::getline(lines, line)) {
    ++count;
    const std::string cp = platform::Utf8ToCp437(line);
    EXPECT_LE(cp.size(), 80u) << "line " << count;
    // Every character has its code page 437 form: the round trip keeps it.
    EXPECT_EQ(platform::Cp437ToUtf8(cp), line) << "line " << count;
  }
  EXPECT_GT(count, 42);
  EXPECT_LE(count, 714);
  // Each page after the first opens on its heading, underlined on its second
  // line, and the page before it ends on a blank line: a sentence that grew
  // without taking a blank line off the end of its page would push every
  // later page down.
  std::istringstream again(text);
  std::vector<std::string> all;
  while (std::getline(again, line)) all.push_back(line);
  for (size_t first = 42; first + 1 < all.size(); first += 42) {
    EXPECT_EQ(all[first + 1].rfind("  ==", 0), 0u)
        << "line " << first + 2 << ": " << all[first + 1];
    EXPECT_EQ(all[first - 1].find_first_not_of(' '), std::string::npos) << "line " << first;
  }
  EXPECT_NE(text.find("A. V. Hershey"), std::string::npos);
  EXPECT_NE(text.find("James Hurt"), std::string::npos);
}

TEST(InformationDocument, TitlePageLinesFitTheLineOfThePrinter) {
  for (const std::string& line : InformationTitlePage()) {
    const std::string cp = platform::Utf8ToCp437(line);
    EXPECT_LE(cp.size(), 80u) << line;
    EXPECT_EQ(platform::Cp437ToUtf8(cp), line);
  }
}

}  // namespace
