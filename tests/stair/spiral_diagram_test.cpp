// The force diagrams of the spiral stair on the recording surface, with
// synthetic forces; the expected places are worked by hand from the diagram
// rules: node k at x0 + 2800 (k - 1) / n, its ordinate y0 + sigma D F / M
// (M the largest |F|, at least 1), labels at d F / M from the axis.
#include "stair/spiral_diagram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "stair/spiral_calculation.h"

namespace kov::stair {
namespace {

constexpr SpiralDiagramTarget kAllTargets[] = {SpiralDiagramTarget::PageView, SpiralDiagramTarget::Sheet,
                                               SpiralDiagramTarget::Preview, SpiralDiagramTarget::Printer};
constexpr SpiralDiagramTarget kSixTargets[] = {SpiralDiagramTarget::Sheet, SpiralDiagramTarget::Preview,
                                               SpiralDiagramTarget::Printer};

// Forces of n elements (rows for nodes 1 .. n + 1), component c set at the
// given nodes, every other entry 0.
std::vector<ForceRow> forces(int n, int c, const std::vector<std::pair<int, float>>& at = {}) {
  std::vector<ForceRow> f(static_cast<std::size_t>(n) + 1, ForceRow{});
  for (const auto& [node, v] : at) f[static_cast<std::size_t>(node - 1)][static_cast<std::size_t>(c - 1)] = v;
  return f;
}

struct Drawn {
  RecordingSurface s;
  SpiralDiagramLayout layout;
  double x0, y0;
  Drawn(SpiralDiagramTarget t, int c, const std::vector<ForceRow>& f, int n)
      : layout(spiral_diagram_layout(t)) {
    s.set_world_units_per_point(10);
    x0 = layout.origin[static_cast<std::size_t>(c - 1)][0];
    y0 = layout.origin[static_cast<std::size_t>(c - 1)][1];
    draw_spiral_component(s, layout, c, x0, y0, f, n);
  }
  std::vector<RecordingSurface::Call> texts() const { return s.calls_of("text"); }
  std::vector<RecordingSurface::Call> texts_reading(const std::string& t) const {
    std::vector<RecordingSurface::Call> out;
    for (const auto& c : texts()) {
      if (c.text == t) out.push_back(c);
    }
    return out;
  }
  // Vertical lines in the curve colour, as node numbers.
  std::vector<int> vertical_nodes(int n) const {
    std::vector<int> out;
    for (const auto& c : s.calls_of("line")) {
      if (c.args[0] == c.args[2] && c.colour == layout.curve_colour && c.pen_width == 1) {
        out.push_back(static_cast<int>(std::lround((c.args[0] - x0) / 2800 * n)) + 1);
      }
    }
    return out;
  }
  bool has_point(double x, double y) const {
    for (const auto& c : s.calls_of("line")) {
      if ((std::fabs(c.args[0] - x) < 1e-6 && std::fabs(c.args[1] - y) < 1e-6) ||
          (std::fabs(c.args[2] - x) < 1e-6 && std::fabs(c.args[3] - y) < 1e-6)) {
        return true;
      }
    }
    return false;
  }
};

TEST(SpiralDiagram, ZeroComponentLiesOnTheAxisWithTwoZeroLabelsAndItsTitle) {
  for (SpiralDiagramTarget t : kAllTargets) {
    const Drawn d(t, 4, forces(50, 4), 50);
    for (const auto& c : d.s.calls_of("line")) {
      EXPECT_EQ(c.args[1], d.y0);
      EXPECT_EQ(c.args[3], d.y0);
    }
    const auto texts = d.texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "0.0");
    EXPECT_EQ(texts[1].text, "0.0");
    EXPECT_EQ(texts[2].text, std::string(t == SpiralDiagramTarget::PageView || t == SpiralDiagramTarget::Sheet
                                             ? "  弧线段扭矩 T 展开图"
                                             : "  弧线段 T 图"));
  }
}

TEST(SpiralDiagram, ValuesWithinOneAreNotStretchedToTheBand) {
  // 0.6 at node 10 of 50: x = 300 + 2800 * 9 / 50 = 804; M = 1, so the point
  // lies 0.6 D from the axis, towards the top on every target.
  const auto f = forces(50, 1, {{10, 0.6f}});
  const double d06 = static_cast<double>(0.6f);
  EXPECT_TRUE(Drawn(SpiralDiagramTarget::PageView, 1, f, 50).has_point(804, 1400 - 500 * d06));
  EXPECT_TRUE(Drawn(SpiralDiagramTarget::Sheet, 1, f, 50).has_point(804, 2000 - 750 * d06));
  EXPECT_TRUE(Drawn(SpiralDiagramTarget::Preview, 1, f, 50).has_point(804, 4900 + 750 * d06));
  EXPECT_TRUE(Drawn(SpiralDiagramTarget::Printer, 1, f, 50).has_point(804, 4900 + 750 * d06));
}

TEST(SpiralDiagram, LargestValueReachesTheBandEdge) {
  // -8 at node 26 of 50 (x = 300 + 1400): M = 8, the point at the band's edge below the axis.
  const auto f = forces(50, 2, {{26, -8.0f}, {30, 3.0f}});
  const Drawn page(SpiralDiagramTarget::Sheet, 2, f, 50);
  EXPECT_TRUE(page.has_point(3800 + 1400, 2000 + 750));
  EXPECT_TRUE(page.has_point(3800 + 2800.0 * 29 / 50, 2000 - 750 * 3.0 / 8));
}

TEST(SpiralDiagram, EndValueOfOneTenthHangsOnThePicturesAndStandsOnPaper) {
  // F(1) = 0.1: its point lies d * 0.1 from the axis (M = 1).  Text 10 units
  // per point high: 120 on the page view (12 pt), 100 elsewhere (10 pt).
  const auto f = forces(50, 1, {{1, 0.1f}});
  const double v = static_cast<double>(0.1f);
  struct Case {
    SpiralDiagramTarget t;
    double left, top;
  } cases[] = {
      // Page view: centred on x = 500 (3 characters, 0.6 * 12 * 10 each); hangs from its point.
      {SpiralDiagramTarget::PageView, 500 - 3 * 72 / 2.0, 1400 - 50 * v},
      // Sheet: left edge at x0; hangs from its point.
      {SpiralDiagramTarget::Sheet, 300, 2000 - 30 * v},
      // Preview and paper (y up): stands on its point, its top 100 above it.
      {SpiralDiagramTarget::Preview, 300, 4900 + 30 * v + 100},
      {SpiralDiagramTarget::Printer, 300, 4900 + 30 * v + 100},
  };
  for (const Case& c : cases) {
    const Drawn d(c.t, 1, f, 50);
    const auto labels = d.texts_reading("0.1");
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_NEAR(labels[0].args[0], c.left, 1e-9);
    EXPECT_NEAR(labels[0].args[1], c.top, 1e-9);
  }
}

TEST(SpiralDiagram, EndLabelAtCIsFlushRightOnTheSheetAndPaper) {
  // -2.5 at node 51: "-2.5" is 4 characters, 0.6 * 10 * 10 = 60 units each.
  const auto f = forces(50, 3, {{51, -2.5f}});
  const Drawn d(SpiralDiagramTarget::Sheet, 3, f, 50);
  const auto labels = d.texts_reading("-2.5");
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_DOUBLE_EQ(labels[0].args[0], 7300 + 2800 - 240);
  // Hangs below the axis: 30 units (M = 2.5) below it, y down.
  EXPECT_DOUBLE_EQ(labels[0].args[1], 2000 + 30);
}

TEST(SpiralDiagram, PeakAtNodeTwoIsLabelledAndAtNodeNIsNot) {
  {
    // Peak 5 at node 2: label centred on x(2) + 200, 800 units above the
    // axis (M = 5), standing: its top 100 higher.
    const Drawn d(SpiralDiagramTarget::Sheet, 5, forces(50, 5, {{2, 5.0f}}), 50);
    const auto labels = d.texts_reading("5.0");
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_DOUBLE_EQ(labels[0].args[0], 3800 + 56 + 200 - 90);
    EXPECT_DOUBLE_EQ(labels[0].args[1], 4900 - 800 - 100);
  }
  {
    const Drawn d(SpiralDiagramTarget::Sheet, 5, forces(50, 5, {{50, 5.0f}}), 50);
    EXPECT_TRUE(d.texts_reading("5.0").empty());
  }
}

TEST(SpiralDiagram, EqualNeighbourPeakIsLabelledOnceAndSmallPeaksNotAtAll) {
  {
    // Nodes 1 to 4: 0, 5, 5, 0: only node 2 is labelled.
    const Drawn d(SpiralDiagramTarget::Preview, 6, forces(50, 6, {{2, 5.0f}, {3, 5.0f}}), 50);
    const auto labels = d.texts_reading("5.0");
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_DOUBLE_EQ(labels[0].args[0], 7300 + 56 + 200 - 90);
  }
  {
    // A trough of -3 at node 20 is labelled, hanging 800 below the axis.
    const Drawn d(SpiralDiagramTarget::Preview, 6, forces(50, 6, {{20, -3.0f}}), 50);
    const auto labels = d.texts_reading("-3.0");
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_DOUBLE_EQ(labels[0].args[1], 2000 - 800);
  }
  {
    // A peak of 0.5 is not labelled, though it sets nothing else apart.
    const Drawn d(SpiralDiagramTarget::Sheet, 1, forces(50, 1, {{20, 0.5f}}), 50);
    EXPECT_TRUE(d.texts_reading("0.5").empty());
  }
}

TEST(SpiralDiagram, VerticalLinesAtOneThirtiethsOfTheArc) {
  {
    const Drawn d(SpiralDiagramTarget::Sheet, 1, forces(50, 1), 50);
    const auto nodes = d.vertical_nodes(50);
    const std::set<int> set(nodes.begin(), nodes.end());
    const std::vector<int> first(set.begin(), std::next(set.begin(), 7));
    EXPECT_EQ(first, (std::vector<int>{1, 3, 5, 6, 8, 10, 11}));
    const std::vector<int> last(std::prev(set.end(), 3), set.end());
    EXPECT_EQ(last, (std::vector<int>{48, 50, 51}));
    EXPECT_EQ(set.size(), 31u);  // node 1, 30 nodes of the thirtieths (the first is node 1), node 51
  }
  {
    const Drawn d(SpiralDiagramTarget::PageView, 1, forces(180, 1), 180);
    const auto nodes = d.vertical_nodes(180);
    std::set<int> expected = {1, 181};
    for (int k = 6; k <= 180; k += 6) expected.insert(k);
    EXPECT_EQ(std::set<int>(nodes.begin(), nodes.end()), expected);
  }
}

TEST(SpiralDiagram, NormalForceTopLeftAndNormalMomentBottomRightOnEveryTarget) {
  const auto f = forces(50, 1);
  for (SpiralDiagramTarget t : kSixTargets) {
    RecordingSurface s;
    draw_spiral_diagrams(s, t, f, 50);
    const SpiralDiagramLayout& L = spiral_diagram_layout(t);
    // The axes in drawing order: N first, Mn last.
    std::vector<RecordingSurface::Call> axes;
    for (const auto& c : s.calls_of("line")) {
      if (c.pen_width == 3) axes.push_back(c);
    }
    ASSERT_EQ(axes.size(), 6u);
    // Seen from above: "up" is -y where y points down, +y where it points up.
    auto height_seen = [&](const RecordingSurface::Call& c) { return -L.sigma * -c.args[1]; };
    for (std::size_t i = 1; i < 6; ++i) {
      EXPECT_LE(axes[0].args[0], axes[i].args[0]);
      EXPECT_GE(axes[5].args[0], axes[i].args[0]);
      EXPECT_GE(height_seen(axes[0]), height_seen(axes[i]));
      EXPECT_LE(height_seen(axes[5]), height_seen(axes[i]));
    }
    EXPECT_EQ(s.calls().front().op == "clear", t != SpiralDiagramTarget::Printer);
  }
}

TEST(SpiralDiagram, ColoursAndTitlesOfTheTargets) {
  const auto f = forces(50, 1);
  RecordingSurface page;
  draw_spiral_diagrams(page, SpiralDiagramTarget::PageView, f, 50, 2);
  const auto texts = page.calls_of("text");
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back().text, "弧线段径向剪力 Qr 展开图");
  EXPECT_EQ(texts.back().colour, (Rgb{0, 255, 0}));
  EXPECT_EQ(texts.back().args, (std::vector<double>{300, 2800}));
  for (const auto& c : page.calls_of("line")) {
    EXPECT_EQ(c.colour, c.pen_width == 3 ? (Rgb{0, 255, 0}) : (Rgb{255, 0, 0}));
  }
  RecordingSurface paper;
  draw_spiral_diagrams(paper, SpiralDiagramTarget::Printer, f, 50);
  for (const auto& c : paper.calls()) EXPECT_EQ(c.colour, (Rgb{0, 0, 0}));
  std::vector<std::string> titles;
  for (const auto& c : paper.calls_of("text")) {
    if (c.text != "0.0") titles.push_back(c.text);
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"   弧线段 N 图", "弧线段 Qr 图", "弧线段 Qn 图", "  弧线段 T 图",
                                               "弧线段 Mr 图", "弧线段 Mn 图"}));
}

TEST(SpiralDiagram, OrdinatesFollowTheCalculatedSectionForces) {
  // The default stair: each node's point lies 500 F / M from the page view's axis.
  const SpiralResult r = calculate_spiral_stair(SpiralInput{});
  ASSERT_TRUE(r.calculated());
  const int n = r.frame.Arc_N;
  for (int c = 1; c <= 6; ++c) {
    const Drawn d(SpiralDiagramTarget::PageView, c, r.forces.Arc_Force, n);
    float M = 0;
    for (const ForceRow& row : r.forces.Arc_Force) M = std::max(M, std::fabs(row[static_cast<std::size_t>(c - 1)]));
    M = std::max(M, 1.0f);
    for (int k : {1, n / 3, n / 2, n + 1}) {
      const double F = static_cast<double>(r.forces.Arc_Force[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(c - 1)]);
      EXPECT_TRUE(d.has_point(300 + 2800.0 * (k - 1) / n, 1400 - 500 * F / static_cast<double>(M)))
          << "component " << c << " node " << k;
    }
  }
}

}  // namespace
}  // namespace kov::stair
