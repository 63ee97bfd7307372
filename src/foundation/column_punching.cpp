/*
 * Punching checks of pile caps. chongqie12 handles a rectangular grid, chongqie7 a layout with √3
 * spacing, and chongqie7A a hexagonal ring. Each one first refuses unusable input, then takes the
 * pile load net of its share of cap weight, q = Qm - G/n, and picks a case Ind from the
 * column-face-to-pile distances. The result gives the punching load Fl, the resistance Fm and, in
 * chongqie12, the counted piles. Ind 1 to 3 use the cone coefficients. Ind 5 to 7 scale the load
 * by the part of the piles beyond h0, with a fixed 0.6 factor, while Ind 4 leaves Fl and Fm empty.
 * finish marks any non-finite result as a numeric failure.
 */
#include "foundation/column_punching.h"

#include <cmath>

#include "design/finite.h"
#include "foundation/punching_coefficient.h"

namespace kov::foundation {
namespace {

constexpr double kSqrt3 = 1.7320508075688772;

PunchingCoefficient cone(float a, float h0) { return punching_coefficient(a, h0, kConePunching); }

// Shared refusals: a depth, pile size or pile count that is not positive.
bool unusable(float h0, const PunchingCap& cap) {
  // The negated comparisons also reject NaN for h0 and d.
  return !(h0 > 0) || !(cap.d > 0) || cap.n <= 0 ||
         !design::all_finite({double(h0), double(cap.b), double(cap.l), double(cap.b1),
                              double(cap.L1), double(cap.d), double(cap.G), cap.Qm, cap.Qmax,
                              double(cap.Mx), double(cap.My), double(cap.ft)});
}

// Final check: every written value finite.
PunchingResult finish(PunchingResult r) {
  // Only the values that were set are checked. Empty optionals, as in Ind 4, pass.
  if ((r.Fl && !std::isfinite(*r.Fl)) || (r.Fm && !std::isfinite(*r.Fm))) {
    r.numeric_failure = true;
  }
  return r;
}

PunchingResult failure() {
  PunchingResult r;
  r.numeric_failure = true;
  return r;
}

float to_float(double v) { return static_cast<float>(v); }

}  // namespace

// x0 and y0 are measured from the column face across half a pile, for example b = 3.0, b1 = 0.4, d
// = 0.4, a1 = 0.4 gives x0 = 1.5 - 0.4 - 0.2 - 0.2 = 0.7.
PunchingResult chongqie12(float a1, float a2, float h0, const PunchingCap& cap) {
  if (unusable(h0, cap)) return failure();
  PunchingResult r;
  const double q = cap.Qm - double(cap.G) / cap.n;
  const double ft = cap.ft;
  const float x0 = to_float(cap.b / 2.0 - cap.b1 - cap.d / 2.0 - a1 / 2.0);
  const float y0 = to_float(cap.l / 2.0 - cap.L1 - cap.d / 2.0 - a2 / 2.0);
  const double span_l = double(cap.l) - 2.0 * cap.L1;  // between the outer lines along l
  const double span_b = double(cap.b) - 2.0 * cap.b1;  // between the outer lines along b

  if (x0 >= 0 && y0 >= 0) {
    r.Ind = 1;
    PunchingCoefficient cx = cone(x0, h0);
    PunchingCoefficient cy = cone(y0, h0);
    // This is the number of piles on the outer ring. For example, nb = 4 and nl = 3 gives 8 + 6 -
    // 4 = 10.
    const int m1 = 2 * cap.nb + 2 * cap.nl - 4;
    auto capacity = [&] {
      return to_float(2.0 * (double(cx.alpha) * (double(a2) + cy.a) +
                             double(cy.alpha) * (double(a1) + cx.a)) *
                      ft * h0 * 1000.0);
    };
    float Fl = to_float(m1 * q);
    float Fm = capacity();
    if (!(Fm != 0)) return failure();
    const float r1 = Fl / Fm;
    r.piles = static_cast<std::int16_t>(m1);

    // Next, the second ring inward is tried. Whichever ring has the larger Fl/Fm ratio governs,
    // and the capacity is recomputed from whatever cone coefficients were updated.
    const float x1 = x0 - cap.s2b;
    const float y1 = y0 - cap.s2l;
    float Fl2 = 0;
    int k2 = 0;
    // When neither branch below applies, m2 stays -1 and Fl2 stays 0, so the outer ring remains.
    int m2 = -1;
    if (x1 >= 0 && y1 >= 0) {
      cx = cone(x1, h0);
      cy = cone(y1, h0);
      // For example, above 15 piles with nb = 5 and nl = 4, 18 - 12 = 6 piles join. With 15 or
      // fewer, only 2 join.
      m2 = cap.n > 15 ? 2 * (cap.nb + cap.nl) - 12 : 2;
    } else if (x1 >= 0 && y1 < 0) {
      cx = cone(x1, h0);
      m2 = cap.n > 15 ? 2 * cap.nb - 4 : 2;
    } else if (x1 < 0 && y1 > 0) {
      cy = cone(y1, h0);
      m2 = 2 * cap.nl - 4;
    }
    if (m2 >= 0) {
      Fl2 = to_float(Fl + m2 * q);
      k2 = r.piles + m2;
    }
    const float Fm2 = capacity();
    if (!(Fm2 != 0)) return failure();
    if (Fl2 / Fm2 > r1) {
      Fl = Fl2;
      Fm = Fm2;
      r.piles = static_cast<std::int16_t>(k2);
    }
    r.Fl = Fl;
    r.Fm = Fm;
    return finish(r);
  }

  // Ind 2 applies when only the y distance is non-negative. Then the nl piles of one line, plus My
  // spread over span_l, punch through a width equal to the mean of a1 and b.
  if (x0 < 0 && y0 >= 0) {
    r.Ind = 2;
    if (!(span_l > 0)) return failure();
    PunchingCoefficient cy = cone(y0, h0);
    const double width = (double(a1) + cap.b) / 2.0;
    float Fl = to_float(cap.nl * q + cap.My / span_l);
    r.piles = cap.nl;
    float Fm = to_float(cy.alpha * ft * width * h0 * 1000.0);
    const float y1 = y0 - cap.s2l;
    float Fl2 = 0;
    int k2 = 0;
    if (y1 > 0) {
      cy = cone(y1, h0);
      Fl2 = to_float(Fl + cap.nl * q);
      k2 = r.piles + cap.nl;
    }
    const float Fm2 = to_float(cy.alpha * ft * width * h0 * 1000.0);
    if (!(Fm != 0) || !(Fm2 != 0)) return failure();
    if (Fl2 / Fm2 > Fl / Fm) {
      Fl = Fl2;
      Fm = Fm2;
      r.piles = static_cast<std::int16_t>(k2);
    }
    r.Fl = Fl;
    r.Fm = Fm;
    return finish(r);
  }

  // Ind 3 mirrors Ind 2 along b, using nb piles, Mx over span_b, and a width equal to the mean of
  // a2 and l.
  if (x0 >= 0 && y0 < 0) {
    r.Ind = 3;
    if (!(span_b > 0)) return failure();
    PunchingCoefficient cx = cone(x0, h0);
    const double width = (double(a2) + cap.l) / 2.0;
    float Fl = to_float(cap.nb * q + cap.Mx / span_b);
    r.piles = cap.nb;
    float Fm = to_float(cx.alpha * ft * width * h0 * 1000.0);
    const float x1 = x0 - cap.s2b;
    float Fl2 = 0;
    int k2 = 0;
    if (x1 > 0) {
      cx = cone(x1, h0);
      // With eight_piles set, the inner step adds a single pile instead of a whole line of nb.
      const int m2 = cap.eight_piles ? 1 : cap.nb;
      Fl2 = to_float(Fl + m2 * q);
      k2 = r.piles + m2;
    }
    const float Fm2 = to_float(cx.alpha * ft * width * h0 * 1000.0);
    if (!(Fm != 0) || !(Fm2 != 0)) return failure();
    if (Fl2 / Fm2 > Fl / Fm) {
      Fl = Fl2;
      Fm = Fm2;
      r.piles = static_cast<std::int16_t>(k2);
    }
    r.Fl = Fl;
    r.Fm = Fm;
    return finish(r);
  }

  // Both outer pile lines start within the block's extent: the widths of
  // the outer piles beyond the 45 degree line at the pile tops.
  const double d = cap.d;
  // A positive ex or ey means the outer piles reach past the 45-degree line by that width. The
  // signs choose Ind 4 (neither), 5 (l only), 6 (b only) or 7 (both).
  const double ex = cap.b / 2.0 - cap.b1 + d / 2 - a1 / 2.0 - h0;
  const double ey = cap.l / 2.0 - cap.L1 + d / 2 - a2 / 2.0 - h0;
  if (ex <= 0 && ey <= 0) {
    r.Ind = 4;
  } else if (ey > 0 && ex <= 0) {
    r.Ind = 5;
    if (!(span_l > 0)) return failure();
    r.Fl = to_float((cap.nl * q + cap.My / span_l) * ey / d);
    r.Fm = to_float(0.6 * ft * (double(a1) + cap.b) / 2.0 * h0 * 1000.0);
  } else if (ex > 0 && ey <= 0) {
    r.Ind = 6;
    if (!(span_b > 0)) return failure();
    r.Fl = to_float((cap.nb * q + cap.Mx / span_b) * ex / d);
    r.Fm = to_float(0.6 * ft * (double(a2) + cap.l) / 2.0 * h0 * 1000.0);
  } else {
    r.Ind = 7;
    const int m = 2 * cap.nb + 2 * cap.nl - 4;
    if (m <= 0) return failure();
    // P is the pile area beyond the 45-degree lines: m full squares d² less the inside parts of
    // the corner piles and of the edge piles.
    const double P = m * d * d - 4 * (d - ex) * (d - ey) - 2.0 * (cap.nb - 2) * d * (d - ex) -
                     2.0 * (cap.nl - 2) * d * (d - ey);
    r.Fl = to_float(m * q * P / (m * d * d));
    // The resistance uses the whole perimeter 2(a1 + a2 + 2 h0) with the 0.6 factor.
    r.Fm = to_float(0.6 * ft * 2.0 * (double(a1) + a2 + 2.0 * h0) * h0 * 1000.0);
  }
  return finish(r);
}

PunchingResult chongqie7(float a1, float a2, float h0, const PunchingCap& cap) {
  if (unusable(h0, cap)) return failure();
  PunchingResult r;
  const double q = cap.Qm - double(cap.G) / cap.n;
  const double qmax = cap.Qmax - double(cap.G) / cap.n;
  const double ft = cap.ft;
  const double b = cap.b;
  const double d = cap.d;
  // x and y run from the column face to the near edge of the piles at b√3/2 and at b, each reduced
  // by half a pile and half the column side.
  const float x = to_float(b * kSqrt3 / 2 - d / 2 - a1 / 2.0);
  const float y = to_float(b - d / 2 - a2 / 2.0);

  if (x >= 0 && y >= 0) {
    r.Ind = 1;
    const PunchingCoefficient cx = cone(x, h0);
    const PunchingCoefficient cy = cone(y, h0);
    r.Fl = to_float(6 * q);
    r.Fm = to_float(2.0 *
                    (double(cx.alpha) * (double(a2) + cy.a) + double(cy.alpha) * (double(a1) + cx.a)) *
                    ft * h0 * 1000.0);
  } else if (x < 0 && y >= 0) {
    r.Ind = 2;
    PunchingCoefficient cy = cone(y, h0);
    r.Fl = to_float(qmax);
    r.Fm = to_float(cy.alpha * ft * (double(a1) + 2.0 * cap.b1 + kSqrt3 * d / 2) / 2 * h0 * 1000.0);
    // When y is at least b/2, y2 = y - b/2 becomes the cone distance and three piles at qmax are
    // counted instead of one.
    if (!(b / 2 > y)) {
      // The three piles of that end count.
      const float y2 = to_float(y - b / 2);
      cy = cone(y2, h0);
      r.Fl = to_float(3 * qmax);
      r.Fm = to_float(cy.alpha * ft * (double(a1) + cap.b1 + kSqrt3 * b) / 2 * h0 * 1000.0);
    }
  } else if (x >= 0 && y < 0) {
    r.Ind = 3;
    const PunchingCoefficient cx = cone(x, h0);
    r.Fl = to_float(2 * qmax);
    r.Fm = to_float(cx.alpha * ft * a2 * h0 * 1000.0);
  } else {
    // These are the same overhang widths as in chongqie12: the pile depth d plus a distance that
    // may be negative, less h0.
    const double ex = d + x - h0;
    const double ey = d + y - h0;
    if (ex <= 0 && ey <= 0) {
      r.Ind = 4;
    } else if (ey > 0 && ex <= 0) {
      r.Ind = 5;
      r.Fl = to_float(qmax * ey / d);
      r.Fm = to_float(0.6 * ft * (double(a1) + b) / 2 * h0 * 1000.0);
    } else if (ex > 0 && ey <= 0) {
      r.Ind = 6;
      r.Fl = to_float((2 * q + cap.Mx / (kSqrt3 * b)) * ex / d);
      r.Fm = to_float(0.6 * ft * (double(a2) + b) / 2 * h0 * 1000.0);
    } else {
      r.Ind = 7;
      r.Fl = to_float(6 * q * (6 * d * d - 4 * d * (d - ex) - 2 * d * (d - ey)) / (6 * d * d));
      r.Fm = to_float(0.6 * ft * 2.0 * (double(a1) + a2 + 2.0 * h0) * h0 * 1000.0);
    }
  }
  return finish(r);
}

PunchingResult chongqie7A(float a1, float h0, const PunchingCap& cap) {
  if (unusable(h0, cap)) return failure();
  PunchingResult r;
  r.Ind = 10;
  const double q = cap.Qm - double(cap.G) / cap.n;
  const double ft = cap.ft;
  const double d = cap.d;
  // When a0 < 0 and e <= 0, Ind stays 10 and neither Fl nor Fm is set.
  const float a0 = to_float(a1 - cap.b1 - d / 2);
  if (a0 >= 0) {
    r.Ind = 1;
    const PunchingCoefficient c = cone(a0, h0);
    r.Fl = to_float(6 * q);
    // Six times the side of the hexagon half-way between the face and the
    // piles' inner edges: the perimeter of the section.
    r.Fm = to_float(6.0 * c.alpha * ft * h0 * 1000.0 *
                    (cap.b + 2.0 * (double(cap.b1) - a1 + c.a / 2.0) / kSqrt3));
  } else {
    const double e = d + a0 - h0;
    if (e > 0) {
      r.Ind = 7;
      const double inside = double(h0) - a0;
      // Example: d = 0.4, a0 = -0.1, h0 = 0.2 gives e = 0.1 and inside = 0.3, so Fl = 6q(0.16 -
      // 0.09) / 0.16 = 2.625q.
      r.Fl = to_float(6 * q * (d * d - inside * inside) / (d * d));
      r.Fm = to_float(6.0 * 0.6 * ft * h0 * 1000.0 *
                      (cap.b + 2.0 * (double(cap.b1) - a1 + h0 / 2.0) / kSqrt3));
    }
  }
  return finish(r);
}

}  // namespace kov::foundation
