#include "slab/slab_shapes.h"

#include <gtest/gtest.h>

#include "slab/slab_test_inputs.h"

#include <cmath>

namespace kov::slab {
namespace {

SlabState spans(double lx_mm, double ly_mm) {
  SlabState s;
  s.Slab_Lx = lx_mm;
  s.Slab_Ly = static_cast<float>(ly_mm);
  return s;
}

struct Expect6 {
  double v[6];
};

void expect_coef(const SlabState& s, const Expect6& e, double tol = 1e-6) {
  for (int p = 1; p <= 6; ++p) EXPECT_NEAR(s.Coef(p), e.v[p - 1], tol) << "position " << p;
}

TEST(TriangleCoefficients, TabulatedAndInterpolatedRatios) {
  struct Case {
    double lx, ly;
    bool fixed;
    Expect6 coef;
  };
  const Case cases[] = {
      // rho = 1: entry 10.
      {3000, 3000, true, {{0.0098, 0.0082, 0.0207, 0, 0.0196, 0}}},
      {3000, 3000, false, {{0.0214, 0.0166, 0, 0, 0, 0}}},
      // rho = 1.25: i = 12, f = 0.5 between entries 12 and 13:
      // (0.0077 + 0.0069)/2, (0.0071 + 0.0067)/2, (0.0162 + 0.0145)/2, (0.0173 + 0.0163)/2.
      {2500, 2000, true, {{0.0073, 0.0069, 0.01535, 0, 0.0168, 0}}},
      {2500, 2000, false, {{0.01635, 0.01495, 0, 0, 0, 0}}},
      // rho = 0.75: i = 5, f = 0, entry 5 exactly.
      {3000, 4000, true, {{0.0140, 0.0099, 0.0280, 0, 0.0218, 0}}},
      // rho = 0.62: i = 2, f = 0.4: 0.0169 + 0.4*(0.0160 - 0.0169) = 0.01654.
      {3100, 5000, true, {{0.01654, 0.00988, 0.0327, 0, 0.02198, 0}}},
      // Clamped: rho <= 0.5 takes entry 0, rho >= 2 entry 20.
      {1000, 3000, true, {{0.0187, 0.0089, 0.0378, 0, 0.0210, 0}}},
      {9000, 3000, true, {{0.0029, 0.0045, 0.0087, 0, 0.0103, 0}}},
      {9000, 3000, false, {{0.0081, 0.0094, 0, 0, 0, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lx << " x " << c.ly << (c.fixed ? " fixed" : " simple"));
    SlabState s = spans(c.lx, c.ly);
    s.Coef(4) = 9;  // stale value: every position is rewritten
    if (c.fixed) {
      El_facter_TriF(s);
    } else {
      El_facter_TriS(s);
    }
    expect_coef(s, c.coef);
  }
}

TEST(TriangleCoefficients, ContinuousAtTheJoinOfTheTwoSteps) {
  SlabState below = spans(999.999, 1000);
  SlabState above = spans(1000.001, 1000);
  El_facter_TriF(below);
  El_facter_TriF(above);
  for (int p = 1; p <= 6; ++p) EXPECT_NEAR(below.Coef(p), above.Coef(p), 1e-6);
}

TEST(EllipseCoefficients, LongAndShortAxis) {
  struct Case {
    double a, b;
    double pos1, pos2;
    double tol;
  };
  const Case cases[] = {
      {4000, 2000, 0.105, 0.348, 1e-7},   // lambda = 2: entry 6
      {2000, 4000, 0.348, 0.105, 1e-7},   // exchanged: positions exchange
      {3000, 3000, 0.158, 0.158, 1e-7},   // circle: entry 0
      // lambda = 1.75: halfway between 1.5 and 2: (0.138 + 0.105)/2, (0.280 + 0.348)/2.
      {3500, 2000, 0.1215, 0.314, 1e-7},
      // lambda = 1.25: halfway between entries 2 and 3.
      {2500, 2000, 0.153, 0.226, 1e-7},
      {5000, 1000, 0.029, 0.470, 1e-7},   // lambda = 5: entry 9
      // lambda = 10: weight 1 - e^-5 toward the limit (0, 0.5):
      // 0.029 e^-5 = 0.000195, 0.47 + 0.03 (1 - e^-5) = 0.499798.
      {10000, 1000, 0.029 * std::exp(-5.0), 0.5 - 0.03 * std::exp(-5.0), 1e-7},
      // lambda = 3.5: halfway between 3 and 4.
      {7000, 2000, 0.0565, 0.4315, 1e-7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " x " << c.b);
    SlabState s = spans(c.a, c.b);
    El_facter_Ellipse(s);
    expect_coef(s, {{c.pos1, c.pos2, 0, 0, 0, 0}}, c.tol);
  }
}

TEST(SectorCoefficients, AngleSteps) {
  struct Case {
    const char* angle;
    int edge;  // Shan_Bian: 0 simply supported, 1 fixed
    Expect6 coef;
  };
  const Case cases[] = {
      {"52.5", 1, {{0.00895, 0.01775, 0.0295, 0, 0, 0}}},  // f = 0.5 between 45 and 60
      {"30", 0, {{0.0121 * 2 / 3, 0.0178 * 2 / 3, 0, 0, 0, 0}}},  // 30/45 of the 45-degree row
      {"90", 1, {{0.022, 0.0172, 0.0488, 0, 0, 0}}},
      {"135", 0, {{0.0554, 0.0291, 0, 0, 0, 0}}},  // halfway between 90 and 180
      {"180", 1, {{0.044, 0.0168, 0.0756, 0, 0, 0}}},
      {"75", 1, {{0.01585, 0.01705, 0.0414, 0, 0, 0}}},  // halfway between 60 and 90
      {"181", 1, {{0, 0, 0, 0, 0, 0}}},  // beyond 180: all 0
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.angle << " edge " << c.edge);
    SlabInput in;
    in.slab_angle = c.angle;
    in.Shan_Bian = c.edge;
    SlabState s;
    El_facter_Sector(in, s);
    expect_coef(s, c.coef);
  }
}

TEST(SectorCoefficients, SimplySupportedEdgeNeverCarriesAMoment) {
  for (const char* angle : {"10", "45", "60", "100", "180"}) {
    SlabInput in;
    in.slab_angle = angle;
    SlabState s;
    El_facter_Sector(in, s);
    EXPECT_EQ(s.Coef(3), 0.0f) << angle;
  }
}

using test_inputs::fixed_triangle_3x3;

TEST(TriangleSlab, MomentsWithPoissonCorrectionAndMagnifier) {
  // rho = 1, three fixed edges, q = 10, L = 3000: Coef x 10 x 9 gives
  // 0.882, 0.738, 1.863 (position 3), 1.764 (position 5) before correction.
  // Strength, r = 1.1: M1 = 1.1 (0.882 + 0.1667 x 0.738) = 1.105527,
  //                    M2 = 1.1 (0.738 + 0.1667 x 0.882) = 0.973532.
  // Crack, qk = 8, no magnifier: 0.7056, 0.5904, 1.4904, 1.4112 before;
  //   M1 = 0.7056 + 0.1667 x 0.5904 = 0.804020, M2 = 0.5904 + 0.1667 x 0.7056 = 0.708024.
  const SlabInput in = fixed_triangle_3x3();
  SlabState s;
  const SlabOutcome outcome = Triangle_Slab(in, s);
  ASSERT_EQ(outcome.end, SlabEnd::Calculated);
  EXPECT_NEAR(s.M_q(1), 1.105527, 2e-6);
  EXPECT_NEAR(s.M_q(2), 0.973532, 2e-6);
  EXPECT_NEAR(s.M_q(3), 1.863, 1e-6);
  EXPECT_NEAR(s.M_q(5), 1.764, 1e-6);
  EXPECT_EQ(s.M_q(4), 0.0f);
  EXPECT_EQ(s.M_q(6), 0.0f);
  EXPECT_NEAR(s.M_qk(1), 0.804020, 2e-6);
  EXPECT_NEAR(s.M_qk(2), 0.708024, 2e-6);
  EXPECT_NEAR(s.M_qk(3), 1.4904, 1e-6);
  EXPECT_NEAR(s.M_qk(5), 1.4112, 1e-6);
  EXPECT_EQ(s.Load_q, 10.0);
  EXPECT_EQ(s.Load_qk, 8.0f);
  EXPECT_EQ(s.Poisson_v, 0.1667f);
  EXPECT_TRUE(outcome.calculated());
  EXPECT_FALSE(outcome.report.empty());
  // The report stores the grade number, the typed fy and the lengths in metres.
  EXPECT_EQ(s.grade, 20.0f);
  EXPECT_EQ(s.fy, 210.0f);
  EXPECT_EQ(s.Slab_Lx, 3.0);
  EXPECT_EQ(s.Slab_Ly, 3.0f);
  // Areas come from the strength design of those moments (h0 79, inner 67):
  // position 3: alpha_s = 1.863e6/(11e3 x 6241) = 0.027137, As = 113.86.
  EXPECT_NEAR(s.As_q(3), 113.86, 0.01);
}

TEST(EllipseSlab, ShorterAxisAndQuarterOfTheMoment) {
  // a = 4, b = 2: L = 2000, M = Coef x q x L^2 / 10^6 / 4 = Coef x 10 for
  // q = 10: 1.05 and 3.48 before correction; M1 = 1.05 + 0.1667 x 3.48 = 1.630116,
  // M2 = 3.48 + 0.1667 x 1.05 = 3.655035 (r = 1).
  SlabInput in;
  in.Slab_Shape = Shape_Ellipse;
  in.slab_length = "4";
  in.slab_width = "2";
  in.slab_h = "120";
  in.slab_c = "15";
  in.slab_fy = "310";
  in.slab_qs = "10";
  in.slab_r = "1.0";
  in.Qiang_lie = Design_Strength;
  SlabState s;
  s.M_qk(1) = 42;  // the crack pass does not run and leaves its values
  const SlabOutcome outcome = Ellipse_Slab(in, s);
  ASSERT_EQ(outcome.end, SlabEnd::Calculated);
  EXPECT_NEAR(s.M_q(1), 1.630116, 2e-6);
  EXPECT_NEAR(s.M_q(2), 3.655035, 2e-6);
  EXPECT_EQ(s.M_qk(1), 42.0f);
}

TEST(SectorSlab, RadiusIsTheReferenceLengthAndSpansStay) {
  // R = 2 m, theta = 90, fixed edge, q = 10: Coef x 10 x 4 = 0.88, 0.688,
  // 1.952 before correction; M1 = 0.88 + 0.1667 x 0.688 = 0.994690,
  // M2 = 0.688 + 0.1667 x 0.88 = 0.834696.
  SlabInput in;
  in.Slab_Shape = Shape_Sector;
  in.Shan_Bian = 1;
  in.slab_length = "2";
  in.slab_angle = "90";
  in.slab_h = "120";
  in.slab_c = "15";
  in.slab_fy = "310";
  in.slab_qs = "10";
  in.slab_r = "1";
  SlabState s;
  s.Slab_Lx = 1234;
  s.Slab_Ly = 567;
  const SlabOutcome outcome = Sector_Slab(in, s);
  ASSERT_EQ(outcome.end, SlabEnd::Calculated);
  EXPECT_NEAR(s.M_q(1), 0.994690, 2e-6);
  EXPECT_NEAR(s.M_q(2), 0.834696, 2e-6);
  EXPECT_NEAR(s.M_q(3), 1.952, 1e-6);
  EXPECT_EQ(s.Slab_Lx, 1234.0);
  EXPECT_EQ(s.Slab_Ly, 567.0f);
}

TEST(ShapeSlabs, PassesRunAsChosen) {
  SlabInput in = fixed_triangle_3x3();
  in.Qiang_lie = Design_Crack;
  SlabState s;
  s.M_q(1) = 7;
  s.As_q(1) = 8;
  s.Load_q = 9;
  const SlabOutcome outcome = Triangle_Slab(in, s);
  ASSERT_EQ(outcome.end, SlabEnd::Calculated);
  EXPECT_EQ(s.M_q(1), 7.0f);
  EXPECT_EQ(s.As_q(1), 8.0f);
  EXPECT_EQ(s.Load_q, 9.0);
  EXPECT_GT(s.As_w(1), 0.0f);
}

TEST(ShapeSlabs, DimensionsThatAreNotPositiveAreRefused) {
  struct Case {
    int shape;
    const char* length;
    const char* width;
    SlabEnd expected;
  };
  const Case cases[] = {
      {Shape_Triangle, "0", "3", SlabEnd::LengthNotPositive},
      {Shape_Triangle, "3", "-1", SlabEnd::WidthNotPositive},
      {Shape_Ellipse, "abc", "2", SlabEnd::LengthNotPositive},
      {Shape_Ellipse, "4", "", SlabEnd::WidthNotPositive},
      {Shape_Sector, "0", "", SlabEnd::LengthNotPositive},
      {Shape_Sector, "2", "", SlabEnd::Calculated},  // no width for a sector
      {Shape_Rectangle, "3", "0", SlabEnd::WidthNotPositive},
      {Shape_Rectangle, "1e999", "3", SlabEnd::LengthNotPositive},  // overflows
  };
  for (const auto& c : cases) {
    SlabInput in = fixed_triangle_3x3();
    in.Slab_Shape = c.shape;
    in.slab_length = c.length;
    in.slab_width = c.width;
    EXPECT_EQ(check_slab_dimensions(in), c.expected) << c.shape << " " << c.length << " " << c.width;
  }

  // A refused slab leaves the state as it was: no division, no report.
  SlabInput in = fixed_triangle_3x3();
  in.slab_width = "0";
  SlabState s;
  s.Slab_Lx = 1234;
  SlabOutcome refused = run_triangle_slab(in, s);
  EXPECT_EQ(refused.end, SlabEnd::WidthNotPositive);
  EXPECT_EQ(refused.state, 0);
  EXPECT_TRUE(refused.report.empty());
  EXPECT_EQ(s.Slab_Lx, 1234);
  in = fixed_triangle_3x3();
  in.Slab_Shape = Shape_Ellipse;
  in.slab_length = "-2";
  refused = run_ellipse_slab(in, s);
  EXPECT_EQ(refused.end, SlabEnd::LengthNotPositive);
  EXPECT_EQ(s.Slab_Lx, 1234);
  // The drivers refuse both before that, with the span boxes' own messages.
  refused = Ellipse_Slab(in, s);
  EXPECT_EQ(refused.end, SlabEnd::BoxRefused);
  EXPECT_EQ(refused.messages.back(),
            (design::Message{"板的跨度限制在0.5~30m范围内，请重新输入！", "板的长度输入", 16}));
  in = fixed_triangle_3x3();
  in.slab_width = "0";
  refused = Triangle_Slab(in, s);
  EXPECT_EQ(refused.end, SlabEnd::BoxRefused);
  EXPECT_EQ(refused.messages.back(),
            (design::Message{"板的跨度限制在0.5~30m范围内，请重新输入！", "板的宽度输入", 16}));
  EXPECT_EQ(s.Slab_Lx, 1234);
}

TEST(ShapeSlabs, NumericFailureIsReportedNotPrinted) {
  // A steel strength of 0 divides the area by zero.
  SlabInput in = fixed_triangle_3x3();
  in.slab_fy = "0";
  SlabState s;
  const SlabOutcome outcome = run_triangle_slab(in, s);
  EXPECT_EQ(outcome.end, SlabEnd::NumericFailure);
  EXPECT_EQ(outcome.state, 0);
  EXPECT_TRUE(outcome.report.empty());
}

TEST(ShapeSlabs, UnreachableCrackLimitIsFlagged) {
  SlabInput in = fixed_triangle_3x3();
  in.slab_wmax = "-1";
  SlabState s;
  const SlabOutcome outcome = run_triangle_slab(in, s);  // -1 is outside the width list
  EXPECT_EQ(outcome.end, SlabEnd::CrackLimitNotMet);
  EXPECT_TRUE(outcome.calculated());
}

}  // namespace
}  // namespace kov::slab
