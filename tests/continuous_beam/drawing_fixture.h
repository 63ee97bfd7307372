// Helpers for the tests of the continuous-beam diagrams on a recording
// surface.
#pragma once

#include <cmath>
#include <string_view>
#include <vector>

#include "continuous_beam/stroke_font.h"
#include "platform/drawing_surface.h"

namespace kov::continuous_beam::test {

using Call = RecordingSurface::Call;

inline bool near(double a, double b, double tol = 0.05) { return std::fabs(a - b) <= tol; }

// Calls of one kind whose first numbers are near `args`.
inline std::vector<Call> calls_at(const RecordingSurface& r, std::string_view op,
                                  std::vector<double> args, double tol = 0.05) {
  std::vector<Call> out;
  for (const Call& c : r.calls_of(op)) {
    bool match = c.args.size() >= args.size();
    for (std::size_t i = 0; match && i < args.size(); ++i) match = near(c.args[i], args[i], tol);
    if (match) out.push_back(c);
  }
  return out;
}

// A line between two points, in either direction.
inline std::vector<Call> lines_between(const RecordingSurface& r, double x1, double y1, double x2,
                                       double y2, double tol = 0.05) {
  std::vector<Call> out = calls_at(r, "line", {x1, y1, x2, y2}, tol);
  for (const Call& c : calls_at(r, "line", {x2, y2, x1, y1}, tol)) out.push_back(c);
  return out;
}

// True when the strokes of `text` written from `start` at `angle` appear, in
// order and one after another, among the recorded lines: the label was drawn
// there.  The expected strokes come from the stroke font on its own surface.
inline bool has_label(const RecordingSurface& r, double x, double y, double angle,
                      std::string_view text, float height = 300, float ratio = 0.7f,
                      double tol = 0.05) {
  RecordingSurface alone;
  Draw_Stroke_Text(alone, static_cast<float>(x), static_cast<float>(y), static_cast<float>(angle),
                   height, ratio, text, kStrokeWindow);
  const std::vector<Call> want = alone.calls_of("line");
  const std::vector<Call> got = r.calls_of("line");
  if (want.empty() || got.size() < want.size()) return false;
  for (std::size_t i = 0; i + want.size() <= got.size(); ++i) {
    bool all = true;
    for (std::size_t k = 0; all && k < want.size(); ++k) {
      for (std::size_t n = 0; all && n < 4; ++n) {
        all = near(got[i + k].args[n], want[k].args[n], tol);
      }
    }
    if (all) return true;
  }
  return false;
}

}  // namespace kov::continuous_beam::test
