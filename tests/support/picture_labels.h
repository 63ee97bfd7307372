// Whether the labels of a picture can be read: every text the picture draws
// stands whole inside the picture, no line runs through it or touches it,
// and no two texts run together.
//
// The check looks at ink, not at coordinates: the picture's routine is
// painted as its window paints it (antialiased, on the drawing surface of
// the interface, at the picture's size in pixels), once with its lines and
// outlines only and once for each text alone, all in white on black over a
// margin round the picture, so that a text's ink is known pixel by pixel
// wherever it falls, outside the picture included.  A pixel is ink when it
// is covered to a third or more: an antialiased one-pixel line inks the one
// or two pixel rows it lies on, a crisp one its one row, so a label clear of
// the antialiased line is clear of the crisp one too.
//
// Fills count as ground (a label may stand on a coloured area); their
// outlines count as lines.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "platform/drawing_surface.h"

class QWidget;

namespace kov::test {

// A fixed picture of the program: `size` pixels, painted by `paint` on a
// surface that covers the whole picture (the routine clears and scales the
// surface as the picture's paint event does), shown by `widget` (kept for
// a look when given).
struct LabelledPicture {
  QString name;
  QSize size;
  std::function<void(DrawingSurface&)> paint;
  QWidget* widget = nullptr;
};

// A place where the picture means a label to meet something: the label's
// text as drawn ("*": every label of the picture), what it meets ("line",
// "frame" or another label's text) and why the drawing wants it so.
struct LabelContact {
  std::string label;
  std::string with;
  std::string reason;
};

// One text of a picture and its ink, in picture pixels (negative or past
// the picture's size where the ink falls outside it).
struct LabelInk {
  std::string text;
  QRect box;                 // the ink's bounding box; empty when the text left no ink
  std::vector<QPoint> ink;   // every inked pixel
};

// The texts of a picture with their ink, in the order they are drawn.
std::vector<LabelInk> label_inks(const LabelledPicture& picture);

// One line for each label that is cut by or touches the picture's edge,
// has a line running through its ink box or touching its ink, or touches or
// stands closer than a blank's width beside another label, except where
// `allowed` names the meeting.
std::vector<std::string> label_faults(const LabelledPicture& picture, const std::vector<LabelContact>& allowed = {});

// Expects label_faults() empty, and keeps the widget's picture
// (<name>.png) and a map of the ink, four times enlarged, margin included
// (<name>_labels.png: lines grey, labels green, faults red), for a person
// to look at.
void expect_labels_clear(const LabelledPicture& picture, const std::vector<LabelContact>& allowed = {});

}  // namespace kov::test
