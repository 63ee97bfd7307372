/*
 * Solves the strip as a continuous beam. analyse_strip adds each storey's element_stiffness matrix
 * into a banded matrix. For each of the three load cases it turns 30 linear load segments per
 * storey into nodal forces with joint_load. It then applies supports by penalty, factorises once
 * and solves every case. End moments come from the element matrix times the end displacements,
 * less the summed fixed-end moments. Along the storey, element_stress adds each segment's simply
 * supported moment to the straight line between those end moments.
 */
#include "wall/wall_strip.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "design/banded_cholesky.h"
#include "design/concrete_strength.h"
#include "design/finite.h"

namespace kov::wall {
namespace {

// Multiplying a diagonal entry by this pins that unknown to practically zero while the load vector
// stays as it is.
constexpr double kSupportPenalty = 1e20;
// An element couples unknowns base .. base+3, so no entry lies more than three places off the
// diagonal.
constexpr int kHalfBand = 4;  // diagonal counted

// Load of case c on storey i at point j (kN/m).
double case_load(const WallData& w, const WallPressures& p, int c, std::size_t i, std::size_t j) {
  // kCaseDesign subtracts the storey's civil-defence load Ren from Pd; every other case value
  // falls to Pk.
  switch (c) {
    case kCaseRen:
      return static_cast<double>(p.Pd[i][j]);
    case kCaseDesign:
      return static_cast<double>(p.Pd[i][j] - w.Ceng_Ren[i]);
    default:
      return static_cast<double>(p.Pk[i][j]);
  }
}

}  // namespace

// Splits the segment into a uniform q1 over C, with its resultant at a, plus a triangle from 0 to
// q2 - q1, with its resultant two thirds along at a'. Check: with d = 0, C = l and q1 = q2 = q,
// the formulas give Ma = -q l^2 / 12 and Ra = q l / 2.
FixedEndForces joint_load(double q1, double q2, double C, double d, double l) {
  FixedEndForces f;
  const double l2 = l * l;
  const double l3 = l2 * l;
  const double C2 = C * C;
  const double C3 = C2 * C;
  // Uniform part q1 over C, centred at a.
  const double w = q1;
  const double a = d + C / 2;
  const double b = l - a;
  f.Ma = -w * C * (12 * a * b * b + l * C2 - 3 * b * C2) / (12 * l2);
  f.Mb = w * C * (12 * a * a * b + 3 * b * C2 - 2 * l * C2) / (12 * l2);
  f.Ra = w * C * (12 * l * b * b - 8 * b * b * b + l * C2 - 2 * b * C2) / (4 * l3);
  f.Rb = w * C - f.Ra;
  // Triangular part, zero at d and q2 - q1 at d + C, resultant at a'.
  const double wt = q2 - q1;
  const double at = d + 2 * C / 3;
  const double bt = l - at;
  f.Ma -= wt * C * (18 * at * bt * bt + l * C2 - 3 * bt * C2 - 2 * C3 / 15) / (36 * l2);
  f.Mb += wt * C * (18 * at * at * bt + 3 * bt * C2 - 2 * l * C2 + 2 * C3 / 15) / (36 * l2);
  const double t = wt * C * (18 * l * bt * bt - 12 * bt * bt * bt + l * C2 - 2 * bt * C2 - 4 * C3 / 45) / (12 * l3);
  f.Ra += t;
  f.Rb += wt * C / 2 - t;
  return f;
}

// Points outside the segment see only the load resultants, so the simply supported moment is a
// reaction times the distance from the nearer support: the left reaction W b / l when `before`,
// otherwise the right one.
SimpleBeamForces element_stress(double x, double C, double d, double l, double q1, double q2, bool before) {
  SimpleBeamForces s;
  const double W = q1 * C;
  const double a = d + C / 2;
  const double b = l - a;
  const double Wt = (q2 - q1) * C / 2;
  const double at = d + 2 * C / 3;
  const double bt = l - at;
  if (before) {
    s.Mx = W * b * x / l + Wt * bt * x / l;
    s.Rx = -W * b / l - Wt * bt / l;
  } else {
    s.Mx = W * a * (l - x) / l + Wt * at * (l - x) / l;
    s.Rx = W * a / l + Wt * at / l;
  }
  return s;
}

std::array<double, 16> element_stiffness(double h, double b, double l, double Ec) {
  // b is 1 m and h is in metres, so with Ec in kN/m^2 EI comes out in kN*m^2.
  const double EI = Ec * b * h * h * h / 12;
  const double l2 = l * l;
  const double l3 = l2 * l;
  return {EI * 12 / l3,  EI * -6 / l2, EI * -12 / l3, EI * -6 / l2,  //
          EI * -6 / l2,  EI * 4 / l,   EI * 6 / l2,   EI * 2 / l,    //
          EI * -12 / l3, EI * 6 / l2,  EI * 12 / l3,  EI * 6 / l2,   //
          EI * -6 / l2,  EI * 2 / l,   EI * 6 / l2,   EI * 4 / l};
}

std::optional<StripResults> analyse_strip(const WallData& w, const WallPressures& p) {
  const int N = w.Ceng_N;
  const int n = 2 * (N + 1);
  design::BandMatrix K(n, kHalfBand);
  std::array<std::vector<double>, kLoadCases> F;
  for (auto& f : F) f.assign(static_cast<std::size_t>(n), 0.0);
  std::array<std::array<double, kMaxStoreys>, kLoadCases> sumMa{}, sumMb{};
  std::array<std::array<double, 16>, kMaxStoreys> k{};

  for (int i = 0; i < N; ++i) {
    const auto si = static_cast<std::size_t>(i);
    const double L = static_cast<double>(w.Ceng_H[si]);
    const ConcreteValues cv = Concrete_Strength(w.Ceng_fc[si]);
    k[si] = element_stiffness(static_cast<double>(w.Ceng_T[si]) / 1000.0, 1.0, L, static_cast<double>(cv.Ec));
    // Storey i owns unknowns 2i and 2i+1 (its top node) and shares 2i+2 and 2i+3 with storey i+1,
    // which is how neighbouring storeys connect.
    const int base = 2 * i;  // global index of the element's first unknown (from 0)
    for (int r = 0; r < 4; ++r) {
      // Only the upper triangle (c >= r) is added, since the matrix is symmetric.
      for (int c = r; c < 4; ++c) K.add(base + r, base + c, k[si][static_cast<std::size_t>(4 * r + c)]);
    }
    const double dx = L / kSegments;
    for (std::size_t s = 1; s <= kSegments; ++s) {
      const double d = static_cast<double>(s - 1) * dx;
      for (int c = 0; c < kLoadCases; ++c) {
        const auto cs = static_cast<std::size_t>(c);
        // Segment s runs from point s-1 to point s, starting at depth d = (s-1) dx.
        const FixedEndForces fe = joint_load(case_load(w, p, c, si, s - 1), case_load(w, p, c, si, s), dx, d, L);
        F[cs][static_cast<std::size_t>(base)] += fe.Ra;
        F[cs][static_cast<std::size_t>(base + 1)] += fe.Ma;
        F[cs][static_cast<std::size_t>(base + 2)] += fe.Rb;
        F[cs][static_cast<std::size_t>(base + 3)] += fe.Mb;
        // These sums are kept so the end moments can be recovered after the solution.
        sumMa[cs][si] += fe.Ma;
        sumMb[cs][si] += fe.Mb;
      }
    }
  }

  // Supports: every floor held laterally, the basement floor clamped, the top as chosen.
  for (int node = 1; node <= N; ++node) K.at(2 * node, 0) *= kSupportPenalty;
  // Unknown 2N+1 is the basement floor's rotation; with N = 2 the unknowns are 0 .. 5, floors 2
  // and 4 are held laterally and 5 is clamped.
  K.at(2 * N + 1, 0) *= kSupportPenalty;
  // A free top leaves unknowns 0 and 1 unpenalised.
  if (w.top_support == kTopFixed) {
    K.at(0, 0) *= kSupportPenalty;
    K.at(1, 0) *= kSupportPenalty;
  } else if (w.top_support == kTopSimple) {
    K.at(0, 0) *= kSupportPenalty;
  }

  // One factorisation serves all three load vectors.
  if (design::factorise_band(K) != design::BandStatus::Solved) return std::nullopt;
  std::array<std::vector<double>, kLoadCases> D;
  for (int c = 0; c < kLoadCases; ++c) {
    const auto cs = static_cast<std::size_t>(c);
    D[cs].assign(static_cast<std::size_t>(n), 0.0);
    // The wall has no displacement limit of its own: only a result that is
    // not finite stops the solution.
    if (design::solve_factorised(K, F[cs], D[cs], std::numeric_limits<double>::infinity()) !=
            design::BandStatus::Solved ||
        !design::all_finite(D[cs])) {
      return std::nullopt;
    }
  }

  StripResults out;
  double m_max = 0;
  double v_max = 0;
  for (int i = 0; i < N; ++i) {
    const auto si = static_cast<std::size_t>(i);
    const double L = static_cast<double>(w.Ceng_H[si]);
    const double dx = L / kSegments;
    const auto& ke = k[si];
    for (int c = 0; c < kLoadCases; ++c) {
      const auto cs = static_cast<std::size_t>(c);
      const double* Dg = D[cs].data() + 2 * i;
      // The top end moment is row 2 of the element matrix times the end displacements, less the
      // fixed-end part; the bottom end moment uses row 4 negated, plus sumMb.
      const double m0 = ke[4] * Dg[0] + ke[5] * Dg[1] + ke[6] * Dg[2] + ke[7] * Dg[3] - sumMa[cs][si];
      const double m30 = -(ke[12] * Dg[0] + ke[13] * Dg[1] + ke[14] * Dg[2] + ke[15] * Dg[3]) + sumMb[cs][si];
      double span = 0;
      for (std::size_t j = 0; j < kStoreyPoints; ++j) {
        const double x = static_cast<double>(j) * dx;
        double m = m0 + (m30 - m0) * x / L;
        double v = (m30 - m0) / L;
        for (std::size_t s = 1; s <= kSegments; ++s) {
          const double d = static_cast<double>(s - 1) * dx;
          const SimpleBeamForces sb = element_stress(x, dx, d, L, case_load(w, p, c, si, s - 1),
                                                     case_load(w, p, c, si, s), j <= s - 1);
          m -= sb.Mx;
          v += sb.Rx;
        }
        if (!std::isfinite(m) || !std::isfinite(v)) return std::nullopt;
        out.M[cs][si][j] = static_cast<float>(m);
        out.V[cs][si][j] = static_cast<float>(v);
        m_max = std::max(m_max, std::fabs(static_cast<double>(out.M[cs][si][j])));
        v_max = std::max(v_max, std::fabs(static_cast<double>(out.V[cs][si][j])));
        // span starts at 0, so Mspan stays 0 when no moment in the storey is negative.
        span = std::min(span, static_cast<double>(out.M[cs][si][j]));
      }
      out.Mspan[cs][si] = static_cast<float>(span);
    }
  }
  out.M_Max = static_cast<float>(std::max(m_max, 1.0));
  out.V_Max = static_cast<float>(std::max(v_max, 1.0));
  return out;
}

}  // namespace kov::wall
