/*
 * Checks a typed text or a value against one row of a designer's rule table, and turns a refusal
 * into that row's message. Rows are looked up by control name. A text must first read as a number,
 * and its leading number then goes through the same value test, so the text and value checks
 * always agree.
 */
#include "design/box_rule.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/number_parse.h"

namespace kov::design {

const BoxRule* find_rule(RuleTable table, std::string_view name) {
  for (const BoxRule& r : table) {
    if (r.name == name) return &r;
  }
  return nullptr;
}

const BoxRule& rule_named(RuleTable table, std::string_view name) {
  const BoxRule* r = find_rule(table, name);
  if (r == nullptr) throw std::logic_error("no box rule " + std::string(name));
  return *r;
}

bool box_value_passes(const BoxRule& rule, double value) {
  // Zero is accepted before the range test, even when lo is above 0: with lo 50, hi 500 and zero
  // allowed, 0 passes and 20 is refused.
  if (rule.zero_allowed && value == 0) return true;
  return std::isfinite(value) && rule.lo <= value && value <= rule.hi;
}

bool box_text_passes(const BoxRule& rule, std::string_view text) {
  // The && skips reading the number when the text does not read as one.
  return reads_as_number(text) && box_value_passes(rule, leading_number(text));
}

Message refusal_message(const BoxRule& rule) {
  return {std::string(rule.message), std::string(rule.title), rule.style};
}

std::optional<Message> refusal_of(const BoxRule& rule, std::string_view text) {
  if (box_text_passes(rule, text)) return std::nullopt;
  return refusal_message(rule);
}

std::optional<Message> refusal_of_value(const BoxRule& rule, double value) {
  if (box_value_passes(rule, value)) return std::nullopt;
  return refusal_message(rule);
}

}  // namespace kov::design
