/*
 * Builds the text of the slab data file. slab_data_file_name derives the file's path from the
 * result file's path, and slab_data_block formats one slab's inputs as a block of CR LF lines.
 * Numbers computed here pass through number(), which adds the leading blank; box texts are copied
 * as they stand. The shape chooses the support line and the design kind chooses the load line.
 */
#include "slab/slab_data_file.h"

#include <string_view>

namespace kov::slab {

namespace {

// Gives each computed number its leading blank, so 3 is written as " 3".
std::string number(int value) { return " " + std::to_string(value); }

bool blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace

std::optional<std::string> slab_data_file_name(const std::string& result_file) {
  const std::size_t slash = result_file.find_last_of("/\\");
  const std::size_t name_start = slash == std::string::npos ? 0 : slash + 1;
  // The dot is searched for only from the start of the name, so a dot in a folder is skipped:
  // "a.b/floor.east.out" gives "a.b/floor.tmp".
  const std::size_t dot = result_file.find('.', name_start);
  std::string data = dot == std::string::npos ? result_file + ".tmp"
                                              : result_file.substr(0, dot + 1) + "tmp";
  // A path ending in a separator has no file name: "dir/" would give "dir/.tmp", so it is refused.
  if (data == result_file || name_start == result_file.size()) return std::nullopt;
  return data;
}

std::string slab_data_block(const SlabInput& in, std::int32_t block_number) {
  const std::string eol = "\r\n";
  std::string out = "    第 " + std::to_string(block_number) + "块板数据" + eol;
  out += (blank(in.slab_code) ? std::string("Bx") : in.slab_code) + eol;
  // Shape counts from 0 and is written from 1; the grade is written as 15 + 5 * slab_fc, so
  // slab_fc 1 gives 20.
  out += number(in.Slab_Shape + 1) + "," + number(15 + 5 * in.slab_fc) + "," + in.slab_fy + eol;
  out += in.slab_length + "," + (in.Slab_Shape == Shape_Sector ? in.slab_angle : in.slab_width) +
         "," + in.slab_h + "," + in.slab_c + eol;
  out += number(in.Qiang_lie + 1) + "," + number(in.Ren_Fang) + "," + number(in.dan_su) + "," +
         in.slab_r + eol;
  switch (in.Slab_Shape) {
    case Shape_Rectangle:
      out += number(in.List_Left) + "," + number(in.List_Right) + "," + number(in.List_up) + "," +
             number(in.List_Down) + eol;
      break;
    case Shape_Triangle:
      out += number(in.Triangle) + eol;
      break;
    case Shape_Sector:
      out += number(in.Shan_Bian) + eol;
      break;
    // Any other shape writes no support line, which leaves the block at six lines.
    default:
      break;
  }
  switch (in.Qiang_lie) {
    case Design_Strength:
      out += in.slab_qs + eol;
      break;
    case Design_Crack:
      out += in.slab_qk + "," + in.slab_wmax + eol;
      break;
    // Any design kind other than strength or crack writes all three load values.
    default:
      out += in.slab_qs + "," + in.slab_qk + "," + in.slab_wmax + eol;
      break;
  }
  return out;
}

}  // namespace kov::slab
