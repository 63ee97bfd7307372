/*
 * Runs one rectangular slab: refusals first, then rect_slab_prepare, the strength pass (moments,
 * then Slab_As), the crack pass (moments, then Slab_Crack) and the report. All steps share one
 * SlabState: prepare stores the spans, Bound_Code and concrete values that both passes read. A
 * finiteness check follows each step, so no later step reads a value that is not finite.
 */
#include "slab/slab_rect_analysis.h"

#include "slab/slab_shapes.h"

#include <cmath>

#include "design/concrete_strength.h"
#include "design/finite.h"
#include "platform/number_parse.h"
#include "slab/slab_box_rules.h"
#include "slab/slab_coefficients.h"
#include "slab/slab_crack_width.h"
#include "slab/slab_edge_codes.h"
#include "slab/slab_plastic.h"
#include "slab/slab_poisson.h"
#include "slab/slab_reinforcement.h"
#include "slab/slab_report.h"

namespace kov::slab {

namespace {

constexpr double kMinSpan = 100.0;  // mm

// With equal spans this returns Slab_Lx; Slab_Ly is widened from single precision.
double shorter_span(const SlabState& s) { return s.Slab_Ly < s.Slab_Lx ? double{s.Slab_Ly} : s.Slab_Lx; }

bool all_finite(const SlabPositions& p) { return design::all_finite(p.value); }

SlabOutcome numeric_failure() { return slab_refusal(SlabEnd::NumericFailure, slab_data_error()); }

}  // namespace

double rect_reference_span(const SlabState& s) {
  // A null entry means the code is not covered, so the shorter span is used instead.
  const auto entry = edge_code_entry(s.Bound_Code);
  if (!entry) return shorter_span(s);
  return reference_span_length(entry->span, s.Slab_Lx, s.Slab_Ly);
}

double rect_slab_prepare(const SlabInput& in, SlabState& s) {
  const double r = kov::leading_number(in.slab_r);
  s.Poisson_v = 0.1667f;
  // Example: "3.6" gives 3600 mm, and "0.05" gives 50 mm, which is raised to 100 mm.
  s.Slab_Lx = kov::leading_number(in.slab_length) * 1000.0;
  if (s.Slab_Lx < kMinSpan) s.Slab_Lx = kMinSpan;
  s.Slab_Ly = static_cast<float>(kov::leading_number(in.slab_width) * 1000.0);
  if (s.Slab_Ly < kMinSpan) s.Slab_Ly = static_cast<float>(kMinSpan);
  s.Slab_Thick = kov::leading_number(in.slab_h);
  s.concrete = kov::Concrete_Strength(kov::concrete_grade_number(15, in.slab_fc));
  s.Bound_Code = boundary_code(in);
  return r;
}

void rect_strength_moments(const SlabInput& in, SlabState& s, double r) {
  s.Load_q = kov::leading_number(in.slab_qs);
  // The plastic branch returns early, so the strength pass never computes the elastic Coef.
  if (in.dan_su == 1) {
    Pl_facter(in, s);
    const double l = shorter_span(s);
    for (int i = 1; i <= 6; ++i) {
      // Example: q = 10, coefficient 0.0417 and l = 4000 mm give 10 x 0.0417 x 16e6 / 1e6 = 6.67
      // kN*m per metre.
      s.M_q(i) = static_cast<float>(s.Load_q * s.Coef_Pl(i) * l * l / 1e6);
    }
    s.M_q(1) = static_cast<float>(r * s.M_q(1));
    s.M_q(2) = static_cast<float>(r * s.M_q(2));
    return;
  }
  rect_elastic_coefficients(s);
  const double l = rect_reference_span(s);
  for (int i = 1; i <= 6; ++i) {
    s.M_q(i) = static_cast<float>(s.Load_q * s.Coef(i) * l * l / 1e6);
  }
  correct_mid_span_moments(s.M_q, s.Poisson_v, r);
}

void rect_crack_moments(const SlabInput& in, SlabState& s) {
  s.Load_qk = static_cast<float>(kov::leading_number(in.slab_qk));
  rect_elastic_coefficients(s);
  const double l = rect_reference_span(s);
  for (int i = 1; i <= 6; ++i) {
    // The product is rounded to single precision before l^2 is applied, so results differ from an
    // all-double computation in the last digits.
    const float qk_coef = s.Load_qk * s.Coef(i);  // taken to single precision
    s.M_qk(i) = static_cast<float>(qk_coef * l * l / 1e6);
  }
  correct_mid_span_moments(s.M_qk, s.Poisson_v);
}

SlabOutcome Rect_Slab(const SlabInput& in, SlabState& s) {
  bool box = false;
  // The flag tells a refused box apart from a list choice out of range, which picks the SlabEnd.
  if (auto refusal = slab_input_refusal(in, Shape_Rectangle, &box)) {
    return slab_refusal(box ? SlabEnd::BoxRefused : SlabEnd::ChoiceRefused, std::move(*refusal));
  }
  return run_rect_slab(in, s);
}

SlabOutcome run_rect_slab(const SlabInput& in, SlabState& s) {
  // The code is taken from the input, not from s.Bound_Code, because prepare has not run yet. Each
  // refusal up to the finiteness check returns before the state is written.
  const int code = boundary_code(in);
  if (!is_covered_edge_code(code)) {
    return slab_refusal(SlabEnd::CodeNotCovered,
                        design::Message{kSlabNotCoveredMessage, kSlabTitle, design::kPlainMessage});
  }
  if (in.dan_su == 1 && !has_no_free_edge(code)) {
    return slab_refusal(SlabEnd::PlasticWithFreeEdge, slab_data_error());
  }
  if (const SlabEnd dims = check_slab_dimensions(in); dims != SlabEnd::Calculated) {
    return slab_refusal(dims, slab_data_error());
  }
  if (!slab_numbers_finite(in)) return numeric_failure();

  const double r = rect_slab_prepare(in, s);
  if (runs_strength(in)) {
    rect_strength_moments(in, s, r);
    const bool plastic = in.dan_su == 1;
    // The coefficient array checked follows the method, because only that one was filled in this
    // pass.
    if (!all_finite(s.M_q) || !all_finite(plastic ? s.Coef_Pl : s.Coef)) return numeric_failure();
    Slab_As(in, s);
    if (!all_finite(s.As_q)) return numeric_failure();
  }
  bool limit_not_met = false;
  if (runs_crack(in)) {
    rect_crack_moments(in, s);
    if (!all_finite(s.M_qk) || !all_finite(s.Coef)) return numeric_failure();
    // Only the limit flag of Slab_Crack's result is kept; the areas and stresses it stores are
    // checked next.
    limit_not_met = Slab_Crack(in, s).limit_not_met();
    if (!all_finite(s.As_w) || !all_finite(s.Sigma_ss)) return numeric_failure();
  }
  return slab_calculated(Rect_Result(in, s), limit_not_met);
}

}  // namespace kov::slab
