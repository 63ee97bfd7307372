// Timing of a benchmark step: the mean, the median and the best of its
// repetitions, in milliseconds.  The best run is the one least disturbed by
// the rest of the machine; the mean and the median are what a user meets,
// the median without the odd run that the machine delayed.
#pragma once

#include <algorithm>
#include <chrono>
#include <limits>
#include <vector>

namespace kov::benchmarks {

struct Timing {
  double mean_ms = 0;
  double best_ms = 0;
  double median_ms = 0;
};

template <class F>
Timing time_runs(int repetitions, F&& f) {
  using Clock = std::chrono::steady_clock;
  Timing t;
  t.best_ms = std::numeric_limits<double>::infinity();
  double total = 0;
  std::vector<double> runs;
  for (int i = 0; i < repetitions; ++i) {
    const auto start = Clock::now();
    f();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    total += ms;
    runs.push_back(ms);
    t.best_ms = std::min(t.best_ms, ms);
  }
  t.mean_ms = repetitions > 0 ? total / repetitions : 0;
  if (repetitions <= 0) t.best_ms = 0;
  if (!runs.empty()) {
    std::sort(runs.begin(), runs.end());
    const std::size_t n = runs.size();
    t.median_ms = n % 2 == 1 ? runs[n / 2] : (runs[n / 2 - 1] + runs[n / 2]) / 2;
  }
  return t;
}

}  // namespace kov::benchmarks
