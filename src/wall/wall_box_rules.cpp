/*
 * Builds the validation rules of the wall dialog's ten value boxes once, from the range table and
 * the message texts. It uses them to check a whole WallData before a calculation. wall_rule looks
 * a box up by name, and value_refusal applies a rule to a number, optionally with a raised upper
 * end. wall_input_refusal walks the counts, list positions, level texts, each storey and layer up
 * to the counts, and the crack-width limit, returning the first refusal it finds.
 */
#include "wall/wall_box_rules.h"

#include <array>
#include <stdexcept>
#include <string>

#include <kov_tables_wall.h>

#include "design/list_choice.h"
#include "platform/number_parse.h"
#include "wall/wall_box_texts.h"

namespace kov::wall {
namespace {

using design::BoxRule;

// Units by box, in the order of kWallBoxNames; index i here, in the texts and in the table's row i
// must describe the same box.
constexpr std::array<std::string_view, 10> kUnits = {"m", "m", "kN/m^2", "m", "mm", "kN/m^2", "m", "kN/m^3",
                                                     "kN/m^2", "degree"};

// A refused text stays as typed; the leave handler returns the focus.
constexpr design::BoxBehaviour kWallBoxBehaviour{.check_on_enter = true,
                                                 .put_back_on_enter = false,
                                                 .put_back_on_leave = false,
                                                 .update_on_leave = true,
                                                 .focus_back = true};

std::array<BoxRule, 10> build_rules() {
  const auto& t = tables::wall::wall_box_ranges;
  // A row count that differs from the names would pair ranges with the wrong messages, so building
  // the rules throws instead.
  if (t.rows != kWallBoxNames.size()) throw std::logic_error("wall box table and texts differ");
  std::array<BoxRule, 10> rules{};
  for (std::size_t i = 0; i < rules.size(); ++i) {
    // Columns 1 and 2 of row i give the box's range.
    rules[i] = BoxRule{kWallBoxNames[i], t.at(i, 1), t.at(i, 2), kWallBoxMessages[i], kWallTitle,
                       kUnits[i], design::kPlainMessage, kWallBoxBehaviour};
  }
  return rules;
}

std::optional<design::Message> value_refusal(std::string_view box, double v, double hi_override = 0) {
  BoxRule rule = wall_rule(box);
  // A positive override replaces only the upper end; 0 keeps the box's own range.
  if (hi_override > 0) rule.hi = hi_override;
  return design::refusal_of_value(rule, v);
}

design::Message data_error() { return {kDataErrorMessage, kWallTitle, design::kPlainMessage}; }

}  // namespace

design::RuleTable wall_box_rules() {
  // Built on the first call and shared afterwards; a table mismatch throws from that first call.
  static const std::array<BoxRule, 10> rules = build_rules();
  return rules;
}

const design::BoxRule& wall_rule(std::string_view name) {
  const BoxRule* r = design::find_rule(wall_box_rules(), name);
  // An unknown box name throws logic_error instead of producing a refusal message.
  if (r == nullptr) throw std::logic_error("no wall box rule " + std::string(name));
  return *r;
}

std::optional<design::Message> wall_input_refusal(const WallData& w) {
  // The counts are checked first because the loops below index the ten-element storey and layer
  // arrays up to them.
  if (w.Ceng_N < 1 || w.Ceng_N > kMaxStoreys || w.Clay_N < 1 || w.Clay_N > kMaxLayers) return data_error();
  // The option lists' positions index their factor tables, and the grade and
  // steel texts are printed in the result file: each must be an item of its
  // list before anything reads it.
  using design::in_list;
  using design::is_item;
  if (!in_list(kWaterFactorItems, w.water_factor_position) || !in_list(kEarthFactorItems, w.earth_factor_position) ||
      !in_list(kEarthKindItems, w.earth_kind_position) || !in_list(kTopSupportItems, w.top_support) ||
      !is_item(kGradeItems, w.grade_text) || !is_item(kSteelItems, w.steel_text)) {
    return data_error();
  }
  if (auto m = design::refusal_of(wall_rule("Wall_clay_height"), w.ground_text)) return m;
  if (auto m = design::refusal_of(wall_rule("Wall_water_height"), w.water_text)) return m;
  if (auto m = design::refusal_of(wall_rule("Wall_p"), w.surcharge_text)) return m;
  // Only storeys within the count are checked; values kept beyond it are ignored.
  for (std::size_t i = 0; i < static_cast<std::size_t>(w.Ceng_N); ++i) {
    if (auto m = value_refusal("Wall_Height", static_cast<double>(w.Ceng_H[i]))) return m;
    if (auto m = value_refusal("Wall_Thickness", static_cast<double>(w.Ceng_T[i]))) return m;
    if (auto m = value_refusal("Wall_ren", static_cast<double>(w.Ceng_Ren[i]))) return m;
    const double fc = static_cast<double>(w.Ceng_fc[i]);
    const double fy = static_cast<double>(w.Ceng_fy[i]);
    // Grade and steel have no box rule, so their ranges are fixed here and report the data error.
    if (!(fc >= 20 && fc <= 60) || !(fy >= 210 && fy <= 360)) return data_error();
  }
  for (std::size_t k = 0; k < static_cast<std::size_t>(w.Clay_N); ++k) {
    const bool last = k + 1 == static_cast<std::size_t>(w.Clay_N);
    // Only the last layer may reach kLastLayerMaxHeight, since OK may have lengthened it down to
    // the floor.
    if (auto m = value_refusal("C_Height", static_cast<double>(w.Clay_H[k]), last ? kLastLayerMaxHeight : 0)) {
      return m;
    }
    if (auto m = value_refusal("C_r", static_cast<double>(w.Clay_r[k]))) return m;
    if (auto m = value_refusal("C_c", static_cast<double>(w.Clay_c[k]))) return m;
    if (auto m = value_refusal("C_fai", static_cast<double>(w.Clay_fai[k]))) return m;
  }
  const double wlim = leading_number(w.crack_width_text);
  // The text must read as a number, and its leading number must lie in range; 0.1 and 0.4
  // themselves pass.
  if (!reads_as_number(w.crack_width_text) || !(wlim >= 0.1 && wlim <= 0.4)) {
    return design::Message{kCrackWidthMessage, kWallTitle, design::kPlainMessage};
  }
  return std::nullopt;
}

}  // namespace kov::wall
