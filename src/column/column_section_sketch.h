// The input sketches of the column designer: one small picture per section
// shape that shows what the size boxes mean, seen along the column axis.
//
// Each sketch is drawn on a black square of kColumnSketchSize x
// kColumnSketchSize world units (one unit is one pixel of the picture), y up,
// origin at the bottom left.  The top of the picture is face 1 of the Y
// direction (the section as typed, depth h, bent by Mx); the right-hand side
// is the far face of the X direction (depth b or bf, bent by My).
//
// A sketch shows the concrete outline, the stirrups, the longitudinal bars as
// dots, dimension lines carrying the symbols of the size boxes
//   rectangle   b, h
//   circle      d
//   ring        d1 (outer), d2 (inner)
//   I section   b, h, bf, hf   (a flange at each end of the depth h)
//   T section   b, h, bf, hf   (one flange, at face 2 of the Y direction)
//   L section   b, h, bf, hf   (the flange at face 1, the web at one end)
// and, in the top right corner, the two moment directions as moment vectors
// (double-headed arrows, right-hand rule): "Mx" along x bends the depth h,
// "My" along y bends the width.
#pragma once

#include "column/column_input.h"
#include "platform/drawing_surface.h"

namespace kov::column {

inline constexpr double kColumnSketchSize = 160;

// Palette colours of the sketch parts.
inline constexpr int kColumnSketchBackground = 0;  // black
inline constexpr int kColumnSketchOutline = 15;    // white: concrete outline
inline constexpr int kColumnSketchStirrup = 10;    // green: stirrups
inline constexpr int kColumnSketchBars = 12;       // red: longitudinal bars
inline constexpr int kColumnSketchMoment = 14;     // yellow: moment vectors, "Mx", "My"
inline constexpr int kColumnSketchDimensions = 11; // cyan: dimension lines and size symbols

// Radius of a bar dot (world units).
inline constexpr double kColumnSketchBarRadius = 2.5;

// Sets the scale of `surface` to the sketch square and draws the sketch of
// `shape` over a black background.
void draw_column_section_sketch(DrawingSurface& surface, ColumnShape shape);

}  // namespace kov::column
