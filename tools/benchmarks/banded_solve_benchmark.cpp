// Times the program's banded solver (factorisation and one solution,
// design::solve_band) against dpbsv of the reference LAPACK on the same
// symmetric positive-definite band matrices: random, diagonally dominant,
// n = 300 .. 60000 equations and half bands of 5, 11 and 23 (the diagonal
// counted, so dpbsv sees 4, 10 and 22 super-diagonals).  The two solvers run
// in turn on fresh copies of one matrix and one load vector; each keeps the
// best of its runs.  The residual |K u - p| / (|K| |u| + |p|) (largest
// magnitudes) of each solution is printed beside its time.
//
// Run it from a release build:
//   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
//   cmake --build build/release --target banded_solve_benchmark
//   build/release/banded_solve_benchmark [runs]
// The last line gives the ratio at n = 12000, half band 11, and its target.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <span>
#include <vector>

#include "benchmark_timing.h"
#include "design/banded_cholesky.h"

// The Fortran entry point of the reference LAPACK (linked statically, so no
// other LAPACK installed on the machine can stand in for it).  The trailing
// argument is the hidden length of the character argument.
extern "C" void dpbsv_(const char* uplo, const int* n, const int* kd, const int* nrhs, double* ab, const int* ldab,
                       double* b, const int* ldb, int* info, std::size_t uplo_length);

namespace {

using kov::design::BandMatrix;
using kov::design::BandStatus;

// One test system: K in the program's band storage and p.  Row i of the band
// holds K(i, i .. i + width - 1); read column by column with a leading
// dimension of `width`, the same cells are LAPACK's lower band storage, so
// dpbsv gets a plain copy of them with uplo = 'L'.
struct System {
  BandMatrix k;
  std::vector<double> p;
};

System make_system(int n, int width, unsigned seed) {
  std::mt19937_64 gen(seed);
  std::uniform_real_distribution<double> entry(-1.0, 1.0);
  System s{BandMatrix(n, width), std::vector<double>(static_cast<std::size_t>(n))};
  std::vector<double> row_sum(static_cast<std::size_t>(n), 0.0);
  for (int i = 0; i < n; ++i) {
    for (int m = 1; m < width && i + m < n; ++m) {
      const double v = entry(gen);
      s.k.at(i, m) = v;
      row_sum[static_cast<std::size_t>(i)] += std::fabs(v);
      row_sum[static_cast<std::size_t>(i + m)] += std::fabs(v);
    }
  }
  // Strictly diagonally dominant with a positive diagonal: positive definite.
  for (int i = 0; i < n; ++i) s.k.at(i, 0) = row_sum[static_cast<std::size_t>(i)] + 1.0 + 0.5 * (entry(gen) + 1.0);
  for (double& v : s.p) v = entry(gen);
  return s;
}

// |K u - p| / (|K| |u| + |p|), largest magnitudes, K the original matrix.
double residual(const BandMatrix& k, std::span<const double> p, std::span<const double> u) {
  const int n = k.size();
  const int w = k.width();
  std::vector<double> r(p.begin(), p.end());
  std::vector<double> row_norm(static_cast<std::size_t>(n), 0.0);
  for (int i = 0; i < n; ++i) {
    const auto ui = static_cast<std::size_t>(i);
    r[ui] -= k.at(i, 0) * u[ui];
    row_norm[ui] += std::fabs(k.at(i, 0));
    for (int m = 1; m < w && i + m < n; ++m) {
      const auto uj = static_cast<std::size_t>(i + m);
      r[ui] -= k.at(i, m) * u[uj];
      r[uj] -= k.at(i, m) * u[ui];
      row_norm[ui] += std::fabs(k.at(i, m));
      row_norm[uj] += std::fabs(k.at(i, m));
    }
  }
  auto largest = [](std::span<const double> v) {
    double m = 0;
    for (double x : v) m = std::max(m, std::fabs(x));
    return m;
  };
  return largest(r) / (largest(row_norm) * largest(u) + largest(p));
}

struct Row {
  double ours_ms = 0;
  double lapack_ms = 0;
  double ours_residual = 0;
  double lapack_residual = 0;
};

Row measure(int n, int width, int runs) {
  const System original = make_system(n, width, 1000003u * static_cast<unsigned>(n) + static_cast<unsigned>(width));
  const std::size_t cells = static_cast<std::size_t>(n) * static_cast<std::size_t>(width);
  std::vector<double> original_cells(cells);
  for (int i = 0; i < n; ++i) std::copy(original.k.row(i), original.k.row(i) + width, original_cells.begin() + i * width);

  BandMatrix k = original.k;
  std::vector<double> p = original.p;
  std::vector<double> u(static_cast<std::size_t>(n));
  std::vector<double> ab(cells);
  std::vector<double> b(original.p);
  const int kd = width - 1;
  const int nrhs = 1;
  const int ldab = width;
  int info = 0;

  Row row;
  row.ours_ms = row.lapack_ms = INFINITY;
  bool ours_failed = false;
  auto run_ours = [&] {
    k = original.k;
    p = original.p;
    const auto t = kov::benchmarks::time_runs(1, [&] {
      ours_failed = kov::design::solve_band(k, p, u, INFINITY) != BandStatus::Solved || ours_failed;
    });
    row.ours_ms = std::min(row.ours_ms, t.best_ms);
  };
  auto run_lapack = [&] {
    std::copy(original_cells.begin(), original_cells.end(), ab.begin());
    std::copy(original.p.begin(), original.p.end(), b.begin());
    const auto t =
        kov::benchmarks::time_runs(1, [&] { dpbsv_("L", &n, &kd, &nrhs, ab.data(), &ldab, b.data(), &n, &info, 1); });
    row.lapack_ms = std::min(row.lapack_ms, t.best_ms);
  };
  // In turn, each solver first in every other run.
  for (int run = 0; run < runs; ++run) {
    if (run % 2 == 0) {
      run_ours();
      run_lapack();
    } else {
      run_lapack();
      run_ours();
    }
  }
  if (ours_failed || info != 0) {
    std::fprintf(stderr, "n = %d, half band %d: solve_band %s, dpbsv info %d\n", n, width,
                 ours_failed ? "failed" : "solved", info);
    std::exit(1);
  }
  row.ours_residual = residual(original.k, original.p, u);
  row.lapack_residual = residual(original.k, original.p, b);
  return row;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 25;
  const int sizes[] = {300, 3000, 12000, 60000};
  const int widths[] = {5, 11, 23};
  std::printf("%7s %5s %12s %12s %7s %12s %12s\n", "n", "band", "solve_band", "dpbsv", "ratio", "residual",
              "dpbsv resid.");
  double target_ratio = 0;
  for (int n : sizes) {
    for (int w : widths) {
      const Row r = measure(n, w, runs);
      const double ratio = r.ours_ms / r.lapack_ms;
      std::printf("%7d %5d %9.4f ms %9.4f ms %7.3f %12.2e %12.2e\n", n, w, r.ours_ms, r.lapack_ms, ratio,
                  r.ours_residual, r.lapack_residual);
      if (n == 12000 && w == 11) target_ratio = ratio;
    }
  }
  std::printf("solve_band / dpbsv (reference LAPACK) at n = 12000, half band 11: %.3f (target: at most 1.10)\n",
              target_ratio);
  return 0;
}
