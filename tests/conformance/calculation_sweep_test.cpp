// The calculation sweep over every designer's entry point (see
// support/calculation_sweep.h for what it draws and checks, and how to run
// it longer).  Each designer below is one small descriptor.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <variant>
#include <filesystem>
#include <limits>
#include <map>

#include "beam/beam_box_rules.h"
#include "beam/beam_calculation.h"
#include "beam/beam_input.h"
#include "column/column_box_rules.h"
#include "column/column_calculation.h"
#include "column/column_input.h"
#include "continuous_beam/beam_analysis.h"
#include "continuous_beam/beam_calculation.h"
#include "continuous_beam/continuous_beam_model.h"
#include "continuous_beam/global_beam_data.h"
#include "foundation/footing_box_rules.h"
#include "foundation/footing_calculation.h"
#include "foundation/footing_texts.h"
#include "foundation/uplift_pile_box_rules.h"
#include "foundation/uplift_pile_calculation.h"
#include "foundation/uplift_pile_input.h"
#include "platform/number_parse.h"
#include "prestress/prestress_box_rules.h"
#include "prestress/prestress_calculation.h"
#include "prestress/prestress_input.h"
#include "slab/slab_box_rules.h"
#include "slab/slab_calculation.h"
#include "stair/spiral_box_rules.h"
#include "stair/spiral_calculation.h"
#include "stair/slab_stair_box_rules.h"
#include "stair/slab_stair_calculation.h"
#include "stair/slab_stair_input.h"
#include "stair/spiral_input.h"
#include "wall/shear_wall_box_rules.h"
#include "wall/shear_wall_calculation.h"
#include "wall/shear_wall_input.h"
#include "wall/tank_box_rules.h"
#include "wall/tank_calculation.h"
#include "wall/wall_box_rules.h"
#include "wall/wall_calculation.h"
#include "wall/wall_data.h"
#include "wall/wall_result_file.h"
#include "foundation/pile_box_rules.h"
#include "foundation/pile_cap_common.h"
#include "foundation/pile_cap_texts.h"
#include "foundation/pile_foundation_calculation.h"
#include "foundation/pile_group_psi_e.h"
#include "foundation/pile_layouts.h"
#include "foundation/pile_window_texts.h"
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
  // The circle has no h: its size is taken from b[0] alone, so h is read for every other shape.
  auto not_circle = [](const BeamInput& in) { return in.shape != BeamShape::Circle; };
  // strength excludes only the crack-width check and crack excludes only the strength check, so a
  // check running both reads M, V, T, As1 and Mk together.
  auto strength = [](const BeamInput& in) { return in.check != beam::BeamCheck::CrackWidth; };
  auto crack = [](const BeamInput& in) { return in.check != beam::BeamCheck::Strength; };
  // Narrows a drawn list position to the 16-bit fields the input keeps; every list below goes
  // through it before it is stored or cast to an enum.
  auto i16 = [](int v) { return static_cast<std::int16_t>(v); };

  // The descriptor gives the sweep its starting input, the message an off-list choice must
  // produce, the entry point, and the fields drawn into each run; sweep_designer turns it into the
  // runnable SweepDesigner.
  SweepDescriptor<BeamInput> d;
  d.name = "beam";
  // The default BeamInput is the sound starting point that each run's drawn fields then change.
  d.valid_input = [] { return BeamInput{}; };
  // Expected when a list position is drawn off its list, as the designer reports bad list data.
  d.list_refusal = design::Message{"数据有错,请检查!", "梁截面设计", design::kPlainMessage};
  // The lambda only adapts calculate_beam's result to the design::Outcome the sweep judges.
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
                                 // Storing the grade alone could leave steel_d_position pointing
                                 // into the old grade's bar list, which may be longer than the new
                                 // one.
                                 in.fy_position = i16(p);
                                 // The default position belongs to the new grade's list, so the
                                 // input stays consistent even when the bar list is not drawn in
                                 // this run.
                                 in.steel_d_position = beam::steel_d_default_position(i16(p));
                               }),
      list_position<BeamInput>("fyv", 2, [=](BeamInput& in, int p) { in.fyv_position = i16(p); }),
      list_position<BeamInput>("s", 6, [=](BeamInput& in, int p) { in.s_position = i16(p); }),
      list_position<BeamInput>("seismic", 5, [=](BeamInput& in, int p) { in.seismic_grade = i16(p); }),
      list_position<BeamInput>("wmax", 4, [=](BeamInput& in, int p) { in.wmax_position = i16(p); }),
      list_position<BeamInput>("civil_defence", 2, [](BeamInput& in, int p) { in.civil_defence = p == 1; }, {},
                               false),
  };
  // The bar list is built apart so that its count can be tied to the chosen grade before it joins
  // the fields.
  auto steel_d = list_position<BeamInput>("steel_d", 10, [=](BeamInput& in, int p) { in.steel_d_position = i16(p); });
  // positions_of replaces the fixed count of 10 with the length of the bar list for the input's
  // current fy_position, so "on the list" is judged against the grade in force.
  steel_d.positions_of = [](const BeamInput& in) {
    return static_cast<int>(beam::steel_d_items(in.fy_position).size());
  };
  // Added last, after the fy list, so that a new grade's default bar is set before any bar
  // position is drawn for it.
  d.fields.push_back(std::move(steel_d));
  return sweep_designer(std::move(d));
}

// ---- Slab designer, one descriptor per shape --------------------------------

slab::SlabInput sound_slab(int shape) {
  // The texts of a slab the calculation accepts, shared by the four shape descriptors; only
  // Slab_Shape differs between them. Width and angle are both filled so that any shape finds its
  // boxes.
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
  // Design_Both runs strength and crack width together, so the sweep starts from an input where
  // both groups of boxes are read.
  in.Qiang_lie = slab::Design_Both;
  in.slab_r = "1.0";
  in.slab_beta = "1.9";
  in.slab_qs = "10";
  in.slab_qk = "8";
  in.slab_wmax = "0.2";
  return in;
}

// One descriptor per shape, because the shape list below can never move a run to another shape:
// each shape is swept with its own read conditions.
SweepDesigner slab_designer(int shape, const char* name) {
  using slab::SlabInput;
  using slab::slab_rule;
  // A two-level lambda: is(s) yields a read condition that is true for every input exactly when
  // this descriptor's shape is s, so the shape-specific boxes are fixed per descriptor.
  auto is = [shape](int s) { return [shape, s](const SlabInput&) { return shape == s; }; };
  auto strength = [](const SlabInput& in) { return slab::runs_strength(in); };
  auto crack = [](const SlabInput& in) { return slab::runs_crack(in); };
  // The beta ratio is read only for a rectangle with dan_su at position 1 under a strength run; a
  // triangle, sector or ellipse never reads it.
  auto plastic = [shape](const SlabInput& in) {
    return shape == slab::Shape_Rectangle && in.dan_su == 1 && slab::runs_strength(in);
  };
  // Turns a pointer to a string member into the setter a text field needs, so each field below
  // names its member once.
  auto text = [](std::string SlabInput::*m) {
    return [m](SlabInput& in, const std::string& t) { in.*m = t; };
  };
  // The same for the int members that hold list positions.
  auto position = [](int SlabInput::*m) { return [m](SlabInput& in, int p) { in.*m = p; }; };

  SweepDescriptor<SlabInput> d;
  d.name = name;
  // Captures shape by value so each descriptor starts from its own shape.
  d.valid_input = [shape] { return sound_slab(shape); };
  d.list_refusal = design::Message{"数据有错,请检查!", "板的设计", design::kPlainMessage};
  // The engine's values outlive a calculation, as in the designer.
  auto state = std::make_shared<slab::SlabState>();
  // The shared_ptr lets every copy of this lambda use one SlabState, passed to calculate_slab by
  // reference; its values carry over from run to run within this descriptor.
  d.calculate = [state](const SlabInput& in) -> design::Outcome { return slab::calculate_slab(in, *state); };
  // Length, thickness, cover, steel and ratio boxes are read for every shape; the rest are gated
  // by shape or by which checks run.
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
      // The shape list: choosing the same shape again, or a position off
      // the list.
      list_position<SlabInput>("Slab_Shape", 4,
                               [shape](SlabInput& in, int p) { in.Slab_Shape = p >= 0 && p < 4 ? shape : p; }),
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
  // The slab descriptor is complete; the same pattern follows for each designer below.
  return sweep_designer(std::move(d));
}

// ---- Column section designer ------------------------------------------------

SweepDesigner column_designer() {
  using column::column_rule;
  using column::ColumnInput;
  using column::ColumnShape;
  // has_flange decides which shapes read bf and hf; the column keeps web and flange values at kWeb
  // and kFlange.
  auto flanged = [](const ColumnInput& in) { return column::has_flange(in.shape); };
  // Every shape but the circle reads h.
  auto not_circle = [](const ColumnInput& in) { return in.shape != ColumnShape::Circle; };
  // The compression bars already provided are read for asymmetric steel of
  // the rectangle, I, T and L sections only.
  auto asymmetric = [](const ColumnInput& in) { return !in.symmetric && !column::is_round(in.shape); };
  // Setter factory, as in the slab descriptor; most column boxes map one text box to one string
  // member.
  auto text = [](std::string ColumnInput::*m) { return [m](ColumnInput& in, const std::string& t) { in.*m = t; }; };
  auto i16 = [](int v) { return static_cast<std::int16_t>(v); };

  // The column descriptor starts from the default ColumnInput and shares the beam's list-refusal
  // wording with a column title.
  SweepDescriptor<ColumnInput> d;
  d.name = "column";
  d.valid_input = [] { return ColumnInput{}; };
  d.list_refusal = design::Message{"数据有错,请检查!", "柱截面设计", design::kPlainMessage};
  d.calculate = [](const ColumnInput& in) -> design::Outcome { return column::calculate_column(in); };
  // The reinforcement list stores a flag: position 0 means symmetric steel, any other position
  // asymmetric, which opens Asx and Asy through the asymmetric condition.
  d.fields = {
      list_position<ColumnInput>("shape", 6,
                                 [=](ColumnInput& in, int p) { in.shape = static_cast<ColumnShape>(i16(p)); }),
      list_position<ColumnInput>(
          "reinforcement", 2, [](ColumnInput& in, int p) { in.symmetric = p == 0; }, {}, false),
      text_box<ColumnInput>(
          column_rule("Colum_b"), [](ColumnInput& in, const std::string& t) { in.b[column::kWeb] = t; }, {}, "b"),
      text_box<ColumnInput>(
          column_rule("Colum_b"), [](ColumnInput& in, const std::string& t) { in.b[column::kFlange] = t; }, flanged,
          "bf"),
      text_box<ColumnInput>(
          column_rule("Colum_h"), [](ColumnInput& in, const std::string& t) { in.h[column::kWeb] = t; }, not_circle,
          "h"),
      text_box<ColumnInput>(
          column_rule("Colum_h"), [](ColumnInput& in, const std::string& t) { in.h[column::kFlange] = t; }, flanged,
          "hf"),
      text_box<ColumnInput>(column_rule("Colum_L"), text(&ColumnInput::L)),
      text_box<ColumnInput>(column_rule("Colum_N"), text(&ColumnInput::N)),
      text_box<ColumnInput>(column_rule("Colum_Mx"), text(&ColumnInput::Mx)),
      text_box<ColumnInput>(column_rule("Colum_My"), text(&ColumnInput::My)),
      text_box<ColumnInput>(column_rule("Colum_Vx"), text(&ColumnInput::Vx)),
      text_box<ColumnInput>(column_rule("Colum_Vy"), text(&ColumnInput::Vy)),
      text_box<ColumnInput>(column_rule("Colum_Asx"), text(&ColumnInput::Asx), asymmetric),
      text_box<ColumnInput>(column_rule("Colum_Asy"), text(&ColumnInput::Asy), asymmetric),
      text_box<ColumnInput>(column_rule("Colum_c"), text(&ColumnInput::cover)),
      list_position<ColumnInput>("fc", 10, [=](ColumnInput& in, int p) { in.fc_position = i16(p); }),
      list_position<ColumnInput>("fy", 3, [=](ColumnInput& in, int p) { in.fy_position = i16(p); }),
      list_position<ColumnInput>("fyv", 2, [=](ColumnInput& in, int p) { in.fyv_position = i16(p); }),
      list_position<ColumnInput>("s", 6, [=](ColumnInput& in, int p) { in.s_position = i16(p); }),
      list_position<ColumnInput>("seismic", 5, [=](ColumnInput& in, int p) { in.seismic_grade = i16(p); }),
  };
  // Six shapes, two reinforcement choices and the material lists make up the column descriptor's
  // choices.
  return sweep_designer(std::move(d));
}

// ---- Prestressed beam designer ----------------------------------------------

SweepDesigner prestress_designer() {
  using prestress::prestress_rule;
  using prestress::PrestressInput;
  // Setter factory for the prestressed beam's string members.
  auto text = [](std::string PrestressInput::*m) {
    return [m](PrestressInput& in, const std::string& t) { in.*m = t; };
  };
  auto i16 = [](int v) { return static_cast<std::int16_t>(v); };

  // Unlike the beam and column, the list refusal here is of the error kind.
  SweepDescriptor<PrestressInput> d;
  d.name = "prestress";
  d.valid_input = [] { return PrestressInput{}; };
  d.list_refusal = design::Message{"数据有错,请检查!", "预应力梁截面校核", design::kErrorMessage};
  // The calculation runs the data checks first; a failing check refuses with its messages.
  d.calculate = [](const PrestressInput& in) -> design::Outcome { return prestress::calculate_prestress(in); };
  // Data checks that fail end the calculation with their messages, which the
  // window keeps as its result text for Display.
  d.refusal_keeps_messages_as_report = true;
  // Every validated box is read by every calculation.
  const std::pair<const char*, std::string PrestressInput::*> boxes[] = {
      {"Beam_b", &PrestressInput::Beam_b},         {"Beam_h", &PrestressInput::Beam_h},
      {"Beam_b1", &PrestressInput::Beam_b1},       {"Beam_Hf1", &PrestressInput::Beam_Hf1},
      {"Beam_hf2", &PrestressInput::Beam_hf2},     {"Beam_Aas", &PrestressInput::Beam_Aas},
      {"Beam_Aas1", &PrestressInput::Beam_Aas1},   {"Beam_Aap", &PrestressInput::Beam_Aap},
      {"Beam_Aap1", &PrestressInput::Beam_Aap1},   {"Beam_As", &PrestressInput::Beam_As},
      {"Beam_As1", &PrestressInput::Beam_As1},     {"Beam_Ap", &PrestressInput::Beam_Ap},
      {"Beam_Ap1", &PrestressInput::Beam_Ap1},     {"Beam_Area", &PrestressInput::Beam_Area},
      {"Beam_Area1", &PrestressInput::Beam_Area1}, {"Beam_L", &PrestressInput::Beam_L},
      {"Beam_C", &PrestressInput::Beam_C},         {"Beam_Qcon", &PrestressInput::Beam_Qcon},
      {"Beam_Qcon1", &PrestressInput::Beam_Qcon1}, {"Beam_M", &PrestressInput::Beam_M},
      {"Beam_V", &PrestressInput::Beam_V},         {"Beam_N", &PrestressInput::Beam_N},
      {"Beam_T", &PrestressInput::Beam_T},         {"Beam_Ms", &PrestressInput::Beam_Ms},
      {"Beam_Ns", &PrestressInput::Beam_Ns},       {"Beam_Mk", &PrestressInput::Beam_Mk},
      {"Beam_Nk", &PrestressInput::Beam_Nk},       {"Beam_ML", &PrestressInput::Beam_ML},
      {"Beam_NL", &PrestressInput::Beam_NL},       {"Beam_d", &PrestressInput::Beam_d}};
  // Each box is checked by the rule of the same name and written to its paired member, with no
  // read condition, as the comment above states.
  for (const auto& [name, member] : boxes) {
    d.fields.push_back(text_box<PrestressInput>(prestress_rule(name), text(member)));
  }
  // Four load boxes per family share one rule; the explicit names Beam_Ql1..Beam_Ql4 and
  // Beam_Ql1_1..Beam_Ql1_4 keep the eight fields apart.
  for (int k = 0; k < 4; ++k) {
    // k is captured by value so each setter writes its own slot of Beam_Ql.
    d.fields.push_back(text_box<PrestressInput>(
        prestress_rule("Beam_Ql"),
        [k](PrestressInput& in, const std::string& t) { in.Beam_Ql[static_cast<std::size_t>(k)] = t; }, {},
        "Beam_Ql" + std::to_string(k + 1)));
    // The same for the Beam_Ql1 array, with its own rule.
    d.fields.push_back(text_box<PrestressInput>(
        prestress_rule("Beam_Ql1"),
        [k](PrestressInput& in, const std::string& t) { in.Beam_Ql1[static_cast<std::size_t>(k)] = t; }, {},
        "Beam_Ql1_" + std::to_string(k + 1)));
  }
  // The tension flange b2 is taken as typed (no check on entry) and printed
  // as typed; drawn as wide as the compression flange.
  d.fields.push_back(unchecked(text_box<PrestressInput>(prestress_rule("Beam_b1"), text(&PrestressInput::Beam_b2), {},
                                                        "Beam_b2")));
  // The editable lists fpy and f'py: any text typed is checked by the box rule.
  d.fields.push_back(text_box<PrestressInput>(prestress_rule("Beam_fpy"), text(&PrestressInput::Beam_fpy)));
  // The f'py list uses its own rule, so the two editable lists can hold different ranges.
  d.fields.push_back(text_box<PrestressInput>(prestress_rule("Beam_fpy1"), text(&PrestressInput::Beam_fpy1)));
  // The fixed lists are gathered apart and appended after every text box.
  const std::vector<SweepField<PrestressInput>> lists = {
      list_position<PrestressInput>("Beam_S", 6, [=](PrestressInput& in, int p) { in.Beam_S = i16(p); }),
      list_position<PrestressInput>("Beam_fc", 8, [=](PrestressInput& in, int p) { in.Beam_fc = i16(p); }),
      list_position<PrestressInput>("Beam_fy", 3, [=](PrestressInput& in, int p) { in.Beam_fy = i16(p); }),
      list_position<PrestressInput>("Beam_fyv", 2, [=](PrestressInput& in, int p) { in.Beam_fyv = i16(p); }),
      list_position<PrestressInput>("Beam_Fcu", 6, [=](PrestressInput& in, int p) { in.Beam_Fcu = i16(p); }),
      // The window keeps the two consistent: choosing the civil-defence
      // combination sets "无抗震组合", choosing a seismic grade the other way
      // round.
      list_position<PrestressInput>("Ren_Fang", 2,
                                    [=](PrestressInput& in, int p) {
                                      // Example: choosing civil defence (position 1) while
                                      // Kang_ZHen is at 3 sets Kang_ZHen to 0.
                                      in.Ren_Fang = i16(p);
                                      if (p == 1) in.Kang_ZHen = 0;
                                    }),
      list_position<PrestressInput>("Kang_ZHen", 5,
                                    [=](PrestressInput& in, int p) {
                                      // Example: Ren_Fang at 1 and seismic grade 2 chosen:
                                      // Ren_Fang falls back to 0; grade 0 leaves Ren_Fang as it
                                      // was.
                                      in.Kang_ZHen = i16(p);
                                      if (p != 0 && in.Ren_Fang == 1) in.Ren_Fang = 0;
                                    }),
      list_position<PrestressInput>(
          "pretensioned", 2, [](PrestressInput& in, int p) { in.pretensioned = p == 1; }, {}, false),
      list_position<PrestressInput>(
          "yield_point_steel", 2, [](PrestressInput& in, int p) { in.yield_point_steel = p == 0; }, {}, false),
  };
  // Appending keeps the lists after the text boxes in field order.
  d.fields.insert(d.fields.end(), lists.begin(), lists.end());
  // Hands the finished prestress descriptor to the sweep.
  return sweep_designer(std::move(d));
}

// ---- Spiral stair designer --------------------------------------------------

SweepDesigner spiral_designer() {
  using stair::spiral_rule;
  using stair::SpiralInput;
  using stair::SpiralSupport;
  // Setter factory for the spiral stair's string members.
  auto text = [](std::string SpiralInput::*m) { return [m](SpiralInput& in, const std::string& t) { in.*m = t; }; };
  auto i16 = [](int v) { return static_cast<std::int16_t>(v); };
  // A straight part's thickness and rise are read only when its length keeps
  // it (0.1 m at least, in single precision as the calculation reads it).
  auto keeps = [](std::string SpiralInput::*length) {
    // Example: a length box of "100" gives 0.1, equal to 0.1f as a float, so its part is kept;
    // "99" gives 0.099 and the part's boxes are not read.
    return [length](const SpiralInput& in) {
      return static_cast<float>(stair::spiral_box_value(in.*length) / 1000) >= 0.1f;
    };
  };
  // The beta boxes follow the column count: the first is read from one column on, the second from
  // two.
  auto columns_at_least = [](int n) { return [n](const SpiralInput& in) { return in.columns >= n; }; };

  SweepDescriptor<SpiralInput> d;
  d.name = "spiral_stair";
  d.valid_input = [] { return SpiralInput{}; };
  // The spiral stair keeps its data-error text and title as constants shared with the window.
  d.list_refusal =
      design::Message{stair::kSpiralDataErrorMessage, std::string(stair::kSpiralTitle), design::kErrorMessage};
  d.calculate = [](const SpiralInput& in) -> design::Outcome { return stair::calculate_spiral_stair(in); };
  // Each calculation solves the space frame: a quarter of the runs keeps the
  // sweep to a few seconds.
  d.run_share = 0.25;
  // The rises and thicknesses of the two straight parts are gated on their lengths; the curved
  // part's boxes are always read.
  d.fields = {
      text_box<SpiralInput>(spiral_rule("TB_L1"), text(&SpiralInput::TB_L1)),
      text_box<SpiralInput>(spiral_rule("tb_R1"), text(&SpiralInput::tb_R1)),
      text_box<SpiralInput>(spiral_rule("tb_L3"), text(&SpiralInput::tb_L3)),
      text_box<SpiralInput>(spiral_rule("tb_h1"), text(&SpiralInput::tb_h1), keeps(&SpiralInput::TB_L1)),
      text_box<SpiralInput>(spiral_rule("tb_h2"), text(&SpiralInput::tb_h2)),
      text_box<SpiralInput>(spiral_rule("tb_h3"), text(&SpiralInput::tb_h3), keeps(&SpiralInput::tb_L3)),
      text_box<SpiralInput>(spiral_rule("TB_HH1"), text(&SpiralInput::TB_HH1), keeps(&SpiralInput::TB_L1)),
      text_box<SpiralInput>(spiral_rule("Tb_H"), text(&SpiralInput::Tb_H)),
      text_box<SpiralInput>(spiral_rule("TB_HH2"), text(&SpiralInput::TB_HH2), keeps(&SpiralInput::tb_L3)),
      text_box<SpiralInput>(spiral_rule("tb_R2"), text(&SpiralInput::tb_R2)),
      text_box<SpiralInput>(spiral_rule("TB_b"), text(&SpiralInput::TB_b)),
      text_box<SpiralInput>(spiral_rule("tb_alfa"), text(&SpiralInput::tb_alfa)),
      text_box<SpiralInput>(spiral_rule("tb_hh"), text(&SpiralInput::tb_hh)),
      text_box<SpiralInput>(spiral_rule("TB_Beita"), text(&SpiralInput::TB_Beita), columns_at_least(1)),
      text_box<SpiralInput>(spiral_rule("Tb_Beita2"), text(&SpiralInput::Tb_Beita2), columns_at_least(2)),
      text_box<SpiralInput>(spiral_rule("TB_q1"), text(&SpiralInput::TB_q1)),
      text_box<SpiralInput>(spiral_rule("TB_c"), text(&SpiralInput::TB_c)),
      list_position<SpiralInput>("fc", 6, [=](SpiralInput& in, int p) { in.fc_position = i16(p); }),
      list_position<SpiralInput>("fy", 3, [=](SpiralInput& in, int p) { in.fy_position = i16(p); }),
      list_position<SpiralInput>("fyv", 2, [=](SpiralInput& in, int p) { in.fyv_position = i16(p); }),
      list_position<SpiralInput>("columns", 3, [=](SpiralInput& in, int p) { in.columns = i16(p); }),
  };
  // Four supports, A to D, each with three types; k is captured by value so each field writes its
  // own slot.
  for (int k = 0; k < 4; ++k) {
    d.fields.push_back(list_position<SpiralInput>(
        "support_" + std::string(1, static_cast<char>('A' + k)), 3, [=](SpiralInput& in, int p) {
          // The drawn position is narrowed and cast straight to SpiralSupport, so an off-list
          // position reaches the input as a value outside the three types.
          in.supports[static_cast<std::size_t>(k)] = static_cast<SpiralSupport>(i16(p));
        }));
  }
  // Hands the spiral descriptor to the sweep.
  return sweep_designer(std::move(d));
}

// ---- Uplift pile -----------------------------------------------------------

SweepDesigner uplift_pile_designer() {
  using foundation::UpliftPileInput;
  using foundation::uplift_pile_rule;
  // Setter factory for the uplift pile's string members.
  auto text = [](std::string UpliftPileInput::*m) {
    return [m](UpliftPileInput& in, const std::string& t) { in.*m = t; };
  };
  auto i16 = [](int v) { return static_cast<std::int16_t>(v); };

  // Starts from the default UpliftPileInput, refusing off-list choices with the pile window's
  // data-error message.
  SweepDescriptor<UpliftPileInput> d;
  d.name = "uplift_pile";
  d.valid_input = [] { return UpliftPileInput{}; };
  d.list_refusal =
      design::Message{foundation::kPileDataErrorMessage, foundation::kPileWindowTitle, design::kPlainMessage};
  d.calculate = [](const UpliftPileInput& in) -> design::Outcome { return foundation::calculate_uplift_pile(in); };
  // Below 0.1 kN of uplift there is no steel to find, and the window says
  // nothing.
  d.quiet_when = [](const UpliftPileInput& in) { return std::fabs(leading_number(in.N)) < 0.1; };
  // Three boxes and four lists; the bar list has eleven positions, one more than the concrete
  // list.
  d.fields = {
      text_box<UpliftPileInput>(uplift_pile_rule("Zhuang_D"), text(&UpliftPileInput::D)),
      text_box<UpliftPileInput>(uplift_pile_rule("Zhuang_N"), text(&UpliftPileInput::N)),
      text_box<UpliftPileInput>(uplift_pile_rule("Zhuang_c"), text(&UpliftPileInput::cover)),
      list_position<UpliftPileInput>("fc", 10, [=](UpliftPileInput& in, int p) { in.fc_position = i16(p); }),
      list_position<UpliftPileInput>("fy", 3, [=](UpliftPileInput& in, int p) { in.fy_position = i16(p); }),
      list_position<UpliftPileInput>("wmax", 4, [=](UpliftPileInput& in, int p) { in.wmax_position = i16(p); }),
      list_position<UpliftPileInput>("steel_d", 11,
                                     [=](UpliftPileInput& in, int p) { in.steel_d_position = i16(p); }),
  };
  // Hands the uplift pile descriptor to the sweep.
  return sweep_designer(std::move(d));
}

// ---- Shallow footing -------------------------------------------------------

SweepDesigner footing_designer() {
  using foundation::FootingInput;
  using foundation::footing_rule;
  // Setter factory for the footing's string members.
  auto text = [](std::string FootingInput::*m) {
    return [m](FootingInput& in, const std::string& t) { in.*m = t; };
  };
  auto i16 = [](int v) { return static_cast<std::int16_t>(v); };

  SweepDescriptor<FootingInput> d;
  d.name = "shallow_footing";
  // With R_computed false the bearing value R is taken from its box, so the R field below is
  // judged by its rule.
  d.valid_input = [] {
    FootingInput in;
    in.R_computed = false;  // R is checked as typed
    return in;
  };
  d.list_refusal = design::Message{foundation::footing_text::kDataError, foundation::footing_text::kTitle,
                                   design::kPlainMessage};
  d.calculate = [](const FootingInput& in) -> design::Outcome { return foundation::calculate_footing(in); };
  // type position 1 or 2 is a stepped footing and reads the first ledge; only position 2 reads the
  // second.
  const auto tiered = [](const FootingInput& in) { return in.type_position >= 1; };
  const auto three_tiers = [](const FootingInput& in) { return in.type_position == 2; };
  // The ledges and the second tier's height also accept exactly 0.
  static const std::map<std::string, design::BoxRule> ledge = [] {
    // Built once: copies of the footing rules for the ledge boxes with zero_allowed set by
    // footing_box_accepts_zero, so an exact 0 is judged as the calculation judges it.
    std::map<std::string, design::BoxRule> rules;
    // h1 is not among these: the first tier's height keeps its plain rule and zero stays refused.
    for (const char* name : {"L1", "b1", "L2", "b2", "h2"}) {
      design::BoxRule r = footing_rule(name);
      r.zero_allowed = foundation::footing_box_accepts_zero(name);
      rules.emplace(name, r);
    }
    return rules;
  }();
  // Field order matters here: the type list writes step texts that later fields in the same run
  // may overwrite.
  d.fields = {
      // Listed first, so that the step boxes drawn in the same run overwrite
      // what it fills: the window empties the ledges for the user to type,
      // here a tiered footing starts from sound steps (H = 0.6 m).
      list_position<FootingInput>("type", 3,
                                  [=](FootingInput& in, int p) {
                                    // Example: position 2 fills two tiers of 0.2 m each with
                                    // ledges 0.3, 0.5, 0.2 and 0.2; an off-list position such as 3
                                    // sets type_position and fills nothing.
                                    in.type_position = i16(p);
                                    if (p == 1) {
                                      // The comma operator sequences the three assignments as one
                                      // statement.
                                      in.L1 = "0.3", in.b1 = "0.5", in.h1 = "0.3";
                                    } else if (p == 2) {
                                      in.L1 = "0.3", in.b1 = "0.5", in.h1 = "0.2";
                                      in.L2 = "0.2", in.b2 = "0.2", in.h2 = "0.2";
                                    }
                                  }),
      text_box<FootingInput>(footing_rule("l"), text(&FootingInput::l)),
      text_box<FootingInput>(footing_rule("b"), text(&FootingInput::b)),
      text_box<FootingInput>(footing_rule("h"), text(&FootingInput::h)),
      text_box<FootingInput>(ledge.at("L1"), text(&FootingInput::L1), tiered),
      text_box<FootingInput>(ledge.at("b1"), text(&FootingInput::b1), tiered),
      text_box<FootingInput>(footing_rule("h1"), text(&FootingInput::h1), tiered),
      text_box<FootingInput>(ledge.at("L2"), text(&FootingInput::L2), three_tiers),
      text_box<FootingInput>(ledge.at("b2"), text(&FootingInput::b2), three_tiers),
      text_box<FootingInput>(ledge.at("h2"), text(&FootingInput::h2), three_tiers),
      text_box<FootingInput>(footing_rule("Colum_a"), text(&FootingInput::Colum_a)),
      text_box<FootingInput>(footing_rule("Colum_h"), text(&FootingInput::Colum_h)),
      text_box<FootingInput>(footing_rule("Colum_N"), text(&FootingInput::Colum_N)),
      text_box<FootingInput>(footing_rule("Colum_M"), text(&FootingInput::Colum_M)),
      text_box<FootingInput>(footing_rule("Colum_V"), text(&FootingInput::Colum_V)),
      text_box<FootingInput>(footing_rule("Beam_C"), text(&FootingInput::Beam_C)),
      text_box<FootingInput>(footing_rule("R"), text(&FootingInput::R)),
      text_box<FootingInput>(footing_rule("Txt_D"), text(&FootingInput::Txt_D)),
      text_box<FootingInput>(footing_rule("Txt_D1"), text(&FootingInput::Txt_D1)),
      list_position<FootingInput>("fc", 8, [=](FootingInput& in, int p) { in.fc_position = i16(p); }),
      list_position<FootingInput>("fy", 3, [=](FootingInput& in, int p) { in.fy_position = i16(p); }),
  };
  // Hands the footing descriptor to the sweep.
  return sweep_designer(std::move(d));
}

// ---- Pile foundation -------------------------------------------------------

SweepDesigner pile_foundation_designer() {
  using foundation::LayoutGroup;
  using foundation::PileFoundationInput;
  using foundation::pile_rule;
  // The window reads its boxes as double values and refuses a value its rule
  // refuses before the single-precision field holds it: a value too small
  // for a single is kept as the least positive single, which the rule still
  // refuses, instead of becoming an accepted 0.
  auto single = [](double v) {
    // Example: v = 1e-50 becomes 0 as a float, so the result is the least positive single; v =
    // -1e-50 gives its negative; v = 0 stays 0.
    const auto f = static_cast<float>(v);
    return (f == 0 && v != 0) ? std::copysign(std::numeric_limits<float>::denorm_min(), static_cast<float>(v)) : f;
  };
  // Every geometry condition below goes through layout_group, so the twelve layouts fall into a
  // few groups.
  auto group = [](const PileFoundationInput& in) { return foundation::layout_group(in.cap.layout); };
  auto i16 = [](int v) { return static_cast<std::int16_t>(v); };
  // Builds a number field that stores its drawn value through single into a float member of the
  // cap, with an optional read condition.
  auto cap_field = [=](const char* name, float foundation::PileCapInput::*m,
                       std::function<bool(const PileFoundationInput&)> read = {}) {
    return number_box<PileFoundationInput>(
        pile_rule(name), [=](PileFoundationInput& in, double v) { in.cap.*m = single(v); }, std::move(read));
  };
  // Hexagonal caps have no l; three-pile and rectangular caps read L1; every group but two piles
  // reads the y moment and shear.
  auto not_hex = [=](const PileFoundationInput& in) { return group(in) != LayoutGroup::Hexagonal; };
  auto has_L1 = [=](const PileFoundationInput& in) {
    return group(in) == LayoutGroup::ThreePiles || group(in) == LayoutGroup::Rectangular;
  };
  auto has_y = [=](const PileFoundationInput& in) { return group(in) != LayoutGroup::TwoPiles; };
  // Only rectangular and hexagonal caps can be stepped; tier2 reads h1 once a step is chosen,
  // tier3 needs three tiers.
  auto steps = [=](const PileFoundationInput& in) {
    return group(in) == LayoutGroup::Rectangular || group(in) == LayoutGroup::Hexagonal;
  };
  auto tier2 = [=](const PileFoundationInput& in) { return steps(in) && in.cap.steps != foundation::CapSteps::None; };
  auto tier3 = [=](const PileFoundationInput& in) { return steps(in) && in.cap.steps == foundation::CapSteps::ThreeTiers; };

  SweepDescriptor<PileFoundationInput> d;
  d.name = "pile_foundation";
  // Every run starts from two piles, so has_y is false and the y moment and shear are not read.
  d.valid_input = [] {
    PileFoundationInput in;  // two piles under the window's opening values
    // My and Vy start at 0, matching the two-pile group that does not read them.
    in.cap.My = in.cap.Vy = 0;
    // The soil checks' own inputs as the window fills them at opening.
    in.soft.layers = in.settle.layers = in.layers;
    in.soft.soft_layer = 4;
    in.soft.d = 2.5;
    in.soft.d1 = in.settle.d1 = 0.5;
    in.soft.SH = -10;
    in.soft.eta_d = 1.0;
    in.soft.gamma_F = in.soft.gamma_S = in.settle.gamma_F = 20;
    in.soft.gamma0 = 1.1;
    in.soft.B0 = 2.0;
    in.soft.L0 = 0.5;
    in.settle.B = 2.5;
    in.settle.L = 1.0;
    in.settle.pile_size = 0.5;
    in.settle.Sa = 1.5;
    in.settle.nb = 1;
    // Read once for the whole sweep: three parent_path steps climb from this file to the tree's
    // root, where the share directory holds the table.
    static const auto table = foundation::read_psi_e_table(
        (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "share" /
         foundation::kPsiEFileName).string());
    // Only a successfully read table is pointed to; the static keeps the pointer valid in every
    // input built from this lambda.
    if (const auto* t = std::get_if<foundation::PsiETable>(&table)) in.settle.psi_e_table = t;
    return in;
  };
  // cap_message builds the pile cap window's message around the shared data-error text.
  d.list_refusal = foundation::cap_message(foundation::text::kDataError);
  // Converts the pile foundation's result to the design::Outcome the sweep judges.
  d.calculate = [](const PileFoundationInput& in) -> design::Outcome {
    return foundation::calculate_pile_foundation(in);
  };
  // Layout and step lists first, then materials, check switches and the numeric cap boxes.
  d.fields = {
      list_position<PileFoundationInput>(
          "Zhuang_Num", 12,
          [=](PileFoundationInput& in, int p) { in.cap.layout = static_cast<foundation::PileLayout>(i16(p)); }),
      list_position<PileFoundationInput>("Zz_Num", 3,
                                         [=](PileFoundationInput& in, int p) {
                                           // As the window's step-type handler: h1 takes the cap height.
                                           in.cap.steps = static_cast<foundation::CapSteps>(i16(p));
                                           // Example: choosing two tiers on a cap of H 1.2 sets h1
                                           // to 1.2; choosing no steps (position 0) leaves h1 as
                                           // it was.
                                           if (p > 0) in.cap.h1 = in.cap.H;
                                         }),
      list_position<PileFoundationInput>("pile_kind", 2,
                                         [=](PileFoundationInput& in, int p) {
                                           // Two pile kinds, cast straight to PileKind.
                                           in.cap.kind = static_cast<foundation::PileKind>(i16(p));
                                         }),
      // The material lists, as the window reads them: the concrete by its
      // position and text, the steel and the importance factor by their
      // texts and the numbers of those texts.
      list_position<PileFoundationInput>("Beam_fc", 6,
                                         [=](PileFoundationInput& in, int p) {
                                           // Only a position on the six-item list copies its text;
                                           // an off-list position keeps the previous fc_text while
                                           // fc_position carries the off-list value.
                                           const auto& items = foundation::pile_text::kConcreteGrades;
                                           in.cap.fc_position = i16(p);
                                           if (p >= 0 && p < 6) in.cap.fc_text = items[static_cast<std::size_t>(p)];
                                         }),
      list_choice_text<PileFoundationInput>("Beam_fy", {"210", "310", "360"},
                                     [](PileFoundationInput& in, const std::string& t) {
                                       // Example: choosing "310" stores the text and fy = 310.0f
                                       // as the steel strength the cap uses.
                                       in.cap.fy_text = t;
                                       in.cap.fy = static_cast<float>(leading_number(t));
                                     }),
      list_choice_text<PileFoundationInput>("r0", {"0.9", "1.0", "1.1"},
                                     [](PileFoundationInput& in, const std::string& t) {
                                       // One choice feeds both the cap and the soft-layer check,
                                       // so the two always use the same importance factor.
                                       in.cap.gamma0_text = t;
                                       in.cap.gamma0 = in.soft.gamma0 = leading_number(t);
                                     }),
      list_position<PileFoundationInput>(
          "Check1", 2, [](PileFoundationInput& in, int p) { in.soft_layer = p == 1; }, {}, false),
      list_position<PileFoundationInput>(
          "Check2", 2, [](PileFoundationInput& in, int p) { in.settlement = p == 1; }, {}, false),
      cap_field("l", &foundation::PileCapInput::l, not_hex),
      cap_field("b", &foundation::PileCapInput::b),
      cap_field("h", &foundation::PileCapInput::H),
      cap_field("L1", &foundation::PileCapInput::L1, has_L1),
      cap_field("b1", &foundation::PileCapInput::b1),
      cap_field("h1", &foundation::PileCapInput::h1, tier2),
      cap_field("L2", &foundation::PileCapInput::L2,
                [=](const PileFoundationInput& in) { return tier3(in) && group(in) == LayoutGroup::Rectangular; }),
      cap_field("b2", &foundation::PileCapInput::b2, tier3),
      cap_field("h2", &foundation::PileCapInput::h2, tier3),
      cap_field("Colum_a", &foundation::PileCapInput::col_a),
      cap_field("Colum_h", &foundation::PileCapInput::col_h),
      cap_field("Zhuang_D", &foundation::PileCapInput::d),
      cap_field("Colum_N", &foundation::PileCapInput::N),
      cap_field("Mx", &foundation::PileCapInput::Mx),
      cap_field("My", &foundation::PileCapInput::My, has_y),
      cap_field("Vx", &foundation::PileCapInput::Vx),
      cap_field("Vy", &foundation::PileCapInput::Vy, has_y),
      // R1 and R2 follow the inputs; the calculation refuses only values the
      // formulas cannot use, with the data error.
      cap_field("R2", &foundation::PileCapInput::R2, [](const PileFoundationInput&) { return false; }),
      // R' is printed as typed; the window's R_Result turns it into R2,
      // which keeps its own value here.
      text_box<PileFoundationInput>(pile_rule("R"),
                                    [](PileFoundationInput& in, const std::string& t) { in.cap.R_text = t; }),
      number_box<PileFoundationInput>(pile_rule("Beam_C"), [](PileFoundationInput& in, double v) { in.cap.cover = v; }),
      // The report prints the base depth as typed; the checks read its value.
      echoed_as_typed(text_box<PileFoundationInput>(pile_rule("Txt_D"),
                                                    [](PileFoundationInput& in, const std::string& t) {
                                                      // The text is kept for the report and its leading
                                                      // number feeds both the cap's D and the soft-layer
                                                      // check's d.
                                                      in.cap.D_text = t;
                                                      in.cap.D = in.soft.d = leading_number(t);
                                                    })),
      number_box<PileFoundationInput>(
          pile_rule("R1"), [](PileFoundationInput& in, double v) { in.R1 = v; },
          [](const PileFoundationInput&) { return false; }),
      number_box<PileFoundationInput>(pile_rule("Txt_D1"), [](PileFoundationInput& in, double v) { in.d1 = v; }),
      number_box<PileFoundationInput>(pile_rule("Txt_SH"), [](PileFoundationInput& in, double v) { in.SH = v; }),
      number_box<PileFoundationInput>(pile_rule("Txt_L"),
                                      [](PileFoundationInput& in, double v) {
                                        // One pile length for the cap and both soil checks, so
                                        // they never disagree.
                                        in.pile_length = in.soft.pile_length = in.settle.pile_length = v;
                                      }),
      number_box<PileFoundationInput>(pile_rule("Txt_Fk"), [](PileFoundationInput& in, double v) { in.fk = v; }),
      number_box<PileFoundationInput>(pile_rule("Txt_Deepth_XZ"),
                                      [](PileFoundationInput& in, double v) { in.eta_d = v; }),
      number_box<PileFoundationInput>(pile_rule("Txt_Width_XZ"),
                                      [](PileFoundationInput& in, double v) { in.eta_b = v; }),
  };
  // Hands the pile foundation descriptor to the sweep.
  return sweep_designer(std::move(d));
}

// ---- Shear wall ------------------------------------------------------------

SweepDesigner shear_wall_designer() {
  using wall::ShearWallInput;
  using wall::shear_wall_rule;
  // Setter factory for the shear wall's string members.
  auto text = [](std::string ShearWallInput::*m) {
    return [m](ShearWallInput& in, const std::string& t) { in.*m = t; };
  };
  auto i16 = [](int v) { return static_cast<std::int16_t>(v); };

  // The shear wall has no gated boxes: every box is read by every calculation.
  SweepDescriptor<ShearWallInput> d;
  d.name = "shear_wall";
  d.valid_input = [] { return ShearWallInput{}; };
  d.list_refusal = design::Message{wall::kWallDataErrorMessage, wall::kShearWallTitle, design::kPlainMessage};
  // Adapts calculate_shear_wall to the Outcome the sweep judges.
  d.calculate = [](const ShearWallInput& in) -> design::Outcome { return wall::calculate_shear_wall(in); };
  d.fields = {
      text_box<ShearWallInput>(shear_wall_rule("Shear_b"), text(&ShearWallInput::b)),
      text_box<ShearWallInput>(shear_wall_rule("Shear_t"), text(&ShearWallInput::t)),
      // The report prints M, N and V as typed.
      echoed_as_typed(text_box<ShearWallInput>(shear_wall_rule("Shear_M"), text(&ShearWallInput::M))),
      echoed_as_typed(text_box<ShearWallInput>(shear_wall_rule("Shear_N"), text(&ShearWallInput::N))),
      echoed_as_typed(text_box<ShearWallInput>(shear_wall_rule("Shear_V"), text(&ShearWallInput::V))),
      text_box<ShearWallInput>(shear_wall_rule("Shear_c"), text(&ShearWallInput::cover)),
      list_position<ShearWallInput>("fc", 10, [=](ShearWallInput& in, int p) { in.fc_position = i16(p); }),
      list_position<ShearWallInput>("fy", 3, [=](ShearWallInput& in, int p) { in.fy_position = i16(p); }),
      list_position<ShearWallInput>("fyv", 2, [=](ShearWallInput& in, int p) { in.fyv_position = i16(p); }),
      list_position<ShearWallInput>("s", 6, [=](ShearWallInput& in, int p) { in.s_position = i16(p); }),
      list_position<ShearWallInput>("fyw", 2, [=](ShearWallInput& in, int p) { in.fyw_position = i16(p); }),
      list_position<ShearWallInput>("ratio", 5, [=](ShearWallInput& in, int p) { in.ratio_position = i16(p); }),
      list_position<ShearWallInput>(
          "end_zone", 3, [=](ShearWallInput& in, int p) { in.end_zone = static_cast<wall::EndZone>(i16(p)); }),
      list_position<ShearWallInput>(
          "seismic", 2, [](ShearWallInput& in, int p) { in.seismic = p == 1; }, {}, false),
  };
  // Hands the shear wall descriptor to the sweep.
  return sweep_designer(std::move(d));
}

// ---- Water-tank side wall ---------------------------------------------------

SweepDesigner tank_designer() {
  using wall::TankInput;
  using wall::tank_rule;
  // Setter factory for the water tank's string members.
  auto text = [](std::string TankInput::*m) {
    return [m](TankInput& in, const std::string& t) { in.*m = t; };
  };
  // True when the tank rule of that box accepts the text; the coupled setters below use it so that
  // a refused text never moves the other box.
  auto passes = [](const char* box, const std::string& t) { return design::box_text_passes(tank_rule(box), t); };
  // The leading number of a text, used to compare height and depth.
  auto number = [](const std::string& t) { return leading_number(t); };

  // The tank starts from its default input and refuses off-list lists with the tank's data-error
  // message.
  SweepDescriptor<TankInput> d;
  d.name = "water_tank";
  d.valid_input = [] { return TankInput{}; };
  d.list_refusal = design::Message{wall::kDataErrorMessage, std::string(wall::kTankTitle), design::kPlainMessage};
  d.calculate = [](const TankInput& in) -> design::Outcome { return wall::calculate_tank(in); };
  // The report prints the width, height, depth and thickness as typed; no
  // negative zero passes their rules.
  d.fields = {
      text_box<TankInput>(tank_rule("shuichi_T"), text(&TankInput::shuichi_T)),
      text_box<TankInput>(tank_rule("shuichi_LB"), text(&TankInput::shuichi_LB)),
      // As in the window, an accepted height below an accepted depth lowers
      // the depth, and an accepted depth above an accepted height raises the
      // height.
      text_box<TankInput>(tank_rule("shuichi_Hb"),
                          [=](TankInput& in, const std::string& t) {
                            // Example: depth "3.0" already accepted and height "2.5" typed: both
                            // pass and 2.5 < 3.0, so the depth becomes "2.5".
                            in.shuichi_Hb = t;
                            if (passes("shuichi_Hb", t) && passes("shuichi_H", in.shuichi_H) &&
                                number(t) < number(in.shuichi_H)) {
                              in.shuichi_H = t;
                            }
                          }),
      text_box<TankInput>(tank_rule("shuichi_H"),
                          [=](TankInput& in, const std::string& t) {
                            // Example: height "3.0" standing and depth "4.0" typed: the height
                            // becomes "4.0"; a refused depth text leaves the height alone.
                            in.shuichi_H = t;
                            if (passes("shuichi_H", t) && passes("shuichi_Hb", in.shuichi_Hb) &&
                                number(in.shuichi_Hb) < number(t)) {
                              in.shuichi_Hb = t;
                            }
                          }),
      text_box<TankInput>(tank_rule("shuichi_h1"), text(&TankInput::shuichi_h1)),
      // As in the window, an accepted top slab under 80 mm becomes "0".
      text_box<TankInput>(tank_rule("shuichi_h2"),
                          [=](TankInput& in, const std::string& t) {
                            // Example: if the rule accepts "60", it is stored as "0"; "80" and
                            // above, or any refused text, are stored as typed.
                            in.shuichi_h2 = passes("shuichi_h2", t) && number(t) < 80 ? "0" : t;
                          }),
      text_box<TankInput>(tank_rule("shuichi_c"), text(&TankInput::shuichi_c)),
      list_position<TankInput>("fy", 3, [](TankInput& in, int p) { in.shuichi_fy = p; }),
      list_position<TankInput>("fc", 10, [](TankInput& in, int p) { in.shuichi_fc = p; }),
      list_position<TankInput>("Wmax", 4, [](TankInput& in, int p) { in.shuichi_Wmax = p; }),
      list_position<TankInput>("list_top", 2, [](TankInput& in, int p) { in.list_top = p; }),
  };
  // Hands the tank descriptor to the sweep.
  return sweep_designer(std::move(d));
}

// ---- Slab-type stair -------------------------------------------------------

SweepDesigner slab_stair_designer() {
  using stair::SlabStairInput;
  using stair::slab_stair_rule;
  using stair::StairSupport;
  // Setter factory for the slab stair's string members.
  auto text = [](std::string SlabStairInput::*m) {
    return [m](SlabStairInput& in, const std::string& t) { in.*m = t; };
  };
  auto i16 = [](int v) { return static_cast<std::int16_t>(v); };
  // A landing's thickness is read only when the landing is one (200 mm
  // long at least).
  auto landing = [](std::string SlabStairInput::*length) {
    // Example: a landing length at kShortestLanding or above reads its thickness box; shorter, and
    // the thickness is not read.
    return [length](const SlabStairInput& in) {
      return stair::slab_stair_box_value(in.*length) >= stair::kShortestLanding;
    };
  };

  // The slab stair's list refusal is of the error kind, with the stair's own data-error text and
  // title.
  SweepDescriptor<SlabStairInput> d;
  d.name = "slab_stair";
  d.valid_input = [] { return SlabStairInput{}; };
  d.list_refusal = design::Message{stair::kSlabStairDataErrorMessage, std::string(stair::kSlabStairTitle),
                                   design::kErrorMessage};
  d.calculate = [](const SlabStairInput& in) -> design::Outcome { return stair::calculate_slab_stair(in); };
  // The landing thicknesses are gated on their landings; the flight's boxes and loads are always
  // read.
  d.fields = {
      text_box<SlabStairInput>(slab_stair_rule("TB_L1"), text(&SlabStairInput::TB_L1)),
      text_box<SlabStairInput>(slab_stair_rule("tb_L2"), text(&SlabStairInput::tb_L2)),
      text_box<SlabStairInput>(slab_stair_rule("tb_L3"), text(&SlabStairInput::tb_L3)),
      text_box<SlabStairInput>(slab_stair_rule("tb_h1"), text(&SlabStairInput::tb_h1), landing(&SlabStairInput::TB_L1)),
      text_box<SlabStairInput>(slab_stair_rule("tb_h2"), text(&SlabStairInput::tb_h2)),
      text_box<SlabStairInput>(slab_stair_rule("tb_h3"), text(&SlabStairInput::tb_h3), landing(&SlabStairInput::tb_L3)),
      text_box<SlabStairInput>(slab_stair_rule("Tb_H"), text(&SlabStairInput::Tb_H)),
      text_box<SlabStairInput>(slab_stair_rule("tb_hh"), text(&SlabStairInput::tb_hh)),
      text_box<SlabStairInput>(slab_stair_rule("TB_b"), text(&SlabStairInput::TB_b)),
      text_box<SlabStairInput>(slab_stair_rule("TB_q1"), text(&SlabStairInput::TB_q1)),
      text_box<SlabStairInput>(slab_stair_rule("tb_q2"), text(&SlabStairInput::tb_q2)),
      text_box<SlabStairInput>(slab_stair_rule("Tb_q3"), text(&SlabStairInput::Tb_q3)),
      text_box<SlabStairInput>(slab_stair_rule("TB_c"), text(&SlabStairInput::TB_c)),
      list_position<SlabStairInput>("M_r", 5, [=](SlabStairInput& in, int p) { in.M_r_position = i16(p); }),
      list_position<SlabStairInput>("fy", 3, [=](SlabStairInput& in, int p) { in.fy_position = i16(p); }),
      list_position<SlabStairInput>("fc", 6, [=](SlabStairInput& in, int p) { in.fc_position = i16(p); }),
  };
  // Four supports, A to D, each with four types this time; k is captured by value.
  for (int k = 0; k < 4; ++k) {
    d.fields.push_back(list_position<SlabStairInput>(
        "support_" + std::string(1, static_cast<char>('A' + k)), 4, [=](SlabStairInput& in, int p) {
          // Cast straight to StairSupport, so an off-list position reaches the input as a value
          // outside the four types.
          in.supports[static_cast<std::size_t>(k)] = static_cast<StairSupport>(i16(p));
        }));
  }
  // Hands the slab stair descriptor to the sweep.
  return sweep_designer(std::move(d));
}

// ---- Basement wall ----------------------------------------------------------
// The calculation gives results, not a report: its report here is the text
// of the result file written from them.

SweepDesigner basement_wall_designer() {
  using wall::WallData;
  using wall::wall_rule;
  // The last soil layer may be lengthened by the dialog's OK down to the
  // basement floor, beyond its box's range (same message).
  static const design::BoxRule last_layer = [] {
    // A copy of the layer-height rule with its upper bound raised, keeping the same message.
    design::BoxRule r = wall_rule("C_Height");
    r.hi = wall::kLastLayerMaxHeight;
    return r;
  }();
  // The crack-width limit is an editable list the calculation holds to
  // 0.1 .. 0.4 mm with its own message.
  static const design::BoxRule crack_width{"Wall_Wmax", 0.1, 0.4, wall::kCrackWidthMessage, wall::kWallTitle, "mm",
                                           design::kPlainMessage};
  // storey(k) reads storey k's boxes only while k is below the storey count; layer(k) does the
  // same for soil layers.
  auto i16 = [](int v) { return static_cast<std::int16_t>(v); };
  auto text = [](std::string WallData::*m) { return [m](WallData& in, const std::string& t) { in.*m = t; }; };
  auto storey = [](int k) { return [k](const WallData& in) { return k < in.Ceng_N; }; };
  auto layer = [](int k) { return [k](const WallData& in) { return k < in.Clay_N; }; };
  // Index helper for the storey and layer arrays.
  auto at = [](int k) { return static_cast<std::size_t>(k); };

  SweepDescriptor<WallData> d;
  d.name = "basement_wall";
  // The window's default wall, changed only in its soil layers.
  d.valid_input = [] {
    WallData w = wall::default_wall();  // two storeys of 4 m, ground and water at -0.5 m
    // Two soil layers reaching the basement floor (0.5 + 4 + 3.5 = 8 m), so
    // that the first is held to its box's range and the second may be
    // lengthened.
    w.Clay_N = 2;
    w.Clay_H[0] = 4.0f;
    w.Clay_H[1] = 3.5f;
    w.Clay_H_Sum = 7.5f;
    return w;
  };
  d.list_refusal = design::Message{wall::kDataErrorMessage, wall::kWallTitle, design::kPlainMessage};
  // The wall calculation returns results, not an Outcome: its messages are copied, and only a
  // calculated wall gets a report, the result file's text.
  d.calculate = [](const WallData& w) -> design::Outcome {
    const wall::WallOutcome o = wall::calculate_wall(w);
    design::Outcome out;
    out.messages = o.messages;
    if (o.calculated()) out.accept(wall::result_file_text(w, *o.results));
    return out;
  };
  // Counts come first: list position p holds p + 1 storeys or layers, so positions 0 to 9 give 1
  // to 10.
  d.fields = {
      list_position<WallData>("Ceng_N", 10, [=](WallData& in, int p) { in.Ceng_N = i16(p + 1); }),
      list_position<WallData>("Clay_N", 10, [=](WallData& in, int p) { in.Clay_N = i16(p + 1); }),
      text_box<WallData>(wall_rule("Wall_clay_height"), text(&WallData::ground_text)),
      text_box<WallData>(wall_rule("Wall_water_height"), text(&WallData::water_text)),
      text_box<WallData>(wall_rule("Wall_p"), text(&WallData::surcharge_text)),
      text_box<WallData>(crack_width, text(&WallData::crack_width_text)),
      list_position<WallData>(
          "separate", 2, [](WallData& in, int p) { in.water_earth_separate = p == 0; }, {}, false),
      list_position<WallData>("List_water", 4, [](WallData& in, int p) { in.water_factor_position = p; }),
      list_position<WallData>("List_clay", 4, [](WallData& in, int p) { in.earth_factor_position = p; }),
      list_position<WallData>("Clay_01", 2, [](WallData& in, int p) { in.earth_kind_position = p; }),
      list_position<WallData>("list_top", 3, [](WallData& in, int p) { in.top_support = p; }),
  };
  // Only the first two storeys and layers are drawn; their boxes are read only while the counts
  // hold them.
  for (int k = 0; k < 2; ++k) {
    const std::string n = std::to_string(k + 1);
    // Storey heights, thicknesses and the third storey value are held in floats, as the wall data
    // keeps them.
    d.fields.push_back(single_precision(number_box<WallData>(
        wall_rule("Wall_Height"), [=](WallData& in, double v) { in.Ceng_H[at(k)] = static_cast<float>(v); },
        storey(k))));
    d.fields.push_back(single_precision(number_box<WallData>(
        wall_rule("Wall_Thickness"), [=](WallData& in, double v) { in.Ceng_T[at(k)] = static_cast<float>(v); },
        storey(k))));
    d.fields.push_back(single_precision(number_box<WallData>(
        wall_rule("Wall_ren"), [=](WallData& in, double v) { in.Ceng_Ren[at(k)] = static_cast<float>(v); },
        storey(k))));
    // The storey's grade and steel lists; the lists show storey 1, whose
    // items the result file prints.
    d.fields.push_back(list_position<WallData>(
        "W_fc_" + n, 9,
        [=](WallData& in, int p) {
          // Example: position 0 gives 20, position 8 gives 60; an off-list position still gives 20
          // + 5p, while the text of storey 1 changes only for positions on the list.
          in.Ceng_fc[at(k)] = static_cast<float>(20 + 5 * p);
          if (k == 0 && p >= 0 && p < 9) in.grade_text = wall::kGradeItems[at(p)];
        },
        storey(k)));
    d.fields.push_back(list_position<WallData>(
        "W_fy_" + n, 3,
        [=](WallData& in, int p) {
          // Example: position 1 gives 310; -1 gives 200 and 3 gives 400, values outside the three
          // grades.
          const float fy[] = {210.0f, 310.0f, 360.0f};
          in.Ceng_fy[at(k)] = p < 0 ? 200.0f : p > 2 ? 400.0f : fy[p];
          if (k == 0 && p >= 0 && p < 3) in.steel_text = wall::kSteelItems[at(p)];
        },
        storey(k)));
    // The height field is built apart so that its rule can depend on the input.
    auto height = number_box<WallData>(
        wall_rule("C_Height"), [=](WallData& in, double v) { in.Clay_H[at(k)] = static_cast<float>(v); }, layer(k));
    // Example: with Clay_N = 2, layer 1 (k = 0) keeps C_Height's range and layer 2 (k = 1) uses
    // last_layer; with Clay_N = 1 the first layer is the last.
    height.rule_of = [k](const WallData& in) { return k + 1 == in.Clay_N ? &last_layer : &wall_rule("C_Height"); };
    d.fields.push_back(single_precision(std::move(height)));
    // Unit weight, cohesion and friction angle of each layer, read only while the layer count
    // holds it.
    d.fields.push_back(single_precision(number_box<WallData>(
        wall_rule("C_r"), [=](WallData& in, double v) { in.Clay_r[at(k)] = static_cast<float>(v); }, layer(k))));
    d.fields.push_back(single_precision(number_box<WallData>(
        wall_rule("C_c"), [=](WallData& in, double v) { in.Clay_c[at(k)] = static_cast<float>(v); }, layer(k))));
    d.fields.push_back(single_precision(number_box<WallData>(
        wall_rule("C_fai"), [=](WallData& in, double v) { in.Clay_fai[at(k)] = static_cast<float>(v); }, layer(k))));
  }
  // Hands the basement wall descriptor to the sweep.
  return sweep_designer(std::move(d));
}

// ---- Continuous beam ---------------------------------------------------------
// The model is what the editor and its dialogs keep in range (the analysis
// holds the spans, sections and loads to nothing but finite, solvable
// values), so their boxes are drawn from the dialogs' ranges and beyond but
// need not be refused; a choice off its list must be.  The report is the
// result file's text.

SweepDesigner continuous_beam_designer() {
  using continuous_beam::Beam_Load;
  using continuous_beam::ContinuousBeamModel;
  using continuous_beam::LoadFamily;
  using M = ContinuousBeamModel;
  // The dialogs' ranges (their messages are not the calculation's).
  auto range = [](const char* name, double lo, double hi) {
    // A rule with an empty message and unit, carrying only a range and the designer's title, since
    // the boxes it checks are never refused.
    return design::BoxRule{name, lo, hi, "", continuous_beam::kDesignerTitle, "", design::kPlainMessage};
  };
  // Built once for the whole sweep; the load range lets a force run from -99999 to 99999.
  static const design::BoxRule Lx = range("Lx", 0, 100), Ly = range("Ly", -100, 100), rise = range("rise", 0.2, 20),
                               section = range("section", 100, 8000), width = range("width", 0, 5000),
                               fraction = range("a", 0, 1), load = range("P", -99999, 99999);
  auto i16 = [](int v) { return static_cast<std::int16_t>(v); };
  // The model holds its spans, sections and loads as floats.
  auto f32 = [](double v) { return static_cast<float>(v); };
  // A change of the global data is applied as the dialog's OK applies it.
  auto global = [](std::int16_t continuous_beam::Global_Beam_Data::*list) {
    // Sets one global list and reapplies the global data to the whole model, as the dialog's OK
    // does.
    return [list](M& m, int p) {
      m.global.*list = static_cast<std::int16_t>(p);
      continuous_beam::Apply_Global_Data(m);
    };
  };
  // An unchecked number field that writes one member of span i, drawn from the dialog's range and
  // beyond.
  auto span_value = [=](const design::BoxRule& rule, int i, float continuous_beam::Span_Data::*member) {
    return unchecked(number_box<M>(rule, [=](M& m, double v) { m.span(i).*member = f32(v); }));
  };
  // The first load of a family on a span.
  auto first_load = [](LoadFamily f, int i) { return [f, i](M& m) -> Beam_Load& { return m.loads(f, i).load[0]; }; };

  SweepDescriptor<M> d;
  d.name = "continuous_beam";
  // Starts from a model with both civil defence and the crack check on, so every load family and
  // both checks are read.
  d.valid_input = [] {
    // Two spans of 8 m, 300 x 700 mm, pinned; a dead uniform load on both,
    // a live force on span 1, a civil-defence load on span 2; strength and
    // crack width designed.
    M m;
    m.global.civil_defence = true;
    m.global.Check2 = true;
    // Apply_Global_Data must follow the global changes so the model takes them before loads are
    // set.
    continuous_beam::Apply_Global_Data(m);
    // Spans are numbered from 1; each gets one dead load record, with the count set to 1 so that
    // record is read.
    for (int i = 1; i <= 2; ++i) {
      m.loads(LoadFamily::Dead, i).load[0] = Beam_Load{2, 0, 0, 20, 0, 0};
      m.loads(LoadFamily::Dead, i).n = 1;
    }
    // One live load on span 1.
    m.loads(LoadFamily::Live, 1).load[0] = Beam_Load{1, 0.5f, 0, 100, 0, 0};
    m.loads(LoadFamily::Live, 1).n = 1;
    // One civil-defence load on span 2, read only because civil_defence is on.
    m.loads(LoadFamily::Ren, 2).load[0] = Beam_Load{2, 0, 0, 50, 0, 0};
    m.loads(LoadFamily::Ren, 2).n = 1;
    return m;
  };
  // The message an off-list global choice produces, as kcon_message gives it.
  d.list_refusal = continuous_beam::kcon_message(1);
  // calculate_continuous_beam takes the model by non-const reference, so it works on a copy and
  // the sweep's input stays as drawn.
  d.calculate = [](const M& model) -> design::Outcome {
    M m = model;
    continuous_beam::BeamResults results;
    return continuous_beam::calculate_continuous_beam(m, results);
  };
  // Each calculation solves the frame for every load case.
  d.run_share = 0.5;
  // The ten global lists each reapply the global data when chosen.
  d.fields = {
      list_position<M>("List_fc", 9, global(&continuous_beam::Global_Beam_Data::List_fc)),
      list_position<M>("List_fy", 3, global(&continuous_beam::Global_Beam_Data::List_fy)),
      list_position<M>("List_fyv", 2, global(&continuous_beam::Global_Beam_Data::List_fyv)),
      list_position<M>("List_S", 6, global(&continuous_beam::Global_Beam_Data::List_S)),
      list_position<M>("List_GR", 7, global(&continuous_beam::Global_Beam_Data::List_GR)),
      list_position<M>("List_RD", 5, global(&continuous_beam::Global_Beam_Data::List_RD)),
      list_position<M>("List_RL", 7, global(&continuous_beam::Global_Beam_Data::List_RL)),
      list_position<M>("List_Jr", 7, global(&continuous_beam::Global_Beam_Data::List_Jr)),
      list_position<M>("List_MR", 7, global(&continuous_beam::Global_Beam_Data::List_MR)),
      list_position<M>("List_Wmax", 4, global(&continuous_beam::Global_Beam_Data::List_Wmax)),
      list_position<M>(
          "checks", 3,
          [](M& m, int p) {
            // Strength, crack width, or both (the dialog keeps one on).
            continuous_beam::set_strength_check(m.global, p != 1);
            // Example: p = 0 gives strength alone, p = 1 crack width alone, p = 2 both; an
            // off-list position such as 3 also turns both on.
            continuous_beam::set_crack_check(m.global, p != 0);
            continuous_beam::Apply_Global_Data(m);
          },
          {}, false),
      // Listed after the global lists, whose application takes the span
      // count from the dialog.
      refused_with(list_position<M>("List_N", 20,
                                    [=](M& m, int p) {
                                      // Both the global count and the model's Span_N change, so
                                      // one to twenty spans follow positions 0 to 19.
                                      m.global.span_count = i16(p + 1);
                                      m.Span_N = i16(p + 1);
                                    }),
                   design::Message{"本程序只能计算1--20跨连续梁,请重新输入!", std::string(continuous_beam::kDesignerTitle),
                                   design::kPlainMessage}),
      span_value(Lx, 1, &continuous_beam::Span_Data::Lx),
      span_value(Ly, 1, &continuous_beam::Span_Data::Ly),
      span_value(Lx, 2, &continuous_beam::Span_Data::Lx),
      span_value(section, 1, &continuous_beam::Span_Data::b),
      span_value(section, 1, &continuous_beam::Span_Data::h),
      span_value(section, 2, &continuous_beam::Span_Data::h),
      // Span 2's type: straight or one of the four arches (rise 2 m).
      list_position<M>(
          "Beam_Code", 5,
          [](M& m, int p) {
            // Example: p = 0 straight, p = 1 or 2 an arch rising 2 m, p = 3 or 4 one falling 2 m;
            // 2 and 4 add a hinge. p = 5 falls through to -2 without a hinge.
            m.span(2).Arc_f = p == 0 ? 0.0f : p <= 2 ? 2.0f : -2.0f;
            m.span(2).Arc_Hinge = p == 2 || p == 4 ? 1.0f : 0.0f;
          },
          {}, false),
      unchecked(number_box<M>(rise,
                              [=](M& m, double v) {
                                // Only an arched span takes the rise, and it keeps the arch's
                                // sign: a rise of 3 on an arch of -2 gives -3.
                                float& f = m.span(2).Arc_f;
                                if (f != 0) f = std::copysign(f32(v), f);
                              })),
      unchecked(number_box<M>(width, [=](M& m, double v) { m.joint(2).Support_Width = f32(v) < 200 ? 0 : f32(v); })),
      list_position<M>(
          "hinge_2", 2, [](M& m, int p) { m.joint(2).Hinge = static_cast<std::int16_t>(p); }, {}, false),
      list_position<M>(
          "redistribution_2", 2, [](M& m, int p) { m.joint(2).TF_Coef = p == 1 ? m.Jr_Factor : 1.0f; }, {},
          false),
  };
  // Three joints, read while the beam has them: two spans have three joints, one span only two.
  for (int j = 1; j <= 3; ++j) {
    // Position p stores type p + 1, so the five positions give types 1 to 5.
    d.fields.push_back(list_position<M>(
        "support_" + std::to_string(j), 5, [=](M& m, int p) { m.joint(j).Support_Type = i16(p + 1); },
        [j](const M& m) { return j <= m.Span_N + 1; }));
  }
  // Names the family and span of one load record drawn below.
  struct FamilyLoad {
    const char* name;
    LoadFamily family;
    int span;
  };
  // One record each for the dead load on span 1, the live load on span 1 and the civil-defence
  // load on span 2, matching the starting model.
  for (const FamilyLoad& l : {FamilyLoad{"dead_1", LoadFamily::Dead, 1}, FamilyLoad{"live_1", LoadFamily::Live, 1},
                              FamilyLoad{"ren_2", LoadFamily::Ren, 2}}) {
    const std::string n = l.name;
    auto record = first_load(l.family, l.span);
    // The civil-defence loads are read only under civil defence, a span's
    // loads only while the span is one of the beam's, a record only while
    // the count holds it.
    auto counted = [l](const M& m) {
      // Example: after List_N picks one span, the civil-defence load on span 2 is not read, nor is
      // it while civil defence is off.
      return l.span <= m.Span_N && (l.family != LoadFamily::Ren || m.global.civil_defence);
    };
    // The record's own values are read only while the count keeps at least one record.
    auto first_read = [=](const M& m) { return counted(m) && m.loads(l.family, l.span).n >= 1; };
    // The count list has 21 positions, 0 to 20 records.
    d.fields.push_back(
        list_position<M>(n + "_count", 21, [=](M& m, int p) { m.loads(l.family, l.span).n = i16(p); }, counted));
    // Position p stores code p + 1, so codes run from 1 to 7.
    d.fields.push_back(list_position<M>(n + "_code", 7, [=](M& m, int p) { record(m).Code = i16(p + 1); }, first_read));
    // The two fractions and two forces are drawn unchecked from the dialog's ranges and beyond.
    d.fields.push_back(unchecked(number_box<M>(fraction, [=](M& m, double v) { record(m).a = f32(v); })));
    d.fields.push_back(unchecked(number_box<M>(fraction, [=](M& m, double v) { record(m).b = f32(v); })));
    d.fields.push_back(unchecked(number_box<M>(load, [=](M& m, double v) { record(m).P1 = f32(v); })));
    d.fields.push_back(unchecked(number_box<M>(load, [=](M& m, double v) { record(m).P2 = f32(v); })));
    d.fields.push_back(list_position<M>(
        n + "_local", 2, [=](M& m, int p) { record(m).XY = i16(p); }, {}, false));
  }
  // Hands the continuous beam descriptor to the sweep.
  return sweep_designer(std::move(d));
}

// The parameterised fixture; each designer above is one instance.
class CalculationSweep : public testing::TestWithParam<SweepDesigner> {};

// Every fault the run records is one test failure, so a single run can report several.
TEST_P(CalculationSweep, EveryInputIsRefusedWithItsMessageOrCalculatedWithASoundReport) {
  const SweepDesigner& designer = GetParam();
  // The seed and the iteration count come from sweep_seed and sweep_iterations, and both are
  // passed to the run.
  const std::uint64_t seed = sweep_seed();
  const SweepResult r = designer.run(seed, sweep_iterations());
  for (const std::string& fault : r.faults) ADD_FAILURE() << fault;
  // The sweep must exercise both paths to mean anything.
  EXPECT_GT(r.calculated, 0) << designer.name;
  EXPECT_GT(r.refused, 0) << designer.name;
  // The counts go into the test's XML properties and to standard output with the seed.
  RecordProperty("runs", r.runs);
  RecordProperty("calculated", r.calculated);
  RecordProperty("refused", r.refused);
  std::cout << designer.name << ": seed " << seed << ", " << r.runs << " runs, " << r.calculated
            << " calculated, " << r.refused << " refused\n";
}

// Each designer's descriptor name becomes its test name, so every name above must be unique and a
// valid identifier.
INSTANTIATE_TEST_SUITE_P(Designers, CalculationSweep,
                         testing::Values(beam_designer(), slab_designer(slab::Shape_Rectangle, "slab_rectangle"),
                                         slab_designer(slab::Shape_Triangle, "slab_triangle"),
                                         slab_designer(slab::Shape_Sector, "slab_sector"),
                                         slab_designer(slab::Shape_Ellipse, "slab_ellipse"), column_designer(),
                                         prestress_designer(), spiral_designer(),
                                         uplift_pile_designer(), shear_wall_designer(), slab_stair_designer(),
                                         footing_designer(), pile_foundation_designer(), tank_designer(),
                                         basement_wall_designer(), continuous_beam_designer()),
                         [](const testing::TestParamInfo<SweepDesigner>& p) { return p.param.name; });

// Checks the flaw finder on reports: numbers, rule lines of dashes, "-0.5" and "-12" pass; Inf,
// NaN, -inf, Infinity and negative zeros are each one flaw.
TEST(ReportFlaws, FindsNonFiniteWordsAndNegativeZerosOnly) {
  // 058, -0.5, -12 and the dash line are all sound text.
  EXPECT_TRUE(report_flaws("  As= 1164 mm^2\r\n 钢筋应力 Qs=058N/mm^2 info -0.5 x=-12 -------梁\r\n").empty());
  EXPECT_EQ(report_flaws("As=Inf mm^2").size(), 1u);
  EXPECT_EQ(report_flaws("弯矩NaN").size(), 1u);
  EXPECT_EQ(report_flaws("x=-inf").size(), 1u);
  EXPECT_EQ(report_flaws("Infinity").size(), 1u);
  // A negative zero printed with decimals, "-0.00", counts the same as a bare "-0".
  EXPECT_EQ(report_flaws("M=-0.00kN").size(), 1u);
  EXPECT_EQ(report_flaws("M= -0 ").size(), 1u);
  // An exponent, a zero after a run of dashes and a trailing dash are not negative zeros.
  EXPECT_TRUE(report_flaws("1e-05 ---0 abc-").empty());
}

// A refusal whose report copies its message is a fault unless the designer keeps its messages as
// its report, and any text beyond the messages is a fault even then.
TEST(JudgeSweepOutcome, ARefusalCarriesAReportOnlyWhereItsDesignerKeepsItsMessagesAsOne) {
  // A refusal built as the prestress checks build one, with the message text also set as the
  // report.
  design::Outcome keeps;
  keeps.refuse(design::Message{"截面数据hf1+hf2>h，请重新输入数据!", "预应力梁数据检查", design::kErrorMessage});
  keeps.report = keeps.messages.back().text;
  SweepExpectation e;
  EXPECT_EQ(judge_sweep_outcome(keeps, e).size(),
            1u);  // the default: no report on refusal
  // The prestress descriptor sets this flag; with it, the same outcome carries no fault.
  e.refusal_keeps_messages_as_report = true;
  EXPECT_TRUE(judge_sweep_outcome(keeps, e).empty());
  keeps.report += "\r\n  As= 1164 mm^2";  // more than the messages: still a fault
  EXPECT_EQ(judge_sweep_outcome(keeps, e).size(), 1u);
}

// Negative zero detection on its own, then its use in judging: a typed "-0" echoed in the report
// is allowed only by typed_negative_zero, and an empty outcome only by may_be_quiet.
TEST(JudgeSweepOutcome, ATypedNegativeZeroEchoedAsTypedIsNoFlawButAQuietOutcomeNeedsItsDesignersLeave) {
  // Surrounding blanks are ignored, and any count of zero decimals still makes a negative zero.
  EXPECT_TRUE(is_negative_zero_text(" -0.00 "));
  EXPECT_TRUE(is_negative_zero_text("-0"));
  EXPECT_FALSE(is_negative_zero_text("-0.5"));
  EXPECT_FALSE(is_negative_zero_text("0"));
  // A bare minus sign has no digits, so it is no zero.
  EXPECT_FALSE(is_negative_zero_text("-"));

  // An accepted report echoing a typed "-0" moment.
  design::Outcome echoed;
  echoed.accept("     M= -0kN.m, N=-2000kN\r\n");
  SweepExpectation e;
  // Without the flag the echoed negative zero is one flaw.
  EXPECT_EQ(judge_sweep_outcome(echoed, e).size(), 1u);
  e.typed_negative_zero = true;
  EXPECT_TRUE(judge_sweep_outcome(echoed, e).empty());

  // A default Outcome: neither refused nor calculated.
  const design::Outcome quiet;  // state 0, no message, no report
  // A quiet outcome is a fault for any designer that does not allow one.
  EXPECT_EQ(judge_sweep_outcome(quiet, SweepExpectation{}).size(), 1u);
  SweepExpectation may_be_quiet;
  // The uplift pile's quiet_when is the case this flag covers.
  may_be_quiet.may_be_quiet = true;
  EXPECT_TRUE(judge_sweep_outcome(quiet, may_be_quiet).empty());
}

}  // namespace
}  // namespace kov::test
