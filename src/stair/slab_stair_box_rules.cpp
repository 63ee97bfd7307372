/*
 * Holds the slab stair designer's thirteen validated boxes as one constant table of rules. It
 * exposes the table two ways: whole, for the calculation to walk in row order, and one row at a
 * time by box name, which fails loudly on an unknown name.
 */
#include "stair/slab_stair_box_rules.h"

#include <array>
#include <stdexcept>
#include <string>

namespace kov::stair {
namespace {

using design::BoxBehaviour;
using design::BoxRule;

constexpr std::string_view kT = kSlabStairTitle;
constexpr int kStop = design::kErrorMessage;
// A refused text stays as typed, on Enter and on leaving.
constexpr BoxBehaviour kKeepTyped{.put_back_on_enter = false, .put_back_on_leave = false};

// Row order is the order the calculation checks the boxes, so the first out-of-range box in this
// order is the one whose message is shown. The four load and cover rows carry their own titles
// instead of the stair title.
constexpr std::array kRules = {
    BoxRule{"TB_L1", 0, 10000, "平台1长度限制在0～10000mm范围内，请重新输入！", kT, "mm", kStop, kKeepTyped},
    BoxRule{"tb_L2", 500, 10000, "梯段水平长度限制在500～10000mm范围内，请重新输入！", kT, "mm", kStop, kKeepTyped},
    BoxRule{"tb_L3", 0, 10000, "平台2长度限制在0～10000mm范围内，请重新输入！", kT, "mm", kStop, kKeepTyped},
    BoxRule{"tb_h1", 80, 500, "平台1板厚限制在80～500mm范围内，请重新输入！", kT, "mm", kStop, kKeepTyped},
    BoxRule{"tb_h2", 80, 500, "梯段板厚限制在80～500mm范围内正数，请重新输入！", kT, "mm", kStop, kKeepTyped},
    BoxRule{"tb_h3", 80, 500, "平台2板厚限制在80～500mm范围内,请重新输入！", kT, "mm", kStop, kKeepTyped},
    BoxRule{"Tb_H", 0, 10000, "楼梯爬升高度限制在0～10000mm范围内，请重新输入！", kT, "mm", kStop, kKeepTyped},
    BoxRule{"tb_hh", 0, 500, "楼梯每级高度限制在0～500mm范围内，请重新输入！", kT, "mm", kStop, kKeepTyped},
    BoxRule{"TB_b", 200, 8000, "楼梯宽度限制在200～8000mm范围内，请重新输入！", kT, "mm", kStop, kKeepTyped},
    BoxRule{"TB_q1", 0, 10, "楼梯活荷载标准值限制在0～10kN/m^2范围内，请重新输入！", "活载输入", "kN/m^2", kStop,
            kKeepTyped},
    BoxRule{"tb_q2", 0, 10, "装饰荷载标准值限制在0.0～10kN/m^2，请重新输入！", "装修荷载输入", "kN/m^2", kStop,
            kKeepTyped},
    BoxRule{"Tb_q3", 0, 500, "人防荷载标准值限制在0～500kN/m^2，请重新输入！", "人防荷载输入", "kN/m^2", kStop,
            kKeepTyped},
    BoxRule{"TB_c", 15, 100, "保护层厚度限制在15～100mm范围内，请重新输入！", "保护层厚度输入", "mm", kStop,
            kKeepTyped},
};

}  // namespace

design::RuleTable slab_stair_box_rules() { return kRules; }

// An unknown name throws std::invalid_argument naming the box, instead of dereferencing a null
// row.
const design::BoxRule& slab_stair_rule(std::string_view name) {
  const design::BoxRule* row = design::find_rule(kRules, name);
  if (row == nullptr) throw std::invalid_argument("no slab stair box named " + std::string(name));
  return *row;
}

}  // namespace kov::stair
