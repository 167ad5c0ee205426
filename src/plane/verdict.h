// The verdicts every exercise shows in the bottom bar, and the beep.
//
// During an exercise the bottom bar is DrawFrame(400, 400, 500): the left
// cell holds the instruction, the verdict cell is x 401..499, and the right
// cell reads "  Esc : Sortie". Each family writes its verdicts at its own x
// and text colour; the texts are the program's own.
#pragma once

#include <string>

inline constexpr const char* kRightText = "   JUSTE";
inline constexpr const char* kWrongText = "   FAUX";
inline constexpr const char* kAnswerText = "   REPONSE";      // lines, equations, systems
inline constexpr const char* kShortAnswerText = "  REPONSE";  // parallels, perpendiculars
inline constexpr const char* kEscText = "  Esc : Sortie";

enum VerdictKind { kVerdictRight, kVerdictWrong, kVerdictAnswer };

// The cell colour of a verdict: yellow, light red, light cyan.
int VerdictFill(VerdictKind kind);

// Copy mode; the verdict cell filled in the verdict's colour; the 8x8 font at
// size 1 in `textColour`; `text` at (x, 334). Leaves the font at size 1.
// The verdict is announced ("JUSTE.", "FAUX.", "Voici la réponse."), with
// `said` after it: the correction the screen shows, in words.
void ShowVerdict(VerdictKind kind, const char* text, int x, int textColour,
                 const std::string& said = "");

// The words of a verdict and what follows it: "FAUX. La bonne réponse : ...".
std::string VerdictWords(VerdictKind kind, const std::string& said);

// The verdict cell back to white.
void ClearVerdictCell();

// "  Esc : Sortie" at (500, 334) in colour 0, 8x8 font at size 1.
void WriteEscHint();

// The 400 Hz beep of 100 ms that goes with a shown answer.
void Beep();
