// Slab description and slab state: the contract between the slab designer
// window, the slab analysis engine and the water-tank wall designer.
//
// SlabInput is what the slab window gathers: one field per input control,
// named after the control.  Typed boxes are kept as texts, exactly as typed
// (the reports print the mark and the thickness text unchanged); the engine
// reads a number from a text as its leading number (kov::leading_number:
// "12abc" -> 12, "abc" -> 0).  Lists are kept as the zero-based position of
// the selected item.
//
// SlabState holds every value that the engine routines pass to each other,
// to the report and to the result file, and that outlives one calculation:
// a calculation overwrites what it computes and leaves the rest as it was
// (a crack-only calculation keeps the strength arrays of the previous one).
// The result state and the report are not part of it: each driver returns
// them in its outcome (slab_outcome.h), and the designer keeps them.
//
// Positions 1..6 of the six-value arrays (Coef, Coef_Pl, M_q, M_qk,
// Sigma_ss, As_q, As_w, Bar_d), for a rectangular slab:
//   1  mid-span, X direction (the direction of Slab_Lx, left to right edge)
//   2  mid-span, Y direction (the direction of Slab_Ly)
//   3  left edge    } support moment when the edge is fixed, moment at the
//   4  right edge   } middle of the edge when it is free, 0 when simply
//   5  upper edge   } supported.  For a pair of alike opposite edges the
//   6  lower edge   } common value may sit in position 3 (or 5) alone.
// The left and right edges have the length Slab_Ly, the upper and lower
// edges the length Slab_Lx.  Triangular, sector and elliptical slabs use
// positions 1, 2, 3 and 5 as their own analysis states.
//
// A moment is coefficient x q x l^2 / 10^6: q in kN/m^2, the reference span
// l in mm, the moment in kN*m per metre width.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "design/concrete_strength.h"

namespace kov::slab {

// Support of one edge of a rectangular slab: the position in its edge list.
enum EdgeSupport : int {
  Edge_Free = 0,             // "自由"
  Edge_SimplySupported = 1,  // "简支"
  Edge_Fixed = 2,            // "固端"
};

// Plan shape of the slab: the position in the list Slab_Shape.
enum SlabShape : int {
  Shape_Rectangle = 0,
  Shape_Triangle = 1,  // isosceles triangle
  Shape_Sector = 2,
  Shape_Ellipse = 3,
};

// Which calculations run: the position in the list Qiang_lie.
enum DesignKind : int {
  Design_Strength = 0,  // "强度计算"
  Design_Crack = 1,     // "裂缝验算"
  Design_Both = 2,      // "强度+裂缝"
};

// The slab description, as the slab window gathers it.
struct SlabInput {
  std::string slab_code;    // slab mark printed in the report
  int Slab_Shape = Shape_Rectangle;
  int slab_fc = 0;          // concrete grade: position i is C(15 + 5 i)
  std::string slab_fy;      // design strength of the bars, N/mm^2
  std::string slab_length;  // m: rectangle Lx, triangle Lx, ellipse a, sector R
  std::string slab_width;   // m: rectangle Ly, triangle Ly, ellipse b
  std::string slab_angle;   // degrees: central angle of a sector
  std::string slab_h;       // mm: thickness h
  std::string slab_c;       // mm: clear cover c
  int Qiang_lie = Design_Strength;
  int Ren_Fang = 0;         // 0 without, 1 with the civil-air-defence combination
  int dan_su = 0;           // 0 elastic, 1 plastic (only when no edge is free)
  std::string slab_r;       // mid-span moment magnifier r (1.0 .. 1.3)
  std::string slab_beta;    // plastic ratio beta: support over mid-span moment
  int List_Left = Edge_SimplySupported;   // left edge support, weight 27
  int List_up = Edge_SimplySupported;     // upper edge support, weight 9
  int List_Right = Edge_SimplySupported;  // right edge support, weight 3
  int List_Down = Edge_SimplySupported;   // lower edge support, weight 1
  int Triangle = 0;         // triangle: 0 three edges simply supported, 1 fixed
  int Shan_Bian = 0;        // sector: 0 edges simply supported, 1 fixed
  std::string slab_qs;      // kN/m^2: design load q, self weight included
  std::string slab_qk;      // kN/m^2: characteristic load qk (crack width)
  std::string slab_wmax;    // mm: allowed crack width (0.1 .. 0.4)
};

inline bool runs_strength(const SlabInput& in) { return in.Qiang_lie != Design_Crack; }
inline bool runs_crack(const SlabInput& in) { return in.Qiang_lie != Design_Strength; }

// Boundary code of a rectangular slab: 27 x left + 9 x upper + 3 x right +
// lower, each edge 0 free, 1 simply supported, 2 fixed (0 .. 80).
inline std::int16_t boundary_code(int left, int upper, int right, int lower) {
  return static_cast<std::int16_t>(27 * left + 9 * upper + 3 * right + lower);
}
inline std::int16_t boundary_code(const SlabInput& in) {
  return boundary_code(in.List_Left, in.List_up, in.List_Right, in.List_Down);
}

// Six single-precision values over the positions 1..6 described above.
// Indexed by position, counted from 1: Coef(1) is the X mid-span value.
struct SlabPositions {
  std::array<float, 6> value{};

  float& operator()(int position) { return value.at(static_cast<std::size_t>(position - 1)); }
  float operator()(int position) const { return value.at(static_cast<std::size_t>(position - 1)); }
  void clear() { value.fill(0.0f); }
};

// The slab state.  Everything starts at zero (texts empty).
struct SlabState {
  std::int16_t Bound_Code = 0;  // rectangular slab, see boundary_code()
  double Slab_Lx = 0;     // mm: span in X (other shapes: slab_length x 1000)
  float Slab_Ly = 0;      // mm: span in Y (triangle, ellipse: slab_width x 1000)
  double Slab_Thick = 0;  // mm: thickness h
  double Load_q = 0;      // kN/m^2: design load q (strength calculation)
  float Load_qk = 0;      // kN/m^2: characteristic load qk (crack calculation)
  float Poisson_v = 0;    // Poisson's ratio of the mid-span correction, 0.1667

  SlabPositions Coef;      // elastic moment coefficients, of q l^2
  SlabPositions Coef_Pl;   // plastic moment coefficients, of q l^2 (l the shorter span)
  SlabPositions M_q;       // kN*m per m: design moments under q
  SlabPositions M_qk;      // kN*m per m: moments under qk
  SlabPositions Sigma_ss;  // N/mm^2: steel stress under qk
  SlabPositions As_q;      // mm^2 per m: strength reinforcement (888888: section too small)
  SlabPositions As_w;      // mm^2 per m: reinforcement required by the crack-width limit
  SlabPositions Bar_d;     // mm: bar diameter chosen by the crack-width design

  // Material values the slab routines read and write: the grade number of
  // the last report (30 for C30), the concrete values of the slab's grade
  // (fcm scaled in place by the civil-air-defence factor of the strength
  // design), steel design strength fy (N/mm^2, scaled likewise) and clear
  // cover Cover_c (mm).
  float grade = 0;
  ConcreteValues concrete;
  float fy = 0;
  float Cover_c = 0;
};

// Marker in As_q of a section too small for its moment.
inline constexpr float As_too_small = 888888.0f;

}  // namespace kov::slab
