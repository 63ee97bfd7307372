// Where a print window lands on paper: the printer's coordinate system, the
// detailed preview's image of the paper, the white masks about the window and
// the outline preview's figures.
//
// Notation as in print_scale.h: W, H printable paper (mm), ox, oy the offsets
// of the window's top left corner (mm), s drawing units per paper mm (single
// precision); a coordinate system is (left, top, width, height) in drawing
// units with y up, so its height is negative.
#pragma once

#include <string>
#include <vector>

namespace kov::print {

struct PaperSettings {
  double paper_width = 0;   // W
  double paper_height = 0;  // H
  double offset_x = 0;      // ox
  double offset_y = 0;      // oy
  float scale = 1;          // s
};

// A rectangle by its left, top, width and height in drawing units (y up).
struct Frame {
  double left = 0, top = 0, width = 0, height = 0;
};

// A white mask box by two opposite corners.
struct MaskBox {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The strips of `page` lying more than m = 2 mm (2 s drawing units) outside
// `window`, in the order top, bottom, left, right; an empty strip is left
// out.
std::vector<MaskBox> mask_boxes(const Frame& page, const Frame& window, double scale);

// The print on paper.
struct PrintPage {
  // The window cut to the usable paper: its top left corner stays, its width
  // and height shrink to what fits right of and below the offsets.  These
  // overwrite Print_Width and Print_Height of the hand-off.
  float window_width = 1;
  float window_height = -1;
  // The printer's coordinate system: the printable area spans W x H mm.
  Frame page;
  std::vector<MaskBox> masks;
};

// Nothing when the settings leave no paper or no usable scale.
bool print_page_possible(const PaperSettings& paper);
PrintPage layout_print_page(const PaperSettings& paper, float print_left, float print_top,
                            float print_width, float print_height);

// The detailed preview: the paper with a 5 mm border on every side,
// (W + 10) x (H + 10) mm, fitted into an area of AW x AH (any unit), keeping
// its proportions and centred along the other direction.
struct DetailPreview {
  double box_left = 0, box_top = 0, box_width = 0, box_height = 0;  // in area units
  Frame system;  // coordinate system of the box, drawing units
  std::vector<MaskBox> masks;
};
DetailPreview layout_detail_preview(const PaperSettings& paper, double area_width,
                                    double area_height, float print_left, float print_top,
                                    float print_width, float print_height);

// The outline preview in its square of 6000 x 6000 units (origin top left,
// y down): the paper box, the texts and the two rectangles in paper mm (y
// down).
struct OutlinePreview {
  double paper_left = 0, paper_top = 0, paper_width = 0, paper_height = 0;  // square units
  std::string usable_text;   // "图纸有效大小：190*277mm"
  std::string drawing_text;  // "图形实际大小：190*133mm"
  bool too_large = false;    // the warning "警告：图纸比例太大"
  double extent_x1 = 0, extent_y1 = 0, extent_x2 = 0, extent_y2 = 0;  // blue, mm
  double frame_x1 = 0, frame_y1 = 0, frame_x2 = 0, frame_y2 = 0;      // red, mm
};
inline constexpr double kOutlineSquare = 6000;
// Relative difference below which the drawing's size on paper and the usable
// paper count as equal (the single-precision scale's rounding is some 6e-8).
inline constexpr double kFitTolerance = 1e-6;
OutlinePreview layout_outline_preview(const PaperSettings& paper, float print_width,
                                      float print_height);

}  // namespace kov::print
