// Label groups kept between redraws: a kept group draws the same lines and
// circles, in the same order, as the labels drawn afresh; a changed input,
// or a group that draws more than labels, is drawn afresh.
#include "continuous_beam/beam_sheet_labels.h"

#include <gtest/gtest.h>

#include <limits>

#include "beam_fixture.h"
#include "beam_results_fixture.h"
#include "continuous_beam/beam_diagram_sheet.h"
#include "continuous_beam/beam_sheet_pen.h"
#include "continuous_beam/beam_view_fit.h"

namespace kov::continuous_beam {
namespace {

using Call = RecordingSurface::Call;

// The lines and circles of a drawing, in order.
std::vector<Call> strokes(const RecordingSurface& s) {
  std::vector<Call> out;
  for (const Call& c : s.calls()) {
    if (c.op == "line" || c.op == "circle") out.push_back(c);
  }
  return out;
}

void expect_same_strokes(const RecordingSurface& a, const RecordingSurface& b) {
  const std::vector<Call> x = strokes(a), y = strokes(b);
  ASSERT_EQ(x.size(), y.size());
  for (std::size_t k = 0; k < x.size(); ++k) {
    ASSERT_EQ(x[k].op, y[k].op) << k;
    ASSERT_EQ(x[k].args, y[k].args) << k;
    ASSERT_EQ(x[k].colour, y[k].colour) << k;
    ASSERT_EQ(x[k].pen_width, y[k].pen_width) << k;
    ASSERT_EQ(x[k].dotted, y[k].dotted) << k;
  }
}

// Two spans (one arched) with loads and every result group, as the result
// sheet.
struct Sheet {
  ContinuousBeamModel m = test::beam({8, 6});
  BeamResults r = test::patterned_results(2);
  Sheet() {
    m.global.civil_defence = true;
    m.global.Check2 = true;
    m.span(2).Arc_f = 1.2f;
    test::load(m, LoadFamily::Dead, 1, {2, 0, 0, 10.5f, 10.5f, 0});
    test::load(m, LoadFamily::Live, 2, {1, 0.5f, 0, 25, -2.5f, 0});
    test::load(m, LoadFamily::Ren, 1, {2, 0, 0, -5, -5, 1});
    m.Fig_Mode = "All_Figles";
    const BeamExtents e = XYmin_XYmax(m);
    m.Beam_Xmin = e.Xmin;
    m.Beam_Xmax = e.Xmax;
    m.Beam_Ymin = e.Ymin;
    m.Beam_Ymax = e.Ymax;
  }
  RecordingSurface draw(SheetLabelCache* labels) const {
    RecordingSurface s;
    draw_sheet(m, &r, window_profile(), s, labels);
    return s;
  }
};

TEST(SheetLabelCache, AKeptGroupDrawsTheSameStrokes) {
  Sheet sheet;
  SheetLabelCache labels;
  const RecordingSurface fresh = sheet.draw(nullptr);
  expect_same_strokes(sheet.draw(&labels), fresh);  // made and kept
  EXPECT_GT(labels.groups(), 0u);
  EXPECT_EQ(labels.replayed(), 0u);
  expect_same_strokes(sheet.draw(&labels), fresh);  // drawn from the kept strokes
  EXPECT_EQ(labels.replayed(), labels.groups());

  // A new load value on span 2: its group alone is made afresh.
  sheet.m.loads(LoadFamily::Live, 2).load[0].P2 = -2.75f;
  expect_same_strokes(sheet.draw(&labels), sheet.draw(nullptr));
  EXPECT_EQ(labels.replayed(), labels.groups() - 1);

  // -0 is another input than 0 (its bits differ), though it reads alike.
  sheet.m.loads(LoadFamily::Dead, 1).load[0].a = -0.0f;
  sheet.draw(&labels);
  EXPECT_EQ(labels.replayed(), labels.groups() - 1);

  // The load figure alone: the groups of the result figures are forgotten.
  sheet.m.Fig_Mode = "Load";
  expect_same_strokes(sheet.draw(&labels), sheet.draw(nullptr));
  EXPECT_EQ(labels.groups(), 2u);
  EXPECT_EQ(labels.replayed(), 2u);
}

TEST(SheetLabelCache, AGroupThatDrawsMoreThanLabelsIsNotKept) {
  const ContinuousBeamModel m = test::beam({8});
  const SheetProfile p = window_profile();
  SheetLabelCache labels;
  const auto draw = [&](auto&& write) {
    RecordingSurface s;
    labels.start_redraw();
    SheetPen pen(s, p, m, &labels);
    pen.labels(pen.label_key(LabelGroup::LoadLines), write);
    labels.finish_redraw();
    return s;
  };
  const auto with_box = [](SheetPen& pen) {
    pen.label({0, 0}, 0, "12.5");
    pen.box(1, {0, 0}, {100, 100});
  };
  const auto off_single = [](SheetPen& pen) {
    pen.label({0, 0}, 0, "7");
    pen.surface().line(0.1, 0, 1, 1);  // 0.1 is not held exactly in single precision
  };
  for (const auto& write : {std::function<void(SheetPen&)>(with_box), std::function<void(SheetPen&)>(off_single)}) {
    const RecordingSurface first = draw(write);
    const RecordingSurface second = draw(write);
    EXPECT_EQ(labels.replayed(), 0u);  // drawn afresh each time
    expect_same_strokes(first, second);
    EXPECT_EQ(second.calls_of("box").size(), first.calls_of("box").size());
  }
}

}  // namespace
}  // namespace kov::continuous_beam

namespace kov::continuous_beam {
namespace {

// A run of lines is recorded whole and drawn again as the same lines; a run
// with a coordinate that is not a number leaves the recording incomplete,
// as a single such line does.
TEST(StrokeRecorder, ARunOfLinesIsKeptAsItsLines) {
  const float ends[] = {0, 0, 1.5f, 2, 1.5f, 2, -3, 4.25f};
  RecordingSurface drawn;
  StrokeRecorder recorder(drawn);
  recorder.lines(ends, 2);
  recorder.line(-3, 4.25f, 7, 7);
  ASSERT_TRUE(recorder.complete());
  RecordingSurface again;
  recorder.take().replay(again);
  expect_same_strokes(drawn, again);
  ASSERT_EQ(again.calls_of("line").size(), 3u);
  EXPECT_EQ(again.calls_of("line")[1].args, (std::vector<double>{1.5, 2, -3, 4.25}));

  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float bad[] = {0, 0, 1, 1, nan, 0, 2, 2};
  RecordingSurface target;
  StrokeRecorder incomplete(target);
  incomplete.lines(bad, 2);
  EXPECT_FALSE(incomplete.complete());
  EXPECT_EQ(target.calls_of("line").size(), 2u);  // drawn all the same
}

}  // namespace
}  // namespace kov::continuous_beam
