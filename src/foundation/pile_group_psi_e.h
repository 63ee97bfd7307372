// Equivalent settlement coefficient of a pile group
//
//   psi_e = C0 + (nb - 1) / (C1 (nb - 1) + C2)
//
// nb the number of piles along the short side of the cap.  C0, C1, C2 are
// interpolated trilinearly in a table (Qe_Table) of 195 rows by 10 columns:
// five groups of 39 rows for Sa/d = 2..6 (pile spacing over pile size), in
// each 13 blocks of three rows (C0, C1, C2) for L/d = 5, 10, 15, 20, 25, 30,
// 40, 50, 60, 70, 80, 90, 100 (pile length over pile size); columns
// Lc/Bc = 1..10 (longer over shorter plan side of the cap).  Inputs outside
// the grid are clamped to its edges.
//
// The table is read at run time from a text file (comma-separated, header
// "sa_d,l_d,coef,c1..c10,mark1..mark10", one row per table row in the order
// above), so that a user who has the code's table can replace it.  Every cell
// carries a provenance mark: "printed" (a value of the code's table) or
// "model" (an approximation).  A file that is missing or malformed (shape, a
// non-number, an unknown mark, a coefficient not positive) is refused whole.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace kov::foundation {

inline constexpr std::size_t kPsiERows = 195;
inline constexpr std::size_t kPsiEColumns = 10;

struct PsiETable {
  std::array<std::array<float, kPsiEColumns>, kPsiERows> value{};   // Qe_Table(r, c), from index 0
  std::array<std::array<bool, kPsiEColumns>, kPsiERows> printed{};  // provenance mark "printed"
};

// Reads the table from the text of the file; the error text (Chinese, for a
// message box) when the text is refused.
std::variant<PsiETable, std::string> parse_psi_e_table(std::string_view text);
// Reads the file at `path` (UTF-8); a missing file is refused like a
// malformed one.
std::variant<PsiETable, std::string> read_psi_e_table(const std::string& path);

// The file name the program looks for beside its executable.
inline constexpr const char* kPsiEFileName = "pile_group_psi_e.csv";

struct PsiE {
  double psi_e = 0;
  double C0 = 0, C1 = 0, C2 = 0;
  // A cell marked "model" contributed to psi_e (its interpolation weight is
  // not zero; C1 and C2 count only when nb > 1).
  bool model_cell_read = false;
};

// Evaluation for Sa/d = Sad, Lc/Bc = BCL (>= 1), L/d = LD and nb >= 1.
PsiE evaluate_psi_e(const PsiETable& table, double Sad, double BCL, double LD, int nb);

}  // namespace kov::foundation
