/*
 * Holds the slab designer's box-range table and checks a whole input against it before a
 * calculation. choices_valid checks list positions and list values first. slab_input_refusal then
 * walks kRules in order, uses box_text to find each row's text and whether the shape and passes
 * read it, and returns the first refusal from design::refusal_of. The same table is handed out
 * whole, or by name, for the window's boxes and the drivers.
 */
#include "slab/slab_box_rules.h"

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/number_parse.h"
#include "slab/slab_outcome.h"

namespace kov::slab {
namespace {

using design::BoxRule;

// A rejected Enter leaves the text as typed (the leave check puts it back).
constexpr design::BoxBehaviour kKeepTextOnEnter{.put_back_on_enter = false};

// 0 < angle: the smallest positive double is the lowest accepted value.
constexpr double kAboveZero = std::numeric_limits<double>::denorm_min();

// Row order is the order in which slab_input_refusal checks the boxes; only the width and fy rows
// keep the typed text on a rejected Enter.
constexpr std::array kRules = {
    BoxRule{"slab_length", 0.5, 30, "板的跨度限制在0.5~30m范围内，请重新输入！", "板的长度输入", "m"},
    BoxRule{"slab_width", 0.5, 30, "板的跨度限制在0.5~30m范围内，请重新输入！", "板的宽度输入", "m", design::kErrorMessage,
            kKeepTextOnEnter},
    BoxRule{"slab_angle", kAboveZero, 180, "扇形板的圆心角限制在0~180度范围内，请重新输入！", "圆心角输入", "degrees"},
    BoxRule{"slab_h", 80, 2000, "板的厚度限制在80~2000mm范围内，请重新输入！", "板的厚度输入", "mm"},
    BoxRule{"slab_c", 10, 70, "板的保护层厚度10~70mm范围内，请重新输入！", "板的保护层厚度输入", "mm"},
    BoxRule{"slab_fy", 210, 1000, "钢筋强度限制在210~1000N/mm^2范围内，请重新输入！", "钢筋强度输入", "N/mm^2", design::kErrorMessage,
            kKeepTextOnEnter},
    BoxRule{"slab_qs", 0, 1000, "强度计算算时荷载设计值限制在0~1000N/m^2范围内，请重新输入！", "荷载设计值输入", "kN/m^2"},
    BoxRule{"slab_qk", 0, 1000, "裂缝验算时荷载标准值限制在0~1000N/m^2范围内，请重新输入！", "荷载标准值输入", "kN/m^2"},
};

// Positions run from 0 to count - 1, e.g. count 3 allows 0, 1 and 2.
bool position_in(int position, int count) { return position >= 0 && position < count; }

// A list text the engine reads as its number: it must read as a finite
// number within the list's first and last items.
bool list_value_in(const std::string& text, double first, double last) {
  if (!reads_as_number(text)) return false;
  const double v = leading_number(text);
  // Both ends are included, so "1.3" passes the r range and "1.35" does not.
  return std::isfinite(v) && first <= v && v <= last;
}

bool choices_valid(const SlabInput& in, int shape) {
  if (!position_in(shape, 4) || !position_in(in.slab_fc, 10) || !position_in(in.Qiang_lie, 3) ||
      !position_in(in.Ren_Fang, 2)) {
    return false;
  }
  if (!list_value_in(in.slab_r, 1.0, 1.3)) return false;
  // wmax counts only when the crack pass runs; beta counts only for a plastic rectangle whose
  // strength pass runs.
  if (runs_crack(in) && !list_value_in(in.slab_wmax, 0.1, 0.4)) return false;
  switch (shape) {
    case Shape_Rectangle:
      if (!position_in(in.dan_su, 2)) return false;
      for (int edge : {in.List_Left, in.List_up, in.List_Right, in.List_Down}) {
        if (!position_in(edge, 3)) return false;
      }
      if (in.dan_su == 1 && runs_strength(in) && !list_value_in(in.slab_beta, 1.0, 2.5)) return false;
      return true;
    case Shape_Triangle:
      return position_in(in.Triangle, 2);
    case Shape_Sector:
      return position_in(in.Shan_Bian, 2);
    // The remaining shape position has no support list of its own to check.
    default:
      return true;
  }
}

// The text of the box `name` and whether the shape and passes read it.
struct BoxText {
  // Points into the SlabInput passed to box_text, so it is valid only while that input lives.
  const std::string* text;
  bool read;
};

BoxText box_text(const SlabInput& in, int shape, std::string_view name) {
  if (name == "slab_length") return {&in.slab_length, true};
  if (name == "slab_width") return {&in.slab_width, shape != Shape_Sector};
  if (name == "slab_angle") return {&in.slab_angle, shape == Shape_Sector};
  if (name == "slab_h") return {&in.slab_h, true};
  if (name == "slab_c") return {&in.slab_c, true};
  if (name == "slab_fy") return {&in.slab_fy, true};
  if (name == "slab_qs") return {&in.slab_qs, runs_strength(in)};
  if (name == "slab_qk") return {&in.slab_qk, runs_crack(in)};
  // Each row of kRules has a branch above, so this throw is reached only by a row name added
  // without one.
  throw std::logic_error("slab box rule not read by the engine: " + std::string(name));
}

}  // namespace

design::RuleTable slab_box_rules() { return kRules; }

const design::BoxRule& slab_rule(std::string_view name) { return design::rule_named(kRules, name); }

std::optional<design::Message> slab_input_refusal(const SlabInput& in, int shape, bool* refused_box) {
  // Reset first, so the caller sees false both for a choice refusal and when nothing is refused.
  if (refused_box != nullptr) *refused_box = false;
  // Choices are checked before any box, so a bad choice gives the data-error message even when a
  // box would also refuse.
  if (!choices_valid(in, shape)) return slab_data_error();
  for (const BoxRule& rule : kRules) {
    const BoxText box = box_text(in, shape, rule.name);
    // A box that the shape or pass does not read is skipped, so a sector's width text, for one,
    // may hold anything.
    if (!box.read) continue;
    if (auto m = design::refusal_of(rule, *box.text)) {
      if (refused_box != nullptr) *refused_box = true;
      return m;
    }
  }
  return std::nullopt;
}

}  // namespace kov::slab
