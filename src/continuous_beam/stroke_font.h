// The stroke font of the continuous-beam diagrams: numbers and short labels
// written with straight pen strokes in the drawing's own world coordinates,
// so they scale with the drawing, turn to any angle and look alike on the
// editor window, in the print preview and on paper.
//
// Glyph unit u = height / 6 (drawing units).  A glyph is a list of pen steps
// (dx, dy) in glyph units along and across the baseline; the first starts at
// the glyph's origin (left end of its baseline) and the last moves, pen up,
// to the next glyph's origin.  The width factor stretches every dx.  Digits,
// "P", "(" and ")" stand 6 units high; most glyphs advance 6 units, "1" 4,
// "(" and "," 5.  The full stop is a dot of radius u/2 centred (1, 1) units
// after its origin and advances 2 units; neither is stretched by the width
// factor.  The glyph set is exactly u v w P x y z = 0-9, space, - ( ) , the
// full stop and the two markers of an exceeded limit, "*" (three strokes
// crossing at (3, 3)) and "#" (two upright and two level strokes), both
// advancing 6 units; matched case-sensitively, any other character
// (upper-case letters, Chinese characters, a tab) draws nothing and does not
// move.
//
// The glyph steps are extracted from the design notes into
// data/stroke_font_glyphs.csv by tools/extract_beam_diagram_tables.py.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/drawing_surface.h"

namespace kov::continuous_beam {

// Stroke-font devices: the editor window draws white strokes on its black
// background, the printer and the print preview black ones.
enum StrokeDevice : int {
  kStrokeWindow = 1,
  kStrokePrinter = 2,
  kStrokePreview = 3,
};

struct StrokeStep {
  float dx = 0;  // glyph units along the baseline
  float dy = 0;  // glyph units across it (up)
  bool pen = true;
};

// Steps of a character's glyph; empty for a character outside the glyph set
// (the full stop included: it is drawn as a dot).
std::span<const StrokeStep> stroke_glyph(char c);

struct StrokeOrigin {
  float x = 0;
  float y = 0;
};

// Writes `text` starting at (x, y), the left end of its baseline, along the
// direction `angle` (radians, counter-clockwise from +x on a y-up target),
// with character height `height` (drawing units) and width factor
// `width_factor`.  The device sets the pen: white (window) or black (printer,
// preview), solid, width 1; any other device value draws nothing, though the
// returned position still advances.  Returns the origin of the character that
// would follow the text.
StrokeOrigin Draw_Stroke_Text(DrawingSurface& s, float x, float y, float angle, float height,
                              float width_factor, std::string_view text, int device);

}  // namespace kov::continuous_beam
