// What a slab driver returns: the outcome of the calculation (state, the
// messages to show, the report) and how it ended.  The drivers write no
// result state of their own; the designer turns a calculated outcome into
// its shared Cal_State and keeps the report.
#pragma once

#include "design/outcome.h"

namespace kov::slab {

// Title of the slab designer's messages.
inline constexpr const char* kSlabTitle = "板的设计";
// Calculate with one of the 28 edge combinations the engine does not cover.
inline constexpr const char* kSlabNotCoveredMessage = "对不起，此程序无法计算此板！";
// An input no window lets through, or a value that came out not finite.
inline constexpr const char* kSlabDataErrorMessage = "数据有错,请检查!";

enum class SlabEnd {
  Calculated,           // state 1, the report is built
  CrackLimitNotMet,     // state 1 and reported, but a section's crack search
                        // found no area that meets the allowed width
  BoxRefused,           // a box the window would refuse: its own message
  ChoiceRefused,        // a list position or list value out of its list: data error
  CodeNotCovered,       // one of the 28 edge combinations that are not computed
  PlasticWithFreeEdge,  // the plastic method asked for a slab with a free edge
  LengthNotPositive,    // slab_length is not a positive number
  WidthNotPositive,     // slab_width is not a positive number
  NumericFailure,       // a value came out not finite: data error, no report
};

struct SlabOutcome : design::Outcome {
  SlabEnd end = SlabEnd::NumericFailure;
};

// A refused or failed calculation: state 0, no report, `message` last.
inline SlabOutcome slab_refusal(SlabEnd end, design::Message message) {
  SlabOutcome o;
  o.end = end;
  o.refuse(std::move(message));
  return o;
}

// The data-error message of the slab designer (OK only, no icon).
inline design::Message slab_data_error() {
  return design::Message{kSlabDataErrorMessage, kSlabTitle, design::kPlainMessage};
}

// A calculated slab with its report.
inline SlabOutcome slab_calculated(std::string report, bool crack_limit_not_met) {
  SlabOutcome o;
  o.end = crack_limit_not_met ? SlabEnd::CrackLimitNotMet : SlabEnd::Calculated;
  o.accept(std::move(report));
  return o;
}

}  // namespace kov::slab
