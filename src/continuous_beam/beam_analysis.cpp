/*
 * Runs the plane-frame analysis of a continuous beam whose spans are straight members or arches.
 * Continue_Beam_Cal checks the model, numbers the unknowns, and assembles and factorises the
 * penalty-supported band stiffness once. It then solves the load cases in turn: dead loads,
 * civil-defence loads when enabled, then live loads span by span. In each case the displacements
 * give every span's left end forces, from which the section forces are marched and stored. Any
 * failure clears Ready_Flag and returns a message.
 */
#include "continuous_beam/beam_analysis.h"

#include <cmath>
#include <string>

#include "continuous_beam/arc_element.h"
#include "continuous_beam/arc_element_loads.h"
#include "continuous_beam/arc_section_forces.h"
#include "continuous_beam/straight_element.h"
#include "continuous_beam/straight_element_loads.h"
#include "design/finite.h"

namespace kov::continuous_beam {

namespace {

design::Message designer_message(std::string text) {
  return {std::move(text), std::string(kDesignerTitle), design::kPlainMessage};
}

// Storage rule of the section values of one case.
void store_sections(LoadCaseArrays& a, int target, int i, const SectionForces& f) {
  const auto s = static_cast<std::size_t>(i - 1);
  for (std::size_t k = 0; k < kSections; ++k) {
    const float N = f.N[k], V = f.V[k], M = f.M[k];
    // Targets 1 and 3 overwrite, so a span keeps the last case stored. Target 2 adds each live
    // case into the positive or negative array by the sign of each value, with N and V at zero
    // counted positive and M at zero negative. Any other target stores nothing.
    switch (target) {
      case 1:
        a.N_Dead[s][k] = N;
        a.V_Dead[s][k] = V;
        a.M_Dead[s][k] = M;
        break;
      case 3:
        a.N_Ren[s][k] = N;
        a.V_Ren[s][k] = V;
        a.M_Ren[s][k] = M;
        break;
      case 2:
        (N >= 0 ? a.N_Live_Pos : a.N_Live_Neg)[s][k] += N;
        (V >= 0 ? a.V_Live_Pos : a.V_Live_Neg)[s][k] += V;
        (M > 0 ? a.M_Live_Pos : a.M_Live_Neg)[s][k] += M;
        break;
      default:
        break;
    }
  }
}

bool all_finite_arrays(const LoadCaseArrays& a) {
  for (const SpanSections* arr :
       {&a.M_Dead, &a.V_Dead, &a.N_Dead, &a.M_Ren, &a.V_Ren, &a.N_Ren, &a.M_Live_Pos, &a.M_Live_Neg,
        &a.V_Live_Pos, &a.V_Live_Neg, &a.N_Live_Pos, &a.N_Live_Neg}) {
    for (const auto& span : *arr) {
      if (!design::all_finite(span)) return false;
    }
  }
  return true;
}

// An arch the analysis can take: finite data, a chord and a section.
bool sound_arch(const Span_Data& s) {
  const bool finite = design::all_finite({s.Lx, s.Ly, s.Arc_f, s.b, s.h});
  return finite && s.Lx * s.Lx + s.Ly * s.Ly > 0 && s.b > 0 && s.h > 0;
}

// Refuses what the frame analysis cannot take.
std::optional<design::Message> refuse_model(const ContinuousBeamModel& m) {
  // The span count is checked before any span is read.
  if (m.Span_N < 1 || m.Span_N > kMaxSpans) {
    return designer_message("本程序只能计算1--20跨连续梁,请重新输入!");
  }
  for (int i = 1; i <= m.Span_N; ++i) {
    const Span_Data& s = m.span(i);
    // Arched spans are checked later by sound_arch; here straight spans must have finite data, a
    // positive clear span between ordered support faces and a positive section.
    if (is_arched(s)) continue;
    const StraightGeometry g = straight_geometry(m, i);
    const bool finite = design::all_finite({g.L, g.Lc, s.b, s.h, s.Lx, s.Ly});
    if (!finite || !(g.Lc > 0) || !(g.face1 < g.face2) || !(s.b > 0) || !(s.h > 0)) {
      return designer_message("第 " + std::to_string(i) +
                              "跨两端支座宽度之和超过跨度，支座边缘重叠，请修改支座宽度或跨度！");
    }
  }
  return std::nullopt;
}

}  // namespace

bool joint_released(const ContinuousBeamModel& m, int j) {
  // Only interior joints 2..Span_N can be released. Continue_Beam_Cal resets every TF_Work to 1
  // before numbering, so there only Hinge == 1 releases a joint.
  if (j <= 1 || j > m.Span_N) return false;
  const Jiont_Data& d = m.joint(j);
  return d.Hinge == 1 || std::fabs(d.TF_Work - 1.0f) > 0.01f;
}

DofNumbering number_dofs(const ContinuousBeamModel& m) {
  DofNumbering n;
  // Numbers are 1-based and c is the last number given; joint 1 owns 1, 2 and 3.
  int c = 3;
  n.joint_dofs[0] = {1, 2, 3};
  for (int i = 1; i <= m.Span_N; ++i) {
    const int r = joint_released(m, i) ? 1 : 0;
    // A released left joint gets a second rotation c, which the left end of span i takes, while u
    // and v stay shared.
    c += r;
    n.span_map[static_cast<std::size_t>(i - 1)] = {c - r - 2, c - r - 1, c, c + 1, c + 2, c + 3};
    // The rotation a fixed support holds: the joint's own, or when released
    // the left end of span i.
    n.joint_dofs[static_cast<std::size_t>(i - 1)] = {c - r - 2, c - r - 1, c};
    // Example: a single arch without releases has span_map {1..6} ending at the crown,
    // right_half_map {4, 5, 6, 7, 8, 9} and Nmax 9. With Arc_Hinge == 1 the right half gets its
    // own crown rotation 7, giving {4, 5, 7, 8, 9, 10} and Nmax 10.
    if (is_arched(m.span(i))) {
      const int h = m.span(i).Arc_Hinge == 1.0f ? 1 : 0;
      const int cr = c + 3 + h;  // the right half's crown rotation
      n.right_half_map[static_cast<std::size_t>(i - 1)] = {cr - h - 2, cr - h - 1, cr, cr + 1, cr + 2, cr + 3};
      c = cr;
    }
    c += 3;
    n.joint_dofs[static_cast<std::size_t>(i)] = {c - 2, c - 1, c};
  }
  n.Nmax = static_cast<std::int16_t>(c);
  return n;
}

BandMatrix assemble_stiffness(const ContinuousBeamModel& m, const DofNumbering& dofs, double Ec) {
  BandMatrix K(dofs.Nmax, kHalfBand);
  // ke is taken by value, so Element_Stiff_Trans works on a copy. Only the upper triangle is
  // added, which needs each map ascending and kHalfBand at least map[5] - map[0] + 1: 6, or 7 when
  // a release or crown hinge skips a number.
  auto add = [&K](Matrix6 ke, const Span_Data& s, const std::array<int, 6>& map) {
    Element_Stiff_Trans(ke, s);
    for (std::size_t t = 0; t < 6; ++t) {
      for (std::size_t o = t; o < 6; ++o) K.add(map[t] - 1, map[o] - 1, ke[t][o]);
    }
  };
  for (int i = 1; i <= m.Span_N; ++i) {
    const auto si = static_cast<std::size_t>(i - 1);
    if (is_arched(m.span(i))) {
      add(Element_Arc_StiffNess(m, i, 1, Ec), m.span(i), dofs.span_map[si]);
      add(Element_Arc_StiffNess(m, i, 2, Ec), m.span(i), dofs.right_half_map[si]);
    } else {
      add(Element_Liner_StiffNess(m, i, Ec), m.span(i), dofs.span_map[si]);
    }
  }
  return K;
}

std::vector<int> apply_supports(const ContinuousBeamModel& m, const DofNumbering& dofs, BandMatrix& K) {
  std::vector<int> held;
  auto hold = [&](int dof) {
    // A support is a large penalty on the diagonal, not a removed row.
    K.at(dof - 1, 0) += kPenalty;
    held.push_back(dof);
  };
  for (int j = 1; j <= m.Span_N + 1; ++j) {
    const Jiont_Data& d = m.joint(j);
    const auto& u = dofs.joint_dofs[static_cast<std::size_t>(j - 1)];
    switch (d.Support_Type) {
      case kPinned:
        hold(u[0]);
        hold(u[1]);
        break;
      case kFixed:
        hold(u[0]);
        hold(u[1]);
        // Within Continue_Beam_Cal, which sets TF_Work to 1 first, a fixed support holds the
        // rotation too.
        if (std::fabs(d.TF_Work - 1.0f) < 0.01f) hold(u[2]);
        break;
      case kVerticalLink:
        hold(u[1]);
        break;
      case kHorizontalLink:
        hold(u[0]);
        break;
      default:
        break;
    }
  }
  return held;
}

GlobalStiffness Global_StiffNess(const ContinuousBeamModel& m, double Ec) {
  GlobalStiffness g;
  g.dofs = number_dofs(m);
  g.K = assemble_stiffness(m, g.dofs, Ec);
  apply_supports(m, g.dofs, g.K);
  // Kcon is 0 when the penalised matrix factorises and 1 otherwise; g.K then goes to
  // solve_factorised in every case.
  g.Kcon = design::factorise_band(g.K) == design::BandStatus::Solved ? 0 : 1;
  return g;
}

design::Message kcon_message(std::int16_t Kcon) {
  // Code 2 is reported as oversized joint displacements, and any other code as an unsolvable
  // system.
  return designer_message(Kcon == 2 ? "节点位移太大,请检查边界条件或刚度是否正确!"
                                    : "无法求解方程,请检查边界条件是否正确!");
}

BeamAnalysis Continue_Beam_Cal(ContinuousBeamModel& m) {
  BeamAnalysis out;
  auto fail = [&](std::int16_t Kcon) {
    out.solved = false;
    out.Kcon = Kcon;
    out.message = kcon_message(Kcon);
    m.Ready_Flag = 0;
    return out;
  };
  // Support widths are normalised only for a span count that refuse_model accepts.
  if (m.Span_N >= 1 && m.Span_N <= kMaxSpans) normalise_support_widths(m);
  if (auto refusal = refuse_model(m)) {
    out.message = std::move(refusal);
    m.Ready_Flag = 0;
    return out;
  }
  for (int i = 1; i <= m.Span_N; ++i) {
    if (is_arched(m.span(i)) && !sound_arch(m.span(i))) return fail(1);
  }
  // Reset before the stiffness is built, so numbering and supports see rigid, fully held joints
  // apart from hinges.
  for (int j = 1; j <= m.Span_N + 1; ++j) m.joint(j).TF_Work = 1.0f;

  const double Ec = beam_materials(m.global).concrete.Ec;
  const GlobalStiffness g = Global_StiffNess(m, Ec);
  out.Nmax = g.dofs.Nmax;
  if (g.Kcon != 0) return fail(1);

  const auto n = static_cast<std::size_t>(g.dofs.Nmax);
  std::vector<double> P(n), D(n);
  // Holds each span's left-end share of its own loads, which is subtracted from that span's end
  // forces in the current case.
  std::array<std::array<float, 3>, kMaxSpans> left_end{};

  // One case: family, storage target, loaded span (0 = every span).
  auto run_case = [&](int family, int target, int loaded) -> std::int16_t {
    std::fill(P.begin(), P.end(), 0.0);
    for (auto& l : left_end) l = {};
    auto add_loads = [&](JointLoads J, const Span_Data& s, const std::array<int, 6>& map) {
      // Only the forces pass through MVN_Trans; the moments are added as they are.
      MVN_Trans(s, J.NL, J.VL, J.NR, J.VR);
      const float f[6] = {J.NL, J.VL, J.ML, J.NR, J.VR, J.MR};
      for (std::size_t t = 0; t < 6; ++t) P[static_cast<std::size_t>(map[t] - 1)] += f[t];
    };
    for (int i = 1; i <= m.Span_N; ++i) {
      if (loaded != 0 && i != loaded) continue;
      const auto si = static_cast<std::size_t>(i - 1);
      if (is_arched(m.span(i))) {
        const JointLoads left = Beam_Arc_Jiont_MVN(m, i, family, 1, Ec);
        left_end[si] = left.Left_End_MVN;
        // Half 1 uses span_map (left joint and crown), and half 2 right_half_map (crown and right
        // joint).
        add_loads(left, m.span(i), g.dofs.span_map[si]);
        add_loads(Beam_Arc_Jiont_MVN(m, i, family, 2, Ec), m.span(i), g.dofs.right_half_map[si]);
      } else {
        const JointLoads J = Beam_Liner_Jiont_MVN(m, i, family);
        left_end[si] = J.Left_End_MVN;
        add_loads(J, m.span(i), g.dofs.span_map[si]);
      }
    }
    if (!design::all_finite(P)) return 1;
    if (design::solve_factorised(g.K, P, D, kDisplacementLimit) != design::BandStatus::Solved) return 2;
    // Every span is evaluated, loaded or not, because displacements of a loaded span also move its
    // neighbours.
    for (int i = 1; i <= m.Span_N; ++i) {
      const auto& map = g.dofs.span_map[static_cast<std::size_t>(i - 1)];
      Vector6 u{};
      for (std::size_t t = 0; t < 6; ++t) u[t] = D[static_cast<std::size_t>(map[t] - 1)];
      DisplaceMent_Trans(m.span(i), u);
      const bool arch = is_arched(m.span(i));
      // For an arch only half 1 is used: its first three rows give the forces at the left
      // springing, from which the march covers the whole arch.
      const Matrix6 ke = arch ? Element_Arc_StiffNess(m, i, 1, Ec) : Element_Liner_StiffNess(m, i, Ec);
      float F[3] = {0, 0, 0};
      for (std::size_t t = 0; t < 3; ++t) {
        for (std::size_t l = 0; l < 6; ++l) F[t] = static_cast<float>(F[t] + ke[t][l] * u[l]);
        // What remains after subtracting left_end is the part of the left end force that the march
        // will not add back from the span's own loads.
        F[t] = F[t] - left_end[static_cast<std::size_t>(i - 1)][t];
      }
      // When one span is loaded, only that span walks its own loads, and the others march from
      // their end forces alone.
      const int active = loaded == 0 ? i : loaded;
      const SectionForces s = arch ? Element_Arc_MVN(m, i, family, active == i, -F[0], F[1], F[2])
                                   : Element_Liner_MVN(m, i, family, active == i, -F[0], F[1], F[2]);
      store_sections(out.cases, target, i, s);
    }
    return 0;
  };

  if (const auto k = run_case(1, 1, 0); k != 0) return fail(k);
  // Copied before the later cases reuse D.
  out.dead_displacements = D;
  if (m.global.civil_defence) {
    if (const auto k = run_case(3, 3, 0); k != 0) return fail(k);
  }
  for (int k = 1; k <= m.Span_N; ++k) {
    // Each span with live loads is its own case, loaded alone, and its section forces are added
    // into the live envelopes.
    if (m.loads(LoadFamily::Live, k).n <= 0) continue;
    if (const auto code = run_case(2, 2, k); code != 0) return fail(code);
    ++out.live_cases;
  }
  // A non-finite stored value fails the whole analysis with code 1.
  if (!all_finite_arrays(out.cases)) return fail(1);
  out.solved = true;
  return out;
}

}  // namespace kov::continuous_beam
