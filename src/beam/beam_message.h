// A message box the beam designer window shows on behalf of the calculation.
#pragma once

#include <string>

namespace kov::beam {

// Message-box style codes: 0 OK button only, no icon; 16 OK with the error icon.
inline constexpr int kPlainMessage = 0;
inline constexpr int kErrorMessage = 16;

// Title of every message of the beam calculation (the window's caption).
inline constexpr const char* kBeamTitle = "梁截面设计";

struct BeamMessage {
  std::string text;
  std::string title = kBeamTitle;
  int style = kPlainMessage;

  friend bool operator==(const BeamMessage&, const BeamMessage&) = default;
};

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
