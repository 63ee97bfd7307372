// The slab-stair report, line by line.
//
// Bar areas: TB_strength's bisection repeated by hand for each moment (a
// separate script of the halvings of [0, 0.78 h0] with fcm = 11, fy = 210,
// stopping within 0.05 kN*m), e.g. 4.738 kN*m on h0 = 120 - 15 - 5 = 100:
// nine halvings to x = 4.4180, As = 11000 * 4.4180 / 210 = 231.4.
#include <gtest/gtest.h>

#include "stair/slab_stair_calculation.h"
#include "stair/slab_stair_report.h"

namespace kov::stair {
namespace {

using S = StairSupport;
using louti::StairResults;

std::string lines(std::initializer_list<const char*> ls) {
  std::string s = "\r\n";
  for (const char* l : ls) s += std::string(l) + "\r\n";
  return s;
}

TEST(SlabStairReport, DefaultStair) {
  // Moments of the worked default stair: 4.738 at B and C (flight and
  // landings), 8.580 in the flight; the landings' span moments 0.042 and
  // the outer ends 0 print nothing.  Landing bars on h0 = 100 - 20 = 80:
  // x = 5.6063, As = 293.7.  Reactions -0.877, 28.162.
  const SlabStairResult r = calculate_slab_stair(SlabStairInput{});
  ASSERT_TRUE(r.calculated());
  EXPECT_EQ(r.report, lines({
                          "  楼梯编号:TB2(A型) , fc=C20,fy=210N/mm^2",
                          "  楼梯尺寸: L1*H=3.00*1.80m,梯板厚度h=120mm",
                          "  楼梯荷载q1=11.8kN/m^2",
                          "  下端支座: M=4.7kN.m/m,  As= 231 mm^2/m",
                          "  上端支座: M=4.7kN.m/m,  As= 231 mm^2/m",
                          "  跨中最大: M=8.6kN.m/m,  As= 426 mm^2/m",
                          "",
                          "  底部休息平台:TB1,跨度L=1.2m,板厚h=100mm,荷载q2=7.9kN/m^2",
                          "  右端支座: M=4.7kN.m/m,  As= 293 mm^2/m",
                          "",
                          "  顶部休息平台:TB3,跨度L=1.2m,板厚h=100mm,荷载q3=7.9kN/m^2",
                          "  左端支座: M=4.7kN.m/m,  As= 293 mm^2/m",
                          "",
                          "  支座反力:RA=-0.9kN/m, RB=28.2kN/m,RC=28.2kN/m,RD=-0.9kN/m",
                      }));
}

TEST(SlabStairReport, HingedEnds) {
  // Type D: one slab A-D.  Span 40.344 -> x = 48.4453, As = 2537.6, grade II
  // 2537.6 * 210 / 310 = 1719.0; knees 27.026 -> x = 28.6406, As = 1500.2,
  // grade II 1016.3; x stays below xi_b h0 = 60.69.  RA = RD = 27.285.
  SlabStairInput in;
  in.supports = {S::Pinned, S::None, S::None, S::Pinned};
  const SlabStairResult r = calculate_slab_stair(in);
  ASSERT_TRUE(r.calculated());
  EXPECT_EQ(r.report, lines({
                          "  楼梯编号:TB2(D型) , fc=C20,fy=210N/mm^2",
                          "  楼梯尺寸: L1*H=3.00*1.80m, L2*L3=1.2*1.2m,梯板厚度h=120mm",
                          "  楼梯荷载q1=11.8kN/m^2,q2=7.9kN/m^2,q3=7.9kN/m^2",
                          "  跨中最大: M=40.3kN.m/m,  As= 2537(二级钢筋: 1719) mm^2/m",
                          "  底部转折处: M=27.0kN.m/m,  As= 1500(二级钢筋: 1016) mm^2/m",
                          "  上部转折处: M=27.0kN.m/m.  As= 1500(二级钢筋: 1016) mm^2/m",
                          "",
                          "  支座反力:RA=27.3kN/m, RD=27.3kN/m",
                      }));
}

// Report of given moments and forces for a stair of the given landings and
// supports.
std::string report(const char* l2, const char* l3, std::array<S, 4> supports, StairResults v = {}) {
  SlabStairInput in;
  in.TB_L1 = l2;
  in.tb_L3 = l3;
  in.supports = supports;
  if (v.q1 == 0) v.q1 = v.q2 = v.q3 = 10;
  return louti::Rresult(in, v);
}

TEST(SlabStairReport, TypesByLandingsAndSupports) {
  struct Case {
    const char* l2;
    const char* l3;
    std::array<S, 4> s;
    int kase;
    const char* type;
  };
  const S R = S::Roller, N = S::None, F = S::Fixed;
  const Case cases[] = {
      {"0", "0", {N, R, R, N}, 1, "(A型)"},      {"0", "0", {N, F, N, N}, 1, "(悬挑型)"},
      {"0", "1200", {N, R, N, R}, 2, "(C型)"},   {"0", "1200", {N, F, N, N}, 2, "(悬挑型)"},
      {"0", "1200", {N, R, R, R}, 3, "(A型)"},   {"0", "1200", {N, N, F, R}, 3, "(悬挑型)"},
      {"1200", "0", {R, N, R, N}, 4, "(B型)"},   {"1200", "0", {R, R, R, N}, 5, "(A型)"},
      {"1200", "0", {R, F, N, N}, 5, "(悬挑型)"}, {"1200", "1200", {R, N, N, R}, 6, "(D型)"},
      {"1200", "1200", {F, N, N, N}, 6, "(悬挑型)"}, {"1200", "1200", {R, R, N, R}, 7, "(C型)"},
      {"1200", "1200", {R, F, N, N}, 7, "(悬挑型)"}, {"1200", "1200", {R, N, R, R}, 8, "(B型)"},
      {"1200", "1200", {N, N, F, R}, 8, "(悬挑型)"}, {"1200", "1200", {R, R, R, R}, 9, "(A型)"},
      {"200", "200", {N, R, R, N}, 9, "(A型)"},
  };
  for (const Case& c : cases) {
    SlabStairInput in;
    in.TB_L1 = c.l2;
    in.tb_L3 = c.l3;
    in.supports = c.s;
    SCOPED_TRACE(c.kase);
    EXPECT_EQ(louti::report_case(in), c.kase);
    EXPECT_NE(report(c.l2, c.l3, c.s).find(std::string(c.type) + " , fc=C20,fy=210N/mm^2\r\n"), std::string::npos);
  }
  // Landings between 100 and 200 mm with B and C present fit no case: the
  // report is one empty line.
  EXPECT_EQ(report("150", "1200", {R, R, R, R}), "\r\n");
  // l2 = l3 = 0, B fixed, C absent: cantilever, reactions RB and RC.
  EXPECT_NE(report("0", "0", {N, F, N, N}).find("  支座反力:RB=0.0kN/m, RC=0.0kN/m\r\n"), std::string::npos);
}

TEST(SlabStairReport, JunctionsShowTheStoredMomentNegated) {
  // Case 2: the kink at C shows -M(2,3) and designs M(3,1) (3 kN*m on
  // h0 = 100: x = 2.7422, As = 143.6); printed even at 0 (x = 78 / 2048,
  // As = 1.99).
  StairResults v;
  v.q1 = v.q3 = 10;
  v.Member_M[1][2] = -3.0;
  v.Member_M[2][0] = 3.0;
  const std::string two = report("0", "1200", {S::None, S::Roller, S::None, S::Roller}, v);
  EXPECT_NE(two.find("  转折处: M=3.0kN.m/m,  As= 143 mm^2/m\r\n"), std::string::npos) << two;
  // Case 8 with a zero junction: still printed, with the full stop.
  const std::string eight = report("1200", "1200", {S::Roller, S::None, S::Roller, S::Roller});
  EXPECT_NE(eight.find("  底部转折处: M=0.0kN.m/m.  As= 1 mm^2/m\r\n"), std::string::npos) << eight;
  EXPECT_NE(eight.find("  上部休息平台:TB3,"), std::string::npos);
  // Sections of exactly 0.5 or negative print nothing.
  v = {};
  v.q1 = v.q2 = v.q3 = 10;
  v.Member_M[1][0] = 0.5;
  v.Member_M[1][2] = -2;
  const std::string one = report("0", "0", {S::None, S::Roller, S::Roller, S::None}, v);
  EXPECT_EQ(one.find("下端支座"), std::string::npos);
  EXPECT_EQ(one.find("上端支座"), std::string::npos);
}

TEST(SlabStairReport, Marks) {
  SlabStairInput in;
  in.TB2 = "   ";
  in.TB1_enabled = false;
  in.TB3 = " T3 ";
  StairResults v;
  v.q1 = v.q2 = v.q3 = 10;
  std::string t = louti::Rresult(in, v);
  EXPECT_NE(t.find("  楼梯编号:TBx(A型)"), std::string::npos);
  EXPECT_NE(t.find("  底部休息平台:TBx,"), std::string::npos);
  EXPECT_NE(t.find("  顶部休息平台: T3 ,"), std::string::npos);
  // Case 4 prints TB2 exactly as typed, even blank.
  in.tb_L3 = "0";
  in.TB2 = "";
  in.supports = {S::Roller, S::None, S::Roller, S::None};
  t = louti::Rresult(in, v);
  EXPECT_NE(t.find("  楼梯编号:(B型) , fc="), std::string::npos);
}

TEST(SlabStairReport, HorizontalForce) {
  const std::string warning = "  注意：只有具有可靠的水平约束时才能采用这种计算模式!";
  StairResults v;
  v.q1 = v.q2 = v.q3 = 10;
  v.Rh = -3.24;
  const std::string t = report("1200", "1200", {S::Roller, S::Roller, S::Roller, S::Roller}, v);
  EXPECT_TRUE(t.ends_with("kN/m\r\n  水平拉力 Rh=3.2kN/m\r\n" + warning)) << t;
  // 0.8 kN/m: shown (as thrust) in cases 5, 8 and 9 only.
  v.Rh = 0.8;
  EXPECT_NE(report("1200", "0", {S::Roller, S::Roller, S::Roller, S::None}, v).find("  水平推力 Rh=0.8kN/m"),
            std::string::npos);
  EXPECT_NE(report("1200", "1200", {S::Roller, S::None, S::Roller, S::Roller}, v).find("水平推力"), std::string::npos);
  EXPECT_EQ(report("0", "0", {S::None, S::Roller, S::Roller, S::None}, v).find("水平推力"), std::string::npos);
  EXPECT_EQ(report("1200", "1200", {S::Roller, S::Roller, S::None, S::Roller}, v).find("水平推力"),
            std::string::npos);
  // 1.0 is not above the threshold of 1 kN/m: the report ends with the
  // reactions and their line end.
  v.Rh = 1.0;
  EXPECT_TRUE(report("0", "0", {S::None, S::Roller, S::Roller, S::None}, v).ends_with("kN/m\r\n"));
}

}  // namespace
}  // namespace kov::stair
