// Bending reinforcement of cap sections against the closed form of the
// rectangular stress block:
//   x  = h0 - sqrt(h0^2 - 2 Ms / (fcm b))
//   As = fcm b x / min(fy, 660 (h0 - 1.25 x) / (1.25 x))
// which the halving search approaches to within 50000 N*mm of moment:
// within 1 mm^2 wherever the steel yields.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/cap_bending.h"
#include "foundation/pile_cap_texts.h"

namespace kov::foundation {
namespace {

struct ClosedForm {
  double x = 0;
  double As = 0;
};

// b, h0 in mm, Ms in kN*m.
ClosedForm closed_form(double b, double h0, double Ms, double fy, double fcm) {
  ClosedForm c;
  c.x = h0 - std::sqrt(h0 * h0 - 2 * Ms * 1e6 / (fcm * b));
  const double sigma = 660 * (h0 - 1.25 * c.x) / (1.25 * c.x);
  c.As = fcm * b * c.x / std::min(fy, sigma);
  return c;
}

// Mu at x = 0.78 h0 in kN*m: fcm b x (h0 - x/2).
double top_capacity(double b, double h0, double fcm) {
  const double x = 0.78 * h0;
  return fcm * b * x * (h0 - x / 2) / 1e6;
}

double xi_b(double fy) { return 0.00264 / (fy / 200000 + 0.0033); }

TEST(CapBending, AreaMatchesClosedFormOverAGridForBothMembers) {
  for (BendingMember member : {BendingMember::PileCap, BendingMember::Footing}) {
    for (double b : {0.4, 1.0, 2.5}) {
      for (double h0 : {0.4, 0.8, 1.5}) {
        for (float fy : {210.0f, 310.0f, 360.0f}) {
          const float fcm = 13.5f;
          const double top = top_capacity(b * 1000, h0 * 1000, fcm);
          for (double share : {0.02, 0.1, 0.3, 0.5, 0.7, 0.9, 0.99}) {
            const double Ms = share * top;
            if (Ms < 1) continue;
            const ClosedForm want = closed_form(b * 1000, h0 * 1000, Ms, fy, fcm);
            const CapBendingResult got = ZJ_strength(b, h0, Ms, fy, fcm, member);
            ASSERT_FALSE(got.numeric_failure);
            // Where the steel yields the 50000 N*mm window moves As by at
            // most 50000 / (fy z) < 1 mm^2.  Beyond the balanced depth As
            // climbs steeply with the moment; there the bound is the window
            // times dAs/dMs of the closed form.
            const double balanced = xi_b(fy) * h0 * 1000;
            double tolerance = 1.0;
            if (want.x > balanced - 1) {
              const double step = 0.01;  // kN*m
              const double slope =
                  (closed_form(b * 1000, h0 * 1000, Ms + step, fy, fcm).As -
                   closed_form(b * 1000, h0 * 1000, Ms - step, fy, fcm).As) /
                  (2 * step * 1e6);
              tolerance = std::max(1.0, 1.05 * 50000 * slope);
            }
            EXPECT_NEAR(got.As, want.As, tolerance)
                << "b=" << b << " h0=" << h0 << " fy=" << fy << " Ms=" << Ms;
            // Away from the balanced depth the text follows the closed form.
            if (std::fabs(want.x - balanced) > 1.0) {
              const std::string suffix =
                  want.x > balanced ? text::kAsOverReinforced : text::kAsUnit;
              EXPECT_EQ(got.text.substr(got.text.size() - suffix.size()), suffix);
            }
            EXPECT_EQ(got.text.rfind(text::kAsLead, 0), 0u);
          }
        }
      }
    }
  }
}

TEST(CapBending, TextsAndMillimetresOnEveryPath) {
  // b = 1.0 m, h0 = 1.0 m, fcm = 11: Mu(0.78 h0) = 11 * 1000 * 780 * 610 N*mm
  // = 5233.8 kN*m.
  const double top = 11.0 * 1000 * 780 * 610 / 1e6;
  struct Case {
    BendingMember member;
    double Ms;
    std::string text;  // empty: an area text
  };
  const Case cases[] = {
      {BendingMember::PileCap, 0.5, text::kDetailing},
      {BendingMember::PileCap, top * (1 + 1e-6), text::kCapTooShallow},
      {BendingMember::Footing, top * (1 + 1e-6), text::kCapTooShallow},
      {BendingMember::PileCap, top * (1 - 1e-6), ""},
      {BendingMember::Footing, 0.5, ""},
      {BendingMember::Footing, 0.0, ""},
  };
  for (const Case& c : cases) {
    const CapBendingResult r = ZJ_strength(1.0, 1.0, c.Ms, 310, 11, c.member);
    EXPECT_DOUBLE_EQ(r.b_mm, 1000);
    EXPECT_DOUBLE_EQ(r.h0_mm, 1000);
    if (!c.text.empty()) {
      EXPECT_EQ(r.text, c.text) << c.Ms;
    } else {
      EXPECT_EQ(r.text.rfind(text::kAsLead, 0), 0u) << c.Ms;
    }
  }
  // Just below the top capacity the depth is 0.78 h0, far beyond
  // xi_b h0 = 544 mm for fy = 310: over-reinforced.
  const CapBendingResult deep = ZJ_strength(1.0, 1.0, top * (1 - 1e-6), 310, 11,
                                            BendingMember::PileCap);
  EXPECT_NE(deep.text.find(text::kAsOverReinforced), std::string::npos);
  // Ms = 0 in the footing member stops at the first trial with Mu <= 50000
  // N*mm: an area close to zero.
  const CapBendingResult zero = ZJ_strength(1.0, 1.0, 0, 310, 11, BendingMember::Footing);
  EXPECT_LT(zero.As, 1.0);
  EXPECT_EQ(zero.text, std::string(text::kAsLead) + " 0" + text::kAsUnit);
}

TEST(CapBending, BalancedDepthIsTheOverReinforcementBound) {
  // fy = 310: xi_b = 0.00264 / (0.00155 + 0.0033) = 0.5443.
  EXPECT_NEAR(xi_b(310), 0.5443, 1e-4);
  // Moments whose closed-form depth lies 2 mm below and above xi_b h0.
  const double b = 1000, h0 = 1000, fcm = 11;
  for (double offset : {-2.0, 2.0}) {
    const double x = xi_b(310) * h0 + offset;
    const double Ms = fcm * b * x * (h0 - x / 2) / 1e6;
    for (BendingMember member : {BendingMember::PileCap, BendingMember::Footing}) {
      const CapBendingResult r = ZJ_strength(1.0, 1.0, Ms, 310, 11, member);
      const bool over = r.text.find(text::kAsOverReinforced) != std::string::npos;
      EXPECT_EQ(over, offset > 0) << offset;
    }
  }
}

TEST(CapBending, VeryLargeMomentsOnDeepSectionsFinish) {
  // h0 = 5 m, b = 5 m: moments near 10^5 kN*m, where the 50000 N*mm window
  // is finer than the spacing of single-precision moments (about 8e6 N*mm).
  const double top = top_capacity(5000, 5000, 26);
  for (double share : {0.5, 0.9, 0.999}) {
    const double Ms = share * top;
    const CapBendingResult r = ZJ_strength(5.0, 5.0, Ms, 360, 26, BendingMember::PileCap);
    ASSERT_FALSE(r.numeric_failure);
    const ClosedForm want = closed_form(5000, 5000, Ms, 360, 26);
    EXPECT_NEAR(r.As, want.As, 1e-5 * want.As) << share;
  }
}

TEST(CapBending, UnusableSectionsAreNumericFailures) {
  EXPECT_TRUE(ZJ_strength(1.0, 0.0, 100, 310, 11, BendingMember::PileCap).numeric_failure);
  EXPECT_TRUE(ZJ_strength(1.0, -0.1, 100, 310, 11, BendingMember::Footing).numeric_failure);
  EXPECT_TRUE(ZJ_strength(0.0, 1.0, 100, 310, 11, BendingMember::PileCap).numeric_failure);
  EXPECT_TRUE(ZJ_strength(1.0, 1.0, NAN, 310, 11, BendingMember::PileCap).numeric_failure);
  // The detailing text needs no section: still millimetres back.
  const CapBendingResult small = ZJ_strength(1.0, 0.0, 0.5, 310, 11, BendingMember::PileCap);
  EXPECT_FALSE(small.numeric_failure);
  EXPECT_EQ(small.text, text::kDetailing);
}

}  // namespace
}  // namespace kov::foundation
