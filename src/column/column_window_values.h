// Texts and settings of the column designer window that its shell
// configuration takes: captions, the viewer's placement and the result
// cycle's prompts.  Geometry in twips.
#pragma once

namespace kov::column {

inline constexpr const char* kColumnCaption = "柱截面设计";
inline constexpr const char* kViewerCaption = "柱的计算结果";
inline constexpr int kViewerLeft = 0;
inline constexpr int kViewerTop = 1500;
inline constexpr int kViewerWidth = 8000;
inline constexpr int kViewerTextWidth = 7900;
inline constexpr int kWindowLeft = 0;
inline constexpr int kWindowTop = 630;
// Display before any calculation (title the caption, OK, no icon).
inline constexpr const char* kDisplayFirstMessage = "请先计算再显示";
// Return with unsaved results (with its leading blank) and the close box.
inline constexpr const char* kReturnPrompt = " 计算结果未存盘，是否存盘？";
inline constexpr const char* kClosePrompt = "计算结果未存盘！是否存储？";
// Tool tips.
inline constexpr const char* kShapeToolTip = "选择柱的截面形式";
inline constexpr const char* kAxialForceToolTip = "拉力为正，压力为负";

}  // namespace kov::column
