// The basement wall's result file, written whole at every save (GBK, CR LF):
//
//   "                  地下室外墙结果文件"
//   " "
//   "fc=C30, fy=310"                    (the grade and steel lists' texts)
//   ""
//   per storey:
//   "  第  1 层外墙, 墙厚h=  400mm, 层高L=4.0m"
//   a block "    强度计算", then "    人防强度计算" only when the civil-defence
//   loads sum to more than 10 kN/m^2, then "    裂缝验算":
//     Tab(15) 上支座 Tab(22) 跨中 Tab(30) 下支座
//     Tab(5) "M " Tab(15) -M(top) Tab(25) -Mspan Tab(35) -M(bottom)   ("##0.0")
//     Tab(5) "As" Tab(15) As(top) Tab(25) As(span) Tab(35) As(bottom)
//     " ", " "
// Moments are printed with the sign reversed (support moments negative);
// areas are whole mm^2/m, a strength area beyond the balanced limit with "*"
// before it, a section that cannot carry its moment as "*****".
#pragma once

#include <string>

#include "design/result_file_family.h"
#include "platform/gbk_text_file.h"
#include "wall/wall_calculation.h"
#include "wall/wall_data.h"

namespace kov::wall {

// Saving before a calculation.
inline constexpr const char* kNotCalculatedMessage = "请先计算";

// The Save As settings and messages of the result file.  The wall writes its
// own title lines instead of the starred header of the other designers, so
// the header fields are empty.
design::ResultFileFamily wall_result_file_family(const std::string& project_name);

// The file's text (UTF-8, CR LF) and its GBK bytes.
std::string result_file_text(const WallData& wall, const WallResults& results);
std::string result_file_bytes(const WallData& wall, const WallResults& results);

// Writes the file whole (a failure leaves any old file as it was).
FileStatus write_result_file(const std::string& path, const WallData& wall, const WallResults& results);

}  // namespace kov::wall
