#include "continuous_beam/stroke_font.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include <kov_tables_continuous_beam.h>

namespace kov::continuous_beam {

namespace {

// The glyph table, one list of steps per 7-bit character code.
const std::array<std::vector<StrokeStep>, 128>& glyphs() {
  static const std::array<std::vector<StrokeStep>, 128> table = [] {
    std::array<std::vector<StrokeStep>, 128> t;
    const tables::Table& csv = tables::continuous_beam::stroke_font_glyphs;
    for (std::size_t r = 0; r < csv.rows; ++r) {
      const auto code = static_cast<std::size_t>(csv.at(r, 0)) & 127u;
      t[code].push_back(StrokeStep{static_cast<float>(csv.at(r, 1)),
                                   static_cast<float>(csv.at(r, 2)), csv.at(r, 3) != 0.0});
    }
    return t;
  }();
  return table;
}

}  // namespace

std::span<const StrokeStep> stroke_glyph(char c) {
  const auto code = static_cast<unsigned char>(c);
  if (code >= 128) return {};
  return glyphs()[code];
}

StrokeOrigin Draw_Stroke_Text(DrawingSurface& s, float x, float y, float angle, float height,
                              float width_factor, std::string_view text, int device) {
  const bool draws = device == kStrokeWindow || device == kStrokePrinter || device == kStrokePreview;
  if (draws) {
    s.set_colour(device == kStrokeWindow ? palette_colour(15) : palette_colour(0));
    s.set_dotted(false);
    s.set_pen_width(1);
  }
  const float u = height / 6.0f;
  const float c = std::cos(angle);
  const float sn = std::sin(angle);
  const float w = width_factor;
  // The strokes go to the surface a run at a time (lines(), the same as
  // line() for each in turn), a run ending before every full stop's dot.
  constexpr std::size_t kRun = 64;
  float run[4 * kRun];
  std::size_t in_run = 0;
  const auto end_run = [&] {
    if (in_run > 0) s.lines(run, in_run);
    in_run = 0;
  };
  // The pen position is carried from step to step in single precision, as
  // the target's own current position would be.
  float px = x;
  float py = y;
  // The table looked up once, the products of the angle and the width
  // factor worked out once (the same products as written in full).
  const auto& table = glyphs();
  const float wc = w * c;
  const float wsn = w * sn;
  for (const char ch : text) {
    const auto code = static_cast<unsigned char>(ch);
    if (code >= 128) continue;  // no glyph, no move
    for (const StrokeStep& st : table[code]) {
      const float dx = u * (wc * st.dx - sn * st.dy);
      const float dy = u * (wsn * st.dx + c * st.dy);
      const float x1 = px + dx;
      const float y1 = py + dy;
      if (draws && st.pen) {
        float* l = run + 4 * in_run;
        l[0] = px;
        l[1] = py;
        l[2] = x1;
        l[3] = y1;
        if (++in_run == kRun) end_run();
      }
      px = x1;
      py = y1;
    }
    if (ch == '.') {
      // A round dot (1, 1) units in, then on to (2, 0), unstretched.
      px += u * (c - sn);
      py += u * (sn + c);
      if (draws) {
        end_run();
        s.circle(px, py, u / 2.0f);
      }
      px += u * (c + sn);
      py += u * (sn - c);
    }
  }
  end_run();
  return {px, py};
}

}  // namespace kov::continuous_beam
