/*
 * Holds the validated-box table of the prestressed beam designer as a compile-time array of
 * BoxRule rows. Each row is built by row(), which fills in the fields every box shares: the error
 * kind, no put-back on Enter or on leaving, an update on leaving, and focus returning to the box.
 * prestress_box_rules() hands out the whole table, and prestress_rule() finds one row by box name
 * through design::rule_named.
 */
#include "prestress/prestress_box_rules.h"

#include <array>
#include <stdexcept>
#include <string>

namespace kov::prestress {
namespace {

using design::BoxRule;

// This is the bound of the signed boxes Beam_N, Beam_Ms, Beam_Ns, Beam_Nk and Beam_NL, whose range
// is symmetric about zero. Every other row starts at 0 or at a positive minimum.
constexpr double kMagnitude = 1000000;

// Most rows share this title. The rows for steel areas, hole areas, span, cover, forces and
// diameter carry their own titles.
constexpr const char* kSectionTitle = "预应力梁截面输入";

// A row of the table: the box, its page, range, message, title and unit,
// and the message shown on leaving where it differs.  A refused text stays
// in its box: nothing is put back, and the calculation reads the box again.
constexpr BoxRule row(std::string_view name, int page, double lo, double hi, std::string_view message,
                      std::string_view title, std::string_view unit, std::string_view leave_message = {}) {
  // An empty leave_message, which is the default, is passed by rows that have no separate message
  // for leaving. Only Beam_Ap and Beam_Ap1 supply one, and it differs from their Enter message
  // only by dropping the unit.
  return BoxRule{name,
                 lo,
                 hi,
                 message,
                 title,
                 unit,
                 design::kErrorMessage,
                 {.put_back_on_enter = false, .put_back_on_leave = false, .update_on_leave = true,
                  .focus_back = true},
                 leave_message,
                 page};
}

// Each range is in its row's own unit. For example, Beam_L runs from 0.5 to 50 in metres, while
// the section sizes are in mm. Rows are grouped by the page number they carry and follow the
// window's order.
constexpr std::array kTable = {
    // Page 0 "截面数据".
    row("Beam_b", 0, 100, 5000, "预应力梁截面宽度限制在100～5000mm范围内，请重新输入！", kSectionTitle, "mm"),
    row("Beam_h", 0, 150, 5000, "预应力梁截面高度限制在150～5000，请重新输入！", kSectionTitle, "mm"),
    row("Beam_b1", 0, 0, 5000, "预应力梁截面b1限制在0～5000mm范围内，请重新输入！", kSectionTitle, "mm"),
    row("Beam_Hf1", 0, 0, 5000, "预应力梁截面hf1限制在0～5000mm，请重新输入！", kSectionTitle, "mm"),
    row("Beam_hf2", 0, 0, 5000, "预应力梁截面hf2限制在0～5000mm，请重新输入！", kSectionTitle, "mm"),
    row("Beam_Aas", 0, 20, 100, "预应力梁as限制在20～100mm，请重新输入！", kSectionTitle, "mm"),
    row("Beam_Aas1", 0, 20, 100, "预应力梁a's限制在20～100，请重新输入！", kSectionTitle, "mm"),
    row("Beam_Aap", 0, 20, 5000, "预应力梁ap限制在20～5000，请重新输入！", kSectionTitle, "mm"),
    row("Beam_Aap1", 0, 20, 5000, "预应力梁a'p限制在20～5000，请重新输入！", kSectionTitle, "mm"),
    row("Beam_As", 0, 0, 1000000, "受拉钢筋面积限制在0～1.0e6mm^2范围内，请重新输入！", "受拉钢筋面积输入", "mm^2"),
    row("Beam_As1", 0, 0, 1000000, "受压钢筋面积限制在0～1.0e6mm^2范围内，请重新输入！", "受压钢筋面积输入", "mm^2"),
    row("Beam_Ap", 0, 0, 50000, "预应力梁Ap限制在0～50000mm^2，请重新输入！", kSectionTitle, "mm^2",
        "预应力梁Ap限制在0～50000，请重新输入！"),
    row("Beam_Ap1", 0, 0, 50000, "预应力梁A'p限制在0～50000mm^2，请重新输入！", kSectionTitle, "mm^2",
        "预应力梁A'p限制在0～50000，请重新输入！"),
    row("Beam_Area", 0, 0, 50000, "预应力梁预留孔面积A限制在0～50000mm^2，请重新输入！", "预应力梁预留孔面积输入", "mm^2"),
    row("Beam_Area1", 0, 0, 50000, "预应力梁预留孔面积A限制在0～50000mm^2，请重新输入！", "预应力梁预留孔面积输入", "mm^2"),
    row("Beam_L", 0, 0.5, 50, "预应力梁计算跨度Lo限制在0.5～50m，请重新输入！", "预应力梁计算跨度输入", "m"),
    row("Beam_C", 0, 15, 100, "保护层厚度限制在15～100mm范围内，请重新输入！", "保护层厚度输入", "mm"),
    // Page 1 "材料强度".
    row("Beam_fpy", 1, 310, 2000, "预应力梁fpy限制在310～2000MPa，请重新输入！", kSectionTitle, "N/mm^2"),
    row("Beam_fpy1", 1, 250, 500, "预应力梁f'py限制在250～500MPa，请重新输入！", kSectionTitle, "N/mm^2"),
    row("Beam_Qcon", 1, 0, 2000, "预应力梁Qcon限制在0～2000MPa，请重新输入！", kSectionTitle, "N/mm^2"),
    row("Beam_Qcon1", 1, 0, 2000, "预应力梁Q'con限制在0～2000MPa，请重新输入！", kSectionTitle, "N/mm^2"),
    row("Beam_Ql", 1, 0, 300, "预应力梁Ql限制在0～300MPa，请重新输入！", kSectionTitle, "N/mm^2"),
    row("Beam_Ql1", 1, 0, 300, "预应力梁Q'l限制在0～300MPa，请重新输入！", kSectionTitle, "N/mm^2"),
    // Page 2 "截面内力".
    row("Beam_M", 2, 0, 1000000, "预应力梁的弯矩设计值限制在0～1e6kN*m范围内，请重新输入！", "弯矩输入", "kN*m"),
    row("Beam_V", 2, 0, 1000000, "预应力梁的剪力限制在0～1e6kN范围内，请重新输入！", "剪力输入", "kN"),
    row("Beam_N", 2, -kMagnitude, kMagnitude, "预应力梁的轴力N限制在-1e6～1e6kN范围内，请重新输入！", "轴力输入", "kN"),
    row("Beam_T", 2, 0, 1000000, "预应力梁的扭矩限制在0～1e6kN*m范围内，请重新输入！", "扭矩输入", "kN*m"),
    row("Beam_Ms", 2, -kMagnitude, kMagnitude, "预应力梁的弯矩M限制在-1e6～1e6kN*m范围内，请重新输入！", "弯矩输入", "kN*m"),
    row("Beam_Ns", 2, -kMagnitude, kMagnitude, "预应力梁的轴力N限制在-1e6～1e6kN范围内，请重新输入！", "轴力输入", "kN"),
    row("Beam_Mk", 2, 0, 1000000, "预应力梁的弯矩标准值限制在0～1e6kN*m范围内，请重新输入！", "弯矩输入", "kN*m"),
    row("Beam_Nk", 2, -kMagnitude, kMagnitude, "预应力梁的轴力Ns限制在-1e6～1e6kN范围内，请重新输入！", "轴力输入", "kN"),
    row("Beam_ML", 2, 0, 1000000, "预应力梁的弯矩标准值限制在0～1e6kN*m范围内，请重新输入！", "弯矩输入", "kN*m"),
    row("Beam_NL", 2, -kMagnitude, kMagnitude, "预应力梁的轴力Nl限制在-1e6～1e6kN范围内，请重新输入！", "轴力输入", "kN"),
    row("Beam_d", 2, 8, 40, "预应力梁受拉钢筋直径d限制在8～40mm范围内，请重新输入！", "钢筋直径输入", "mm"),
};

}  // namespace

design::RuleTable prestress_box_rules() { return kTable; }

// The calculation calls this for each box listed by validated_boxes. That list never names Beam_b2
// or Beam_Code, which have no row.
const design::BoxRule& prestress_rule(std::string_view name) { return design::rule_named(kTable, name); }

}  // namespace kov::prestress
