/*
 * Designs one shear-wall section. calculate_shear_wall first checks the list positions and the box
 * texts, then reads their leading numbers and builds the geometry and strengths. The sign of the
 * factored axial force picks the tension or the compression end-zone steel search. The compression
 * search calls moment_capacity from shear_wall_section, and the tension search uses a closed-form
 * interaction. A capped search, or a value that is not finite, ends in the data-error refusal.
 * Otherwise the web bars follow from the ratio and the shear formula, and the report and file body
 * are built from the same values.
 */
#include "wall/shear_wall_calculation.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "design/capped_bisection.h"
#include "design/concrete_strength.h"
#include "design/finite.h"
#include "platform/number_parse.h"
#include "wall/shear_wall_box_rules.h"
#include "wall/shear_wall_section.h"

namespace kov::wall {
namespace {

constexpr double kSeismicFactor = 0.85;
constexpr double kSmallestForce = 1;         // kN
constexpr double kWebModulus = 0.16667;      // plastic modulus factor of the web bars
constexpr double kSteelBracket = 0.1;        // mm^2
constexpr double kLargestSteel = 100000000;  // mm^2
constexpr int kMaxSteelSteps = 2000;
constexpr double kMomentTolerance = 1000;    // N*mm

// Takes the outcome by value and returns it, so each caller can refuse in one return statement.
// The message carries the designer title and the plain kind.
ShearWallOutcome refused(ShearWallOutcome out, const char* text) {
  out.refuse({text, kShearWallTitle, design::kPlainMessage});
  return out;
}

std::optional<design::Message> box_refusal(const ShearWallInput& in) {
  // The boxes are checked in this fixed order and the first refusal is returned. With several bad
  // boxes, the cover message comes before those for thickness, length, moment, force and shear.
  for (auto [name, text] : {std::pair<std::string_view, const std::string&>{"Shear_c", in.cover},
                            {"Shear_t", in.t},
                            {"Shear_b", in.b},
                            {"Shear_M", in.M},
                            {"Shear_N", in.N},
                            {"Shear_V", in.V}}) {
    if (auto m = design::refusal_of(shear_wall_rule(name), text)) return m;
  }
  return std::nullopt;
}

// End-zone steel under axial tension T (kN); empty when the search fails.
std::optional<double> tension_steel(const WallGeometry& g, const WallStrengths& s, double M, double T) {
  const double web_axial = s.fyw * g.rho_t * g.l_w;
  const double web_moment = kWebModulus * s.fyw * g.rho_t * g.l_w * g.l_w;
  // If the web bars alone meet the linear interaction (axial ratio plus moment ratio at most 1),
  // no end-zone steel is needed. For example, ratios 0.4 + 0.5 = 0.9 return 0.
  if (1000 * T / web_axial + 1000000 * M / web_moment <= 1) return 0.0;
  const double z = g.b_used - 2 * g.a_s - g.h_c;
  // The top of the bracket is the larger of a moment-based estimate and a tension-based estimate.
  const double upper = std::max(5000000 * M / (s.fy * (2 * g.b_used - 4 * g.a_s - 2 * g.h_c)), 5000 * T / s.fy);
  auto probe = [&](double As) {
    const double u = 1000 * T / (2 * s.fy * As + web_axial) + 1000000 * M / (s.fy * As * z + web_moment);
    // u below 0.99 means the steel is more than needed, so the search moves lower. Above 1.01 it
    // moves higher. The band between is accepted.
    if (u < 0.99) return design::Step::Lower;
    if (u > 1.01) return design::Step::Raise;
    return design::Step::Accept;
  };
  const design::BisectionResult r = design::capped_bisection(0.0, upper, probe, {.min_bracket = kSteelBracket});
  // A capped bisection means the probe never settled. The caller turns that into the data-error
  // refusal.
  if (r.end == design::BisectionEnd::Capped) return std::nullopt;
  return r.x;
}

// End-zone steel under axial compression N (kN); empty when no steel up to
// 10^8 mm^2 carries M or a search fails.  A 1 % reduction that leaves the
// capacity short of the moment is taken back: the steel returned always
// carries M (within 1000 N*mm) unless it is detailing steel below 100 mm^2.
std::optional<double> compression_steel(const WallGeometry& g, const WallStrengths& s, double M, double N) {
  // Starts at 100 mm^2, the amount at or below which end_zone_steel_text prints detailing steel
  // only.
  double As = 100;
  double peak = As;
  double before_reduction = As;
  bool growing = true;
  for (int step = 0; step < kMaxSteelSteps; ++step) {
    // Steel past 10^8 mm^2 is treated as no section able to carry M.
    if (As > kLargestSteel) return std::nullopt;
    const std::optional<double> capacity = moment_capacity(g, s, As, N);
    if (!capacity || !std::isfinite(*capacity)) return std::nullopt;
    const double shortfall = 1000000 * M - *capacity;
    // Growth phase: the steel is multiplied by 1.1 while the capacity is short of the moment. peak
    // follows each grown value, so the later reductions stop near peak / 1.2.
    if (growing && shortfall > kMomentTolerance) {
      As *= 1.1;
      peak = As;
    } else if (shortfall < -kMomentTolerance && As > peak / 1.2) {
      before_reduction = As;
      As /= 1.01;
      growing = false;
    } else {
      // Stops when the capacity is within tolerance or at the reduction floor. If a reduction left
      // the capacity short, the value before that step is returned. For example, 1000 reduced to
      // 990.1 goes back to 1000.
      return !growing && shortfall > kMomentTolerance ? before_reduction : As;
    }
  }
  // If 2000 steps pass without settling, that counts as failure.
  return std::nullopt;
}

}  // namespace

std::string wall_number(const std::string& typed) {
  const auto first = typed.find_first_not_of(' ');
  // Only an empty text or a text of spaces becomes "Qx". Any other text, leading spaces included,
  // is returned as typed.
  return first == std::string::npos ? std::string("Qx") : typed;
}

std::string end_zone_steel_text(double As, double t) {
  if (As <= 100) return "0, 按构造要求配置暗柱纵筋";
  // The whole part is taken by truncation, so 1234.9 prints as " 1234".
  const std::string n = " " + std::to_string(static_cast<long long>(std::trunc(As)));
  // The warning compares As with 2 t^2. For t = 300 that is 180000 mm^2, so an As above 9000 mm^2
  // adds the warning line.
  if (As / (2 * t * t) > 0.05) return n + "mm^2,\r\n     端部暗柱配筋率>5%，请增大截面";
  return n + "mm^2";
}

ShearWallOutcome calculate_shear_wall(const ShearWallInput& in) {
  ShearWallOutcome out;
  // The list positions are checked first because later lines index the item arrays with them.
  if (!wall_lists_valid(in)) return refused(std::move(out), kWallDataErrorMessage);
  if (auto m = box_refusal(in)) {
    out.refuse(*m);
    return out;
  }

  // Every box has passed its rule by here, so each leading number is a range-checked value.
  const double c = leading_number(in.cover);
  const double t = leading_number(in.t);
  const double b = leading_number(in.b);
  const double s_bar = leading_number(kWallSpacingItems[in.s_position]);
  const WallGeometry g = wall_geometry(b, t, c, in.end_zone, web_ratio(in.ratio_position));

  const ConcreteValues concrete = Concrete_Strength(concrete_grade_number(15, in.fc_position));
  const float fc = concrete.fc;
  const float fy = static_cast<float>(leading_number(kWallFyItems[in.fy_position]));
  const float fyv = static_cast<float>(leading_number(kWallFyvItems[in.fyv_position]));
  WallStrengths strengths;
  strengths.fcm = concrete.fcm;
  strengths.fy = fy;
  strengths.fyw = leading_number(kWallFywItems[in.fyw_position]);

  double M = leading_number(in.M);
  double V = leading_number(in.V);
  // From here on N is compression positive, so a typed -2000 becomes 2000 kN of compression.
  double N = -leading_number(in.N);  // compression positive from here on
  // The section limit uses N before the seismic factor, and fc rather than fcm. For example, fc =
  // 14.3 N/mm^2, t = 300 and b' = 2000 give a limit of 8580 kN.
  if (1000 * N > fc * t * g.b_used) return refused(std::move(out), kSectionLimitMessage);

  if (in.seismic) {
    M *= kSeismicFactor;
    V *= kSeismicFactor;
    N *= kSeismicFactor;
  }
  // A force under 1 kN either way becomes 1 kN of compression. A small tension such as -0.5 kN
  // therefore goes to the compression search.
  if (std::fabs(N) < kSmallestForce) N = kSmallestForce;

  // A negative N is net tension and is passed to tension_steel as a positive T.
  const std::optional<double> As =
      N < 0 ? tension_steel(g, strengths, M, -N) : compression_steel(g, strengths, M, N);
  if (!As) return refused(std::move(out), kWallDataErrorMessage);

  ShearWallValues& v = out.values;
  v.As = *As;
  // rho_t is bar area per mm of wall, so multiplying by the spacing gives the area per spacing.
  // For example, rho 0.003, t 300 and s 150 give 0.9 x 150 = 135 mm^2.
  v.Asw_Area = g.rho_t * s_bar;
  v.Asv_Area = 0;
  if (V >= kSmallestForce) {
    // The shear span ratio is held within 1.5..2.2. For example, M 500, V 300 and b' 2000 give
    // 500000 / 600000 = 0.83, which is raised to 1.5.
    const double lambda = std::clamp(1000 * M / (V * g.b_used), 1.5, 2.2);
    const double fc_t_h0 = fc * t * g.h0;
    const double N_low = (in.seismic ? -0.04 : -0.05) * fc_t_h0 / 1000;
    // The axial force used for shear is bounded. A tension gives a negative N_shear down to N_low,
    // which lowers the concrete term and so raises the steel.
    const double N_shear = std::clamp(N, N_low, 0.2 * fc_t_h0 / 1000);
    if (in.seismic) {
      v.Asv_Area = s_bar * (1000 * V - (0.04 * fc_t_h0 + 0.1 * 1000 * N_shear) / (lambda - 0.5)) /
                   (0.8 * fyv * g.h0);
    } else {
      v.Asv_Area = s_bar * (1000 * V - (0.05 * fc_t_h0 + 0.13 * 1000 * N_shear) / (lambda - 0.5)) /
                   (fyv * g.h0);
    }
    // A negative result means the concrete alone carries V. It is set to 0, which the reports
    // print as detailing bars.
    v.Asv_Area = std::max(v.Asv_Area, 0.0);
  }
  // A NaN or an infinity among the three values ends in the data-error refusal before any text is
  // built.
  if (!design::all_finite({v.As, v.Asw_Area, v.Asv_Area})) return refused(std::move(out), kWallDataErrorMessage);
  v.As_Text = end_zone_steel_text(v.As, t);
  v.Wall_No = wall_number(in.code);

  // The report and the file body are built from the same input and values, so the Display text and
  // the saved text agree.
  out.accept(shear_wall_report(in, v));
  out.file_report = shear_wall_file_body(in, v);
  return out;
}

}  // namespace kov::wall
