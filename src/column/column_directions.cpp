/*
 * Designs the steel of a rectangular, I, T or L column in a loop over passes. The first pass sizes
 * the Y and then the X direction with Colum_As, with the Y design's returned N feeding the X
 * design. While the reciprocal check fails, all four faces grow and later passes only recompute
 * the capacities with Colum_Nu. N, the face areas and capacity_mode carry over from pass to pass.
 */
#include "column/column_directions.h"

#include <cmath>

#include "column/column_capacity.h"
#include "column/column_flanged.h"
#include "column/column_messages.h"
#include "column/column_section.h"
#include "design/capped_bisection.h"
#include "design/finite.h"

namespace kov::column {

DirectionSteel design_directions(const SectionSizes& z, const DirectionForces& f, bool symmetric,
                                 double Asx_given, double Asy_given, const ColumnMaterials& m) {
  DirectionSteel out;
  double N = f.N;
  double N_y = f.N;
  double N_x = f.N;
  // This re-reads N after each pass, so it sees the force Colum_As returned, which lifts a
  // near-zero N to 1 kN.
  auto biaxial = [&] { return N > 0 && std::fabs(f.EIy) > 0.05 && std::fabs(f.EIx) > 0.05; };
  if (biaxial()) symmetric = true;
  out.symmetric = symmetric;

  bool capacity_mode = false;
  // Each growth step raises every face by 10 % or 200 mm^2, so the check is
  // met long before the cap; a case that reaches it is a numeric failure.
  for (int pass = 0;; ++pass) {
    if (pass >= design::kMaxSearchPasses) {
      out.numeric_failure = true;
      return out;
    }
    const FlangedSection y = section_for_direction(z.shape, Direction::Y, z.b, z.h, z.bf, z.hf);
    const FlangedSection x = section_for_direction(z.shape, Direction::X, z.b, z.h, z.bf, z.hf);
    // Asymmetric steel resets the compression faces to the given areas on every pass. A biaxial
    // column is forced to symmetric steel above, so grown areas are never overwritten.
    if (!symmetric) {
      out.Asy1 = Asy_given;
      out.Asx1 = Asx_given;
    }
    if (!capacity_mode) {
      const FlangedDesign dy = Colum_As(y, out.Asy1, N, f.Mdy, f.Vy, f.e0y, f.eay, m, symmetric);
      N = dy.N;
      const FlangedDesign dx = Colum_As(x, out.Asx1, N, f.Mdx, f.Vx, f.e0x, f.eax, m, symmetric);
      N = dx.N;
      for (const FlangedDesign* d : {&dy, &dx}) {
        if (d->no_solution) out.messages.push_back(column_message(kNoSolutionMessage));
        if (d->numeric_failure) out.numeric_failure = true;
      }
      out.Asy1 = dy.As1;
      out.Asy2 = dy.As2;
      out.Asvy = dy.stirrups.text;
      out.Asx1 = dx.As1;
      out.Asx2 = dx.As2;
      out.Asvx = dx.stirrups.text;
    } else {
      const CapacityResult cy = Colum_Nu(y, out.Asy1, out.Asy2, f.EIy, m);
      const CapacityResult cx = Colum_Nu(x, out.Asx1, out.Asx2, f.EIx, m);
      N_y = cy.Nu;
      N_x = cx.Nu;
      if (cy.numeric_failure || cx.numeric_failure) out.numeric_failure = true;
    }
    if (out.numeric_failure) return out;
    if (!biaxial()) break;

    const double Nu0 =
        (static_cast<double>(m.fc) * f.A + static_cast<double>(m.fy) * (out.Asx1 + out.Asx2 + out.Asy1 + out.Asy2)) /
        1000;
    // S is 1/Nu; Nux=3000, Nuy=2500 and Nu0=5000 give S = 0.000533 and Nu = 1875, so N=2000 makes
    // the steel grow. On the first pass N_x and N_y still hold f.N.
    const double S = 1 / N_x + 1 / N_y - 1 / Nu0;
    if (!std::isfinite(S)) {
      out.numeric_failure = true;
      return out;
    }
    if (!(S > 0)) break;
    if (!(N > 1 / S)) break;

    capacity_mode = true;
    // Both faces of a direction take the grown compression area, e.g. 1800 grows to 2000 and 2500
    // to 2750.
    out.Asx1 = enlarged_area(out.Asx1);
    out.Asx2 = out.Asx1;
    out.Asy1 = enlarged_area(out.Asy1);
    out.Asy2 = out.Asy1;
    ++out.enlargements;
  }
  out.numeric_failure = !design::all_finite({out.Asx1, out.Asx2, out.Asy1, out.Asy2});
  return out;
}

}  // namespace kov::column
