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
// Manual ratio: scale = drawing units / paper mm as typed (double precision).
//
// A scale that is not a positive finite number (zero paper, an offset equal
// to the paper, a typed 0 or a text that is no number) is never used: the
// previous scale stays and the boxes are not changed.
#pragma once

#include <optional>
#include <string>

namespace kov::print {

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
