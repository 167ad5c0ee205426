// The figures of the exercises where the pupil types an equation: the
// crosses along a drawn line, the point named A, the segment [AB] with its
// two marked ends, and the triangle ABC with its vertex names. Points are
// integer plane points; (ox, oy) is the origin pixel of the plane.
#pragma once

// Crosses in colour 12 at the points (x, y) + k (dx, dy) of a drawn line,
// k = 1, -1, -2, 0, 2: along its direction as drawn, unreduced.
void DrawLineCrosses(int x, int y, int dx, int dy, int ox, int oy);

// A black cross at (x, y) and the name "A" below and right of it. Leaves the
// 8x8 font at size 2.
void MarkPointA(int x, int y, int ox, int oy);

// The top-left pixel of a vertex name of DrawTriangle; each name is one 8x8
// character at size 1.
struct TriangleLabel {
  int x = 0, y = 0;
};

// Where DrawTriangle writes "A", "B" and "C" (in that order in `labels`).
void TriangleLabels(int ax, int ay, int bx, int by, int cx, int cy, int ox, int oy,
                    TriangleLabel labels[3]);

// The segment [AB] in black, a black cross at A and at B, and the names "A"
// and "B" beside them (A on the left of the segment when it is the leftmost
// end). Leaves the 8x8 font at size 2.
void DrawSegmentAB(int ax, int ay, int bx, int by, int ox, int oy);

// The triangle ABC in black with the vertex names in red, no markers: "C"
// below and right of its vertex when C lies lower than A, above and left
// otherwise. Leaves the 8x8 font at size 2.
void DrawTriangle(int ax, int ay, int bx, int by, int cx, int cy, int ox, int oy);
