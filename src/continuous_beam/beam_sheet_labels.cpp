/*
 * Keeps the labels of the sheet as strokes that can be replayed. LabelKey turns a group's inputs
 * into raw bytes, so keys are equal only bit for bit. StrokeRecorder sits between the label
 * drawing and the real surface. It passes every call on to the target and also appends pen
 * settings, lines and circles to a StrokeRecording, until any other call or an inexact coordinate
 * makes the recording incomplete. take() settles the recording. SheetLabelCache stores it at the
 * group's place in drawing order, replays it while the key matches, and hands the storage of a
 * replaced group back through spare().
 */
#include "continuous_beam/beam_sheet_labels.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace kov::continuous_beam {

namespace {

// Appends the value's bytes in memory order, so keys are equal only when every value matches bit
// for bit; 0.0f and -0.0f give different keys.
template <class T>
void append_bits(std::vector<unsigned char>& bytes, const T& v) {
  unsigned char b[sizeof(T)];
  std::memcpy(b, &v, sizeof(T));
  bytes.insert(bytes.end(), b, b + sizeof(T));
}

}  // namespace

LabelKey& LabelKey::add(float v) {
  append_bits(bytes_, v);
  return *this;
}

LabelKey& LabelKey::add(int v) {
  append_bits(bytes_, v);
  return *this;
}

LabelKey& LabelKey::add(std::string_view text) {
  // The length goes first, so ("ab", "c") and ("a", "bc") give different keys.
  append_bits(bytes_, text.size());
  bytes_.insert(bytes_.end(), text.begin(), text.end());
  return *this;
}

std::optional<StrokeExtent> StrokeRecording::extent() const {
  // The result is cached; settle() and clear() reset extent_known_, so a recording is measured at
  // most once until it changes.
  if (extent_known_) return extent_;
  extent_known_ = true;
  // The extent: every line end and circle centre, and the largest radius.
  extent_.reset();
  StrokeExtent e{};
  bool any = false, numbers = true;
  const auto take = [&](float x, float y) {
    // Any coordinate that is not finite leaves the extent empty rather than stretching it to
    // infinity.
    if (!std::isfinite(x) || !std::isfinite(y)) numbers = false;
    if (!any) {
      e.left = e.right = x;
      e.bottom = e.top = y;
      any = true;
      return;
    }
    e.left = std::min(e.left, x);
    e.right = std::max(e.right, x);
    e.bottom = std::min(e.bottom, y);
    e.top = std::max(e.top, y);
  };
  // The line ends in one tight pass (most of a label's numbers).
  const std::size_t ends = ends_.size() / 2 * 2;
  if (ends > 0) {
    // The first pair seeds the bounds. The loop then works on locals and tests finiteness with
    // fabs <= max, which is false for both NaN and infinity.
    take(ends_[0], ends_[1]);
    float left = e.left, right = e.right, bottom = e.bottom, top = e.top;
    bool finite = numbers;
    for (std::size_t k = 2; k < ends; k += 2) {
      const float x = ends_[k], y = ends_[k + 1];
      finite &= std::fabs(x) <= std::numeric_limits<float>::max();
      finite &= std::fabs(y) <= std::numeric_limits<float>::max();
      left = std::min(left, x);
      right = std::max(right, x);
      bottom = std::min(bottom, y);
      top = std::max(top, y);
    }
    e.left = left;
    e.right = right;
    e.bottom = bottom;
    e.top = top;
    numbers = finite;
  }
  // Circles add their centres to the box; the radius is kept separately as the largest magnitude
  // over all circles.
  for (const Step& st : steps_) {
    if (st.op != Op::Circle) continue;
    take(st.v[0], st.v[1]);
    if (!std::isfinite(st.v[2])) numbers = false;
    e.radius = std::max(e.radius, std::fabs(st.v[2]));
  }
  // The extent is empty when there were no lines or circles, or when any number was not finite.
  if (any && numbers) extent_ = e;
  return extent_;
}

void StrokeRecording::clear() {
  steps_.clear();
  ends_.clear();
  pen_steps_ = 0;
  one_pen_ = false;
  extent_.reset();
  extent_known_ = false;
}

// Called from take(). It counts the leading pen settings, then checks that every later setting
// repeats a value set at the start. Colour red, width 1, lines, colour red, lines is one pen;
// colour red, lines, width 2 is not, because width was never set at the start.
void StrokeRecording::settle() {
  extent_known_ = false;
  pen_steps_ = 0;
  while (pen_steps_ < steps_.size() && steps_[pen_steps_].op != Op::Lines && steps_[pen_steps_].op != Op::Circle) {
    ++pen_steps_;
  }
  // The pen after the settings at the start; every later setting must leave
  // it as it is.
  bool colour_set = false, dotted_set = false, width_set = false;
  Rgb colour{};
  int dotted = 0, width = 0;
  one_pen_ = true;
  for (std::size_t k = 0; k < steps_.size(); ++k) {
    const Step& st = steps_[k];
    // Settings within the start may override each other freely; only the last of each counts as
    // the start pen.
    const bool start = k < pen_steps_;
    switch (st.op) {
      case Op::Colour:
        if (!start && (!colour_set || !(st.colour == colour))) one_pen_ = false;
        colour = st.colour;
        colour_set = true;
        break;
      case Op::Dotted:
        if (!start && (!dotted_set || st.number != dotted)) one_pen_ = false;
        dotted = st.number;
        dotted_set = true;
        break;
      case Op::PenWidth:
        if (!start && (!width_set || st.number != width)) one_pen_ = false;
        width = st.number;
        width_set = true;
        break;
      case Op::Lines:
      case Op::Circle: break;
    }
  }
}

void StrokeRecording::visit(const std::function<void(const float*, std::size_t)>& lines,
                            const std::function<void(float, float, float)>& circle) const {
  // Each Lines step owns `number` runs of four floats, so the pointer walks ends_ in the same
  // order the steps were recorded.
  const float* ends = ends_.data();
  for (const Step& st : steps_) {
    if (st.op == Op::Lines) {
      const auto n = static_cast<std::size_t>(st.number);
      lines(ends, n);
      ends += 4 * n;
    } else if (st.op == Op::Circle) {
      circle(st.v[0], st.v[1], st.v[2]);
    }
  }
}

void StrokeRecording::replay(DrawingSurface& s, KeptPixels* kept) const {
  // One-pen groups set only the start pen and go to the surface whole, so it can reuse the pixels
  // in kept. Any other group, or a call without kept, replays every call one by one.
  if (kept != nullptr && one_pen_) {
    for (std::size_t k = 0; k < pen_steps_; ++k) {
      const Step& st = steps_[k];
      switch (st.op) {
        case Op::Colour: s.set_colour(st.colour); break;
        case Op::Dotted: s.set_dotted(st.number != 0); break;
        case Op::PenWidth: s.set_pen_width(st.number); break;
        case Op::Lines:
        case Op::Circle: break;
      }
    }
    s.strokes(*this, *kept);
    return;
  }
  const float* ends = ends_.data();
  for (const Step& st : steps_) {
    switch (st.op) {
      case Op::Colour: s.set_colour(st.colour); break;
      case Op::Dotted: s.set_dotted(st.number != 0); break;
      case Op::PenWidth: s.set_pen_width(st.number); break;
      case Op::Lines: {
        const auto n = static_cast<std::size_t>(st.number);
        s.lines(ends, n);
        ends += 4 * n;
        break;
      }
      case Op::Circle: s.circle(st.v[0], st.v[1], st.v[2]); break;
    }
  }
}

bool StrokeRecorder::exact(std::initializer_list<double> values) {
  for (const double v : values) {
    // A value that changes on the round trip through float, or a NaN (which never compares equal),
    // makes the recording incomplete for good; infinities pass.
    if (static_cast<double>(static_cast<float>(v)) != v) complete_ = false;
  }
  return complete_;
}

void StrokeRecorder::record(StrokeRecording::Op op, Rgb colour, int number) {
  // Once the recording is incomplete, nothing more is recorded, though calls still reach the
  // target.
  if (!complete_) return;
  StrokeRecording::Step st;
  st.op = op;
  st.colour = colour;
  st.number = number;
  recording_.steps_.push_back(st);
}

void StrokeRecorder::set_scale(double left, double top, double width, double height) {
  // Scale changes, clears, fonts and every shape other than lines and circles are not recorded.
  // They leave the group incomplete, so the cache never replays it.
  complete_ = false;
  target_.set_scale(left, top, width, height);
}

void StrokeRecorder::clear() {
  complete_ = false;
  target_.clear();
}

void StrokeRecorder::set_pen_width(int device_pixels) {
  record(StrokeRecording::Op::PenWidth, {}, device_pixels);
  target_.set_pen_width(device_pixels);
}

void StrokeRecorder::set_dotted(bool dotted) {
  record(StrokeRecording::Op::Dotted, {}, dotted ? 1 : 0);
  target_.set_dotted(dotted);
}

void StrokeRecorder::set_colour(Rgb colour) {
  record(StrokeRecording::Op::Colour, colour);
  target_.set_colour(colour);
}

void StrokeRecorder::set_font(const FontSpec& font) {
  complete_ = false;
  target_.set_font(font);
}

void StrokeRecorder::line(double x1, double y1, double x2, double y2) {
  if (exact({x1, y1, x2, y2})) {
    auto& steps = recording_.steps_;
    // Consecutive lines share one Lines step, whose number counts them.
    if (steps.empty() || steps.back().op != StrokeRecording::Op::Lines) record(StrokeRecording::Op::Lines);
    ++steps.back().number;
    for (const double v : {x1, y1, x2, y2}) recording_.ends_.push_back(static_cast<float>(v));
  }
  target_.line(x1, y1, x2, y2);
}

void StrokeRecorder::lines(const float* ends, std::size_t count) {
  // A coordinate that is not a number makes the recording incomplete, as
  // in line().
  // (All of them looked at in one pass without a branch each: a float is
  // not a number when its bits without the sign exceed those of infinity.)
  std::uint32_t largest = 0;
  for (std::size_t k = 0; k < 4 * count; ++k) {
    largest = std::max(largest, std::bit_cast<std::uint32_t>(ends[k]) & 0x7fffffffu);
  }
  // Infinity itself passes, as it does in line(); it only keeps extent() empty later on.
  if (largest > 0x7f800000u) complete_ = false;
  // An empty run adds no step.
  if (complete_ && count > 0) {
    auto& steps = recording_.steps_;
    if (steps.empty() || steps.back().op != StrokeRecording::Op::Lines) record(StrokeRecording::Op::Lines);
    steps.back().number += static_cast<int>(count);
    recording_.ends_.insert(recording_.ends_.end(), ends, ends + 4 * count);
  }
  target_.lines(ends, count);
}

void StrokeRecorder::box(double x1, double y1, double x2, double y2) {
  complete_ = false;
  target_.box(x1, y1, x2, y2);
}

void StrokeRecorder::filled_box(double x1, double y1, double x2, double y2, Rgb fill) {
  complete_ = false;
  target_.filled_box(x1, y1, x2, y2, fill);
}

void StrokeRecorder::circle(double cx, double cy, double r) {
  if (exact({cx, cy, r})) {
    record(StrokeRecording::Op::Circle);
    auto& st = recording_.steps_.back();
    st.v[0] = static_cast<float>(cx);
    st.v[1] = static_cast<float>(cy);
    st.v[2] = static_cast<float>(r);
  }
  target_.circle(cx, cy, r);
}

void StrokeRecorder::ellipse(double cx, double cy, double rx, double ry) {
  complete_ = false;
  target_.ellipse(cx, cy, rx, ry);
}

void StrokeRecorder::filled_ellipse(double cx, double cy, double rx, double ry, Rgb fill) {
  complete_ = false;
  target_.filled_ellipse(cx, cy, rx, ry, fill);
}

void StrokeRecorder::filled_circle(double cx, double cy, double r, Rgb fill) {
  complete_ = false;
  target_.filled_circle(cx, cy, r, fill);
}

void StrokeRecorder::arc(double cx, double cy, double r, double start, double end) {
  complete_ = false;
  target_.arc(cx, cy, r, start, end);
}

void StrokeRecorder::text(double x, double y, std::string_view utf8) {
  complete_ = false;
  target_.text(x, y, utf8);
}

bool SheetLabelCache::replay(const LabelKey& key, DrawingSurface& s) {
  // Past the last kept group, on an incomplete group or on a different key, nothing is drawn and
  // next_ stays. The caller then draws the group, and keep() fills this same place.
  if (next_ >= groups_.size()) return false;
  Group& g = groups_[next_];
  if (!g.usable || !(g.key == key)) return false;
  g.strokes.replay(s, &g.pixels);
  ++next_;
  ++replayed_;
  return true;
}

void SheetLabelCache::keep(LabelKey key, StrokeRecorder& recorder) {
  // usable records whether the recording stayed complete. pixels start empty, so the surface works
  // them out on the first replay.
  Group g{std::move(key), recorder.take(), recorder.complete(), {}};
  if (next_ < groups_.size()) {
    // The replaced group's recording moves to spare_, so the next StrokeRecorder can reuse its
    // storage.
    spare_ = std::move(groups_[next_].strokes);
    groups_[next_] = std::move(g);
  } else {
    groups_.push_back(std::move(g));
  }
  // next_ advances in both branches, which keeps each place aligned with the drawing order of this
  // redraw.
  ++next_;
}

}  // namespace kov::continuous_beam
