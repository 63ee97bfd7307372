/*
 * Checks the window's list positions, reads a box's leading number, and rewrites landings under
 * 200 mm as absent.
 */
#include "stair/slab_stair_input.h"

#include "platform/number_parse.h"

namespace kov::stair {

bool slab_stair_lists_are_valid(const SlabStairInput& in) {
  for (StairSupport s : in.supports) {
    const auto v = static_cast<std::int16_t>(s);
    // The cast exposes any stored value outside the enum's 0 to 3, which support_count would
    // otherwise count as a support.
    if (v < 0 || v > 3) return false;
  }
  return in.M_r_position >= 0 && in.M_r_position < static_cast<std::int16_t>(kRedistributionItems.size()) &&
         in.fy_position >= 0 && in.fy_position < static_cast<std::int16_t>(kStairFyItems.size()) &&
         in.fc_position >= 0 && in.fc_position < static_cast<std::int16_t>(kStairConcreteItems.size());
}

double slab_stair_box_value(const std::string& text) { return leading_number(text); }

// The two landings are tested separately: a 150 mm bottom landing with a 1200 mm top one drops
// only the bottom landing.
void drop_short_landings(SlabStairInput& in) {
  if (slab_stair_box_value(in.TB_L1) < kShortestLanding) {
    in.TB_L1 = "0";
    in.supports[kPointA] = StairSupport::None;
    in.TB1_enabled = false;
  }
  if (slab_stair_box_value(in.tb_L3) < kShortestLanding) {
    in.tb_L3 = "0";
    in.supports[kPointD] = StairSupport::None;
    in.TB3_enabled = false;
  }
}

}  // namespace kov::stair
