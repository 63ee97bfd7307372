// Punching of a spread footing at one level (the column face or the edge of
// a step): the 45-degree cone from the loaded area a x hc (along b and
// along l) down to the effective depth h0, on a footing b x l.
//
// Clear distances from the cone base to the footing edges:
//   sb = (b - a)/2 - h0,  sl = (l - hc)/2 - h0                      (m)
// Net pressures pn_max (faces across b, towards the more loaded edge) and
// pn_m (faces across l and the whole cone), kN/m^2.  Resistances
// 0.6 ft h0 x mean width x 1000 (ft in N/mm^2, lengths in m -> kN).
//
//   case 1  sb <= 0, sl <= 0  the cone base reaches past every edge: no check
//   case 2  sb > 0,  sl <= 0  faces across b:  Fl = pn_max l sb,
//                             Fm = 0.6 ft h0 (l + hc)/2
//   case 3  sb <= 0, sl > 0   faces across l:  Fl = pn_m b sl,
//                             Fm = 0.6 ft h0 (b + a)/2
//   case 4  sb > 0,  sl > 0   whole cone:  Fl = pn_m (b l - (a + 2h0)(hc + 2h0)),
//                             Fm = 0.6 ft h0 2 (a + hc + 2 h0);
//                             faces across b: Fm1 = 0.6 ft h0 (hc + h0),
//                             faces across l: Fm2 = 0.6 ft h0 (a + h0),
//                             loads on the trapezoids outside each face, cut
//                             by the footing edges:
//                               b - a >= l - hc: Fl1 = pn_max (sb l - sl^2),
//                                                Fl2 = pn_m sl (a + 2 h0 + sl)
//                               otherwise:       Fl1 = pn_max sb (hc + 2 h0 + sb),
//                                                Fl2 = pn_m (sl b - sb^2)
#pragma once

#include <cstdint>

namespace kov::foundation {

struct PunchingLevel {
  double b = 0, l = 0;    // footing sides, m
  double a = 0, hc = 0;   // loaded area along b and along l, m
  double h0 = 0;          // effective depth, m
};

struct PunchingResult {
  std::int16_t Ind = 1;   // case 1..4
  double Fl = 0, Fm = 0;  // cases 2 to 4, kN
  double Fl1 = 0, Fm1 = 0, Fl2 = 0, Fm2 = 0;  // case 4, kN
};

// ft in N/mm^2; pn_max, pn_m in kN/m^2.
PunchingResult congqie(const PunchingLevel& level, double pn_max, double pn_m, double ft);

}  // namespace kov::foundation
