/*
 * Applies editing commands to a ContinuousBeamModel. Each command first checks its index (joints
 * 1..Span_N+1, spans 1..Span_N) and its input. It refuses bad input by returning false or no
 * change, and otherwise applies the change and calls mark_edited. Support type, hinge, width and
 * span shape depend on each other: fixed and free joints carry no width, a hinge removes any width
 * and any fixed support, and arching or inclining a span clears the widths at both of its joints.
 */
#include "continuous_beam/beam_edits.h"

#include <cmath>
#include <string>

namespace kov::continuous_beam {

namespace {

// Joint i lies between spans i-1 and i, so only interior joints 2..Span_N have a span on each
// side.
bool is_joint(const ContinuousBeamModel& m, int j) { return j >= 1 && j <= m.Span_N + 1; }
bool is_interior_joint(const ContinuousBeamModel& m, int j) { return j >= 2 && j <= m.Span_N; }
bool is_span(const ContinuousBeamModel& m, int i) { return i >= 1 && i <= m.Span_N; }

}  // namespace

bool Change_Jiont_Ind(ContinuousBeamModel& m, int i, std::int16_t type) {
  // Only type values from kPinned to kFreeJoint are accepted.
  if (!is_joint(m, i) || type < kPinned || type > kFreeJoint) return false;
  Jiont_Data& j = m.joint(i);
  j.Support_Type = type;
  // A fixed joint loses both its width and its hinge; a free joint keeps its hinge. End joints
  // skip the link checks below.
  if (type == kFixed || type == kFreeJoint) {
    j.Support_Width = 0.0f;
    if (type == kFixed) j.Hinge = 0;
  } else if (is_interior_joint(m, i)) {
    const Span_Data& left = m.span(i - 1);
    const Span_Data& right = m.span(i);
    // A link along the line of the beam restrains nothing the beam does not
    // already carry: it becomes a free joint.
    const bool both_vertical = left.Lx < 0.1f && right.Lx < 0.1f;
    // The pair counts as level when the two |Ly| values together are under 0.1; for example 0.06
    // and 0.05 are not level.
    const bool both_level = std::fabs(left.Ly) + std::fabs(right.Ly) < 0.1f;
    if ((type == kVerticalLink && both_vertical) || (type == kHorizontalLink && both_level)) {
      j.Support_Type = kFreeJoint;
      j.Support_Width = 0.0f;
    }
  }
  mark_edited(m);
  return true;
}

bool toggle_redistribution(ContinuousBeamModel& m, int j) {
  if (!is_joint(m, j)) return false;
  Jiont_Data& joint = m.joint(j);
  // Toggles between the model's Jr_Factor and 1. A coefficient within 0.01 of Jr_Factor becomes 1,
  // and any other value becomes Jr_Factor. Judge_Jiont_TF then runs before mark_edited.
  joint.TF_Coef = std::fabs(joint.TF_Coef - m.Jr_Factor) < 0.01f ? 1.0f : m.Jr_Factor;
  Judge_Jiont_TF(m);
  mark_edited(m);
  return true;
}

bool toggle_hinge(ContinuousBeamModel& m, int j) {
  if (!is_interior_joint(m, j)) return false;
  Jiont_Data& joint = m.joint(j);
  if (joint.Hinge != 0) {
    joint.Hinge = 0;
  } else {
    joint.Hinge = 1;
    // A hinge turns a fixed support into a pinned one and drops any width; Change_Jiont_Width
    // refuses widths at hinged joints.
    if (joint.Support_Type == kFixed) joint.Support_Type = kPinned;
    if (joint.Support_Width > 0.0f) joint.Support_Width = 0.0f;
  }
  mark_edited(m);
  return true;
}

bool Change_Jiont_Width(ContinuousBeamModel& m, int i, float WW) {
  if (!is_interior_joint(m, i) || !std::isfinite(WW)) return false;
  // A width under 200 mm means no support width; the width command accepts
  // at most 5000 mm.
  if (WW < 200.0f) WW = 0.0f;
  // After the snap, 150 becomes 0 and goes on to the checks, while 6000 is refused.
  if (WW > 5000.0f) return false;
  const Span_Data& left = m.span(i - 1);
  const Span_Data& right = m.span(i);
  Jiont_Data& joint = m.joint(i);
  const bool straight = std::fabs(left.Arc_f) <= 0.01f && std::fabs(right.Arc_f) <= 0.01f;
  // The width (mm) is at most 500 times each adjacent projection (m): half a span.
  const float half_limit = WW / 500.0f;
  // A level pair allows pinned or vertical-link supports, and a vertical pair allows pinned or
  // horizontal-link supports. These checks apply to a width of 0 as well.
  const bool level_ok = std::fabs(left.Ly) < 0.01f && std::fabs(right.Ly) < 0.01f &&
                        half_limit <= left.Lx && half_limit <= right.Lx &&
                        (joint.Support_Type == kPinned || joint.Support_Type == kVerticalLink);
  const bool vertical_ok = std::fabs(left.Lx) < 0.01f && std::fabs(right.Lx) < 0.01f &&
                           half_limit <= left.Ly && half_limit <= right.Ly &&
                           (joint.Support_Type == kPinned || joint.Support_Type == kHorizontalLink);
  if (!straight || !(level_ok || vertical_ok) || joint.Hinge != 0) return false;
  joint.Support_Width = WW;
  mark_edited(m);
  return true;
}

bool Change_Beam_Length(ContinuousBeamModel& m, int i, const SpanGeometry& g) {
  if (!is_span(m, i)) return false;
  float Lx = g.Lx;
  float Ly = g.Ly;
  float f = 0.0f;
  // Code 0 ignores the rise, and codes 3 and above negate it, so those arches store a negative
  // Arc_f.
  if (g.Beam_Code > 0) f = g.Beam_Code >= 3 ? -g.rise : g.rise;
  // Ly may be negative, but Lx may not.
  if (!std::isfinite(Lx) || !std::isfinite(Ly) || !std::isfinite(f) || Lx < 0.0f) return false;
  // Projections under 0.1 snap to 0 before the chord test. Lx 0.3 and Ly 0.3 stay as they are,
  // give a chord of about 0.42 and are refused.
  if (std::fabs(Lx) < 0.1f) Lx = 0.0f;
  if (std::fabs(Ly) < 0.1f) Ly = 0.0f;
  if (std::fabs(f) < 0.000001f) f = 0.0f;

  const double chord = std::sqrt(static_cast<double>(Lx) * Lx + static_cast<double>(Ly) * Ly);
  if (chord < 0.5) return false;
  // A vertical span may not fold back onto a vertical neighbour.
  if (m.Span_N > 1) {
    for (int q : {i - 1, i + 1}) {
      if (!is_span(m, q)) continue;
      const Span_Data& n = m.span(q);
      // Two vertical neighbours must have Ly of the same sign. Ly 3 beside Ly -2 gives -6 and is
      // refused, and so does a zero Ly.
      if (Lx < 0.1f && n.Lx < 0.1f && !(static_cast<double>(Ly) * n.Ly > 0.0)) return false;
    }
  }
  Span_Data& s = m.span(i);
  s.Lx = Lx;
  s.Ly = Ly;
  s.Arc_f = f;
  const bool arched = std::fabs(f) >= 0.1f;
  const bool inclined = std::fabs(Lx) >= 0.1f && std::fabs(Ly) >= 0.1f;
  if (arched || inclined) {
    m.joint(i).Support_Width = 0.0f;
    m.joint(i + 1).Support_Width = 0.0f;
  }
  // A support width over half the chord is removed.
  for (int j : {i, i + 1}) {
    // The width in mm / 500 is compared with the chord in m. A width of 3000 gives 6, which is
    // over a chord of 5, so the width is cleared.
    if (static_cast<double>(m.joint(j).Support_Width) / 500.0 > chord) m.joint(j).Support_Width = 0.0f;
  }
  s.Arc_Hinge = 0.0f;
  // The arc hinge is always reset; only codes 2 and 4 with |f| of at least 0.2 set it again.
  if (std::fabs(f) >= 0.2f && (g.Beam_Code == 2 || g.Beam_Code == 4)) s.Arc_Hinge = 1.0f;
  mark_edited(m);
  return true;
}

bool change_section(ContinuousBeamModel& m, int s, float b, float h) {
  if (!is_span(m, s)) return false;
  // b and h are stored as given, with no range check.
  m.span(s).b = b;
  m.span(s).h = h;
  mark_edited(m);
  return true;
}

std::optional<design::Message> add_load(ContinuousBeamModel& m, int s, LoadFamily family,
                                        const Beam_Load& load) {
  if (!is_span(m, s)) return std::nullopt;
  SpanLoads& list = m.loads(family, s);
  // A full list is refused with a message that starts with the span number and whose wording
  // depends on the family. Nothing is stored.
  if (list.n >= kMaxLoadsPerSpan) {
    const char* tail =
        family == LoadFamily::Dead
            ? "跨梁已经加恒载20次，无法继续加载，请删除恒载，重新考虑加载方案"
        : family == LoadFamily::Live
            ? "跨梁已经加活载20次，无法继续加载，请删除活载，重新考虑加载方案"
            : "跨梁已经加人防荷载20次，无法继续加载，请删除人防荷载，重新考虑加载方案";
    return design::Message{"第 " + std::to_string(s) + tail, std::string(kDesignerTitle),
                           design::kPlainMessage};
  }
  // Each load is appended at index n, so loads keep the order in which they were added.
  list.load[static_cast<std::size_t>(list.n)] = load;
  ++list.n;
  mark_edited(m);
  return std::nullopt;
}

bool delete_loads(ContinuousBeamModel& m, int s, LoadFamily family) {
  if (!is_span(m, s)) return false;
  // Setting the count to zero empties the list; later adds overwrite the old entries.
  m.loads(family, s).n = 0;
  mark_edited(m);
  return true;
}

}  // namespace kov::continuous_beam
