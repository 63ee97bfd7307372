// Section design of the spiral stair slab (GBJ 10-89), all intermediate
// values in single precision:
//   TB_strength  bending bars of a rectangular section, tension steel only,
//                by bisection on the depth x of the rectangular stress block
//                (flexural strength fcm, steel strain from the ultimate
//                concrete strain 0.0033, Es = 200000 N/mm^2);
//   TB_TV        stirrups and longitudinal bars for shear and torsion
//                together (reduction factor beta_t, strength ratio 1.2,
//                nominal stress limit 0.25 fc);
//   Mmax         largest moment inside a uniformly loaded straight span.
//
// Units: section sizes mm; moments kN*m; forces kN; strengths N/mm^2;
// areas mm^2; stirrup areas per unit spacing mm^2/mm.  Mmax works in m, kN/m
// and kN*m.
#pragma once

#include <optional>
#include <string>

#include "design/concrete_strength.h"
#include "stair/spiral_input.h"

namespace kov::stair {

// Materials of the window's lists and cover box.
struct SpiralMaterials {
  ConcreteValues concrete;  // from the grade of TB_fc
  float fy = 0;             // TB_fy
  float fyv = 0;            // TB_fyv
  float c = 0;              // TB_c, concrete cover (mm)
};

SpiralMaterials spiral_materials(const SpiralInput& in);

struct StrengthResult {
  std::string Area;   // "  As= 1234 mm^2", with ", 截面超筋！" or "As=*****,h太小!"
  float As = 0;       // mm^2 (0 when the section is too small)
  float x = 0;        // depth of the stress block at the end of the search (mm)
  bool too_small = false;
  bool finite = true; // every value computed is finite
};

// Bending bars of a section b x (h0 + cover) under Ms (its magnitude).
StrengthResult TB_strength(const SpiralMaterials& m, double b, float h0, float Ms);

struct ShearTorsionResult {
  float Asv = 0;   // shear stirrups, all legs, per mm of spacing
  float Ast = 0;   // longitudinal torsion bars (mm^2)
  float Asvt = 0;  // torsion stirrups, one leg, per mm of spacing
  // "  V/bho+T/Wt=...> 0.25fc =..." with its line end, when the nominal
  // stress exceeds 0.25 fc; the design goes on.
  std::optional<std::string> check_line;
  bool finite = true;
};

// Shear V (kN) and torsion T (kN*m), both magnitudes, on a section with web
// width b and depth h (mm).
ShearTorsionResult TB_TV(const SpiralMaterials& m, double b, double h, float T, float V);

// Peak of the moment inside a span l under load Q whose end moments are m1
// and M2 (hogging positive): M3 of the parabola with the values -m1 and -M2
// at the ends; 0 when the peak is not strictly inside the span.
float Mmax(float m1, float M2, float l, float Q);

}  // namespace kov::stair
