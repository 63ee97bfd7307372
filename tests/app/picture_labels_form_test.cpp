// Every fixed picture of the program can be read: each sketch beside a
// designer's inputs, the pictures of the continuous beam's load and span
// dialogs and the basement wall's structure sketch show every label whole
// inside the picture, with no line through or against its letters and no
// two labels run together; measured on the ink of the window's own font at
// the size the window shows it (support/picture_labels.h).
//
// One row a window: how to open it and which pictures it shows.  Where a
// picture puts a label against a line on purpose, the table of contacts
// below names the meeting and says why.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <map>
#include <string>
#include <vector>

#include "beam/beam_form.h"
#include "beam/beam_form_sketch.h"
#include "beam/beam_section_sketch.h"
#include "column/colum_form.h"
#include "column/colum_form_sketch.h"
#include "column/column_section_sketch.h"
#include "continuous_beam/beam_span_dialogs_form.h"
#include "continuous_beam/load_form.h"
#include "foundation/chengtai_form.h"
#include "foundation/soil_editor_form.h"
#include "foundation/zhuang_form.h"
#include "foundation/zhuangji_form.h"
#include "prestress/prestress_form.h"
#include "prestress/prestress_form_sketch.h"
#include "prestress/prestress_section_sketch.h"
#include "slab/slab_form.h"
#include "slab/slab_sketch.h"
#include "stair/louti_form.h"
#include "stair/louti_form_sketch.h"
#include "stair/luoxuan_form.h"
#include "stair/slab_stair_sketch.h"
#include "support/picture_labels.h"
#include "support/wall_sketch_picture.h"
#include "support/ui_test_context.h"
#include "ui/sketch_box.h"
#include "ui/twips.h"
#include "wall/Shear_form.h"
#include "wall/Wall_form.h"
#include "wall/shuichi_form.h"

namespace kov {
namespace {

using test::LabelContact;
using test::LabelledPicture;

// Meetings the drawings want, by picture.
const std::map<QString, std::vector<LabelContact>>& contacts() {
  // The soil profiles write each layer's values over the layer, piles and
  // all: the grey pile bars run under the white letters, which stay legible.
  const std::vector<LabelContact> over_piles{
      {"*", "line", "the layer's values are written across the piles standing in the layer"}};
  static const std::map<QString, std::vector<LabelContact>> table{
      {QStringLiteral("pile_soil_profile_3"), over_piles},
      {QStringLiteral("pile_soil_profile_4"), over_piles},
      {QStringLiteral("tank_sketch_0"),
       {{"Hb", "line",
         "the tank is centred in its box and its height dimension stands 17 px from the left edge, the width of "
         "Hb at 10 pt: the label fills the room between the edge and its line"}}},
      {QStringLiteral("tank_sketch_1"),
       {{"Hb", "line", "as above: no room left of the height dimension at the tank's centred place"}}},
  };
  return table;
}

void check(const LabelledPicture& picture) {
  SCOPED_TRACE(picture.name.toStdString());
  const auto it = contacts().find(picture.name);
  test::expect_labels_clear(picture, it == contacts().end() ? std::vector<LabelContact>{} : it->second);
}

// A sketch box as it paints itself.
LabelledPicture box_picture(const QString& name, ui::SketchBox& box) {
  return {name, box.size(), [&box](DrawingSurface& s) { box.draw_on(s); }, &box};
}

// A sketch widget that paints `routine` over its whole area.
LabelledPicture widget_picture(const QString& name, QWidget& w, std::function<void(DrawingSurface&)> routine) {
  return {name, w.size(), std::move(routine), &w};
}

struct WindowRow {
  const char* name;
  std::function<void(test::UiTestContext&)> check_pictures;
};

void slab_pictures(test::UiTestContext& t) {
  slab::slab_form form(t.app);
  form.show();
  const slab::SlabInput start = form.gather_input();
  struct Case {
    const char* name;
    int shape;
    int left, up, right, down;
  };
  using namespace slab;
  const Case cases[] = {
      {"slab_sketch_simply_supported", slab::Shape_Rectangle, Edge_SimplySupported, Edge_SimplySupported,
       Edge_SimplySupported, Edge_SimplySupported},
      {"slab_sketch_fixed", slab::Shape_Rectangle, Edge_Fixed, Edge_Fixed, Edge_Fixed, Edge_Fixed},
      {"slab_sketch_free_corners", slab::Shape_Rectangle, Edge_Free, Edge_SimplySupported, Edge_Free,
       Edge_SimplySupported},
      {"slab_sketch_triangle", slab::Shape_Triangle, 1, 1, 1, 1},
      {"slab_sketch_sector", slab::Shape_Sector, 1, 1, 1, 1},
      {"slab_sketch_ellipse", slab::Shape_Ellipse, 1, 1, 1, 1},
  };
  for (const Case& c : cases) {
    slab::SlabInput in = start;
    in.Slab_Shape = c.shape;
    in.List_Left = c.left;
    in.List_up = c.up;
    in.List_Right = c.right;
    in.List_Down = c.down;
    check(widget_picture(QString::fromLatin1(c.name), *form.Pic(),
                         [in](DrawingSurface& s) { slab::draw_slab_sketch(s, in); }));
  }
}

void column_pictures(test::UiTestContext& t) {
  column::colum_form form(t.app);
  form.show();
  for (int i = 0; i < 6; ++i) {
    check(widget_picture(QStringLiteral("column_sketch_%1").arg(i), *form.Image1(i), [i](DrawingSurface& s) {
      column::draw_column_section_sketch(s, static_cast<column::ColumnShape>(i));
    }));
  }
}

void beam_pictures(test::UiTestContext& t) {
  beam::beam_form form(t.app);
  form.show();
  for (int i = 0; i < 4; ++i) {
    check(widget_picture(QStringLiteral("beam_sketch_%1").arg(i), *form.Image1(i), [i](DrawingSurface& s) {
      beam::draw_beam_section_sketch(s, static_cast<beam::BeamShape>(i));
    }));
  }
}

void prestress_pictures(test::UiTestContext& t) {
  prestress::YuYingLi_Beam_form form(t.app);
  form.show();
  check(widget_picture(QStringLiteral("prestress_sketch"), *form.Image1(),
                       [](DrawingSurface& s) { prestress::draw_prestress_section_sketch(s); }));
}

void slab_stair_pictures(test::UiTestContext& t) {
  stair::louti_form form(t.app);
  form.show();
  auto* sketch = form.findChild<stair::SlabStairSketchWidget*>();
  ASSERT_NE(sketch, nullptr);
  check(widget_picture(QStringLiteral("slab_stair_sketch"), *sketch,
                       [](DrawingSurface& s) { stair::draw_slab_stair_sketch(s); }));
}

void spiral_stair_pictures(test::UiTestContext& t) {
  stair::luoxuan_form form(t.app);
  form.show();
  auto* sketch = form.findChild<ui::SketchBox*>(QStringLiteral("Image1"));
  ASSERT_NE(sketch, nullptr);
  check(box_picture(QStringLiteral("spiral_plan_sketch"), *sketch));
}

void uplift_pile_pictures(test::UiTestContext& t) {
  foundation::zhuang_form form(t.app);
  form.show();
  check(box_picture(QStringLiteral("uplift_pile_sketch"), *form.Picture1()));
}

void shear_wall_pictures(test::UiTestContext& t) {
  wall::Shear_form form(t.app);
  form.show();
  check(box_picture(QStringLiteral("shear_wall_sketch"), *form.Picture1()));
}

void tank_pictures(test::UiTestContext& t) {
  wall::shuichi_form form(t.app);
  form.show();
  for (int top = 0; top < form.list_top()->count(); ++top) {
    form.list_top()->setCurrentIndex(top);
    check(box_picture(QStringLiteral("tank_sketch_%1").arg(top), *form.Pic()));
  }
}

// The soil profile with `first_layers` + 1 to four layers (four: the count
// both designers open with) and the neighbours' plan.
void soil_pictures(foundation::soil_layers_form& soil, foundation::neighbours_form& neighbours,
                   const QString& prefix, int first_layers) {
  for (int n = first_layers; n < 4; ++n) {
    foundation::choose_item(soil.Com_TU_N(), n);
    check(box_picture(QStringLiteral("%1_soil_profile_%2").arg(prefix).arg(n + 1), *soil.sketch()));
  }
  check(box_picture(prefix + QStringLiteral("_neighbour_plan"), *neighbours.sketch()));
}

void pile_pictures(test::UiTestContext& t) {
  foundation::zhuangji_form form(t.app);
  form.show();
  for (int k = 0; k < 12; ++k) check(box_picture(QStringLiteral("pile_layout_%1").arg(k), *form.Img_CT(k)));
  check(box_picture(QStringLiteral("pile_depth"), *form.Picture5()));
  // Three layers: fewer are thinner than the piles are long.
  soil_pictures(*form.soil(), *form.neighbours(), QStringLiteral("pile"), 2);
}

void footing_pictures(test::UiTestContext& t) {
  foundation::chengtai_form form(t.app);
  form.show();
  check(box_picture(QStringLiteral("footing_sketch"), *form.footing_sketch()));
  check(box_picture(QStringLiteral("footing_depth"), *form.depth_sketch()));
  soil_pictures(*form.soil(), *form.neighbours(), QStringLiteral("footing"), 0);
}

void load_code_pictures(test::UiTestContext& t) {
  continuous_beam::ContinuousBeamModel m;
  continuous_beam::Load_form f(t.app, m, continuous_beam::LoadEditorKind::Palette);
  f.show();
  auto* box = f.findChild<ui::SketchBox*>(QStringLiteral("pic_load"));
  ASSERT_NE(box, nullptr);
  for (int code = 1; code <= 7; ++code) {
    f.VScroll1()->setValue(code);
    check(box_picture(QStringLiteral("load_code_%1").arg(code), *box));
  }
}

void span_type_pictures(test::UiTestContext& t) {
  continuous_beam::Beam_Lxy d(t.app);
  d.show();
  auto* box = d.findChild<ui::SketchBox*>(QStringLiteral("Image1"));
  ASSERT_NE(box, nullptr);
  for (int type = 0; type < 5; ++type) {
    d.Beam_Code()->setCurrentIndex(type);
    check(box_picture(QStringLiteral("span_type_%1").arg(type), *box));
  }
}

// The basement wall's structure sketch on the window's canvas, at the view
// and text size the window draws it with (through the routine the print
// preview uses, which differs only in its colour).  Each case starts from
// the data the data dialog opens with.
struct BasementCase {
  std::string name;
  bool maximised = false;
  QSize size;                   // when not maximised; empty: as the window opens
  std::vector<float> storeys;   // m; empty: as the dialog opens
  std::vector<float> civil;     // kN/m^2 by storey; missing: none
};

void basement_wall_pictures(test::UiTestContext& t, const std::vector<BasementCase>& cases) {
  wall::Wall_form form(t.app);
  test::open_with_dialog_defaults(t, form);
  const QSize opened = form.size();
  const wall::WallData start = form.wall();
  for (const BasementCase& c : cases) {
    wall::WallData& w = form.wall();
    w = start;
    if (!c.storeys.empty()) test::set_storeys(w, c.storeys, c.civil);
    if (c.maximised) {
      form.showMaximized();
    } else {
      form.showNormal();
      form.resize(c.size.isEmpty() ? opened : c.size);
    }
    QApplication::processEvents();
    form.draw_all();
    ASSERT_TRUE(form.view().has_value());
    check(test::wall_sketch_picture(form, QString::fromStdString(c.name)));
  }
}

// The data the dialog opens with on the window as it opens, maximised,
// larger and smaller; and at the opening size storeys whose label block
// comes near the floor line: two of 3.8 m (a first line 2h above mid-height
// put the "y" of "fy" on the floor line), the two 4 m storeys with a
// civil-defence load (the sixth line "人防地下室" lay across the floor line),
// and 2.5 / 3.8 / 3.8 m with the load on the lowest storey (the 2.5 m
// storey's block ran over its floor line and into the top support).
void basement_wall_sizes(test::UiTestContext& t) {
  basement_wall_pictures(
      t, {{"basement_wall_sketch", false, {}, {}, {}},
          {"basement_wall_sketch_maximised", true, {}, {}, {}},
          {"basement_wall_sketch_large", false, QSize(ui::twips_to_px(15000), ui::twips_to_px(11000)), {}, {}},
          {"basement_wall_sketch_small", false, QSize(ui::twips_to_px(9000), ui::twips_to_px(6000)), {}, {}},
          {"basement_wall_sketch_storeys_3_8m", false, {}, {3.8f, 3.8f}, {}},
          {"basement_wall_sketch_civil_defence", false, {}, {4, 4}, {5, 5}},
          {"basement_wall_sketch_2_5_3_8_3_8m_civil_defence_lowest", false, {}, {2.5f, 3.8f, 3.8f}, {0, 0, 50}}});
}

// The storey heights a basement is usually built with, where a storey's
// label block ("地下第 1 层" to "fy = 310N/mm^2", five lines, and
// "人防地下室" on a civil-defence storey) is taller than the storey at the
// normal text size: one to four storeys of 2.5, 2.8, 3.0 and 3.3 m, with a
// civil-defence load of 50 kN/m^2 on every storey when `civil` (the taller
// block) and, when not, none.  (Before, a 3.0 m storey's floor line ran
// through "fy = 310N/mm^2" and "地下第 1 层" stood against the top
// support; at 2.5 m a single storey's soil labels ran into the water
// symbol.)
std::vector<BasementCase> low_storeys(bool maximised, std::initializer_list<bool> civil_loads) {
  const struct {
    float height;
    const char* text;
  } heights[] = {{2.5f, "2_5"}, {2.8f, "2_8"}, {3.0f, "3_0"}, {3.3f, "3_3"}};
  std::vector<BasementCase> cases;
  for (const auto& h : heights) {
    for (int n = 1; n <= 4; ++n) {
      for (const bool civil : civil_loads) {
        BasementCase c;
        c.name = "basement_wall_sketch_" + std::to_string(n) + "x" + h.text + "m" + (civil ? "_civil_defence" : "") +
                 (maximised ? "_maximised" : "");
        c.maximised = maximised;
        c.storeys.assign(static_cast<std::size_t>(n), h.height);
        if (civil) c.civil.assign(static_cast<std::size_t>(n), 50);
        cases.push_back(std::move(c));
      }
    }
  }
  return cases;
}

// At the opening size with and without the load; maximised (where the text
// stops growing at 15 pt) with it, the taller block.
void basement_wall_low_storeys(test::UiTestContext& t) { basement_wall_pictures(t, low_storeys(false, {false, true})); }
void basement_wall_low_storeys_maximised(test::UiTestContext& t) {
  basement_wall_pictures(t, low_storeys(true, {true}));
}

const WindowRow kWindows[] = {
    {"slab", slab_pictures},
    {"column", column_pictures},
    {"beam", beam_pictures},
    {"prestressed_beam", prestress_pictures},
    {"slab_stair", slab_stair_pictures},
    {"spiral_stair", spiral_stair_pictures},
    {"uplift_pile", uplift_pile_pictures},
    {"shear_wall", shear_wall_pictures},
    {"water_tank", tank_pictures},
    {"pile_foundation", pile_pictures},
    {"shallow_footing", footing_pictures},
    {"continuous_beam_loads", load_code_pictures},
    {"continuous_beam_span", span_type_pictures},
    {"basement_wall", basement_wall_sizes},
    {"basement_wall_low_storeys", basement_wall_low_storeys},
    {"basement_wall_low_storeys_maximised", basement_wall_low_storeys_maximised},
};

class PictureLabels : public ::testing::TestWithParam<int> {};

TEST_P(PictureLabels, EveryLabelStandsWholeAndClear) {
  test::UiTestContext t;
  kWindows[GetParam()].check_pictures(t);
}

std::string window_name(const ::testing::TestParamInfo<int>& p) { return kWindows[p.param].name; }

INSTANTIATE_TEST_SUITE_P(AllPictures, PictureLabels, ::testing::Range(0, static_cast<int>(std::size(kWindows))),
                         window_name);

}  // namespace
}  // namespace kov

