/*
 * Builds and solves the space frame of a spiral stair. Each element's local stiffness and
 * equivalent nodal loads are turned to global axes and added into a banded matrix. Supports and
 * columns put a large penalty on their held equations, and the banded solver returns E times the
 * displacements. After a successful solve, reactions are read back from the penalty, and each
 * element's end displacements become local end forces.
 */
#include "stair/spiral_frame.h"

#include <cmath>

namespace kov::stair {

Vector12 straight_part_loads(float q, float L, double theta, float e) {
  const float W = q * L;
  const double s = std::sin(theta), c = std::cos(theta);
  Vector12 pe{};
  // W is the whole load on the horizontal length, split along and across the slope: q = 6, L = 1.2
  // and theta = 0 give W = 7.2, pe[2] = pe[8] = -3.6 and pe[4] = 0.864.
  pe[0] = pe[6] = -W * s / 2;
  pe[2] = pe[8] = -W * c / 2;
  pe[3] = pe[9] = e * W * c / 2;
  pe[4] = W * L * c / 12;
  pe[10] = -W * L * c / 12;
  pe[5] = pe[11] = -e * W * s / 2;
  return pe;
}

Vector12 helix_element_loads(const SpiralFrame& f, bool recovery) {
  // The load of one element comes from the plan length of the centre line: qBC = 10, Alfa = pi, R1
  // = 3 and n = 60 give w = 1.571 kN, with 0.785 at each end.
  const double w = f.qBC * f.Alfa * f.R1 / f.Arc_N;
  const float e = f.R2 - f.R1;
  const double s = std::sin(f.Phi), c = std::cos(f.Phi);
  Vector12 pe{};
  pe[0] = pe[6] = -w * s / 2;
  pe[2] = pe[8] = -w * c / 2;
  // Assembly passes false and force recovery passes true, so the torque and r_z terms used to
  // build F differ from those subtracted from the end forces.
  if (recovery) {
    pe[3] = pe[9] = e * w / 2;
  } else {
    pe[3] = pe[9] = e * w * c / 2;
    pe[5] = pe[11] = -e * w * s / 2;
  }
  return pe;
}

namespace {

struct ElementPlace {
  int first_node;
  double Cita1, Cita2;
};

double straight_length(float L, double theta) { return L / std::cos(theta); }

ElementPlace place_AB(const SpiralFrame& f) { return {1, 0.0, f.theta_AB}; }
ElementPlace place_CD(const SpiralFrame& f) { return {f.node_C(), f.Alfa, f.theta_CD}; }
ElementPlace place_helix(const SpiralFrame& f, int k) {
  // Element k runs from node pAB + k to the next node, at the plan angle of its midpoint: with n =
  // 60 and Alfa = pi, element 1 lies at pi / 120.
  return {f.pAB + k, (k - 0.5) * f.Alfa / f.Arc_N, f.Phi};
}

void assemble(design::BandMatrix& K, std::vector<double>& F, const Matrix12& Kee, const ElementPlace& p,
              const Vector12& Pe) {
  const GlobalElement g = Element_K(Kee, p.Cita1, p.Cita2, Pe);
  // The element's two nodes are consecutive, so its twelve dofs are equations r to r + 11; only
  // the upper triangle, j >= i, is added.
  const int r = 6 * (p.first_node - 1);
  for (int i = 0; i < 12; ++i) {
    for (int j = i; j < 12; ++j) K.add(r + i, r + j, g.Ke[i][j]);
    F[static_cast<std::size_t>(r + i)] += g.P1[i];
  }
}

Vector12 end_displacements(const std::vector<double>& U, int first_node) {
  Vector12 d{};
  const std::size_t r = static_cast<std::size_t>(6 * (first_node - 1));
  for (std::size_t i = 0; i < 12; ++i) d[i] = U[r + i];
  return d;
}

ForceRow row_of(const Vector12& v, int from, float sign) {
  ForceRow row{};
  for (int c = 0; c < 6; ++c) row[static_cast<std::size_t>(c)] = static_cast<float>(sign * v[from + c]);
  return row;
}

}  // namespace

std::vector<int> held_equations(const SpiralFrame& f) {
  std::vector<int> held;
  auto hold = [&held](int node, SpiralSupport s, bool plan_rotation) {
    if (s == SpiralSupport::Free) return;
    // Any support but Free holds the three translations; Fixed also holds all three rotations, and
    // Simple holds rZ only at an end of the stair.
    for (int c = 1; c <= 3; ++c) held.push_back(equation(node, c));
    if (s == SpiralSupport::Fixed) {
      for (int c = 4; c <= 6; ++c) held.push_back(equation(node, c));
    } else if (plan_rotation) {
      held.push_back(equation(node, 6));
    }
  };
  // A support holds only a node that exists: A with AB, D with CD.
  if (f.pAB == 1) hold(1, f.supports[kSupportA], true);
  hold(f.node_B(), f.supports[kSupportB], f.pAB == 0);
  hold(f.node_C(), f.supports[kSupportC], f.pCD == 0);
  if (f.pCD == 1) hold(f.node_C() + 1, f.supports[kSupportD], true);
  // 6 k1 + 2 equals equation(k1 + 1, 3), the vertical translation of the node standing over the
  // column.
  if (f.columns >= 1) held.push_back(6 * f.k1 + 2);
  if (f.columns == 2) held.push_back(6 * f.k2 + 2);
  return held;
}

SpiralFrameSolution solve_spiral_frame(const SpiralFrame& f) {
  SpiralFrameSolution out;
  const int neq = f.equation_count();
  const float e = f.R2 - f.R1;
  design::BandMatrix K(neq, 12);
  std::vector<double> F(static_cast<std::size_t>(neq), 0.0);
  out.U.assign(static_cast<std::size_t>(neq), 0.0);

  const Vector12 pe_AB = straight_part_loads(f.qAB, f.L2, f.theta_AB, e);
  const Vector12 pe_CD = straight_part_loads(f.qCD, f.L3, f.theta_CD, e);
  if (f.pAB == 1) {
    assemble(K, F, Element_St(straight_length(f.L2, f.theta_AB), f.h2, f.b), place_AB(f), pe_AB);
  }
  if (f.pCD == 1) {
    assemble(K, F, Element_St(straight_length(f.L3, f.theta_CD), f.h3, f.b), place_CD(f), pe_CD);
  }
  {
    const Matrix12 ke = Element_St(f.le, f.h1, f.b);  // one stiffness serves every helix element
    const Vector12 pe = helix_element_loads(f, false);
    for (int k = 1; k <= f.Arc_N; ++k) assemble(K, F, ke, place_helix(f, k), pe);
  }

  const std::vector<int> held = held_equations(f);
  // The penalty keeps each held displacement close to zero; the support force is then minus the
  // penalty times that small displacement.
  for (int d : held) K.at(d, 0) += kSupportStiffness;

  out.status = design::solve_band(K, F, out.U, kLargestDisplacement);
  // On any other status the forces are left at their defaults.
  if (out.status != design::BandStatus::Solved) return out;

  SpiralForces& r = out.forces;
  for (int d : held) r.reactions.emplace_back(d, -kSupportStiffness * out.U[static_cast<std::size_t>(d)]);
  if (f.columns >= 1) r.Zhu_N1 = static_cast<float>(-kSupportStiffness * out.U[static_cast<std::size_t>(6 * f.k1 + 2)]);
  if (f.columns == 2) r.Zhu_N2 = static_cast<float>(-kSupportStiffness * out.U[static_cast<std::size_t>(6 * f.k2 + 2)]);

  if (f.pAB == 1) {
    const ElementPlace p = place_AB(f);
    Vector12 d = end_displacements(out.U, p.first_node);
    // d is a copy, so Element_Q turning it into local axes leaves out.U global.
    const Vector12 v = Element_Q(Element_St(straight_length(f.L2, f.theta_AB), f.h2, f.b), d, pe_AB, p.Cita1, p.Cita2);
    // The first end is negated and the second kept, giving the force of the part towards D on the
    // part towards A.
    r.End_Force[0] = row_of(v, 0, -1);
    r.End_Force[1] = row_of(v, 6, 1);
  }
  if (f.pCD == 1) {
    const ElementPlace p = place_CD(f);
    Vector12 d = end_displacements(out.U, p.first_node);
    const Vector12 v = Element_Q(Element_St(straight_length(f.L3, f.theta_CD), f.h3, f.b), d, pe_CD, p.Cita1, p.Cita2);
    r.End_Force[5] = row_of(v, 0, -1);
    r.End_Force[6] = row_of(v, 6, 1);
  }
  const Matrix12 ke = Element_St(f.le, f.h1, f.b);
  const Vector12 pe = helix_element_loads(f, true);
  // Row k - 1 comes from the first end of element k; row n comes from the second end of element n,
  // whose forces v still holds after the loop.
  r.Arc_Force.assign(static_cast<std::size_t>(f.Arc_N) + 1, ForceRow{});
  Vector12 v{};
  for (int k = 1; k <= f.Arc_N; ++k) {
    const ElementPlace p = place_helix(f, k);
    Vector12 d = end_displacements(out.U, p.first_node);
    v = Element_Q(ke, d, pe, p.Cita1, p.Cita2);
    r.Arc_Force[static_cast<std::size_t>(k - 1)] = row_of(v, 0, -1);
  }
  r.Arc_Force[static_cast<std::size_t>(f.Arc_N)] = row_of(v, 6, 1);
  return out;
}

}  // namespace kov::stair
