// Construction-stage stresses, crack-resistance grades and the crack width.
// The stage tests use a small made-up section (A0 = An = 1e5 mm^2,
// I0 = 1e10 mm^4, y0 = 400 mm, no prestress force) so that every stress is
// set exactly: with Ms = Ns = 0 the edge stresses are the prestress values
// themselves, and 1e6 Mk y0 / I0 = 0.04 Mk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "prestress/prestress_calculation.h"
#include "prestress/prestress_construction.h"
#include "prestress/prestress_crack_width.h"
#include "support/test_support.h"

namespace kov::prestress {
namespace {

using Lines = std::vector<std::string>;

Materials c30() {
  Materials m;
  m.fc = 15;
  m.fcm = 16.5f;
  m.ft = 1.5f;
  m.ftk = 2;
  m.Ec = 30000;
  m.fy = 310;
  m.fyv = 210;
  return m;
}

PrestressRecord small_record() {
  PrestressRecord r;
  r.b = 250;
  r.h = 800;
  r.as = 35;
  r.h0 = 765;
  r.As = 1000;
  r.Ap = 800;
  r.c = 25;
  r.d = 20;
  r.material = c30();
  return r;
}

SectionValues small_section(float spc, float spc1) {
  SectionValues s;
  s.A0 = s.An = 1e5f;
  s.I0 = s.In = 1e10f;
  s.y0 = s.yn = s.y = 400;
  s.spc = spc;
  s.spc1 = spc1;
  return s;
}

struct StageRun {
  StageEnd end;
  ConstructionValues v;
  Lines lines;
};

StageRun stage(const PrestressRecord& r, const SectionValues& s, const Materials& m = c30()) {
  StageRun run;
  ReportLines out;
  run.end = construction_and_cracks(out, r, s, m, &run.v);
  run.lines = kov::test::split_crlf(out.text());
  return run;
}

TEST(PrestressConstruction, GammaByTheShapeOfTheSection) {
  struct Case {
    float b, h, b1, b2, hf2, gamma;
  };
  const Case cases[] = {
      {300, 800, 0, 0, 0, 1.75f},        // rectangle
      {300, 800, 900, 0, 0, 1.75f},      // compression flange only, however wide
      {300, 800, 0, 150, 100, 1.75f},    // tension flange only, b2 = 0.5 b
      {300, 800, 0, 151, 160, 1.75f},    // b2 > 0.5 b, hf2 / h = 0.2
      {300, 800, 0, 151, 159, 1.50f},    //                hf2 / h < 0.2
      {100, 1000, 100, 50, 50, 1.75f},   // both: b'f/b = 3, bf/b = 2
      {100, 1000, 100, 250, 50, 1.50f},  // b'f/b = 3, bf/b = 6 exactly
      {100, 1000, 100, 251, 100, 1.75f}, // b'f/b = 3, bf/b > 6, hf2/h = 0.1 exactly
      {100, 1000, 100, 251, 101, 1.50f}, //                       hf2/h > 0.1
      {100, 1000, 150, 50, 50, 1.50f},   // b'f/b = 4
      {100, 1000, 151, 50, 200, 1.50f},  // 4 < b'f/b < 8, hf2/h = 0.2
      {100, 1000, 151, 50, 199, 1.25f},  //                 hf2/h < 0.2
      {100, 1000, 350, 50, 300, 1.25f},  // b'f/b = 8, hf2/h = 0.3
      {100, 1000, 350, 50, 301, 1.50f},  //            hf2/h > 0.3
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(construction_gamma(c.b, c.h, c.b1, c.b2, c.hf2), c.gamma)
        << c.b << " " << c.h << " " << c.b1 << " " << c.b2 << " " << c.hf2;
  }
}

TEST(PrestressConstruction, EdgeLinesAtTheirLimits) {
  // k = 0.75, fc 15, ftk 2, gamma 1.75: 1.2 f'c = 13.5,
  // 0.7 gamma f'tk = 1.8375, 1.4 gamma f'tk = 3.675.
  struct Case {
    float sc;
    const char* tension_edge;
    const char* compression_edge;
  };
  const Case cases[] = {
      {13.5f, "  受拉边缘压应力δc=13.5MPa ,<= 1.2f'c =13.5MPa", "  受压边缘压应力δc=13.5MPa <= 1.2f'c =13.5MPa"},
      {13.6f, "  受拉边缘压应力δc=13.6MPa > 1.2f'c =13.5MPa", "  受压边缘压应力δc=13.6MPa > 1.2f'c =13.5Mpa"},
      {0.0f, "  受拉边缘压应力δc=0.0MPa ,<= 1.2f'c =13.5MPa", "  受压边缘压应力δc=0.0MPa <= 1.2f'c =13.5MPa"},
      {-1.8f, "  受拉边缘拉应力δt=1.8MPa <= 0.7γf'tk =1.8MPa", "  受压边缘拉应力δt=1.8MPa <= 0.7γf'tk =1.8MPa"},
      {-1.8375f, "  受拉边缘拉应力δt=1.8MPa <= 1.4γf'tk =3.7MPa", "  受压边缘拉应力δt=1.8MPa <= 1.4γf'tk =3.7MPa"},
      {-3.675f, "  受拉边缘拉应力δt=3.7MPa > 1.4γf'tk =3.7MPa", "  受压边缘拉应力δt=3.7MPa > 1.4γf'tk =3.7MPa"},
  };
  for (const Case& c : cases) {
    const StageRun run = stage(small_record(), small_section(c.sc, c.sc));
    ASSERT_GE(run.lines.size(), 5u);
    EXPECT_EQ(run.lines[3], c.tension_edge);
    EXPECT_EQ(run.lines[4], c.compression_edge);
  }
}

TEST(PrestressConstruction, MeanTensionReducesGamma) {
  // Post-tensioned, Ns = 100 kN, Np = 0: sN = 1e5 / 1e5 = 1.0,
  // gamma = 1.75 - 0.75 x 1.0 / 2.0 = 1.375; Ns = 300: sN = 3 >= ftk: 1.
  PrestressRecord r = small_record();
  r.Ns = 100;
  EXPECT_FLOAT_EQ(stage(r, small_section(5, 5)).v.gamma, 1.375f);
  r.Ns = 300;
  EXPECT_FLOAT_EQ(stage(r, small_section(5, 5)).v.gamma, 1.0f);
  // A pretensioned member with a compressive resultant keeps the table value.
  r.Ns = 0;
  r.pretensioned = true;
  SectionValues s = small_section(5, 5);
  s.Np = 1e5f;
  EXPECT_FLOAT_EQ(stage(r, s).v.gamma, 1.75f);
  // "100%" at tensioning: f'c = fc, limit 1.2 x 15 = 18.
  r.fcu_position = 5;
  EXPECT_EQ(stage(r, s).lines[3], "  受拉边缘压应力δc=5.0MPa ,<= 1.2f'c =18.0MPa");
}

TEST(PrestressConstruction, CrackResistanceGrades) {
  // spc = 0: ssc = 0.04 Mk, slc = 0.04 Ml; gamma_s = 1.75, 0.5 gamma_s ftk = 1.75.
  PrestressRecord r = small_record();
  StageRun run = stage(r, small_section(0, 0));
  EXPECT_EQ(run.v.grade, CrackGrade::Strict);
  EXPECT_EQ(run.lines[10], "  短期组合δsc=0.0MPa < 0,长期组合διc=0.0MPa < 0");
  EXPECT_EQ(run.lines[11], "  满足严格要求不出现裂缝！ ");
  EXPECT_EQ(Lines(run.lines.end() - 2, run.lines.end()), (Lines{"", ""}));

  r.Mk = 43.7f;  // ssc = 1.748 < 1.75, slc = 0
  run = stage(r, small_section(0, 0));
  EXPECT_EQ(run.v.grade, CrackGrade::General);
  EXPECT_EQ(run.lines[10], "  短期组合δsc=1.7MPa < 0.5γf'tk =1.8MPa,长期组合διc=0.0MPa < 0");
  EXPECT_EQ(run.lines[11], "  满足一般要求不出现裂缝！ ");

  r.Mk = 43.75f;  // ssc = 1.75 exactly: the crack width
  run = stage(r, small_section(0, 0));
  EXPECT_EQ(run.v.grade, CrackGrade::CrackWidth);
  EXPECT_EQ(run.lines[11], "  须进行裂缝宽度计算！ ");
  EXPECT_EQ(run.lines[12].rfind("  钢筋等效应力δss=", 0), 0u);
  EXPECT_EQ(run.lines[13].rfind("  最大裂缝宽度Wmax=", 0), 0u);

  r.Mk = 0;
  r.Ml = 10;  // ssc = 0, slc = 0.4 > 0: the crack width
  EXPECT_EQ(stage(r, small_section(0, 0)).v.grade, CrackGrade::CrackWidth);

  // A mean tension under Nk lowers gamma_s: Nk = 100: sN = 1.0,
  // gamma_s = 1.75 - 0.75 x 0.5 = 1.375.
  r.Ml = 0;
  r.Nk = 100;
  EXPECT_FLOAT_EQ(stage(r, small_section(0, 0)).v.gamma_s, 1.375f);
}

TEST(PrestressConstruction, CivilDefenceLeavesTheStageAtTheGradesStrength) {
  // The ultimate check raises fc to 22.5; the stage at tensioning keeps
  // 1.2 x 0.75 x 15 = 13.5 (not 20.3).
  PrestressInput in;
  in.Ren_Fang = 1;
  const design::Outcome o = calculate_prestress(in);
  ASSERT_EQ(o.state, design::kCalculated);
  const Lines lines = kov::test::split_crlf(o.report);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "  受压边缘压应力δc=12.0MPa <= 1.2f'c =13.5MPa"), lines.end());
}

struct CrackRun {
  StageEnd end;
  CrackWidthValues v;
  Lines lines;
};

CrackRun crack(const PrestressRecord& r, const SectionValues& s) {
  CrackRun run;
  ReportLines out;
  run.end = crack_width(out, r, s, c30(), &run.v);
  run.lines = kov::test::split_crlf(out.text());
  return run;
}

TEST(PrestressCrackWidth, DefaultBeam) {
  // See the default report: z = 656.8, sss = 374.6, rho_te 1.5 %, psi 0.8687,
  // w = 0.784.
  const PrestressInput in;
  const PrestressRecord r = read_record(in);
  const CrackRun run = crack(r, *section_and_losses(r));
  EXPECT_NEAR(run.v.z, 656.79, 0.02);
  EXPECT_NEAR(run.v.sigma_ss, 374.64, 0.02);
  EXPECT_NEAR(run.v.psi, 0.86866, 1e-4);
  EXPECT_NEAR(run.v.Wmax, 0.78429, 1e-4);
  EXPECT_FLOAT_EQ(run.v.alpha, 2.4f);  // Nk = 100 > 5
  EXPECT_EQ(run.lines, (Lines{"  钢筋等效应力δss=374.6MPa, ρet=1.50%, ψ=0.87", "  最大裂缝宽度Wmax=0.78mm"}));
}

TEST(PrestressCrackWidth, NoBendingPartAndTheAxialMember) {
  PrestressRecord r = small_record();
  SectionValues s = small_section(0, 0);
  // Mk = Nk = 0: sss = 1, alpha 2.7, rho_te = (1000 + 800) / (250 x 800)
  // = 0.9 % -> 1 %, psi = 1.1 - 0.65 x 2 / 0.01 -> 0.4;
  // w = 2.7 x 0.4 x 1 / 2e5 x (67.5 + 200) = 5.4e-6 x 267.5 = 0.0014445.
  CrackRun run = crack(r, s);
  EXPECT_FLOAT_EQ(run.v.sigma_ss, 1.0f);
  EXPECT_FLOAT_EQ(run.v.alpha, 2.7f);
  EXPECT_FLOAT_EQ(run.v.rho_te, 0.01f);
  EXPECT_FLOAT_EQ(run.v.psi, 0.4f);
  EXPECT_NEAR(run.v.Wmax, 0.0014445, 1e-8);
  EXPECT_EQ(run.lines[0], "  钢筋等效应力δss=1.0MPa, ρet=1.00%, ψ=0.40");
  // |Mk| = 5 exactly: no bending part, yet the bending coefficients:
  // alpha 2.1 (Nk 5 is not above 5), rho_te = 1800 / (0.5 x 250 x 800) = 1.8 %.
  r.Mk = 5;
  r.Nk = 5;
  run = crack(r, s);
  EXPECT_FLOAT_EQ(run.v.alpha, 2.1f);
  EXPECT_FLOAT_EQ(run.v.z, 0.0f);
  EXPECT_NEAR(run.v.rho_te, 0.018, 1e-7);
  // sss from the axial part alone: (5000 - 0) / 1800 = 2.78.
  EXPECT_NEAR(run.v.sigma_ss, 2.7778, 1e-4);
  r.Nk = 5.1f;
  EXPECT_FLOAT_EQ(crack(r, s).v.alpha, 2.4f);
}

TEST(PrestressCrackWidth, EffectiveAreaCountsTheTensionFlange) {
  // b2 = 200, hf2 = 150: Ate = 0.5 x 250 x 800 + 2 x 200 x 150 = 160000,
  // rho_te = 1800 / 160000 = 1.125 %.  A compression flange adds nothing.
  PrestressRecord r = small_record();
  r.Mk = 100;
  r.b2 = 200;
  r.hf2 = 150;
  r.b1 = 500;
  r.hf1 = 100;
  EXPECT_NEAR(crack(r, small_section(0, 0)).v.rho_te, 0.01125, 1e-7);
}

TEST(PrestressCrackWidth, ZeroLeverEccentricityUsesHalfTheDepth) {
  // Np = 1e6 N, Mp = 0 (e0 = 0), y0 = 25 mm: ep = 25 - 0 - 35 = -10 and
  // Mk = 10 kN*m gives e = 1e7 / 1e6 - 10 = 0; the lever arm is then
  // 0.5 h0 = 382.5 (the formula's limit) and the report stays finite.
  PrestressRecord r = small_record();
  r.Mk = 10;
  SectionValues s = small_section(0, 0);
  s.Np = 1e6f;
  s.y0 = 25;
  const CrackRun run = crack(r, s);
  EXPECT_EQ(run.end, StageEnd::Done);
  EXPECT_FLOAT_EQ(run.v.z, 382.5f);
  // sss = (1e7 - (382.5 + 10) x 1e6) / (1800 x 382.5) < 1: held at 1.
  EXPECT_FLOAT_EQ(run.v.sigma_ss, 1.0f);
}

}  // namespace
}  // namespace kov::prestress
