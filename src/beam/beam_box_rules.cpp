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

}  // namespace

design::RuleTable beam_box_rules() { return kRules; }

const design::BoxRule& beam_rule(std::string_view name) {
  const BoxRule* r = design::find_rule(kRules, name);
  if (r == nullptr) throw std::logic_error("no beam box rule " + std::string(name));
  return *r;
}

}  // namespace kov::beam
