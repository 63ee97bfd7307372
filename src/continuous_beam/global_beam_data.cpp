/*
 * Turns the global record's list positions into item texts and numbers, builds the material values
 * the design reads, parses the typed span count and keeps the two check boxes interlocked. Each
 * text accessor clamps its position into its table before reading, and beam_materials takes its
 * steel, spacing and crack-width numbers from the same texts the dialog shows.
 */
#include "continuous_beam/global_beam_data.h"

#include <algorithm>
#include <cmath>

#include "platform/number_parse.h"

namespace kov::continuous_beam {

namespace {

template <std::size_t N>
std::string_view item(const std::array<std::string_view, N>& items, std::int16_t position) {
  // A position of -1 reads item 0 and a position of 99 reads the last item, so a damaged record
  // still yields a listed text.
  const auto i = std::clamp<int>(position, 0, static_cast<int>(N) - 1);
  return items[static_cast<std::size_t>(i)];
}

// Reads the number the text begins with, so "310" gives 310.0f.
float item_number(std::string_view text) { return static_cast<float>(leading_number(text)); }

}  // namespace

std::string_view concrete_text(const Global_Beam_Data& g) { return item(kConcreteItems, g.List_fc); }
std::string_view fy_text(const Global_Beam_Data& g) { return item(kFyItems, g.List_fy); }
std::string_view fyv_text(const Global_Beam_Data& g) { return item(kFyvItems, g.List_fyv); }
std::string_view stirrup_spacing_text(const Global_Beam_Data& g) {
  return item(kStirrupSpacingItems, g.List_S);
}
std::string_view unit_weight_text(const Global_Beam_Data& g) { return item(kUnitWeightItems, g.List_GR); }
std::string_view dead_factor_text(const Global_Beam_Data& g) { return item(kDeadFactorItems, g.List_RD); }
std::string_view live_factor_text(const Global_Beam_Data& g) { return item(kLiveFactorItems, g.List_RL); }
std::string_view jr_factor_text(const Global_Beam_Data& g) { return item(kJrFactorItems, g.List_Jr); }
std::string_view mr_factor_text(const Global_Beam_Data& g) { return item(kMRFactorItems, g.List_MR); }
std::string_view wmax_text(const Global_Beam_Data& g) { return item(kWmaxItems, g.List_Wmax); }

float concrete_grade(const Global_Beam_Data& g) {
  const auto position = std::clamp<int>(g.List_fc, 0, static_cast<int>(kConcreteItems.size()) - 1);
  return concrete_grade_number(20, position);
}

BeamMaterials beam_materials(const Global_Beam_Data& g) {
  BeamMaterials m;
  m.grade = concrete_grade(g);
  m.concrete = Concrete_Strength(m.grade);
  m.fy = item_number(fy_text(g));
  m.fyv = item_number(fyv_text(g));
  m.stirrup_s = item_number(stirrup_spacing_text(g));
  m.wmax = item_number(wmax_text(g));
  return m;
}

std::optional<std::int16_t> span_count_from_text(std::string_view text) {
  if (!reads_as_number(text)) return std::nullopt;
  const double value = leading_number(text);
  // The range test is negated so that a value failing every comparison is refused as well; 0.5 and
  // 20.5 are refused, 20 is accepted.
  if (!(value >= 1.0 && value <= static_cast<double>(kMaxSpans))) return std::nullopt;
  // Only the whole part is kept, so 19.99 gives 19.
  return static_cast<std::int16_t>(std::floor(value));
}

design::Message span_count_message() {
  return {"本程序只能计算1--20跨连续梁,请重新输入!", "", design::kPlainMessage};
}

void set_strength_check(Global_Beam_Data& g, bool on) {
  g.Check1 = on;
  // Switching the strength design on leaves civil defence and the crack check as they are.
  if (!on) {
    g.civil_defence = false;
    g.Check2 = true;
  }
}

void set_crack_check(Global_Beam_Data& g, bool on) {
  g.Check2 = on;
  if (!on) g.Check1 = true;
}

}  // namespace kov::continuous_beam
