// What the line-drawing exercises teach beside their verdicts, from the
// exercise's own numbers: what went wrong with a steered line, the steps of
// the method given as hints, and the worked correction. Pure functions of
// the given equation and the pupil's line; the exercise shows them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "exercises/common/correction.h"
#include "exercises/lines/line_from_equation.h"

// The equation a pupil is given: the family (kTopicReducedLine or
// kTopicCartesianLine), the level index, the target line and, for the
// cartesian equation, whether it is written with all its signs changed.
struct GivenLine {
  int topic = 0;
  int level = 0;
  SteeredLine target;
  bool negated = false;
};

// The coefficients of the given cartesian equation a x + b y + c = 0, as the
// yellow box writes it.
struct CartesianCoefficients {
  int a = 0, b = 0, c = 0;
};
CartesianCoefficients GivenCartesian(const GivenLine& given);

// What is wrong with the direction of a steered line.
enum class SlopeFault : uint8_t {
  kRight,             // the direction of the target
  kOpposite,          // the opposite coefficient directeur
  kInverse,           // Δx/Δy taken for Δy/Δx
  kOther,             // another coefficient directeur
  kNullVector,        // no direction at all
  kVerticalExpected,  // an oblique line for a vertical one
  kObliqueExpected,   // a vertical line for one that is not
};

// What is wrong with where a steered line crosses: its ordonnée à l'origine
// (its abscissa when both lines are vertical).
enum class InterceptFault : uint8_t {
  kRight,
  kOpposite,  // the ordonnée à l'origine of the wrong sign
  kOther,     // another value
  kUnjudged,  // meaningless: the direction is of the wrong kind
};

struct LineMistake {
  SlopeFault slope = SlopeFault::kRight;
  InterceptFault intercept = InterceptFault::kRight;
  bool operator==(const LineMistake& o) const {
    return slope == o.slope && intercept == o.intercept;
  }
};

// The two faults of the pupil's line against the target; both kRight when
// the line is the target.
LineMistake ClassifySteeredLine(const SteeredLine& pupil, const SteeredLine& target);

// The sentence that says what is wrong with the pupil's line, with its own
// numbers; "" when it is the target.
std::string DiagnoseSteeredLine(const SteeredLine& pupil, const SteeredLine& target);

// The steps of the method, one per hint, from the first idea to the reading
// of the numbers; never the line to draw itself. Said in words by
// SpokenMath.
std::vector<std::string> LineHints(const GivenLine& given);

// The worked correction: the equation rewritten where it must be, the
// coefficient directeur as a vector, the point the line goes through, and
// last the vector and the point to steer ("le vecteur (6 ; -7)" and "le
// point en (0 ; -5)"); the figure shows the line, its point and the rise and
// run.
Correction LineCorrection(const GivenLine& given);

// A text of the method in words: fractions "a/b" and "{a|b}" by name, the
// signs read ("moins", "plus", "égale", "fois"), Δ said "delta".
std::string SpokenMath(const std::string& text);
