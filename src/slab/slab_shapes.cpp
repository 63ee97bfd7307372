/*
 * Calculates the triangular, sector and elliptical slabs. Each public driver first checks the
 * input against the shape's rules. run_shape then validates the dimensions and the number texts,
 * sets the reference length, and runs a strength pass, a crack pass or both. Each pass fills Coef
 * from the shape's table through an El_facter routine, turns Coef into moments and hands them to
 * the reinforcement or crack routines, checking that every value is finite after each step.
 * SlabState carries the dimensions, coefficients, moments and areas between these steps and into
 * the shape's report builder.
 */
#include "slab/slab_shapes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include <kov_tables_slab.h>

#include "design/concrete_strength.h"
#include "design/finite.h"
#include "platform/number_parse.h"
#include "slab/slab_box_rules.h"
#include "slab/slab_poisson.h"
#include "slab/slab_reinforcement.h"
#include "slab/slab_report.h"

namespace kov::slab {
namespace {

using kov::tables::Table;

constexpr float kPoisson = 0.1667f;

// A missing column name throws, because it is a programming error rather than bad input, so it
// never becomes a refusal.
std::size_t column(const Table& t, const char* name) {
  for (std::size_t c = 0; c < t.cols; ++c) {
    if (std::strcmp(t.column_names[c], name) == 0) return c;
  }
  throw std::logic_error(std::string("slab table ") + t.name + " has no column " + name);
}

double fix(double x) { return std::trunc(x); }

// Triangle table at rho = Lx/Ly: rows 0..10 for 0.50 .. 1.00 by 0.05,
// rows 10..20 for 1.0 .. 2.0 by 0.1, clamped at both ends.
double triangle_lookup(const char* name, double rho) {
  const Table& t = kov::tables::slab::triangle_moment_coefficients;
  const std::size_t c = column(t, name);
  auto T = [&](int entry) { return t.at(static_cast<std::size_t>(entry), c); };
  if (rho <= 0.5) return T(0);
  if (rho < 1.0) {
    // The row just below rho: rho = 0.63 gives fix(2.6) = 2 and f = (0.63 - 0.10 - 0.50) / 0.05 =
    // 0.6, so the value lies 60% of the way from row 2 to row 3. The clamp keeps i + 1 at most 10.
    const int i = std::clamp(static_cast<int>(fix(20.0 * rho - 10.0)), 0, 9);
    const double f = (rho - 0.05 * i - 0.5) / 0.05;
    return T(i) + f * (T(i + 1) - T(i));
  }
  if (rho < 2.0) {
    // rho = 1.37 gives i = 13 and f = 0.7, between rows 13 (1.3) and 14 (1.4); the clamp at 19
    // keeps i + 1 at most 20.
    const int i = std::clamp(static_cast<int>(fix(10.0 * rho)), 10, 19);
    const double f = (rho - 0.1 * i) / 0.1;
    return T(i) + f * (T(i + 1) - T(i));
  }
  return T(20);
}

// Ellipse table at lambda >= 1: rows 0..5 for 1.0 .. 1.5 by 0.1, rows 6..9
// for 2, 3, 4, 5, row 10 the long-ellipse limit.
double ellipse_lookup(const char* name, double lambda) {
  const Table& t = kov::tables::slab::ellipse_moment_coefficients;
  const std::size_t c = column(t, name);
  auto T = [&](int entry) { return t.at(static_cast<std::size_t>(entry), c); };
  if (lambda < 1.5) {
    // lambda = 1.23 gives fix(3.3) - 1 = 2 and f = (1.23 - 1.0 - 0.2) / 0.1 = 0.3, between rows 2
    // (1.2) and 3 (1.3).
    const int e = std::clamp(static_cast<int>(fix(10.0 * lambda - 9.0)) - 1, 0, 4);
    const double f = (lambda - 1.0 - 0.1 * e) / 0.1;
    return T(e) + f * (T(e + 1) - T(e));
  }
  if (lambda < 2.0) {
    const double f = (lambda - 1.5) / 0.5;
    return T(5) + f * (T(6) - T(5));
  }
  if (lambda < 5.0) {
    // Rows 6 to 9 hold lambda 2, 3, 4 and 5: lambda = 3.4 gives e = 7 and f = 0.4.
    const int e = std::clamp(static_cast<int>(fix(lambda)) + 4, 6, 8);
    const double f = lambda - fix(lambda);
    return T(e) + f * (T(e + 1) - T(e));
  }
  // f is 0 at lambda = 5, which joins the branch above, and it approaches 1 as lambda grows, so
  // the value never passes the limit row.
  const double f = 1.0 - std::exp(5.0 - lambda);
  return T(9) + f * (T(10) - T(9));
}

// Sector table at theta (degrees): rows for 45, 60, 90 and 180 degrees.
double sector_lookup(const char* name, double theta) {
  const Table& t = kov::tables::slab::sector_moment_coefficients;
  const std::size_t c = column(t, name);
  auto T = [&](int row) { return t.at(static_cast<std::size_t>(row), c); };
  // Below 45 degrees the value scales down to 0 at theta = 0 instead of holding the 45-degree row.
  if (theta <= 45.0) return theta / 45.0 * T(0);
  if (theta <= 60.0) return T(0) + (theta - 45.0) / 15.0 * (T(1) - T(0));
  if (theta <= 90.0) return T(1) + (theta - 60.0) / 30.0 * (T(2) - T(1));
  if (theta <= 180.0) return T(2) + (theta - 90.0) / 90.0 * (T(3) - T(2));
  return 0.0;
}

// Rejects NaN and infinities as well as zero and negative values.
bool positive(double x) { return std::isfinite(x) && x > 0.0; }

bool all_finite(const SlabPositions& p) { return design::all_finite(p.value); }

enum class Shape { Triangle, Sector, Ellipse };

// The triangle and ellipse routines read Slab_Lx and Slab_Ly, so run_shape sets them before either
// pass calls this.
void run_coefficients(Shape shape, const SlabInput& in, SlabState& s) {
  switch (shape) {
    case Shape::Triangle:
      if (in.Triangle == 1) {
        El_facter_TriF(s);
      } else {
        El_facter_TriS(s);
      }
      break;
    case Shape::Sector:
      El_facter_Sector(in, s);
      break;
    case Shape::Ellipse:
      El_facter_Ellipse(s);
      break;
  }
}

// Moments of the six positions from Coef, with the Poisson correction of the
// two mid-span moments (magnified by r in the strength pass).
void moments_from_coefficients(const SlabState& s, double load, double L, double divisor,
                               double r, SlabPositions& M) {
  // Coef 0.05, q 10 kN/m^2 and L 4000 mm give 0.05 * 10 * 1.6e7 / 1e6 = 8 kN*m/m; the ellipse's
  // divisor of 4 makes this 2.
  for (int i = 1; i <= 6; ++i) {
    M(i) = static_cast<float>(s.Coef(i) * load * L * L / 1e6 / divisor);
  }
  // The correction uses both mid-span values, so it follows the loop that fills them.
  correct_mid_span_moments(M, s.Poisson_v, r);
}

SlabOutcome numeric_failure() { return slab_refusal(SlabEnd::NumericFailure, slab_data_error()); }

SlabOutcome run_shape(Shape shape, const SlabInput& in, SlabState& s) {
  // A refusal here leaves the state untouched, because nothing has been written to s yet.
  const SlabEnd refusal = check_slab_dimensions(in);
  if (refusal != SlabEnd::Calculated) return slab_refusal(refusal, slab_data_error());
  if (!slab_numbers_finite(in)) return numeric_failure();

  s.Poisson_v = kPoisson;

  // Reference length L (mm) of the moments.
  double L = 0;
  // Metres to millimetres. The sector never writes Slab_Lx or Slab_Ly, so they keep whatever the
  // state held before.
  const double length_mm = leading_number(in.slab_length) * 1000.0;
  if (shape == Shape::Sector) {
    L = length_mm;  // the radius; Slab_Lx and Slab_Ly stay as they were
  } else {
    s.Slab_Lx = length_mm;
    s.Slab_Ly = static_cast<float>(leading_number(in.slab_width) * 1000.0);
    if (shape == Shape::Triangle) {
      L = s.Slab_Lx;  // the base
    } else {
      // A 6 m by 4 m ellipse gives L = 4000 mm.
      L = s.Slab_Ly < s.Slab_Lx ? double{s.Slab_Ly} : s.Slab_Lx;  // the shorter axis
    }
  }
  const double divisor = shape == Shape::Ellipse ? 4.0 : 1.0;

  s.Slab_Thick = leading_number(in.slab_h);
  s.concrete = Concrete_Strength(concrete_grade_number(15, in.slab_fc));
  const double r = leading_number(in.slab_r);

  bool limit_not_met = false;
  // Strength pass: the design load, with the mid-span moments magnified by r.
  if (runs_strength(in)) {
    s.Load_q = leading_number(in.slab_qs);
    run_coefficients(shape, in, s);
    moments_from_coefficients(s, s.Load_q, L, divisor, r, s.M_q);
    if (!all_finite(s.Coef) || !all_finite(s.M_q)) return numeric_failure();
    Slab_As(in, s);
    if (!all_finite(s.As_q)) return numeric_failure();
  }
  if (runs_crack(in)) {
    s.Load_qk = static_cast<float>(leading_number(in.slab_qk));
    // The coefficients are recomputed from the same geometry, so a crack-only run still fills
    // Coef, and the values match those of the strength pass.
    run_coefficients(shape, in, s);
    // r is 1 here, so the crack pass uses unmagnified mid-span moments.
    moments_from_coefficients(s, s.Load_qk, L, divisor, 1.0, s.M_qk);
    if (!all_finite(s.Coef) || !all_finite(s.M_qk)) return numeric_failure();
    // Only the crack pass can set limit_not_met; the outcome still carries the report when it is
    // set.
    limit_not_met = Slab_Crack(in, s).limit_not_met();
    if (!all_finite(s.As_w) || !all_finite(s.Sigma_ss)) return numeric_failure();
  }

  std::string report;
  switch (shape) {
    case Shape::Triangle:
      report = Triangle_Result(in, s);
      break;
    case Shape::Sector:
      report = Sector_Result(in, s);
      break;
    case Shape::Ellipse:
      report = Ellipse_Result(in, s);
      break;
  }
  return slab_calculated(std::move(report), limit_not_met);
}

// The input checked against the slab's rules for `shape`, then `run`.
SlabOutcome checked(int shape, const SlabInput& in, SlabState& s,
                    SlabOutcome (*run)(const SlabInput&, SlabState&)) {
  bool box = false;
  // slab_input_refusal reports through box whether the box rules refused, and that flag picks the
  // ending.
  if (auto refusal = slab_input_refusal(in, shape, &box)) {
    return slab_refusal(box ? SlabEnd::BoxRefused : SlabEnd::ChoiceRefused, std::move(*refusal));
  }
  return run(in, s);
}

}  // namespace

bool slab_numbers_finite(const SlabInput& in) {
  for (const std::string* t : {&in.slab_length, &in.slab_width, &in.slab_angle, &in.slab_h, &in.slab_c,
                               &in.slab_fy, &in.slab_qs, &in.slab_qk, &in.slab_r, &in.slab_beta,
                               &in.slab_wmax}) {
    // A text whose leading number reads as infinite or NaN ends the check with false.
    if (!std::isfinite(leading_number(*t))) return false;
  }
  return true;
}

SlabEnd check_slab_dimensions(const SlabInput& in) {
  if (!positive(leading_number(in.slab_length))) return SlabEnd::LengthNotPositive;
  // A sector has no width, so only its length is checked.
  if (in.Slab_Shape != Shape_Sector && !positive(leading_number(in.slab_width))) {
    return SlabEnd::WidthNotPositive;
  }
  return SlabEnd::Calculated;
}

void El_facter_TriS(SlabState& s) {
  s.Coef.clear();
  // The width has already been checked as positive, so this division is never by zero or a
  // negative number.
  const double rho = s.Slab_Lx / s.Slab_Ly;
  // Simply supported: only the mid-span positions 1 and 2; clear leaves the others at 0.
  s.Coef(1) = static_cast<float>(triangle_lookup("simple_1", rho));
  s.Coef(2) = static_cast<float>(triangle_lookup("simple_2", rho));
}

void El_facter_TriF(SlabState& s) {
  s.Coef.clear();
  const double rho = s.Slab_Lx / s.Slab_Ly;
  // Fixed: positions 3 and 5 are the supports along the equal sides and the base; positions 4 and
  // 6 stay 0.
  s.Coef(1) = static_cast<float>(triangle_lookup("fixed_1", rho));
  s.Coef(2) = static_cast<float>(triangle_lookup("fixed_2", rho));
  s.Coef(3) = static_cast<float>(triangle_lookup("fixed_3", rho));
  s.Coef(5) = static_cast<float>(triangle_lookup("fixed_5", rho));
}

void El_facter_Ellipse(SlabState& s) {
  s.Coef.clear();
  // The long-axis coefficient goes to the position along the longer dimension, so the lookup
  // always sees lambda >= 1.
  if (s.Slab_Lx >= s.Slab_Ly) {
    const double lambda = s.Slab_Lx / s.Slab_Ly;
    s.Coef(1) = static_cast<float>(ellipse_lookup("long_axis", lambda));
    s.Coef(2) = static_cast<float>(ellipse_lookup("short_axis", lambda));
  } else {
    const double lambda = s.Slab_Ly / s.Slab_Lx;
    s.Coef(2) = static_cast<float>(ellipse_lookup("long_axis", lambda));
    s.Coef(1) = static_cast<float>(ellipse_lookup("short_axis", lambda));
  }
}

void El_facter_Sector(const SlabInput& in, SlabState& s) {
  const bool fixed = in.Shan_Bian == 1;
  s.Coef.clear();
  // The angle is read from its text, not from a stored dimension.
  const double theta = leading_number(in.slab_angle);
  s.Coef(1) = static_cast<float>(sector_lookup(fixed ? "fixed_1" : "simple_1", theta));
  s.Coef(2) = static_cast<float>(sector_lookup(fixed ? "fixed_2" : "simple_2", theta));
  s.Coef(3) = static_cast<float>(sector_lookup(fixed ? "fixed_3" : "simple_3", theta));
}

SlabOutcome run_triangle_slab(const SlabInput& in, SlabState& s) {
  return run_shape(Shape::Triangle, in, s);
}
SlabOutcome run_sector_slab(const SlabInput& in, SlabState& s) {
  return run_shape(Shape::Sector, in, s);
}
SlabOutcome run_ellipse_slab(const SlabInput& in, SlabState& s) {
  return run_shape(Shape::Ellipse, in, s);
}

// Each public driver checks the input with its own shape constant and then runs the matching
// unchecked driver.
SlabOutcome Triangle_Slab(const SlabInput& in, SlabState& s) {
  return checked(Shape_Triangle, in, s, run_triangle_slab);
}
SlabOutcome Sector_Slab(const SlabInput& in, SlabState& s) {
  return checked(Shape_Sector, in, s, run_sector_slab);
}
SlabOutcome Ellipse_Slab(const SlabInput& in, SlabState& s) {
  return checked(Shape_Ellipse, in, s, run_ellipse_slab);
}

}  // namespace kov::slab
