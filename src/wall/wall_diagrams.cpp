#include "wall/wall_diagrams.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/number_format.h"
#include "platform/number_parse.h"
#include "wall/wall_number_text.h"
#include "wall/wall_window_texts.h"

namespace kov::wall {
namespace {

constexpr int kFrameColour = 12;

std::string trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(' ');
  return s.substr(b, e - b + 1);
}

double at(const auto& values, int i) { return static_cast<double>(values[static_cast<std::size_t>(i)]); }

// Shared state of one run: the surface, the normal font and the pen.
class Painter {
 public:
  Painter(DrawingSurface& s, const WallDrawTarget& t, double points) : s_(s), target_(t), points_(points) {}

  void font(double scale, bool bold, bool plain_zero = false) {
    FontSpec f;
    f.size_points = points_ * scale;
    f.bold = bold;
    f.plain_zero = plain_zero;
    s_.set_font(f);
  }
  void normal_font() { font(1.0, false); }
  double line_h() const { return s_.text_height("地"); }
  double width(const std::string& t) const { return s_.text_width(t); }
  void pen(int w) { s_.set_pen_width(w); }
  void line(double x1, double y1, double x2, double y2) { s_.line(x1, y1, x2, y2); }
  void text(double x, double top, const std::string& t) { s_.text(x, top, t); }
  void frame(double x1, double y1, double x2, double y2) {
    s_.set_palette_colour(kFrameColour);
    s_.box(x1, y1, x2, y2);
    s_.set_colour(target_.colour);
  }
  DrawingSurface& surface() { return s_; }

 private:
  DrawingSurface& s_;
  const WallDrawTarget& target_;
  double points_;
};

void top_support(Painter& p, int support, double x, double y, double f, double tri_dy) {
  p.pen(2);
  if (support == kTopFixed) {
    p.line(x, y, x + 3000 * f, y);
  } else if (support == kTopSimple) {
    p.line(x, y, x + 400, y - tri_dy);
    p.line(x + 400, y - tri_dy, x + 400, y + tri_dy);
    p.line(x + 400, y + tri_dy, x, y);
  }
}

double storey_sum(const WallData& w) {
  float sum = 0;
  for (int i = 0; i < w.Ceng_N; ++i) sum += w.Ceng_H[static_cast<std::size_t>(i)];
  return static_cast<double>(sum);
}

// A stretch of height from `low` up to `high`, drawing units.
struct Stretch {
  double low = 0;
  double high = 0;
  double height() const { return high - low; }
};

// Top of a label block of `count` lines of height h in `free`, a stretch no
// line crosses over the block's width (a storey between its floor line and
// its top, or the top support's reach; a soil layer between its lines, or
// beside the water symbol): the first line's top 2h above `mid` (the
// storey's or layer's mid-height), moved just enough that the block stays a
// quarter line clear of both ends of the stretch, descenders included.  A
// stretch too low for the block and both clearances gets the block centred.
double block_top(Stretch free, double mid, double h, int count) {
  const double clear = h / 4;
  const double lowest = free.low + count * h + clear;  // last line clear of the stretch's foot
  const double highest = free.high - clear;            // first line clear of its top
  if (lowest > highest) return (free.low + free.high + count * h) / 2;
  return std::clamp(mid + 2 * h, lowest, highest);
}

// The smallest text of a label block, a share of the normal size.  A stretch
// too low for its block even at this size (a storey below about 1.2 m at the
// window's opening size, or a soil layer cut to a few decimetres at the
// floor) keeps it, centred, and the lines at its ends meet the labels.
constexpr double kSmallestBlockText = 0.5;

// Share of the normal text size at which a block of `count` lines, h tall
// each at the normal size, fits into `room` with a quarter line clear above
// and below: 1 when it fits at the normal size, else just small enough,
// never below kSmallestBlockText.
double block_scale(double room, double h, int count) {
  const double need = (count + 0.5) * h;
  if (need <= room) return 1;
  return std::max(room / need, kSmallestBlockText);
}

// The part of `whole` that a block of `count` lines of height h takes when
// `blocked` lies across it: of the parts above and below, the one where the
// block fits at its size nearest its place 2h above `mid`, else the taller
// if the block fits there in its smallest text.  Otherwise, and where
// `blocked` misses the stretch, the whole stretch.
Stretch stretch_beside(Stretch whole, Stretch blocked, double mid, double h, int count) {
  if (blocked.high <= whole.low || blocked.low >= whole.high) return whole;
  Stretch parts[2];
  int n = 0;
  if (blocked.high < whole.high) parts[n++] = {blocked.high, whole.high};
  if (blocked.low > whole.low) parts[n++] = {whole.low, blocked.low};
  if (n == 0) return whole;  // covered whole
  const Stretch* best = nullptr;
  double best_shift = 0;
  for (int i = 0; i < n; ++i) {
    if ((count + 0.5) * h > parts[i].height()) continue;
    const double shift = std::fabs(block_top(parts[i], mid, h, count) - (mid + 2 * h));
    if (best == nullptr || shift < best_shift) {
      best = &parts[i];
      best_shift = shift;
    }
  }
  if (best != nullptr) return *best;
  const Stretch& taller = n == 2 && parts[1].height() > parts[0].height() ? parts[1] : parts[0];
  return (count + 0.5) * h * kSmallestBlockText <= taller.height() ? taller : whole;
}

// Lines of a label block, one line height apart downward: each line starts
// at `x`, or, right-aligned, ends there; `frame` is the x of the sketch's
// frame on the lines' far side.
struct LabelBlock {
  std::vector<std::string> lines;
  double x = 0;
  bool right_aligned = false;
  double frame = 0;
};

// How full `b` makes its room in the current font: the share of the
// stretch's height `room` that its lines and a quarter line above and below
// take, and the share of the width from `x` to a quarter line short of the
// frame that its widest line takes.  Above 1 it does not fit.
double block_fill(const Painter& p, const LabelBlock& b, double room) {
  const double h = p.line_h();
  double widest = 0;
  for (const std::string& t : b.lines) widest = std::max(widest, p.width(t));
  const double across = std::fabs(b.frame - b.x) - h / 4;
  const double tall = (static_cast<double>(b.lines.size()) + 0.5) * h;
  constexpr double kNever = std::numeric_limits<double>::infinity();
  return std::max(room > 0 ? tall / room : kNever, across > 0 ? widest / across : kNever);
}

// Draws `b` in `free` about `mid` (block_top), in smaller text where the
// stretch is too low for it at the normal size.
//
// Smaller text takes its digits from the plain-zero face: six lines in a
// 2.5 m storey of a four-storey basement come out at half the normal size,
// their digits 6 px tall at the window's opening size, where the normal
// face's slashed zero fills in and reads as an 8 ("400mm" as "408mm").  That
// face is the wider, so smaller text also keeps its lines a quarter line
// short of the frame.
//
// A face's line height and widths do not follow its size in proportion (the
// size goes to the device in whole pixels), so the share block_scale()
// estimates is only the first try; unless the block then fills 98 % of its
// room, the largest share that fits is narrowed down to 2 % of the normal
// size, six tries in all.
void draw_block(Painter& p, const LabelBlock& b, Stretch free, double mid) {
  const int count = static_cast<int>(b.lines.size());
  const double room = free.height();
  double scale = block_scale(room, p.line_h(), count);
  if (scale < 1) {
    double fits = kSmallestBlockText;  // largest share known to fit (or the smallest allowed)
    double too_big = 1;                // smallest share known not to fit
    for (int k = 0; k < 6 && too_big - fits > 0.02; ++k) {
      p.font(scale, false, true);
      const double fill = block_fill(p, b, room);
      if (fill > 1 + 1e-9) {  // (rounding aside)
        too_big = scale;
      } else {
        fits = scale;
        if (fill >= 0.98) break;
      }
      scale = (fits + too_big) / 2;
    }
    scale = fits;
    p.font(scale, false, true);
  }
  const double h = p.line_h();
  double top = block_top(free, mid, h, count);
  for (const std::string& t : b.lines) {
    p.text(b.right_aligned ? b.x - p.width(t) : b.x, top, t);
    top -= h;
  }
  if (scale < 1) p.normal_font();
}

void sketch(Painter& p, const WallData& w, double f) {
  const double x0 = 1000 + 3000 * f;
  const double depth = storey_sum(w);
  const double yf = -1500 - 1000 * depth;
  const double G = text_value(w.ground_text);
  const double W = text_value(w.water_text);
  const double q = text_value(w.surcharge_text);

  const double frame_left = x0 - 3000 * f - 1500;
  const double frame_right = x0 + 3000 * f + 1500;
  p.pen(1);
  p.frame(frame_left, 500, frame_right, -3500 - 1000 * depth);
  top_support(p, w.top_support, x0, -1500, f, 300);

  double y = -1500;
  for (int i = 0; i < w.Ceng_N; ++i) {
    const double H = at(w.Ceng_H, i);
    p.pen(4);
    p.line(x0, y, x0, y - 1000 * H);
    y -= 1000 * H;
    p.pen(2);
    p.line(x0, y, x0 + 3000 * f, y);
    p.pen(1);
    std::string grade = trimmed(short_general_text(static_cast<float>(at(w.Ceng_fc, i))));
    std::string steel = trimmed(short_general_text(static_cast<float>(at(w.Ceng_fy, i))));
    LabelBlock b{{"地下第 " + whole_number_text(i + 1) + " 层", "层高H = " + Format(H, "##0.00") + "m ",
                  "墙厚h =" + whole_number_text(at(w.Ceng_T, i)) + "mm", "fc = C" + grade,
                  "fy = " + steel + "N/mm^2"},
                 x0 + 300, false, frame_right};
    if (at(w.Ceng_Ren, i) > 0) b.lines.emplace_back("人防地下室");
    // The simply supported triangle reaches 300 below the wall top over the
    // labels' left end.
    const double support_depth = i == 0 && w.top_support == kTopSimple ? 300 : 0;
    draw_block(p, b, {y, y + 1000 * H - support_depth}, y + 500 * H);
  }

  // Ground water: the level y_w, the symbol's axis xa.
  const bool water = std::fabs(W) < depth;
  const double yw = -1500 - 1000 * std::fabs(W);
  const double xa = x0 - 1000 * f;
  if (water) {
    p.line(x0 - 1250 * f, yw, x0 - 750 * f, yw);
    p.line(xa, yw, xa - 200, yw + 200);
    p.line(xa - 200, yw + 200, xa + 200, yw + 200);
    p.line(xa + 200, yw + 200, xa, yw);
    p.line(xa - 250, yw - 100, xa + 250, yw - 100);
    p.line(xa - 200, yw - 200, xa + 200, yw - 200);
    p.line(xa - 150, yw - 300, xa + 150, yw - 300);
  }

  const double yg = -1500 + 1000 * G;
  p.pen(2);
  p.line(x0, yg, x0 - 2500 * f, yg);

  if (q > 0 && -G < depth) {
    p.pen(1);
    for (int k = 0; k <= 10; ++k) p.line(x0 - 250 * f * k, yg, x0 - 250 * f * k, yg + 1000);
    p.line(x0, yg + 1000, x0 - 2500 * f, yg + 1000);
    const double h = p.line_h();
    p.text(x0 - p.width(" P = 15 kN/m*m") - 200, yg + 1000 + 1.2 * h, " P = " + w.surcharge_text + "kN/m*m");
  }

  p.font(1.2, true);
  const std::string title = "地下室结构简图";
  p.text(x0 - p.width(title) / 2, yf - 500, title);
  p.normal_font();

  if (std::fabs(G) < depth) {
    // The water symbol, from its lowest bar 300 below the water level to its
    // triangle's top 200 above, and from its level line or its widest bar
    // on the left to the other on the right.
    const Stretch symbol{yw - 300, yw + 200};
    const double symbol_left = std::min(x0 - 1250 * f, xa - 250);
    const double symbol_right = std::max(x0 - 750 * f, xa + 250);
    double y_top = yg;
    for (int j = 0; j < w.Clay_N; ++j) {
      double yb = y_top - 1000 * at(w.Clay_H, j);
      if (yb < yf) yb = yf;
      if (y_top - yb < 100) break;
      const LabelBlock b{{"H = " + Format((y_top - yb) / 1000, "##0.00") + "m",
                          "r= " + Format(at(w.Clay_r, j), "0.0") + "kN/m^3",
                          "φ= " + Format(at(w.Clay_fai, j), "0.0") + "度",
                          "c = " + Format(at(w.Clay_c, j), "0.0") + "kN/m^2"},
                         x0 - 300, true, frame_left};
      const double mid = (y_top + yb) / 2;
      Stretch free{yb, y_top};
      if (water) {
        // The labels, right-aligned 300 left of the axis, at their widest
        // (the normal size): where the symbol stands across them, they go
        // above or below it.
        double widest = 0;
        for (const std::string& t : b.lines) widest = std::max(widest, p.width(t));
        if (symbol_right > b.x - widest && symbol_left < b.x) {
          free = stretch_beside(free, symbol, mid, p.line_h(), static_cast<int>(b.lines.size()));
        }
      }
      draw_block(p, b, free, mid);
      p.pen(2);
      p.line(x0, yb, x0 - 2500, yb);
      y_top = yb;
    }
  }
  p.line(x0, yf, x0 - 2500 * f, yf);
}

// What one diagram shows of storey k.
struct DiagramValues {
  const WallData& w;
  const WallResults& r;
  int column;  // 1..4
  int row;     // 1..3
  double t_min;

  int load_case() const { return row == 1 ? kCaseDesign : row == 2 ? kCaseStd : kCaseRen; }
  double maximum() const {
    switch (column) {
      case 1: return static_cast<double>(r.pressures.P_Max);
      case 3: return static_cast<double>(r.strip.V_Max);
      default: return static_cast<double>(r.strip.M_Max);
    }
  }
  double value(int k, int p) const {
    const auto ks = static_cast<std::size_t>(k);
    const auto ps = static_cast<std::size_t>(p);
    const auto c = static_cast<std::size_t>(load_case());
    switch (column) {
      case 1:
        if (row == 1) return static_cast<double>(r.pressures.Pd[ks][ps]) - at(w.Ceng_Ren, k);
        if (row == 2) return static_cast<double>(r.pressures.Pk[ks][ps]);
        return at(w.Ceng_Ren, k);
      case 3: return static_cast<double>(r.strip.V[c][ks][ps]);
      default: return static_cast<double>(r.strip.M[c][ks][ps]);
    }
  }
  // Width of the value at point p, drawing units (positive to the soil side).
  double width(int k, int p, double f) const {
    double u = value(k, p) * 3000 * f / maximum();
    if (column == 4) u *= t_min / (at(w.Ceng_T, k) * at(w.Ceng_fy, k));
    return u;
  }
  const StoreyAreas& areas() const { return row == 1 ? r.As_Design : row == 2 ? r.As_Crack : r.As_Ren; }
  std::string top_label(int k) const {
    if (column == 4) return areas()[static_cast<std::size_t>(k)][kTopSupport].text();
    return Format(value(k, 0), "##0.0");
  }
  std::string bottom_label(int k) const {
    if (column == 4) return areas()[static_cast<std::size_t>(k)][kBottomSupport].text();
    return Format(value(k, kSegments), "##0.0");
  }
  bool has_middle() const { return column == 2 || column == 4; }
  std::string middle_label(int k) const {
    if (column == 4) return areas()[static_cast<std::size_t>(k)][kSpan].text();
    const double m = static_cast<double>(
        r.strip.Mspan[static_cast<std::size_t>(load_case())][static_cast<std::size_t>(k)]);
    return Format(-m, "##0.0");
  }
};

void diagram(Painter& p, const WallData& w, const DiagramValues& d, double f) {
  const double depth = storey_sum(w);
  const double xc = (6000 * f + 4000) * (d.column - 1) + 3000 * f + 1000;
  const double yr = -(1000 * depth + 5000) * d.row - 1000;

  top_support(p, w.top_support, xc, yr, f, 300);
  p.pen(1);
  p.frame(xc - 3000 * f - 1500, yr + 1500, xc + 3000 * f + 1500, yr - 2500 - 1000 * depth);

  double y = yr;
  for (int k = 0; k < w.Ceng_N; ++k) {
    const double H = at(w.Ceng_H, k);
    const double top = y;
    p.pen(4);
    p.line(xc, y, xc, y - 1000 * H);
    y -= 1000 * H;
    p.pen(2);
    p.line(xc, y, xc + 3000 * f, y);
    p.pen(1);
    const double s = 1000 * H / kSegments;
    double u_prev = d.width(k, 0, f);
    for (int pt = 1; pt <= kSegments; ++pt) {
      const double u = d.width(k, pt, f);
      const double y_prev = top - (pt - 1) * s;
      const double y_here = top - pt * s;
      p.line(xc - u_prev, y_prev, xc - u, y_here);
      p.line(xc - u_prev, y_prev, xc, y_prev);
      if (pt == kSegments) p.line(xc - u, y_here, xc, y_here);
      u_prev = u;
    }
    const double h = p.line_h();
    p.text(xc + 500, top, diagram_label(d.top_label(k)));
    p.text(xc + 500, y + 1.1 * h, diagram_label(d.bottom_label(k)));
    if (d.has_middle()) p.text(xc + 500, (top + y) / 2 + 0.6 * h, diagram_label(d.middle_label(k)));
  }

  const DiagramTitle& t = diagram_title(d.column, d.row);
  p.font(1.2, false);
  const double big_h = p.line_h();
  const double left = xc - p.width(t.title) / 2;
  p.text(left, y - big_h, t.title);
  p.normal_font();
  p.text(left, y - 2 * big_h, t.unit);
}

}  // namespace

double wall_font_points(double text_height, double outer_height_twips, double scale_height) {
  const double pts = std::fabs(text_height * outer_height_twips / (scale_height * 20));
  if (!std::isfinite(pts)) return 2;
  return std::clamp(pts, 2.0, 15.0);
}

std::string diagram_label(const std::string& text) {
  std::string t = trimmed(text);
  if (!t.empty() && t.front() == '*') return t;
  if (std::fabs(leading_number(t)) < 0.5) return "0";
  return t;
}

void draw_wall(DrawingSurface& s, const WallData& wall, const WallResults* results, const WallDrawView& view,
               const WallDrawTarget& target) {
  const double f = view.factor;
  if (target.clear) s.clear();
  s.set_dotted(false);  // every line of the drawing is solid
  Painter p(s, target, wall_font_points(view.text_height, target.outer_height_twips, target.scale_height));
  p.normal_font();
  s.set_colour(target.colour);
  sketch(p, wall, f);
  if (view.sketch_only || results == nullptr) return;

  double ren = 0;
  double t_min = 0;
  for (int k = 0; k < wall.Ceng_N; ++k) {
    ren += std::fabs(at(wall.Ceng_Ren, k));
    const double tf = at(wall.Ceng_T, k) * at(wall.Ceng_fy, k);
    t_min = k == 0 ? tf : std::min(t_min, tf);
  }
  // The sum in single precision, as the calculation judges it (2.2 + 7.8 is 10).
  const int rows = static_cast<float>(ren) > 10 ? 3 : 2;
  for (int c = 1; c <= 4; ++c) {
    for (int r = 1; r <= rows; ++r) diagram(p, wall, DiagramValues{wall, *results, c, r, t_min}, f);
  }
}

}  // namespace kov::wall
