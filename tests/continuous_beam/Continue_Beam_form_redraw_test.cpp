// The continuous-beam window keeps its sheet's labels from one redraw to the
// next; whatever changes, its picture stays the one a fresh drawing of the
// same model, results and view makes.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTest>
#include <functional>

#include "continuous_beam/Continue_Beam_form.h"
#include "continuous_beam/beam_picking.h"
#include "continuous_beam/beam_span_dialogs_form.h"
#include "continuous_beam/beam_window_drawing.h"
#include "support/ui_test_context.h"
#include "ui/drawing_canvas.h"
#include "ui/qt_drawing_surface.h"
#include "ui/twips.h"

namespace kov::continuous_beam {
namespace {

using test::UiTestContext;

struct BeamWindowRedraw : ::testing::Test {
  UiTestContext t;
  std::unique_ptr<Continue_Beam_form> form;

  // Five spans, one of them an arch, loads of every family, all three
  // result groups; calculated and shown as the result sheet.
  void SetUp() override {
    form = std::make_unique<Continue_Beam_form>(t.app);
    form->resize(ui::twips_to_px(12000), ui::twips_to_px(8400));
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    ContinuousBeamModel& m = form->model();
    m.global.span_count = 5;
    m.global.civil_defence = true;
    m.global.Check2 = true;
    Apply_Global_Data(m);
    m.span(2).Lx = 6;
    m.span(3).Arc_f = 1.5f;
    m.joint(2).Support_Width = 400;
    for (int i = 1; i <= 5; ++i) {
      add(LoadFamily::Dead, i, {2, 0, 0, 20.5f, 20.5f, 0});
      add(LoadFamily::Live, i, {6, 0.25f, 0.5f, 12.5f, 8.25f, 1});
      add(LoadFamily::Ren, i, {2, 0, 0, 45, 45, 0});
    }
    add(LoadFamily::Dead, 4, {1, 0.5f, 0, 60, -12.5f, 0});
    form->Label1_Click(5);  // 结构计算
    ASSERT_EQ(form->model().Ready_Flag, 1);
    form->Label1_Click(6);  // 结果显示
    ASSERT_EQ(form->model().Fig_Mode, "All_Figles");
  }
  void add(LoadFamily f, int span, Beam_Load l) {
    SpanLoads& s = form->model().loads(f, span);
    s.load[static_cast<std::size_t>(s.n++)] = l;
  }
  // The window's sheet drawn afresh, without kept labels, into a picture
  // like the window's canvas.
  QImage fresh() const {
    const QImage& shown = form->canvas()->picture();
    QImage image(shown.size(), QImage::Format_RGB32);
    image.setDotsPerMeterX(shown.dotsPerMeterX());
    image.setDotsPerMeterY(shown.dotsPerMeterY());
    image.fill(Qt::black);
    ContinuousBeamModel m = form->model();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QRectF area(0, 0, form->canvas()->width() + ui::twips_to_px(kMenuPanelTwips), form->canvas()->height());
    ui::QtDrawingSurface s(painter, area, Qt::black);
    const WorldScale& w = form->scale();
    s.set_scale(w.left, w.top, w.width, w.height);
    Draw_Figle(m, &form->results(), s);
    s.flush();
    return image;
  }
  void expect_fresh_picture() {
    const QImage expected = fresh();
    EXPECT_TRUE(form->canvas()->picture() == expected) << "the window's picture is not the sheet drawn afresh";
  }
  // A click on the middle of span i's chord as the window draws it.
  void click_span(int i) {
    const DrawingPoint a = joint_position(form->model(), i), b = joint_position(form->model(), i + 1);
    const QPointF px = form->to_pixel(static_cast<float>((a.x + b.x) / 2), static_cast<float>((a.y + b.y) / 2));
    QTest::mouseClick(form->canvas(), Qt::LeftButton, Qt::NoModifier, px.toPoint());
  }
};

// A redraw with nothing changed draws every label group from its strokes;
// so does a new view, since the strokes are world millimetres.
TEST_F(BeamWindowRedraw, TheSameSheetInAnyViewKeepsEveryLabel) {
  const struct {
    const char* what;
    std::function<void(BeamWindowRedraw&)> change;
  } kViews[] = {
      {"redraw", [](BeamWindowRedraw& f) { f.form->Draw_Figle(); }},
      {"zoom in", [](BeamWindowRedraw& f) { QTest::keyClick(f.form.get(), Qt::Key_F4); }},
      {"zoom out", [](BeamWindowRedraw& f) { QTest::keyClick(f.form.get(), Qt::Key_F5); }},
      {"window zoom",
       [](BeamWindowRedraw& f) {
         f.form->Label4_Click(4);  // 窗口放大
         const QSize c = f.form->canvas()->size();
         QTest::mouseClick(f.form->canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(c.width() / 5, c.height() / 6));
         QTest::mouseClick(f.form->canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(c.width() / 2, c.height() / 3));
       }},
      {"resize", [](BeamWindowRedraw& f) { f.form->resize(f.form->width() + 130, f.form->height() - 70); }},
      {"fit", [](BeamWindowRedraw& f) { QTest::keyClick(f.form.get(), Qt::Key_F8); }},
  };
  const WorldScale before = form->scale();
  for (const auto& v : kViews) {
    SCOPED_TRACE(v.what);
    v.change(*this);
    QApplication::processEvents();
    expect_fresh_picture();
    EXPECT_GT(form->sheet_labels().groups(), 0u);
    EXPECT_EQ(form->sheet_labels().replayed(), form->sheet_labels().groups());
  }
  EXPECT_NE(form->scale().width, before.width);  // the views did change
}

// Whatever a change touches is made afresh: the labels follow the text size,
// the stretch, the diagram mode, an edit and a calculation.
TEST_F(BeamWindowRedraw, LabelsFollowEveryChange) {
  const std::size_t all = form->sheet_labels().groups();
  ASSERT_GT(all, 0u);
  // 修改字高 from the graphics menu.
  t.prompts.on_modal([](QDialog& d) {
    auto& f = static_cast<Font_HW&>(d);
    f.box("Font_H")->setText(QStringLiteral("450"));  // the width factor stays
    f.Cmd_Return()->click();
  });
  form->Label4_Click(9);
  EXPECT_FLOAT_EQ(form->model().Text_Height, 450);
  expect_fresh_picture();
  EXPECT_EQ(form->sheet_labels().replayed(), 0u);

  // The stretch: the figures move and the ordinates grow.
  t.prompts.answer_input("1.5");
  form->Label4_Click(7);
  EXPECT_FLOAT_EQ(form->model().Fig_Scale, 1.5f);
  expect_fresh_picture();
  EXPECT_EQ(form->sheet_labels().replayed(), 0u);

  // The load figure alone (its lines kept), then the whole sheet again (the
  // result values made afresh).
  form->Label4_Click(1);
  expect_fresh_picture();
  EXPECT_EQ(form->sheet_labels().replayed(), form->sheet_labels().groups());
  form->Label4_Click(2);
  expect_fresh_picture();
  EXPECT_LT(form->sheet_labels().replayed(), form->sheet_labels().groups());

  // An edit from the load menu: a dead load appended to span 2 by a click.
  form->Label4_Click(10);  // back to the main menu
  form->Label1_Click(4);   // 添加荷载: the load figure
  form->Draw_Figle();
  form->model().Cur_Load = {2, 0, 0, 7.5f, 7.5f, 0};
  form->editor().arm("Load_Dead");
  const int dead = form->model().loads(LoadFamily::Dead, 2).n;
  click_span(2);
  ASSERT_EQ(form->model().loads(LoadFamily::Dead, 2).n, dead + 1);
  expect_fresh_picture();
  EXPECT_EQ(form->sheet_labels().replayed(), form->sheet_labels().groups() - 1);  // span 2's lines alone

  // A change that no handler announces: a load value written into the model.
  form->model().loads(LoadFamily::Live, 4).load[0].P1 = -3.75f;
  form->Draw_Figle();
  expect_fresh_picture();

  // A calculation of the edited beam, shown: the values follow the results.
  form->Label1_Click(5);
  ASSERT_EQ(form->model().Ready_Flag, 1);
  form->Label1_Click(6);
  expect_fresh_picture();
  EXPECT_LT(form->sheet_labels().replayed(), form->sheet_labels().groups());
}

}  // namespace
}  // namespace kov::continuous_beam
