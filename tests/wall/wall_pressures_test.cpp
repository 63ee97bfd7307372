#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "wall/wall_pressures.h"

namespace kov::wall {
namespace {

// One storey of 3 m (steps of 0.1 m), one layer of 7.5 m, gamma 18, phi 30
// degrees (sin = 0.5, active t^2 = 1/3), c 5; the case edits the rest.
WallData base_wall() {
  WallData w;
  w.Ceng_N = 1;
  w.Ceng_H[0] = 3;
  w.Ceng_Ren[0] = 0;
  w.Clay_N = 1;
  w.ground_text = "0";
  w.water_text = "-100";
  w.surcharge_text = "0";
  return w;
}

struct PointCase {
  std::string name;
  std::function<void(WallData&)> edit;
  int storey;  // from 0
  int point;
  double Pd;
  double Pk;
};

// Every expected value is worked by hand from the rules in wall_pressures.h:
// sigma_v = q + sum of gamma * 0.1 over the points below the ground, e at
// rest = (1 - sin 30) sigma_v = sigma_v / 2, water 10 (z + W).
TEST(WallPressures, HandWorkedPoints) {
  const std::vector<PointCase> cases = {
      // q 10, separate, water at -1.0 with factor 1.2, Ren 5.  z = 0.1:
      // sigma_v = 10 + 1.8 = 11.8, e = 5.9.
      {"first point below ground", [](WallData& w) {
         w.surcharge_text = "10"; w.water_text = "-1.0"; w.water_factor_position = 1; w.Ceng_Ren[0] = 5;
       }, 0, 1, 5 + 5.9, 5.9},
      // z = 1.0 lies on the water table: no water; sigma_v = 10 + 18 = 28, e = 14.
      {"point on the water table", [](WallData& w) {
         w.surcharge_text = "10"; w.water_text = "-1.0"; w.water_factor_position = 1; w.Ceng_Ren[0] = 5;
       }, 0, 10, 5 + 14, 14},
      // z = 1.1: water 1 (x 1.2 in Pd); submerged gamma 8: sigma_v 28.8, e 14.4.
      {"first point below the water table", [](WallData& w) {
         w.surcharge_text = "10"; w.water_text = "-1.0"; w.water_factor_position = 1; w.Ceng_Ren[0] = 5;
       }, 0, 11, 5 + 1.2 + 14.4, 1 + 14.4},
      // z = 3.0: water 20 (24 factored); sigma_v = 28 + 8 x 2 = 44, e = 22.
      {"floor point", [](WallData& w) {
         w.surcharge_text = "10"; w.water_text = "-1.0"; w.water_factor_position = 1; w.Ceng_Ren[0] = 5;
       }, 0, 30, 5 + 24 + 22, 20 + 22},
      // G = 0: the top point carries the surcharge's earth pressure 10/2 = 5.
      {"top point with ground at the top", [](WallData& w) {
         w.surcharge_text = "10"; w.Ceng_Ren[0] = 5;
       }, 0, 0, 5 + 5, 5},
      // Earth factor 1.4 (position 3) on the same top point.
      {"earth factor on the top point", [](WallData& w) {
         w.surcharge_text = "10"; w.earth_factor_position = 3;
       }, 0, 0, 1.4 * 5, 5},
      // G < 0: the top point carries nothing but Ren.
      {"top point with ground below the top", [](WallData& w) {
         w.surcharge_text = "10"; w.ground_text = "-1"; w.Ceng_Ren[0] = 5;
       }, 0, 0, 5, 0},
      // Ground at -1: z = 1.0 is not 1 mm below it, so no earth.
      {"point at the ground level", [](WallData& w) {
         w.surcharge_text = "10"; w.ground_text = "-1";
       }, 0, 10, 0, 0},
      // z = 1.1, 0.1 m below the ground: the whole step counts, sigma_v = 10 + 1.8.
      {"first step below a lower ground", [](WallData& w) {
         w.surcharge_text = "10"; w.ground_text = "-1";
       }, 0, 11, 5.9, 5.9},
      // Active, c = 10: t = tan 30 = 0.57735, 2ct = 11.547; z = 0.1, sigma_v 1.8: cut at 0.
      {"active with cohesion near the surface", [](WallData& w) {
         w.earth_kind_position = 1; w.Clay_c[0] = 10;
       }, 0, 1, 0, 0},
      // z = 3.0: sigma_v 54, e = 54/3 - 11.547 = 6.453.
      {"active with cohesion deeper", [](WallData& w) {
         w.earth_kind_position = 1; w.Clay_c[0] = 10;
       }, 0, 30, 6.4529946, 6.4529946},
      // Together: no water term, full gamma below water: z = 3, sigma_v 54, e 27.
      {"water and earth together", [](WallData& w) {
         w.water_text = "0"; w.water_earth_separate = false; w.water_factor_position = 3;
       }, 0, 30, 27, 27},
      // Separate, gamma 10 and water at the ground: pure water 10 z (x 1.4).
      {"water-tank partition", [](WallData& w) {
         w.water_text = "0"; w.Clay_r[0] = 10; w.water_factor_position = 3;
       }, 0, 30, 42, 30},
      // gamma 0, water below the floor, Ren 40: the civil-defence load alone.
      {"civil-defence partition", [](WallData& w) {
         w.Clay_r[0] = 0; w.Ceng_Ren[0] = 40;
       }, 0, 17, 40, 0},
      // A layer of 1 m: z = 1.0 still in it (sigma_v 18, e 9); z = 1.1 beyond
      // 1.0 + 0.01: no earth.
      {"last point of the soil", [](WallData& w) { w.Clay_H[0] = 1; }, 0, 10, 9, 9},
      {"below the last layer", [](WallData& w) { w.Clay_H[0] = 1; }, 0, 11, 0, 0},
      // Water at -1.5, 15 steps of 0.1 m down: z = 1.5 lies on the water table,
      // so no water and the full unit weight: sigma_v = 18 x 1.5 = 27, e = 13.5.
      {"point on a water table reached by many steps", [](WallData& w) { w.water_text = "-1.5"; },
       0, 15, 13.5, 13.5},
      // z = 1.6: water 1, submerged gamma 8: sigma_v = 27.8, e = 13.9.
      {"next point below that water table", [](WallData& w) { w.water_text = "-1.5"; },
       0, 16, 1 + 13.9, 1 + 13.9},
      // Water at -0.5: z = 0.5 no water, z = 0.6 water 1.
      {"point exactly at the water table", [](WallData& w) {
         w.water_text = "-0.5"; w.Clay_r[0] = 0;
       }, 0, 5, 0, 0},
      {"point below the water table", [](WallData& w) {
         w.water_text = "-0.5"; w.Clay_r[0] = 0;
       }, 0, 6, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WallData w = base_wall();
    c.edit(w);
    const WallPressures p = wall_load(w);
    EXPECT_NEAR(p.Pd[static_cast<std::size_t>(c.storey)][static_cast<std::size_t>(c.point)], c.Pd, 1e-4);
    EXPECT_NEAR(p.Pk[static_cast<std::size_t>(c.storey)][static_cast<std::size_t>(c.point)], c.Pk, 1e-4);
  }
}

// The largest pressure: 51 at the floor of the first case above (hand);
// with nothing acting it is raised to 1.
TEST(WallPressures, LargestPressure) {
  WallData w = base_wall();
  w.surcharge_text = "10";
  w.water_text = "-1.0";
  w.water_factor_position = 1;
  w.Ceng_Ren[0] = 5;
  EXPECT_NEAR(wall_load(w).P_Max, 51.0, 1e-4);

  WallData none = base_wall();
  none.ground_text = "-3";
  none.water_text = "-3";
  EXPECT_EQ(wall_load(none).P_Max, 1.0f);
}

// A lower storey's top point repeats the floor point above, with its own Ren.
TEST(WallPressures, LowerStoreyTopRepeatsFloorAbove) {
  WallData w = base_wall();
  w.Ceng_N = 2;
  w.Ceng_H[1] = 3;
  w.Ceng_Ren[0] = 5;
  w.Ceng_Ren[1] = 12;
  const WallPressures p = wall_load(w);
  EXPECT_FLOAT_EQ(p.Pk[1][0], p.Pk[0][30]);
  EXPECT_FLOAT_EQ(p.Pd[1][0], p.Pd[0][30] - 5 + 12);
  // Depth and sigma_v run on across the storey boundary: z = 3.1, sigma_v =
  // 18 x 3.1 = 55.8, e = 27.9 (hand).
  EXPECT_NEAR(p.Pk[1][1], 27.9, 1e-4);
  EXPECT_NEAR(p.Pd[1][1], 27.9 + 12, 1e-4);
}

}  // namespace
}  // namespace kov::wall
