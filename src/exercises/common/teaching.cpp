/*
 * Writes, wraps and speaks teaching texts, and shows them as notes laid over the exercise. A Note
 * saves the strip it covers when built and puts it back when destroyed, so its scope is the time
 * it stays visible. HintSteps builds on this: ShowNext opens a Note on the current hint, counts it
 * and waits for a key or a press. The text colour set with SetTeachingInk is shared by the help
 * tab and the diagnosis notes.
 */
#include "exercises/common/teaching.h"

#include <algorithm>

#include "plane/spoken.h"

namespace {

// The tab of the help key over the right cell of the bottom bar.
constexpr int kTabLeft = 500, kTabTop = 317, kTabRight = 634, kTabBottom = 330;

// A note: margins, and the 8x8 font's line step.
constexpr int kNoteLeft = 6, kNoteRight = 633;
constexpr int kNoteBottom = 314;  // just above the help tab
constexpr int kNoteTop = 64;      // under the boxes of the top corners
constexpr int kLineStep = 10;
constexpr int kPad = 4;

constexpr const char* kDelta = "\xCE\x94";  // Δ in UTF-8

int ink = 0;  // the black of the texts

}  // namespace

void SetTeachingInk(int colour) { ink = colour; }

// Uses the colour in force and assumes the 8x8 font at size 1. "Δ = 9" at x = 16 draws the
// triangle at 16 and writes " = 9" from 24.
void WriteTeachingText(int x, int y, const std::string& text) {
  size_t at = 0;
  for (;;) {
    const size_t delta = text.find(kDelta, at);
    const std::string piece = text.substr(at, delta == std::string::npos ? delta : delta - at);
    if (!piece.empty()) OutTextXY(x, y, piece);
    x += 8 * CharacterCount(piece);
    if (delta == std::string::npos) return;
    // The triangle in the 8x8 cell, its base on the letters' line.
    Line(x + 3, y, x, y + 6);
    Line(x + 3, y, x + 6, y + 6);
    Line(x, y + 6, x + 6, y + 6);
    x += 8;
    // Δ takes two bytes in UTF-8.
    at = delta + 2;
  }
}

std::string SpokenTeaching(const std::string& text) {
  std::string out;
  size_t at = 0;
  for (;;) {
    const size_t delta = text.find(kDelta, at);
    out += text.substr(at, delta == std::string::npos ? delta : delta - at);
    if (delta == std::string::npos) break;
    // The letter becomes a word before SpokenText reads the rest; the blank keeps it apart from
    // what follows.
    out += "delta ";
    at = delta + 2;
  }
  return SpokenText(out);
}

void DrawHelpTab(HelpKind kind) {
  SetWriteMode(CopyPut);
  SetFillStyle(SolidFill, 15);
  Bar(kTabLeft, kTabTop, kTabRight, kTabBottom);
  SetColor(ink);
  Rectangle(kTabLeft, kTabTop, kTabRight, kTabBottom);
  SetTextStyle(DefaultFont, HorizDir, 1);
  OutTextXY(kTabLeft + 4, kTabTop + 3,
            kind == HelpKind::kHint ? kHintTabText : kExplanationTabText);
}

const char* SpokenHelpKey(HelpKind kind) {
  return kind == HelpKind::kHint ? "F1 : indice." : "F1 : explication de la correction.";
}

// Breaks at blanks outside braces, so "{6 - 2|4}" stays one word, and runs of blanks shrink to
// one. Widths come from `cells`, not from the string's length. A word wider than `columns` is kept
// whole on a line of its own. An empty text gives no lines.
std::vector<std::string> WrapText(const std::string& text, int columns,
                                  int (*cells)(const std::string& word)) {
  std::vector<std::string> lines;
  std::string line, word;
  int lineCells = 0;
  int depth = 0;  // inside the braces of a fraction
  auto flushWord = [&] {
    if (word.empty()) return;
    const int wordCells = cells(word);
    // The 1 is the blank before the word: in 10 columns "abcd efgh" takes 9, and "ij" would need
    // 12, so it starts a new line.
    if (!line.empty() && lineCells + 1 + wordCells > columns) {
      lines.push_back(line);
      line.clear();
      lineCells = 0;
    }
    if (!line.empty()) {
      line += ' ';
      ++lineCells;
    }
    line += word;
    lineCells += wordCells;
    word.clear();
  };
  for (const char c : text) {
    if (c == '{') ++depth;
    if (c == '}' && depth > 0) --depth;
    if (c == ' ' && depth == 0) {
      flushWord();
    } else if (c == '\n') {
      flushWord();
      // Pushed even when empty, so two breaks in a row leave a blank line; one at the very end
      // adds nothing.
      lines.push_back(line);
      line.clear();
      lineCells = 0;
    } else {
      word += c;
    }
  }
  flushWord();
  if (!line.empty()) lines.push_back(line);
  return lines;
}

Note::Note(const std::string& text, NoteKind kind, NotePlace place, const std::string& said)
    : page_(GetActivePage()) {
  std::vector<std::string> lines = WrapText(text, kNoteColumns);
  if (lines.size() > static_cast<size_t>(kNoteLines)) {
    lines.resize(kNoteLines);
    std::string& last = lines.back();
    // Whole words are dropped until the three dots fit; a last line without a blank is emptied.
    while (CharacterCount(last) + 3 > kNoteColumns && !last.empty()) {
      const size_t blank = last.rfind(' ');
      last.resize(blank == std::string::npos ? 0 : blank);
    }
    last += "...";
  }
  // An empty text still gets a box one line high.
  const int count = std::max<int>(1, static_cast<int>(lines.size()));
  // Three lines make 36 rows: 278 to 314 at the bottom, 64 to 100 at the top.
  const int height = count * kLineStep + 2 * kPad - 2;
  left_ = kNoteLeft;
  right_ = kNoteRight;
  if (place == NotePlace::kBottom) {
    bottom_ = kNoteBottom;
    top_ = bottom_ - height;
  } else {
    top_ = kNoteTop;
    bottom_ = top_ + height;
  }
  // Drawn where the pupil looks: on the page shown.
  SetActivePage(GetVisualPage());
  // The strip must be saved before the box is painted over it.
  GetImage(left_, top_, right_, bottom_, under_);
  SetWriteMode(CopyPut);
  SetFillStyle(SolidFill, 15);
  Bar(left_, top_, right_, bottom_);
  const int edge = kind == NoteKind::kDiagnosis ? 12 : 1;
  SetColor(edge);
  Rectangle(left_, top_, right_, bottom_);
  Rectangle(left_ + 1, top_ + 1, right_ - 1, bottom_ - 1);
  SetTextStyle(DefaultFont, HorizDir, 1);
  SetColor(kind == NoteKind::kDiagnosis ? ink : 1);
  for (int i = 0; i < static_cast<int>(lines.size()); ++i)
    WriteTeachingText(left_ + kPad + 2, top_ + kPad + i * kLineStep, lines[static_cast<size_t>(i)]);
  SetActivePage(page_);
  // The whole text is spoken, even where the box had to cut it.
  Announce(said.empty() ? SpokenTeaching(text) : said);
}

// The strip goes back to the page shown now, so the pages must not be flipped while a note is
// open, and overlapping notes must close in reverse order.
Note::~Note() {
  const int drawing = GetActivePage();
  SetActivePage(GetVisualPage());
  SetWriteMode(CopyPut);
  PutImage(left_, top_, under_);
  SetActivePage(drawing);
}

platform::KeyStroke ReadKeyOrHelp(KeySet offered, const std::function<void()>& help) {
  for (;;) {
    // Offered again on each turn, as `help` may read keys of its own. Without `help`, F1 is
    // returned like any other key.
    OfferKeys(offered | (help ? kTakesHelp : kKeysNone));
    const platform::KeyStroke key = ReadWholeKey();
    if (!help || !IsHelpKey(key)) return key;
    help();
  }
}

bool WaitKeyOrPressWaiting() {
  for (;;) {
    // A waiting key is tested first, so it wins over a press: false for a key, true for a press.
    if (KeyPressed()) return false;
    if (PointerPressed()) return true;
    WaitInput();
  }
}

HintSteps::HintSteps(std::vector<std::string> steps, std::vector<std::string> said)
    : steps_(std::move(steps)), said_(std::move(said)) {}

// Stays on the last hint once they are used up: with three steps, shown_ = 3 still gives index 2.
// Without steps it gives -1, so callers test for that first.
int HintSteps::NextIndex() const { return std::min(shown_, static_cast<int>(steps_.size()) - 1); }

std::string HintSteps::NextText() const {
  if (steps_.empty()) return "";
  const int i = NextIndex();
  return "Indice " + std::to_string(i + 1) + " sur " + std::to_string(steps_.size()) + " : " +
         steps_[static_cast<size_t>(i)];
}

std::string HintSteps::NextSaid() const {
  if (steps_.empty()) return "";
  const size_t i = static_cast<size_t>(NextIndex());
  const std::string step =
      i < said_.size() && !said_[i].empty() ? said_[i] : SpokenTeaching(steps_[i]);
  return "Indice " + std::to_string(i + 1) + " sur " + std::to_string(steps_.size()) + " : " + step;
}

bool HintSteps::ShowNext(ScoreRow& row, NotePlace place) {
  if (steps_.empty()) return false;
  // Built before shown_ moves on, so the text and its number are those of the current hint. The
  // note stays open until the wait below returns.
  const Note note(NextText(), NoteKind::kHint, place, NextSaid());
  ++shown_;
  // A repeat of the last hint counts too.
  ++sinceAnswer_;
  CountHint(row);
  return WaitKeyOrPressWaiting();
}

// Reading resets the count, so call it once per answer: a second call gives 0.
int HintSteps::TakeForAnswer() {
  const int n = sinceAnswer_;
  sinceAnswer_ = 0;
  return n;
}
