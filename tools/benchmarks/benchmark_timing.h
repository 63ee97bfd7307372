// Timing of a benchmark step: the mean and the best of its repetitions, in
// milliseconds.  The best run is the one least disturbed by the rest of the
// machine; the mean is what a user meets.
#pragma once

#include <algorithm>
#include <chrono>
#include <limits>

namespace kov::benchmarks {

struct Timing {
  double mean_ms = 0;
  double best_ms = 0;
};

template <class F>
Timing time_runs(int repetitions, F&& f) {
  using Clock = std::chrono::steady_clock;
  Timing t;
  t.best_ms = std::numeric_limits<double>::infinity();
  double total = 0;
  for (int i = 0; i < repetitions; ++i) {
    const auto start = Clock::now();
    f();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    total += ms;
    t.best_ms = std::min(t.best_ms, ms);
  }
  t.mean_ms = repetitions > 0 ? total / repetitions : 0;
  if (repetitions <= 0) t.best_ms = 0;
  return t;
}

}  // namespace kov::benchmarks
