/*
 * Gives the program plain free functions for graphics, keyboard, pointer, sound, clock, printer
 * and results, nearly all of them one-line calls into the current platform object or its graphics
 * member. No state is kept here: drawing settings, input and the open printing live behind those
 * calls. A few functions do a little work of their own, such as splitting a colour into its parts,
 * counting UTF-8 characters, joining a two-byte key and judging the printer's status bits.
 */
#include "platform/bgi.h"

#include <utility>

#include "platform/platform.h"

namespace {

// Looked up at every call and not held in a static, so a call goes to whichever platform is
// current at that moment.
platform::Platform& Bound() { return platform::CurrentPlatform(); }
platform::Graphics& Gfx() { return Bound().graphics; }

// Status bits of the printer port.
constexpr int kIoError = 0x08;
constexpr int kSelected = 0x10;
constexpr int kOutOfPaper = 0x20;
// Set when the printer is free, so PrinterReady wants this bit on, where the two fault bits above
// must be off.
constexpr int kNotBusy = 0x80;

}  // namespace

// ---- graphics on and off ----
int RegisterDriver() { return Bound().RegisterDriver(); }
int RegisterFont(int font) { return Bound().RegisterFont(font); }
int GraphResult() { return Bound().GraphResult(); }
// A static function of Platform, so no current platform is looked up for it.
std::string GraphErrorMsg(int code) { return platform::Platform::GraphErrorMsg(code); }
void InitGraph() { Bound().InitGraph(); }
void CloseGraph() { Bound().CloseGraph(); }
void ConsoleLine(const std::string& text) { Bound().ConsoleLine(text); }

// ---- pages and palette ----
void SetActivePage(int page) { Gfx().SetActivePage(page); }
void SetVisualPage(int page) { Gfx().SetVisualPage(page); }
int GetActivePage() { return Gfx().ActivePage(); }
int GetVisualPage() { return Gfx().VisualPage(); }
void SetBkColor(int colour) { Gfx().SetBkColor(colour); }
void SetRGBPalette(int reg, int r, int g, int b) { Gfx().SetRGBPalette(reg, r, g, b); }
// The register is fetched once, so the three parts belong to the same colour. They are handed out
// as Rgb holds them, with no scaling here.
void GetRGBPalette(int reg, int& r, int& g, int& b) {
  const platform::Rgb c = Gfx().Register(reg);
  r = c.r;
  g = c.g;
  b = c.b;
}
int GetBkColor() { return Gfx().BkColor(); }

// ---- drawing state ----
void SetColor(int colour) { Gfx().SetColor(colour); }
void SetFillStyle(int style, int colour) { Gfx().SetFillStyle(style, colour); }
void SetWriteMode(int mode) { Gfx().SetWriteMode(mode); }
void SetTextStyle(int font, int direction, int size) { Gfx().SetTextStyle(font, direction, size); }
void MoveTo(int x, int y) { Gfx().MoveTo(x, y); }

// ---- drawing ----
void PutPixel(int x, int y, int colour) { Gfx().PutPixel(x, y, colour); }
int GetPixel(int x, int y) { return Gfx().GetPixel(x, y); }
void Line(int x1, int y1, int x2, int y2) { Gfx().Line(x1, y1, x2, y2); }
void Rectangle(int x1, int y1, int x2, int y2) { Gfx().Rectangle(x1, y1, x2, y2); }
void Bar(int x1, int y1, int x2, int y2) { Gfx().Bar(x1, y1, x2, y2); }
void Bar3D(int x1, int y1, int x2, int y2, int depth, bool top) {
  Gfx().Bar3D(x1, y1, x2, y2, depth, top);
}
void FillPoly(const std::vector<Point>& points) { Gfx().FillPoly(points); }
void FloodFill(int x, int y, int border) { Gfx().FloodFill(x, y, border); }
void Ellipse(int x, int y, int start, int end, int xr, int yr) {
  Gfx().Ellipse(x, y, start, end, xr, yr);
}
void Arc(int x, int y, int start, int end, int r) { Gfx().Arc(x, y, start, end, r); }
// Also static: the size is worked out from the corners without going through the current platform.
int ImageSize(int x1, int y1, int x2, int y2) {
  return platform::Graphics::ImageSize(x1, y1, x2, y2);
}
void GetImage(int x1, int y1, int x2, int y2, Image& image) {
  Gfx().GetImage(x1, y1, x2, y2, image);
}
void PutImage(int x, int y, const Image& image) { Gfx().PutImage(x, y, image); }
void OutTextXY(int x, int y, const std::string& text) { Gfx().OutTextXY(x, y, text); }
void OutText(const std::string& text) { Gfx().OutText(text); }
int TextWidth(const std::string& text) { return Gfx().TextWidth(text); }
// Counts code points, not bytes, by skipping UTF-8 continuation bytes (top bits 10). "é" is C3 A9:
// C3 & C0 gives C0 and counts, A9 & C0 gives 80 and does not, so the result is 1. An empty string
// gives 0, and a separate combining accent counts as one more.
int CharacterCount(const std::string& utf8) {
  int n = 0;
  for (const char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

// ---- keyboard ----
bool KeyPressed() { return Bound().KeyPressed(); }
uint8_t ReadKey() { return Bound().ReadKey(); }
void FlushKeys() { Bound().FlushKeys(); }
void OfferKeys(platform::keys::KeySet set) { Bound().OfferKeys(set); }

// A zero code announces an extended key whose scan code follows as a second byte. Up arrow comes
// as 0 then 72; without the second read, that 72 would be taken next time for the letter H. For an
// ordinary key, scan keeps its default.
platform::KeyStroke ReadWholeKey() {
  platform::KeyStroke key;
  key.code = ReadKey();
  if (key.code == 0) key.scan = ReadKey();
  return key;
}

// ---- pointer ----
void ShowPointer() { Bound().ShowPointer(); }
void HidePointer() { Bound().HidePointer(); }
void ReadPointer(int& x, int& y) { Bound().PointerPosition(x, y); }
void SetPointer(int x, int y) { Bound().SetPointerPosition(x, y); }
void SetPointerRangeX(int lo, int hi) { Bound().SetPointerRangeX(lo, hi); }
void SetPointerRangeY(int lo, int hi) { Bound().SetPointerRangeY(lo, hi); }
void SetPointerPage(int page) { Bound().SetPointerPage(page); }
void StartPointerEvents() { Bound().StartPointerEvents(); }
void StopPointerEvents() { Bound().StopPointerEvents(); }
bool PointerPressed() { return Bound().NextPointerPress(); }
bool MousePresent() { return Bound().MousePresent(); }
void WaitInput() { Bound().WaitInput(); }
// The callback is handed over for later use, so whatever it captures by reference must outlive the
// platform's use of it.
void WatchUnseenResults(std::function<bool()> held) { Bound().WatchUnseenResults(std::move(held)); }

// ---- devices ----
void Delay(int ms) { Bound().Delay(ms); }
void Sound(int hz) { Bound().Sound(hz); }
void NoSound() { Bound().NoSound(); }
int Random(int n) { return Bound().Random(n); }
void Randomize() { Bound().Randomize(); }
platform::LocalTime ClockNow() { return Bound().Clock(); }

// ---- printer ----
bool PrinterReady() {
  // Read once, so all the tests judge the same moment. 0x90 (selected, not busy) is ready; 0xB0
  // adds out of paper and 0x10 lacks not busy, so both give false. A status of 0 is not ready
  // either.
  const int status = Bound().PrinterStatus();
  return (status & (kOutOfPaper | kIoError)) == 0 && (status & kSelected) != 0 &&
         (status & kNotBusy) != 0;
}
bool OpenPrinter(const std::string& title) { return Bound().PrinterOpen(title); }
bool PrintLine(const std::string& text) { return Bound().PrinterWriteLine(text); }
bool ClosePrinter() { return Bound().PrinterClose(); }

// ---- words for a pupil who cannot see the screen ----
void Describe(const std::string& text) { Bound().Describe(text); }
void Announce(const std::string& text) { Bound().Announce(text); }
std::string CurrentDescription() { return Bound().Description(); }

// ---- results ----
bool KeepsResults() { return Bound().KeepsResults(); }
void MarkQuestion() { Bound().MarkQuestion(); }
void TellAnswer(platform::AnswerRecord answer) { Bound().TellAnswer(std::move(answer)); }
// Takes a function and not a finished summary, so the figures can be worked out when they are
// asked for.
void SetResultsSource(std::function<platform::ResultsSummary()> source) {
  Bound().SetResultsSource(std::move(source));
}
std::string ResumedResults() { return Bound().ResumedResults(); }
void EndResults(bool completed) { Bound().EndResults(completed); }

// ---- system-error trap ----
void InstallErrorTrap() { Bound().InstallErrorTrap(); }
void LiftErrorTrap() { Bound().LiftErrorTrap(); }
