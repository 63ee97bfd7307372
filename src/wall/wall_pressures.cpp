#include "wall/wall_pressures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kov::wall {
namespace {

constexpr double kWaterUnitWeight = 10.0;  // kN/m^3

// Earth pressure for vertical stress sv on a layer with friction angle phi
// (radians) and cohesion c; at rest ignores the cohesion, active is cut at 0.
double earth_pressure(bool active, double sv, double phi, double c) {
  if (!active) return (1.0 - std::sin(phi)) * sv;
  const double t = std::tan(std::numbers::pi / 4.0 - phi / 2.0);
  return std::max(0.0, sv * t * t - 2.0 * c * t);
}

}  // namespace

WallPressures wall_load(const WallData& w) {
  WallPressures out;
  const double W = text_value(w.water_text);
  const double G = text_value(w.ground_text);
  const double q = text_value(w.surcharge_text);
  const double gw = w.water_earth_separate ? water_factor(w.water_factor_position) : 0.0;
  const double ge = earth_factor(w.earth_factor_position);
  const bool active = w.earth_kind_position == 1;

  double p_max = 0;
  double z = 0;
  double sv = q;
  for (std::size_t i = 0; i < static_cast<std::size_t>(w.Ceng_N); ++i) {
    const double dz = static_cast<double>(w.Ceng_H[i]) / kSegments;
    const double ren = static_cast<double>(w.Ceng_Ren[i]);
    for (std::size_t j = 1; j < kStoreyPoints; ++j) {
      z += dz;
      double pd = ren;
      double pk = 0;
      // A point on the water table (z = -W within rounding) is not below it.
      const bool below_water = z > -W + kLevelTolerance;
      if (below_water && w.water_earth_separate) {
        pd += kWaterUnitWeight * (z + W) * gw;
        pk += kWaterUnitWeight * (z + W);
      }
      if (z > -G + 0.001) {
        // The layer of the point: the first whose bottom (plus 10 mm) it does not pass.
        double bottom = -G;
        int layer = -1;
        for (int k = 0; k < w.Clay_N; ++k) {
          bottom += static_cast<double>(w.Clay_H[static_cast<std::size_t>(k)]);
          if (z <= bottom + 0.01) {
            layer = k;
            break;
          }
        }
        if (layer >= 0) {
          const auto k = static_cast<std::size_t>(layer);
          const double phi = static_cast<double>(w.Clay_fai[k]) * std::numbers::pi / 180.0;
          const double c = static_cast<double>(w.Clay_c[k]);
          double gamma = static_cast<double>(w.Clay_r[k]);
          if (w.water_earth_separate && below_water) gamma = std::max(0.0, gamma - kWaterUnitWeight);
          // The whole step is added, also for the first point below the ground.
          sv += gamma * dz;
          const double e = earth_pressure(active, sv, phi, c);
          pd += ge * e;
          pk += e;
        }
      }
      out.Pd[i][j] = static_cast<float>(pd);
      out.Pk[i][j] = static_cast<float>(pk);
      p_max = std::max({p_max, static_cast<double>(out.Pd[i][j]), static_cast<double>(out.Pk[i][j])});
    }
  }
  out.P_Max = static_cast<float>(std::max(p_max, 1.0));

  // The top point of a lower storey repeats the floor point of the storey above.
  for (std::size_t i = 1; i < static_cast<std::size_t>(w.Ceng_N); ++i) {
    out.Pd[i][0] = out.Pd[i - 1][30] - w.Ceng_Ren[i - 1] + w.Ceng_Ren[i];
    out.Pk[i][0] = out.Pk[i - 1][30];
  }
  // Top of the wall: the surcharge's earth pressure only with the ground at the top.
  out.Pd[0][0] = w.Ceng_Ren[0];
  out.Pk[0][0] = 0;
  if (G == 0.0) {
    const double e = earth_pressure(active, q, static_cast<double>(w.Clay_fai[0]) * std::numbers::pi / 180.0,
                                    static_cast<double>(w.Clay_c[0]));
    out.Pd[0][0] = static_cast<float>(static_cast<double>(out.Pd[0][0]) + ge * e);
    out.Pk[0][0] = static_cast<float>(e);
  }
  return out;
}

}  // namespace kov::wall
