// Lines, outlines and arcs of a one-pixel pen are drawn unsmoothed.
//
// A smoothed one-pixel line that falls between two pixel rows (or columns)
// is shared out over both at part strength: a light red dimension line then
// shows dark red and two pixels wide on a dark ground and pink on white, and
// the verticals of a force diagram alternate between crisp and blurred as
// their positions fall; a smoothed one-pixel circle is a dim ring of mixed
// colour.  Set unsmoothed, every line, box edge, circle, ellipse and arc of a
// one-pixel pen is one pixel wide in its own colour wherever it falls.  Text
// keeps its own smoothing, and wider pens are left as the painter has them.
#pragma once

class QPainter;

namespace kov::ui {

// While it lives, `painter` draws without smoothing if its pen is at most
// one pixel wide (a cosmetic pen of width 0 or 1, or a scaled pen no wider
// than a pixel); the painter's smoothing is put back at the end.
class ThinLinesUnsmoothed {
 public:
  explicit ThinLinesUnsmoothed(QPainter& painter);
  ~ThinLinesUnsmoothed();
  ThinLinesUnsmoothed(const ThinLinesUnsmoothed&) = delete;
  ThinLinesUnsmoothed& operator=(const ThinLinesUnsmoothed&) = delete;

 private:
  QPainter& painter_;
  bool restore_ = false;
};

}  // namespace kov::ui
