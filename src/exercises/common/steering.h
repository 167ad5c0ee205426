// Steering a line on the plane from the keyboard: the arrows change its
// direction vector, + and - move its point up and down, Enter submits it and
// Esc leaves, F1 asks for a hint. Some families take more: Space passes to the other of two
// lines, Ctrl+Left and Ctrl+Right move the point sideways. Each family reads
// the keys and draws the steps its own way; what a key does is said here.
#pragma once

#include "platform/backends/keys.h"

// The keys a family takes beyond the arrows, + and -, Enter and Esc.
struct SteeringKeys {
  bool otherLine = false;  // Space: the other of two lines
  bool sideways = false;   // Ctrl+Left and Ctrl+Right: the point sideways
};

// kHelp: F1, the next hint of the exercise (no step of the line).
enum class SteeringAction { kNone, kMove, kOtherLine, kSubmit, kLeave, kHelp };

// What one key does; a move changes the line by (dx, dy) on its direction
// vector, dp on the ordinate of its point and dh on its abscissa.
struct SteeringStep {
  SteeringAction action = SteeringAction::kNone;
  int dx = 0, dy = 0;  // Right and Left, Up and Down
  int dp = 0;          // + and -
  int dh = 0;          // Ctrl+Right and Ctrl+Left
};

// The step of a key read in full (ReadWholeKey); kNone for a key the family
// does not take.
SteeringStep SteeringStepOf(const platform::KeyStroke& key, const SteeringKeys& keys);

// The keys to offer while the family steers.
platform::keys::KeySet SteeringKeySet(const SteeringKeys& keys);

// ---- two lines steered in turn: the systems of equations and of inequalities ----

// A line the pupil steers: through (0, p) with direction (dx, dy).
struct PupilLine {
  int dy = 1;
  int dx = 1;
  int p = 0;
};

// The keys of two lines steered in turn: Space passes from one to the
// other; there is no sideways move.
inline constexpr SteeringKeys kPairKeys{true, false};

// The family's keys offered, the next key read in full and its step; the
// keys typed meanwhile are dropped, so that a held key does not pile up.
SteeringStep ReadSteeringStep(const SteeringKeys& keys);

// The two lines, on two pages shown in turn: each change is drawn on the
// hidden page, which is one change behind the shown one, and then shown.
struct SteeredPair {
  PupilLine lines[2];
  PupilLine drawn[2];  // the lines as the drawing page holds them
  int steered = 0;     // 0 or 1
};

// Both pages now hold the lines (drawn afresh).
void PairDrawn(SteeredPair& pair);

// The lines in colour 7 in the write mode in force: the steered one (0 or
// 1) with its direction vector from (0, p), the other as a line unless
// `together` (the same line: two XOR strokes would wipe it out).
void DrawSteeredPair(const PupilLine lines[2], int steered, bool together, int ox, int oy);

// How a family draws its two lines, the steered one with its vector, in
// the write mode in force (DrawSteeredPair with its own test of `together`).
using PairDrawing = void (*)(const PupilLine lines[2], int steered, int ox, int oy);

// One step on the drawing page: the lines it holds taken off (drawn again in
// XOR), the steered line moved by the step (a step that is no move leaves
// it), and the lines drawn in XOR.
void StepSteeredPair(SteeredPair& pair, const SteeringStep& step, PairDrawing draw, int ox, int oy);
