// Printer destinations: a file takes each printing whole or not at all,
// nothing blocks on a place that takes nothing, and --printer values name
// what they say.
#include "platform/devices/printer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/files.h"

namespace {

namespace fs = std::filesystem;

// A fresh empty folder of the test output.
fs::path Folder(const std::string& name) { return FreshOutputFolder(fs::path("printer") / name); }

// A printing of `count` lines in code page 437, and the text it leaves in
// a file.
struct Printing {
  std::vector<std::string> lines;
  std::string text;
};
Printing Lines(int count) {
  Printing p;
  for (int i = 1; i <= count; ++i) {
    p.lines.push_back("ligne " + std::to_string(i) + " r\x82ussie");
    p.text += "ligne " + std::to_string(i) + " réussie\r\n";
  }
  return p;
}

bool Print(platform::PrinterDevice& printer, const std::vector<std::string>& lines) {
  if (!printer.Ready() || !printer.Open("Tamik Zidu — Bilan")) return false;
  for (const std::string& line : lines)
    if (!printer.WriteLine(line)) return false;
  return printer.Close();
}

TEST(FilePrinter,
     GivenADiskThatFillsPartWay_WhenPrinted_ThenTheFileIsCutBackAndTheRetryLeavesOneCopy) {
  const std::string before = "impression d'hier\r\n";
  const Printing printing = Lines(200);
  const std::vector<std::string>& lines = printing.lines;
  const std::string& copy = printing.text;
  // The room left on the disk: none, a byte, part of a line, all but the
  // last byte of the printing.
  const size_t rooms[] = {0, 1, 100, copy.size() - 1};
  for (const size_t room : rooms) {
    SCOPED_TRACE("room " + std::to_string(room));
    const std::string path = (Folder("filled") / "printer.txt").string();
    std::ofstream(path, std::ios::binary) << before;
    auto printer = platform::CreateFilePrinter(path);
    FileSizeLimit full(before.size() + room, FileSizeLimit::kKeepSignal);
    EXPECT_FALSE(Print(*printer, lines));
    EXPECT_EQ(ReadAll(path), before);  // nothing of the failed printing is left
    // The same printing again, still no room: still refused, still nothing.
    EXPECT_FALSE(Print(*printer, lines));
    EXPECT_EQ(ReadAll(path), before);
    full.Lift();
    EXPECT_TRUE(Print(*printer, lines));
    EXPECT_EQ(ReadAll(path), before + copy);
  }
}

// Places that take nothing: the printing fails at once, never blocks, and
// nothing is written to them.
TEST(FilePrinter, GivenAPlaceThatTakesNothing_ThenThePrintingFailsWithoutBlocking) {
  const fs::path dir = Folder("nothing");
  const std::string fifo = (dir / "fifo").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string fifoRead = (dir / "fifo-read").string();
  ASSERT_EQ(mkfifo(fifoRead.c_str(), 0600), 0);
  const int reader = open(fifoRead.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  struct Case {
    std::string what, path;
    bool ready;  // whether it can be opened at all
  };
  const Case cases[] = {
      {"a full device", "/dev/full", true},
      {"a FIFO nobody reads", fifo, false},
      {"a FIFO that is read", fifoRead, false},
      {"a folder", dir.string(), false},
      {"a file in a missing folder", (dir / "absent" / "printer.txt").string(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto printer = platform::CreateFilePrinter(c.path);
    EXPECT_EQ(printer->Ready(), c.ready);
    ASSERT_TRUE(printer->Open("Tamik Zidu — Bilan"));
    ASSERT_TRUE(printer->WriteLine("perdu"));
    EXPECT_FALSE(printer->Close());
  }
  char byte;
  EXPECT_LE(read(reader, &byte, 1), 0);  // nothing reached the reader
  close(reader);
}

TEST(FilePrinter, GivenAnotherHolderOfTheFilesLock_ThenThePrintingWaitsItsTurn) {
  // Given a printer file whose lock another process holds for 200 ms
  const std::string path = (Folder("locked") / "printer.txt").string();
  std::ofstream(path, std::ios::binary) << "avant\r\n";
  const int holder = open(path.c_str(), O_WRONLY);
  ASSERT_GE(holder, 0);
  ASSERT_EQ(flock(holder, LOCK_EX), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {  // the lock goes with the child's end
    usleep(200 * 1000);
    _exit(0);
  }
  close(holder);
  // When a printing comes meanwhile
  auto printer = platform::CreateFilePrinter(path);
  const Printing printing = Lines(3);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(Print(*printer, printing.lines));
  const auto waited = std::chrono::steady_clock::now() - start;
  waitpid(child, nullptr, 0);
  // Then it waited for the lock, and was appended whole after it
  EXPECT_GE(waited, std::chrono::milliseconds(150));
  EXPECT_EQ(ReadAll(path), "avant\r\n" + printing.text);
}

TEST(FilePrinter, GivenAFileThatMayOnlyGrow_ThenItIsRefusedAndNeverPrintedInto) {
  // Given a printer file with the append-only attribute (chattr +a), set
  // after the printer was made
  const std::string path = (Folder("append_only") / "printer.txt").string();
  std::ofstream(path, std::ios::binary) << "avant\r\n";
  auto printer = platform::CreateFilePrinter(path);
  const int fd = open(path.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  int flags = 0;
  ASSERT_EQ(ioctl(fd, FS_IOC_GETFLAGS, &flags), 0);
  const int appendOnly = flags | FS_APPEND_FL;
  if (ioctl(fd, FS_IOC_SETFLAGS, &appendOnly) != 0) {
    close(fd);
    GTEST_SKIP() << "the append-only attribute cannot be set here (root and a file system "
                    "with attributes are needed)";
  }
  // Then it is refused as a printer file, saying why
  std::string why;
  EXPECT_FALSE(platform::CheckPrinterFile(path, why));
  EXPECT_NE(why.find("chattr +a"), std::string::npos) << why;
  // And a printing into it fails, leaving nothing: a failed one could not
  // be cut back off
  EXPECT_FALSE(Print(*printer, Lines(3).lines));
  ioctl(fd, FS_IOC_SETFLAGS, &flags);
  close(fd);
  EXPECT_EQ(ReadAll(path), "avant\r\n");
}

TEST(PrinterTarget, AValueIsAFileWhenItHoldsASlashOrSaysFileElseAQueue) {
  struct Case {
    const char* value;
    bool file;
    const char* name;
  };
  const Case cases[] = {
      {"vrtest", false, "vrtest"},
      {"bilan.txt", false, "bilan.txt"},  // no slash: a queue, even with a dot
      {"file:bilan.txt", true, "bilan.txt"},
      {"./bilan.txt", true, "./bilan.txt"},
      {"/dev/usb/lp0", true, "/dev/usb/lp0"},
      {"impressions/bilan.txt", true, "impressions/bilan.txt"},
      {"file:", true, ""},
      {"File:bilan.txt", false, "File:bilan.txt"},
  };
  for (const Case& c : cases) {
    const platform::PrinterTarget target = platform::ParsePrinterTarget(c.value);
    EXPECT_EQ(target.file, c.file) << c.value;
    EXPECT_EQ(target.name, c.name) << c.value;
  }
}

TEST(PrinterTarget, AFileIsCheckedWithoutCreatingAnything) {
  const fs::path dir = Folder("check");
  std::ofstream(dir / "existing.txt") << "x";
  ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
  const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(sock, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketPath = (dir / "socket").string();
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  socketPath.copy(address.sun_path, socketPath.size());
  ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // Links that lead nowhere a printing could be written, and links to
  // files yet to be made (a relative link leads from its own folder).
  fs::create_directories(dir / "links");
  fs::create_symlink("loop-b", dir / "links" / "loop-a");
  fs::create_symlink("loop-a", dir / "links" / "loop-b");
  fs::create_symlink("absent/bilan.txt", dir / "links" / "into-absent");
  fs::create_symlink("../made.txt", dir / "links" / "to-made");
  fs::create_symlink("to-made", dir / "links" / "chain");
  fs::create_symlink(dir / "links" / "into-absent", dir / "links" / "chain-into-absent");
  struct Case {
    std::string path;
    bool ok;
    const char* why;  // a piece of the reason given
  };
  const Case cases[] = {
      {(dir / "existing.txt").string(), true, ""},
      {(dir / "new.txt").string(), true, ""},
      {"/dev/null", true, ""},  // a character device
      {dir.string(), false, "dossier"},
      {dir.string() + "/", false, "dossier"},
      {(dir / "new-folder" / "").string(), false, "dossier"},
      {(dir / "fifo").string(), false, "FIFO"},
      {socketPath, false, "socket"},
      {(dir / "absent" / "bilan.txt").string(), false, "n'existe pas"},
      {"", false, "vide"},
      {(dir / "links" / "loop-a").string(), false, "trop de liens symboliques"},
      {(dir / "links" / "into-absent").string(), false, "links/absent n'existe pas"},
      {(dir / "links" / "chain-into-absent").string(), false, "links/absent n'existe pas"},
      {(dir / "links" / "to-made").string(), true, ""},
      {(dir / "links" / "chain").string(), true, ""},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_EQ(platform::CheckPrinterFile(c.path, why), c.ok) << c.path;
    EXPECT_NE(why.find(c.why), std::string::npos) << c.path << ": " << why;
  }
  EXPECT_FALSE(fs::exists(dir / "new.txt"));
  EXPECT_FALSE(fs::exists(dir / "new-folder"));
  EXPECT_FALSE(fs::exists(dir / "made.txt"));
  close(sock);
}

}  // namespace
