// What the soil checks (settlement, soft underlying layer) share: the
// designers' data-error refusal and the checks of the layers in use.
#pragma once

#include <optional>

#include "design/message.h"
#include "foundation/soil_model.h"

namespace kov::foundation {

// "数据有错,请检查!" titled with the designer's title: a numeric failure of a
// soil check goes back to the designer with this message.
design::Message soil_data_error(SoilVariant variant);

// The first layer in use (1..count) whose value lies outside its box's
// range, as that box's refusal; a count outside 1..10 is a data error.
std::optional<design::Message> layer_refusal(SoilVariant variant, const TU_Data& layers, int count);

}  // namespace kov::foundation
