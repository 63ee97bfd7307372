#include "prestress/prestress_box_rules.h"

#include <array>
#include <stdexcept>
#include <string>

namespace kov::prestress {
namespace {

using design::BoxRule;

constexpr double kMagnitude = 1000000;

constexpr const char* kSectionTitle = "预应力梁截面输入";

constexpr std::array kRules = {
    // Page 0 "截面数据".
    BoxRule{"Beam_b", 100, 5000, "预应力梁截面宽度限制在100～5000mm范围内，请重新输入！", kSectionTitle, "mm"},
    BoxRule{"Beam_h", 150, 5000, "预应力梁截面高度限制在150～5000，请重新输入！", kSectionTitle, "mm"},
    BoxRule{"Beam_b1", 0, 5000, "预应力梁截面b1限制在0～5000mm范围内，请重新输入！", kSectionTitle, "mm"},
    BoxRule{"Beam_Hf1", 0, 5000, "预应力梁截面hf1限制在0～5000mm，请重新输入！", kSectionTitle, "mm"},
    BoxRule{"Beam_hf2", 0, 5000, "预应力梁截面hf2限制在0～5000mm，请重新输入！", kSectionTitle, "mm"},
    BoxRule{"Beam_Aas", 20, 100, "预应力梁as限制在20～100mm，请重新输入！", kSectionTitle, "mm"},
    BoxRule{"Beam_Aas1", 20, 100, "预应力梁a's限制在20～100，请重新输入！", kSectionTitle, "mm"},
    BoxRule{"Beam_Aap", 20, 5000, "预应力梁ap限制在20～5000，请重新输入！", kSectionTitle, "mm"},
    BoxRule{"Beam_Aap1", 20, 5000, "预应力梁a'p限制在20～5000，请重新输入！", kSectionTitle, "mm"},
    BoxRule{"Beam_As", 0, 1000000, "受拉钢筋面积限制在0～1.0e6mm^2范围内，请重新输入！", "受拉钢筋面积输入",
            "mm^2"},
    BoxRule{"Beam_As1", 0, 1000000, "受压钢筋面积限制在0～1.0e6mm^2范围内，请重新输入！", "受压钢筋面积输入",
            "mm^2"},
    BoxRule{"Beam_Ap", 0, 50000, "预应力梁Ap限制在0～50000mm^2，请重新输入！", kSectionTitle, "mm^2"},
    BoxRule{"Beam_Ap1", 0, 50000, "预应力梁A'p限制在0～50000mm^2，请重新输入！", kSectionTitle, "mm^2"},
    BoxRule{"Beam_Area", 0, 50000, "预应力梁预留孔面积A限制在0～50000mm^2，请重新输入！", "预应力梁预留孔面积输入",
            "mm^2"},
    BoxRule{"Beam_Area1", 0, 50000, "预应力梁预留孔面积A限制在0～50000mm^2，请重新输入！",
            "预应力梁预留孔面积输入", "mm^2"},
    BoxRule{"Beam_L", 0.5, 50, "预应力梁计算跨度Lo限制在0.5～50m，请重新输入！", "预应力梁计算跨度输入", "m"},
    BoxRule{"Beam_C", 15, 100, "保护层厚度限制在15～100mm范围内，请重新输入！", "保护层厚度输入", "mm"},
    // Page 1 "材料强度".
    BoxRule{"Beam_fpy", 310, 2000, "预应力梁fpy限制在310～2000MPa，请重新输入！", kSectionTitle, "N/mm^2"},
    BoxRule{"Beam_fpy1", 250, 500, "预应力梁f'py限制在250～500MPa，请重新输入！", kSectionTitle, "N/mm^2"},
    BoxRule{"Beam_Qcon", 0, 2000, "预应力梁Qcon限制在0～2000MPa，请重新输入！", kSectionTitle, "N/mm^2"},
    BoxRule{"Beam_Qcon1", 0, 2000, "预应力梁Q'con限制在0～2000MPa，请重新输入！", kSectionTitle, "N/mm^2"},
    BoxRule{"Beam_Ql", 0, 300, "预应力梁Ql限制在0～300MPa，请重新输入！", kSectionTitle, "N/mm^2"},
    BoxRule{"Beam_Ql1", 0, 300, "预应力梁Q'l限制在0～300MPa，请重新输入！", kSectionTitle, "N/mm^2"},
    // Page 2 "截面内力".
    BoxRule{"Beam_M", 0, 1000000, "预应力梁的弯矩设计值限制在0～1e6kN*m范围内，请重新输入！", "弯矩输入", "kN*m"},
    BoxRule{"Beam_V", 0, 1000000, "预应力梁的剪力限制在0～1e6kN范围内，请重新输入！", "剪力输入", "kN"},
    BoxRule{"Beam_N", -kMagnitude, kMagnitude, "预应力梁的轴力N限制在-1e6～1e6kN范围内，请重新输入！", "轴力输入",
            "kN"},
    BoxRule{"Beam_T", 0, 1000000, "预应力梁的扭矩限制在0～1e6kN*m范围内，请重新输入！", "扭矩输入", "kN*m"},
    BoxRule{"Beam_Ms", -kMagnitude, kMagnitude, "预应力梁的弯矩M限制在-1e6～1e6kN*m范围内，请重新输入！",
            "弯矩输入", "kN*m"},
    BoxRule{"Beam_Ns", -kMagnitude, kMagnitude, "预应力梁的轴力N限制在-1e6～1e6kN范围内，请重新输入！",
            "轴力输入", "kN"},
    BoxRule{"Beam_Mk", 0, 1000000, "预应力梁的弯矩标准值限制在0～1e6kN*m范围内，请重新输入！", "弯矩输入",
            "kN*m"},
    BoxRule{"Beam_Nk", -kMagnitude, kMagnitude, "预应力梁的轴力Ns限制在-1e6～1e6kN范围内，请重新输入！",
            "轴力输入", "kN"},
    BoxRule{"Beam_ML", 0, 1000000, "预应力梁的弯矩标准值限制在0～1e6kN*m范围内，请重新输入！", "弯矩输入",
            "kN*m"},
    BoxRule{"Beam_NL", -kMagnitude, kMagnitude, "预应力梁的轴力Nl限制在-1e6～1e6kN范围内，请重新输入！",
            "轴力输入", "kN"},
    BoxRule{"Beam_d", 8, 40, "预应力梁受拉钢筋直径d限制在8～40mm范围内，请重新输入！", "钢筋直径输入", "mm"},
};

// A refused text stays in its box: nothing is put back, and the value of
// the box is read again by the calculation.
constexpr design::BoxBehaviour kKeepText{.put_back_on_enter = false,
                                         .put_back_on_leave = false,
                                         .update_on_leave = true,
                                         .focus_back = true};

constexpr std::array kPlacements = {
    BoxPlacement{"Beam_b", 0},     BoxPlacement{"Beam_h", 0},    BoxPlacement{"Beam_b1", 0},
    BoxPlacement{"Beam_Hf1", 0},   BoxPlacement{"Beam_hf2", 0},  BoxPlacement{"Beam_Aas", 0},
    BoxPlacement{"Beam_Aas1", 0},  BoxPlacement{"Beam_Aap", 0},  BoxPlacement{"Beam_Aap1", 0},
    BoxPlacement{"Beam_As", 0},    BoxPlacement{"Beam_As1", 0},
    BoxPlacement{"Beam_Ap", 0, "预应力梁Ap限制在0～50000，请重新输入！"},
    BoxPlacement{"Beam_Ap1", 0, "预应力梁A'p限制在0～50000，请重新输入！"},
    BoxPlacement{"Beam_Area", 0},  BoxPlacement{"Beam_Area1", 0}, BoxPlacement{"Beam_L", 0},
    BoxPlacement{"Beam_C", 0},     BoxPlacement{"Beam_fpy", 1},  BoxPlacement{"Beam_fpy1", 1},
    BoxPlacement{"Beam_Qcon", 1},  BoxPlacement{"Beam_Qcon1", 1}, BoxPlacement{"Beam_Ql", 1},
    BoxPlacement{"Beam_Ql1", 1},   BoxPlacement{"Beam_M", 2},    BoxPlacement{"Beam_V", 2},
    BoxPlacement{"Beam_N", 2},     BoxPlacement{"Beam_T", 2},    BoxPlacement{"Beam_Ms", 2},
    BoxPlacement{"Beam_Ns", 2},    BoxPlacement{"Beam_Mk", 2},   BoxPlacement{"Beam_Nk", 2},
    BoxPlacement{"Beam_ML", 2},    BoxPlacement{"Beam_NL", 2},   BoxPlacement{"Beam_d", 2},
};

constexpr std::array<BoxRule, kRules.size()> with_behaviour(std::array<BoxRule, kRules.size()> rules) {
  for (BoxRule& r : rules) r.behaviour = kKeepText;
  return rules;
}

constexpr std::array kTable = with_behaviour(kRules);

static_assert(kPlacements.size() == kTable.size());

}  // namespace

design::RuleTable prestress_box_rules() { return kTable; }

const design::BoxRule& prestress_rule(std::string_view name) { return design::rule_named(kTable, name); }

std::span<const BoxPlacement> prestress_box_placements() { return kPlacements; }

const BoxPlacement& prestress_placement(std::string_view name) {
  for (const BoxPlacement& p : kPlacements) {
    if (p.name == name) return p;
  }
  throw std::logic_error("no prestressed beam box placement " + std::string(name));
}

}  // namespace kov::prestress
