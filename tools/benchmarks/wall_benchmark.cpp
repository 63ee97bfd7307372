// Times the largest basement wall the data dialog accepts: ten storeys of
// 20 m, ten soil layers, civil-defence loads on every storey, from the input
// to the finished results.  Run it from a release build:
//   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
//   cmake --build build/release --target wall_benchmark
//   build/release/wall_benchmark [repetitions]
// The designer window expects well under 16 ms per calculation.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "wall/wall_calculation.h"

int main(int argc, char** argv) {
  const int repetitions = argc > 1 ? std::atoi(argv[1]) : 200;
  kov::wall::WallData w;
  w.Ceng_N = 10;
  w.Clay_N = 10;
  for (std::size_t i = 0; i < 10; ++i) {
    w.Ceng_H[i] = 20;
    w.Ceng_T[i] = 2000;
    w.Ceng_Ren[i] = 500;
    w.Clay_H[i] = 20;
  }
  w.ground_text = "0";
  w.water_text = "-5";
  w.surcharge_text = "1000";
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < repetitions; ++i) {
    const kov::wall::WallOutcome o = kov::wall::calculate_wall(w);
    if (!o.calculated()) {
      std::fprintf(stderr, "the wall was refused: %s\n", o.messages.empty() ? "" : o.messages[0].text.c_str());
      return 1;
    }
  }
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / repetitions;
  std::printf("largest wall: %.3f ms per calculation (%d repetitions)\n", ms, repetitions);
  return 0;
}
