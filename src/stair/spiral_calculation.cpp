/*
 * Turns the spiral stair window's inputs into a checked, solved space frame and its report.
 * calculate_spiral_stair runs its checks in a fixed order so the first failure decides the
 * message: list positions, then the boxes it reads, then each straight part's boxes when that part
 * is long enough, then the cross-box checks. build_spiral_frame converts the boxes to metres and
 * line loads, sizes the helix mesh and places the columns on nodes. The solver's status and the
 * finiteness of its results decide whether Result_dis runs, and only a run that passes everything
 * fills the frame, the forces and Draw_Page.
 */
#include "stair/spiral_calculation.h"

#include <cmath>
#include <string>

#include "design/finite.h"
#include "platform/number_parse.h"
#include "stair/spiral_box_rules.h"
#include "stair/spiral_report.h"
#include "stair/spiral_section.h"

namespace kov::stair {
namespace {

constexpr double kPi = 3.141592654;  // the constant of the angle conversion

design::Message stop(const char* text) { return {text, std::string(kSpiralTitle), design::kErrorMessage}; }

// The box's millimetres divided by 1000 and narrowed to float, so the 0.1f length tests compare
// floats; "100" gives 0.1f and keeps the part.
float metres(const std::string& box) { return static_cast<float>(spiral_box_value(box) / 1000); }

// The boxes a calculation of this input reads: the straight parts' boxes
// only when the part exists, the column angles only when the columns do.
std::vector<std::pair<std::string_view, const std::string*>> boxes_read(const SpiralInput& in) {
  // tb_h2 is the helix's own thickness (f.h1), so it is read even when both straight parts are
  // absent.
  std::vector<std::pair<std::string_view, const std::string*>> boxes = {
      {"tb_alfa", &in.tb_alfa}, {"Tb_H", &in.Tb_H},   {"tb_R1", &in.tb_R1}, {"tb_R2", &in.tb_R2},
      {"TB_b", &in.TB_b},       {"tb_h2", &in.tb_h2}, {"TB_L1", &in.TB_L1}, {"tb_L3", &in.tb_L3},
      {"tb_hh", &in.tb_hh},     {"TB_q1", &in.TB_q1}, {"TB_c", &in.TB_c}};
  // One column adds only TB_Beita; two columns add both angles.
  if (in.columns >= 1) boxes.emplace_back("TB_Beita", &in.TB_Beita);
  if (in.columns == 2) boxes.emplace_back("Tb_Beita2", &in.Tb_Beita2);
  return boxes;
}

// The straight part's own boxes, read once its length keeps it.
std::vector<std::pair<std::string_view, const std::string*>> part_boxes(const SpiralInput& in, bool AB) {
  if (AB) return {{"tb_h1", &in.tb_h1}, {"TB_HH1", &in.TB_HH1}};
  return {{"tb_h3", &in.tb_h3}, {"TB_HH2", &in.TB_HH2}};
}

std::optional<design::Message> refusal_of_boxes(
    const std::vector<std::pair<std::string_view, const std::string*>>& boxes) {
  // Returns the first refusal in list order, so the order of the vectors decides which message
  // appears.
  for (const auto& [name, text] : boxes) {
    if (auto m = design::refusal_of(spiral_rule(name), *text)) return m;
  }
  return std::nullopt;
}

struct StraightPart {
  bool present = false;
  // An absent part keeps these values: zero length, rise, angle and load, and a 1 mm thickness.
  float L = 0, h = 0.001f, H = 0;
  double theta = 0;
  float q = 0;
};

StraightPart read_straight_part(const std::string& length, const std::string& thickness, const std::string& rise,
                                float b, float q, float step_mm) {
  StraightPart p;
  p.L = metres(length);
  // A part shorter than 100 mm counts as absent, and its thickness and rise boxes are never
  // parsed.
  if (p.L < 0.1f) {
    p.L = 0;
    return p;
  }
  p.present = true;
  p.h = metres(thickness);
  p.H = metres(rise);
  p.theta = std::atan(static_cast<double>(p.H / p.L));
  // Above 0.1 rad the load adds half the step height (step_mm / 2000 m) to the slab's vertical
  // depth h / cos(theta). For example, h = 0.12 m at theta = 0.5 gives 0.137 m, plus 0.075 m for
  // 150 mm steps, times b and kUnitWeight, plus b * q.
  if (p.theta > 0.1) {
    p.q = static_cast<float>((p.h / std::cos(p.theta) + step_mm / 2000) * b * kUnitWeight + b * q);
  } else {
    p.q = static_cast<float>(b * p.h * kUnitWeight / std::cos(p.theta) + b * q);
  }
  return p;
}

}  // namespace

SpiralFrame build_spiral_frame(const SpiralInput& in) {
  SpiralFrame f;
  const double alpha = spiral_box_value(in.tb_alfa);
  f.H1 = metres(in.Tb_H);
  f.R1 = metres(in.tb_R1);
  f.R2 = metres(in.tb_R2);
  f.b = metres(in.TB_b);
  const float q = static_cast<float>(spiral_box_value(in.TB_q1));
  const float step_mm = static_cast<float>(spiral_box_value(in.tb_hh));

  const StraightPart ab = read_straight_part(in.TB_L1, in.tb_h1, in.TB_HH1, f.b, q, step_mm);
  f.pAB = ab.present ? 1 : 0;
  f.L2 = ab.L;
  f.h2 = ab.h;
  f.H2 = ab.H;
  f.theta_AB = ab.theta;
  f.qAB = ab.q;
  f.h1 = metres(in.tb_h2);
  const StraightPart cd = read_straight_part(in.tb_L3, in.tb_h3, in.TB_HH2, f.b, q, step_mm);
  f.pCD = cd.present ? 1 : 0;
  f.L3 = cd.L;
  f.h3 = cd.h;
  f.H3 = cd.H;
  f.theta_CD = cd.theta;
  f.qCD = cd.q;

  // The helix: one element per whole degree, at least 50 and at most 480.
  int n = static_cast<int>(alpha);
  // The mesh size comes from alpha truncated to whole degrees: 270.9 degrees gives 270 elements,
  // and 30 degrees is raised to the minimum.
  if (n < kFirstArcElements) n = kFirstArcElements;
  if (n > kMostArcElements) n = kMostArcElements;
  f.Arc_N = static_cast<std::int16_t>(n);
  f.Alfa = alpha * kPi / 180;
  // Phi is the helix pitch, the rise over the plan arc R1 * Alfa. le is the true length of one
  // element: the chord of the angle Alfa / n combined with the rise H1 / n.
  f.Phi = std::atan(f.H1 / (f.R1 * f.Alfa));
  const float chord = static_cast<float>(std::sqrt(2.0 * f.R1 * f.R1 * (1 - std::cos(f.Alfa / n))));
  f.le = static_cast<float>(std::sqrt(chord * chord + (f.H1 / n) * (f.H1 / n)));
  f.qBC = static_cast<float>((f.h1 / std::cos(f.Phi) + step_mm / 2000) * f.b * kUnitWeight + f.b * q);

  f.supports = in.supports;
  f.columns = in.columns;
  // A column stands under the helix node nearest its angle, halves to even.
  if (in.columns >= 1) {
    // beta / alpha * n is the column's node along the helix, shifted by one when AB exists. For
    // example, beta = 90 and alpha = 180 with n = 180 and AB present give node 91.
    f.k1 = static_cast<int>(round_half_even(spiral_box_value(in.TB_Beita) / alpha * n + f.pAB));
  }
  if (in.columns == 2) {
    const double x2 = spiral_box_value(in.Tb_Beita2) / alpha * n + f.pAB;
    // If the second node would not lie past the first, the frame keeps only one column and k2
    // stays unset.
    if (x2 > f.k1) {
      f.k2 = static_cast<int>(round_half_even(x2));
    } else {
      f.columns = 1;
    }
  }
  return f;
}

SpiralResult calculate_spiral_stair(const SpiralInput& in) {
  SpiralResult result;
  auto data_error = [&result] { result.refuse(stop(kSpiralDataErrorMessage)); };
  if (!spiral_lists_are_valid(in)) {
    data_error();
    return result;
  }
  if (auto m = refusal_of_boxes(boxes_read(in))) {
    result.refuse(*m);
    return result;
  }
  if (metres(in.TB_L1) >= 0.1f) {
    if (auto m = refusal_of_boxes(part_boxes(in, true))) {
      result.refuse(*m);
      return result;
    }
  }
  if (metres(in.tb_L3) >= 0.1f) {
    if (auto m = refusal_of_boxes(part_boxes(in, false))) {
      result.refuse(*m);
      return result;
    }
  }

  const double alpha = spiral_box_value(in.tb_alfa);
  const float H1 = metres(in.Tb_H);
  // The test uses fabs, so a flat arc is refused at a full turn or more whichever way H1 is
  // signed.
  if (std::fabs(H1) < 0.05f && alpha >= 360) {
    result.refuse(stop(kPlaneArcMessage));
    return result;
  }
  if (in.columns >= 1) {
    const double r1 = spiral_box_value(in.TB_Beita) / alpha;
    if (r1 < 0.05 || r1 > 0.95) {
      result.refuse(stop(kBeta1Message));
      return result;
    }
  }
  if (in.columns == 2) {
    const double r2 = spiral_box_value(in.Tb_Beita2) / alpha;
    if (r2 < 0.05 || r2 > 0.95) {
      result.refuse(stop(kBeta2Message));
      return result;
    }
    if (spiral_box_value(in.Tb_Beita2) - spiral_box_value(in.TB_Beita) < 2) {
      result.refuse(stop(kColumnGapMessage));
      return result;
    }
  }
  if (metres(in.TB_b) > metres(in.tb_R1)) {
    result.refuse(stop(kWidthMessage));
    return result;
  }

  SpiralFrame f = build_spiral_frame(in);
  SpiralFrameSolution solution = solve_spiral_frame(f);
  // The two solver refusals use the solver's title and no icon, unlike every other refusal here.
  if (solution.status == design::BandStatus::SmallPivot) {
    result.refuse({kFreeFrameMessage, kSolverTitle, design::kPlainMessage});
    return result;
  }
  if (solution.status == design::BandStatus::LargeDisplacement) {
    result.refuse({kLargeDisplacementMessage, kSolverTitle, design::kPlainMessage});
    return result;
  }
  const SpiralForces& forces = solution.forces;
  // A non-finite displacement, end force or column force is reported as the general data error
  // rather than as a solver refusal.
  bool finite = design::all_finite(solution.U) && std::isfinite(forces.Zhu_N1) && std::isfinite(forces.Zhu_N2);
  for (const ForceRow& row : forces.Arc_Force) finite = finite && design::all_finite(row);
  for (const ForceRow& row : forces.End_Force) finite = finite && design::all_finite(row);
  if (!finite) {
    data_error();
    return result;
  }

  const SpiralReport report = Result_dis(in, spiral_materials(in), f, forces);
  if (!report.finite) {
    data_error();
    return result;
  }
  // Only a run that reaches here sets the frame, the forces and Draw_Page. Every earlier return
  // leaves them as constructed.
  result.frame = f;
  result.forces = std::move(solution.forces);
  result.Draw_Page = 1;
  result.accept(report.text);
  return result;
}

}  // namespace kov::stair
