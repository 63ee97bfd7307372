/*
 * Holds the rule rows of the shallow-footing boxes and answers lookups on them by name.
 * footing_box_passes() applies the row's own test and then lets the five ledge and height boxes in
 * kZeroAlsoPasses hold exactly 0. footing_box_refusal() builds on that and returns the row's
 * message only when both tests refuse the text.
 */
#include "foundation/footing_box_rules.h"

#include <array>

#include "platform/number_parse.h"

namespace kov::foundation {
namespace {

using design::BoxRule;

// Neither Enter nor leaving the box restores the previous text.
constexpr design::BoxBehaviour kKeepTyped{.put_back_on_enter = false, .put_back_on_leave = false};

// A row gives the name, lower and upper bound, message, title, unit, message kind, put-back
// behaviour, a separate leaving message and the page index. The page index is 0 for the data boxes
// and 1 for the soil boxes, matching kFootingDataPage and kFootingSoilPage. Only Colum_V fills the
// separate leaving message. The soil rows use kPlainMessage, which is why they show no icon.
constexpr std::array kRules = {
    BoxRule{"l", 0.4, 20, "基础宽度L取值范围为0.4～20m，请重新输入！", "单柱承台设计", "m", design::kErrorMessage, kKeepTyped, {}, 0},
    BoxRule{"b", 0.4, 20, "基础长度b取值范围为0.4～20m，请重新输入！", "单柱承台设计", "m", design::kErrorMessage, kKeepTyped, {}, 0},
    BoxRule{"h", 0.2, 5, "基础高度取值范围为0.2～5m，请重新输入！", "单柱承台设计", "m", design::kErrorMessage, kKeepTyped, {}, 0},
    BoxRule{"L1", 0.2, 5, "第一阶宽度L1取值范围为0.2～5m，请重新输入！", "单柱承台设计", "m", design::kErrorMessage, kKeepTyped, {}, 0},
    BoxRule{"b1", 0.2, 5, "第一阶宽度b1取值范围为0.2～5m，请重新输入！", "单柱承台设计", "m", design::kErrorMessage, kKeepTyped, {}, 0},
    BoxRule{"h1", 0.2, 5, "第一阶高度取值范围为0.2～5m，请重新输入！", "单柱承台设计", "m", design::kErrorMessage, kKeepTyped, {}, 0},
    BoxRule{"L2", 0.2, 5, "第二阶宽度L1取值范围为0.2～5m，请重新输入！", "单柱承台设计", "m", design::kErrorMessage, kKeepTyped, {}, 0},
    BoxRule{"b2", 0.2, 5, "第二阶宽度b1取值范围为0.2～5m，请重新输入！", "单柱承台设计", "m", design::kErrorMessage, kKeepTyped, {}, 0},
    BoxRule{"h2", 0.2, 5, "第二阶高度取值范围为0.2～5m，请重新输入！", "单柱承台设计", "m", design::kErrorMessage, kKeepTyped, {}, 0},
    BoxRule{"Colum_h", 0.2, 10, "柱截面高度取值范围为0.2～10m，请重新输入！", "柱截面输入", "m", design::kErrorMessage, kKeepTyped, {}, 0},
    BoxRule{"Colum_a", 0.2, 10, "柱截面宽度取值范围为0.2～10m，请重新输入！", "柱截面输入", "m", design::kErrorMessage, kKeepTyped, {}, 0},
    BoxRule{"Colum_N", 50, 1000000, "柱底轴力取值范围为50～1e6kN，请重新输入！", "柱轴力输入", "kN", design::kErrorMessage, kKeepTyped, {}, 0},
    BoxRule{"Colum_M", -1000000, 1000000, "柱底弯矩取值范围为-1e6～1e6kN*m，请重新输入！", "柱弯矩输入", "kN*m", design::kErrorMessage, kKeepTyped, {}, 0},
    BoxRule{"Colum_V", -1000000, 1000000, "柱底剪力取值范围为-1e60～1e6kN，请重新输入！", "柱底剪力输入", "kN", design::kErrorMessage, kKeepTyped, "柱底剪力取值范围为-1e6～1e6kN*m，请重新输入！", 0},
    BoxRule{"Beam_C", 35, 100, "保护层厚度取值范围为35～100mm，请重新输入！", "保护层厚度输入", "mm", design::kErrorMessage, kKeepTyped, {}, 0},
    BoxRule{"R", 50, 10000, "承载力设计值取值范围为50～10000kN/m^2，请重新输入！", "单柱承台设计", "kN/m^2", design::kErrorMessage, kKeepTyped, {}, 0},
    BoxRule{"Txt_Fk", 5, 3000, "土的承载力标准值取值范围为5~3000kN/m^2,请重新输入！", "单柱承台设计", "kN/m^2", design::kPlainMessage, kKeepTyped, {}, 1},
    BoxRule{"Txt_Width_XZ", 0, 5, "土的承载力宽度修正系数取值范围为0~5,请重新输入！", "单柱承台设计", "", design::kPlainMessage, kKeepTyped, {}, 1},
    BoxRule{"Txt_Deepth_XZ", 1.0, 5, "土的承载力深度修正系数取值范围为1.0~5,请重新输入！", "单柱承台设计", "", design::kPlainMessage, kKeepTyped, {}, 1},
    BoxRule{"Txt_D", 0, 10, "基底埋深取值范围为0~10m,请重新输入！", "单柱承台设计", "m", design::kPlainMessage, kKeepTyped, {}, 1},
    BoxRule{"Txt_D1", 0, 10, "填土深度取值范围为0~10m,请重新输入！", "单柱承台设计", "m", design::kPlainMessage, kKeepTyped, {}, 1},
    BoxRule{"Txt_SH", -1000, 10, "地下水位标高取值范围为-1000~10m,请重新输入！", "单柱承台设计", "m", design::kPlainMessage, kKeepTyped, {}, 1},
};

// Their minimum is 0.2 m, so without this list a ledge could not be left out.
constexpr std::array<std::string_view, 5> kZeroAlsoPasses = {"L1", "b1", "L2", "b2", "h2"};

}  // namespace

design::RuleTable footing_box_rules() { return kRules; }

// The lookup throws for an unknown name, so every name passed in must be one of the table's rows.
const design::BoxRule& footing_rule(std::string_view name) { return design::rule_named(kRules, name); }

bool footing_box_accepts_zero(std::string_view name) {
  for (std::string_view z : kZeroAlsoPasses) {
    if (z == name) return true;
  }
  return false;
}

bool footing_box_passes(std::string_view name, std::string_view text) {
  const design::BoxRule& rule = footing_rule(name);
  if (design::box_text_passes(rule, text)) return true;
  // Zero passes only when the text reads as a number and its leading number is 0. Any other
  // out-of-range value is still refused.
  return footing_box_accepts_zero(name) && reads_as_number(text) && leading_number(text) == 0;
}

std::optional<design::Message> footing_box_refusal(std::string_view name, std::string_view text) {
  if (footing_box_passes(name, text)) return std::nullopt;
  // Uses the row's Enter wording even for a box with a separate leaving message.
  return design::refusal_message(footing_rule(name));
}

}  // namespace kov::foundation
