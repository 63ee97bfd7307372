// The print scale of the graphics print dialog: how many drawing units one
// paper millimetre holds.
//
// Notation (all lengths on paper in mm, drawing lengths in the owner's
// drawing units, y up so window heights are negative):
//   W, H    printable paper width and height (the boxes "纸张宽度：", "纸张高度：")
//   ox, oy  offset of the window's top left corner from the printable area's
//           top left corner
//   Print_Width, Print_Height  the print window (width >= 1, height <= -1)
//
// Automatic ratio: sx = Print_Width / (W - ox) and sy = |Print_Height / (H - oy)|
// (single precision); the larger one is the scale at which the whole window
// fits right of and below the offsets, touching the right or the bottom
// edge of the printable area; a tie takes sx.  The ratio boxes then show
// "paper mm : drawing units" as whole numbers with the sign blank.
// Manual ratio: scale = drawing units / paper mm as typed (double precision);
// ratio numbers of kRatioLimit or more give none (the boxes refuse them).
//
// A scale that is not a positive finite number (zero paper, an offset equal
// to the paper, a typed 0 or a text that is no number) is never used: the
// previous scale stays and the boxes are not changed.
#pragma once

#include <optional>
#include <string>

namespace kov::print {

// The largest value either ratio box may hold, exclusive.  The scale is a
// single-precision number (largest about 3.4e38), and every sheet size is
// made from it: the page in drawing units is the scale times the paper
// (under 10^4 mm even for a plotter roll, with the preview's 10 mm border),
// and the drawing on paper is the print window divided by the scale (a
// window of at most 10^9 drawing units, 1000 km of structure, beyond which
// a single-precision coordinate has no millimetre left).  With both ratio
// numbers below 10^20 (drawing units at least 0.1, paper at least 1 mm) the
// scale lies between 10^-21 and 10^20, so the largest of those sizes is
// about 10^9 x 10^21 = 10^30, eight orders short of what a single holds:
// every size stays a finite number.
inline constexpr double kRatioLimit = 1e20;

struct PrintScaleInput {
  bool automatic = true;
  double paper_width = 0;    // W, mm
  double paper_height = 0;   // H, mm
  double offset_x = 0;       // ox, mm
  double offset_y = 0;       // oy, mm
  double ratio_paper = 1;    // manual: paper mm of the ratio
  double ratio_units = 1;    // manual: drawing units of the ratio
  float window_width = 1;    // Print_Width
  float window_height = -1;  // Print_Height
};

struct PrintScale {
  double scale = 1;  // drawing units per paper mm (a float value in automatic mode)
  // Automatic mode: the new texts of the ratio boxes, e.g. " 190" and " 10500".
  std::optional<std::string> ratio_paper_text;
  std::optional<std::string> ratio_units_text;
};

// The new scale, or nothing when the settings give no usable scale.
std::optional<PrintScale> compute_print_scale(const PrintScaleInput& in);

}  // namespace kov::print
