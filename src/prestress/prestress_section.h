// Section properties and prestress losses of a prestressed beam.
//
// Heights are measured up from the tension edge.  The section is a web
// b x h with a compression flange (outstand b1 each side, depth hf1) at the
// top and a tension flange (b2, hf2) at the bottom; the steel As, Ap lie at
// as, ap above the tension edge and A's, A'p at a's, a'p below the
// compression edge; the ducts A, A' are taken out of the concrete at the
// tendon levels.  Es = 200000 N/mm^2 for all steel, aE = Es / Ec.
//
//   A0, y0, I0   transformed section (mm^2, mm, mm^4)
//   An, yn, In   net section: A0 without aE (Ap + A'p)
//   y            reference centroid: yn post-tensioned, y0 pretensioned
//   spoI         tendon stress after the first-stage losses 1 to 3
//   NpI, MpI     force after the first-stage losses (N) and its moment
//                about y (N*mm, positive compressing the tension edge)
//   spc_*        precompression from NpI at the steel levels, 0 .. 0.5 f'cu,
//                on (A0, I0) pretensioned and (An, In) post-tensioned
//   sl5          shrinkage and creep loss:
//                (220 spc / f'cu + k) / (1 + 15 rho), k = 45 pretensioned
//                over A0, 25 post-tensioned over An
//   sl           total losses 1 to 5, at least 100 (pretensioned) or 80
//   spe          effective stress scon - sl
//   Np, Mp       effective prestress force (N) and its moment about y;
//                the plain steel carries its shrinkage loss as a force
//                opposing the prestress
//   sp0          tendon stress at zero concrete stress (post-tensioned:
//                spe + aE times the precompression at the tendon)
//   spc, spc1    prestress at the tension and compression edges
//                (N/mm^2, compression positive)
// Primed quantities of the compression zone carry the suffix 1.
#pragma once

#include <optional>

#include "prestress/prestress_record.h"

namespace kov::prestress {

struct SectionValues {
  float A0 = 0, y0 = 0, I0 = 0;
  float An = 0, yn = 0, In = 0;
  float y = 0;                           // reference centroid
  float yp = 0, yp1 = 0, ys = 0, ys1 = 0;  // distances from y to Ap, A'p, As, A's
  float spoI = 0, spoI1 = 0;
  float NpI = 0, MpI = 0;
  float spc_s = 0, spc_p = 0, spc1_p = 0, spc1_s = 0;
  float sl5 = 0, sl5_s = 0, sl51 = 0, sl51_s = 0;
  float sl = 0, sl1 = 0;  // total losses
  float spe = 0, spe1 = 0;
  float Np = 0, Mp = 0;
  float sp0 = 0, sp01 = 0;
  float spc = 0, spc1 = 0;  // edge stresses
};

// Section properties, losses and prestress.  Empty when the section has no
// positive area or second moment, or a value is not finite.
std::optional<SectionValues> section_and_losses(const PrestressRecord& r);

}  // namespace kov::prestress
