// How the designer shell presents the two foundation windows: their
// captions, the viewer's caption and placement, the Display, Return and
// close-box prompts and the result file, built once from the foundation
// results' texts (foundation/foundation_results.h).
#pragma once

#include "foundation/foundation_results.h"
#include "ui/designer_shell.h"

namespace kov::foundation {

// Where Display puts the viewer for a foundation window.
ui::ViewerPlacement foundation_viewer_placement(FoundationWindow window);

ui::DesignerProfile foundation_designer_profile(FoundationWindow window);

}  // namespace kov::foundation
