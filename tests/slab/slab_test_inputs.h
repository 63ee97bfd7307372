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

// A sound slab of each shape, strength and crack width, every box inside its
// window range: C20, fy 210, h 100, c 15, q 10, qk 8, width 0.2, r 1.0.
//   rectangle  3 x 5 m, all four edges simply supported
//   triangle   the fixed triangle above
//   sector     R 3 m, 60 degrees, edges simply supported
//   ellipse    a 4 m, b 3 m
inline SlabInput sound_slab(int shape) {
  SlabInput in = fixed_triangle_3x3();
  in.slab_code = "S1";
  in.Slab_Shape = shape;
  in.slab_r = "1.0";
  in.slab_beta = "1.9";
  in.slab_angle = "60";
  switch (shape) {
    case Shape_Rectangle:
      in.slab_width = "5.0";
      break;
    case Shape_Sector:
      in.slab_width = "3.0";
      break;
    case Shape_Ellipse:
      in.slab_length = "4.0";
      break;
    default:
      break;
  }
  return in;
}

}  // namespace kov::slab::test_inputs
