// Times the largest spiral stair the designer accepts: a helix of 720
// degrees (480 elements) with both straight parts, 2898 equations, from the
// input to the finished report.  Run it from a release build:
//   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
//   cmake --build build/release --target spiral_stair_benchmark
//   build/release/spiral_stair_benchmark [repetitions]
// The designer window expects well under 16 ms per calculation.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "stair/spiral_calculation.h"

int main(int argc, char** argv) {
  const int repetitions = argc > 1 ? std::atoi(argv[1]) : 200;
  kov::stair::SpiralInput in;
  in.tb_alfa = "720";
  in.Tb_H = "7200";
  in.tb_R1 = "3000";
  in.TB_L1 = "1200";
  in.tb_L3 = "1200";
  in.columns = 2;
  in.TB_Beita = "240";
  in.Tb_Beita2 = "480";

  std::size_t report_bytes = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < repetitions; ++i) {
    const kov::stair::SpiralResult r = kov::stair::calculate_spiral_stair(in);
    if (!r.calculated()) {
      std::fprintf(stderr, "calculation refused: %s\n", r.messages.empty() ? "" : r.messages.back().text.c_str());
      return 1;
    }
    report_bytes += r.report.size();
  }
  const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
  std::printf("%d calculations, %.3f ms each (%zu report bytes in all)\n", repetitions,
              elapsed.count() / repetitions, report_bytes);
  return 0;
}
