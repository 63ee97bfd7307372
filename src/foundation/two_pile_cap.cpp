/*
 * Runs ZJ_2, the two-pile cap check. It echoes l, b and N, refuses on the first failed layout
 * test, and then finds the pile reactions from N, the cap weight G and the moment M over the pile
 * spacing s. It writes report sections for bearing, bending at the column face, one-way punching
 * and shear. A numeric failure in bending, or a non-finite value, refuses with the data-error
 * message and drops the report. The reactions and G are stored only when the outcome is accepted.
 */
#include "foundation/two_pile_cap.h"

#include <cmath>

#include "design/finite.h"
#include "foundation/cap_bending.h"
#include "foundation/pile_cap_common.h"
#include "foundation/pile_cap_texts.h"

namespace kov::foundation {

PileCapOutcome ZJ_2(const PileCapInput& in) {
  PileCapOutcome out;
  out.Cap_l = in.l;
  out.Cap_b = in.b;
  out.Cap_N = in.N;
  if (!usable_input(in)) {
    refuse_data_error(out);
    return out;
  }
  const float l = in.l, b = in.b, b1 = in.b1, H = in.H, a = in.col_a, h = in.col_h;
  const double N = in.N;
  // s is the pile centre spacing: for example b = 3 and b1 = 0.5 give s = 2.
  const float s = b - 2 * b1;
  const float M = static_cast<float>(in.Mx + double(in.Vx) * std::fabs(in.D));
  const double D = std::fabs(in.D);
  const double gamma0 = in.gamma0;

  // Layout geometry; the typed pile size, equality passing.
  const double d_typed = in.d;
  // Equality passes: d = 0.5 needs l ≥ 0.8 and b1 ≥ 0.4.
  if (1.6 * d_typed > l || 0.8 * d_typed > b1) {
    out.refuse(cap_message(text::kTwoEdge));
    return out;
  }
  // With s = 2 and d = 0.8, 2.5 d = 2 is not greater than s, so the layout passes.
  if (2.5 * d_typed > s) {
    out.refuse(cap_message(text::kTwoSpacing));
    return out;
  }
  if (b < a || l < h) {
    out.refuse(cap_message(text::kTwoColumnOutside));
    return out;
  }
  const float h0 = effective_depth(H, in.cover);
  if (!(h0 > 0)) {
    refuse_data_error(out);
    return out;
  }

  CapReport report;
  report.line(code_line(in, text::kTwoLabel));
  report.line(column_line(in));
  report.line(std::string(text::kTwoForcesLead) + S(N) + text::kTwoForcesM + F1(in.Mx) +
              text::kTwoForcesV + F1(in.Vx));
  report.line(cap_line(in));
  const bool pipe = in.kind == PileKind::Pipe;
  report.line(std::string(pipe ? text::kPipeLead : text::kSquareLead) + F2(in.d) +
              (pipe ? text::kPipeR : text::kSquareR) + in.R_text + text::kKilonewton);
  report.line(std::string(pipe ? text::kCompositeBasePile : text::kCompositeSinglePile) +
              S(in.R2) + text::kKilonewton);
  // A pipe pile acts as a square pile of 0.8 d.
  const float d = pipe ? static_cast<float>(0.8 * in.d) : in.d;

  const float G = static_cast<float>(D * 24 * b * l * 1.2);
  // Example: N = 1000, G = 100, M = 200 and s = 2 give Qmax = 550 + 100 = 650, Qmin = 450 and Qm =
  // 550.
  const double Qmax = (N + G) / 2 + double(M) / s;
  const double Qmin = (N + G) / 2 - double(M) / s;
  const double Qm = (Qmax + Qmin) / 2;
  const ConcreteValues concrete = cap_concrete(in.fc_position);
  const double ft = concrete.ft, fc = concrete.fc;

  bearing_section(report, gamma0, Qmax, Qmin, Qm, in.R2);

  // Bending at the column face, width l.
  report.section(text::kBendingTitle);
  // The lever runs from the pile centre to the column face; it is clamped at 0 when the column
  // reaches past the pile centre.
  float x = static_cast<float>(b / 2.0 - b1 - a / 2.0);
  if (x < 0) x = 0;
  // The moment uses the pile reaction less its half of the cap weight.
  const float Mb = static_cast<float>((Qmax - G / 2.0) * x);
  const CapBendingResult bending = ZJ_strength(l, h0, Mb, in.fy, concrete.fcm, BendingMember::PileCap);
  if (bending.numeric_failure) {
    refuse_data_error(out);
    return out;
  }
  report.line(std::string(text::kColumnFaceLead) + F2(x) + text::kHoLead +
              F2(bending.h0_mm / 1000) + text::kMomentLead + F1(Mb) + text::kMomentUnit +
              bending.text);

  // Punching of the column, one way across the full width l.
  report.section(text::kPunchingTitle);
  {
    // a0 is the gap from the column face to the pile's inner edge. Capping it at h0 keeps lambda
    // at or below 1, and the 0.2 floor bounds alpha between 0.6 and 1.8. Example: a0 = 0.3 and h0
    // = 0.6 give lambda = 0.5 and alpha ≈ 1.029.
    float a0 = static_cast<float>(b / 2.0 - b1 - a / 2.0 - d / 2.0);
    if (a0 > h0) a0 = h0;
    float lambda = a0 / h0;
    if (lambda < 0.2f) lambda = 0.2f;
    const float alpha = static_cast<float>(0.72 / (double(lambda) + 0.2));
    float Fl = static_cast<float>(Qmax - G / 2.0);
    float Fu = static_cast<float>(ft * alpha * l * h0 * 1000.0);
    // A negative a0 switches to the 0.6 ft capacity and scales Fl by (a0 + d - h0) / d, which is
    // zero or below once a0 + d ≤ h0 (given a positive Qmax - G/2).
    if (a0 < 0) {
      // The pile reaches under the column.
      Fu = static_cast<float>(0.6 * ft * l * h0 * 1000.0);
      Fl = static_cast<float>((Qmax - G / 2.0) * (double(a0) + d - h0) / d);
    }
    if (!design::all_finite({double(Fl), double(Fu)})) {
      refuse_data_error(out);
      return out;
    }
    // A force at or below zero writes the no-punching line with no comparison and no fail flag.
    if (Fl <= 0) {
      report.line(text::kTwoNoPunching);
    } else if (gamma0 * Fl <= Fu) {
      report.line(std::string(text::kFlPassLead) + S(gamma0 * Fl) + text::kFlPass + S(Fu) +
                  text::kKilonewton);
    } else {
      report.fail();
      report.line(std::string(text::kFlFailLead) + S(gamma0 * Fl) + text::kFlFail + S(Fu) +
                  text::kKilonewton);
    }
    report.verdict(text::kPunchingPass, text::kPunchingFail);
  }

  // Shear at the column face.
  report.section(text::kShearTitle);
  {
    // Here a0 is not capped at h0; lambda is held to 0.3..3. Example: lambda = 1 gives beta = 0.12
    // / 1.3 ≈ 0.092, and lambda = 2 gives 0.2 / 3.5 ≈ 0.057. At 1.4 the two branches give 0.0706
    // and 0.0690.
    const float a0 = static_cast<float>(b / 2.0 - b1 - a / 2.0 - d / 2.0);
    float lambda = a0 / h0;
    if (lambda < 0.3f) lambda = 0.3f;
    if (lambda > 3.0f) lambda = 3.0f;
    const float beta = lambda < 1.4f ? static_cast<float>(0.12 / (double(lambda) + 0.3))
                                     : static_cast<float>(0.2 / (double(lambda) + 1.5));
    float V = static_cast<float>(Qmax - G / 2.0);
    const float Vu = static_cast<float>(beta * fc * l * h0 * 1000.0);
    // For a negative a0 the shear is scaled by (a0 + d) / d, which reaches zero at a0 = -d.
    if (a0 < 0) V = static_cast<float>((Qmax - G / 2.0) * (double(a0) + d) / d);
    if (!design::all_finite({double(V), double(Vu)})) {
      refuse_data_error(out);
      return out;
    }
    if (V <= 0) {
      report.line(text::kTwoNoShear);
    } else if (gamma0 * V <= Vu) {
      report.line(std::string(text::kShearLead) + S(gamma0 * V) + text::kShearPass + S(Vu) +
                  text::kKilonewton);
    } else {
      report.fail();
      report.line(std::string(text::kShearLead) + S(gamma0 * V) + text::kShearFail + S(Vu) +
                  text::kKilonewton);
    }
    report.verdict(text::kShearVerdictPass, text::kShearVerdictFail);
  }

  // A last finiteness check of the reactions and the bending moment before the outcome is
  // accepted.
  if (!design::all_finite({double(G), Qmax, Qmin, Qm, double(Mb)})) {
    refuse_data_error(out);
    return out;
  }
  out.Cap_G = G;
  out.Qmax = Qmax;
  out.Qmin = Qmin;
  out.Qm = Qm;
  out.accept(report.text());
  return out;
}

}  // namespace kov::foundation
