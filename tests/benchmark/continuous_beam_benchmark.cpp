// Timing of the continuous-beam band solver and of a whole analysis; not a
// test.  Run: build/dev/tests/continuous_beam_benchmark
//
//   BM_BeamBand/<n>      factorisation and one solution of a 20-span beam's
//                        system (n = 129 unknowns, half band 7)
//   BM_LargeBand         a synthetic band of n = 12000, half band 11
//   ..._dpbsv            LAPACK's dpbsv on the same matrix, for comparison
//   BM_TwentySpanBeam    Continue_Beam_Cal of 20 spans with 20 loads per span
//                        in every family (budget: far below 16 ms)
//   BM_TwentySpanDesign  the same beam, with an arch at every fifth span,
//                        redistribution at every interior joint and all three
//                        design groups, end to end: its data file read,
//                        analysed, combined, redistributed, designed and the
//                        result file composed (aim: well under one frame,
//                        16 ms, in a release build)
#include <benchmark/benchmark.h>

#include <vector>

#include "continuous_beam/beam_analysis.h"
#include "continuous_beam/beam_calculation.h"
#include "continuous_beam/beam_data_file.h"
#include "continuous_beam/beam_edits.h"

extern "C" void dpbsv_(const char* uplo, const int* n, const int* kd, const int* nrhs, double* ab,
                       const int* ldab, double* b, const int* ldb, int* info);

namespace {

using namespace kov::continuous_beam;

ContinuousBeamModel twenty_span_beam() {
  ContinuousBeamModel m;
  m.global.span_count = 20;
  m.global.civil_defence = true;
  Apply_Global_Data(m);
  for (int i = 1; i <= 20; ++i) {
    m.span(i).Lx = 4.0f + static_cast<float>(i % 5);
    if (i % 4 == 0) m.joint(i).Hinge = 1;
    for (LoadFamily f : {LoadFamily::Dead, LoadFamily::Live, LoadFamily::Ren}) {
      for (int k = 0; k < 20; ++k) {
        const auto code = static_cast<std::int16_t>(1 + k % 7);
        m.loads(f, i).load[static_cast<std::size_t>(k)] = {code, 0.05f * static_cast<float>(k % 10),
                                                           0.3f, 5.0f, 3.0f, code == 7 ? std::int16_t{1} : std::int16_t{0}};
      }
      m.loads(f, i).n = 20;
    }
  }
  m.joint(1).Support_Type = kFixed;
  return m;
}

BandMatrix beam_band() {
  const ContinuousBeamModel m = twenty_span_beam();
  const DofNumbering n = number_dofs(m);
  BandMatrix K = assemble_stiffness(m, n, 3.0e7);
  apply_supports(m, n, K);
  return K;
}

BandMatrix synthetic_band(int n, int w) {
  BandMatrix K(n, w);
  for (int r = 0; r < n; ++r) {
    K.at(r, 0) = 4.0 * w;
    for (int q = 1; q < w && r + q < n; ++q) K.at(r, q) = -1.0 / q;
  }
  return K;
}

void solve_ours(benchmark::State& state, const BandMatrix& K0) {
  const auto n = static_cast<std::size_t>(K0.size());
  std::vector<double> P(n), D(n);
  for (auto _ : state) {
    BandMatrix K = K0;
    std::fill(P.begin(), P.end(), 1e-3);
    benchmark::DoNotOptimize(kov::design::factorise_band(K));
    benchmark::DoNotOptimize(kov::design::solve_factorised(K, P, D, kDisplacementLimit));
    benchmark::ClobberMemory();
  }
}

void solve_dpbsv(benchmark::State& state, const BandMatrix& K0) {
  const int n = K0.size();
  const int kd = K0.width() - 1;
  const int ldab = kd + 1, nrhs = 1;
  std::vector<double> ab0(static_cast<std::size_t>(ldab * n), 0.0);
  for (int j = 0; j < n; ++j)
    for (int i = std::max(0, j - kd); i <= j; ++i)
      ab0[static_cast<std::size_t>(kd + i - j + j * ldab)] = K0.at(i, j - i);
  std::vector<double> ab, b(static_cast<std::size_t>(n));
  for (auto _ : state) {
    ab = ab0;
    std::fill(b.begin(), b.end(), 1e-3);
    int info = 0;
    dpbsv_("U", &n, &kd, &nrhs, ab.data(), &ldab, b.data(), &n, &info);
    benchmark::DoNotOptimize(info);
    benchmark::ClobberMemory();
  }
}

void BM_BeamBand(benchmark::State& state) { solve_ours(state, beam_band()); }
void BM_BeamBand_dpbsv(benchmark::State& state) { solve_dpbsv(state, beam_band()); }
void BM_LargeBand(benchmark::State& state) { solve_ours(state, synthetic_band(12000, 12)); }
void BM_LargeBand_dpbsv(benchmark::State& state) { solve_dpbsv(state, synthetic_band(12000, 12)); }

void BM_TwentySpanBeam(benchmark::State& state) {
  const ContinuousBeamModel m0 = twenty_span_beam();
  for (auto _ : state) {
    ContinuousBeamModel m = m0;
    const BeamAnalysis r = Continue_Beam_Cal(m);
    if (!r.solved) state.SkipWithError("the beam was not solved");
    benchmark::DoNotOptimize(r.cases.M_Dead[0][0]);
  }
}

void BM_TwentySpanDesign(benchmark::State& state) {
  ContinuousBeamModel m0 = twenty_span_beam();
  m0.global.Check2 = true;
  for (int i = 5; i <= 20; i += 5) {
    m0.span(i).Arc_f = 1.2f;
    m0.span(i).Arc_Hinge = i == 10 ? 1.0f : 0.0f;
  }
  const std::string file = data_file_bytes(m0);
  for (auto _ : state) {
    auto m = read_data_file_bytes(file, ContinuousBeamModel{});
    if (!m) {
      state.SkipWithError("the data file did not read back");
      break;
    }
    for (int j = 2; j <= 20; ++j) toggle_redistribution(*m, j);  // marks are not in the file
    BeamResults results;
    const BeamCalculation c = calculate_continuous_beam(*m, results);
    if (!c.calculated()) {
      state.SkipWithError("the beam was not calculated");
      break;
    }
    benchmark::DoNotOptimize(c.report.data());
  }
}

BENCHMARK(BM_BeamBand);
BENCHMARK(BM_BeamBand_dpbsv);
BENCHMARK(BM_LargeBand);
BENCHMARK(BM_LargeBand_dpbsv);
BENCHMARK(BM_TwentySpanBeam)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwentySpanDesign)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
