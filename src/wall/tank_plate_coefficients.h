// Moment coefficients of a water-tank side wall treated as a two-way plate:
// fixed at the foot and along both vertical edges (the cross walls), its top
// fixed, simply supported or free, loaded by water pressure rising linearly
// from 0 at the top to p at the foot.
//
// Each routine reads the ratio r = Slab_Ly / Slab_Lx = Hb / Lb (double
// precision; only the ratio is used), interpolates its tables
// (src/wall/data/tank_plate_top_*.csv) with the slab engine's lookups and
// returns the six positions, first cleared, in single precision:
//   1 horizontal mid-span moment
//   2 vertical mid-span moment
//   3 horizontal moment at the vertical edges; 4 repeats 3
//   5 top edge: support moment of a fixed top, 0 for a simply supported top,
//     moment at the middle of a free top
//   6 vertical moment at the foot
// A coefficient k gives k p l^2 per metre of wall (kN*m/m with p in kN/m^2
// and l in m); l is chosen by the calculation.  The values are those of
// Poisson's ratio 0.
//
// Routine names follow the slab engine's edge codes (27 left + 9 top +
// 3 right + bottom; 0 free, 1 simply supported, 2 fixed): 80, 71 and 62.
// Precondition: Slab_Lx > 0 and Slab_Ly > 0.
#pragma once

#include "slab/slab_state.h"

namespace kov::wall {

// Top fixed (four fixed edges): four-edge layout, exponential blends beyond
// Hb/Lb = 0.5 and 2.
slab::SlabPositions El_facter80_3(double Slab_Lx, float Slab_Ly);
// Top simply supported: as above; position 5 stays 0.
slab::SlabPositions El_facter71_3(double Slab_Lx, float Slab_Ly);
// Top free: free-edge layout, Hb/Lb from 0.30 (held below) to 2.0, then an
// exponential blend towards its limit.
slab::SlabPositions El_facter62_3(double Slab_Lx, float Slab_Ly);

}  // namespace kov::wall
