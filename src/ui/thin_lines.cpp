#include "ui/thin_lines.h"

#include <QPainter>
#include <QPen>
#include <QTransform>
#include <cmath>

namespace kov::ui {

namespace {

// The pen's width on the device in pixels: a cosmetic pen's own width (0
// draws one pixel), a scaled pen's width times the painter's scale.
double device_pen_width(const QPainter& painter) {
  const QPen& pen = painter.pen();
  const double w = pen.widthF() > 0 ? pen.widthF() : 1.0;
  if (pen.isCosmetic()) return w;
  const QTransform& t = painter.combinedTransform();
  return w * std::sqrt(std::fabs(t.determinant()));
}

}  // namespace

ThinLinesUnsmoothed::ThinLinesUnsmoothed(QPainter& painter) : painter_(painter) {
  if (!painter_.isActive() || !painter_.testRenderHint(QPainter::Antialiasing)) return;
  if (painter_.pen().style() == Qt::NoPen || device_pen_width(painter_) > 1.0) return;
  painter_.setRenderHint(QPainter::Antialiasing, false);
  restore_ = true;
}

ThinLinesUnsmoothed::~ThinLinesUnsmoothed() {
  if (restore_ && painter_.isActive()) painter_.setRenderHint(QPainter::Antialiasing, true);
}

}  // namespace kov::ui
