// The platform as the screens use it: keys, the wait, scripts, the pointer,
// time, random numbers, the printer, the record and the trace.
#include "platform/platform.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/backends/headless/headless_backend.h"
#include "platform/devices/png_image.h"
#include "platform/devices/script.h"
#include "platform/devices/textfile.h"
#include "platform/gfx/fonts.h"
#include "support/files.h"

namespace {

using platform::HeadlessBackend;
using platform::InputEvent;
using platform::Platform;
using platform::PlatformConfig;
using platform::ProgramExit;

PlatformConfig WithScript(const std::string& text) {
  PlatformConfig config;
  config.headless = true;
  config.seedGiven = true;
  config.seed = 1;
  std::string error;
  EXPECT_TRUE(platform::ParseScript(text, config.script, error)) << error;
  return config;
}

std::string TempPath(const std::string& name) {
  const auto dir = std::filesystem::path(VR_TEST_OUTPUT) / "platform";
  std::filesystem::create_directories(dir);
  return (dir / name).string();
}

TEST(Platform, ExtendedKeysReadAsZeroThenScanCode) {
  HeadlessBackend backend;
  Platform p(backend, WithScript("key Up\nkey a\nkey Ctrl+Right\n"));
  EXPECT_EQ(p.ReadKey(), 0);
  EXPECT_EQ(p.ReadKey(), 72);
  EXPECT_EQ(p.ReadKey(), 'a');
  EXPECT_EQ(p.ReadKey(), 0);
  EXPECT_EQ(p.ReadKey(), 116);
}

TEST(Platform, ScriptGivesOneEventPerWaitAndOnlyWithAnEmptyBuffer) {
  HeadlessBackend backend;
  Platform p(backend, WithScript("key 1\nkey 2\nburst 3 4\n"));
  EXPECT_FALSE(p.KeyPressed());  // nothing is given before the program waits
  p.WaitInput();
  EXPECT_TRUE(p.KeyPressed());
  p.WaitInput();  // a key is waiting: the wait returns without playing more
  EXPECT_EQ(p.ScriptLeft(), 2u);
  EXPECT_EQ(p.ReadKey(), '1');
  EXPECT_FALSE(p.KeyPressed());
  p.WaitInput();
  p.FlushKeys();  // a wait that drops earlier keys drops key 2 only
  p.WaitInput();
  EXPECT_EQ(p.ReadKey(), '3');
  EXPECT_EQ(p.ReadKey(), '4');
  EXPECT_EQ(p.ScriptLeft(), 0u);
}

TEST(Platform, UsedUpScriptEndsAHeadlessRunWithStatus3) {
  HeadlessBackend backend;
  std::ostringstream said;
  PlatformConfig config = WithScript("key Enter\n");
  config.messages = &said;
  Platform p(backend, std::move(config));
  EXPECT_EQ(p.ReadKey(), 13);
  EXPECT_EQ(said.str(), "");
  try {
    p.ReadKey();
    FAIL() << "the wait went on";
  } catch (const ProgramExit& e) {
    EXPECT_EQ(e.status, 3);
  }
  EXPECT_EQ(said.str(),
            "vuridi-rezuruz: le script est épuisé alors que le programme attend une "
            "touche ou un clic ; le programme s'arrête\n");
}

TEST(Platform, WaitObserverSeesEveryWaitBeforeTheNextEventIsPlayed) {
  // Given a script of two keys and an observer noting what is left of it
  HeadlessBackend backend;
  std::ostringstream said;  // the script used up, twice
  PlatformConfig config = WithScript("key 1\nkey 2\n");
  config.messages = &said;
  Platform p(backend, std::move(config));
  std::vector<size_t> left;
  p.SetWaitObserver([&] { left.push_back(p.ScriptLeft()); });
  // When the program waits with a key still waiting, then reads both keys
  p.WaitInput();
  p.WaitInput();
  EXPECT_EQ(p.ReadKey(), '1');
  EXPECT_EQ(p.ReadKey(), '2');
  // Then each wait was seen once, before the event it played
  EXPECT_EQ(left, (std::vector<size_t>{2, 1, 1}));
  // And the observer also sees the wait that ends the run, once removed no more
  try {
    p.ReadKey();
  } catch (const ProgramExit&) {
  }
  EXPECT_EQ(left.size(), 4u);
  p.SetWaitObserver(nullptr);
  try {
    p.ReadKey();
  } catch (const ProgramExit&) {
  }
  EXPECT_EQ(left.size(), 4u);
}

// A headless backend that notes what it is told of the run's unseen results.
class ResultsBackend final : public HeadlessBackend {
 public:
  void UnseenResults(bool held) override { told.push_back(held); }
  std::vector<bool> told;
};

TEST(Platform, TheBackendIsToldOnlyWhenUnseenResultsComeAndGo) {
  // Given a run of five keys whose results are watched
  ResultsBackend backend;
  Platform p(backend, WithScript("key 1\nkey 2\nkey 3\nkey 4\nkey 5\n"));
  bool held = false;
  p.WatchUnseenResults([&] { return held; });
  // When nothing is held at a wait, then results come for two waits
  p.ReadKey();
  EXPECT_TRUE(backend.told.empty());
  held = true;
  p.ReadKey();
  p.ReadKey();
  // Then the backend heard of them once
  EXPECT_EQ(backend.told, (std::vector<bool>{true}));
  // And once the watch is lifted (the final report shown), that none are held
  p.WatchUnseenResults(nullptr);
  p.ReadKey();
  p.ReadKey();
  EXPECT_EQ(backend.told, (std::vector<bool>{true, false}));
}

TEST(Platform, ReadingAKeyWaitsForAKeyWhileAPressIsKept) {
  // Given pointer events on and a click before the key
  HeadlessBackend backend;
  Platform p(backend, WithScript("click 10 20\nkey a\n"));
  p.StartPointerEvents();
  // When a key is read, the kept press does not end its wait
  EXPECT_EQ(p.ReadKey(), 'a');
  // Then the press is still there for the code that reads presses
  EXPECT_TRUE(p.NextPointerPress());
}

TEST(Platform, ClosingTheWindowEndsTheRunWithStatus0) {
  HeadlessBackend backend;
  Platform p(backend, WithScript("key Enter\n"));
  InputEvent quit;
  quit.type = InputEvent::kQuit;
  backend.Inject(quit);
  try {
    p.WaitInput();
    FAIL() << "the wait went on";
  } catch (const ProgramExit& e) {
    EXPECT_EQ(e.status, 0);
  }
}

TEST(Platform, PressesCountOnlyWhilePointerEventsRunAndPositionIsConfined) {
  HeadlessBackend backend;
  Platform p(backend, WithScript("click 2 400\nclick 300 100\nkey Esc\n"));
  p.SetPointerRangeX(5, 630);
  p.SetPointerRangeY(5, 337);
  p.StartPointerEvents();
  p.WaitInput();
  EXPECT_TRUE(p.NextPointerPress());
  EXPECT_FALSE(p.NextPointerPress());
  int x, y;
  p.PointerPosition(x, y);
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, 337);
  // With events stopped the next click goes nowhere: the wait goes on to the key.
  p.StopPointerEvents();
  p.WaitInput();
  EXPECT_FALSE(p.NextPointerPress());
  p.PointerPosition(x, y);
  EXPECT_EQ(x, 300);
  EXPECT_EQ(y, 100);
  EXPECT_EQ(p.ReadKey(), 27);
}

TEST(Platform, WithoutAMouseClicksAreRefusedAndPointerCallsDoNothing) {
  HeadlessBackend backend;
  PlatformConfig config = WithScript("click 300 100\nkey Enter\n");
  config.noMouse = true;
  Platform p(backend, std::move(config));
  EXPECT_FALSE(p.MousePresent());
  p.StartPointerEvents();
  p.SetPointerPosition(400, 200);
  p.ShowPointer();
  EXPECT_FALSE(backend.PointerVisible());
  p.WaitInput();  // the click is skipped; the key comes
  EXPECT_FALSE(p.NextPointerPress());
  EXPECT_EQ(p.ReadKey(), 13);
  int x, y;
  p.PointerPosition(x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
}

TEST(Platform, DelayAdvancesTheVirtualClock) {
  HeadlessBackend backend(platform::LocalTime{2026, 12, 22, 2, 23, 59, 59, 0});
  Platform p(backend, WithScript(""));
  const uint32_t start = p.NowMs();
  p.Delay(700);
  p.Delay(3000);
  EXPECT_EQ(p.NowMs() - start, 3700u);
  const platform::LocalTime t = p.Clock();  // across midnight
  EXPECT_EQ(t.year, 2026);
  EXPECT_EQ(t.month, 12);
  EXPECT_EQ(t.day, 23);
  EXPECT_EQ(t.dayOfWeek, 3);
  EXPECT_EQ(t.hour, 0);
  EXPECT_EQ(t.minute, 0);
  EXPECT_EQ(t.second, 2);
  EXPECT_EQ(t.hundredths, 70);
}

TEST(Platform, BeepIsATimedTone) {
  HeadlessBackend backend;
  Platform p(backend, WithScript(""));
  p.Sound(400);
  p.Delay(100);
  p.NoSound();
  ASSERT_GE(backend.Tones().size(), 2u);
  const auto& tones = backend.Tones();
  EXPECT_EQ(tones[tones.size() - 2].hz, 400);
  EXPECT_EQ(tones.back().hz, 0);
  EXPECT_EQ(tones.back().atMs - tones[tones.size() - 2].atMs, 100u);
}

TEST(Platform, RandomStaysInRangeAndRepeatsForASeed) {
  HeadlessBackend b1, b2;
  PlatformConfig c1 = WithScript(""), c2 = WithScript("");
  c1.seed = c2.seed = 20261222;
  Platform p1(b1, std::move(c1)), p2(b2, std::move(c2));
  p1.Randomize();
  p2.Randomize();
  std::vector<int> seen(7, 0);
  for (int i = 0; i < 7000; ++i) {
    const int a = p1.Random(7);
    ASSERT_EQ(a, p2.Random(7));
    ASSERT_GE(a, 0);
    ASSERT_LT(a, 7);
    ++seen[a];
  }
  for (int n : seen) EXPECT_GT(n, 800);
  EXPECT_EQ(p1.Random(0), 0);
  EXPECT_EQ(p1.Random(1), 0);
}

// The first numbers a seed draws, as an exercise draws them (a family's case
// among 15, then coordinates among 14), after Randomize.
std::vector<int> FirstDraws(uint32_t seed, bool seedGiven = true) {
  HeadlessBackend backend;
  PlatformConfig config = WithScript("");
  config.seedGiven = seedGiven;
  config.seed = seed;
  Platform p(backend, std::move(config));
  p.Randomize();
  return {p.Random(15), p.Random(14), p.Random(14), p.Random(14)};
}

TEST(Platform, NeighbouringSeedsStartUnrelatedSessions) {
  // Seeds a teacher hands to pupils one after the other, and seeds 32 apart
  // (where an unmixed generator comes back to nearly the same first draw).
  const struct {
    uint32_t a, b;
  } pairs[] = {{1, 2},   {2, 3},  {3, 4},     {12, 13},
               {13, 14}, {1, 33}, {100, 101}, {4294967294u, 4294967295u}};
  for (const auto& pair : pairs) {
    SCOPED_TRACE(std::to_string(pair.a) + " and " + std::to_string(pair.b));
    EXPECT_NE(FirstDraws(pair.a), FirstDraws(pair.b));
  }
  // Seeds 1 to 4 do not all start a family on the same case.
  const int firstCase = FirstDraws(1)[0];
  EXPECT_FALSE(FirstDraws(2)[0] == firstCase && FirstDraws(3)[0] == firstCase &&
               FirstDraws(4)[0] == firstCase);
  // Over many neighbours the first draw among 15 agrees about once in 15,
  // as for unrelated sessions; a draw that moved slowly with the seed would
  // agree for most of them.
  int same = 0;
  int previous = FirstDraws(0)[0];
  for (uint32_t seed = 1; seed <= 600; ++seed) {
    const int first = FirstDraws(seed)[0];
    if (first == previous) ++same;
    previous = first;
  }
  EXPECT_GT(same, 15);
  EXPECT_LT(same, 70);
}

TEST(Platform, TheRecordedSeedReplaysTheSession) {
  // Whether it came from --seed or from the clock, the seed the record
  // writes, given again, draws the same numbers.
  for (const bool given : {true, false}) {
    SCOPED_TRACE(given);
    HeadlessBackend backend;
    PlatformConfig config = WithScript("");
    config.seedGiven = given;
    config.seed = 12;
    Platform p(backend, std::move(config));
    p.Randomize();
    const std::vector<int> drawn = {p.Random(15), p.Random(14), p.Random(14), p.Random(14)};
    EXPECT_EQ(FirstDraws(p.Seed()), drawn);
  }
}

TEST(Platform, PrinterIsReadyOnlyWithADestinationAndWhenOnline) {
  HeadlessBackend backend;
  Platform p(backend, WithScript("printer ready\nkey a\nprinter offline\nkey b\n"));
  EXPECT_EQ(p.PrinterStatus(), platform::kPrinterOfflineStatus);  // no printer
  EXPECT_FALSE(p.PrinterOpen("Tamik Zidu — Bilan"));
  EXPECT_EQ(p.ReadKey(), 'a');
  EXPECT_EQ(p.PrinterStatus(), platform::kPrinterReadyStatus);
  ASSERT_TRUE(p.PrinterOpen("Tamik Zidu — Bilan"));
  EXPECT_TRUE(p.PrinterWriteLine("║  BILAN  ║ é"));
  EXPECT_TRUE(p.PrinterClose());
  auto* memory = dynamic_cast<platform::MemoryPrinter*>(p.Printer());
  ASSERT_NE(memory, nullptr);
  EXPECT_EQ(memory->Text(), "║  BILAN  ║ é\r\n");
  EXPECT_EQ(p.ReadKey(), 'b');
  EXPECT_EQ(p.PrinterStatus(), platform::kPrinterOfflineStatus);
}

TEST(Platform, PrinterFileIsAppendedInUtf8WithCrLf) {
  const std::string path = TempPath("printer.txt");
  std::filesystem::remove(path);
  for (int run = 0; run < 2; ++run) {
    HeadlessBackend backend;
    PlatformConfig config = WithScript("");
    config.printer = platform::CreateFilePrinter(path);
    Platform p(backend, std::move(config));
    ASSERT_EQ(p.PrinterStatus(), platform::kPrinterReadyStatus);
    ASSERT_TRUE(p.PrinterOpen("Tamik Zidu — Bilan"));
    p.PrinterWriteLine("╔═╗ Début " + std::to_string(run));
    ASSERT_TRUE(p.PrinterClose());
  }
  EXPECT_EQ(ReadAll(path), "╔═╗ Début 0\r\n╔═╗ Début 1\r\n");
}

TEST(Platform, RecordCanBeReplayed) {
  const std::string path = TempPath("record.script");
  {
    HeadlessBackend backend;
    PlatformConfig config = WithScript("");
    config.seed = 77;
    config.recordPath = path;
    Platform p(backend, std::move(config));
    p.StartPointerEvents();
    InputEvent k;
    k.type = InputEvent::kKey;
    k.code = 0;
    k.scan = 80;
    backend.Inject(k);
    InputEvent click;
    click.type = InputEvent::kMouseDown;
    click.x = 40;
    click.y = 333;
    backend.Inject(click);
    p.WaitInput();
  }
  const std::string text = ReadAll(path);
  EXPECT_EQ(text.rfind("# seed 77", 0), 0u) << text;
  std::vector<platform::ScriptEvent> events;
  std::string error;
  ASSERT_TRUE(platform::ParseScript(text, events, error)) << error;
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].kind, platform::ScriptEvent::kClick);
  EXPECT_EQ(events[0].x, 40);
  EXPECT_EQ(events[1].keys, (std::vector<platform::KeyStroke>{{0, 80}}));
}

TEST(Platform, TraceHasOneLinePerTextDrawn) {
  const std::string path = TempPath("trace.txt");
  {
    HeadlessBackend backend;
    PlatformConfig config = WithScript("");
    config.tracePath = path;
    Platform p(backend, std::move(config));
    p.graphics.SetActivePage(1);
    p.graphics.SetColor(5);
    p.graphics.SetTextStyle(platform::kDefaultFont, 0, 2);
    p.graphics.OutTextXY(403, 334, "   JUSTE");
    p.graphics.SetTextStyle(platform::kTriplexFont, 0, 4);
    p.graphics.OutTextXY(208, 31, "VURIDI RÉZURUZ");
  }
  EXPECT_EQ(ReadAll(path),
            "page 1 at 403 334 font 0 size 2 colour 5:    JUSTE\n"
            "page 1 at 208 31 font 1 size 4 colour 5: VURIDI RÉZURUZ\n");
}

// The words go to the backend and to the speech device; the trace gets
// them only when asked, so that a trace without --speech-trace is the
// drawn texts alone. The same description twice is said once.
TEST(Platform, WordsReachTheBackendTheSpeechFileAndTheTraceOnlyWhenAsked) {
  class Listener : public HeadlessBackend {
   public:
    void Describe(const std::string& text) override { heard.push_back("D " + text); }
    void Announce(const std::string& text) override { heard.push_back("A " + text); }
    std::vector<std::string> heard;
  };
  for (const bool speechTrace : {false, true}) {
    const std::string trace = TempPath("speech_trace.txt");
    const std::string spoken = TempPath("spoken.txt");
    Listener backend;
    {
      PlatformConfig config = WithScript("");
      config.tracePath = trace;
      config.speechTrace = speechTrace;
      std::string error;
      auto file = platform::LineFile::Create(spoken, "les paroles", {}, error);
      ASSERT_TRUE(file && file->Start(error)) << error;
      config.speech = platform::CreateFileSpeech(std::move(file));
      Platform p(backend, std::move(config));
      p.Describe("Menu\nTrois choix.");
      p.Describe("Menu\nTrois choix.");
      p.graphics.OutTextXY(1, 2, "JUSTE");
      p.Announce("JUSTE");
      EXPECT_EQ(p.Description(), "Menu\nTrois choix.");
    }
    EXPECT_EQ(backend.heard, (std::vector<std::string>{"D Menu\nTrois choix.", "A JUSTE"}));
    EXPECT_EQ(ReadAll(spoken), "Menu\nTrois choix.\nJUSTE\n");
    const std::string drawn = "page 0 at 1 2 font 0 size 1 colour 15: JUSTE\n";
    EXPECT_EQ(ReadAll(trace),
              speechTrace ? "describe: Menu\ndescribe: Trois choix.\n" + drawn + "announce: JUSTE\n"
                          : drawn);
  }
}

TEST(Platform, ARecordOrTraceThatCannotBeWrittenEndsTheRunOnceWithStatus4) {
  // Given a record or a trace on a device that is always full
  struct Case {
    const char* what;
    bool record;
  } cases[] = {{"record", true}, {"trace", false}};
  for (const Case& c : cases) {
    testing::internal::CaptureStderr();
    int status = -1;
    bool failed = false;
    {
      HeadlessBackend backend;
      PlatformConfig config = WithScript("key a\nkey b\nkey c\n");
      (c.record ? config.recordPath : config.tracePath) = "/dev/full";
      Platform p(backend, std::move(config));
      p.graphics.OutTextXY(10, 10, "un texte");
      // When the program goes on to read its keys
      try {
        for (int i = 0; i < 3; ++i) p.ReadKey();
      } catch (const ProgramExit& e) {
        status = e.status;
      }
      failed = p.OutputFailed();
    }
    const std::string said = testing::internal::GetCapturedStderr();
    // Then the run ended at once with status 4, told once
    EXPECT_EQ(status, platform::kOutputFailedStatus) << c.what;
    EXPECT_TRUE(failed) << c.what;
    size_t told = 0;
    for (size_t at = said.find("écriture impossible"); at != std::string::npos;
         at = said.find("écriture impossible", at + 1))
      ++told;
    EXPECT_EQ(told, 1u) << c.what << ": " << said;
  }
}

TEST(LineFile, ALineCutShortByAFullDiskIsCutBackOff) {
  // Given a file that may not grow past 100 bytes (as a disk that fills)
  struct rlimit old {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  struct sigaction ignore {
  }, oldXfsz{};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &ignore, &oldXfsz);
  const std::string lines[] = {"click 145 309", "key Enter", std::string(40, 'x')};
  for (const std::string& line : lines) {
    const std::string path = TempPath("cut.txt");
    std::string error;
    std::unique_ptr<platform::LineFile> f = platform::LineFile::Create(path, "le test", {}, error);
    ASSERT_NE(f, nullptr) << error;
    struct rlimit small = old;
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // When lines are written until one fails, then once more
    testing::internal::CaptureStderr();
    int written = 0;
    while (written < 100 && f->Write(line)) ++written;
    EXPECT_FALSE(f->Write(line));
    const std::string said = testing::internal::GetCapturedStderr();
    setrlimit(RLIMIT_FSIZE, &old);
    f.reset();
    // Then the file holds exactly the lines that were written whole
    std::string want;
    for (int i = 0; i < written; ++i) want += line + "\n";
    EXPECT_EQ(ReadAll(path), want) << line;
    EXPECT_EQ(written, static_cast<int>(100 / (line.size() + 1))) << line;
    // (the message itself is cut by the same limit: the captured output is a file)
    EXPECT_NE(said.find("écriture impossible dans le test"), std::string::npos) << said;
  }
  sigaction(SIGXFSZ, &oldXfsz, nullptr);
}

TEST(LineFile, AFileTheRunUsesOrAFifoNobodyReadsIsRefusedAndLeftAlone) {
  // Given a script, a link to it, and a FIFO with no reader
  const std::string script = TempPath("used.script");
  { std::ofstream(script) << "key Enter\n"; }
  const std::string link = TempPath("used-link.script");
  std::filesystem::remove(link);
  std::filesystem::create_symlink(script, link);
  std::string bytes, error;
  platform::FileIdentity id;
  ASSERT_TRUE(platform::ReadRegularFile(script, 1000, bytes, id, error)) << error;
  const std::string fifo = TempPath("nobody.fifo");
  std::filesystem::remove(fifo);
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Then the script cannot be written over, by either name, and is unchanged
  for (const std::string& path : {script, link}) {
    EXPECT_EQ(platform::LineFile::Create(path, "l'enregistrement", {id}, error), nullptr);
    EXPECT_NE(error.find("il serait écrasé"), std::string::npos) << error;
  }
  EXPECT_EQ(ReadAll(script), "key Enter\n");
  // And the FIFO is refused at once
  EXPECT_EQ(platform::LineFile::Create(fifo, "la trace", {}, error), nullptr);
  EXPECT_EQ(error, "aucun programme ne lit ce tube");
  // And a file dropped before it was started is left as it was: removed
  // when the opening made it, untouched otherwise
  const std::string fresh = TempPath("fresh.txt");
  std::filesystem::remove(fresh);
  EXPECT_NE(platform::LineFile::Create(fresh, "la trace", {}, error), nullptr);
  EXPECT_FALSE(std::filesystem::exists(fresh));
  EXPECT_NE(platform::LineFile::Create(script, "la trace", {}, error), nullptr);
  EXPECT_EQ(ReadAll(script), "key Enter\n");
}

TEST(LineFile, EveryFailureToOpenIsToldInWords) {
  // Given places a record or a trace cannot be opened at, for reasons the
  // system gives as numbers: a loop of links, a name too long, a path
  // through a file, no descriptor left
  const std::string loop = TempPath("loop.txt");
  std::filesystem::remove(loop);
  std::filesystem::create_symlink(std::filesystem::path(loop).filename(), loop);
  const std::string file = TempPath("plain.txt");
  std::ofstream(file) << "x";
  struct Case {
    std::string path;
    bool noDescriptorLeft;
    const char* said;
  } cases[] = {
      {loop, false, "trop de liens symboliques, sans doute une boucle de liens"},
      {TempPath(std::string(300, 'a')), false, "nom de fichier trop long"},
      {file + "/record.txt", false, "un élément du chemin n'est pas un dossier"},
      {TempPath("fresh.txt"), true, "trop de fichiers ouverts par le programme"},
  };
  for (const Case& c : cases) {
    struct rlimit old {};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &old), 0);
    if (c.noDescriptorLeft) {
      // The lowest free descriptor is the first the limit forbids.
      const int lowest = open("/dev/null", O_RDONLY);
      ASSERT_GE(lowest, 0);
      close(lowest);
      struct rlimit few = old;
      few.rlim_cur = static_cast<rlim_t>(lowest);
      ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &few), 0);
    }
    // Then each is refused, saying why in words
    std::string error;
    const std::unique_ptr<platform::LineFile> f =
        platform::LineFile::Create(c.path, "l'enregistrement", {}, error);
    setrlimit(RLIMIT_NOFILE, &old);
    EXPECT_EQ(f, nullptr) << c.path;
    EXPECT_EQ(error, c.said) << c.path;
  }
  // And an error the program cannot name is still told in French
  EXPECT_EQ(platform::FileErrorText(100000), "erreur inattendue du système (code 100000)");
}

TEST(Platform, FailingRegistrationGivesANegativeResultOnce) {
  HeadlessBackend backend;
  PlatformConfig config = WithScript("");
  config.failRegistration = "Triplex";
  Platform p(backend, std::move(config));
  EXPECT_GE(p.RegisterDriver(), 0);
  EXPECT_GE(p.RegisterFont(platform::kSmallFont), 0);
  EXPECT_LT(p.RegisterFont(platform::kTriplexFont), 0);
  const int code = p.GraphResult();
  EXPECT_LT(code, 0);
  EXPECT_FALSE(Platform::GraphErrorMsg(code).empty());
  EXPECT_EQ(p.GraphResult(), platform::kGrOk);
}

TEST(Platform, ErrorTrapIgnoresInterruptWhileInstalled) {
  HeadlessBackend backend;
  Platform p(backend, WithScript(""));
  p.InstallErrorTrap();
  EXPECT_TRUE(p.ErrorTrapInstalled());
  std::raise(SIGINT);  // would end the test program without the trap
  p.LiftErrorTrap();
  EXPECT_FALSE(p.ErrorTrapInstalled());
}

TEST(Platform, ASignalEndsAHeadlessRunAtItsNextWaitUnlessIgnored) {
  // Given headless runs that end on signals, one started with SIGHUP
  // ignored (nohup), one with the error trap installed
  struct Case {
    const char* what;
    int signal;
    bool ignoredAtStart, trap;
    int status;  // -1: the run goes on to the end of its script
  } cases[] = {{"SIGTERM", SIGTERM, false, false, 128 + SIGTERM},
               {"SIGHUP", SIGHUP, false, false, 128 + SIGHUP},
               {"SIGINT", SIGINT, false, false, 128 + SIGINT},
               {"SIGINT under the error trap", SIGINT, false, true, -1},
               {"SIGHUP under nohup", SIGHUP, true, false, -1}};
  for (const Case& c : cases) {
    struct sigaction before {
    }, ignore{};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(c.signal, nullptr, &before);
    if (c.ignoredAtStart) sigaction(c.signal, &ignore, nullptr);
    int status = -1;
    {
      HeadlessBackend backend;
      PlatformConfig config = WithScript("key a\nkey b\n");
      config.endOnSignals = true;
      Platform p(backend, std::move(config));
      if (c.trap) p.InstallErrorTrap();
      EXPECT_EQ(p.ReadKey(), 'a') << c.what;
      // When the signal comes between two waits
      std::raise(c.signal);
      try {
        EXPECT_EQ(p.ReadKey(), 'b') << c.what;
      } catch (const ProgramExit& e) {
        status = e.status;
      }
    }
    // Then the next wait ends the run with 128 + the signal, or it goes on
    EXPECT_EQ(status, c.status) << c.what;
    // And the signal's handling is as before the run
    struct sigaction after {};
    sigaction(c.signal, nullptr, &after);
    EXPECT_EQ(after.sa_handler, c.ignoredAtStart ? SIG_IGN : before.sa_handler) << c.what;
    sigaction(c.signal, &before, nullptr);
  }
}

TEST(Platform, ShotShowsTheShownPageThroughThePalette) {
  const std::string path = TempPath("shot.png");
  HeadlessBackend backend;
  Platform p(backend, WithScript(""));
  p.graphics.SetActivePage(1);
  p.graphics.SetFillStyle(platform::kSolidFill, 9);
  p.graphics.Bar(0, 0, 639, 349);
  p.graphics.SetActivePage(0);
  p.graphics.SetVisualPage(1);
  p.graphics.SetRGBPalette(57, 40, 40, 50);
  std::string error;
  ASSERT_TRUE(p.Shot(path, error)) << error;
  std::vector<platform::Rgb> pixels;
  int w = 0, h = 0;
  ASSERT_TRUE(platform::ReadPng(path, pixels, w, h));
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 350);
  EXPECT_EQ(pixels[1000].r, 162);
  EXPECT_EQ(pixels[1000].b, 202);
}

TEST(Platform, ShotThatCannotBeWrittenSaysWhyAndLeavesNoPicture) {
  const std::string missing = TempPath("no-such-folder") + "/shot.png";
  const struct {
    std::string path;
    std::string error;
  } cases[] = {
      {missing, "écriture impossible de l'image " + missing + " (fichier ou dossier introuvable)"},
      {"/dev/full", "écriture impossible de l'image /dev/full (disque plein)"},
  };
  for (const auto& c : cases) {
    HeadlessBackend backend;
    Platform p(backend, WithScript(""));
    std::string error;
    EXPECT_FALSE(p.Shot(c.path, error)) << c.path;
    EXPECT_EQ(error, c.error);
  }
  EXPECT_FALSE(std::filesystem::exists(missing));
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));  // a device is never removed
}

}  // namespace
