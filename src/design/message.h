// A message box that a calculation asks its window to show, in the order the
// calculation produced it.  The text and title are the program's own (UTF-8);
// the style is the message-box code of the original toolkit:
//   0 OK only, no icon;  16 OK with the error icon;  48 OK with the warning
//   icon;  64 OK with the information icon.
#pragma once

#include <string>

namespace kov::design {

inline constexpr int kPlainMessage = 0;
inline constexpr int kErrorMessage = 16;
inline constexpr int kWarningMessage = 48;
inline constexpr int kInformationMessage = 64;

struct Message {
  std::string text;
  std::string title;
  int style = kPlainMessage;

  friend bool operator==(const Message&, const Message&) = default;
};

}  // namespace kov::design
