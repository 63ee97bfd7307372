// Extents of the continuous beam's axis and the view window that fits the
// current diagram mode into the editor's drawing area.
//
// Extents are millimetres in the beam's own coordinates (joint 1 at the
// origin, which always lies inside), arches included by sampling their arcs.
// The view window is in drawing millimetres, y up (Top > Bottom).  The
// drawing area is W x H twips; a strip of `panel` twips (1500 in the editor)
// along its right edge is left to the menu panels, so the canvas is W - panel
// twips wide.  All values are single precision.
#pragma once

#include <optional>

#include "continuous_beam/continuous_beam_model.h"

namespace kov::continuous_beam {

inline constexpr float kMenuPanelTwips = 1500.0f;

struct BeamExtents {
  float Xmin = 0, Xmax = 0, Ymin = 0, Ymax = 0;
  friend bool operator==(const BeamExtents&, const BeamExtents&) = default;
};

// Extents of the joints and of the sampled arcs (|Arc_f| >= 0.1 m) of spans
// 1..Span_N.  An arc's extreme between two samples is cut short by a little.
BeamExtents XYmin_XYmax(const ContinuousBeamModel& m);

// Number of result groups the sheet stacks: 1 with strength design (2 when
// civil-defence design is also chosen), plus 1 with the crack check.
int result_group_count(const Global_Beam_Data& g);

struct ViewWindow {
  float Left = 0, Right = 0, Top = 0, Bottom = 0;
  friend bool operator==(const ViewWindow&, const ViewWindow&) = default;
};

// The view window of the diagram mode with its margins, before it is widened
// to the canvas: m = 1000 + 4000 Fig_Scale around the structure figure, the
// load figure framed the same way one column to the right, and "All_Figles"
// taking both columns and 2 rows per result group.  Any other mode keeps
// `current`.
ViewWindow mode_view(const ContinuousBeamModel& m, const BeamExtents& e, const ViewWindow& current);

// Widens `v` about its centre, across or up, so that width / (W - panel)
// equals height / H.  Empty when the area leaves no canvas (W <= panel or
// H <= 0) or the result would not be finite.
std::optional<ViewWindow> fit_to_canvas(const ViewWindow& v, float W, float H,
                                        float panel = kMenuPanelTwips);

// World rectangle of the whole drawing area for a fitted view: the view
// takes the share (W - panel) / W of the width from the left edge, and y
// points up (negative height).
struct WorldScale {
  float left = 0, top = 0, width = 0, height = 0;
};
WorldScale world_scale(const ViewWindow& v, float W, float panel = kMenuPanelTwips);

// Extents, view window and world rectangle of the whole fit in one: empty
// when the area leaves no canvas.
struct FittedView {
  BeamExtents extents;
  ViewWindow view;
  WorldScale scale;
};
std::optional<FittedView> fit_view(const ContinuousBeamModel& m, float W, float H,
                                   float panel = kMenuPanelTwips);

}  // namespace kov::continuous_beam
