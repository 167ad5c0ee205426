// Finding and reading a text file as the screens show it.
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

fs::path Folder(const std::string& name) {
  const fs::path dir = fs::path(VR_TEST_OUTPUT) / "textfile" / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

void Write(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

TEST(TextFile, FoundAlongTheFoldersInOrderWhateverTheCase) {
  const fs::path a = Folder("a"), b = Folder("b");
  Write(b / "info.doc", "b");
  Write(a / "INFO.DOC", "a");
  EXPECT_EQ(platform::FindFile("INFO.DOC", b.string() + ";" + a.string()),
            (b / "info.doc").string());
  EXPECT_EQ(platform::FindFile("Info.Doc", "/nonexistent;" + a.string()),
            (a / "INFO.DOC").string());
  EXPECT_EQ(platform::FindFile("INFO.DOC", "/nonexistent"), "");
  EXPECT_EQ(platform::FindFile("../INFO.DOC", a.string()), "");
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
      {"abcdefg\tx", "abcdefg x"},          // one column before a stop: one blank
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

}  // namespace
