// The spiral stair's result file: the Save As dialog, the starred header and
// the save messages.  Plain text in the Chinese code page, CR LF line ends;
// the first save of a visit asks for the name ("louti.out" offered) and
// writes the header, every save appends the last report and one CR LF.
// The units line of this header has no closing parenthesis.
#pragma once

#include "design/result_file_family.h"

namespace kov::stair {

// Title of the save, display and leave messages of the spiral stair window.
inline constexpr const char* kSpiralResultTitle = "螺旋楼梯计算";

design::ResultFileFamily spiral_result_file();

}  // namespace kov::stair
