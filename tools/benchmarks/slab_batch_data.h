// A slab data file of many blocks, for the batch benchmark and the tests
// that run the same file: every shape, every concrete grade C15 .. C60,
// strength design, crack-width check and both, rectangles over all 81 edge
// combinations (the 28 that are not computed give their message), some by
// the plastic method.
#pragma once

#include <string>

namespace kov::benchmarks {

// The data file (UTF-8, CR LF), block k numbered from 0.
inline std::string slab_batch_data_file(int blocks) {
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

}  // namespace kov::benchmarks
