/*
 * Builds the fixed rule tables for the validated soil and neighbour boxes, and returns the one
 * that matches a designer variant. It also returns the page number, message title and settlement
 * coefficient box name, which differ between the two designers. Each table lists its layer,
 * soft-layer and settlement boxes with its own title and page, then splices in the same five
 * neighbour rules through a macro. That macro is undefined once both tables exist. Only the
 * layer-thickness rule uses the error message style; every other rule uses the plain one.
 */
#include "foundation/soil_box_rules.h"

#include <array>

namespace kov::foundation {
namespace {

using design::BoxRule;

// Neither Enter nor leaving restores the previous text, so a refused value stays in the box for
// the user to correct.
constexpr design::BoxBehaviour kKeepTyped{.put_back_on_enter = false, .put_back_on_leave = false};
constexpr const char* kPileTitle = "桩基础承台设计";
constexpr const char* kFootingTitle = "单柱承台设计";
// The neighbour editor titles its messages alike in both designers.
constexpr const char* kNeighbourTitle = "单柱承台设计";

// These messages are shared by both tables, so a range change in one message text must be matched
// in the numeric limits of both tables.
constexpr const char* kHMessage = "每层土体厚度取值范围为0.2~50m,请重新输入!";
constexpr const char* kRMessage = "土的容重（或饱和容重）取值范围为15~25kN/m^3,请重新输入！";
constexpr const char* kEsMessage = "土的压缩模量取值范围为0.1~10000MPa,请重新输入！";
constexpr const char* kFkMessage = "土的承载力标准值取值范围为5~3000kN/m^2,请重新输入！";
constexpr const char* kCitaMessage = "压力扩散角取值范围为0~45度,请重新输入！";
constexpr const char* kQsMessage = "桩周平均摩擦力取值范围为5~500kN/m^2,请重新输入！";
constexpr const char* kCjMessage = "沉降计算经验系数取值范围为0.1~5,请重新输入！";

// The neighbour rules are written once and expanded inside both arrays. They always carry
// kNeighbourTitle and kNeighbourPage, so the pile table also titles them with the footing
// designer's title.
#define KOV_NEIGHBOUR_RULES                                                                        \
  BoxRule{"Txt_Lin_Xc", -50, 50, "相邻承台中心坐标Xc取值范围为-50~50m,请重新输入！", kNeighbourTitle, \
          "m", design::kPlainMessage, kKeepTyped, {}, kNeighbourPage},                              \
      BoxRule{"Txt_Lin_Yc", -50, 50, "相邻承台中心坐标Yc取值范围为-50~50m,请重新输入！",              \
              kNeighbourTitle, "m", design::kPlainMessage, kKeepTyped, {}, kNeighbourPage},         \
      BoxRule{"Txt_Lin_A", 0.2, 20, "相邻承台长度A取值范围为0.2~20m,请重新输入！", kNeighbourTitle,   \
              "m", design::kPlainMessage, kKeepTyped, {}, kNeighbourPage},                          \
      BoxRule{"Txt_Lin_B", 0.2, 20, "相邻承台宽度B取值范围为0.2~20m,请重新输入！", kNeighbourTitle,   \
              "m", design::kPlainMessage, kKeepTyped, {}, kNeighbourPage},                          \
      BoxRule{"Txt_Lin_P", 20, 8000, "相邻承台基底平均附加压力取值范围为20~8000kN/m^2,请重新输入！",  \
              kNeighbourTitle, "kN/m^2", design::kPlainMessage, kKeepTyped, {}, kNeighbourPage}

// The size is deduced: seven pile rules, including the friction box Txt_Ran_qs, plus the five
// neighbour rules, making twelve entries on page 2.
constexpr std::array kPileRules = {
    BoxRule{"Txt_TU_H", 0.2, 50, kHMessage, kPileTitle, "m", design::kErrorMessage, kKeepTyped, {}, 2},
    BoxRule{"Txt_TU_r", 15, 25, kRMessage, kPileTitle, "kN/m^3", design::kPlainMessage, kKeepTyped, {}, 2},
    BoxRule{"Txt_TU_Es", 0.1, 10000, kEsMessage, kPileTitle, "MPa", design::kPlainMessage, kKeepTyped, {}, 2},
    BoxRule{"Txt_Ran_Fk", 5, 3000, kFkMessage, kPileTitle, "kN/m^2", design::kPlainMessage, kKeepTyped, {}, 2},
    BoxRule{"Txt_Ran_Cita", 0, 45, kCitaMessage, kPileTitle, "deg", design::kPlainMessage, kKeepTyped, {}, 2},
    BoxRule{"Txt_Ran_qs", 5, 500, kQsMessage, kPileTitle, "kN/m^2", design::kPlainMessage, kKeepTyped, {}, 2},
    BoxRule{"Txt_CJ_XS", 0.1, 5, kCjMessage, kPileTitle, "", design::kPlainMessage, kKeepTyped, {}, 2},
    KOV_NEIGHBOUR_RULES,
};

// Six footing rules (no friction box) plus the five neighbour rules make eleven entries on page 1.
constexpr std::array kFootingRules = {
    BoxRule{"Txt_TU_H", 0.2, 50, kHMessage, kFootingTitle, "m", design::kErrorMessage, kKeepTyped, {}, 1},
    BoxRule{"Txt_TU_r", 15, 25, kRMessage, kFootingTitle, "kN/m^3", design::kPlainMessage, kKeepTyped, {}, 1},
    BoxRule{"Txt_TU_Es", 0.1, 10000, kEsMessage, kFootingTitle, "MPa", design::kPlainMessage, kKeepTyped, {}, 1},
    BoxRule{"Txt_Ran_Fk", 5, 3000, kFkMessage, kFootingTitle, "kN/m^2", design::kPlainMessage, kKeepTyped, {}, 1},
    BoxRule{"Txt_Ran_Cita", 0, 45, kCitaMessage, kFootingTitle, "deg", design::kPlainMessage, kKeepTyped, {}, 1},
    BoxRule{"Txt_CJ_XiShu", 0.1, 5, kCjMessage, kFootingTitle, "", design::kPlainMessage, kKeepTyped, {}, 1},
    KOV_NEIGHBOUR_RULES,
};

#undef KOV_NEIGHBOUR_RULES

}  // namespace

// Any variant other than Pile counts as the footing here and in the functions below.
int soil_page(SoilVariant variant) { return variant == SoilVariant::Pile ? 2 : 1; }

const char* soil_designer_title(SoilVariant variant) {
  return variant == SoilVariant::Pile ? kPileTitle : kFootingTitle;
}

// The chosen static array is returned as a RuleTable, so the rules outlive every caller.
design::RuleTable soil_box_rules(SoilVariant variant) {
  if (variant == SoilVariant::Pile) return kPileRules;
  return kFootingRules;
}

// This name is looked up with rule_named in the editor's validation, so it must equal the rule
// name in the matching table above.
const char* settlement_coefficient_box(SoilVariant variant) {
  return variant == SoilVariant::Pile ? "Txt_CJ_XS" : "Txt_CJ_XiShu";
}

}  // namespace kov::foundation
