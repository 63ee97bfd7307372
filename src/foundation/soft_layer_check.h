// Check of a soft underlying layer: at the top of soil layer k (2..n), the
// additional stress pz that the foundation's load still causes after
// spreading at the angle theta, plus the pressure pcz of the soil's own
// weight, must not exceed the layer's bearing capacity fz corrected for depth.
//
// Notation (depths in m below the foundation base, unit weights in kN/m^3,
// pressures in kN/m^2; water 10 kN/m^3):
//   w   = -min(SH, 0) - d, the water table below the base
//   z   = depth of the soft layer's top; gamma_m = effective weight of the
//         soil above it / z (layers under water count gamma - 10)
//   fz  = max(fk + eta_d gamma_m (z + d - d1 - 0.5), 1.1 fk)
//   pcz = (d - d1) gamma_S + d1 gamma_F + gamma_m z
//   footing: pz = N / ((l + 2 z tan theta)(b + 2 z tan theta))
//   pile:    t = z - l_p below the pile tips,
//            F = gamma0 (N + G) - 2 (B0 + L0) qs l_p  (friction along the group outline),
//            pz = max(F, 0) / ((B0 + 2 t tan theta)(L0 + 2 t tan theta))
// The check holds when pz + pcz <= fz in single precision.
//
// A pile soft layer whose top lies at or above the pile tips (t <= 0) is not
// checked: the section says so and gives no verdict.  When the friction
// exceeds the load (F <= 0) pz is 0: a negative pz would lower the soil's own
// weight and pass a layer that fails under that weight alone.
#pragma once

#include <string>

#include "design/outcome.h"
#include "foundation/soil_model.h"

namespace kov::foundation {

struct SoftLayerInput {
  SoilVariant variant = SoilVariant::Footing;
  TU_Data layers = default_soil_layers();
  int layer_count = 4;
  int soft_layer = 2;              // k, the selected item of Com_Ran_I
  double SH = 0;                   // groundwater level, m (0 at the ground, negative below)
  double d = 0;                    // base depth, m
  double d1 = 0;                   // fill depth, m
  double eta_d = 0;                // depth correction coefficient
  std::string fk_text = "160";     // text of Txt_Ran_Fk, printed as typed
  std::string theta_text = "22";   // text of Txt_Ran_Cita, degrees
  double gamma_F = 0, gamma_S = 0;  // Gama_Fill, Gama_Soil
  double N = 0;                    // Cap_N, kN
  double l = 0, b = 0;             // footing sides Cap_l, Cap_b, m
  // Pile foundation only.
  double G = 0;                    // Cap_G, kN
  double gamma0 = 1.0;             // importance factor
  double B0 = 0, L0 = 0;           // Group_B0, Group_L0, m
  std::string qs_text = "30";      // text of Txt_Ran_qs, kN/m^2
  double pile_length = 10;         // value of Txt_L, m
};

inline constexpr const char* kSoftLayerAbovePileTipsLine =
    "  软弱下卧层顶面位于桩端以上，不进行软弱下卧层验算。";

design::Outcome soft_layer_section(const SoftLayerInput& in);

}  // namespace kov::foundation
