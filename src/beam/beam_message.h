// Messages the beam calculation asks its window to show: the texts, and the
// one title all of them carry (the window's caption).
#pragma once

#include <string>

#include "design/message.h"

namespace kov::beam {

// Title of every message of the beam calculation.
inline constexpr const char* kBeamTitle = "梁截面设计";

// A message of the beam calculation: its text under the beam's title, with
// the OK button only (style 0) unless another style is given.
inline design::Message beam_message(std::string text, int style = design::kPlainMessage) {
  return design::Message{std::move(text), kBeamTitle, style};
}

// Refusals of the calculation (they end it, no report is built).
inline constexpr const char* kHeightMessage = "截面高度h<250mm,请重新输入截面！";
inline constexpr const char* kFlangeMessage = "翼缘数据有错，请修改后再计算！";
inline constexpr const char* kDiameterMessage = "圆形截面直径d<250mm,重新输入截面!";
inline constexpr const char* kCrackDepthMessage = "有效高度h0≤0,请重新输入截面！";
inline constexpr const char* kDataErrorMessage = "数据有错,请检查!";

// Warnings shown while the calculation goes on.
inline constexpr const char* kMomentTooLargeMessage = "弯矩太大，请加大截面,或者增加受压钢筋面积！";
inline constexpr const char* kCircleMomentTooLargeMessage = "弯矩太大，请加大直径,或者增加受压钢筋面积！";

}  // namespace kov::beam
