/*
 * Holds the wall input's defaults, the lookups from list positions to factors, and the check of
 * the OK button. wall_ok_check refreshes both height sums and may lengthen the last soil layer in
 * place, so it changes the WallData it checks.
 */
#include "wall/wall_data.h"

#include <cmath>

#include "platform/number_parse.h"

namespace kov::wall {

WallData::WallData() {
  Ceng_H.fill(4.0f);
  Ceng_T.fill(400.0f);
  Ceng_Ren.fill(0.0f);
  Ceng_fc.fill(30.0f);
  Ceng_fy.fill(310.0f);
  Clay_H.fill(7.5f);
  Clay_r.fill(18.0f);
  Clay_c.fill(5.0f);
  Clay_fai.fill(30.0f);
}

WallData default_wall() { return WallData{}; }

double water_factor(int position) {
  static constexpr std::array<double, 4> f = {1.0, 1.2, 1.3, 1.4};
  // at() throws std::out_of_range for a position outside 0 .. 3.
  return f.at(static_cast<std::size_t>(position));
}

double earth_factor(int position) {
  static constexpr std::array<double, 4> f = {1.0, 1.1, 1.2, 1.4};
  return f.at(static_cast<std::size_t>(position));
}

int crack_width_position(const std::string& text) {
  for (std::size_t i = 0; i < kCrackWidthItems.size(); ++i) {
    if (text == kCrackWidthItems[i]) return static_cast<int>(i);
  }
  return -1;
}

double text_value(const std::string& text) { return leading_number(text); }

std::optional<OkRefusal> wall_ok_check(WallData& wall) {
  float storeys = 0;
  for (int i = 0; i < wall.Ceng_N; ++i) storeys += wall.Ceng_H[static_cast<std::size_t>(i)];
  float layers = 0;
  for (int k = 0; k < wall.Clay_N; ++k) layers += wall.Clay_H[static_cast<std::size_t>(k)];
  wall.Ceng_H_Sum = storeys;
  wall.Clay_H_Sum = layers;

  const double g = text_value(wall.ground_text);
  const double w = text_value(wall.water_text);
  if (g < w) return OkRefusal{{"地下水位标高高于地坪标高,请修改", kWallTitle, design::kPlainMessage}, false};
  // fabs is used because levels are 0 or negative. With storeys summing to 8, a ground at -8.5
  // refuses, while -8.00005 passes within the tolerance.
  if (std::fabs(g) > static_cast<double>(wall.Ceng_H_Sum) + kLevelTolerance) {
    return OkRefusal{{"地坪标高低于地下室底板标高,请修改!", kWallTitle, design::kPlainMessage}, true};
  }
  const double soil_bottom = static_cast<double>(wall.Clay_H_Sum) - g;  // depth of the soil column's end
  // Example: storeys 8, layers 6, ground -0.5 give a soil end at 6.5, so the last layer grows by 8
  // - 0.5 - 6 = 1.5 and the soil now ends at depth 8.
  if (soil_bottom < static_cast<double>(wall.Ceng_H_Sum)) {
    float& last = wall.Clay_H[static_cast<std::size_t>(wall.Clay_N - 1)];
    last = static_cast<float>(static_cast<double>(last) +
                              (static_cast<double>(wall.Ceng_H_Sum) + g - static_cast<double>(wall.Clay_H_Sum)));
  }
  return std::nullopt;
}

}  // namespace kov::wall
