/*
 * Translates keystrokes into steps and applies them to a pair of lines drawn in XOR on two
 * alternating pages. ReadSteeringStep offers the keys, reads one and decodes it through
 * SteeringStepOf; StepSteeredPair then updates the hidden page, relying on `drawn` to know what
 * that page holds. The caller flips the pages between steps.
 */
#include "exercises/common/steering.h"

#include "plane/plane.h"
#include "platform/bgi.h"

namespace {

SteeringStep Move(int dx, int dy, int dp, int dh) {
  return SteeringStep{SteeringAction::kMove, dx, dy, dp, dh};
}

SteeringStep Only(SteeringAction action) { return SteeringStep{action, 0, 0, 0, 0}; }

}  // namespace

SteeringStep SteeringStepOf(const platform::KeyStroke& key, const SteeringKeys& keys) {
  // Code 0 marks a key without a character, known by its scan code alone.
  if (key.code == 0) {
    switch (key.scan) {
      case kScanUp:
        return Move(0, 1, 0, 0);
      case kScanDown:
        return Move(0, -1, 0, 0);
      case kScanRight:
        return Move(1, 0, 0, 0);
      case kScanLeft:
        return Move(-1, 0, 0, 0);
      case kScanCtrlRight:
        return keys.sideways ? Move(0, 0, 0, 1) : SteeringStep{};
      case kScanCtrlLeft:
        return keys.sideways ? Move(0, 0, 0, -1) : SteeringStep{};
      case platform::keys::kScanF1:
        return Only(SteeringAction::kHelp);
      default:
        return SteeringStep{};
    }
  }
  switch (key.code) {
    case '+':
      return Move(0, 0, 1, 0);
    case '-':
      return Move(0, 0, -1, 0);
    case kSpace:
      return keys.otherLine ? Only(SteeringAction::kOtherLine) : SteeringStep{};
    case kEnter:
      return Only(SteeringAction::kSubmit);
    case kEsc:
      return Only(SteeringAction::kLeave);
    default:
      return SteeringStep{};
  }
}

KeySet SteeringKeySet(const SteeringKeys& keys) {
  // Must agree with SteeringStepOf: a key offered here needs a case there, under the same flag.
  KeySet set = kKeysSteer | kTakesHelp;
  if (keys.otherLine) set |= kTakesSpace;
  if (keys.sideways) set |= kTakesCtrlArrows;
  return set;
}

SteeringStep ReadSteeringStep(const SteeringKeys& keys) {
  OfferKeys(SteeringKeySet(keys));
  const platform::KeyStroke key = ReadWholeKey();
  FlushKeys();
  return SteeringStepOf(key, keys);
}

void PairDrawn(SteeredPair& pair) {
  pair.drawn[0] = pair.lines[0];
  pair.drawn[1] = pair.lines[1];
}

void DrawSteeredPair(const PupilLine lines[2], int steered, bool together, int ox, int oy) {
  for (int k = 0; k < 2; ++k) {
    const PupilLine& l = lines[k];
    if (k == steered) {
      DrawVectorAndLine(l.dy, l.dx, l.p, 0, 7, ox, oy);
    } else if (!together) {
      DrawSlopeLine(l.dy, l.dx, l.p, 7, ox, oy);
    }
  }
}

void StepSteeredPair(SteeredPair& pair, const SteeringStep& step, PairDrawing draw, int ox,
                     int oy) {
  SetWriteMode(XorPut);
  // The same lines drawn a second time in XOR vanish, so `drawn` must match this page exactly.
  draw(pair.drawn, pair.steered, ox, oy);
  // Copied before the move, `drawn` now describes the shown page, the next one to be drawn on.
  // With p = 3 shown and 2 hidden, "+" wipes 2 here, records 3 and draws 4.
  PairDrawn(pair);
  PupilLine& line = pair.lines[pair.steered];
  if (step.action == SteeringAction::kMove) {
    line.dx += step.dx;
    line.dy += step.dy;
    // `dh` has no use here: a PupilLine's point stays on the y axis.
    line.p += step.dp;
  }
  draw(pair.lines, pair.steered, ox, oy);
}
