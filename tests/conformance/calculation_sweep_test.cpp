// The calculation sweep over every designer's entry point (see
// support/calculation_sweep.h for what it draws and checks, and how to run
// it longer).  Each designer below is one small descriptor.
#include <gtest/gtest.h>

#include <memory>

#include "beam/beam_box_rules.h"
#include "beam/beam_calculation.h"
#include "beam/beam_input.h"
#include "slab/slab_box_rules.h"
#include "slab/slab_calculation.h"
#include "support/calculation_sweep.h"

namespace kov::test {
namespace {

// ---- Beam section designer -------------------------------------------------

SweepDesigner beam_designer() {
  using beam::BeamInput;
  using beam::BeamShape;
  using beam::beam_rule;
  auto flanged = [](const BeamInput& in) {
    return in.shape == BeamShape::TSection || in.shape == BeamShape::ISection;
  };
  auto i_section = [](const BeamInput& in) { return in.shape == BeamShape::ISection; };
  auto not_circle = [](const BeamInput& in) { return in.shape != BeamShape::Circle; };
  auto strength = [](const BeamInput& in) { return in.check != beam::BeamCheck::CrackWidth; };
  auto crack = [](const BeamInput& in) { return in.check != beam::BeamCheck::Strength; };
  auto i16 = [](int v) { return static_cast<std::int16_t>(v); };

  SweepDescriptor<BeamInput> d;
  d.name = "beam";
  d.valid_input = [] { return BeamInput{}; };
  d.list_refusal = design::Message{"数据有错,请检查!", "梁截面设计", design::kPlainMessage};
  d.calculate = [](const BeamInput& in) -> design::Outcome { return beam::calculate_beam(in); };
  d.fields = {
      text_box<BeamInput>(beam_rule("Beam_b"), [](BeamInput& in, const std::string& t) { in.b[0] = t; }, {}, "b"),
      text_box<BeamInput>(beam_rule("Beam_b"), [](BeamInput& in, const std::string& t) { in.b[1] = t; }, flanged,
                          "bf"),
      text_box<BeamInput>(beam_rule("Beam_b"), [](BeamInput& in, const std::string& t) { in.b[2] = t; },
                          i_section, "bf1"),
      text_box<BeamInput>(beam_rule("Beam_h"), [](BeamInput& in, const std::string& t) { in.h[0] = t; },
                          not_circle, "h"),
      text_box<BeamInput>(beam_rule("Beam_h"), [](BeamInput& in, const std::string& t) { in.h[1] = t; }, flanged,
                          "hf"),
      text_box<BeamInput>(beam_rule("Beam_h"), [](BeamInput& in, const std::string& t) { in.h[2] = t; },
                          i_section, "hf1"),
      text_box<BeamInput>(beam_rule("Beam_As1"), [](BeamInput& in, const std::string& t) { in.As1 = t; },
                          strength),
      number_box<BeamInput>(beam_rule("Beam_Ms"), [](BeamInput& in, double v) { in.M = v; }, strength),
      number_box<BeamInput>(beam_rule("Beam_Mk"), [](BeamInput& in, double v) { in.Mk = v; }, crack),
      number_box<BeamInput>(beam_rule("Beam_V"), [](BeamInput& in, double v) { in.V = v; }, strength),
      number_box<BeamInput>(beam_rule("Beam_T"), [](BeamInput& in, double v) { in.T = v; }, strength),
      number_box<BeamInput>(beam_rule("Beam_C"), [](BeamInput& in, double v) { in.cover = v; }),
      list_position<BeamInput>("shape", 4, [=](BeamInput& in, int p) { in.shape = static_cast<BeamShape>(i16(p)); }),
      list_position<BeamInput>("check", 3,
                               [=](BeamInput& in, int p) { in.check = static_cast<beam::BeamCheck>(i16(p)); }),
      list_position<BeamInput>("fc", 10, [=](BeamInput& in, int p) { in.fc_position = i16(p); }),
      // A new steel grade refills the bar list and chooses its default, as
      // the window does.
      list_position<BeamInput>("fy", 3,
                               [=](BeamInput& in, int p) {
                                 in.fy_position = i16(p);
                                 in.steel_d_position = beam::steel_d_default_position(i16(p));
                               }),
      list_position<BeamInput>("fyv", 2, [=](BeamInput& in, int p) { in.fyv_position = i16(p); }),
      list_position<BeamInput>("s", 6, [=](BeamInput& in, int p) { in.s_position = i16(p); }),
      list_position<BeamInput>("seismic", 5, [=](BeamInput& in, int p) { in.seismic_grade = i16(p); }),
      list_position<BeamInput>("wmax", 4, [=](BeamInput& in, int p) { in.wmax_position = i16(p); }),
      list_position<BeamInput>("civil_defence", 2, [](BeamInput& in, int p) { in.civil_defence = p == 1; }, {},
                               false),
  };
  auto steel_d = list_position<BeamInput>("steel_d", 10, [=](BeamInput& in, int p) { in.steel_d_position = i16(p); });
  steel_d.positions_of = [](const BeamInput& in) {
    return static_cast<int>(beam::steel_d_items(in.fy_position).size());
  };
  d.fields.push_back(std::move(steel_d));
  return sweep_designer(std::move(d));
}

// ---- Slab designer, one descriptor per shape --------------------------------

slab::SlabInput sound_slab(int shape) {
  slab::SlabInput in;
  in.slab_code = "B1";
  in.Slab_Shape = shape;
  in.slab_fc = 1;
  in.slab_fy = "210";
  in.slab_length = "4.0";
  in.slab_width = "3.0";
  in.slab_angle = "60";
  in.slab_h = "100";
  in.slab_c = "15";
  in.Qiang_lie = slab::Design_Both;
  in.slab_r = "1.0";
  in.slab_beta = "1.9";
  in.slab_qs = "10";
  in.slab_qk = "8";
  in.slab_wmax = "0.2";
  return in;
}

SweepDesigner slab_designer(int shape, const char* name) {
  using slab::SlabInput;
  using slab::slab_rule;
  auto is = [shape](int s) { return [shape, s](const SlabInput&) { return shape == s; }; };
  auto strength = [](const SlabInput& in) { return slab::runs_strength(in); };
  auto crack = [](const SlabInput& in) { return slab::runs_crack(in); };
  auto plastic = [shape](const SlabInput& in) {
    return shape == slab::Shape_Rectangle && in.dan_su == 1 && slab::runs_strength(in);
  };
  auto text = [](std::string SlabInput::*m) {
    return [m](SlabInput& in, const std::string& t) { in.*m = t; };
  };
  auto position = [](int SlabInput::*m) { return [m](SlabInput& in, int p) { in.*m = p; }; };

  SweepDescriptor<SlabInput> d;
  d.name = name;
  d.valid_input = [shape] { return sound_slab(shape); };
  d.list_refusal = design::Message{"数据有错,请检查!", "板的设计", design::kPlainMessage};
  // The engine's values outlive a calculation, as in the designer.
  auto state = std::make_shared<slab::SlabState>();
  d.calculate = [state](const SlabInput& in) -> design::Outcome { return slab::calculate_slab(in, *state); };
  d.fields = {
      text_box<SlabInput>(slab_rule("slab_length"), text(&SlabInput::slab_length)),
      text_box<SlabInput>(slab_rule("slab_width"), text(&SlabInput::slab_width),
                          [shape](const SlabInput&) { return shape != slab::Shape_Sector; }),
      text_box<SlabInput>(slab_rule("slab_angle"), text(&SlabInput::slab_angle), is(slab::Shape_Sector)),
      text_box<SlabInput>(slab_rule("slab_h"), text(&SlabInput::slab_h)),
      text_box<SlabInput>(slab_rule("slab_c"), text(&SlabInput::slab_c)),
      text_box<SlabInput>(slab_rule("slab_fy"), text(&SlabInput::slab_fy)),
      text_box<SlabInput>(slab_rule("slab_qs"), text(&SlabInput::slab_qs), strength),
      text_box<SlabInput>(slab_rule("slab_qk"), text(&SlabInput::slab_qk), crack),
      list_text<SlabInput>("slab_r", {"1.0", "1.1", "1.2", "1.3"}, text(&SlabInput::slab_r)),
      list_text<SlabInput>("slab_wmax", {"0.1", "0.2", "0.3", "0.4"}, text(&SlabInput::slab_wmax), crack),
      list_text<SlabInput>("slab_beta", {"1.0", "1.2", "1.4", "1.6", "1.8", "1.9", "2.0", "2.5"},
                           text(&SlabInput::slab_beta), plastic),
      list_position<SlabInput>("slab_fc", 10, position(&SlabInput::slab_fc)),
      list_position<SlabInput>("Qiang_lie", 3, position(&SlabInput::Qiang_lie)),
      list_position<SlabInput>("Ren_Fang", 2, position(&SlabInput::Ren_Fang)),
      list_position<SlabInput>("dan_su", 2, position(&SlabInput::dan_su), is(slab::Shape_Rectangle)),
      list_position<SlabInput>("List_Left", 3, position(&SlabInput::List_Left), is(slab::Shape_Rectangle)),
      list_position<SlabInput>("List_up", 3, position(&SlabInput::List_up), is(slab::Shape_Rectangle)),
      list_position<SlabInput>("List_Right", 3, position(&SlabInput::List_Right), is(slab::Shape_Rectangle)),
      list_position<SlabInput>("List_Down", 3, position(&SlabInput::List_Down), is(slab::Shape_Rectangle)),
      list_position<SlabInput>("Triangle", 2, position(&SlabInput::Triangle), is(slab::Shape_Triangle)),
      list_position<SlabInput>("Shan_Bian", 2, position(&SlabInput::Shan_Bian), is(slab::Shape_Sector)),
  };
  return sweep_designer(std::move(d));
}

class CalculationSweep : public testing::TestWithParam<SweepDesigner> {};

TEST_P(CalculationSweep, EveryInputIsRefusedWithItsMessageOrCalculatedWithASoundReport) {
  const SweepDesigner& designer = GetParam();
  const std::uint64_t seed = sweep_seed();
  const SweepResult r = designer.run(seed, sweep_iterations());
  for (const std::string& fault : r.faults) ADD_FAILURE() << fault;
  // The sweep must exercise both paths to mean anything.
  EXPECT_GT(r.calculated, 0) << designer.name;
  EXPECT_GT(r.refused, 0) << designer.name;
  RecordProperty("runs", r.runs);
  RecordProperty("calculated", r.calculated);
  RecordProperty("refused", r.refused);
  std::cout << designer.name << ": seed " << seed << ", " << r.runs << " runs, " << r.calculated
            << " calculated, " << r.refused << " refused\n";
}

INSTANTIATE_TEST_SUITE_P(Designers, CalculationSweep,
                         testing::Values(beam_designer(), slab_designer(slab::Shape_Rectangle, "slab_rectangle"),
                                         slab_designer(slab::Shape_Triangle, "slab_triangle"),
                                         slab_designer(slab::Shape_Sector, "slab_sector"),
                                         slab_designer(slab::Shape_Ellipse, "slab_ellipse")),
                         [](const testing::TestParamInfo<SweepDesigner>& p) { return p.param.name; });

TEST(ReportFlaws, FindsNonFiniteWordsAndNegativeZerosOnly) {
  EXPECT_TRUE(report_flaws("  As= 1164 mm^2\r\n 钢筋应力 Qs=058N/mm^2 info -0.5 x=-12 -------梁\r\n").empty());
  EXPECT_EQ(report_flaws("As=Inf mm^2").size(), 1u);
  EXPECT_EQ(report_flaws("弯矩NaN").size(), 1u);
  EXPECT_EQ(report_flaws("x=-inf").size(), 1u);
  EXPECT_EQ(report_flaws("Infinity").size(), 1u);
  EXPECT_EQ(report_flaws("M=-0.00kN").size(), 1u);
  EXPECT_EQ(report_flaws("M= -0 ").size(), 1u);
  EXPECT_TRUE(report_flaws("1e-05 ---0 abc-").empty());
}

}  // namespace
}  // namespace kov::test
