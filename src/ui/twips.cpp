/*
 * Converts between twips and pixels by the primary screen's logical DPI, or by 96 DPI when there
 * is no screen.
 */
#include "ui/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace kov::ui {
namespace {

double logical_dpi() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const double dpi = screen->logicalDotsPerInchX();
    if (dpi > 0) return dpi;
  }
  return 96.0;
}

}  // namespace

// At 96 DPI, 1440 twips round to 96 px.
int twips_to_px(double twips) { return static_cast<int>(std::lround(twips * logical_dpi() / 1440.0)); }

double px_to_twips(int px) { return px * 1440.0 / logical_dpi(); }

}  // namespace kov::ui
