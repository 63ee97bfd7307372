#include "foundation/pile_foundation_calculation.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "design/box_rule.h"
#include "design/finite.h"
#include "design/list_choice.h"
#include "foundation/pile_box_rules.h"
#include "foundation/pile_cap_check.h"
#include "foundation/pile_cap_common.h"
#include "foundation/pile_cap_texts.h"
#include "foundation/pile_layouts.h"
#include "foundation/pile_window_texts.h"
#include "platform/number_parse.h"

namespace kov::foundation {
namespace {

struct ReadBox {
  std::string_view name;
  double value;
};

// The boxes the layout and the step type let the user fill, with their values.
std::vector<ReadBox> read_boxes(const PileFoundationInput& in) {
  const PileCapInput& c = in.cap;
  const LayoutGroup g = layout_group(c.layout);
  const bool steps = g == LayoutGroup::Rectangular || g == LayoutGroup::Hexagonal;
  std::vector<ReadBox> boxes = {{"b", c.b},         {"h", c.H},           {"b1", c.b1},
                                {"Colum_a", c.col_a}, {"Colum_h", c.col_h}, {"Zhuang_D", c.d},
                                {"Colum_N", c.N},   {"Mx", c.Mx},         {"Vx", c.Vx},
                                {"Beam_C", c.cover},
                                {"Txt_D", c.D},     {"Txt_D1", in.d1},    {"Txt_SH", in.SH},
                                {"Txt_L", in.pile_length}, {"Txt_Fk", in.fk},
                                {"Txt_Deepth_XZ", in.eta_d}, {"Txt_Width_XZ", in.eta_b}};
  if (g != LayoutGroup::Hexagonal) boxes.push_back({"l", c.l});
  if (g == LayoutGroup::ThreePiles || g == LayoutGroup::Rectangular) boxes.push_back({"L1", c.L1});
  if (g != LayoutGroup::TwoPiles) {
    boxes.push_back({"My", c.My});
    boxes.push_back({"Vy", c.Vy});
  }
  if (steps && c.steps != CapSteps::None) boxes.push_back({"h1", c.h1});
  if (steps && c.steps == CapSteps::ThreeTiers) {
    if (g == LayoutGroup::Rectangular) boxes.push_back({"L2", c.L2});
    boxes.push_back({"b2", c.b2});
    boxes.push_back({"h2", c.h2});
  }
  return boxes;
}

design::Message data_error() { return cap_message(text::kDataError); }

// The texts the report prints as typed, each checked by its box's rule: the
// single-pile capacity R' and the base depth D.
struct TypedBox {
  std::string_view name;
  const std::string* text;
};

// The layout, step type, pile type and the three material lists must be
// choices of their lists; the report prints the lists' texts and the checks
// compute with their values, so each text must be the item whose value is
// used.
bool choices_valid(const PileCapInput& c) {
  using design::in_list;
  using design::is_item;
  if (!in_list(pile_text::kLayoutNames, static_cast<int>(c.layout)) ||
      !in_list(pile_text::kStepTypes, static_cast<int>(c.steps)) ||
      (c.kind != PileKind::Pipe && c.kind != PileKind::Square) || !in_list(pile_text::kConcreteGrades, c.fc_position)) {
    return false;
  }
  return c.fc_text == pile_text::kConcreteGrades[static_cast<std::size_t>(c.fc_position)] &&
         is_item(pile_text::kSteelStrengths, c.fy_text) && c.fy == static_cast<float>(leading_number(c.fy_text)) &&
         is_item(pile_text::kImportanceFactors, c.gamma0_text) && c.gamma0 == leading_number(c.gamma0_text);
}

// The refusal of a soil check as this calculation shows it: its box
// messages as they stand, a data error as the calculation's own.
design::Message soil_refusal(const design::Outcome& s) {
  if (s.messages.empty() || s.messages.back().text == text::kDataError) return data_error();
  return s.messages.back();
}

}  // namespace

std::string cap_code(const std::string& typed) {
  const auto first = typed.find_first_not_of(' ');
  return first == std::string::npos ? std::string(pile_text::kBlankCode) : typed;
}

PileFoundationOutcome calculate_pile_foundation(const PileFoundationInput& in) {
  PileFoundationOutcome out;
  if (!choices_valid(in.cap)) {
    out.refuse(data_error());
    return out;
  }
  for (const ReadBox& box : read_boxes(in)) {
    if (auto m = design::refusal_of_value(pile_rule(box.name), box.value)) {
      out.refuse(*m);
      return out;
    }
  }
  for (const TypedBox& box : {TypedBox{"R", &in.cap.R_text}, TypedBox{"Txt_D", &in.cap.D_text}}) {
    if (auto m = design::refusal_of(pile_rule(box.name), *box.text)) {
      out.refuse(*m);
      return out;
    }
  }
  // The depth printed is the depth the cap weight is computed with.
  if (in.cap.D != leading_number(in.cap.D_text)) {
    out.refuse(data_error());
    return out;
  }
  // R1 and R2 are computed as the inputs change and may stand outside the
  // range of their boxes (a strong soil, a large composite capacity): only
  // values the formulas cannot use are refused.
  const int n = in.layer_count;
  if (n < 1 || n > static_cast<int>(kMaxSoilLayers) || !std::isfinite(in.R1) || in.R1 < 0 ||
      !std::isfinite(in.cap.R2) || !(in.cap.R2 > 0)) {
    out.refuse(data_error());
    return out;
  }

  // The soil under the cap must reach below the pile tips.
  float thickness = 0;
  for (int i = 0; i < n; ++i) thickness += static_cast<float>(in.layers[static_cast<std::size_t>(i)].TU_H);
  if (static_cast<float>(in.pile_length) >= thickness) {
    out.thickness_refused = true;
    out.refuse({std::string(pile_text::kThicknessMessage), std::string(pile_text::kThicknessTitle),
                design::kPlainMessage});
    return out;
  }

  out.code = cap_code(in.cap.code);
  PileCapInput cap = in.cap;
  cap.code = out.code;
  const PileCapOutcome checked = check_pile_cap(cap);
  for (const design::Message& m : checked.messages) out.messages.push_back(m);
  if (!checked.calculated()) return out;  // the cap check's own message ends it
  std::string report = checked.report;

  if (in.soft_layer) {
    SoftLayerInput soft = in.soft;
    soft.variant = SoilVariant::Pile;
    soft.N = checked.Cap_N;
    soft.G = checked.Cap_G;
    soft.l = checked.Cap_l;
    soft.b = checked.Cap_b;
    const design::Outcome s = soft_layer_section(soft);
    if (!s.calculated()) {
      out.refuse(soil_refusal(s));
      return out;
    }
    report += s.report;
  }
  if (in.settlement) {
    SettlementInput settle = in.settle;
    settle.variant = SoilVariant::Pile;
    settle.N = checked.Cap_N;
    const design::Outcome s = settlement_section(settle);
    if (!s.calculated()) {
      out.refuse(soil_refusal(s));
      return out;
    }
    report += s.report;
  }
  out.accept(std::move(report));
  return out;
}

}  // namespace kov::foundation
