// Pieces shared by the cap checks of every layout: refusal messages, the
// concrete values, the input echo lines and the bearing section.
#pragma once

#include <string>

#include "design/concrete_strength.h"
#include "design/message.h"
#include "foundation/pile_cap_input.h"
#include "foundation/pile_cap_report.h"

namespace kov::foundation {

// A message box of the cap checks: title "桩承台设计", OK, no icon.
design::Message cap_message(const char* text);

// Refuses with "数据有错,请检查!" (a value the formulas cannot use).
void refuse_data_error(PileCapOutcome& out);

// The inputs are finite and the pile size is positive.
bool usable_input(const PileCapInput& in);

// Effective depth of a section below the top of a tier of height h (m):
// h - c/1000 - 0.1125, single precision.
float effective_depth(float h, double cover_mm);

// Concrete values of the grade at list position `position` (grade 15 + 5 p).
ConcreteValues cap_concrete(std::int16_t position);

// "  承台编号:" & code & label & " fc=" ... "重要性系数γo=" & gamma_o text
std::string code_line(const PileCapInput& in, const char* layout_label);
// "  柱截面axh=" & F2(a) & "x" & F2(h) & "m"
std::string column_line(const PileCapInput& in);
// "  承台bxι=" & F2(b) & "x" & F2(l) & "m,  H=" & F2(H) & "m， 埋深D=" & D text & "m"
std::string cap_line(const PileCapInput& in);

// The bearing section: gamma_o Qmax <= 1.2 R and gamma_o Qm <= R, each
// tested on its own, in double precision.
void bearing_section(CapReport& report, double gamma0, double Qmax, double Qmin, double Qm,
                     float R);

}  // namespace kov::foundation
