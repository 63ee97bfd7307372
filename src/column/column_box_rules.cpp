/*
 * Keeps the column window's box rules in one constant table, each row a box name, lower and upper
 * bound, refusal text, title and unit, handed out whole or searched by name with
 * design::rule_named.
 */
#include "column/column_box_rules.h"

#include <array>
#include <string>

namespace kov::column {
namespace {

using design::BoxRule;

// The axial-force box keeps a refused text on Enter; leaving it still puts
// the accepted value back.
constexpr design::BoxBehaviour kKeepTextOnEnter{.put_back_on_enter = false};

// Rows without the last two fields take BoxRule's defaults, and only Colum_N overrides them with
// kKeepTextOnEnter. One name may serve two boxes, as Colum_b and Colum_h do.
constexpr std::array kRules = {
    BoxRule{"Colum_b", 100, 3000, "柱的宽度限制在100～3000mm范围内，请重新输入！", "柱截面输入", "mm"},
    BoxRule{"Colum_h", 100, 3000, "柱的高度限制在100～3000mm范围内，请重新输入！", "柱截面输入", "mm"},
    BoxRule{"Colum_L", 0.1, 50, "柱计算长度限制在0.1～50m范围内，请重新输入！", "柱计算长度输入", "m"},
    BoxRule{"Colum_N", -1000000, 1000000, "柱的轴力限制在-1e6～1e6kN范围内，请重新输入！", "柱轴力输入", "kN",
            design::kErrorMessage, kKeepTextOnEnter},
    BoxRule{"Colum_Mx", -1000000, 1000000, "柱的弯矩限制在-1e6～1e6kN*m范围内，请重新输入！", "柱弯矩输入",
            "kN*m"},
    BoxRule{"Colum_My", -1000000, 1000000, "柱的弯矩限制在-1e6～1e6kN*m范围内，请重新输入！", "柱弯矩输入",
            "kN*m"},
    BoxRule{"Colum_Vx", 0, 1000000, "柱的剪力限制在0～1e6kN范围内，请重新输入！", "柱剪力输入", "kN"},
    BoxRule{"Colum_Vy", 0, 1000000, "柱的剪力限制在0～1e6kN范围内，请重新输入！", "柱剪力输入", "kN"},
    BoxRule{"Colum_Asx", 0, 1000000, "X向受压钢筋面积限制在0～1.0e6mm^2范围内，请重新输入！",
            "X向受压钢筋面积输入", "mm^2"},
    BoxRule{"Colum_Asy", 0, 1000000, "Y向受压钢筋面积限制在0～1.0e6mm^2范围内，请重新输入！",
            "Y向受压钢筋面积输入", "mm^2"},
    BoxRule{"Colum_c", 25, 80, "保护层厚度限制在25～80mm之间，请重新输入！", "保护层厚度输入", "mm"},
};

}  // namespace

design::RuleTable column_box_rules() { return kRules; }

// The returned reference points into kRules, whose storage lasts the whole program.
const design::BoxRule& column_rule(std::string_view name) { return design::rule_named(kRules, name); }

}  // namespace kov::column
