// The diagram sheet: which frames and titles each mode and each choice of
// result groups gives, where they stand, and the title sizes.
#include "continuous_beam/beam_diagram_sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing_fixture.h"

namespace kov::continuous_beam {
namespace {

using test::near;

const std::vector<std::string> kStructureTitles = {"连续梁结构简图", "fc= C30, fy= 310MPa",
                                                   "fyv=210N/mm^2, 箍筋间距=150mm"};
const std::vector<std::string> kLoadTitles = {
    "连续梁荷载简图(单位：kN/m,kN,kN*m)", "荷载数据(i)(j)(k)a,b,p1,p2意义：(i)荷载顺序号,(j)荷载代码，",
    "(k)坐标系:整体为0,局部为1,a,b为长度参数,p1,p2荷载大小参数。"};
const std::vector<std::string> kPlain = {"弯矩设计值包络图（无人防）：kN*m", "剪力设计值包络图（无人防）：kN",
                                         "轴力设计值包络图（无人防）：kN", "配筋图（无人防）：cm*cm"};
const std::vector<std::string> kCivil = {"弯矩设计值包络图（有人防）：kN*m", "剪力设计值包络图（有人防）：kN",
                                         "轴力设计值包络图（有人防）：kN", "配筋图（有人防）：cm*cm"};
const std::vector<std::string> kCrack = {"弯矩标准值包络图（无人防）：kN*m", "剪力标准值包络图（无人防）：kN",
                                         "轴力标准值包络图（无人防）：kN", "配筋图（裂缝验算）：cm*cm"};

// Default beam (two 8 m spans, extents 0..16000 x 0), Fig_Scale 1: frames
// 24000 x 9000, the load column at 16000 + 8000 + 2000 = 26000, result rows
// 0 + 8000 + 3000 = 11000 apart.
struct SheetCase {
  const char* mode;
  bool check1, option4, check2;
  std::vector<std::pair<float, float>> origins;
  std::vector<std::vector<std::string>> groups;  // result groups in order
  bool structure, load;
};

std::vector<std::string> result_titles(const std::vector<std::vector<std::string>>& groups) {
  std::vector<std::string> out;
  for (const auto& g : groups) out.insert(out.end(), g.begin(), g.end());
  return out;
}

TEST(BeamDiagramSheet, FramesAndTitlesByModeAndGroups) {
  const float c = 26000, r = 11000;
  const std::vector<std::pair<float, float>> rows2 = {{0, 0}, {c, 0}, {0, -r}, {c, -r}, {0, -2 * r}, {c, -2 * r}};
  std::vector<std::pair<float, float>> rows3 = rows2;
  for (int k = 3; k <= 6; ++k) {
    rows3.push_back({0, -k * r});
    rows3.push_back({c, -k * r});
  }
  const SheetCase cases[] = {
      {"structure", true, true, true, {{0, 0}}, {}, true, false},
      {"Load", true, false, true, {{c, 0}}, {}, false, true},
      {"All_Figles", true, false, false, rows2, {kPlain}, true, true},
      {"All_Figles", true, true, true, rows3, {kPlain, kCivil, kCrack}, true, true},
      {"All_Figles", false, true, true, rows2, {kCrack}, true, true},
      {"All_Figles", true, true, false, {rows3.begin(), rows3.begin() + 10}, {kPlain, kCivil}, true, true},
      {"All_Figles", false, false, false, {{0, 0}, {c, 0}}, {}, true, true},
      // Another letter case of the load mode: the load figure, then the rows.
      {"load", true, false, false, {{c, 0}, {0, -r}, {c, -r}, {0, -2 * r}, {c, -2 * r}}, {kPlain}, false, true},
  };
  for (const SheetCase& k : cases) {
    SCOPED_TRACE(testing::Message() << k.mode << k.check1 << k.option4 << k.check2);
    ContinuousBeamModel m;
    m.Fig_Mode = k.mode;
    m.global.Check1 = k.check1;
    m.global.civil_defence = k.option4;
    m.global.Check2 = k.check2;
    RecordingSurface s;
    s.set_outer_height_twips(7200);
    s.set_scale(-5000, 5000, 30000, -11000);
    draw_sheet(m, window_profile(), s);

    const auto boxes = s.calls_of("box");
    ASSERT_EQ(boxes.size(), k.origins.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      const auto [x0, y0] = k.origins[i];
      EXPECT_EQ(boxes[i].args, (std::vector<double>{x0 - 4000, y0 + 4000, x0 + 20000, y0 - 5000}));
      EXPECT_EQ(boxes[i].colour, (Rgb{255, 0, 0}));
      EXPECT_EQ(boxes[i].pen_width, 1);
    }
    std::vector<std::string> titles;
    if (k.structure) titles.insert(titles.end(), kStructureTitles.begin(), kStructureTitles.end());
    if (k.load) titles.insert(titles.end(), kLoadTitles.begin(), kLoadTitles.end());
    const auto results = result_titles(k.groups);
    titles.insert(titles.end(), results.begin(), results.end());
    EXPECT_EQ(s.texts(), titles);
    for (const auto& t : s.calls_of("text")) EXPECT_EQ(t.colour, (Rgb{255, 255, 255}));
    EXPECT_EQ(s.calls().front().op, "scale");
    EXPECT_EQ(s.calls()[1].op, "clear");
  }
}

TEST(BeamDiagramSheet, TitleBlockPlacementAndSizes) {
  ContinuousBeamModel m;
  m.Fig_Mode = "All_Figles";
  m.global.Check2 = false;
  RecordingSurface s;
  s.set_world_units_per_point(100);  // texts 0.6 x size x 100 per character
  s.set_outer_height_twips(7200);
  s.set_scale(-5000, 5000, 30000, -11000);
  draw_sheet(m, window_profile(), s);
  // S1 = |7200 x 300 / (-11000 x 20)| x 1.5 = 14.727 points; S2 = S1 / 1.5.
  const double s1 = 7200.0 * 300 / (11000 * 20) * 1.5;
  const auto fonts = s.calls_of("font");
  ASSERT_GE(fonts.size(), 3u);
  EXPECT_NEAR(fonts[0].args[0], s1, 1e-4);
  EXPECT_NEAR(fonts[1].args[0], s1 / 1.5, 1e-4);

  // The structure title: centred on x = 8000, its top 3 title heights above
  // the frame's bottom edge (-5000); the two lines below, from its left edge.
  const auto texts = s.calls_of("text");
  const double h1 = s1 * 100, h2 = s1 / 1.5 * 100;
  const double left = 8000 - 0.6 * s1 * 100 * 7 / 2;  // 7 characters
  EXPECT_NEAR(texts[0].args[0], left, 0.01);
  EXPECT_NEAR(texts[0].args[1], -5000 + 3 * h1, 0.01);
  EXPECT_NEAR(texts[1].args[0], left, 0.01);
  EXPECT_NEAR(texts[1].args[1], -5000 + 2 * h1, 0.01);
  EXPECT_NEAR(texts[2].args[1], -5000 + 2 * h1 - h2, 0.01);
  // A result title: 1.5 title heights above its frame's bottom (-16000).
  EXPECT_NEAR(texts[6].args[1], -16000 + 1.5 * h1, 0.01);

  // The notes' printer case: Text_Height 300 on a page 16838 twips high
  // whose scale height is -29700: titles 12.76 points, legends 8.50.
  RecordingSurface page;
  page.set_outer_height_twips(16838);
  page.set_scale(0, 0, 21000, -29700);
  m.Fig_Mode = "Load";
  draw_sheet(m, printer_profile(), page);
  EXPECT_NEAR(page.calls_of("font")[0].args[0], 12.76, 0.005);
  EXPECT_NEAR(page.calls_of("font")[1].args[0], 8.50, 0.005);
  EXPECT_TRUE(page.calls_of("clear").empty());
  for (const auto& t : page.calls_of("text")) EXPECT_EQ(t.colour, (Rgb{0, 0, 0}));

  // Sizes stop at 15 and at 1 point.
  for (const auto& [height, title, legend] :
       {std::tuple{5000.0f, 15.0, 10.0}, std::tuple{1.0f, 1.0, 1.0}}) {
    m.Text_Height = height;
    RecordingSurface t;
    t.set_outer_height_twips(7200);
    t.set_scale(0, 0, 1, -11000);
    draw_sheet(m, window_profile(), t);
    EXPECT_NEAR(t.calls_of("font")[0].args[0], title, 1e-4);
    EXPECT_NEAR(t.calls_of("font")[1].args[0], legend, 1e-4);
  }

  // A target without height gets no window texts, and nothing else fails.
  RecordingSurface flat;
  flat.set_scale(0, 0, 1, -11000);
  draw_sheet(m, window_profile(), flat);
  EXPECT_TRUE(flat.texts().empty());
  EXPECT_FALSE(flat.calls_of("box").empty());
}

TEST(BeamDiagramSheet, LegendShowsTheGlobalSteelStrengths) {
  ContinuousBeamModel m;
  m.global.List_fc = 4;   // C40
  m.global.List_fy = 2;   // 360
  m.global.List_fyv = 1;  // 310
  m.Stirrup_S = 100;
  m.fy = 486;  // a raised working value is not shown
  RecordingSurface s;
  s.set_outer_height_twips(7200);
  s.set_scale(0, 0, 1, -11000);
  draw_sheet(m, window_profile(), s);
  EXPECT_EQ(s.texts(), (std::vector<std::string>{"连续梁结构简图", "fc= C40, fy= 360MPa",
                                                 "fyv=310N/mm^2, 箍筋间距=100mm"}));
}

TEST(BeamDiagramSheet, ProfilesDifferOnlyInTheirSettings) {
  const SheetProfile w = window_profile();
  EXPECT_EQ(w.ink[0], (Rgb{255, 0, 0}));
  EXPECT_EQ(w.ink[1], (Rgb{0, 255, 0}));
  EXPECT_EQ(w.ink[2], (Rgb{128, 128, 128}));
  EXPECT_EQ(w.ink[3], (Rgb{255, 0, 0}));
  EXPECT_EQ(w.stroke_device, 1);
  EXPECT_TRUE(w.clear);
  const SheetProfile p = preview_profile();
  const SheetProfile q = printer_profile();
  for (const SheetProfile& b : {p, q}) {
    for (const Rgb& ink : b.ink) EXPECT_EQ(ink, (Rgb{0, 0, 0}));
    EXPECT_TRUE(b.side_label_ends_at_joint);
  }
  EXPECT_EQ(p.stroke_device, 3);
  EXPECT_TRUE(p.clear);
  EXPECT_EQ(q.stroke_device, 2);
  EXPECT_FALSE(q.clear);

  // The same model on the window and on the preview: the same primitives in
  // the same places, only the colours differ.
  ContinuousBeamModel m;
  m.Fig_Mode = "All_Figles";
  m.span(1).Arc_f = 1.5f;
  m.span(1).Arc_Hinge = 1;
  m.joint(2).Hinge = 1;
  RecordingSurface a, b;
  draw_sheet(m, w, a);
  draw_sheet(m, p, b);
  ASSERT_EQ(a.calls().size(), b.calls().size());
  for (std::size_t i = 0; i < a.calls().size(); ++i) {
    EXPECT_EQ(a.calls()[i].op, b.calls()[i].op);
    EXPECT_EQ(a.calls()[i].pen_width, b.calls()[i].pen_width);
    if (a.calls()[i].op != "colour") {
      EXPECT_EQ(a.calls()[i].args, b.calls()[i].args);
    }
    if (a.calls()[i].op != "colour" && a.calls()[i].op != "scale" && a.calls()[i].op != "clear") {
      EXPECT_EQ(b.calls()[i].colour, (Rgb{0, 0, 0}));
    }
  }
}

}  // namespace
}  // namespace kov::continuous_beam
