// The calculation record of one prestressed-beam check: the inputs as the
// calculation reads and normalises them, and the material values.
//
// All quantities are single precision, as the designer keeps them; each is
// computed in double precision and then stored.  Units: mm, mm^2, N/mm^2,
// kN, kN*m (the span L0 in mm).
//
// Normalisation when read:
//   Ap, A'p, As, A's below 10 mm^2 count as 0;
//   the duct areas A, A' are raised to at least Ap, A'p;
//   flanges: an outstand or depth below 10 mm drops the flange; a flange as
//   deep as the section (within 1 mm) is merged into the web and leaves
//   h = 0 (refused by the data checks); an outstand is limited to 6 times
//   its flange depth;
//   the third losses are 0 for a post-tensioned beam.
#pragma once

#include <array>
#include <cstdint>

#include "prestress/prestress_input.h"

namespace kov::prestress {

// Stores a value computed in double precision in single precision.
inline float single(double x) { return static_cast<float>(x); }

// Elastic modulus of prestressing and plain steel (N/mm^2).
inline constexpr double kEs = 200000;

struct Materials {
  float fc = 0;   // design compressive strength
  float fcm = 0;  // design flexural compressive strength
  float ft = 0;   // design tensile strength
  float ftk = 0;  // characteristic tensile strength
  float Ec = 0;   // elastic modulus of the concrete, N/mm^2
  float fy = 0;   // plain longitudinal steel
  float fyv = 0;  // stirrups
};

struct PrestressRecord {
  // Section after the flange normalisation (mm).
  float b = 0, h = 0, b1 = 0, hf1 = 0, b2 = 0, hf2 = 0;
  float Aw = 0;  // web area b x h of the typed b and h (mm^2)
  float h0 = 0;  // h - as
  float L0 = 0;  // span (mm)
  // Steel positions: as, a's, ap, a'p (mm).
  float as = 0, as1 = 0, ap = 0, ap1 = 0;
  // Steel and duct areas after the normalisation (mm^2).
  float As = 0, As1 = 0, Ap = 0, Ap1 = 0, A = 0, A1 = 0;
  // Values of the boxes as typed, before the rule for areas below 10.
  float typed_As = 0, typed_Ap = 0, typed_Ap1 = 0;
  // Prestressing steel: design strengths, control stresses, losses 1 to 5
  // (index 0 to 4; the fifth is computed by the loss stage).
  float fpy = 0, fpy1 = 0;
  float sigma_con = 0, sigma_con1 = 0;
  std::array<float, 5> sl{}, sl1{};
  // Actions: ultimate design values, construction stage, short-term and
  // long-term combinations.
  float M = 0, V = 0, N = 0, T = 0;
  float Ms = 0, Ns = 0, Mk = 0, Nk = 0, Ml = 0, Nl = 0;
  // The service and construction actions as the report prints them: the
  // values of the boxes in double precision.
  struct TypedActions {
    double Ms = 0, Ns = 0, Mk = 0, Nk = 0, Ml = 0, Nl = 0;
  } typed;
  float c = 0;  // cover (mm)
  float d = 0;  // equivalent bar diameter for the crack width (mm)
  float s = 0;  // stirrup spacing (mm)
  bool pretensioned = false;
  bool yield_point_steel = true;
  bool civil_defence = false;
  std::int16_t seismic_grade = 0;
  // Materials.
  float grade = 0;     // grade number, 30 for C30
  float fcu1 = 0;      // f'cu, cube strength at tensioning = k x grade
  std::int16_t fcu_position = 0;  // Beam_Fcu: k = 0.75 + 0.05 x position
  Materials material;  // grade values; fy, fyv from their lists
  float alpha_E = 0;   // Es / Ec
};

// Share k of the grade's strength that the concrete has at tensioning, for
// the position of the list "75%" ... "100%": 0.75 + 0.05 x position.
inline double strength_share_at_tensioning(std::int16_t position) { return 0.75 + 0.05 * position; }

// Reads and normalises the input.  The input's boxes must have passed the
// rule table and its list positions must be valid.
PrestressRecord read_record(const PrestressInput& in);

}  // namespace kov::prestress
