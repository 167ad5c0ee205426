// The report and INFO.DOC printed into a file on a disk that fills part-way:
// the problem box shows, and once space is freed Enter leaves exactly one
// whole copy behind what the file held.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "info/info.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/devices/printer.h"
#include "platform/devices/script.h"
#include "platform/platform.h"
#include "results/report.h"
#include "results/scorebook.h"
#include "support/files.h"
#include "ui/state.h"

namespace {

namespace fs = std::filesystem;

// Hands the printings on to a memory printer that outlives the run.
class KeptPrinter : public platform::PrinterDevice {
 public:
  explicit KeptPrinter(platform::MemoryPrinter& kept) : kept_(kept) {}
  bool Ready() override { return kept_.Ready(); }
  bool Open(const std::string& title) override { return kept_.Open(title); }
  bool WriteLine(const std::string& cp437) override { return kept_.WriteLine(cp437); }
  bool Close() override { return kept_.Close(); }

 private:
  platform::MemoryPrinter& kept_;
};

// Runs `screen` headless on `script` with `printer`; `onWait` is called at
// each wait. False when the screen did not return by itself.
bool RunScreen(const std::function<void()>& screen, const std::string& script,
               std::unique_ptr<platform::PrinterDevice> printer,
               const std::function<void(platform::Platform&)>& onWait) {
  platform::HeadlessBackend backend(platform::LocalTime{2026, 12, 22, 2, 9, 5, 0, 0});
  platform::PlatformConfig config;
  config.headless = true;
  config.printer = std::move(printer);
  std::string error;
  EXPECT_TRUE(platform::ParseScript(script, config.script, error)) << error;
  platform::Platform p(backend, std::move(config));
  platform::PlatformBinding binding(p);
  p.SetWaitObserver([&] { onWait(p); });
  try {
    screen();
  } catch (const platform::ProgramExit&) {
    return false;
  }
  return true;
}

// Whether the printer-problem box (red) is on the shown page.
bool ProblemBoxShown(platform::Platform& p) {
  const platform::Graphics& g = p.graphics;
  return g.Page(g.VisualPage())[160 * platform::Graphics::kWidth + 160] == 12;
}

TEST(FullDiskPrinting,
     GivenADiskThatFillsPartWay_WhenSpaceIsFreedAndEnter_ThenOneWholeCopyIsPrinted) {
  const fs::path dir = FreshOutputFolder("full_disk");
  std::string document;
  for (int n = 1; n <= 300; ++n) document += "ligne " + std::to_string(n) + " du document\n";
  std::ofstream(dir / "INFO.DOC", std::ios::binary) << document;

  struct Case {
    const char* name;
    std::function<void()> screen;
  };
  const Case cases[] = {
      {"report",
       [] {
         ShellState shell;
         ScoreBook book;
         book.rows[3].exercises[1] = 4;
         ReportScreen(shell, book);
       }},
      {"information",
       [&dir] {
         int16_t page = 0;
         InformationScreen(page, {dir.string()});
       }},
  };
  const std::string before = "impression d'hier\r\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The copy the same printing leaves on a printer that takes everything.
    platform::MemoryPrinter reference;
    ASSERT_TRUE(RunScreen(c.screen, "key I\nkey Esc\n", std::make_unique<KeptPrinter>(reference),
                          [](platform::Platform&) {}));
    ASSERT_EQ(reference.Printings(), 1);
    const std::string copy = reference.Text();

    const fs::path path = dir / (std::string(c.name) + ".txt");
    std::ofstream(path, std::ios::binary) << before;
    int problemBoxes = 0;
    {
      // Room for a few lines of the printing only.
      FileSizeLimit full(before.size() + 200, FileSizeLimit::kIgnoreSignal);
      EXPECT_TRUE(RunScreen(c.screen, "key I\nkey Enter\nkey Esc\n",
                            platform::CreateFilePrinter(path.string()), [&](platform::Platform& p) {
                              if (!ProblemBoxShown(p)) return;
                              ++problemBoxes;
                              EXPECT_EQ(ReadAll(path), before);  // the failed copy taken back off
                              full.Lift();                       // space freed before Enter
                            }));
    }
    EXPECT_EQ(problemBoxes, 1);
    EXPECT_EQ(ReadAll(path), before + copy);
  }
}

}  // namespace
