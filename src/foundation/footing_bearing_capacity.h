// Design value R of the bearing capacity of the soil at a footing base,
// from its characteristic value fk with the width and depth corrections:
//
//   R = fk + eta_b gamma_b (w - 3) + eta_d gamma_0 (d_e - 0.5),  R >= 1.1 fk   (kN/m^2)
//
//   w       = max(min(l, b), 3)            footing width, m (no upper bound)
//   d_e     = max(d - d1, 0.5)             embedment below the natural ground, m
//   gamma_b = gamma_1 above the water table, gamma_1 - 10 at or below it
//   gamma_0 = mean unit weight between d1 and d (Gama_Soil)
//
// Unit weights of the zones above the base: 20 kN/m^3 above the water table,
// 10 below it; a zone thinner than 0.01 m has the mean weight 0.  The water
// level zw is an elevation (negative below the ground); a level above the
// ground counts as the ground.
#pragma once

#include <string>

namespace kov::foundation {

struct BearingInput {
  double zw = -3.0;     // groundwater elevation, m (Txt_SH)
  double fk = 200;      // characteristic bearing capacity, kN/m^2 (Txt_Fk)
  double d1 = 0.5;      // fill depth, m (Txt_D1)
  double d = 1.0;       // base depth, m (Txt_D)
  double l = 2.0, b = 3.0;  // footing sides, m
  double eta_b = 0;     // width correction factor (Txt_Width_XZ)
  double eta_d = 1.1;   // depth correction factor (Txt_Deepth_XZ)
  double gamma1 = 18;   // unit weight of soil layer 1, kN/m^3
};

struct BearingValues {
  double Gama_Fill = 0;  // mean unit weight, ground to d1, kN/m^3
  double Gama_Soil = 0;  // mean unit weight, d1 to d, kN/m^3
  double Gama_Base = 0;  // width-term unit weight, kN/m^3
  double Depth_XZ = 0;   // depth of the depth term, m
  double R = 0;          // kN/m^2
};

// The whole computation (R_fk).
BearingValues R_fk(const BearingInput& in);

// R for new footing sides with the unit weights and depth of the last R_fk
// (the width recomputation when l or b is left).
double R_for_width(double fk, double eta_b, double eta_d, double l, double b, const BearingValues& last);

// The text written into the box R: "##0.0".
std::string R_text(double R);

// The texts of the base-depth box (Txt_D) and the fill-depth box (Txt_D1).
struct DepthTexts {
  std::string d, d1;
};
// Keeps the fill no deeper than the base: when d < d1 the box not being
// edited takes the edited box's text (edited_d: the base-depth box was
// edited).  True when a text changed; equal depths stay.
bool adjust_depths(DepthTexts& texts, bool edited_d);

}  // namespace kov::foundation
