#include "beam/beam_input.h"

#include <cmath>

#include "app/concrete_strength.h"
#include "platform/number_parse.h"

namespace kov::beam {
namespace {

template <std::size_t N>
bool valid_position(std::int16_t position, const std::array<std::string_view, N>&) {
  return position >= 0 && static_cast<std::size_t>(position) < N;
}

bool box_in_range(const std::string& text, BoxRange range) {
  if (!reads_as_number(text)) return false;
  const double v = box_value(text);
  return std::isfinite(v) && v >= range.lo && v <= range.hi;
}

bool force_usable(double v) { return std::isfinite(v) && std::fabs(v) <= kForceRange.hi; }

}  // namespace

std::span<const std::string_view> steel_d_items(std::int16_t fy_position) {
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

bool beam_input_is_usable(const BeamInput& in) {
  const auto shape = static_cast<int>(in.shape);
  const auto check = static_cast<int>(in.check);
  if (shape < 0 || shape > 3 || check < 0 || check > 2) return false;
  if (!valid_position(in.fc_position, kConcreteItems) || !valid_position(in.fy_position, kFyItems) ||
      !valid_position(in.fyv_position, kFyvItems) || !valid_position(in.s_position, kSpacingItems) ||
      !valid_position(in.seismic_grade, kSeismicItems) || !valid_position(in.wmax_position, kWmaxItems)) {
    return false;
  }
  if (in.steel_d_position < 0 ||
      static_cast<std::size_t>(in.steel_d_position) >= steel_d_items(in.fy_position).size()) {
    return false;
  }
  if (!force_usable(in.M) || !force_usable(in.Mk) || !force_usable(in.V) || !force_usable(in.T)) {
    return false;
  }
  if (!std::isfinite(in.cover) || in.cover < kCoverRange.lo || in.cover > kCoverRange.hi) return false;
  if (!box_in_range(in.As1, kSteelAreaRange)) return false;
  // Boxes used by the shape: the web (the diameter alone for a circle), the
  // compression flange of T and I sections, the tension flange of I sections.
  if (!box_in_range(in.b[kWeb], kWidthRange)) return false;
  if (in.shape == BeamShape::Circle) return true;
  if (!box_in_range(in.h[kWeb], kHeightRange)) return false;
  const int flanges = in.shape == BeamShape::ISection ? 2 : in.shape == BeamShape::TSection ? 1 : 0;
  for (int i = 1; i <= flanges; ++i) {
    if (!box_in_range(in.b[i], kWidthRange) || !box_in_range(in.h[i], kHeightRange)) return false;
  }
  return true;
}

}  // namespace kov::beam
