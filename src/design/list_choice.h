// Checks of a fixed-choice list as a calculation receives it: a position
// (counted from 0) or the text of the item chosen.  A calculation refuses a
// position off its list, or a text that is none of its items, with its
// data-error message before anything indexes a table with it or prints it.
#pragma once

#include <cstddef>
#include <string_view>

namespace kov::design {

// Whether `position` names an item of `items`.
template <class Items>
bool in_list(const Items& items, int position) {
  return position >= 0 && static_cast<std::size_t>(position) < std::size(items);
}

// Whether `text` is one of `items`, exactly.
template <class Items>
bool is_item(const Items& items, std::string_view text) {
  for (std::string_view item : items) {
    if (text == item) return true;
  }
  return false;
}

}  // namespace kov::design
