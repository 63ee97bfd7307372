/*
 * Runs one wall calculation: it validates the input, derives the pressures, analyses the strip,
 * then sizes the reinforcement for each storey at three sections under up to three load cases.
 * Results accumulate in a WallResults that is handed over only when every area is finite. Any
 * refusal returns an outcome with state 0, one message and no results.
 */
#include "wall/wall_calculation.h"

#include "design/civil_defence.h"
#include "design/concrete_strength.h"
#include "design/finite.h"
#include "wall/wall_box_rules.h"

namespace kov::wall {
namespace {

// Steel of 210 N/mm^2 and below is raised by 1.5 for the civil-defence
// design, stronger steel by 1.35.
constexpr float kWallPlainSteelLimit = 210.0f;

// Wraps one message in an outcome that keeps state 0 and no results.
WallOutcome refused(design::Message m) {
  WallOutcome o;
  o.messages.push_back(std::move(m));
  return o;
}

}  // namespace

double civil_defence_sum(const WallData& w) {
  double sum = 0;
  // Sums only the storeys within Ceng_N.
  for (std::size_t i = 0; i < static_cast<std::size_t>(w.Ceng_N); ++i) sum += static_cast<double>(w.Ceng_Ren[i]);
  // Held in single precision, as the loads are: loads typed as decimals that
  // add up to 10 kN/m^2 (2.2 + 7.8) stay at 10 instead of a binary 10.0000002,
  // so they do not count as more than 10.
  return static_cast<double>(static_cast<float>(sum));
}

WallOutcome calculate_wall(const WallData& w) {
  // Validation comes first, so the loops below may index by the counts and the list positions are
  // on their lists.
  if (auto m = wall_input_refusal(w)) return refused(*m);
  const design::Message data_error{kDataErrorMessage, kWallTitle, design::kPlainMessage};

  WallResults r;
  r.pressures = wall_load(w);
  auto strip = analyse_strip(w, r.pressures);
  if (!strip) return refused(data_error);
  r.strip = *strip;
  // Strictly above 10: a sum of exactly 10 leaves civil defence off.
  r.civil_defence = civil_defence_sum(w) > 10.0;
  const double wlim = text_value(w.crack_width_text);

  for (std::size_t i = 0; i < static_cast<std::size_t>(w.Ceng_N); ++i) {
    const double t = static_cast<double>(w.Ceng_T[i]);
    const float fy = w.Ceng_fy[i];
    const ConcreteValues cv = Concrete_Strength(w.Ceng_fc[i]);
    // For load case c and storey i, picks the moment at strip point 0, the span moment and the
    // moment at strip point 30, in the order top support, span, bottom support.
    auto section_moments = [&](int c) {
      const auto cs = static_cast<std::size_t>(c);
      return std::array<double, 3>{static_cast<double>(r.strip.M[cs][i][0]),
                                   static_cast<double>(r.strip.Mspan[cs][i]),
                                   static_cast<double>(r.strip.M[cs][i][30])};
    };
    const auto m_std = section_moments(kCaseStd);
    const auto m_design = section_moments(kCaseDesign);
    const auto m_ren = section_moments(kCaseRen);
    for (std::size_t pos = 0; pos < 3; ++pos) {
      const CrackDesign crack =
          wall_crack_area(m_std[pos], t, static_cast<double>(cv.ftk), static_cast<double>(fy), wlim);
      r.As_Crack[i][pos] = SectionArea{crack.area, AreaMark::None};
      r.As_Design[i][pos] =
          wall_strength(m_design[pos], t, static_cast<double>(cv.fcm), static_cast<double>(fy));
      // Without civil defence, As_Ren keeps its zero initialisation, which still passes the
      // finiteness check.
      if (r.civil_defence) {
        const float fy_cd = design::civil_defence_steel(fy, kWallPlainSteelLimit);
        const float fcm_cd = design::civil_defence_fcm(cv.fcm);
        r.As_Ren[i][pos] =
            wall_strength(m_ren[pos], t, static_cast<double>(fcm_cd), static_cast<double>(fy_cd));
      }
      // A NaN or infinite area from any of the three designs refuses the whole calculation with
      // the data error and discards the partial results.
      if (!design::all_finite({static_cast<double>(r.As_Crack[i][pos].area),
                               static_cast<double>(r.As_Design[i][pos].area),
                               static_cast<double>(r.As_Ren[i][pos].area)})) {
        return refused(data_error);
      }
    }
  }
  WallOutcome o;
  o.state = 1;
  o.results = std::move(r);
  return o;
}

}  // namespace kov::wall
