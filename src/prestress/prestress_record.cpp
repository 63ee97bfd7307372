/*
 * Turns the typed boxes of one check into the single-precision record. Each box's leading number
 * is read in double and stored as float. Small areas and thin flanges are dropped, and the list
 * positions pick the spacing, the concrete values and the steel strengths. read_record does the
 * whole path in one pass: normalise_flanges must follow the raw section reads and come before h0,
 * which uses the h it may zero.
 */
#include "prestress/prestress_record.h"

#include <algorithm>
#include <cmath>

#include "design/concrete_strength.h"

namespace kov::prestress {
namespace {

float value(const std::string& text) { return single(box_value(text)); }

// An area below 10 mm^2 counts as no steel.
float area(float a) { return a < 10 ? 0.0f : a; }

// The tension flange outstand has no check on entry: a value beyond any
// section is held at a finite bound before it is stored (every value above
// 6 x 5000 mm is limited or refused the same way).
float unchecked_value(const std::string& text) {
  // Clamping before the float cast keeps a huge typed number finite, since 1e30 fits in a float.
  return single(std::clamp(box_value(text), -1e30, 1e30));
}

void normalise_flanges(PrestressRecord& r) {
  if (r.b1 < 10 || r.hf1 < 10) r.b1 = r.hf1 = 0;
  if (r.b2 < 10 || r.hf2 < 10) r.b2 = r.hf2 = 0;
  // A compression flange as deep as the section makes it a wider rectangle: b=300, b1=100 and
  // hf1=800=h give b=500, and h becomes 0 for the data checks to refuse.
  if (std::fabs(r.hf1 - r.h) < 1) {
    r.b = single(r.b + 2.0 * r.b1);
    r.b1 = r.hf1 = r.b2 = r.hf2 = r.h = 0;
  }
  if (std::fabs(r.hf2 - r.h) < 1) {
    r.b = single(r.b + 2.0 * r.b2);
    r.b1 = r.b2 = r.hf2 = r.h = 0;
  }
  // The outstand limit: hf1=100 with b1=800 gives b1=600.
  if (r.hf1 > 5 && r.b1 > 6.0 * r.hf1) r.b1 = single(6.0 * r.hf1);
  if (r.hf2 > 5 && r.b2 > 6.0 * r.hf2) r.b2 = single(6.0 * r.hf2);
}

}  // namespace

PrestressRecord read_record(const PrestressInput& in) {
  PrestressRecord r;
  r.as = value(in.Beam_Aas);
  r.as1 = value(in.Beam_Aas1);
  r.ap = value(in.Beam_Aap);
  r.ap1 = value(in.Beam_Aap1);
  r.typed_Ap = value(in.Beam_Ap);
  r.typed_Ap1 = value(in.Beam_Ap1);
  r.typed_As = value(in.Beam_As);
  r.Ap = area(r.typed_Ap);
  r.Ap1 = area(r.typed_Ap1);
  r.As = area(r.typed_As);
  r.As1 = area(value(in.Beam_As1));
  // The duct area is raised to at least the tendon area: a duct box of 0 with Ap 800 gives A=800.
  r.A = std::max(value(in.Beam_Area), r.Ap);
  r.A1 = std::max(value(in.Beam_Area1), r.Ap1);

  r.b = value(in.Beam_b);
  r.b1 = value(in.Beam_b1);
  r.b2 = unchecked_value(in.Beam_b2);
  r.h = value(in.Beam_h);
  r.hf1 = value(in.Beam_Hf1);
  r.hf2 = value(in.Beam_hf2);
  // Aw takes the typed b and h, so it is computed before the flange merge can change them.
  r.Aw = single(static_cast<double>(r.b) * r.h);
  normalise_flanges(r);
  r.h0 = single(static_cast<double>(r.h) - r.as);
  r.L0 = single(box_value(in.Beam_L) * 1000.0);

  r.fpy = value(in.Beam_fpy);
  r.fpy1 = value(in.Beam_fpy1);
  r.sigma_con = value(in.Beam_Qcon);
  r.sigma_con1 = value(in.Beam_Qcon1);
  for (std::size_t i = 0; i < 4; ++i) {
    r.sl[i] = value(in.Beam_Ql[i]);
    r.sl1[i] = value(in.Beam_Ql1[i]);
  }
  r.pretensioned = in.pretensioned;
  if (!r.pretensioned) r.sl[2] = r.sl1[2] = 0;  // no loss 3 after tensioning on the concrete

  r.M = value(in.Beam_M);
  r.T = value(in.Beam_T);
  r.V = value(in.Beam_V);
  r.N = value(in.Beam_N);
  r.Ms = value(in.Beam_Ms);
  r.Ns = value(in.Beam_Ns);
  r.Mk = value(in.Beam_Mk);
  r.Nk = value(in.Beam_Nk);
  r.Ml = value(in.Beam_ML);
  r.Nl = value(in.Beam_NL);
  r.typed = {box_value(in.Beam_Ms), box_value(in.Beam_Ns), box_value(in.Beam_Mk),
             box_value(in.Beam_Nk), box_value(in.Beam_ML), box_value(in.Beam_NL)};
  r.c = value(in.Beam_C);
  r.d = value(in.Beam_d);
  // The spacing list's text is read as a number, so position 2 gives 150 mm; the position must
  // already be valid, because it indexes the array unchecked.
  r.s = single(box_value(kSpacingItems[static_cast<std::size_t>(in.Beam_S)]));
  r.yield_point_steel = in.yield_point_steel;
  r.civil_defence = in.Ren_Fang == 1;
  r.seismic_grade = in.Kang_ZHen;

  r.grade = concrete_grade_number(25, in.Beam_fc);
  r.fcu_position = in.Beam_Fcu;
  // With grade 30 and position 2, k is 0.85 and f'cu is 25.5.
  r.fcu1 = single(strength_share_at_tensioning(r.fcu_position) * r.grade);
  const ConcreteValues concrete = Concrete_Strength(r.grade);
  Materials& m = r.material;
  m.fc = concrete.fc;
  m.fcm = concrete.fcm;
  m.ft = concrete.ft;
  m.ftk = concrete.ftk;
  m.Ec = single(concrete.Ec / 1000.0);  // kN/m^2 to N/mm^2
  m.fy = single(box_value(kFyItems[static_cast<std::size_t>(in.Beam_fy)]));
  m.fyv = single(box_value(kFyvItems[static_cast<std::size_t>(in.Beam_fyv)]));
  r.alpha_E = single(kEs / m.Ec);
  return r;
}

}  // namespace kov::prestress
