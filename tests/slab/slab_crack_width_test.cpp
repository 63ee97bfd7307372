#include "slab/slab_crack_width.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace kov::slab {
namespace {

// Crack width of GBJ 10-89 for a slab strip, written out independently of the
// design routine: w = 2.1 psi sigma/Es (2.7 c + 0.1 d/rho_te) nu.
double closed_form_width(double Mk, double A, double h0, double h, double c, double d,
                         double ftk, double fy) {
  const double sigma = Mk * 1e6 / (0.87 * h0 * A);
  const double rho = std::max(A / (500.0 * h), 0.01);
  const double psi = std::clamp(1.1 - 0.65 * ftk / (rho * sigma), 0.4, 1.0);
  const double nu = fy > 300 ? 0.7 : 1.0;
  return 2.1 * psi * sigma / 2e5 * (2.7 * c + 0.1 * d / rho) * nu;
}

// Every designed section, recomputed from its reported area, diameter and
// depth, meets the allowed width (within the 0.005 mm tolerance) and its
// stress is that of the reported area.
void expect_reported_areas_meet_limit(const CrackDesignInput& in, const CrackDesignResult& out) {
  const double c = std::max(in.cover_mm, 20.0);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const double Mk = std::fabs(in.M_qk[i]);
    if (Mk < 0.01) continue;
    const double w = closed_form_width(Mk, out.As_w[i], out.h0[i], in.thickness_mm, c,
                                       out.Bar_d[i], in.ftk, in.fy);
    EXPECT_LE(w, in.w_limit + 0.005);
    EXPECT_NEAR(out.Sigma_ss[i], std::min(Mk * 1e6 / (0.87 * out.h0[i] * out.As_w[i]), in.fy),
                1e-3 * out.Sigma_ss[i]);
    EXPECT_LE(out.Sigma_ss[i], static_cast<float>(in.fy));
  }
}

CrackDesignInput slab_120(double fy, double wlim, SectionValues mk) {
  CrackDesignInput in;
  in.w_limit = wlim;
  in.fy = fy;
  in.cover_mm = 15;  // raised to 20
  in.thickness_mm = 120;
  in.ftk = 1.75f;
  in.M_qk = mk;
  return in;
}

TEST(SlabCrack, WorkedSlabWithTwelveMillimetreBars) {
  // Cover 15 is used as 20; depths 120 - 20 - 6 = 94 (positions 1, 3, 4) and
  // 120 - 20 - 12 - 6 = 82 (position 2, inner layer).
  const auto in = slab_120(310, 0.2, {8, 5, -12, -12, 0, 0});
  const auto out = design_crack_reinforcement(in);
  EXPECT_EQ(out.Cover_c, 20.0f);
  const double h0[6] = {94, 82, 94, 94, 94, 94};
  const double area[4] = {397.6, 285.1, 596.0, 596.0};
  const double width[4] = {0.2006, 0.2003, 0.2009, 0.2009};
  for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(out.h0[i], h0[i]) << i;
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(out.As_w[i], area[i], 0.1);
    EXPECT_EQ(out.Bar_d[i], 12.0f);
    EXPECT_NEAR(out.Sigma_ss[i], 246, 1.5);
    EXPECT_EQ(out.search_end[i], CrackSearchEnd::WithinBand);
    const double Mk = std::fabs(in.M_qk[i]);
    EXPECT_NEAR(closed_form_width(Mk, out.As_w[i], h0[i], 120, 20, 12, 1.75, 310), width[i],
                0.00015);
  }
  for (int i = 4; i < 6; ++i) {
    EXPECT_EQ(out.As_w[i], 0.0f);
    EXPECT_EQ(out.Sigma_ss[i], 0.0f);
    EXPECT_EQ(out.Bar_d[i], 12.0f);
    EXPECT_EQ(out.search_end[i], CrackSearchEnd::NotDesigned);
  }
  expect_reported_areas_meet_limit(in, out);
}

TEST(SlabCrack, StressCapWithTenMillimetreBars) {
  // fy = 210: starting bar 10 mm, depths 120 - 20 - 5 = 95 and
  // 120 - 20 - 10 - 5 = 85.  The searched stresses exceed 210, so
  // As = Mk*1e6/(0.87*h0*210): 8e6/17356.5 = 460.92, 5e6/15529.5 = 321.97,
  // 12e6/17356.5 = 691.38.
  const auto in = slab_120(210, 0.3, {8, 5, -12, -12, 0, 0});
  const auto out = design_crack_reinforcement(in);
  EXPECT_DOUBLE_EQ(out.h0[0], 95);
  EXPECT_DOUBLE_EQ(out.h0[1], 85);
  const double area[4] = {460.92, 321.97, 691.38, 691.38};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(out.Sigma_ss[i], 210.0f);
    EXPECT_NEAR(out.As_w[i], area[i], 0.02);
    EXPECT_EQ(out.Bar_d[i], 10.0f);
  }
  expect_reported_areas_meet_limit(in, out);
}

TEST(SlabCrack, DiameterChangesAndSecondSearch) {
  CrackDesignInput in;
  in.w_limit = 0.2;
  in.fy = 310;
  in.cover_mm = 20;
  in.thickness_mm = 150;
  in.ftk = 2.0f;
  in.M_qk = {30, 20, -45, 0, 0, 0};
  const auto out = design_crack_reinforcement(in);
  // Position 1 first needs about 1067.9 mm^2 with 12 mm bars, takes 14 mm
  // (depth 150 - 20 - 7 = 123) and ends at about 1138.0.
  EXPECT_EQ(out.Bar_d[0], 14.0f);
  EXPECT_DOUBLE_EQ(out.h0[0], 123);
  EXPECT_NEAR(out.As_w[0], 1138.0, 0.15);
  // Position 2 lies inside: 150 - 20 - 14 - 6 = 110 after position 1's
  // change; about 802.7 keeps 12 mm (fy is not below 215).
  EXPECT_DOUBLE_EQ(out.h0[1], 110);
  EXPECT_EQ(out.Bar_d[1], 12.0f);
  EXPECT_NEAR(out.As_w[1], 802.7, 0.15);
  // Position 3: about 1509.9 first, 18 mm bars (depth 121), then about 1781.6.
  EXPECT_EQ(out.Bar_d[2], 18.0f);
  EXPECT_DOUBLE_EQ(out.h0[2], 121);
  EXPECT_NEAR(out.As_w[2], 1781.6, 0.15);
  expect_reported_areas_meet_limit(in, out);

  // The first searches, with 12 mm bars at depth 150 - 20 - 6 = 124, that
  // selected the new diameters.
  const auto first1 = search_crack_area(in, 30, 124, 12);
  EXPECT_NEAR(first1.As, 1067.9, 0.15);
  EXPECT_EQ(first1.end, CrackSearchEnd::WithinBand);
  const auto first3 = search_crack_area(in, -45, 124, 12);
  EXPECT_NEAR(first3.As, 1509.9, 0.15);
  EXPECT_NEAR(first3.w, 0.2, 0.005);
}

TEST(SlabCrack, TwelveMillimetreRowBelow215) {
  // fy = 212 starts with 12 mm bars; an area between 800 and 1000 picks 12 mm
  // again and runs the second search with the same bar and depth, which
  // reproduces the first result.
  CrackDesignInput in;
  in.w_limit = 0.3;
  in.fy = 212;
  in.cover_mm = 20;
  in.thickness_mm = 150;
  in.ftk = 2.0f;
  in.M_qk = {20, 0, 0, 0, 0, 0};
  const auto out = design_crack_reinforcement(in);
  EXPECT_EQ(out.Bar_d[0], 12.0f);
  EXPECT_GT(out.As_w[0], 800.0f);
  EXPECT_LT(out.As_w[0], 1000.0f);
  expect_reported_areas_meet_limit(in, out);
}

TEST(SlabCrack, AllMomentsZero) {
  const auto out = design_crack_reinforcement(slab_120(310, 0.2, {0, 0, 0, 0, 0, 0.009f}));
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(out.As_w[i], 0.0f);
    EXPECT_EQ(out.Sigma_ss[i], 0.0f);
    EXPECT_EQ(out.Bar_d[i], 12.0f);
  }
}

TEST(SlabCrack, CoverBelowTwentyIsRaisedInDepthAndWidth) {
  // Cover 15 and cover 20 give the same design.
  auto in15 = slab_120(310, 0.2, {8, 5, 0, 0, 0, 0});
  auto in20 = in15;
  in20.cover_mm = 20;
  const auto a = design_crack_reinforcement(in15);
  const auto b = design_crack_reinforcement(in20);
  EXPECT_EQ(a.As_w, b.As_w);
  EXPECT_EQ(a.Sigma_ss, b.Sigma_ss);
}

TEST(SlabCrack, LowerEndWhenCrackControlDoesNotGovern) {
  // Mk = 0.015 on h0 = 94: even 1 mm^2 keeps the width below the band:
  // sigma = 15000/(0.87*94) = 183.42, psi = 1.1 - 0.65*1.75/(0.01*183.42)
  // = 0.47984, w = 2.1*0.47984*183.42/2e5*(54 + 120)*0.7 = 0.1125 < 0.195.
  // The unbounded halving would close on 1 mm^2 forever; the area reported
  // is the lower end with its stress (below fy, so no cap).
  const auto in = slab_120(310, 0.2, {0.015f, 0, 0, 0, 0, 0});
  const auto out = design_crack_reinforcement(in);
  EXPECT_EQ(out.search_end[0], CrackSearchEnd::LowerEnd);
  EXPECT_EQ(out.As_w[0], 1.0f);
  EXPECT_NEAR(out.Sigma_ss[0], 183.42, 0.01);
  EXPECT_NEAR(closed_form_width(0.015, 1, 94, 120, 20, 12, 1.75, 310), 0.1125, 0.0001);
  expect_reported_areas_meet_limit(in, out);

  // With fy = 210 (10 mm bars, h0 = 95, nu = 1) and Mk = 0.02 the lower end
  // stress 20000/(0.87*95) = 241.99 exceeds fy, so the cap gives
  // As = 20000/(0.87*95*210) = 1.1523 at 210 N/mm^2.
  const auto in2 = slab_120(210, 0.3, {0.02f, 0, 0, 0, 0, 0});
  const auto out2 = design_crack_reinforcement(in2);
  EXPECT_EQ(out2.search_end[0], CrackSearchEnd::LowerEnd);
  EXPECT_NEAR(out2.As_w[0], 1.1523, 0.0001);
  EXPECT_EQ(out2.Sigma_ss[0], 210.0f);
  expect_reported_areas_meet_limit(in2, out2);
}

TEST(SlabCrack, UpperBoundWidenedWhenFirstBracketTooSmall) {
  // fy = 1000, c = 70, h = 2000, C15 (ftk 1.2), wlim = 0.1, Mk = 100:
  // h0 = 2000 - 70 - 6 = 1924, upper = 10*100e6/(1000*1924) = 519.75 mm^2,
  // sigma = 100e6/(0.87*1924*519.75) = 114.94, psi = 1.1 - 0.78/1.1494 = 0.4214,
  // w = 2.1*0.4214*114.94/2e5*(189 + 120)*0.7 = 0.1100 > 0.105: even the
  // upper bound is too wide, and the halving alone would never end.
  CrackDesignInput in;
  in.w_limit = 0.1;
  in.fy = 1000;
  in.cover_mm = 70;
  in.thickness_mm = 2000;
  in.ftk = 1.2f;
  in.M_qk = {100, 0, 0, 0, 0, 0};
  EXPECT_NEAR(closed_form_width(100, 519.75, 1924, 2000, 70, 12, 1.2, 1000), 0.1100, 0.0001);
  const auto out = design_crack_reinforcement(in);
  EXPECT_EQ(out.search_end[0], CrackSearchEnd::UpperWidened);
  EXPECT_GT(out.As_w[0], 519.75f);
  const double w = closed_form_width(100, out.As_w[0], out.h0[0], 2000, 70, out.Bar_d[0], 1.2, 1000);
  EXPECT_NEAR(w, 0.1, 0.005);
  EXPECT_FALSE(out.limit_not_met());
  expect_reported_areas_meet_limit(in, out);
}

TEST(SlabCrack, UnreachableLimitEndsAndIsFlagged) {
  // A negative allowed width can never be met: the search ends after its caps
  // and the section is flagged instead of looping.
  const auto out = design_crack_reinforcement(slab_120(310, -1.0, {8, 0, 0, 0, 0, 0}));
  EXPECT_EQ(out.search_end[0], CrackSearchEnd::LimitNotMet);
  EXPECT_TRUE(out.limit_not_met());
  EXPECT_TRUE(std::isfinite(out.As_w[0]));
  EXPECT_TRUE(std::isfinite(out.Sigma_ss[0]));
}

}  // namespace
}  // namespace kov::slab
