/*
 * Keeps one table of range rules for the beam boxes and checks an input against the rows that its
 * shape and calculation type read. beam_box_refusal walks the table in order, picks the texts or
 * values that each row covers, and returns the first refusal. beam_box_rules and beam_rule expose
 * the same table to the window.
 */
#include "beam/beam_box_rules.h"

#include <array>
#include <stdexcept>
#include <string>

namespace kov::beam {
namespace {

using design::BoxRule;

// The cover keeps its default as its accepted value: a failed check always
// puts back "25".
constexpr design::BoxBehaviour kKeepDefault{.update_on_leave = false};

// Row order is check order. Only the Beam_C row carries kErrorMessage and kKeepDefault.
constexpr std::array kRules = {
    BoxRule{"Beam_b", 100, 2000, "梁截面宽度限制在100～2000mm范围内，请重新输入！", "梁截面输入", "mm"},
    BoxRule{"Beam_h", 100, 5000, "梁截面高度限制在100～5000，请重新输入！", "梁截面输入", "mm"},
    BoxRule{"Beam_As1", 0, 1000000, "受压钢筋面积限制在0～1.0e6mm^2范围内，请重新输入！",
            "受压钢筋面积输入", "mm^2"},
    BoxRule{"Beam_Ms", 0, 1000000, "梁的弯矩设计值限制在0～1e6kN*m范围内，请重新输入！", "弯矩输入", "kN*m"},
    BoxRule{"Beam_Mk", 0, 1000000, "梁的弯矩标准值限制在0～1e6kN*m范围内，请重新输入！", "弯矩输入", "kN*m"},
    BoxRule{"Beam_V", 0, 1000000, "梁的剪力限制在0～1e6kN范围内，请重新输入！", "剪力输入", "kN"},
    BoxRule{"Beam_T", 0, 1000000, "梁的扭矩限制在0～1e6kN*m范围内，请重新输入！", "扭矩输入", "kN*m"},
    BoxRule{"Beam_C", 20, 100, "保护层厚度限制在20～100mm范围内，请重新输入！", "保护层厚度输入", "mm",
            design::kErrorMessage, kKeepDefault},
};

// Checks each text in order and stops at the first refusal. An empty span gives no refusal.
std::optional<design::Message> first_refusal(const BoxRule& rule, std::span<const std::string> texts) {
  for (const std::string& t : texts) {
    if (auto m = design::refusal_of(rule, t)) return m;
  }
  return std::nullopt;
}

}  // namespace

std::optional<design::Message> beam_box_refusal(const BeamInput& in) {
  const bool circle = in.shape == BeamShape::Circle;
  // Width boxes: three for I (the web and both flanges), two for T, one for a rectangle or a
  // circle. A circle checks no height box.
  const std::size_t boxes = circle ? 1
                            : in.shape == BeamShape::ISection ? 3
                            : in.shape == BeamShape::TSection ? 2
                                                              : 1;
  // Strength types are every type except CrackWidth, and crack types every type except Strength,
  // so the combined type reads both groups.
  const bool strength = in.check != BeamCheck::CrackWidth;
  const bool crack = in.check != BeamCheck::Strength;
  const std::span<const std::string> widths(in.b.data(), boxes);
  const std::span<const std::string> heights(in.h.data(), circle ? 0 : boxes);
  for (const BoxRule& rule : kRules) {
    std::optional<design::Message> m;
    if (rule.name == "Beam_b") {
      m = first_refusal(rule, widths);
    } else if (rule.name == "Beam_h") {
      m = first_refusal(rule, heights);
    } else if (rule.name == "Beam_As1") {
      // As1 is checked as typed text; the loads and the cover are checked as values.
      if (strength) m = design::refusal_of(rule, in.As1);
    } else if (rule.name == "Beam_Ms") {
      if (strength) m = design::refusal_of_value(rule, in.M);
    } else if (rule.name == "Beam_Mk") {
      if (crack) m = design::refusal_of_value(rule, in.Mk);
    } else if (rule.name == "Beam_V") {
      if (strength) m = design::refusal_of_value(rule, in.V);
    } else if (rule.name == "Beam_T") {
      if (strength) m = design::refusal_of_value(rule, in.T);
    } else if (rule.name == "Beam_C") {
      m = design::refusal_of_value(rule, in.cover);
    } else {
      // Each row must have a branch here. A row added without one throws rather than going
      // unchecked.
      throw std::logic_error("beam box rule not read by the calculation: " + std::string(rule.name));
    }
    if (m) return m;
  }
  return std::nullopt;
}

design::RuleTable beam_box_rules() { return kRules; }

const design::BoxRule& beam_rule(std::string_view name) { return design::rule_named(kRules, name); }

}  // namespace kov::beam
