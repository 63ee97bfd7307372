#include "stair/spiral_diagram.h"

#include <cmath>
#include <stdexcept>

#include <kov_texts_stair.h>

#include "platform/number_format.h"

namespace kov::stair {
namespace {

constexpr Rgb kLightGreen{0, 255, 0};
constexpr Rgb kLightRed{255, 0, 0};
constexpr Rgb kBlack{0, 0, 0};

// Sheet: N, Qr, Qn in the upper row, T, Mr, Mn in the lower (y down).
constexpr std::array<std::array<double, 2>, 6> kSheetOrigins = {
    {{300, 2000}, {3800, 2000}, {7300, 2000}, {300, 4900}, {3800, 4900}, {7300, 4900}}};
// Preview and paper: the same places seen with y up.
constexpr std::array<std::array<double, 2>, 6> kPaperOrigins = {
    {{300, 4900}, {3800, 4900}, {7300, 4900}, {300, 2000}, {3800, 2000}, {7300, 2000}}};
constexpr std::array<std::array<double, 2>, 6> kPageOrigins = {
    {{300, 1400}, {300, 1400}, {300, 1400}, {300, 1400}, {300, 1400}, {300, 1400}}};

constexpr std::array<SpiralDiagramLayout, 4> kLayouts = {{
    // Page view Picture1: twips, y down, one component.
    {true, false, kPageOrigins, -1, 500, 50, true, 600, false, true, false, 12, kLightGreen, kLightRed,
     kLightGreen, "楷体_GB2312"},
    // Sheet Picture2.
    {true, true, kSheetOrigins, -1, 750, 30, false, 800, false, true, false, 10, kLightGreen, kLightRed,
     kLightGreen, "宋体"},
    // Preview Print_Pic.
    {true, true, kPaperOrigins, 1, 750, 30, false, 800, true, false, true, 10, kBlack, kBlack, kBlack, "宋体"},
    // Printer: as the preview, not cleared.
    {false, true, kPaperOrigins, 1, 750, 30, false, 800, true, false, true, 10, kBlack, kBlack, kBlack, "宋体"},
}};

struct Titles {
  std::array<std::string, 6> long_form, short_form;
};

// The six titles, one line per component: long form, a tab, short form.
Titles read_titles() {
  Titles t;
  std::string_view text = texts::stair::spiral_diagram_titles;
  for (std::size_t c = 0; c < 6; ++c) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    const std::size_t tab = line.find('\t');
    if (end == std::string_view::npos || tab == std::string_view::npos) {
      throw std::logic_error("spiral stair diagram titles malformed");
    }
    t.long_form[c] = std::string(line.substr(0, tab));
    t.short_form[c] = std::string(line.substr(tab + 1));
    text.remove_prefix(end + 1);
  }
  return t;
}

}  // namespace

const SpiralDiagramLayout& spiral_diagram_layout(SpiralDiagramTarget target) {
  return kLayouts.at(static_cast<std::size_t>(target));
}

std::string_view spiral_diagram_title(int c, bool long_form) {
  static const Titles titles = read_titles();
  const auto i = static_cast<std::size_t>(c - 1);
  return long_form ? titles.long_form.at(i) : titles.short_form.at(i);
}

void draw_spiral_component(DrawingSurface& s, const SpiralDiagramLayout& L, int c, double x0, double y0,
                           const std::vector<ForceRow>& arc_force, int n) {
  if (n < 1 || arc_force.size() < static_cast<std::size_t>(n) + 1 || c < 1 || c > 6) return;
  const auto col = static_cast<std::size_t>(c - 1);
  // F(k), k = 1 .. n + 1.
  auto F = [&](int k) { return arc_force[static_cast<std::size_t>(k - 1)][col]; };

  float M = 0;
  for (int k = 1; k <= n + 1; ++k) M = std::max(M, std::fabs(F(k)));
  if (M <= 1) M = 1;
  const double m = static_cast<double>(M);
  auto x = [&](int k) { return x0 + kUnrolledArcWidth * (k - 1) / n; };
  auto y = [&](int k) { return y0 + L.sigma * L.band * static_cast<double>(F(k)) / m; };
  auto vertical = [&](int k) { s.line(x(k), y(k), x(k), y0); };

  // Axis.
  s.set_pen_width(3);
  s.set_colour(L.axis_colour);
  s.line(x0, y0, x0 + kUnrolledArcWidth, y0);
  s.set_pen_width(1);

  // Curve and hatching: verticals at node 1, at the nodes floor(n j / 30),
  // j = 1 .. 30, and at node n + 1.
  s.set_colour(L.curve_colour);
  int j = 1;
  for (int i = 1; i <= n; ++i) {
    s.line(x(i), y(i), x(i + 1), y(i + 1));
    if (i == 1) vertical(1);
    if (n * j / 30 == i) {
      vertical(i);
      ++j;
    }
  }
  vertical(n + 1);

  s.set_font(FontSpec{std::string(L.font_name), L.text_points, false});
  // A label of value f at the point d * f / M from the axis, with its left
  // edge at `left`: standing on the point (reaching away from the axis) when
  // f passes the target's test against 0.1, else hanging from it.
  auto label = [&](float f, double left, double d) {
    const std::string text = Format(static_cast<double>(f), "##0.0");
    const double py = y0 + L.sigma * d * static_cast<double>(f) / m;
    const bool stands = L.stands_at_threshold ? f >= 0.1f : f > 0.1f;
    const double top = stands ? py + L.sigma * s.text_height(text) : py;
    s.set_colour(L.text_colour);
    s.text(left, top, text);
  };
  auto width_of = [&](float f) { return s.text_width(Format(static_cast<double>(f), "##0.0")); };

  // End values at B and C.
  const float fB = F(1);
  const float fC = F(n + 1);
  if (L.end_labels_centred) {
    label(fB, x0 + 200 - width_of(fB) / 2, L.end_distance);
    label(fC, x0 + kUnrolledArcWidth - width_of(fC) / 2, L.end_distance);
  } else {
    label(fB, x0, L.end_distance);
    label(fC, x0 + kUnrolledArcWidth - width_of(fC), L.end_distance);
  }

  // Interior peaks, nodes 2 .. n - 1.  After a labelled maximum the next
  // node is tested only as a minimum; after a labelled minimum the next node
  // is not tested.  Sums and doubles in single precision, as the forces.
  auto interior = [&](int i) {
    label(F(i), x(i) + 200 - width_of(F(i)) / 2, L.extremum_distance);
    s.set_colour(L.curve_colour);
    vertical(i);
  };
  int i = 2;
  while (i <= n - 1) {
    const float a = F(i - 1), f = F(i), b = F(i + 1);
    const float sum = a + b;
    const float twice = 2 * f;
    if (f >= a && f >= b && sum < twice && std::fabs(f) > 0.5f) {
      interior(i);
      ++i;
      if (i > n - 1) break;
    }
    {
      const float a2 = F(i - 1), f2 = F(i), b2 = F(i + 1);
      const float sum2 = a2 + b2;
      const float twice2 = 2 * f2;
      if (f2 <= a2 && f2 <= b2 && sum2 > twice2 && std::fabs(f2) > 0.5f) {
        interior(i);
        ++i;
        if (i > n - 1) break;
      }
    }
    ++i;
  }

  // Title, 1400 units below the axis.
  const std::string_view title = spiral_diagram_title(c, L.long_titles);
  s.set_colour(L.text_colour);
  const double title_top = y0 - L.sigma * 1400;
  const double title_left = L.title_centred ? x0 + 1400 - s.text_width(title) / 2 : x0;
  s.text(title_left, title_top, title);
}

void draw_spiral_diagrams(DrawingSurface& s, SpiralDiagramTarget target, const std::vector<ForceRow>& arc_force,
                          int n, int page) {
  const SpiralDiagramLayout& L = spiral_diagram_layout(target);
  if (L.cleared_first) s.clear();
  if (!L.all_six) {
    const int c = page >= 1 && page <= 6 ? page : 1;
    const auto& o = L.origin[static_cast<std::size_t>(c - 1)];
    draw_spiral_component(s, L, c, o[0], o[1], arc_force, n);
    return;
  }
  for (int c = 1; c <= 6; ++c) {
    const auto& o = L.origin[static_cast<std::size_t>(c - 1)];
    draw_spiral_component(s, L, c, o[0], o[1], arc_force, n);
  }
}

}  // namespace kov::stair
