/*
 * Runs one slab stair calculation from start to finish. It checks the list positions and then the
 * boxes, drops short landings on a copy, and counts restraints to pick the redistribution factor.
 * It then turns the boxes into design loads, solves the frame, completes the moment table and
 * hands it to the report writer. Each failure refuses the result and returns at once, so later
 * steps see only accepted data.
 */
#include "stair/slab_stair_calculation.h"

#include <cmath>
#include <string>

#include "design/finite.h"
#include "stair/slab_stair_box_rules.h"
#include "stair/slab_stair_frame.h"
#include "stair/slab_stair_moments.h"

namespace kov::stair {
namespace {

using louti::StairFrame;

constexpr double kHeavyLiveLoad = 4;  // kN/m^2: from here the live-load factor is 1.3
constexpr double kDroppedBelow = 10;  // mm: a landing this short carries nothing

design::Message data_error() {
  return {kSlabStairDataErrorMessage, std::string(kSlabStairTitle), design::kErrorMessage};
}

const std::string& box_text(const SlabStairInput& in, std::string_view name) {
  if (name == "TB_L1") return in.TB_L1;
  if (name == "tb_L2") return in.tb_L2;
  if (name == "tb_L3") return in.tb_L3;
  if (name == "tb_h1") return in.tb_h1;
  if (name == "tb_h2") return in.tb_h2;
  if (name == "tb_h3") return in.tb_h3;
  if (name == "Tb_H") return in.Tb_H;
  if (name == "tb_hh") return in.tb_hh;
  if (name == "TB_b") return in.TB_b;
  if (name == "TB_q1") return in.TB_q1;
  if (name == "tb_q2") return in.tb_q2;
  if (name == "Tb_q3") return in.Tb_q3;
  return in.TB_c;
}

}  // namespace

SlabStairResult calculate_slab_stair(const SlabStairInput& typed) {
  SlabStairResult r;
  // List positions are checked first because the redistribution position indexes
  // kRedistributionItems below, and the report indexes the material lists with the others.
  if (!slab_stair_lists_are_valid(typed)) {
    r.refuse(data_error());
    return r;
  }
  // 1. Boxes.  A landing too short to exist has no thickness to check.
  const bool bottom_landing = slab_stair_box_value(typed.TB_L1) >= kShortestLanding;
  const bool top_landing = slab_stair_box_value(typed.tb_L3) >= kShortestLanding;
  for (const design::BoxRule& rule : slab_stair_box_rules()) {
    // Only the landing thicknesses are skipped: for a landing typed as, say, 150 mm, its thickness
    // box may hold anything.
    if ((rule.name == "tb_h1" && !bottom_landing) || (rule.name == "tb_h3" && !top_landing)) continue;
    if (auto refusal = design::refusal_of(rule, box_text(typed, rule.name))) {
      r.refuse(*refusal);
      return r;
    }
  }
  // The checks above saw the texts as typed, and only the copy is altered. A 150 mm landing
  // becomes "0" with no support at its outer end.
  SlabStairInput in = typed;
  drop_short_landings(in);

  // 3. Restraints and redistribution factor.
  r.restraints = louti::support_count(in.supports);
  if (r.restraints < 2) {
    r.refuse({kMechanismMessage, kMechanismTitle, design::kPlainMessage});
    return r;
  }
  // With the default four rollers there are 4 restraints, and the chosen position applies (default
  // 1, "0.7"). With exactly 2 restraints the position is forced to 3, so beta becomes 0.9.
  r.M_r_position = r.restraints == 2 ? kStaticallyDeterminatePosition : in.M_r_position;
  r.beta = slab_stair_box_value(std::string(kRedistributionItems[static_cast<std::size_t>(r.M_r_position)]));

  // 4. Geometry (mm) and design loads (kN/m^2).
  double l2 = slab_stair_box_value(in.TB_L1);
  const double l1 = slab_stair_box_value(in.tb_L2);
  double l3 = slab_stair_box_value(in.tb_L3);
  double h2 = slab_stair_box_value(in.tb_h1);
  const double h1 = slab_stair_box_value(in.tb_h2);
  double h3 = slab_stair_box_value(in.tb_h3);
  const double H = slab_stair_box_value(in.Tb_H);
  const double hh = slab_stair_box_value(in.tb_hh);
  const double qa = slab_stair_box_value(in.TB_q1);
  const double qb = slab_stair_box_value(in.tb_q2);
  const double qc = slab_stair_box_value(in.Tb_q3);
  // With the defaults, sqrt(1800^2 + 3000^2) = 3498.6, so he = 120 * 3498.6 / 3000 + 90 = 229.9
  // mm. qa = 2.5 gives the factor 1.4 and surface = 3.5 + 1.44 + 0 = 4.94, so q1 = 6.90 + 4.94 =
  // 11.84 kN/m^2.
  const double he = h1 * std::sqrt(H * H + l1 * l1) / l1 + hh / 2;
  const double gamma_q = qa < kHeavyLiveLoad ? 1.4 : 1.3;
  const double surface = gamma_q * qa + 1.2 * qb + qc;
  double q2 = 0.03 * h2 + surface;
  const double q1 = 0.03 * he + surface;
  double q3 = 0.03 * h3 + surface;
  // After drop_short_landings a landing length is either 0 or at least 200, so this branch meets
  // only a dropped landing. Its load is zeroed and its thickness made tiny but not zero.
  if (l2 < kDroppedBelow) {
    l2 = 0;
    q2 = 0;
    h2 = 1e-5;
  }
  if (l3 < kDroppedBelow) {
    l3 = 0;
    q3 = 0;
    h3 = 1e-5;
  }

  // 5. Frame, redistribution, span moments (m, kN).
  StairFrame frame;
  frame.l1 = l1 / 1000;
  frame.l2 = l2 / 1000;
  frame.l3 = l3 / 1000;
  frame.h1 = h1 / 1000;
  frame.h2 = h2 / 1000;
  frame.h3 = h3 / 1000;
  frame.H = H / 1000;
  frame.q1 = q1;
  frame.q2 = q2;
  frame.q3 = q3;
  frame.supports = in.supports;
  const louti::StairFrameForces forces = louti::analyse_stair_frame(frame);
  if (!forces.solved) {
    r.refuse(data_error());
    return r;
  }
  louti::StairResults& v = r.values;
  v.q1 = q1;
  v.q2 = q2;
  v.q3 = q3;
  v.R = forces.R;
  v.Rh = forces.Rh;
  v.Member_M = louti::design_moments(frame, forces, r.beta);
  bool finite = design::all_finite({q1, q2, q3, v.Rh}) && design::all_finite(v.R);
  for (const auto& row : v.Member_M) finite = finite && design::all_finite(row);
  if (!finite) {
    r.refuse(data_error());
    return r;
  }

  // 6. Report.
  r.accept(louti::Rresult(in, v));
  return r;
}

}  // namespace kov::stair
