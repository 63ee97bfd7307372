// What every slab driver returns: no result state of the engine's own, and a
// numeric failure in either pass of any shape leaves state 0, the data-error
// message and no report.
#include <gtest/gtest.h>

#include "slab/slab_rect_analysis.h"
#include "slab/slab_shapes.h"
#include "slab/slab_test_inputs.h"
#include "support/calculation_sweep.h"

namespace kov::slab {
namespace {

using test_inputs::sound_slab;

SlabOutcome run_driver(const SlabInput& in, SlabState& s) {
  switch (in.Slab_Shape) {
    case Shape_Triangle: return Triangle_Slab(in, s);
    case Shape_Sector: return Sector_Slab(in, s);
    case Shape_Ellipse: return Ellipse_Slab(in, s);
    default: return Rect_Slab(in, s);
  }
}

// The drivers without their check of the input against the window's rules.
SlabOutcome run_unchecked(const SlabInput& in, SlabState& s) {
  switch (in.Slab_Shape) {
    case Shape_Triangle: return run_triangle_slab(in, s);
    case Shape_Sector: return run_sector_slab(in, s);
    case Shape_Ellipse: return run_ellipse_slab(in, s);
    default: return run_rect_slab(in, s);
  }
}

TEST(SlabDrivers, SoundSlabOfEveryShapeIsCalculated) {
  for (int shape : {Shape_Rectangle, Shape_Triangle, Shape_Sector, Shape_Ellipse}) {
    SlabState s;
    const SlabOutcome o = run_driver(sound_slab(shape), s);
    EXPECT_EQ(o.end, SlabEnd::Calculated) << shape;
    EXPECT_EQ(o.state, 1) << shape;
    EXPECT_TRUE(o.messages.empty()) << shape;
    EXPECT_FALSE(o.report.empty()) << shape;
  }
}

TEST(SlabDrivers, NumericFailureInEitherPassLeavesNoCalculatedState) {
  // Strength pass: fy 0 divides the area by zero.  Crack pass (after a sound
  // strength pass): qk 1e300 overflows the single-precision moments.  Both
  // used to end with the results state still 1 and an empty report.  The
  // window's rules refuse both values, so the safety net behind them is
  // run without that check.
  struct Pass {
    const char* name;
    int kind;
    const char* fy;
    const char* qk;
  };
  const Pass passes[] = {{"strength", Design_Strength, "0", "8"}, {"crack", Design_Both, "210", "1e300"}};
  const design::Message data_error{"数据有错,请检查!", "板的设计", 0};
  for (int shape : {Shape_Rectangle, Shape_Triangle, Shape_Sector, Shape_Ellipse}) {
    for (const Pass& p : passes) {
      SCOPED_TRACE(testing::Message() << "shape " << shape << ", " << p.name);
      SlabInput in = sound_slab(shape);
      in.Qiang_lie = p.kind;
      in.slab_fy = p.fy;
      in.slab_qk = p.qk;
      SlabState s;
      const SlabOutcome o = run_unchecked(in, s);
      EXPECT_EQ(o.end, SlabEnd::NumericFailure);
      EXPECT_EQ(o.state, 0);
      EXPECT_FALSE(o.calculated());
      EXPECT_TRUE(o.report.empty());
      ASSERT_EQ(o.messages.size(), 1u);
      EXPECT_EQ(o.messages[0], data_error);
    }
  }
}

}  // namespace
}  // namespace kov::slab

namespace kov::slab {
namespace {

TEST(SlabDrivers, SafetyNetBehindTheCheckSurvivesHugeAndInfiniteTexts) {
  // Values no window lets through, run without the check: the drivers must
  // neither crash nor print a value that is not finite.
  for (int shape : {Shape_Rectangle, Shape_Triangle, Shape_Sector, Shape_Ellipse}) {
    for (const char* text : {"1e306", "1e999", "-1e999", "1e-300", "1e300"}) {
      for (std::string SlabInput::*box : {&SlabInput::slab_length, &SlabInput::slab_width,
                                          &SlabInput::slab_angle, &SlabInput::slab_h, &SlabInput::slab_c,
                                          &SlabInput::slab_fy, &SlabInput::slab_qs, &SlabInput::slab_qk}) {
        SCOPED_TRACE(testing::Message() << "shape " << shape << " text " << text);
        SlabInput in = sound_slab(shape);
        in.*box = text;
        SlabState s;
        const SlabOutcome o = run_unchecked(in, s);
        EXPECT_EQ(o.calculated(), !o.report.empty());
        EXPECT_TRUE(kov::test::report_flaws(o.report).empty()) << o.report;
      }
    }
  }
}

}  // namespace
}  // namespace kov::slab
