// The colours of the foundation designers' sketches, feature by feature:
//   the uplift pile's blue circle on dark grey;
//   the soil profile of both designers: layer i in palette colour i, the
//   piles grey (8), the texts white, on black;
//   the plan of the neighbours of both designers: the central foundation
//   light red (12) with a light green label (10), the neighbours light blue
//   (9) with white labels, on black, one scale putting the farthest edge
//   1500 twips from the plan's origin (2250, 1750);
// and, for the pictures whose colours are the drawing's own (the pile
// layouts, the depth pictures, the footing sketch), every line shown in the
// colour it was drawn with.
#include <gtest/gtest.h>

#include <QComboBox>
#include <algorithm>
#include <cmath>

#include "foundation/chengtai_form.h"
#include "foundation/soil_editor_form.h"
#include "foundation/zhuang_form.h"
#include "foundation/zhuangji_form.h"
#include "support/picture_colours.h"
#include "support/ui_test_context.h"
#include "ui/sketch_box.h"
#include "ui/twips.h"

namespace kov::foundation {
namespace {

using test::ColourFeature;
using test::palette;

const QColor kBlack(0, 0, 0);

// A sketch box's picture in its twips.
struct Sketch {
  QImage image;
  double width_twips, height_twips;
  explicit Sketch(const ui::SketchBox& box)
      : image(const_cast<ui::SketchBox&>(box).grab().toImage()),
        width_twips(ui::px_to_twips(box.width())),
        height_twips(ui::px_to_twips(box.height())) {}
  QRect along(double x1, double y1, double x2, double y2, int r = 0) const {
    const auto px = [&](double x, double y) {
      return QPointF(x * image.width() / width_twips, y * image.height() / height_twips);
    };
    return test::spanning(px(x1, y1), px(x2, y2), r);
  }
};

// Every line of a sketch box in the colour the routine drew it with.
void expect_drawn_colours(ui::SketchBox& box, const QColor& background, const QString& name) {
  test::expect_sketch_in_its_colours(box, [&](DrawingSurface& s) { box.draw_on(s); }, background, name);
}

TEST(FoundationSketchColours, UpliftPile) {
  test::UiTestContext t;
  zhuang_form form(t.app);
  form.show();
  const Sketch s(*form.Picture1());
  const QColor ground(64, 64, 64), blue(0, 0, 255);
  // A circle of radius 500 twips about the box's centre (1000, 1000).
  const std::vector<ColourFeature> f{
      {"circle, top", s.along(1000, 500, 1000, 500, 1), blue, 1},
      {"circle, left", s.along(500, 1000, 500, 1000, 1), blue, 1},
      {"circle, bottom", s.along(1000, 1500, 1000, 1500, 1), blue, 1},
      {"ground", s.along(100, 100, 400, 400), ground, 50},
      {"inside the circle", s.along(800, 800, 1200, 1200), ground, 50},
  };
  test::keep_image(s.image, QStringLiteral("uplift_pile_sketch"));
  test::expect_features(s.image, f, ground, test::kAntialiasedCover);
}

// Three layers of 5 m: the column's depth D (the box's height: pile 4500,
// footing 4200) over the total depth (the pile length when it is longer),
// layer i in colour i.
template <typename Form>
void expect_soil_profile(Form& form, double column_depth, bool piles, const QString& shot) {
  soil_layers_form& soil = *form.soil();
  choose_item(soil.Com_TU_N(), 2);
  const double total = std::max(15.0, form.pile_length());
  const double k = column_depth / total;  // twips per metre
  const Sketch s(*soil.sketch());
  std::vector<ColourFeature> f;
  for (int i = 1; i <= 3; ++i) {
    const double top = (i - 1) * 5 * k, bottom = i * 5 * k;
    // Right of the texts and the piles.
    f.push_back({"layer " + std::to_string(i), s.along(2050, top + 60, 2400, bottom - 60), palette(i), 100});
    f.push_back({"layer " + std::to_string(i) + " texts", s.along(300, top + 20, 1700, top + 800),
                 palette(15), 10, test::kTextCover});
  }
  if (piles) {
    const double tip = form.pile_length() * k;
    f.push_back({"pile 1", s.along(320, tip / 2, 380, tip - 60), palette(8), 10});
    f.push_back({"pile 3", s.along(1820, tip / 2, 1880, tip - 60), palette(8), 10});
  }
  test::keep_image(s.image, shot);
  test::expect_features(s.image, f, kBlack, test::kAntialiasedCover);
}

TEST(FoundationSketchColours, SoilProfiles) {
  test::UiTestContext t;
  {
    zhuangji_form pile(t.app);
    pile.show();
    ASSERT_LE(pile.pile_length(), 15.0);  // no warning
    expect_soil_profile(pile, 4500, true, QStringLiteral("soil_profile_pile"));
  }
  {
    chengtai_form footing(t.app);
    footing.show();
    expect_soil_profile(footing, 4200, false, QStringLiteral("soil_profile_footing"));
  }
}

// The neighbours the designer opens with, drawn to one scale.
template <typename Form>
void expect_neighbour_plan(Form& form, const QString& shot) {
  neighbours_form& panel = *form.neighbours();
  const int n = panel.Com_Lin_N()->currentIndex() + 1;
  ASSERT_GE(n, 1);
  const double sx = form.central_plan_x(), sy = form.central_plan_y();
  double R = std::max(sx, sy);
  for (int i = 0; i < n; ++i) {
    const Lin_Cap& c = panel.neighbours()[static_cast<std::size_t>(i)];
    R = std::max({R, std::fabs(double(c.Lin_Xc)) + c.Lin_A / 2.0, std::fabs(double(c.Lin_Yc)) + c.Lin_B / 2.0,
                  double(c.Lin_A), double(c.Lin_B)});
  }
  const double k = 1500 / R;
  const Sketch s(*panel.sketch());
  const double x0 = 2250, y0 = 1750;
  std::vector<ColourFeature> f{
      {"central foundation", s.along(x0 - k * sx / 4, y0 - k * sy / 4, x0 + k * sx / 4, y0 + k * sy / 4), palette(12), 4},
      {"central foundation's label", s.along(x0 - 400, y0 + k * sy / 2 + 50, x0 + 400, y0 + k * sy / 2 + 300),
       palette(10), 3, test::kTextCover},
  };
  for (int i = 0; i < n; ++i) {
    const Lin_Cap& c = panel.neighbours()[static_cast<std::size_t>(i)];
    const double xc = x0 + k * c.Lin_Xc, yc = y0 - k * c.Lin_Yc;
    const std::string name = "neighbour " + std::to_string(i + 1);
    f.push_back({name, s.along(xc - k * c.Lin_A / 4, yc - k * c.Lin_B / 4, xc + k * c.Lin_A / 4, yc + k * c.Lin_B / 4),
                 palette(9), 4});
    const double below = yc + k * c.Lin_B / 2;
    f.push_back({name + "'s label", s.along(xc - 500, below + 50, xc + 500, below + 300), palette(15), 3,
                 test::kTextCover});
  }
  test::keep_image(s.image, shot);
  test::expect_features(s.image, f, kBlack, test::kAntialiasedCover);
}

TEST(FoundationSketchColours, NeighbourPlans) {
  test::UiTestContext t;
  {
    zhuangji_form pile(t.app);
    pile.show();
    expect_neighbour_plan(pile, QStringLiteral("neighbour_plan_pile"));
  }
  {
    chengtai_form footing(t.app);
    footing.show();
    expect_neighbour_plan(footing, QStringLiteral("neighbour_plan_footing"));
  }
}

// Pictures whose colours are the drawing's own: what each routine draws
// reaches the screen pen by pen.
TEST(FoundationSketchColours, LayoutsAndDepthPicturesShowTheirPens) {
  test::UiTestContext t;
  {
    zhuangji_form pile(t.app);
    pile.show();
    for (int k = 0; k < 12; ++k) {
      SCOPED_TRACE(k);
      expect_drawn_colours(*pile.Img_CT(k), kBlack, QStringLiteral("pile_layout_%1").arg(k));
    }
    expect_drawn_colours(*pile.Picture5(), kBlack, QStringLiteral("pile_depth"));
  }
  {
    chengtai_form footing(t.app);
    footing.show();
    expect_drawn_colours(*footing.footing_sketch(), Qt::white, QStringLiteral("footing_sketch"));
    expect_drawn_colours(*footing.depth_sketch(), Qt::white, QStringLiteral("footing_depth"));
  }
}

}  // namespace
}  // namespace kov::foundation
