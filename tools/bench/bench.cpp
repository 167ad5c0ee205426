// The program's speed and memory, measured apart from the tests.
//
// Three groups, each printed with its ratio to the limit the program aims
// at (the "limits" table at the end of the output):
//   - the drawing primitives against memset/memcpy of a page and against
//     OpenCV's flood fill on the same pixels, in the same run;
//   - the cost of one event of the real program, run headless in this
//     process on a script: steering a line, editor keys, hatching clicks,
//     course page turns; and an exercise screen drawn on both pages;
//   - with --program PATH and a display (tools/bench/run starts Xvfb): a
//     present of the desktop backend in a window, and the real program in
//     its window: CPU time per key (all threads), peak memory, threads, and
//     the time from start to the title's first frame.
// Every figure is the median over repetitions (Google Benchmark's
// aggregates); the spread printed is the lowest and highest repetition.
#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <opencv2/imgproc.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "plane/plane.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/backends/sdl/sdl_backend.h"
#include "platform/bgi.h"
#include "platform/devices/script.h"
#include "platform/gfx/fonts.h"
#include "platform/platform.h"
#include "shell/program.h"
#include "ui/screen.h"

namespace {

using Clock = std::chrono::steady_clock;
using platform::Graphics;

std::string gProgram;  // --program: the program, for the window figures

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// A headless platform bound for the life of the object.
struct Bound {
  platform::HeadlessBackend backend{platform::LocalTime{2026, 12, 22, 2, 9, 5, 0, 0}};
  std::unique_ptr<platform::Platform> p;
  std::unique_ptr<platform::PlatformBinding> binding;
  explicit Bound(const std::string& script = "") {
    platform::PlatformConfig config;
    config.headless = true;
    config.seedGiven = true;
    config.seed = 1;
    std::string error;
    if (!platform::ParseScript(script, config.script, error)) {
      std::fprintf(stderr, "bench: bad script: %s\n", error.c_str());
      std::exit(1);
    }
    p = std::make_unique<platform::Platform>(backend, std::move(config));
    binding = std::make_unique<platform::PlatformBinding>(*p);
    p->InitGraph();
  }
  Graphics& g() { return p->graphics; }
};

// ---- references -------------------------------------------------------------------

void BM_MemsetPage(benchmark::State& state) {
  std::vector<uint8_t> page(Graphics::kPageSize);
  int v = 0;
  for (auto _ : state) {
    std::memset(page.data(), v++ & 15, page.size());
    benchmark::DoNotOptimize(page.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemsetPage);

void BM_CopyTwoPages(benchmark::State& state) {
  std::vector<uint8_t> from(2 * Graphics::kPageSize, 7), to(2 * Graphics::kPageSize);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), Graphics::kPageSize);
    std::memcpy(to.data() + Graphics::kPageSize, from.data() + Graphics::kPageSize,
                Graphics::kPageSize);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CopyTwoPages);

// ---- primitives -------------------------------------------------------------------

void BM_BarWholePage(benchmark::State& state) {
  Bound b;
  int c = 0;
  for (auto _ : state) {
    b.g().SetFillStyle(platform::kSolidFill, c++ & 15);
    b.g().Bar(0, 0, 639, 349);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BarWholePage);

void BM_BarWholePageSlashes(benchmark::State& state) {
  Bound b;
  int c = 0;
  for (auto _ : state) {
    b.g().SetFillStyle(platform::kLtSlashFill, c++ & 15);
    b.g().Bar(0, 0, 639, 349);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BarWholePageSlashes);

// The plane of an exercise as the hatching sees it: the work area inside
// the frame and the bar's top edge, in the frontiers' colour 3. With `grid`,
// the grid and the axes are drawn over it (they are no border).
void PreparePlane(Graphics& g, bool grid) {
  g.SetFillStyle(platform::kSolidFill, 7);
  g.Bar(0, 0, 639, 349);
  g.SetColor(3);
  g.Rectangle(4, 3, 634, 345);
  g.Line(4, 330, 634, 330);
  if (grid) {
    g.SetColor(15);
    for (int i = 1; i <= 32; ++i) g.Line(20 * i, 1, 20 * i, 329);
    for (int i = 1; i <= 21; ++i) g.Line(5, 15 * i, 633, 15 * i);
    g.SetColor(12);
    g.Line(5, 180, 633, 180);
    g.Line(320, 4, 320, 329);
  }
}

void BM_FloodWholePlane(benchmark::State& state) {
  Bound b;
  PreparePlane(b.g(), false);
  int k = 0;
  for (auto _ : state) {
    // Each fill covers the whole region again (14, then 7, ...).
    b.g().SetFillStyle(platform::kSolidFill, (k++ & 1) ? 7 : 14);
    b.g().FloodFill(320, 180, 3);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FloodWholePlane);

void BM_FloodWholePlaneOpenCv(benchmark::State& state) {
  Bound b;
  PreparePlane(b.g(), false);
  cv::Mat page(Graphics::kHeight, Graphics::kWidth, CV_8UC1, b.g().MutablePage(0));
  int k = 0;
  for (auto _ : state) {
    cv::floodFill(page, cv::Point(320, 180), cv::Scalar((k++ & 1) ? 7 : 14), nullptr, cv::Scalar(0),
                  cv::Scalar(0), 4);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FloodWholePlaneOpenCv);

void BM_FloodPlaneGridSlashes(benchmark::State& state) {
  Bound b;
  PreparePlane(b.g(), true);
  int k = 0;
  for (auto _ : state) {
    if (k++ & 1)
      b.g().SetFillStyle(platform::kSolidFill, 7);
    else
      b.g().SetFillStyle(platform::kLtSlashFill, 14);
    b.g().FloodFill(310, 170, 3);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FloodPlaneGridSlashes);

// A line steered across the plane and the lines of the grid.
void BM_LinesOnScreen(benchmark::State& state) {
  Bound b;
  b.g().SetWriteMode(platform::kXorPut);
  b.g().SetColor(7);
  for (auto _ : state) {
    for (int i = 1; i <= 32; ++i) b.g().Line(20 * i, 1, 20 * i, 349);
    for (int i = 1; i <= 23; ++i) b.g().Line(1, 15 * i, 639, 15 * i);
    b.g().Line(5, 320, 633, 10);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_LinesOnScreen);

void BM_LinesPartlyOff(benchmark::State& state) {
  Bound b;
  b.g().SetWriteMode(platform::kXorPut);
  b.g().SetColor(7);
  for (auto _ : state) {
    for (int i = -8; i <= 8; ++i) b.g().Line(-2000, 175 + 40 * i, 2640, 175 - 40 * i);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_LinesPartlyOff);

void BM_TextBitmapSize2(benchmark::State& state) {
  Bound b;
  b.g().SetTextStyle(platform::kDefaultFont, 0, 2);
  b.g().SetColor(0);
  for (auto _ : state) {
    b.g().OutTextXY(20, 20, "y = -7/6 x - 5   3x + 2y - 1 = 0");
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_TextBitmapSize2);

void BM_TextBitmapSize1(benchmark::State& state) {
  Bound b;
  b.g().SetTextStyle(platform::kDefaultFont, 0, 1);
  b.g().SetColor(0);
  for (auto _ : state) {
    b.g().OutTextXY(8, 334, "  Flèches : direction    + - : ordonnée    ENTREE : valider");
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_TextBitmapSize1);

// What every exercise does when it starts: the grid, the axes with their
// graduations and the frame with its bar, on both pages.
void BM_ExerciseScreenBothPages(benchmark::State& state) {
  Bound b;
  SetExercisePalette();
  for (auto _ : state) {
    for (int k = 0; k < 2; ++k) {
      SetActivePage(k);
      SetWriteMode(CopyPut);
      DrawGrid(15, 20, 15);
      int ox = 320, oy = 180;
      DrawAxes(ox, oy, 20, 15, 12);
      DrawFrame(400, 400, 500);
      SetColor(0);
      SetTextStyle(DefaultFont, HorizDir, 1);
      OutTextXY(28, 334, "Diriger la droite");
      OutTextXY(500, 334, "Esc : quitter");
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ExerciseScreenBothPages);

// ---- events of the real program, headless -------------------------------------

// Runs the whole program on prefix + the repeated event lines, and gives the
// median time of one repeated event: the time from the wait before it to
// the wait after it (drawing, flipping and presenting included).
double MedianEventSeconds(const std::string& prefix, const std::vector<std::string>& events) {
  std::string script = prefix;
  for (const std::string& e : events) script += e + "\n";
  Bound b(script);
  std::map<size_t, Clock::time_point> firstAt;  // events left -> first wait seeing it
  b.p->SetWaitObserver([&] {
    const size_t left = b.p->ScriptLeft();
    firstAt.emplace(left, Clock::now());
  });
  try {
    RunProgram();
  } catch (const platform::ProgramExit&) {
  }
  std::vector<double> costs;
  for (size_t left = events.size(); left >= 1; --left) {
    auto a = firstAt.find(left), z = firstAt.find(left - 1);
    if (a != firstAt.end() && z != firstAt.end()) costs.push_back(Seconds(z->second - a->second));
  }
  if (costs.empty()) return 0;
  std::nth_element(costs.begin(), costs.begin() + costs.size() / 2, costs.end());
  return costs[costs.size() / 2];
}

std::string Keys(std::initializer_list<const char*> keys) {
  std::string s;
  for (const char* k : keys) s += std::string("key ") + k + "\n";
  return s;
}

void RunEvents(benchmark::State& state, const std::string& prefix,
               const std::vector<std::string>& events) {
  for (auto _ : state) state.SetIterationTime(MedianEventSeconds(prefix, events));
}

std::vector<std::string> Alternate(const std::string& a, const std::string& b, int n) {
  std::vector<std::string> v;
  for (int i = 0; i < n; ++i) v.push_back(i % 2 ? b : a);
  return v;
}

void BM_EventSteering(benchmark::State& state) {
  // The first item, its first level, the presentation screen, the exercise.
  RunEvents(state, Keys({"Enter", "Enter", "Enter", "Enter", "Enter"}),
            Alternate("key Right", "key Up", 200));
}
BENCHMARK(BM_EventSteering)->UseManualTime()->Iterations(3);

void BM_EventEditorKeys(benchmark::State& state) {
  // The second item, its first level: the answer editor.
  RunEvents(state, Keys({"Enter", "Enter", "Down", "Enter", "Enter", "Enter", "y"}),
            Alternate("key 7", "key Backspace", 200));
}
BENCHMARK(BM_EventEditorKeys)->UseManualTime()->Iterations(3);

void BM_EventHatchingClick(benchmark::State& state) {
  // The inequalities, level 3: the frontiers are given, the pupil hatches.
  RunEvents(state,
            Keys({"Enter", "Enter", "Down", "Down", "Down", "Down", "Down", "Down", "Enter", "Down",
                  "Down", "Enter", "Enter"}),
            Alternate("click 300 100", "click 100 250", 60));
}
BENCHMARK(BM_EventHatchingClick)->UseManualTime()->Iterations(3);

void BM_EventCoursePageTurn(benchmark::State& state) {
  RunEvents(state,
            Keys({"Enter", "Enter", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Down",
                  "Enter", "Enter"}),
            Alternate("key Down", "key Down", 60));
}
BENCHMARK(BM_EventCoursePageTurn)->UseManualTime()->Iterations(3);

void BM_EventMenuKey(benchmark::State& state) {
  RunEvents(state, Keys({"Enter", "Enter"}), Alternate("key Down", "key Up", 100));
}
BENCHMARK(BM_EventMenuKey)->UseManualTime()->Iterations(3);

// ---- the window -----------------------------------------------------------------

bool HaveDisplay() { return std::getenv("DISPLAY") != nullptr; }

// Two menu frames that differ in a few rows (a key on the menu), presented
// in turn; and two frames that differ everywhere (a new screen).
void PresentInWindow(benchmark::State& state, bool wholeScreen) {
  if (!HaveDisplay()) {
    state.SkipWithError("no display");
    return;
  }
  std::string error;
  std::unique_ptr<platform::Backend> window = platform::CreateSdlBackend(error);
  if (!window) {
    state.SkipWithError(error.c_str());
    return;
  }
  Bound b;
  Graphics& g = b.g();
  for (int k = 0; k < 2; ++k) {
    g.SetActivePage(k);
    g.SetFillStyle(platform::kSolidFill, wholeScreen ? (k ? 7 : 1) : 7);
    g.Bar(0, 0, 639, 349);
    g.SetFillStyle(platform::kSolidFill, 4);
    g.Bar(60, 100 + 20 * k, 580, 117 + 20 * k);
    g.SetColor(0);
    g.SetTextStyle(platform::kDefaultFont, 0, 1);
    for (int r = 0; r < 10; ++r) g.OutTextXY(70, 104 + 20 * r, " Droites parallèles. ");
  }
  platform::Rgb palette[16];
  g.ShownPalette(palette);
  platform::InputEvent ev;
  int k = 0;
  for (auto _ : state) {
    window->Present(g.Page(k++ & 1), palette);
    while (window->PollEvent(ev)) {
    }
  }
}
void BM_PresentWindowMenuKey(benchmark::State& state) { PresentInWindow(state, false); }
void BM_PresentWindowNewScreen(benchmark::State& state) { PresentInWindow(state, true); }
BENCHMARK(BM_PresentWindowMenuKey)->MeasureProcessCPUTime();
BENCHMARK(BM_PresentWindowNewScreen)->MeasureProcessCPUTime();

// The real program in its window, watched from outside.
struct Watched {
  pid_t pid = -1;
  Display* display = nullptr;
  Window window = 0;
};

long long ProcessCpuNs(pid_t pid) {
  // On-CPU time of every thread still there, from the scheduler's records.
  long long total = 0;
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  DIR* dir = opendir(tasks.c_str());
  if (dir == nullptr) return -1;
  while (dirent* e = readdir(dir)) {
    if (e->d_name[0] == '.') continue;
    std::ifstream in(tasks + "/" + e->d_name + "/schedstat");
    long long ns = 0;
    if (in >> ns) total += ns;
  }
  closedir(dir);
  return total;
}

int Threads(pid_t pid) {
  int n = 0;
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  DIR* dir = opendir(tasks.c_str());
  if (dir == nullptr) return 0;
  while (dirent* e = readdir(dir))
    if (e->d_name[0] != '.') ++n;
  closedir(dir);
  return n;
}

long StatusKb(pid_t pid, const char* field) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field));
  return -1;
}

char MainState(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/stat");
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t close = all.rfind(')');
  return close == std::string::npos || close + 2 >= all.size() ? '?' : all[close + 2];
}

// Waits until the program sleeps and its CPU time stays still for 200 ms.
void Settle(pid_t pid) {
  long long last = ProcessCpuNs(pid);
  int quiet = 0;
  for (int i = 0; i < 400 && quiet < 10; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const long long now = ProcessCpuNs(pid);
    quiet = (now == last && MainState(pid) == 'S') ? quiet + 1 : 0;
    last = now;
  }
}

// The program's window, by its class name.
Window FindWindow(Display* d, Window w, const char* name) {
  XClassHint hint{};
  if (XGetClassHint(d, w, &hint)) {
    const bool match = hint.res_name != nullptr && std::strcmp(hint.res_name, name) == 0;
    if (hint.res_name) XFree(hint.res_name);
    if (hint.res_class) XFree(hint.res_class);
    if (match) return w;
  }
  Window root, parent, *children = nullptr;
  unsigned n = 0;
  Window found = 0;
  if (XQueryTree(d, w, &root, &parent, &children, &n)) {
    for (unsigned i = 0; i < n && found == 0; ++i) found = FindWindow(d, children[i], name);
    if (children) XFree(children);
  }
  return found;
}

int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// Starts the program and returns when its window shows the title screen's
// grey (a pixel near the top left of the picture leaves black).
bool StartProgram(Watched& w, double& toFirstFrame) {
  w.display = XOpenDisplay(nullptr);
  if (w.display == nullptr) return false;
  XSetErrorHandler(IgnoreXError);
  const Clock::time_point t0 = Clock::now();
  w.pid = fork();
  if (w.pid == 0) {
    const int devnull = open("/dev/null", 1);
    dup2(devnull, 1);
    execl(gProgram.c_str(), gProgram.c_str(), "--seed", "1", static_cast<char*>(nullptr));
    _exit(127);
  }
  for (int i = 0; i < 20000; ++i) {
    // Found again each time: a renderer may make the window anew.
    w.window = FindWindow(w.display, DefaultRootWindow(w.display), "vuridi-rezuruz");
    if (w.window != 0) {
      XWindowAttributes a;
      if (XGetWindowAttributes(w.display, w.window, &a) && a.map_state == IsViewable) {
        XImage* img =
            XGetImage(w.display, w.window, a.width / 8, a.height / 2, 1, 1, AllPlanes, ZPixmap);
        if (img != nullptr) {
          const unsigned long px = XGetPixel(img, 0, 0);
          XDestroyImage(img);
          if ((px & 0xFFFFFF) != 0) {
            toFirstFrame = Seconds(Clock::now() - t0);
            return true;
          }
        }
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  std::fprintf(stderr, "bench: %s\n",
               w.window == 0 ? "no window of the program" : "its window stays black");
  return false;
}

void StopProgram(Watched& w) {
  if (w.pid > 0) {
    kill(w.pid, SIGTERM);
    int status = 0;
    waitpid(w.pid, &status, 0);
  }
  if (w.display != nullptr) XCloseDisplay(w.display);
  w = Watched{};
}

void Key(const Watched& w, const char* key) {
  const std::string cmd = "xdotool key --window " + std::to_string(w.window) + " " + key;
  if (std::system(cmd.c_str()) != 0) std::fprintf(stderr, "bench: %s failed\n", cmd.c_str());
}

struct ProgramFigures {
  double firstFrame = 0, cpuPerKey = 0, peakMiB = 0, threads = 0;
};

bool MeasureProgram(ProgramFigures& f) {
  Watched w;
  if (!StartProgram(w, f.firstFrame)) {
    StopProgram(w);
    return false;
  }
  XRaiseWindow(w.display, w.window);
  XSetInputFocus(w.display, w.window, RevertToParent, CurrentTime);
  XSync(w.display, False);
  Settle(w.pid);
  Key(w, "Return");
  Settle(w.pid);
  Key(w, "Return");
  Settle(w.pid);
  std::vector<double> perKey;
  for (int i = 0; i < 24; ++i) {
    const long long before = ProcessCpuNs(w.pid);
    Key(w, i % 2 ? "Up" : "Down");
    Settle(w.pid);
    perKey.push_back((ProcessCpuNs(w.pid) - before) * 1e-9);
  }
  std::nth_element(perKey.begin(), perKey.begin() + perKey.size() / 2, perKey.end());
  f.cpuPerKey = perKey[perKey.size() / 2];
  f.threads = Threads(w.pid);
  f.peakMiB = StatusKb(w.pid, "VmHWM:") / 1024.0;
  StopProgram(w);
  return true;
}

void BM_ProgramInWindow(benchmark::State& state) {
  if (gProgram.empty() || !HaveDisplay()) {
    state.SkipWithError("needs --program PATH and a display");
    return;
  }
  ProgramFigures f;
  for (auto _ : state) {
    if (!MeasureProgram(f)) {
      state.SkipWithError("the program's window did not show");
      return;
    }
    state.SetIterationTime(f.cpuPerKey);
  }
  state.counters["first_frame_ms"] = f.firstFrame * 1e3;
  state.counters["peak_MiB"] = f.peakMiB;
  state.counters["threads"] = f.threads;
}
BENCHMARK(BM_ProgramInWindow)->UseManualTime()->Iterations(1);

// ---- the table of limits ----------------------------------------------------------

struct Figures {
  std::vector<double> times;  // seconds per iteration, one per repetition
  std::map<std::string, std::vector<double>> counters;
};

class Collector : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, Figures> runs;
  void ReportRuns(const std::vector<benchmark::BenchmarkReporter::Run>& report) override {
    ConsoleReporter::ReportRuns(report);
    for (const auto& r : report) {
      if (r.run_type != benchmark::BenchmarkReporter::Run::RT_Iteration || r.error_occurred)
        continue;
      Figures& run = runs[r.run_name.function_name];
      // The presents count the CPU time of the whole process (a renderer
      // may draw in threads of its own); the rest real time.
      const bool cpu = r.run_name.function_name.rfind("BM_PresentWindow", 0) == 0;
      const double t = (cpu ? r.GetAdjustedCPUTime() : r.GetAdjustedRealTime()) /
                       benchmark::GetTimeUnitMultiplier(r.time_unit);
      run.times.push_back(t);
      for (const auto& c : r.counters) run.counters[c.first].push_back(c.second.value);
    }
  }
};

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

std::string Ms(double s) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.4f ms", s * 1e3);
  return buf;
}

void PrintLimits(const Collector& c) {
  auto time = [&](const char* name) -> const std::vector<double>* {
    auto it = c.runs.find(name);
    return it == c.runs.end() || it->second.times.empty() ? nullptr : &it->second.times;
  };
  auto counter = [&](const char* name, const char* key) -> const std::vector<double>* {
    auto it = c.runs.find(name);
    if (it == c.runs.end()) return nullptr;
    auto k = it->second.counters.find(key);
    return k == it->second.counters.end() ? nullptr : &k->second;
  };
  auto spread = [](const std::vector<double>& v, double scale, const char* unit) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%.4g %s (%.4g-%.4g)", Median(v) * scale, unit,
                  *std::min_element(v.begin(), v.end()) * scale,
                  *std::max_element(v.begin(), v.end()) * scale);
    return std::string(buf);
  };
  std::printf("\n%-44s %-30s %-34s %s\n", "what", "median (lowest-highest)", "against",
              "limit: ratio");
  auto row = [&](const char* what, const std::vector<double>* v, double scale, const char* unit,
                 const std::string& against, double limit, const char* limitText) {
    if (v == nullptr) {
      std::printf("%-44s %s\n", what, "not measured");
      return;
    }
    const double m = Median(*v) * scale;
    std::printf("%-44s %-30s %-34s %s: %.2f%s\n", what, spread(*v, scale, unit).c_str(),
                against.c_str(), limitText, m / limit, m <= limit ? "" : "  NOT MET");
  };
  const auto* memset = time("BM_MemsetPage");
  const auto* copy2 = time("BM_CopyTwoPages");
  const auto* flood = time("BM_FloodWholePlane");
  const auto* opencv = time("BM_FloodWholePlaneOpenCv");
  const auto* bar = time("BM_BarWholePage");
  char buf[96];
  auto ratio = [&](const std::vector<double>* a, const std::vector<double>* b, const char* what) {
    if (a == nullptr || b == nullptr) return std::string("-");
    std::snprintf(buf, sizeof buf, "%.1fx %s", Median(*a) / Median(*b), what);
    return std::string(buf);
  };
  row("flood fill of the whole plane", flood, 1e3, "ms", ratio(flood, memset, "memset"), 0.15,
      "<= 0.15 ms");
  if (flood && opencv)
    row("flood fill against cv::floodFill", flood, 1.0 / Median(*opencv), "x OpenCV",
        "OpenCV " + Ms(Median(*opencv)), 0.5, "<= 0.5x OpenCV");
  if (bar && memset)
    row("a bar filling the whole page", bar, 1.0 / Median(*memset), "x memset",
        "memset " + Ms(Median(*memset)), 3.0, "<= 3x memset");
  row("an exercise screen drawn on both pages", time("BM_ExerciseScreenBothPages"), 1e3, "ms",
      ratio(time("BM_ExerciseScreenBothPages"), copy2, "two page copies"), 0.3, "<= 0.3 ms");
  row("a steering step, headless", time("BM_EventSteering"), 1e3, "ms", "", 0.1, "<= 0.1 ms");
  row("an editor key, headless", time("BM_EventEditorKeys"), 1e3, "ms", "", 0.1, "(info) 0.1 ms");
  row("a hatching click, headless", time("BM_EventHatchingClick"), 1e3, "ms", "", 0.3,
      "(info) 0.3 ms");
  row("a course page turn, headless", time("BM_EventCoursePageTurn"), 1e3, "ms", "", 0.3,
      "(info) 0.3 ms");
  row("a menu key, headless", time("BM_EventMenuKey"), 1e3, "ms", "", 0.1, "(info) 0.1 ms");
  row("a present in the window (menu key), CPU", time("BM_PresentWindowMenuKey"), 1e3, "ms", "",
      4.0, "(info) 4 ms");
  row("a present in the window (new screen), CPU", time("BM_PresentWindowNewScreen"), 1e3, "ms", "",
      4.0, "(info) 4 ms");
  row("one key in the window, whole process CPU", time("BM_ProgramInWindow"), 1e3, "ms", "", 4.0,
      "<= 4 ms");
  row("peak memory in the window", counter("BM_ProgramInWindow", "peak_MiB"), 1.0, "MiB", "", 40.0,
      "<= 40 MiB");
  row("threads in the window", counter("BM_ProgramInWindow", "threads"), 1.0, "", "", 1e9,
      "(info)");
  row("start to the title's first frame", counter("BM_ProgramInWindow", "first_frame_ms"), 1.0,
      "ms", "", 150.0, "<= 150 ms");
}

}  // namespace

int main(int argc, char** argv) {
  // Our own options first; the rest is Google Benchmark's.
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--program") == 0 && i + 1 < argc) {
      gProgram = argv[++i];
      continue;
    }
    rest.push_back(argv[i]);
  }
  int n = static_cast<int>(rest.size());
  benchmark::Initialize(&n, rest.data());
  Collector collector;
  benchmark::RunSpecifiedBenchmarks(&collector);
  PrintLimits(collector);
  benchmark::Shutdown();
  return 0;
}
