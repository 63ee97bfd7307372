// Layer-sum settlement of a footing and of a pile group, with and without
// the neighbouring foundations: the worked values of the design notes, hand
// sums over the layers with coefficients read from GBJ 7-89's printed rows,
// corner superposition identities, and the report lines byte for byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <variant>

#include "foundation/settlement_calculation.h"
#include "foundation/psi_e_table_path.h"
#include "foundation/soil_mean_stress.h"
#include "support/test_support.h"

namespace kov::foundation {
namespace {

// The notes' footing: L = 2, B = 3, N = 1000 kN, d1 = 0.5 m, gamma_F = 20,
// four layers of 5 m with Es = 10 MPa, psi = 1.0.
SettlementInput worked_footing() {
  SettlementInput in;
  in.variant = SoilVariant::Footing;
  in.N = 1000;
  in.L = 2;
  in.B = 3;
  in.d1 = 0.5;
  in.gamma_F = 20;
  in.layer_count = 4;
  in.psi_text = "1.0";
  in.neighbours = default_neighbours(SoilVariant::Footing);
  in.neighbour_count = 3;
  return in;
}

const PsiETable& psi_e_table() {
  static const PsiETable t = [] {
    auto read = read_psi_e_table(psi_e_table_path());
    EXPECT_TRUE(std::holds_alternative<PsiETable>(read));
    return std::holds_alternative<PsiETable>(read) ? std::get<PsiETable>(read) : PsiETable{};
  }();
  return t;
}

TEST(FootingSettlement, TheNotesWorkedFootingLineByLine) {
  const design::Outcome out = settlement_section(worked_footing());
  ASSERT_TRUE(out.calculated());
  // p0 = 1000 / 6 / 1.25 + 20 * 0.5 = 143.3; S = 34.3 mm.
  EXPECT_EQ(out.report, std::string("\r\n") +
                            "   --------基础沉降计算--------\r\n"
                            "  计算方法：分层总和法， 沉降计算经验系数ψ=1.0\r\n"
                            "  基底附加压力po=143.3kN/m^2\r\n"
                            "  未考虑相邻承台影响最终沉降量 S=ψS′=34.3mm\r\n");
  SettlementInput with = worked_footing();
  with.with_neighbours = true;
  const design::Outcome both = settlement_section(with);
  ASSERT_TRUE(both.calculated());
  // The three default neighbours add 1.7 mm; no line break after the last line.
  EXPECT_EQ(both.report, out.report + "  考虑相邻承台影响时最终沉降量 S=ψS′=36.0mm");
}

TEST(FootingSettlement, WithoutFillAndWithTheSidesSwapped) {
  SettlementInput in = worked_footing();
  in.gamma_F = 0;
  const auto lines = test::split_crlf(settlement_section(in).report);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[3], "  基底附加压力po=133.3kN/m^2");
  EXPECT_EQ(lines[4], "  未考虑相邻承台影响最终沉降量 S=ψS′=31.9mm");
  SettlementInput swapped = worked_footing();
  swapped.L = 3;
  swapped.B = 2;
  EXPECT_EQ(settlement_section(swapped).report, settlement_section(worked_footing()).report);
  // The coefficient is printed as typed and used by value.
  in.psi_text = "2";
  const auto doubled = test::split_crlf(settlement_section(in).report);
  EXPECT_EQ(doubled[2], "  计算方法：分层总和法， 沉降计算经验系数ψ=2");
  EXPECT_EQ(doubled[4], "  未考虑相邻承台影响最终沉降量 S=ψS′=63.8mm");
}

// S = psi 4 p0 sum (abar_i z_i - abar_(i-1) z_(i-1)) / Es_i for a 2 m square
// footing (b' = 1, l/b = 1), with abar read from the printed rows of l/b = 1:
// z/b 1.0 -> 0.2252, 2.0 -> 0.1746, 4.0 -> 0.1114, 8.8 -> 0.0576.
TEST(FootingSettlement, HandSumsOverTheLayers) {
  SettlementInput in = worked_footing();
  in.L = in.B = 2;
  in.N = 500;
  in.gamma_F = 0;
  const double p0 = 500.0 / 4 / 1.25;  // 100 kN/m^2
  const auto settlement = [&](const SettlementInput& x) {
    const auto lines = test::split_crlf(settlement_section(x).report);
    return lines.size() > 4 ? lines[4] : std::string();
  };
  const auto line = [](double s) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f", s);
    return "  未考虑相邻承台影响最终沉降量 S=ψS′=" + std::string(buf) + "mm";
  };
  // A thin soil column: three layers 1 m, 1 m, 2 m (Es 5, 8, 12) end at z = 4 m.
  in.layer_count = 3;
  in.layers[0] = {1, 18, 5};
  in.layers[1] = {1, 18, 8};
  in.layers[2] = {2, 18, 12};
  const double sum = 0.2252 * 1 / 5 + (0.1746 * 2 - 0.2252 * 1) / 8 + (0.1114 * 4 - 0.1746 * 2) / 12;
  EXPECT_EQ(settlement(in), line(4 * p0 * sum));
  EXPECT_NEAR(4 * p0 * corner_layer_sum(in.layers, 3, 1, 1, 0), 4 * p0 * sum, 1e-5);
  // A first layer deeper than 4.4 * min(L, B): cut at 8.8 m; the others add nothing.
  in.layers[0] = {20, 18, 5};
  EXPECT_EQ(settlement(in), line(4 * p0 * 0.0576 * 8.8 / 5));
  in.layers[1].TU_Es = 0.1;
  in.layers[2].TU_Es = 0.1;
  EXPECT_EQ(settlement(in), line(4 * p0 * 0.0576 * 8.8 / 5));
}

// A neighbour's share from its four corner rectangles: the corner sums F(x, y)
// of rectangles reaching from the centre to (x, y).
double corner(const SettlementInput& in, double x, double y) {
  const double b = std::min(x, y);
  return corner_layer_sum(in.layers, in.layer_count, b, std::max(x, y) / b, 0);
}

double neighbour_share(const SettlementInput& in) {
  SettlementInput with = in;
  with.with_neighbours = true;
  SettlementInput without = in;
  without.with_neighbours = false;
  // Read both totals to 0.1 mm and compare their difference: use a large P so
  // the rounding is small against the share.
  const auto total = [](const SettlementInput& x) {
    const auto lines = test::split_crlf(settlement_section(x).report);
    const std::string& last = lines.back();
    const std::size_t eq = last.rfind('=');
    return std::atof(last.substr(eq + 1).c_str());
  };
  return total(with) - total(without);
}

TEST(FootingSettlement, NeighboursByCornerSuperposition) {
  SettlementInput in = worked_footing();
  in.neighbour_count = 1;
  in.layers[0].TU_H = 20;  // one deep layer: every corner sum reaches 8.8 b
  // In a quadrant: x from 3 to 5, y from 2 to 6, P = 8000.
  in.neighbours[0] = {4, 4, 2, 4, 8000};
  const double quadrant = 8000 * (corner(in, 5, 6) - corner(in, 5, 2) - corner(in, 3, 6) + corner(in, 3, 2));
  EXPECT_NEAR(neighbour_share(in), quadrant, 0.11);
  // Mirrored into another quadrant: the same share.
  in.neighbours[0] = {-4, -4, 2, 4, 8000};
  EXPECT_NEAR(neighbour_share(in), quadrant, 0.11);
  // Across the y axis: one neighbour 2 m wide centred on x = 0 equals two
  // neighbours 1 m wide beside the axis.
  in.neighbours[0] = {0, 5, 2, 2, 8000};
  const double across = neighbour_share(in);
  SettlementInput halves = in;
  halves.neighbour_count = 2;
  halves.neighbours[0] = {0.5f, 5, 1, 2, 8000};
  halves.neighbours[1] = {-0.5f, 5, 1, 2, 8000};
  EXPECT_NEAR(across, neighbour_share(halves), 0.11);
  EXPECT_NEAR(across, 2 * 8000 * (corner(in, 1, 6) - corner(in, 1, 4)), 0.11);
  // Over the centre: a neighbour 2 m by 3 m at the origin settles the centre
  // like the footing itself under p0 = P.
  in.neighbours[0] = {0, 0, 2, 3, 8000};
  EXPECT_NEAR(neighbour_share(in), 4 * 8000 * corner_layer_sum(in.layers, 1, 1, 1.5, 0), 0.11);
  // A near edge on an axis: the two thin corner rectangles are skipped, the
  // others give the neighbour's rectangle exactly.
  in.neighbours[0] = {1, 4, 2, 2, 8000};
  EXPECT_NEAR(neighbour_share(in), 8000 * (corner(in, 2, 5) - corner(in, 2, 3)), 0.11);
}

SettlementInput pile_case() {
  SettlementInput in = worked_footing();
  in.variant = SoilVariant::Pile;
  in.L = in.B = 2;
  in.N = 500;
  in.gamma_F = 0;
  in.pile_length = 12;  // tips 2 m into layer 3
  in.pile_size = 0.4;   // L/d = 30
  in.Sa = 1.6;          // Sa/d = 4
  in.nb = 1;            // psi_e = C0 = 0.055 (printed)
  in.layers[3].TU_H = 5.8;  // layer 4 ends at 8.8 m below the tips
  in.layers[2].TU_Es = 6;
  in.layers[3].TU_Es = 9;
  in.psi_e_table = &psi_e_table();
  return in;
}

TEST(PileSettlement, TipsInsideALayerCountFromTheTipsDown) {
  SettlementInput in = pile_case();
  // Below the tips: layer 3 over 3 m (abar(1, 3.0) = 0.1369), layer 4 to 8.8 m
  // (abar(1, 8.8) = 0.0576); p0 = 500 / 4 / 1.25 = 100.
  const double sum = 0.1369 * 3 / 6 + (0.0576 * 8.8 - 0.1369 * 3) / 9;
  const double s = 0.055 * 1.0 * 4 * 100 * sum;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", s);
  EXPECT_EQ(settlement_section(in).report, std::string("\r\n") +
                                               "   --------基础沉降计算--------\r\n"
                                               "  计算方法：分层总和法， 沉降计算经验系数ψ=1.0, ψe=0.055\r\n"
                                               "  基底附加压力po=100.0kN/m^2\r\n"
                                               "  不考虑相邻承台影响最终沉降量 S=ψψeS′=" +
                                               buf + "mm\r\n");
  // The layers above the tips add nothing.
  SettlementInput soft_above = in;
  soft_above.layers[0].TU_Es = 0.5;
  soft_above.layers[1].TU_Es = 0.5;
  EXPECT_EQ(settlement_section(soft_above).report, settlement_section(in).report);
}

TEST(PileSettlement, NeighboursAndTheNote) {
  SettlementInput in = pile_case();
  const std::string alone = settlement_section(in).report;
  in.with_neighbours = true;
  const design::Outcome with = settlement_section(in);
  const auto lines = test::split_crlf(with.report);
  ASSERT_EQ(lines.size(), 6u);
  // psi_e and the first settlement line do not change; the last line ends with a line break.
  EXPECT_EQ(with.report.substr(0, alone.size()), alone);
  EXPECT_EQ(lines[5].rfind("  考虑相邻承台影响时最终沉降量 S=ψψeS′=", 0), 0u);
  EXPECT_EQ(with.report.substr(with.report.size() - 4), "mm\r\n");
  // nb = 2 reads C1 and C2 of Sa/d = 4, L/d = 30, Lc/Bc = 1: printed, no note.
  in.nb = 2;
  EXPECT_EQ(test::split_crlf(settlement_section(in).report)[2],
            "  计算方法：分层总和法， 沉降计算经验系数ψ=1.0, ψe=0.175");
  // Sa/d = 3 reads model cells: the note follows the psi_e line.
  in.Sa = 1.2;
  const auto noted = test::split_crlf(settlement_section(in).report);
  ASSERT_EQ(noted.size(), 7u);
  EXPECT_EQ(noted[3], kPsiEApproximateLine);
}

TEST(SoilSections, RefusalsAndNumericFailures) {
  SettlementInput in = pile_case();
  in.psi_e_table = nullptr;
  in.psi_e_table_error = "找不到桩基等效沉降系数表文件x，沉降计算未进行！";
  design::Outcome out = settlement_section(in);
  EXPECT_FALSE(out.calculated());
  ASSERT_EQ(out.messages.size(), 1u);
  EXPECT_EQ(out.messages[0].text, in.psi_e_table_error);
  EXPECT_EQ(out.messages[0].title, "桩基础承台设计");

  SettlementInput bad = worked_footing();
  bad.psi_text = "0.09";
  out = settlement_section(bad);
  ASSERT_FALSE(out.calculated());
  EXPECT_EQ(out.messages[0].text, "沉降计算经验系数取值范围为0.1~5,请重新输入！");
  EXPECT_EQ(out.messages[0].title, "单柱承台设计");

  bad = worked_footing();
  bad.layers[2].TU_Es = 0;
  out = settlement_section(bad);
  ASSERT_FALSE(out.calculated());
  EXPECT_EQ(out.messages[0].text, "土的压缩模量取值范围为0.1~10000MPa,请重新输入！");

  bad = worked_footing();
  bad.N = 1e308;
  bad.B = 1e-300;
  out = settlement_section(bad);
  ASSERT_FALSE(out.calculated());
  EXPECT_EQ(out.messages[0].text, "数据有错,请检查!");
  EXPECT_TRUE(out.report.empty());
}

}  // namespace
}  // namespace kov::foundation
