/*
 * Tests for the beam model's defaults and for Apply_Global_Data, which copies the global dialog
 * record `m.global` into the model's working fields and fixes up spans, joints and loads. Each
 * test sets fields on `m.global` or the model first and then calls the function, so the order
 * matters. The tests also cover redistribution pruning, support-width normalisation, parsing of
 * the span-count text, the pair of check toggles and the material lookup.
 */
#include <gtest/gtest.h>

#include "continuous_beam/continuous_beam_model.h"
#include "continuous_beam/global_beam_data.h"

namespace kov::continuous_beam {
namespace {

TEST(ContinuousBeamModel, FreshModelHoldsTheDefaultBeam) {
  const ContinuousBeamModel m;
  EXPECT_EQ(m.Span_N, 2);
  // Indices are 1-based and run to kMaxSpans, so spans beyond Span_N also hold the default 8 m
  // level span with a 300 by 700 section.
  for (int i = 1; i <= kMaxSpans; ++i) EXPECT_EQ(m.span(i), Span_Data({8.0f, 0, 0, 0, 300, 700}));
  for (int j = 1; j <= kMaxJoints; ++j) {
    EXPECT_EQ(m.joint(j).Support_Type, kPinned);
    EXPECT_EQ(m.joint(j).Hinge, 0);
    EXPECT_EQ(m.joint(j).Support_Width, 0.0f);
    EXPECT_EQ(m.joint(j).TF_Coef, 1.0f);
  }
  // One family of span 1 is enough to show that a fresh model has no loads.
  EXPECT_EQ(m.loads(LoadFamily::Dead, 1).n, 0);
  EXPECT_EQ(m.fc, 30.0f);
  EXPECT_EQ(m.fy, 310.0f);
  EXPECT_EQ(m.fyv, 210.0f);
  EXPECT_EQ(m.Stirrup_S, 150.0f);
  EXPECT_EQ(m.Dead_Factor, 1.2f);
  EXPECT_EQ(m.Live_Factor, 1.4f);
  // The redistribution coefficient starts at the dialog's default item.
  EXPECT_EQ(m.Jr_Factor, 0.80f);
  EXPECT_EQ(m.MR_Factor, 1.1f);
  EXPECT_EQ(m.Unit_Weight, 25.0f);
  EXPECT_EQ(m.Fig_Mode, "structure");
  EXPECT_EQ(m.Text_Height, 300.0f);
  EXPECT_EQ(m.Text_Ratio, 0.7f);
  EXPECT_EQ(m.Cal_State, 1);
  EXPECT_EQ(m.Ready_Flag, 0);
  EXPECT_EQ(window_caption(m.Project_Name), "连续梁设计  (工程名称:工程1)");
}

TEST(ContinuousBeamModel, ApplyingTheDialogDefaultsGivesTheWindowDefaults) {
  ContinuousBeamModel m;
  // These two values are changed first so the test can show that applying the defaults resets
  // them.
  m.joint(2).TF_Coef = 0.8f;
  m.Ready_Flag = 1;
  Apply_Global_Data(m);
  const ContinuousBeamModel fresh;
  EXPECT_EQ(m.Span_N, fresh.Span_N);
  EXPECT_EQ(m.fc, fresh.fc);
  EXPECT_EQ(m.fy, fresh.fy);
  EXPECT_EQ(m.Dead_Factor, fresh.Dead_Factor);
  EXPECT_EQ(m.Live_Factor, fresh.Live_Factor);
  EXPECT_EQ(m.Jr_Factor, fresh.Jr_Factor);
  EXPECT_EQ(m.MR_Factor, fresh.MR_Factor);
  EXPECT_EQ(m.Unit_Weight, fresh.Unit_Weight);
  // Confirming without change still removes every redistribution choice,
  // invalidates the results and marks the data modified.
  EXPECT_EQ(m.joint(2).TF_Coef, 1.0f);
  EXPECT_EQ(m.Ready_Flag, 0);
  // Cal_State ends at 0 here, while a fresh model has 1, so only a fresh model counts as
  // unmodified.
  EXPECT_EQ(m.Cal_State, 0);
}

// Five spans are set up and then cut to three, so spans 4 and 5 and joints 5 and 6 are dropped;
// raising the count again shows what a dropped span keeps.
TEST(ContinuousBeamModel, LoweringAndRaisingTheSpanCountResetsTheDroppedSpans) {
  ContinuousBeamModel m;
  m.global.span_count = 5;
  Apply_Global_Data(m);
  // Fields in order: Lx, Ly, rise, arch-hinge flag, then the two section sizes.
  m.span(4) = {6.0f, 1.0f, 0.5f, 1.0f, 250.0f, 600.0f};
  m.loads(LoadFamily::Dead, 4).n = 3;
  m.loads(LoadFamily::Live, 5).n = 2;
  m.joint(4).Support_Width = 400.0f;
  m.joint(2).Support_Width = 400.0f;

  m.global.span_count = 3;
  Apply_Global_Data(m);
  EXPECT_EQ(m.Span_N, 3);
  // With three spans the joints run from 1 to 4, so joint 4 becomes an end joint and loses its
  // width, while interior joint 2 keeps 400.
  EXPECT_EQ(m.joint(4).Support_Width, 0.0f);  // the new right end joint
  EXPECT_EQ(m.joint(2).Support_Width, 400.0f);

  m.global.span_count = 5;
  Apply_Global_Data(m);
  // Straight level 8 m spans without loads, with their former section and
  // arch-hinge flag.
  EXPECT_EQ(m.span(4), Span_Data({8.0f, 0, 0, 1.0f, 250.0f, 600.0f}));
  EXPECT_EQ(m.loads(LoadFamily::Dead, 4).n, 0);
  EXPECT_EQ(m.loads(LoadFamily::Live, 5).n, 0);
}

// Only the Ren family is tied to civil defence, so the Dead load of span 1 survives.
TEST(ContinuousBeamModel, ConfirmingWithoutCivilDefenceDropsItsLoadsForGood) {
  ContinuousBeamModel m;
  m.global.civil_defence = true;
  Apply_Global_Data(m);
  m.loads(LoadFamily::Ren, 1).n = 2;
  m.loads(LoadFamily::Dead, 1).n = 1;
  m.global.civil_defence = false;
  Apply_Global_Data(m);
  EXPECT_EQ(m.loads(LoadFamily::Ren, 1).n, 0);
  EXPECT_EQ(m.loads(LoadFamily::Dead, 1).n, 1);
  m.global.civil_defence = true;
  Apply_Global_Data(m);
  // Turning civil defence back on does not restore the two Ren loads.
  EXPECT_EQ(m.loads(LoadFamily::Ren, 1).n, 0);
}

TEST(ContinuousBeamModel, WorkingCopiesComeFromTheChosenItems) {
  ContinuousBeamModel m;
  // The List_ fields are item indices, not values; the trailing comments give the item each index
  // selects, which Apply_Global_Data turns into the working values checked below.
  m.global.List_fc = 8;   // C60
  m.global.List_fy = 2;   // 360
  m.global.List_GR = 6;   // -25
  m.global.List_Jr = 6;   // 1.00
  m.global.List_RL = 6;   // 1.60
  Apply_Global_Data(m);
  EXPECT_EQ(m.fc, 60.0f);
  EXPECT_EQ(m.fy, 360.0f);
  EXPECT_EQ(m.Unit_Weight, -25.0f);
  EXPECT_EQ(m.Jr_Factor, 1.0f);
  EXPECT_EQ(m.Live_Factor, 1.6f);
}

TEST(ContinuousBeamModel, RedistributionSurvivesOnlyAtFixedEndsAndUnhingedInteriorJoints) {
  ContinuousBeamModel m;
  m.global.span_count = 3;
  Apply_Global_Data(m);
  // With three spans, joints 1 and 4 are the end joints.
  for (int j = 1; j <= 4; ++j) m.joint(j).TF_Coef = 0.8f;
  m.joint(1).Support_Type = kFixed;
  m.joint(2).Hinge = 1;
  m.joint(3).Support_Type = kFreeJoint;
  Judge_Jiont_TF(m);
  EXPECT_EQ(m.joint(1).TF_Coef, 0.8f);  // fixed end
  EXPECT_EQ(m.joint(2).TF_Coef, 1.0f);  // hinged
  EXPECT_EQ(m.joint(3).TF_Coef, 0.8f);  // free joint without hinge keeps it
  EXPECT_EQ(m.joint(4).TF_Coef, 1.0f);  // pinned end

  // Once the fixed end becomes pinned it loses its coefficient, like joint 4.
  m.joint(1).Support_Type = kPinned;
  Judge_Jiont_TF(m);
  EXPECT_EQ(m.joint(1).TF_Coef, 1.0f);
}

TEST(ContinuousBeamModel, SupportWidthsStayOnlyWhereTheBeamRunsStraightThrough) {
  struct Case {
    Span_Data left, right;
    bool kept;
  };
  // Each case gives spans 1 and 2, the spans on either side of interior joint 2.
  const Case cases[] = {
      {{8, 0, 0, 0, 300, 700}, {8, 0, 0, 0, 300, 700}, true},    // two level spans
      {{0, 3, 0, 0, 300, 700}, {0, 3, 0, 0, 300, 700}, true},    // two vertical spans
      {{8, 0, 0, 0, 300, 700}, {8, 0, 1.5, 0, 300, 700}, false}, // arch on the right
      {{8, 0, 0.02f, 0, 300, 700}, {8, 0, 0, 0, 300, 700}, false}, // rise above 0.01 m
      {{8, 2, 0, 0, 300, 700}, {8, 0, 0, 0, 300, 700}, false},   // inclined left span
      {{8, 0, 0, 0, 300, 700}, {8, 2, 0, 0, 300, 700}, false},   // level then sloping
      {{0, 3, 0, 0, 300, 700}, {8, 0, 0, 0, 300, 700}, false},   // vertical then level
  };
  for (const Case& c : cases) {
    ContinuousBeamModel m;
    m.span(1) = c.left;
    m.span(2) = c.right;
    m.joint(2).Support_Width = 400.0f;
    m.joint(1).Support_Width = 400.0f;
    normalise_support_widths(m);
    // The streamed lengths name the failing case in the test output.
    EXPECT_EQ(m.joint(2).Support_Width, c.kept ? 400.0f : 0.0f)
        << c.left.Lx << "," << c.left.Ly << " / " << c.right.Lx << "," << c.right.Ly;
    EXPECT_EQ(m.joint(1).Support_Width, 400.0f);  // end joints are not looked at
  }
}

TEST(GlobalBeamData, SpanCountTextMustBeAWholeNumberFromOneToTwenty) {
  // A fractional text is cut down to its whole part, so "2.7" gives 2, and surrounding blanks are
  // allowed.
  EXPECT_EQ(span_count_from_text("2.7"), 2);
  EXPECT_EQ(span_count_from_text(" 20 "), 20);
  EXPECT_EQ(span_count_from_text("1"), 1);
  // Zero, values above 20, trailing units, signs and empty text give no value at all.
  for (const char* bad : {"0", "21", "20.5", "abc", "", "3m", "-1"}) {
    EXPECT_FALSE(span_count_from_text(bad).has_value()) << bad;
  }
  EXPECT_EQ(span_count_message().text, "本程序只能计算1--20跨连续梁,请重新输入!");
}

TEST(GlobalBeamData, OneOfTheTwoChecksStaysOn) {
  Global_Beam_Data g;
  g.civil_defence = true;
  // Turning the strength check off turns the crack check on and clears civil_defence; turning the
  // crack check off then brings the strength check back.
  set_strength_check(g, false);
  EXPECT_FALSE(g.Check1);
  EXPECT_TRUE(g.Check2);
  EXPECT_FALSE(g.civil_defence);
  set_crack_check(g, false);
  EXPECT_TRUE(g.Check1);
  EXPECT_FALSE(g.Check2);
}

TEST(GlobalBeamData, MaterialsAreTakenFreshFromTheRecord) {
  Global_Beam_Data g;
  // List_fc 0 selects C20, so grade 20 and its Ec from the table.
  g.List_fc = 0;  // C20: Ec 2.55e7 kN/m^2 (material table)
  const BeamMaterials a = beam_materials(g);
  EXPECT_EQ(a.grade, 20.0f);
  EXPECT_FLOAT_EQ(a.concrete.Ec, 2.55e7f);
  // fy, fyv and wmax come from the record's default items.
  EXPECT_EQ(a.fy, 310.0f);
  EXPECT_EQ(a.fyv, 210.0f);
  EXPECT_EQ(a.wmax, 0.2f);
  // A second call gives the same values: nothing accumulates.
  const BeamMaterials b = beam_materials(g);
  EXPECT_EQ(a.concrete.fc, b.concrete.fc);
}

}  // namespace
}  // namespace kov::continuous_beam
