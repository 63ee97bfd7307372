/*
 * Applies the slab designer's list choices to a SlabInput, together with their effects on the
 * other inputs. Shape, edge, check and method choices all force the elastic method where the
 * plastic one cannot stand. choose_method also preselects beta from the span texts, so callers set
 * shape, edges and check before the method.
 */
#include "slab/slab_choices.h"

#include "platform/number_parse.h"

namespace kov::slab {

SlabInput default_slab_input() {
  SlabInput in;
  in.slab_code = "1Bx";
  in.Slab_Shape = Shape_Rectangle;
  in.List_Left = in.List_up = in.List_Right = in.List_Down = Edge_Fixed;
  in.slab_length = "3.0";
  in.slab_width = "3.0";
  in.slab_angle = "45";
  in.slab_h = "100";
  in.slab_c = "15";
  in.slab_fy = "210";
  in.slab_fc = 1;
  in.slab_qs = "10";
  in.slab_qk = "8";
  in.slab_wmax = kSlabWmaxItems[1];
  in.slab_r = kSlabRItems[0];
  in.slab_beta = kSlabBetaItems[5];
  in.dan_su = 0;
  in.Ren_Fang = 0;
  in.Qiang_lie = Design_Strength;
  return in;
}

bool has_free_edge(const SlabInput& in) {
  // The product is 0 exactly when some edge code is 0; with codes 0..2 it is at most 16.
  return in.List_Left * in.List_up * in.List_Right * in.List_Down == 0;
}

void choose_shape(SlabInput& in, int shape) {
  in.Slab_Shape = shape;
  // Choosing the rectangle keeps the method held; any other shape drops it to elastic.
  if (shape != Shape_Rectangle) in.dan_su = 0;
  switch (shape) {
    case Shape_Rectangle:
      in.List_Left = in.List_up = in.List_Right = in.List_Down = Edge_Fixed;
      in.slab_width = "3.0";
      break;
    case Shape_Triangle:
      in.Triangle = 0;
      in.slab_width = "3.0";
      break;
    case Shape_Sector:
      in.Shan_Bian = 0;
      in.slab_angle = "45";
      break;
    default:
      in.slab_width = "3.0";
      break;
  }
}

std::int16_t after_edge_choice(SlabInput& in) {
  if (has_free_edge(in)) in.dan_su = 0;
  return boundary_code(in);
}

const char* preselected_beta(double length, double width, bool window_rule) {
  double n = length / width;
  // n is always the longer span over the shorter, e.g. 3 by 4.2 gives 1.4.
  if (n < 1) n = 1 / n;
  if (window_rule) {
    if (n <= 1.4) return kSlabBetaItems[5];
    if (n < 2) return kSlabBetaItems[2];
    return kSlabBetaItems[0];
  }
  // The batch rule gives the same three items, but n at 1.4 exactly goes to "1.4" instead of
  // "1.9".
  if (n >= 2) return kSlabBetaItems[0];
  if (n >= 1.4) return kSlabBetaItems[2];
  return kSlabBetaItems[5];
}

const char* preselected_beta_single(float length, float width) {
  float n = length / width;
  if (n < 1.0f) n = 1.0f / n;
  if (n <= 1.4f) return kSlabBetaItems[5];
  if (n < 2.0f) return kSlabBetaItems[2];
  return kSlabBetaItems[0];
}

int choose_method(SlabInput& in, int method) {
  in.dan_su = method;
  // The method asked for is set first and then overridden; beta is preselected only while the
  // plastic method is still set after that.
  if (has_free_edge(in) || in.Slab_Shape != Shape_Rectangle || in.Qiang_lie == Design_Crack)
    in.dan_su = 0;
  if (in.dan_su == 1) {
    const double a = leading_number(in.slab_length);
    const double b = leading_number(in.slab_width);
    // Spans pass their boxes' checks (0.5 .. 30 m) before they reach here;
    // a span that is not positive leaves beta as it stands.
    if (a > 0 && b > 0) in.slab_beta = preselected_beta(a, b);
  }
  return in.dan_su;
}

void choose_check(SlabInput& in, int check) {
  in.Qiang_lie = check;
  if (check == Design_Crack) in.dan_su = 0;
}

}  // namespace kov::slab
