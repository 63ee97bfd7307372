// The colours of the basement wall's drawing on its window, feature by
// feature: frames light red, everything else in the window's drawing colour
// (white when the window opens), on black.  Places follow the drawing's
// layout: the wall axis 1000 + 3000 f, its top at -1500, storeys 1000 H
// deep; the diagrams' axes (6000 f + 4000) apart, their tops 1000 ΣH + 5000
// apart.
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>

#include "support/picture_colours.h"
#include "support/ui_test_context.h"
#include "ui/drawing_canvas.h"
#include "ui/twips.h"
#include "wall/Wall_form.h"
#include "wall/Wall_information_form.h"
#include "wall/wall_pressures.h"

namespace kov::wall {
namespace {

using test::ColourFeature;

const QColor kRed(255, 0, 0);  // palette 12, the frames
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

struct WallDrawingColours : ::testing::Test {
  test::UiTestContext t;
  std::unique_ptr<Wall_form> form;

  void SetUp() override {
    form = std::make_unique<Wall_form>(t.app);
    form->resize(ui::twips_to_px(12000), ui::twips_to_px(8400));
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    // The data dialog accepted with its defaults: two storeys of 4 m, one
    // soil layer, ground and water 0.5 m below the top, surcharge 15,
    // simply supported top.
    t.prompts.on_modal([](QDialog& d) { static_cast<Wall_information_form&>(d).Command1()->click(); });
    form->command_Click(0);
    ASSERT_EQ(form->Wall_Fig_Mode(), "structure");
    ASSERT_TRUE(form->view().has_value());
  }
  const QImage& picture() const { return form->canvas()->picture(); }
  QPointF px(double x, double y) const {
    const WallView& v = *form->view();
    return {(x - v.left) / v.width * form->canvas()->width(), (y - v.top) / v.height * form->canvas()->height()};
  }
  QRect along(double x1, double y1, double x2, double y2, int r = 1) const {
    return test::spanning(px(x1, y1), px(x2, y2), r);
  }
  double depth() const { return 8.0; }
  double f() const { return static_cast<double>(form->Wall_Scale()); }
};

// The structure sketch alone, as the window shows it once the data dialog
// closes.
TEST_F(WallDrawingColours, StructureSketch) {
  const double x0 = 1000 + 3000 * f();
  const double yf = -1500 - 1000 * depth();  // basement floor
  const double yg = -1500 - 500;             // outdoor ground, -0.500
  const std::vector<ColourFeature> features{
      {"frame, left edge", along(x0 - 3000 * f() - 1500, -3000, x0 - 3000 * f() - 1500, -6000), kRed, 5},
      {"frame, bottom edge", along(x0 - 2000, -3500 - 1000 * depth(), x0 + 2000, -3500 - 1000 * depth()), kRed, 5},
      {"simply supported top, the triangle's upright side", along(x0 + 400, -1700, x0 + 400, -1300), kWhite, 2},
      {"storey 1 wall line", along(x0, -2500, x0, -4500), kWhite, 5},
      {"storey 1 floor line", along(x0 + 1000, -5500, x0 + 2500, -5500), kWhite, 5},
      {"ground line", along(x0 - 2400, yg, x0 - 1600, yg), kWhite, 3},
      {"surcharge line", along(x0 - 2400, yg + 1000, x0 - 1600, yg + 1000), kWhite, 3},
      {"floor line on the soil side", along(x0 - 2400, yf, x0 - 300, yf), kWhite, 5},
      {"storey 1 texts", along(x0 + 300, -3500, x0 + 2800, -5000, 0), kWhite, 10, test::kTextCover},
      {"soil layer texts", along(x0 - 2800, -4500, x0 - 300, -6500, 0), kWhite, 10, test::kTextCover},
      {"title", along(x0 - 1500, yf - 500, x0 + 1500, yf - 1500, 0), kWhite, 10, test::kTextCover},
  };
  test::keep_image(picture(), QStringLiteral("wall_structure"));
  test::expect_features(picture(), features, kBlack);
}

// After 计算 and 全图: the pressure, moment, shear and reinforcement
// diagrams of the two load cases below the sketch.
TEST_F(WallDrawingColours, ResultDiagrams) {
  form->command_Click(1);
  ASSERT_TRUE(form->results().has_value());
  form->command_Click(2);
  const WallResults& r = *form->results();
  std::vector<ColourFeature> features;
  for (int column = 1; column <= 4; ++column) {
    for (int row = 1; row <= 2; ++row) {
      const std::string name = "diagram " + std::to_string(column) + "," + std::to_string(row);
      const double xc = (6000 * f() + 4000) * (column - 1) + 3000 * f() + 1000;
      const double yr = -(1000 * depth() + 5000) * row - 1000;
      const double bottom = yr - 1000 * depth();
      features.push_back({name + ", frame, right edge",
                          along(xc + 3000 * f() + 1500, yr - 2000, xc + 3000 * f() + 1500, yr - 6000), kRed, 5});
      features.push_back({name + ", top support triangle", along(xc + 400, yr - 200, xc + 400, yr + 200), kWhite, 2});
      features.push_back({name + ", wall line", along(xc, yr - 1000, xc, yr - 3000), kWhite, 5});
      features.push_back({name + ", storey 1 bottom label", along(xc + 500, yr - 3200, xc + 3000, yr - 4100, 0),
                          kWhite, 3, test::kTextCover});
      features.push_back({name + ", title", along(xc - 1500, bottom - 300, xc + 1500, bottom - 1500, 0), kWhite, 5,
                          test::kTextCover});
    }
  }
  // The hatching of the largest values: pressure at the basement floor
  // (3000 f wide, on the soil side), and the moment at the floor, as wide as
  // its share of the largest moment, on the side of its sign.
  const auto hatch = [&](const std::string& name, int column, int row, double value, double maximum) {
    const double xc = (6000 * f() + 4000) * (column - 1) + 3000 * f() + 1000;
    const double yr = -(1000 * depth() + 5000) * row - 1000;
    const double u = value * 3000 * f() / maximum;
    ASSERT_GT(std::fabs(u), 600) << name;
    features.push_back({name, along(xc - 0.3 * u, yr - 1000 * depth() + 100, xc - 0.7 * u, yr - 1000 * depth() + 700, 0),
                        kWhite, 3});
  };
  hatch("design pressure at the floor", 1, 1, r.pressures.Pd[1][kSegments], r.pressures.P_Max);
  hatch("design moment at the floor", 2, 1, r.strip.M[kCaseDesign][1][kSegments], r.strip.M_Max);
  hatch("characteristic moment at the floor", 2, 2, r.strip.M[kCaseStd][1][kSegments], r.strip.M_Max);
  test::keep_image(picture(), QStringLiteral("wall_diagrams"));
  test::expect_features(picture(), features, kBlack);
}

}  // namespace
}  // namespace kov::wall
