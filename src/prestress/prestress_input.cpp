/*
 * Reads a box as its leading number, and checks that each list position of an input indexes its
 * own list and that a civil-defence combination has no seismic grade.
 */
#include "prestress/prestress_input.h"

#include "platform/number_parse.h"

namespace kov::prestress {
namespace {

template <std::size_t N>
bool in_list(std::int16_t position, const std::array<std::string_view, N>&) {
  return position >= 0 && static_cast<std::size_t>(position) < N;
}

}  // namespace

double box_value(std::string_view text) { return leading_number(text); }

bool list_positions_valid(const PrestressInput& in) {
  if (!in_list(in.Beam_S, kSpacingItems) || !in_list(in.Beam_fc, kConcreteItems) ||
      !in_list(in.Beam_fy, kFyItems) || !in_list(in.Beam_fyv, kFyvItems) ||
      !in_list(in.Beam_Fcu, kFcuItems) || !in_list(in.Ren_Fang, kCivilDefenceItems) ||
      !in_list(in.Kang_ZHen, kSeismicItems)) {
    return false;
  }
  // Civil-defence position 1 allows only seismic position 0, which is the rule the window's
  // interlock keeps.
  return !(in.Ren_Fang == 1 && in.Kang_ZHen != 0);
}

}  // namespace kov::prestress
