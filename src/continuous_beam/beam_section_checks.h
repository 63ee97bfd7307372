// Section checks of a continuous-beam span: design forces of one span turned
// into steel texts.
//
//   Beam_strength  longitudinal steel of a rectangular section for the two
//                  envelope moments of one design position (hogging and
//                  sagging), each side's steel the compression steel of the
//                  other;
//   Beam_Vas       stirrups (all legs) per stirrup spacing S for one shear;
//   ShenLiang      deep-beam rules for a whole deep span: longitudinal steel
//                  by lever arm at the six moment positions and horizontal
//                  distributed bars at the four shear positions;
//   Beam_WWmax     steel area that keeps the crack width under the allowed
//                  width for one characteristic moment.
//
// Texts, in cm^2: longitudinal and crack-width steel as whole numbers cut
// towards zero ("12" for 1299 mm^2), stirrups and distributed bars with one
// decimal ("##0.0").  Markers: "*" in front when a limit is exceeded (steel
// above 2.5 % of b h0, a shear above 0.25 fc b h0 for stirrups or 0.15 fc b h
// for deep-beam bars); deep beams mark their rows "#12", "12#" (positions 2
// and 6) and "水0.8", "0.8平" (shear positions 1 and 4).
//
// Materials come from the global data at every call (beam_materials); the
// civil-defence group (Id 1) raises its own copy:
//   Beam_strength  fcm x 1.5, fy x 1.35 (above 210 N/mm^2) or x 1.5;
//   Beam_Vas       fc x 1.5, fyv likewise;
//   ShenLiang      fcm, fc x 1.5, fy and fyv likewise;
//   Beam_WWmax     never.
//
// Units: b, h, areas in mm and mm^2; moments kN*m; shears kN; strengths
// N/mm^2.
#pragma once

#include <string>

#include "continuous_beam/beam_results.h"
#include "continuous_beam/continuous_beam_model.h"
#include "continuous_beam/global_beam_data.h"

namespace kov::continuous_beam {

// Steel-area texts.
std::string whole_cm2_text(double area_mm2);       // 1299 -> "12"
std::string one_decimal_cm2_text(double area_mm2); // 34.8 -> "0.3"

struct StrengthSteel {
  std::string text1, text2;   // steel for m1 and for M2
  double As1 = 0, As2 = 0;    // mm^2
  double x = 0;               // compression-zone depth, mm
};

// Steel for the moments m1 and M2 (kN*m, either sign) of span section b x h
// (mm).  h0 = h - 35 (45 when h0 - 35 < 10), balanced depth
// xb = 0.00264 / (fy / Es + 0.0033) h0 with Es = 200000.  The larger moment
// takes the tension steel As = x b fcm / fy + As', the smaller the
// compression steel As' (equal moments: m1 gets As').
StrengthSteel Beam_strength(float b, float h, const BeamMaterials& mat, int Id, float m1, float M2);

struct ShearSteel {
  std::string text;
  double Asv = 0;  // mm^2 per spacing S (may be negative: no stirrups needed)
};

// Stirrups for the design shear V (kN, >= 0): h0 = h - 35 (h - 20 when
// h < 200, at least 10), Asv = S (1000 V - 0.07 fc b h0) / (1.25 fyv h0).
ShearSteel Beam_Vas(float b, float h, const BeamMaterials& mat, int Id, float V);

// Effective span (m) of span i for the deep-beam rules: the smaller of the
// centre-line chord L and 1.15 (L - w1/2000 - w2/2000), w the support widths.
float deep_beam_l0(const ContinuousBeamModel& m, int i);

// Lever arm z (mm) of the deep-beam rules at moment position t (1..6).
float deep_beam_lever_arm(float l0, float h, int span_count, int t);

// Deep span i: fills r.As and r.Asv from r.M and r.V (the group's design
// moments and shears).
void ShenLiang(const ContinuousBeamModel& m, int i, const BeamMaterials& mat, int Id,
               Beam_Section_Result& r);

struct CrackSteel {
  std::string text;
  double As = 0;        // mm^2
  double sigma_s = 0;   // steel stress of the last trial, N/mm^2
};

// Steel for the crack-width limit mat.wmax under the characteristic moment M
// (kN*m): Es = 200000, alpha_cr 2.1, d = 25 mm, nu 0.7 for fy >= 310 else
// 1.0, c = 25 mm (15 when h < 200), h0 as Beam_Vas; under 0.1 kN*m "0".
CrackSteel Beam_WWmax(float b, float h, const BeamMaterials& mat, float M);

}  // namespace kov::continuous_beam
