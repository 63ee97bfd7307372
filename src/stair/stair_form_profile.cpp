/*
 * Fills the shell profile shared by the stair designers: the name and titles passed in, the fixed
 * viewer placement, the three prompts and forgetting the result file on leave.
 */
#include "stair/stair_form_profile.h"

namespace kov::stair {

ui::DesignerProfile stair_designer_profile(const QString& object_name, const QString& title,
                                           const QString& viewer_caption, const QString& message_title) {
  ui::DesignerProfile p;
  p.object_name = object_name;
  p.title = title;
  p.viewer.caption = viewer_caption;
  p.viewer.left = 0;
  p.viewer.top = 1500;
  p.viewer.width = 8750;
  p.viewer.text_width = 8650;
  p.display_needs_result = ui::PromptText{QStringLiteral("请先计算，然后再显示！"), message_title};
  // Unlike the other two prompts, this one takes a fixed title rather than message_title.
  p.return_prompt = {QStringLiteral(" 计算结果未存盘，是否存盘？"), QStringLiteral("楼梯计算")};
  p.close_prompt = {QStringLiteral("计算结果未存盘！是否存储？"), message_title};
  p.forget_file_on_leave = true;
  return p;
}

}  // namespace kov::stair
