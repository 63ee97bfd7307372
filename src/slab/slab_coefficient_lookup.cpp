/*
 * Interpolates moment coefficients in one column of a table along a side ratio, with one function
 * per table layout. Each function picks a branch from the ratio, finds the lower tabulated entry
 * by truncating a linear index formula, and blends it with the next entry. Outside the tabulated
 * range it blends two end entries with a power or exponential weight.
 */
#include "slab/slab_coefficient_lookup.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace kov::slab {

namespace {

// Fix(x) kept inside [lo, hi]: the ratios that reach a branch give an index
// in that range already; the clamp only guards the table bounds.
int fix_within(double x, int lo, int hi) {
  return std::clamp(static_cast<int>(std::trunc(x)), lo, hi);
}

}  // namespace

double lookup_short_ratio(const kov::tables::Table& table, std::size_t column, double r) {
  assert(table.rows == 12);
  // Entry 12 repeats entry 11.
  auto T = [&](int entry) { return table.at(static_cast<std::size_t>(std::min(entry, 11)), column); };
  if (r < 0.5) {
    // (2r)^10 is formed as exp(10 log 2r), so r 0 gives log 0 = -infinity, weight 0 and T0; r 0.25
    // gives 0.5^10, about 0.001.
    const double w = std::exp(10.0 * std::log(2.0 * r));
    return T(0) + w * (T(1) - T(0));
  }
  // For r 0.62, 20r - 9 = 3.4, so i is 3 and x is 0.60, giving T3 + 0.4 (T4 - T3); r 1 gives i 11,
  // weight 0 on the copy T12 = T11.
  const int i = fix_within(20.0 * r - 9.0, 1, 11);
  const double x = 0.45 + 0.05 * i;
  return T(i) + (r - x) / 0.05 * (T(i + 1) - T(i));
}

double lookup_two_sided(const kov::tables::Table& table, std::size_t column, double lambda,
                        TwoSidedBlend blend) {
  assert(table.rows == 23);
  auto T = [&](int entry) { return table.at(static_cast<std::size_t>(entry), column); };
  if (lambda <= 0.5) {
    const double t = std::exp(blend.low_exponent * std::log(2.0 * lambda));
    return T(0) + t * (T(1) - T(0));
  }
  if (lambda < 1.0) {
    const int i = fix_within(20.0 * lambda - 9.0, 1, 10);
    const double x = 0.45 + 0.05 * i;
    return T(i) + (lambda - x) / 0.05 * (T(i + 1) - T(i));
  }
  if (lambda < 2.0) {
    const double rho = 1.0 / lambda;
    // For lambda 1.6, rho is 0.625 and 31 - 12.5 = 18.5, so i is 18 and x is 0.65, giving weight
    // 0.5 between T18 and T19.
    const int i = fix_within(31.0 - 20.0 * rho, 11, 20);
    const double x = 1.55 - 0.05 * i;  // rho of entry i
    return T(i) + (x - rho) / 0.05 * (T(i + 1) - T(i));
  }
  // lambda 2 gives t 0 and T21; t approaches 1, and the value approaches T22, as lambda grows.
  const double t = 1.0 - std::exp(blend.tail_rate * (2.0 - lambda));
  return T(21) + t * (T(22) - T(21));
}

double lookup_free_edge(const kov::tables::Table& table, std::size_t column, double r) {
  assert(table.rows == 26);
  auto T = [&](int entry) { return table.at(static_cast<std::size_t>(entry), column); };
  if (r <= 0.3) return T(0);
  if (r < 1.0) {
    const int i = fix_within((r - 0.3) / 0.05, 0, 13);
    const double x = 0.3 + 0.05 * i;
    return T(i) + (r - x) / 0.05 * (T(i + 1) - T(i));
  }
  if (r < 2.0) {
    // For r 1.55, 14 + 5.5 = 19.5, so i is 19 and x is 1.5, giving weight 0.5 between T19 and T20.
    const int i = fix_within(14.0 + (r - 1.0) / 0.1, 14, 23);
    const double x = 0.1 * i - 0.4;
    return T(i) + (r - x) / 0.1 * (T(i + 1) - T(i));
  }
  // r 2 gives weight 1 and T24 exactly; the value approaches T25 as r grows.
  return T(25) + std::exp(5.0 * (2.0 - r)) * (T(24) - T(25));
}

}  // namespace kov::slab
