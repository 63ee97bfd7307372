// The basement wall's data file: comma-separated GBK text, CR LF line ends,
// written whole and read whole.
//
//   "地下室外墙数据文件"
//   Ceng_N,"<ground level text>","<water level text>"
//   "<surcharge text>",Clay_N,<top support position>,<water factor, 0 when
//       water and earth are taken together>,<earth kind position>,
//       <earth factor position>,<crack-width position, -1 for a typed limit>
//   one record per storey:  "<H m>","<t mm>","C<grade>","<fy>","<Ren>"
//   one record per layer:   "<H m>","<gamma>","<c>","<phi>"
// Storey and layer values are in the short general form (" 4", " .5").
//
// The reader works on a copy of the current wall and hands back a whole wall
// or a refusal ("数据文件被修改过，文件格式不符合要求！"); the current wall is
// never half replaced.  Clamps kept from the dialog: storey count above 10
// read as 10; ground level below -100 as " -100", water below -100 as "-100";
// surcharge above 1000 as "1000"; a list position beyond its list as the
// dialog's default; heights below 0.5 m as 0.5, thicknesses below 100 mm as
// 100; a grade between list steps to the nearest step; storey 1's steel to
// its list item (210, 310, 360).  Refused: a wrong header, a field that is
// missing or not a number, a storey or layer count below 1, a layer count
// above 10, levels above 0, a negative surcharge, a position of -1 (except
// the crack width) or below, a grade outside C20 .. C60, a steel outside
// 210 .. 360, any other value outside its box's range (the last layer up to
// 200 m).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "design/message.h"
#include "platform/gbk_text_file.h"
#include "wall/wall_data.h"

namespace kov::wall {

inline constexpr const char* kDataFileHeader = "地下室外墙数据文件";
inline constexpr const char* kDataFileRefusal = "数据文件被修改过，文件格式不符合要求！";

// Save As and Open settings of the data file.
inline constexpr const char* kDataFileFilter =
    "All Files (*.*)|*.*|Out Files (*.out)|*.out|Text Files (*.txt)|*.txt|";
inline constexpr int kDataFileFilterIndex = 2;
inline constexpr const char* kDataSaveTitle = "保存地下室外墙结构数据";
inline constexpr const char* kDataOpenTitle = "打开地下室外墙结构数据文件";
inline constexpr int kDataSaveFlags = 2050;
inline constexpr int kDataOpenFlags = 4096;
// Saving before the wall has structure data.
inline constexpr const char* kNoStructureDataMessage = "请先修改结构数据";

// The file's text (UTF-8, CR LF) and its GBK bytes.
std::string data_file_text(const WallData& wall);
std::string data_file_bytes(const WallData& wall);

// Writes the file whole: the bytes go to a file beside it, which then
// replaces it; on failure the old file stays as it was.
FileStatus write_data_file(const std::string& path, const WallData& wall);

// The wall read from GBK bytes, starting from `current` (values the file
// does not hold, such as storeys beyond its count, are kept), or the
// refusal message.
using DataFileRead = std::variant<WallData, design::Message>;
DataFileRead read_data_file_bytes(std::string_view gbk_bytes, const WallData& current);

// The project name of a data or result file path: the text after the last
// "/" or "\" up to the last ".", when that "." lies at least two characters
// after the separator; nothing otherwise.
std::optional<std::string> project_name_from_path(std::string_view path);

}  // namespace kov::wall
