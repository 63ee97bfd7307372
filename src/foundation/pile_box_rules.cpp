/*
 * Turns the generated pile range table into BoxRule rows once, pairing table row r with the r-th
 * name, messages and title from the pile window texts. It serves that cached list as the whole
 * rule table or looks up a single row by box name.
 */
#include "foundation/pile_box_rules.h"

#include <vector>

#include <kov_tables_foundation.h>

#include "foundation/pile_window_texts.h"

namespace kov::foundation {
namespace {

// Column indices into the generated table, in its column order.
enum RangeColumn { kBox, kLo, kHi, kZero, kPage, kIcon };

std::vector<design::BoxRule> make_rules() {
  const tables::Table& t = tables::foundation::pile_box_ranges;
  std::vector<design::BoxRule> rules;
  // Stops at the shorter of the table and the name list, so table rows beyond the names are
  // dropped.
  for (std::size_t r = 0; r < t.rows && r < pile_text::kBoxNames.size(); ++r) {
    design::BoxRule row;
    row.name = pile_text::kBoxNames[r];
    row.lo = t.at(r, kLo);
    row.hi = t.at(r, kHi);
    row.message = pile_text::kBoxEnterMessages[r];
    row.leave_message = pile_text::kBoxLeaveMessages[r];
    row.title = pile_text::kBoxTitles[r];
    row.style = static_cast<int>(t.at(r, kIcon));
    row.page = static_cast<int>(t.at(r, kPage));
    // Any nonzero value in the zero column lets the box accept 0 besides its range.
    row.zero_allowed = t.at(r, kZero) != 0;
    row.behaviour.put_back_on_enter = false;
    row.behaviour.put_back_on_leave = false;
    row.behaviour.page_only_on_leave = true;
    rules.push_back(row);
  }
  return rules;
}

}  // namespace

design::RuleTable pile_box_rules() {
  // Built on the first call only, as a function-local static.
  static const std::vector<design::BoxRule> rules = make_rules();
  return rules;
}

const design::BoxRule& pile_rule(std::string_view name) { return design::rule_named(pile_box_rules(), name); }

}  // namespace kov::foundation
