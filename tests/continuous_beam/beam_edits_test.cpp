/*
 * Tests the single-joint and single-span edit functions on small models, checking both the value
 * each call stores and whether it reports the edit as applied. beam_of sets the span count, runs
 * Apply_Global_Data, then writes spans 1..n and sets Cal_State to 1. Joints and spans are numbered
 * from 1, and a model of n spans has joints 1..n+1. An applied edit is expected to drop Cal_State
 * to 0, and a refused one to leave the model exactly as it was.
 */
#include <gtest/gtest.h>

#include "continuous_beam/beam_edits.h"

namespace kov::continuous_beam {
namespace {

ContinuousBeamModel beam_of(std::initializer_list<Span_Data> spans) {
  ContinuousBeamModel m;
  m.global.span_count = static_cast<std::int16_t>(spans.size());
  Apply_Global_Data(m);
  int i = 1;
  for (const Span_Data& s : spans) m.span(i++) = s;
  // Starting at 1 lets each test tell an applied edit, which clears it, from a refused one, which
  // keeps it.
  m.Cal_State = 1;
  return m;
}

// Fields run Lx, Ly, arch rise, one unused slot, then section b and h, so a level span is 300 wide
// and 700 deep with no rise or arch.
constexpr Span_Data level(float Lx) { return {Lx, 0, 0, 0, 300, 700}; }
constexpr Span_Data vertical(float Ly) { return {0, Ly, 0, 0, 300, 700}; }

TEST(SupportType, FixedSupportRemovesHingeAndWidthPinnedKeepsThem) {
  ContinuousBeamModel m = beam_of({level(8), level(8)});
  m.joint(2).Support_Width = 400;
  EXPECT_TRUE(Change_Jiont_Ind(m, 2, kPinned));
  EXPECT_EQ(m.joint(2).Support_Width, 400.0f);
  EXPECT_EQ(m.Cal_State, 0);  // an applied edit marks the data modified
  m.joint(2).Hinge = 1;
  EXPECT_TRUE(Change_Jiont_Ind(m, 2, kPinned));
  EXPECT_EQ(m.joint(2).Hinge, 1);
  EXPECT_TRUE(Change_Jiont_Ind(m, 2, kFixed));
  EXPECT_EQ(m.joint(2).Support_Type, kFixed);
  EXPECT_EQ(m.joint(2).Hinge, 0);
  EXPECT_EQ(m.joint(2).Support_Width, 0.0f);
  // Two spans give joints 1..3, so joint 4 is refused and nothing is written.
  EXPECT_FALSE(Change_Jiont_Ind(m, 4, kFixed));  // beyond the last joint
}

TEST(SupportType, LinkAlongTheBeamBecomesAFreeJoint) {
  struct Case {
    Span_Data left, right;
    int joint;
    std::int16_t type, expected;
  };
  // A link acting along the beam is dropped to a free joint only at an interior joint between two
  // spans of that direction. End joint 1 keeps it, and a right span with Ly 0.1 m is not level, so
  // the horizontal link stays there.
  const Case cases[] = {
      {vertical(3), vertical(3), 2, kVerticalLink, kFreeJoint},
      {level(8), level(8), 2, kHorizontalLink, kFreeJoint},
      {level(8), level(8), 2, kVerticalLink, kVerticalLink},
      {level(8), level(8), 1, kHorizontalLink, kHorizontalLink},  // end joint
      {vertical(3), vertical(3), 1, kVerticalLink, kVerticalLink},
      {level(8), {8, 0.1f, 0, 0, 300, 700}, 2, kHorizontalLink, kHorizontalLink},
  };
  for (const Case& c : cases) {
    ContinuousBeamModel m = beam_of({c.left, c.right});
    Change_Jiont_Ind(m, c.joint, c.type);
    EXPECT_EQ(m.joint(c.joint).Support_Type, c.expected) << c.joint << " type " << c.type;
  }
}

TEST(RedistributionMark, TogglesBetweenOneAndTheCurrentFactor) {
  ContinuousBeamModel m = beam_of({level(8), level(8)});
  toggle_redistribution(m, 2);
  EXPECT_EQ(m.joint(2).TF_Coef, 0.8f);
  toggle_redistribution(m, 2);
  EXPECT_EQ(m.joint(2).TF_Coef, 1.0f);
  toggle_redistribution(m, 2);
  m.Jr_Factor = 0.9f;  // factor changed afterwards
  // The stored 0.8 no longer equals the current factor 0.9, so the toggle sets 0.9 instead of
  // clearing to 1. Only a value equal to the current factor is turned back to 1.
  toggle_redistribution(m, 2);
  EXPECT_EQ(m.joint(2).TF_Coef, 0.9f);
  // A pinned end joint cannot keep a mark.
  toggle_redistribution(m, 1);
  EXPECT_EQ(m.joint(1).TF_Coef, 1.0f);
}

TEST(Hinge, HingeAtAFixedSupportLeavesAPinnedSupportWithoutWidth) {
  ContinuousBeamModel m = beam_of({level(8), level(8)});
  m.joint(2).Support_Type = kFixed;
  m.joint(2).Support_Width = 400;
  EXPECT_TRUE(toggle_hinge(m, 2));
  EXPECT_EQ(m.joint(2).Hinge, 1);
  EXPECT_EQ(m.joint(2).Support_Type, kPinned);
  EXPECT_EQ(m.joint(2).Support_Width, 0.0f);
  EXPECT_TRUE(toggle_hinge(m, 2));
  EXPECT_EQ(m.joint(2).Hinge, 0);
  EXPECT_EQ(m.joint(2).Support_Type, kPinned);
  // Turning the hinge off again leaves the support pinned; the fixed support is not restored.
  EXPECT_FALSE(toggle_hinge(m, 1));  // end joints have no hinge
}

TEST(SupportWidth, AtMostHalfOfEachAdjacentSpan) {
  struct Case {
    Span_Data left, right;
    std::int16_t type;
    float width;
    bool stored;
  };
  // The width in millimetres may not exceed half the shorter adjacent chord, so 8 and 6 m spans
  // allow 3000. It is stored only for a pinned support or for a link across the beam. Fixed
  // supports, arch spans and inclined spans refuse it.
  const Case cases[] = {
      {level(8), level(8), kPinned, 4000, true},   // 4000 mm = half of 8 m
      {level(8), level(8), kPinned, 4001, false},
      {level(8), level(6), kPinned, 3000, true},   // limit from the 6 m span
      {level(8), level(6), kPinned, 3001, false},
      {level(8), level(8), kVerticalLink, 400, true},
      {level(8), level(8), kHorizontalLink, 400, false},
      {level(8), level(8), kFixed, 400, false},
      {vertical(3), vertical(3), kHorizontalLink, 400, true},
      {vertical(3), vertical(3), kVerticalLink, 400, false},
      {vertical(-3), vertical(-3), kPinned, 400, false},  // downward: signed heights
      {level(8), {8, 0, 1.5f, 0, 300, 700}, kPinned, 400, false},  // arch
      {level(8), {8, 2, 0, 0, 300, 700}, kPinned, 400, false},     // inclined
  };
  for (const Case& c : cases) {
    ContinuousBeamModel m = beam_of({c.left, c.right});
    m.joint(2).Support_Type = c.type;
    EXPECT_EQ(Change_Jiont_Width(m, 2, c.width), c.stored) << c.width << " type " << c.type;
    EXPECT_EQ(m.joint(2).Support_Width, c.stored ? c.width : 0.0f);
  }
}

TEST(SupportWidth, HingeRefusesAndNarrowWidthClears) {
  ContinuousBeamModel m = beam_of({level(8), level(8)});
  m.joint(2).Hinge = 1;
  EXPECT_FALSE(Change_Jiont_Width(m, 2, 400));
  m.joint(2).Hinge = 0;
  EXPECT_TRUE(Change_Jiont_Width(m, 2, 400));
  // A width under 200 counts as an applied edit that clears the stored width rather than a
  // refusal.
  EXPECT_TRUE(Change_Jiont_Width(m, 2, 150));  // under 200 mm means none
  EXPECT_EQ(m.joint(2).Support_Width, 0.0f);
  EXPECT_FALSE(Change_Jiont_Width(m, 1, 400));  // end joint
}

TEST(SpanGeometry, SnapsSmallProjectionsAndRefusesShortChords) {
  ContinuousBeamModel m = beam_of({level(8), level(8)});
  EXPECT_TRUE(Change_Beam_Length(m, 2, {0.05f, 3.0f, 0, 0}));
  // A 0.05 m horizontal projection is snapped to zero, leaving a vertical span of 3 m.
  EXPECT_EQ(m.span(2).Lx, 0.0f);
  EXPECT_EQ(m.span(2).Ly, 3.0f);
  // Reset so that the refused edit below can be seen not to clear it.
  m.Cal_State = 1;
  // chord sqrt(0.3^2 + 0.3^2) = 0.42 m < 0.5 m
  EXPECT_FALSE(Change_Beam_Length(m, 1, {0.3f, 0.3f, 0, 0}));
  EXPECT_EQ(m.span(1), level(8));
  EXPECT_EQ(m.Cal_State, 1);  // a refused edit changes nothing
}

TEST(SpanGeometry, VerticalSpanMayNotFoldBackOntoAVerticalNeighbour) {
  ContinuousBeamModel m = beam_of({vertical(3), level(8), vertical(3)});
  // Span 2 starts at the top of an upward vertical span 1, so a 3 m drop would run back down over
  // it.
  EXPECT_FALSE(Change_Beam_Length(m, 2, {0, -3.0f, 0, 0}));
  EXPECT_EQ(m.span(2), level(8));
  EXPECT_TRUE(Change_Beam_Length(m, 2, {0, 3.0f, 0, 0}));
  EXPECT_EQ(m.span(2).Ly, 3.0f);
}

TEST(SpanGeometry, ArchClearsTheWidthsAndTakesItsHingeFromTheKind) {
  for (std::int16_t code = 0; code <= 4; ++code) {
    ContinuousBeamModel m = beam_of({level(8), level(8), level(8)});
    m.joint(2).Support_Width = 400;
    m.joint(3).Support_Width = 400;
    ASSERT_TRUE(Change_Beam_Length(m, 2, {8, 0, 1.5f, code}));
    // Kind 0 is no arch, kinds 1 and 2 keep the rise upward and 3 and 4 turn it downward, and only
    // the even kinds 2 and 4 set a hinge. Any arch clears the widths at both ends of span 2, which
    // are joints 2 and 3.
    const float rise = code == 0 ? 0.0f : code >= 3 ? -1.5f : 1.5f;
    EXPECT_EQ(m.span(2).Arc_f, rise) << code;
    EXPECT_EQ(m.span(2).Arc_Hinge, code == 2 || code == 4 ? 1.0f : 0.0f) << code;
    EXPECT_EQ(m.joint(2).Support_Width, code == 0 ? 400.0f : 0.0f) << code;
    EXPECT_EQ(m.joint(3).Support_Width, code == 0 ? 400.0f : 0.0f) << code;
  }
}

TEST(SpanGeometry, WidthOverHalfTheNewChordIsRemoved) {
  ContinuousBeamModel m = beam_of({level(8), level(8)});
  m.joint(2).Support_Width = 2000;  // more than half of a 3 m chord
  // The chord becomes 3 m, so the limit is 1500 mm and the 2000 mm width is cleared, not clipped.
  ASSERT_TRUE(Change_Beam_Length(m, 2, {3, 0, 0, 0}));
  EXPECT_EQ(m.joint(2).Support_Width, 0.0f);
}

TEST(Loads, TwentyLoadsPerSpanAndFamily) {
  ContinuousBeamModel m = beam_of({level(8), level(8)});
  Beam_Load q{2, 0, 0, 10, 0, 0};
  for (int k = 0; k < 20; ++k) EXPECT_FALSE(add_load(m, 1, LoadFamily::Dead, q).has_value());
  EXPECT_EQ(m.loads(LoadFamily::Dead, 1).n, 20);
  // The 21st load is refused with a message naming the span and family, and the list keeps its
  // first 20 entries.
  const auto message = add_load(m, 1, LoadFamily::Dead, Beam_Load{1, 0.5f, 0, 5, 0, 0});
  ASSERT_TRUE(message.has_value());
  EXPECT_EQ(message->text, "第 1跨梁已经加恒载20次，无法继续加载，请删除恒载，重新考虑加载方案");
  EXPECT_EQ(message->title, "连续梁设计");
  EXPECT_EQ(m.loads(LoadFamily::Dead, 1).n, 20);
  EXPECT_EQ(m.loads(LoadFamily::Dead, 1).load[19], q);

  for (int k = 0; k < 20; ++k) add_load(m, 2, LoadFamily::Ren, q);
  EXPECT_EQ(add_load(m, 2, LoadFamily::Ren, q)->text,
            "第 2跨梁已经加人防荷载20次，无法继续加载，请删除人防荷载，重新考虑加载方案");
  for (int k = 0; k < 20; ++k) add_load(m, 2, LoadFamily::Live, q);
  EXPECT_EQ(add_load(m, 2, LoadFamily::Live, q)->text,
            "第 2跨梁已经加活载20次，无法继续加载，请删除活载，重新考虑加载方案");

  // Deleting clears only the given family on the given span; the civil-defence list of span 2 and
  // the dead loads of span 1 keep their 20 entries.
  EXPECT_TRUE(delete_loads(m, 2, LoadFamily::Live));
  EXPECT_EQ(m.loads(LoadFamily::Live, 2).n, 0);
  EXPECT_EQ(m.loads(LoadFamily::Ren, 2).n, 20);
  EXPECT_EQ(m.loads(LoadFamily::Dead, 1).n, 20);
}

TEST(Section, SetsWidthAndHeight) {
  ContinuousBeamModel m = beam_of({level(8), level(8)});
  m.Ready_Flag = 1;
  EXPECT_TRUE(change_section(m, 2, 250, 600));
  EXPECT_EQ(m.span(2).b, 250.0f);
  EXPECT_EQ(m.span(2).h, 600.0f);
  // A section edit clears Ready_Flag as well.
  EXPECT_EQ(m.Ready_Flag, 0);
}

}  // namespace
}  // namespace kov::continuous_beam
