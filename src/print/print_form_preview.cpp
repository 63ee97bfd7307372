// The preview of the graphics print dialog: the outline ("轮廓"), drawn by the
// dialog itself, and the detail ("详图"), drawn by the owner into an image of
// the paper and masked like the print.
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "platform/number_parse.h"
#include "print/print_form.h"
#include "print/print_layout.h"
#include "ui/app_context.h"
#include "ui/print_owner.h"
#include "ui/qt_drawing_surface.h"
#include "ui/twips.h"
#include "ui/window_placement.h"

namespace kov::print {
namespace {

using ui::twips_to_px;

// The number a box's text begins with, as leading_number reads it; the boxes were checked by
// settings_pass before any preview reads them.
double value_of(const QLineEdit* box) { return leading_number(box->text().toStdString()); }

// A plain QWidget draws its palette's Window colour only with autoFillBackground set, so both
// lines are needed for the grey backdrop behind the paper image.
void set_grey(QWidget* w) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, QColor(192, 192, 192));
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}

}  // namespace

// Picture1 is the panel raised over the whole dialog for either preview; Command5_Click hides it
// again.
bool print_form::previewing() const { return Picture1_->isVisible(); }

// The image is cleared first because PrintPicture keeps whatever was drawn into it, so an earlier
// preview would otherwise show through; the end-preview button is shown only for the outline.
void print_form::Command3_Click() {
  if (!settings_pass()) return;
  Print_Pic_->clear();
  set_grey(Picture2_);
  const bool detail = Option4_->isChecked();
  Command5_->setVisible(!detail);
  ui::PrintOwner* drawer = owner();
  if (detail) {
    // The dialog takes the size of the owner's window.
    ui::place_window_frame(*this, QPoint(0, 0));
    // Without an owner the detail preview falls back to the dialog's designed 8500 x 6800 twips.
    const ui::WindowSize outer = drawer ? drawer->outer_size_twips()
                                        : ui::WindowSize{kDesignedWidth, kDesignedHeight};
    const int inner_width = twips_to_px(outer.width);
    const int inner_height = twips_to_px(outer.height);
    setFixedSize(inner_width, inner_height);
    Picture1_->setGeometry(0, 0, inner_width, inner_height);
    Picture2_->setGeometry(0, 0, inner_width, inner_height);
    Print_Pic_->setGeometry(0, 0, inner_width, inner_height);
  }
  // The scale is worked out again from the current boxes before drawing; when they give none, the
  // previous Print_Scale stays and is used.
  Get_Print_Scale();
  Picture1_->raise();
  Picture1_->setVisible(true);
  try {
    if (detail) {
      Picture2_->raise();
      preview_detail(drawer);
    } else {
      preview_outline();
    }
  } catch (...) {
    // A failure inside the owner's drawing ends the preview.
    Command5_Click();
  }
  // The repaint runs on every path, including after a failed detail drawing.
  Print_Pic_->update();
}

void print_form::preview_outline() {
  set_normal_size();
  // Picture2 is 6000 twips square, the same as kOutlineSquare, so the layout's square units can be
  // turned into pixels as twips.
  Picture1_->setGeometry(0, 0, twips_to_px(8500), twips_to_px(6500));
  Picture2_->setGeometry(0, 0, twips_to_px(6000), twips_to_px(6000));
  Label8_->raise();
  Label9_->raise();
  Label10_->raise();
  Command5_->raise();

  PaperSettings paper;
  paper.paper_width = value_of(Text1_);
  paper.paper_height = value_of(Text2_);
  paper.offset_x = value_of(Text3_);
  paper.offset_y = value_of(Text4_);
  const PrintHandOff& hand = app_.shared().print;
  paper.scale = static_cast<float>(hand.Print_Scale);
  // With no usable paper or scale the warning, texts and paper image are emptied, so no earlier
  // outline is left on view.
  if (!print_page_possible(paper)) {
    Label8_->setVisible(false);
    Label9_->clear();
    Label10_->clear();
    Print_Pic_->setGeometry(0, 0, 0, 0);
    return;
  }
  // For paper 190 x 277 mm the taller side fills the square: height 6000, width 190 x 6000 / 277 ≈
  // 4115.5, left 3000 − 2057.8 ≈ 942.2 twips.
  const OutlinePreview o = layout_outline_preview(paper, hand.Print_Width, hand.Print_Height);
  // The square's units are twips of Picture2.
  Print_Pic_->setGeometry(twips_to_px(o.paper_left), twips_to_px(o.paper_top),
                          twips_to_px(o.paper_width), twips_to_px(o.paper_height));
  Label9_->setText(QString::fromStdString(o.usable_text));
  Label10_->setText(QString::fromStdString(o.drawing_text));
  Label8_->setVisible(o.too_large);

  QImage& image = Print_Pic_->image();
  image.fill(Qt::white);
  QPainter painter(&image);
  ui::QtDrawingSurface surface(painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
  surface.set_scale(0, 0, paper.paper_width, paper.paper_height);  // paper mm, y down
  surface.set_pen_width(1);
  surface.set_colour(Rgb{0, 0, 255});
  surface.box(o.extent_x1, o.extent_y1, o.extent_x2, o.extent_y2);
  surface.set_colour(Rgb{255, 0, 0});
  surface.box(o.frame_x1, o.frame_y1, o.frame_x2, o.frame_y2);
}

void print_form::preview_detail(ui::PrintOwner* drawer) {
  PaperSettings paper;
  paper.paper_width = value_of(Text1_);
  paper.paper_height = value_of(Text2_);
  paper.offset_x = value_of(Text3_);
  paper.offset_y = value_of(Text4_);
  const PrintHandOff& hand = app_.shared().print;
  paper.scale = static_cast<float>(hand.Print_Scale);
  if (!drawer || !print_page_possible(paper)) {
    Print_Pic_->setGeometry(0, 0, 0, 0);
    return;
  }
  const double area_width = Picture2_->width();
  const double area_height = Picture2_->height();
  // The paper with its 5 mm border is fitted into Picture2's pixels; for a 600 x 400 area and
  // paper 190 x 277 the height limits, so the box is 400 high, 200 / 287 x 400 ≈ 278.7 wide and
  // 160.6 from the left.
  const DetailPreview d = layout_detail_preview(paper, area_width, area_height, hand.Print_Left,
                                                hand.Print_Top, hand.Print_Width, hand.Print_Height);
  Print_Pic_->setGeometry(static_cast<int>(std::lround(d.box_left)),
                          static_cast<int>(std::lround(d.box_top)),
                          static_cast<int>(std::lround(d.box_width)),
                          static_cast<int>(std::lround(d.box_height)));
  QImage& image = Print_Pic_->image();
  QPainter painter(&image);
  const QRectF area(QPointF(0, 0), QSizeF(image.size()));
  ui::QtDrawingSurface surface(painter, area);
  const auto apply_system = [&] {
    surface.set_scale(d.system.left, d.system.top, d.system.width, d.system.height);
  };
  apply_system();
  ui::PrintCanvas canvas{surface, ui::px_to_twips(image.height()), d.system.height};
  drawer->draw_preview(canvas);
  // The box's system is set again after the owner's drawing, so the masks land in drawing units
  // whatever scale the owner left on the surface; they whiten everything more than 2 mm outside
  // the window, as the print does.
  apply_system();
  surface.set_pen_width(1);
  surface.set_colour(Rgb{255, 255, 255});
  for (const MaskBox& m : d.masks) surface.filled_box(m.x1, m.y1, m.x2, m.y2, Rgb{255, 255, 255});
}

// Also reached when the owner's drawing throws; set_normal_size undoes the owner-sized geometry of
// a detail preview.
void print_form::Command5_Click() {
  Picture1_->setVisible(false);
  set_normal_size();
}

}  // namespace kov::print
