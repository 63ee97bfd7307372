// Construction-stage stresses and crack resistance in service of a
// prestressed beam.
//
// Construction stage (Ms in kN*m, Ns in kN, tension positive), stresses
// compression positive, external actions on the transformed section:
//   sc  = spc  - Ns / A0 - Ms y0 / I0          tension edge
//   s'c = s'pc - Ns / A0 + Ms (h - y0) / I0    compression edge
//   sN  = (Ns - Np) / A0 pretensioned, Ns / A0 - Np / An post-tensioned
//   gamma by the section's shape (1.25 .. 1.75), reduced for sN > 0 by
//   (gamma - 1) sN / ftk, at least 1
//   limits: 1.2 f'c for compression, 0.7 and 1.4 gamma f'tk for tension,
//   with f'c = k fc and f'tk = k ftk, k the share of strength at tensioning
//   and fc the grade's design strength (no civil-defence factor: the stage
//   at tensioning carries no blast load).
// Service stage, tension positive at the tension edge:
//   ssc = Nk / A0 + Mk y0 / I0 - spc,  slc = Nl / A0 + Ml y0 / I0 - spc
//   gamma_s = 1.75, reduced for sN(Nk) > 0 by 0.75 sN / ftk, at least 1
//   strict:  ssc <= 0 and slc <= 0
//   general: ssc < 0.5 gamma_s ftk and slc <= 0
//   otherwise the crack width is calculated (prestress_crack_width.h).
#pragma once

#include "prestress/prestress_lines.h"
#include "prestress/prestress_record.h"
#include "prestress/prestress_section.h"
#include "prestress/prestress_stage.h"

namespace kov::prestress {

enum class CrackGrade { Strict, General, CrackWidth };

// Plasticity coefficient of the section modulus for the construction stage,
// from the section's shape (normalised outstands and depths, mm).
float construction_gamma(float b, float h, float b1, float b2, float hf2);

struct ConstructionValues {
  float sc = 0, sc1 = 0;     // edge stresses at tensioning (compression positive)
  float gamma = 0;           // after the tension reduction
  float ssc = 0, slc = 0;    // service stresses at the tension edge
  float gamma_s = 0;
  CrackGrade grade = CrackGrade::Strict;
};

// Appends the construction stage and the service crack resistance.  `fc` in
// `grade_values` is the grade's design strength, not raised.
StageEnd construction_and_cracks(ReportLines& out, const PrestressRecord& r, const SectionValues& s,
                                 const Materials& grade_values, ConstructionValues* values = nullptr);

}  // namespace kov::prestress
