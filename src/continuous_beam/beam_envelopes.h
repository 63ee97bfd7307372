// Load combination of the continuous beam and the redistribution of its
// support moments.
//
// Envelopes (single precision, per span and section), DF and LF the dead-
// and live-load factors:
//   design      Mmin = LF M_Live_Neg + DF M_Dead, Mmax = LF M_Live_Pos + DF M_Dead,
//               likewise V and N;                      when strength design is on
//   civil def.  the design envelopes plus the civil-defence case at factor 1;
//                                                      strength design and civil defence
//   crack       factor 1 on dead and live loads, no civil-defence case;
//                                                      when the crack check is on.
//
// Redistribution (strength design on and Jr_Factor < 0.99): the beam is
// analysed again with a released rotation at every joint marked for
// redistribution (TF_Coef differing from 1) and at every hinge; each span end
// receives the couple (Jr_Factor - 1) x its envelope end moment of larger
// magnitude (the right end with the opposite sign), so a marked support's
// moment falls to Jr_Factor times its value.  The moments, shears and axial
// forces of that released structure are added to both the minimum and the
// maximum envelope of the group (design first, then civil defence).  At a
// joint without a release the two neighbouring end couples share one
// rotation and cancel where the end moments are equal.  The crack envelopes
// are never redistributed.
//
// Units: kN, kN*m.
#pragma once

#include <optional>

#include "continuous_beam/beam_analysis.h"
#include "continuous_beam/beam_results.h"
#include "design/message.h"

namespace kov::continuous_beam {

// "调幅方案不可行(体系为机构)，请重新选择调幅支座！", title "连续梁设计", OK, no icon.
design::Message mechanism_message();

// Combines the load cases into the envelopes of the enabled groups and
// redistributes the strength envelopes.  TF_Work of the joints ends equal to
// TF_Coef.  When the released structure is a mechanism (its matrix cannot be
// factorised, or a displacement above 1.0 comes out) the mechanism message is
// returned and the envelopes stand as they are at that moment: all
// unredistributed after a failed factorisation; the design group
// redistributed and the civil-defence group not after a failed civil-defence
// pass.  The calculation goes on either way.
std::optional<design::Message> NeiLi_ZuHe(ContinuousBeamModel& m, const LoadCaseArrays& cases,
                                          BeamResults& r);

}  // namespace kov::continuous_beam
