// Maximum crack width of a prestressed beam under the short-term
// combination (Mk in kN*m, Nk in kN, tension positive).
//
//   bending part (|Mk| > 5 kN*m), with Np at least 1 N:
//     e0 = |Mp / Np|, ep = y0 - e0 - as, e = Mk / Np + ep
//     h'f = hf1 at most 0.2 h0, g'f = 2 b1 h'f / (b h0)
//     z = [0.87 - 0.12 (1 - g'f) (h0 / e)^2] h0, at least 0.5 h0
//     (0.5 h0 also when e = 0, the limit of the formula)
//     sss = [Mk - (z - ep) Np] / ((As + Ap) z)
//   axial part (Nk != 0): sss += (Nk - Np) / (As + Ap)
//   sss at least 1 N/mm^2
//   |Mk| < 5: alpha = 2.7, rho_te = (As + Ap + A's + A'p) / A (whole section)
//   otherwise: alpha = 2.4 (Nk > 5 kN) or 2.1,
//              rho_te = (As + Ap) / (0.5 b h + 2 b2 hf2) (web half and
//              tension flange)
//   rho_te at least 0.01; psi and w by the code's formula (crack_width.h)
// Lengths mm, stresses N/mm^2, forces N.
#pragma once

#include "prestress/prestress_lines.h"
#include "prestress/prestress_record.h"
#include "prestress/prestress_section.h"
#include "prestress/prestress_stage.h"

namespace kov::prestress {

struct CrackWidthValues {
  float sigma_ss = 0;  // equivalent steel stress (N/mm^2)
  float z = 0;         // lever arm (mm), 0 when the bending part did not run
  float alpha = 0;
  float rho_te = 0;
  float psi = 0;
  float Wmax = 0;      // mm
};

StageEnd crack_width(ReportLines& out, const PrestressRecord& r, const SectionValues& s, const Materials& m,
                     CrackWidthValues* values = nullptr);

}  // namespace kov::prestress
