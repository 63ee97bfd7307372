/*
 * Turns one TankInput into a TankOutcome in a fixed order. It checks the boxes and list positions,
 * reads the numbers, and picks the split, plate or strip model from lambda = Lb / Hb. It then
 * collects design moments as rows and designs each row with shuichi_W while writing the report
 * lines in the same order. Any refusal returns at once with no report, and only a run that reaches
 * the end calls accept. The section, strip-moment, corner and row-text helpers are public and work
 * on their own.
 */
#include "wall/tank_calculation.h"

#include <kov_tables_wall.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "design/concrete_strength.h"
#include "design/finite.h"
#include "platform/number_format.h"
#include "platform/number_parse.h"
#include "wall/tank_box_rules.h"
#include "wall/tank_plate_coefficients.h"
#include "wall/wall_box_rules.h"

namespace kov::wall {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr double kWaterUnitWeight = 10.0;  // kN/m^3

// Lower part of the split model, a plate 2 Lb high and Lb wide, fixed on
// three edges and free at its top, under a uniform load: coefficients of
// q Lb^2 at positions 1..6.
constexpr std::array<double, 6> kSplitUniform = {0.0395, 0.0015, 0.0833, 0.0833, 0.0417, 0.0556};
// Under the triangular part the coefficients are those of the free-top
// table at Hb/Lb = 2 (its row 24).
constexpr std::size_t kSplitTriangleRow = 24;

// Right-aligns a number in a 10-character column. For example, "12.5" gets 6 blanks. A text of 10
// or more characters still gets one blank, so columns never run together.
std::string field(const std::string& number) {
  const std::size_t pad = number.size() < 10 ? 10 - number.size() : 1;
  return std::string(pad, ' ') + number;
}

std::string text_of(std::string_view s) { return std::string(s); }

// A list position is usable only when 0 <= position < size; any negative position fails.
template <class Items>
bool in_list(const Items& items, int position) {
  return position >= 0 && static_cast<std::size_t>(position) < items.size();
}

// Lets the cross-box checks below reuse one box's own message and title.
design::Message message_of(const design::BoxRule& rule) {
  return {std::string(rule.message), std::string(rule.title), rule.style};
}

}  // namespace

// List positions are read through .at(), so a position out of range throws. calculate_tank checks
// every position before calling this.
TankSection tank_section(const TankInput& in) {
  TankSection s;
  s.wlim = leading_number(kTankItems_shuichi_Wmax.at(static_cast<std::size_t>(in.shuichi_Wmax)));
  s.fy = static_cast<float>(leading_number(kTankItems_shuichi_fy.at(static_cast<std::size_t>(in.shuichi_fy))));
  s.c = static_cast<float>(leading_number(in.shuichi_c));
  s.t = leading_number(in.shuichi_T);
  s.grade = concrete_grade_number(15, in.shuichi_fc);
  return s;
}

// p is the pressure at the foot (10 H kN/m^2), and a = H / Hb is 1 for a full wall. For example,
// Hb = H = 3 with a simply supported top gives p = 30 and foot = 270 / 24 * 1.6 = 18.0 kN*m/m.
TankStripMoments tank_strip_moments(double Hb, double H, TankTop top) {
  const double p = kWaterUnitWeight * H;
  const double a = H / Hb;
  TankStripMoments m;
  // Depth below the water surface where the shear vanishes: H sqrt(2 R / (p H)).
  auto span_moment = [&](double R) { return R * (Hb - H + 2.0 / 3.0 * H * std::sqrt(2.0 * R / (p * H))); };
  switch (top) {
    case TankTop::SimplySupported: {
      m.foot = p * H * H / 24.0 * (4.0 - 3.0 * a + 0.6 * a * a);
      const double R = p * H * H * H / (8.0 * Hb * Hb) * (1.0 - 0.2 * a);
      m.span = span_moment(R);
      break;
    }
    case TankTop::Fixed: {
      m.foot = p * H * H / 12.0 * (2.0 - 2.0 * a + 0.6 * a * a);
      const double R = p * H * H * H / (4.0 * Hb * Hb) * (1.0 - 0.4 * a);
      m.top = p * H * H * H / (12.0 * Hb) * (1.0 - 0.6 * a);
      // The fixed top's moment m.top is taken off the span moment.
      m.span = span_moment(R) - m.top;
      break;
    }
    // A free top leaves span and top at 0; only the foot moment is computed.
    case TankTop::Free:
      m.foot = p * H * H / 6.0;
      break;
  }
  return m;
}

// With a top slab the coefficient depends only on the top condition. Without one it runs linearly
// from 0.104 at h1 = h2 down to 0.054 at h1 = 1.5 h2. For example, h1 / h2 = 1.25 gives 0.079. It
// is 0.104 whenever h2 > h1, and 0.054 whenever h1 > 1.5 h2.
double tank_corner_coefficient(TankTop top, double h1, double h2) {
  if (top == TankTop::SimplySupported) return 0.035;
  if (top == TankTop::Fixed) return 0.029;
  if (1.5 * h2 < h1) return 0.054;
  if (h2 > h1) return 0.104;
  return 0.104 - 0.1 * (h1 / h2 - 1.0);
}

std::string tank_row_text(std::string_view label, double M, const TankBar& bar) {
  return std::string(label) + field(Format(M, "##0.0")) + field(Format(bar.As, "##0")) +
         field(Format(bar.sigma_s, "##0")) + "        " + Format(bar.d, "##0") + kCrLf;
}

// The first failing check wins: box rules, then list positions, then depth against height, then
// the thin top slab, and finally finiteness after design.
TankOutcome calculate_tank(const TankInput& in) {
  TankOutcome out;
  // The boxes, in the window's order, each refused with its own message.
  const std::pair<const char*, const std::string*> boxes[] = {
      {"shuichi_T", &in.shuichi_T},   {"shuichi_LB", &in.shuichi_LB}, {"shuichi_Hb", &in.shuichi_Hb},
      {"shuichi_H", &in.shuichi_H},   {"shuichi_h1", &in.shuichi_h1}, {"shuichi_h2", &in.shuichi_h2},
      {"shuichi_c", &in.shuichi_c}};
  // Only the first refused box is reported, so later boxes are not checked.
  for (const auto& [name, text] : boxes) {
    if (auto refused = design::refusal_of(tank_rule(name), *text)) {
      out.refuse(*refused);
      return out;
    }
  }
  // The same data-error message serves both bad list positions and non-finite results.
  const design::Message data_error{kDataErrorMessage, std::string(kTankTitle), design::kPlainMessage};
  if (!in_list(kTankItems_shuichi_fy, in.shuichi_fy) || !in_list(kTankItems_shuichi_fc, in.shuichi_fc) ||
      !in_list(kTankItems_shuichi_Wmax, in.shuichi_Wmax) || !in_list(kTankItems_list_top, in.list_top)) {
    out.refuse(data_error);
    return out;
  }
  const double Lb = leading_number(in.shuichi_LB);
  const double Hb = leading_number(in.shuichi_Hb);
  const double H = leading_number(in.shuichi_H);
  const double h1 = leading_number(in.shuichi_h1);
  const double h2 = leading_number(in.shuichi_h2);
  // A depth equal to the height is allowed, which gives a = 1 in the strip formulas.
  if (H > Hb) {
    out.refuse(message_of(tank_rule("shuichi_H")));
    return out;
  }
  if (h2 > 0 && h2 < kTankMinTopSlab) {
    out.refuse(message_of(tank_rule("shuichi_h2")));
    return out;
  }

  // After the check above h2 is either 0 or at least 80, so the 50 mm threshold only separates
  // those two cases.
  const bool top_slab = h2 > 50;
  // Position 1 means a fixed top and any other valid position means simply supported. Without a
  // top slab the list is ignored.
  const TankTop top = !top_slab ? TankTop::Free : in.list_top == 1 ? TankTop::Fixed : TankTop::SimplySupported;
  const double limit = top_slab ? 2.0 : 3.0;
  const TankSection section = tank_section(in);

  // The headings echo the typed texts exactly as typed, not as parsed numbers.
  std::string r = std::string(" ") + kCrLf;
  r += text_of(kTankHeadingFirst[0]) + in.shuichi_code + text_of(kTankHeadingFirst[1]) +
       text_of(kTankItems_shuichi_fc[static_cast<std::size_t>(in.shuichi_fc)]) + text_of(kTankHeadingFirst[2]) +
       text_of(kTankItems_shuichi_fy[static_cast<std::size_t>(in.shuichi_fy)]) + text_of(kTankHeadingFirst[3]) +
       kCrLf;
  r += text_of(kTankHeadingSecond[0]) + in.shuichi_LB + text_of(kTankHeadingSecond[1]) +
       text_of(kTankHeadingSecond[2]) + in.shuichi_Hb + text_of(kTankHeadingSecond[3]) +
       text_of(kTankHeadingSecond[4]) + in.shuichi_T + text_of(kTankHeadingSecond[5]) +
       text_of(kTankHeadingSecond[6]) + in.shuichi_H + text_of(kTankHeadingSecond[7]) + kCrLf;

  out.Slab_Lx = Lb;
  out.lambda = Lb / Hb;
  const std::string ratio_line = "Lb/Hb=" + Format(out.lambda, "##0.0");
  auto add_row = [&](TankRowLabel label, double M) { out.rows.push_back({label, M, {}}); };

  // For example, Lb = 1 m and Hb = 4 m give lambda = 0.25, so the lower 2 m is treated as a plate.
  if (out.lambda < 0.5) {
    out.model = TankModel::Split;
    out.Slab_Ly = static_cast<float>(2.0 * Lb);
    const double pb = kWaterUnitWeight * H;
    // pt is the pressure at 2 Lb above the foot. It is 0 when the water does not reach that
    // height. For example, H = 3 and Lb = 1 give pb = 30 and pt = 10.
    const double pt = std::max(kWaterUnitWeight * (H - 2.0 * Lb), 0.0);
    r += ratio_line + text_of(kTankModelLines[0]) + kCrLf;
    r += text_of(kTankSplitSecondLine) + kCrLf;
    const kov::tables::Table& t = kov::tables::wall::tank_plate_top_free;
    // Positions 3 and 4 both read column 2.
    const std::size_t columns[6] = {0, 1, 2, 2, 3, 4};  // positions 1..6
    for (int i = 1; i <= 6; ++i)
      out.Coef(i) = static_cast<float>(t.at(kSplitTriangleRow, columns[i - 1]));
    // The uniform part pt uses kSplitUniform and the triangular remainder pb - pt uses the table
    // coefficient, both scaled by Lb^2.
    auto M = [&](int i) {
      return pt * Lb * Lb * kSplitUniform[static_cast<std::size_t>(i - 1)] + (pb - pt) * Lb * Lb * out.Coef(i);
    };
    add_row(TankRow_FootSupport, M(6));
    // Each span moment adds one sixth of the span moment in the other direction.
    add_row(TankRow_VerticalSpan, M(2) + M(1) / 6.0);
    add_row(TankRow_SideSupport, M(3));
    add_row(TankRow_HorizontalSpan, M(1) + M(2) / 6.0);
    // The upper strip rows appear only when water stands above 2 Lb.
    if (pt > 0) {
      add_row(TankRow_UpperSupport, pt * Lb * Lb / 24.0);
      add_row(TankRow_UpperSpan, pt * Lb * Lb / 48.0);
    }
  } else if (out.lambda <= limit) {
    out.model = TankModel::Plate;
    out.Slab_Ly = static_cast<float>(Hb);
    // Supported and fixed tops scale by the shorter span; a free top switches to Lb below.
    double l = std::min(Lb, Hb);
    r += ratio_line + text_of(top_slab ? kTankModelLines[1] : kTankModelLines[2]) + kCrLf;
    switch (top) {
      case TankTop::SimplySupported: out.Coef = El_facter71_3(out.Slab_Lx, out.Slab_Ly); break;
      case TankTop::Fixed: out.Coef = El_facter80_3(out.Slab_Lx, out.Slab_Ly); break;
      case TankTop::Free:
        out.Coef = El_facter62_3(out.Slab_Lx, out.Slab_Ly);
        l = Lb;
        break;
    }
    // Every plate moment uses the foot pressure. For example, Lb = Hb = H = 3 gives pl2 = 30 * 9 =
    // 270.
    const double pl2 = kWaterUnitWeight * H * l * l;
    const slab::SlabPositions& c = out.Coef;
    add_row(TankRow_FootSupport, c(6) * pl2);
    add_row(TankRow_VerticalSpan, (c(2) + c(1) / 6.0) * pl2);
    // Position 5 means the top support for a fixed top and the top span for a free top; a simply
    // supported top gets neither row.
    if (top == TankTop::Fixed) add_row(TankRow_TopSupport, c(5) * pl2);
    add_row(TankRow_SideSupport, c(3) * pl2);
    add_row(TankRow_HorizontalSpan, (c(1) + c(2) / 6.0) * pl2);
    if (top == TankTop::Free) add_row(TankRow_TopSpan, c(5) * pl2);
  } else {
    // Slab_Ly and Coef keep their defaults in the strip model.
    out.model = TankModel::Strip;
    const int line = top == TankTop::SimplySupported ? 3 : top == TankTop::Fixed ? 4 : 5;
    r += ratio_line + text_of(kTankModelLines[static_cast<std::size_t>(line)]) + kCrLf;
    const TankStripMoments m = tank_strip_moments(Hb, H, top);
    add_row(TankRow_FootSupport, m.foot);
    if (top_slab) add_row(TankRow_VerticalMax, m.span);
    if (top == TankTop::Fixed) add_row(TankRow_TopSupport, m.top);
    // The corner moment is k p Hb^2. For example, k = 0.054 with H = Hb = 3 gives 0.054 * 30 * 9 =
    // 14.58.
    add_row(TankRow_Corner, tank_corner_coefficient(top, h1, h2) * kWaterUnitWeight * H * Hb * Hb);
  }
  r += text_of(kTankColumnHeading) + kCrLf;
  for (TankRow& row : out.rows) {
    row.bar = shuichi_W(row.M, section);
    // One non-finite row clears every row and discards the report, so no partial table is kept.
    if (!design::all_finite({row.M, row.bar.As, row.bar.sigma_s})) {
      out.rows.clear();
      out.refuse(data_error);
      return out;
    }
    r += tank_row_text(kTankRowLabels[static_cast<std::size_t>(row.label)], row.M, row.bar);
  }
  out.accept(std::move(r));
  return out;
}

}  // namespace kov::wall
