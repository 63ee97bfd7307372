/*
 * Builds the water-tank designer's box rules at compile time, one rule for each row of
 * kTankRuleTexts and in the same order, and serves them either as the whole table or by box name.
 * Each rule takes its range, messages and titles from its text row, then adds a unit, the error
 * style and the keep-text behaviour.
 */
#include "wall/tank_box_rules.h"

#include <array>
#include <stdexcept>
#include <string>

#include "wall/tank_texts.h"

namespace kov::wall {
namespace {

using design::BoxRule;

constexpr design::BoxBehaviour kKeepText{.put_back_on_enter = false, .put_back_on_leave = false};

// Only the width, height and depth boxes are in metres; every other name, including an unknown
// one, gets "mm".
constexpr std::string_view unit_of(std::string_view name) {
  return name == "shuichi_H" || name == "shuichi_Hb" || name == "shuichi_LB" ? "m" : "mm";
}

constexpr BoxRule row(const TankRuleText& t) {
  BoxRule r{t.name, t.lo, t.hi, t.message, t.title, unit_of(t.name), design::kErrorMessage, kKeepText};
  r.leave_message = t.leave_message;
  r.leave_title = t.leave_title;
  return r;
}

constexpr std::array<BoxRule, kTankRuleTexts.size()> make_rules() {
  std::array<BoxRule, kTankRuleTexts.size()> out{};
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = row(kTankRuleTexts[i]);
  return out;
}

constexpr std::array kRules = make_rules();

}  // namespace

design::RuleTable tank_box_rules() { return kRules; }

// A null result from design::find_rule becomes a std::logic_error naming the box, so callers such
// as calculate_tank can use the returned reference without a check.
const design::BoxRule& tank_rule(std::string_view name) {
  const BoxRule* r = design::find_rule(kRules, name);
  if (r == nullptr) throw std::logic_error("no water-tank box rule " + std::string(name));
  return *r;
}

}  // namespace kov::wall
