/*
 * Computes the soil bearing value R at a footing base. R_fk turns the water depth into the mean
 * unit weights of the fill (ground to d1) and of the zone between d1 and the base d. corrected()
 * then adds the width and depth terms to fk and keeps R at least 1.1 fk. R_for_width reuses the
 * weights from the last R_fk call, and adjust_depths keeps the fill no deeper than the base.
 */
#include "foundation/footing_bearing_capacity.h"

#include <algorithm>

#include "platform/number_format.h"
#include "platform/number_parse.h"

namespace kov::foundation {
namespace {

constexpr double kDryWeight = 20;       // kN/m^3 above the water table
constexpr double kSubmergedWeight = 10;  // kN/m^3 below it
constexpr double kBuoyancy = 10;        // kN/m^3
constexpr double kThinZone = 0.01;      // m
constexpr double kReferenceWidth = 3;   // m
constexpr double kReferenceDepth = 0.5;  // m
constexpr double kLowerBound = 1.1;     // R >= 1.1 fk

double corrected(double fk, double eta_b, double eta_d, double w, const BearingValues& v) {
  double R = fk + eta_b * v.Gama_Base * (w - kReferenceWidth) + eta_d * v.Gama_Soil * (v.Depth_XZ - kReferenceDepth);
  if (R < kLowerBound * fk) R = kLowerBound * fk;
  return R;
}

double width(double l, double b) { return std::max(std::min(l, b), kReferenceWidth); }

}  // namespace

BearingValues R_fk(const BearingInput& in) {
  BearingValues v;
  // An elevation above the ground is clamped to 0, so dw is never negative.
  const double zw = std::min(in.zw, 0.0);
  const double dw = -zw;  // water table below the ground surface, m
  const double d1 = in.d1;
  const double d = in.d;

  // For example d1 = 0.5 with dw = 0.2 gives S = 10·0.3 + 20·0.2 = 7 and Gama_Fill = 14. With dw =
  // 3 it gives S = 10 and Gama_Fill = 20.
  const double S = dw < d1 ? kSubmergedWeight * (d1 - dw) + kDryWeight * dw : kDryWeight * d1;
  v.Gama_Fill = d1 > kThinZone ? S / d1 : 0;

  double T = 0;
  // The three tests cover the water at or above d1, between d1 and d, and below d; exactly one of
  // them sets T.
  if (dw <= d1) T = kSubmergedWeight * (d - d1);
  if (dw > d1 && dw <= d) T = kDryWeight * (dw - d1) + kSubmergedWeight * (d - dw);
  if (dw > d) T = kDryWeight * (d - d1);

  v.Gama_Base = dw > d ? in.gamma1 : in.gamma1 - kBuoyancy;
  v.Gama_Soil = d - d1 > kThinZone ? T / (d - d1) : 0;
  v.Depth_XZ = std::max(d - d1, kReferenceDepth);
  v.R = corrected(in.fk, in.eta_b, in.eta_d, width(in.l, in.b), v);
  return v;
}

double R_for_width(double fk, double eta_b, double eta_d, double l, double b, const BearingValues& last) {
  return corrected(fk, eta_b, eta_d, width(l, b), last);
}

std::string R_text(double R) { return Format(R, "##0.0"); }

bool adjust_depths(DepthTexts& texts, bool edited_d) {
  // Compares leading numbers; equal depths, or a text that makes the comparison false, leave both
  // boxes alone.
  if (!(leading_number(texts.d) < leading_number(texts.d1))) return false;
  if (edited_d) {
    texts.d1 = texts.d;
  } else {
    texts.d = texts.d1;
  }
  return true;
}

}  // namespace kov::foundation
