#include "beam/beam_shear_torsion.h"

#include <algorithm>
#include <cmath>

#include "beam/beam_materials.h"
#include "design/finite.h"
#include "platform/number_format.h"

namespace kov::beam {
namespace {

constexpr double kZeta = 1.0;
constexpr double kCoreInset = 50;  // core of each rectangle, mm smaller per side pair

// Torsional modulus of a flange of width bf and thickness hf on a web b
// (mm^3).  A flange thicker than 50 mm is first limited to b + 6 hf; bf is
// updated in place.
double flange_modulus(double& bf, double hf, double b) {
  double W = 0;
  if (hf > 50) {
    if (bf > b + 6 * hf) bf = b + 6 * hf;
    W = hf * hf * (bf - b) / 2;
  }
  if (bf - b < 100 || W <= 1) W = 0;
  return W;
}

// Torsion stirrup (one leg) and longitudinal bars of a flange carrying the
// torque share Tf (kN*m); -1 where none is needed.
void flange_torsion(double Tf, double bf, double hf, double W, double s, double ft, double fy,
                    double fyv, double& Avt, double& Ast) {
  if (Tf > 0) {
    const double bcor = bf - kCoreInset, hcor = hf - kCoreInset;
    Avt = s * (1e6 * Tf - 0.35 * ft * W) / (1.2 * std::sqrt(kZeta) * fyv * bcor * hcor);
    Ast = kZeta * fyv * Avt * 2 * (bcor + hcor) / (fy * s);
  } else {
    Avt = -1;
    Ast = -1;
  }
  if (Avt < 0) Avt = -1;
  if (Ast < 0) Ast = -1;
}

bool all_finite(const ShearTorsionValues& v) {
  return design::all_finite({v.Av, v.Avt, v.Ast, v.Avt1, v.Ast1, v.Avt2, v.Ast2});
}

}  // namespace

std::string section_limit_note(double tau, double fc) {
  return "  V/bho+T/Wt=" + Format(tau, "##0.00") + "> 0.25fc =" + Format(0.25 * fc, "##0.00");
}

ShearTorsionResult Beam_VT(const BeamInput& in, BeamSection& section) {
  ShearTorsionResult result;
  ShearTorsionValues& v = result.values;

  double V = std::fabs(in.V);
  const double T = std::fabs(in.T);
  const double c = in.cover;
  const double s = spacing_value(in);
  const double b = section.Sec_b, h = section.Sec_h;

  // Torsional section moduli (mm^3).
  const double Wtw = b <= h ? b * b * (3 * h - b) / 6 : h * h * (3 * b - h) / 6;
  const double Wtf1 = flange_modulus(section.Sec_bf, section.Sec_hf, b);
  const double Wtf2 = flange_modulus(section.Sec_bf1, section.Sec_hf1, b);
  const double Wt = Wtw + Wtf1 + Wtf2;

  const ConcreteValues concrete = concrete_of(in);
  float fc = concrete.fc;
  const float ft = concrete.ft;
  float fy = fy_value(in);
  float fyv = fyv_value(in);
  if (in.civil_defence) {
    fyv = civil_defence_steel(fyv);
    fy = civil_defence_steel(fy);
    fc = civil_defence_fc(fc);
  }

  // Torque shares (kN*m).
  const double Tw = T * Wtw / Wt;
  const double Tf1 = T * Wtf1 / Wt;
  const double Tf2 = T * Wtf2 / Wt;

  flange_torsion(Tf1, section.Sec_bf, section.Sec_hf, Wtf1, s, ft, fy, fyv, v.Avt1, v.Ast1);
  flange_torsion(Tf2, section.Sec_bf1, section.Sec_hf1, Wtf2, s, ft, fy, fyv, v.Avt2, v.Ast2);

  // Combined stress of the web (N/mm^2).
  const double h0 = h - c - 12;
  const double tau = 1000 * V / (b * h0) + 1e6 * Tw / Wtw;
  v.Note_Text = " ";
  if (tau > 0.25 * fc) v.Note_Text = section_limit_note(tau, fc);

  if (!(tau > 0.7 * ft)) {
    // Stirrups and torsion bars by detailing rules only.
    v.Av = v.Ast = v.Avt = -1;
    v.Rho_Vt = v.Rho_St = "0";
    result.numeric_failure = !std::isfinite(tau) || !all_finite(v);
    return result;
  }

  double beta_t;
  if (Tw < 1) {
    beta_t = 0.5;
  } else {
    beta_t = 1.5 / (1 + 1.5 * (1000 * V) * Wtw / (1e6 * Tw * b * h0));
  }
  beta_t = std::clamp(beta_t, 0.5, 1.0);

  // Web torsion.
  if (1e6 * Tw < 0.175 * ft * Wtw) {
    v.Avt = v.Ast = -1;
    v.Rho_Vt = v.Rho_St = "0";
  } else {
    const double bcor = b - kCoreInset, hcor = h - kCoreInset;
    v.Avt = s * (1e6 * Tw - 0.35 * beta_t * ft * Wtw) / (1.2 * std::sqrt(kZeta) * fyv * bcor * hcor);
    v.Ast = kZeta * fyv * v.Avt * 2 * (bcor + hcor) / (fy * s);
    const double r1 = 0.035 * (2 * beta_t - 1);
    v.Rho_Vt = r1 > 0 ? Format(r1, "0.000") : "0";
    const double r2 = 8 * (2 * beta_t - 1) * fc / fyv;
    v.Rho_St = r2 > 0 ? Format(r2, "0.00") : "0";
    if (v.Avt < 0) v.Avt = -1;
  }

  // Shear stirrups; the seismic reduction of V applies to this formula only.
  if (1000 * V <= 0.035 * fc * b * h0) {
    v.Av = -1;
  } else if (in.seismic_grade > 0) {
    V = 0.85 * V;
    v.Av = s * (1000 * V - 0.056 * (1.5 - beta_t) * fc * b * h0) / (1.25 * fyv * h0);
  } else {
    v.Av = s * (1000 * V - 0.07 * (1.5 - beta_t) * fc * b * h0) / (1.5 * fyv * h0);
  }
  if (v.Av < 0) v.Av = -1;

  result.numeric_failure = !std::isfinite(tau) || !std::isfinite(beta_t) || !all_finite(v);
  return result;
}

}  // namespace kov::beam
