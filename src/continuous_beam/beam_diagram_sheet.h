// The continuous-beam diagram sheet: one drawing routine for the editor
// window, the print preview and the printer.
//
// The sheet is laid out in world millimetres (x right, y up), the first joint
// of the structure figure at (0, 0).  Row 0 holds the structure figure and,
// one column to the right, the load figure; below them two rows of result
// figures per result group (moment and shear; axial force and
// reinforcement).  Every frame is (Beam_Xmax - Beam_Xmin) + 8000 Fig_Scale
// wide and (Beam_Ymax - Beam_Ymin) + 8000 Fig_Scale + 1000 high (the extra
// 1000 holds the title block), with columns and rows 2000 apart.  The mode
// "structure" draws the structure figure alone, "Load" the load figure alone
// (in its column), "All_Figles" both and the result rows.
//
// The sheet reads the model and changes nothing: the window's preparatory
// steps (redistribution rule, support-width normalisation, pick tolerance)
// belong to Draw_Figle.  The target's scale is set beforehand.
#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

#include "continuous_beam/beam_results.h"
#include "continuous_beam/continuous_beam_model.h"
#include "platform/drawing_surface.h"

namespace kov::continuous_beam {

// What differs between the three targets of the sheet.
struct SheetProfile {
  // The four line colours: 1 frames, chords, rise marks, dimensions and
  // redistribution circles; 2 beam axes, arcs and supports; 3 support-width
  // blocks; 4 envelope lines.
  std::array<Rgb, 4> ink{};
  Rgb window_text{};       // titles and legend lines
  int stroke_device = 1;   // stroke-font device (stroke_font.h)
  bool clear = true;       // erase the target first
  // The upright width label beside a pinned support ends level with the
  // joint (printer and preview) instead of being centred on it (window).
  bool side_label_ends_at_joint = false;
};

// The editor window: red, green, grey and red lines, white texts, cleared.
SheetProfile window_profile();
// The print preview: everything black, cleared.
SheetProfile preview_profile();
// The printer: everything black, not cleared (the page is new).
SheetProfile printer_profile();

// Result groups of the sheet in drawing order (0 without civil defence,
// 1 with civil defence, 2 crack check): strength design gives group 0 and,
// with civil-defence design, group 1; the crack check gives group 2.
std::vector<int> result_groups(const Global_Beam_Data& g);

// Thrown when the target fails while the sheet is drawn (a printer whose job
// ended): the drawing stops there and the caller reports it.
class SheetTargetFailed : public std::runtime_error {
 public:
  SheetTargetFailed() : std::runtime_error("the drawing target failed") {}
};
// Throws SheetTargetFailed when the target has failed.
void check_target(const DrawingSurface& s);

class SheetLabelCache;

// Draws the whole sheet of the model's Fig_Mode on `s`, the result figures
// from `r` (frames and titles only without results).  With `labels`, the
// label groups whose inputs have not changed since the last sheet drawn with
// it are drawn from their kept strokes (beam_sheet_labels.h).
void draw_sheet(const ContinuousBeamModel& m, const BeamResults* r, const SheetProfile& p,
                DrawingSurface& s, SheetLabelCache* labels = nullptr);
inline void draw_sheet(const ContinuousBeamModel& m, const SheetProfile& p, DrawingSurface& s) {
  draw_sheet(m, nullptr, p, s);
}

// Title font size in points: Text_Height (drawing units) expressed in points
// on the target (|outer height twips x Text_Height / (scale height x 20)|),
// times 1.5, limited to 1..15.  Empty when the target has no height.
std::optional<float> title_font_size(const DrawingSurface& s, float text_height);

}  // namespace kov::continuous_beam
