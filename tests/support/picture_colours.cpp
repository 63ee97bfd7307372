/*
 * Colour checks on rendered pictures, built on one test: how far a pixel is a colour laid over the
 * background. shows estimates that coverage by least squares, and pixels_showing, expect_features
 * and the probes of expect_lines_in_their_colours count pixels that pass it. read_across sorts the
 * three pixels across a line at one step into crisp, blurred or covered, and expect_crisp_lines
 * and the crisp probes build on it. expect_lines_in_their_colours replays a RecordingSurface's
 * calls, mapping their units to image pixels through each scale call, turns every line, edge,
 * circle and fill into probe points, and checks them only after all calls are read. colours_in
 * writes the failure messages.
 */
#include "support/picture_colours.h"

#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace kov::test {

QColor palette(int number) {
  static const QRgb kPalette[16] = {
      qRgb(0, 0, 0),       qRgb(0, 0, 128),   qRgb(0, 128, 0),     qRgb(0, 128, 128),
      qRgb(128, 0, 0),     qRgb(128, 0, 128), qRgb(128, 128, 0),   qRgb(192, 192, 192),
      qRgb(128, 128, 128), qRgb(0, 0, 255),   qRgb(0, 255, 0),     qRgb(0, 255, 255),
      qRgb(255, 0, 0),     qRgb(255, 0, 255), qRgb(255, 255, 0),   qRgb(255, 255, 255),
  };
  // Only the low four bits choose the colour, so 17 gives the same colour as 1.
  return QColor(kPalette[number & 15]);
}

// Projects pixel minus background onto colour minus background. For example, red (255,0,0) over
// white gives d = (0,-255,-255). The pixel (255,128,128) gives e = (0,-127,-127), so a =
// 64770/130050 ≈ 0.50 with no miss, and it shows red at cover 0.4.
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
  // At full cover, or when colour and background are the same so that no coverage can be measured,
  // each channel must lie within 2 steps of the colour.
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
  // The coverage may overshoot full by 5 percent, and the pixel may lie at most 24 channel steps
  // (Euclidean) off the blend line.
  return a >= cover && a <= 1.05 && std::sqrt(miss) <= 24;
}

int pixels_showing(const QImage& image, const QRect& area, const QColor& colour, const QColor& background,
                   double cover) {
  // An area wholly outside the image leaves an empty rectangle, so no row is read and the count is
  // 0.
  const QRect r = area & image.rect();
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) n += shows(image.pixel(x, y), colour, background, cover) ? 1 : 0;
  }
  return n;
}

QRect around(QPointF p, int r) {
  // For example, p = (10.4, 3.6) and r = 1 round to (10, 4) and give the 3 x 3 square at (9, 3).
  const int x = static_cast<int>(std::lround(p.x())), y = static_cast<int>(std::lround(p.y()));
  return QRect(x - r, y - r, 2 * r + 1, 2 * r + 1);
}

QRect spanning(QPointF a, QPointF b, int r) {
  const int x1 = static_cast<int>(std::lround(std::min(a.x(), b.x()))) - r;
  const int x2 = static_cast<int>(std::lround(std::max(a.x(), b.x()))) + r;
  const int y1 = static_cast<int>(std::lround(std::min(a.y(), b.y()))) - r;
  const int y2 = static_cast<int>(std::lround(std::max(a.y(), b.y()))) + r;
  // A QRect built from two corners includes both, so the width is x2 - x1 + 1.
  return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

std::string colours_in(const QImage& image, const QRect& area, int how_many) {
  const QRect r = area & image.rect();
  std::map<QRgb, int> count;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    // Alpha is forced opaque so pixels differing only in alpha count as one colour, matching the
    // six-digit form printed below.
    for (int x = r.left(); x <= r.right(); ++x) ++count[image.pixel(x, y) | 0xff000000u];
  }
  std::vector<std::pair<int, QRgb>> list;
  for (const auto& [c, n] : count) list.emplace_back(n, c);
  // Sorting the (count, colour) pairs in reverse puts the commonest first; equal counts fall to
  // the higher colour value.
  std::sort(list.rbegin(), list.rend());
  std::string out;
  char buf[32];
  for (int i = 0; i < static_cast<int>(list.size()) && i < how_many; ++i) {
    std::snprintf(buf, sizeof buf, "%s#%06x x %d", i == 0 ? "" : ", ", list[i].second & 0xffffffu, list[i].first);
    out += buf;
  }
  // The text is empty only when the area misses the image (or how_many is not positive).
  return out.empty() ? "nothing (outside the picture)" : out;
}

void expect_features(const QImage& image, const std::vector<ColourFeature>& features, const QColor& background,
                     double cover) {
  for (const ColourFeature& f : features) {
    // A feature's cover below 0 falls back to the cover of this call.
    const int n = pixels_showing(image, f.area, f.colour, background, f.cover < 0 ? cover : f.cover);
    EXPECT_GE(n, f.at_least) << f.what << ": wanted " << f.colour.name().toStdString() << " in "
                             << f.area.x() << "," << f.area.y() << " " << f.area.width() << "x" << f.area.height()
                             << ", found " << colours_in(image, f.area);
  }
}

namespace {

// A 45-degree line counts as x-major.
bool x_major(QPointF a, QPointF b) { return std::fabs(b.x() - a.x()) >= std::fabs(b.y() - a.y()); }

// The pixel column (or row) of the longer axis that a point of the line lies in.
int step_at(QPointF a, QPointF b, QPointF p) {
  // floor, not truncation, so that a coordinate of -0.5 falls in column -1 and one of 3.7 in
  // column 3.
  return static_cast<int>(std::floor(x_major(a, b) ? p.x() : p.y()));
}

}  // namespace

namespace {
// Lines shorter than this (pixels) are only looked for in their colour:
// a short hatch stroke's neighbours lie within the pixels read across it.
constexpr double kReadLength = 8;

// How much of `colour` over `background` a pixel holds, and how far (in
// channel steps) it lies from that blend: a smoothed line's pixels are such
// blends; a trace of another colour (a letter's smoothing) lies off them.
struct Blend {
  double share, off;
};
// Unlike shows, the miss here is the largest single-channel residual. With colour equal to
// background, share is 0 and off is the pixel's distance from the background.
Blend blend_in(QRgb pixel, const QColor& colour, const QColor& background) {
  const double p[3] = {double(qRed(pixel)), double(qGreen(pixel)), double(qBlue(pixel))};
  const double x[3] = {double(colour.red()), double(colour.green()), double(colour.blue())};
  const double g[3] = {double(background.red()), double(background.green()), double(background.blue())};
  double dd = 0, de = 0;
  for (int i = 0; i < 3; ++i) {
    dd += (x[i] - g[i]) * (x[i] - g[i]);
    de += (x[i] - g[i]) * (p[i] - g[i]);
  }
  const double share = dd > 0 ? de / dd : 0;
  double off = 0;
  for (int i = 0; i < 3; ++i) off = std::max(off, std::fabs(p[i] - g[i] - share * (x[i] - g[i])));
  return {share, off};
}
}  // namespace

Across read_across(const QImage& image, QPointF a, QPointF b, int step, const QColor& colour,
                   const QColor& background, std::string* seen) {
  const bool along_x = x_major(a, b);
  const QPointF d = b - a;
  // A line of no length cannot be read across, and covered makes callers pass the step over
  // instead of failing it.
  if (d.x() == 0 && d.y() == 0) return Across::covered;
  // Where the line crosses the middle of the step, across it.
  const double middle = step + 0.5;
  // For example, a = (0,0), b = (10,5), step 4: middle 4.5 gives across = 4.5 / 10 * 5 = 2.25, so
  // rows 1 to 3 of column 4 are read.
  const double across = along_x ? a.y() + (middle - a.x()) / d.x() * d.y() : a.x() + (middle - a.y()) / d.y() * d.x();
  const int centre = static_cast<int>(std::floor(across));
  int own = 0, blurred = 0, other = 0;
  if (seen) seen->clear();
  for (int k = centre - 1; k <= centre + 1; ++k) {
    const QPoint at = along_x ? QPoint(step, k) : QPoint(k, step);
    // A pixel off the image cannot be told, so it counts as another colour and the step is
    // covered.
    if (!image.rect().contains(at)) {
      ++other;
      continue;
    }
    const QRgb pixel = image.pixel(at);
    // Within two steps of the line's colour, of the background, of a blend
    // of the two; anything else holds another colour.
    const Blend m = blend_in(pixel, colour, background);
    // The off-blend test comes first. Then exact line colour is own, anything else not the
    // background is blurred, and plain background counts nowhere.
    if (m.off > 2 || m.share < -0.02 || m.share > 1.02) {
      ++other;
    } else if (shows(pixel, colour, background, 1.0)) {
      ++own;
    } else if (!shows(pixel, background, colour, 1.0)) {
      ++blurred;
    }
    if (seen) {
      char buf[16];
      std::snprintf(buf, sizeof buf, "%s#%06x", seen->empty() ? "" : " ", pixel & 0xffffffu);
      *seen += buf;
    }
  }
  if (other > 0) return Across::covered;
  // Two full-colour pixels (a line two pixels wide) or any half-tone give blurred, and so does a
  // step with no line pixel at all.
  return own == 1 && blurred == 0 ? Across::crisp : Across::blurred;
}

int expect_crisp_lines(const QImage& image, const std::vector<ThinLine>& lines, const QColor& background) {
  int read = 0;
  for (const ThinLine& l : lines) {
    // For example, a = (0,0), b = (20,0) with the default 0.2 to 0.8 gives p = (4,0) and q =
    // (16,0): steps 4 to 16, 13 steps.
    const QPointF p = l.a + (l.b - l.a) * l.from, q = l.a + (l.b - l.a) * l.to;
    const int first = std::min(step_at(l.a, l.b, p), step_at(l.a, l.b, q));
    const int last = std::max(step_at(l.a, l.b, p), step_at(l.a, l.b, q));
    int failed = 0, covered = 0;
    std::string first_failures;
    for (int step = first; step <= last; ++step) {
      std::string seen;
      const Across how = read_across(image, l.a, l.b, step, l.colour, background, &seen);
      if (how == Across::crisp) continue;
      if (how == Across::covered) {
        ++covered;
        continue;
      }
      // Every failure is counted, but only the first three are spelled out in the message.
      if (++failed <= 3) first_failures += "\n  at " + std::to_string(step) + " across: " + seen;
    }
    const int steps = last - first + 1;
    // The steps not covered are added up over all lines for the return value.
    read += steps - covered;
    EXPECT_GE(steps - covered, l.at_least_read) << l.what << ": " << steps - covered << " of " << steps
                                                << " steps read, the rest covered by other colours";
    EXPECT_EQ(failed, 0) << l.what << " in " << l.colour.name().toStdString() << ": " << failed << " of " << steps
                         << " steps not one pixel of its colour" << first_failures;
  }
  return read;
}

void expect_lines_in_their_colours(const QImage& image, const RecordingSurface& recording,
                                   const QColor& background, double cover, QSizeF first_scale,
                                   bool thin_lines_crisp) {
  double left = 0, top = 0;
  // Before the first scale call, drawing units are image pixels unless first_scale says otherwise.
  double width = first_scale.isEmpty() ? image.width() : first_scale.width();
  double height = first_scale.isEmpty() ? image.height() : first_scale.height();
  // Linear map of drawing units to pixels. For example, after scale(0, 0, 100, 50) on a 200 x 100
  // image, (25, 10) maps to (50, 20).
  const auto px = [&](double x, double y) {
    return QPointF((x - left) / width * image.width(), (y - top) / height * image.height());
  };
  // A probe passes when one of its points shows its colour; a crisp one
  // when the line it lies on is one pixel of its colour across that point.
  struct Probe {
    std::vector<QPointF> points;
    QColor colour;
    std::string what;
    bool crisp = false;
    QPointF a, b;
    double cover = -1;  // below 0: the picture's
  };
  std::vector<Probe> probes;
  // segment reads this, so each call sets it before its segments are made.
  int pen_width = 1;  // of the call being read
  // `edge_of_fill`: a box edge with a fill of another colour than the
  // background next to it, where the pixels across the edge hold the fill.
  const auto segment = [&](QPointF a, QPointF b, const QColor& colour, const std::string& what,
                           bool edge_of_fill = false) {
    const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
    // Lines in the background colour, and lines under 3 pixels long, have nothing to show.
    if (colour == background || length < 3) return;
    if (thin_lines_crisp && pen_width == 1 && !edge_of_fill && length >= kReadLength) {
      // Read across the line at several points, so that lines meeting it
      // at even steps (a load's arrows) do not stand on all of them.
      std::vector<QPointF> points;
      // Seven points, not three, so that crossings at regular spacing cannot lie on every one.
      for (double f : {0.25, 0.5, 0.75, 0.3, 0.45, 0.6, 0.7}) points.push_back(a + (b - a) * f);
      probes.push_back({points, colour, what, true, a, b, -1});
      return;
    }
    probes.push_back({{a + (b - a) * 0.25, a + (b - a) * 0.5, a + (b - a) * 0.75}, colour, what, false, a, b, -1});
  };
  const auto name = [](const RecordingSurface::Call& c) {
    std::string out = c.op;
    // The failure name is the op with its arguments rounded to whole numbers.
    for (double v : c.args) out += " " + std::to_string(static_cast<long long>(std::lround(v)));
    return out;
  };
  for (const RecordingSurface::Call& c : recording.calls()) {
    if (c.op == "scale") {
      left = c.args[0];
      top = c.args[1];
      // A zero extent is replaced by 1 so that px never divides by zero.
      width = c.args[2] == 0 ? 1 : c.args[2];
      height = c.args[3] == 0 ? 1 : c.args[3];
      continue;
    }
    // Dotted calls are passed over whole; the pen width of the last solid call stays in force.
    if (c.dotted) continue;
    pen_width = c.pen_width;
    const QColor pen(c.colour.r, c.colour.g, c.colour.b);
    if (c.op == "line") {
      segment(px(c.args[0], c.args[1]), px(c.args[2], c.args[3]), pen, name(c));
    } else if (c.op == "box" || c.op == "fill") {
      const QPointF a = px(c.args[0], c.args[1]), b = px(c.args[2], c.args[3]);
      // The modulo keeps the index inside args when a box call has only its four corners; that
      // colour is read only for fill calls.
      const QColor fill(int(c.args[4 % c.args.size()]), int(c.args[5 % c.args.size()]), int(c.args[6 % c.args.size()]));
      const bool filled = c.op == "fill" && fill != background;
      segment(a, QPointF(b.x(), a.y()), pen, name(c) + ", an edge", filled);
      segment(QPointF(b.x(), a.y()), b, pen, name(c) + ", an edge", filled);
      segment(b, QPointF(a.x(), b.y()), pen, name(c) + ", an edge", filled);
      segment(QPointF(a.x(), b.y()), a, pen, name(c) + ", an edge", filled);
      // Only fills at least 6 pixels both ways get a middle probe, so the outline cannot crowd it.
      if (c.op == "fill" && fill != background && std::fabs(b.x() - a.x()) >= 6 && std::fabs(b.y() - a.y()) >= 6) {
        probes.push_back({{(a + b) / 2}, fill, name(c) + ", inside", false, {}, {}, -1});
      }
    } else if (c.op == "circle" || c.op == "fill_circle") {
      const QPointF m = px(c.args[0], c.args[1]);
      // The radius is scaled by the x axis alone.
      const double r = std::fabs(c.args[2] / width * image.width());
      if (r >= 2 && pen != background) {
        // A one-pixel outline in full colour, the others as smoothed.
        probes.push_back({{m + QPointF(r, 0), m - QPointF(r, 0), m + QPointF(0, r), m - QPointF(0, r)}, pen,
                          name(c) + ", its outline", false, {}, {},
                          thin_lines_crisp && c.pen_width == 1 ? 1.0 : -1.0});
      }
      // A plain circle takes the background as its fill, so it gets no inside probe.
      const QColor fill = c.op == "fill_circle" ? QColor(int(c.args[3]), int(c.args[4]), int(c.args[5])) : background;
      if (fill != background && r >= 4) probes.push_back({{m}, fill, name(c) + ", inside", false, {}, {}, -1});
    }
  }
  for (const Probe& p : probes) {
    // covered starts true only for crisp probes and stays true only while every point reads
    // covered.
    bool seen = false, covered = p.crisp;
    std::string across;
    for (const QPointF& at : p.points) {
      if (p.crisp) {
        std::string here;
        const Across how = read_across(image, p.a, p.b, step_at(p.a, p.b, at), p.colour, background, &here);
        seen = seen || how == Across::crisp;
        covered = covered && how == Across::covered;
        if (across.empty()) across = "; across it: " + here;
      }
    }
    // Probes that are not crisp, and crisp ones covered at all seven points, fall back to the
    // colour in a 3 x 3 square round each point.
    if (!p.crisp || covered) {
      const double wanted = p.cover < 0 ? cover : p.cover;
      for (const QPointF& at : p.points) seen = seen || pixels_showing(image, around(at, 1), p.colour, background, wanted) > 0;
    }
    // The message lists the colours round the middle point, and for crisp probes the pixels across
    // the first point read.
    EXPECT_TRUE(seen) << p.what << " in " << p.colour.name().toStdString()
                      << (p.crisp ? ", one pixel wide," : "") << " shows "
                      << colours_in(image, around(p.points[p.points.size() / 2], 1)) << across;
  }
  // A recording that yields no probe fails rather than passing with nothing checked.
  EXPECT_FALSE(probes.empty()) << "the drawing has nothing to check";
}

void expect_sketch_in_its_colours(QWidget& sketch, const std::function<void(DrawingSurface&)>& routine,
                                  const QColor& background, const QString& name) {
  RecordingSurface recording;
  // The routine draws only into the recording; the widget's own paint gives the pixels read.
  routine(recording);
  const QImage image = sketch.grab().toImage();
  keep_image(image, name);
  // An empty first_scale makes drawing units the widget's pixels until the routine's first scale
  // call.
  expect_lines_in_their_colours(image, recording, background, kAntialiasedCover, {}, true);
}

}  // namespace kov::test
