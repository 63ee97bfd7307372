/*
 * Works out a stair's material strengths from its list choices and civil-defence load, then sizes
 * the slab reinforcement per metre width for one bending moment. stair_materials reads fy from the
 * chosen steel item and fc and fcm from the concrete grade, and multiplies all three when qc is
 * above 5 kN/m^2. TB_strength takes those values and first checks the capacity at the largest
 * allowed compression block. It then bisects for the block depth x whose capacity meets the
 * moment, and builds the area text with an equivalent area in the other bar grade and any
 * over-reinforced mark.
 */
#include "stair/louti_strength.h"

#include <cmath>

#include "design/capped_bisection.h"
#include "design/concrete_strength.h"
#include "design/finite.h"
#include "platform/number_format.h"
#include "stair/slab_stair_input.h"

namespace kov::stair::louti {
namespace {

constexpr double kEs = 200000;       // N/mm^2
constexpr double kEcu = 0.0033;      // ultimate concrete strain
constexpr double kLargestBlock = 0.78;  // x / h0 of the capacity check and the search's upper bound
constexpr double kTolerance = 50000; // N*mm
constexpr double kCivilDefenceLoad = 5;  // kN/m^2, strictly above
constexpr float kPlainBarsBelow = 215;   // N/mm^2

// Equivalent areas in the other bar grade (mm^2).
constexpr double kGradeIIfrom210 = 210.0 / 310.0;
constexpr double kGradeIIfrom210Defence = 1.5 * 210.0 / 418.5;
constexpr double kTurnToGradeIBelow = 450;  // mm^2, grades II and III
constexpr double kTurnToGradeIIAbove = 700; // mm^2, grade I

// Steel stress from strain compatibility, with the neutral axis at 1.25 x: for h0 = 100 and x = 40
// it is 200000 x 0.0033 x (100 - 50) / 50 = 660 N/mm^2; it grows without bound as x approaches 0.
double sigma_s(double h0, double x) { return kEs * kEcu * (h0 - 1.25 * x) / (1.25 * x); }

}  // namespace

StairMaterials stair_materials(std::int16_t fy_position, std::int16_t fc_position, double qc) {
  StairMaterials m;
  m.fy_position = fy_position;
  m.fy_plain = static_cast<float>(slab_stair_box_value(std::string(kStairFyItems[static_cast<std::size_t>(fy_position)])));
  m.fy = m.fy_plain;
  const ConcreteValues c = Concrete_Strength(concrete_grade_number(15, fc_position));
  m.fc = c.fc;
  m.fcm = c.fcm;
  m.civil_defence = qc > kCivilDefenceLoad;
  if (m.civil_defence) {
    // The stair's own threshold: below 215 N/mm^2 the bars are plain.
    m.fy = static_cast<float>(static_cast<double>(m.fy) * (m.fy < kPlainBarsBelow ? 1.5 : 1.35));
    m.fc = static_cast<float>(static_cast<double>(m.fc) * 1.5);
    m.fcm = static_cast<float>(static_cast<double>(m.fcm) * 1.5);
  }
  return m;
}

StairStrength TB_strength(const StairMaterials& m, double b, double h0, double Ms) {
  StairStrength r;
  const double fy = m.fy;
  const double fcm = m.fcm;
  // The balanced ratio uses the unscaled steel strength, so the civil-defence factor on fy does
  // not move the over-reinforcement limit.
  const double xi_b = 0.00264 / (kEcu + static_cast<double>(m.fy_plain) / kEs);
  const double demand = 1e6 * std::fabs(Ms);  // N*mm

  // A non-positive effective depth gets the too-thin text before any division by h0 can happen.
  if (h0 <= 0) {
    r.Area = kTooThinText;
    r.too_thin = true;
    return r;
  }
  {
    // The capacity at x = 0.78 h0 uses the uncapped compatibility stress; a moment above it ends
    // the calculation as too thin, and r.finite keeps whether that check produced finite numbers.
    const double x = kLargestBlock * h0;
    const double s = sigma_s(h0, x);
    const double As = fcm * b * x / s;
    const double Mu = As * s * h0 - fcm * b * x * x / 2;
    r.finite = design::all_finite({s, As, Mu});
    if (demand > Mu) {
      r.Area = kTooThinText;
      r.too_thin = true;
      return r;
    }
  }

  double x = 0, As = 0;
  // Each trial caps the stress at fy and raises x while the moment exceeds the capacity by more
  // than 50000 N*mm (0.05 kN*m). x and As keep the last trial whether or not the search passes.
  const design::BisectionResult search = design::capped_bisection(0.0, kLargestBlock * h0, [&](double trial) {
    x = trial;
    double s = sigma_s(h0, x);
    if (s > fy) s = fy;
    As = fcm * b * x / s;
    const double Mu = As * s * h0 - fcm * b * x * x / 2;
    const double d = demand - Mu;
    if (d > kTolerance) return design::Step::Raise;
    if (d < -kTolerance) return design::Step::Lower;
    return design::Step::Accept;
  });
  r.passes = search.passes;
  r.x = x;
  r.As = As;
  r.finite = r.finite && design::all_finite({x, As});

  r.Area = "  As=" + whole_number_text(As);
  if (m.fy_position == 0 && As > kTurnToGradeIIAbove) {
    const double A2 = As * (m.civil_defence ? kGradeIIfrom210Defence : kGradeIIfrom210);
    r.Area += "(二级钢筋:" + whole_number_text(A2) + ")";
  } else if (m.fy_position != 0 && As < kTurnToGradeIBelow) {
    // Grade II counts 310 N/mm^2, grade III 340 (not the 360 of the list);
    // the civil-defence conversion divides by 325.5.
    const double f = m.fy_position == 1 ? 310 : 340;
    // Example without civil defence: grade II with As = 400 shows 310 x 400 / 210, about 590 mm^2
    // of grade I.
    const double A1 = m.civil_defence ? 1.35 * f * As / 325.5 : f * As / 210;
    r.Area += "(一级钢筋:" + whole_number_text(A1) + ")";
  }
  r.Area += " mm^2/m";
  // The over-reinforced mark goes after the units; the area is still reported.
  if (x > xi_b * h0) {
    r.over_reinforced = true;
    r.Area += kOverReinforcedText;
  }
  return r;
}

}  // namespace kov::stair::louti
