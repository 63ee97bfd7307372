// Colour checks of rendered pictures.
//
// A feature of a picture (a frame edge, an envelope ordinate, a label) is
// looked for as "some pixels inside a small region show colour X".  On an
// aliased picture a pixel shows X when it holds X; on an antialiased one a
// thin line shares its pixels with the background, so a pixel also shows X
// when it is X laid over the background with at least a given coverage.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QSizeF>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/drawing_surface.h"
#include "support/kept_pictures.h"

namespace kov::test {

// The standard 16-colour palette by number, as the drawings name colours:
// 0 black, 1 blue (0, 0, 128), ..., 8 grey, 9 light blue (0, 0, 255),
// 10 light green, 11 light cyan, 12 light red, 13 light magenta,
// 14 light yellow, 15 white.
QColor palette(int number);

// Coverage asked of antialiased pictures: a one-pixel line lying on a pixel
// edge covers two pixels half each.
inline constexpr double kAntialiasedCover = 0.4;

// Whether `pixel` is `colour` laid over `background` with a coverage of at
// least `cover` (1: the colour itself, give or take a rounding step).
bool shows(QRgb pixel, const QColor& colour, const QColor& background, double cover = 1.0);

// The pixels of `area` (cut to the image) that show `colour`.
int pixels_showing(const QImage& image, const QRect& area, const QColor& colour, const QColor& background,
                   double cover = 1.0);

// The square of 2r + 1 pixels centred on p.
QRect around(QPointF p, int r);
// The rectangle spanned by two points, widened by r pixels on every side.
QRect spanning(QPointF a, QPointF b, int r = 0);

// The commonest colours of `area`, as "#rrggbb x n, ..." for failure messages.
std::string colours_in(const QImage& image, const QRect& area, int how_many = 4);

// One feature of a picture: at least `at_least` pixels of `area` show
// `colour` with the given coverage (below 0: the picture's).
struct ColourFeature {
  std::string what;
  QRect area;
  QColor colour;
  int at_least = 1;
  double cover = -1;
};

// Coverage of a window text: its letters are smoothed whatever the picture's
// lines are.
inline constexpr double kTextCover = 0.3;

// Checks every feature against `image` (coverage `cover` where a feature
// names none), naming each failing one with the colours its area holds.
void expect_features(const QImage& image, const std::vector<ColourFeature>& features, const QColor& background,
                     double cover = 1.0);

// A straight line of a one-pixel pen, known by its ends in pixels (the
// picture's coordinates: pixel (i, j) spans i to i + 1 and j to j + 1), and
// the part of its length to read (fractions from `a`), and how many pixel
// steps of it must be read (not covered by something else).
struct ThinLine {
  std::string what;
  QPointF a, b;
  QColor colour;
  double from = 0.2, to = 0.8;
  int at_least_read = 2;
};

// How a line shows where it crosses pixel column (or row) `step` of its
// longer axis, read on the three pixels across it there (the pixel it passes
// through and one each side):
//   crisp    exactly one of them is its colour, none is its colour laid
//            part way over the background (a smoothed line's two
//            half-strength pixels are two such);
//   blurred  otherwise, with nothing but the line's colour and background;
//   covered  something of another colour lies there too (a label over it,
//            or a trace of a letter's smoothing), so the line's own pixels
//            cannot be told.
enum class Across { crisp, blurred, covered };
Across read_across(const QImage& image, QPointF a, QPointF b, int step, const QColor& colour,
                   const QColor& background, std::string* seen = nullptr);

// Checks every line at each pixel step of its longer axis within its part:
// one pixel wide in its own colour (not the purest pixel of a smoothed
// blur), naming the first steps that fail with the pixels across them.  The
// steps that something else covers are passed over, but each line must have
// its `at_least_read` steps read.  Returns the steps read, all lines together.
int expect_crisp_lines(const QImage& image, const std::vector<ThinLine>& lines, const QColor& background);

// Checks that every line, box edge, circle outline and fill of a recorded
// drawing shows its colour on `image`, the same drawing as painted: a line
// near a quarter, the middle or three quarters of its length, a circle at
// one of its four extreme points, a fill at its middle.  The recording's
// scale calls map its drawing units onto the whole image (before the first:
// (0, 0) to `first_scale`'s width and height).  Whatever is in the
// background's colour, dotted, or shorter than three pixels is passed over.
// With `thin_lines_crisp`, a solid straight line of a one-pixel pen (a line
// or the edge of a box not filled in another colour) eight pixels long or
// more passes only where its own pixels hold it: at one of seven points
// along it, it is one pixel wide in exactly its colour (read_across), or
// else it is covered at all seven and seen in its colour as any other line;
// a circle of a one-pixel pen shows its full colour at one of its points.
void expect_lines_in_their_colours(const QImage& image, const RecordingSurface& recording,
                                   const QColor& background, double cover, QSizeF first_scale = {},
                                   bool thin_lines_crisp = false);

// The same for a sketch widget and the routine it paints with: the widget's
// picture against a recording of the routine (its scale calls, or the
// widget's pixels before the first), checked as above with the coverage of
// antialiased lines for the wider pens, and every one-pixel line crisp and
// every one-pixel circle in its own colour; the picture is kept under `name`.
void expect_sketch_in_its_colours(QWidget& sketch, const std::function<void(DrawingSurface&)>& routine,
                                  const QColor& background, const QString& name);

}  // namespace kov::test
