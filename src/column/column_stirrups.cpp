/*
 * Builds the shear section of a flanged or round column and designs its stirrups for a shear V and
 * axial force N. The result is the leg area per spacing and the report text.
 * flanged_stirrup_section and round_stirrup_section fill the h0, Ab and Aa that design_stirrups
 * reads. The materials supply fc, fyv, the spacing s and the seismic switch.
 */
#include "column/column_stirrups.h"

#include <algorithm>
#include <cmath>

#include "platform/number_format.h"

namespace kov::column {

StirrupSection flanged_stirrup_section(const FlangedSection& s, double a_s) {
  double bv = s.b;
  // The narrowest present part governs. Example: b=300 with T1=100, b1=250 gives bv=250; a
  // zero-thickness flange is ignored whatever its width.
  if (s.T1 > 0.01 && s.b1 < bv) bv = s.b1;
  if (s.T2 > 0.01 && s.b2 < bv) bv = s.b2;
  const double h0 = s.h - a_s;
  return {StirrupShape::Flanged, h0, bv * h0, bv * s.h};
}

StirrupSection round_stirrup_section(StirrupShape shape, double d, double A, double a_s) {
  return {shape, d - a_s, A, A};
}

StirrupResult design_stirrups(const StirrupSection& sec, double V, double N, const ColumnMaterials& m) {
  const double fc = m.fc;
  const double fyv = m.fyv;
  const double s = m.s;
  const double h0 = sec.h0;
  const double Ab = sec.Ab;
  // N in kN becomes N in newtons before the cap is applied.
  const double Nv = std::min(1000 * N, 0.3 * fc * sec.Aa);
  const double V_N = 1000 * V;
  // The area if the stirrups took all the shear alone; it serves as the upper bound in both
  // tension branches.
  const double stirrups_alone = s * V_N / (1.25 * fyv * h0);

  double Asv = 0;
  double limit = 0;
  if (!m.seismic) {
    if (N > 0) {
      Asv = s * (V_N - 0.07 * fc * Ab - 0.07 * Nv) / (1.25 * fyv * h0);
    } else {
      Asv = s * (V_N - 0.07 * fc * Ab + 0.2 * 1000 * std::fabs(N)) / (1.25 * fyv * h0);
      Asv = std::min(Asv, stirrups_alone);
      Asv = std::max(Asv, s * 0.03 * fc * Ab / (fyv * h0));
    }
    limit = 0.25 * fc * Ab;
  } else {
    if (N > 0) {
      Asv = s * (V_N - 0.056 * fc * Ab - 0.056 * Nv) / (fyv * h0);
    } else {
      Asv = s * (V_N - 0.056 * fc * Ab + 0.16 * 1000 * std::fabs(N)) / (fyv * h0);
      Asv = std::min(Asv, stirrups_alone);
    }
    limit = 0.235 * fc * Ab;
  }

  StirrupResult r;
  r.Asv = Asv;
  const bool flanged = sec.shape == StirrupShape::Flanged;
  // A negative area returns at once with only the construction text. r.Asv keeps the negative
  // value.
  if (Asv < 0) {
    if (flanged) {
      r.text = "0,按构造配箍！";
    } else if (sec.shape == StirrupShape::Ring && !m.seismic) {
      r.text = "按构造配箍";
    } else {
      r.text = "按构造配箍！";
    }
    return r;
  }
  // Round sections print half the leg area. Flanged sections print the whole.
  const double printed = flanged ? Asv : Asv / 2;
  std::string suffix = "mm";
  if (V_N > limit) {
    if (flanged) {
      suffix = m.seismic ? "mm, V>0.235fcbh0" : "mm, V>0.25fcbh0";
    } else {
      suffix = m.seismic ? "mm, V>0.235fcAc" : "mm, V>0.25fcAc";
    }
  }
  // Example: Asv 157.9 with s=200 and no limit passed gives "157mm^2@200mm".
  r.text = whole_number_bare(printed) + "mm^2@" + Format(s, "##0") + suffix;
  return r;
}

}  // namespace kov::column
