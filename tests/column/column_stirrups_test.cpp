// Stirrup design of the column routines: formulas, limits and texts worked
// by hand from the GBJ 10-89 shear formulas the routines state.
#include <gtest/gtest.h>

#include "column/column_stirrups.h"
#include "column_test_values.h"

namespace kov::column {
namespace {

using test::c30_materials;

// A 400 x 600 web, no flanges: bv = 400, h0 = 600 - 37.5 = 562.5,
// Ab = 225000, Aa = 240000 mm^2.
StirrupSection web_400_600() { return flanged_stirrup_section({400, 600, 0, 400, 0, 400}, 37.5); }

TEST(ColumnStirrups, FlangedCompressionNonSeismic) {
  // Nv = 100000 N (below 0.3 x 15 x 240000 = 1.08e6).
  // Asv = 150 (500000 - 0.07 x 15 x 225000 - 0.07 x 100000) / (1.25 x 210 x 562.5)
  //     = 150 x 256750 / 147656.25 = 260.83; limit 0.25 x 15 x 225000 = 843750 N.
  const StirrupResult r = design_stirrups(web_400_600(), 500, 100, c30_materials());
  EXPECT_NEAR(r.Asv, 260.825, 0.001);
  EXPECT_EQ(r.text, "260mm^2@150mm");
}

TEST(ColumnStirrups, AxialForceLimitedToThreeTenthsFcA) {
  // 1000 N = 2e6 > 0.3 fc Aa = 1.08e6: Nv = 1.08e6.
  // Asv = 150 (900000 - 236250 - 75600) / 147656.25 = 597.36; 900000 N is
  // above the section limit 0.25 x 15 x 225000 = 843750 N.
  const StirrupResult r = design_stirrups(web_400_600(), 900, 2000, c30_materials());
  EXPECT_NEAR(r.Asv, 150 * (900000 - 236250 - 75600) / 147656.25, 1e-9);
  EXPECT_EQ(r.text, "597mm^2@150mm, V>0.25fcbh0");
}

TEST(ColumnStirrups, TensionCapAndFloor) {
  // Large tension: 150 (300000 - 236250 + 0.2 x 3e6) / 147656.25 = 674.8 is
  // capped at the stirrups alone, 150 x 300000 / 147656.25 = 304.76.
  EXPECT_NEAR(design_stirrups(web_400_600(), 300, -3000, c30_materials()).Asv, 304.7619, 1e-4);
  // Small shear: 150 (50000 - 236250 + 20000) / 147656.25 < 0 is raised to
  // 150 x 0.03 x 15 x 225000 / (210 x 562.5) = 128.57.
  const StirrupResult floor = design_stirrups(web_400_600(), 50, -100, c30_materials());
  EXPECT_NEAR(floor.Asv, 128.5714, 1e-4);
  EXPECT_EQ(floor.text, "128mm^2@150mm");
  // Seismic tension has the cap (with 1.25 fyv) but no floor:
  // 150 (300000 - 189000 + 0.16 x 3e6) / (210 x 562.5) = 750.5 -> 304.76.
  EXPECT_NEAR(design_stirrups(web_400_600(), 300, -3000, c30_materials(true)).Asv, 304.7619, 1e-4);
  EXPECT_LT(design_stirrups(web_400_600(), 50, -100, c30_materials(true)).Asv, 0);
}

TEST(ColumnStirrups, SeismicCompressionAndSectionLimit) {
  // Asv = 150 (900000 - 0.056 x 15 x 225000 - 0.056 x 100000) / (210 x 562.5)
  //     = 150 x 705400 / 118125 = 895.75; 900000 > 0.235 x 15 x 225000 = 793125.
  const StirrupResult r = design_stirrups(web_400_600(), 900, 100, c30_materials(true));
  EXPECT_NEAR(r.Asv, 895.746, 0.001);
  EXPECT_EQ(r.text, "895mm^2@150mm, V>0.235fcbh0");
  // Non-seismic, 900000 > 843750: 150 (900000 - 243250) / 147656.25 = 667.17.
  EXPECT_EQ(design_stirrups(web_400_600(), 900, 100, c30_materials()).text, "667mm^2@150mm, V>0.25fcbh0");
}

TEST(ColumnStirrups, NegativeAreaTexts) {
  const ColumnMaterials plain = c30_materials();
  const ColumnMaterials seismic = c30_materials(true);
  const StirrupSection circle = round_stirrup_section(StirrupShape::Circle, 600, 282743.1, 37.5);
  const StirrupSection ring = round_stirrup_section(StirrupShape::Ring, 800, 306305, 37.5);
  struct Case {
    StirrupSection section;
    const ColumnMaterials* m;
    const char* text;
  } cases[] = {
      {web_400_600(), &plain, "0,按构造配箍！"}, {web_400_600(), &seismic, "0,按构造配箍！"},
      {circle, &plain, "按构造配箍！"},        {circle, &seismic, "按构造配箍！"},
      {ring, &plain, "按构造配箍"},            {ring, &seismic, "按构造配箍！"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(design_stirrups(c.section, 10, 500, *c.m).text, c.text);
  }
}

TEST(ColumnStirrups, SmallAreaPrintsZeroWithTheSpacing) {
  // Choose V so that Asv = 0.5: 1000 V = 243250 + 0.5 x 147656.25 / 150.
  const double V = (243250 + 0.5 * 147656.25 / 150) / 1000;
  EXPECT_EQ(design_stirrups(web_400_600(), V, 100, c30_materials()).text, "0mm^2@150mm");
}

TEST(ColumnStirrups, RoundSectionsPrintHalfTheArea) {
  // Circle d = 600: h0 = 562.5, Ab = Aa = A = 282743.1.
  // s = 200: Asv = 200 (600000 - 0.07 x 15 x 282743.1 - 0.07 x 100000) / (1.25 x 210 x 562.5)
  //     = 200 x 296119.7 / 147656.25 = 401.09, printed half 200.55;
  //     limit 0.25 x 15 x 282743.1 = 1060286.6 N, not reached.
  const StirrupSection circle = round_stirrup_section(StirrupShape::Circle, 600, 282743.1, 37.5);
  const StirrupResult r = design_stirrups(circle, 600, 100, c30_materials(false, 200));
  EXPECT_NEAR(r.Asv, 200 * 296119.7 / 147656.25, 0.01);
  EXPECT_EQ(r.text, "200mm^2@200mm");
}

TEST(ColumnStirrups, FlangeWidthsNarrowerThanTheWebCarryTheShear) {
  // X direction of an I section b 300, h 800, bf 800, hf 150:
  // (h, bf, (bf - b)/2, 2 hf, (bf - b)/2, 2 hf) = (800, 800, 250, 300, 250, 300):
  // bv = 300, h0 = 762.5.  Zero flanges (thickness <= 0.01) are ignored.
  const StirrupSection s = flanged_stirrup_section({800, 800, 250, 300, 250, 300}, 37.5);
  EXPECT_DOUBLE_EQ(s.Ab, 300 * 762.5);
  EXPECT_DOUBLE_EQ(s.Aa, 300 * 800);
  const StirrupSection thin = flanged_stirrup_section({400, 600, 0.01, 100, 0, 50}, 37.5);
  EXPECT_DOUBLE_EQ(thin.Ab, 400 * 562.5);
}

}  // namespace
}  // namespace kov::column
