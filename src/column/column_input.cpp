/*
 * Maps the list positions of a ColumnInput to the values behind them, reading each item's leading
 * number. It also checks that the shape and every position fall inside their lists. The getters
 * index the lists unchecked, so column_lists_valid must pass before any of them is called.
 */
#include "column/column_input.h"

#include "design/concrete_strength.h"
#include "platform/number_parse.h"

namespace kov::column {
namespace {

// Only the list's size N is used and its items are never read, so one template checks the
// positions of every list.
template <std::size_t N>
bool valid_position(std::int16_t position, const std::array<std::string_view, N>&) {
  return position >= 0 && static_cast<std::size_t>(position) < N;
}

}  // namespace

float grade_number(const ColumnInput& in) { return concrete_grade_number(15, in.fc_position); }

std::string_view concrete_text(const ColumnInput& in) { return kConcreteItems[in.fc_position]; }

float fy_value(const ColumnInput& in) {
  return static_cast<float>(leading_number(kFyItems[in.fy_position]));
}

float fyv_value(const ColumnInput& in) {
  return static_cast<float>(leading_number(kFyvItems[in.fyv_position]));
}

double spacing_value(const ColumnInput& in) { return leading_number(kSpacingItems[in.s_position]); }

double box_value(const std::string& text) { return leading_number(text); }

// The shape is cast to int first, so a stored value outside 0 to 5 is caught here as well.
bool column_lists_valid(const ColumnInput& in) {
  const auto shape = static_cast<int>(in.shape);
  return shape >= 0 && shape < static_cast<int>(kShapeItems.size()) &&
         valid_position(in.fc_position, kConcreteItems) && valid_position(in.fy_position, kFyItems) &&
         valid_position(in.fyv_position, kFyvItems) && valid_position(in.s_position, kSpacingItems) &&
         valid_position(in.seismic_grade, kSeismicItems);
}

}  // namespace kov::column
