// The slab designer window: its opening values and Calculate gathering
// every control into the slab description.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "slab/slab_calculation.h"
#include "slab/slab_form.h"
#include "support/ui_test_context.h"
#include "ui/suggestion_edit.h"

namespace kov::slab {
namespace {

TEST(SlabForm, OpensOnAFixedRectangleAndCalculatesTheGatheredInput) {
  test::UiTestContext ctx;
  ctx.app.shared().Cal_State = 2;  // left from an earlier visit
  slab_form form(ctx.app);
  EXPECT_EQ(ctx.app.shared().Cal_State, 0);
  EXPECT_EQ(form.Bound_Code(), 80);
  EXPECT_EQ(form.slab_code()->text(), QStringLiteral("1Bx"));
  EXPECT_FALSE(form.slab_qk()->isEnabled());
  EXPECT_FALSE(form.slab_beta()->isEnabled());
  for (const auto& m : form.Pic()->figures().markers) EXPECT_FALSE(m.visible);

  // The defaults written out by hand as the engine's input.
  SlabInput in;
  in.slab_code = "1Bx";
  in.Slab_Shape = Shape_Rectangle;
  in.slab_fc = 1;
  in.slab_fy = "210";
  in.slab_length = "3.0";
  in.slab_width = "3.0";
  in.slab_angle = "45";
  in.slab_h = "100";
  in.slab_c = "15";
  in.Qiang_lie = Design_Strength;
  in.slab_r = "1.0";
  in.slab_beta = "1.9";
  in.List_Left = in.List_up = in.List_Right = in.List_Down = Edge_Fixed;
  in.slab_qs = "10";
  in.slab_qk = "8";
  in.slab_wmax = "0.2";
  SlabState s;
  const SlabOutcome expected = calculate_slab(in, s);
  ASSERT_TRUE(expected.calculated());
  form.shell().calculate();
  EXPECT_EQ(ctx.app.shared().Cal_State, 1);
  EXPECT_EQ(ctx.app.shared().slab.Slab_Result, expected.report);

  // Code 38 (1,1,0,2) is refused and leaves no results.
  form.set_list_position(form.List_Left(), 1);
  form.set_list_position(form.List_up(), 1);
  form.set_list_position(form.List_Right(), 0);
  EXPECT_EQ(form.Bound_Code(), 38);
  ctx.prompts.answer_message(ui::Answer::Ok);  // "对不起，此程序无法计算此板！"
  form.shell().calculate();
  EXPECT_EQ(ctx.app.shared().Cal_State, 0);
}

}  // namespace
}  // namespace kov::slab
