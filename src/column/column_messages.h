// Message texts of the column calculation.  Every message of the
// calculation has the window's caption as its title, an OK button and no
// icon.
#pragma once

#include <string>
#include <utility>

#include "design/message.h"
#include "design/slenderness_limit.h"
#include "platform/number_format.h"

namespace kov::column {

// Caption of the column designer window and title of its messages.
inline constexpr const char* kColumnTitle = "柱截面设计";

// Section refusals (they end the calculation).
inline constexpr const char* kRectangleShortSideMessage = "矩形截面短边长度<200mm,请重新输入！";
inline constexpr const char* kCircleDiameterMessage = "圆形截面直径<200mm,请重新输入！";
inline constexpr const char* kRingDiametersMessage = "圆环直径有错,d1-d2<2as,";
inline constexpr const char* kRingOuterDiameterMessage = "圆环截面外直径<300mm,请重新输入！";
inline constexpr const char* kIFlangeMessage = "工字型柱翼缘有错！";
inline constexpr const char* kIShortSideMessage = "工字型柱截面短边长度<200,请重新输入！";
inline constexpr const char* kTFlangeMessage = "T字型柱翼缘有错！";
inline constexpr const char* kTShortSideMessage = "T字型柱截面短边长度<200,请重新输入！";
inline constexpr const char* kLFlangeMessage = "L字型柱翼缘有错！";
inline constexpr const char* kLShortSideMessage = "L型柱截面短边长度<200,请重新输入！";

// A compressed member past the slenderness limit of the moment magnifier:
// the ratio named by its symbol ("l0/h", "l0/b", "l0/bf", "l0/d", "l0/d1")
// and its value, then the limit 230/3, both "##0.00".
inline std::string slenderness_message(const char* symbol, double ratio) {
  return std::string("长细比") + symbol + "=" + Format(ratio, "##0.00") + ">" +
         Format(design::kLargestMagnifiedSlenderness, "##0.00") +
         ",柱过于细长,超出本程序偏心距增大系数的适用范围,请修改截面或计算长度！";
}

// An input the calculation cannot use, a search that does not settle or a
// value that is not finite.
inline constexpr const char* kDataErrorMessage = "数据有错,请检查!";

// Shown and the calculation goes on.
inline constexpr const char* kRingRatioMessage =
    "本程序适用于d2/d1>=0.5的情况，当d2/d1<0.5,程序按d2=0.5d1计算";
inline constexpr const char* kNoSolutionMessage =
    "方程无解，请加大截面，或者增加受压钢筋面积,或者选择对称配筋！";

inline design::Message column_message(std::string text) {
  return design::Message{std::move(text), kColumnTitle, design::kPlainMessage};
}

}  // namespace kov::column
