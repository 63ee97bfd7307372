#include "stair/slab_stair_moments.h"

#include "stair/slab_stair_span.h"

namespace kov::stair::louti {

MomentTable design_moments(const StairFrame& f, const StairFrameForces& forces, double beta) {
  MomentTable M = forces.M;
  for (auto& row : M) row[1] = 0;
  const auto& s = f.supports;
  const bool A = present(s[kPointA]), B = present(s[kPointB]), C = present(s[kPointC]), D = present(s[kPointD]);
  const bool B_fixed = s[kPointB] == StairSupport::Fixed;
  const bool C_fixed = s[kPointC] == StairSupport::Fixed;
  auto reduce = [beta](double& m) { m *= beta; };
  auto reduce_hogging = [beta](double& m) {
    if (m > 0) m *= beta;
  };

  // Bottom landing between A and B.
  if (A && B) {
    reduce_hogging(M[0][0]);
    if (C || D) {
      reduce_hogging(M[0][2]);
    } else if (B_fixed) {
      reduce(M[0][2]);
    }
    M[0][1] = Mmax(M[0][0], M[0][2], f.l2, f.q2, 0, 0);
  }
  // Top landing between C and D.
  if (C && D) {
    if (A || B) {
      reduce_hogging(M[2][0]);
    } else if (C_fixed) {
      reduce(M[2][0]);
    }
    reduce_hogging(M[2][2]);
    M[2][1] = Mmax(M[2][0], M[2][2], f.l3, f.q3, 0, 0);
  }
  // The flight, by the supports at its ends.
  if (B && C) {
    if (B_fixed) {
      reduce(M[1][0]);
    } else {
      M[1][0] = M[0][2];
    }
    if (C_fixed) {
      reduce(M[1][2]);
    } else {
      M[1][2] = M[2][0];
    }
    M[1][1] = Mmax(M[1][0], M[1][2], f.l1, f.q1, f.H, forces.Rh);
  } else if (B && !C) {
    if (B_fixed) {
      if (D) reduce(M[1][0]);
    } else {
      M[1][0] = M[0][2];
    }
    reduce_hogging(M[2][2]);
    M[1][1] = D ? Mb(f.q1, f.q3, f.l1, f.l3, M[1][0], M[2][2], f.H, forces.Rh) : 0;
  } else if (!B && C) {
    reduce_hogging(M[0][0]);
    if (C_fixed) {
      if (A) reduce(M[1][2]);
    } else {
      M[1][2] = M[2][0];
    }
    M[1][1] = A ? Ma(f.q2, f.q1, f.l2, f.l1, M[0][0], M[1][2], f.H, forces.Rh) : 0;
  } else {
    // One slab from A to D.  A root moment is reduced only when the other
    // end is supported too.
    if (D) reduce_hogging(M[0][0]);
    if (A) reduce_hogging(M[2][2]);
    M[1][1] = A && D ? M3max(M[0][0], M[2][2], f.q2, f.q1, f.q3, f.l2, f.l1, f.l3, f.H, forces.Rh) : 0;
  }
  return M;
}

}  // namespace kov::stair::louti
