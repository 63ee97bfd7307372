// Lateral pressures on a one-metre strip of the basement wall, sampled at
// 31 points per storey (point j at j/30 of the storey height below its top).
//
// Notation: z depth below the top of the wall (m); W, G water and ground
// levels (m, 0 or negative; depth -W, -G); q surcharge (kN/m^2); gamma_w,
// gamma_e partial factors of water and earth pressure; sigma_v vertical
// stress (kN/m^2), starting at q and growing by gamma dz for every point
// below the ground; water 10 kN/m^3.
//   earth at rest: e = (1 - sin phi) sigma_v
//   active:        e = sigma_v t^2 - 2 c t, t = tan(45 deg - phi/2), at least 0
//   water:         10 (z + W) below the water table
// The design value Pd = Ren + gamma_w water + gamma_e e includes the
// storey's civil-defence load; the characteristic value Pk = water + e never
// does.  With water and earth taken together ("水土合算") neither holds a
// water term and the soil keeps its full unit weight below the water table.
//
// Units: kN/m^2 (kN/m on the strip).
#pragma once

#include <array>

#include "wall/wall_data.h"

namespace kov::wall {

inline constexpr int kStoreyPoints = 31;  // points 0 .. 30 of a storey
inline constexpr int kSegments = 30;

using StoreyPoints = std::array<float, kStoreyPoints>;

struct WallPressures {
  std::array<StoreyPoints, kMaxStoreys> Pd{};  // design, with the civil-defence load
  std::array<StoreyPoints, kMaxStoreys> Pk{};  // characteristic
  float P_Max = 1;  // largest Pd or Pk of points 1 .. 30 of all storeys, at least 1
};

// The pressures of storeys 1 .. Ceng_N (storeys beyond are left 0).  The
// wall's values must lie within the dialog's ranges.
WallPressures wall_load(const WallData& wall);

}  // namespace kov::wall
