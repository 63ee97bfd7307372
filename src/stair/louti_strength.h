// Bending bars of a slab-stair section (GBJ 10-89), tension steel only:
// the depth x of the rectangular stress block is found by bisection, the
// bar stress following strain compatibility (ultimate concrete strain
// 0.0033, block depth 0.8 of the neutral axis, Es = 200000 N/mm^2):
//   sigma_s = Es 0.0033 (h0 - 1.25 x) / (1.25 x), at most fy;
//   As = fcm b x / sigma_s;  Mu = fcm b x (h0 - x / 2).
// The search stops when |1e6 |Ms| - Mu| <= 50000 N*mm, when x no longer
// moves, or after the common cap of halvings.
//
// Materials: fy of the bar list (210, 310 or 360), fc and fcm of the
// concrete grade; with a civil-defence load above 5 kN/m^2 fy is raised by
// 1.5 below 215 N/mm^2 and by 1.35 above, fc and fcm by 1.5.  The balanced
// depth xi_b h0 uses the bar strength before that factor:
// xi_b = 0.00264 / (0.0033 + fy / Es).
//
// Units: b and h0 in mm, Ms in kN*m (per metre of width when b = 1000),
// strengths N/mm^2, areas mm^2.
#pragma once

#include <cstdint>
#include <string>

namespace kov::stair::louti {

inline constexpr const char* kTooThinText = "As=*****,楼梯厚度h太小!";
inline constexpr const char* kOverReinforcedText = ", 截面超筋！";

struct StairMaterials {
  std::int16_t fy_position = 0;  // 0 "210" (grade I), 1 "310", 2 "360"
  float fy = 0;                  // design strength of the bars, civil-defence factor applied
  float fy_plain = 0;            // the list's strength, no factor
  float fc = 0;                  // design compressive strength, factor applied
  float fcm = 0;                 // flexural compressive strength, factor applied
  bool civil_defence = false;    // qc > 5 kN/m^2
};

// The materials of the window's lists and civil-defence load qc (kN/m^2).
StairMaterials stair_materials(std::int16_t fy_position, std::int16_t fc_position, double qc);

struct StairStrength {
  std::string Area;       // the text that ends a report line
  double As = 0;          // mm^2 (0 when too thin)
  double x = 0;           // block depth at the end of the search (mm)
  bool too_thin = false;
  bool over_reinforced = false;
  int passes = 0;         // halvings run
  bool finite = true;     // every value computed is finite
};

// Bars of a section of width b and effective depth h0 under Ms (its size).
StairStrength TB_strength(const StairMaterials& m, double b, double h0, double Ms);

}  // namespace kov::stair::louti
