// Shear and bending of a spread footing at its vertical sections: the
// column face and the edge of each step, in X (along b, the direction of
// the column moment) and in Y (along l).
//
// Net reaction: base pressure less g = G / (l b).  Along b the pressure at
// distance x from the more loaded edge is Px = Pmin + (Pmax - Pmin)(Lp - x)/Lp;
// along l it is uniform.
//   shear   X: V = l x ((Pmax + Px)/2 - g)       Y: V = b y (Pm - g)        (kN)
//           Vc = 0.07 fc Ac x 1000 (fc N/mm^2, Ac m^2); fails when V > Vc
//   bending X: M = x^2 (2 l + a') (Pmax + Px - 2 g) / 12
//           Y: M = y^2 (2 b + b') (Pmax + Pmin - 2 g) / 12               (kN*m)
// a', b' the width of the tier (or column) at the section, Ac the concrete
// the section cuts (the bottom tier with its effective depth, the upper
// tiers with their full heights); the steel is designed on the width of the
// tier at the top of the section.
#pragma once

#include <string>
#include <vector>

namespace kov::foundation {

struct FootingGeometry {
  double l = 0, b = 0, a = 0, hc = 0;        // m
  double H = 0, h1 = 0, h2 = 0;              // m
  double L1 = 0, b1 = 0, L2 = 0, b2 = 0;     // m
  double c = 0;                              // cover, mm
};

enum class SectionPlace { X0, X1, X2, Y0, Y1, Y2 };

struct FootingSection {
  SectionPlace place;
  double distance = 0;     // x or y from the edge, m
  double shear_width = 0;  // l for X, b for Y, m
  double Ac = 0;           // concrete area of the shear section, m^2
  double tier_width = 0;   // a' or b', m
  double bend_width = 0;   // m
  double bend_h0 = 0;      // m
};

// The sections that exist, in report order X0, X1, X2, Y0, Y1, Y2.
std::vector<FootingSection> footing_sections(const FootingGeometry& g);

struct SectionPressures {
  double Pmax = 0, Pmin = 0, Pm = 0, Lp = 0;  // kN/m^2, m
  double g = 0;                               // G / (l b), kN/m^2
};

double section_shear(const FootingGeometry& g, const FootingSection& s, const SectionPressures& p);
double section_moment(const FootingGeometry& g, const FootingSection& s, const SectionPressures& p);

}  // namespace kov::foundation
