// The rectangular slab driver: spans, reference spans, moments, Poisson
// correction and magnifier, the passes that run, refusals and failures.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "slab/slab_edge_codes.h"
#include "slab/slab_rect_analysis.h"

namespace kov::slab {
namespace {

SlabInput rect(const std::string& Lx, const std::string& Ly, int L, int U, int R, int D) {
  SlabInput in;
  in.slab_code = "B1";
  in.slab_fc = 1;  // C20
  in.slab_fy = "210";
  in.slab_length = Lx;
  in.slab_width = Ly;
  in.slab_h = "120";
  in.slab_c = "15";
  in.Qiang_lie = Design_Strength;
  in.slab_r = "1.0";
  in.slab_beta = "2.0";
  in.List_Left = L;
  in.List_up = U;
  in.List_Right = R;
  in.List_Down = D;
  in.slab_qs = "10";
  in.slab_qk = "8";
  in.slab_wmax = "0.2";
  return in;
}

TEST(SlabRectAnalysis, SpansAreReadInMetresAndRaisedToAtLeast100mm) {
  SlabState s;
  rect_slab_prepare(rect("0.05", "abc", 1, 1, 1, 1), s);
  EXPECT_EQ(s.Slab_Lx, 100.0);
  EXPECT_EQ(s.Slab_Ly, 100.0f);
  rect_slab_prepare(rect("3.6m", "4.2", 2, 1, 2, 0), s);
  EXPECT_DOUBLE_EQ(s.Slab_Lx, 3600.0);
  EXPECT_EQ(s.Slab_Ly, 4200.0f);
  EXPECT_EQ(s.Slab_Thick, 120.0);
  EXPECT_EQ(s.Bound_Code, 69);  // 2*27 + 1*9 + 2*3 + 0
  EXPECT_EQ(s.Poisson_v, 0.1667f);
  EXPECT_EQ(s.concrete.fcm, 11.0f);  // C20
}

TEST(SlabRectAnalysis, ReferenceSpanFollowsTheCode) {
  struct Case {
    const char* Lx;
    const char* Ly;
    int L, U, R, D;
    double l;  // mm
  };
  const Case cases[] = {
      {"3", "6", 2, 2, 2, 2, 3000},  // code 80: the shorter span
      {"2", "5", 0, 1, 1, 1, 5000},  // code 13: the free left edge is 5 m long
      {"2", "5", 1, 0, 1, 1, 2000},  // code 31: the free upper edge is 2 m long
      {"4", "2", 2, 1, 2, 0, 4000},  // code 69: Slab_Lx although it is the longer span
  };
  for (const Case& c : cases) {
    SlabState s;
    rect_slab_prepare(rect(c.Lx, c.Ly, c.L, c.U, c.R, c.D), s);
    EXPECT_EQ(rect_reference_span(s), c.l) << "code " << s.Bound_Code;
  }
}

TEST(SlabRectAnalysis, ElasticMomentsAreCorrectedForPoissonAndMagnified) {
  // Code 80, Lx = 3 m, Ly = 6 m (r = 0.5, entry 1), q = 10, l = 3 m, r = 1.2:
  //   m1 = 10 x 0.0401 x 9 = 3.609, m2 = 10 x 0.0038 x 9 = 0.342
  //   M1 = 1.2 (3.609 + 0.1667 x 0.342) = 4.39921, M2 = 1.2 (0.342 + 0.1667 x 3.609) = 1.13236
  //   supports: 10 x 0.0826 x 9 = 7.434 (left, right), 10 x 0.0560 x 9 = 5.04 (upper, lower)
  SlabInput in = rect("3", "6", 2, 2, 2, 2);
  in.slab_r = "1.2";
  SlabState s;
  const double r = rect_slab_prepare(in, s);
  EXPECT_EQ(r, 1.2);
  rect_strength_moments(in, s, r);
  EXPECT_EQ(s.Load_q, 10.0);
  EXPECT_NEAR(s.M_q(1), 1.2 * (3.609 + 0.1667 * 0.342), 2e-6);
  EXPECT_NEAR(s.M_q(2), 1.2 * (0.342 + 0.1667 * 3.609), 2e-6);
  EXPECT_NEAR(s.M_q(3), 7.434, 2e-6);
  EXPECT_NEAR(s.M_q(4), 7.434, 2e-6);
  EXPECT_NEAR(s.M_q(5), 5.04, 2e-6);
  EXPECT_NEAR(s.M_q(6), 5.04, 2e-6);
}

TEST(SlabRectAnalysis, CrackMomentsHaveNoMagnifier) {
  // Code 31, Lx = 4 m, Ly = 3 m (r = 0.75): l = Lx = 4 m, qk = 8, r = 1.3 ignored:
  //   m1 = 8 x 0.0538 x 16 = 6.8864, m2 = 8 x 0.0230 x 16 = 2.944, m5 = 8 x 0.0828 x 16 = 10.5984
  //   M1 = 6.8864 + 0.1667 x 2.944 = 7.37716, M2 = 2.944 + 0.1667 x 6.8864 = 4.09196
  SlabInput in = rect("4", "3", 1, 0, 1, 1);
  in.slab_r = "1.3";
  in.Qiang_lie = Design_Crack;
  SlabState s;
  rect_slab_prepare(in, s);
  rect_crack_moments(in, s);
  EXPECT_EQ(s.Load_qk, 8.0f);
  EXPECT_NEAR(s.M_qk(1), 6.8864 + 0.1667 * 2.944, 2e-6);
  EXPECT_NEAR(s.M_qk(2), 2.944 + 0.1667 * 6.8864, 2e-6);
  EXPECT_EQ(s.M_qk(3), 0.0f);
  EXPECT_NEAR(s.M_qk(5), 10.5984, 2e-6);
}

TEST(SlabRectAnalysis, CorrectedStripCoefficientsAreTheStripMoments) {
  // With q = 1 and l = 1 m a moment equals its coefficient; with nu = 0.1667
  // the mid-span pair of the one-way codes becomes about (0, strip value).
  struct Case {
    int L, U, R, D;
    double across, along;
  };
  const Case cases[] = {
      {0, 1, 0, 2, 0.0000024, 0.0703121},   // code 11
      {0, 1, 0, 1, 0.0000043, 0.1249993},   // code 10
      {0, 2, 0, 2, 0.0000014, 0.0416664},   // code 20
  };
  for (const Case& c : cases) {
    SlabInput in = rect("1", "1", c.L, c.U, c.R, c.D);
    in.slab_qs = "1";
    SlabState s;
    const double r = rect_slab_prepare(in, s);
    rect_strength_moments(in, s, r);
    EXPECT_NEAR(s.M_q(1), c.across, 2e-7) << s.Bound_Code;
    EXPECT_NEAR(s.M_q(2), c.along, 2e-7) << s.Bound_Code;
  }
}

TEST(SlabRectAnalysis, PlasticMomentsUseTheShorterSpanAndNoPoissonCorrection) {
  // Code 70, Lx = 4 m, Ly = 6 m, beta = 2: Coef_Pl = 0.028974, 0.015453, 0.057947 (x2);
  // l = 4 m, q = 10, r = 1.1: M1 = 1.1 x 10 x 0.028974 x 16 = 5.0993.
  SlabInput in = rect("4", "6", 2, 1, 2, 1);
  in.dan_su = 1;
  in.slab_r = "1.1";
  in.Qiang_lie = Design_Both;
  SlabState s;
  const double r = rect_slab_prepare(in, s);
  rect_strength_moments(in, s, r);
  const double alpha = 1.2 / 2.25;
  const double x = (3.5 / 12) / (3 + 2 * alpha + 2 * 1.5 * 2);  // 0.028974
  EXPECT_NEAR(s.M_q(1), 1.1 * 10 * x * 16, 2e-6);
  EXPECT_NEAR(s.M_q(2), 1.1 * 10 * alpha * x * 16, 2e-6);
  EXPECT_NEAR(s.M_q(3), 10 * 2 * x * 16, 2e-6);
  EXPECT_EQ(s.M_q(5), 0.0f);
  // The crack pass uses the elastic coefficients of code 70: lambda = 4/6,
  // i = 4, A = 0.0391 + (2/3 - 0.65) / 0.05 x (0.0380 - 0.0391) = 0.038733;
  // Coef_Pl keeps the plastic values.
  rect_crack_moments(in, s);
  EXPECT_NEAR(s.Coef(1), 0.0391 + (2.0 / 3 - 0.65) / 0.05 * (0.0380 - 0.0391), 1e-7);
  EXPECT_NEAR(s.Coef_Pl(1), 0.028974, 1e-6);
  EXPECT_NEAR(s.M_qk(3), 8 * s.Coef(3) * 16, 1e-5);  // qk = 8, l = 4 m (the shorter span)
}

TEST(SlabRectAnalysis, SinglePrecisionSpanDecidesTheAlphaStep) {
  // 2.68 m by 4.02 m is a span ratio of exactly 1.5, so c = 1.2 and
  // alpha = 1.2 / 2.25.  Slab_Ly is held in single precision (4020 exactly);
  // in double precision 4.02 x 1000 / 2680 falls just below 1.5 and would
  // take c = 1.1.
  SlabInput in = rect("2.68", "4.02", 1, 1, 1, 1);
  in.dan_su = 1;
  SlabState s;
  const double r = rect_slab_prepare(in, s);
  EXPECT_EQ(s.Slab_Ly, 4020.0f);
  rect_strength_moments(in, s, r);
  EXPECT_NEAR(s.Coef_Pl(2) / s.Coef_Pl(1), 1.2 / 2.25, 1e-6);
}

TEST(SlabRectAnalysis, OnlyThePassesAskedForRun) {
  const float sentinel = 123.0f;
  auto prefilled = [&] {
    SlabState s;
    s.Load_q = sentinel;
    s.Load_qk = sentinel;
    s.M_q.value.fill(sentinel);
    s.M_qk.value.fill(sentinel);
    s.As_q.value.fill(sentinel);
    s.As_w.value.fill(sentinel);
    return s;
  };
  SlabInput in = rect("3", "5", 1, 1, 1, 1);

  in.Qiang_lie = Design_Strength;
  SlabState s = prefilled();
  SlabOutcome outcome = Rect_Slab(in, s);
  ASSERT_EQ(outcome.end, SlabEnd::Calculated);
  EXPECT_EQ(s.Load_qk, sentinel);
  EXPECT_EQ(s.M_qk(1), sentinel);
  EXPECT_EQ(s.As_w(1), sentinel);
  EXPECT_NE(s.M_q(1), sentinel);
  EXPECT_NE(s.As_q(1), sentinel);
  EXPECT_TRUE(outcome.calculated());

  in.Qiang_lie = Design_Crack;
  s = prefilled();
  outcome = Rect_Slab(in, s);
  ASSERT_EQ(outcome.end, SlabEnd::Calculated);
  EXPECT_EQ(s.Load_q, sentinel);
  EXPECT_EQ(s.M_q(1), sentinel);
  EXPECT_EQ(s.As_q(1), sentinel);
  EXPECT_NE(s.M_qk(1), sentinel);
  EXPECT_NE(s.As_w(1), sentinel);
  EXPECT_TRUE(outcome.calculated());
}

TEST(SlabRectAnalysis, WholeCalculationDesignsAndReports) {
  // Square slab 4 m fixed all round, q = 10: support moment 10 x 0.0511 x 16 = 8.176.
  SlabInput in = rect("4", "4", 2, 2, 2, 2);
  in.Qiang_lie = Design_Both;
  SlabState s;
  const SlabOutcome outcome = Rect_Slab(in, s);
  ASSERT_EQ(outcome.end, SlabEnd::Calculated);
  EXPECT_NEAR(s.M_q(3), 8.176, 2e-6);
  EXPECT_GT(s.As_q(3), 0.0f);
  EXPECT_GT(s.As_w(3), 0.0f);
  EXPECT_TRUE(outcome.calculated());
  EXPECT_TRUE(outcome.messages.empty());
  EXPECT_NE(outcome.report.find("四边固端板弹性计算结果"), std::string::npos);
}

TEST(SlabRectAnalysis, CrackPassUsesTheStrengthPassCoefficientsForEveryCode) {
  for (int code = 0; code <= 80; ++code) {
    if (!is_covered_edge_code(code)) continue;
    SlabInput in = rect("3.3", "5.1", code / 27, code / 9 % 3, code / 3 % 3, code % 3);
    SlabState strength;
    in.Qiang_lie = Design_Strength;
    ASSERT_EQ(Rect_Slab(in, strength).end, SlabEnd::Calculated);
    SlabState crack;
    in.Qiang_lie = Design_Crack;
    ASSERT_EQ(Rect_Slab(in, crack).end, SlabEnd::Calculated);
    EXPECT_EQ(strength.Coef.value, crack.Coef.value) << code;
  }
}

TEST(SlabRectAnalysis, RefusedSlabsLeaveTheStateAlone) {
  SlabState s;
  s.Slab_Lx = 1234;
  s.M_q(1) = 5.5f;
  const design::Message not_covered{"对不起，此程序无法计算此板！", "板的设计", 0};
  const design::Message data_error{"数据有错,请检查!", "板的设计", 0};
  SlabInput plastic_free = rect("3", "5", 2, 2, 2, 0);  // code 78 has a free edge
  plastic_free.dan_su = 1;
  struct Case {
    SlabInput in;
    SlabEnd end;
    design::Message message;
  };
  const Case cases[] = {
      // code 5: upper and left free, right simply supported, lower fixed
      {rect("3", "5", 0, 0, 1, 2), SlabEnd::CodeNotCovered, not_covered},
      {plastic_free, SlabEnd::PlasticWithFreeEdge, data_error},
      // Spans that are not positive numbers would divide by zero in the side
      // ratio of the report.
      {rect("0", "5", 1, 1, 1, 1), SlabEnd::LengthNotPositive, data_error},
      {rect("3", "-2", 1, 1, 1, 1), SlabEnd::WidthNotPositive, data_error},
      {rect("3", "abc", 1, 1, 1, 1), SlabEnd::WidthNotPositive, data_error},
  };
  for (const Case& c : cases) {
    const SlabOutcome o = run_rect_slab(c.in, s);
    EXPECT_EQ(o.end, c.end);
    EXPECT_EQ(o.state, 0);
    EXPECT_TRUE(o.report.empty());
    ASSERT_EQ(o.messages.size(), 1u);
    EXPECT_EQ(o.messages[0], c.message);
  }
  EXPECT_EQ(s.Slab_Lx, 1234);
  EXPECT_EQ(s.M_q(1), 5.5f);
}

TEST(SlabRectAnalysis, NumericFailureIsReportedNotCalculated) {
  SlabState s;
  SlabInput huge = rect("3", "5", 1, 1, 1, 1);
  huge.slab_qs = "1e300";  // moments overflow single precision
  const SlabOutcome o = run_rect_slab(huge, s);
  EXPECT_EQ(o.end, SlabEnd::NumericFailure);
  EXPECT_EQ(o.state, 0);
  EXPECT_TRUE(o.report.empty());

  // Plastic square slab fixed all round with beta = -1: the denominator
  // 2 + 2 + 2 beta + 2 beta vanishes.
  SlabInput zero = rect("4", "4", 2, 2, 2, 2);
  zero.dan_su = 1;
  zero.slab_beta = "-1";
  EXPECT_EQ(run_rect_slab(zero, s).end, SlabEnd::NumericFailure);

  // A steel strength of 0 gives infinite areas: reported, never printed.
  SlabInput no_steel = rect("3", "5", 1, 1, 1, 1);
  no_steel.slab_fy = "0";
  EXPECT_EQ(run_rect_slab(no_steel, s).end, SlabEnd::NumericFailure);
  no_steel.Qiang_lie = Design_Crack;
  EXPECT_TRUE(run_rect_slab(no_steel, s).report.empty());

  // The next sound slab is calculated.
  EXPECT_EQ(Rect_Slab(rect("3", "5", 1, 1, 1, 1), s).end, SlabEnd::Calculated);
}

}  // namespace
}  // namespace kov::slab

namespace kov::slab {
namespace {

TEST(SlabRectAnalysis, UnmetCrackLimitIsReportedToTheCaller) {
  SlabState s;
  SlabInput in = rect("3", "5", 1, 1, 1, 1);
  in.Qiang_lie = Design_Crack;
  in.slab_wmax = "-0.1";  // no area can bring the width below zero (outside the list)
  const SlabOutcome o = run_rect_slab(in, s);
  EXPECT_EQ(o.end, SlabEnd::CrackLimitNotMet);
  EXPECT_TRUE(o.calculated());
  EXPECT_FALSE(o.report.empty());  // the report still stands
}

}  // namespace
}  // namespace kov::slab
