// The worked correction of an exercise, opened with F1 once the exercise is
// over: the method in numbered steps with the exercise's own numbers, on a
// page drawn like the course pages, a small figure beside it, the course
// page that holds the method named and opened with C, and Esc back to the
// exercise exactly as it was left.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/bgi.h"

// In the text of a step, "{a|b}" is the fraction a over b, stacked: "m =
// {-5 - (-2)|4 - 0} = {-3|4}". Blanks inside it are kept.

// The small plane of a correction's figure: x -11..11 and y -12..12 in a
// white frame at the right of the page, with its grid and its axes in red.
// Everything it draws is cut at its frame; coordinates are the plane's.
class FigurePlane {
 public:
  // The frame on the screen, and the pixels of one unit.
  static constexpr int kLeft = 404, kTop = 52, kRight = 630, kBottom = 302;
  static constexpr int kUnit = 10;
  static constexpr int kOriginX = (kLeft + kRight) / 2 + 1;
  static constexpr int kOriginY = (kTop + kBottom) / 2;

  // The frame, the grid and the axes.
  void DrawBackground() const;
  // The pixel of a point of the plane.
  platform::Point Pixel(double x, double y) const;
  // A segment, cut at the frame.
  void Segment(double x1, double y1, double x2, double y2, int colour) const;
  // The whole line through two distinct points, cut at the frame.
  void LineThrough(double x1, double y1, double x2, double y2, int colour) const;
  // The line y = m x + p.
  void SlopeLine(double m, double p, int colour) const;
  // The vertical line x = c.
  void VerticalLine(double c, int colour) const;
  // A vector from (x, y) to (x + dx, y + dy), with its arrow head.
  void Vector(double x, double y, double dx, double dy, int colour) const;
  // A point as a small cross, with its name beside it (may be empty).
  void Point(double x, double y, const std::string& name, int colour) const;
  // The mark of a right angle at (x, y) between the directions (ux, uy) and
  // (vx, vy).
  void RightAngle(double x, double y, double ux, double uy, double vx, double vy, int colour) const;
  // A short text at the pixel of (x, y), in the 8x8 font.
  void Label(double x, double y, const std::string& text, int colour) const;
};

struct Correction {
  // The heading: "Correction : équation de la droite tracée".
  std::string title;
  // The method, one step a string, numbered by the screen; a step may hold
  // fractions written "{a|b}" and line breaks.
  std::vector<std::string> steps;
  // The steps in words where they differ from their text read as it stands
  // (each fraction is said "a sur b" otherwise); may be shorter or empty.
  std::vector<std::string> said;
  // The course page that holds the method, as its index (0..14), or -1.
  int coursePage = -1;
  // The figure, drawn on the small plane; empty for none (the steps then
  // take the whole width).
  std::function<void(const FigurePlane&)> figure;
};

// One line of a correction as the screen lays it out: its text, where it
// is written, and whether it holds a stacked fraction (it is then 24 rows
// high, 12 otherwise).
struct CorrectionLine {
  std::string text;
  int x = 0, y = 0;
  bool fractions = false;
};
// The lines of the correction's steps, laid out from the top of the page;
// each step's first line begins with its number ("1. ").
std::vector<CorrectionLine> LayOutCorrection(const Correction& correction);
// The lowest row the steps may reach (above the line that names the course
// page).
inline constexpr int kCorrectionTextBottom = 308;

// A step's text in words: each "{a|b}" said "a sur b" (small fractions in
// lowest terms by name, "trois quarts"; one not yet reduced as written, "6
// sur 8"), the signs and letters as read.
std::string SpokenStep(const std::string& text);

// Draws the correction on the drawing page (the page, its steps, its
// figure, its bottom bar) and describes it in words.
void DrawCorrection(const Correction& correction);

// Shows the correction over the exercise until Esc: C (or F9, or the
// button) opens the course page of the method, whose Esc comes back to the
// correction. On return both pages, the page shown, the page drawn on, the
// palette and the screen's description are as they were.
void ShowCorrection(const Correction& correction);
