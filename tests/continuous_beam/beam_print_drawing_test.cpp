// The sheet in the print preview and on paper: the window's drawing, call
// for call, with black ink, no clear on the printer and one label moved; the
// model, its widths, coefficients and pick tolerance untouched.
#include "continuous_beam/beam_print_drawing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beam_fixture.h"
#include "beam_results_fixture.h"
#include "continuous_beam/beam_diagram_sheet.h"
#include "continuous_beam/beam_window_drawing.h"
#include "drawing_fixture.h"

namespace kov::continuous_beam {
namespace {

using Call = RecordingSurface::Call;

const Rgb kBlack{0, 0, 0};

// Level 6 m, two vertical 3 m spans and an arched span with a crown hinge;
// a support width and a redistribution coefficient at every joint, loads in
// all three families, every result group on.
ContinuousBeamModel sample_beam() {
  ContinuousBeamModel m = test::beam({6, 0, 0, 8});
  m.global.civil_defence = true;
  m.global.Check2 = true;
  m.span(2).Ly = 3;
  m.span(3).Ly = 3;
  m.span(4).Arc_f = 1.5f;
  m.span(4).Arc_Hinge = 1;
  for (int j = 1; j <= 5; ++j) {
    m.joint(j).Support_Width = 400;
    m.joint(j).TF_Coef = 0.85f;
  }
  m.joint(2).Hinge = 1;
  m.joint(5).Support_Type = kFixed;
  test::load(m, LoadFamily::Dead, 1, Beam_Load{2, 0, 0, 12.5f, 0, 0});
  test::load(m, LoadFamily::Live, 4, Beam_Load{1, 0.5f, 0, 30, 0, 0});
  test::load(m, LoadFamily::Ren, 2, Beam_Load{6, 0.25f, 0.5f, 5, 7, 1});
  return m;
}

RecordingSurface target() {
  RecordingSurface s;
  s.set_outer_height_twips(7200);
  s.set_scale(-6000, 9000, 60000, -40000);
  return s;
}

bool is_fill(const Call& c) { return c.op == "fill" || c.op == "fill_circle" || c.op == "fill_ellipse"; }

// The upright width label beside the pinned joint 3, at (6000, 6000): "400"
// is 3 x 300 x 0.7 = 630 long; the window centres it on the joint, paper
// ends it there, 315 lower.
constexpr double kSideLabelDrop = 315;

// Compares a print recording with the window's.  Returns the number of
// lines that stand kSideLabelDrop lower than the window's (the side label).
int compare(const std::vector<Call>& window, const std::vector<Call>& print) {
  EXPECT_EQ(window.size(), print.size());
  int dropped = 0;
  for (std::size_t i = 0; i < std::min(window.size(), print.size()); ++i) {
    const Call& w = window[i];
    const Call& p = print[i];
    SCOPED_TRACE(testing::Message() << "call " << i << " " << w.op);
    EXPECT_EQ(p.op, w.op);
    if (p.op != w.op) return -1;
    EXPECT_EQ(p.text, w.text);
    EXPECT_EQ(p.pen_width, w.pen_width);
    EXPECT_EQ(p.dotted, w.dotted);
    EXPECT_EQ(p.colour, kBlack);
    if (w.op == "colour") {
      EXPECT_EQ(p.args, (std::vector<double>{0, 0, 0}));
    } else if (is_fill(w)) {
      EXPECT_EQ(p.args.size(), w.args.size());
      EXPECT_EQ(std::vector<double>(p.args.begin(), p.args.end() - 3),
                std::vector<double>(w.args.begin(), w.args.end() - 3));
      EXPECT_EQ(std::vector<double>(p.args.end() - 3, p.args.end()), (std::vector<double>{0, 0, 0}));
    } else if (w.op == "line" && p.args != w.args) {
      ++dropped;
      EXPECT_EQ(p.args[0], w.args[0]);
      EXPECT_NEAR(p.args[1], w.args[1] - kSideLabelDrop, 1e-3);
      EXPECT_EQ(p.args[2], w.args[2]);
      EXPECT_NEAR(p.args[3], w.args[3] - kSideLabelDrop, 1e-3);
    } else {
      EXPECT_EQ(p.args, w.args);
    }
  }
  return dropped;
}

TEST(BeamPrintDrawing, PreviewAndPrinterDrawTheWindowsSheetInBlack) {
  const BeamResults r = test::patterned_results(4);
  // Strokes of the side label "400".
  RecordingSurface alone;
  Draw_Stroke_Text(alone, 0, 0, 0, 300, 0.7f, "400", kStrokeWindow);
  const auto label_strokes = static_cast<int>(alone.calls_of("line").size());

  for (const char* mode : {"structure", "Load", "All_Figles"}) {
    SCOPED_TRACE(mode);
    ContinuousBeamModel m = sample_beam();
    m.Fig_Mode = mode;
    RecordingSurface fit;
    fit.set_outer_height_twips(7200);
    ASSERT_TRUE(draw_all(m, &r, fit, 9600, 7200));  // the view fitting: the beam's extents
    RecordingSurface window = target();
    Draw_Figle(m, &r, window);
    const std::array<Jiont_Data, kMaxJoints> joints = m.joints;
    const float pick = m.Pick_Tol;
    // The window zeroed the widths next to the arch, the turns and the
    // level-to-vertical joint, kept the one between the vertical spans, and
    // reset the coefficients of the pinned end and the hinge.
    EXPECT_EQ(m.joint(3).Support_Width, 400);
    EXPECT_EQ(m.joint(2).Support_Width, 0);
    EXPECT_EQ(m.joint(1).TF_Coef, 1.0f);

    // The two print targets are set up like the window (same scale and
    // height), so their calls compare one to one.
    RecordingSurface preview = target();
    Beam_Print_Draw_pic(m, r, preview);
    RecordingSurface printer = target();
    Beam_Print_All(m, r, printer);

    // Each recording starts with the target's scale.
    std::vector<Call> w = window.calls();
    ASSERT_GE(w.size(), 3u);
    w.erase(w.begin());
    ASSERT_EQ(w.front().op, "clear");
    std::vector<Call> p = preview.calls();
    p.erase(p.begin());
    std::vector<Call> q = printer.calls();
    q.erase(q.begin());
    const int preview_dropped = compare(w, p);
    w.erase(w.begin());  // no clear on paper
    const int printer_dropped = compare(w, q);
    // The joints, and so the side label, are drawn in the structure and the
    // load figure.
    const int side_labels = std::string(mode) == "All_Figles" ? 2 : 1;
    EXPECT_EQ(preview_dropped, side_labels * label_strokes);
    EXPECT_EQ(printer_dropped, side_labels * label_strokes);
    // Device 3 and 2 draw black strokes; titles are black.
    for (const Call& t : preview.calls_of("text")) EXPECT_EQ(t.colour, kBlack);

    EXPECT_EQ(m.joints, joints);
    EXPECT_EQ(m.Pick_Tol, pick);
  }
}

// A printer that fails while drawing: the drawing stops soon after and the
// failure reaches the caller; the model and results are read only anyway.
class FailingSurface : public RecordingSurface {
 public:
  explicit FailingSurface(std::size_t after) : after_(after) {}
  bool failed() const override { return calls().size() >= after_; }

 private:
  std::size_t after_;
};

TEST(BeamPrintDrawing, APrinterThatFailsStopsTheDrawing) {
  const BeamResults r = test::patterned_results(4);
  ContinuousBeamModel m = sample_beam();
  m.Fig_Mode = "All_Figles";
  RecordingSurface whole = target();
  Beam_Print_All(m, r, whole);
  for (const std::size_t after : {std::size_t{1}, whole.calls().size() / 2, whole.calls().size()}) {
    SCOPED_TRACE(after);
    FailingSurface s(after);
    s.set_outer_height_twips(7200);
    s.set_scale(-6000, 9000, 60000, -40000);
    EXPECT_THROW(Beam_Print_All(m, r, s), SheetTargetFailed);
    // Stopped within one span of one figure (a few hundred calls).
    EXPECT_LT(s.calls().size(), after + 1000);
  }
}

}  // namespace
}  // namespace kov::continuous_beam
