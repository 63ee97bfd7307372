/*
 * Reads the rectangular layouts' data from the foundation tables: one row of parameters per
 * layout, the pile offsets as all rows keyed by the layout, and from the parameters the smallest
 * pile spacing.
 */
#include "foundation/rect_layout.h"

#include <algorithm>
#include <cmath>

#include <kov_tables_foundation.h>

namespace kov::foundation {
namespace {

enum LayoutColumn {
  kPosition, kN, kP, kQ, kAlphaB, kAlphaL, kS2B, kS2L, kNb, kNl, kSminB, kSminL, kSminDiag
};

}  // namespace

std::optional<RectLayout> rect_layout(PileLayout layout) {
  const tables::Table& t = tables::foundation::rect_layout;
  for (std::size_t r = 0; r < t.rows; ++r) {
    // The first row matching the layout is returned; with none the result is std::nullopt.
    if (t.at(r, kPosition) != static_cast<double>(layout)) continue;
    RectLayout out;
    out.n = static_cast<std::int16_t>(t.at(r, kN));
    out.p = static_cast<int>(t.at(r, kP));
    out.q = static_cast<int>(t.at(r, kQ));
    out.alpha_b = static_cast<float>(t.at(r, kAlphaB));
    out.alpha_l = static_cast<float>(t.at(r, kAlphaL));
    out.s2_b = t.at(r, kS2B);
    out.s2_l = t.at(r, kS2L);
    out.nb = static_cast<std::int16_t>(t.at(r, kNb));
    out.nl = static_cast<std::int16_t>(t.at(r, kNl));
    out.smin_b = t.at(r, kSminB);
    out.smin_l = t.at(r, kSminL);
    out.smin_diag = t.at(r, kSminDiag);
    return out;
  }
  return std::nullopt;
}

std::vector<PileOffset> rect_pile_offsets(PileLayout layout) {
  const tables::Table& t = tables::foundation::rect_pile_offsets;
  std::vector<PileOffset> out;
  for (std::size_t r = 0; r < t.rows; ++r) {
    // Offsets keep the table's row order; a layout without rows gets an empty list.
    if (t.at(r, 0) == static_cast<double>(layout)) out.push_back({t.at(r, 1), t.at(r, 2)});
  }
  return out;
}

double rect_smallest_spacing(const RectLayout& r, double s_b, double s_l) {
  double s = r.smin_b * s_b;
  // A zero multiplier for the along or diagonal spacing means that spacing is left out; the across
  // term always counts. Example smin_b = smin_l = smin_diag = 1, s_b = 1.5, s_l = 2: min(1.5, 2,
  // 2.5) = 1.5.
  if (r.smin_l > 0) s = std::min(s, r.smin_l * s_l);
  if (r.smin_diag > 0) s = std::min(s, r.smin_diag * std::sqrt(s_b * s_b + s_l * s_l));
  return s;
}

}  // namespace kov::foundation
