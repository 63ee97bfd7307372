// Result reports of the slab engine: UTF-8 text with CR LF after every line
// (the last included), returned to the driver, which hands it on in its
// outcome.
//
// Each builder reads the slab description again from `in` (texts such as the
// slab mark and the thickness are printed as typed; numbers are the leading
// numbers of their texts) and the result arrays of `s`, and stores into `s`:
// grade := the grade number 15 + 5 x slab_fc (the value printed), fy :=
// the steel strength as typed (undoing any civil-defence factor), and, for
// the other shapes, Slab_Thick, Load_q / Load_qk of the sections printed and,
// for triangle and ellipse, Slab_Lx and Slab_Ly as the typed lengths in
// metres.
//
// Number texts: "##0.00" lengths, loads, moments; "0.00" side ratios and the
// allowed crack width; "0.0000" coefficients; "00" the grade; "##0.0" the
// sector angle; integer texts (value truncated toward zero, a blank before a
// value that is not negative) for fy, areas, stresses and bar diameters:
// 335.7 -> " 335", 888888 (section too small) -> " 888888".
//
// A strength section is printed when Qiang_lie is not 1, a crack section when
// it is not 0; table rows come from Format_Row3 / Format_Row5.
#pragma once

#include <string>

#include "slab/slab_state.h"

namespace kov::slab {

// Rectangular slab, after Rect_Slab's passes.  The title names the support
// case (27 left + 9 upper + 3 right + lower) and the method; the strength
// table shows Coef (elastic) or Coef_Pl (plastic, supported edges only), the
// crack table always the elastic rows.
std::string Rect_Result(const SlabInput& in, SlabState& s);

// Isosceles triangle, sector and ellipse, after their drivers' passes.
std::string Triangle_Result(const SlabInput& in, SlabState& s);
std::string Sector_Result(const SlabInput& in, SlabState& s);
std::string Ellipse_Result(const SlabInput& in, SlabState& s);

// Title of a rectangular slab's report for a boundary code and method
// (plastic = dan_su 1); empty when no title applies (a code not computed, or
// the plastic method with a free edge).
std::string rect_report_title(int bound_code, bool plastic);

}  // namespace kov::slab
