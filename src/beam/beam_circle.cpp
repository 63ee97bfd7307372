/*
 * Designs a circular section. The bars stand on a circle of radius rs, sampled at 100 positions on
 * each half, and the routine finds the neutral-axis depth at which the resisting moment about the
 * centre meets the design moment. Circle::at sums the stresses of the upper-half bars (area As1)
 * and the lower-half bars, adds the force and moment of the concrete segment, and solves the lower
 * steel from force equilibrium. Beam_As evaluates the neutral axis at the centre first, then
 * bisects its angle, and finally runs circle_shear_torsion with the same factored steel strengths.
 * The concrete strengths used for shear and torsion are unfactored.
 */
#include "beam/beam_circle.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "beam/beam_materials.h"
#include "beam/beam_section.h"
#include "design/capped_bisection.h"
#include "platform/number_format.h"

namespace kov::beam {
namespace {

constexpr double kPi = kCirclePi;
constexpr double kEs = 200000;
constexpr double kUltimateStrain = 0.0033;
constexpr int kSamples = 100;
constexpr double kZeta = 1.2;

struct Response {
  double As = 0;     // lower-half steel (mm^2)
  double Mu = 0;     // resisting moment about the centre (N*mm)
  double alpha = 0;  // half-angle of the compressed segment (rad)
  double Ac = 0;     // segment area (mm^2)
  double Mc = 0;     // concrete moment about the centre (N*mm)
  double f = 0;      // -sum sigma / 100 over the upper half
  double m = 0;      // -sum(rs sin(theta) sigma) / 100 over the upper half
};

struct Circle {
  double r, rs, A, fy, fcm, As1;
  std::array<double, kSamples> sin_theta{};

  Circle(double r_, double rs_, double A_, double fy_, double fcm_, double As1_)
      : r(r_), rs(rs_), A(A_), fy(fy_), fcm(fcm_), As1(As1_) {
    // Sample angles are the midpoints of 100 equal steps over a quarter turn, from 0.45 to 89.55
    // degrees. Bars at r - rs sin and r + rs sin then cover the upper and lower halves.
    for (int i = 1; i <= kSamples; ++i) sin_theta[i - 1] = std::sin((i - 0.5) * kPi / 200);
  }

  double stress(double y, double xn) const {
    // y is measured down from the compressed top, and tension is positive. For example, xn=300 and
    // y=500 give 0.0033*200000*200/300 = 440, which is then clamped to ±fy.
    const double sigma = kUltimateStrain * kEs * (y - xn) / xn;
    return std::clamp(sigma, -fy, fy);
  }

  Response at(double xn) const {
    Response out;
    double upper_sum = 0, upper_moment = 0, lower_sum = 0, lower_moment = 0;
    for (double st : sin_theta) {
      const double arm = rs * st;
      const double su = stress(r - arm, xn);
      upper_sum += su;
      upper_moment += arm * su;
      const double sl = stress(r + arm, xn);
      lower_sum += sl;
      lower_moment += arm * sl;
    }
    // Upper-half sums are sign-flipped to compressive force and moment. f and m are the same
    // quantities per unit As1.
    const double Fu = -As1 * upper_sum / kSamples;
    const double Mu_upper = -As1 * upper_moment / kSamples;
    out.f = -upper_sum / kSamples;
    out.m = -upper_moment / kSamples;

    const double x = 0.8 * xn;
    // The half-angle of the compressed segment of depth x comes from the chord half-length and the
    // chord's distance r - x from the centre.
    out.alpha = std::atan(std::sqrt(r * r - (r - x) * (r - x)) / (r - x));
    // Segment area r^2(2α - sin 2α)/2. At α = π/2 it is πr^2/2, a half circle.
    out.Ac = r * r * (2 * out.alpha - std::sin(2 * out.alpha)) / 2;
    const double sin_a = std::sin(out.alpha);
    out.Mc = 0.6667 * fcm * A * r * sin_a * sin_a * sin_a / kPi;

    const double T1 = lower_sum / kSamples;
    const double T2 = lower_moment / kSamples;
    // As balances the compressive forces; Mu sums all moments about the centre.
    out.As = (Fu + fcm * out.Ac) / T1;
    out.Mu = Mu_upper + out.Mc + out.As * T2;
    return out;
  }
};

// Shear and torsion of the circle (step after the bending design).
ShearTorsionValues circle_shear_torsion(const BeamInput& in, double V, double T, double r,
                                        double rs, double A, double s, float fy, float fyv,
                                        bool& finite) {
  ShearTorsionValues v;
  const ConcreteValues concrete = concrete_of(in);  // no civil-defence factor here
  const double fc = concrete.fc, ft = concrete.ft;
  const double Wt = kPi * r * r * r / 2;

  // Combined shear stress in N/mm^2: V over the area plus T over Wt = πr^3/2. For example, T=10
  // kN*m and r=300 give 1e7/42.4e6 ≈ 0.24.
  const double tau = 1000 * V / A + 1e6 * T / Wt;
  v.Note_Text = " ";
  if (tau > 0.25 * fc) v.Note_Text = section_limit_note(tau, fc);
  // Written as !(>) so that a NaN stress also takes the no-steel path. A value of -1 marks steel
  // that is not needed.
  if (!(tau > 0.7 * ft)) {
    v.Av = v.Ast = v.Avt = -1;
    v.Rho_Vt = v.Rho_St = "0";
    finite = std::isfinite(tau);
    return v;
  }

  double beta_t = T < 1 ? 0.5 : 1.5 / (1 + 1.5 * (1000 * V) * Wt / ((1e6 * T) * A));
  beta_t = std::clamp(beta_t, 0.5, 1.0);

  // If T is above 0.1 kN*m but below the torsion threshold, no torsion steel is computed.
  if (1e6 * T < 0.175 * ft * Wt && T > 0.1) {
    v.Avt = v.Ast = -1;
    v.Rho_Vt = v.Rho_St = "0";
  } else {
    v.Avt = s * (1e6 * T - 0.35 * beta_t * ft * Wt) / (1.2 * std::sqrt(kZeta) * fyv * kPi * rs * rs);
    v.Ast = 2 * kPi * rs * std::sqrt(kZeta) * fyv * v.Avt / (fy * s);
    const double kvt = 0.035 * (2 * beta_t - 1);
    v.Rho_Vt = kvt > 0 ? Format(kvt, "0.000") : "0";
    const double kst = 8 * (2 * beta_t - 1) * fc / fyv;
    v.Rho_St = kst > 0 ? Format(kst, "0.00") : "0";
  }
  // A negative torsion result is marked -1 on Avt only.
  if (v.Avt < 0 || v.Ast < 0) v.Avt = -1;

  if (1000 * V <= 0.035 * fc * A) {
    v.Av = -1;
  } else if (in.seismic_grade > 0) {
    v.Av = s * (1000 * V - 0.056 * (1.5 - beta_t) * fc * A) / ((r + rs) * fyv);
  } else {
    v.Av = s * (1000 * V - 0.07 * (1.5 - beta_t) * fc * A) / ((r + rs) * 1.25 * fyv);
  }
  // Shear steel that comes out negative, including the branch that skips it, is marked -1.
  if (v.Av < 0) v.Av = -1;
  finite = std::isfinite(tau) && std::isfinite(beta_t) && std::isfinite(v.Av) &&
           std::isfinite(v.Avt) && std::isfinite(v.Ast);
  return v;
}

}  // namespace

CircleResult Beam_As(const BeamInput& in) {
  CircleResult out;

  // Loads; seismic grades design 0.75 M and 0.85 V.
  const double T = in.T;
  double M = std::fabs(in.M);
  double V = std::fabs(in.V);
  // The factors apply to the magnitudes of M and V; T is left signed and unfactored.
  if (in.seismic_grade > 0) {
    M = 0.75 * M;
    V = 0.85 * V;
  }

  // Materials.
  float fcm = concrete_of(in).fcm;
  float fy = fy_value(in);
  float fyv = fyv_value(in);
  if (in.civil_defence) {
    fcm = civil_defence_fcm(fcm);
    fy = civil_defence_steel(fy);
    fyv = civil_defence_steel(fyv);
  }

  // Geometry.
  const double s = spacing_value(in);
  const double d = b_value(in, kWeb);
  const double r = d / 2;
  // For example, d=600 and cover 25 give r=300 and rs=262.5.
  const double rs = d / 2 - in.cover - 12.5;
  const double A = kPi * r * r;
  out.Sec_A = A;

  const double As1 = box_value(in.As1);
  const Circle circle(r, rs, A, fy, fcm, As1);
  const double M_Nmm = 1000000.0 * M;

  // Neutral axis at the centre: the two halves mirror each other.
  const Response centre = circle.at(r);
  if (!std::isfinite(centre.Mu) || !std::isfinite(centre.As)) {
    out.numeric_failure = true;
    return out;
  }
  if (M_Nmm > centre.Mu) {
    out.warning = beam_message(kCircleMomentTooLargeMessage);
    // The excess is shared by extra steel in both halves. Each unit adds m from the upper half and
    // the same amount from the mirrored lower half, hence 2 m.
    const double As1_required = As1 + (M_Nmm - centre.Mu) / (2 * centre.m);
    out.As1_Text = whole_number_bare(As1_required);
    out.As = As1_required + fcm * centre.Ac / centre.f;
    out.As_Text = whole_number_text(out.As) + " mm^2";
    out.X_Depth = 0.8 * r;
  } else {
    // Halve the angle of the neutral axis between the top bar and the centre
    // until the balance is within 1 N*mm or the bracket below 0.0001 rad.
    Response last;
    bool balance_nan = false;
    const design::BisectionResult search = design::capped_bisection(
        0.0, kPi / 2,
        [&](double phi) {
          // φ=0 puts the neutral axis at the top bar, r - rs; φ=π/2 puts it at the centre, r.
          last = circle.at(r - rs * std::cos(phi));
          const double balance = M_Nmm - last.Mu;
          if (balance > 1) return design::Step::Raise;
          if (balance < -1) return design::Step::Lower;
          balance_nan = !std::isfinite(balance);
          return design::Step::Accept;
        },
        {.max_passes = design::kMaxSearchPasses, .min_bracket = 0.0001});
    // Zero passes would leave last unset, so it is treated as a failure.
    if (search.end == design::BisectionEnd::Capped || balance_nan || search.passes == 0) {
      out.numeric_failure = true;
      return out;
    }
    out.As = last.As;
    out.As_Text = whole_number_text(last.As) + " mm^2";
    // The depth is taken from the segment half-angle of the last evaluation.
    out.X_Depth = r - rs * std::cos(last.alpha);
    out.As1_Text = as1_echo(in);
  }

  bool finite = true;
  // The shear routine sets finite on each of its return paths.
  out.shear_torsion = circle_shear_torsion(in, V, T, r, rs, A, s, fy, fyv, finite);
  out.numeric_failure = !finite || !std::isfinite(out.As) || !std::isfinite(out.X_Depth);
  return out;
}

}  // namespace kov::beam
