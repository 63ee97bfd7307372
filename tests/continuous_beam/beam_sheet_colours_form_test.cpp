// The colours of the continuous-beam sheet as the editor window shows it,
// feature by feature, against the window's colour table: frames, chords and
// dimension lines light red, axes and support symbols light green, support
// blocks grey, envelope and ordinate lines light red, every stroke-font label
// and window text white, all on black.  Places are computed from the sheet's
// layout (frames 4000 mm about the beam, columns and rows 2000 mm apart,
// labels 200 mm off the axis) and from the beam's results.
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>

#include "continuous_beam/Continue_Beam_form.h"
#include "support/picture_colours.h"
#include "support/ui_test_context.h"
#include "ui/drawing_canvas.h"
#include "ui/twips.h"

namespace kov::continuous_beam {
namespace {

using test::ColourFeature;

const QColor kRed(255, 0, 0);      // palette 12: Draw_Color1 and Draw_Color4
const QColor kGreen(0, 255, 0);    // palette 10: Draw_Color2
const QColor kGrey(128, 128, 128); // palette 8: Draw_Color3
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

struct BeamSheetColours : ::testing::Test {
  test::UiTestContext t;
  std::unique_ptr<Continue_Beam_form> form;

  void SetUp() override {
    form = std::make_unique<Continue_Beam_form>(t.app);
    form->resize(ui::twips_to_px(12000), ui::twips_to_px(8400));
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }
  ContinuousBeamModel& m() { return form->model(); }
  void test_load(LoadFamily family, int span, Beam_Load l) {
    SpanLoads& list = m().loads(family, span);
    list.load[static_cast<std::size_t>(list.n++)] = l;
  }
  const QImage& picture() const { return form->canvas()->picture(); }
  QPointF px(double x, double y) const { return form->to_pixel(static_cast<float>(x), static_cast<float>(y)); }

  // Sheet layout in drawing mm.
  double figure_width() const {
    return (form->model().Beam_Xmax - form->model().Beam_Xmin) + 8000.0 * form->model().Fig_Scale;
  }
  double column_x(int c) const { return (c - 1) * (figure_width() + 2000.0); }
  double row_y(int r) const {
    const ContinuousBeamModel& b = form->model();
    return -r * ((b.Beam_Ymax - b.Beam_Ymin) + 8000.0 * b.Fig_Scale + 3000.0);
  }
  double margin() const { return 4000.0 * form->model().Fig_Scale; }

  // The area a stroke-font text of `chars` characters takes when it is
  // centred on x along a level span, `offset` mm off the axis at y.
  QRect centred_text(double x, double y, double offset, int chars) const {
    const ContinuousBeamModel& b = form->model();
    const double half = b.Text_Height * b.Text_Ratio * chars / 2;
    return test::spanning(px(x - half, y + offset), px(x + half, y + offset + b.Text_Height), 1);
  }
  // The frame of a figure whose origin is (x0, y0): a stretch of its left and
  // of its top edge.
  std::vector<ColourFeature> frame(const std::string& name, double x0, double y0) const {
    const ContinuousBeamModel& b = form->model();
    const double left = x0 + b.Beam_Xmin - margin(), top = y0 + b.Beam_Ymax + margin();
    const double mid_x = x0 + (b.Beam_Xmin + b.Beam_Xmax) / 2;
    return {
        {name + ", frame, left edge", test::spanning(px(left, y0 + 1000), px(left, y0 - 1000), 1), kRed, 3},
        {name + ", frame, top edge", test::spanning(px(mid_x - 2000, top), px(mid_x + 2000, top), 1), kRed, 3},
    };
  }
  // The title block under a figure: window text, white.
  ColourFeature title(const std::string& name, double x0, double y0) const {
    const ContinuousBeamModel& b = form->model();
    const double bottom = y0 + b.Beam_Ymin - margin() - 1000;
    const double mid_x = x0 + (b.Beam_Xmin + b.Beam_Xmax) / 2;
    return {name + ", title", test::spanning(px(mid_x - 5000, bottom + 200), px(mid_x + 5000, bottom + 2400), 0),
            kWhite, 5, test::kTextCover};
  }
  void check(const std::vector<ColourFeature>& features, const char* shot) {
    test::keep_image(picture(), QString::fromLatin1(shot));
    test::expect_features(picture(), features, kBlack);
  }
};

std::vector<ColourFeature> operator+(std::vector<ColourFeature> a, const std::vector<ColourFeature>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The structure figure of the default beam (two level spans of 8 m on
// pinned supports, 300x700) at the sheet's origin.
std::vector<ColourFeature> structure_figure(const BeamSheetColours& b) {
  const ContinuousBeamModel& m = b.form->model();
  const auto px = [&](double x, double y) { return b.px(x, y); };
  const double yd = m.Beam_Ymin - std::clamp(2000.0 * m.Fig_Scale, 1000.0, 2000.0);
  // Triangles of side 350 pointing down from the end joints: their base
  // lies 350 cos 30° below the joint.
  const double base = -350 * std::cos(kPi / 6);
  std::vector<ColourFeature> f = b.frame("structure", 0, 0);
  f.push_back({"span 1 axis", test::spanning(px(2000, 0), px(3000, 0), 1), kGreen, 5});
  f.push_back({"span 2 axis", test::spanning(px(13000, 0), px(14000, 0), 1), kGreen, 5});
  f.push_back({"joint 1 support triangle", test::spanning(px(-150, base), px(150, base), 1), kGreen, 2});
  f.push_back({"joint 3 support triangle", test::spanning(px(15850, base), px(16150, base), 1), kGreen, 2});
  f.push_back({"span 1 section label 300x700", b.centred_text(4000, 0, 200, 7), kWhite, 3});
  f.push_back({"span 2 section label 300x700", b.centred_text(12000, 0, 200, 7), kWhite, 3});
  f.push_back({"span 1 dimension line", test::spanning(px(800, yd), px(2800, yd), 1), kRed, 5});
  f.push_back({"span 1 dimension extension line", test::spanning(px(0, -800), px(0, yd + 300), 1), kRed, 3});
  f.push_back({"span 1 dimension 8000", b.centred_text(4000, yd, 100, 4), kWhite, 3});
  if (m.joint(2).Support_Width >= 200) {
    f.push_back({"joint 2 support block", test::spanning(px(7800, -100), px(8200, -500), 0), kGrey, 4});
    f.push_back({"joint 2 support width label", b.centred_text(8000, -600, 0, 3), kWhite, 1});
  }
  f.push_back(b.title("structure", 0, 0));
  return f;
}

TEST_F(BeamSheetColours, StructureSheet) {
  m().joint(2).Support_Width = 600;  // an interior support block
  form->Label4_Click(0);
  ASSERT_EQ(m().Fig_Mode, "structure");
  check(structure_figure(*this), "beam_sheet_structure");
}

// A third span arched (10 m, rise 2 m, crown hinge) ending on a fixed
// support, with a redistribution coefficient at the joint before it: the
// chord and the rise mark light red, the arc light green, the fixed bar light
// green, the redistribution circle light red.
TEST_F(BeamSheetColours, StructureSheetOfAnArchedBeam) {
  m().Span_N = 3;
  m().span(3).Lx = 10;
  m().span(3).Arc_f = 2;
  m().span(3).Arc_Hinge = 1;
  m().joint(3).TF_Coef = 0.85f;
  m().joint(4).Support_Type = kFixed;
  form->Label4_Click(0);
  // The arc: R = (L^2 / 4f + f) / 2 = 7250 about C = (21000, -5250); its
  // point at a quarter of the sweep from joint 3.
  const double R = 7250, cx = 21000, cy = -5250;
  const double t0 = std::atan2(5250.0, -5000.0), t1 = std::atan2(5250.0, 5000.0);
  const double tq = t0 + (t1 - t0) / 4;
  const std::vector<ColourFeature> f{
      {"arched span's chord", test::spanning(px(17000, 0), px(18000, 0), 1), kRed, 3},
      {"arc at a quarter of its sweep", test::around(px(cx + R * std::cos(tq), cy + R * std::sin(tq)), 2), kGreen, 2},
      {"rise mark from the crown to the chord", test::spanning(px(21000, 700), px(21000, 1300), 1), kRed, 2},
      {"redistribution circle at joint 3", test::around(px(16000, 350), 1), kRed, 1},
      {"fixed support bar at joint 4", test::spanning(px(26000, 120), px(26000, 300), 1), kGreen, 2},
      {"arched span's section label", centred_text(21000, 2000, 200, 7), kWhite, 3},
  };
  check(f, "beam_sheet_arch");
}

TEST_F(BeamSheetColours, LoadSheet) {
  test_load(LoadFamily::Dead, 1, Beam_Load{2, 0, 0, 10, 10, 0});
  test_load(LoadFamily::Live, 2, Beam_Load{2, 0, 0, 20, 20, 0});
  form->Label4_Click(1);
  ASSERT_EQ(m().Fig_Mode, "Load");
  const double x0 = column_x(2);
  const double th = m().Text_Height;
  // The data lines start one fifth along the span, the dead load 120 mm
  // above the axis, the live load (Text_Height + 200) x 1.2 below it.
  const auto data_line = [&](double span_start, double offset) {
    const double x = x0 + span_start + 8000.0 / 5;
    return test::spanning(px(x, offset), px(x + 10 * th * m().Text_Ratio, offset + th), 1);
  };
  std::vector<ColourFeature> f = frame("load", x0, 0);
  f.push_back({"span 1 axis", test::spanning(px(x0 + 5000, 0), px(x0 + 6000, 0), 1), kGreen, 5});
  f.push_back({"joint 2 support triangle",
               test::spanning(px(x0 + 7850, -350 * std::cos(kPi / 6)), px(x0 + 8150, -350 * std::cos(kPi / 6)), 1),
               kGreen, 2});
  f.push_back({"span 1 dead load data line", data_line(0, 120), kWhite, 5});
  f.push_back({"span 2 live load data line", data_line(8000, -(th + 200) * 1.2), kWhite, 5});
  f.push_back(title("load", x0, 0));
  check(f, "beam_sheet_load");
  // Nothing is drawn where the structure figure would stand.
  const QRect empty = test::spanning(px(-3000, 3000), px(19000, -5000)) & picture().rect();
  EXPECT_EQ(test::pixels_showing(picture(), empty, kBlack, kBlack), empty.width() * empty.height());
}

// After 结构计算 and 结果显示: the strength group's moment, shear, axial-force
// and reinforcement figures below the structure and load figures.
TEST_F(BeamSheetColours, ResultSheet) {
  test_load(LoadFamily::Dead, 1, Beam_Load{2, 0, 0, 20, 20, 0});
  test_load(LoadFamily::Dead, 2, Beam_Load{2, 0, 0, 20, 20, 0});
  test_load(LoadFamily::Live, 1, Beam_Load{2, 0, 0, 10, 10, 0});
  form->Label1_Click(5);
  ASSERT_EQ(m().Ready_Flag, 1);
  form->Label1_Click(6);
  ASSERT_EQ(m().Fig_Mode, "All_Figles");
  const BeamResults& r = form->results();
  const EnvelopeGroup& e = r.envelope(DesignGroup::Design);
  const double th = m().Text_Height;

  // Moment figure (row 1, column 1): sagging moments below the axis, each
  // ordinate M x 3000 / Max_M long.
  const double ym = row_y(1);
  const double scale_m = 3000.0 * m().Fig_Scale / r.Max_M;
  const double sag = e.Mmax[0][15] * scale_m;  // mid-span of span 1
  ASSERT_GT(sag, 600);
  const double hog = -e.Mmin[0][30] * scale_m;  // over joint 2
  ASSERT_GT(hog, 600);
  std::vector<ColourFeature> f = structure_figure(*this) + frame("moment", 0, ym);
  f.push_back({"moment, span 1 axis", test::spanning(px(500, ym), px(1500, ym), 1), kGreen, 3});
  f.push_back({"moment, span 1 ordinates at mid-span",
               test::spanning(px(3700, ym - 0.3 * sag), px(4300, ym - 0.7 * sag), 0), kRed, 2});
  f.push_back({"moment, span 1 envelope at mid-span",
               test::spanning(px(3500, ym - sag), px(4500, ym - sag), 2), kRed, 3});
  f.push_back({"moment, span 1 ordinates over joint 2",
               test::spanning(px(7500, ym + 0.3 * hog), px(7900, ym + 0.7 * hog), 0), kRed, 2});
  const auto chars = [](float v) { return static_cast<int>(std::to_string(static_cast<int>(std::fabs(v))).size()) + 2; };
  const Beam_Section_Result& s1 = r.section(DesignGroup::Design, 1);
  f.push_back({"moment, span 1 mid-span label", centred_text(4000, ym, -(th + 200), chars(s1.M[3])), kWhite, 3});
  {
    // L5 ends at the span's end joint, 200 above the axis.
    const double w = th * m().Text_Ratio * chars(s1.M[4]);
    f.push_back({"moment, span 1 right support label",
                 test::spanning(px(8000 - w, ym + 200), px(8000, ym + 200 + th), 1), kWhite, 3});
  }
  f.push_back(title("moment", 0, ym));

  // Shear figure (row 1, column 2): ordinates at span 1's left support face,
  // on the side of their sign; end labels white.
  const double xv = column_x(2);
  const double scale_v = 3000.0 * m().Fig_Scale / r.Max_V;
  const double v_left = e.Vmax[0][1] * scale_v;
  ASSERT_GT(std::fabs(v_left), 600);
  f = f + frame("shear", xv, ym);
  f.push_back({"shear, span 1 ordinates near joint 1",
               test::spanning(px(xv + 300, ym + 0.3 * v_left), px(xv + 1000, ym + 0.6 * v_left), 0), kRed, 2});
  f.push_back({"shear, span 1 start label", test::spanning(px(xv, ym + 200), px(xv + 1500, ym + 200 + th), 1),
               kWhite, 3});
  f.push_back(title("shear", xv, ym));

  // Axial-force figure (row 2, column 1): a level beam carries no axial
  // force, so the figure is its axis, frame and title.
  const double yn = row_y(2);
  f = f + frame("axial force", 0, yn);
  f.push_back({"axial force, span 2 axis", test::spanning(px(11000, yn), px(13000, yn), 1), kGreen, 5});
  f.push_back(title("axial force", 0, yn));

  // Reinforcement figure (row 2, column 2): three lines of steel texts
  // centred at mid-span, no envelope.
  f = f + frame("reinforcement", xv, yn);
  f.push_back({"reinforcement, span 1 axis", test::spanning(px(xv + 1000, yn), px(xv + 2000, yn), 1), kGreen, 5});
  f.push_back({"reinforcement, span 1 top steel", centred_text(xv + 4000, yn, 200, 5), kWhite, 3});
  f.push_back({"reinforcement, span 1 bottom steel", centred_text(xv + 4000, yn, -(th + 200), 5), kWhite, 3});
  f.push_back({"reinforcement, span 1 stirrups", centred_text(xv + 4000, yn, -(2 * th + 200), 7), kWhite, 3});
  f.push_back(title("reinforcement", xv, yn));
  check(f, "beam_sheet_results");
  // No envelope is drawn in the reinforcement figure.
  EXPECT_EQ(test::pixels_showing(picture(),
                                 test::spanning(px(xv + 500, yn - 3 * th - 300), px(xv + 15500, yn - 3000), 0), kRed,
                                 kBlack),
            0);
}

}  // namespace
}  // namespace kov::continuous_beam
