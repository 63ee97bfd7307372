#include "stair/spiral_box_rules.h"

#include <array>
#include <stdexcept>
#include <string>

#include <kov_tables_stair.h>

#include "stair/spiral_box_texts.h"

namespace kov::stair {
namespace {

using design::BoxBehaviour;
using design::BoxRule;

constexpr std::size_t kBoxes = kSpiralBoxNames.size();

constexpr std::string_view kCoverTitle = "保护层厚度输入";

// Units of the boxes, in the order of the box table.
constexpr std::array<std::string_view, kBoxes> kUnits = {
    "mm", "mm", "mm", "mm", "mm", "mm", "mm", "mm", "mm", "mm", "mm", "degree", "mm", "degree", "degree",
    "kN/m^2", "mm"};

// Most boxes put a refused text back before its message is shown.
constexpr BoxBehaviour kPutBackFirst{.put_back_before_message = true};
// The length of AB puts a refused text back after its message.
constexpr BoxBehaviour kPutBackAfter{};
// Leaving the box neither keeps an accepted text nor puts back a refused one
// (the length and the rise of CD); Enter puts back before the message.
constexpr BoxBehaviour kLeaveKeepsText{.put_back_on_leave = false,
                                       .update_on_leave = false,
                                       .put_back_before_message = true};

BoxBehaviour behaviour_of(std::string_view name) {
  if (name == "TB_L1") return kPutBackAfter;
  if (name == "tb_L3" || name == "TB_HH2") return kLeaveKeepsText;
  return kPutBackFirst;
}

std::array<BoxRule, kBoxes> build_rules() {
  const auto& t = tables::stair::spiral_box_ranges;
  if (t.rows != kBoxes) throw std::logic_error("spiral stair box table and texts differ");
  std::array<BoxRule, kBoxes> rules{};
  for (std::size_t i = 0; i < kBoxes; ++i) {
    const std::string_view name = kSpiralBoxNames[i];
    rules[i] = BoxRule{name,
                       t.at(i, 1),
                       t.at(i, 2),
                       kSpiralBoxMessages[i],
                       name == "TB_c" ? kCoverTitle : kSpiralTitle,
                       kUnits[i],
                       design::kErrorMessage,
                       behaviour_of(name)};
  }
  return rules;
}

constexpr std::array kWindowRules = {
    SpiralBoxWindowRule{"TB_L1", true, false, true},
    SpiralBoxWindowRule{"tb_R1"},
    SpiralBoxWindowRule{"tb_L3"},
    SpiralBoxWindowRule{"tb_h1", true, true},
    SpiralBoxWindowRule{"tb_h2"},
    SpiralBoxWindowRule{"tb_h3", true, true},
    SpiralBoxWindowRule{"TB_HH1", true, true},
    SpiralBoxWindowRule{"Tb_H"},
    SpiralBoxWindowRule{"TB_HH2", true, true},
    SpiralBoxWindowRule{"tb_R2"},
    SpiralBoxWindowRule{"TB_b"},
    SpiralBoxWindowRule{"tb_alfa", false},
    SpiralBoxWindowRule{"tb_hh", false},
    SpiralBoxWindowRule{"TB_Beita", false},
    SpiralBoxWindowRule{"Tb_Beita2", false},
    SpiralBoxWindowRule{"TB_q1", false},
    SpiralBoxWindowRule{"TB_c", false},
};

}  // namespace

design::RuleTable spiral_box_rules() {
  static const std::array<BoxRule, kBoxes> rules = build_rules();
  return rules;
}

const design::BoxRule& spiral_rule(std::string_view name) { return design::rule_named(spiral_box_rules(), name); }

std::span<const SpiralBoxWindowRule> spiral_box_window_rules() { return kWindowRules; }

}  // namespace kov::stair
