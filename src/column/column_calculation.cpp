/*
 * Carries one column calculation from the window's texts to a report through a fixed order of
 * checks. refused() puts the first failing message on the outcome and returns it, so no later step
 * runs. The forces are then factored, checked against the section and, in compression, magnified
 * by magnify(). Rectangular and flanged sections go to design_directions, and round ones go to
 * Colum_As1 or colum_As2. Values gathered in out.values feed Rresult, which is reached only when
 * every step has passed.
 */
#include "column/column_calculation.h"

#include <cmath>
#include <optional>
#include <vector>

#include "column/column_box_rules.h"
#include "column/column_directions.h"
#include "column/column_materials.h"
#include "column/column_messages.h"
#include "column/column_report.h"
#include "column/column_round.h"
#include "design/finite.h"
#include "design/slenderness_limit.h"
#include "platform/number_format.h"

namespace kov::column {
namespace {

// Fit limits used by shape_refusal: the least side or diameter, the least outer ring diameter, and
// how far a flange must reach past the web.
constexpr double kMinimumSide = 200;        // mm
constexpr double kMinimumRingOuter = 300;   // mm
constexpr double kFlangeMargin = 50;        // mm

// Records m as the outcome's refusal and hands the outcome back, so each failing check ends with a
// single return.
ColumnOutcome refused(ColumnOutcome out, design::Message m) {
  out.refuse(std::move(m));
  return out;
}

ColumnOutcome data_error(ColumnOutcome out) { return refused(std::move(out), column_message(kDataErrorMessage)); }

// The first box the calculation reads whose text its rule refuses.
std::optional<design::Message> box_refusal(const ColumnInput& in) {
  // Each check looks up its rule by name, so a misspelt name throws std::logic_error from
  // column_rule instead of skipping the box.
  auto check = [](std::string_view name, const std::string& text) {
    return design::refusal_of(column_rule(name), text);
  };
  // Flange boxes are checked only when has_flange is true, and the depth box is not checked for a
  // circle. Boxes the shape does not use therefore never refuse, and the order below is the order
  // in which refusals are reported.
  const bool flange = has_flange(in.shape);
  std::optional<design::Message> m;
  if ((m = check("Colum_b", in.b[kWeb]))) return m;
  if (flange && (m = check("Colum_b", in.b[kFlange]))) return m;
  if (in.shape != ColumnShape::Circle && (m = check("Colum_h", in.h[kWeb]))) return m;
  if (flange && (m = check("Colum_h", in.h[kFlange]))) return m;
  for (auto [name, text] : {std::pair<std::string_view, const std::string&>{"Colum_L", in.L},
                            {"Colum_N", in.N},
                            {"Colum_Mx", in.Mx},
                            {"Colum_My", in.My},
                            {"Colum_Vx", in.Vx},
                            {"Colum_Vy", in.Vy}}) {
    if ((m = check(name, text))) return m;
  }
  // The given compression steel is checked only where design_directions reads it, which is
  // asymmetric steel of a non-round section.
  if (!in.symmetric && !is_round(in.shape)) {
    if ((m = check("Colum_Asx", in.Asx))) return m;
    if ((m = check("Colum_Asy", in.Asy))) return m;
  }
  return check("Colum_c", in.cover);
}

// The shape's refusal, or none; A receives the gross area of a section that fits.
std::optional<const char*> shape_refusal(ColumnShape shape, double b, double h, double bf, double hf, double a_s,
                                         double& A) {
  switch (shape) {
    case ColumnShape::Rectangle:
      if (b < kMinimumSide || h < kMinimumSide) return kRectangleShortSideMessage;
      A = b * h;
      break;
    case ColumnShape::Circle:
      if (b < kMinimumSide) return kCircleDiameterMessage;
      A = kPi * b * b / 4;
      break;
    case ColumnShape::Ring:
      // h is the inner diameter, so the wall must be at least a_s thick; with b=500 and a_s=40, h
      // may be at most 420.
      if (h > b - 2 * a_s) return kRingDiametersMessage;
      if (b < kMinimumRingOuter) return kRingOuterDiameterMessage;
      A = kPi * (b * b - h * h) / 4;
      break;
    case ColumnShape::ISection:
      if (h < 2 * hf + kFlangeMargin || bf < b + kFlangeMargin) return kIFlangeMessage;
      if (bf < kMinimumSide || h < kMinimumSide) return kIShortSideMessage;
      A = b * h + 2 * hf * (bf - b);
      break;
    case ColumnShape::TSection:
      if (h < hf + kFlangeMargin || bf < b + kFlangeMargin) return kTFlangeMessage;
      if (bf < kMinimumSide || h < kMinimumSide) return kTShortSideMessage;
      A = b * h + hf * (bf - b);
      break;
    case ColumnShape::LSection:
      if (h < hf + kFlangeMargin || bf < b + kFlangeMargin) return kLFlangeMessage;
      if (bf < kMinimumSide || h < kMinimumSide) return kLShortSideMessage;
      A = b * h + hf * (bf - b);
      break;
  }
  return std::nullopt;
}

double sign_of(double v) { return v < 0 ? -1 : 1; }

// The first depth of a compressed section whose l0/depth is past the limit of
// the moment magnifier, as the refusal names it: the Y direction (depth h)
// before the X direction (the overall width b, or bf of a flanged section);
// the diameter d, or the outer diameter d1, of a round section.
std::optional<design::Message> slenderness_refusal(ColumnShape shape, double l0, double b, double h, double bf) {
  struct Depth {
    const char* symbol;
    double value;
  };
  std::vector<Depth> depths;
  switch (shape) {
    case ColumnShape::Rectangle:
      depths = {{"l0/h", h}, {"l0/b", b}};
      break;
    case ColumnShape::Circle:
      depths = {{"l0/d", b}};
      break;
    case ColumnShape::Ring:
      depths = {{"l0/d1", b}};
      break;
    case ColumnShape::ISection:
    case ColumnShape::TSection:
    case ColumnShape::LSection:
      depths = {{"l0/h", h}, {"l0/bf", bf}};
      break;
  }
  // Depths are tried in order and the first one past 230/3 is named. A rectangle with b=300, h=500
  // and l0=30000 passes l0/h=60 but is refused on l0/b=100.
  for (const Depth& d : depths) {
    const double ratio = l0 / d.value;
    if (design::too_slender_to_magnify(ratio)) return column_message(slenderness_message(d.symbol, ratio));
  }
  return std::nullopt;
}

// Eccentricities and magnified moment of one direction in compression.
struct Eccentricity {
  double e0 = 0, ea = 0, Md = 0, EI = 0;
};

// Called only with N > 0; M in kN*m and N in kN give e0 in mm. Example: M=200, N=1000, depth 500,
// h0=460, l0=6000, fc=14.3, A=150000 give e0=200 and ea=0. Both zetas cap at 1, so eta = 1 +
// 144*460/(1400*200) = 1.237, Md = 247.3 and EI = 0.538.
Eccentricity magnify(double M, double N, double depth, double h0, double l0, double fc, double A) {
  Eccentricity e;
  e.e0 = 1000 * std::fabs(M) / N;
  e.ea = std::max(0.12 * (0.3 * h0 - e.e0), 0.0);
  const double ei = e.e0 + e.ea;
  const double zeta1 = std::min(0.5 * fc * A / (1000 * N), 1.0);
  const double zeta2 = std::min(1.15 - 0.01 * l0 / depth, 1.0);
  const double eta = 1 + (l0 / depth) * (l0 / depth) * zeta1 * zeta2 * h0 / (1400 * ei);
  e.Md = eta * ei * N / 1000;
  if (M < 0) e.Md = -e.Md;
  // A zero ratio keeps this direction out of design_directions' biaxial check, which needs |EI| >
  // 0.05.
  e.EI = e.e0 / h0 < 0.03 ? 0 : 1000 * e.Md / (h0 * N);
  return e;
}

}  // namespace

ColumnOutcome calculate_column(const ColumnInput& in) {
  ColumnOutcome out;
  out.symmetric = in.symmetric;
  if (!column_lists_valid(in)) return data_error(std::move(out));
  if (auto m = box_refusal(in)) return refused(std::move(out), *m);

  // L is typed in metres, while l0 is in mm like the section sizes.
  const double l0 = box_value(in.L) * 1000;
  const ColumnMaterials mat = column_materials(in);
  const double a_s = mat.a_s;
  const double fc = mat.fc;
  double Vx = box_value(in.Vx);
  double Vy = box_value(in.Vy);
  double N = -box_value(in.N);
  double Mx = box_value(in.Mx);
  double My = box_value(in.My);

  const double b = box_value(in.b[kWeb]);
  const double h = box_value(in.h[kWeb]);
  const double bf = box_value(in.b[kFlange]);
  const double hf = box_value(in.h[kFlange]);
  double A = 0;
  if (auto text = shape_refusal(in.shape, b, h, bf, hf, a_s, A)) {
    return refused(std::move(out), column_message(*text));
  }

  // Keeps N away from 0 before the divisions below; for example, a typed 0.5 kN tension becomes 1
  // kN compression.
  if (std::fabs(N) < 1) N = 1;

  ColumnValues& v = out.values;
  // Without a seismic grade both factors keep their default of 1. With fc=14.3 and A=150000,
  // compression up to 321.75 kN gets 0.75 and anything above it gets 0.80.
  if (in.seismic_grade != 0) {
    v.gamma_RE_v = 0.85;
    if (N > 0) {
      v.gamma_RE = 1000 * N <= 0.15 * fc * A ? 0.75 : 0.80;
    } else {
      v.gamma_RE = 0.85;
    }
  }
  N *= v.gamma_RE;
  Mx *= v.gamma_RE;
  My *= v.gamma_RE;
  Vx *= v.gamma_RE_v;
  Vy *= v.gamma_RE_v;
  v.Colum_Ac = A;
  v.N = N;

  // Sections too small for the axial force.
  const double ratio = 1000 * N / (v.gamma_RE * fc * A);
  if (N > 0 && ratio > 1.2) {
    return refused(std::move(out), column_message(("N/fcAc=" + Format(ratio, "##0.00") + ">1.2,请重新选择截面!")));
  }
  const double tension_ratio = 1000 * std::fabs(N) / (v.gamma_RE * fc * A);
  // With fy=360 and fc=14.3 the tension limit is 1.26.
  const double tension_limit = 0.05 * static_cast<double>(mat.fy) / fc;
  if (N < 0 && tension_ratio > tension_limit) {
    return refused(std::move(out),
                   column_message(("N/fcAc=" + Format(tension_ratio, "##0.00") + ">0.05fy/fc=" +
                                   Format(tension_limit, "##0.00") + ",请重新输入截面")
                                      ));
  }

  // A compressed member too slender for the moment magnifier.
  if (N > 0) {
    if (auto m = slenderness_refusal(in.shape, l0, b, h, bf)) return refused(std::move(out), std::move(*m));
  }

  if (!is_round(in.shape)) {
    // The X width is b for a rectangle and the overall flange width bf for I, T and L. h0 and b0
    // each sit a_s inside their face.
    const double width = in.shape == ColumnShape::Rectangle ? b : bf;
    const double h0 = h - a_s;
    const double b0 = width - a_s;
    // In tension, Mx=100 and My=50 give Mdy = sqrt(10000+5000) = 122.5 and Mdx = sqrt(2500+5000) =
    // 86.6. In compression both values are replaced by the magnified moments.
    v.Mdy = sign_of(Mx) * std::sqrt(Mx * Mx + std::fabs(Mx * My));
    v.Mdx = sign_of(My) * std::sqrt(My * My + std::fabs(Mx * My));
    if (N > 0) {
      const Eccentricity ey = magnify(Mx, N, h, h0, l0, fc, A);
      const Eccentricity ex = magnify(My, N, width, b0, l0, fc, A);
      v.e0y = ey.e0;
      v.eay = ey.ea;
      v.Mdy = ey.Md;
      v.EIy = ey.EI;
      v.e0x = ex.e0;
      v.eax = ex.ea;
      v.Mdx = ex.Md;
      v.EIx = ex.EI;
    }
    if (!design::all_finite({v.Mdy, v.Mdx, v.EIy, v.EIx, v.e0y, v.e0x, v.eay, v.eax})) {
      return data_error(std::move(out));
    }
    DirectionForces f;
    f.A = A;
    f.N = N;
    f.Mdy = v.Mdy;
    f.Mdx = v.Mdx;
    f.Vy = Vy;
    f.Vx = Vx;
    f.e0y = v.e0y;
    f.eay = v.eay;
    f.e0x = v.e0x;
    f.eax = v.eax;
    f.EIy = v.EIy;
    f.EIx = v.EIx;
    DirectionSteel steel = design_directions({in.shape, b, h, bf, hf}, f, in.symmetric, box_value(in.Asx),
                                             box_value(in.Asy), mat);
    out.symmetric = steel.symmetric;
    // Warnings stay on the outcome even when a numeric failure then ends the calculation.
    for (auto& m : steel.messages) out.warn(std::move(m));
    if (steel.numeric_failure) return data_error(std::move(out));
    v.Asx1 = steel.Asx1;
    v.Asx2 = steel.Asx2;
    v.Asy1 = steel.Asy1;
    v.Asy2 = steel.Asy2;
    v.Asvx = std::move(steel.Asvx);
    v.Asvy = std::move(steel.Asvy);
    v.enlargements = steel.enlargements;
  } else {
    // A round section is designed once with the resultants (Mx=30 and My=40 give M=50), and only
    // the Y fields record its eccentricities.
    double M = std::sqrt(Mx * Mx + My * My);
    const double V = std::sqrt(Vx * Vx + Vy * Vy);
    if (N > 0) {
      const double D = b;  // d, or the outer diameter d1
      const Eccentricity e = magnify(M, N, D, D - a_s, l0, fc, A);
      v.e0y = e.e0;
      v.eay = e.ea;
      M = e.Md;
    }
    v.Mdy = M;
    if (!std::isfinite(M)) return data_error(std::move(out));
    RoundDesign d;
    if (in.shape == ColumnShape::Circle) {
      d = Colum_As1(b, M, N, V, mat);
    } else {
      double d2 = h;
      // An inner diameter under half the outer is designed as half the outer, while Colum_Ac keeps
      // the typed area; for example, b=600 and h=200 are designed with 300.
      if (d2 / b < 0.5) {
        out.warn(column_message(kRingRatioMessage));
        d2 = 0.5 * b;
      }
      d = colum_As2(b, d2, N, M, V, mat);
    }
    if (d.numeric_failure) return data_error(std::move(out));
    v.Asx1 = d.As;
    v.Asvx = std::move(d.stirrups.text);
  }

  out.Member_Code = member_code(in.code);
  out.accept(Rresult(in, v));
  return out;
}

}  // namespace kov::column
