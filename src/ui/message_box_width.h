// A message box whose title and text are shown whole.
//
// At least as wide as its title, so that the window manager shows the whole
// title beside the frame's buttons: the toolkit sizes a box by its text and
// buttons, and a short text under a long designer title
// ("保存预应力梁截面计算结果") would have its title cut short.
//
// Its text wraps everywhere it must: the toolkit breaks a line only where
// the text allows it (a blank, after a "/", between two hanzi), and a run
// without such a place that is wider than the box (a long file name in
// letters and digits) runs past the box's edge and is cut there.
#pragma once

#include <QString>

class QFont;
class QMessageBox;
class QWidget;

namespace kov::ui {

// Width (pixels) a title bar needs for `title` of `window`: the title in a
// bold title font, with room for the window icon and the frame's buttons.
int title_bar_width(const QWidget& window);

// Makes `box` at least title_bar_width() wide.  Call after its title, text,
// icon and buttons are set, before it is shown.
void widen_to_title(QMessageBox& box);

// The narrowest column a message box gives its text once the text wraps:
// the toolkit wraps it when the box would be wider than half the screen
// (at most 500 pixels), less the icon and the margins.  A run of text that
// needs less shows whole, on its own line if need be.
int narrowest_text_column(const QMessageBox& box);

// `text` as a message box in `font` shows it: every run between two places
// where a line may break that is wider than `widest` pixels gets a place
// between each two of its characters (a zero-width space, U+200B), so that
// it wraps at the box's edge.  Narrower runs, and so every ordinary
// message, stay as they are (a file name copied from the box stays the
// name, unless it was too long to show unbroken).
QString with_line_breaks(const QString& text, const QFont& font, int widest);

}  // namespace kov::ui
