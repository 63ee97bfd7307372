// What the two stair designers' windows share of their shell profile: the
// result viewer at Left 0, Top 1500, Width 8750 twips with a text box 8650
// wide, the Display, Return and close questions (the Return question titled
// "楼梯计算", the others with the designer's title), and a result file
// forgotten when the window is left.
#pragma once

#include <QString>

#include "ui/designer_shell.h"

namespace kov::stair {

ui::DesignerProfile stair_designer_profile(const QString& object_name, const QString& title,
                                           const QString& viewer_caption, const QString& message_title);

}  // namespace kov::stair
