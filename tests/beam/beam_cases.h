// Inputs and sections shared by the beam calculation tests.
#pragma once

#include <string>

#include "beam/beam_input.h"
#include "beam/beam_section.h"

namespace kov::beam::test {

// The worked-example beam: rectangle 250 x 500, cover 25, C30, fy "310",
// fyv "210", s 150, no compression steel, non-seismic, no civil defence.
inline BeamInput worked_rectangle(double M = 150) {
  BeamInput in;
  in.shape = BeamShape::Rectangle;
  in.b = {"250", "1200", "1200"};
  in.h = {"500", "200", "200"};
  in.M = M;
  in.V = 0;
  in.T = 0;
  in.As1 = "0";
  in.cover = 25;
  return in;
}

inline BeamSection rectangle(double b, double h) {
  BeamSection s;
  s.Sec_b = b;
  s.Sec_h = h;
  s.Sec_bf = b;
  s.Sec_bf1 = b;
  s.Sec_A = b * h;
  return s;
}

inline BeamSection flanged(double b, double h, double bf, double hf, double bf1, double hf1) {
  BeamSection s;
  s.Sec_b = b;
  s.Sec_h = h;
  s.Sec_bf = bf;
  s.Sec_hf = hf;
  s.Sec_bf1 = bf1;
  s.Sec_hf1 = hf1;
  s.Sec_A = b * h + (bf - b) * hf;
  return s;
}

// The worked-example circle: d 500, cover 25, C30, fy "310", fyv "210",
// s 150, As1 1000, non-seismic.
inline BeamInput worked_circle(double M = 200, double V = 300, double T = 50) {
  BeamInput in;
  in.shape = BeamShape::Circle;
  in.b = {"500", "1200", "1200"};
  in.M = M;
  in.V = V;
  in.T = T;
  in.As1 = "1000";
  in.cover = 25;
  return in;
}

}  // namespace kov::beam::test
