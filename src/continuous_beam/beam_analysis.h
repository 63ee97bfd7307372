// Plane-frame analysis of a continuous beam by the displacement method.
//
// Load cases: the dead case (dead loads and the self weight of every span),
// the civil-defence case (only with civil-defence design) and one live case
// per span that carries live loads (pattern loading: that span's live loads
// alone).  Each case's axial force, shear and moment at the 31 sections of
// every span go into twelve load-case arrays; the live arrays hold the sums
// of the positive and of the negative contributions of all live cases, so
// they are the extreme live values any pattern gives.
//
// Degrees of freedom: joint 1 u, v, rotation = 1, 2, 3; then per span an
// extra rotation at its left joint when that joint is released (an interior
// hinge, or in a redistribution pass a joint whose coefficient differs from
// 1), for an arched span the crown's u, v and rotation (a crown hinge adds a
// separate crown rotation for the right half), then the right joint's u, v,
// rotation.  An arched span is two circular-arc halves meeting at the crown.
// Supports are imposed by adding 1e50 to the diagonal of every restrained
// unknown.  The band is 7 wide (diagonal included); the system is solved by the program's banded
// Cholesky solver, factorised once and reused for every load case.  A
// solution fails when a displacement or rotation other than the last unknown
// exceeds 1.0 m or rad in magnitude.
//
// Units: m, kN, kN*m, rad.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "continuous_beam/continuous_beam_model.h"
#include "continuous_beam/straight_section_forces.h"
#include "design/banded_cholesky.h"
#include "design/message.h"

namespace kov::continuous_beam {

using design::BandMatrix;

inline constexpr int kHalfBand = 7;
inline constexpr double kPenalty = 1e50;
// Largest displacement (m) or rotation (rad) a solution may give.
inline constexpr double kDisplacementLimit = 1.0;

// Section values of every span: [span 0..19][section 0..30].
using SpanSections = std::array<std::array<float, kSections>, kMaxSpans>;

struct LoadCaseArrays {
  SpanSections M_Dead{}, V_Dead{}, N_Dead{};
  SpanSections M_Ren{}, V_Ren{}, N_Ren{};
  SpanSections M_Live_Pos{}, M_Live_Neg{};
  SpanSections V_Live_Pos{}, V_Live_Neg{};
  SpanSections N_Live_Pos{}, N_Live_Neg{};
};

// Unknown numbers (1-based, as the engineer counts them) of the six end
// degrees of freedom of each straight span or arch half.
struct DofNumbering {
  std::int16_t Nmax = 0;
  // A straight span, or the left half of an arched span (left joint, crown).
  std::array<std::array<int, 6>, kMaxSpans> span_map{};
  // The right half of an arched span (crown, right joint); unused otherwise.
  std::array<std::array<int, 6>, kMaxSpans> right_half_map{};
  // u, v and held rotation of each joint 1..Span_N+1 (index 0..20).
  std::array<std::array<int, 3>, kMaxJoints> joint_dofs{};
};

// r_j: joint j (2..Span_N) carries a released rotation.
bool joint_released(const ContinuousBeamModel& m, int j);

DofNumbering number_dofs(const ContinuousBeamModel& m);

// The global stiffness of the beam with its supports, factorised.  Kcon 1
// when the factorisation fails.
struct GlobalStiffness {
  DofNumbering dofs;
  BandMatrix K;
  std::int16_t Kcon = 0;
};
GlobalStiffness Global_StiffNess(const ContinuousBeamModel& m, double Ec);

// Assembles without supports or factorisation (for checks of the assembly).
BandMatrix assemble_stiffness(const ContinuousBeamModel& m, const DofNumbering& dofs, double Ec);
// Adds the support penalties to K; returns the
// penalised unknowns (1-based).
std::vector<int> apply_supports(const ContinuousBeamModel& m, const DofNumbering& dofs, BandMatrix& K);

// Result of a calculation run.
struct BeamAnalysis {
  bool solved = false;
  // 0 solved or refused before the analysis; 1 the equations cannot be solved
  // (the matrix cannot be factorised, or a value is not a finite number); 2 a
  // displacement or rotation above 1.0.
  std::int16_t Kcon = 0;
  std::optional<design::Message> message;
  LoadCaseArrays cases;
  std::int16_t Nmax = 0;
  int live_cases = 0;  // number of live cases solved
  // Joint displacements of the dead case (global axes), for checks.
  std::vector<double> dead_displacements;
};

// Runs every load case of the model.  First the support widths are brought
// into line (normalise_support_widths) and TF_Work is set to 1.0 at every
// joint.  Refused with a message before the analysis: a straight span whose
// support faces overlap or whose rigid zones leave no flexible length.  An
// arched span without a positive chord, section or finite data cannot be
// solved (Kcon 1).  On failure the results are marked invalid.
BeamAnalysis Continue_Beam_Cal(ContinuousBeamModel& m);

// "无法求解方程,请检查边界条件是否正确!" / "节点位移太大,请检查边界条件或刚度是否正确!"
design::Message kcon_message(std::int16_t Kcon);

}  // namespace kov::continuous_beam
