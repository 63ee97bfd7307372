// Slab inputs that several slab tests start from.
#pragma once

#include "slab/slab_state.h"

namespace kov::slab::test_inputs {

// Isosceles triangle 3 x 3 m with three fixed edges, h 100 mm, c 15 mm, C20,
// fy 210, q 10 and qk 8 kN/m^2, allowed width 0.2 mm, magnifier 1.1,
// strength and crack width.
inline SlabInput fixed_triangle_3x3() {
  SlabInput in;
  in.slab_code = "T1";
  in.Slab_Shape = Shape_Triangle;
  in.Triangle = 1;
  in.slab_length = "3.0";
  in.slab_width = "3.0";
  in.slab_h = "100";
  in.slab_c = "15";
  in.slab_fy = "210";
  in.slab_fc = 1;  // C20
  in.slab_qs = "10";
  in.slab_qk = "8";
  in.slab_wmax = "0.2";
  in.slab_r = "1.1";
  in.Qiang_lie = Design_Both;
  return in;
}

}  // namespace kov::slab::test_inputs
