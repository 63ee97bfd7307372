/*
 * Designs the steel of an uplift pile. It first checks the list positions, then each box against
 * its rule, and turns either failure into a refusal. It then reads the chosen bar size, crack
 * limit, steel and concrete strengths, and bisects on the steel area until the crack width falls
 * inside the tolerance band around the limit. The strength check may then raise the area. The
 * values are stored on the outcome, and the outcome is accepted with the CR LF report; any numeric
 * failure becomes the same data-error refusal.
 */
#include "foundation/uplift_pile_calculation.h"

#include <cmath>
#include <optional>

#include "design/capped_bisection.h"
#include "design/concrete_strength.h"
#include "design/crack_width.h"
#include "design/finite.h"
#include "foundation/uplift_pile_box_rules.h"
#include "platform/number_format.h"
#include "platform/number_parse.h"

namespace kov::foundation {
namespace {

constexpr double kPi = 3.14159;          // as the design tables use it
constexpr double kEs = 200000;           // N/mm^2
constexpr double kAlphaCrTension = 2.7;  // axial tension
constexpr double kWidthTolerance = 0.005;  // mm either side of wlim
constexpr double kSmallestForce = 0.1;     // kN
constexpr double kMinimumCover = 20;       // mm
constexpr double kSmallestBracket = 0.01;  // mm^2

UpliftPileOutcome refused(UpliftPileOutcome out, design::Message m) {
  out.refuse(std::move(m));
  return out;
}

design::Message data_error() { return {kPileDataErrorMessage, kPileWindowTitle, design::kPlainMessage}; }

// Boxes are checked in the order D, N, cover, and only the first refusal is reported.
std::optional<design::Message> box_refusal(const UpliftPileInput& in) {
  if (auto m = design::refusal_of(uplift_pile_rule("Zhuang_D"), in.D)) return m;
  if (auto m = design::refusal_of(uplift_pile_rule("Zhuang_N"), in.N)) return m;
  return design::refusal_of(uplift_pile_rule("Zhuang_c"), in.cover);
}

}  // namespace

std::string pile_code(const std::string& typed) { return typed.empty() ? std::string("ZHx") : typed; }

UpliftPileOutcome calculate_uplift_pile(const UpliftPileInput& in) {
  UpliftPileOutcome out;
  if (!pile_lists_valid(in)) return refused(std::move(out), data_error());
  if (auto m = box_refusal(in)) return refused(std::move(out), *m);

  // These array reads are in range only because pile_lists_valid has already passed.
  const double d = leading_number(kPileBarItems[in.steel_d_position]);
  const double wlim = leading_number(kPileWmaxItems[in.wmax_position]);
  const float fy = static_cast<float>(leading_number(kPileFyItems[in.fy_position]));
  const float ftk = Concrete_Strength(concrete_grade_number(15, in.fc_position)).ftk;
  // The 310 and 360 steels get 0.7; the 210 steel gets 1.0.
  const double nu = fy >= 310 ? 0.7 : 1.0;
  const double N = std::fabs(leading_number(in.N));
  const double D = leading_number(in.D);
  float Cover_c = static_cast<float>(leading_number(in.cover));
  // Cover is held at 20 mm or more before it enters the crack-width terms.
  if (Cover_c < kMinimumCover) Cover_c = static_cast<float>(kMinimumCover);
  const double c = Cover_c;

  UpliftPileValues& v = out.values;
  v.Pile_Code = pile_code(in.code);
  // The pile code is set before this early return. The outcome is neither accepted nor refused and
  // carries no message; zhuang_form::calculate reads that as "nothing designed".
  if (N < kSmallestForce) return out;  // nothing to design, nothing to say

  const double area = kPi * D * D / 4;
  double sigma = 0, psi = 0;
  bool numeric_failure = false;
  // A larger As lowers sigma and so lowers w. A width above the band asks for more steel, and a
  // width below it asks for less. sigma and psi keep the values of the last probe, which is the
  // accepted one.
  auto probe = [&](double As) {
    sigma = 1000 * N / As;
    design::CrackWidthTerms t;
    t.alpha_cr = kAlphaCrTension;
    t.sigma_s = sigma;
    t.rho_te = design::effective_tension_ratio(As, area);
    t.ftk = ftk;
    t.Es = kEs;
    t.c = c;
    t.d = d;
    t.nu = nu;
    psi = design::crack_psi(t.ftk, t.rho_te, t.sigma_s);
    const double w = design::max_crack_width(t);
    if (!std::isfinite(w)) {
      numeric_failure = true;
      return design::Step::Accept;  // ends the search; refused below
    }
    if (w > wlim + kWidthTolerance) return design::Step::Raise;
    if (w < wlim - kWidthTolerance) return design::Step::Lower;
    return design::Step::Accept;
  };
  // The search runs from 0 to ten times the strength area. For N = 300 kN and fy = 310, 1000 N /
  // fy is 967.7 mm^2, so the upper end is 9677 mm^2.
  const design::BisectionResult r =
      design::capped_bisection(0.0, 10 * 1000 * N / fy, probe, {.min_bracket = kSmallestBracket});
  v.passes = r.passes;
  double As = r.x;
  if (!r.accepted() || numeric_failure) return refused(std::move(out), data_error());

  // The ratio and psi are taken from the crack-width solution, before the strength check may
  // change As.
  v.Pile_Rho = As / area;
  v.Pile_Psi = psi;
  // Example: a crack solution of As = 800 mm^2 with N = 300 kN gives sigma = 375 > 310. As is
  // raised to 967.7 mm^2 and sigma is set to 310.
  if (sigma > fy) {
    As = 1000 * N / fy;
    sigma = fy;
  }
  v.Pile_As = As;
  v.Pile_Sigma = sigma;
  if (!design::all_finite({v.Pile_As, v.Pile_Sigma, v.Pile_Rho, v.Pile_Psi})) {
    return refused(std::move(out), data_error());
  }
  out.accept(uplift_pile_report(in, v));
  return out;
}

std::string uplift_pile_report(const UpliftPileInput& in, const UpliftPileValues& v) {
  const std::string crlf = "\r\n";
  std::string r = crlf;
  // The diameter is printed as typed, not as its parsed number.
  r += "  桩编号： " + v.Pile_Code + ", d=" + in.D + " mm" + ", Wmax=" +
       std::string(kPileWmaxItems[in.wmax_position]) + "mm" + crlf;
  r += "  材料强度: fc=" + std::string(kPileConcreteItems[in.fc_position]) + ", fy=" +
       std::string(kPileFyItems[in.fy_position]) + "N/mm^2" + crlf;
  // N is printed with the sign it was typed with, while the design above uses its magnitude.
  r += "  轴力标准值N=" + Format(leading_number(in.N), "##0.0") + "kN" + crlf;
  r += "  受拉纵筋 As=" + whole_number_text(v.Pile_As) + "mm^2" + crlf;
  r += "  钢筋应力σss=" + Format(v.Pile_Sigma, "000") + "N/mm^2" + crlf;
  r += "  ψ=1.1-0.65ftk/ρetσss=" + Format(v.Pile_Psi, "#0.00") + crlf;
  // The ratio is stored as a fraction and printed as a percentage: 0.0125 prints as 1.250%.
  r += "  配筋率ρet=" + Format(100 * v.Pile_Rho, "##0.000") + "%" + crlf;
  r += crlf;
  return r;
}

}  // namespace kov::foundation
