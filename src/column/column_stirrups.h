// Stirrup design of a column section for one shear (GBJ 10-89, members
// under axial compression or tension), written as the report's stirrup text.
//
// Notation (N, mm, N/mm^2; V in kN and N in kN, compression positive, never 0):
//   s      stirrup spacing;  fc, fyv  design strengths
//   h0     effective depth: h - a_s (flanged sections), d - a_s (circle and
//          ring, d the outer diameter)
//   Ab     concrete area of the formulas: bv h0 (flanged), gross A (round)
//   Aa     area of the axial limit: bv h (flanged), A (round)
//   Nv     1000 N, at most 0.3 fc Aa
// Non-seismic:
//   compression  Asv = s (1000 V - 0.07 fc Ab - 0.07 Nv) / (1.25 fyv h0)
//   tension      Asv = s (1000 V - 0.07 fc Ab + 0.2 * 1000 |N|) / (1.25 fyv h0),
//                at most s 1000 V / (1.25 fyv h0), at least s 0.03 fc Ab / (fyv h0)
//   section limit 0.25 fc Ab
// Seismic (grades one to four):
//   compression  Asv = s (1000 V - 0.056 fc Ab - 0.056 Nv) / (fyv h0)
//   tension      Asv = s (1000 V - 0.056 fc Ab + 0.16 * 1000 |N|) / (fyv h0),
//                at most s 1000 V / (1.25 fyv h0)
//   section limit 0.235 fc Ab
//
// Text: the whole part of Asv (flanged: all legs) or of Asv/2 (round: half
// the legs), "mm^2@", s as "##0", then "mm" or, when 1000 V passes the
// section limit, the limit's note; a negative Asv gives the shape's
// construction text instead.
#pragma once

#include <string>

#include "column/column_materials.h"
#include "column/column_section.h"

namespace kov::column {

enum class StirrupShape { Flanged, Circle, Ring };

struct StirrupSection {
  StirrupShape shape = StirrupShape::Flanged;
  double h0 = 0;  // mm
  double Ab = 0;  // mm^2
  double Aa = 0;  // mm^2
};

// A flanged section: the shear width bv is b, replaced by b1 when T1 > 0.01
// and b1 < bv, then by b2 when T2 > 0.01 and b2 < bv.
StirrupSection flanged_stirrup_section(const FlangedSection& s, double a_s);
// A circle or ring of outer diameter d and gross area A.
StirrupSection round_stirrup_section(StirrupShape shape, double d, double A, double a_s);

struct StirrupResult {
  double Asv = 0;    // total area of the legs within one spacing (mm^2)
  std::string text;  // as the report prints it
};

StirrupResult design_stirrups(const StirrupSection& section, double V, double N,
                              const ColumnMaterials& m);

}  // namespace kov::column
