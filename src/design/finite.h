// Finiteness checks of calculated values.  A value that overflowed to
// infinity or became NaN (a division by a zero strength, a huge load) must
// never reach a report: the calculation refuses with its data-error message
// instead.
#pragma once

#include <cmath>
#include <concepts>
#include <initializer_list>
#include <ranges>

namespace kov::design {

inline bool all_finite(std::initializer_list<double> values) {
  for (double v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

// Every element of a range of numbers (an array of section values, a vector
// of nodal forces) is finite.
template <std::ranges::input_range R>
  requires std::floating_point<std::ranges::range_value_t<R>>
bool all_finite(const R& values) {
  for (auto v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

}  // namespace kov::design
