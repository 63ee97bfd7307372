// The soil checks under the calculation sweep: seeded random inputs inside,
// at and beyond every box's range; every outcome is a refusal with its
// message or a report without inf, nan or negative zeros.
#include <gtest/gtest.h>

#include <iostream>
#include <variant>

#include "foundation/psi_e_table_path.h"
#include "foundation/settlement_calculation.h"
#include "foundation/soft_layer_check.h"
#include "foundation/soil_box_rules.h"
#include "foundation/soil_section_common.h"
#include "support/calculation_sweep.h"

namespace kov::foundation {
namespace {

using test::list_position;
using test::number_box;
using test::SweepDescriptor;
using test::SweepDesigner;
using test::text_box;

// Reads the table from disk on the first call only and keeps it in a function-local static, so the
// pointer stored in every settlement input stays valid for the whole run; std::get throws if the
// read returned anything other than a table.
const PsiETable& psi_e() {
  static const PsiETable t = std::get<PsiETable>(read_psi_e_table(psi_e_table_path()));
  return t;
}

// Each swept box takes its range rule from the variant's own rule set, so footing and pile inputs
// are drawn against their own limits.
const design::BoxRule& rule(SoilVariant v, const char* name) { return design::rule_named(soil_box_rules(v), name); }

// The layer fields of either input, read for the layers in use.
template <class Input>
void add_layer_fields(SweepDescriptor<Input>& d, SoilVariant v) {
  // List position p selects p + 1 layers, so the ten positions give counts 1 to 10.
  d.fields.push_back(list_position<Input>("Com_TU_N", 10, [](Input& in, int p) { in.layer_count = p + 1; }));
  for (std::size_t i = 0; i < kMaxSoilLayers; ++i) {
    // Layer i's boxes are only swept while i is below the chosen count, e.g. count 3 uses layers
    // 0, 1 and 2 and leaves the rest at their defaults.
    const auto used = [i](const Input& in) { return static_cast<int>(i) < in.layer_count; };
    d.fields.push_back(number_box<Input>(rule(v, "Txt_TU_H"), [i](Input& in, double x) { in.layers[i].TU_H = x; }, used));
    d.fields.push_back(number_box<Input>(rule(v, "Txt_TU_r"), [i](Input& in, double x) { in.layers[i].TU_r = x; }, used));
    d.fields.push_back(number_box<Input>(rule(v, "Txt_TU_Es"), [i](Input& in, double x) { in.layers[i].TU_Es = x; }, used));
  }
}

// Builds the sweep for the settlement section: a valid baseline input that the sweep varies one
// box at a time.
SweepDesigner settlement_designer(SoilVariant v) {
  SweepDescriptor<SettlementInput> d;
  d.name = v == SoilVariant::Pile ? "pile_settlement" : "footing_settlement";
  d.valid_input = [v] {
    SettlementInput in;
    in.variant = v;
    in.N = 1500;
    in.L = 2.5;
    in.B = 2;
    in.d1 = 0.5;
    in.gamma_F = 20;
    in.neighbours = default_neighbours(v);
    in.with_neighbours = true;
    // Points at the shared static table rather than a copy.
    in.psi_e_table = &psi_e();
    in.Sa = 1.2;
    in.nb = 2;
    return in;
  };
  // A refused layer list must carry the variant's soil-data message.
  d.list_refusal = soil_data_error(v);
  d.calculate = [](const SettlementInput& in) { return settlement_section(in); };
  d.fields.push_back(text_box<SettlementInput>(rule(v, settlement_coefficient_box(v)),
                                               [](SettlementInput& in, const std::string& t) { in.psi_text = t; }));
  add_layer_fields(d, v);
  // The neighbour count, and every neighbour box below, counts only when neighbours are switched
  // on in the input.
  d.fields.push_back(list_position<SettlementInput>("Com_Lin_N", 10, [](SettlementInput& in, int p) {
    in.neighbour_count = p + 1;
  }, [](const SettlementInput& in) { return in.with_neighbours; }));
  // Pairs each neighbour box's rule name with the field that store_neighbour_value writes, giving
  // five boxes per neighbour.
  const std::array<std::pair<const char*, NeighbourField>, 5> boxes = {{{"Txt_Lin_Xc", NeighbourField::Xc},
                                                                        {"Txt_Lin_Yc", NeighbourField::Yc},
                                                                        {"Txt_Lin_A", NeighbourField::A},
                                                                        {"Txt_Lin_B", NeighbourField::B},
                                                                        {"Txt_Lin_P", NeighbourField::P}}};
  for (std::size_t j = 0; j < kMaxNeighbours; ++j) {
    for (const auto& [name, field] : boxes) {
      d.fields.push_back(number_box<SettlementInput>(
          rule(v, name), [j, f = field](SettlementInput& in, double x) { store_neighbour_value(in.neighbours[j], f, x); },
          [j](const SettlementInput& in) { return in.with_neighbours && static_cast<int>(j) < in.neighbour_count; }));
    }
  }
  return test::sweep_designer(std::move(d));
}

// Builds the sweep for the soft-layer check on the same layer boxes plus its own texts.
SweepDesigner soft_layer_designer(SoilVariant v) {
  SweepDescriptor<SoftLayerInput> d;
  d.name = v == SoilVariant::Pile ? "pile_soft_layer" : "footing_soft_layer";
  d.valid_input = [v] {
    SoftLayerInput in;
    in.variant = v;
    in.soft_layer = 2;
    in.SH = -2;
    in.d = 1.5;
    in.d1 = 0.5;
    in.eta_d = 1.1;
    in.gamma_F = in.gamma_S = 20;
    in.N = 1500;
    in.l = 2.5;
    in.b = 2;
    in.G = 200;
    in.B0 = 2;
    in.L0 = 1.5;
    in.pile_length = 4;
    return in;
  };
  d.list_refusal = soil_data_error(v);
  d.calculate = [](const SoftLayerInput& in) { return soft_layer_section(in); };
  add_layer_fields(d, v);
  // Position p picks layer p + 2, so the soft layer is never the first layer.
  auto soft = list_position<SoftLayerInput>("Com_Ran_I", 9, [](SoftLayerInput& in, int p) { in.soft_layer = p + 2; });
  // Only layer_count - 1 positions are open: with 3 layers the soft layer is 2 or 3; the max keeps
  // the count at 0 rather than negative.
  soft.positions_of = [](const SoftLayerInput& in) { return std::max(in.layer_count - 1, 0); };
  d.fields.push_back(soft);
  d.fields.push_back(text_box<SoftLayerInput>(rule(v, "Txt_Ran_Fk"), [](SoftLayerInput& in, const std::string& t) { in.fk_text = t; }));
  d.fields.push_back(
      text_box<SoftLayerInput>(rule(v, "Txt_Ran_Cita"), [](SoftLayerInput& in, const std::string& t) { in.theta_text = t; }));
  // The qs box exists only in the pile form.
  if (v == SoilVariant::Pile) {
    d.fields.push_back(
        text_box<SoftLayerInput>(rule(v, "Txt_Ran_qs"), [](SoftLayerInput& in, const std::string& t) { in.qs_text = t; }));
  }
  return test::sweep_designer(std::move(d));
}

class SoilSweep : public testing::TestWithParam<SweepDesigner> {};

// Each fault the sweep reports fails the test on its own line; requiring both calculated and
// refused runs shows the inputs reach both outcomes.
TEST_P(SoilSweep, EveryInputIsRefusedWithItsMessageOrCalculatedWithASoundReport) {
  const SweepDesigner& designer = GetParam();
  const std::uint64_t seed = test::sweep_seed();
  const test::SweepResult r = designer.run(seed, test::sweep_iterations());
  for (const std::string& fault : r.faults) ADD_FAILURE() << fault;
  EXPECT_GT(r.calculated, 0) << designer.name;
  EXPECT_GT(r.refused, 0) << designer.name;
  // Prints the seed with the counts, since the seed and iteration count fix the random inputs of
  // the run.
  std::cout << designer.name << ": seed " << seed << ", " << r.runs << " runs, " << r.calculated << " calculated, "
            << r.refused << " refused\n";
}

// Four cases, named after each designer's name field.
INSTANTIATE_TEST_SUITE_P(SoilChecks, SoilSweep,
                         testing::Values(settlement_designer(SoilVariant::Footing), settlement_designer(SoilVariant::Pile),
                                         soft_layer_designer(SoilVariant::Footing), soft_layer_designer(SoilVariant::Pile)),
                         [](const testing::TestParamInfo<SweepDesigner>& p) { return p.param.name; });

}  // namespace
}  // namespace kov::foundation
