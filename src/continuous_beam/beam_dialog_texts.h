// Fixed texts and tables of the continuous-beam dialogs (the global
// information dialog; the span, section and text-size dialogs; the load
// palette and the span load list), read from the data files under data/ that
// tools/extract_beam_dialogs.py writes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kov::continuous_beam {

// The text stored under `key` ("Load_form.caption", "msg.a_half", ...).  A
// key the data do not hold is a programming error (std::logic_error).
std::string_view dialog_text(std::string_view key);

// How a load code sets one of the a, b and P2 boxes when it is chosen.
enum class BoxDefault : std::uint8_t {
  Enabled,   // enabled with the default text
  Disabled,  // disabled with the default text
  Kept,      // disabled, its text left as it is
};

// One row of the load-code table.
struct LoadCodeRow {
  std::int16_t code = 1;
  BoxDefault a_state = BoxDefault::Enabled;
  std::string_view a_text;
  BoxDefault b_state = BoxDefault::Kept;
  std::string_view b_text;
  std::string_view p1_label, p1_text;
  std::string_view p2_label;
  BoxDefault p2_state = BoxDefault::Enabled;
  std::string_view p2_text;
  bool local_only = false;  // the global option is disabled (code 7)
};

inline constexpr int kLoadCodes = 7;
// Row of code 1..7 (std::out_of_range otherwise).
const LoadCodeRow& load_code_row(int code);

// The help text of the load dialogs: a line break, then the 16 lines joined
// by CR LF, with no line break after the last.
std::string load_help_text();

// Accepted range (both bounds included) and refusal message of a box of the
// span, section and text-size dialogs, named "<dialog>.<box>"
// ("Beam_Lxy.Lx", "Font_HW.Font_W").  Units: m for the span dialog, mm for
// the section height, width and text height; the text ratio is a factor.
struct DialogBoxRange {
  double lo = 0;
  double hi = 0;
  std::string_view message;
};
const DialogBoxRange& dialog_box_range(std::string_view box);

}  // namespace kov::continuous_beam
