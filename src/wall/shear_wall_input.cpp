/*
 * Checks that each list position of a ShearWallInput indexes its item array. It also turns a ratio
 * position into the web ratio and decides from the typed length and thickness whether the end-zone
 * bars must be concentrated.
 */
#include "wall/shear_wall_input.h"

#include "platform/number_parse.h"

namespace kov::wall {
namespace {

template <std::size_t N>
bool valid(std::int16_t position, const std::array<std::string_view, N>&) {
  // The negative test runs before the cast, since a cast negative value would become a huge size.
  return position >= 0 && static_cast<std::size_t>(position) < N;
}

}  // namespace

bool wall_lists_valid(const ShearWallInput& in) {
  return valid(in.fc_position, kWallConcreteItems) && valid(in.fy_position, kWallFyItems) &&
         valid(in.fyv_position, kWallFyvItems) && valid(in.s_position, kWallSpacingItems) &&
         valid(in.fyw_position, kWallFywItems) && valid(in.ratio_position, kWallRatioItems) &&
         valid(static_cast<std::int16_t>(in.end_zone), kEndZoneItems);
}

// For example, position 2 gives 0.003, the "0.30%" item.
double web_ratio(std::int16_t ratio_position) { return 0.002 + 0.0005 * ratio_position; }

bool end_zone_must_be_concentrated(std::string_view b_text, std::string_view t_text) {
  return leading_number(b_text) <= 4 * leading_number(t_text);
}

}  // namespace kov::wall
