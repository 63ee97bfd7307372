/*
 * Builds the wall's result file. result_file_text walks storeys 1 .. Ceng_N, printing each
 * storey's title line and then one block per load case through block, which sets the moments and
 * areas on tab stops. result_file_bytes converts that text to GBK, and write_result_file hands the
 * bytes to write_file_bytes. wall_result_file_family only fills in the Save As settings and
 * messages and shares no state with the writers.
 */
#include "wall/wall_result_file.h"

#include <array>

#include "platform/number_format.h"
#include "platform/tab_line.h"
#include "wall/wall_data_file.h"

namespace kov::wall {
namespace {

// Writes one titled table: the column headings, the three moments with their sign reversed (a
// support moment of 12.3 kN*m/m prints as -12.3), the three areas exactly as SectionArea::text
// renders them, and then two one-blank lines as separators.
void block(std::string& s, const char* heading, const std::array<double, 3>& moments,
           const std::array<SectionArea, 3>& areas) {
  s += heading;
  s += "\r\n";
  s += TabLine().tab(15).text("上支座").tab(22).text("跨中").tab(30).text("下支座").str() + "\r\n";
  s += TabLine()
           .tab(5)
           .text("M ")
           .tab(15)
           .text(Format(-moments[0], "##0.0"))
           .tab(25)
           .text(Format(-moments[1], "##0.0"))
           .tab(35)
           .text(Format(-moments[2], "##0.0"))
           .str() +
       "\r\n";
  s += TabLine()
           .tab(5)
           .text("As")
           .tab(15)
           .text(areas[0].text())
           .tab(25)
           .text(areas[1].text())
           .tab(35)
           .text(areas[2].text())
           .str() +
       "\r\n";
  s += " \r\n \r\n";
}

}  // namespace

design::ResultFileFamily wall_result_file_family(const std::string& project_name) {
  design::ResultFileFamily f;
  f.dialog_title = "保存地下室外墙计算结果";
  f.default_name = project_name;
  f.filter = design::kFilterListB;
  f.filter_index = 2;
  f.flags = design::kSaveAsFlags;
  f.header = ResultFileHeader{};  // none: the wall writes its own title lines
  f.message_title = kWallTitle;
  f.state0_message = kNotCalculatedMessage;
  f.open_failure_message = design::kFileInUseMessage;
  return f;
}

std::string result_file_text(const WallData& w, const WallResults& r) {
  std::string s;
  s += "                  地下室外墙结果文件\r\n";
  s += " \r\n";
  s += "fc=" + w.grade_text + ", fy=" + w.steel_text + "\r\n";
  s += "\r\n";
  for (std::size_t i = 0; i < static_cast<std::size_t>(w.Ceng_N); ++i) {
    s += "  第  " + std::to_string(i + 1) + " 层外墙, 墙厚h= " + whole_number_text(static_cast<double>(w.Ceng_T[i])) +
         "mm, 层高L=" + Format(static_cast<double>(w.Ceng_H[i]), "##0.0") + "m\r\n";
    // Takes case c's moment at point 0 (top of the storey), its span moment, and the moment at
    // point 30 (bottom of the storey), in the order of block's three columns.
    auto moments = [&](int c) {
      const auto cs = static_cast<std::size_t>(c);
      return std::array<double, 3>{static_cast<double>(r.strip.M[cs][i][0]),
                                   static_cast<double>(r.strip.Mspan[cs][i]),
                                   static_cast<double>(r.strip.M[cs][i][30])};
    };
    block(s, "    强度计算", moments(kCaseDesign), r.As_Design[i]);
    // The civil-defence block is written only when the results carry the civil_defence flag; the
    // strength block and the crack block are always written.
    if (r.civil_defence) block(s, "    人防强度计算", moments(kCaseRen), r.As_Ren[i]);
    block(s, "    裂缝验算", moments(kCaseStd), r.As_Crack[i]);
  }
  return s;
}

std::string result_file_bytes(const WallData& w, const WallResults& r) { return utf8_to_gbk(result_file_text(w, r)); }

FileStatus write_result_file(const std::string& path, const WallData& w, const WallResults& r) {
  return write_file_bytes(path, result_file_bytes(w, r));
}

}  // namespace kov::wall
