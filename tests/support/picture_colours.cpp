#include "support/picture_colours.h"

#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace kov::test {

bool shows(QRgb pixel, const QColor& colour, const QColor& background, double cover) {
  const double p[3] = {double(qRed(pixel)), double(qGreen(pixel)), double(qBlue(pixel))};
  const double x[3] = {double(colour.red()), double(colour.green()), double(colour.blue())};
  const double b[3] = {double(background.red()), double(background.green()), double(background.blue())};
  double d[3], e[3], dd = 0, de = 0;
  for (int i = 0; i < 3; ++i) {
    d[i] = x[i] - b[i];
    e[i] = p[i] - b[i];
    dd += d[i] * d[i];
    de += d[i] * e[i];
  }
  if (cover >= 1.0 || dd == 0) {
    for (int i = 0; i < 3; ++i) {
      if (std::fabs(p[i] - x[i]) > 2) return false;
    }
    return true;
  }
  // The coverage a that lays colour over background nearest to the pixel,
  // and how far the pixel lies from that blend.
  const double a = de / dd;
  double miss = 0;
  for (int i = 0; i < 3; ++i) {
    const double r = e[i] - a * d[i];
    miss += r * r;
  }
  return a >= cover && a <= 1.05 && std::sqrt(miss) <= 24;
}

int pixels_showing(const QImage& image, const QRect& area, const QColor& colour, const QColor& background,
                   double cover) {
  const QRect r = area & image.rect();
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) n += shows(image.pixel(x, y), colour, background, cover) ? 1 : 0;
  }
  return n;
}

QRect around(QPointF p, int r) {
  const int x = static_cast<int>(std::lround(p.x())), y = static_cast<int>(std::lround(p.y()));
  return QRect(x - r, y - r, 2 * r + 1, 2 * r + 1);
}

QRect spanning(QPointF a, QPointF b, int r) {
  const int x1 = static_cast<int>(std::lround(std::min(a.x(), b.x()))) - r;
  const int x2 = static_cast<int>(std::lround(std::max(a.x(), b.x()))) + r;
  const int y1 = static_cast<int>(std::lround(std::min(a.y(), b.y()))) - r;
  const int y2 = static_cast<int>(std::lround(std::max(a.y(), b.y()))) + r;
  return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

std::string colours_in(const QImage& image, const QRect& area, int how_many) {
  const QRect r = area & image.rect();
  std::map<QRgb, int> count;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) ++count[image.pixel(x, y) | 0xff000000u];
  }
  std::vector<std::pair<int, QRgb>> list;
  for (const auto& [c, n] : count) list.emplace_back(n, c);
  std::sort(list.rbegin(), list.rend());
  std::string out;
  char buf[32];
  for (int i = 0; i < static_cast<int>(list.size()) && i < how_many; ++i) {
    std::snprintf(buf, sizeof buf, "%s#%06x x %d", i == 0 ? "" : ", ", list[i].second & 0xffffffu, list[i].first);
    out += buf;
  }
  return out.empty() ? "nothing (outside the picture)" : out;
}

void expect_features(const QImage& image, const std::vector<ColourFeature>& features, const QColor& background,
                     double cover) {
  for (const ColourFeature& f : features) {
    const int n = pixels_showing(image, f.area, f.colour, background, f.cover < 0 ? cover : f.cover);
    EXPECT_GE(n, f.at_least) << f.what << ": wanted " << f.colour.name().toStdString() << " in "
                             << f.area.x() << "," << f.area.y() << " " << f.area.width() << "x" << f.area.height()
                             << ", found " << colours_in(image, f.area);
  }
}

void keep_picture(const QImage& image, const QString& name) {
  const QString dir = qEnvironmentVariable("KOV_SCREENSHOT_DIR");
  if (dir.isEmpty()) return;
  image.save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

}  // namespace kov::test
