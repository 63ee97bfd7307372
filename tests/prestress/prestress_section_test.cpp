// Section properties and prestress losses: the worked values of the
// default beam, post-tensioned and pretensioned, and the limits of the loss
// formulas.
#include <gtest/gtest.h>

#include "prestress/prestress_record.h"
#include "prestress/prestress_section.h"

namespace kov::prestress {
namespace {

SectionValues section_of(const PrestressInput& in) {
  const auto s = section_and_losses(read_record(in));
  EXPECT_TRUE(s.has_value());
  return s.value_or(SectionValues{});
}

TEST(PrestressSection, DefaultPostTensionedBeam) {
  // Worked values of the defaults (C30: Ec 30000, aE 6.667; f'cu 22.5).
  const PrestressRecord r = read_record(PrestressInput{});
  EXPECT_FLOAT_EQ(r.material.Ec, 30000.0f);
  EXPECT_NEAR(r.alpha_E, 6.6667, 1e-4);
  EXPECT_FLOAT_EQ(r.fcu1, 22.5f);
  const SectionValues s = section_of(PrestressInput{});
  EXPECT_NEAR(s.A0, 251333.3, 0.5);
  EXPECT_NEAR(s.y0, 392.17, 0.01);
  EXPECT_NEAR(s.I0 / 1e10, 1.42255, 1e-5);
  EXPECT_NEAR(s.An, 246000.0, 0.5);
  EXPECT_NEAR(s.yn, 399.15, 0.01);
  EXPECT_NEAR(s.In / 1e10, 1.36600, 1e-5);
  EXPECT_FLOAT_EQ(s.spoI, 650.0f);
  EXPECT_NEAR(s.spc_p, 6.24, 0.005);
  EXPECT_NEAR(s.sl5, 77.5, 0.05);
  EXPECT_NEAR(s.sl, 227.5, 0.05);
  EXPECT_NEAR(s.spe, 522.5, 0.05);
  EXPECT_NEAR(s.sp0, 549.4, 0.05);
  // Np = 800 x 522.51 - 1000 x sl5,s (81.35 at the level of As) = 324525 N.
  EXPECT_NEAR(s.Np, 324525, 2);
}

TEST(PrestressSection, DefaultPretensionedBeam) {
  PrestressInput in;
  in.pretensioned = true;
  const SectionValues s = section_of(in);
  EXPECT_NEAR(s.y0, 392.17, 0.01);  // sections unchanged
  EXPECT_NEAR(s.An, 246000.0, 0.5);
  EXPECT_FLOAT_EQ(s.y, s.y0);
  EXPECT_NEAR(s.spc_p, 5.86, 0.005);
  EXPECT_NEAR(s.sl5, 92.4, 0.05);
  EXPECT_NEAR(s.sl, 242.4, 0.05);
  EXPECT_NEAR(s.sp0, 507.6, 0.05);
  EXPECT_FLOAT_EQ(s.sp0, s.spe);
}

TEST(PrestressSection, PrecompressionIsHeldWithinZeroAndHalfTheCubeStrength) {
  // Ap = 8000 at scon 1200: the precompression at Ap exceeds 0.5 x 22.5, so
  // sl5 = (110 + 25) / (1 + 15 x 9000 / An) with An = b h + (aE - 1)(As + A's)
  // - A = 240000 + 8500 - 8000 = 240500: 135 / 1.56133 = 86.46.  A'p has none: at the
  // compression edge the precompression is negative and counts as 0, so
  // s'l5 = 25 / (1 + 15 x 500 / An).
  PrestressInput in;
  in.Beam_Ap = "8000";
  in.Beam_Area = "8000";
  in.Beam_Qcon = "1200";
  const SectionValues s = section_of(in);
  EXPECT_NEAR(s.An, 240500, 1);
  EXPECT_FLOAT_EQ(s.spc_p, 11.25f);
  EXPECT_NEAR(s.sl5, 135.0 / (1 + 15.0 * 9000 / 240500), 1e-3);
  EXPECT_FLOAT_EQ(s.spc1_p, 0.0f);
  EXPECT_NEAR(s.sl51, 25.0 / (1 + 15.0 * 500 / 240500), 1e-4);
}

TEST(PrestressSection, LeastTotalLossesInBothZones) {
  // Losses 1 to 4 of 0, a small tendon (Ap 100 at 100 N/mm^2): sl5 = 24.5
  // (post-tensioned) or 43.3 (pretensioned), raised to 80 or 100; the
  // compression zone without tendons gets the same least total.
  PrestressInput in;
  in.Beam_Ap = "100";
  in.Beam_Area = "100";
  in.Beam_Qcon = "100";
  in.Beam_Ql = {"0", "0", "0", "0"};
  in.Beam_Ql1 = {"0", "0", "0", "0"};
  SectionValues s = section_of(in);
  EXPECT_NEAR(s.sl5, 24.51, 0.01);
  EXPECT_FLOAT_EQ(s.sl, 80.0f);
  EXPECT_FLOAT_EQ(s.sl1, 80.0f);
  in.pretensioned = true;
  s = section_of(in);
  EXPECT_NEAR(s.sl5, 43.27, 0.01);
  EXPECT_FLOAT_EQ(s.sl, 100.0f);
  EXPECT_FLOAT_EQ(s.sl1, 100.0f);
}

TEST(PrestressSection, FlangeOutstandIsLimitedToSixDepths) {
  // b1 = 1000 with hf1 = 120 is used as 720: the same section as typed 720.
  PrestressInput wide;
  wide.Beam_b1 = "1000";
  wide.Beam_Hf1 = "120";
  PrestressInput limited = wide;
  limited.Beam_b1 = "720";
  EXPECT_FLOAT_EQ(read_record(wide).b1, 720.0f);
  EXPECT_FLOAT_EQ(section_of(wide).A0, section_of(limited).A0);
  EXPECT_FLOAT_EQ(section_of(wide).I0, section_of(limited).I0);
  // A0 = 251333.3 + 2 x 720 x 120 = 424133.3.
  EXPECT_NEAR(section_of(wide).A0, 424133.3, 0.5);
}

TEST(PrestressSection, NoAreaIsANumericFailure) {
  // An empty compression duct of 50000 mm^2 (A'p 0, so no duct check)
  // in a 100 x 150 web leaves a transformed area below 0.
  PrestressInput in;
  in.Beam_b = "100";
  in.Beam_h = "150";
  in.Beam_Aas = "20";
  in.Beam_Aas1 = "20";
  in.Beam_Aap = "40";
  in.Beam_As = "0";
  in.Beam_As1 = "0";
  in.Beam_Ap = "100";
  in.Beam_Area = "100";
  in.Beam_Area1 = "50000";
  EXPECT_FALSE(section_and_losses(read_record(in)).has_value());
}

}  // namespace
}  // namespace kov::prestress
