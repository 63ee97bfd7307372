/*
 * Draws the continuous-beam sheet onto a drawing surface in one of three profiles (window,
 * preview, printer). The model's Fig_Mode chooses the structure figure, the load figure, or both.
 * In the modes that go past one figure, pairs of result rows follow for each enabled design group.
 * Every figure gets a frame sized from the beam extents and Fig_Scale, and a title block in a font
 * derived from the surface. Before each frame the surface is checked, and a failed surface stops
 * the whole drawing by exception. The optional label cache is opened and closed around the redraw.
 */
#include "continuous_beam/beam_diagram_sheet.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "continuous_beam/beam_diagram_titles.h"
#include "continuous_beam/beam_load_figure.h"
#include "continuous_beam/beam_result_figures.h"
#include "continuous_beam/beam_sheet_labels.h"
#include "continuous_beam/beam_structure_figure.h"
#include "continuous_beam/stroke_font.h"
#include "platform/number_format.h"

namespace kov::continuous_beam {

namespace {

enum class Figure { Structure, Load };

std::string upper(std::string_view s) {
  std::string u(s);
  for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return u;
}

std::vector<Figure> figure_list(const std::string& mode) {
  // "structure" must match exactly, while "LOAD" and "ALL_FIGLES" are compared without regard to
  // case. Any other mode gives an empty list, and nothing is drawn.
  if (mode == "structure") return {Figure::Structure};
  const std::string u = upper(mode);
  if (u == "LOAD") return {Figure::Load};
  if (u == "ALL_FIGLES") return {Figure::Structure, Figure::Load};
  return {};
}

std::string trimmed(std::string t) {
  const auto b = t.find_first_not_of(' ');
  const auto e = t.find_last_not_of(' ');
  // An all-blank text gives an empty string.
  return b == std::string::npos ? std::string() : t.substr(b, e - b + 1);
}

// A list item's number ("310" -> 310).
double item_number(std::string_view item) { return std::strtod(std::string(item).c_str(), nullptr); }

// Frame of a figure whose origin is (x0, y0): 4000 Fig_Scale around the beam,
// 1000 more below for the title block.
void frame(SheetPen& pen, const ContinuousBeamModel& m, SheetPoint o) {
  const float margin = 4000.0f * m.Fig_Scale;
  pen.width(1);
  // The top edge is Beam_Ymax + margin, and the bottom edge is Beam_Ymin - margin - 1000, which
  // leaves room for the title block.
  pen.box(1, {o.x + m.Beam_Xmin - margin, m.Beam_Ymax + margin + o.y},
          {o.x + m.Beam_Xmax + margin, o.y + m.Beam_Ymin - margin - 1000.0f});
}

// Title (and legend lines) centred under the figure, in the target's own font.
void title_block(SheetPen& pen, const ContinuousBeamModel& m, SheetPoint o, std::string_view title,
                 float heights_above, std::string_view line2, std::string_view line3) {
  DrawingSurface& s = pen.surface();
  const std::optional<float> size = title_font_size(s, m.Text_Height);
  // Without a usable font size, the title and its legend lines are left out entirely.
  if (!size) return;
  const float centre = o.x + (m.Beam_Xmax + m.Beam_Xmin) / 2;
  const float bottom = o.y + m.Beam_Ymin - 4000.0f * m.Fig_Scale - 1000.0f;
  FontSpec font;
  font.size_points = *size;
  s.set_font(font);
  s.set_colour(pen.profile().window_text);
  const double x = centre - s.text_width(title) / 2;
  // The title baseline sits heights_above text heights above the frame's bottom edge.
  double top = bottom + heights_above * s.text_height(title);
  s.text(x, top, title);
  if (line2.empty() && line3.empty()) return;
  top -= s.text_height(title);
  // Legend lines use two thirds of the title size, still within 1..15 points.
  font.size_points = std::clamp(*size / 1.5f, 1.0f, 15.0f);
  s.set_font(font);
  s.text(x, top, line2);
  top -= s.text_height(line2);
  s.text(x, top, line3);
}

void structure_title(SheetPen& pen, const ContinuousBeamModel& m, SheetPoint o) {
  // The material lines show the global data's own steel strengths.
  const std::string line2 = std::string(titles::kFcLead) + trimmed(std::string(concrete_text(m.global))) +
                            std::string(titles::kFyLead) + Format(item_number(fy_text(m.global)), "000") +
                            std::string(titles::kFyTail);
  const std::string line3 = std::string(titles::kFyvLead) +
                            Format(item_number(fyv_text(m.global)), "000") +
                            std::string(titles::kSpacingLead) + Format(m.Stirrup_S, "000") +
                            std::string(titles::kSpacingTail);
  title_block(pen, m, o, titles::kStructure, 3.0f, line2, line3);
}

}  // namespace

SheetProfile window_profile() {
  SheetProfile p;
  p.ink = {palette_colour(12), palette_colour(10), palette_colour(8), palette_colour(12)};
  p.window_text = palette_colour(15);
  p.stroke_device = kStrokeWindow;
  p.clear = true;
  p.side_label_ends_at_joint = false;
  return p;
}

SheetProfile preview_profile() {
  SheetProfile p;
  p.ink.fill(palette_colour(0));
  p.window_text = palette_colour(0);
  p.stroke_device = kStrokePreview;
  p.clear = true;
  p.side_label_ends_at_joint = true;
  return p;
}

SheetProfile printer_profile() {
  // Same as preview except for the stroke device, and the printer page is not cleared.
  SheetProfile p = preview_profile();
  p.stroke_device = kStrokePrinter;
  p.clear = false;
  return p;
}

std::vector<int> result_groups(const Global_Beam_Data& g) {
  std::vector<int> groups;
  if (g.Check1) groups.push_back(0);
  // The civil-defence group is shown only together with the strength check.
  if (g.Check1 && g.civil_defence) groups.push_back(1);
  if (g.Check2) groups.push_back(2);
  return groups;
}

void check_target(const DrawingSurface& s) {
  if (s.failed()) throw SheetTargetFailed();
}

std::optional<float> title_font_size(const DrawingSurface& s, float text_height) {
  const double outer = s.outer_height_twips();
  const double scale = s.scale_height();
  if (!(outer > 0) || scale == 0 || !std::isfinite(outer) || !std::isfinite(scale)) {
    return std::nullopt;
  }
  // Twips divided by 20 give points, scaled by the ratio of text height to scale height and
  // enlarged 1.5 times. A result that is not finite gives no size.
  const double points = std::fabs(outer * text_height / (scale * 20.0)) * 1.5;
  if (!std::isfinite(points)) return std::nullopt;
  return std::clamp(static_cast<float>(points), 1.0f, 15.0f);
}

namespace {

void draw_figures(const ContinuousBeamModel& m, const BeamResults* r, const SheetProfile& p, DrawingSurface& s,
                  SheetLabelCache* labels) {
  if (p.clear) s.clear();
  SheetPen pen(s, p, m, labels);
  const float column = load_figure_x(m);
  for (const Figure f : figure_list(m.Fig_Mode)) {
    const SheetPoint o{f == Figure::Structure ? 0.0f : column, 0.0f};
    check_target(s);
    frame(pen, m, o);
    if (f == Figure::Structure) {
      draw_structure_figure(pen, m, o);
      structure_title(pen, m, o);
    } else {
      draw_load_figure(pen, m, o);
      title_block(pen, m, o, titles::kLoad, 3.0f, titles::kLoadLegend1, titles::kLoadLegend2);
    }
    // Only the exact modes "Load" and "structure" stop after their single figure; in the other
    // modes the result rows follow.
    if (m.Fig_Mode == "Load" || m.Fig_Mode == "structure") return;
  }
  if (figure_list(m.Fig_Mode).empty()) return;

  // Result rows: two per group, moment and shear above axial force and
  // reinforcement.  Their contents need results whose maxima can scale them.
  const std::vector<int> groups = result_groups(m.global);
  const float row_pitch = (m.Beam_Ymax - m.Beam_Ymin) + 8000.0f * m.Fig_Scale + 3000.0f;
  const int rows = 2 * static_cast<int>(groups.size());
  for (int row = 1; row <= rows; ++row) {
    // Two rows per group: rows 1 and 2 belong to groups[0], rows 3 and 4 to groups[1], and so on.
    // Example: Check1 and Check2 without civil defence give groups {0, 2} and 4 rows, and row 3
    // draws group 2.
    const int group = groups[static_cast<std::size_t>((row + 1) / 2 - 1)];
    const int row_kind = row % 2 == 1 ? 1 : 2;
    for (int c = 1; c <= 2; ++c) {
      const SheetPoint o{static_cast<float>(c - 1) * column, -static_cast<float>(row) * row_pitch};
      // Odd rows hold kinds 1 and 2, and even rows kinds 3 and 4, with column c choosing between
      // them. Columns sit at x 0 and at the load figure's x.
      const int kind = 2 * (row_kind - 1) + c;
      check_target(s);
      frame(pen, m, o);
      // Without results, or with results that cannot be scaled, the frame and title are still
      // drawn but the figure inside is empty.
      if (r != nullptr && results_drawable(*r)) {
        draw_result_figure(pen, m, *r, static_cast<DesignGroup>(group), static_cast<ResultKind>(kind), o);
      }
      title_block(pen, m, o,
                  titles::kResult[static_cast<std::size_t>(group)][static_cast<std::size_t>(kind - 1)],
                  1.5f, {}, {});
    }
  }
}

}  // namespace

void draw_sheet(const ContinuousBeamModel& m, const BeamResults* r, const SheetProfile& p,
                DrawingSurface& s, SheetLabelCache* labels) {
  if (labels != nullptr) labels->start_redraw();
  draw_figures(m, r, p, s, labels);
  if (labels != nullptr) labels->finish_redraw();
}

}  // namespace kov::continuous_beam
