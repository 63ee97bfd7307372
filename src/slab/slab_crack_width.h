// Crack-width design of a slab per metre width (GBJ 10-89, flexural members).
//
// Notation (units):
//   Mk     characteristic moment of a section, kN*m per metre (sign ignored)
//   A      steel area, mm^2 per metre width
//   h      thickness, mm;  c  clear cover, mm, raised to at least 20 mm
//   d      bar diameter, mm;  h0 = h - c - d/2 (outer layer), never below 10
//   sigma  steel stress = Mk*1e6 / (0.87*h0*A), N/mm^2
//   rho_te = A / (500*h), at least 0.01 (tension zone: half the thickness)
//   psi    = 1.1 - 0.65*ftk / (rho_te*sigma), kept within 0.4 .. 1.0
//   w      = 2.1*psi*sigma/Es*(2.7*c + 0.1*d/rho_te)*nu, mm,
//            Es = 200000 N/mm^2, nu = 0.7 when fy > 300 N/mm^2, else 1.0
//
// For every section with Mk >= 0.01 the area is searched by halving between
// 1 mm^2 and 10*Mk*1e6/(fy*h0) until w lies within 0.005 mm of the allowed
// width.  The area then picks a bar diameter (starting bar 12 mm, 10 mm when
// fy < 211); a new diameter means a new depth and one more search.  Finally a
// stress above fy is capped at fy with the area Mk*1e6/(0.87*h0*fy).
//
// The area, the stress and the diameter are kept in single precision after
// every step that sets them, and the next step reads the kept values.
//
// w falls steadily as A grows, so the halving converges; it is nevertheless
// bounded:
//   - it stops when the bounds no longer change or after kMaxHalvings passes;
//   - when even the smallest area (1 mm^2) keeps w within the limit, crack
//     control does not govern and that area is reported (the stress cap then
//     turns it into the area at stress fy);
//   - when the largest area of the first bracket still leaves w too wide, the
//     upper bound is widened tenfold, at most kMaxWidenings times, so that the
//     area reported meets the limit.
// Each section records how its search ended.
#pragma once

#include <array>

#include "design/capped_bisection.h"
#include "slab/slab_reinforcement.h"

namespace kov::slab {

enum class CrackSearchEnd {
  NotDesigned,     // moment below 0.01 kN*m/m: area and stress 0
  WithinBand,      // w within 0.005 mm of the allowed width
  LowerEnd,        // even 1 mm^2 meets the limit: crack control does not govern
  UpperWidened,    // the first bracket was too small; met after widening it
  LimitNotMet,     // no area up to the widening cap meets the limit (reported)
};

struct CrackDesignInput {
  double w_limit = 0;       // allowed crack width, mm
  double fy = 0;            // steel design strength as typed (no civil-defence factor)
  double cover_mm = 0;      // clear cover as typed
  double thickness_mm = 0;  // slab thickness
  float ftk = 0;            // characteristic tensile strength of the concrete
  SectionValues M_qk{};     // characteristic moments, kN*m per metre
};

struct CrackDesignResult {
  SectionValues As_w{};      // mm^2 per metre
  SectionValues Sigma_ss{};  // N/mm^2, never above fy
  SectionValues Bar_d{};     // mm
  std::array<CrackSearchEnd, 6> search_end{};
  std::array<double, 6> h0{};  // effective depths standing at the end, mm
  float fy = 0;                // as typed
  float Cover_c = 0;           // max(c, 20)
  double Slab_Thick = 0;
  // True when some section's limit could not be met (LimitNotMet).
  bool limit_not_met() const;
};

inline constexpr int kMaxHalvings = design::kMaxSearchPasses;
inline constexpr int kMaxWidenings = 12;

// Designs the six sections.  Pure: no shared state is touched.
CrackDesignResult design_crack_reinforcement(const CrackDesignInput& in);

// One bounded search for a single section: the area (mm^2 per metre, single
// precision), its steel stress (before any cap) and crack width, for the
// moment Mk (kN*m per metre, sign ignored), effective depth h0 and bar
// diameter d (mm), with the allowed width, fy, cover (raised to 20) and
// thickness of `in`.
struct CrackSearchResult {
  float As = 0;
  float sigma = 0;
  double w = 0;
  CrackSearchEnd end = CrackSearchEnd::NotDesigned;
};
CrackSearchResult search_crack_area(const CrackDesignInput& in, double Mk, double h0, double d);

// The slab engine's crack-width design: reads the allowed width, steel
// strength, cover and thickness boxes of `in` (the steel strength afresh, so
// no civil-defence factor reaches it), the moments M_qk and the concrete value
// ftk of `state`; writes As_w, Sigma_ss, Bar_d, fy (as typed), Cover_c (at
// least 20) and Slab_Thick.  Returns the whole
// design, with how each section's search ended.
CrackDesignResult Slab_Crack(const SlabInput& in, SlabState& state);

}  // namespace kov::slab
