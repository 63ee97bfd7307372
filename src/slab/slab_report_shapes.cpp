// Reports of triangular, sector and elliptical slabs.
#include <string>
#include <string_view>
#include <vector>

#include "design/concrete_strength.h"
#include "platform/number_parse.h"
#include "slab/slab_report.h"
#include "slab/slab_report_text.h"
#include "slab/slab_row_format.h"

namespace kov::slab {
namespace {

using report::amount_text;
using report::coefficient_text;
using report::integer_text;
using report::line;

// position is the 1-based index into SlabPositions such as Coef, M_q and As_q.
struct Row {
  std::string_view label;
  int position;
};

// What differs between the three shapes.
struct ShapeLayout {
  std::string title;
  std::string size_line;
  std::vector<Row> rows;
  std::string_view table_head;        // first three column heads
  // When true, a blank line follows the strength title.
  bool blank_after_strength_title;    // triangle, ellipse
  std::string_view crack_width_label;
  // When true, the allowed-width line is printed before the qk line; otherwise the order is
  // reversed.
  bool crack_width_before_qk;         // ellipse
};

constexpr std::string_view kStrengthTitle = "             ------- 强 度 计 算 ------";
constexpr std::string_view kCrackTitle = "             ------- 裂 缝 验 算  ------";
constexpr std::string_view kHeadPlain = "  位    置：  弯矩系数：   弯   矩:";
constexpr std::string_view kHeadSector = " 位    置：   弯矩系数：  弯   矩:";
constexpr std::string_view kStrengthHeadTail = "    钢筋面积:";
constexpr std::string_view kCrackHeadTail = "   钢筋应力:   钢筋面积：  钢筋直径：";

// Builds the common frame of the three shape reports and fills it from the layout. It stores
// grade, fy and Slab_Thick into s, and stores Load_q or Load_qk only when that section is printed.
// The same layout.rows serve both tables, so each row's position indexes Coef, M_q, As_q, M_qk,
// Sigma_ss, As_w and Bar_d alike.
std::string build(const SlabInput& in, SlabState& s, const ShapeLayout& layout) {
  const double grade = concrete_grade_number(15, in.slab_fc);
  s.grade = static_cast<float>(grade);
  s.fy = static_cast<float>(leading_number(in.slab_fy));
  s.Slab_Thick = leading_number(in.slab_h);

  std::string out;
  line(out);
  line(out, Blank_Text(10) + layout.title);
  line(out);
  line(out, "  板的编号：" + in.slab_code);
  line(out, layout.size_line);
  line(out, report::material_line(s.grade, s.fy));
  line(out);

  if (runs_strength(in)) {
    // The load is stored as its leading number, and the printed value is read back from the state.
    s.Load_q = leading_number(in.slab_qs);
    line(out, kStrengthTitle);
    if (layout.blank_after_strength_title) line(out);
    line(out, " 荷载设计值 q =  " + amount_text(s.Load_q) +
                  std::string(report::design_load_unit(in.Ren_Fang)));
    line(out);
    line(out, std::string(layout.table_head) + std::string(kStrengthHeadTail));
    for (const Row& row : layout.rows) {
      const int p = row.position;
      line(out, std::string(row.label) + Format_Row3(coefficient_text(s.Coef(p)),
                                                      amount_text(s.M_q(p)),
                                                      integer_text(s.As_q(p))));
    }
  }

  if (runs_crack(in)) {
    s.Load_qk = static_cast<float>(leading_number(in.slab_qk));
    // Both lines are built first, so the layout flag only swaps their order.
    const std::string qk_line = " 荷载标准值 qk =  " + amount_text(s.Load_qk) + "kN/m*m";
    const std::string width_line = std::string(layout.crack_width_label) +
                                   kov::Format(leading_number(in.slab_wmax), "0.00") + " mm";
    line(out);
    line(out, kCrackTitle);
    line(out);
    if (layout.crack_width_before_qk) {
      line(out, width_line);
      line(out, qk_line);
    } else {
      line(out, qk_line);
      line(out, width_line);
    }
    line(out);
    line(out, std::string(layout.table_head) + std::string(kCrackHeadTail));
    // Both tables read the elastic Coef; only the result columns change.
    for (const Row& row : layout.rows) {
      const int p = row.position;
      line(out, std::string(row.label) +
                    Format_Row5(coefficient_text(s.Coef(p)), amount_text(s.M_qk(p)),
                                integer_text(s.Sigma_ss(p)), integer_text(s.As_w(p)),
                                integer_text(s.Bar_d(p))));
    }
  }

  line(out);
  return out;
}

// "Lx = 3.00 m, Ly = ..." part shared by the triangle and the ellipse.
std::string two_lengths(std::string_view first, double a, std::string_view second, double b,
                        const std::string& thickness) {
  // Example: "a", 3, "b", 2 and thickness "120" give "  a = 3.00 m, b = 2.00 m , h = 120mm,  ".
  // The thickness is printed as typed.
  return std::string("  ") + std::string(first) + " = " + amount_text(a) + " m, " +
         std::string(second) + " = " + amount_text(b) + " m " + ", h = " + thickness + "mm,  ";
}

}  // namespace

std::string Triangle_Result(const SlabInput& in, SlabState& s) {
  // Triangle equal to 1 selects the fixed case; any other value prints the simply supported title
  // and rows.
  const bool fixed = in.Triangle == 1;
  const double Lx = leading_number(in.slab_length);
  const double Ly = leading_number(in.slab_width);
  // The spans are replaced by the typed lengths in metres, not millimetres.
  s.Slab_Lx = Lx;
  s.Slab_Ly = static_cast<float>(Ly);
  ShapeLayout layout;
  layout.title = fixed ? "等腰三角形三边固端板弹性计算结果：" : "等腰三角形三边简支板弹性计算结果：";
  // The driver refuses lengths that are not positive; the guard keeps a
  // direct call from dividing by zero.
  const double ratio = Ly != 0.0 ? Lx / Ly : 0.0;
  layout.size_line = two_lengths("Lx", Lx, "Ly", Ly, in.slab_h) + " Lx/Ly = " +
                     kov::Format(ratio, "0.00");
  layout.rows = {{" X方向跨中：", 1}, {" Y方向跨中：", 2}};
  // The base-edge support (position 5) is printed before the side-edge support (position 3).
  if (fixed) layout.rows.insert(layout.rows.end(), {{" 底边支座 ：", 5}, {" 腰上支座 ：", 3}});
  layout.table_head = kHeadPlain;
  layout.blank_after_strength_title = true;
  layout.crack_width_label = ".裂缝允许宽度： ";
  layout.crack_width_before_qk = false;
  return build(in, s, layout);
}

std::string Sector_Result(const SlabInput& in, SlabState& s) {
  // Shan_Bian equal to 1 selects the fixed arc edge; any other value selects the simply supported
  // one.
  const bool fixed = in.Shan_Bian == 1;
  ShapeLayout layout;
  layout.title = fixed ? "扇边固端扇形板弹性计算结果：" : "扇边简支扇形板弹性计算结果：";
  // slab_length is printed as the radius R. Example: an angle text "60" prints "60.0°".
  layout.size_line = "  R = " + amount_text(leading_number(in.slab_length)) + " m, " + "扇角 = " +
                     kov::Format(leading_number(in.slab_angle), "##0.0") + "°, h = " + in.slab_h +
                     "mm,  ";
  layout.rows = {{" 径    向：  ", 1}, {" 切    向：  ", 2}};
  // Only the fixed arc edge adds the support row at position 3.
  if (fixed) layout.rows.push_back({" 扇边支座：  ", 3});
  layout.table_head = kHeadSector;
  layout.blank_after_strength_title = false;
  layout.crack_width_label = " 裂缝允许宽度： ";
  layout.crack_width_before_qk = false;
  return build(in, s, layout);
}

std::string Ellipse_Result(const SlabInput& in, SlabState& s) {
  const double a = leading_number(in.slab_length);
  const double b = leading_number(in.slab_width);
  s.Slab_Lx = a;
  s.Slab_Ly = static_cast<float>(b);
  ShapeLayout layout;
  layout.title = "椭圆形板弹性计算结果：";
  std::string ratio_text;
  // The larger axis goes over the smaller, so the printed ratio is at least 1 for positive axes.
  // Example: a = 3 and b = 2 give "a/b = 1.50", and equal axes give "b/a = 1.00".
  if (a > b) {
    ratio_text = " a/b = " + kov::Format(b != 0.0 ? a / b : 0.0, "0.00");
  } else {
    ratio_text = " b/a = " + kov::Format(a != 0.0 ? b / a : 0.0, "0.00");
  }
  layout.size_line = two_lengths("a", a, "b", b, in.slab_h) + ratio_text;
  layout.rows = {{" X方向跨中：", 1}, {" Y方向跨中：", 2}};
  layout.table_head = kHeadPlain;
  layout.blank_after_strength_title = true;
  layout.crack_width_label = " 裂缝允许宽度： ";
  layout.crack_width_before_qk = true;
  return build(in, s, layout);
}

}  // namespace kov::slab
