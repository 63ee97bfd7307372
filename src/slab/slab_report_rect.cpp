// Report of a rectangular slab.
#include <initializer_list>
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

struct TitleCase {
  std::initializer_list<int> codes;
  std::string_view elastic;
  std::string_view plastic;  // empty: the case has a free edge
};

// The 53 computed boundary codes (27 left + 9 upper + 3 right + lower; 0
// free, 1 simply supported, 2 fixed), grouped by support case.
const TitleCase kTitles[] = {
    {{80}, "四边固端板弹性计算结果：  ", "四边固端板塑性计算结果：  "},
    {{53, 71, 77, 79}, "三边固端，一边简支板弹性计算结果：", "三边固端，一边简支板塑性计算结果："},
    {{50, 70}, "两对边固端，两对边简支板弹性计算结果：", "两对边固端，两对边简支板塑性计算结果："},
    {{44, 52, 68, 76}, "相邻两边固端，两边简支板弹性计算结果：", "相邻两边固端，两边简支板塑性计算结果："},
    {{41, 43, 49, 67}, "三边简支，一边固端板弹性计算结果：", "三边简支，一边固端板塑性计算结果："},
    {{40}, "四边简支板弹性计算结果：", "四边简支板塑性计算结果："},
    {{13, 31, 37, 39}, "三边简支，一边自由板弹性计算结果：", ""},
    {{16, 32, 48, 64}, "两对边简支，一边自由，一边固定板弹性计算结果：", ""},
    {{23, 47, 61, 69}, "两对边固定，一边自由，一边简支板弹性计算结果：", ""},
    {{26, 62, 74, 78}, "三边固定，一边自由板弹性计算结果：", ""},
    {{1, 3, 9, 27}, "三边自由，一边简支板弹性计算结果：", ""},
    {{2, 6, 18, 54}, "飘板弹性计算结果：", ""},
    {{11, 19, 33, 57}, "两对边自由，一边简支，一边固定板弹性计算结果：", ""},
    {{10, 30}, "两对边自由，  两对边简支板弹性计算结果：", ""},
    {{20, 60}, "两对边自由，  两对边固定板弹性计算结果：", ""},
    {{4, 12, 28, 36}, "两邻边自由，  两邻边简支板弹性计算结果：", ""},
    {{0}, "四边自由板弹性计算结果：", ""},
};

struct Row {
  std::string_view label;
  int position;
};

// Labels of one pair of opposite edges: the first edge (left or upper, at
// position `first`), the second (right or lower, at first + 1), and the pair.
struct PairLabels {
  std::string_view both_fixed;      // " 左.右支座："
  std::string_view first_fixed;     // "  左端支座："
  std::string_view second_free;     // "  右边跨中："
  std::string_view second_fixed;    // "  右端支座："
  std::string_view first_free;      // "  左边跨中："
  std::string_view both_free;       // " 左.右跨中："
  int first;                        // 3 or 5
};

constexpr PairLabels kLeftRight = {" 左.右支座：", "  左端支座：", "  右边跨中：",
                                   "  右端支座：", "  左边跨中：", " 左.右跨中：", 3};
constexpr PairLabels kUpperLower = {" 上.下支座：", "  上端支座：", "  下边跨中：",
                                    "  下端支座：", "  上边跨中：", " 上.下跨中：", 5};

// Rows of a pair of opposite edges with supports a (first) and b (second).
// supported_only keeps the rows of pairs without a free edge (plastic table).
void pair_rows(const PairLabels& p, int a, int b, bool supported_only, std::vector<Row>& rows) {
  const int first = p.first;
  const int second = p.first + 1;
  const bool has_free = a == Edge_Free || b == Edge_Free;
  if (supported_only && has_free) return;
  if (a == Edge_Fixed && b == Edge_Fixed) {
    rows.push_back({p.both_fixed, first});
  } else if (a == Edge_Fixed && b == Edge_SimplySupported) {
    rows.push_back({p.first_fixed, first});
  } else if (a == Edge_Fixed && b == Edge_Free) {
    rows.push_back({p.first_fixed, first});
    rows.push_back({p.second_free, second});
  } else if (a == Edge_SimplySupported && b == Edge_Fixed) {
    rows.push_back({p.second_fixed, second});
  } else if (a == Edge_SimplySupported && b == Edge_Free) {
    rows.push_back({p.second_free, second});
  } else if (a == Edge_Free && b == Edge_Fixed) {
    rows.push_back({p.first_free, first});
    rows.push_back({p.second_fixed, second});
  } else if (a == Edge_Free && b == Edge_SimplySupported) {
    rows.push_back({p.first_free, first});
  } else if (a == Edge_Free && b == Edge_Free) {
    rows.push_back({p.both_free, first});
  }
  // Both simply supported: no row.
}

std::vector<Row> table_rows(const SlabInput& in, bool supported_only) {
  std::vector<Row> rows = {{" X方向跨中：", 1}, {" Y方向跨中：", 2}};
  pair_rows(kLeftRight, in.List_Left, in.List_Right, supported_only, rows);
  pair_rows(kUpperLower, in.List_up, in.List_Down, supported_only, rows);
  return rows;
}

constexpr std::string_view kHead = "  位    置：  弯矩系数：   弯   矩:";

}  // namespace

std::string rect_report_title(int bound_code, bool plastic) {
  for (const TitleCase& t : kTitles) {
    for (int code : t.codes) {
      if (code == bound_code) return std::string(plastic ? t.plastic : t.elastic);
    }
  }
  return {};
}

std::string Rect_Result(const SlabInput& in, SlabState& s) {
  const int code = boundary_code(in);
  const bool plastic = in.dan_su == 1;
  const double grade = concrete_grade_number(15, in.slab_fc);
  const double fy = leading_number(in.slab_fy);
  s.grade = static_cast<float>(grade);
  s.fy = static_cast<float>(fy);
  const double Lx = leading_number(in.slab_length);
  const double Ly = leading_number(in.slab_width);

  // Side ratio, never above 1; the driver refuses spans that are not
  // positive, the guards keep a direct call from dividing by zero.
  std::string_view ratio_label;
  double ratio = 0;
  if (Lx > Ly) {
    ratio_label = " Ly/Lx = ";
    ratio = Ly / Lx;
  } else {
    ratio_label = " Lx/Ly = ";
    ratio = Ly != 0.0 ? Lx / Ly : 0.0;
  }
  // Ratio alpha of the plastic mid-span moments, as the plastic coefficients
  // use it: n the longer over the shorter span.
  double alpha = 0;
  if (ratio > 0.0) {
    const double n = 1.0 / ratio;
    const double c = n >= 1.5 ? 1.2 : 1.1;
    alpha = c * ratio * ratio;
    if (alpha > 1.0) alpha = 1.0;
  }

  std::string out;
  line(out);
  const std::string title = rect_report_title(code, plastic);
  if (!title.empty()) line(out, Blank_Text(10) + title);
  line(out, Blank_Text(10));
  line(out, "  板的编号：" + in.slab_code);
  line(out, "  Lx = " + amount_text(Lx) + " m, " + "Ly = " + amount_text(Ly) + " m " + ", h = " +
                in.slab_h + "mm,  " + std::string(ratio_label) + kov::Format(ratio, "0.00"));
  // The material line prints the kept single-precision values.
  line(out, report::material_line(s.grade, s.fy));
  line(out);

  if (runs_strength(in)) {
    line(out, "       ------- 强 度 计 算 ------");
    line(out, "  荷载设计值 q =  " + amount_text(leading_number(in.slab_qs)) +
                  std::string(report::design_load_unit(in.Ren_Fang)));
    if (plastic) {
      line(out, "  塑性系数β= " + kov::Format(leading_number(in.slab_beta), "0.00") + ", α=" +
                    kov::Format(alpha, "0.00"));
    }
    line(out);
    line(out, std::string(kHead) + "    钢筋面积:");
    const SlabPositions& coef = plastic ? s.Coef_Pl : s.Coef;
    for (const Row& row : table_rows(in, plastic)) {
      const int p = row.position;
      line(out, std::string(row.label) + Format_Row3(coefficient_text(coef(p)),
                                                      amount_text(s.M_q(p)),
                                                      integer_text(s.As_q(p))));
    }
  }

  if (runs_crack(in)) {
    line(out);
    line(out, "             ------- 裂 缝 验 算  ------");
    line(out);
    line(out, "  裂缝允许宽度： " + kov::Format(leading_number(in.slab_wmax), "0.00") + " mm");
    line(out, "  荷载标准值 qk =  " + amount_text(leading_number(in.slab_qk)) + "kN/m*m");
    line(out);
    line(out, std::string(kHead) + "   钢筋应力:   钢筋面积：  钢筋直径：");
    for (const Row& row : table_rows(in, false)) {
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

}  // namespace kov::slab
