#include "beam/beam_bending.h"

#include <algorithm>
#include <cmath>

#include "beam/beam_materials.h"
#include "design/capped_bisection.h"
#include "platform/number_format.h"

namespace kov::beam {
namespace {

constexpr double kCompressionBarDepth = 37.5;  // a' (mm)
constexpr double kUltimateStrain = 0.0033;

struct Response {
  double As = 0;  // tension steel (mm^2)
  double Mu = 0;  // resisting moment (N*mm)
  double Ac = 0;  // compressed concrete area (mm^2)
};

struct Bending {
  const BeamSection& s;
  double Es, fy, fcm, As1, h0;

  Response at(double x) const {
    // The steel stress comes from strain compatibility with the neutral axis at 1.25 x. For
    // example, with Es=200000, h0=500 and x=100 it is 0.0033*200000*375/125 = 1980, which is then
    // cut to fy.
    double sigma = kUltimateStrain * Es * (h0 - 1.25 * x) / (1.25 * x);
    if (sigma > fy) sigma = fy;
    const double b = s.Sec_b, h = s.Sec_h, bf = s.Sec_bf, hf = s.Sec_hf, bf1 = s.Sec_bf1,
                 hf1 = s.Sec_hf1;
    double Ac, S;
    // There are three cases: x inside the compression flange, x in the web, or x reaching into the
    // tension flange. Each strip adds its area times the depth of its centroid to S, which is
    // taken about the compressed face.
    if (x <= hf) {
      Ac = bf * x;
      S = bf * x * x / 2;
    } else if (x <= h - hf1) {
      Ac = bf * hf + b * (x - hf);
      S = bf * hf * hf / 2 + b * (x - hf) * (x + hf) / 2;
    } else {
      Ac = bf * hf + b * (h - hf - hf1) + bf1 * (x - h + hf1);
      S = bf * hf * hf / 2 + b * (h - hf - hf1) * (h - hf1 + hf) / 2 +
          bf1 * (x - h + hf1) * (x + h - hf1) / 2;
    }
    Response r;
    r.Ac = Ac;
    // Force equilibrium: the concrete force plus the compression-steel force, divided by the steel
    // stress.
    r.As = (fcm * Ac + fy * As1) / sigma;
    // Moments about the compressed face: the tension force at h0, less the concrete moment S, less
    // the compression steel at a'.
    r.Mu = sigma * r.As * h0 - fcm * S - fy * As1 * kCompressionBarDepth;
    return r;
  }
};

}  // namespace

BendingResult Beam_strength(const BeamInput& in, const BeamSection& section) {
  BendingResult out;

  // Balanced depth from the unfactored steel strength.
  const double Es = steel_modulus(in);
  float fy = fy_value(in);
  // Uses fy before the civil-defence factor below is applied.
  const double xi_b = 0.8 / (1 + fy / (kUltimateStrain * Es));

  const ConcreteValues concrete = concrete_of(in);
  float fcm = concrete.fcm;
  if (in.civil_defence) {
    fcm = civil_defence_fcm(fcm);
    fy = civil_defence_steel(fy);
  }

  double M = std::fabs(in.M);
  const bool seismic = in.seismic_grade > 0;
  // The reduced moment also feeds the 0.01 kN*m detailing test.
  if (seismic) M = 0.75 * M;
  if (M < 0.01) {
    out.As_Text = kDetailingAsText;
    out.As1_Text = as1_echo(in);
    out.X_Depth = 0;
    return out;
  }

  // For example, h=500 and cover 25 give h0 = 462.5.
  const double h0 = section.Sec_h - in.cover - 12.5;
  out.Sec_h0 = h0;

  double x_max = xi_b * h0;
  if (in.seismic_grade == 1) {
    x_max = std::min(0.25 * h0, xi_b * h0);
  } else if (in.seismic_grade == 2 || in.seismic_grade == 3) {
    x_max = std::min(0.35 * h0, xi_b * h0);
  }

  const double As1 = box_value(in.As1);
  const Bending bending{section, Es, fy, fcm, As1, h0};
  // Converts kN*m to N*mm, the unit of Mu.
  const double M_Nmm = 1000000.0 * M;

  // Capacity at the largest allowed depth.
  const Response at_max = bending.at(x_max);
  if (!std::isfinite(at_max.Mu) || !std::isfinite(at_max.As)) {
    out.numeric_failure = true;
    return out;
  }
  // The excess over Mu(x_max) is carried by extra compression steel on the lever arm h0 - a'. For
  // example, an excess of 50e6 N*mm with fy=360 and h0=462.5 needs 50e6/(360*425) ≈ 327 mm^2 more.
  // The tension steel balances the concrete force at x_max plus that compression steel.
  if (M_Nmm > at_max.Mu) {
    out.warning = beam_message(kMomentTooLargeMessage);
    const double As1_required =
        As1 + (M_Nmm - at_max.Mu) / (fy * (h0 - kCompressionBarDepth));
    out.As1_Text = whole_number_text(As1_required);
    const double As = fcm * at_max.Ac / fy + As1_required;
    out.As = As;
    // On seismic grades, a ratio above 2.5% of b*h0 is marked with a leading "*".
    if (seismic && As / (section.Sec_b * h0) > 0.025) {
      out.As_Text = "*" + whole_number_bare(As) + " mm^2";
    } else {
      out.As_Text = whole_number_text(As) + " mm^2";
    }
    out.X_Depth = x_max;
    out.numeric_failure = !std::isfinite(As) || !std::isfinite(As1_required);
    return out;
  }

  // Halve the depth bracket [0, x_max] until the moment balances within
  // 50000 N*mm, the bracket is below 1 mm or the depth is above the
  // compression bars (x < a', where the search stops without evaluating).
  double As = at_max.As;
  bool balance_nan = false;
  const design::BisectionResult search = design::capped_bisection(
      0.0, x_max,
      [&](double x) {
        // Depths below a' end the search without calling at(). The result then falls into the
        // lever-arm branch, because x < 2a'.
        if (x < kCompressionBarDepth) return design::Step::Accept;
        const Response r = bending.at(x);
        // As keeps the steel of the last evaluated depth, which becomes the result when the search
        // accepts.
        As = r.As;
        const double d = M_Nmm - r.Mu;
        if (d > 50000) return design::Step::Raise;
        if (d < -50000) return design::Step::Lower;
        balance_nan = !std::isfinite(d);  // a NaN balance is a failure, not a stop
        return design::Step::Accept;
      },
      {.max_passes = design::kMaxSearchPasses, .min_bracket = 1.0});
  // A capped search or a NaN balance yields only the failure flag, with no partial values.
  if (search.end == design::BisectionEnd::Capped || balance_nan) {
    out.numeric_failure = true;
    return out;
  }
  double x = search.x;

  // Compression zone no deeper than 2 a': lever arm h0 - a'.
  if (x <= 2 * kCompressionBarDepth) {
    As = M_Nmm / (fy * (h0 - kCompressionBarDepth));
    x = 2 * kCompressionBarDepth;
  }
  out.As = As;
  out.As_Text = whole_number_text(As) + " mm^2";
  out.As1_Text = as1_echo(in);
  out.X_Depth = x;
  out.numeric_failure = !std::isfinite(As) || !std::isfinite(x);
  return out;
}

}  // namespace kov::beam
