// Stirrups and torsion bars of a rectangular, T or I beam under shear V and
// torque T (Beam_VT), GBJ 10-89 combined shear and torsion.
//
// Notation (N, mm, N/mm^2 inside the formulas; V in kN, T in kN*m at the input):
//   h0 = h - c - 12                  effective depth of this check
//   Wtw = b^2 (3h - b) / 6 (b <= h)  torsional modulus of the web
//   Wtf = hf^2 (bf - b) / 2          of a flange thicker than 50 mm, whose
//                                    width is first limited to b + 6 hf; none
//                                    when bf - b < 100 or Wtf <= 1
//   Tw, Tf1, Tf2                     torque shares T Wtw/Wt, T Wtf1/Wt, T Wtf2/Wt
//   tau = V / (b h0) + Tw / Wtw      combined stress; above 0.25 fc it is noted
//   beta_t = 1.5 / (1 + 1.5 V Wtw / (Tw b h0)), within 0.5 .. 1.0
//   zeta = 1.0                       longitudinal to stirrup torsion steel
//   cores                            every rectangle less 50 mm each way
//   Avt = s (Tw - 0.35 beta_t ft Wtw) / (1.2 sqrt(zeta) fyv bcor hcor)
//   Ast = zeta fyv Avt ucor / (fy s)
//   Av  = s (V - 0.07 (1.5 - beta_t) fc b h0) / (1.5 fyv h0)          non-seismic
//   Av  = s (0.85 V - 0.056 (1.5 - beta_t) fc b h0) / (1.25 fyv h0)   seismic
// An area of -1 means that no such steel is required (detailing rules).
// Civil defence raises fyv, fy (x 1.5 at most 210, else x 1.35) and fc
// (x 1.5 x 0.85); ft keeps its value.
#pragma once

#include <string>

#include "beam/beam_input.h"
#include "beam/beam_section.h"

namespace kov::beam {

// Shear and torsion results shared by the rectangular routine and the
// circular section; what a calculation without them reports.
struct ShearTorsionValues {
  double Av = -1;    // shear stirrups, all legs, per spacing s (mm^2)
  double Avt = -1;   // torsion stirrup of the web, one leg, per spacing s (mm^2)
  double Ast = -1;   // torsion longitudinal bars of the web, total (mm^2)
  double Avt1 = -1;  // the same two for the compression flange
  double Ast1 = -1;
  double Avt2 = -1;  // the same two for the tension flange
  double Ast2 = -1;
  std::string Note_Text = " ";  // " " or the section-limit warning
  std::string Rho_Vt = "0";     // 0.035 (2 beta_t - 1), "0.000", or "0"
  std::string Rho_St = "0";     // 8 (2 beta_t - 1) fc / fyv (percent), "0.00", or "0"
};

struct ShearTorsionResult {
  ShearTorsionValues values;
  bool numeric_failure = false;
};

// Section-limit note: "  V/bho+T/Wt=" tau "> 0.25fc =" 0.25 fc.
std::string section_limit_note(double tau, double fc);

// Designs the stirrups and torsion bars.  Narrows section.Sec_bf and
// section.Sec_bf1 to b + 6 hf (b + 6 hf1) for flanges thicker than 50 mm.
ShearTorsionResult Beam_VT(const BeamInput& in, BeamSection& section);

}  // namespace kov::beam
