// Pictures and files kept for a person to look at: written into the folder
// that KOV_SCREENSHOT_DIR names when it is set, nothing otherwise, so a test
// run leaves nothing behind.
#pragma once

#include <QString>

class QImage;
class QWidget;

namespace kov::test {

// Saves a picture of `w` as <name>.png.
void keep_screenshot(QWidget& w, const QString& name);

// Saves `image` as <name>.png.
void keep_image(const QImage& image, const QString& name);

// Copies the file at `path` into the folder as `name`.
void keep_file(const QString& path, const QString& name);

}  // namespace kov::test
