#include "stair/slab_stair_span.h"

namespace kov::stair::louti {

double Mmax(double m1, double M2, double l, double Q, double HH, double R) {
  // V: reaction at the D-side end from moments about the A-side end.
  const double V = Q * l / 2 + (M2 - m1 - HH * R) / l;
  const double x = V / Q;  // from the D-side end
  double Mx = x * V - Q * x * x / 2 - M2 + x * HH * R / l;
  if (x > l || x < 0) Mx = 0;
  return Mx;
}

double Ma(double qq1, double qq2, double ll1, double LL2, double m1, double M2, double H, double Rh) {
  const double V = (M2 - m1 - H * Rh + (ll1 + LL2 / 2) * LL2 * qq2 + qq1 * ll1 * ll1 / 2) / (ll1 + LL2);  // at C
  const double V0 = LL2 * qq2 + ll1 * qq1 - V;  // at A
  double x = V / qq2;  // in the flight, from C
  double Mx = x * V - M2 - qq2 * x * x / 2 + x * H * Rh / LL2;
  if (x < 0) Mx = 0;
  if (x > LL2) {
    x = ll1 - (V - LL2 * qq2) / qq1;  // in the landing, from A
    Mx = V0 * x - qq1 * x * x / 2 - m1;
    if (x < 0) Mx = 0;
  }
  return Mx;
}

double Mb(double qq1, double qq2, double ll1, double LL2, double m1, double M2, double H, double Rh) {
  const double V = (M2 - m1 - H * Rh + (ll1 + LL2 / 2) * LL2 * qq2 + qq1 * ll1 * ll1 / 2) / (ll1 + LL2);  // at D
  const double V0 = LL2 * qq2 + ll1 * qq1 - V;  // at B
  double x = V / qq2;  // in the top landing, from D
  double Mx = x * V - M2 - qq2 * x * x / 2;
  if (x < 0) Mx = 0;
  if (x > LL2) {
    x = ll1 - (V - LL2 * qq2) / qq1;  // in the flight, from B
    Mx = V0 * x - qq1 * x * x / 2 - m1 - x * H * Rh / ll1;
    if (x < 0) Mx = 0;
  }
  return Mx;
}

double M3max(double m1, double M2, double qq1, double qq2, double qq3, double ll1, double LL2, double ll3,
             double H, double Rh) {
  const double V = (M2 - m1 - H * Rh + (ll1 + LL2 + ll3 / 2) * ll3 * qq3 + (ll1 + LL2 / 2) * LL2 * qq2 +
                    qq1 * ll1 * ll1 / 2) /
                   (ll1 + LL2 + ll3);  // at D
  double x = V / qq3;  // in the top landing, from D
  double Mx = x * V - qq3 * x * x / 2 - M2;
  if (x < 0) Mx = 0;
  if (x > ll3) {
    x = (V - ll3 * qq3) / qq2;  // in the flight, from C
    Mx = (ll3 + x) * V - M2 - (x + ll3 / 2) * ll3 * qq3 - qq2 * x * x / 2 + x * H * Rh / LL2;
    if (x > LL2) {
      x = (V - ll3 * qq3 - LL2 * qq2) / qq1;  // in the bottom landing, from B towards A
      Mx = (x + LL2 + ll3) * V - M2 - (x + LL2 + ll3 / 2) * ll3 * qq3 - (x + LL2 / 2) * LL2 * qq2 -
           qq1 * x * x / 2 + H * Rh;
      if (x > ll1) Mx = 0;
    }
  }
  return Mx;
}

}  // namespace kov::stair::louti
