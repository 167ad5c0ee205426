// What the exercises teach beside their verdicts: a note that says what went
// wrong with a wrong answer, hints given one step at a time while tries
// remain, and the F1 key that asks for a hint or, once the exercise is over,
// for the worked correction (correction.h). A hint is no try: it counts in
// the score book's hints, never in its attempts.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/bgi.h"
#include "results/scorebook.h"

// F1, read whole: a hint while tries remain, the correction afterwards.
inline constexpr uint8_t kScanHelp = platform::keys::kScanF1;
inline bool IsHelpKey(platform::KeyStroke key) { return key.code == 0 && key.scan == kScanHelp; }

// What F1 gives at this moment of an exercise.
enum class HelpKind : uint8_t { kHint, kExplanation };

// "F1 : Indice" or "F1 : Explication", on a tab over the right end of the
// bottom bar (x 500..634, y 317..330), in copy mode, on the drawing page.
// Drawn with the bar, it repairs itself whenever the bar is redrawn.
// Leaves the 8x8 font at size 1, the colour of the ink (SetTeachingInk, 0
// unless changed) and the white fill.
void DrawHelpTab(HelpKind kind);
inline constexpr const char* kHintTabText = "F1 : Indice";
inline constexpr const char* kExplanationTabText = "F1 : Explication";
// The colour index of the black texts of the notes and of the help tab: 0,
// unless the screen's background colour (SetBkColor) shows index 0 in
// another colour and another index is black there. Kept until changed.
void SetTeachingInk(int colour);
// The key named in words, for a screen's key help: "F1 : indice.".
const char* SpokenHelpKey(HelpKind kind);

// Where a note goes: over the bottom rows of the plane, just above the help
// tab of the bar,
// or under the boxes of the top corners.
enum class NotePlace : uint8_t { kBottom, kTop };

// What a note says: what went wrong (outlined in red), or a hint (in blue).
enum class NoteKind : uint8_t { kDiagnosis, kHint };

// The widest line of a note, in characters of the 8x8 font, and its most
// lines; a longer text is cut at a word and ended with "...".
inline constexpr int kNoteColumns = 76;
inline constexpr int kNoteLines = 4;

// A text in the 8x8 font at size 1 in the colour in force, as OutTextXY
// writes it, but that draws the Greek capital delta of "Δy" (which code page
// 437 lacks) as a small triangle in its cell. The words of such a text say
// it "delta" (SpokenTeaching).
void WriteTeachingText(int x, int y, const std::string& text);
std::string SpokenTeaching(const std::string& text);

// A text broken at blanks into lines of at most `columns` cells, and at
// each line end; `cells` gives the cells of a word (its characters unless
// told). A stacked fraction "{a|b}" of a correction (correction.h) is one
// word, whatever blanks it holds.
std::vector<std::string> WrapText(const std::string& text, int columns,
                                  int (*cells)(const std::string& word) = CharacterCount);

// A note shown on the page being shown, the screen under it kept and put
// back when the note is dropped (the drawing page and the drawing state
// otherwise untouched but for the fill, the colour and the 8x8 font at size
// 1). `said` is announced; empty, the text itself is.
class Note {
 public:
  Note(const std::string& text, NoteKind kind, NotePlace place = NotePlace::kBottom,
       const std::string& said = "");
  ~Note();
  Note(const Note&) = delete;
  Note& operator=(const Note&) = delete;

  // The rectangle the note covers.
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Right() const { return right_; }
  int Bottom() const { return bottom_; }

 private:
  int page_;
  int left_, top_, right_, bottom_;
  Image under_;
};

// The next key, read in full, at a wait that takes `offered`: each F1
// meanwhile calls `help` (the next hint, or the worked correction) and the
// wait goes on. With no `help`, F1 is returned as any key; F1 is offered
// when there is a help (or when `offered` names it).
platform::KeyStroke ReadKeyOrHelp(KeySet offered, const std::function<void()>& help);

// Blocks until a key waits (left unread) or a press of the pointer is kept
// (taken); true for a press.
bool WaitKeyOrPressWaiting();

// The steps of an exercise's method that its hints give, in order, never
// the final answer: each F1 shows the next one (the last again once all are
// shown). `said` holds the steps in words where they differ from the text
// (fractions, signs); it may be empty.
class HintSteps {
 public:
  HintSteps() = default;
  HintSteps(std::vector<std::string> steps, std::vector<std::string> said = {});

  bool Empty() const { return steps_.empty(); }
  // The hints shown in this exercise, and those since the last judged answer.
  int Shown() const { return shown_; }
  int SinceAnswer() const { return sinceAnswer_; }
  // The text of the step the next hint gives ("Indice 2 sur 3 : ...").
  std::string NextText() const;
  std::string NextSaid() const;

  // The next step in a note until a key waits or a press is kept (true for
  // a press, taken), counted in `row`. With no steps, nothing.
  bool ShowNext(ScoreRow& row, NotePlace place = NotePlace::kBottom);
  // For the results of a judged answer: the hints used for it, then none.
  int TakeForAnswer();

 private:
  int NextIndex() const;
  std::vector<std::string> steps_, said_;
  int shown_ = 0;
  int sinceAnswer_ = 0;
};
