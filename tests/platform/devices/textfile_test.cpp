// Finding and reading a text file as the screens show it, and reading
// files only when it is safe.
#include "platform/devices/textfile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/gfx/cp437.h"
#include "support/files.h"

namespace {

namespace fs = std::filesystem;

fs::path Folder(const std::string& name) { return FreshOutputFolder(fs::path("textfile") / name); }

void Write(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

TEST(TextFile, FoundAlongTheFoldersInOrderWhateverTheCase) {
  const fs::path a = Folder("a"), b = Folder("b");
  Write(b / "info.doc", "b");
  Write(a / "INFO.DOC", "a");
  EXPECT_EQ(platform::FindFile("INFO.DOC", {b.string(), a.string()}), (b / "info.doc").string());
  EXPECT_EQ(platform::FindFile("Info.Doc", {"/nonexistent", a.string()}),
            (a / "INFO.DOC").string());
  EXPECT_EQ(platform::FindFile("INFO.DOC", {"/nonexistent"}), "");
  EXPECT_EQ(platform::FindFile("../INFO.DOC", {a.string()}), "");
}

TEST(TextFile, AFolderIsLookedInWholeWhateverItsNameHolds) {
  // Given folders whose names hold a ";" and a blank, the document in the
  // second
  const fs::path odd = Folder("x;y"), other = Folder("a b;");
  Write(other / "INFO.DOC", "b");
  // Then each is one place to look in, never cut at the ";"
  EXPECT_EQ(platform::FindFile("INFO.DOC", {odd.string(), other.string()}),
            (other / "INFO.DOC").string());
  Write(odd / "info.doc", "a");
  EXPECT_EQ(platform::FindFile("INFO.DOC", {odd.string(), other.string()}),
            (odd / "info.doc").string());
}

TEST(TextFile, AFolderOfThatNameIsPassedOverAndTheSearchGoesOn) {
  // Given a folder named INFO.DOC in the first place, and beside it a
  // file that differs only by case, and the document itself further on
  const fs::path first = Folder("with_folder"), second = Folder("behind_folder");
  fs::create_directories(first / "INFO.DOC");
  Write(second / "INFO.DOC", "behind");
  EXPECT_EQ(platform::FindFile("INFO.DOC", {first.string(), second.string()}),
            (second / "INFO.DOC").string());
  Write(first / "Info.doc", "beside");
  EXPECT_EQ(platform::FindFile("INFO.DOC", {first.string(), second.string()}),
            (first / "Info.doc").string());
  // A FIFO of that name is still found (and then refused when opened).
  const fs::path fifoPlace = Folder("with_fifo");
  ASSERT_EQ(mkfifo((fifoPlace / "INFO.DOC").c_str(), 0600), 0);
  EXPECT_EQ(platform::FindFile("INFO.DOC", {fifoPlace.string(), second.string()}),
            (fifoPlace / "INFO.DOC").string());
}

TEST(TextFile, LinesAreCutAt80CharactersAndCrLfDropped) {
  const fs::path dir = Folder("lines");
  const std::string longLine(100, 'x');
  Write(dir / "t.txt", "première ligne\r\n" + longLine + "\n\nfin");
  platform::TextFile f;
  ASSERT_TRUE(f.Open((dir / "t.txt").string()));
  std::string line;
  ASSERT_TRUE(f.ReadLine(line));
  EXPECT_EQ(line, "première ligne");
  ASSERT_TRUE(f.ReadLine(line));
  EXPECT_EQ(line, std::string(80, 'x'));
  ASSERT_TRUE(f.ReadLine(line));
  EXPECT_EQ(line, "");
  ASSERT_TRUE(f.ReadLine(line));
  EXPECT_EQ(line, "fin");
  EXPECT_TRUE(f.Eof());
  EXPECT_FALSE(f.ReadLine(line));
}

TEST(TextFile, LinesEndAsATextEditorEndsThemAndAByteOrderMarkIsPassedOver) {
  // Given the same document as an older editor (CR alone) and a newer one
  // (a byte order mark first, CR LF) save it, and one of mixed line ends
  const char* texts[] = {
      "première\rdeuxième\r\rfin\r",
      "\xEF\xBB\xBFpremière\r\ndeuxième\r\n\r\nfin\r\n",
      "\xEF\xBB\xBFpremière\ndeuxième\n\nfin",
      "première\r\ndeuxième\r\rfin\n",
  };
  const fs::path dir = Folder("line_ends");
  for (const char* text : texts) {
    Write(dir / "t.doc", text);
    platform::TextFile f;
    ASSERT_TRUE(f.Open((dir / "t.doc").string()));
    // Then each reads as the same four lines
    std::vector<std::string> lines;
    std::string line;
    while (f.ReadLine(line)) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"première", "deuxième", "", "fin"})) << text;
  }
  // A byte order mark opening a code page 437 file is passed over as well.
  Write(dir / "t.doc", "\xEF\xBB\xBF\x82t\x82\r");
  platform::TextFile f;
  ASSERT_TRUE(f.Open((dir / "t.doc").string()));
  std::string line;
  ASSERT_TRUE(f.ReadLine(line));
  EXPECT_EQ(line, "été");
}

TEST(TextFile, ANulByteReadsAsTheOtherControlCodesDo) {
  // Given a NUL and another control code in a UTF-8 file and in a code
  // page 437 one
  const fs::path dir = Folder("nul");
  struct Case {
    std::string bytes;
    const char* read;
  } cases[] = {{std::string("a\0b\x01"
                            "c é\n",
                            9),
                "a?b?c é"},
               {std::string("a\0b \x82\n", 6), "a?b é"}};
  for (const Case& c : cases) {
    Write(dir / "t.doc", c.bytes);
    platform::TextFile f;
    ASSERT_TRUE(f.Open((dir / "t.doc").string()));
    std::string line;
    // Then the NUL is a '?', never a NUL going on into a trace or a printing
    ASSERT_TRUE(f.ReadLine(line));
    EXPECT_EQ(line, c.read);
    EXPECT_EQ(line.find('\0'), std::string::npos);
  }
}

TEST(TextFile, AFileThatIsNotUtf8IsReadAsCodePage437) {
  const fs::path dir = Folder("cp437");
  Write(dir / "t.txt", "\x82t\x82 \xc9\xcd\xbb\n");  // été ╔═╗ in code page 437
  platform::TextFile f;
  ASSERT_TRUE(f.Open((dir / "t.txt").string()));
  std::string line;
  ASSERT_TRUE(f.ReadLine(line));
  EXPECT_EQ(line, "été ╔═╗");
}

TEST(TextFile, TabsBecomeBlanksUpToTheNextStopEveryEightColumns) {
  struct Case {
    const char* bytes;  // one line of the file
    const char* read;   // as ReadLine gives it
  };
  const Case cases[] = {
      {"\tdebut", "        debut"},
      {"abc\tx", "abc     x"},
      {"abcdefgh\tx", "abcdefgh        x"},  // at a stop: a whole stop further
      {"abcdefg\tx", "abcdefg x"},           // one column before a stop: one blank
      {"a\t\tb", "a               b"},
      {"élève\t:", "élève   :"},  // accented letters take one column each
      {"fin\t", "fin     "},
      {"\x82l\x8Ave\t:", "élève   :"},  // the same in a code page 437 file
  };
  const fs::path dir = Folder("tabs");
  for (const Case& c : cases) {
    Write(dir / "t.txt", std::string(c.bytes) + "\n");
    platform::TextFile f;
    ASSERT_TRUE(f.Open((dir / "t.txt").string()));
    std::string line;
    ASSERT_TRUE(f.ReadLine(line));
    EXPECT_EQ(line, c.read) << c.bytes;
  }
  // A line is cut at 80 columns once its tabs are blanks: ten tabs reach
  // column 80, and what follows them is not read.
  Write(dir / "t.txt", std::string(10, '\t') + "perdu\n" + "\t" + std::string(75, 'x') + "\n");
  platform::TextFile f;
  ASSERT_TRUE(f.Open((dir / "t.txt").string()));
  std::string line;
  ASSERT_TRUE(f.ReadLine(line));
  EXPECT_EQ(line, std::string(80, ' '));
  ASSERT_TRUE(f.ReadLine(line));
  EXPECT_EQ(line, std::string(8, ' ') + std::string(72, 'x'));
}

TEST(TextFile, AMissingFileSaysSo) {
  platform::TextFile f;
  EXPECT_FALSE(f.Open((Folder("none") / "absent.doc").string()));
  EXPECT_EQ(f.IoResult(), 2);
}

// Bytes this process has read so far, as the system counts them.
long long BytesRead() {
  std::ifstream io("/proc/self/io");
  std::string key;
  long long value = 0;
  while (io >> key >> value)
    if (key == "rchar:") return value;
  return -1;
}

// A file of `size` bytes starting with `head`, the rest a hole (zeros that
// take no room on the disk).
void WriteSparse(const fs::path& path, const std::string& head, off_t size) {
  Write(path, head);
  ASSERT_EQ(truncate(path.c_str(), size), 0);
}

TEST(TextFile, OnlyRegularFilesOpenAndNoneMakesTheOpeningWait) {
  // Given a folder, a FIFO nobody writes to, a device and a link to it,
  // each where a document or a script could be named
  const fs::path dir = Folder("special");
  fs::create_directories(dir / "INFO.DOC");
  ASSERT_EQ(mkfifo((dir / "fifo.doc").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", dir / "zero.doc");
  struct Case {
    fs::path path;
    const char* error;
  } cases[] = {{dir / "INFO.DOC", "c'est un dossier, pas un fichier"},
               {dir / "fifo.doc", "ce n'est pas un fichier ordinaire"},
               {"/dev/zero", "ce n'est pas un fichier ordinaire"},
               {dir / "zero.doc", "ce n'est pas un fichier ordinaire"}};
  for (const Case& c : cases) {
    // Then none opens, at once, as a file the program may not read
    platform::TextFile f;
    EXPECT_FALSE(f.Open(c.path.string())) << c.path;
    EXPECT_EQ(f.IoResult(), 5) << c.path;
    std::string bytes, error;
    platform::FileIdentity id;
    EXPECT_FALSE(platform::ReadRegularFile(c.path.string(), 1 << 20, bytes, id, error)) << c.path;
    EXPECT_EQ(error, c.error) << c.path;
  }
}

TEST(TextFile, AHugeFileIsReadOnlyAsFarAsItsLinesAreUsed) {
  // Given 64 MB files: 2000 short lines then zeros, and zeros without any
  // line end
  const fs::path dir = Folder("huge");
  std::string lines;
  for (int i = 0; i < 2000; ++i) lines += "ligne " + std::to_string(i) + "\n";
  WriteSparse(dir / "lines.doc", lines, 64 << 20);
  WriteSparse(dir / "zeros.doc", "", 64 << 20);

  // When the first 714 lines of the first are asked for
  platform::TextFile f;
  long long before = BytesRead();
  ASSERT_TRUE(f.Open((dir / "lines.doc").string(), 714));
  // Then those lines are all that was read (give or take one buffer)
  EXPECT_LT(BytesRead() - before, 1 << 20);
  std::string line;
  int count = 0;
  while (f.ReadLine(line)) {
    EXPECT_EQ(line, "ligne " + std::to_string(count));
    ++count;
  }
  EXPECT_EQ(count, 714);
  EXPECT_EQ(f.IoResult(), 0);

  // And a file of one endless line is read only up to the bound, as one
  // line of 80 characters
  before = BytesRead();
  ASSERT_TRUE(f.Open((dir / "zeros.doc").string()));
  EXPECT_LE(BytesRead() - before, static_cast<long long>(platform::TextFile::kMaxBytes) + 65536);
  ASSERT_TRUE(f.ReadLine(line));
  EXPECT_EQ(line, std::string(80, '?'));
  EXPECT_FALSE(f.ReadLine(line));
}

TEST(TextFile, ALongUtf8LineCutMidCharacterKeepsTheFileUtf8) {
  // Given a line whose kept bytes end inside an "é", then a short line
  const fs::path dir = Folder("cut");
  std::string longLine = "a";
  for (int i = 0; i < 200; ++i) longLine += "é";
  Write(dir / "t.doc", longLine + "\nété\n");
  platform::TextFile f;
  ASSERT_TRUE(f.Open((dir / "t.doc").string()));
  std::string line;
  // Then both lines read as UTF-8, the first cut at 80 characters
  ASSERT_TRUE(f.ReadLine(line));
  EXPECT_EQ(line, longLine.substr(0, 1 + 79 * 2));
  ASSERT_TRUE(f.ReadLine(line));
  EXPECT_EQ(line, "été");
}

}  // namespace
