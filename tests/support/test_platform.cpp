/*
 * Builds a headless platform around a parsed script and records what the code under test draws,
 * says and reports, so that tests can read it back. The constructor turns the settings into a
 * configuration, hands the platform its devices and then binds it. Drawn text reaches the recorder
 * through the graphics tracer, while speech and results go to small devices that write into
 * storage the fixture owns. The free functions at the end read single pixels and write key
 * scripts.
 */
#include "support/test_platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <sstream>

#include "platform/devices/png_image.h"

class TestPlatform::Recorder : public platform::TextTracer {
 public:
  void Text(int page, int x, int y, int font, int size, int colour,
            const std::string& utf8) override {
    std::ostringstream line;
    line << "page " << page << " at " << x << ' ' << y << " font " << font << " size " << size
         << " colour " << colour << ": " << utf8;
    lines.push_back(line.str());
    placed.push_back({utf8, x, y});
  }
  struct Placed {
    std::string text;
    int x, y;
  };
  std::vector<std::string> lines;
  std::vector<Placed> placed;
};

namespace {

// Keeps what it is told in the test platform's record.
class MemoryResults : public platform::ResultsDevice {
 public:
  // Holds a reference, so the record must outlive the platform that owns this device.
  MemoryResults(TestPlatform::KeptResults& kept, std::string resumed)
      : kept_(kept), resumed_(std::move(resumed)) {}
  std::string Resumed() override { return resumed_; }
  void Answer(const platform::AnswerRecord& a) override { kept_.answers.push_back(a); }
  void Summary(const platform::ResultsSummary& s) override { kept_.summaries.push_back(s); }
  void Completed() override { ++kept_.completed; }

 private:
  TestPlatform::KeptResults& kept_;
  std::string resumed_;
};

// Keeps the words said, for the test to read.
class SpeechRecorder : public platform::SpeechDevice {
 public:
  explicit SpeechRecorder(std::shared_ptr<std::vector<std::string>> lines)
      : lines_(std::move(lines)) {}
  void Describe(const std::string& text) override {
    std::string joined = text;
    // The search resumes at the replaced spot, which now holds no newline, so the loop ends;
    // "a\nb" becomes "a / b".
    for (size_t at = joined.find('\n'); at != std::string::npos; at = joined.find('\n', at))
      joined.replace(at, 1, " / ");
    lines_->push_back("describe: " + joined);
  }
  void Announce(const std::string& text) override { lines_->push_back("announce: " + text); }

 private:
  std::shared_ptr<std::vector<std::string>> lines_;
};

}  // namespace

std::string TestPlatform::LastAnnounced() const {
  // Walks back from the newest entry; rfind with position 0 matches only a prefix, and 10 is the
  // length of "announce: ".
  for (auto it = spoken_->rbegin(); it != spoken_->rend(); ++it)
    if (it->rfind("announce: ", 0) == 0) return it->substr(10);
  return "";
}

TestPlatform::TestPlatform(const std::string& script)
    : TestPlatform([&] {
        Settings s;
        s.script = script;
        return s;
      }()) {}

// The clock is fixed, so a test sees the same date and time on each run.
TestPlatform::TestPlatform(const Settings& settings)
    : backend_(platform::LocalTime{2026, 12, 22, 2, 9, 5, 0, 0}) {
  platform::PlatformConfig config;
  config.headless = true;
  config.noMouse = settings.noMouse;
  config.seedGiven = true;
  config.seed = settings.seed;
  config.failRegistration = settings.failRegistration;
  config.tracePath = settings.tracePath;
  config.messages = &messages_;
  std::string error;
  // A bad script fails the test, but construction goes on.
  if (!platform::ParseScript(settings.script, config.script, error))
    ADD_FAILURE() << "bad test script: " << error;
  if (settings.printer) config.printer = std::make_unique<platform::MemoryPrinter>();
  config.speech = std::make_unique<SpeechRecorder>(spoken_);
  if (settings.keepResults)
    config.results = std::make_unique<MemoryResults>(*kept_, settings.resumed);
  platform_ = std::make_unique<platform::Platform>(backend_, std::move(config));
  binding_ = std::make_unique<platform::PlatformBinding>(*platform_);
  recorder_ = std::make_unique<Recorder>();
  // With a trace path the recorder is not attached, so texts() stays empty and DrewText finds
  // nothing.
  if (settings.tracePath.empty()) platform_->graphics.SetTracer(recorder_.get());
}

TestPlatform::~TestPlatform() {
  platform_->graphics.SetTracer(nullptr);
  // The binding refers to the platform and so goes first. The platform goes next, while the
  // results record is still alive: left to member order, kept_ would be destroyed before it.
  binding_.reset();
  platform_.reset();
  if (testing::Test::HasFailure() && !messages_.str().empty())
    std::cerr << "The platform said:\n" << messages_.str();
}

platform::MemoryPrinter* TestPlatform::printer() {
  // Null when there is no printer or it is of another kind.
  return dynamic_cast<platform::MemoryPrinter*>(platform_->Printer());
}

const std::vector<std::string>& TestPlatform::texts() const { return recorder_->lines; }

bool TestPlatform::DrewText(const std::string& text, int x, int y) const {
  // The whole string must match, not a part of it; the page is not compared.
  for (const auto& p : recorder_->placed)
    if (p.text == text && p.x == x && p.y == y) return true;
  return false;
}

void TestPlatform::Shot(const std::string& name) {
  const auto dir = std::filesystem::path(VR_TEST_OUTPUT) / "pictures";
  std::filesystem::create_directories(dir);
  std::string error;
  if (!platform_->Shot((dir / (name + ".png")).string(), error)) ADD_FAILURE() << error;
}

int PixelOn(const platform::Graphics& g, int page, int x, int y) {
  // Off the page the answer is -1, which equals no colour; inside, rows follow one another, so (3,
  // 2) is at index 2 * kWidth + 3.
  if (x < 0 || y < 0 || x >= platform::Graphics::kWidth || y >= platform::Graphics::kHeight)
    return -1;
  return g.Page(page)[y * platform::Graphics::kWidth + x];
}

// "a<!" gives "key a", "key Backspace" and "key Enter", each ended by a newline.
std::string KeyScript(const std::string& keys) {
  std::string s;
  for (char c : keys) {
    if (c == '<')
      s += "key Backspace\n";
    else if (c == '!')
      s += "key Enter\n";
    else if (c == '~')
      s += "key Esc\n";
    else if (c == ' ')
      s += "key Space\n";
    else
      s += std::string("key ") + c + "\n";
  }
  return s;
}

TestPlatform::Settings SeededKeys(uint32_t seed, const std::string& keys) {
  TestPlatform::Settings s;
  s.seed = seed;
  s.script = KeyScript(keys);
  return s;
}
