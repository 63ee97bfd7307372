/*
 * Runs ZJ_3, the three-pile cap check. It refuses on the first failed layout test, in a fixed
 * order; after that it derives the triangle geometry and pile reactions and writes report lines
 * for bearing, bending along the legs and base, and corner punching of a base pile and the apex
 * pile. The outcome echoes l, b and N before any test, so refused outcomes carry them too. A
 * numeric failure or non-finite value at any later stage refuses with the data-error message and
 * drops the report. G and the reactions are stored only on acceptance.
 */
#include "foundation/three_pile_cap.h"

#include <cmath>

#include "design/finite.h"
#include "foundation/cap_bending.h"
#include "foundation/pile_cap_common.h"
#include "foundation/pile_cap_texts.h"
#include "foundation/punching_coefficient.h"

namespace kov::foundation {
namespace {

// The six texts of one corner pile's lines; the base pile and the apex pile each fill one set.
struct CornerCheck {
  const char* inside;
  const char* lead;
  const char* pass;
  const char* fail;
  const char* verdict_pass;
  const char* verdict_fail;
};

// One corner pile's lines: skipped when it lies under the column, else the
// force line and its own verdict (no section flag).
void corner_lines(CapReport& report, const CornerCheck& t, bool skipped, double gamma0, double Nl,
                  float Fu) {
  // A skipped pile gets only its inside line, with no force comparison and no verdict.
  if (skipped) {
    report.line(t.inside);
    return;
  }
  // Equality passes.
  const bool ok = gamma0 * Nl <= Fu;
  report.line(std::string(t.lead) + S(gamma0 * Nl) + (ok ? t.pass : t.fail) + S(Fu) +
              text::kKilonewton);
  report.line(ok ? t.verdict_pass : t.verdict_fail);
}

}  // namespace

PileCapOutcome ZJ_3(const PileCapInput& in) {
  PileCapOutcome out;
  out.Cap_l = in.l;
  out.Cap_b = in.b;
  out.Cap_N = in.N;
  if (!usable_input(in)) {
    refuse_data_error(out);
    return out;
  }
  const float l = in.l, b = in.b, b1 = in.b1, L1 = in.L1, H = in.H, a = in.col_a, h = in.col_h;
  const double N = in.N;
  const double D = std::fabs(in.D);
  // The moments gain shear times |D|; the sum is formed in double and then rounded to float.
  const float Mx = static_cast<float>(in.Mx + double(in.Vx) * D);
  const float My = static_cast<float>(in.My + double(in.Vy) * D);
  const double gamma0 = in.gamma0;
  const double d_typed = in.d;

  // 1. Ratio of the edge distances, a single-precision division.
  if (b1 == 0) {
    // With b1 zero the ratio is not formed. A nonzero L1 is refused here. With both zero, the edge
    // test below refuses whenever d is positive, because 0.8 d > 0.
    if (L1 != 0) {
      out.refuse(cap_message(text::kThreeRatio));
      return out;
    }
  } else {
    const float ratio = L1 / b1;
    // 0.6666667f is the float nearest 1/1.5, so the band is symmetric: b1 = 0.6 with L1 = 0.9
    // gives a ratio of exactly 1.5, which passes.
    if (ratio > 1.5f || ratio < 0.6666667f) {
      out.refuse(cap_message(text::kThreeRatio));
      return out;
    }
  }
  if (2.5 * d_typed > l || 2.5 * d_typed > b) {
    out.refuse(cap_message(text::kThreeSpacing));
    return out;
  }
  if (0.8 * d_typed > L1 || 0.8 * d_typed > b1) {
    out.refuse(cap_message(text::kThreeEdge));
    return out;
  }
  // These bounds keep l at most 1.8 b and b below sqrt(2) l / 0.99, which is less than 2 l. So l^2
  // - b^2/4 > 0, ht is real, and 4 - l^2/b^2 ≥ 4 - 3.24 > 0 for k. Example: b = 1.5, l = 1 fails,
  // since 1.485 > 1.414.
  if (1.8 * b < l || 0.99 * b > std::sqrt(2.0) * l) {
    out.refuse(cap_message(text::kThreeShape));
    return out;
  }
  // The triangle is real and acute-based from here on.
  const float ht = static_cast<float>(std::sqrt(double(l) * l - double(b) * b / 4));
  const float theta = static_cast<float>(2 * std::atan(b / (2.0 * ht)));
  const float theta1 = static_cast<float>((3.1415926 - theta) / 2);
  const double half_sin = std::sin(theta / 2.0);
  const double half_cos = std::cos(theta / 2.0);
  const double half_tan = std::tan(theta / 2.0);
  // The column's half-depth h/2 must fit both toward the base edge (ht/3 + L1) and toward the apex
  // edge (2 ht/3 + b1 / sin(theta/2)).
  if (ht / 3.0 + L1 < h / 2.0 || 2.0 * ht / 3 + b1 / half_sin < h / 2.0) {
    out.refuse(cap_message(text::kThreeColumnOutside));
    return out;
  }
  // The distance from the column's apex-side face to the outline apex, times tan(theta/2), is the
  // outline's half-width there; it must cover a/2.
  if ((b1 / half_sin + 2.0 * ht / 3 - h / 2.0) * half_tan < a / 2.0) {
    out.refuse(cap_message(text::kThreeColumnOutside));
    return out;
  }
  const float h0 = effective_depth(H, in.cover);
  if (!(h0 > 0)) {
    refuse_data_error(out);
    return out;
  }
  const float Hc = static_cast<float>(l * half_cos + b1 / half_sin + L1);
  const float k = static_cast<float>(std::sqrt(4 - double(l) * l / (double(b) * b)));

  CapReport report;
  // The equilateral label is used when l and b differ by under 0.01.
  report.line(code_line(in, std::fabs(b - l) < 0.01 ? text::kThreeEquilateral
                                                    : text::kThreeIsosceles));
  report.line(column_line(in));
  report.line(std::string(text::kThreeForcesLead) + S(N) + text::kThreeForcesMx + F1(in.Mx) +
              text::kThreeForcesMy + F1(in.My) + text::kMomentUnitEnd);
  report.line(std::string(text::kThreeShearsLead) + F1(in.Vx) + text::kThreeShearsVy +
              F1(in.Vy) + text::kKilonewton);
  report.line(cap_line(in));
  const bool pipe = in.kind == PileKind::Pipe;
  report.line(std::string(pipe ? text::kThreePipeLead : text::kSquareLead) + F2(in.d) +
              text::kSquareR + in.R_text + text::kKilonewton);
  report.line(std::string(text::kCompositeSinglePile) + S(in.R2) + text::kKilonewton);
  // Bending and punching use 0.8 d for a pipe pile, while the layout refusals above used the typed
  // d.
  const float d = pipe ? static_cast<float>(0.8 * in.d) : in.d;

  // Hc^2 tan(theta/2) is the area of the outline triangle (height Hc, half-angle theta/2), so G =
  // 24 × |D| × that area.
  const float G = static_cast<float>(D * 24 * double(Hc) * Hc * half_tan);
  const double Q0 = (N + G) / 3;
  // Each corner maximum takes both moments in the sense that raises it, and the minima take them
  // in the sense that lowers it. Qmax is the larger corner value, Qmin the smaller, and Qm stays
  // Q0.
  const double base_max = Q0 + double(Mx) / b + My / (2.0 * ht);
  const double apex_max = Q0 + double(My) / ht;
  const double base_min = Q0 - double(Mx) / b - My / (2.0 * ht);
  const double apex_min = Q0 - double(My) / ht;
  const double Qmax = base_max > apex_max ? base_max : apex_max;
  const double Qmin = base_min < apex_min ? base_min : apex_min;
  const double Qm = Q0;
  const ConcreteValues concrete = cap_concrete(in.fc_position);
  const double ft = concrete.ft;

  bearing_section(report, gamma0, Qmax, Qmin, Qm, in.R2);

  // Bending along the legs and along the base, width d.
  report.section(text::kBendingTitle);
  const auto bending_line = [&](const char* lead, float x) {
    const float M = static_cast<float>(Qmax * x / 3);
    const CapBendingResult r = ZJ_strength(d, h0, M, in.fy, concrete.fcm, BendingMember::PileCap);
    if (r.numeric_failure) return false;
    report.line(std::string(lead) + F2(x) + text::kHoLead + F2(r.h0_mm / 1000) +
                text::kMomentLead + F1(M) + text::kMomentUnit + r.text);
    // Returns false on a numeric failure or a non-finite moment; the || below skips the base line
    // once the legs fail, and either false refuses.
    return std::isfinite(M);
  };
  // The arms are clamped at zero, so a wide column gives a zero moment rather than a negative one.
  float x1 = static_cast<float>(l - 0.75 * h / k);
  if (x1 < 0) x1 = 0;
  float x2 = static_cast<float>(b - 0.75 * a / k);
  if (x2 < 0) x2 = 0;
  if (!bending_line(text::kLegsLead, x1) || !bending_line(text::kBaseLead, x2)) {
    refuse_data_error(out);
    return out;
  }

  report.line(" ");
  report.line(text::kCornerTitle);
  // Nl is the largest pile reaction minus the pile's third of the cap weight.
  const double Nl = Qmax - G / 3.0;
  // Base pile.
  const double tan_base = std::tan(theta1 / 2.0);
  const float c1 = static_cast<float>(L1 / tan_base + d / 2.0);
  // This can be negative when the column overlaps the pile; the raw value, not the coefficient's
  // clamped one, decides the skip below.
  const float a11_raw = static_cast<float>(b / 2.0 - d / 2.0 - a / 2.0);
  const PunchingCoefficient k1 = punching_coefficient(a11_raw, h0, kCornerPunching);
  const float Fu1 =
      static_cast<float>((2.0 * c1 + k1.a) * k1.alpha * ft * tan_base * h0 * 1000.0);
  // Apex pile: the ratio is limited before the distance is clamped, which
  // gives the same coefficient.
  const float c2 = static_cast<float>((b1 / half_sin + d / 2.0) * half_cos);
  const float a12_raw = static_cast<float>((2.0 * ht / 3 - h / 2.0 - d / 2.0) * half_cos);
  const PunchingCoefficient k2 = punching_coefficient(a12_raw, h0, kCornerPunching);
  const float Fu2 =
      static_cast<float>((2.0 * c2 + k2.a) * k2.alpha * ft * half_tan * h0 * 1000.0);
  // Checked before any corner line is written; any non-finite value refuses the whole outcome.
  if (!design::all_finite({double(G), Qmax, Qmin, Nl, double(Fu1), double(Fu2)})) {
    refuse_data_error(out);
    return out;
  }
  corner_lines(report,
               {text::kBasePileInside, text::kBasePileLead, text::kBasePilePass,
                text::kBasePileFail, text::kBasePileVerdictPass, text::kBasePileVerdictFail},
               a11_raw <= -d / 2.0, gamma0, Nl, Fu1);
  corner_lines(report,
               {text::kApexPileInside, text::kApexPileLead, text::kApexPilePass,
                text::kApexPileFail, text::kApexPileVerdictPass, text::kApexPileVerdictFail},
               a12_raw <= -d / 2.0, gamma0, Nl, Fu2);

  // Stored only here, after every refusal has been passed.
  out.Cap_G = G;
  out.Qmax = Qmax;
  out.Qmin = Qmin;
  out.Qm = Qm;
  out.accept(report.text());
  return out;
}

}  // namespace kov::foundation
