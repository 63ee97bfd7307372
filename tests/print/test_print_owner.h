// A small drawing owner for the graphics print dialog, standing in for the
// continuous-beam editor, the spiral stair and the basement wall: it fills
// its whole view (given in drawing units, y up) with a pale green, outlines
// it in black, draws both diagonals in blue, a red square of `square_side`
// drawing units from the view's top left corner, and a label; it remembers
// where the dialog put its drawing.
#pragma once

#include <QPointF>
#include <stdexcept>

#include "ui/print_owner.h"
#include "ui/qt_drawing_surface.h"

namespace kov::test {

class TestPrintOwner : public ui::PrintOwner {
 public:
  // The owner's whole view.
  double left = 0, top = 0, width = 1, height = -1;
  ui::WindowSize outer{9000, 7000};
  double square_side = 0;  // none when 0
  bool pick_allowed = true;
  bool fail_print = false;    // throws halfway through the print
  bool fail_preview = false;  // throws halfway through the preview

  int previews = 0;
  int prints = 0;
  // Device positions of the view's top left and bottom right corners on the
  // last target, and that target's height in twips and scale height.
  QPointF device_top_left, device_bottom_right;
  double device_height_twips = 0;
  double scale_height = 0;
  double surface_height_twips = 0;  // what the surface itself reports

  void draw_preview(ui::PrintCanvas& canvas) override {
    ++previews;
    canvas.surface.clear();
    draw(canvas, fail_preview);
  }
  void draw_print(ui::PrintCanvas& canvas) override {
    ++prints;
    draw(canvas, fail_print);
  }
  ui::WindowSize outer_size_twips() const override { return outer; }
  bool allows_window_pick() const override { return pick_allowed; }

 private:
  void draw(ui::PrintCanvas& canvas, bool fail) {
    DrawingSurface& s = canvas.surface;
    device_height_twips = canvas.device_height_twips;
    surface_height_twips = s.outer_height_twips();
    scale_height = canvas.scale_height;
    if (auto* qt = dynamic_cast<ui::QtDrawingSurface*>(&s)) {
      device_top_left = qt->to_device(left, top);
      device_bottom_right = qt->to_device(left + width, top + height);
    }
    s.set_colour(palette_colour(0));
    s.set_pen_width(3);
    s.filled_box(left, top, left + width, top + height, Rgb{200, 240, 200});
    if (fail) throw std::runtime_error("drawing failed");
    s.set_colour(palette_colour(9));
    s.line(left, top, left + width, top + height);
    s.line(left, top + height, left + width, top);
    if (square_side > 0) {
      s.set_colour(palette_colour(12));
      s.box(left, top, left + square_side, top - square_side);
    }
    s.set_colour(palette_colour(0));
    s.set_font(FontSpec{"宋体", 12, false});
    s.text(left + width * 0.05, top + height * 0.05, "试验图形 TEST");
  }
};

}  // namespace kov::test
