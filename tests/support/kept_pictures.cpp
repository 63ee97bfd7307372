/*
 * Keeps screenshots, images and file copies in the folder that KOV_SCREENSHOT_DIR names, and does
 * nothing when that variable is unset or empty.
 */
#include "support/kept_pictures.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QWidget>

namespace kov::test {

void keep_screenshot(QWidget& w, const QString& name) {
  if (qEnvironmentVariableIsEmpty("KOV_SCREENSHOT_DIR")) return;
  // Lets pending events run so the grab shows the widget as last painted.
  QApplication::processEvents();
  keep_image(w.grab().toImage(), name);
}

void keep_image(const QImage& image, const QString& name) {
  const QString dir = qEnvironmentVariable("KOV_SCREENSHOT_DIR");
  if (!dir.isEmpty()) image.save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

void keep_file(const QString& path, const QString& name) {
  const QString dir = qEnvironmentVariable("KOV_SCREENSHOT_DIR");
  if (dir.isEmpty()) return;
  const QString kept = QDir(dir).filePath(name);
  // QFile::copy will not overwrite a file, so an earlier copy is removed first.
  QFile::remove(kept);
  QFile::copy(path, kept);
}

}  // namespace kov::test
