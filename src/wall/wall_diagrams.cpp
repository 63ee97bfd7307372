#include "wall/wall_diagrams.h"

#include <algorithm>
#include <cmath>
#include <string>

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

  void font(double scale, bool bold) {
    FontSpec f;
    f.size_points = points_ * scale;
    f.bold = bold;
    s_.set_font(f);
  }
  void normal_font() { font(1.0, false); }
  double line_h() const { return s_.text_height("地"); }
  double width(const std::string& t) const { return s_.text_width(t); }
  void pen(int w) { s_.set_pen_width(w); }
  void line(double x1, double y1, double x2, double y2) { s_.line(x1, y1, x2, y2); }
  // Lines of text from a top-left corner, one line height apart downward.
  void lines(double x, double top, std::initializer_list<std::string> texts) {
    const double h = line_h();
    for (const auto& t : texts) {
      s_.text(x, top, t);
      top -= h;
    }
  }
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

// Top of a storey's label block (`count` lines of height h) in the storey
// from `floor` up to `top`: the first line's top 2h above mid-height, moved
// up just enough that the last line (descenders included) stays a quarter
// line clear of the floor line, and never closer than that to what stands
// at the storey's top: the floor line above, or the top support, whose
// simply supported triangle reaches `support_depth` below the wall top over
// the labels' left end.  A storey too low for the block and both clearances
// gets the block centred between the two.
double storey_label_top(double top, double floor, double support_depth, double h, int count) {
  const double clear = h / 4;
  const double lowest = floor + count * h + clear;  // last line clear of the floor
  const double highest = top - support_depth - clear;  // first line clear of the top
  if (lowest > highest) return (floor + top - support_depth + count * h) / 2;
  return std::clamp((floor + top) / 2 + 2 * h, lowest, highest);
}

void sketch(Painter& p, const WallData& w, double f) {
  const double x0 = 1000 + 3000 * f;
  const double depth = storey_sum(w);
  const double yf = -1500 - 1000 * depth;
  const double G = text_value(w.ground_text);
  const double W = text_value(w.water_text);
  const double q = text_value(w.surcharge_text);

  p.pen(1);
  p.frame(x0 - 3000 * f - 1500, 500, x0 + 3000 * f + 1500, -3500 - 1000 * depth);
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
    const double h = p.line_h();
    std::string grade = trimmed(short_general_text(static_cast<float>(at(w.Ceng_fc, i))));
    std::string steel = trimmed(short_general_text(static_cast<float>(at(w.Ceng_fy, i))));
    const double support_depth = i == 0 && w.top_support == kTopSimple ? 300 : 0;
    const double top = storey_label_top(y + 1000 * H, y, support_depth, h, at(w.Ceng_Ren, i) > 0 ? 6 : 5);
    p.lines(x0 + 300, top,
            {"地下第 " + whole_number_text(i + 1) + " 层", "层高H = " + Format(H, "##0.00") + "m ",
             "墙厚h =" + whole_number_text(at(w.Ceng_T, i)) + "mm", "fc = C" + grade, "fy = " + steel + "N/mm^2"});
    if (at(w.Ceng_Ren, i) > 0) p.text(x0 + 300, top - 5 * h, "人防地下室");
  }

  if (std::fabs(W) < depth) {
    const double yw = -1500 - 1000 * std::fabs(W);
    const double xa = x0 - 1000 * f;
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
    double y_top = yg;
    for (int j = 0; j < w.Clay_N; ++j) {
      double yb = y_top - 1000 * at(w.Clay_H, j);
      if (yb < yf) yb = yf;
      if (y_top - yb < 100) break;
      const double h = p.line_h();
      const std::string l1 = "H = " + Format((y_top - yb) / 1000, "##0.00") + "m";
      const std::string l2 = "r= " + Format(at(w.Clay_r, j), "0.0") + "kN/m^3";
      const std::string l3 = "φ= " + Format(at(w.Clay_fai, j), "0.0") + "度";
      const std::string l4 = "c = " + Format(at(w.Clay_c, j), "0.0") + "kN/m^2";
      double top = (y_top + yb) / 2 + 2 * h;
      for (const std::string* t : {&l1, &l2, &l3, &l4}) {
        p.text(x0 - p.width(*t) - 300, top, *t);
        top -= h;
      }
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
