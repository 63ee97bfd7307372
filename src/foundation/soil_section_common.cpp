/*
 * Builds the data-error message that carries the designer's title, and checks the layers in use
 * against the range rules of that designer's three layer input boxes, reporting the first value
 * that breaks a rule.
 */
#include "foundation/soil_section_common.h"

#include "foundation/soil_box_rules.h"

namespace kov::foundation {

design::Message soil_data_error(SoilVariant variant) {
  return {"数据有错,请检查!", soil_designer_title(variant), design::kPlainMessage};
}

std::optional<design::Message> layer_refusal(SoilVariant variant, const TU_Data& layers, int count) {
  if (count < 1 || count > static_cast<int>(kMaxSoilLayers)) return soil_data_error(variant);
  const design::RuleTable rules = soil_box_rules(variant);
  const design::BoxRule& h = design::rule_named(rules, "Txt_TU_H");
  const design::BoxRule& r = design::rule_named(rules, "Txt_TU_r");
  const design::BoxRule& es = design::rule_named(rules, "Txt_TU_Es");
  // Layers are checked top-down, and within a layer H, then r, then Es; the first refusal wins, so
  // a bad r in layer 2 is reported before a bad H in layer 3. Records past count are never
  // checked.
  for (int i = 0; i < count; ++i) {
    const TU_Layer& layer = layers[static_cast<std::size_t>(i)];
    if (auto m = design::refusal_of_value(h, layer.TU_H)) return m;
    if (auto m = design::refusal_of_value(r, layer.TU_r)) return m;
    if (auto m = design::refusal_of_value(es, layer.TU_Es)) return m;
  }
  return std::nullopt;
}

}  // namespace kov::foundation
