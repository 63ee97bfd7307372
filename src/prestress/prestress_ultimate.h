// Ultimate normal-section strength of a prestressed beam, followed by the
// shear and torsion check.
//
// Notation (mm, mm^2, N/mm^2; M in kN*m, N in kN, tension positive):
//   y        centroid height above the tension edge (yn post-tensioned, y0
//            pretensioned); moments are taken about it
//   x        depth of the compression zone in the web plus the compression
//            flange: Ac(x) = (b + 2 b1) x up to hf1, then b (x - hf1) more
//   s'p(x)   stress of A'p (tension positive) = 0.0033 Es (0.8 a'p / x - 1) + s'p0,
//            at most fpy and at least s'p0 - f'py
//   x_b0     largest depth: 0.8 / (1 + fy / (0.0033 Es)) h0 for As and
//            0.8 / (k + (fpy - sp0) / (0.0033 Es)) (h - ap) for Ap
//            (k = 1 with a yield point, 1.6 without); x_b adds the
//            seismic limits 0.25 h0 (grade one) and 0.35 h0 (two, three)
//   Mu       resisting moment about y (kN*m); the check passes when Mu >= M
// Before the check: a seismic grade scales V by 0.85 and M, N by 0.75 ..
// 0.85; a compression above 10 kN amplifies M by eta (never below 1; the
// data checks refuse such a member past L0/h = 230/3, where eta turns); a
// civil-defence combination raises fy, fyv (x 1.5 up to 210, else x 1.35)
// and fc, fcm (x 1.5) for the rest of the ultimate checks.
// Cases: N >= 5 tension (small eccentricity when the force lies between the
// steel layers), N < 5 with |N| below 0.15 fc b h bending, otherwise
// compression, large or small eccentric by the balance at x_b0.
#pragma once

#include <optional>

#include "prestress/prestress_input.h"
#include "prestress/prestress_lines.h"
#include "prestress/prestress_record.h"
#include "prestress/prestress_section.h"
#include "prestress/prestress_stage.h"

namespace kov::prestress {

struct UltimateValues {
  float M = 0, N = 0, V = 0;  // working actions after the seismic factors and the amplification
  float eta = 1;              // moment magnifier (1 when not amplified)
  float x_b0 = 0, x_b = 0;    // largest depths without and with the seismic limit
  bool has_resistance = false;
  float x = 0;                // compression depth of the verdict
  float Mu = 0;               // resisting moment (kN*m)
  bool As1_increased = false;
  float As1_req = 0;          // compression steel needed at the largest depth
};

// The design actions after the seismic adjustment: a seismic grade scales V
// by 0.85, and M and N by 0.85 (tension, N / (b fc h) above 0.01), 0.75
// (tension below it, or compression below 0.15 of b fc h) or 0.8; fc is the
// grade's design strength (N/mm^2).
struct SeismicActions {
  float M = 0, N = 0, V = 0;
};
SeismicActions seismic_actions(const PrestressRecord& r, float fc);

// L0/h of a member whose moment the ultimate check magnifies (a compression
// above 10 kN after the seismic adjustment), or nothing.
std::optional<double> magnified_slenderness(const PrestressRecord& r);

// Appends the ultimate check and the shear and torsion lines.  `m` holds the
// grade's values and the list strengths on entry; a civil-defence
// combination raises it in place.
StageEnd ultimate_strength(ReportLines& out, const PrestressInput& in, const PrestressRecord& r,
                           const SectionValues& s, Materials& m, UltimateValues* values = nullptr);

}  // namespace kov::prestress
