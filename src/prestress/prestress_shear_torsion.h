// Shear and torsion check of a prestressed beam web b x h (Beam_VT).
//
// Notation (mm, N/mm^2; V, N in kN, T in kN*m, Npo in N):
//   bcor = b - 2c, hcor = h - 2c      core of the stirrups
//   Wt = b^2 (3h - b) / 6 (b <= h)    torsional modulus, h^2 (3b - h) / 6 otherwise
//   h0 = h - as, at least 1
//   tau = V / (b h0) + T / Wt          combined stress; above 0.25 fc the
//                                      section is too small (reported, the
//                                      design goes on); at most 0.7 ft only
//                                      detailing is needed
//   bt = 1.5 / (1 + 1.5 V Wt / (T b h0)), within 0.5 .. 1.0 (0.5 when T < 1)
//   torsion, when T > 0.175 ft Wt, with Np = Npo - N within 0 .. 0.5 fc b h:
//     Ast1 = s (T - 0.35 bt ft Wt - 0.07 Np Wt / (b h)) / (1.2 sqrt(zeta) fyv bcor hcor)
//     Astl = 2 fyv Ast1 (bcor + hcor) / (fy s),  zeta = 1
//   shear, when V > 0.035 fc b h0, with P = Npo within 0 .. 0.3 fc b h,
//   Vp = 0.05 P and Nc = -N (compression positive) within
//   -0.35 fc b h0 .. 0.3 fc b h:
//     non-seismic:  Asv = s (V - (1.5 - bt) 0.07 fc b h0 - Vp') / (1.5 fyv h0)
//     seismic:      Asv = s (V - (1.5 - bt) 0.056 fc b h0 - Vp') / (1.25 fyv h0)
//   where under compression Vp' = max(Vp, 0.07 Nc) (0.056 Nc seismic) and
//   under tension Vp' = 0.05 Vp + 0.2 Nc (0.16 Nc seismic).
// A tension beyond 0.35 fc b h0 counts as that limit itself, so more
// tension never asks for fewer stirrups.
#pragma once

#include <string>

#include "prestress/prestress_lines.h"
#include "prestress/prestress_record.h"
#include "prestress/prestress_stage.h"

namespace kov::prestress {

struct ShearTorsionSettings {
  float s = 150;               // stirrup spacing (mm)
  std::string s_text = "150";  // its list text, printed after "mm^2@"
  float c = 25;                // cover (mm)
  float as = 35;               // tension steel from the tension edge (mm)
  int seismic_grade = 0;       // 0 non-seismic, 1 to 4
};

struct ShearTorsionValues {
  float Wt = 0, h0 = 0, tau = 0, beta_t = 0;
  float Ast1 = 0, Astl = 0;  // torsion stirrup leg at s, torsion bars (mm^2)
  float Asv = 0;             // shear stirrups at s (mm^2)
};

// Appends the check's lines.  NoCore when torsion steel is needed and the
// cover leaves no core; NumericFailure when a value is not finite.
StageEnd shear_torsion(ReportLines& out, float b, float h, float V, float T, float N, float Npo,
                       const ShearTorsionSettings& settings, const Materials& m,
                       ShearTorsionValues* values = nullptr);

}  // namespace kov::prestress
