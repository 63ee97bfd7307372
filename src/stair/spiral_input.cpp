/*
 * Checks that every list position of a spiral stair input, meaning the concrete, both steel
 * grades, the column count and the four supports, indexes its choice list, and reads the leading
 * number of a box's text.
 */
#include "stair/spiral_input.h"

#include "platform/number_parse.h"

namespace kov::stair {

bool spiral_lists_are_valid(const SpiralInput& in) {
  auto within = [](int position, std::size_t count) {
    return position >= 0 && static_cast<std::size_t>(position) < count;
  };
  if (!within(in.fc_position, kSpiralConcreteItems.size())) return false;
  if (!within(in.fy_position, kSpiralFyItems.size())) return false;
  if (!within(in.fyv_position, kSpiralFyvItems.size())) return false;
  if (!within(in.columns, kSpiralColumnItems.size())) return false;
  for (SpiralSupport s : in.supports) {
    if (!within(static_cast<int>(s), kSpiralSupportItems.size())) return false;
  }
  return true;
}

double spiral_box_value(const std::string& text) { return leading_number(text); }

}  // namespace kov::stair
