// The slab designer's list choices and their knock-on effects, on the slab
// description itself: what choosing a shape, an edge support, the method or
// the calculation type does to the other inputs.  The designer window and
// the batch calculation from a slab data file make their choices through
// these, so a block read from a file ends in the same inputs as the same
// choices made by hand.
#pragma once

#include <array>
#include <cstdint>

#include "slab/slab_state.h"

namespace kov::slab {

// Items of the fixed lists, in list order.
inline constexpr std::array<const char*, 4> kSlabRItems = {"1.0", "1.1", "1.2", "1.3"};
inline constexpr std::array<const char*, 8> kSlabBetaItems = {"1.0", "1.2", "1.4", "1.6",
                                                              "1.8", "1.9", "2.0", "2.5"};
inline constexpr std::array<const char*, 4> kSlabWmaxItems = {"0.1", "0.2", "0.3", "0.4"};
inline constexpr int kSlabGradeCount = 10;  // C15, C20, ..., C60

// The inputs of a freshly opened window: a 3.0 x 3.0 m rectangle, four
// fixed edges, elastic, strength only, no civil defence, C20, fy 210,
// q 10 (qk 8), h 100 mm, c 15 mm, r 1.0, beta 1.9, width 0.2 mm, mark "1Bx".
SlabInput default_slab_input();

// True when some edge of the rectangle is free.
bool has_free_edge(const SlabInput& in);

// Shape chosen: the rectangle gets four fixed edges and the width "3.0";
// the triangle three simply supported edges and the width "3.0"; the sector
// simply supported edges and the angle "45"; the ellipse the width "3.0".
// Every shape but the rectangle forces the elastic method.
void choose_shape(SlabInput& in, int shape);

// An edge support chosen (List_Left etc. already set): a free edge forces
// the elastic method.  Returns the new boundary code.
std::int16_t after_edge_choice(SlabInput& in);

// The plastic ratio beta the window preselects from the two spans (m):
// n = the longer over the shorter; n <= 1.4 gives "1.9", 1.4 < n < 2 "1.4",
// n >= 2 "1.0".  `window_rule` false gives the batch's rule, which gives
// "1.4" at n = 1.4 exactly.
const char* preselected_beta(double length, double width, bool window_rule = true);

// The window rule as the span boxes apply it: the spans read as single
// precision, n formed, inverted and compared with 1.4 in single precision.
// Spans of 4.2 m by 3 m give n = 1.4f and "1.9", where double precision
// gives n = 1.4000000000000001 and "1.4".
const char* preselected_beta_single(float length, float width);

// The method chosen (0 elastic, 1 plastic): the plastic method stays only
// for a rectangle without a free edge and with strength design; then beta
// is preselected from the spans.  Returns the method that stands.
int choose_method(SlabInput& in, int method);

// The calculation type chosen: the crack-width check alone forces the
// elastic method.
void choose_check(SlabInput& in, int check);

}  // namespace kov::slab
