/*
 * Paints a verdict in its cell of the bottom bar and announces the same result in words, so that
 * it is heard as well as seen. ShowVerdict takes its colour and phrase from VerdictFill and
 * VerdictWords; clearing the cell, the Esc hint and the beep are separate calls.
 */
#include "plane/verdict.h"

#include "platform/bgi.h"

int VerdictFill(VerdictKind kind) {
  switch (kind) {
    case kVerdictRight:
      return 14;
    case kVerdictWrong:
      return 12;
    case kVerdictAnswer:
      return 11;
  }
  return 15;
}

std::string VerdictWords(VerdictKind kind, const std::string& said) {
  std::string words = kind == kVerdictRight   ? "JUSTE."
                      : kind == kVerdictWrong ? "FAUX."
                                              : "Voici la réponse.";
  if (!said.empty()) words += ' ' + said;
  return words;
}

void ShowVerdict(VerdictKind kind, const char* text, int x, int textColour,
                 const std::string& said) {
  SetWriteMode(CopyPut);
  SetFillStyle(SolidFill, VerdictFill(kind));
  // The same rectangle as in ClearVerdictCell: change both together, or clearing leaves part of
  // the colour behind.
  Bar(401, 331, 499, 344);
  SetTextStyle(DefaultFont, HorizDir, 1);
  SetColor(textColour);
  OutTextXY(x, 334, text);
  Announce(VerdictWords(kind, said));
}

void ClearVerdictCell() {
  SetFillStyle(SolidFill, 15);
  Bar(401, 331, 499, 344);
}

void WriteEscHint() {
  SetTextStyle(DefaultFont, HorizDir, 1);
  SetColor(0);
  OutTextXY(500, 334, kEscText);
}

void Beep() {
  Sound(400);
  Delay(100);
  NoSound();
}
