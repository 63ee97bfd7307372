// Head of the prestressed-beam report: the member and its section, the
// section properties, the material strengths, the prestressing steel with
// its losses and the plain steel.  The texts of the boxes are printed as
// typed; numbers by the patterns "##0", "##0.0" and "000".
#pragma once

#include "prestress/prestress_input.h"
#include "prestress/prestress_lines.h"
#include "prestress/prestress_record.h"
#include "prestress/prestress_section.h"

namespace kov::prestress {

void report_head(ReportLines& out, const PrestressInput& in, const PrestressRecord& r, const SectionValues& s);

}  // namespace kov::prestress
