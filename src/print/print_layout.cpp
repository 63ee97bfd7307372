#include "print/print_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/number_format.h"

namespace kov::print {

std::vector<MaskBox> mask_boxes(const Frame& page, const Frame& window, double scale) {
  const double lp = page.left;
  const double rp = page.left + page.width;
  const double tp = page.top;
  const double bp = page.top + page.height;  // below tp: y points up
  const double wl = window.left;
  const double wr = window.left + window.width;
  const double wt = window.top;
  const double wb = window.top + window.height;
  const double m = 2 * scale;  // 2 mm of paper
  std::vector<MaskBox> boxes;
  if (wt + m < tp) boxes.push_back({lp, tp, rp, wt + m});
  if (bp < wb - m) boxes.push_back({lp, wb - m, rp, bp});
  if (wl - m > lp) boxes.push_back({lp, tp, wl - m, bp});
  if (rp > wr + m) boxes.push_back({wr + m, tp, rp, bp});
  return boxes;
}

bool print_page_possible(const PaperSettings& paper) {
  return std::isfinite(paper.scale) && paper.scale > 0 && paper.paper_width > 0 &&
         paper.paper_height > 0 && paper.paper_width - paper.offset_x > 0 &&
         paper.paper_height - paper.offset_y > 0;
}

PrintPage layout_print_page(const PaperSettings& paper, float print_left, float print_top,
                            float print_width, float print_height) {
  const float s = paper.scale;
  const double usable_width = paper.paper_width - paper.offset_x;
  const double usable_height = paper.paper_height - paper.offset_y;
  // The window's size on paper, mm, cut at the right and bottom edges.
  float pw = print_width / s;
  float ph = std::fabs(print_height / s);
  if (usable_width < pw) pw = static_cast<float>(usable_width);
  if (usable_height < ph) ph = static_cast<float>(usable_height);

  PrintPage out;
  out.window_width = s * pw;
  out.window_height = -ph * s;
  const double ww = out.window_width;
  const double wh = out.window_height;
  out.page.left = print_left - ww * paper.offset_x / pw;
  out.page.top = print_top - wh * paper.offset_y / ph;
  out.page.width = ww * paper.paper_width / pw;
  out.page.height = wh * paper.paper_height / ph;
  out.masks = mask_boxes(out.page, Frame{print_left, print_top, ww, wh}, s);
  return out;
}

DetailPreview layout_detail_preview(const PaperSettings& paper, double area_width,
                                    double area_height, float print_left, float print_top,
                                    float print_width, float print_height) {
  const double w = paper.paper_width;
  const double h = paper.paper_height;
  const float s = paper.scale;
  DetailPreview out;
  if (area_height / (h + 10) > area_width / (w + 10)) {
    out.box_left = 0;
    out.box_width = area_width;
    out.box_height = (h + 10) / (w + 10) * area_width;
    out.box_top = area_height / 2 - out.box_height / 2;
  } else {
    out.box_top = 0;
    out.box_height = area_height;
    out.box_width = (w + 10) / (h + 10) * area_height;
    out.box_left = area_width / 2 - out.box_width / 2;
  }
  // The window's size on paper, cut to the usable paper as the print cuts it.
  double dw = print_width / s;
  double dh = std::fabs(print_height / s);
  if (w - paper.offset_x < dw) dw = w - paper.offset_x;
  if (h - paper.offset_y < dh) dh = h - paper.offset_y;

  out.system.left = print_left - (paper.offset_x + 5) * s;
  out.system.top = print_top + (paper.offset_y + 5) * s;
  out.system.width = (w + 10) * s;
  out.system.height = -(h + 10) * s;
  out.masks = mask_boxes(out.system, Frame{print_left, print_top, s * dw, -s * dh}, s);
  return out;
}

OutlinePreview layout_outline_preview(const PaperSettings& paper, float print_width,
                                      float print_height) {
  const double w = paper.paper_width;
  const double h = paper.paper_height;
  const float s = paper.scale;
  OutlinePreview out;
  // The longer side of the paper fills the square, the shorter is centred.
  if (w >= h) {
    out.paper_width = kOutlineSquare;
    out.paper_height = h * kOutlineSquare / w;
    out.paper_top = kOutlineSquare / 2 - out.paper_height / 2;
  } else {
    out.paper_height = kOutlineSquare;
    out.paper_width = w * kOutlineSquare / h;
    out.paper_left = kOutlineSquare / 2 - out.paper_width / 2;
  }
  const double usable_width = w - paper.offset_x;
  const double usable_height = h - paper.offset_y;
  // The drawing's size on paper at the current ratio, not cut.
  const double dw = print_width / s;
  const double dh = std::fabs(print_height / s);
  out.usable_text = "图纸有效大小：" + whole_number_bare(usable_width) + "*" +
                    whole_number_bare(usable_height) + "mm";
  out.drawing_text =
      "图形实际大小：" + whole_number_bare(dw) + "*" + whole_number_bare(dh) + "mm";
  // The scale is held in single precision, so the drawing's size worked
  // back from it can exceed the paper it was fitted to by the scale's
  // rounding, a few parts in 10^8 (52000 / 203 units per mm gives a drawing
  // 203.0000097 mm wide on 203 mm of paper).  Sizes that differ by less than
  // a part in a million (0.0003 mm on 300 mm of paper, far below a printer's
  // dot) count as equal: a drawing fitted by the automatic ratio always fits.
  const auto fits = [](double drawing, double usable) {
    return drawing <= usable + kFitTolerance * std::fabs(usable);
  };
  out.too_large = !(fits(dw, usable_width) && fits(dh, usable_height));
  // The extent 7 mm inside the drawing's edges, the frame 5 mm inside the paper's.
  out.extent_x1 = paper.offset_x + 7;
  out.extent_y1 = paper.offset_y + 7;
  out.extent_x2 = std::min(paper.offset_x + dw - 7, w - 7);
  out.extent_y2 = std::min(paper.offset_y + dh - 7, h - 7);
  out.frame_x1 = 5;
  out.frame_y1 = 5;
  out.frame_x2 = w - 5;
  out.frame_y2 = h - 5;
  return out;
}

}  // namespace kov::print
