// Placing a window on the screen by its frame.
//
// A position given for a window (the main window at the top left corner, a
// designer under the main window's menu bar) is where its frame goes, title
// bar included, so that the title bar and its close box stay on the screen.
// The toolkit's move() of a window that has been created places its
// contents there instead, which puts the title bar above the screen's edge.
#pragma once

#include <QPoint>

class QWidget;

namespace kov::ui {

// Places the frame's top left corner of top-level `window` at `frame_top_left`
// (pixels of the virtual desktop), before or after it is shown.
// A window not yet shown is placed when it is shown.
void place_window_frame(QWidget& window, QPoint frame_top_left);

}  // namespace kov::ui
