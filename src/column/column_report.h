// The report of one column calculation (Rresult): the section and the
// materials, the forces as typed, the longitudinal steel and the stirrups,
// and the detailing rules of the seismic grade chosen by the axial-load
// ratio n = -1000 N / (fc Ac) (N as typed, tension positive, kN; fc the
// design strength of the grade, N/mm^2; Ac the gross area, mm^2).
//
// UTF-8 text, every line ending with CR LF; it starts with an empty line
// and ends with the last detailing line.
#pragma once

#include <string>

#include "column/column_calculation.h"
#include "column/column_input.h"

namespace kov::column {

// The code as printed: "Zx" when the typed code is empty or all blanks,
// otherwise the code as typed, blanks included.
std::string member_code(const std::string& code);

// Axial-load ratio of the report (positive in compression).
double axial_load_ratio(const ColumnInput& in, double Colum_Ac);

std::string Rresult(const ColumnInput& in, const ColumnValues& values);

}  // namespace kov::column
