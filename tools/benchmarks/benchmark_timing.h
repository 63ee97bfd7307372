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

// The timing of runs measured one by one (milliseconds).
inline Timing summarise(std::vector<double> runs) {
  Timing t;
  if (runs.empty()) return t;
  std::sort(runs.begin(), runs.end());
  double total = 0;
  for (const double ms : runs) total += ms;
  const std::size_t n = runs.size();
  t.mean_ms = total / static_cast<double>(n);
  t.best_ms = runs.front();
  t.median_ms = n % 2 == 1 ? runs[n / 2] : (runs[n / 2 - 1] + runs[n / 2]) / 2;
  return t;
}

// Milliseconds that f() takes.
template <class F>
double time_once(F&& f) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  f();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

template <class F>
Timing time_runs(int repetitions, F&& f) {
  std::vector<double> runs;
  for (int i = 0; i < repetitions; ++i) runs.push_back(time_once(f));
  return summarise(std::move(runs));
}

}  // namespace kov::benchmarks
