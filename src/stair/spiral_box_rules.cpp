#include "stair/spiral_box_rules.h"

#include <array>
#include <string>

namespace kov::stair {
namespace {

using design::BoxBehaviour;
using design::BoxRule;

constexpr std::string_view kT = kSpiralTitle;
constexpr std::string_view kCoverTitle = "保护层厚度输入";
constexpr int kStop = design::kErrorMessage;
// Leaving the box neither keeps an accepted text nor puts back a refused one.
constexpr BoxBehaviour kLeaveKeepsText{.put_back_on_leave = false, .update_on_leave = false};

constexpr std::array kRules = {
    BoxRule{"TB_L1", 0, 10000, "平台1长度限制在0～10000mm范围内，请重新输入！", kT, "mm"},
    BoxRule{"tb_R1", 500, 50000, "楼梯中心线半径限制在500～50000mm范围内，请重新输入！", kT, "mm"},
    BoxRule{"tb_L3", 0, 10000, "平台2长度限制在0～10000mm范围内，请重新输入！", kT, "mm", kStop, kLeaveKeepsText},
    BoxRule{"tb_h1", 80, 5000, "平台1板厚限制在80～5000mm范围内，请重新输入！", kT, "mm"},
    BoxRule{"tb_h2", 80, 5000, "梯段板厚限制在80～5000mm范围内，请重新输入！", kT, "mm"},
    BoxRule{"tb_h3", 80, 5000, "平台2板厚限制在80～5000mm范围内，请重新输入！", kT, "mm"},
    BoxRule{"TB_HH1", -10000, 10000, "楼梯直段AB爬升高度限制在-10000～10000mm范围内，请重新输入！", kT, "mm"},
    BoxRule{"Tb_H", 0, 8000, "楼梯弧线段爬升高度限制在0～8000mm范围内，请重新输入！", kT, "mm"},
    BoxRule{"TB_HH2", -10000, 10000, "楼梯直段CD爬升高度限制在-10000～10000mm范围内，请重新输入！", kT, "mm",
            kStop, kLeaveKeepsText},
    BoxRule{"tb_R2", 500, 50000, "荷载中心线半径限制在500～50000mm范围内，请重新输入！", kT, "mm"},
    BoxRule{"TB_b", 100, 10000, "楼梯宽度限制在100～10000mm范围内，请重新输入！", kT, "mm"},
    BoxRule{"tb_alfa", 10, 720, "楼梯旋转角度限制在10～720度范围内，请重新输入！", kT, "degree"},
    BoxRule{"tb_hh", 0, 800, "楼梯每级高度限制在0～800mm范围内，请重新输入！", kT, "mm"},
    BoxRule{"TB_Beita", 10, 720, "中间柱圆心角限制在10～720度范围内，请重新输入！", kT, "degree"},
    BoxRule{"Tb_Beita2", 10, 720, "中间柱圆心角限制在10～720度范围内，请重新输入！", kT, "degree"},
    BoxRule{"TB_q1", 0, 5000, "其它荷载设计值限制在0～5000kN/m^2范围内，请重新输入！", kT, "kN/m^2"},
    BoxRule{"TB_c", 15, 50, "保护层厚度限制在15～50mm之间，请重新输入！", kCoverTitle, "mm"},
};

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

design::RuleTable spiral_box_rules() { return kRules; }

const design::BoxRule& spiral_rule(std::string_view name) { return design::rule_named(kRules, name); }

std::span<const SpiralBoxWindowRule> spiral_box_window_rules() { return kWindowRules; }

}  // namespace kov::stair
