/*
 * Helpers that the cap checks of every layout call: the cap message and data-error refusal, input
 * screening, effective depth, concrete values, report echo lines, and a bearing section that marks
 * failures in the report.
 */
#include "foundation/pile_cap_common.h"

#include <cmath>

#include "design/finite.h"
#include "foundation/pile_cap_texts.h"

namespace kov::foundation {

design::Message cap_message(const char* text) {
  return {text, text::kTitle, design::kPlainMessage};
}

void refuse_data_error(PileCapOutcome& out) { out.refuse(cap_message(text::kDataError)); }

bool usable_input(const PileCapInput& in) {
  // Includes values that some layouts do not use, such as l, L1 and L2, so a non-finite value in
  // any of these boxes refuses every layout.
  return design::all_finite({in.l, in.b, in.b1, in.L1, in.b2, in.L2, in.H, in.h1, in.h2,
                             in.col_a, in.col_h, in.N, in.Mx, in.My, in.Vx, in.Vy, in.d, in.R2,
                             in.cover, in.D, in.gamma0, in.fy}) &&
         in.d > 0;
}

float effective_depth(float h, double cover_mm) {
  // For H = 1.2 and a 50 mm cover, the result is 1.2 - 0.05 - 0.1125 = 1.0375, rounded to single
  // precision.
  return static_cast<float>(h - cover_mm / 1000 - 0.1125);
}

ConcreteValues cap_concrete(std::int16_t position) {
  return Concrete_Strength(concrete_grade_number(15, position));
}

std::string code_line(const PileCapInput& in, const char* layout_label) {
  return std::string(text::kCodeLead) + in.code + layout_label + text::kFcLead + in.fc_text +
         text::kFyLead + in.fy_text + text::kGammaLead + in.gamma0_text;
}

std::string column_line(const PileCapInput& in) {
  return std::string(text::kColumnLead) + F2(in.col_a) + text::kTimes + F2(in.col_h) +
         text::kMetre;
}

std::string cap_line(const PileCapInput& in) {
  return std::string(text::kCapLead) + F2(in.b) + text::kTimes + F2(in.l) + text::kCapH +
         F2(in.H) + text::kCapD + in.D_text + text::kMetre;
}

void bearing_section(CapReport& report, double gamma0, double Qmax, double Qmin, double Qm,
                     float R) {
  report.section(text::kBearingTitle);
  // The peak reaction gets a factor of 1.2: with R = 1000 and gamma0 = 1.0, Qmax up to 1200
  // passes. The mean test runs on its own, so either test can fail the section.
  const bool peak = gamma0 * Qmax <= 1.2 * R;
  if (!peak) report.fail();
  // The peak line prints the unfactored Qmin beside the factored Qmax.
  report.line(std::string(text::kQmaxLead) + S(gamma0 * Qmax) +
              (peak ? text::kQmaxPass : text::kQmaxFail) + S(Qmin) + text::kKilonewton);
  const bool mean = gamma0 * Qm <= R;
  if (!mean) report.fail();
  report.line(std::string(text::kQmLead) + S(gamma0 * Qm) + (mean ? text::kQmPass : text::kQmFail));
  report.verdict(text::kBearingPass, text::kBearingFail);
}

}  // namespace kov::foundation
