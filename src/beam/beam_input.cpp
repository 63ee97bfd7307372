/*
 * Turns a BeamInput's list positions into values and texts, and decides whether an input may be
 * calculated. Positions index the fixed item tables of beam_input.h, except the bar diameter,
 * whose list depends on the steel grade, so steel_d_position is always checked and read against
 * steel_d_items(fy_position). Typed boxes are read by their leading number. beam_input_is_usable
 * checks the choices first, then the finite numbers, then only the boxes the chosen shape uses.
 */
#include "beam/beam_input.h"

#include <cmath>

#include "design/concrete_strength.h"
#include "platform/number_parse.h"

namespace kov::beam {
namespace {

// N comes from the table's own type, so each check follows its table's length; the table itself is
// passed only for its size.
template <std::size_t N>
bool valid_position(std::int16_t position, const std::array<std::string_view, N>&) {
  return position >= 0 && static_cast<std::size_t>(position) < N;
}

// The box reads as a finite number of at least `lo` (or above it when
// `strictly` is set).
bool box_usable(const std::string& text, double lo, bool strictly = false) {
  // Text with no leading number is refused here, although box_value would read it as 0.
  if (!reads_as_number(text)) return false;
  const double v = box_value(text);
  return std::isfinite(v) && (strictly ? v > lo : v >= lo);
}

}  // namespace

std::span<const std::string_view> steel_d_items(std::int16_t fy_position) {
  // Only grade position 0 gets the plain-bar list; every other value, valid or not, gets the
  // deformed-bar list.
  if (fy_position == 0) return kPlainBarItems;
  return kDeformedBarItems;
}

std::int16_t steel_d_default_position(std::int16_t fy_position) {
  return fy_position == 0 ? kPlainBarDefault : kDeformedBarDefault;
}

float grade_number(const BeamInput& in) { return concrete_grade_number(15, in.fc_position); }

std::string_view concrete_text(const BeamInput& in) { return kConcreteItems[in.fc_position]; }

float fy_value(const BeamInput& in) {
  return static_cast<float>(leading_number(kFyItems[in.fy_position]));
}

float fyv_value(const BeamInput& in) {
  return static_cast<float>(leading_number(kFyvItems[in.fyv_position]));
}

double spacing_value(const BeamInput& in) { return leading_number(kSpacingItems[in.s_position]); }

double wmax_value(const BeamInput& in) { return leading_number(kWmaxItems[in.wmax_position]); }

std::string_view steel_d_text(const BeamInput& in) {
  return steel_d_items(in.fy_position)[in.steel_d_position];
}

double steel_d_value(const BeamInput& in) { return leading_number(steel_d_text(in)); }

double box_value(const std::string& text) { return leading_number(text); }

std::string as1_echo(const BeamInput& in) {
  std::string text = in.As1;
  // Example: " -0.00" reads as 0, so the minus sign at index 1 is erased, giving " 0.00"; "-5"
  // keeps its sign because its value is not zero.
  const std::size_t sign = text.find_first_not_of(' ');
  if (sign != std::string::npos && text[sign] == '-' && box_value(text) == 0.0) text.erase(sign, 1);
  return text;
}

bool beam_choices_are_valid(const BeamInput& in) {
  const auto shape = static_cast<int>(in.shape);
  const auto check = static_cast<int>(in.check);
  // The accepted ranges match the enum members: four shapes (0 to 3) and three calculation types
  // (0 to 2).
  if (shape < 0 || shape > 3 || check < 0 || check > 2) return false;
  if (!valid_position(in.fc_position, kConcreteItems) || !valid_position(in.fy_position, kFyItems) ||
      !valid_position(in.fyv_position, kFyvItems) || !valid_position(in.s_position, kSpacingItems) ||
      !valid_position(in.seismic_grade, kSeismicItems) || !valid_position(in.wmax_position, kWmaxItems)) {
    return false;
  }
  // This must follow the fy_position check because the list size depends on it: position 6 is
  // valid for the ten deformed diameters but not for the four plain ones.
  if (in.steel_d_position < 0 ||
      static_cast<std::size_t>(in.steel_d_position) >= steel_d_items(in.fy_position).size()) {
    return false;
  }
  return true;
}

bool beam_input_is_usable(const BeamInput& in) {
  if (!beam_choices_are_valid(in)) return false;
  // Loads need only be finite; negative values pass.
  for (double v : {in.M, in.Mk, in.V, in.T}) {
    if (!std::isfinite(v)) return false;
  }
  if (!std::isfinite(in.cover) || in.cover < 0) return false;
  if (!box_usable(in.As1, 0)) return false;
  // Boxes used by the shape: the web (the diameter alone for a circle), the
  // compression flange of T and I sections, the tension flange of I sections.
  if (!box_usable(in.b[kWeb], 0, true)) return false;
  // A circle uses b[kWeb] alone as its diameter, so its height and flange boxes are never read.
  if (in.shape == BeamShape::Circle) return true;
  if (!box_usable(in.h[kWeb], 0, true)) return false;
  const int flanges = in.shape == BeamShape::ISection ? 2 : in.shape == BeamShape::TSection ? 1 : 0;
  for (int i = 1; i <= flanges; ++i) {
    if (!box_usable(in.b[i], 0) || !box_usable(in.h[i], 0)) return false;
  }
  return true;
}

}  // namespace kov::beam
