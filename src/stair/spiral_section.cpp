/*
 * Reads the materials from the window's lists and cover box and designs slab sections for the
 * report. TB_strength and TB_TV take a SpiralMaterials and return text, areas and a finite flag
 * computed from their intermediate values. Mmax is plain arithmetic on a span.
 */
#include "stair/spiral_section.h"

#include <cmath>

#include "design/capped_bisection.h"
#include "platform/number_format.h"

namespace kov::stair {
namespace {

constexpr float kEs = 200000;     // steel modulus (N/mm^2)
constexpr float kEcu = 0.0033f;   // ultimate concrete strain
// This tolerance is 50000 N*mm, that is 0.05 kN*m.
constexpr float kTolerance = 50000;  // N*mm either way
constexpr const char* kCrLf = "\r\n";

float list_value(std::string_view text) { return static_cast<float>(spiral_box_value(std::string(text))); }

bool finite(std::initializer_list<float> values) {
  for (float v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

}  // namespace

SpiralMaterials spiral_materials(const SpiralInput& in) {
  SpiralMaterials m;
  m.concrete = Concrete_Strength(concrete_grade_number(15, in.fc_position));
  m.fy = list_value(kSpiralFyItems[static_cast<std::size_t>(in.fy_position)]);
  m.fyv = list_value(kSpiralFyvItems[static_cast<std::size_t>(in.fyv_position)]);
  m.c = static_cast<float>(spiral_box_value(in.TB_c));
  return m;
}

StrengthResult TB_strength(const SpiralMaterials& m, double b_mm, float h0, float Ms) {
  StrengthResult r;
  const float fy = m.fy;
  const float fcm = m.concrete.fcm;
  const float b = static_cast<float>(b_mm);
  // Limit depth ratio. For example, with fy = 310: 310/200000 = 0.00155, plus 0.0033 gives
  // 0.00485, and 0.00264/0.00485 ≈ 0.544.
  const float xi_b = 0.00264f / (fy / kEs + kEcu);
  const float demand = 1e6f * std::fabs(Ms);  // N*mm

  // Steel stress from strain compatibility. For example, at x = 0.5 h0: 660 × 0.375/0.625 = 396
  // N/mm^2.
  auto sigma = [h0](float x) { return kEs * kEcu * (h0 - 1.25f * x) / (1.25f * x); };
  // Capacity at x = 0.7 h0, the stress not limited.
  {
    const float x = 0.7f * h0;
    const float s = sigma(x);
    const float As = fcm * b * x / s;
    const float Mu = h0 * s * As - fcm * b * x * x / 2;
    // When even x = 0.7 h0 cannot carry the demand, As stays 0 and the text asks for a deeper
    // section.
    if (demand > Mu) {
      r.Area = "As=*****,h太小!";
      r.too_small = true;
      r.finite = finite({s, As, Mu});
      return r;
    }
  }
  // Bisection on x in single precision.  It ends when the resisting moment
  // is within the tolerance of the demand, when x no longer moves (near
  // 1e12 N*mm one single-precision step of Mu exceeds the tolerance), or
  // after the common cap of halvings, keeping the last pass's values.
  float x = 0, As = 0;
  design::capped_bisection(
      0.0, static_cast<double>(0.7f * h0),
      [&](double trial) {
        x = static_cast<float>(trial);
        float s = sigma(x);
        // The steel stress is capped at fy.
        if (s > fy) s = fy;
        As = fcm * b * x / s;
        const float Mu = h0 * s * As - fcm * b * x * x / 2;
        const float d = demand - Mu;
        // A demand above the resisting moment makes the search raise x.
        if (d > kTolerance) return design::Step::Raise;
        if (d < -kTolerance) return design::Step::Lower;
        return design::Step::Accept;
      },
      {}, [](double v) { return static_cast<double>(static_cast<float>(v)); });
  // Below 0.5 kN*m the area is reported as 0, but x keeps its search value.
  if (std::fabs(Ms) < 0.5f) As = 0;
  r.As = As;
  r.x = x;
  r.finite = finite({As, x});
  r.Area = "  As=" + whole_number_text(As) + " mm^2";
  if (x > xi_b * h0) r.Area += ", 截面超筋！";
  return r;
}

ShearTorsionResult TB_TV(const SpiralMaterials& m, double b_mm, double h_mm, float T, float V) {
  ShearTorsionResult r;
  const float b = static_cast<float>(b_mm);
  const float h = static_cast<float>(h_mm);
  const float bcor = b - 50;
  const float hcor = h - 50;
  const float c = m.c;
  const float fyv = m.fyv;
  const float fy = m.fy;
  // Plastic torsion modulus, with the smaller side squared. For example, 200 × 400 gives 40000 ×
  // 1000/6 ≈ 6.67e6 mm^3.
  const float Wt = b <= h ? b * b * (3 * h - b) / 6 : h * h * (3 * b - h) / 6;
  const float fc = m.concrete.fc;
  const float ft = m.concrete.ft;
  const float h0 = h - c - 12;
  const float tau = 1000 * V / (b * h0) + 1e6f * T / Wt;
  if (tau > 0.25f * fc) {
    r.check_line = "  V/bho+T/Wt=" + Format(tau, "##0.00") + "> 0.25fc =" + Format(0.25f * fc, "##0.00") + kCrLf;
  }
  r.finite = finite({Wt, h0, tau});
  // At a nominal stress of 0.7 ft or less, all three areas stay 0.
  if (tau <= 0.7f * ft) return r;

  float beta_t = 0.5f;
  // A torsion below 0.1 keeps beta_t at 0.5. The value is then clamped to the range 0.5 to 1.
  if (!(T < 0.1)) beta_t = 1.5f / (1 + 1.5f * (1000 * V) * Wt / ((1e6f * T) * b * h0));
  if (beta_t < 0.5f) beta_t = 0.5f;
  if (beta_t > 1.0f) beta_t = 1.0f;

  // A small torsion needs no torsion steel.
  if (T > 0.1 && 1e6f * T < 0.175f * ft * Wt) {
    r.Asvt = 0;
    r.Ast = 0;
  } else {
    r.Asvt = (1e6f * T - 0.35f * beta_t * ft * Wt) / (1.2f * std::sqrt(1.2f) * fyv * bcor * hcor);
    if (r.Asvt < 0) r.Asvt = 0;
    r.Ast = 1.2f * fyv * r.Asvt * 2 * (bcor + hcor) / fy;
  }
  if (1000 * V <= 0.035f * fc * b * h0) {
    r.Asv = 0;
  } else {
    r.Asv = (1000 * V - 0.07f * (1.5f - beta_t) * fc * b * h0) / (1.25f * fyv * h0);
    if (r.Asv < 0) r.Asv = 0;
  }
  r.finite = r.finite && finite({beta_t, r.Asv, r.Asvt, r.Ast});
  return r;
}

float Mmax(float m1, float M2, float l, float Q) {
  // R is the left reaction and x0 the point of zero shear. For example, m1 = M2 = 0, l = 4 and Q =
  // 10 give R = 20, x0 = 2 and M3 = 40 - 20 = 20.
  const float R = ((M2 - m1) + Q * l * l / 2) / l;
  const float x0 = R / Q;
  float M3 = R * x0 - M2 - Q * x0 * x0 / 2;
  if (x0 <= 0 || x0 >= l) M3 = 0;
  return M3;
}

}  // namespace kov::stair
