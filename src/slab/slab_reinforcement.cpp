/*
 * Sizes the flexural steel of the six slab sections. design_strength_reinforcement works only on
 * its input struct, and Slab_As gathers that input from the boxes and SlabState, then writes the
 * areas and the factored strengths back into the state for the crack pass and the report.
 */
#include "slab/slab_reinforcement.h"

#include <cmath>

#include "platform/number_parse.h"

namespace kov::slab {
namespace {

constexpr double kStripWidth = 1000.0;       // mm
constexpr double kOuterLayerAllowance = 6.0;   // mm from cover to effective depth
constexpr double kInnerLayerAllowance = 18.0;  // mm, bars laid over the outer layer
constexpr double kMinEffectiveDepth = 10.0;    // mm
constexpr double kAlphaSLimit = 0.499;
constexpr float kSmallestMoment = 0.01f;       // kN*m per metre

// Example: h = 120 and c = 15 give 99 mm for the outer layer and 87 mm for the inner one. h = 30
// and c = 15 give -3 for the inner layer, which is raised to 10.
double effective_depth(double h, double c, double allowance) {
  const double h0 = h - c - allowance;
  return h0 < kMinEffectiveDepth ? kMinEffectiveDepth : h0;
}

}  // namespace

StrengthDesignResult design_strength_reinforcement(const StrengthDesignInput& in) {
  StrengthDesignResult out;
  out.Cover_c = static_cast<float>(in.cover_mm);
  out.Slab_Thick = in.thickness_mm;
  out.fy = static_cast<float>(in.fy);
  out.fcm = in.fcm;
  const double h = out.Slab_Thick;
  const double c = out.Cover_c;

  std::array<double, 6> h0{};
  h0.fill(effective_depth(h, c, kOuterLayerAllowance));
  // The mid-span direction with the smaller moment lies in the inner layer;
  // with equal moments the Y bars (position 2) do.
  if (std::fabs(in.M_q[1]) > std::fabs(in.M_q[0])) {
    // The Y moment is larger, so the X bars take the inner layer.
    h0[0] = effective_depth(h, c, kInnerLayerAllowance);
  } else {
    h0[1] = effective_depth(h, c, kInnerLayerAllowance);
  }

  // The factors are applied before the loop, so every section is sized with the factored
  // strengths.
  if (in.civil_defence) {
    out.fcm = civil_defence_fcm(out.fcm);
    out.fy = civil_defence_fy(out.fy);
  }

  for (std::size_t i = 0; i < 6; ++i) {
    const float moment = std::fabs(in.M_q[i]);
    // A skipped section keeps the value-initialised area 0.
    if (moment < kSmallestMoment) continue;
    const double M = moment;
    // Example: M = 10, fcm = 11 and h0 = 99 give alpha_s = 0.0928 and gamma_s = 0.951. With fy =
    // 310 this gives As of about 343 mm^2 per metre.
    const double alpha_s = M * 1e6 / (out.fcm * kStripWidth * h0[i] * h0[i]);
    if (alpha_s > kAlphaSLimit) {
      out.As_q[i] = As_too_small;
      continue;
    }
    const double gamma_s = (1.0 + std::sqrt(1.0 - 2.0 * alpha_s)) / 2.0;
    out.As_q[i] = static_cast<float>(M * 1e6 / (gamma_s * out.fy * h0[i]));
  }
  return out;
}

void Slab_As(const SlabInput& in, SlabState& state) {
  StrengthDesignInput design;
  design.cover_mm = leading_number(in.slab_c);
  design.thickness_mm = leading_number(in.slab_h);
  design.fy = leading_number(in.slab_fy);
  design.civil_defence = in.Ren_Fang == 1;
  design.fcm = state.concrete.fcm;
  design.M_q = state.M_q.value;
  const StrengthDesignResult out = design_strength_reinforcement(design);
  // Later steps and the report read the factored fcm and fy stored here.
  state.As_q.value = out.As_q;
  state.concrete.fcm = out.fcm;
  state.fy = out.fy;
  state.Cover_c = out.Cover_c;
  state.Slab_Thick = out.Slab_Thick;
}

}  // namespace kov::slab
