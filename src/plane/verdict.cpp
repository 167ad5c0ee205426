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

void ShowVerdict(VerdictKind kind, const char* text, int x, int textColour) {
  SetWriteMode(CopyPut);
  SetFillStyle(SolidFill, VerdictFill(kind));
  Bar(401, 331, 499, 344);
  SetTextStyle(DefaultFont, HorizDir, 1);
  SetColor(textColour);
  OutTextXY(x, 334, text);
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
