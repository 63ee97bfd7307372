/*
 * Fills Coef_Pl with the six yield-line coefficients of a four-edge-supported slab from the spans,
 * slab_beta and the edge lists, with plastic_alpha giving the mid-span moment ratio. Pl_facter
 * reads Slab_Lx and Slab_Ly, so it runs after the spans are stored (rect_slab_prepare).
 */
#include "slab/slab_plastic.h"

#include "platform/number_parse.h"

namespace kov::slab {

double plastic_alpha(double n) {
  // Example: n = 1.5 gives c = 1.2 and alpha = 1.2 / 2.25 = 0.533; n = 1 gives 1.1, which the
  // clamp below cuts to 1.
  const double c = n >= 1.5 ? 1.2 : 1.1;
  const double alpha = c / (n * n);
  return alpha > 1.0 ? 1.0 : alpha;
}

void Pl_facter(const SlabInput& in, SlabState& s) {
  // Every list value other than simply supported, including an out-of-list one, weighs as 1.
  auto flag = [](int edge) { return edge == Edge_SimplySupported ? 0.0 : 1.0; };
  const double fL = flag(in.List_Left);
  const double fU = flag(in.List_up);
  const double fR = flag(in.List_Right);
  const double fD = flag(in.List_Down);
  const double beta = kov::leading_number(in.slab_beta);

  // Example: a 4000 x 4000 mm slab simply supported on all edges takes this branch with n = 1,
  // alpha = 1 and Coef_Pl(1) = (2/12) / 4 = 0.0417.
  if (s.Slab_Ly >= s.Slab_Lx) {
    const double n = s.Slab_Ly / s.Slab_Lx;
    const double alpha = plastic_alpha(n);
    s.Coef_Pl(1) = static_cast<float>(((3.0 * n - 1.0) / 12.0) /
                                      (2.0 * n + 2.0 * alpha + beta * n * (fL + fR) +
                                       beta * alpha * (fU + fD)));
    s.Coef_Pl(2) = static_cast<float>(alpha * s.Coef_Pl(1));
  } else {
    const double n = s.Slab_Lx / s.Slab_Ly;
    const double alpha = plastic_alpha(n);
    s.Coef_Pl(2) = static_cast<float>(((3.0 * n - 1.0) / 12.0) /
                                      (2.0 * n + 2.0 * alpha + alpha * beta * (fL + fR) +
                                       beta * n * (fU + fD)));
    s.Coef_Pl(1) = static_cast<float>(alpha * s.Coef_Pl(2));
  }
  // Simply supported edges get 0 here, because their flag is 0.
  s.Coef_Pl(3) = static_cast<float>(beta * s.Coef_Pl(1) * fL);
  s.Coef_Pl(4) = static_cast<float>(beta * s.Coef_Pl(1) * fR);
  s.Coef_Pl(5) = static_cast<float>(beta * s.Coef_Pl(2) * fU);
  s.Coef_Pl(6) = static_cast<float>(beta * s.Coef_Pl(2) * fD);
}

}  // namespace kov::slab
