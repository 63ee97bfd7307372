// The uplift-pile designer's result file: the settings of its Save As
// dialog, its starred header (banner closing star at column 63) and the
// texts of its save messages.
#pragma once

#include "design/result_file_family.h"

namespace kov::foundation {

design::ResultFileFamily uplift_pile_result_file_family();

}  // namespace kov::foundation
