// The slab data file: the inputs of every interactively saved slab, one
// block of six or seven lines each, written beside the slab result file and
// read back by the batch calculation (slab_batch.h).
//
// Block (fields separated by single commas; a number the program computes
// is written with one leading blank, a box's text exactly as it stands):
//   1  "    第 <n>块板数据"                        heading, n the block number
//   2  slab mark ("Bx" when empty or blanks only)
//   3  S, G, fy        S 1 rectangle, 2 triangle, 3 sector, 4 ellipse;
//                      G the grade number (20 for C20); fy in N/mm^2
//   4  a, b, h, c      spans a, b in m (the sector: radius, angle in degrees),
//                      thickness h and cover c in mm
//   5  I, Ren, Dan, r  I 1 strength, 2 crack width, 3 both; Ren 0/1 civil
//                      defence; Dan 0 elastic, 1 plastic; r magnifier
//   6  supports        rectangle: left, right, upper, lower (0 free, 1 simply
//                      supported, 2 fixed); triangle or sector: J (0 simply
//                      supported, 1 fixed); ellipse: no line
//   6/7 loads          I 1: q;  I 2: qk, wmax;  I 3: q, qk, wmax (kN/m^2, mm)
// Lines end with CR LF; the file is written in GBK by the designer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "slab/slab_state.h"

namespace kov::slab {

// The data file beside `result_file` (UTF-8 path): the folder is kept and
// the file name is cut after its first "." ("floor.east.out" gives
// "floor.tmp"); a name without "." gets ".tmp" appended.  Empty when the
// data file would be the result file itself (a result file named "x.tmp").
std::optional<std::string> slab_data_file_name(const std::string& result_file);

// The block of one slab, numbered `block_number`, UTF-8 with CR LF line ends.
std::string slab_data_block(const SlabInput& in, std::int32_t block_number);

}  // namespace kov::slab
