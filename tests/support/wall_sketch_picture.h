// The basement wall's structure sketch as its window shows it, for the
// tests that read its labels.
#pragma once

#include <QString>
#include <vector>

#include "support/picture_labels.h"
#include "support/ui_test_context.h"
#include "wall/Wall_form.h"

namespace kov::test {

// Shows `form` and takes the data dialog's defaults (the dialog closed with
// 确定), as a user opening the window does; the sketch is drawn.
void open_with_dialog_defaults(UiTestContext& t, wall::Wall_form& form);

// Storeys of `heights` (m) in `w`, with the civil-defence loads `civil`
// (kN/m^2 by storey; a storey past the list keeps its load).
void set_storeys(wall::WallData& w, const std::vector<float>& heights, const std::vector<float>& civil);

// The sketch on the window's canvas, at the view and text size the window
// last drew it with, painted through the routine the print preview uses
// (which differs from the window's only in its colour).
LabelledPicture wall_sketch_picture(wall::Wall_form& form, const QString& name);

}  // namespace kov::test
