/*
 * Checks a rectangular pile cap and builds its report. ZJ_12 refuses bad input in a fixed order,
 * takes the tier values from cap_tiers, and takes the spacings and reactions from the RectLayout
 * of the chosen layout. It then runs bending, column and step punching, corner-pile punching and
 * shear, each adding lines to one CapReport. A numeric failure in bending refuses at once.
 * Failures in punching, corner punching or shear only set a shared flag, which is tested after
 * every section is written; a set flag turns the whole outcome into a data-error refusal.
 */
#include "foundation/rect_pile_cap.h"

#include <cmath>
#include <optional>
#include <string>

#include "design/finite.h"
#include "foundation/cap_bending.h"
#include "foundation/column_punching.h"
#include "foundation/corner_pile_punching.h"
#include "foundation/pile_cap_common.h"
#include "foundation/pile_cap_texts.h"
#include "foundation/rect_layout.h"

namespace kov::foundation {
namespace {

// Openings of the punching lines by case code (column; upper step).
struct PunchingLine {
  const char* column;
  const char* step;
  bool counted;  // "γo" + S(piles) + "N1=" before the force
  const char* pass;
  const char* fail;
};

// Maps a punching case code to its row: codes 1 to 7 index the table at Ind - 1. Code 4 has an
// all-null row.
const PunchingLine* punching_line(std::int16_t Ind) {
  static const PunchingLine lines[] = {
      {text::kRectPunchWhole, text::kRectStepWhole, true, text::kRectPassMu, text::kRectFailMu},
      {text::kRectPunchEnds, text::kRectStepEnds, true, text::kRectPassB, text::kRectFailB},
      {text::kRectPunchSides, text::kRectStepSides, true, text::kRectPassL, text::kRectFailL},
      {nullptr, nullptr, false, nullptr, nullptr},
      {text::kRectPunchEndsPart, text::kRectStepEndsPart, false, text::kRectPassB,
       text::kRectFailB},
      {text::kRectPunchSidesPart, text::kRectStepSidesPart, false, text::kRectPassL,
       text::kRectFailL},
      {text::kRectPunchPart, text::kRectStepPart, false, text::kRectPassMu, text::kRectFailMu},
  };
  // Code 4, and any code outside 1..7, yields nullptr, and the caller then prints nothing; the
  // column check handles code 4 before calling.
  if (Ind < 1 || Ind > 7 || Ind == 4) return nullptr;
  return &lines[Ind - 1];
}

// One bending section: lever arm x to the outer pile line, k1 piles on it,
// the second line s2 further in with k2 piles, width w, depth h0.
struct BendingSection {
  const char* opening;
  float x;
  int k1;
  // In metres (the layout offset times the spacing); the second-line term is added only when the
  // lever arm exceeds it.
  double s2;
  int k2;
  float w;
  float h0;
};

// One shear section: clear distance a0 from the section to the inner edge
// of the outer piles, depth for lambda and for the print, area A (m^2).
struct ShearSection {
  const char* opening;
  // Negative when the outer piles reach under the section; only the share of the pile beyond the
  // section then counts.
  float a0;
  float depth;
  int k1;
  double s2;
  int k2;
  double A;
  // Printed instead of a check line when that reduced force comes out negative.
  std::string skip;
};

}  // namespace

// Fills only the fields its step type uses; the rest keep their zero defaults, so later code can
// test b2 > 0 or L2 > 0 to see whether a second step exists in that direction.
CapTiers cap_tiers(const PileCapInput& in) {
  CapTiers t;
  switch (in.steps) {
    case CapSteps::None:
      t.h1 = in.H;
      t.levels = 1;
      break;
    case CapSteps::TwoTiers:
      t.h1 = in.h1;
      t.h2 = in.H - in.h1;
      t.levels = 2;
      break;
    case CapSteps::ThreeTiers:
      t.h1 = in.h1;
      t.h2 = in.h2;
      t.b2 = in.b2;
      t.L2 = in.L2;
      t.levels = 3;
      break;
  }
  return t;
}

PileCapOutcome ZJ_12(const PileCapInput& in) {
  PileCapOutcome out;
  // Echoed before any check, so a refusal still carries l, b and N.
  out.Cap_l = in.l;
  out.Cap_b = in.b;
  out.Cap_N = in.N;
  const std::optional<RectLayout> layout = rect_layout(in.layout);
  // A layout that is not rectangular has no RectLayout and is refused as a data error.
  if (!layout || !usable_input(in)) {
    refuse_data_error(out);
    return out;
  }
  const float l = in.l, b = in.b, b1 = in.b1, L1 = in.L1, H = in.H, a = in.col_a, hc = in.col_h;
  // Returns the outcome by value, so each check reads return refuse(...).
  auto refuse = [&](const char* message) {
    out.refuse(cap_message(message));
    return out;
  };

  // 1. Ratio of the edge distances, a single-precision division.
  if (L1 == 0) {
    // L1 = 0 passes only with b1 also 0, avoiding the division.
    if (b1 != 0) return refuse(text::kRectRatio);
  } else {
    const float ratio = b1 / L1;
    // For example, b1 = 1.0 and L1 = 0.6 give 1.667, which is refused; b1 = 0.6 and L1 = 1.0 give
    // 0.6, which is also refused.
    if (ratio > 1.5f || ratio < 0.6667f) return refuse(text::kRectRatio);
  }
  // 2. Step type.
  const CapTiers tiers = cap_tiers(in);
  const float h1 = tiers.h1, h2 = tiers.h2, b2 = tiers.b2, L2 = tiers.L2;
  switch (in.steps) {
    case CapSteps::None:
      // Without steps the column need only fit the whole plan.
      if (a > b || hc > l) return refuse(text::kRectColumnOutside);
      break;
    case CapSteps::TwoTiers:
      if (h1 < 0.19999 || h2 < 0.199999) return refuse(text::kRectTierTooLow);
      // With one step the column must fit the second tier, (b - 2 b1) x (l - 2 L1).
      if (b - 2 * b1 < a || l - 2 * L1 < hc) return refuse(text::kRectColumnOutside);
      break;
    case CapSteps::ThreeTiers:
      if (h1 < 0.19999 || h2 < 0.199999 || H - h1 - h2 < 0.19999) {
        return refuse(text::kRectTierTooLow);
      }
      if (b2 + L2 < 0.2) return refuse(text::kRectStepTooSmall);
      // With two steps the column must fit the top tier, which is set back by b2 and L2 on each
      // side.
      if (b - 2 * b1 - 2 * b2 < a || l - 2 * L1 - 2 * L2 < hc) {
        return refuse(text::kRectColumnOutside);
      }
      break;
  }
  // 4, 5. Layout, spacing and edge distances with the typed pile size.
  const std::int16_t n = layout->n;
  // For example, b = 3.0, b1 = 0.5 and p = 2 give s_b = 1.0 m.
  const float s_b = (b - 2 * b1) / static_cast<float>(layout->p);
  const float s_l = (l - 2 * L1) / static_cast<float>(layout->q);
  const double d_typed = in.d;
  // Uses the typed size even for pipe piles. For example, d = 0.4 needs a smallest spacing of at
  // least 1.0 m.
  if (2.5 * d_typed > rect_smallest_spacing(*layout, s_b, s_l)) return refuse(text::kRectSpacing);
  if (0.8 * d_typed > b1 || 0.8 * d_typed > L1) return refuse(text::kRectEdge);
  // Effective depths of the tiers the step type uses.
  const float h0 = effective_depth(H, in.cover);
  const float h01 = effective_depth(h1, in.cover);
  const float h02 = effective_depth(h1 + h2, in.cover);
  // For a flat cap h1 = H and h2 = 0, so h01 and h02 equal h0, and the shear areas below reduce to
  // the full width times h0.
  if (!(h0 > 0) || (tiers.levels >= 2 && !(h01 > 0)) || (tiers.levels == 3 && !(h02 > 0))) {
    refuse_data_error(out);
    return out;
  }

  // 6. Header.
  const double D = std::fabs(in.D);
  const double gamma0 = in.gamma0;
  CapReport report;
  report.line(code_line(in, (std::string(text::kRectLabel) + S(n) + text::kRectLabelEnd).c_str()));
  report.line(column_line(in));
  report.line(std::string(text::kRectForcesLead) + S(in.N) + text::kThreeForcesMx + F1(in.Mx) +
              text::kThreeForcesMy + F1(in.My) + text::kMomentUnitEnd);
  report.line(std::string(text::kRectShearsLead) + F1(in.Vx) + text::kThreeShearsVy +
              F1(in.Vy) + text::kKilonewton);
  report.line(cap_line(in));
  // For example, Mx = 100, Vx = 20 and D = 1.5 give 130.
  const float Mx = static_cast<float>(in.Mx + D * in.Vx);
  const float My = static_cast<float>(in.My + D * in.Vy);
  if (tiers.levels >= 2) {
    report.line(std::string(text::kRectTier1Lead) + F2(b1) + text::kTimes + F2(L1) +
                text::kTimes + F2(h1) + text::kMetre);
  }
  if (tiers.levels == 3) {
    report.line(std::string(text::kRectTier2Lead) + F2(b2) + text::kTimes + F2(L2) +
                text::kTimes + F2(h2) + text::kMetre);
  }
  const bool pipe = in.kind == PileKind::Pipe;
  report.line(std::string(pipe ? text::kThreePipeLead : text::kSquareLead) + F2(in.d) +
              text::kSquareR + in.R_text + text::kKilonewton);
  report.line(std::string(text::kCompositeSinglePile) + S(in.R2) + text::kKilonewton);
  // Punching and shear use 0.8 d for pipe piles; the printed size and the spacing and edge checks
  // above use the typed d.
  const float d = pipe ? static_cast<float>(0.8 * in.d) : in.d;

  // 7. Reactions.
  const float G = static_cast<float>(D * 24 * b * l);
  const double mean = (double(in.N) + G) / n;
  // The extra load on the outermost pile from both moments. For example, alpha_b = 0.5, Mx = 130
  // and s_b = 1.0 add 65 kN.
  const double lift = double(layout->alpha_b) * Mx / s_b + double(layout->alpha_l) * My / s_l;
  const double Qmax = mean + lift;
  const double Qmin = mean - lift;
  // Equals mean, because lift is added to and subtracted from the same value.
  const double Qm = (Qmax + Qmin) / 2;
  const ConcreteValues concrete = cap_concrete(in.fc_position);
  // For example, Qmax = 500, G = 324 and n = 4 give 419 kN.
  const double net = Qmax - double(G) / n;  // net reaction of the most loaded pile

  // 9. Bearing.
  bearing_section(report, gamma0, Qmax, Qmin, Qm, in.R2);

  // 10. Bending.  Second lines in m; 10^6 m where the layout has none.
  const bool eight = in.layout == PileLayout::EightPiles;
  const double s2b = layout->s2_b > 0 ? layout->s2_b * s_b : double(kNoSecondLine);
  const double s2l = layout->s2_l > 0 ? layout->s2_l * s_l : double(kNoSecondLine);
  // In the eight-pile layout the second line across counts one pile; along, the second line counts
  // nl.
  const int k2b = eight ? 1 : layout->nb;
  const bool stepped = tiers.levels > 1;
  // A column reaching past the outer pile line would give a negative lever arm; it is clamped to
  // zero.
  auto raised = [](double v) { return static_cast<float>(v < 0 ? 0.0 : v); };
  // Face sections use the width of the tier the column stands on and depth h0. Second-step
  // sections use the second tier's width and h02, and are added only where that step exists in
  // their direction.
  std::vector<BendingSection> bending = {
      {text::kRectBendXFace, raised(b / 2.0 - a / 2.0 - b1), layout->nb, s2b, k2b,
       stepped ? l - 2 * L1 - 2 * L2 : l, h0}};
  if (b2 > 0) bending.push_back({text::kRectBendXStep, b2, layout->nb, s2b, k2b, l - 2 * L1, h02});
  bending.push_back({text::kRectBendYFace, raised(l / 2.0 - hc / 2.0 - L1), layout->nl, s2l,
                     layout->nl, stepped ? b - 2 * b1 - 2 * b2 : b, h0});
  if (L2 > 0) {
    bending.push_back({text::kRectBendYStep, L2, layout->nl, s2l, layout->nl, b - 2 * b1, h02});
  }
  report.section(text::kBendingTitle);
  for (const BendingSection& s : bending) {
    double M = s.k1 * net * s.x;
    // For example, k1 = 2, net = 419 and x = 0.8 with no second line give 670.4 kNm.
    if (s.x > s.s2) M += s.k2 * net * (s.x - s.s2);
    const float Mf = static_cast<float>(M);
    const CapBendingResult r = ZJ_strength(s.w, s.h0, Mf, in.fy, concrete.fcm, BendingMember::PileCap);
    // Unlike the later sections, a bending failure refuses at once.
    if (r.numeric_failure || !std::isfinite(Mf)) {
      refuse_data_error(out);
      return out;
    }
    report.line(std::string(s.opening) + F2(s.x) + text::kHoLead + F2(r.h0_mm / 1000) +
                text::kMomentLead + F1(Mf) + text::kMomentUnit + r.text);
  }

  // Punching by the column and the upper step.
  PunchingCap cap;
  cap.b = b;
  cap.l = l;
  cap.b1 = b1;
  cap.L1 = L1;
  cap.b2 = b2;
  cap.L2 = L2;
  cap.H = H;
  cap.h1 = h1;
  cap.h2 = h2;
  cap.d = d;
  cap.n = n;
  cap.G = G;
  cap.Qm = Qm;
  cap.Qmax = Qmax;
  cap.Mx = Mx;
  cap.My = My;
  cap.s2b = static_cast<float>(s2b);
  cap.s2l = static_cast<float>(s2l);
  cap.nb = layout->nb;
  cap.nl = layout->nl;
  cap.eight_piles = eight;
  cap.ft = concrete.ft;
  cap.gamma0 = gamma0;
  cap.cover = in.cover;
  // The top tier's plan, which is the loaded area for step punching; it is used only with two
  // steps.
  const float top_a = b - 2 * b1 - 2 * b2;
  const float top_l = l - 2 * L1 - 2 * L2;
  bool numeric_failure = false;

  report.section(text::kPunchingTitle);
  // Results lacking Fl or Fm print nothing. Code 4 prints its fixed line only for the column; for
  // the step it reaches punching_line and prints nothing.
  auto punching = [&](const PunchingResult& r, bool column) {
    if (r.numeric_failure) {
      numeric_failure = true;
      return;
    }
    if (r.Ind == 4 && column) {
      report.line(std::string(text::kRectPunchNoneLead) + text::kRectPunchNone);
      return;
    }
    const PunchingLine* line = punching_line(r.Ind);
    if (line == nullptr || !r.Fl || !r.Fm) return;
    // The punching force is factored by gamma0 here; the corner check below compares Fl
    // unfactored.
    const double force = gamma0 * *r.Fl;
    const bool ok = force <= *r.Fm;
    if (!ok) report.fail();
    std::string s = column ? line->column : line->step;
    if (line->counted) s += S(r.piles) + text::kRectN1;
    report.line(s + S(force) + (ok ? line->pass : line->fail) + S(*r.Fm) + text::kKilonewton);
  };
  punching(chongqie12(a, hc, h0, cap), true);
  // The step is checked with the top tier's plan and depth h02, and only for a cap with two steps.
  if (tiers.levels == 3) punching(chongqie12(top_a, top_l, h02, cap), false);
  report.verdict(text::kRectPunchVerdictPass, text::kRectPunchVerdictFail);

  report.section(text::kCornerTitle);
  auto corner = [&](const CornerPunchingResult& r, const char* opening, bool column) {
    if (r.numeric_failure) {
      numeric_failure = true;
      return;
    }
    // Code 0 prints the kRectCornerInside note for the column only. Codes other than 0 and 1 print
    // nothing.
    if (r.Ind == 0) {
      if (column) report.line(text::kRectCornerInside);
      return;
    }
    if (r.Ind != 1 || !r.Fl || !r.Fm) return;
    const bool ok = *r.Fl <= *r.Fm;
    if (!ok) report.fail();
    report.line(std::string(opening) + S(*r.Fl) + (ok ? text::kRectPassMu : text::kRectFailMu) +
                S(*r.Fm) + text::kKilonewton);
  };
  corner(Jiao4(a, hc, h0, cap, n), text::kRectCornerFace, true);
  if (tiers.levels == 3) corner(Jiao4(top_a, top_l, h02, cap, n), text::kRectCornerStep, false);
  report.verdict(text::kRectCornerVerdictPass, text::kRectCornerVerdictFail);

  // Shear.
  std::vector<ShearSection> shear = {
      {text::kRectShearXFace, static_cast<float>(b / 2.0 - b1 - d / 2.0 - a / 2.0), h0,
       layout->nb, s2b, k2b,
       double(l - 2 * L1 - 2 * L2) * h0 + 2.0 * L2 * h02 + 2.0 * L1 * h01,
       text::kRectShearXFaceSkip}};
  // Each area A sums the middle strip at its own depth and the edge strips at h02 (b2 or L2) and
  // at h01 (b1 or L1). For a step section, a0 is the set-back minus half a pile.
  if (b2 > 0) {
    shear.push_back({text::kRectShearXStep, static_cast<float>(b2 - d / 2.0), h02, layout->nb,
                     s2b, k2b, double(l - 2 * L1) * h02 + 2.0 * L1 * h01,
                     std::string(text::kRectShearXStep) + F2(h02) + text::kRectShearStepSkipEnd});
  }
  shear.push_back({text::kRectShearYFace, static_cast<float>(l / 2.0 - L1 - d / 2.0 - hc / 2.0),
                   h0, layout->nl, s2l, layout->nl,
                   double(b - 2 * b1 - 2 * b2) * h0 + 2.0 * b2 * h02 + 2.0 * b1 * h01,
                   text::kRectShearYFaceSkip});
  if (L2 > 0) {
    shear.push_back({text::kRectShearYStep, static_cast<float>(L2 - d / 2.0), h02, layout->nl,
                     s2l, layout->nl, double(b - 2 * b1) * h02 + 2.0 * b1 * h01,
                     std::string(text::kRectShearYStep) + F2(h02) + text::kRectShearStepSkipEnd});
  }
  report.section(text::kShearTitle);
  for (const ShearSection& s : shear) {
    // A negative a0 is clamped to 0.3 here as well. For example, a0 = 0.3 and depth = 1.0 give
    // lambda = 0.3 and beta = 0.12/0.6 = 0.2.
    float lambda = s.a0 / s.depth;
    if (lambda < 0.3f) lambda = 0.3f;
    if (lambda > 3.0f) lambda = 3.0f;
    // Switches formula at lambda = 1.4. For example, lambda = 2.0 gives beta = 0.2/3.5 ≈ 0.057.
    const float beta = lambda < 1.4f ? static_cast<float>(0.12 / (double(lambda) + 0.3))
                                     : static_cast<float>(0.2 / (double(lambda) + 1.5));
    float V = static_cast<float>(gamma0 * s.k1 * net);
    int piles = s.k1;
    // The second line counts only when the clear distance exceeds its offset.
    if (s.a0 > s.s2) {
      V = static_cast<float>(V + gamma0 * s.k2 * net);
      piles = s.k1 + s.k2;
    }
    const float Fm = static_cast<float>(beta * s.A * concrete.fc * 1000.0);
    // Stops the shear loop; the refusal follows after the shear verdict is written.
    if (!design::all_finite({double(V), double(Fm)})) {
      numeric_failure = true;
      break;
    }
    const std::string opening = s.opening + F2(s.depth);
    if (s.a0 >= 0) {
      const bool ok = V <= Fm;
      if (!ok) report.fail();
      report.line(opening + text::kRectShearMid + S(piles) + text::kRectN1 + S(V) +
                  (ok ? text::kRectShearPass : text::kRectShearFail) + S(Fm) + text::kKilonewton);
      continue;
    }
    // The outer piles reach under the section: the part beyond it counts.
    V = static_cast<float>(double(V) * (double(s.a0) + d) / d);
    if (V >= 0) {
      const bool ok = V <= Fm;
      if (!ok) report.fail();
      report.line(opening + text::kRectShearPartMid + S(V) +
                  (ok ? text::kRectShearPartPass : text::kRectShearPartFail) + S(Fm) +
                  text::kKilonewton);
    } else {
      report.line(s.skip);
    }
  }
  report.verdict(text::kShearVerdictPass, text::kShearVerdictFail);

  // Collected failures and any non-finite reaction refuse the outcome, even though the report has
  // already been built.
  if (numeric_failure || !design::all_finite({double(G), Qmax, Qmin, Qm})) {
    refuse_data_error(out);
    return out;
  }
  out.Cap_G = G;
  out.Qmax = Qmax;
  out.Qmin = Qmin;
  out.Qm = Qm;
  out.accept(report.text());
  return out;
}

}  // namespace kov::foundation
