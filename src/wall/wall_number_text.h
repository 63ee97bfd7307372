// The short general form in which the wall designer writes storey and layer
// values into its dialog fields and its data file: one blank before a number
// that is not negative, a minus sign before a negative one, no zero before
// the decimal point, up to seven significant digits, an exponent for very
// large or small numbers: 4 -> " 4", 7.5 -> " 7.5", 0.5 -> " .5",
// -2 -> "-2", 1e-5 -> " 1E-05".
#pragma once

#include <string>

namespace kov::wall {

std::string short_general_text(float value);

}  // namespace kov::wall
