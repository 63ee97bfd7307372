/*
 * Checks a hexagonal six- or seven-pile cap in one pass and appends each section to one CapReport,
 * whose fail marks choose the verdict lines. The order is input refusals, input echo, pile
 * reactions, bending, column and tier punching, corner-pile punching and shear. Bending sections
 * and shear sections are first built as small tables, so face and step cases share one loop. A
 * bending failure refuses at once, while punching, corner and non-finite shear only set
 * numeric_failure. A final gate then refuses the whole check, so a report is accepted only when
 * every value was finite.
 */
#include "foundation/hex_pile_cap.h"

#include <cmath>
#include <string>
#include <vector>

#include "design/finite.h"
#include "foundation/cap_bending.h"
#include "foundation/column_punching.h"
#include "foundation/corner_pile_punching.h"
#include "foundation/pile_cap_common.h"
#include "foundation/pile_cap_texts.h"
#include "foundation/rect_pile_cap.h"

namespace kov::foundation {
namespace {

// sqrt(3) in double precision, used in every hexagon chord, radius and area below.
constexpr double kSqrt3 = 1.7320508075688772;

// One bending section. Across, two piles act, so M = 2 net x. Along, one pile acts at x, plus the
// two side piles for the part of x beyond b/2.
struct BendingSection {
  const char* opening;
  float x;      // lever arm (m)
  bool side;    // Y sections: the two side piles count beyond b/2
  float width;  // m
  float h0;     // m
};

// One shear section. A negative `as` means the section cuts through a pile, and skip is the line
// printed when that pile's counted part turns negative.
struct ShearSection {
  const char* opening;
  const char* full_mid;  // "m)γoV=2γoN1=" across, "m)γoV=" along
  float as;              // clear distance to the inner face of the nearest piles (m)
  float depth;
  bool side;             // along: the side piles count when as >= b/2
  double A;              // m^2
  std::string skip;
};

}  // namespace

PileCapOutcome ZJ_7(const PileCapInput& in) {
  PileCapOutcome out;
  // The hexagon has no separate length, so Cap_l is zero; b and N are set before any refusal.
  out.Cap_l = 0;
  out.Cap_b = in.b;
  out.Cap_N = in.N;
  const bool seven = in.layout == PileLayout::SevenPiles;
  // Only the two hexagonal layouts pass; usable_input also rejects non-finite values and d <= 0.
  if ((!seven && in.layout != PileLayout::SixPilesHexagonal) || !usable_input(in)) {
    refuse_data_error(out);
    return out;
  }
  const std::int16_t n = seven ? 7 : 6;
  const float b = in.b, b1 = in.b1, H = in.H, a = in.col_a, hc = in.col_h, d_typed = in.d;
  // Marks out refused and returns it, so each test below can return in one statement.
  auto refuse = [&](const char* message) {
    out.refuse(cap_message(message));
    return out;
  };
  // Single-precision tests on the typed d: with d = 0.4, b must be at least 1.0 and b1 at least
  // 0.32.
  if (2.5f * d_typed > b) return refuse(text::kHexSpacing);
  if (0.8f * d_typed > b1) return refuse(text::kHexEdge);
  const CapTiers tiers = cap_tiers(in);
  const float h1 = tiers.h1, h2 = tiers.h2, b2 = tiers.b2;
  // b = 1.2 and b1 = 0.4 give Bc = 1.2 + 0.8/1.732 ≈ 1.662.
  const float Bc = static_cast<float>(b + 2.0 * b1 / kSqrt3);
  // Starts as the whole cap's circumradius; the tier cases below shrink it to the tier carrying
  // the column.
  double Rt = Bc;
  switch (in.steps) {
    case CapSteps::None:
      break;
    case CapSteps::TwoTiers:
      if (h1 < 0.19999f || H - h1 < 0.19999f) return refuse(text::kHexTwoTierLow);
      Rt = b;
      break;
    case CapSteps::ThreeTiers:
      if (b2 < 0.1999f) return refuse(text::kHexStepTooSmall);
      if (h1 < 0.19992f || h2 < 0.19999f || H - h1 - h2 < 0.19999f) {
        return refuse(text::kHexTierTooLow);
      }
      Rt = b - 2.0 * b2 / kSqrt3;
      break;
  }
  // The column half-width a/2 must fit within the apothem Rt*sqrt(3)/2, and the column corner at
  // hc/2 must fit within the slanted sides. For Rt = 1.2 and a = 0.5, the apothem is 1.039 ≥ 0.25,
  // so the first test passes.
  if (Rt * kSqrt3 / 2 < a / 2.0 || (Rt - hc / 2.0) * kSqrt3 < a / 2.0) {
    return refuse(text::kHexColumnOutside);
  }
  const float h0 = effective_depth(H, in.cover);
  const float h0s = effective_depth(h1 + h2, in.cover);
  const float h01 = effective_depth(h1, in.cover);
  // Written as !(x > 0) so that a NaN depth is refused too; h01 is needed only when a lower tier
  // exists.
  if (!(h0 > 0) || !(h0s > 0) || (tiers.levels >= 2 && !(h01 > 0))) {
    refuse_data_error(out);
    return out;
  }

  // The magnitude of D feeds both the cap weight and the base moments.
  const double D = std::fabs(in.D);
  const double gamma0 = in.gamma0;
  CapReport report;
  report.line(std::string(text::kCodeLead) + in.code +
              (seven ? text::kHexSevenLabel : text::kHexSixLabel) + text::kFcLead + in.fc_text +
              text::kFyLead + in.fy_text + text::kHexGammaLead + in.gamma0_text);
  report.line(column_line(in));
  report.line(std::string(text::kThreeForcesLead) + S(in.N) + text::kThreeForcesMx + F1(in.Mx) +
              text::kThreeForcesMy + F1(in.My) + text::kMomentUnitEnd);
  report.line(std::string(text::kHexShearsLead) + F1(in.Vx) + text::kThreeShearsVy + F1(in.Vy) +
              text::kKilonewton);
  report.line(std::string(text::kHexCapLead) + F2(Bc) + text::kCapH + F2(H) + text::kCapD +
              in.D_text + text::kMetre);
  if (tiers.levels >= 2) {
    report.line(std::string(text::kHexTier1Lead) + F2(b1) + text::kTimes + F2(h1) + text::kMetre);
  }
  if (tiers.levels == 3) {
    report.line(std::string(text::kHexTier2Lead) + F2(b2) + text::kTimes + F2(h2) + text::kMetre);
  }
  const bool pipe = in.kind == PileKind::Pipe;
  report.line(std::string(pipe ? text::kThreePipeLead : text::kSquareLead) + F2(in.d) +
              text::kSquareR + in.R_text + text::kKilonewton);
  report.line(std::string(text::kCompositeSinglePile) + S(in.R2) + text::kKilonewton);
  // A pipe pile enters the geometry below as width 0.8 d, while the echo line above prints the
  // typed d.
  const float d = pipe ? static_cast<float>(0.8 * in.d) : in.d;
  // The base moments are the typed moments plus the shears times D.
  const float Mx = static_cast<float>(D * in.Vx + in.Mx);
  const float My = static_cast<float>(D * in.Vy + in.My);

  // For Bc = 1.662 and D = 1.5, the area sqrt(27)/2*2.762 ≈ 7.18 gives G ≈ 24*1.5*7.18 ≈ 258.
  const float G = static_cast<float>(24 * D * std::sqrt(27.0) / 2 * double(Bc) * Bc);
  const double Qm = (double(in.N) + G) / n;
  // For b = 1.2 and Mx = 100, the Mx term is 100/(2*1.732*1.2) ≈ 24.1; this lift is added to Qm
  // for Qmax and subtracted for Qmin.
  const double lift = Mx / (2 * kSqrt3 * b) + My / (3.0 * b);
  const double Qmax = Qm + lift;
  const double Qmin = Qm - lift;
  const ConcreteValues concrete = cap_concrete(in.fc_position);
  bearing_section(report, gamma0, Qmax, Qmin, Qm, in.R2);

  // Bending.
  const double net = Qmax - double(G) / n;
  // A negative lever arm, when the column is wider than the pile distance, is clamped to zero, so
  // that section reports no moment.
  auto raised = [](double v) { return static_cast<float>(v < 0 ? 0.0 : v); };
  std::vector<BendingSection> bending = {
      {text::kRectBendXFace, raised(kSqrt3 / 2 * b - a / 2.0), false, b, h0}};
  if (b2 > 0) bending.push_back({text::kRectBendXStep, b2, false, b, h0s});
  bending.push_back({text::kRectBendYFace, raised(b - hc / 2.0), true,
                     static_cast<float>(kSqrt3 * b), h0});
  if (b2 > 0) {
    bending.push_back({text::kRectBendYStep, static_cast<float>(2.0 * b2 / kSqrt3), true, b, h0s});
  }
  report.section(text::kBendingTitle);
  for (const BendingSection& s : bending) {
    // For b = 1.2, hc = 0.4 and net = 500, the Y face has x = 1.0 > 0.6, so M = 500 + 2*500*0.4 =
    // 900.
    double M = s.side ? net * s.x : 2 * net * s.x;
    if (s.side && s.x > b / 2.0) M += 2 * net * (s.x - b / 2.0);
    const float Mf = static_cast<float>(M);
    const CapBendingResult r =
        ZJ_strength(s.width, s.h0, Mf, in.fy, concrete.fcm, BendingMember::PileCap);
    // Unlike the punching and corner checks, which only mark numeric_failure, a bending failure
    // refuses at once.
    if (r.numeric_failure || !std::isfinite(Mf)) {
      refuse_data_error(out);
      return out;
    }
    report.line(std::string(s.opening) + F2(s.x) + text::kHoLead + F2(r.h0_mm / 1000) +
                text::kMomentLead + F1(Mf) + text::kMomentUnit + r.text);
  }

  // PunchingCap carries the geometry and forces that the punching and corner routines read; it
  // must be complete before those calls.
  PunchingCap cap;
  cap.b = b;
  cap.b1 = b1;
  cap.b2 = b2;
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
  cap.col_a = a;
  cap.col_h = hc;
  cap.ft = concrete.ft;
  cap.gamma0 = gamma0;
  cap.cover = in.cover;
  bool numeric_failure = false;

  // Punching by the column and the top tier.
  report.section(text::kPunchingTitle);
  auto punching_line = [&](const PunchingResult& r, const char* label, const char* pass,
                           const char* fail) {
    // A result without both forces prints nothing and does not fail the section.
    if (!r.Fl || !r.Fm) return;
    // Punching applies gamma0 to Fl here, whereas corner_line compares Fl as returned.
    const float force = static_cast<float>(gamma0 * *r.Fl);
    const bool ok = force <= *r.Fm;
    if (!ok) report.fail();
    report.line(std::string(label) + S(force) + (ok ? pass : fail) + S(*r.Fm) + text::kKilonewton);
  };
  {
    const PunchingResult r = chongqie7(a, hc, h0, cap);
    numeric_failure |= r.numeric_failure;
    // Each Ind value chooses a label and a pass/fail wording; 4 prints the no-punching line, and
    // any other value prints nothing.
    switch (r.Ind) {
      case 1:
        punching_line(r, text::kHexPunchWhole, text::kRectPassMu, text::kRectFailMu);
        break;
      case 2:
      case 5:
        punching_line(r, text::kRectPunchEndsPart, text::kRectPassB, text::kRectFailB);
        break;
      case 3:
        punching_line(r, text::kHexPunchSides, text::kRectPassL, text::kRectFailL);
        break;
      case 6:
        punching_line(r, text::kRectPunchSidesPart, text::kRectPassL, text::kRectFailL);
        break;
      case 7:
        punching_line(r, text::kRectPunchPart, text::kRectPassMu, text::kRectFailMu);
        break;
      case 4:
        report.line(std::string(text::kRectPunchNoneLead) + text::kRectPunchNone);
        break;
      default:
        break;
    }
  }
  if (tiers.levels == 3) {
    // Top-tier punching uses the set-back b1 + b2 and the depth h0s, and only Ind 1 and 7 are
    // reported.
    const PunchingResult r = chongqie7A(b1 + b2, h0s, cap);
    numeric_failure |= r.numeric_failure;
    if (r.Ind == 1) punching_line(r, text::kHexStepWhole, text::kRectPassMu, text::kRectFailMu);
    if (r.Ind == 7) punching_line(r, text::kRectStepPart, text::kRectPassMu, text::kRectFailMu);
  }
  report.verdict(text::kPunchingPass, text::kPunchingFail);

  // Corner piles.
  report.section(text::kCornerTitle);
  auto corner_line = [&](const CornerPunchingResult& r, const char* label) {
    numeric_failure |= r.numeric_failure;
    if (r.Ind != 1 || !r.Fl || !r.Fm) return;
    const bool ok = *r.Fl <= *r.Fm;
    if (!ok) report.fail();
    report.line(std::string(label) + S(*r.Fl) + (ok ? text::kRectPassMu : text::kRectFailMu) +
                S(*r.Fm) + text::kKilonewton);
  };
  {
    const CornerPunchingResult r = Jiao7(h0, cap, n);
    // Ind 0 without a numeric failure prints the inside line; corner_line then prints nothing for
    // it.
    if (r.Ind == 0 && !r.numeric_failure) report.line(text::kRectCornerInside);
    corner_line(r, text::kRectCornerFace);
  }
  if (tiers.levels == 3) corner_line(Jiao7A(b1 + b2, h0s, cap, n), text::kRectCornerStep);
  report.verdict(text::kRectCornerVerdictPass, text::kHexCornerVerdictFail);

  // Shear.
  const double r3 = kSqrt3;
  // The face areas are tier chords times tier depths, and `as` is the clear span. For b = 1.2, d =
  // 0.4 and a = 0.5 across, as = 1.039 - 0.2 - 0.25 = 0.589.
  std::vector<ShearSection> shear = {
      {text::kRectShearXFace, text::kHexShearXMid,
       static_cast<float>(r3 / 2 * b - d / 2.0 - a / 2.0), h0, false,
       (2.0 * b - 4.0 * b2 / r3 - a / r3) * h0 + 4.0 * b2 / r3 * h0s + 4.0 * b1 / r3 * h01,
       text::kRectShearXFaceSkip}};
  if (b2 > 0) {
    shear.push_back({text::kRectShearXStep, text::kHexShearXMid,
                     static_cast<float>(b2 - d / 2.0), h0s, false,
                     4.0 * b1 / r3 * h01 + (b + 2.0 * b2 / 3) * h0s,
                     std::string(text::kRectShearXStep) + F2(h0s) + text::kRectShearStepSkipEnd});
  }
  shear.push_back({text::kRectShearYFace, text::kRectShearPartMid,
                   static_cast<float>(b - hc / 2.0 - d / 2.0), h0, true,
                   (r3 * b - 2.0 * b2) * h0 + 2.0 * b2 * h0s + 2.0 * b1 * h01,
                   text::kRectShearYFaceSkip});
  if (b2 > 0) {
    shear.push_back({text::kRectShearYStep, text::kRectShearPartMid,
                     static_cast<float>(2.0 * b2 / r3 - d / 2.0), h0s, true,
                     (r3 * b - 2.0 * b1) * h0s + 2.0 * b1 * h01,
                     std::string(text::kRectShearYStep) + F2(h0s) + text::kRectShearStepSkipEnd});
  }
  report.section(text::kShearTitle);
  for (const ShearSection& s : shear) {
    // For as = 0.589 and depth 1.0, lambda = 0.589, which gives beta = 0.12/0.889 ≈ 0.135.
    float lambda = s.as / s.depth;
    // lambda is held within 0.3 to 3 before beta is chosen.
    if (lambda < 0.3f) lambda = 0.3f;
    if (lambda > 3.0f) lambda = 3.0f;
    const float beta = lambda < 1.4f ? static_cast<float>(0.12 / (double(lambda) + 0.3))
                                     : static_cast<float>(0.2 / (double(lambda) + 1.5));
    const float A = static_cast<float>(s.A);  // section area kept as a single, like beta
    const float Fm = static_cast<float>(double(beta) * concrete.fc * A * 1000.0);
    float V = static_cast<float>(s.side ? gamma0 * net : 2 * gamma0 * net);
    // Along, the two side piles add their force once the clear span reaches b/2.
    if (s.side && s.as >= b / 2.0) V = static_cast<float>(V + 2 * gamma0 * net);
    // A non-finite force stops the loop; the final gate then refuses the check and discards the
    // partial report.
    if (!design::all_finite({double(V), double(Fm)})) {
      numeric_failure = true;
      break;
    }
    const std::string opening = s.opening + F2(s.depth);
    // A non-negative `as` leaves the section clear of the piles, so the full force counts.
    if (s.as >= 0) {
      const bool ok = V <= Fm;
      if (!ok) report.fail();
      report.line(opening + s.full_mid + S(V) + (ok ? text::kRectShearPass : text::kRectShearFail) +
                  S(Fm) + text::kKilonewton);
      continue;
    }
    // The pile straddles the section: the part beyond it counts.
    V = static_cast<float>(double(V) * (double(s.as) + d) / d);
    // A negative scaled force prints the section's skip line in place of a comparison.
    if (V < 0) {
      report.line(s.skip);
      continue;
    }
    const bool ok = V <= Fm;
    if (!ok) report.fail();
    report.line(opening + text::kRectShearPartMid + S(V) +
                (ok ? text::kRectShearPartPass : text::kRectShearPartFail) + S(Fm) +
                text::kKilonewton);
  }
  report.verdict(text::kShearVerdictPass, text::kShearVerdictFail);

  // Any numeric failure or non-finite reaction refuses the whole check, so no partial report is
  // accepted.
  if (numeric_failure || !design::all_finite({double(G), Qmax, Qmin, Qm})) {
    refuse_data_error(out);
    return out;
  }
  // The values the soft-layer check reads are stored only on acceptance.
  out.Cap_G = G;
  out.Qmax = Qmax;
  out.Qmin = Qmin;
  out.Qm = Qm;
  out.accept(report.text());
  return out;
}

}  // namespace kov::foundation
