// Largest sagging moment inside a span of the slab stair, from the span's
// end moments and its uniform loads, at the point where the vertical shear
// vanishes.  Each routine searches part by part from the D-side end of the
// span and returns the moment there, or 0 when that point lies outside the
// span (never the moment at a span end).
//
// Units: horizontal lengths in m, loads per horizontal metre in kN/m, end
// moments and results in kN*m (per metre of stair width).  End moments are
// hogging positive, results sagging positive.  The flight rises by H (m);
// Rh (kN/m) is the horizontal force on the flight at B, positive towards C:
// it enters the reactions and the moment, not the location of zero shear.
//
//   Mmax   one member between two supports (A-side end moment m1, D-side M2,
//          span l, load Q, rise HH, horizontal force R at the A-side end);
//   Ma     bottom landing (qq1, ll1) and flight (qq2, LL2) as one span A-C;
//   Mb     flight (qq1, ll1) and top landing (qq2, LL2) as one span B-D;
//   M3max  bottom landing, flight and top landing as one span A-D.
//
// Loads and lengths must be positive; the calculation passes no other.
#pragma once

namespace kov::stair::louti {

double Mmax(double m1, double M2, double l, double Q, double HH, double R);
double Ma(double qq1, double qq2, double ll1, double LL2, double m1, double M2, double H, double Rh);
double Mb(double qq1, double qq2, double ll1, double LL2, double m1, double M2, double H, double Rh);
double M3max(double m1, double M2, double qq1, double qq2, double qq3, double ll1, double LL2, double ll3,
             double H, double Rh);

}  // namespace kov::stair::louti
