/*
 * Holds the model's load accessors and the steps that keep its data consistent: Apply_Global_Data
 * turns the global choices into numbers and resets unused spans, Judge_Jiont_TF and
 * normalise_support_widths tidy joint data before drawing, and model_choices_valid checks that
 * list choices, support types and load codes are in range. Span numbers passed to loads start at 1
 * and are mapped to slot i - 1.
 */
#include "continuous_beam/continuous_beam_model.h"

#include <algorithm>
#include <cmath>

#include "design/list_choice.h"
#include "platform/number_parse.h"

namespace kov::continuous_beam {

SpanLoads& ContinuousBeamModel::loads(LoadFamily f, int i) {
  // Any family other than Dead or Live selects Ren_Load; at() throws std::out_of_range for an i
  // outside the family's size.
  auto& family = f == LoadFamily::Dead ? Dead_Load : f == LoadFamily::Live ? Live_Load : Ren_Load;
  return family.at(static_cast<std::size_t>(i - 1));
}

const SpanLoads& ContinuousBeamModel::loads(LoadFamily f, int i) const {
  const auto& family =
      f == LoadFamily::Dead ? Dead_Load : f == LoadFamily::Live ? Live_Load : Ren_Load;
  return family.at(static_cast<std::size_t>(i - 1));
}

std::string window_caption(const std::string& project_name) {
  return "连续梁设计  (工程名称:" + project_name + ")";
}

void Apply_Global_Data(ContinuousBeamModel& m) {
  const Global_Beam_Data& g = m.global;
  // Each value is read from the text of its chosen list entry and narrowed to float.
  auto number = [](std::string_view text) { return static_cast<float>(leading_number(text)); };
  m.fc = concrete_grade(g);
  m.fy = number(fy_text(g));
  m.fyv = number(fyv_text(g));
  m.Stirrup_S = number(stirrup_spacing_text(g));
  m.Dead_Factor = number(dead_factor_text(g));
  m.Live_Factor = number(live_factor_text(g));
  m.MR_Factor = number(mr_factor_text(g));
  m.Jr_Factor = number(jr_factor_text(g));
  m.Unit_Weight = number(unit_weight_text(g));
  // The clamp makes a zero or negative count one span and caps larger counts at kMaxSpans.
  m.Span_N = std::clamp<std::int16_t>(g.span_count, 1, kMaxSpans);

  // Every joint's coefficient is reset to 1, joints beyond Span_N included.
  for (auto& j : m.joints) j.TF_Coef = 1.0f;

  // Spans beyond Span_N lose all their loads and return to a level, straight 8 m span.
  for (int i = m.Span_N + 1; i <= kMaxSpans; ++i) {
    m.loads(LoadFamily::Dead, i).n = 0;
    m.loads(LoadFamily::Live, i).n = 0;
    m.loads(LoadFamily::Ren, i).n = 0;
    Span_Data& s = m.span(i);
    s.Lx = 8.0f;
    s.Ly = 0.0f;
    s.Arc_f = 0.0f;
  }
  if (!g.civil_defence) {
    // Without civil-defence design the Ren loads of the used spans are dropped too.
    for (int i = 1; i <= m.Span_N; ++i) m.loads(LoadFamily::Ren, i).n = 0;
  }
  m.joint(m.Span_N + 1).Support_Width = 0.0f;
  mark_edited(m);
}

void Judge_Jiont_TF(ContinuousBeamModel& m) {
  const int last = m.Span_N + 1;
  // Only fixed end supports keep a coefficient other than 1; an interior joint loses its
  // coefficient where Hinge is 1.
  if (m.joint(1).Support_Type != kFixed) m.joint(1).TF_Coef = 1.0f;
  if (m.joint(last).Support_Type != kFixed) m.joint(last).TF_Coef = 1.0f;
  for (int j = 2; j <= m.Span_N; ++j) {
    if (m.joint(j).Hinge == 1) m.joint(j).TF_Coef = 1.0f;
  }
}

bool model_choices_valid(const ContinuousBeamModel& m) {
  using design::in_list;
  const Global_Beam_Data& g = m.global;
  if (!in_list(kConcreteItems, g.List_fc) || !in_list(kFyItems, g.List_fy) || !in_list(kFyvItems, g.List_fyv) ||
      !in_list(kStirrupSpacingItems, g.List_S) || !in_list(kUnitWeightItems, g.List_GR) ||
      !in_list(kDeadFactorItems, g.List_RD) || !in_list(kLiveFactorItems, g.List_RL) ||
      !in_list(kJrFactorItems, g.List_Jr) || !in_list(kMRFactorItems, g.List_MR) ||
      !in_list(kWmaxItems, g.List_Wmax)) {
    return false;
  }
  // Span_N is capped at kMaxSpans before it bounds the loops; joints run one past the spans.
  const int spans = std::min<int>(m.Span_N, kMaxSpans);
  for (int j = 1; j <= spans + 1; ++j) {
    const Jiont_Data& d = m.joint(j);
    if (d.Support_Type < kPinned || d.Support_Type > kFreeJoint) return false;
  }
  for (int i = 1; i <= spans; ++i) {
    for (LoadFamily f : {LoadFamily::Dead, LoadFamily::Live, LoadFamily::Ren}) {
      // Ren loads are checked only with civil-defence design, the case in which Apply_Global_Data
      // keeps them.
      if (f == LoadFamily::Ren && !g.civil_defence) continue;
      const SpanLoads& loads = m.loads(f, i);
      if (loads.n < 0 || loads.n > kMaxLoadsPerSpan) return false;
      for (int k = 0; k < loads.n; ++k) {
        const Beam_Load& l = loads.load[static_cast<std::size_t>(k)];
        // Only load codes 1 to 7 pass.
        if (l.Code < 1 || l.Code > 7) return false;
      }
    }
  }
  return true;
}

void normalise_support_widths(ContinuousBeamModel& m) {
  constexpr float tol = 0.01f;  // m
  // Only interior joints 2..Span_N are looked at, each from the spans on its two sides; a single
  // span changes nothing.
  for (int i = 1; i <= m.Span_N - 1; ++i) {
    const Span_Data& l = m.span(i);
    const Span_Data& r = m.span(i + 1);
    // A rise over 0.01 m on either side clears the joint, as does a side with both Lx and Ly over
    // 0.01 m.
    const bool arch = std::fabs(l.Arc_f) + std::fabs(r.Arc_f) > tol;
    const bool left_inclined = std::fabs(l.Lx) > tol && std::fabs(l.Ly) > tol;
    const bool right_inclined = std::fabs(r.Lx) > tol && std::fabs(r.Ly) > tol;
    // Example: a level 8 m span followed by a vertical 3 m one clears the joint through
    // level_then_sloping, and a vertical span followed by a level one through vertical_then_not;
    // two level spans keep the width.
    const bool vertical_then_not = std::fabs(l.Lx) <= tol && std::fabs(r.Lx) > tol;
    const bool level_then_sloping = std::fabs(l.Ly) <= tol && std::fabs(r.Ly) > tol;
    if (arch || left_inclined || right_inclined || vertical_then_not || level_then_sloping) {
      m.joint(i + 1).Support_Width = 0.0f;
    }
  }
}

}  // namespace kov::continuous_beam
