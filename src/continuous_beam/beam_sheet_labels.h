// Stroke-font labels of the continuous-beam sheet kept from one redraw of
// the editor window to the next.
//
// Most of a large sheet is its labels: the data line of every load and the
// values of the result figures, each formatted and then written with a few
// dozen pen strokes.  They change with what they show (the model, the
// results), with the text size and with where the figures stand, never with
// the view: their strokes are world millimetres.  The window keeps them here
// and draws a group of labels (one span's load lines, one span's values in
// one result figure) again from its strokes while the group's inputs are the
// same, bit for bit, as when it was stroked.
//
// A group's key holds every value its labels are made from: the text height,
// width factor and stroke device, the span's geometry and the values shown.
// Any change of them (an edit, a calculation, a new text size or stretch,
// new extents that move a figure, another diagram mode) gives another key and
// the group is made afresh; no group is ever drawn from an outdated key.
// Groups are met in drawing order, so a redraw compares each group with the
// one that stood at its place in the last redraw; only the groups of the
// last redraw are kept.
//
// The strokes are the very drawing calls the labels made (pen colour, line
// style and width, lines, the circles of full stops), drawn again in their
// order, so a kept group paints exactly the pixels it painted when it was
// made.  The window's surface also keeps the pixels a group set in the view
// it was last drawn in (DrawingSurface::strokes): a redraw in the same view
// sets them again, a new view (zoom, pan, resize) works them out afresh.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/drawing_surface.h"

namespace kov::continuous_beam {

// The inputs of one group of labels, as the bits of their values.
class LabelKey {
 public:
  LabelKey& add(float v);
  LabelKey& add(int v);
  LabelKey& add(std::string_view text);
  template <class Values>
  LabelKey& add_all(const Values& values) {
    for (const auto& v : values) add(v);
    return *this;
  }
  friend bool operator==(const LabelKey&, const LabelKey&) = default;

 private:
  std::vector<unsigned char> bytes_;
};

// The drawing calls of a group of labels.
class StrokeRecording : public StrokeGroup {
 public:
  // Draws the calls again on `s`, in their order.  With `kept`, a group
  // drawn in one pen (its pen set once at the start; labels set the same pen
  // again and again) goes to the surface as one group of strokes, whose
  // pixels the surface may keep there (DrawingSurface::strokes).
  void replay(DrawingSurface& s, KeptPixels* kept = nullptr) const;
  bool empty() const { return steps_.empty(); }
  // Forgets every call (the storage stays for the next recording).
  void clear();
  // Where the lines and circles lie, and the lines and circles in order
  // (StrokeGroup).
  // The extent is worked out when first asked for (a group drawn in a new
  // view), not when the group is made.
  std::optional<StrokeExtent> extent() const override;
  void visit(const std::function<void(const float*, std::size_t)>& lines,
             const std::function<void(float, float, float)>& circle) const override;

 private:
  friend class StrokeRecorder;
  // Finds the pen set at the start and whether the rest keeps it.
  void settle();
  enum class Op : std::uint8_t { Colour, Dotted, PenWidth, Lines, Circle };
  struct Step {
    Op op = Op::Lines;
    Rgb colour{};
    int number = 0;  // pen width; line style 1 dotted, 0 solid; lines in a row
    float v[3] = {0, 0, 0};  // circle centre and radius
  };
  std::vector<Step> steps_;
  std::vector<float> ends_;  // the lines' ends, four numbers a line, in order
  std::size_t pen_steps_ = 0;  // pen settings before the first stroke
  bool one_pen_ = false;       // no later pen setting changes the pen
  mutable std::optional<StrokeExtent> extent_;
  mutable bool extent_known_ = false;
};

// A surface that passes every call on to `target` and records the calls a
// label makes (pen colour, line style and width, lines and circles with
// coordinates that single precision holds exactly).  Any other drawing call
// makes the recording incomplete: such a group is drawn every time.
class StrokeRecorder : public DrawingSurface {
 public:
  explicit StrokeRecorder(DrawingSurface& target) : target_(target) {}
  // Records into `start`, emptied first (its storage is used again).
  StrokeRecorder(DrawingSurface& target, StrokeRecording start) : target_(target), recording_(std::move(start)) {
    recording_.clear();
  }

  bool complete() const { return complete_; }
  StrokeRecording take() {
    recording_.settle();
    return std::move(recording_);
  }

  void set_scale(double left, double top, double width, double height) override;
  void clear() override;
  void set_pen_width(int device_pixels) override;
  void set_dotted(bool dotted) override;
  void set_colour(Rgb colour) override;
  void set_font(const FontSpec& font) override;
  void line(double x1, double y1, double x2, double y2) override;
  // Single-precision ends are held exactly: the run is kept whole.
  void lines(const float* ends, std::size_t count) override;
  void box(double x1, double y1, double x2, double y2) override;
  void filled_box(double x1, double y1, double x2, double y2, Rgb fill) override;
  void circle(double cx, double cy, double r) override;
  void ellipse(double cx, double cy, double rx, double ry) override;
  void filled_ellipse(double cx, double cy, double rx, double ry, Rgb fill) override;
  void filled_circle(double cx, double cy, double r, Rgb fill) override;
  void arc(double cx, double cy, double r, double start, double end) override;
  void text(double x, double y, std::string_view utf8) override;
  double text_width(std::string_view utf8) const override { return target_.text_width(utf8); }
  double text_height(std::string_view utf8) const override { return target_.text_height(utf8); }
  double outer_height_twips() const override { return target_.outer_height_twips(); }
  double scale_height() const override { return target_.scale_height(); }
  bool failed() const override { return target_.failed(); }

 private:
  void record(StrokeRecording::Op op, Rgb colour = {}, int number = 0);
  // Whether every value is held exactly in single precision; the recording
  // is incomplete from the first that is not.
  bool exact(std::initializer_list<double> values);
  DrawingSurface& target_;
  StrokeRecording recording_;
  bool complete_ = true;
};

// The label groups of the window's last redraw.
class SheetLabelCache {
 public:
  // A new redraw: its groups are compared from the first on.
  void start_redraw() {
    next_ = 0;
    replayed_ = 0;
  }
  // The redraw is complete: the groups it did not reach are forgotten.
  void finish_redraw() { groups_.resize(next_); }
  // Draws the group at the current place again when its key is the kept one
  // (true); otherwise draws nothing (false).
  bool replay(const LabelKey& key, DrawingSurface& s);
  // Keeps the group just drawn at the current place under `key`.
  void keep(LabelKey key, StrokeRecorder& recorder);
  // Storage for the next recording: that of the group last replaced.
  StrokeRecording spare() { return std::move(spare_); }
  // Forgets every group.
  void clear() {
    groups_.clear();
    next_ = 0;
  }
  // Groups of the last redraw, and how many of them were drawn again from
  // their kept strokes.
  std::size_t groups() const { return groups_.size(); }
  std::size_t replayed() const { return replayed_; }

 private:
  struct Group {
    LabelKey key;
    StrokeRecording strokes;
    bool usable = false;
    KeptPixels pixels;  // the surface's own, for the view it was last drawn in
  };
  std::vector<Group> groups_;
  StrokeRecording spare_;
  std::size_t next_ = 0;
  std::size_t replayed_ = 0;
};

}  // namespace kov::continuous_beam
