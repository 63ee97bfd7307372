#include "slab/slab_crack_width.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "design/capped_bisection.h"
#include "design/crack_width.h"
#include "platform/number_parse.h"

namespace kov::slab {
namespace {

constexpr double kEs = 200000.0;              // N/mm^2
constexpr double kWidthTolerance = 0.005;     // mm either side of the limit
constexpr double kLeverArm = 0.87;            // of h0
constexpr double kMinEffectiveDepth = 10.0;   // mm
constexpr float kMinCover = 20.0f;            // mm
constexpr float kSmallestMoment = 0.01f;      // kN*m per metre
constexpr double kLowestArea = 1.0;           // mm^2, lower bound of the search
constexpr double kWideningFactor = 10.0;

struct Section {
  double wlim;
  double fy;
  double c;
  double h;
  double nu;
  double ftk;
  double M;   // |Mk|, kN*m per metre
  double h0;  // mm
  double d;   // bar diameter, mm
};

// One trial area with the values the design keeps of it.
struct Trial {
  float A = 0;
  float sigma = 0;
  double w = 0;
};

Trial evaluate(const Section& s, double area) {
  Trial t;
  t.A = static_cast<float>(area);
  t.sigma = static_cast<float>(s.M * 1e6 / (kLeverArm * s.h0 * t.A));
  // Tension zone of a slab strip: half the thickness over 1000 mm.
  t.w = design::max_crack_width({.alpha_cr = design::kAlphaCrBending,
                                 .sigma_s = t.sigma,
                                 .rho_te = design::effective_tension_ratio(t.A, 500.0 * s.h),
                                 .ftk = s.ftk,
                                 .Es = kEs,
                                 .c = s.c,
                                 .d = s.d,
                                 .nu = s.nu});
  return t;
}

bool too_wide(const Section& s, const Trial& t) { return t.w > s.wlim + kWidthTolerance; }
bool too_narrow(const Section& s, const Trial& t) { return t.w < s.wlim - kWidthTolerance; }

struct Halving {
  bool in_band = false;
  Trial last;
};

// Halves [lower, upper] (lower: too little steel, upper: enough) until the
// width lies in the band, the bounds stop changing or the pass cap is reached.
// The trial areas are kept in single precision, so each middle is rounded
// to single precision before it is tried and becomes a bound.
Halving halve(const Section& s, double lower, double upper) {
  Halving h;
  const design::BisectionResult r = design::capped_bisection(
      lower, upper,
      [&](double area) {
        h.last = evaluate(s, area);
        if (too_wide(s, h.last)) return design::Step::Raise;
        if (too_narrow(s, h.last)) return design::Step::Lower;
        return design::Step::Accept;
      },
      {.max_passes = kMaxHalvings, .min_bracket = 0.0},
      [](double x) { return static_cast<double>(static_cast<float>(x)); });
  h.in_band = r.accepted();
  return h;
}

struct SearchOutcome {
  Trial kept;
  CrackSearchEnd end;
};

SearchOutcome search(const Section& s) {
  double upper = 10.0 * s.M * 1e6 / (s.fy * s.h0);
  const Halving first = halve(s, kLowestArea, upper);
  if (first.in_band) return {first.last, CrackSearchEnd::WithinBand};

  if (!too_wide(s, first.last)) {
    // The bracket closed on its lower side: the width stays below the band
    // down to the smallest area, so crack control does not govern.
    const Trial lowest = evaluate(s, kLowestArea);
    return {too_wide(s, lowest) ? first.last : lowest, CrackSearchEnd::LowerEnd};
  }

  // The bracket closed on its upper side: widen it until its upper end meets
  // the limit, then halve within the new bracket.
  Trial top = first.last;
  for (int n = 0; n < kMaxWidenings; ++n) {
    const double lower = upper;
    upper *= kWideningFactor;
    top = evaluate(s, upper);
    if (too_wide(s, top)) continue;
    const Halving again = halve(s, lower, upper);
    if (again.in_band || !too_wide(s, again.last)) {
      return {again.last, CrackSearchEnd::UpperWidened};
    }
    return {top, CrackSearchEnd::UpperWidened};
  }
  return {top, CrackSearchEnd::LimitNotMet};
}

// Bar diameter for an area (mm^2 per metre); empty when the starting bar
// stays, which also means no second search.
std::optional<float> bar_for_area(float A, float fy) {
  if (A > 3000.0f) return 25.0f;
  if (A > 2500.0f) return 22.0f;
  if (A > 2000.0f) return 20.0f;
  if (A > 1500.0f) return 18.0f;
  if (A > 1200.0f) return 16.0f;
  if (A > 1000.0f) return 14.0f;
  if (A > 800.0f && fy < 215.0f) return 12.0f;
  return std::nullopt;
}

double raised(double h0) { return h0 < kMinEffectiveDepth ? kMinEffectiveDepth : h0; }

}  // namespace

CrackSearchResult search_crack_area(const CrackDesignInput& in, double Mk, double h0, double d) {
  const float fy = static_cast<float>(in.fy);
  const double c = std::max(static_cast<float>(in.cover_mm), kMinCover);
  const Section s{in.w_limit, fy, c, in.thickness_mm, fy > 300.0f ? 0.7 : 1.0,
                  in.ftk, std::fabs(Mk), h0, d};
  const SearchOutcome found = search(s);
  return {found.kept.A, found.kept.sigma, found.kept.w, found.end};
}

bool CrackDesignResult::limit_not_met() const {
  return std::any_of(search_end.begin(), search_end.end(),
                     [](CrackSearchEnd e) { return e == CrackSearchEnd::LimitNotMet; });
}

CrackDesignResult design_crack_reinforcement(const CrackDesignInput& in) {
  CrackDesignResult out;
  out.fy = static_cast<float>(in.fy);
  out.Cover_c = std::max(static_cast<float>(in.cover_mm), kMinCover);
  out.Slab_Thick = in.thickness_mm;
  const double h = out.Slab_Thick;
  const double c = out.Cover_c;
  const double nu = out.fy > 300.0f ? 0.7 : 1.0;
  const float start_bar = out.fy < 211.0f ? 10.0f : 12.0f;

  for (std::size_t i = 0; i < 6; ++i) {
    out.Bar_d[i] = start_bar;
    out.h0[i] = raised(h - c - out.Bar_d[i] / 2.0);
    out.search_end[i] = CrackSearchEnd::NotDesigned;
  }
  // The mid-span direction with the smaller moment lies in the inner layer,
  // over the bars of the other direction (position 2 on a tie).
  auto place_inner_layer = [&] {
    if (std::fabs(in.M_qk[1]) > std::fabs(in.M_qk[0])) {
      out.h0[0] = raised(h - c - out.Bar_d[1] - out.Bar_d[0] / 2.0);
    } else {
      out.h0[1] = raised(h - c - out.Bar_d[0] - out.Bar_d[1] / 2.0);
    }
  };
  place_inner_layer();

  for (std::size_t k = 0; k < 6; ++k) {
    const float moment = std::fabs(in.M_qk[k]);
    if (moment < kSmallestMoment) continue;
    Section s{in.w_limit, out.fy, c, h, nu, in.ftk, moment, out.h0[k], out.Bar_d[k]};
    SearchOutcome found = search(s);
    out.As_w[k] = found.kept.A;
    out.Sigma_ss[k] = found.kept.sigma;
    out.search_end[k] = found.end;

    const std::optional<float> bar = bar_for_area(out.As_w[k], out.fy);
    if (!bar) continue;
    out.Bar_d[k] = *bar;
    out.h0[k] = raised(h - c - out.Bar_d[k] / 2.0);
    place_inner_layer();
    s.h0 = out.h0[k];
    s.d = out.Bar_d[k];
    found = search(s);
    out.As_w[k] = found.kept.A;
    out.Sigma_ss[k] = found.kept.sigma;
    out.search_end[k] = found.end;
  }

  // Stress cap with the depths standing at the end.
  for (std::size_t i = 0; i < 6; ++i) {
    if (out.Sigma_ss[i] > out.fy) {
      out.As_w[i] = static_cast<float>(std::fabs(in.M_qk[i]) * 1e6 /
                                        (kLeverArm * out.h0[i] * out.fy));
      out.Sigma_ss[i] = out.fy;
    }
  }
  return out;
}

CrackDesignResult Slab_Crack(const SlabInput& in, SlabState& state) {
  CrackDesignInput design;
  design.w_limit = leading_number(in.slab_wmax);
  design.fy = leading_number(in.slab_fy);
  design.cover_mm = leading_number(in.slab_c);
  design.thickness_mm = leading_number(in.slab_h);
  design.ftk = state.concrete.ftk;
  design.M_qk = state.M_qk.value;
  const CrackDesignResult out = design_crack_reinforcement(design);
  state.As_w.value = out.As_w;
  state.Sigma_ss.value = out.Sigma_ss;
  state.Bar_d.value = out.Bar_d;
  state.fy = out.fy;
  state.Cover_c = out.Cover_c;
  state.Slab_Thick = out.Slab_Thick;
  return out;
}

}  // namespace kov::slab
