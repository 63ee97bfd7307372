/*
 * Works out the mean unit weights of the fill and of the natural soil from where the water table w
 * falls against d1 and d, then the corrected capacity R1 using Gama_Soil. R1_Result reads only its
 * input, so it can run at any time.
 */
#include "foundation/cap_soil_capacity.h"

#include <algorithm>

namespace kov::foundation {

CapSoilCapacity R1_Result(const CapSoilInput& in) {
  CapSoilCapacity out;
  const double d = in.d, d1 = in.d1;
  const double w = std::max(-in.SH, 0.0);

  // Fill zone, 0..d1.
  const double fill = w <= d1 ? 20 * w + 10 * (d1 - w) : 20 * d1;
  out.Gama_Fill = d1 < 0.01 ? 20.0f : static_cast<float>(fill / d1);

  // Natural soil between the fill and the base, d1..d.
  double soil = 0;
  // Example: d1 = 0.5, d = 2.5, w = 1.5 takes the middle branch, so soil = 20*1.0 + 10*1.0 = 30
  // and Gama_Soil = 30 / 2.0 = 15.
  if (w < d1) {
    soil = 10 * (d - d1);
  } else if (w <= d) {
    soil = 20 * (w - d1) + 10 * (d - w);
  } else {
    soil = 20 * (d - d1);
  }
  out.Gama_Soil = d - d1 >= 0.01 ? static_cast<float>(soil / (d - d1)) : 20.0f;

  const double gamma = w <= d ? in.gamma1 - 10 : in.gamma1;
  const double B = std::max(std::min(in.b, in.l), 3.0);
  const double D = std::max(d - d1, 0.5);
  double R1 = in.fk + in.eta_b * gamma * (B - 3) + in.eta_d * double(out.Gama_Soil) * (D - 0.5);
  R1 = std::max(R1, 1.1 * in.fk);
  out.R1 = R1;
  return out;
}

}  // namespace kov::foundation
