/*
 * Loads the equivalent-settlement coefficient table from its CSV text and interpolates C0, C1 and
 * C2 in it. read_psi_e_table hands the file's text to parse_psi_e_table, which checks the header
 * and each row's key cells against the fixed row order; the first fault returns an error text and
 * no table, so a parsed table holds only finite positive values.
 */
#include "foundation/pile_group_psi_e.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/number_parse.h"

namespace kov::foundation {
namespace {

// Row r belongs to Sa/d kSpacings[r / 39], L/d kLengths[(r % 39) / 3] and coefficient
// kCoefficients[r % 3]; e.g. r = 40 is Sa/d 3, L/d 5, C1.
constexpr std::array<int, 5> kSpacings = {2, 3, 4, 5, 6};
constexpr std::array<int, 13> kLengths = {5, 10, 15, 20, 25, 30, 40, 50, 60, 70, 80, 90, 100};
constexpr std::array<const char*, 3> kCoefficients = {"C0", "C1", "C2"};

// An interpolation weight below this counts as zero when deciding which
// cells contribute (L/d = 21 / 0.7 stays on its block).
constexpr double kNoWeight = 1e-9;

// Each cell is trimmed of spaces and tabs at both ends; a trailing comma yields a trailing empty
// cell, which the cell count then refuses.
std::vector<std::string> split(std::string_view line) {
  std::vector<std::string> cells;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = line.find(',', start);
    std::string cell(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    while (!cell.empty() && (cell.back() == ' ' || cell.back() == '\t')) cell.pop_back();
    while (!cell.empty() && (cell.front() == ' ' || cell.front() == '\t')) cell.erase(0, 1);
    cells.push_back(std::move(cell));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return cells;
}

std::string row_error(std::size_t line_number, std::string_view what) {
  return "桩基等效沉降系数表第" + std::to_string(line_number) + "行" + std::string(what) +
         "，沉降计算未进行！";
}

bool reads_as(std::string_view cell, double expected) {
  return reads_as_number(cell) && leading_number(cell) == expected;
}

}  // namespace

std::variant<PsiETable, std::string> parse_psi_e_table(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  // Empty lines, also those holding only \r, are dropped, so the row count and the line numbers in
  // error texts count non-empty lines only.
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty()) lines.push_back(line);
    start = end + 1;
  }
  if (lines.size() != kPsiERows + 1) {
    return std::string("桩基等效沉降系数表应有") + std::to_string(kPsiERows) + "行系数，文件中为" +
           std::to_string(lines.empty() ? 0 : lines.size() - 1) + "行，沉降计算未进行！";
  }
  const std::vector<std::string> header = split(lines[0]);
  std::vector<std::string> expected = {"sa_d", "l_d", "coef"};
  for (std::size_t c = 1; c <= kPsiEColumns; ++c) expected.push_back("c" + std::to_string(c));
  for (std::size_t c = 1; c <= kPsiEColumns; ++c) expected.push_back("mark" + std::to_string(c));
  if (header != expected) return row_error(1, "（表头）不符");

  PsiETable table;
  for (std::size_t r = 0; r < kPsiERows; ++r) {
    const std::size_t line_number = r + 2;
    const std::vector<std::string> cells = split(lines[r + 1]);
    // Three key cells, then one value and one mark per column: 23 cells.
    if (cells.size() != 3 + 2 * kPsiEColumns) return row_error(line_number, "的列数不符");
    const int spacing = kSpacings[r / 39];
    const int length = kLengths[(r % 39) / 3];
    const char* coefficient = kCoefficients[r % 3];
    // A row that is moved or missing is refused here instead of being read into the wrong cell.
    if (!reads_as(cells[0], spacing) || !reads_as(cells[1], length) || cells[2] != coefficient) {
      return row_error(line_number, "的Sa/d、L/d或系数名不符");
    }
    for (std::size_t c = 0; c < kPsiEColumns; ++c) {
      const std::string& v = cells[3 + c];
      if (!reads_as_number(v)) return row_error(line_number, "有非数字的系数");
      const double x = leading_number(v);
      // The table stores floats, so a value finite as a double but too large for a float is
      // refused too.
      if (!std::isfinite(x) || !(x > 0) || !std::isfinite(static_cast<float>(x))) {
        return row_error(line_number, "有不为正数的系数");
      }
      table.value[r][c] = static_cast<float>(x);
      const std::string& mark = cells[3 + kPsiEColumns + c];
      if (mark == "printed") {
        table.printed[r][c] = true;
      } else if (mark == "model") {
        table.printed[r][c] = false;
      } else {
        return row_error(line_number, "有未知的来源标记");
      }
    }
  }
  return table;
}

std::variant<PsiETable, std::string> read_psi_e_table(const std::string& path) {
  // Binary mode keeps any \r, which the parser strips.
  std::ifstream in(std::filesystem::path(std::u8string(path.begin(), path.end())), std::ios::binary);
  if (!in) return "找不到桩基等效沉降系数表文件" + path + "，沉降计算未进行！";
  std::ostringstream text;
  text << in.rdbuf();
  return parse_psi_e_table(text.str());
}

PsiE evaluate_psi_e(const PsiETable& table, double Sad, double BCL, double LD, int nb) {
  // Spacing index i (1..4) and fraction fi, Sa/d clamped to [2, 6].
  int i = static_cast<int>(std::floor(Sad)) - 1;
  double fi = Sad - std::floor(Sad);
  if (i >= 5) {
    i = 4;
    fi = 1;
  }
  if (i < 1) {
    i = 1;
    fi = 0;
  }
  // Length index j (1..12) and fraction fj; the grid step is 5 below
  // L/d = 30 and 10 from 30 on; L/d clamped to [5, 100].
  int j = 0;
  double fj = 0;
  // Example LD = 12: j = 2 (L/d 10), fj = 0.4 towards L/d 15; LD = 45: j = 7 (L/d 40), fj = 0.5
  // towards L/d 50.
  if (LD < 30) {
    j = static_cast<int>(std::floor((LD - 5) / 5)) + 1;
    fj = (LD - 5.0 * j) / 5;
  } else {
    j = static_cast<int>(std::floor((LD - 30) / 10)) + 6;
    fj = (LD - 10.0 * j + 30) / 10;
  }
  if (j < 1) {
    j = 1;
    fj = 0;
  }
  if (j >= 13) {
    j = 12;
    fj = 1;
  }
  // Ratio index k (1..9) and fraction fk, Lc/Bc clamped to [1, 10].
  int k = static_cast<int>(std::floor(BCL));
  double fk = BCL - k;
  if (k < 1) {
    k = 1;
    fk = 0;
  }
  if (k >= 10) {
    k = 9;
    fk = 1;
  }

  const auto weight_used = [](double w) { return std::fabs(w) >= kNoWeight; };
  PsiE out;
  std::array<double, 3> coefficient{};
  for (int m = 1; m <= 3; ++m) {
    // With nb = 1 the second term is 0 / C2, so the C1 and C2 cells cannot affect psi_e and are
    // not flagged.
    const bool counts = m == 1 || nb > 1;
    const auto v = [&](int ci, int cj) {
      const std::size_t r = static_cast<std::size_t>(39 * (ci - 1) + 3 * (cj - 1) + m - 1);
      const double lo = table.value[r][static_cast<std::size_t>(k - 1)];
      const double hi = table.value[r][static_cast<std::size_t>(k)];
      if (counts) {
        // A cell is flagged only when all three of its weights are nonzero; at the clamp fi = 1
        // the lower spacing group has weight 0, so its model cells are not reported.
        const bool i_used = ci == i ? weight_used(1 - fi) : weight_used(fi);
        const bool j_used = cj == j ? weight_used(1 - fj) : weight_used(fj);
        if (i_used && j_used) {
          if (weight_used(1 - fk) && !table.printed[r][static_cast<std::size_t>(k - 1)]) out.model_cell_read = true;
          if (weight_used(fk) && !table.printed[r][static_cast<std::size_t>(k)]) out.model_cell_read = true;
        }
      }
      return lo + (hi - lo) * fk;
    };
    const double a = v(i, j) + (v(i, j + 1) - v(i, j)) * fj;
    const double b = v(i + 1, j) + (v(i + 1, j + 1) - v(i + 1, j)) * fj;
    coefficient[static_cast<std::size_t>(m - 1)] = a + (b - a) * fi;
  }
  out.C0 = coefficient[0];
  out.C1 = coefficient[1];
  out.C2 = coefficient[2];
  const double n1 = nb - 1;
  // Example nb = 3: n1 = 2 and psi_e = C0 + 2 / (2 C1 + C2).
  out.psi_e = out.C0 + n1 / (out.C1 * n1 + out.C2);
  return out;
}

}  // namespace kov::foundation
