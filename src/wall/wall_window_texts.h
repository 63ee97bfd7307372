// Fixed texts of the basement wall window and its diagrams, read from the
// data files that tools/extract_wall_window_texts.py writes: the ten command
// labels of the menu column with their places, the titles and unit lines of
// the twelve result diagrams, and the help text.
#pragma once

#include <array>
#include <string>

namespace kov::wall {

struct CommandLabel {
  std::string caption;  // as shown, blanks included (" 修改结构信息")
  int top_twips = 0;
  int height_twips = 0;
};
inline constexpr int kCommandCount = 10;
const std::array<CommandLabel, kCommandCount>& command_labels();

struct DiagramTitle {
  std::string title;  // "弯矩设计值(无人防荷载)"
  std::string unit;   // "单位: kN*m/m"
};
// Column 1..4 (pressure, moment, shear, reinforcement), row 1..3 (design
// without civil-defence load, characteristic, design with it).
const DiagramTitle& diagram_title(int column, int row);

// The help text: an empty first line, every line ended by CR LF.
std::string help_text();

}  // namespace kov::wall
