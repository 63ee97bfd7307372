// The validated boxes of the pile foundation designer: ranges, messages,
// titles and pages, from the generated tables (data/pile_box_ranges.csv and
// pile_window_texts.h).  The window's validated fields and the calculation
// entry point read this one table.
//
// Units: cap, column and pile sizes and the soil depths in m, forces in kN,
// moments in kN*m, capacities in kN per pile (R1 in kN/m^2), cover in mm.
//
// Every box checks on Enter and on leaving, each with its own message where
// the two differ; a refused text stays in the box (nothing is put back); the
// box's page comes to the front only when it is left.  The set-backs L1, b1,
// L2, b2 and the tier height h2 accept 0 besides 0.2 to 5.
#pragma once

#include <string_view>

#include "design/box_rule.h"

namespace kov::foundation {

design::RuleTable pile_box_rules();

// The row of a box; throws std::logic_error for a name the table lacks.
const design::BoxRule& pile_rule(std::string_view name);

}  // namespace kov::foundation
