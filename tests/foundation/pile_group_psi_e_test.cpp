// The pile-group equivalent settlement coefficient: the table file the
// program reads at run time (its printed cells against the values JGJ 94
// prints, typed here from the code's tables), its trilinear lookup against
// hand interpolation of the file's cells, the note on model cells, and the
// refusal of malformed files.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "foundation/pile_group_psi_e.h"
#include "foundation/psi_e_table_path.h"
#include "support/test_support.h"

namespace kov::foundation {
namespace {

// Checks the psi_e table file and the lookup built on it. One table, read once from the share
// file, feeds every test. The tests check that the listed cells hold the code's values and that
// the printed flags mark exactly those cells. They check that evaluate_psi_e clamps and
// interpolates linearly on Sa/d, L/d and Lc/Bc and combines C0, C1 and C2 as the nb = 1, 2 and 3
// examples show. They check that model_cell_read is set when the lookup reads a non-printed cell.
// Last, parse_psi_e_table must refuse each malformed text whole while accepting CR LF line ends.
std::string table_path() { return psi_e_table_path(); }

const PsiETable& table() {
  // The static local reads the file once per test process; a read error is reported as a failure
  // in whichever test first calls table(), and a default-constructed PsiETable is returned so
  // later tests still run.
  static const PsiETable t = [] {
    auto read = read_psi_e_table(table_path());
    if (auto* error = std::get_if<std::string>(&read)) ADD_FAILURE() << *error;
    return std::holds_alternative<PsiETable>(read) ? std::get<PsiETable>(read) : PsiETable{};
  }();
  return t;
}

// Rows and columns are 1-based here, so cell(1, 1) is value[0][0].
double cell(int row, int col) { return table().value[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)]; }

TEST(PsiETable, PrintedCellsAreTheCodesValuesAndTheOnlyOnesSoMarked) {
  struct Row {
    int row;
    std::array<double, 10> v;
  };
  const Row rows[] = {
      {1, {0.203, 0.282, 0.329, 0.363, 0.389, 0.410, 0.428, 0.443, 0.456, 0.468}},
      {3, {5.563, 5.356, 5.086, 5.020, 4.878, 4.843, 4.817, 4.704, 4.690, 4.681}},
      {94, {0.055, 0.117, 0.154, 0.181, 0.203, 0.221, 0.236, 0.249, 0.261, 0.271}},
      {95, {1.477, 1.555, 1.633, 1.640, 1.691, 1.696, 1.701, 1.764, 1.768, 1.771}},
      {96, {6.843, 6.122, 5.524, 5.298, 5.004, 4.887, 4.799, 4.581, 4.524, 4.477}},
      {193, {0.021, 0.057, 0.079, 0.096, 0.110, 0.121, 0.131, 0.140, 0.148, 0.155}},
      {194, {1.835, 1.815, 1.872, 1.775, 1.808, 1.733, 1.665, 1.755, 1.698, 1.646}},
      {195, {12.016, 10.370, 9.004, 8.557, 7.879, 7.639, 7.450, 6.919, 6.787, 6.673}},
  };
  const std::array<double, 13> c0_column1 = {0.203, 0.125, 0.093, 0.075, 0.063, 0.055, 0.044,
                                             0.036, 0.031, 0.028, 0.025, 0.022, 0.021};
  // Every flag starts false and only the listed rows and each block's column-1 C0 are set true, so
  // the equality at the end also proves that no other cell is marked printed.
  std::array<std::array<bool, 10>, kPsiERows> expected_printed{};
  for (const Row& r : rows) {
    for (int c = 1; c <= 10; ++c) {
      EXPECT_FLOAT_EQ(static_cast<float>(cell(r.row, c)), static_cast<float>(r.v[static_cast<std::size_t>(c - 1)]))
          << "row " << r.row << " column " << c;
      expected_printed[static_cast<std::size_t>(r.row - 1)][static_cast<std::size_t>(c - 1)] = true;
    }
  }
  for (int group = 0; group < 5; ++group) {
    for (int block = 0; block < 13; ++block) {
      // The rows come in 5 Sa/d groups of 13 L/d blocks, each holding C0, C1 and C2: group 2,
      // block 1 gives 39 + 0 + 1 = 40, the C0 row.
      const int row = 39 * group + 3 * block + 1;
      EXPECT_FLOAT_EQ(static_cast<float>(cell(row, 1)), static_cast<float>(c0_column1[static_cast<std::size_t>(block)]))
          << "row " << row;
      expected_printed[static_cast<std::size_t>(row - 1)][0] = true;
    }
  }
  EXPECT_EQ(table().printed, expected_printed);
}

TEST(PsiELookup, TheCodesOwnExamplesWithoutTheNote) {
  // Sa/d = 4, L/d = 30, Lc/Bc = 1: C0 = 0.055, C1 = 1.477, C2 = 6.843.
  const PsiE two = evaluate_psi_e(table(), 4, 1, 30, 2);
  // Rows 94 to 96 are group 3 (Sa/d 4), block 6 (L/d 30); column 1 is Lc/Bc = 1.
  EXPECT_NEAR(two.psi_e, 0.055 + 1 / (1.477 + 6.843), 1e-6);
  EXPECT_FALSE(two.model_cell_read);
  const PsiE three = evaluate_psi_e(table(), 4, 1, 30, 3);
  EXPECT_NEAR(three.psi_e, 0.055 + 2 / (2 * 1.477 + 6.843), 1e-6);
  EXPECT_FALSE(three.model_cell_read);
  // nb = 1 gives C0.
  EXPECT_NEAR(evaluate_psi_e(table(), 4, 1, 30, 1).psi_e, 0.055, 1e-7);
}

// Row of coefficient m (1 C0) for Sa/d group i (1..5) and L/d block j (1..13).
int row_of(int i, int j, int m) { return 39 * (i - 1) + 3 * (j - 1) + m; }

TEST(PsiELookup, ClampsAndHalfWayPointsByHand) {
  struct Case {
    const char* name;
    double sad, bcl, ld;
    double expected_c0;
  };
  // Sa/d groups run 2 to 6 and the L/d blocks run 5 (block 1) to 100 (block 13). L/d 29.99 lies
  // between block 5 (L/d 25) and block 6 (L/d 30), with weight (29.99 - 25) / 5 = 0.998. Sa/d 5.5
  // takes half of group 4 and half of group 5.
  const Case cases[] = {
      {"Sa/d 1.5 clamps to 2", 1.5, 3, 40, cell(row_of(1, 7, 1), 3)},
      {"Sa/d 7 clamps to 6", 7, 3, 40, cell(row_of(5, 7, 1), 3)},
      {"Sa/d 5.5 half-way", 5.5, 3, 40, (cell(row_of(4, 7, 1), 3) + cell(row_of(5, 7, 1), 3)) / 2},
      {"L/d 45 half-way", 3, 2, 45, (cell(row_of(2, 7, 1), 2) + cell(row_of(2, 8, 1), 2)) / 2},
      {"L/d 30 exactly", 3, 2, 30, cell(row_of(2, 6, 1), 2)},
      {"L/d 29.99", 3, 2, 29.99, cell(row_of(2, 5, 1), 2) + 0.998 * (cell(row_of(2, 6, 1), 2) - cell(row_of(2, 5, 1), 2))},
      {"L/d 3 clamps to 5", 3, 2, 3, cell(row_of(2, 1, 1), 2)},
      {"L/d 120 clamps to 100", 3, 2, 120, cell(row_of(2, 13, 1), 2)},
      {"Lc/Bc 12 clamps to 10", 3, 12, 40, cell(row_of(2, 7, 1), 10)},
      {"Lc/Bc 1.5 half-way", 3, 1.5, 40, (cell(row_of(2, 7, 1), 1) + cell(row_of(2, 7, 1), 2)) / 2},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(evaluate_psi_e(table(), c.sad, c.bcl, c.ld, 1).psi_e, c.expected_c0, 1e-6) << c.name;
  }
  // C1 and C2 interpolate alike: nb = 2 at Sa/d = 5.5 by hand.
  const auto mid = [](int m) { return (cell(row_of(4, 7, m), 3) + cell(row_of(5, 7, m), 3)) / 2; };
  // Each coefficient is interpolated on its own before they are combined, so the expected value
  // uses the interpolated C1 and C2, not an interpolated psi_e.
  EXPECT_NEAR(evaluate_psi_e(table(), 5.5, 3, 40, 2).psi_e, mid(1) + 1 / (mid(2) + mid(3)), 1e-6);
}

TEST(PsiELookup, TheNoteExactlyWhenAModelCellIsRead) {
  struct Case {
    const char* name;
    double sad, bcl, ld;
    int nb;
    bool note;
  };
  // 21 / 0.7 in floating point need not equal 30 exactly, yet it must read block 6's printed rows
  // alone. Sa/d 4.5 pulls in group 4, whose C1 and C2 are model cells.
  const Case cases[] = {
      {"printed block, nb 1", 4, 1, 30, 1, false},
      {"printed block, nb 2", 4, 1, 30, 2, false},
      {"printed block between columns", 4, 1.5, 30, 2, false},
      {"printed C0 row, nb 1", 2, 2, 5, 1, false},
      {"C1 of the first block is a model cell", 2, 2, 5, 2, true},
      {"column-1 C0 in every group", 3, 1, 50, 1, false},
      {"column-1 C1 is a model cell", 3, 1, 50, 2, true},
      {"between L/d blocks, model C0", 2, 3, 7, 1, true},
      {"last column, weight zero on column 9", 6, 10, 100, 3, false},
      {"clamped beyond the last column", 6, 14, 120, 3, false},
      {"L/d = 21 / 0.7 stays on its block", 4, 1, 21 / 0.7, 2, false},
      {"Sa/d between 4 and 5 reads model cells", 4.5, 1, 30, 2, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(evaluate_psi_e(table(), c.sad, c.bcl, c.ld, c.nb).model_cell_read, c.note) << c.name;
  }
}

TEST(PsiEFile, MalformedFilesAreRefusedWhole) {
  // Each case changes one thing in the real file, so each refusal can be laid to that change
  // alone.
  const std::string good = test::read_bytes(table_path());
  ASSERT_FALSE(good.empty());
  const auto replace_first = [&good](const std::string& from, const std::string& to) {
    std::string t = good;
    const std::size_t at = t.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // When the pattern is absent, the EXPECT_NE fails and the unchanged text is returned; the
    // parse then succeeds and the refusal assertion fails as well.
    return at == std::string::npos ? t : t.replace(at, from.size(), to);
  };
  // The final row begins at its key "6,100,C2", so this substring is exactly one row, used to drop
  // or repeat it.
  const std::string last_row = good.substr(good.rfind("6,100,C2"));
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"empty", ""},
      {"a row missing", good.substr(0, good.size() - last_row.size())},
      {"a row too many", good + last_row},
      {"header", replace_first("sa_d,l_d", "sad,l_d")},
      {"a cell missing", replace_first("0.203,0.282,", "0.203,")},
      {"a non-number", replace_first("0.282", "0.2x2")},
      {"an empty cell", replace_first("0.282", "")},
      {"a zero coefficient", replace_first("0.282", "0")},
      {"a negative coefficient", replace_first("0.282", "-0.282")},
      {"an unknown mark", replace_first(",printed", ",code")},
      {"rows out of order", replace_first("2,5,C1", "2,5,C2")},
      {"wrong Sa/d", replace_first("2,5,C0", "3,5,C0")},
  };
  for (const Case& c : cases) {
    const auto read = parse_psi_e_table(c.text);
    ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.name;
    // Each refusal message must contain this phrase as a substring, whatever the specific fault.
    EXPECT_NE(std::get<std::string>(read).find("沉降计算未进行"), std::string::npos) << c.name;
  }
  EXPECT_TRUE(std::holds_alternative<PsiETable>(parse_psi_e_table(good)));
  // CR LF line ends, as a user's editor may write them, read alike.
  std::string crlf;
  // Inserting CR before each LF turns every line end into CR LF and leaves the rest of the file
  // unchanged.
  for (char ch : good) {
    if (ch == '\n') crlf += '\r';
    crlf += ch;
  }
  EXPECT_TRUE(std::holds_alternative<PsiETable>(parse_psi_e_table(crlf)));
  // A file that does not exist gives a message rather than a table, and that message must contain
  // its own phrase.
  const auto missing = read_psi_e_table(table_path() + ".absent");
  ASSERT_TRUE(std::holds_alternative<std::string>(missing));
  EXPECT_NE(std::get<std::string>(missing).find("找不到"), std::string::npos);
}

}  // namespace
}  // namespace kov::foundation
