// Times the batch calculation of a slab data file of 1000 blocks: every
// shape, every concrete grade C15 .. C60, strength design, crack-width
// check and both, rectangles over all 81 edge combinations (the 28 that are
// not computed give their message), some by the plastic method; from the
// file's bytes through the reader and the engine to the result text.  Run
// it from a release build:
//   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
//   cmake --build build/release --target slab_batch_benchmark
//   build/release/slab_batch_benchmark [repetitions]
// The batch is to take well under 1 s for the 1000 blocks.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "slab/slab_batch.h"
#include "slab/slab_choices.h"

namespace {

// The data file (UTF-8, CR LF), block k numbered from 0.
std::string data_file(int blocks) {
  std::string f;
  for (int k = 0; k < blocks; ++k) {
    const int shape = k % 4 + 1;               // 1 rectangle .. 4 ellipse
    const int grade = 15 + 5 * (k / 4 % 10);   // C15 .. C60
    const int check = k / 40 % 3 + 1;         // 1 strength, 2 crack, 3 both
    const int code = k % 81;                   // rectangle edges
    const int plastic = k % 8 == 0 ? 1 : 0;
    const std::string eol = "\r\n";
    f += "    block " + std::to_string(k + 1) + eol;
    f += "B" + std::to_string(k + 1) + eol;
    f += std::to_string(shape) + "," + std::to_string(grade) + "," + (k % 3 == 0 ? "310" : "210") + eol;
    const double a = 2.0 + (k % 13) * 0.5;  // 2 .. 8 m
    const double b = 2.5 + (k % 7) * 0.75;  // 2.5 .. 7 m
    f += std::to_string(a) + "," + (shape == 3 ? std::to_string(30 + k % 150) : std::to_string(b)) + "," +
         std::to_string(100 + 20 * (k % 6)) + ",15" + eol;
    f += std::to_string(check) + "," + std::to_string(k % 5 == 0 ? 1 : 0) + "," + std::to_string(plastic) +
         ",1." + std::to_string(k % 4) + eol;
    if (shape == 1) {
      // The file gives left, right, upper, lower.
      f += std::to_string(code / 27) + "," + std::to_string(code / 3 % 3) + "," + std::to_string(code / 9 % 3) +
           "," + std::to_string(code % 3) + eol;
    } else if (shape != 4) {
      f += std::to_string(k % 2) + eol;
    }
    const std::string q = std::to_string(8 + k % 30);
    if (check == 1) f += q + eol;
    if (check == 2) f += q + ",0." + std::to_string(1 + k % 4) + eol;
    if (check == 3) f += q + "," + q + ",0.2" + eol;
  }
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  const int repetitions = argc > 1 ? std::atoi(argv[1]) : 10;
  const std::string bytes = data_file(1000);
  std::size_t reports = 0, refusals = 0, length = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < repetitions; ++i) {
    const kov::slab::SlabBatchRead read = kov::slab::read_slab_data_file(bytes, kov::slab::default_slab_input());
    if (read.bad_line || read.blocks.size() != 1000) {
      std::fprintf(stderr, "the data file did not read (line %d)\n", read.bad_line ? *read.bad_line : 0);
      return 1;
    }
    std::string result;
    kov::slab::SlabState state;
    reports = refusals = 0;
    for (const kov::slab::SlabBatchBlock& block : read.blocks) {
      const kov::slab::SlabBatchResult r = kov::slab::calculate_batch_block(block.input, state);
      if (!r.saved) {
        std::fprintf(stderr, "block ending on line %d was refused\n", block.last_line);
        return 1;
      }
      (r.calculated ? reports : refusals) += 1;
      result += r.text + "\r\n";
    }
    length = result.size();
  }
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / repetitions;
  std::printf("1000 slab blocks (%zu reports, %zu edge-code messages, %zu bytes of results): %.2f ms per run "
              "(%d repetitions)\n",
              reports, refusals, length, ms, repetitions);
  return 0;
}
