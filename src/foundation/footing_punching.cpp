/*
 * Computes the punching load and resistance at one level, picking one of four cases from whether
 * the cone base passes the footing edges across b and across l; each case fills only its own
 * fields of the result.
 */
#include "foundation/footing_punching.h"

namespace kov::foundation {

PunchingResult congqie(const PunchingLevel& g, double pn_max, double pn_m, double ft) {
  PunchingResult r;
  const double h0 = g.h0;
  const double sb = (g.b - g.a) / 2 - h0;
  const double sl = (g.l - g.hc) / 2 - h0;
  // The signs are taken from the full clear widths, which carry them alike.
  const bool past_b = g.b - g.a - 2 * h0 <= 0;
  const bool past_l = g.l - g.hc - 2 * h0 <= 0;
  // With ft = 1.1 N/mm^2 and h0 = 0.5 m this gives 330 kN per metre of mean width.
  const double unit = 0.6 * ft * h0 * 1000;  // kN per m of mean width
  if (past_b && past_l) {
    r.Ind = 1;
  } else if (!past_b && past_l) {
    r.Ind = 2;
    r.Fm = unit * (g.l + g.hc) / 2;
    r.Fl = pn_max * g.l * sb;
  } else if (past_b) {
    r.Ind = 3;
    r.Fm = unit * (g.b + g.a) / 2;
    r.Fl = pn_m * g.b * sl;
  } else {
    r.Ind = 4;
    r.Fm = unit * 2 * (g.a + g.hc + 2 * h0);
    r.Fl = pn_m * (g.b * g.l - (g.a + 2 * h0) * (g.hc + 2 * h0));
    r.Fm1 = unit * (g.hc + h0);
    r.Fm2 = unit * (g.a + h0);
    // The larger clear overhang decides which trapezoid keeps its full side and which has the
    // corner square cut away.
    if (g.b - g.a >= g.l - g.hc) {
      r.Fl1 = pn_max * (sb * g.l - sl * sl);
      r.Fl2 = pn_m * sl * (g.a + 2 * h0 + sl);
    } else {
      r.Fl1 = pn_max * sb * (g.hc + 2 * h0 + sb);
      r.Fl2 = pn_m * (sl * g.b - sb * sb);
    }
  }
  return r;
}

}  // namespace kov::foundation
