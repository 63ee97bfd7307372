#include "design/concrete_strength.h"

#include <algorithm>
#include <cmath>

namespace kov {
namespace {

// One row per grade step of 5, C10 .. C60, and C60 repeated so that the
// interpolation at C60 finds a next row.
struct Row {
  double fc, ftk, fcm, ft, Ec;
};
constexpr Row kTable[] = {
    {5.0, 0.9, 5.5, 0.65, 1.75e7},   // C10
    {7.5, 1.2, 8.5, 0.9, 2.20e7},    // C15
    {10.0, 1.5, 11.0, 1.1, 2.55e7},  // C20
    {12.5, 1.75, 13.5, 1.3, 2.80e7}, // C25
    {15.0, 2.0, 16.5, 1.5, 3.00e7},  // C30
    {17.5, 2.25, 19.0, 1.65, 3.15e7},// C35
    {19.5, 2.45, 21.5, 1.8, 3.25e7}, // C40
    {21.5, 2.6, 23.5, 1.9, 3.35e7},  // C45
    {23.5, 2.75, 26.0, 2.0, 3.45e7}, // C50
    {25.0, 2.85, 27.5, 2.1, 3.55e7}, // C55
    {26.5, 2.95, 29.0, 2.2, 3.60e7}, // C60
    {26.5, 2.95, 29.0, 2.2, 3.60e7}, // C60 again
};

}  // namespace

ConcreteValues Concrete_Strength(float grade) {
  double c = std::isfinite(grade) ? static_cast<double>(grade) : 10.0;
  c = std::clamp(c, 10.0, 60.0);
  // Row index from 0: C10 is row 0, so the row below C is trunc(C/5) - 2.
  const int i = static_cast<int>(c / 5.0) - 2;
  const Row& lo = kTable[i];
  const Row& hi = kTable[i + 1];
  const double step = c - 5.0 * (i + 2);  // grade above the lower row
  auto lerp = [step](double a, double b) {
    return static_cast<float>(a + step * (b - a) / 5.0);
  };
  ConcreteValues v;
  v.ftk = lerp(lo.ftk, hi.ftk);
  v.fcm = lerp(lo.fcm, hi.fcm);
  v.Ec = lerp(lo.Ec, hi.Ec);
  v.ft = lerp(lo.ft, hi.ft);
  v.fc = lerp(lo.fc, hi.fc);
  return v;
}

}  // namespace kov
