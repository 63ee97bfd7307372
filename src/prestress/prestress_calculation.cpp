/*
 * Runs one prestressed beam check, from the window's inputs to a report. The input is first
 * checked against list positions and against each box's rule. It is then read into a record, and
 * the record's data, slenderness and loss checks are gathered into one text. Only when that text
 * is empty is the report written, through the head, ultimate-strength and construction stages,
 * each of which can end the run. Every result goes out as an Outcome, either refused with one
 * message or accepted with the report.
 */
#include "prestress/prestress_calculation.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "prestress/prestress_box_rules.h"
#include "prestress/prestress_construction.h"
#include "prestress/prestress_data_checks.h"
#include "prestress/prestress_messages.h"
#include "prestress/prestress_record.h"
#include "prestress/prestress_report_head.h"
#include "prestress/prestress_section.h"
#include "prestress/prestress_ultimate.h"

namespace kov::prestress {
namespace {

using design::Message;
using design::Outcome;

// The validated boxes of the input with the rule row that checks them.
std::vector<std::pair<std::string_view, const std::string*>> validated_boxes(const PrestressInput& in) {
  // The order follows the rule table, with the Ql arrays after Qcon1 and before the force boxes.
  // The box refused first is therefore the first failing box in window order.
  std::vector<std::pair<std::string_view, const std::string*>> boxes = {
      {"Beam_b", &in.Beam_b},         {"Beam_h", &in.Beam_h},         {"Beam_b1", &in.Beam_b1},
      {"Beam_Hf1", &in.Beam_Hf1},     {"Beam_hf2", &in.Beam_hf2},     {"Beam_Aas", &in.Beam_Aas},
      {"Beam_Aas1", &in.Beam_Aas1},   {"Beam_Aap", &in.Beam_Aap},     {"Beam_Aap1", &in.Beam_Aap1},
      {"Beam_As", &in.Beam_As},       {"Beam_As1", &in.Beam_As1},     {"Beam_Ap", &in.Beam_Ap},
      {"Beam_Ap1", &in.Beam_Ap1},     {"Beam_Area", &in.Beam_Area},   {"Beam_Area1", &in.Beam_Area1},
      {"Beam_L", &in.Beam_L},         {"Beam_C", &in.Beam_C},         {"Beam_fpy", &in.Beam_fpy},
      {"Beam_fpy1", &in.Beam_fpy1},   {"Beam_Qcon", &in.Beam_Qcon},   {"Beam_Qcon1", &in.Beam_Qcon1},
  };
  // Every element of the array is checked against the single Beam_Ql row, so a failing element
  // gets that row's message.
  for (const std::string& t : in.Beam_Ql) boxes.emplace_back("Beam_Ql", &t);
  for (const std::string& t : in.Beam_Ql1) boxes.emplace_back("Beam_Ql1", &t);
  // The pairs hold pointers into `in`, so the list must not outlive it; box_refusal uses it only
  // within its own call.
  const std::pair<std::string_view, const std::string*> forces[] = {
      {"Beam_M", &in.Beam_M},   {"Beam_V", &in.Beam_V},   {"Beam_N", &in.Beam_N},   {"Beam_T", &in.Beam_T},
      {"Beam_Ms", &in.Beam_Ms}, {"Beam_Ns", &in.Beam_Ns}, {"Beam_Mk", &in.Beam_Mk}, {"Beam_Nk", &in.Beam_Nk},
      {"Beam_ML", &in.Beam_ML}, {"Beam_NL", &in.Beam_NL}, {"Beam_d", &in.Beam_d},
  };
  boxes.insert(boxes.end(), std::begin(forces), std::end(forces));
  return boxes;
}

std::optional<Message> box_refusal(const PrestressInput& in) {
  for (const auto& [name, text] : validated_boxes(in)) {
    // Checking stops at the first refused box, so only one message is shown even when several
    // boxes fail.
    if (auto refusal = design::refusal_of(prestress_rule(name), *text)) return refusal;
  }
  return std::nullopt;
}

Message window_message(const char* text) { return {text, kWindowTitle, design::kErrorMessage}; }

Outcome refused(Message m) {
  Outcome outcome;
  outcome.refuse(std::move(m));
  return outcome;
}

// NoCore has its own message; any other end that is not Done is reported as a data error.
Outcome stage_failure(StageEnd end) {
  return refused(window_message(end == StageEnd::NoCore ? kNoCoreMessage : kDataErrorMessage));
}

}  // namespace

Outcome calculate_prestress(const PrestressInput& in) {
  if (!list_positions_valid(in)) return refused(window_message(kDataErrorMessage));
  if (auto refusal = box_refusal(in)) return refused(std::move(*refusal));

  const PrestressRecord r = read_record(in);
  // Messages appear in this order: data checks, then slenderness, then the two loss checks when
  // the section could be computed.
  std::string checks = data_check_messages(r) + slenderness_check_message(r);
  const std::optional<SectionValues> section = section_and_losses(r);
  if (section) {
    checks += loss_check_messages(r, section->sl, section->sl1);
  } else if (checks.empty()) {
    return refused(window_message(kDataErrorMessage));
  }
  if (!checks.empty()) {
    // The report carries the same text as the message, so the window keeps it as its result text
    // even though the outcome is refused.
    Outcome outcome = refused(Message{checks, kDataCheckTitle, design::kErrorMessage});
    outcome.report = std::move(checks);
    return outcome;
  }
  // `section` is set at this point: without it, the code either returned above or left `checks`
  // non-empty, which also returned.
  const SectionValues& s = *section;

  ReportLines out;
  out.blank();
  report_head(out, in, r, s);
  // The head echoes free texts as typed (the member code among them); its
  // numbers are the section values, already checked finite.
  const std::size_t head_end = out.text().size();
  // ultimate_strength works on the copy `raised`. construction_and_cracks receives the const
  // record's own materials, untouched by the earlier stage.
  Materials raised = r.material;
  if (const StageEnd end = ultimate_strength(out, in, r, s, raised); end != StageEnd::Done) {
    return stage_failure(end);
  }
  if (const StageEnd end = construction_and_cracks(out, r, s, r.material); end != StageEnd::Done) {
    return stage_failure(end);
  }
  std::string report = out.take();
  // Last guard: no number that is not finite reaches a report.
  if (report.find("Inf", head_end) != std::string::npos || report.find("NaN", head_end) != std::string::npos) {
    return refused(window_message(kDataErrorMessage));
  }
  Outcome outcome;
  outcome.accept(std::move(report));
  return outcome;
}

}  // namespace kov::prestress
