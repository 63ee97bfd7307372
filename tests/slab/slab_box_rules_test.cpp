// The slab's validated boxes and the drivers' check of their input against
// them: values at and beyond every range, texts that are not numbers, texts
// that overflow, and the boxes and lists each shape and pass reads.
#include <gtest/gtest.h>

#include <string>

#include "slab/slab_box_rules.h"
#include "slab/slab_calculation.h"
#include "slab/slab_test_inputs.h"

namespace kov::slab {
namespace {

using test_inputs::sound_slab;

// Each expected refusal is a whole Message of text, caption and number, so the drivers must emit
// all three exactly as these constants hold them.
const design::Message kLength{"板的跨度限制在0.5~30m范围内，请重新输入！", "板的长度输入", 16};
const design::Message kWidth{"板的跨度限制在0.5~30m范围内，请重新输入！", "板的宽度输入", 16};
const design::Message kAngle{"扇形板的圆心角限制在0~180度范围内，请重新输入！", "圆心角输入", 16};
const design::Message kThickness{"板的厚度限制在80~2000mm范围内，请重新输入！", "板的厚度输入", 16};
const design::Message kCover{"板的保护层厚度10~70mm范围内，请重新输入！", "板的保护层厚度输入", 16};
const design::Message kSteel{"钢筋强度限制在210~1000N/mm^2范围内，请重新输入！", "钢筋强度输入", 16};
const design::Message kLoad{"强度计算算时荷载设计值限制在0~1000N/m^2范围内，请重新输入！", "荷载设计值输入", 16};
const design::Message kLoadK{"裂缝验算时荷载标准值限制在0~1000N/m^2范围内，请重新输入！", "荷载标准值输入", 16};
// One message covers every list choice out of range and a bad width list; its number is 0, where
// each box message carries 16.
const design::Message kDataError{"数据有错,请检查!", "板的设计", 0};

// One row of the table: the shape, which text box to overwrite, the text typed into it, and the
// refusal expected.
struct Case {
  int shape;
  // A pointer to a string member of SlabInput, so one loop can write any box through in.*box.
  std::string SlabInput::*box;
  const char* text;
  const design::Message* refusal;  // nullptr: calculated
};

TEST(SlabBoxRules, DriversRefuseWhatTheWindowRefusesWithTheBoxesOwnMessage) {
  // The rows probe both ends of each range, for example span 0.5 and 30 accepted against 0.49 and
  // 30.01 refused, plus leading blanks, trailing letters, empty text and values that overflow.
  const Case cases[] = {
      {Shape_Rectangle, &SlabInput::slab_length, "0.5", nullptr},
      {Shape_Rectangle, &SlabInput::slab_length, "0.49", &kLength},
      {Shape_Rectangle, &SlabInput::slab_length, "30", nullptr},
      {Shape_Rectangle, &SlabInput::slab_length, "30.01", &kLength},
      {Shape_Rectangle, &SlabInput::slab_length, " 4.5", nullptr},
      {Shape_Rectangle, &SlabInput::slab_length, "12abc", &kLength},
      {Shape_Rectangle, &SlabInput::slab_length, "", &kLength},
      // Used to crash or print "Inf": a huge span, one read as infinity.
      {Shape_Rectangle, &SlabInput::slab_length, "1e306", &kLength},
      {Shape_Triangle, &SlabInput::slab_length, "1e999", &kLength},
      {Shape_Ellipse, &SlabInput::slab_width, "1e306", &kWidth},
      {Shape_Sector, &SlabInput::slab_length, "1e999", &kLength},
      {Shape_Rectangle, &SlabInput::slab_fy, "1e300", &kSteel},
      {Shape_Sector, &SlabInput::slab_fy, "1e300", &kSteel},
      {Shape_Triangle, &SlabInput::slab_width, "0", &kWidth},
      {Shape_Sector, &SlabInput::slab_width, "", nullptr},  // a sector has no width
      {Shape_Sector, &SlabInput::slab_angle, "0", &kAngle},
      {Shape_Sector, &SlabInput::slab_angle, "180", nullptr},
      {Shape_Sector, &SlabInput::slab_angle, "180.1", &kAngle},
      {Shape_Rectangle, &SlabInput::slab_angle, "abc", nullptr},  // only a sector reads it
      {Shape_Ellipse, &SlabInput::slab_h, "75", &kThickness},
      {Shape_Ellipse, &SlabInput::slab_h, "2000", nullptr},
      {Shape_Triangle, &SlabInput::slab_c, "10", nullptr},
      {Shape_Triangle, &SlabInput::slab_c, "70", nullptr},
      {Shape_Triangle, &SlabInput::slab_c, "9.9", &kCover},
      {Shape_Rectangle, &SlabInput::slab_fy, "200", &kSteel},
      {Shape_Rectangle, &SlabInput::slab_fy, "0", &kSteel},
      {Shape_Rectangle, &SlabInput::slab_qs, "1000", nullptr},
      {Shape_Rectangle, &SlabInput::slab_qs, "1000.5", &kLoad},
      {Shape_Rectangle, &SlabInput::slab_qs, "-1", &kLoad},
      {Shape_Ellipse, &SlabInput::slab_qk, "1e300", &kLoadK},
      {Shape_Ellipse, &SlabInput::slab_qk, "0", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "shape " << c.shape << " text '" << c.text << "'");
    // Each row starts from the sound input of its shape, so the overwritten box is the only thing
    // that differs from an input that calculates.
    SlabInput in = sound_slab(c.shape);
    in.*c.box = c.text;
    SlabState s;
    // 1234 marks the state, so the check at the end of the loop shows that a refused box stops the
    // run before anything is written.
    s.Slab_Lx = 1234;
    const SlabOutcome o = calculate_slab(in, s);
    // An accepted text must give a full calculation with a non-empty report.
    if (c.refusal == nullptr) {
      EXPECT_TRUE(o.calculated());
      EXPECT_FALSE(o.report.empty());
      continue;
    }
    // A refused box ends the run with BoxRefused, state 0, no report and exactly one message.
    EXPECT_EQ(o.end, SlabEnd::BoxRefused);
    EXPECT_EQ(o.state, 0);
    EXPECT_TRUE(o.report.empty());
    ASSERT_EQ(o.messages.size(), 1u);
    EXPECT_EQ(o.messages[0], *c.refusal);
    EXPECT_EQ(s.Slab_Lx, 1234);  // nothing computed
  }
}

// Each design pass validates only the inputs it reads, and the three runs below share one state.
TEST(SlabBoxRules, EachPassChecksOnlyTheLoadItReads) {
  SlabInput in = sound_slab(Shape_Rectangle);
  // With only the crack pass chosen, an unreadable design load in slab_qs is not checked.
  in.Qiang_lie = Design_Crack;
  in.slab_qs = "abc";
  SlabState s;
  EXPECT_TRUE(calculate_slab(in, s).calculated());
  // With only the strength pass chosen, slab_qk and slab_wmax are not read, so their bad texts
  // pass.
  in.Qiang_lie = Design_Strength;
  in.slab_qs = "10";
  in.slab_qk = "abc";
  in.slab_wmax = "";  // the width list too belongs to the crack pass
  EXPECT_TRUE(calculate_slab(in, s).calculated());
  // With both passes chosen, the empty width list is caught first, so the one message is
  // kDataError and not the slab_qk box message.
  in.Qiang_lie = Design_Both;
  const SlabOutcome o = calculate_slab(in, s);
  ASSERT_EQ(o.messages.size(), 1u);
  EXPECT_EQ(o.messages[0], kDataError);  // the width list, checked before the boxes
}

TEST(SlabBoxRules, ListsOutOfTheirRangeAreDataErrors) {
  // The helper builds the sound input for a shape and applies one change to it, so each entry
  // breaks a single choice or a single combination.
  auto with = [](int shape, auto change) {
    SlabInput in = sound_slab(shape);
    change(in);
    return in;
  };
  const SlabInput inputs[] = {
      with(Shape_Rectangle, [](SlabInput& in) { in.slab_fc = 10; }),
      with(Shape_Rectangle, [](SlabInput& in) { in.slab_fc = -1; }),
      with(Shape_Rectangle, [](SlabInput& in) { in.List_Left = 3; }),
      with(Shape_Rectangle, [](SlabInput& in) { in.Qiang_lie = 3; }),
      with(Shape_Rectangle, [](SlabInput& in) { in.Ren_Fang = 2; }),
      with(Shape_Rectangle, [](SlabInput& in) { in.slab_r = "1.5"; }),
      with(Shape_Rectangle, [](SlabInput& in) {
        // With all edges fixed and dan_su 1, a negative beta is refused as a data error.
        in.List_Left = in.List_up = in.List_Right = in.List_Down = Edge_Fixed;
        in.dan_su = 1;
        in.slab_beta = "-1";  // the plastic coefficients would divide by zero
      }),
      with(Shape_Triangle, [](SlabInput& in) { in.Triangle = 2; }),
      with(Shape_Sector, [](SlabInput& in) { in.Shan_Bian = -1; }),
      with(Shape_Ellipse, [](SlabInput& in) { in.slab_wmax = "0.5"; }),
      with(Shape_Ellipse, [](SlabInput& in) { in.Slab_Shape = 4; }),
  };
  // Bad list choices end in ChoiceRefused rather than BoxRefused, with the same empty report,
  // state 0 and single kDataError.
  for (std::size_t i = 0; i < std::size(inputs); ++i) {
    SCOPED_TRACE(i);
    SlabState s;
    const SlabOutcome o = calculate_slab(inputs[i], s);
    EXPECT_EQ(o.end, SlabEnd::ChoiceRefused);
    EXPECT_EQ(o.state, 0);
    EXPECT_TRUE(o.report.empty());
    ASSERT_EQ(o.messages.size(), 1u);
    EXPECT_EQ(o.messages[0], kDataError);
  }
}

TEST(SlabBoxRules, BehaviourOfTheBoxesOnEnter) {
  // The width and the steel strength leave a refused text as typed on Enter;
  // the other boxes put back the last accepted text.
  for (const design::BoxRule& r : slab_box_rules()) {
    // Only slab_width and slab_fy keep their refused text on Enter; every rule puts the text back
    // on leave and returns focus.
    const bool keeps = r.name == "slab_width" || r.name == "slab_fy";
    EXPECT_EQ(r.behaviour.put_back_on_enter, !keeps) << r.name;
    EXPECT_TRUE(r.behaviour.put_back_on_leave) << r.name;
    EXPECT_TRUE(r.behaviour.focus_back) << r.name;
  }
  // The message shown on Enter for slab_qk is checked by its exact text, character for character.
  EXPECT_STREQ(kSlabQkEnterMessage, "裂缝验算时荷载标准值限制在0~1000M/m^2范围内，请重新输入！");
}

}  // namespace
}  // namespace kov::slab
