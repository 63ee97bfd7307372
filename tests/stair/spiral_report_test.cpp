#include "stair/spiral_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stair/spiral_calculation.h"
#include "support/test_support.h"

namespace kov::stair {
namespace {

constexpr std::size_t kT = 3, kQr = 1, kMr = 4, kMn = 5;

// A helix of 50 elements (alpha 40) without straight parts, with forces set
// by hand, so that the report's scans over the interior nodes can be
// followed line by line.
struct SyntheticArc {
  SpiralInput in;
  SpiralFrame frame;
  SpiralForces forces;
  SyntheticArc() {
    in.tb_alfa = "40";
    in.TB_L1 = "0";
    in.tb_L3 = "0";
    frame = build_spiral_frame(in);
    forces.Arc_Force.assign(51, ForceRow{});
  }
  std::vector<std::string> lines_containing(const std::string& piece) const {
    const SpiralReport r = Result_dis(in, spiral_materials(in), frame, forces);
    EXPECT_TRUE(r.finite);
    std::vector<std::string> out;
    for (const std::string& l : test::split_crlf(r.text)) {
      if (l.find(piece) != std::string::npos) out.push_back(l.substr(0, l.find(',')));
    }
    return out;
  }
};

// Rows 0 .. 50 are the nodes B = 1 .. C = 51.  The scans look at nodes 2 to
// n - 1 = 49 (rows 1 to 48).
TEST(SpiralReport, MomentPeaksOfTheArc) {
  SyntheticArc a;
  auto& F = a.forces.Arc_Force;
  F[1][kMr] = 5;                                     // crest next to B: reported
  for (int r = 10; r <= 14; ++r) F[r][kMr] = 3;      // plateau: its two edges only
  F[20][kMr] = 1;                                    // exactly 1 kN*m: no line
  F[30][kMr] = -2;                                   // trough
  F[49][kMr] = 7;                                    // next to C: never examined
  F[40][kMn] = 4;                                    // crest of Mn
  F[44][kMn] = -1.5f;                                // trough of Mn
  const std::vector<std::string> expected = {
      "  跨中最大径向负弯矩Mr_max=5.0kN.m", "  跨中最大径向负弯矩Mr_max=3.0kN.m",
      "  跨中最大径向负弯矩Mr_max=3.0kN.m", "  跨中最大径向正弯矩Mr_max=2.0kN.m",
      "  跨中最大法向正弯矩Mn_max=4.0kN.m", "  跨中最大法向负弯矩Mn_max=1.5kN.m"};
  EXPECT_EQ(a.lines_containing("跨中最大"), expected);
}

// The largest interior torsion must beat both cleaned end torsions; the
// first of equal torsions wins and brings its own shears, as stored.
TEST(SpiralReport, LargestInteriorTorsion) {
  SyntheticArc a;
  auto& F = a.forces.Arc_Force;
  F[0][kT] = 0.49f;   // cleaned to 0 at B
  F[50][kT] = -1.0f;  // 1.0 at C
  F[20][kT] = 2;
  F[20][kQr] = 0.5f;  // not cleaned in the torsion line
  F[25][kT] = -2;
  F[25][kQr] = 9;
  EXPECT_EQ(a.lines_containing("Tmax="), std::vector<std::string>{"  跨中最大扭矩Tmax=2.0kN*m "});
  const SpiralReport r = Result_dis(a.in, spiral_materials(a.in), a.frame, a.forces);
  EXPECT_NE(r.text.find("  跨中最大扭矩Tmax=2.0kN*m ,径向Qr=0.5kN ,法向Qn=0.0kN\r\n"), std::string::npos);
  // Nothing beats C's torsion: no torsion lines.
  F[50][kT] = 2.5f;
  EXPECT_TRUE(a.lines_containing("Tmax=").empty());
}

// Two columns whose forces are 0.4 and 3 kN: only the second is written.
TEST(SpiralReport, SmallColumnForcesAreLeftOut) {
  SyntheticArc a;
  a.in.columns = 2;
  a.forces.Zhu_N1 = 0.4f;
  a.forces.Zhu_N2 = 3;
  EXPECT_EQ(a.lines_containing("中间柱轴力"), std::vector<std::string>{"  中间柱轴力(压力为正) N2= 3.0kN"});
}

// At a support a shear below 1 kN and a torsion below 0.5 kN*m are printed
// and designed as 0; an axial force is never cleaned.
TEST(SpiralReport, SmallSupportForcesAreCleaned) {
  SyntheticArc a;
  a.forces.Arc_Force[0] = ForceRow{0.2f, 0.99f, -0.99f, 0.49f, 0, 0};
  const SpiralReport r = Result_dis(a.in, spiral_materials(a.in), a.frame, a.forces);
  const std::vector<std::string> lines = test::split_crlf(r.text);
  const auto at = std::find(lines.begin(), lines.end(), "  -------支座B内力及配筋-------");
  ASSERT_NE(at, lines.end());
  EXPECT_EQ(at[1], "  轴力 N=0.2kN");
  EXPECT_EQ(at[2], "  径向Qr=0.0kN ,法向Qn=0.0kN ,扭矩Mt=0.0kN*m");
  EXPECT_EQ(at[3], "  径向Asv/s=0.00,抗扭(单肢)Asvt/s=0.00,抗扭纵筋Ast=0mm^2");
}

// A landing AB whose end A has no support beam: no header, force or
// stirrup lines at A, but the empty line after them; the cantilever has no
// moment at A and no span line.
TEST(SpiralReport, FreeEndOfALanding) {
  SpiralInput in;
  in.supports[kSupportA] = SpiralSupport::Free;
  const SpiralResult r = calculate_spiral_stair(in);
  ASSERT_TRUE(r.calculated());
  const std::vector<std::string> lines = test::split_crlf(r.report);
  const auto at = std::find(lines.begin(), lines.end(), "  直线段AB内力及配筋: L2*h2=1.20*0.10m,荷载q=10.8kN/m");
  ASSERT_NE(at, lines.end());
  EXPECT_EQ(at[1], "");
  EXPECT_EQ(at[2], "");
  EXPECT_EQ(at[3], "   -------支座B内力及配筋--------");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "   -------支座A内力及配筋--------"), 0);
  // By hand: the cantilever carries q l = 10.8 * 1.2 = 13.0 kN to B with the
  // hogging moment q l^2 / 2 = 7.78 kN*m; 1200 x 73 (100 - 12 - 15) needs
  // 11 * 1200 x (73 - x / 2) = 7.776e6, x = 8.573 mm, As = 13200 x / 310 =
  // 365 mm^2 (+- 2 by the search's tolerance).
  EXPECT_EQ(at[4], "  轴力 N=0.0kN");
  EXPECT_EQ(at[5], "  径向Qr=0.0kN ,法向Qn=13.0kN ,扭矩Mt=0.0kN*m");
  const std::string moment = at[9];
  EXPECT_EQ(moment.substr(0, 24), "  径向Mr=7.8kN*m,  As=") << moment;
  EXPECT_NEAR(std::stod(moment.substr(24)), 365, 2) << moment;
  EXPECT_EQ(at[10], "");  // no span line: the CD section follows
}

}  // namespace
}  // namespace kov::stair
