// Soil capacity under the pile cap: the mean unit weights against an
// integration of 20 and 10 kN/m^3 over each zone, the width and depth
// corrections and the 1.1 fk floor.
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/cap_soil_capacity.h"

namespace kov::foundation {
namespace {

// Mean weight of the ground between depths z0 and z1 with the water table
// at w, by summing thin slices (an independent integration).
double integrated_mean(double z0, double z1, double w) {
  const int n = 20000;
  const double dz = (z1 - z0) / n;
  double s = 0;
  for (int i = 0; i < n; ++i) {
    const double z = z0 + (i + 0.5) * dz;
    s += (z < w ? 20.0 : 10.0) * dz;
  }
  return s / (z1 - z0);
}

TEST(CapSoilCapacity, UnitWeightsIntegrateTheTwoDensities) {
  struct Zone { double d, d1, SH; };
  // water in the fill, in the soil, below the base, above the ground
  const Zone zones[] = {{2.5, 1.0, -0.4}, {3.0, 0.5, -2.0}, {3.0, 0.5, -10}, {2.0, 0.8, 1.5}, {4.0, 1.2, -1.2}};
  for (const Zone& z : zones) {
    SCOPED_TRACE(testing::Message() << "d " << z.d << " d1 " << z.d1 << " SH " << z.SH);
    CapSoilInput in;
    in.d = z.d;
    in.d1 = z.d1;
    in.SH = z.SH;
    const CapSoilCapacity c = R1_Result(in);
    const double w = std::max(-z.SH, 0.0);
    EXPECT_NEAR(c.Gama_Fill, integrated_mean(0, z.d1, w), 1e-3);
    EXPECT_NEAR(c.Gama_Soil, integrated_mean(z.d1, z.d, w), 1e-3);
  }
}

TEST(CapSoilCapacity, CapacityCases) {
  struct Case {
    const char* what;
    CapSoilInput in;
    double R1, gamma_fill, gamma_soil;
  };
  CapSoilInput opening;  // fk 160, d 2.5, d1 0.5, SH -10, eta_d 1, eta_b 0
  CapSoilInput water_in_soil = opening;
  water_in_soil.d = 3.0;
  water_in_soil.SH = -2.0;  // Gama_Soil (20*1.5 + 10*1)/2.5 = 16; R1 = 160 + 16*2
  CapSoilInput floor = opening;
  floor.d = floor.d1 = 0.5;
  floor.fk = 300;  // no depth term; 1.1 fk = 330
  CapSoilInput width = opening;
  width.b = 4;
  width.l = 5;
  width.eta_b = 0.3;
  width.gamma1 = 18;  // 160 + 0.3*18*(4-3) + 20*1.5
  CapSoilInput wide = width;
  wide.b = wide.l = 30;  // no upper bound on B: 160 + 0.3*18*27 + 30
  CapSoilInput above_ground = width;
  above_ground.SH = 1.0;  // w = 0: all 10 kN/m^3, gamma = 18 - 10
  CapSoilInput water_at_base = width;
  water_at_base.SH = -2.5;  // w = d: gamma = 8; Gama_Soil 20
  const Case cases[] = {
      {"opening", opening, 190, 20, 20},
      {"water in the soil", water_in_soil, 192, 20, 16},
      {"1.1 fk floor", floor, 330, 20, 20},
      {"width term", width, 195.4, 20, 20},
      {"no upper bound on B", wide, 160 + 0.3 * 18 * 27 + 30, 20, 20},
      {"water above the ground", above_ground, 160 + 0.3 * 8 * 1 + 10 * 1.5, 10, 10},
      {"water at the base", water_at_base, 160 + 0.3 * 8 * 1 + 20 * 1.5, 20, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CapSoilCapacity r = R1_Result(c.in);
    EXPECT_NEAR(r.R1, c.R1, 1e-4);
    EXPECT_FLOAT_EQ(r.Gama_Fill, static_cast<float>(c.gamma_fill));
    EXPECT_FLOAT_EQ(r.Gama_Soil, static_cast<float>(c.gamma_soil));
  }
}

}  // namespace
}  // namespace kov::foundation
