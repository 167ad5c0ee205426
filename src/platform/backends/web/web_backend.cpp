// The browser backend, on emscripten.
//
// The program runs on the page's only thread. Its one blocking call,
// WaitEvent, gives the thread back to the browser: the wasm stack is put
// aside (Asyncify) until the next input event or the timeout resolves a
// promise, so a page waiting for the pupil runs no code at all. Input events
// are queued by the page's listeners and read by PollEvent.
//
// Choices worth knowing:
// - Characters come from keydown's `key`, which is what the keyboard layout
//   and the dead keys have made of the press (AZERTY "é", "^" then "e" as
//   "ê"); they go through the code page 437 table, and those it lacks are
//   dropped. Ctrl+letter and the system's shortcuts stay with the browser.
//   The other keys the program takes (kPageKeys) are known to the page by
//   name only, handed over at start; it queues their place in the list and
//   the program turns it into the key. They are kept from scrolling or
//   navigating; F12 gives its key, as in the window, rather than the
//   browser's developer tools.
// - F11 and Alt+Enter toggle full screen (as does the small button); in
//   full screen Esc is kept for the program where the browser allows it
//   (keyboard lock), since the pupil leaves every screen with it.
// - The page gives the canvas the largest 4:3 rectangle of the window that
//   its on-screen keypad leaves (one rule, web/rules.js, which its style
//   follows until the program starts); the canvas has as many pixels as the
//   screen shows there. As in the window, the 640×350 frame is first blown
//   up by whole factors (nearest pixel), then scaled to the canvas with
//   smoothing: sharp text without uneven rows. Only the rows that changed are sent to the page,
//   which does both steps on the GPU (WebGL) where it can, and on its 2D
//   canvas elsewhere (web/present.js). The frame itself is kept in
//   `vrWeb.frame`.
// - Browsers start sound only after a gesture: the first key or click opens
//   the audio; tones before it are silent.
// - The page's on-screen keypad (web/keypad.js), for pupils without a
//   keyboard, shows the keys the current wait takes (OfferKeys) and queues
//   its keys as the keyboard's: by name, or as characters; the system's
//   own keyboard types through a hidden text field, whose characters come
//   in from its input events as well as from keydown.
// - A printing becomes a hidden printable page, one sheet per 66 lines as on
//   a line printer, and the print dialog opens on it once the program waits.
// - Leaving the page (a reload, closing the tab, the back button) ends the
//   run as closing the window does. While the run holds results the pupil
//   has not yet seen on the final report, the page asks first
//   (beforeunload); once the program has ended it does not.
//
// The page side is web/page.js; its state lives in `window.vrWeb`, which
// the browser test also reads (frames, waits, events by type, printings).
#include "platform/backends/web/web_backend.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "platform/backends/keys.h"
#include "platform/devices/png_image.h"
#include "platform/gfx/cp437.h"

// ---- the page side ------------------------------------------------------------
// In web/page.js, linked with --js-library.

extern "C" {
void vr_web_start(const char* keyNames, const char* groups, const char* events,
                  const char* modifiers);
void vr_web_present(const uint8_t* indices, const uint8_t* paletteRgb, int paletteChanged,
                    int firstRow, int endRow);
int vr_web_poll(int* out);
void vr_web_wait(int timeoutMs);  // gives the thread back (Asyncify)
void vr_web_now(int* out);
void vr_web_tone(int hz);
void vr_web_cursor(int visible);
int vr_web_query(char* out, int size);  // the bytes the query takes, with its end
void vr_web_print(const char* title, const char* text);
void vr_web_ended(int status, const char* message);
void vr_web_describe(const char* text);  // web/a11y.js
void vr_web_announce(const char* text);
void vr_web_keys(unsigned set);  // in web/keypad.js
void vr_web_unseen(int held);
}

// In web/scorm.js, linked with --js-library.
extern "C" {
int vr_scorm_start();
int vr_scorm_get(const char* element, char* out, int size);
void vr_scorm_set(const char* element, const char* value);
void vr_scorm_commit();
void vr_scorm_finish(int normal);
}

// ---- the program side ---------------------------------------------------------

namespace platform {
namespace {

// The keys the page takes, by keydown's `key`, and what each gives: plain,
// with Ctrl, with Shift (an empty stroke: as plain; Shift goes first). The
// other keys give their character, or stay with the browser.
struct PageKey {
  const char* name;
  KeyStroke plain;
  KeyStroke withCtrl;
  KeyStroke withShift;
};

using keys::Char;
using keys::Extended;

constexpr PageKey kPageKeys[] = {
    {"Enter", Char(keys::kEnter), {}, {}},
    {"Escape", Char(keys::kEsc), {}, {}},
    {"Backspace", Char(keys::kBackspace), {}, {}},
    {"Tab", Char(keys::kTab), {}, Extended(keys::kScanShiftTab)},
    {"ArrowUp", Extended(keys::kScanUp), {}, {}},
    {"ArrowDown", Extended(keys::kScanDown), {}, {}},
    {"ArrowLeft", Extended(keys::kScanLeft), Extended(keys::kScanCtrlLeft), {}},
    {"ArrowRight", Extended(keys::kScanRight), Extended(keys::kScanCtrlRight), {}},
    {"Home", Extended(keys::kScanHome), Extended(keys::kScanCtrlHome), {}},
    {"End", Extended(keys::kScanEnd), Extended(keys::kScanCtrlEnd), {}},
    {"PageUp", Extended(keys::kScanPgUp), Extended(keys::kScanCtrlPgUp), {}},
    {"PageDown", Extended(keys::kScanPgDn), Extended(keys::kScanCtrlPgDn), {}},
    {"Insert", Extended(keys::kScanIns), {}, {}},
    {"Delete", Extended(keys::kScanDel), {}, {}},
    {"F1", Extended(keys::kScanF1 + 0), {}, {}},
    {"F2", Extended(keys::kScanF1 + 1), {}, {}},
    {"F3", Extended(keys::kScanF1 + 2), {}, {}},
    {"F4", Extended(keys::kScanF1 + 3), {}, {}},
    {"F5", Extended(keys::kScanF1 + 4), {}, {}},
    {"F6", Extended(keys::kScanF1 + 5), {}, {}},
    {"F7", Extended(keys::kScanF1 + 6), {}, {}},
    {"F8", Extended(keys::kScanF1 + 7), {}, {}},
    {"F9", Extended(keys::kScanF1 + 8), {}, {}},
    {"F10", Extended(keys::kScanF1 + 9), {}, {}},
    {"F12", Extended(keys::kScanF12), {}, {}},
};

// The names of kPageKeys for the page, separated by spaces.
std::string PageKeyNames() {
  std::string names;
  for (const PageKey& k : kPageKeys) {
    if (!names.empty()) names += ' ';
    names += k.name;
  }
  return names;
}

// The modifiers the page queues with a key, as bits.
constexpr int kPageCtrl = 1;
constexpr int kPageShift = 2;

// A number of the program's that the page is handed at start by the name it
// knows it by, so that the page holds no copy of it.
struct PageNumber {
  const char* name;
  unsigned number;
};

// The groups of keys a wait takes, by the names of web/keypad.js's table.
constexpr PageNumber kPageGroups[] = {
    {"enter", keys::kTakesEnter},         {"esc", keys::kTakesEsc},
    {"space", keys::kTakesSpace},         {"digits", keys::kTakesDigits},
    {"equation", keys::kTakesEquation},   {"updown", keys::kTakesUpDown},
    {"leftright", keys::kTakesLeftRight}, {"ctrlarrows", keys::kTakesCtrlArrows},
    {"signs", keys::kTakesSigns},         {"print", keys::kTakesPrint},
    {"course", keys::kTakesCourse},       {"point", keys::kTakesPoint},
    {"help", keys::kTakesHelp},
};

// The types of the events the page queues (PollEvent reads them back).
constexpr PageNumber kPageEvents[] = {
    {"key", InputEvent::kKey},
    {"move", InputEvent::kMouseMove},
    {"press", InputEvent::kMouseDown},
    {"quit", InputEvent::kQuit},
};

constexpr PageNumber kPageModifiers[] = {{"ctrl", kPageCtrl}, {"shift", kPageShift}};

// A table of numbers for the page: "name=number", separated by spaces.
template <size_t N>
std::string PageNumbers(const PageNumber (&table)[N]) {
  std::string text;
  for (const PageNumber& n : table) {
    if (!text.empty()) text += ' ';
    text += n.name;
    text += '=';
    text += std::to_string(n.number);
  }
  return text;
}

// The key of the page's key number `place` (from 1) with `modifiers`; an
// empty stroke for a number out of the table.
KeyStroke PageKeyStroke(int place, int modifiers) {
  constexpr int kCount = static_cast<int>(sizeof kPageKeys / sizeof kPageKeys[0]);
  if (place < 1 || place > kCount) return KeyStroke{};
  const PageKey& k = kPageKeys[place - 1];
  if ((modifiers & kPageShift) != 0 && k.withShift != KeyStroke{}) return k.withShift;
  if ((modifiers & kPageCtrl) != 0 && k.withCtrl != KeyStroke{}) return k.withCtrl;
  return k.plain;
}

class WebBackend final : public Backend {
 public:
  WebBackend() {
    vr_web_start(PageKeyNames().c_str(), PageNumbers(kPageGroups).c_str(),
                 PageNumbers(kPageEvents).c_str(), PageNumbers(kPageModifiers).c_str());
    start_ = emscripten_get_now();
  }

  // Only the rows that changed since the last frame are sent to the page
  // (all of them when the palette changed), as colour indices, with the
  // palette as 16 RGB triples: the page turns them into colours itself, on
  // the GPU where it can. A frame with no change is not sent.
  void Present(const uint8_t* indices, const Rgb palette[16]) override {
    const size_t width = kScreenWidth;
    int first = 0, end = kScreenHeight;
    const bool newPalette = shown_.empty() || !std::equal(palette, palette + 16, palette_, SameRgb);
    if (newPalette) {
      shown_.assign(indices, indices + width * kScreenHeight);
      std::copy(palette, palette + 16, palette_);
      for (int i = 0; i < 16; ++i) {
        paletteRgb_[i * 3] = palette[i].r;
        paletteRgb_[i * 3 + 1] = palette[i].g;
        paletteRgb_[i * 3 + 2] = palette[i].b;
      }
    } else {
      while (first < end && std::equal(indices + first * width, indices + (first + 1) * width,
                                       &shown_[first * width])) {
        ++first;
      }
      while (end > first && std::equal(indices + (end - 1) * width, indices + end * width,
                                       &shown_[(end - 1) * width])) {
        --end;
      }
      if (first == end) return;
      std::copy(indices + first * width, indices + end * width, &shown_[first * width]);
    }
    vr_web_present(shown_.data(), paletteRgb_, newPalette ? 1 : 0, first, end);
  }

  bool PollEvent(InputEvent& event) override {
    int v[6];
    while (vr_web_poll(v) != 0) {
      InputEvent ev;
      ev.type = static_cast<InputEvent::Type>(v[0]);
      switch (ev.type) {
        case InputEvent::kKey:
          if (v[2] != 0) {
            const KeyStroke k = PageKeyStroke(v[2], v[3]);
            if (k == KeyStroke{}) continue;
            ev.code = k.code;
            ev.scan = k.scan;
          } else {
            // The screen font's graphic characters (below 32 and 127) would
            // read as control keys: dropped, as are characters it lacks.
            const int c = UnicodeToCp437(static_cast<char32_t>(v[1]));
            if (c < 32 || c == 127 || c > 255) continue;
            ev.code = static_cast<uint8_t>(c);
          }
          break;
        case InputEvent::kMouseMove:
        case InputEvent::kMouseDown:
          ev.x = v[4];
          ev.y = v[5];
          break;
        case InputEvent::kQuit:
          break;
        default:
          continue;
      }
      event = ev;
      return true;
    }
    return false;
  }

  void WaitEvent(int timeoutMs) override { vr_web_wait(timeoutMs); }

  uint32_t NowMs() override { return static_cast<uint32_t>(emscripten_get_now() - start_); }

  LocalTime Now() override {
    int v[8];
    vr_web_now(v);
    return LocalTime{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]};
  }

  void Tone(int hz) override { vr_web_tone(hz > 0 ? hz : 0); }

  void ShowPointer(bool visible) override { vr_web_cursor(visible ? 1 : 0); }

  // The screen's words, for the pupil's screen reader.
  void Describe(const std::string& text) override { vr_web_describe(text.c_str()); }
  void Announce(const std::string& text) override { vr_web_announce(text.c_str()); }

  // A page cannot move the system pointer.
  void MovePointer(int, int) override {}

  // The on-screen keypad shows the keys of the current wait.
  void OfferKeys(keys::KeySet set) override { vr_web_keys(set); }
  void UnseenResults(bool held) override { vr_web_unseen(held ? 1 : 0); }

 private:
  static bool SameRgb(const Rgb& a, const Rgb& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

  std::vector<uint8_t> shown_;  // the indices last sent, empty before the first frame
  Rgb palette_[16] = {};
  uint8_t paletteRgb_[16 * 3] = {};  // palette_ as the page takes it
  double start_ = 0;
};

class WebPrinter final : public GatheringPrinter {
 public:
  // The print dialog is always there to take a printing.
  bool Ready() override { return true; }

 private:
  bool Deliver(const std::string& title, const std::string& text) override {
    vr_web_print(title.c_str(), text.c_str());
    return true;
  }
};

// The SCORM API the page found, its errors told by the page.
class WebLearningPlatform final : public LearningPlatformLink {
 public:
  explicit WebLearningPlatform(Edition edition) : edition_(edition) {}
  Edition edition() const override { return edition_; }
  std::string Get(const std::string& element) override {
    std::vector<char> value(512);
    const int length = vr_scorm_get(element.c_str(), value.data(), static_cast<int>(value.size()));
    if (length >= static_cast<int>(value.size())) {
      value.resize(static_cast<size_t>(length) + 1);
      vr_scorm_get(element.c_str(), value.data(), static_cast<int>(value.size()));
    }
    return value.data();
  }
  void Set(const std::string& element, const std::string& value) override {
    vr_scorm_set(element.c_str(), value.c_str());
  }
  void Commit() override { vr_scorm_commit(); }
  void FinishNormally() override { vr_scorm_finish(1); }

 private:
  Edition edition_;
};

}  // namespace

std::unique_ptr<LearningPlatformLink> FindLearningPlatform() {
  switch (vr_scorm_start()) {
    case 1:
      return std::make_unique<WebLearningPlatform>(LearningPlatformLink::Edition::kScorm12);
    case 2:
      return std::make_unique<WebLearningPlatform>(LearningPlatformLink::Edition::kScorm2004);
    default:
      return nullptr;
  }
}

std::unique_ptr<Backend> CreateWebBackend() { return std::make_unique<WebBackend>(); }

std::unique_ptr<PrinterDevice> CreateWebPrinter() { return std::make_unique<WebPrinter>(); }

std::vector<std::string> WebPageArguments() {
  // The length first, then the query itself: an address of any length is
  // read whole, never cut where a setting would lose its value.
  std::vector<char> buf(static_cast<size_t>(std::max(vr_web_query(nullptr, 0), 1)), '\0');
  vr_web_query(buf.data(), static_cast<int>(buf.size()));
  std::string query(buf.data());
  std::vector<std::string> args{"vuridi-rezuruz"};
  if (!query.empty() && query[0] == '?') query.erase(0, 1);
  size_t start = 0;
  while (start <= query.size()) {
    size_t end = query.find('&', start);
    if (end == std::string::npos) end = query.size();
    const std::string item = query.substr(start, end - start);
    start = end + 1;
    if (item.empty()) continue;
    const size_t eq = item.find('=');
    const std::string name = item.substr(0, eq);
    const std::string value = eq == std::string::npos ? "" : item.substr(eq + 1);
    if (name == "seed") {
      args.push_back("--seed");
      args.push_back(value);
    } else if (name == "no-mouse") {
      args.push_back("--no-mouse");
    } else {
      std::cerr << "vuridi-rezuruz: " << name
                << " n'est pas un réglage de la page (seed=N, no-mouse)\n";
    }
  }
  return args;
}

void WebProgramEnded(int status, const std::string& message) {
  vr_scorm_finish(0);
  vr_web_ended(status, message.c_str());
}

// Pictures of the screen are a feature of headless runs, which the page does
// not offer; nothing calls these in the browser.
bool WritePng(const std::string&, const uint8_t*, const Rgb*, int, int, std::string& error) {
  error = "les images PNG ne sont pas faites dans le navigateur";
  return false;
}

bool ReadPng(const std::string&, std::vector<Rgb>&, int&, int&) { return false; }

}  // namespace platform
