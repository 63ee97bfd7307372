// Design bearing capacity R1 of the soil directly under a pile cap (kN/m^2),
// from its characteristic value fk corrected for the cap width and the
// embedment depth, and the mean unit weights of the ground above the cap
// base that the soft-layer check reads.
//
// Depths are measured down from the (indoor or outdoor) ground: the fill
// reaches d1, the cap base lies at d; the water table at w = max(-SH, 0).
// The soil weighs 20 kN/m^3 above the water table and 10 kN/m^3 below it.
//   Gama_Fill  mean weight of 0..d1 (20 when d1 < 0.01 m)
//   Gama_Soil  mean weight of d1..d (20 when d - d1 < 0.01 m)
//   gamma      unit weight of soil layer 1 under the base, less 10 when the
//              water table stands at or above the base
//   B          smaller of b and l, at least 3 m (no upper limit)
//   D          d - d1, at least 0.5 m
//   R1 = fk + eta_b gamma (B - 3) + eta_d Gama_Soil (D - 0.5), at least 1.1 fk
// The unit weights are single precision, as the window keeps them.
#pragma once

namespace kov::foundation {

struct CapSoilInput {
  double fk = 160;     // Txt_Fk, kN/m^2
  double d = 2.5;      // Txt_D, base depth, m
  double d1 = 0.5;     // Txt_D1, fill thickness, m
  double SH = -10;     // Txt_SH, water level, m (negative below the ground)
  double eta_d = 1.0;  // Txt_Deepth_XZ
  double eta_b = 0;    // Txt_Width_XZ
  double b = 2.5, l = 1.0;  // cap plan sides, m
  double gamma1 = 18;  // TU_r of soil layer 1, kN/m^3
};

struct CapSoilCapacity {
  float Gama_Fill = 0;
  float Gama_Soil = 0;
  double R1 = 0;  // kN/m^2
};

CapSoilCapacity R1_Result(const CapSoilInput& in);

}  // namespace kov::foundation
