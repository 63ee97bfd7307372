// One bisection search with a cap on its passes, for every design search of
// the program (steel areas for a crack-width limit, neutral-axis depths,
// compression-zone heights).  No search of the program runs without a cap.
//
// The search halves [lower, upper].  At each pass the trial x is the middle
// of the bracket (optionally rounded by `snap`, e.g. to single precision, as
// a design that keeps its values in single precision needs).  The probe says
// where the wanted value lies:
//   Step::Raise   the wanted value is above x (x becomes the lower bound);
//   Step::Lower   the wanted value is below x (x becomes the upper bound);
//   Step::Accept  x is close enough.
// The search ends
//   Accepted  when the probe accepts;
//   Closed    when the bracket is narrower than `min_bracket` before a probe
//             (x is then the middle, not probed), or when a bound would not
//             move any more (x equals it: the arithmetic has no finer value);
//   Capped    after `max_passes` probes.
#pragma once

#include <cmath>

namespace kov::design {

// The cap every search of the program uses: none needs more than about 60
// passes for inputs its window accepts.
inline constexpr int kMaxSearchPasses = 200;

enum class Step { Raise, Lower, Accept };
enum class BisectionEnd { Accepted, Closed, Capped };

struct BisectionLimits {
  int max_passes = kMaxSearchPasses;
  double min_bracket = 0;  // stop before probing a bracket narrower than this
};

struct BisectionResult {
  double x = 0;          // the last trial
  bool probed = false;   // whether the probe ran at x
  int passes = 0;        // probes run
  BisectionEnd end = BisectionEnd::Capped;
  bool accepted() const { return end == BisectionEnd::Accepted; }
};

struct NoSnap {
  double operator()(double x) const { return x; }
};

template <class Probe, class Snap = NoSnap>
BisectionResult capped_bisection(double lower, double upper, Probe&& probe,
                                 BisectionLimits limits = {}, Snap snap = {}) {
  BisectionResult r;
  for (; r.passes < limits.max_passes;) {
    r.x = snap((lower + upper) / 2.0);
    r.probed = false;
    if (std::fabs(upper - lower) < limits.min_bracket) {
      r.end = BisectionEnd::Closed;
      return r;
    }
    const Step step = probe(r.x);
    r.probed = true;
    ++r.passes;
    if (step == Step::Accept) {
      r.end = BisectionEnd::Accepted;
      return r;
    }
    double& bound = step == Step::Raise ? lower : upper;
    if (r.x == bound) {
      r.end = BisectionEnd::Closed;
      return r;
    }
    bound = r.x;
  }
  r.end = BisectionEnd::Capped;
  return r;
}

}  // namespace kov::design
