// Punching of a pile cap by a loaded block: the column, or the upper tier of
// a stepped cap.  Each routine decides which piles lie outside the 45 degree
// cone from the loaded face, and returns their punching force Fl (without
// gamma_o), the capacity Fm of the cone's section and a case code Ind for
// the caller's report line.
//
//   chongqie12  rectangular caps: a1, a2 the block sides along b and l
//               (column a, hc; upper tier b - 2 b1 - 2 b2, l - 2 L1 - 2 L2)
//   chongqie7   hexagonal caps, column face (a1 = a, a2 = hc)
//   chongqie7A  hexagonal caps, face of the upper tier of a three-tier cap;
//               a1 = b1 + b2, the cap edge to that face
// h0 is the effective depth below the face (m).
//
// Case codes of chongqie12 and chongqie7:
//   1 piles of both outer directions outside the cone (whole cone)
//   2 only the pile lines at the ends of l outside
//   3 only the pile lines at the ends of b outside
//   4 no pile beyond the cone: nothing to check, Fl and Fm absent
//   5, 6, 7 the piles at the ends of l, of b, of both reach partly beyond
//     the cone: force scaled by the part beyond it, coefficient 0.6
// chongqie7A: 1 whole cone, 7 partly beyond, 10 nothing to check.
//
// Clear distances are clamped as punching_coefficient() says (k = 0.72);
// capacities carry 1000 to turn ft (N/mm^2) x m^2 into kN.  Forces and
// capacities are computed in double precision and stored in single.
//
// A depth or divisor that is not positive (h0, d, n, l - 2 L1, b - 2 b1, a
// capacity in a ratio test) or a result that is not finite gives
// numeric_failure, which the caller reports as a data error.
#pragma once

#include <cstdint>
#include <optional>

#include "foundation/punching_cap.h"

namespace kov::foundation {

struct PunchingResult {
  std::int16_t Ind = 0;
  std::optional<float> Fl;  // kN, absent where the case writes none
  std::optional<float> Fm;  // kN
  std::int16_t piles = 0;   // piles counted in Fl (chongqie12, cases 1 to 3)
  bool numeric_failure = false;
};

PunchingResult chongqie12(float a1, float a2, float h0, const PunchingCap& cap);
PunchingResult chongqie7(float a1, float a2, float h0, const PunchingCap& cap);
PunchingResult chongqie7A(float a1, float h0, const PunchingCap& cap);

}  // namespace kov::foundation
