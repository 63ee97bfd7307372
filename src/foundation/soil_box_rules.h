// The validated boxes of the soil machinery (layer editor, soft-layer and
// settlement parameters, neighbour editor), one rule table per designer: the
// two designers differ in the message titles, the page numbers and the pile
// designer's friction box; the settlement coefficient box is `Txt_CJ_XS` in
// the pile designer and `Txt_CJ_XiShu` in the footing designer.
//
// Every box keeps a refused text as typed (no put-back on Enter or on
// leaving) and returns the focus on leaving.
#pragma once

#include "design/box_rule.h"
#include "foundation/soil_model.h"

namespace kov::foundation {

// Pages of the designers' tab control that hold the soil editors.
int soil_page(SoilVariant variant);       // "土体信息": pile 2, footing 1
inline constexpr int kNeighbourPage = 3;  // "相邻承台" in both

// The title of the designer's message boxes: "桩基础承台设计" or "单柱承台设计".
const char* soil_designer_title(SoilVariant variant);

design::RuleTable soil_box_rules(SoilVariant variant);
// The name of the settlement coefficient box of the designer.
const char* settlement_coefficient_box(SoilVariant variant);

}  // namespace kov::foundation
