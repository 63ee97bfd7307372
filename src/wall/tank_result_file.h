// The water-tank designer's result file: Save As settings (all, text and out
// files, out files first, no proposed name), its starred header (banner
// closing star at column 63, two units lines) and the save messages.  The
// file is chosen once per run; every later save appends the next report.
#pragma once

#include "design/result_file_family.h"

namespace kov::wall {

design::ResultFileFamily tank_result_file_family();

}  // namespace kov::wall
