#include "foundation/settlement_calculation.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <cmath>

#include "design/finite.h"
#include "design/report_lines.h"
#include "foundation/soil_box_rules.h"
#include "foundation/soil_mean_stress.h"
#include "foundation/soil_section_common.h"
#include "platform/number_format.h"
#include "platform/number_parse.h"

namespace kov::foundation {
namespace {

// The sum reaches down to 8.8 b; a layer whose top lies at 8.79 b or deeper
// adds nothing.
constexpr double kDepthLimit = 8.8;
constexpr double kStopDepth = 8.79;
// Corner rectangles narrower than this (m) are skipped.
constexpr double kNarrowCorner = 0.1;

// Adds scale * (abar_i z_i - abar_(i-1) z_(i-1)) / Es_i of every layer to `sum`.
void add_layer_terms(const TU_Data& layers, int layer_count, double b, double m, double start_depth,
                     double scale, double& sum) {
  double z_prev = start_depth;
  double a_prev = 0.25;
  for (int i = 0; i < layer_count; ++i) {
    const TU_Layer& layer = layers[static_cast<std::size_t>(i)];
    if (z_prev / b >= kStopDepth) break;
    double z = z_prev + layer.TU_H;
    if (z <= 0) {  // the layer ends at or above the pile tips
      z_prev = z;
      continue;
    }
    if (z / b >= kDepthLimit) z = kDepthLimit * b;
    const double a = ChenJiang_Alpha(m, z / b);
    sum += scale * (a * z - a_prev * std::max(z_prev, 0.0)) / layer.TU_Es;
    a_prev = a;
    z_prev = z;
  }
}

struct Corner {
  double x, y;
  double sign;
};

// The four signed corner rectangles of a neighbour as seen from the centre.
std::array<Corner, 4> corners_of(const Lin_Cap& cap) {
  const double xc = std::fabs(static_cast<double>(cap.Lin_Xc));
  const double yc = std::fabs(static_cast<double>(cap.Lin_Yc));
  const double a = cap.Lin_A;
  const double bn = cap.Lin_B;
  std::array<Corner, 4> k{};
  k[0] = {xc + a / 2, yc + bn / 2, 1};
  k[1] = {xc + a / 2, yc - bn / 2, 0};
  k[1].sign = k[1].y > 0 ? -1 : 1;
  k[2] = {xc - a / 2, yc + bn / 2, 0};
  k[2].sign = k[2].x > 0 ? -1 : 1;
  k[3] = {xc - a / 2, yc - bn / 2, 0};
  k[3].sign = k[3].x * k[3].y > 0 ? 1 : -1;
  return k;
}

std::optional<design::Message> input_refusal(const SettlementInput& in) {
  const design::RuleTable rules = soil_box_rules(in.variant);
  if (auto m = design::refusal_of(design::rule_named(rules, settlement_coefficient_box(in.variant)), in.psi_text)) {
    return m;
  }
  if (auto m = layer_refusal(in.variant, in.layers, in.layer_count)) return m;
  if (in.with_neighbours) {
    if (in.neighbour_count < 1 || in.neighbour_count > static_cast<int>(kMaxNeighbours)) {
      return soil_data_error(in.variant);
    }
    constexpr std::array<std::pair<const char*, NeighbourField>, 5> boxes = {{
        {"Txt_Lin_Xc", NeighbourField::Xc},
        {"Txt_Lin_Yc", NeighbourField::Yc},
        {"Txt_Lin_A", NeighbourField::A},
        {"Txt_Lin_B", NeighbourField::B},
        {"Txt_Lin_P", NeighbourField::P},
    }};
    for (int j = 0; j < in.neighbour_count; ++j) {
      for (const auto& [name, field] : boxes) {
        const double v = neighbour_value(in.neighbours[static_cast<std::size_t>(j)], field);
        if (auto m = design::refusal_of_value(design::rule_named(rules, name), v)) return m;
      }
    }
  }
  // Sizes and forces the designer itself validates; anything else is a data error.
  if (!design::all_finite({in.N, in.L, in.B, in.d1, in.gamma_F}) || !(in.L > 0) || !(in.B > 0)) {
    return soil_data_error(in.variant);
  }
  if (in.variant == SoilVariant::Pile) {
    if (!design::all_finite({in.pile_length, in.pile_size, in.Sa}) || !(in.pile_size > 0) || in.nb < 1) {
      return soil_data_error(in.variant);
    }
    if (in.psi_e_table == nullptr) {
      return design::Message{in.psi_e_table_error.empty() ? "桩基等效沉降系数表未读入，沉降计算未进行！"
                                                          : in.psi_e_table_error,
                             soil_designer_title(in.variant), design::kPlainMessage};
    }
  }
  return std::nullopt;
}

}  // namespace

double corner_layer_sum(const TU_Data& layers, int layer_count, double b, double m, double start_depth) {
  double sum = 0;
  add_layer_terms(layers, layer_count, b, m, start_depth, 1.0, sum);
  return sum;
}

design::Outcome settlement_section(const SettlementInput& in) {
  design::Outcome out;
  if (auto m = input_refusal(in)) {
    out.refuse(*m);
    return out;
  }
  const bool pile = in.variant == SoilVariant::Pile;
  const double psi = leading_number(in.psi_text);
  const double start = pile ? -in.pile_length : 0.0;

  // Additional base pressure; the column force is taken as 1.25 times its
  // characteristic value.
  const double p0 = in.N / (in.L * in.B) / 1.25 + in.gamma_F * in.d1;
  // Quarter rectangles about the centre.
  const double b_quarter = std::min(in.L, in.B) / 2;
  double m = in.L / in.B;
  if (m < 1) m = 1 / m;
  const double sum0 = corner_layer_sum(in.layers, in.layer_count, b_quarter, m, start);

  // Neighbours: the footing adds psi s P term layer by layer; the pile
  // foundation adds s P term and multiplies by psi_e psi afterwards.
  double sn = 0;
  if (in.with_neighbours) {
    for (int j = 0; j < in.neighbour_count; ++j) {
      const Lin_Cap& cap = in.neighbours[static_cast<std::size_t>(j)];
      for (const Corner& k : corners_of(cap)) {
        const double ax = std::fabs(k.x);
        const double ay = std::fabs(k.y);
        if (ax < kNarrowCorner || ay < kNarrowCorner) continue;
        const double bk = std::min(ax, ay);
        const double mk = std::max(ax, ay) / bk;
        const double scale = (pile ? 1.0 : psi) * k.sign * static_cast<double>(cap.Lin_P);
        add_layer_terms(in.layers, in.layer_count, bk, mk, start, scale, sn);
      }
    }
  }

  PsiE psi_e;
  double s = 0;
  if (pile) {
    psi_e = evaluate_psi_e(*in.psi_e_table, in.Sa / in.pile_size, m, in.pile_length / in.pile_size, in.nb);
    s = psi_e.psi_e * psi * 4 * p0 * sum0;
    sn = psi_e.psi_e * psi * sn;
  } else {
    s = psi * (4 * p0 * sum0);
  }
  if (!design::all_finite({p0, sum0, sn, s, psi_e.psi_e})) {
    out.refuse(soil_data_error(in.variant));
    return out;
  }

  std::string text = design::kCrLf;
  const auto line = [&text](const std::string& l) { text += l + design::kCrLf; };
  line("   --------基础沉降计算--------");
  if (pile) {
    line("  计算方法：分层总和法， 沉降计算经验系数ψ=" + in.psi_text + ", ψe=" + Format(psi_e.psi_e, "0.000"));
    if (psi_e.model_cell_read) line(kPsiEApproximateLine);
  } else {
    line("  计算方法：分层总和法， 沉降计算经验系数ψ=" + in.psi_text);
  }
  line("  基底附加压力po=" + Format(p0, "0.0") + "kN/m^2");
  if (pile) {
    line("  不考虑相邻承台影响最终沉降量 S=ψψeS′=" + Format(s, "##0.0") + "mm");
    if (in.with_neighbours) line("  考虑相邻承台影响时最终沉降量 S=ψψeS′=" + Format(s + sn, "##0.0") + "mm");
  } else {
    line("  未考虑相邻承台影响最终沉降量 S=ψS′=" + Format(s, "##0.0") + "mm");
    // The footing's last line ends without a line break.
    if (in.with_neighbours) text += "  考虑相邻承台影响时最终沉降量 S=ψS′=" + Format(s + sn, "##0.0") + "mm";
  }
  out.accept(std::move(text));
  return out;
}

}  // namespace kov::foundation
