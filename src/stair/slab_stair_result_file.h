// The slab stair's result file: the Save As dialog, the starred header and
// the save messages.  The file is plain text in the Chinese code page, CR LF
// line ends; the first save of a visit asks for the name ("louti.out"
// offered) and writes the header, every save appends the last report and
// one CR LF.
#pragma once

#include "design/result_file_family.h"

namespace kov::stair {

design::ResultFileFamily slab_stair_result_file();

}  // namespace kov::stair
