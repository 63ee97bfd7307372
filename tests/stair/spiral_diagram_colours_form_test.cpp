// The colours of the spiral stair's force diagrams: on the page view and on
// the sheet the axis is light green, the curve and its verticals light red
// and the texts light green, on black; in the print preview everything is
// black on the white paper.  Places follow the diagrams' layout: 2800 units
// of unrolled arc from the axis origin, the largest force at the band's edge
// (500 units on the page view, 750 on the sheet), titles 1400 below the axis.
// The curve's verticals are one light red pixel wide on both.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "print/print_form.h"
#include "stair/luoxuan_form.h"
#include "stair/luoxuan_form_pictures.h"
#include "stair/spiral_diagram.h"
#include "support/picture_colours.h"
#include "support/ui_test_context.h"

namespace kov::stair {
namespace {

using test::ColourFeature;

const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kBlack(0, 0, 0);

struct SpiralDiagramColours : ::testing::Test {
  test::UiTestContext t;
  std::unique_ptr<luoxuan_form> form;

  void SetUp() override {
    form = std::make_unique<luoxuan_form>(t.app);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->shell().command_cal()->click();  // the default stair
    ASSERT_EQ(form->Result_State(), 1);
  }

  // The node with the largest force of component c, and that force over
  // the diagram's scale (at least 1).
  std::pair<int, double> peak(int c) const {
    const int n = form->Arc_N();
    int at = 1;
    double M = 1;
    for (int k = 1; k <= n + 1; ++k) {
      const double F = std::fabs(static_cast<double>(form->Arc_Force()[static_cast<std::size_t>(k - 1)][c - 1]));
      if (F > M) {
        M = F;
        at = k;
      }
    }
    return {at, static_cast<double>(form->Arc_Force()[static_cast<std::size_t>(at - 1)][c - 1]) / M};
  }

  // The features of component c drawn with its axis at (x0, y0) on a picture
  // of `units_wide` x `units_high` drawing units, y down, with band `band`.
  std::vector<ColourFeature> component(const QImage& image, double units_wide, double units_high, int c, double x0,
                                       double y0, double band) const {
    const auto px = [&](double x, double y) {
      return QPointF(x * image.width() / units_wide, y * image.height() / units_high);
    };
    const std::string name = "component " + std::to_string(c);
    const auto [node, share] = peak(c);
    const double x_peak = x0 + 2800.0 * (node - 1) / form->Arc_N();
    std::vector<ColourFeature> f{
        {name + ", axis", test::spanning(px(x0 + 1000, y0), px(x0 + 1800, y0), 1), kGreen, 5},
        {name + ", curve at its largest force", test::around(px(x_peak, y0 - band * share), 2), kRed, 1},
        {name + ", title", test::spanning(px(x0, y0 + 1450), px(x0 + 2800, y0 + 1750), 0), kGreen, 5,
         test::kTextCover},
    };
    // Its peak stands out from the axis: the curve and the verticals there.
    if (std::fabs(share) > 0.5) {
      f.push_back({name + ", between the axis and the curve's peak",
                   test::spanning(px(x_peak - 150, y0 - band * share * 0.3), px(x_peak + 150, y0 - band * share * 0.9), 0),
                   kRed, 2});
    }
    return f;
  }

  // The red verticals of a target as drawn on `image` (its drawing units
  // `units_wide` x `units_high` over the whole picture): the recorded
  // vertical lines at least 12 pixels long, read away from both ends (the
  // curve and the axis's three pixels meet them there).  A vertical that
  // another red line (the curve where it is steep, an extremum's vertical at
  // a node next to a hatch node) passes within three pixel columns of, over
  // the part read, is left out: the pixels read across it would hold both.
  // A label may cover a vertical whole; the verticals together must still
  // be read over most of their steps.
  std::vector<test::ThinLine> verticals(const QImage& image, double units_wide, double units_high,
                                        SpiralDiagramTarget target, int page = 1) const {
    constexpr double kFrom = 0.25, kTo = 0.75;
    RecordingSurface recording;
    draw_spiral_diagrams(recording, target, form->Arc_Force(), form->Arc_N(), page);
    std::vector<QLineF> red;
    for (const RecordingSurface::Call& c : recording.calls_of("line")) {
      if (c.colour != Rgb{255, 0, 0}) continue;
      red.emplace_back(c.args[0] * image.width() / units_wide, c.args[1] * image.height() / units_high,
                       c.args[2] * image.width() / units_wide, c.args[3] * image.height() / units_high);
    }
    // Whether `o` comes within three pixel columns of x between rows y1 and y2.
    const auto near = [](const QLineF& o, double x, double y1, double y2) {
      const double top = std::max(y1, std::min(o.y1(), o.y2())), bottom = std::min(y2, std::max(o.y1(), o.y2()));
      if (top > bottom) return false;
      double xa = o.x1(), xb = o.x2();
      if (o.dy() != 0) {
        xa = o.x1() + (top - o.y1()) / o.dy() * o.dx();
        xb = o.x1() + (bottom - o.y1()) / o.dy() * o.dx();
      }
      const double gap = x < std::min(xa, xb) ? std::min(xa, xb) - x : (x > std::max(xa, xb) ? x - std::max(xa, xb) : 0);
      return gap < 4;
    };
    std::vector<test::ThinLine> lines;
    for (const QLineF& l : red) {
      if (l.dx() != 0 || std::fabs(l.dy()) < 12) continue;
      const double y1 = std::min(l.y1(), l.y2()) + std::fabs(l.dy()) * kFrom - 1;
      const double y2 = std::min(l.y1(), l.y2()) + std::fabs(l.dy()) * (1 - kFrom) + 1;
      const bool crowded = std::any_of(red.begin(), red.end(), [&](const QLineF& o) {
        return !(o.x1() == l.x1() && o.x2() == l.x2()) && near(o, l.x1(), y1, y2);
      });
      const bool again = std::any_of(lines.begin(), lines.end(), [&](const test::ThinLine& kept) {
        return kept.a == l.p1() && kept.b == l.p2();
      });
      if (crowded || again) continue;
      lines.push_back({"vertical at x " + std::to_string(l.x1()) + " from y " + std::to_string(l.y1()), l.p1(),
                       l.p2(), kRed, kFrom, kTo, 0});
    }
    return lines;
  }
};

TEST_F(SpiralDiagramColours, PageViewOfEachComponent) {
  const QImage* image = &form->Picture1()->image();
  for (int c = 1; c <= 6; ++c) {
    ASSERT_EQ(form->Draw_Page(), c);
    std::vector<ColourFeature> f = component(*image, 3500, 3500, c, 300, 1400, 500);
    test::keep_image(*image, QStringLiteral("spiral_page_%1").arg(c));
    test::expect_features(*image, f, kBlack, test::kAntialiasedCover);
    const std::vector<test::ThinLine> lines = verticals(*image, 3500, 3500, SpiralDiagramTarget::PageView, c);
    EXPECT_GT(lines.size(), 10u);
    EXPECT_GT(test::expect_crisp_lines(*image, lines, kBlack), 100);
    form->Label19_Click();  // 下页
  }
}

TEST_F(SpiralDiagramColours, SheetOfSixDiagrams) {
  form->shell().display()->click();
  ASSERT_TRUE(form->Picture2()->isVisible());
  const QImage& image = form->Picture2()->image();
  const double origin[6][2] = {{300, 2000}, {3800, 2000}, {7300, 2000}, {300, 4900}, {3800, 4900}, {7300, 4900}};
  std::vector<ColourFeature> f;
  for (int c = 1; c <= 6; ++c) {
    const auto one = component(image, 10500, 7000, c, origin[c - 1][0], origin[c - 1][1], 750);
    f.insert(f.end(), one.begin(), one.end());
  }
  test::keep_image(image, QStringLiteral("spiral_sheet"));
  test::expect_features(image, f, kBlack, test::kAntialiasedCover);
  // Every hatch vertical one light red pixel wide, wherever its node falls
  // between pixel columns.
  const std::vector<test::ThinLine> lines = verticals(image, 10500, 7000, SpiralDiagramTarget::Sheet);
  EXPECT_GT(lines.size(), 100u);
  int steps = 0;
  for (const test::ThinLine& l : lines) steps += static_cast<int>(std::fabs(l.b.y() - l.a.y()) * (l.to - l.from));
  EXPECT_GT(test::expect_crisp_lines(image, lines, kBlack), steps * 3 / 4);
}

// The detailed preview: black lines and texts, nothing in colour.
TEST_F(SpiralDiagramColours, PreviewIsBlackOnWhite) {
  form->shell().display()->click();
  int black = 0, coloured = 0;
  t.prompts.on_modal([&](QDialog& d) {
    auto& p = static_cast<print::print_form&>(d);
    p.Option4()->click();
    p.Command3()->click();
    const QImage& preview = p.Print_Pic()->image();
    test::keep_image(preview, QStringLiteral("spiral_preview"));
    for (int y = 0; y < preview.height(); ++y) {
      for (int x = 0; x < preview.width(); ++x) {
        const QRgb c = preview.pixel(x, y);
        black += c == qRgb(0, 0, 0) ? 1 : 0;
        coloured += qRed(c) != qGreen(c) || qGreen(c) != qBlue(c) ? 1 : 0;
      }
    }
    QTest::mouseClick(p.Picture2(), Qt::LeftButton, {}, QPoint(1, 1));  // ends the preview
    p.Command2()->click();
  });
  form->Command2()->click();
  EXPECT_GT(black, 500);
  EXPECT_EQ(coloured, 0);
}

}  // namespace
}  // namespace kov::stair
