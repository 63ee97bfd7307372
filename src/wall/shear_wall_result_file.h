// The shear-wall designer's result file: the settings of its Save As dialog,
// its starred header (banner closing star at column 61) and the texts of its
// save messages.
#pragma once

#include "design/result_file_family.h"

namespace kov::wall {

design::ResultFileFamily shear_wall_result_file_family();

}  // namespace kov::wall
