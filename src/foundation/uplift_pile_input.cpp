/*
 * Checks that each list position of an UpliftPileInput indexes its fixed choice list, so the
 * calculation can index those arrays directly.
 */
#include "foundation/uplift_pile_input.h"

namespace kov::foundation {
namespace {

// The array is used only for its size N.
template <std::size_t N>
bool valid(std::int16_t position, const std::array<std::string_view, N>&) {
  return position >= 0 && static_cast<std::size_t>(position) < N;
}

}  // namespace

bool pile_lists_valid(const UpliftPileInput& in) {
  return valid(in.fc_position, kPileConcreteItems) && valid(in.fy_position, kPileFyItems) &&
         valid(in.wmax_position, kPileWmaxItems) && valid(in.steel_d_position, kPileBarItems);
}

}  // namespace kov::foundation
