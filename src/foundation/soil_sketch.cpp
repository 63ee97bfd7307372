/*
 * Draws the two soil input sketches onto a DrawingSurface. The first is a soil column scaled so
 * the total depth fills the picture box height, with three label lines per layer and, for piles,
 * three pile bars. The second is a plan of the central foundation and the neighbours at one scale.
 * Both drawing functions, and the pile-length test, clamp the count to the array size before
 * reading any record. Each drawing clears the surface first and returns early when no positive,
 * finite scale exists.
 */
#include "foundation/soil_sketch.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/number_format.h"

namespace kov::foundation {
namespace {

double soil_thickness(const TU_Data& layers, int count) {
  double sum = 0;
  for (int i = 0; i < count; ++i) sum += layers[static_cast<std::size_t>(i)].TU_H;
  return sum;
}

// A negative count becomes 0, so nothing is drawn and the thickness is 0; a count above most
// becomes most, so indexing stays inside the array.
int clamp_count(int count, std::size_t most) { return std::clamp(count, 0, static_cast<int>(most)); }

}  // namespace

SketchSize soil_profile_box(SoilVariant variant) {
  return variant == SoilVariant::Pile ? SketchSize{2600, 4500} : SketchSize{2530, 4200};
}

bool piles_longer_than_soil(const TU_Data& layers, int count, double pile_length) {
  return pile_length > soil_thickness(layers, clamp_count(count, kMaxSoilLayers));
}

void draw_soil_profile(DrawingSurface& s, SoilVariant variant, const TU_Data& layers, int count,
                       double pile_length) {
  count = clamp_count(count, kMaxSoilLayers);
  const bool pile = variant == SoilVariant::Pile;
  // The column fills the picture box from top to bottom: the whole depth
  // drawn, the deepest layer to the same scale as the others and its values
  // inside the picture.
  const double depth = soil_profile_box(variant).height_twips;
  const double width = pile ? 2600 : 2550;
  const double sum = soil_thickness(layers, count);
  // Example (pile): three 5 m layers (sum 15) and a 20 m pile give total 20, so each layer is 4500
  // * 5 / 20 = 1125 twips, the bars reach 4500, and the bottom 1125 twips have no layer.
  const double total = pile && pile_length > sum ? pile_length : sum;

  s.clear();
  if (!pile) {
    s.set_palette_colour(15);
    s.set_pen_width(2);
  }
  // Zero total thickness (no layers, or all H zero) stops here after clearing, before any division
  // by total; a NaN total also fails this test.
  if (!(total > 0)) return;
  double y = 0;
  for (int i = 0; i < count; ++i) {
    const double y_next = y + layers[static_cast<std::size_t>(i)].TU_H * depth / total;
    s.set_palette_colour(i + 1);
    s.filled_box(0, y, width, y_next, palette_colour(i + 1));
    y = y_next;
  }
  if (pile) {
    const double tip = pile_length * depth / total;
    s.set_palette_colour(8);
    for (const double x : {300.0, 1050.0, 1800.0}) s.filled_box(x, 0, x + 100, tip, palette_colour(8));
  }
  s.set_palette_colour(15);
  s.set_font(FontSpec{.size_points = 12});
  y = 0;
  for (int i = 0; i < count; ++i) {
    const TU_Layer& layer = layers[static_cast<std::size_t>(i)];
    const std::string n = std::to_string(i + 1);
    const std::string texts[] = {
        "H" + n + "=" + Format(layer.TU_H, "0.0") + "m",
        "γ" + n + "=" + Format(layer.TU_r, "0.0") + "kN/m^3",
        "Es" + n + "=" + Format(layer.TU_Es, "0.0") + "MPa",
    };
    // The three label lines stack downwards, each moved by the measured height of the one above.
    double ty = pile ? y : y + 100;
    for (const std::string& t : texts) {
      s.text(300, ty, t);
      ty += s.text_height(t);
    }
    // This advance uses the same scale as the fill loop, so each layer's labels start at that
    // layer's own top edge.
    y += layer.TU_H * depth / total;
  }
}

void draw_neighbour_plan(DrawingSurface& s, double sx, double sy, const Lin_Data& neighbours, int count) {
  count = clamp_count(count, kMaxNeighbours);
  constexpr double ox = 2250, oy = 1750;
  s.clear();
  double r = 0;
  for (int i = 0; i < count; ++i) {
    const Lin_Cap& c = neighbours[static_cast<std::size_t>(i)];
    const double a = c.Lin_A, b = c.Lin_B;
    // r becomes the largest outer-edge distance from the origin along either axis, and is at least
    // every full side a or b; the central foundation's full sizes sx and sy join it next.
    r = std::max({r, std::fabs(static_cast<double>(c.Lin_Xc)) + a / 2,
                  std::fabs(static_cast<double>(c.Lin_Yc)) + b / 2, a, b});
  }
  r = std::max({r, sx, sy});
  // Returns after clearing when r is not positive or not finite, so k below is always a finite
  // positive scale.
  if (!(r > 0) || !std::isfinite(r)) return;
  // k is twips per metre. With the default neighbours, the cap at x = 10 with a = 2 gives r = 11
  // and k ≈ 136.4, so its outer edge lands 1500 twips right of ox.
  const double k = 1500 / r;

  s.set_palette_colour(12);
  s.filled_box(ox - k * sx / 2, oy - k * sy / 2, ox + k * sx / 2, oy + k * sy / 2, palette_colour(12));
  s.set_font(FontSpec{.size_points = 8});
  s.set_palette_colour(10);
  const std::string centre = Format(sx, "0.0") + "X" + Format(sy, "0.0");
  s.text(ox - s.text_width(centre) / 2, oy + k * sy / 2 + 50, centre);

  for (int i = 0; i < count; ++i) {
    const Lin_Cap& c = neighbours[static_cast<std::size_t>(i)];
    const double xc = c.Lin_Xc, yc = c.Lin_Yc, a = c.Lin_A, b = c.Lin_B;
    const double x1 = ox + k * (xc - a / 2), x2 = ox + k * (xc + a / 2);
    // Plan y points up and screen y points down, so the upper edge y1 uses yc + b/2.
    const double y1 = oy - k * (yc + b / 2), y2 = oy - k * (yc - b / 2);
    s.set_palette_colour(9);
    s.filled_box(x1, y1, x2, y2, palette_colour(9));
    s.set_palette_colour(15);
    const std::string label = "(" + std::to_string(i + 1) + ")" + Format(a, "0.0") + "X" + Format(b, "0.0");
    // Each label is centred under its box, 50 twips below the lower edge.
    s.text((x1 + x2) / 2 - s.text_width(label) / 2, y2 + 50, label);
  }
}

}  // namespace kov::foundation
