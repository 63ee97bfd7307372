// The validated boxes of the column designer: ranges, messages and titles.
// The window's validated fields and calculate_column() read this one table.
//
// Units: section sizes and cover in mm, effective length in m, axial force
// and shears in kN, moments in kN*m, compression steel in mm^2.
//
// Every box checks on Enter and on leaving, and a passed leave check makes
// its text the accepted value.  A failed leave check always puts the
// accepted text back and returns the focus.  A failed Enter check puts the
// accepted text back too, except in the axial-force box "Colum_N", which
// shows its message and leaves the typed text in the box.
#pragma once

#include <string_view>

#include "design/box_rule.h"

namespace kov::column {

// Rows by box name, in this order: "Colum_b" (both width boxes), "Colum_h"
// (both height boxes), "Colum_L", "Colum_N", "Colum_Mx", "Colum_My",
// "Colum_Vx", "Colum_Vy", "Colum_Asx", "Colum_Asy", "Colum_c".
design::RuleTable column_box_rules();

// The row of a box; throws std::logic_error for a name the table lacks.
const design::BoxRule& column_rule(std::string_view name);

}  // namespace kov::column
