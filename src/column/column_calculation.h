// One column-section calculation, from the window's inputs to the report.
//
// calculate_column()
//   1. checks the input: list positions, then every box the calculation
//      reads against its rule (column_box_rules.h), refusing with the box's
//      own message;
//   2. reads the section and refuses sizes or flanges that do not fit;
//      gross area A;
//   3. takes |N| < 1 kN as 1 kN compression; applies the seismic factors
//      (gamma_RE to N, Mx, My; gamma_RE,v to Vx, Vy);
//   4. refuses sections too small for the axial force (N/fcAc), and a
//      compressed member whose l0/depth in either bending direction (the
//      diameter of a round section) is past the magnifier's limit 230/3
//      (design/slenderness_limit.h);
//   5. rectangle, I, T, L: eccentricities e0 = 1000 |M| / N,
//      ea = 0.12 (0.3 h0 - e0) >= 0, ei = e0 + ea, magnifier
//        eta = 1 + (l0/depth)^2 zeta1 zeta2 h0 / (1400 ei),
//        zeta1 = 0.5 fc A / (1000 N) <= 1, zeta2 = 1.15 - 0.01 l0/depth <= 1,
//      design moment eta ei N / 1000 signed as M, ratio EI = +-eta ei / h0
//      (0 when e0/h0 < 0.03); in tension Md = s(M) sqrt(M^2 + |Mx My|);
//      then the direction designs and the biaxial check (column_directions.h);
//      circle and ring: the resultants sqrt(Mx^2 + My^2), sqrt(Vx^2 + Vy^2),
//      magnified in compression, designed once (column_round.h);
//   6. builds the report (column_report.h).
//
// Sign convention: the typed axial force is tension positive; inside the
// calculation N is compression positive (kN).
//
// Messages, in order, all titled "柱截面设计" (OK button, no icon) unless
// they are a box's refusal: the ring-ratio note, no-solution messages of
// asymmetric steel, then the refusal that ends a calculation.  A search
// that does not settle or a value that is not finite ends the calculation
// with "数据有错,请检查!", state 0 and no report.
#pragma once

#include <string>

#include "column/column_input.h"
#include "design/outcome.h"

namespace kov::column {

// Results the report prints, and the working values of the calculation.
struct ColumnValues {
  // Longitudinal steel (mm^2): X direction compression and far face, Y
  // direction compression and far face; circle and ring: Asx1 is the total.
  double Asx1 = 0, Asx2 = 0, Asy1 = 0, Asy2 = 0;
  std::string Asvx, Asvy;  // stirrup texts; circle and ring: Asvx
  double Colum_Ac = 0;     // gross area of the section as typed (mm^2)
  double gamma_RE = 1, gamma_RE_v = 1;
  double N = 0;            // factored axial force, compression positive (kN)
  double Mdy = 0, Mdx = 0; // design moments (kN*m); circle and ring: Mdy is the section's
  double e0y = 0, eay = 0, e0x = 0, eax = 0;  // mm
  double EIy = 0, EIx = 0;
  int enlargements = 0;    // growth steps of the biaxial check
};

struct ColumnOutcome : design::Outcome {
  ColumnValues values;
  // The reinforcement option after the calculation: a compressed column
  // eccentric in both directions is designed with symmetric steel, and the
  // window shows "对称配筋" chosen from then on.
  bool symmetric = true;
  std::string Member_Code;  // the code the report printed
};

ColumnOutcome calculate_column(const ColumnInput& in);

}  // namespace kov::column
