// One prestressed-beam check, from the window's inputs to the report.
//
// calculate_prestress() runs, in order:
//   1. the input's own domain: list positions, and every validated box
//      against the window's rule table (prestress_box_rules.h); a refused
//      box ends the calculation with the box's own message;
//   2. reading and normalisation (prestress_record.h) and the data checks
//      (prestress_data_checks.h);
//   3. section properties and losses (prestress_section.h) and the two
//      checks of the total losses;
//   4. any failed data check: one message "预应力梁数据检查" holding all the
//      messages, state 0, and the report holds the same text (what the
//      window keeps as its result text);
//   5. the report: head, ultimate strength with shear and torsion,
//      construction stage and crack resistance with the crack width.
// A numeric failure in any stage (a value that is not finite, a section
// without area) refuses with "数据有错,请检查!"; a section whose cover leaves
// no core where torsion steel is needed refuses with
// "截面核心尺寸≤0,请重新输入截面！".  Both carry the window's title; the
// report is then empty.  When the data checks have failed already, a
// section stage that cannot be computed adds nothing to their messages.
#pragma once

#include "design/outcome.h"
#include "prestress/prestress_input.h"

namespace kov::prestress {

design::Outcome calculate_prestress(const PrestressInput& in);

}  // namespace kov::prestress
