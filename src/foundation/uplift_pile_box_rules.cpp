/*
 * Keeps the three validated boxes of the uplift-pile designer as one constant table. Each row
 * holds the range, refusal message, title, unit, message kind and box behaviour. The table can be
 * handed out whole, or one row can be looked up by box name.
 */
#include "foundation/uplift_pile_box_rules.h"

#include <array>
#include <stdexcept>
#include <string>

namespace kov::foundation {
namespace {

using design::BoxRule;

// A refused text stays in the box, on Enter as on leaving.
constexpr design::BoxBehaviour kKeepText{.put_back_on_enter = false, .put_back_on_leave = false};

// The bounds are in each row's unit: diameter 300 to 10000 mm, force 0 to 100000 kN, cover 20 to
// 100 mm. Every row uses kKeepText.
constexpr std::array kRules = {
    BoxRule{"Zhuang_D", 300, 10000, "桩直径取值范围为300~10000mm，请重新输入！", "桩直径输入", "mm",
            design::kErrorMessage, kKeepText},
    BoxRule{"Zhuang_N", 0, 100000, "抗拔轴力取值范围为0~1.0e5kN，请重新输入！", "抗拔力输入", "kN",
            design::kErrorMessage, kKeepText},
    BoxRule{"Zhuang_c", 20, 100, "保护层厚度取值范围为20~100mm,请重新输入！", "保护层厚度输入", "mm",
            design::kErrorMessage, kKeepText},
};

}  // namespace

design::RuleTable uplift_pile_box_rules() { return kRules; }

const design::BoxRule& uplift_pile_rule(std::string_view name) {
  const BoxRule* r = design::find_rule(kRules, name);
  // A name missing from the table is a programming error, not bad input. The lookup therefore
  // throws rather than returning null, and callers can use the returned reference without a check.
  if (r == nullptr) throw std::logic_error("no uplift-pile box rule " + std::string(name));
  return *r;
}

}  // namespace kov::foundation
