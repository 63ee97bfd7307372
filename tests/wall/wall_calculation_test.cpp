#include <gtest/gtest.h>

#include "wall/wall_calculation.h"

namespace kov::wall {
namespace {

// Two storeys with civil-defence loads: every storey's areas come from its
// own fresh materials (C30: fcm 16.5, ftk 2.0; steel 310 and 210), so the
// civil-defence factors (fcm x 1.5; fy x 1.35, or x 1.5 for 210) are applied
// once per storey and never accumulate.
TEST(WallCalculation, FactorsNeverAccumulate) {
  WallData w;
  w.Ceng_Ren[0] = 40;
  w.Ceng_Ren[1] = 40;
  w.Ceng_fy[1] = 210;
  const WallOutcome o = calculate_wall(w);
  ASSERT_TRUE(o.calculated());
  const WallResults& r = *o.results;
  ASSERT_TRUE(r.civil_defence);
  const float fy_cd[] = {418.5f, 315.0f};  // 310 x 1.35, 210 x 1.5
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const double m_ren[] = {r.strip.M[kCaseRen][i][0], r.strip.Mspan[kCaseRen][i], r.strip.M[kCaseRen][i][30]};
    const double m_des[] = {r.strip.M[kCaseDesign][i][0], r.strip.Mspan[kCaseDesign][i],
                            r.strip.M[kCaseDesign][i][30]};
    const double m_std[] = {r.strip.M[kCaseStd][i][0], r.strip.Mspan[kCaseStd][i], r.strip.M[kCaseStd][i][30]};
    for (std::size_t p = 0; p < 3; ++p) {
      EXPECT_EQ(r.As_Ren[i][p].area, wall_strength(m_ren[p], 400, 16.5 * 1.5, fy_cd[i]).area);
      EXPECT_EQ(r.As_Design[i][p].area, wall_strength(m_des[p], 400, 16.5, w.Ceng_fy[i]).area);
      EXPECT_EQ(r.As_Crack[i][p].area, wall_crack_area(m_std[p], 400, 2.0, w.Ceng_fy[i], 0.2).area);
    }
  }
  // A second run gives the same results.
  const WallOutcome again = calculate_wall(w);
  for (std::size_t p = 0; p < 3; ++p) EXPECT_EQ(again.results->As_Ren[1][p].area, r.As_Ren[1][p].area);
}

// For the same moment the raised strengths of the civil-defence design give
// a smaller area: 100 kN*m on 400 mm, C30, 310.
TEST(WallCalculation, CivilDefenceAreasAreSmaller) {
  EXPECT_LT(wall_strength(100, 400, 16.5 * 1.5, 310 * 1.35).area, wall_strength(100, 400, 16.5, 310).area);
}

// With no civil-defence load above 10 kN/m^2 in sum, the civil-defence areas
// are not computed (left 0).
TEST(WallCalculation, NoCivilDefenceDesignAtTenOrLess) {
  WallData w;
  w.Ceng_Ren[0] = 10;
  const WallOutcome o = calculate_wall(w);
  ASSERT_TRUE(o.calculated());
  EXPECT_FALSE(o.results->civil_defence);
  for (const auto& storey : o.results->As_Ren) {
    for (const auto& a : storey) EXPECT_EQ(a.area, 0.0f);
  }
}

// A free top: the storey is a cantilever and no moment is negative, so the
// span moment is 0 (and its areas 0).
TEST(WallCalculation, NoNegativeMomentGivesZeroSpan) {
  WallData w;
  w.Ceng_N = 1;
  w.top_support = kTopFree;
  const WallOutcome o = calculate_wall(w);
  ASSERT_TRUE(o.calculated());
  EXPECT_EQ(o.results->strip.Mspan[kCaseStd][0], 0.0f);
  EXPECT_EQ(o.results->As_Design[0][kSpan].area, 0.0f);
  EXPECT_GT(o.results->As_Design[0][kBottomSupport].area, 0.0f);
}

// A water or earth factor position off its four items is refused with the
// wall's data error before the pressures read the factor table, and so is
// any other option off its list; the last items calculate.
TEST(WallCalculation, OptionPositionsOffTheirListsAreRefused) {
  struct Case {
    int WallData::*position;
    int last;
  };
  const Case cases[] = {{&WallData::water_factor_position, 3},
                        {&WallData::earth_factor_position, 3},
                        {&WallData::earth_kind_position, 1},
                        {&WallData::top_support, kTopFree}};
  for (const Case& c : cases) {
    for (int p : {c.last + 1, -1}) {
      SCOPED_TRACE(p);
      WallData w;
      w.*c.position = p;
      const WallOutcome o = calculate_wall(w);
      EXPECT_FALSE(o.calculated());
      EXPECT_FALSE(o.results.has_value());
      ASSERT_EQ(o.messages.size(), 1u);
      EXPECT_EQ(o.messages[0].text, "数据有错,请检查!");
      EXPECT_EQ(o.messages[0].title, "地下室外墙设计");
      EXPECT_EQ(o.messages[0].style, design::kPlainMessage);
    }
    WallData w;
    w.*c.position = c.last;
    EXPECT_TRUE(calculate_wall(w).calculated());
  }
}

}  // namespace
}  // namespace kov::wall
