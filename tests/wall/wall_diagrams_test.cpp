// The basement wall's drawing on the recording surface, against positions
// worked by hand from the drawing rules for small walls.
//
// Every case draws at 10-point text (text height 500 units on a target whose
// outer height is 8000 twips and whose scale height is -20000 units:
// 500 x 8000 / (20000 x 20) = 10) with 20 units per point, so one text line
// is h = 200 units and one character is 0.6 x 10 x 20 = 120 units wide.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/drawing_surface.h"
#include "wall/wall_diagrams.h"
#include "wall/wall_view.h"

namespace kov::wall {
namespace {

using Call = RecordingSurface::Call;

constexpr double kH = 200;  // one text line, units

WallDrawTarget paper_target(bool clear = true, Rgb colour = {255, 255, 255}) {
  WallDrawTarget t;
  t.clear = clear;
  t.colour = colour;
  t.outer_height_twips = 8000;
  t.scale_height = -20000;
  return t;
}

// One storey of 3 m, 300 mm, C30, 310; ground -0.5, water -1.0, surcharge
// 15; a layer of 2 m and one of 5 m (cut at the floor), a third that starts
// at the floor.
WallData small_wall() {
  WallData w;
  w.Ceng_N = 1;
  w.Ceng_H[0] = 3;
  w.Ceng_T[0] = 300;
  w.Clay_N = 3;
  w.Clay_H[0] = 2;
  w.Clay_H[1] = 5;
  w.Clay_H[2] = 4;
  w.ground_text = "-0.5";
  w.water_text = "-1.0";
  w.surcharge_text = "15";
  return w;
}

struct Drawn {
  RecordingSurface s;
  explicit Drawn(const WallData& w, const WallResults* r = nullptr, double f = 1, bool sketch_only = true,
                 WallDrawTarget t = paper_target()) {
    s.set_world_units_per_point(20);
    WallDrawView v;
    v.factor = f;
    v.sketch_only = sketch_only;
    draw_wall(s, w, r, v, t);
  }
  bool has_line(double x1, double y1, double x2, double y2) const {
    for (const Call& c : s.calls_of("line")) {
      if (std::fabs(c.args[0] - x1) < 1e-6 && std::fabs(c.args[1] - y1) < 1e-6 &&
          std::fabs(c.args[2] - x2) < 1e-6 && std::fabs(c.args[3] - y2) < 1e-6)
        return true;
    }
    return false;
  }
  int pen_of_line(double x1, double y1, double x2, double y2) const {
    for (const Call& c : s.calls_of("line")) {
      if (std::fabs(c.args[0] - x1) < 1e-6 && std::fabs(c.args[1] - y1) < 1e-6 &&
          std::fabs(c.args[2] - x2) < 1e-6 && std::fabs(c.args[3] - y2) < 1e-6)
        return c.pen_width;
    }
    return -1;
  }
  // The position of the first text `t`; NaN when it is not drawn.
  std::pair<double, double> text_at(const std::string& t, int nth = 0) const {
    for (const Call& c : s.calls_of("text")) {
      if (c.text == t && nth-- == 0) return {c.args[0], c.args[1]};
    }
    return {NAN, NAN};
  }
  bool has_text_at(const std::string& t, double x, double y) const {
    for (const Call& c : s.calls_of("text")) {
      if (c.text == t && std::fabs(c.args[0] - x) < 1e-6 && std::fabs(c.args[1] - y) < 1e-6) return true;
    }
    return false;
  }
  int count_text(const std::string& t) const {
    const auto texts = s.texts();
    return static_cast<int>(std::count(texts.begin(), texts.end(), t));
  }
};

// `within`: units.  A block in reduced text takes its size from the room it
// has, and a height such as 1.2 m is 1200.00005 units in single precision.
void expect_at(const Drawn& d, const std::string& text, double x, double y, int nth = 0, double within = 1e-6) {
  const auto [px, py] = d.text_at(text, nth);
  EXPECT_NEAR(px, x, within) << text;
  EXPECT_NEAR(py, y, within) << text;
}

// x0 = 1000 + 3000 f = 4000; wall top -1500; floor y_f = -1500 - 3000 = -4500.
TEST(WallSketch, StoreyFrameSupportAndLabels) {
  const Drawn d(small_wall());
  const auto boxes = d.s.calls_of("box");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].args, (std::vector<double>{-500, 500, 8500, -6500}));
  EXPECT_EQ(boxes[0].colour, (Rgb{255, 0, 0}));
  // Simply supported top: triangle (4000,-1500), (4400,-1800), (4400,-1200).
  EXPECT_TRUE(d.has_line(4000, -1500, 4400, -1800));
  EXPECT_TRUE(d.has_line(4400, -1800, 4400, -1200));
  EXPECT_TRUE(d.has_line(4400, -1200, 4000, -1500));
  EXPECT_EQ(d.pen_of_line(4000, -1500, 4000, -4500), 4);  // wall
  EXPECT_EQ(d.pen_of_line(4000, -4500, 7000, -4500), 2);  // floor
  // Storey labels at x0 + 300, first top at mid-height -3000 + 2h.
  expect_at(d, "地下第  1 层", 4300, -2600);
  expect_at(d, "层高H = 3.00m ", 4300, -2800);
  expect_at(d, "墙厚h = 300mm", 4300, -3000);
  expect_at(d, "fc = C30", 4300, -3200);
  expect_at(d, "fy = 310N/mm^2", 4300, -3400);
  EXPECT_EQ(d.count_text("人防地下室"), 0);
  // Title 12 pt bold: 7 characters x 0.6 x 12 x 20 = 1008 wide, top y_f - 500.
  expect_at(d, "地下室结构简图", 4000 - 504, -5000);
  // Every line and text but the frame in the foreground colour.
  for (const Call& c : d.s.calls_of("text")) EXPECT_EQ(c.colour, (Rgb{255, 255, 255}));
}

// The text size in force when `text` is drawn (its first drawing), points.
double points_at(const Drawn& d, const std::string& text) {
  double points = NAN;
  for (const Call& c : d.s.calls()) {
    if (c.op == "font") points = c.args[0];
    if (c.op == "text" && c.text == text) return points;
  }
  return NAN;
}

// Whether the font in force when `text` is drawn (its first drawing) takes
// its digits from the plain-zero face.
bool plain_zero_at(const Drawn& d, const std::string& text) {
  bool plain = false;
  for (const Call& c : d.s.calls()) {
    if (c.op == "font") plain = c.args.at(2) != 0;
    if (c.op == "text" && c.text == text) return plain;
  }
  return false;
}

// A storey's label block keeps a quarter line clear of its floor line and
// of what stands at its top (the fixed support's line at the wall top, or
// the simply supported triangle reaching 300 below it): the first line
// stands 2h above mid-height unless that brings the block nearer either.  A
// storey lower than the block and both clearances, (lines + 1/2) h, gets the
// block in smaller text that just fills it, down to half the normal size;
// lower still, the half-size block is centred.  Wall top -1500, h = 200 at
// 10 pt.
TEST(WallSketch, StoreyLabelsStandClearOfTheFloorLine) {
  struct Case {
    float height;   // m
    int support;
    float civil;    // kN/m^2: a load adds the sixth line "人防地下室"
    double points;  // text size of the block
    double first;   // top of "地下第  1 层"
  };
  const Case cases[] = {
      // 3 m: floor -4500, mid -3000; the last line ends at -3000 + 400 - 1000, far from the floor.
      {3.0f, kTopSimple, 0, 10, -2600},
      // 1.25 m: floor -2750, mid -2125; 2h above mid ends the last line at -1725 - 1000, 25 above
      // the floor; it rises to -2750 + 1000 + 50.
      {1.25f, kTopFixed, 0, 10, -1700},
      // 1.5 m with six lines: floor -3000; -2250 + 400 would end at -3050; raised to -3000 + 1200 + 50.
      {1.5f, kTopFixed, 5, 10, -1750},
      // 1.4375 m under the triangle: mid -2218.75, 2h above it is -1818.75, within 50 of the
      // triangle's foot at -1800; lowered to -1850 (the last line then ends at -2850, 87.5 above
      // the floor at -2937.5).
      {1.4375f, kTopSimple, 0, 10, -1850},
      // 1.2 m with six lines: 6.5 x 200 = 1300 > 1200, so 10 x 12/13 pt, h = 2400/13; the block
      // fills the storey: first top -1500 - h/4.
      {1.2f, kTopFixed, 5, 120.0 / 13, -1500 - 600.0 / 13},
      // 1.2 m under the triangle: 900 left below it for 5.5 x 200 = 1100: 10 x 9/11 pt,
      // h = 1800/11, first top -1800 - h/4.
      {1.2f, kTopSimple, 0, 90.0 / 11, -1800 - 450.0 / 11},
      // 0.75 m: 1100 in 750: 10 x 15/22 pt, h = 1500/11, first top -1500 - h/4.
      {0.75f, kTopFixed, 0, 150.0 / 22, -1500 - 375.0 / 11},
      // 0.5 m: 500 / 1100 is below one half: 5 pt, h = 100, the block of 500 centred on the
      // storey from -2000 to -1500: (-2000 - 1500 + 500) / 2.
      {0.5f, kTopFixed, 0, 5, -1500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    WallData w = small_wall();
    w.Ceng_N = 2;  // a 3 m storey below, whose block has the normal size again
    w.Ceng_H[0] = c.height;
    w.Ceng_H[1] = 3;
    w.top_support = c.support;
    w.Ceng_Ren[0] = c.civil;
    const Drawn d(w);
    const double h = c.points * 20;
    EXPECT_NEAR(points_at(d, "地下第  1 层"), c.points, 1e-6);
    expect_at(d, "地下第  1 层", 4300, c.first, 0, 1e-3);
    expect_at(d, "fy = 310N/mm^2", 4300, c.first - 4 * h, 0, 1e-3);
    if (c.civil > 0) expect_at(d, "人防地下室", 4300, c.first - 5 * h, 0, 1e-3);
    EXPECT_EQ(points_at(d, "地下第  2 层"), 10);
    // Smaller text has a plain zero; the normal text keeps the interface's.
    EXPECT_EQ(plain_zero_at(d, "地下第  1 层"), c.points < 10);
    EXPECT_FALSE(plain_zero_at(d, "地下第  2 层"));
  }
}

// A block in smaller text also ends its lines a quarter line short of the
// frame (its face is wider than the normal one).  View factor 0.1: x0 =
// 1300, the labels start at 1600 and the frame stands at x0 + 300 + 1500 =
// 3100.  A 1.2 m storey with six lines would take 10 x 12/13 pt for its
// height, where "fy = 310N/mm^2" (14 characters) is 1680 x 12/13 = 1551
// wide, more than the 1500 - h/4 left; at s x 10 pt it fits while
// 1680 s <= 1500 - 50 s, s <= 1500 / 1730.
TEST(WallSketch, SmallerLabelsStayClearOfTheFrame) {
  WallData w = small_wall();
  w.Ceng_N = 2;
  w.Ceng_H[0] = 1.2f;
  w.Ceng_H[1] = 3;
  w.top_support = kTopFixed;
  w.Ceng_Ren[0] = 5;
  const Drawn d(w, nullptr, 0.1);
  const double largest = 10 * 1500.0 / 1730;
  const double points = points_at(d, "fy = 310N/mm^2");
  EXPECT_LE(points, largest + 1e-9);
  EXPECT_GE(points, 0.98 * largest);
  const double h = 20 * points;
  EXPECT_LE(1600 + 14 * 0.6 * h, 3100 - h / 4 + 1e-6);
  // Still a quarter line clear of the storey's top and floor.
  const auto [x, first] = d.text_at("地下第  1 层");
  EXPECT_EQ(x, 1600);
  EXPECT_LE(first, -1500 - h / 4 + 1e-3);
  EXPECT_GE(first - 6 * h, -2700 + h / 4 - 1e-3);  // (1.2f m is 1200.00005 units)
  EXPECT_TRUE(plain_zero_at(d, "fy = 310N/mm^2"));
}

TEST(WallSketch, WaterGroundSurchargeAndLayers) {
  const Drawn d(small_wall());
  // Water at y_w = -2500: line 2750..3250, triangle apex (3000, -2500),
  // three lines 500, 400, 300 long below it.
  EXPECT_TRUE(d.has_line(2750, -2500, 3250, -2500));
  EXPECT_TRUE(d.has_line(3000, -2500, 2800, -2300));
  EXPECT_TRUE(d.has_line(2800, -2300, 3200, -2300));
  EXPECT_TRUE(d.has_line(2750, -2600, 3250, -2600));
  EXPECT_TRUE(d.has_line(2800, -2700, 3200, -2700));
  EXPECT_TRUE(d.has_line(2850, -2800, 3150, -2800));
  // Ground at y_g = -2000, 2500 long, width 2.
  EXPECT_EQ(d.pen_of_line(4000, -2000, 1500, -2000), 2);
  // Surcharge: 11 verticals 250 apart up to -1000, the top line, the label
  // left of x0 by w(" P = 15 kN/m*m") + 200 = 14 x 120 + 200, top -1000 + 1.2h.
  for (int k = 0; k <= 10; ++k) EXPECT_TRUE(d.has_line(4000 - 250 * k, -2000, 4000 - 250 * k, -1000)) << k;
  EXPECT_TRUE(d.has_line(4000, -1000, 1500, -1000));
  expect_at(d, " P = 15kN/m*m", 4000 - 1680 - 200, -1000 + 1.2 * kH);
  // Layer 1 from -2000 to -4000: labels right-aligned 300 left of the axis
  // (the widest, 13 x 120, from 2140), so the water symbol (2750 to 3250,
  // from -2800 to -2300) stands across them at -3000 + 2h.  Above it 300
  // units are left, below it 1200, room for 4.5 h = 900: the block goes below,
  // first top -2800 - h/4.
  expect_at(d, "H = 2.00m", 4000 - 9 * 120 - 300, -2850);
  expect_at(d, "r= 18.0kN/m^3", 4000 - 13 * 120 - 300, -3050);
  expect_at(d, "φ= 30.0度", 4000 - 8 * 120 - 300, -3250);
  expect_at(d, "c = 5.0kN/m^2", 4000 - 13 * 120 - 300, -3450);
  EXPECT_EQ(d.pen_of_line(4000, -4000, 1500, -4000), 2);
  // Layer 2 cut at the floor: 0.5 m drawn and labelled, in text of
  // 10 x 500/900 pt (h = 1000/9, a character 200/3 wide) that fills it: first
  // top -4000 - h/4.  Layer 3 has no drawn thickness and ends the loop.
  expect_at(d, "H = 0.50m", 4000 - 9 * 200.0 / 3 - 300, -4000 - 250.0 / 9, 0, 1e-3);
  expect_at(d, "c = 5.0kN/m^2", 4000 - 13 * 200.0 / 3 - 300, -4000 - 250.0 / 9 - 3000.0 / 9, 1, 1e-3);
  EXPECT_EQ(d.count_text("H = 0.50m"), 1);
  EXPECT_EQ(d.count_text("r= 18.0kN/m^3"), 2);
  // Floor line on the soil side.
  EXPECT_TRUE(d.has_line(4000, -4500, 1500, -4500));
}

// A soil layer's labels stand above or below the water symbol (from 300
// below the water level to 200 above it) where it would cross them: in the
// part where the block of 4 lines and a half (900 units at 10 pt) fits,
// else, where neither part holds it even at half size, over the whole
// layer.  Layer 1 starts at the ground, -2000.
TEST(WallSketch, SoilLabelsStandBesideTheWaterSymbol) {
  struct Case {
    const char* water;
    float layer;        // m
    const char* first;  // the first label
    double points;
    double top;         // its top
  };
  const Case cases[] = {
      // Water -1.6: symbol from -3400 to -2900; 900 above it, 600 below: above, first top
      // -2900 + 4 x 200 + 50.
      {"-1.6", 2.0f, "H = 2.00m", 10, -2050},
      // A 0.6 m layer with water -0.8: the symbol from -2600 to -2100 leaves 100 above it, less
      // than 450: the whole layer of 600, in text of 10 x 600/900 pt that fills it (h = 400/3),
      // first top -2000 - h/4.
      {"-0.8", 0.6f, "H = 0.60m", 20.0 / 3, -2000 - 100.0 / 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.water);
    WallData w = small_wall();
    w.water_text = c.water;
    w.Clay_H[0] = c.layer;
    const Drawn d(w);
    EXPECT_NEAR(points_at(d, c.first), c.points, 1e-6);
    expect_at(d, c.first, 4000 - 9 * 0.6 * c.points * 20 - 300, c.top, 0, 1e-3);
  }
}

TEST(WallSketch, WhatIsLeftOut) {
  WallData w = small_wall();
  w.water_text = "-3";      // at the floor: no water symbol
  w.surcharge_text = "0";   // no surcharge block
  w.top_support = kTopFree; // no support symbol
  const Drawn d(w);
  EXPECT_FALSE(d.has_line(4000 - 1250, -4500, 4000 - 750, -4500));
  EXPECT_FALSE(d.has_line(4000, -1000, 1500, -1000));
  EXPECT_FALSE(d.has_line(4000, -1500, 4400, -1800));
  for (const auto& t : d.s.texts()) EXPECT_EQ(t.find(" P = "), std::string::npos);

  // A ground at the floor: ground line at its level, no layers.
  w.ground_text = "-3";
  const Drawn g(w);
  EXPECT_TRUE(g.has_line(4000, -4500, 1500, -4500));
  EXPECT_EQ(g.count_text("H = 2.00m"), 0);

  // A first layer thinner than 100 units ends the loop at once.
  WallData thin = small_wall();
  thin.Clay_H[0] = 0.05f;
  const Drawn t(thin);
  EXPECT_EQ(t.count_text("H = 2.00m"), 0);
  EXPECT_EQ(t.count_text("H = 0.05m"), 0);

  // A fixed top: a line to x0 + 3000 f.
  WallData fixed = small_wall();
  fixed.top_support = kTopFixed;
  EXPECT_TRUE(Drawn(fixed).has_line(4000, -1500, 7000, -1500));
}

// View factor 2: x0 = 7000; the frame, ground and floor lines double, the
// layer lines stay 2500 long, the water symbol and triangle keep their size.
TEST(WallSketch, ViewFactorTwo) {
  const Drawn d(small_wall(), nullptr, 2);
  EXPECT_EQ(d.s.calls_of("box")[0].args, (std::vector<double>{-500, 500, 14500, -6500}));
  EXPECT_TRUE(d.has_line(7000, -2000, 2000, -2000));  // ground, 2500 x 2
  EXPECT_TRUE(d.has_line(7000, -4000, 4500, -4000));  // layer, 2500
  EXPECT_TRUE(d.has_line(7000, -4500, 2000, -4500));  // floor, soil side
  EXPECT_TRUE(d.has_line(7000, -4500, 13000, -4500)); // floor, 3000 x 2
  EXPECT_TRUE(d.has_line(5000, -2500, 4800, -2300));  // water apex at x0 - 2000
  EXPECT_TRUE(d.has_line(7000, -1500, 7400, -1800));
  expect_at(d, "地下第  1 层", 7300, -2600);
}

// Results for two storeys of 3 m made by hand: known pressures, moments,
// shears and areas, so every width is a simple ratio.
struct GridCase {
  WallData w;
  WallResults r;
  GridCase() {
    w.Ceng_N = 2;
    w.Ceng_H[0] = w.Ceng_H[1] = 3;
    w.Ceng_T[0] = 300;  // T x fy = 93000, the smallest
    w.Ceng_T[1] = 600;  // 186000: drawn half as wide
    w.Clay_N = 1;
    w.Clay_H[0] = 6.5f;
    r.pressures.P_Max = 10;
    r.strip.M_Max = 20;
    r.strip.V_Max = 30;
    for (std::size_t k = 0; k < 2; ++k) {
      for (std::size_t p = 0; p <= 30; ++p) {
        r.pressures.Pd[k][p] = 10;
        r.pressures.Pk[k][p] = 5;
        for (std::size_t c = 0; c < 3; ++c) {
          r.strip.M[c][k][p] = p == 0 ? 20.0f : p == 30 ? 0.4f : -10.0f;
          r.strip.V[c][k][p] = 30;
        }
      }
      for (std::size_t c = 0; c < 3; ++c) r.strip.Mspan[c][k] = -10;
    }
    r.As_Design[0] = {SectionArea{1234, AreaMark::None}, SectionArea{567, AreaMark::OverBalanced},
                      SectionArea{0, AreaMark::Exceeded}};
  }
};

// Column c at x_c = (6000 + 4000)(c - 1) + 4000, row r at
// y_r = -(3000 x 2 + 5000) r - 1000 (ΣH = 6 m).
TEST(WallGrid, DiagramPositionsWidthsAndLabels) {
  GridCase g;
  const Drawn d(g.w, &g.r, 1, false);
  // 1 sketch frame + 4 columns x 2 rows (no civil-defence load).
  EXPECT_EQ(d.s.calls_of("box").size(), 9u);
  // Moment diagram (2, 1): x_c = 14000, y_r = -12000; frame from
  // (14000 - 4500, -10500) to (14000 + 4500, -12000 - 2500 - 6000).
  const auto boxes = d.s.calls_of("box");
  EXPECT_NE(std::find_if(boxes.begin(), boxes.end(),
                         [](const Call& c) { return c.args == std::vector<double>{9500, -10500, 18500, -20500}; }),
            boxes.end());
  // M = 20 at p = 0 is 3000 wide (the maximum); -10 at p = 1 lies 1500 right.
  EXPECT_TRUE(d.has_line(14000 - 3000, -12000, 14000 + 1500, -12100));
  EXPECT_TRUE(d.has_line(14000 - 3000, -12000, 14000, -12000));  // hatch at p = 0
  // Reinforcement (4, 1): x_c = 34000; storey 1 at full width, storey 2
  // (twice T x fy) at half: its top point 1500 wide at y = -15000.
  EXPECT_TRUE(d.has_line(34000 - 3000, -12000, 34000 + 1500, -12100));
  EXPECT_TRUE(d.has_line(34000 - 1500, -15000, 34000 + 750, -15100));
  // Labels at x_c + 500: top at the storey top, bottom at its floor + 1.1h,
  // middle at mid-height + 0.6h; 0.4 reads "0"; -Mspan = 10.
  EXPECT_TRUE(d.has_text_at("20.0", 14500, -12000));
  EXPECT_TRUE(d.has_text_at("0", 14500, -15000 + 1.1 * kH));
  EXPECT_TRUE(d.has_text_at("10.0", 14500, -13500 + 0.6 * kH));
  // Marked areas keep their marks.
  expect_at(d, "1234", 34500, -12000);
  expect_at(d, "*567", 34500, -13500 + 0.6 * kH);
  expect_at(d, "*****", 34500, -15000 + 1.1 * kH);
  // Pressure row 1 is Pd - Ren = 10, the maximum: 3000 wide at x_c = 4000.
  EXPECT_TRUE(d.has_line(4000 - 3000, -12000, 4000 - 3000, -12100));
  // Title at 12 pt below the wall bottom -18000, unit line one line lower.
  const double big_h = 240;
  const std::string title = "弯矩设计值(无人防荷载)";
  expect_at(d, title, 14000 - 0.6 * 12 * 20 * 12 / 2, -18000 - big_h);
  expect_at(d, "单位: kN*m/m", 14000 - 0.6 * 12 * 20 * 12 / 2, -18000 - 2 * big_h);
  EXPECT_EQ(d.count_text("强度设计(有人防荷载)"), 0);
}

TEST(WallGrid, CivilDefenceRowsFromTheSumOfLoads) {
  // 2.2 + 7.8 typed as decimals is exactly 10: two rows, as the result file.
  for (const auto& [loads, rows] : {std::pair{std::array<float, 2>{4, 6}, 2}, std::pair{std::array<float, 2>{4, 6.5f}, 3},
                                    std::pair{std::array<float, 2>{2.2f, 7.8f}, 2},
                                    std::pair{std::array<float, 2>{2.2f, 7.81f}, 3}}) {
    GridCase g;
    g.w.Ceng_Ren[0] = loads[0];
    g.w.Ceng_Ren[1] = loads[1];
    const Drawn d(g.w, &g.r, 1, false);
    SCOPED_TRACE(rows);
    EXPECT_EQ(d.s.calls_of("box").size(), static_cast<std::size_t>(1 + 4 * rows));
    EXPECT_EQ(d.count_text("人防荷载等效侧压力标准值"), rows == 3 ? 1 : 0);
    EXPECT_EQ(d.count_text("人防地下室"), 2);  // both storeys carry a load
  }
}

TEST(WallGrid, SketchOnlyModeAndNoResults) {
  GridCase g;
  EXPECT_EQ(Drawn(g.w, &g.r, 1, true).s.calls_of("box").size(), 1u);
  EXPECT_EQ(Drawn(g.w, nullptr, 1, false).s.calls_of("box").size(), 1u);
}

TEST(WallTargets, ClearingColourAndFontSize) {
  GridCase g;
  const Drawn screen(g.w, &g.r, 1, false, paper_target(true, {255, 255, 255}));
  const Drawn printer(g.w, &g.r, 1, false, paper_target(false, {0, 0, 0}));
  EXPECT_EQ(screen.s.calls().front().op, "clear");
  EXPECT_TRUE(printer.s.calls_of("clear").empty());
  for (const Call& c : printer.s.calls_of("line")) EXPECT_EQ(c.colour, (Rgb{0, 0, 0}));
  for (const Call& c : printer.s.calls_of("box")) EXPECT_EQ(c.colour, (Rgb{255, 0, 0}));
  // Font size |500 x outer / (scale x 20)| held to 2 .. 15.
  EXPECT_DOUBLE_EQ(wall_font_points(500, 8000, -20000), 10);
  EXPECT_DOUBLE_EQ(wall_font_points(500, 80000, -2000), 15);
  EXPECT_DOUBLE_EQ(wall_font_points(500, 100, -200000), 2);
  EXPECT_DOUBLE_EQ(wall_font_points(500, 8000, 0), 2);  // no finite size
  EXPECT_EQ(diagram_label(" -0.4"), "0");
  EXPECT_EQ(diagram_label("0.5"), "0.5");
  EXPECT_EQ(diagram_label("-0.5"), "-0.5");
}

// The wall is read only: drawing never changes it.
TEST(WallTargets, WallIsReadOnly) {
  const WallData before = small_wall();
  WallData w = before;
  Drawn d(w);
  EXPECT_EQ(w.Clay_H_Sum, before.Clay_H_Sum);
  EXPECT_EQ(w.Clay_H, before.Clay_H);
}

// View arithmetic worked by hand on a 6000 x 4000 twip canvas.
TEST(WallViewArithmetic, FitZoomAndWindow) {
  const CanvasTwips c{6000, 4000};
  // Sketch of two 4 m storeys, f = 1: extent -500..8500 x 0..-13000; the
  // height governs (9000 x 4000 < 13000 x 6000): height 15600, width 23400.
  const auto e = drawing_extent(true, 1, 8, 0);
  EXPECT_DOUBLE_EQ(e.right, 8500);
  EXPECT_DOUBLE_EQ(e.bottom, -13000);
  const auto v = fit_view(e, c);
  ASSERT_TRUE(v);
  EXPECT_DOUBLE_EQ(v->height, -15600);
  EXPECT_DOUBLE_EQ(v->width, 23400);
  EXPECT_DOUBLE_EQ(v->left, 4000 - 11700);
  EXPECT_DOUBLE_EQ(v->top, -6500 + 7800);
  // Results: four columns of 10000, 3 or 4 rows of 13000.
  EXPECT_DOUBLE_EQ(drawing_extent(false, 1, 8, 10).bottom, -39000);
  EXPECT_DOUBLE_EQ(drawing_extent(false, 1, 8, 10.5).bottom, -52000);
  EXPECT_DOUBLE_EQ(drawing_extent(false, 1, 8, 0).right, 39500);
  // Zoom limits.
  EXPECT_FALSE(zoom_in(WallView{0, 0, 500, -300}));
  const auto in = zoom_in(WallView{0, 0, 1000, -600});
  ASSERT_TRUE(in);
  EXPECT_DOUBLE_EQ(in->left, 250);
  EXPECT_DOUBLE_EQ(in->top, -150);
  EXPECT_DOUBLE_EQ(in->width, 500);
  EXPECT_FALSE(zoom_out(WallView{0, 0, 1e7, -1}));
  const auto out = zoom_out(WallView{0, 0, 1000, -600});
  EXPECT_DOUBLE_EQ(out->left, -500);
  EXPECT_DOUBLE_EQ(out->top, 300);
  // A 20 x 20 pick becomes 100 x 100 from its first corner: width governs
  // (100 x 4000 >= 100 x 6000 is false, so height: 100 high, 150 wide).
  const auto wz = window_zoom(1000, -1000, 1020, -1020, c);
  ASSERT_TRUE(wz);
  EXPECT_DOUBLE_EQ(wz->height, -100);
  EXPECT_DOUBLE_EQ(wz->width, 150);
  EXPECT_DOUBLE_EQ(wz->left, 1050 - 75);
  EXPECT_DOUBLE_EQ(wz->top, -950 + 50);
  // No room: nothing.
  EXPECT_FALSE(fit_view(e, CanvasTwips{0, 4000}));
  EXPECT_FALSE(window_zoom(0, 0, 500, 500, CanvasTwips{6000, 0}));
  // Rubber band: 1 where a side has no length.
  const auto b = rubber_band(100, 200, 100, 50);
  EXPECT_DOUBLE_EQ(b.left, 100);
  EXPECT_DOUBLE_EQ(b.width, 1);
  EXPECT_DOUBLE_EQ(b.top, 200);
  EXPECT_DOUBLE_EQ(b.height, 150);
}

}  // namespace
}  // namespace kov::wall
