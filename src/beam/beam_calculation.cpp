/*
 * Runs one beam calculation in a fixed order. It checks the list positions, the box ranges and
 * usability; then reads the section and applies the geometric refusals; then runs the design
 * routines and finally builds the report. Each failure returns the BeamResult built so far with
 * one closing message from refuse or data_error, after any warnings already collected. A last
 * finiteness check keeps non-finite values out of an accepted report.
 */
#include "beam/beam_calculation.h"

#include <cmath>

#include "beam/beam_bending.h"
#include "beam/beam_box_rules.h"
#include "beam/beam_circle.h"
#include "beam/beam_crack.h"
#include "beam/beam_shear_torsion.h"
#include "design/finite.h"

namespace kov::beam {
namespace {

// Smallest circle diameter accepted for the strength types.
constexpr double kSmallestDepth = 250;  // h or d (mm)

// Takes the result by value and moves it back, so warnings pushed earlier stay ahead of the
// refusal message.
BeamResult refuse(BeamResult result, design::Message message) {
  result.refuse(std::move(message));
  return result;
}

BeamResult data_error(BeamResult result) { return refuse(std::move(result), beam_message(kDataErrorMessage)); }

// Only numeric fields are tested; the text fields are not.
bool values_finite(const BeamValues& v) {
  const ShearTorsionValues& st = v.shear_torsion;
  return design::all_finite({v.Sec_A, v.X_Depth, v.Ask, v.Steel_Stress, st.Av, st.Avt, st.Ast, st.Avt1,
                             st.Ast1, st.Avt2, st.Ast2});
}

}  // namespace

BeamResult calculate_beam(const BeamInput& in) {
  BeamResult result;
  if (!beam_choices_are_valid(in)) return data_error(std::move(result));
  if (auto refusal = beam_box_refusal(in)) return refuse(std::move(result), std::move(*refusal));
  if (!beam_input_is_usable(in)) return data_error(std::move(result));

  BeamValues& values = result.values;
  // Set before any design routine, which can then read the ratios.
  values.ratios = minimum_ratios(in);

  const bool circle = in.shape == BeamShape::Circle;
  if (circle) {
    values.Sec_A = circle_area(b_value(in, kWeb));
  } else {
    design::Message refusal;
    // On an empty return, refusal holds the message to show.
    const auto section = read_beam_section(in, refusal);
    if (!section) return refuse(std::move(result), refusal);
    result.section = *section;
    values.Sec_A = section->Sec_A;
  }

  const bool strength = in.check != BeamCheck::CrackWidth;
  const bool crack = in.check != BeamCheck::Strength;
  if (strength && circle && b_value(in, kWeb) < kSmallestDepth) {
    return refuse(std::move(result), beam_message(kDiameterMessage));
  }
  // Written as !(> 0) so that a NaN depth is refused as well.
  if (crack && !(crack_effective_depth(in) > 0)) {
    return refuse(std::move(result), beam_message(kCrackDepthMessage, design::kErrorMessage));
  }

  if (strength && circle) {
    const CircleResult c = Beam_As(in);
    // The warning is pushed before the failure test, so a data error still shows after it.
    if (c.warning) result.messages.push_back(*c.warning);
    if (c.numeric_failure) return data_error(std::move(result));
    values.Sec_A = c.Sec_A;
    values.As_Text = c.As_Text;
    values.As1_Text = c.As1_Text;
    values.X_Depth = c.X_Depth;
    values.shear_torsion = c.shear_torsion;
  } else if (strength) {
    const BendingResult b = Beam_strength(in, result.section);
    if (b.warning) result.messages.push_back(*b.warning);
    if (b.numeric_failure) return data_error(std::move(result));
    values.As_Text = b.As_Text;
    values.As1_Text = b.As1_Text;
    values.X_Depth = b.X_Depth;
    // Shear and torsion read the same section value that bending used.
    const ShearTorsionResult st = Beam_VT(in, result.section);
    if (st.numeric_failure) return data_error(std::move(result));
    values.shear_torsion = st.values;
  }

  if (crack) {
    const CrackResult k = Beam_Max(in);
    if (k.numeric_failure) return data_error(std::move(result));
    values.Ask = k.Ask;
    values.Steel_Stress = k.Steel_Stress;
  }

  BeamReport report = Rresult(in, values);
  // Strength types also test x/h0, so an h0 of 0 counts as a failure.
  if (!values_finite(values) || !std::isfinite(report.Sec_h0) ||
      (strength && !std::isfinite(values.X_Depth / report.Sec_h0))) {
    return data_error(std::move(result));
  }
  result.Beam_Number = std::move(report.Beam_Number);
  result.Sec_h0 = report.Sec_h0;
  // The result is marked calculated only after every check has passed.
  result.accept(std::move(report.Result_Text));
  return result;
}

}  // namespace kov::beam
