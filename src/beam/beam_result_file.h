// The beam designer's result file: the settings of its Save As dialog, its
// starred header (banner and units line) and the texts of its save messages.
// The file is written by the designers' shared saver.
#pragma once

#include "design/result_file_family.h"

namespace kov::beam {

// Every field filled:
//   dialog "保存梁截面计算结果", empty name box, filter list A at Out Files (3),
//   confirm overwrite + path must exist;
//   banner "-------梁截面计算结果------" closed at column 63, two empty lines
//   before the box, one before and one after the units line;
//   message title "梁截面设计" and the two usual save messages.
design::ResultFileFamily beam_result_file_family();

}  // namespace kov::beam
