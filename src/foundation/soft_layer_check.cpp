/*
 * Checks the bearing of a soft underlying layer. After input_refusal accepts the input,
 * soft_layer_section sums the effective weight of the layers above the soft one to get their mean
 * unit weight, the corrected capacity fz and the overburden pressure pcz. It then spreads the load
 * down at the angle theta to get pz. For piles, the load is gamma0 (N + G) less the side friction,
 * spread from the pile tips; for a footing, N alone is spread from the base. The check holds when
 * pz + pcz <= fz.
 */
#include "foundation/soft_layer_check.h"

#include <algorithm>
#include <cmath>

#include "design/finite.h"
#include "design/report_lines.h"
#include "foundation/soil_box_rules.h"
#include "foundation/soil_section_common.h"
#include "platform/number_format.h"
#include "platform/number_parse.h"

namespace kov::foundation {
namespace {

constexpr double kWater = 10.0;  // kN/m^3
constexpr double kPi = 3.14159;  // degrees to radians, as the check has always used

// Refusals come in this order: layers, fk, theta, qs (piles only), the soft layer's index, then
// any non-finite number.
std::optional<design::Message> input_refusal(const SoftLayerInput& in) {
  const design::RuleTable rules = soil_box_rules(in.variant);
  if (auto m = layer_refusal(in.variant, in.layers, in.layer_count)) return m;
  if (auto m = design::refusal_of(design::rule_named(rules, "Txt_Ran_Fk"), in.fk_text)) return m;
  if (auto m = design::refusal_of(design::rule_named(rules, "Txt_Ran_Cita"), in.theta_text)) return m;
  if (in.variant == SoilVariant::Pile) {
    if (auto m = design::refusal_of(design::rule_named(rules, "Txt_Ran_qs"), in.qs_text)) return m;
  }
  // The soft layer is one of the layers 2..n below the first.
  if (in.soft_layer < 2 || in.soft_layer > in.layer_count) return soil_data_error(in.variant);
  if (!design::all_finite({in.SH, in.d, in.d1, in.eta_d, in.gamma_F, in.gamma_S, in.N, in.l, in.b, in.G,
                           in.gamma0, in.B0, in.L0, in.pile_length})) {
    return soil_data_error(in.variant);
  }
  return std::nullopt;
}

}  // namespace

design::Outcome soft_layer_section(const SoftLayerInput& in) {
  design::Outcome out;
  if (auto m = input_refusal(in)) {
    out.refuse(*m);
    return out;
  }
  const bool pile = in.variant == SoilVariant::Pile;
  const double fk = leading_number(in.fk_text);
  const double theta = leading_number(in.theta_text);

  // Effective weight of the soil between the base and the soft layer.
  const double w = -std::min(in.SH, 0.0) - in.d;
  double z = 0;
  double sum = 0;
  for (int i = 0; i < in.soft_layer - 1; ++i) {
    const TU_Layer& layer = in.layers[static_cast<std::size_t>(i)];
    const double h = layer.TU_H;
    const double g = layer.TU_r;
    // Layers below the water level weigh g - 10, and the layer it cuts is split. For example, h =
    // 2, g = 19 and w = 0.5 at z = 0 give 0.5 x 19 + 1.5 x 9 = 23.
    if (w <= z) {
      sum += h * (g - kWater);
    } else if (w <= z + h) {
      sum += (w - z) * g + (z + h - w) * (g - kWater);
    } else {
      sum += h * g;
    }
    z += h;
  }
  // z is the depth of the soft layer's top below the base.
  const double gamma_m = sum / z;
  double fz = fk + in.eta_d * gamma_m * (z + in.d - in.d1 - 0.5);
  // fz is kept at no less than 1.1 fk.
  if (1.1 * fk > fz) fz = 1.1 * fk;
  const double pcz = (in.d - in.d1) * in.gamma_S + in.d1 * in.gamma_F + gamma_m * z;
  const double tan_theta = std::tan(theta * kPi / 180);

  std::string text = design::kCrLf;
  const auto line = [&text](const std::string& l) { text += l + design::kCrLf; };
  line("  ----软弱下卧层验算-----");

  double pz = 0;
  if (pile) {
    const double t = z - in.pile_length;
    // A soft layer starting at or above the pile tips ends the section with a note and no check.
    if (!(t > 0)) {
      line(kSoftLayerAbovePileTipsLine);
      out.accept(std::move(text));
      return out;
    }
    const double qs = leading_number(in.qs_text);
    // Friction over the perimeter 2 (B0 + L0) along the pile length is removed from the factored
    // load; a negative result becomes zero.
    const double f = in.gamma0 * (in.N + in.G) - 2 * (in.B0 + in.L0) * qs * in.pile_length;
    pz = std::max(f, 0.0) / ((in.B0 + 2 * t * tan_theta) * (in.L0 + 2 * t * tan_theta));
  } else {
    pz = in.N / ((in.l + 2 * z * tan_theta) * (in.b + 2 * z * tan_theta));
  }
  if (!design::all_finite({gamma_m, fz, pcz, pz})) {
    out.refuse(soil_data_error(in.variant));
    return out;
  }
  // Both terms and their sum are rounded to float before the comparison.
  const bool holds = static_cast<float>(static_cast<float>(pz) + static_cast<float>(pcz)) <= static_cast<float>(fz);
  line("  软弱下卧层fk=" + in.fk_text + "kN/m^2, fz=" + Format(fz, "##0.0") + "kN/m^2");
  line("  pz + pcz=" + Format(pz, "##0.0") + " + " + Format(pcz, "##0.0") + " = " + Format(pz + pcz, "##0.0") +
       (holds ? "kN/m^2 <= fz" : "kN/m^2 > fz"));
  line(holds ? "  承载力满足规范要求:pz + pcz <= fz" : "  承载力不满足规范要求:pz + pcz <= fz");
  out.accept(std::move(text));
  return out;
}

}  // namespace kov::foundation
