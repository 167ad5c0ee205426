// A printer that takes its time (a print server asked over the network, a
// slow device): while it is asked and while a printing is handed to it, the
// pupil already sees the printing box, not a screen that seems frozen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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

// Notes, at each call that may block, what the pupil sees: whether the
// shown page holds the yellow printing box and was presented since it was
// last drawn on.
class WatchedPrinter : public platform::PrinterDevice {
 public:
  struct Seen {
    const char* call;
    bool box;
    bool presented;
  };
  explicit WatchedPrinter(bool ready) : ready_(ready) {}
  void Watch(platform::Platform& p) { platform_ = &p; }
  bool Ready() override {
    Note("Ready");
    return ready_;
  }
  bool Open(const std::string&) override { return true; }
  bool WriteLine(const std::string&) override { return true; }
  bool Close() override {
    Note("Close");
    return true;
  }
  std::vector<Seen> seen;

 private:
  void Note(const char* call) {
    platform::Graphics& g = platform_->graphics;
    const bool box = g.Page(g.VisualPage())[160 * platform::Graphics::kWidth + 160] == 14;
    seen.push_back({call, box, !g.TakeShownChanged()});
  }
  bool ready_;
  platform::Platform* platform_ = nullptr;
};

TEST(SlowPrinter, WhileThePrinterIsAskedOrTakesThePrinting_ThePrintingBoxIsOnScreen) {
  const fs::path dir = FreshOutputFolder("slow_printer");
  std::ofstream(dir / "INFO.DOC", std::ios::binary) << "ligne 1\nligne 2\n";
  struct Case {
    const char* name;
    bool ready;
    std::function<void()> screen;
  };
  const auto report = [] {
    ShellState shell;
    ScoreBook book;
    ReportScreen(shell, book);
  };
  const auto information = [&dir] {
    int16_t page = 0;
    InformationScreen(page, {dir.string()});
  };
  const Case cases[] = {
      {"report, printer ready", true, report},
      {"report, printer not ready", false, report},
      {"information, printer ready", true, information},
      {"information, printer not ready", false, information},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto device = std::make_unique<WatchedPrinter>(c.ready);
    WatchedPrinter* printer = device.get();
    platform::HeadlessBackend backend;
    platform::PlatformConfig config;
    config.headless = true;
    config.printer = std::move(device);
    std::string error;
    ASSERT_TRUE(platform::ParseScript("key I\nkey Esc\nkey Esc\n", config.script, error)) << error;
    platform::Platform p(backend, std::move(config));
    platform::PlatformBinding binding(p);
    printer->Watch(p);
    try {
      c.screen();
    } catch (const platform::ProgramExit&) {
    }
    ASSERT_FALSE(printer->seen.empty());
    EXPECT_EQ(std::string(printer->seen.front().call), "Ready");
    for (const WatchedPrinter::Seen& s : printer->seen) {
      EXPECT_TRUE(s.box) << s.call;
      EXPECT_TRUE(s.presented) << s.call;
    }
  }
}

}  // namespace
