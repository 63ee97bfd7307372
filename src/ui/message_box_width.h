// A message box at least as wide as its title, so that the window manager
// shows the whole title beside the frame's buttons.  The toolkit sizes a box
// by its text and buttons; a short text under a long designer title
// ("保存预应力梁截面计算结果") would have its title cut short.
#pragma once

class QMessageBox;
class QWidget;

namespace kov::ui {

// Width (pixels) a title bar needs for `title` of `window`: the title in a
// bold title font, with room for the window icon and the frame's buttons.
int title_bar_width(const QWidget& window);

// Makes `box` at least title_bar_width() wide.  Call after its title, text,
// icon and buttons are set, before it is shown.
void widen_to_title(QMessageBox& box);

}  // namespace kov::ui
