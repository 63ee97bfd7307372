// The calculation of the pile foundation designer, from the inputs the
// window gathers to the outcome it shows.  The overlap check with the
// neighbouring caps asks the user a question and stays in the window; this
// entry point runs what follows it:
//
//   1. the list choices (layout, step type, pile type, concrete, steel,
//      importance factor) must be items of their lists, each printed text
//      the item whose value is computed with; the boxes the chosen layout
//      and step type read, against their rules, and the texts the report
//      prints as typed (R' of the box R, the base depth D, whose value must
//      be the number of its text) against their boxes' rules (a refusal
//      names the box's own message); the computed
//      capacities R1 and R2 only as usable numbers (R1 >= 0, R2 > 0), since
//      they follow the inputs and may stand outside the range their boxes
//      accept when typed;
//   2. the soil thickness: the layers in use must be thicker than the mean
//      pile length L (equal counts as too thin) — refused with
//      kThicknessMessage, and the window brings the page "土体信息" forward;
//   3. a blank cap code becomes "ZJx" (returned in `code`, for the window's
//      code box, and printed in the report);
//   4. the cap check of the layout (two, three piles, rectangular,
//      hexagonal);
//   5. only after a completed cap check: the soft underlying layer when
//      ticked, then the settlement when ticked, appended to the report in
//      that order.  A soil check that refuses refuses the calculation.
//
// A value the formulas cannot use is refused with "数据有错,请检查!"
// titled "桩承台设计"; a refused calculation returns no report, so the
// window keeps the earlier one.
#pragma once

#include <string>

#include "design/outcome.h"
#include "foundation/pile_cap_input.h"
#include "foundation/settlement_calculation.h"
#include "foundation/soft_layer_check.h"
#include "foundation/soil_model.h"

namespace kov::foundation {

struct PileFoundationInput {
  PileCapInput cap;           // code: the text of the code box as typed
  double R1 = 190;            // value of the box R1, kN/m^2
  double d1 = 0.5;            // value of Txt_D1, m
  double SH = -10;            // value of Txt_SH, m
  double fk = 160;            // value of Txt_Fk, kN/m^2
  double eta_d = 1.0;         // value of Txt_Deepth_XZ
  double eta_b = 0;           // value of Txt_Width_XZ
  double pile_length = 10;    // value of Txt_L, m
  TU_Data layers = default_soil_layers();
  int layer_count = 4;
  bool soft_layer = false;    // Check1
  bool settlement = false;    // Check2
  // The two soil checks' own inputs as the window's panels fill them; the
  // values the cap check yields (N, G, sides) are added here.
  SoftLayerInput soft;
  SettlementInput settle;
};

struct PileFoundationOutcome : design::Outcome {
  std::string code;            // the cap code printed ("ZJx" for a blank code)
  bool thickness_refused = false;  // step 2 refused: the soil page comes forward
};

PileFoundationOutcome calculate_pile_foundation(const PileFoundationInput& in);

// The cap code a blank or all-blank code box is given.
std::string cap_code(const std::string& typed);

}  // namespace kov::foundation
