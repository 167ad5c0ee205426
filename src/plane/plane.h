// The coordinate plane every exercise draws on: the pixel frame of the plane,
// the grid, the axes with their graduations and unit vectors, lines given by
// their coefficients, direction vectors with the line they define, and point
// markers.
//
// The routines draw with the current write mode and never change it: the
// exercises draw what moves in XOR mode, and drawing the same thing a second
// time with the same arguments removes it.
#pragma once

#include <cstdint>

#include "platform/gfx/graphics.h"

// The standard origin pixel and the scale of the plane.
inline constexpr int kPlaneOriginX = 320;
inline constexpr int kPlaneOriginY = 180;
inline constexpr int kPlaneUnitX = 20;  // pixels per unit on x
inline constexpr int kPlaneUnitY = 15;  // pixels per unit on y (y grows upwards)

// The nearest integer, halves away from zero: 2.5 -> 3, -2.5 -> -3,
// -2.4 -> -2. Values beyond +-1e9 are held there, and a NaN gives 0, so the
// result is always a safe pixel coordinate.
int RoundHalfAway(double value);

// Pixel coordinates of plane coordinates for the origin pixel (ox, oy): the
// whole pixel coordinate ox + 20 x (oy - 15 y) is rounded with RoundHalfAway.
// Integer points come out exact.
int PlanePixelX(int ox, double x);
int PlanePixelY(int oy, double y);
platform::Point PlanePixel(int ox, int oy, double x, double y);

// The pixel frame of the plane: the origin pixel and the mapping of a plane
// point to its pixel.
struct PlaneFrame {
  int ox = kPlaneOriginX;
  int oy = kPlaneOriginY;

  platform::Point Pixel(double x, double y) const { return PlanePixel(ox, oy, x, y); }
};

// The light grey screen ruled by vertical lines every xStep pixels and
// horizontal lines every yStep pixels, in gridColour. Leaves colour gridColour
// and solid fill 7.
void DrawGrid(int gridColour, int xStep, int yStep);

// Snaps the origin to the grid (written back), then draws the y and x axes in
// axisColour, the graduation numbers in colour 1 (Small font, size 2) and the
// unit vectors i and j in colour 4. Leaves colour 4 and the 8x8 font at size 2.
void DrawAxes(int16_t& ox, int16_t& oy, int xStep, int yStep, int axisColour);
void DrawAxes(int& ox, int& oy, int xStep, int yStep, int axisColour);

// The line y = (dy/dx) x + p in `colour`, clipped to the plane box
// -16 <= x <= 16, -12 <= y <= 12. dy = 0 draws the horizontal line y = p
// across the screen; dx = 0 (dy not 0) the vertical line through (0, p),
// which is x = 0. A line that misses the box, or only touches one of its
// corners, draws nothing. Leaves colour `colour`.
void DrawSlopeLine(double dy, double dx, double p, int colour, int ox, int oy);

// The direction vector (dx, dy) from the point (h, p), as a horizontal leg
// and a vertical leg with arrow heads, and the line it defines: the axis
// itself in colour 4 when the line is an axis, else the line in lineColour.
// Where the vector runs over the unit vectors i and j the colours are chosen
// so that, in XOR mode over the standard background, the vector keeps one
// colour all along; a second identical call in XOR mode removes everything.
// Leaves the last colour it set.
void DrawVectorAndLine(int dy, int dx, int p, int h, int lineColour, int ox, int oy);

// A small cross, 7 pixels each way, at the integer point (x, y). The short
// form draws it in colour 12. Leaves the colour of the cross.
void DrawPointMarker(int x, int y, int colour, int ox, int oy);
void DrawPointMarker(int x, int y, int ox, int oy);
