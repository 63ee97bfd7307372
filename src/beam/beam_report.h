// The report of one beam calculation (Rresult): the section and materials,
// the results of the design routines that ran, the detailing rules of the
// seismic grade or civil-defence combination and the minimum reinforcement.
//
// The report is UTF-8 text with CR LF line ends.  It starts with an empty
// line and ends with an empty line.
#pragma once

#include <string>

#include "beam/beam_input.h"
#include "beam/beam_section.h"
#include "beam/beam_shear_torsion.h"

namespace kov::beam {

// Every value the report reads from the design routines, set afresh by each
// calculation.  A value whose routine did not run keeps what is given here:
// no steel (-1), no note, ratio texts "0", a steel stress of 0.
struct BeamValues {
  double Sec_A = 0;              // area for the minimum reinforcement (mm^2)
  MinimumRatios ratios;          // Rho_Min_Mid, Rho_Min_Sup, Rho_V_Coef
  std::string As_Text;           // tension steel (bending)
  std::string As1_Text;          // compression steel (bending)
  double X_Depth = 0;            // depth of the compression zone (mm)
  ShearTorsionValues shear_torsion;
  double Ask = 0;                // crack-width reinforcement (mm^2)
  double Steel_Stress = 0;       // steel stress under Mk (N/mm^2)
};

struct BeamReport {
  std::string Result_Text;
  std::string Beam_Number;  // code printed in the header
  double Sec_h0 = 0;        // depth for the printed x/h0 ratio: D or h, less c + 12.5 (mm)
};

// The beam code as printed: "Lx" when the typed code is empty or all blanks,
// otherwise the code as typed, blanks included.
std::string beam_number(const std::string& code);

// Builds the report.
BeamReport Rresult(const BeamInput& in, const BeamValues& values);

}  // namespace kov::beam
