// What a user sees of a window's texts: whether every label, check box,
// option button, button, frame title, list and box shows its whole text, and
// pictures of the window for a person to look at.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "support/kept_pictures.h"

class QImage;
class QWidget;

namespace kov::test {

// The controls under `root` that are shown and show only part of their
// text, one line each ("Label: <object name> '<text>' needs 80 x 16 px, has
// 60 x 16").  The pages of every tab control are brought to the front in
// turn (and the first page again at the end).
std::vector<std::string> clipped_texts(QWidget& root);

// Expects clipped_texts(root) empty, naming `name` and each text that is
// not shown whole, and keeps pictures of its pages (keep_page_screenshots).
void expect_texts_whole(QWidget& root, const QString& name);

// Saves a picture of `root` for each page of its first tab control
// (<name>_page<i>.png), or of `root` as it is when it has none.
void keep_page_screenshots(QWidget& root, const QString& name);

}  // namespace kov::test
