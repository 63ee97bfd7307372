/*
 * Runs the shallow-footing design and builds its text report. calculate_footing checks the list
 * positions and the boxes it reads, then reads and checks the geometry for one, two or three tiers
 * into the shared FootingValues. It forms the moment, the weight G and the base pressures, and
 * then writes the report in order: data, bearing, punching, shear and bending, and on request the
 * soft-layer and settlement sections. Each later step reads values that earlier steps stored in
 * FootingValues. Any failure refuses the whole outcome with one message and drops the report.
 */
#include "foundation/footing_calculation.h"

#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "design/concrete_strength.h"
#include "design/finite.h"
#include "foundation/cap_bending.h"
#include "foundation/footing_box_rules.h"
#include "foundation/footing_punching.h"
#include "foundation/footing_sections.h"
#include "foundation/footing_texts.h"
#include "platform/number_format.h"
#include "platform/number_parse.h"

namespace kov::foundation {

namespace t = footing_text;

namespace {

// Bounds just below 0.2 m, so that an entered 0.2 passes.
constexpr double kLowestTier = 0.1999998;
constexpr double kLowestFirstTier = 0.19999998;
constexpr double kLowestLedges = 0.19998;

// A message under the footing title with the plain message kind.
design::Message plain(const char* text) { return {text, t::kTitle, design::kPlainMessage}; }

std::string F2(double v) { return Format(v, "##0.00"); }
std::string F1(double v) { return Format(v, "##0.0"); }
std::string S(double v) { return whole_number_text(v); }

class Report {
 public:
  // Every line, the last included, ends in CRLF.
  void line(const std::string& text) { text_ += text + "\r\n"; }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// The boxes the calculation reads, in the window's table order, each
// checked against its rule before it is read.
std::optional<design::Message> box_refusal(const FootingInput& in) {
  struct Box {
    std::string_view name;
    const std::string* text;
    bool read;
  };
  // type_position 0, 1 or 2 means one, two or three tiers. The ledge boxes are checked only for
  // the tiers that exist.
  const int levels = in.type_position + 1;
  const Box boxes[] = {
      {"l", &in.l, true},
      {"b", &in.b, true},
      {"h", &in.h, true},
      {"L1", &in.L1, levels >= 2},
      {"b1", &in.b1, levels >= 2},
      {"h1", &in.h1, levels >= 2},
      {"L2", &in.L2, levels == 3},
      {"b2", &in.b2, levels == 3},
      {"h2", &in.h2, levels == 3},
      {"Colum_h", &in.Colum_h, true},
      {"Colum_a", &in.Colum_a, true},
      {"Colum_N", &in.Colum_N, true},
      {"Colum_M", &in.Colum_M, true},
      {"Colum_V", &in.Colum_V, true},
      {"Beam_C", &in.Beam_C, true},
      {"R", &in.R, !in.R_computed},
      {"Txt_Deepth_XZ", &in.Txt_Deepth_XZ, in.soft_layer},
      {"Txt_D", &in.Txt_D, true},
      {"Txt_D1", &in.Txt_D1, true},
      {"Txt_SH", &in.Txt_SH, in.soft_layer},
  };
  // Returns the first refusal in table order. Txt_Fk and Txt_Width_XZ are never checked here
  // because this calculation does not read them.
  for (const Box& b : boxes) {
    if (!b.read) continue;
    if (auto m = footing_box_refusal(b.name, *b.text)) return m;
  }
  return std::nullopt;
}

// The geometry of the chosen footing type and its checks.
std::optional<design::Message> read_geometry(const FootingInput& in, FootingValues& v) {
  auto num = [](const std::string& s) { return leading_number(s); };
  v.Cap_Levels = static_cast<std::int16_t>(in.type_position + 1);
  v.Cap_l = num(in.l);
  v.Cap_b = num(in.b);
  v.Cap_Col_a = num(in.Colum_a);
  v.Cap_Col_h = num(in.Colum_h);
  v.Cap_h = num(in.h);
  const double l = v.Cap_l, b = v.Cap_b, a = v.Cap_Col_a, hc = v.Cap_Col_h, H = v.Cap_h;
  if (v.Cap_Levels == 1) {
    // A one-tier footing copies H into Cap_h1, leaving the ledges at their defaults.
    v.Cap_h1 = H;
    if (H < kLowestTier) return plain(t::kOneTierHeight);
    if (b < a || l < hc) return plain(t::kColumnWiderThanFooting);
    return std::nullopt;
  }
  v.Cap_L1 = num(in.L1);
  v.Cap_b1 = num(in.b1);
  v.Cap_h1 = num(in.h1);
  const double L1 = v.Cap_L1, b1 = v.Cap_b1, h1 = v.Cap_h1;
  if (v.Cap_Levels == 2) {
    // For a two-tier footing the upper tier height is what remains of H. For example H = 1.0 and
    // h1 = 0.6 give h2 = 0.4.
    v.Cap_h2 = H - h1;
    if (h1 < kLowestFirstTier) return plain(t::kTwoTierH1);
    if (H - h1 < kLowestTier) return plain(t::kTierH2);
    // Only the sum of the two ledges is bounded, so one of them may be 0.
    if (L1 + b1 < kLowestLedges) return plain(t::kSetBack1);
    // The upper tier, b − 2·b1 by l − 2·L1, must still hold the column. For example l = 3 and L1 =
    // 0.5 leave 2.0 m against hc.
    if (b - 2 * b1 < a || l - 2 * L1 < hc) return plain(t::kStepNarrowerThanColumn);
    return std::nullopt;
  }
  v.Cap_L2 = num(in.L2);
  v.Cap_b2 = num(in.b2);
  v.Cap_h2 = num(in.h2);
  const double L2 = v.Cap_L2, b2 = v.Cap_b2, h2 = v.Cap_h2;
  // For three tiers h2 comes from its box, and the top tier H − h1 − h2 is checked as well.
  if (h1 < kLowestFirstTier) return plain(t::kThreeTierH1);
  if (h2 < kLowestTier) return plain(t::kTierH2);
  if (H - h1 - h2 < kLowestTier) return plain(t::kTopTier);
  if (L1 + b1 < kLowestLedges) return plain(t::kSetBack1);
  if (L2 + b2 < kLowestLedges) return plain(t::kSetBack2);
  if (b - 2 * b1 - 2 * b2 < a || l - 2 * L1 - 2 * L2 < hc) return plain(t::kStepNarrowerThanColumn);
  return std::nullopt;
}

std::string comparison(const char* prefix, double load, const char* label, double resistance) {
  // Only a load strictly above the resistance fails; equal values pass.
  return std::string(prefix) + F1(load) + (load > resistance ? t::kFails : t::kPasses) + label + F1(resistance) +
         "kN";
}

// The punching section; false on a value that is not finite.
bool punching_section(Report& r, const FootingValues& v, double ft) {
  // One row for each loaded level (column, tier 1 face, tier 2 face), indexed by the case code
  // minus 1.
  const char* const level_text[3][4] = {
      {t::kPunchColumn1, t::kPunchColumn2, t::kPunchColumn3, t::kPunchColumn4},
      {t::kPunchStep1_1, t::kPunchStep1_2, t::kPunchStep1_3, t::kPunchStep1_4},
      {t::kPunchStep2_1, t::kPunchStep2_2, t::kPunchStep2_3, t::kPunchStep2_4},
  };
  // Effective depth: the height less c/1000 and then less 0.005 m, in this
  // order as the shear and bending sections form it; the case of a cone
  // that just reaches an edge turns on the last digit of h0.
  const double c = v.Cap_c / 1000;
  // For example H = 1.0 m and c = 40 mm give h0 = 1.0 − 0.04 − 0.005 = 0.955 m at the column.
  const PunchingLevel levels[3] = {
      {v.Cap_b, v.Cap_l, v.Cap_Col_a, v.Cap_Col_h, v.Cap_h - c - 0.005},
      {v.Cap_b, v.Cap_l, v.Cap_b - 2 * v.Cap_b1, v.Cap_l - 2 * v.Cap_L1, v.Cap_h1 - c - 0.005},
      {v.Cap_b, v.Cap_l, v.Cap_b - 2 * v.Cap_b1 - 2 * v.Cap_b2, v.Cap_l - 2 * v.Cap_L1 - 2 * v.Cap_L2,
       v.Cap_h1 + v.Cap_h2 - c - 0.005},
  };
  // The uniform pressure of the footing and soil weight; subtracting it leaves the net pressures
  // that cause punching.
  const double g = v.Cap_G / (v.Cap_l * v.Cap_b);
  const double pn_max = v.Base_Pmax - g;
  const double pn_m = v.Base_Pm - g;
  bool failed = false;
  r.line(t::kPunchingTitle);
  // One level per tier, so a one-tier footing checks the column face only.
  for (int k = 0; k < v.Cap_Levels; ++k) {
    const PunchingResult p = congqie(levels[k], pn_max, pn_m, ft);
    // Everything is checked before anything is written, so a failure leaves no half-written level.
    if (!design::all_finite({levels[k].h0, p.Fl, p.Fm, p.Fl1, p.Fm1, p.Fl2, p.Fm2})) return false;
    r.line(level_text[k][p.Ind - 1] + F2(levels[k].h0) + "m");
    // Case 1 writes only the heading line. Case 4 writes the whole cone and both directions, and
    // any one of the three failing fails the punching verdict.
    switch (p.Ind) {
      case 2:
        r.line(comparison(t::kFlLead, p.Fl, t::kLabelL, p.Fm));
        failed = failed || p.Fl > p.Fm;
        break;
      case 3: {
        // At step 1 a passing line is written "Fl=".
        const char* lead = (k == 1 && !(p.Fl > p.Fm)) ? t::kFlLeadStep1Case3Passing : t::kFlLead;
        r.line(comparison(lead, p.Fl, t::kLabelB, p.Fm));
        failed = failed || p.Fl > p.Fm;
        break;
      }
      case 4:
        r.line(comparison(t::kWholeConeLead, p.Fl, t::kLabelMu, p.Fm));
        r.line(comparison(t::kAcrossBLead, p.Fl1, t::kLabelL, p.Fm1));
        r.line(comparison(t::kAcrossLLead, p.Fl2, t::kLabelB, p.Fm2));
        failed = failed || p.Fl > p.Fm || p.Fl1 > p.Fm1 || p.Fl2 > p.Fm2;
        break;
      default:
        break;
    }
  }
  r.line(failed ? t::kPunchingFails : t::kPunchingPasses);
  return true;
}

const char* shear_label(SectionPlace p) {
  switch (p) {
    case SectionPlace::X0: return t::kShearX0;
    case SectionPlace::X1: return t::kShearX1;
    case SectionPlace::X2: return t::kShearX2;
    case SectionPlace::Y0: return t::kShearY0;
    case SectionPlace::Y1: return t::kShearY1;
    case SectionPlace::Y2: return t::kShearY2;
  }
  return "";
}

const char* bending_label(SectionPlace p) {
  switch (p) {
    case SectionPlace::X0: return t::kBendX0;
    case SectionPlace::X1: return t::kBendX1;
    case SectionPlace::X2: return t::kBendX2;
    case SectionPlace::Y0: return t::kBendY0;
    case SectionPlace::Y1: return t::kBendY1;
    case SectionPlace::Y2: return t::kBendY2;
  }
  return "";
}

// The shear and bending sections; false on a numeric failure.
bool shear_and_bending(Report& r, const FootingValues& v, const ConcreteValues& concrete, float fy) {
  FootingGeometry g;
  g.l = v.Cap_l;
  g.b = v.Cap_b;
  g.a = v.Cap_Col_a;
  g.hc = v.Cap_Col_h;
  g.H = v.Cap_h;
  g.h1 = v.Cap_h1;
  g.h2 = v.Cap_h2;
  g.L1 = v.Cap_L1;
  g.b1 = v.Cap_b1;
  g.L2 = v.Cap_L2;
  g.b2 = v.Cap_b2;
  g.c = v.Cap_c;
  // The last field is the same weight pressure as in the punching check.
  SectionPressures p{v.Base_Pmax, v.Base_Pmin, v.Base_Pm, v.Base_Lp, v.Cap_G / (v.Cap_l * v.Cap_b)};
  const std::vector<FootingSection> sections = footing_sections(g);

  r.line(t::kShearTitle);
  bool failed = false;
  for (const FootingSection& s : sections) {
    const double V = section_shear(g, s, p);
    // For example fc = 9.6 N/mm² and Ac = 0.5 m² give Vc = 336 kN.
    const double Vc = 0.07 * concrete.fc * s.Ac * 1000;
    if (!design::all_finite({s.distance, V, Vc})) return false;
    r.line(shear_label(s.place) + F2(s.distance) + t::kShearClose);
    r.line(std::string(t::kFlLead) + F1(V) + (V > Vc ? t::kShearFails : t::kShearPasses) + F1(Vc) + "kN");
    failed = failed || V > Vc;
  }
  r.line(failed ? t::kShearVerdictFails : t::kShearVerdictPasses);
  r.line("");

  r.line(t::kBendingTitle);
  for (const FootingSection& s : sections) {
    const double M = section_moment(g, s, p);
    if (!std::isfinite(M)) return false;
    const CapBendingResult steel =
        ZJ_strength(s.bend_width, s.bend_h0, M, fy, concrete.fcm, BendingMember::Footing);
    if (steel.numeric_failure) return false;
    // h0 comes back in mm and is written in m.
    r.line(bending_label(s.place) + F2(s.distance) + t::kBendingH0 + F2(steel.h0_mm / 1000) + t::kShearClose);
    r.line(std::string(t::kMLeadBending) + F1(M) + t::kMUnitBending + steel.text);
  }
  return true;
}

FootingOutcome refused(FootingOutcome out, design::Message m) {
  out.refuse(std::move(m));
  return out;
}

bool lists_valid(const FootingInput& in) {
  // These positions index the item lists further down, so an out-of-range position is refused
  // before any box is read.
  return in.type_position >= 0 && in.type_position < static_cast<int>(kFootingTypeItems.size()) &&
         in.fc_position >= 0 && in.fc_position < static_cast<int>(kFootingConcreteItems.size()) &&
         in.fy_position >= 0 && in.fy_position < static_cast<int>(kFootingFyItems.size());
}

}  // namespace

// Finds the base pressures for eccentricity e = Mb/NG, with r = e/b. For r ≥ 1/3 it returns false.
// For r ≤ 1/6 the pressure is a trapezoid over the full b; otherwise a triangle acts over Lp =
// 3(b/2 − e). For example NG = 1000, Mb = 200, l = 2, b = 3 give Pmax ≈ 233.3, Pmin = 100 and Pm ≈
// 166.7. With Mb = 700 they give Lp = 2.4 and Pmax ≈ 416.7.
bool base_pressures(double NG, double Mb, double l, double b, BasePressures& out) {
  const double e = Mb / NG;
  const double r = e / b;
  if (r >= 1.0 / 3) return false;
  if (r <= 1.0 / 6) {
    out.Pmax = NG * (1 + 6 * r) / (l * b);
    out.Pmin = NG * (1 - 6 * r) / (l * b);
    out.Lp = b;
  } else {
    out.Lp = 3 * (b / 2 - e);
    out.Pmax = 2 * NG / (l * out.Lp);
    out.Pmin = 0;
  }
  out.Pm = (out.Pmax + out.Pmin) / 2;
  return true;
}

FootingOutcome calculate_footing(const FootingInput& in) {
  FootingOutcome out;
  const design::Message data_error = plain(t::kDataError);
  if (!lists_valid(in)) return refused(std::move(out), data_error);
  if (auto m = box_refusal(in)) return refused(std::move(out), *m);

  FootingValues& v = out.values;
  if (auto m = read_geometry(in, v)) return refused(std::move(out), *m);

  v.Cap_R = leading_number(in.R);
  v.Cap_c = leading_number(in.Beam_C);
  v.Cap_N = leading_number(in.Colum_N);
  const double M = leading_number(in.Colum_M);
  v.Cap_V = leading_number(in.Colum_V);
  const double D = leading_number(in.Txt_D);
  const double d1 = leading_number(in.Txt_D1);
  // The shear V acts over the lever arm |D|. For example M = 100, V = 20 and D = 1.5 give 130
  // kN·m; only the magnitude is kept.
  v.Cap_M = std::fabs(M + v.Cap_V * std::fabs(D));
  // For example D = 1.5, d1 = 0.5, Gama_Soil = 20 and Gama_Fill = 18 give 29 kN/m² times the base
  // area.
  v.Cap_G = ((D - d1) * in.Gama_Soil + d1 * in.Gama_Fill) * v.Cap_l * v.Cap_b;
  const double NG = v.Cap_N + v.Cap_G;
  // A zero NG or a zero base area would be a divisor in base_pressures() and in the net-pressure
  // terms.
  if (!design::all_finite({v.Cap_R, v.Cap_M, v.Cap_G, in.Gama_Soil, in.Gama_Fill}) || NG == 0 ||
      v.Cap_l * v.Cap_b == 0) {
    return refused(std::move(out), data_error);
  }
  BasePressures bp;
  if (!base_pressures(NG, v.Cap_M, v.Cap_l, v.Cap_b, bp)) return refused(std::move(out), plain(t::kEccentricity));
  v.Base_Pmax = bp.Pmax;
  v.Base_Pmin = bp.Pmin;
  v.Base_Pm = bp.Pm;
  v.Base_Lp = bp.Lp;
  if (!design::all_finite({bp.Pmax, bp.Pmin, bp.Pm, bp.Lp})) return refused(std::move(out), data_error);

  // A code text that is empty or all blanks is written as kNoCode.
  const std::string code = in.code.find_first_not_of(' ') == std::string::npos ? t::kNoCode : in.code;
  const ConcreteValues concrete = Concrete_Strength(concrete_grade_number(15, in.fc_position));
  const float fy = static_cast<float>(leading_number(kFootingFyItems[in.fy_position]));

  Report r;
  r.line(" ");
  r.line("");
  r.line(t::kCodeLead + code + t::kFcLead + std::string(kFootingConcreteItems[in.fc_position]) + t::kFyLead +
         std::string(kFootingFyItems[in.fy_position]) + t::kFyUnit);
  r.line(t::kNLead + S(v.Cap_N) + t::kNUnit + t::kMLead + F1(M) + t::kVLead + F1(v.Cap_V) + "kN");
  r.line(t::kColumnLead + F2(v.Cap_Col_a) + " x " + F2(v.Cap_Col_h) + "m," + t::kFootingLead + F2(v.Cap_l) +
         " x " + F2(v.Cap_b) + "m");
  if (v.Cap_Levels >= 2) {
    r.line(t::kStep1Lead + F2(v.Cap_L1) + " x " + F2(v.Cap_b1) + " x " + F2(v.Cap_h1) + "m");
  }
  if (v.Cap_Levels == 3) {
    r.line(t::kStep2Lead + F2(v.Cap_L2) + " x " + F2(v.Cap_b2) + " x " + F2(v.Cap_h2) + "m");
  }
  r.line(t::kDepthLead + F2(D) + "m," + t::kHeightLead + F2(v.Cap_h) + "m," + t::kRLead + S(v.Cap_R) + "kN/m^2");
  r.line(" ");
  r.line(t::kBearingTitle);
  // Pmax may reach 1.2 R and Pm may reach R; equality passes both.
  const bool pmax_ok = !(bp.Pmax > 1.2 * v.Cap_R);
  const bool pm_ok = !(bp.Pm > v.Cap_R);
  r.line(t::kPmaxLead + F1(bp.Pmax) + (pmax_ok ? t::kPmaxPasses : t::kPmaxFails) + t::kPminLead + F1(bp.Pmin) +
         "kN/m^2");
  r.line(t::kPmLead + F1(bp.Pm) + (pm_ok ? t::kPmPasses : t::kPmFails));
  r.line(pmax_ok && pm_ok ? t::kBearingPasses : t::kBearingFails);
  r.line("");
  // Punching comes before shear and bending. A failure in either discards the report written so
  // far.
  if (!punching_section(r, v, concrete.ft)) return refused(std::move(out), data_error);
  r.line("");
  if (!shear_and_bending(r, v, concrete, fy)) return refused(std::move(out), data_error);

  std::string report = r.text();
  // The soft-layer section gets the depths, unit weights and footing size found here. If it cannot
  // be calculated, its last message becomes the refusal; if it can, its messages become warnings
  // and its report is appended.
  if (in.soft_layer) {
    SoftLayerInput s = in.soft;
    s.variant = SoilVariant::Footing;
    s.SH = leading_number(in.Txt_SH);
    s.d = D;
    s.d1 = d1;
    s.eta_d = leading_number(in.Txt_Deepth_XZ);
    s.gamma_F = in.Gama_Fill;
    s.gamma_S = in.Gama_Soil;
    s.N = v.Cap_N;
    s.l = v.Cap_l;
    s.b = v.Cap_b;
    const design::Outcome section = soft_layer_section(s);
    if (!section.calculated()) {
      return refused(std::move(out), section.messages.empty() ? data_error : section.messages.back());
    }
    for (const design::Message& m : section.messages) out.warn(m);
    report += section.report;
  }
  // The settlement section is handled the same way and appended after the soft layer.
  if (in.settlement) {
    SettlementInput s = in.settle;
    s.variant = SoilVariant::Footing;
    s.N = v.Cap_N;
    s.L = v.Cap_l;
    s.B = v.Cap_b;
    s.d1 = d1;
    s.gamma_F = in.Gama_Fill;
    const design::Outcome section = settlement_section(s);
    if (!section.calculated()) {
      return refused(std::move(out), section.messages.empty() ? data_error : section.messages.back());
    }
    for (const design::Message& m : section.messages) out.warn(m);
    report += section.report;
  }
  out.accept(std::move(report));
  return out;
}

}  // namespace kov::foundation
