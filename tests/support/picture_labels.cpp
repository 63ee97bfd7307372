/*
 * Finds labels that collide with the drawing, the picture's edge or each other. Each picture is
 * painted through LayerSurface into white-on-black images with a margin round them, once with its
 * lines alone and once for each text alone. paint_layer thresholds each image into an ink Layer.
 * analyse compares every label's ink with the picture rectangle, the lines layer and every later
 * label, recording Faults with the pixels involved. faults_of drops the faults the caller allows;
 * label_faults returns the rest as text, and expect_labels_clear fails on them and can keep an ink
 * map that paints them red.
 */
#include "support/picture_labels.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <sstream>

#include "support/kept_pictures.h"
#include "ui/qt_drawing_surface.h"

namespace kov::test {
namespace {

// Room round the picture where ink that falls outside it is still seen.
constexpr int kMargin = 48;
// A pixel covered to a third or more is ink (white on black: 85 of 255).
constexpr int kInk = 85;
// Two labels side by side closer than this (pixels between their inks)
// read as one word: about the blank of the small sketch fonts.
constexpr int kBlank = 3;

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};

// Passes on to a real surface either the lines, outlines and arcs of a
// drawing (every text left out) or one of its texts alone, everything in
// white on black: fills are painted black (ground) inside a white outline.
class LayerSurface : public DrawingSurface {
 public:
  // `text` < 0: the lines; otherwise the text of that number (0 the first).
  LayerSurface(DrawingSurface& inner, int text) : inner_(inner), text_(text) { inner_.set_colour(kWhite); }

  int texts_seen() const { return seen_; }
  const std::vector<std::string>& texts() const { return texts_; }

  void set_scale(double left, double top, double width, double height) override {
    inner_.set_scale(left, top, width, height);
  }
  void clear() override { inner_.clear(); }
  void set_pen_width(int device_pixels) override { inner_.set_pen_width(device_pixels); }
  void set_dotted(bool dotted) override { inner_.set_dotted(dotted); }
  void set_colour(Rgb) override { inner_.set_colour(kWhite); }
  void set_font(const FontSpec& font) override { inner_.set_font(font); }
  void line(double x1, double y1, double x2, double y2) override {
    if (lines()) inner_.line(x1, y1, x2, y2);
  }
  void lines(const float* ends, std::size_t count) override {
    if (lines()) inner_.lines(ends, count);
  }
  void box(double x1, double y1, double x2, double y2) override {
    if (lines()) inner_.box(x1, y1, x2, y2);
  }
  void filled_box(double x1, double y1, double x2, double y2, Rgb) override {
    // The fill is painted in the ground colour so a filled area adds no ink inside its outline.
    if (lines()) inner_.filled_box(x1, y1, x2, y2, kBlack);
  }
  void circle(double cx, double cy, double r) override {
    if (lines()) inner_.circle(cx, cy, r);
  }
  void ellipse(double cx, double cy, double rx, double ry) override {
    if (lines()) inner_.ellipse(cx, cy, rx, ry);
  }
  void filled_ellipse(double cx, double cy, double rx, double ry, Rgb) override {
    if (lines()) inner_.filled_ellipse(cx, cy, rx, ry, kBlack);
  }
  void filled_circle(double cx, double cy, double r, Rgb) override {
    if (lines()) inner_.filled_circle(cx, cy, r, kBlack);
  }
  void arc(double cx, double cy, double r, double start, double end) override {
    if (lines()) inner_.arc(cx, cy, r, start, end);
  }
  // Every layer counts every text, so text number i means the same text on each layer, and texts_
  // holds all of them in drawing order.
  void text(double x, double y, std::string_view utf8) override {
    if (seen_ == text_) inner_.text(x, y, utf8);
    texts_.emplace_back(utf8);
    ++seen_;
  }
  double text_width(std::string_view utf8) const override { return inner_.text_width(utf8); }
  double text_height(std::string_view utf8) const override { return inner_.text_height(utf8); }
  double outer_height_twips() const override { return inner_.outer_height_twips(); }
  double scale_height() const override { return inner_.scale_height(); }
  bool failed() const override { return inner_.failed(); }

 private:
  bool lines() const { return text_ < 0; }
  DrawingSurface& inner_;
  int text_;
  int seen_ = 0;
  std::vector<std::string> texts_;
};

// An image at the screen's resolution, so that texts come out at the size
// the window shows them.
QImage blank_image(QSize size, const QColor& colour) {
  QImage image(size, QImage::Format_RGB32);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // Logical dots per inch converted to dots per metre; 96 dpi gives 96 / 0.0254 ≈ 3779.5, stored
    // as 3779.
    const double per_metre = screen->logicalDotsPerInch() / 0.0254;
    image.setDotsPerMeterX(static_cast<int>(per_metre));
    image.setDotsPerMeterY(static_cast<int>(per_metre));
  }
  image.fill(colour);
  return image;
}

// Ink of one layer over the picture and its margin, one byte a pixel.
struct Layer {
  int width = 0, height = 0;
  std::vector<std::uint8_t> ink;
  std::vector<std::string> texts;
  // Points off the layer read as no ink, so neighbour scans need no bounds checks.
  bool at(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height && ink[static_cast<std::size_t>(y * width + x)] != 0;
  }
};

Layer paint_layer(const LabelledPicture& p, int text) {
  // The margin lies on every side: a 200 x 100 picture gives a 296 x 196 image, with the picture
  // placed at (48, 48).
  QImage image = blank_image(p.size + QSize(2 * kMargin, 2 * kMargin), Qt::black);
  Layer layer;
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    ui::QtDrawingSurface surface(painter, QRectF(kMargin, kMargin, p.size.width(), p.size.height()), Qt::black);
    LayerSurface filter(surface, text);
    p.paint(filter);
    layer.texts = filter.texts();
  }
  layer.width = image.width();
  layer.height = image.height();
  layer.ink.resize(static_cast<std::size_t>(layer.width * layer.height));
  for (int y = 0; y < layer.height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < layer.width; ++x) {
      const QRgb c = row[x];
      // The brightest channel decides. Antialiased edge pixels under a third of full cover are not
      // ink.
      const int v = std::max({qRed(c), qGreen(c), qBlue(c)});
      layer.ink[static_cast<std::size_t>(y * layer.width + x)] = v >= kInk ? 1 : 0;
    }
  }
  return layer;
}

// Whether `layer` has ink at one of the eight neighbours of (x, y) or on it.
bool inked_near(const Layer& layer, int x, int y) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (layer.at(x + dx, y + dy)) return true;
    }
  }
  return false;
}

struct Fault {
  std::size_t label;
  std::string with;
  std::string message;
  std::vector<QPoint> where;  // layer pixels
};

std::string in_quotes(const std::string& s) { return "\"" + s + "\""; }

std::string at_pixel(const QPoint& p) {
  std::ostringstream out;
  // Layer pixels are reported in picture pixels: (48, 48) prints as (0, 0).
  out << "(" << p.x() - kMargin << ", " << p.y() - kMargin << ")";
  return out.str();
}

struct Analysis {
  Layer lines;
  std::vector<Layer> labels;
  std::vector<QRect> boxes;  // layer pixels
  std::vector<Fault> faults;
};

Analysis analyse(const LabelledPicture& p) {
  Analysis a;
  // The lines layer also collects every text, which sets how many text layers are painted.
  a.lines = paint_layer(p, -1);
  const std::size_t n = a.lines.texts.size();
  for (std::size_t i = 0; i < n; ++i) {
    a.labels.push_back(paint_layer(p, static_cast<int>(i)));
    const Layer& l = a.labels.back();
    QRect box;
    for (int y = 0; y < l.height; ++y) {
      for (int x = 0; x < l.width; ++x) {
        // The union of one-pixel rectangles is the ink's bounding box; it stays empty for a text
        // with no ink.
        if (l.at(x, y)) box |= QRect(x, y, 1, 1);
      }
    }
    a.boxes.push_back(box);
  }
  // The picture's pixels, less the one-pixel rim where the frame stands.
  const QRect picture(kMargin, kMargin, p.size.width(), p.size.height());
  const QRect inside = picture.adjusted(1, 1, -1, -1);
  for (std::size_t i = 0; i < n; ++i) {
    const Layer& l = a.labels[i];
    const QRect& box = a.boxes[i];
    // A label with no ink cannot collide and is passed over.
    if (box.isEmpty()) continue;
    const std::string name = in_quotes(a.lines.texts[i]);
    // The frame.
    std::vector<QPoint> out, rim;
    std::vector<QPoint> through, touching;
    for (int y = box.top(); y <= box.bottom(); ++y) {
      for (int x = box.left(); x <= box.right(); ++x) {
        if (!l.at(x, y)) continue;
        if (!picture.contains(x, y)) {
          out.emplace_back(x, y);
        } else if (!inside.contains(x, y)) {
          rim.emplace_back(x, y);
        }
      }
    }
    // Ink outside the picture is reported in place of rim contact, so each label gets at most one
    // frame fault.
    if (!out.empty()) {
      std::ostringstream m;
      m << name << " is cut by the picture's edge: " << out.size() << " pixels of its ink (first at "
        << at_pixel(out.front()) << ") fall outside the picture of " << p.size.width() << " x " << p.size.height();
      a.faults.push_back({i, "frame", m.str(), out});
    } else if (!rim.empty()) {
      a.faults.push_back({i, "frame", name + " touches the picture's edge at " + at_pixel(rim.front()), rim});
    }
    // The lines: none in the label's ink box, none next to its ink.
    for (int y = box.top() - 1; y <= box.bottom() + 1; ++y) {
      for (int x = box.left() - 1; x <= box.right() + 1; ++x) {
        if (!a.lines.at(x, y)) continue;
        if (box.contains(x, y)) {
          through.emplace_back(x, y);
        } else if (inked_near(l, x, y)) {
          touching.emplace_back(x, y);
        }
      }
    }
    // A line pixel in the box that touches no ink still crosses the label
    // (between two letters, through a letter's hole).
    if (!through.empty()) {
      std::ostringstream m;
      m << "a line runs through " << name << ": " << through.size() << " line pixels inside its ink box "
        << at_pixel(box.topLeft()) << " to " << at_pixel(box.bottomRight()) << ", first at "
        << at_pixel(through.front());
      a.faults.push_back({i, "line", m.str(), through});
    } else if (!touching.empty()) {
      a.faults.push_back(
          {i, "line", "a line touches " + name + " at " + at_pixel(touching.front()), touching});
    }
    // The other labels.
    for (std::size_t j = i + 1; j < n; ++j) {
      const QRect& other = a.boxes[j];
      if (other.isEmpty()) continue;
      const std::string other_name = in_quotes(a.lines.texts[j]);
      std::vector<QPoint> met;
      // Only pixels within one of the first label's box can meet its ink, so the scan is limited
      // to that grown box cut to the other's.
      const QRect near = box.adjusted(-1, -1, 1, 1) & other;
      for (int y = near.top(); y <= near.bottom(); ++y) {
        for (int x = near.left(); x <= near.right(); ++x) {
          if (a.labels[j].at(x, y) && inked_near(l, x, y)) met.emplace_back(x, y);
        }
      }
      const bool side_by_side = box.top() <= other.bottom() && other.top() <= box.bottom();
      // Blank columns between the boxes: a right edge at 20 and a left edge at 23 give a gap of 2,
      // under kBlank, so a fault. Overlapping boxes give a negative gap and no fault here.
      const int gap = std::max(other.left() - box.right(), box.left() - other.right()) - 1;
      if (!met.empty()) {
        a.faults.push_back({i, a.lines.texts[j], name + " runs into " + other_name + " at " + at_pixel(met.front()),
                            met});
      } else if (side_by_side && gap >= 0 && gap < kBlank) {
        std::ostringstream m;
        m << name << " and " << other_name << " stand " << gap << " pixels apart on one line and read as one word";
        a.faults.push_back({i, a.lines.texts[j], m.str(), {}});
      }
    }
  }
  return a;
}

bool allowed_by(const Analysis& a, const Fault& f, const std::vector<LabelContact>& allowed) {
  const std::string& label = a.lines.texts[f.label];
  return std::any_of(allowed.begin(), allowed.end(), [&](const LabelContact& c) {
    // A contact matches in either order, but the "*" wildcard only stands in the first label
    // place.
    return ((c.label == label || c.label == "*") && c.with == f.with) || (c.label == f.with && c.with == label);
  });
}

QImage ink_map(const LabelledPicture& p, const Analysis& a, const std::vector<const Fault*>& faults) {
  QImage map = blank_image(QSize(a.lines.width, a.lines.height), QColor(0, 0, 0));
  const QRgb frame = qRgb(40, 40, 90), line = qRgb(150, 150, 150), label = qRgb(0, 200, 0), bad = qRgb(255, 0, 0);
  const QRect picture(kMargin, kMargin, p.size.width(), p.size.height());
  for (int y = 0; y < map.height(); ++y) {
    for (int x = 0; x < map.width(); ++x) {
      // Later colours overwrite earlier ones: margin, then lines, then labels, and finally the
      // fault pixels in red.
      if (!picture.contains(x, y)) map.setPixel(x, y, frame);
      if (a.lines.at(x, y)) map.setPixel(x, y, line);
      for (const Layer& l : a.labels) {
        if (l.at(x, y)) map.setPixel(x, y, label);
      }
    }
  }
  for (const Fault* f : faults) {
    for (const QPoint& q : f->where) map.setPixel(q, bad);
  }
  // Enlarged four times without smoothing so single pixels stay visible.
  return map.scaled(map.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}  // namespace

std::vector<LabelInk> label_inks(const LabelledPicture& picture) {
  const Analysis a = analyse(picture);
  std::vector<LabelInk> inks;
  for (std::size_t i = 0; i < a.labels.size(); ++i) {
    LabelInk ink;
    ink.text = a.lines.texts[i];
    // The box and ink pixels are moved from layer to picture pixels; a label without ink keeps a
    // default box.
    if (!a.boxes[i].isEmpty()) ink.box = a.boxes[i].translated(-kMargin, -kMargin);
    const Layer& l = a.labels[i];
    for (int y = 0; y < l.height; ++y) {
      for (int x = 0; x < l.width; ++x) {
        if (l.at(x, y)) ink.ink.emplace_back(x - kMargin, y - kMargin);
      }
    }
    inks.push_back(std::move(ink));
  }
  return inks;
}

namespace {

std::vector<std::string> faults_of(const LabelledPicture& picture, const Analysis& a,
                                   const std::vector<LabelContact>& allowed, std::vector<const Fault*>* kept) {
  std::vector<std::string> out;
  for (const Fault& f : a.faults) {
    if (allowed_by(a, f, allowed)) continue;
    out.push_back(picture.name.toStdString() + ": " + f.message);
    // The kept pointers point into a.faults, so they are only valid while that Analysis lives.
    if (kept != nullptr) kept->push_back(&f);
  }
  return out;
}

}  // namespace

std::vector<std::string> label_faults(const LabelledPicture& picture, const std::vector<LabelContact>& allowed) {
  const Analysis a = analyse(picture);
  return faults_of(picture, a, allowed, nullptr);
}

void expect_labels_clear(const LabelledPicture& picture, const std::vector<LabelContact>& allowed) {
  const Analysis a = analyse(picture);
  std::vector<const Fault*> shown;
  const std::vector<std::string> faults = faults_of(picture, a, allowed, &shown);
  std::string all;
  for (const std::string& f : faults) all += "\n  " + f;
  EXPECT_TRUE(faults.empty()) << all;
  // The screenshot and the ink map are written only when KOV_SCREENSHOT_DIR is set, and the map
  // marks only the faults not allowed.
  if (!qEnvironmentVariableIsEmpty("KOV_SCREENSHOT_DIR")) {
    if (picture.widget != nullptr) keep_screenshot(*picture.widget, picture.name);
    keep_image(ink_map(picture, a, shown), picture.name + QStringLiteral("_labels"));
  }
}

}  // namespace kov::test
