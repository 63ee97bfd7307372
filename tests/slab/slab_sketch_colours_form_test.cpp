// The colours of the slab designer's sketch box, shape by shape: on the dark
// grey ground (64, 64, 64), outlines and dimension lines light red, the
// rectangle's outline yellow and its edge symbols light cyan, the support
// symbols of the other shapes light green, the labels green.  Places follow
// the sketch's layout: 2000 x 2000 units over the box, the longer span
// 1200 units long centred on (900, 900), dimension lines 350 units off the
// figure.  Every straight line of the sketch is one pixel wide, and it shows
// in its own colour along its length, not as a darker smear over two rows.
#include <gtest/gtest.h>

#include <QComboBox>
#include <cmath>
#include <numbers>

#include "slab/slab_form.h"
#include "support/picture_colours.h"
#include "support/ui_test_context.h"

namespace kov::slab {
namespace {

using test::ColourFeature;

const QColor kGround(64, 64, 64);
const QColor kRed(255, 0, 0);       // palette 12
const QColor kGreen(0, 255, 0);     // palette 10, and the labels
const QColor kCyan(0, 255, 255);    // palette 11
const QColor kYellow(255, 255, 0);  // the rectangle's outline figure

struct SlabSketchColours : ::testing::Test {
  test::UiTestContext t;
  std::unique_ptr<slab_form> form;

  void SetUp() override {
    form = std::make_unique<slab_form>(t.app);
    form->show();
  }
  QImage picture() const { return form->Pic()->grab().toImage(); }
  QRect along(double x1, double y1, double x2, double y2, int r = 1) const {
    const double k = form->Pic()->width() / 2000.0;
    return test::spanning(QPointF(x1 * k, y1 * k), QPointF(x2 * k, y2 * k), r);
  }
  // A one-pixel line of the sketch from (x1, y1) to (x2, y2) in sketch units,
  // read over the fractions `from` to `to` of its length.
  test::ThinLine thin(std::string what, double x1, double y1, double x2, double y2, QColor colour,
                      double from = 0.2, double to = 0.8) const {
    const double k = form->Pic()->width() / 2000.0;
    return {std::move(what), QPointF(x1 * k, y1 * k), QPointF(x2 * k, y2 * k), colour, from, to};
  }
  void check(const char* shot, const std::vector<ColourFeature>& f, const std::vector<test::ThinLine>& lines = {}) {
    const QImage image = picture();
    test::keep_image(image, QString::fromLatin1(shot));
    test::expect_features(image, f, kGround, test::kAntialiasedCover);
    test::expect_crisp_lines(image, lines, kGround);
  }
  // The dimension lines of a 1200 x 1200 figure centred on (900, 900), one
  // light red pixel wide: the lines themselves and an extension line's end
  // beyond the dimension line's dot.
  std::vector<test::ThinLine> dimension_lines() const {
    return {
        thin("horizontal dimension line", 300, 1850, 1500, 1850, kRed),
        thin("vertical dimension line", 1850, 300, 1850, 1500, kRed),
        thin("left extension line", 300, 1700, 300, 2000, kRed, 0.05, 0.3),
        thin("upper extension line", 1700, 300, 2000, 300, kRed, 0.05, 0.3),
    };
  }
  // The dimension lines of a 1200 x 1200 figure centred on (900, 900).
  std::vector<ColourFeature> dimensions(const std::string& across, const std::string& down) const {
    return {
        {"dimension " + across + ", line", along(350, 1850, 750, 1850), kRed, 4},
        {"dimension " + across + ", extension line", along(300, 1750, 300, 1950), kRed, 3},
        {"dimension " + down + ", line", along(1850, 350, 1850, 750), kRed, 4},
        {"label " + across, along(800, 1650, 1000, 1850, 0), kGreen, 2, test::kTextCover},
        {"label " + down, along(1650, 800, 1850, 1000, 0), kGreen, 2, test::kTextCover},
    };
  }
};

// The window opens on a 3.0 x 3.0 rectangle fixed on all edges: hatched in
// cyan outside every edge.  A simply supported lower edge becomes a dotted
// cyan line 100 inside it.
TEST_F(SlabSketchColours, Rectangle) {
  std::vector<ColourFeature> f = dimensions("Lx", "Ly");
  f.push_back({"outline, upper edge", along(500, 300, 1300, 300), kYellow, 10});
  f.push_back({"fixed left edge, hatching", along(200, 500, 300, 1300, 0), kCyan, 5});
  f.push_back({"fixed upper edge, hatching", along(500, 200, 1300, 300, 0), kCyan, 5});
  f.push_back({"ground", along(20, 20, 150, 150, 0), kGround, 50});
  check("slab_sketch_rectangle", f, dimension_lines());

  form->set_list_position(form->List_Down(), 1);
  f = dimensions("Lx", "Ly");
  f.push_back({"simply supported lower edge, dotted line", along(500, 1400, 1300, 1400), kCyan, 5});
  check("slab_sketch_rectangle_simple_lower", f);
}

// All four edges free: a red dot at every corner.  The upper-right marker
// is ringed by a black border one pixel wide, the other three by red: every
// ray from its centre crosses, at the marker's edge, a pixel of black ink
// (laid over the red fill, the ground or the yellow outline beneath).
TEST_F(SlabSketchColours, UpperRightCornerMarkerHasItsBlackBorder) {
  for (QComboBox* edge : {form->List_Left(), form->List_up(), form->List_Right(), form->List_Down()}) {
    form->set_list_position(edge, 0);
  }
  const QImage image = picture();
  test::keep_image(image, QStringLiteral("slab_sketch_corner_markers"));
  const double k = form->Pic()->width() / 2000.0;
  const double radius = 75 * k;  // px
  auto black_border_rays = [&](double x, double y) {
    int rays = 0;
    for (int a = 0; a < 72; ++a) {
      const double angle = a * 5 * std::numbers::pi / 180;
      bool dark = false;
      for (double r = radius - 1.5; r <= radius + 1.5 && !dark; r += 0.25) {
        const QPoint p(static_cast<int>(std::floor(x * k + r * std::cos(angle))),
                       static_cast<int>(std::floor(y * k + r * std::sin(angle))));
        // Black ink over the fill, the ground or the outline beneath the marker.
        for (const QColor& under : {kRed, kGround, kYellow}) {
          dark = dark || test::shows(image.pixel(p), Qt::black, under, test::kAntialiasedCover);
        }
      }
      rays += dark ? 1 : 0;
    }
    return rays;
  };
  // Corners of the 1200 x 1200 rectangle centred on (900, 900).
  struct Corner {
    const char* name;
    double x, y;
    bool black;
  };
  const Corner corners[] = {{"upper left", 300, 300, false},
                            {"upper right", 1500, 300, true},
                            {"lower left", 300, 1500, false},
                            {"lower right", 1500, 1500, false}};
  for (const Corner& c : corners) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(test::shows(image.pixel(QPoint(static_cast<int>(c.x * k), static_cast<int>(c.y * k))), kRed,
                            kGround))
        << "fill";
    // A ring of some 9 pixels across: at its four diagonal points the
    // smoothed 1-pixel border is too faint to count.
    if (c.black) {
      EXPECT_GE(black_border_rays(c.x, c.y), 64);
    } else {
      EXPECT_EQ(black_border_rays(c.x, c.y), 0);
    }
  }
}

// An isosceles triangle of base and height 1200: red outline, the support
// symbol 50 inside it in green.
TEST_F(SlabSketchColours, Triangle) {
  form->set_list_position(form->Slab_Shape(), 1);
  std::vector<ColourFeature> f = dimensions("Lx", "Ly");
  f.push_back({"outline, left side", along(600, 900, 600, 900, 2), kRed, 2});
  f.push_back({"outline, base", along(500, 1500, 1300, 1500), kRed, 10});
  f.push_back({"support symbol, base", along(500, 1450, 1300, 1450), kGreen, 4});
  std::vector<test::ThinLine> lines = dimension_lines();
  lines.push_back(thin("outline, left side", 300, 1500, 900, 300, kRed));
  lines.push_back(thin("outline, right side", 1500, 1500, 900, 300, kRed));
  lines.push_back(thin("outline, base", 300, 1500, 1500, 1500, kRed));
  check("slab_sketch_triangle", f, lines);
}

// The 60-degree sector: red outline, green support symbol 50 inside it.
TEST_F(SlabSketchColours, Sector) {
  form->set_list_position(form->Slab_Shape(), 2);
  const std::vector<ColourFeature> f{
      {"outline, straight edge", along(600, 1200, 1200, 1200), kRed, 10},
      {"support symbol, straight edge", along(600, 1150, 1200, 1150), kGreen, 4},
      {"dimension R, line", along(450, 1600, 750, 1600), kRed, 4},
      {"label R", along(800, 1450, 1000, 1600, 0), kGreen, 2, test::kTextCover},
  };
  check("slab_sketch_sector", f,
        {thin("outline, straight edge", 400, 1200, 1400, 1200, kRed),
         thin("outline, second straight edge", 400, 1200, 900, 334, kRed),
         thin("dimension line", 400, 1600, 1400, 1600, kRed)});
}

// The ellipse of two equal spans, a circle of radius 600: red outline, the
// dotted green support symbol of radius 550.
TEST_F(SlabSketchColours, Ellipse) {
  form->set_list_position(form->Slab_Shape(), 3);
  std::vector<ColourFeature> f = dimensions("a", "b");
  // The outline is a one-pixel curve: full red, not a dim ring.
  f.push_back({"outline, top", along(850, 300, 950, 300), kRed, 3, 1.0});
  f.push_back({"outline, left", along(300, 850, 300, 950), kRed, 3, 1.0});
  f.push_back({"support symbol, top", along(800, 350, 1000, 350), kGreen, 2});
  check("slab_sketch_ellipse", f, dimension_lines());
}

}  // namespace
}  // namespace kov::slab
