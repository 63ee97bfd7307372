// Thin solid lines written straight into a 32-bit image.
//
// A diagram sheet's stroke-font labels are a great many short lines (the
// largest continuous beam has about 190 000); the toolkit's general line
// painter spends about a quarter of a microsecond on each, far longer than
// the pixels take.  For the common case — a one-pixel solid opaque pen, no
// antialiasing, no transformation but a shift, an image target — the lines
// are set here pixel by pixel (Bresenham), each end point included like the
// toolkit's square-capped cosmetic pen.  Every other case stays with the
// painter.
#pragma once

#include <QLineF>
#include <QRect>
#include <QRgb>
#include <cstdint>
#include <vector>

class QImage;
class QPainter;

namespace kov::ui {

// Liang-Barsky: cuts the segment from (ax, ay) to (bx, by) to the box
// [x0, x1] x [y0, y1]; false when nothing of it lies inside, or when an end
// is not a finite number.
bool cut_to_box(double& ax, double& ay, double& bx, double& by, double x0, double y0, double x1, double y1);

// Whether `painter`'s lines may be set by set_image_lines(): an active
// painter on a detached 32-bit RGB image, identity or shift-only transform,
// no antialiasing, a solid, opaque, cosmetic pen of one pixel, source-over
// composition, and clipping (if any) to one rectangle.
bool image_lines_apply(const QPainter& painter);

// Sets the pixels of `lines` (device coordinates, before the painter's
// shift) in `colour` on the painter's image, inside its clip.  Call only when
// image_lines_apply(painter) holds.
void set_image_lines(QPainter& painter, const QLineF* lines, int count, QRgb colour);

// The same on an image, shifted by (dx, dy) and kept inside `clip` (pixels):
// what set_image_lines() does once it has read the painter.
void set_lines_in_image(QImage& image, const QRect& clip, double dx, double dy, const QLineF* lines,
                        int count, QRgb colour);

// set_lines_in_image() on the whole image without a shift, listing the
// pixels it sets in `pixels` as y x width + x (a pixel repeated at once is
// listed once).  The image's lines lie one after another without padding.
void set_lines_listing_pixels(QImage& image, const QLineF* lines, int count, QRgb colour,
                              std::vector<std::uint32_t>& pixels);

}  // namespace kov::ui
