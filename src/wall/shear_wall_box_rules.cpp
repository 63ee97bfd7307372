/*
 * Holds one fixed table of six shear-wall box rules. Each row gives a box name, an accepted range,
 * a refusal message, a title, a unit, the error message kind and a behaviour that puts nothing
 * back. shear_wall_box_rules returns the whole table. shear_wall_rule finds one row by box name
 * through design::find_rule.
 */
#include "wall/shear_wall_box_rules.h"

#include <array>
#include <stdexcept>
#include <string>

namespace kov::wall {
namespace {

using design::BoxRule;

// With neither flag set, a refused entry is left in the box for the user to edit.
constexpr design::BoxBehaviour kKeepText{.put_back_on_enter = false, .put_back_on_leave = false};
constexpr int kError = design::kErrorMessage;

constexpr std::array kRules = {
    BoxRule{"Shear_b", 200, 20000, "剪力墙长度取值范围为200~20000mm，请重新输入！", "剪力墙截面输入", "mm",
            kError, kKeepText},
    BoxRule{"Shear_t", 100, 1000, "剪力墙厚度取值范围为100~1000mm，请重新输入！", "剪力墙截面输入", "mm",
            kError, kKeepText},
    BoxRule{"Shear_M", 0, 100000, "剪力墙弯矩设计值取值范围为0~1.0e5kN*m，请重新输入！", "弯矩设计值输入",
            "kN*m", kError, kKeepText},
    BoxRule{"Shear_N", -1000000, 1000000, "剪力墙轴力取值范围为-1.0e6~1.0e6kN，请重新输入！", "轴力设计值输入",
            "kN", kError, kKeepText},
    BoxRule{"Shear_V", 0, 100000, "剪力取值范围为0~1.0e5kN，请重新输入！", "剪力设计值输入", "kN", kError,
            kKeepText},
    BoxRule{"Shear_c", 20, 100, "保护层厚度取值范围为20~100mm，请重新输入！", "保护层厚度输入", "mm", kError,
            kKeepText},
};

}  // namespace

design::RuleTable shear_wall_box_rules() { return kRules; }

const design::BoxRule& shear_wall_rule(std::string_view name) {
  const BoxRule* r = design::find_rule(kRules, name);
  // An unknown name is a programming error rather than a user one, so it throws. box_refusal
  // passes only names that are rows of kRules.
  if (r == nullptr) throw std::logic_error("no shear-wall box rule " + std::string(name));
  return *r;
}

}  // namespace kov::wall
