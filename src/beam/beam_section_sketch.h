// The input sketches of the beam designer: one small picture per section
// shape (rectangle, circle, I, T) that shows what the size boxes mean.
//
// Each sketch is drawn on a black square of kSketchSize x kSketchSize world
// units (one unit is one pixel of the designed 133 x 133 picture), y up,
// origin at the bottom left.  It shows the concrete outline, the stirrup, the
// longitudinal bars as dots with "As" at the tension bars (bottom) and "As1"
// at the compression bars (top), a bending arrow labelled "M", and dimension
// lines carrying the symbols of the size boxes:
//   rectangle  b, h
//   circle     d
//   I section  b, h, bf, hf (top flange), bf1, hf1 (bottom flange)
//   T section  b, h, bf, hf (flange at the top)
#pragma once

#include "beam/beam_input.h"
#include "platform/drawing_surface.h"

namespace kov::beam {

inline constexpr double kSketchSize = 133;

// Palette colours of the sketch parts.
inline constexpr int kSketchBackground = 0;  // black
inline constexpr int kSketchOutline = 15;    // white: concrete outline
inline constexpr int kSketchStirrup = 10;    // green: stirrup
inline constexpr int kSketchBars = 12;       // red: longitudinal bars
inline constexpr int kSketchLabels = 15;     // white: "As", "As1"
inline constexpr int kSketchMoment = 14;     // yellow: bending arrow and "M"
inline constexpr int kSketchDimensions = 11; // cyan: dimension lines and size symbols

// Radius of a bar dot (world units).
inline constexpr double kSketchBarRadius = 2.5;

// Sets the scale of `surface` to the sketch square and draws the sketch of
// `shape` over a black background.
void draw_beam_section_sketch(DrawingSurface& surface, BeamShape shape);

}  // namespace kov::beam
