// Fixed texts of the continuous-beam editor window, read from the data files
// that tools/extract_beam_editor_texts.py writes: the items of its three
// menu panels in panel order, the titles, tool tips, menu-bar captions,
// prompts and messages, and the help text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kov::continuous_beam {

enum class EditorPanel { Main, Load, Graphics };

struct MenuItem {
  int index = 0;            // the item's number in its control array
  std::string_view caption; // as shown, blanks included (" 总 体 信 息")
  std::string_view tip;     // tool tip, empty for none
};

// The items of a panel from top to bottom.
const std::vector<MenuItem>& menu_items(EditorPanel panel);

// The text stored under `key` ("kcon.1", "menu.mnu_file", "tip.Img_Jiont(2)"
// ...).  A key the data do not hold is a programming error
// (std::logic_error).
std::string_view editor_text(std::string_view key);

// The help text: 22 lines, each ended by CR LF.
std::string editor_help_text();

}  // namespace kov::continuous_beam
