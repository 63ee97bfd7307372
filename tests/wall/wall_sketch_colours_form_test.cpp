// The colours of the shear-wall and water-tank sketches, feature by feature.
//   Shear wall (2000 x 2000 twips on dark grey 64, 64, 64): the outline
//   green, the end zones filled blue, the dimension lines red, the letters
//   green.
//   Water tank (2500 x 2000 twips): support marks, water pressure and
//   dimensions light red, the section light blue; the outline W x Hd
//   centred on (1000, 900), the longer side 1200 twips.  The red one-pixel
//   lines are full red and one pixel wide, not pink over two rows.
#include <gtest/gtest.h>

#include <QComboBox>
#include <algorithm>

#include "platform/number_parse.h"
#include "support/picture_colours.h"
#include "support/ui_test_context.h"
#include "ui/sketch_box.h"
#include "wall/Shear_form.h"
#include "wall/shuichi_form.h"
#include "wall/tank_sketch.h"

namespace kov::wall {
namespace {

using test::ColourFeature;

const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kBlue(0, 0, 255);

// A sketch box's picture and its twips.
struct Sketch {
  QImage image;
  double width_twips, height_twips;
  QRect along(double x1, double y1, double x2, double y2, int r = 1) const {
    const auto px = [&](double x, double y) {
      return QPointF(x * image.width() / width_twips, y * image.height() / height_twips);
    };
    return test::spanning(px(x1, y1), px(x2, y2), r);
  }
  // A one-pixel line from (x1, y1) to (x2, y2) in twips, read over the
  // fractions `from` to `to` of its length.
  test::ThinLine thin(std::string what, double x1, double y1, double x2, double y2, QColor colour,
                      double from = 0.2, double to = 0.8) const {
    const auto px = [&](double x, double y) {
      return QPointF(x * image.width() / width_twips, y * image.height() / height_twips);
    };
    return {std::move(what), px(x1, y1), px(x2, y2), colour, from, to};
  }
};

TEST(WallSketchColours, ShearWall) {
  test::UiTestContext t;
  Shear_form form(t.app);
  form.show();
  const Sketch s{form.Picture1()->grab().toImage(), 2000, 2000};
  const QColor ground(64, 64, 64);
  const std::vector<ColourFeature> f{
      {"wall outline, upper edge", s.along(700, 800, 1100, 800), kGreen, 10},
      {"wall outline, lower edge", s.along(700, 1050, 1100, 1050), kGreen, 10},
      {"left end zone", s.along(250, 850, 550, 1000, 0), kBlue, 100},
      {"right end zone", s.along(1250, 850, 1550, 1000, 0), kBlue, 100},
      {"wall length dimension", s.along(300, 1600, 700, 1600), kRed, 10},
      {"end zone dimension", s.along(250, 1400, 550, 1400), kRed, 10},
      {"extension line", s.along(200, 1450, 200, 1700), kRed, 5},
      {"thickness dimension", s.along(1800, 850, 1800, 1000), kRed, 5},
      {"letter h", s.along(300, 1150, 500, 1350, 0), kGreen, 3, test::kTextCover},
      {"letter b", s.along(800, 1400, 1000, 1600, 0), kGreen, 3, test::kTextCover},
      {"ground", s.along(20, 20, 150, 500, 0), ground, 100},
  };
  test::keep_image(s.image, QStringLiteral("shear_wall_sketch"));
  test::expect_features(s.image, f, ground, test::kAntialiasedCover);
}

// The default wall (3.0 x 3.0 m, full of water, a 100 mm top slab) under
// each top condition.
TEST(WallSketchColours, WaterTank) {
  test::UiTestContext t;
  shuichi_form form(t.app);
  form.show();
  for (int top : {0, 1}) {  // simply supported, fixed
    SCOPED_TRACE(top);
    form.list_top()->setCurrentIndex(top);
    const TankSketchInput in = form.sketch_input();
    ASSERT_GT(leading_number(in.shuichi_h2), 50);  // a top slab
    const double Lb = leading_number(in.shuichi_LB), Hb = leading_number(in.shuichi_Hb);
    const double H = leading_number(in.shuichi_H);
    const double m = std::max(Lb, Hb);
    const double W = std::max(1200 * Lb / m, 500.0), Hd = std::max(1200 * Hb / m, 500.0);
    const double L = 1000 - W / 2, T = 900 - Hd / 2, B = 900 + Hd / 2;
    const double d = Hd * H / Hb;
    const Sketch s{form.Pic()->grab().toImage(), 2500, 2000};
    std::vector<ColourFeature> f{
        {"left support marks", s.along(L - Hd / 15, T + Hd / 4, L - 10, T + 3 * Hd / 4, 0), kRed, 5},
        {"foot marks", s.along(L + W / 4, B + 10, L + 3 * W / 4, B + W / 15, 0), kRed, 5},
        {"section, wall", s.along(1800, T + Hd / 4, 1800, T + Hd / 2), kBlue, 5},
        {"section, bottom slab", s.along(1900, B, 2150, B), kBlue, 5},
        {"water pressure, sloping side", s.along(1950, B - d / 2, 1950, B - d / 2, 2), kRed, 1},
        {"width dimension", s.along(L + W / 8, B + 350, L + W / 3, B + 350), kRed, 5},
        {"height dimension", s.along(L - 150, T + Hd / 8, L - 150, T + Hd / 3), kRed, 5},
    };
    if (top == 0) {
      f.push_back({"simply supported top, dotted line", s.along(L + W / 4, T + 50, L + 3 * W / 4, T + 50), kRed, 3});
      f.push_back({"simply supported top, triangle", s.along(1900, T - 80, 1900, T + 80), kRed, 3});
    } else {
      f.push_back({"fixed top, marks", s.along(L + W / 4, T - W / 15, L + 3 * W / 4, T - 10, 0), kRed, 5});
      f.push_back({"fixed top, top slab", s.along(1900, T, 2150, T), kBlue, 5});
    }
    test::keep_image(s.image, QStringLiteral("tank_sketch_top%1").arg(top));
    test::expect_features(s.image, f, Qt::white, test::kAntialiasedCover);
    // The red one-pixel lines in full red, not pink: the dimension lines, a
    // support mark on each side, the middle pressure ordinate and the
    // pressure's sloping side between two ordinates (each ordinate ends on it).
    const double R = 1000 + W / 2, mark = Hd / 15, foot = W / 15;
    const double y5 = B - 5 * d / 10;  // ordinate i = 5
    test::expect_crisp_lines(s.image,
                             {s.thin("width dimension line", L, B + 350, R, B + 350, kRed),
                              // "Hb" stands against the middle of its line, in red too.
                              s.thin("height dimension line, upper part", L - 150, T, L - 150, B, kRed, 0.1, 0.35),
                              s.thin("height dimension line, lower part", L - 150, T, L - 150, B, kRed, 0.65, 0.9),
                              s.thin("left support mark", L, T + 7 * mark, L - mark, T + 8 * mark, kRed, 0.3, 0.9),
                              s.thin("right support mark", R, T + 7 * mark, R + mark, T + 8 * mark, kRed, 0.3, 0.9),
                              s.thin("foot mark", L + 7 * foot, B, L + 8 * foot, B + foot, kRed, 0.3, 0.9),
                              s.thin("water pressure ordinate", 1800, y5, 1800 + 30 * 5, y5, kRed),
                              s.thin("water pressure, sloping side", 1800, B - d, 2100, B, kRed, 0.43, 0.47)},
                             Qt::white);
  }
}

}  // namespace
}  // namespace kov::wall
