/*
 * Turns one span's design moments and shears into steel areas and their cm^2 texts. Beam_strength
 * solves a doubly reinforced rectangle, Beam_Vas sizes stirrups, ShenLiang applies the deep-beam
 * lever-arm and distributed-bar rules to a whole Beam_Section_Result, and Beam_WWmax searches for
 * the steel area that meets the crack-width limit. Each function reads its strengths from the
 * BeamMaterials it is given. For Id 1 it raises local copies through the helpers in the anonymous
 * namespace, so the caller's materials stay as they are. The two text helpers set the rounding of
 * every area written.
 */
#include "continuous_beam/beam_section_checks.h"

#include <algorithm>
#include <cmath>

#include "design/capped_bisection.h"
#include "design/civil_defence.h"
#include "design/crack_width.h"
#include "platform/number_format.h"

namespace kov::continuous_beam {

namespace {

constexpr double kEs = 200000.0;            // N/mm^2
constexpr float kPlainSteelLimit = 210.0f;  // plain bars: at most 210 N/mm^2
constexpr double kCover = 35.0;             // mm from the face to the steel centre

// Civil-defence steel strength, with the plain-bar limit of 210 N/mm^2 passed to the shared rule.
float civil_steel(float f) { return design::civil_defence_steel(f, kPlainSteelLimit); }

// This designer raises fc by 1.5 alone under civil defence, for shear as for
// the deep-beam bars (no 0.85 reduction).
float civil_fc(float fc) { return static_cast<float>(static_cast<double>(fc) * design::kFcmFactor); }

// Narrows a trial value to single precision; it is handed to the bisection in Beam_strength.
float snap_single(double x) { return static_cast<float>(x); }

// Effective depth of the shear and crack checks: h - 35 (h - 20 for a
// section under 200 mm), at least 10 mm.
double shear_h0(float h) {
  // h = 600 gives 565 and h = 150 gives 130; h = 25 gives 5, which is lifted to 10 so that later
  // divisions by h0 stay positive.
  const double h0 = h < 200.0f ? h - 20.0 : h - kCover;
  return std::max(h0, 10.0);
}

std::string marked(bool over, std::string text) { return over ? "*" + text : text; }

}  // namespace

std::string whole_cm2_text(double area_mm2) { return whole_number_bare(area_mm2 / 100.0); }

std::string one_decimal_cm2_text(double area_mm2) { return Format(area_mm2 / 100.0, "##0.0"); }

StrengthSteel Beam_strength(float b, float h, const BeamMaterials& mat, int Id, float m1, float M2) {
  const double a1 = std::fabs(m1);
  const double a2 = std::fabs(M2);
  const double Mmin = std::min(a1, a2);
  const double Mmax = std::max(a1, a2);

  // When h0 - 35 falls under 10 (h under 80), h0 becomes 45, so the lever arm h0 - 35 stays at 10
  // mm.
  float h0 = h - 35.0f;
  if (h0 - 35.0f < 10.0f) h0 = 45.0f;
  float fy = mat.fy;
  float fcm = mat.concrete.fcm;
  if (Id == 1) {
    fcm = design::civil_defence_fcm(fcm);
    fy = civil_steel(fy);
  }
  const double arm = h0 - kCover;  // lever arm of the two steel layers
  // Compression steel is first sized for the smaller moment alone on the arm between the two
  // layers; it is replaced below when the balanced zone cannot carry the difference.
  double As_c = Mmin * 1e6 / (arm * fy);
  // With fy = 310, 0.00264 / (0.00155 + 0.0033) = 0.544, so xb = 0.544 h0.
  const double xb = 0.00264 / (fy / kEs + 0.0033) * h0;
  const double diff = std::fabs(Mmax - Mmin) * 1e6;
  // f < 0 means the concrete at the balanced depth carries more than the moment difference, so a
  // shallower zone x is searched; otherwise x stays at xb and the excess goes into compression
  // steel.
  const double f = diff - (h0 - xb / 2) * xb * b * fcm;

  double x = xb;
  if (f < 0) {
    // Compression zone for the moment difference, to within 1 kN*m.
    const auto r = design::capped_bisection(
        0.0, xb,
        [&](double t) {
          const double g = diff - (h0 - t / 2) * t * b * fcm;
          // Raise deepens the zone while the difference still exceeds the zone's moment by more
          // than 1 kN*m.
          if (g > 1e6) return design::Step::Raise;
          if (g < -1e6) return design::Step::Lower;
          return design::Step::Accept;
        },
        {}, snap_single);
    x = r.x;
  } else {
    As_c = (Mmax * 1e6 - (h0 - xb / 2) * xb * b * fcm) / (arm * fy);
  }
  // The tension steel balances the concrete zone plus the compression steel.
  const double As_t = x * b * fcm / fy + As_c;

  // Example: b = 300 and h0 = 665 give 4987.5 mm^2; an area above that is written with '*'.
  const float limit = 0.025f * b * h0;
  auto text = [&](double area) { return marked(static_cast<float>(area) > limit, whole_cm2_text(area)); };
  StrengthSteel out;
  out.x = x;
  if (a1 > a2) {
    out.As1 = As_t;
    out.As2 = As_c;
  } else {
    out.As1 = As_c;
    out.As2 = As_t;
  }
  out.text1 = text(out.As1);
  out.text2 = text(out.As2);
  return out;
}

ShearSteel Beam_Vas(float b, float h, const BeamMaterials& mat, int Id, float V) {
  const double h0 = shear_h0(h);
  float fc = mat.concrete.fc;
  float fyv = mat.fyv;
  if (Id == 1) {
    fc = civil_fc(fc);
    fyv = civil_steel(fyv);
  }
  const double S = mat.stirrup_s;
  ShearSteel out;
  // The concrete takes 0.07 fc b h0; the rest of 1000 V (N) is carried by stirrups at spacing S.
  out.Asv = S * (1000.0 * V - 0.07 * fc * b * h0) / (1.25 * fyv * h0);
  // A negative area means the concrete alone suffices. It is written as "0" and never marked,
  // while Asv keeps the negative value.
  if (out.Asv < 0) {
    out.text = "0";
  } else {
    out.text = marked(1000.0 * V > 0.25 * fc * b * h0, one_decimal_cm2_text(out.Asv));
  }
  return out;
}

float deep_beam_l0(const ContinuousBeamModel& m, int i) {
  const Span_Data& s = m.span(i);
  const float L = std::sqrt(s.Lx * s.Lx + s.Ly * s.Ly);
  // The clear span is the chord less half of each support width (mm to m), times 1.15. With L = 6
  // m and 400 mm supports this gives 6.44, so 6 stays; with 1000 mm supports, 5.75 is taken.
  const float Ln = (L - m.joint(i).Support_Width / 2000.0f - m.joint(i + 1).Support_Width / 2000.0f) * 1.15f;
  return L > Ln ? Ln : L;
}

float deep_beam_lever_arm(float l0, float h, int span_count, int t) {
  const float l0mm = 1000.0f * l0;
  float z = 0;
  // Single spans and positions 3 and 4 use 0.65 and 5.5 h; the other positions of a multi-span
  // beam use 0.6 and 5.0 h. For example, l0 = 5 m and h = 3000 give 0.1 (5000 + 16500) = 2150 mm.
  if (span_count == 1 || t == 3 || t == 4) {
    z = l0mm < h ? 0.65f * l0mm : 0.1f * (l0mm + 5.5f * h);
  } else {
    z = l0mm < h ? 0.6f * l0mm : 0.1f * (l0mm + 5.0f * h);
  }
  // Kept at 10 mm or more, so the area division in ShenLiang stays finite.
  return std::max(z, 10.0f);
}

void ShenLiang(const ContinuousBeamModel& m, int i, const BeamMaterials& mat, int Id,
               Beam_Section_Result& r) {
  const float b = m.span(i).b;
  const float h = m.span(i).h;
  float fc = mat.concrete.fc;
  float fy = mat.fy;
  // Civil defence raises fcm and fyv as well, but the deep-beam formulas
  // read only fc, fy and the spacing S.
  if (Id == 1) {
    fc = civil_fc(fc);
    fy = civil_steel(fy);
  }
  const float l0 = deep_beam_l0(m, i);
  double As_max = 0;
  for (int t = 1; t <= 6; ++t) {
    const auto k = static_cast<std::size_t>(t - 1);
    const float z = deep_beam_lever_arm(l0, h, m.Span_N, t);
    // As = M / (fy z) for all six positions with one fy; the largest area feeds the
    // distributed-bar ratio below.
    const double As = std::fabs(r.M[k]) * 1e6 / (static_cast<double>(fy) * z);
    r.As[k] = whole_cm2_text(As);
    As_max = std::max(As_max, As);
  }
  // Positions 2 and 6 get their row markers; the longitudinal areas here never get a '*'.
  r.As[1] = "#" + r.As[1];
  r.As[5] = r.As[5] + "#";

  const double S = mat.stirrup_s;
  const double rho = As_max / (static_cast<double>(b) * h);
  for (std::size_t u = 0; u < 4; ++u) {
    const double V = r.V[u];
    // Solves V = 0.12 fc b h (1 + 2.08 (rho + rho_sh)) for the horizontal-bar ratio; a negative
    // ratio is clamped to zero area per spacing S.
    const double rho_sh = (1000.0 * V / (0.12 * fc * b * h) - 1.0) / 2.08 - rho;
    const double Ash = std::max(rho_sh * b * S, 0.0);
    r.Asv[u] = marked(1000.0 * V > 0.15 * fc * b * h, one_decimal_cm2_text(Ash));
  }
  r.Asv[0] = "水" + r.Asv[0];
  r.Asv[3] = r.Asv[3] + "平";
}

CrackSteel Beam_WWmax(float b, float h, const BeamMaterials& mat, float M) {
  CrackSteel out;
  const double Mabs = std::fabs(M);
  // Moments under 0.1 kN*m need no crack steel: the text is "0" and As stays 0.
  if (Mabs < 0.1) {
    out.text = "0";
    return out;
  }
  const double fy = mat.fy;
  const double nu = mat.fy >= 310.0f ? 0.7 : 1.0;
  const double h0 = shear_h0(h);
  const double c = h >= 200.0f ? 25.0 : 15.0;
  // Accept band: the computed width lies within 0.005 mm of wmax on either side.
  const float w_high = mat.wmax + 0.005f;
  const float w_low = mat.wmax - 0.005f;
  const double Mn = Mabs * 1e6;  // N*mm

  auto stress = [&](double As) { return Mn / (0.87 * h0 * As); };
  // The search runs for As from 0 to ten times the area that carries Mn at stress fy on a lever of
  // h0.
  const auto r = design::capped_bisection(0.0, 10.0 * Mn / (h0 * fy), [&](double As) {
    design::CrackWidthTerms t;
    t.sigma_s = stress(As);
    t.rho_te = design::effective_tension_ratio(As, 0.5 * b * h);
    t.ftk = mat.concrete.ftk;
    t.Es = kEs;
    t.c = c;
    t.d = 25.0;
    t.nu = nu;
    const double w = design::max_crack_width(t);
    // A wider crack raises the steel area; a narrower one lowers it.
    if (w > w_high) return design::Step::Raise;
    if (w < w_low) return design::Step::Lower;
    return design::Step::Accept;
  });
  out.As = r.x;
  out.sigma_s = stress(r.x);
  // When the accepted area still stresses the steel above fy, the strength area at 0.87 h0
  // replaces it; sigma_s keeps the stress of the searched area.
  if (out.sigma_s > fy) out.As = Mn / (0.87 * h0 * fy);
  out.text = whole_cm2_text(out.As);
  return out;
}

}  // namespace kov::continuous_beam
