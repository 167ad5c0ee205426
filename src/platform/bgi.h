// The graphics, keyboard, pointer and device routines the screens call, in
// the style of the graphics library the program was designed for. Each acts
// on the bound platform (platform/platform.h), which the screens need not see.
//
// Colours are palette indices 0..15; coordinates are screen pixels, x to the
// right, y downwards, both ends of a line or bar included. Texts are UTF-8.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/backends/backend.h"
#include "platform/backends/keys.h"
#include "platform/devices/results/results.h"
#include "platform/gfx/image.h"

using platform::Image;
using platform::Point;

enum { CopyPut = 0, XorPut = 1 };
enum { EmptyFill = 0, SolidFill = 1, LtSlashFill = 3 };
enum { DefaultFont = 0, TriplexFont = 1, SmallFont = 2 };
enum { HorizDir = 0 };

// ---- graphics on and off ----
// The registration of the driver and of a font (SmallFont, TriplexFont)
// held in the program: 0 or more on success, a negative result code on
// failure, kept for GraphResult.
int RegisterDriver();
int RegisterFont(int font);
// The last result code, then reset to none.
int GraphResult();
std::string GraphErrorMsg(int code);
void InitGraph();
void CloseGraph();
// One line of text on the standard output (start-up failures).
void ConsoleLine(const std::string& text);

// ---- pages and palette ----
void SetActivePage(int page);
void SetVisualPage(int page);
// The page drawn on, and the page shown (0 or 1).
int GetActivePage();
int GetVisualPage();
void SetBkColor(int colour);
void SetRGBPalette(int reg, int r, int g, int b);
// A palette register's six-bit components, and the background colour, as
// set last (a screen drawn over another puts them back).
void GetRGBPalette(int reg, int& r, int& g, int& b);
int GetBkColor();

// ---- drawing state ----
void SetColor(int colour);
void SetFillStyle(int style, int colour);
void SetWriteMode(int mode);
void SetTextStyle(int font, int direction, int size);
void MoveTo(int x, int y);

// ---- drawing ----
void PutPixel(int x, int y, int colour);
int GetPixel(int x, int y);
void Line(int x1, int y1, int x2, int y2);
void Rectangle(int x1, int y1, int x2, int y2);
void Bar(int x1, int y1, int x2, int y2);
void Bar3D(int x1, int y1, int x2, int y2, int depth, bool top);
void FillPoly(const std::vector<Point>& points);
void FloodFill(int x, int y, int border);
void Ellipse(int x, int y, int start, int end, int xr, int yr);
void Arc(int x, int y, int start, int end, int r);
int ImageSize(int x1, int y1, int x2, int y2);
void GetImage(int x1, int y1, int x2, int y2, Image& image);
void PutImage(int x, int y, const Image& image);
void OutTextXY(int x, int y, const std::string& text);
void OutText(const std::string& text);
int TextWidth(const std::string& text);
// The characters of a UTF-8 text: each takes one cell of a fixed-width font.
int CharacterCount(const std::string& utf8);

// ---- keyboard ----
bool KeyPressed();
uint8_t ReadKey();
void FlushKeys();
// Says which keys the wait about to read takes (keys.h, kTakes... and
// kKeys...); the keys read are the same whoever offers them.
void OfferKeys(platform::keys::KeySet set);

// The keys the screens name.
using platform::keys::kBackspace;
using platform::keys::kEnter;
using platform::keys::kEsc;
using platform::keys::kScanCtrlLeft;
using platform::keys::kScanCtrlRight;
using platform::keys::kScanDown;
using platform::keys::kScanLeft;
using platform::keys::kScanRight;
using platform::keys::kScanUp;
using platform::keys::kSpace;
// The keys a wait takes.
using platform::keys::KeySet;
using platform::keys::kKeysAnswer;
using platform::keys::kKeysContinue;
using platform::keys::kKeysMenu;
using platform::keys::kKeysNone;
using platform::keys::kKeysNumber;
using platform::keys::kKeysSteer;
using platform::keys::kTakesCourse;
using platform::keys::kTakesCtrlArrows;
using platform::keys::kTakesEnter;
using platform::keys::kTakesEsc;
using platform::keys::kTakesHelp;
using platform::keys::kTakesLeftRight;
using platform::keys::kTakesPrint;
using platform::keys::kTakesSpace;
using platform::keys::kTakesUpDown;

// A key read in full: a character with scan 0, or an extended key as code 0
// and its scan code, so that a letter never passes for an arrow.
platform::KeyStroke ReadWholeKey();

// ---- pointer ----
void ShowPointer();
void HidePointer();
void ReadPointer(int& x, int& y);
void SetPointer(int x, int y);
void SetPointerRangeX(int lo, int hi);
void SetPointerRangeY(int lo, int hi);
void SetPointerPage(int page);
void StartPointerEvents();
void StopPointerEvents();
bool PointerPressed();
bool MousePresent();
// Blocks until a key waits or a press is kept (the program's only wait).
void WaitInput();
// Whether the run holds results the pupil has not yet seen on the final
// report, asked at every wait (a browser page asks before it is left); an
// empty function: none held.
void WatchUnseenResults(std::function<bool()> held);

// ---- devices ----
void Delay(int ms);
void Sound(int hz);
void NoSound();
int Random(int n);
void Randomize();
platform::LocalTime ClockNow();

// ---- printer ----
// Whether the printer answers ready (status bits 5 and 3 clear, 4 and 7 set).
bool PrinterReady();
// A printing opened under `title`, its lines (UTF-8, printed in code page
// 437) and its end; each false when the printer did not take it.
bool OpenPrinter(const std::string& title);
bool PrintLine(const std::string& text);
bool ClosePrinter();

// ---- words for a pupil who cannot see the screen ----
// What the screen shows now (lines separated by '\n', its heading first),
// replacing what was said before; and a change, said once.
void Describe(const std::string& text);
void Announce(const std::string& text);
// What the screen was last described as.
std::string CurrentDescription();

// ---- results ----
// What the pupil answers, for the results device of the run; without one,
// these do nothing (and ResumedResults is "").
bool KeepsResults();
// A question is put: the time the next answer takes counts from now.
void MarkQuestion();
// One judged answer; the platform stamps its date and the time it took.
void TellAnswer(platform::AnswerRecord answer);
// The score book as `source` gives it, handed to the device whenever it
// changed (an empty function: none).
void SetResultsSource(std::function<platform::ResultsSummary()> source);
// The encoded score book of the attempt the run goes on with ("" for a new one).
std::string ResumedResults();
// The book handed over a last time; with `completed`, the pupil left
// through the final report.
void EndResults(bool completed);

// ---- system-error trap ----
void InstallErrorTrap();
void LiftErrorTrap();
