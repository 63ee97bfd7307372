/*
 * Draws random values for the fields of a calculation window, decides whether each field's own
 * rule refuses them, and judges the outcome a calculation gives for them. draw_sweep_value picks a
 * value for a field shape, mostly inside the field's range but often at a bound, just past one,
 * far outside, or an awkward number. sweep_value_refused applies that shape's rule to the value.
 * judge_sweep_outcome checks the outcome's state, report and last message against a
 * SweepExpectation, using report_flaws to find infinities, NaNs and negative zeros in report text.
 * The iteration count, trace switch and seed come from environment variables, so a failing run can
 * be repeated with its seed.
 */
#include "support/calculation_sweep.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/number_parse.h"

namespace kov::test {
namespace {

// The seed used when KOV_SWEEP_SEED is unset, so that plain runs draw the same values each time.
constexpr std::uint64_t kDefaultSeed = 20261212;

bool ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool ascii_digit(char c) { return c >= '0' && c <= '9'; }

// Quotes the match with up to 20 bytes on either side, clipped to the text: a match at 5 shows
// from byte 0.
std::string context(std::string_view text, std::size_t at, std::size_t length) {
  const std::size_t from = at > 20 ? at - 20 : 0;
  const std::size_t to = std::min(text.size(), at + length + 20);
  return "\"" + std::string(text.substr(from, to - from)) + "\"";
}

// "%.*g" with precision 17 writes a double so that it reads back exactly; 4 gives a short, rounded
// text.
std::string number_text(double v, int precision) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*g", precision, v);
  return buf;
}

// items must not be empty: for an empty list, size() - 1 wraps and the index is out of range.
template <class T>
const T& pick(std::mt19937_64& rng, const std::vector<T>& items) {
  return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(rng)];
}

// Returns lo when the range is empty, reversed or has a NaN bound, where the real distribution's
// precondition would not hold.
double uniform(std::mt19937_64& rng, double lo, double hi) {
  if (!(hi > lo)) return lo;
  return std::uniform_real_distribution<double>(lo, hi)(rng);
}

// A number for a range [lo, hi]: inside, at a bound, just beyond one, or one
// of the troublesome values every calculation must survive.
double draw_number(std::mt19937_64& rng, double lo, double hi) {
  // An infinite or NaN width falls back to 1e6. The step is 1e-6 of the larger bound's magnitude,
  // at least 1e-6: for [0, 5000] it is 0.005, so case 5 gives -0.005 or 5000.005. Cases 0 to 3
  // give 40 % of draws inside, the odd list 20 %.
  const double span = std::isfinite(hi - lo) ? hi - lo : 1e6;
  const double step = std::max(1e-6, 1e-6 * std::max(std::fabs(lo), std::fabs(hi)));
  switch (std::uniform_int_distribution<int>(0, 9)(rng)) {
    case 0:
    case 1:
    case 2:
    case 3: return uniform(rng, lo, hi);
    case 4: return std::uniform_int_distribution<int>(0, 1)(rng) == 0 ? lo : hi;
    case 5: return std::uniform_int_distribution<int>(0, 1)(rng) == 0 ? lo - step : hi + step;
    case 6: return uniform(rng, hi, hi + 10 * span + 1);
    case 7: return uniform(rng, lo - 10 * span - 1, lo);
    default: {
      const std::vector<double> odd = {0.0, -0.0, -1.0, 1e300, -1e300, 1e306, 1e-300, 0.5, 1e6, 1e9};
      return pick(rng, odd);
    }
  }
}

// Passes only text that reads as a finite number within the inclusive bounds.
bool range_passes(double lo, double hi, std::string_view text) {
  if (!reads_as_number(text)) return false;
  const double v = leading_number(text);
  return std::isfinite(v) && lo <= v && v <= hi;
}

// An empty list leaves lo = +inf and hi = -inf, so range_passes then refuses every text.
void numeric_range(const std::vector<std::string>& items, double& lo, double& hi) {
  lo = std::numeric_limits<double>::infinity();
  hi = -lo;
  for (const std::string& t : items) {
    lo = std::min(lo, leading_number(t));
    hi = std::max(hi, leading_number(t));
  }
}

}  // namespace

// A positive count is capped at 1e8; zero, negative or unreadable text falls back to the default.
int sweep_iterations() {
  if (const char* v = std::getenv("KOV_SWEEP_ITERATIONS")) {
    const long n = std::strtol(v, nullptr, 10);
    if (n > 0) return static_cast<int>(std::min(n, 100000000L));
  }
  return kSweepDefaultIterations;
}

// Tracing is on for any non-empty value whose first character is not '0'.
bool sweep_trace() {
  const char* v = std::getenv("KOV_SWEEP_TRACE");
  return v != nullptr && *v != '\0' && *v != '0';
}

// An unreadable value makes strtoull return 0, which is then used as the seed.
std::uint64_t sweep_seed() {
  if (const char* v = std::getenv("KOV_SWEEP_SEED")) return std::strtoull(v, nullptr, 10);
  return kDefaultSeed;
}

// Scans byte by byte: runs of ASCII letters form words, and runs starting with '-' are checked for
// negative zero; other bytes, including UTF-8 text, are skipped one at a time.
std::vector<std::string> report_flaws(std::string_view report) {
  std::vector<std::string> flaws;
  for (std::size_t i = 0; i < report.size();) {
    if (ascii_letter(report[i])) {
      std::size_t j = i;
      std::string word;
      while (j < report.size() && ascii_letter(report[j])) {
        // Setting bit 0x20 lower-cases ASCII letters, so "NaN" and "INF" match; whole words only,
        // so "info" does not.
        word += static_cast<char>(report[j] | 0x20);  // lower case
        ++j;
      }
      if (word == "inf" || word == "nan" || word == "infinity") {
        flaws.push_back("\"" + word + "\" in the report at " + context(report, i, j - i));
      }
      i = j;
      continue;
    }
    // Only the first dash of a run is examined, so a rule "-----" is never read as a sign. "-0.0"
    // is a flaw; "-0.05" and "-." are not.
    if (report[i] == '-' && (i == 0 || report[i - 1] != '-')) {
      std::size_t j = i + 1;
      bool digits = false, only_zeros = true;
      while (j < report.size() && (ascii_digit(report[j]) || report[j] == '.')) {
        if (ascii_digit(report[j])) {
          digits = true;
          if (report[j] != '0') only_zeros = false;
        }
        ++j;
      }
      if (digits && only_zeros) flaws.push_back("negative zero in the report at " + context(report, i, j - i));
      i = j;
      continue;
    }
    ++i;
  }
  return flaws;
}

// A NumberBox gets NaN or an infinity one time in ten; a TextBox gets an odd string one time in
// ten and otherwise a number in 17 or 4 digits, padded with blanks when c is 1.
SweepValue draw_sweep_value(std::mt19937_64& rng, const SweepFieldShape& shape) {
  SweepValue v;
  switch (shape.kind) {
    case SweepKind::NumberBox: {
      const int c = std::uniform_int_distribution<int>(0, 19)(rng);
      if (c == 0) {
        v.number = std::numeric_limits<double>::quiet_NaN();
      } else if (c == 1) {
        v.number = std::uniform_int_distribution<int>(0, 1)(rng) == 0 ? INFINITY : -INFINITY;
      } else {
        v.number = draw_number(rng, shape.rule->lo, shape.rule->hi);
      }
      return v;
    }
    case SweepKind::TextBox: {
      const int c = std::uniform_int_distribution<int>(0, 9)(rng);
      if (c == 0) {
        const std::vector<std::string> odd = {"", " ", "abc", "12abc", "1,5", "--1", "1.2.3", "e5", ".", "+",
                                              "1e999", "-1e999", "inf", "nan", "0x10", "１２", "-0", " -0.00 "};
        v.text = pick(rng, odd);
      } else {
        const double x = draw_number(rng, shape.rule->lo, shape.rule->hi);
        const int precision = std::uniform_int_distribution<int>(0, 1)(rng) == 0 ? 17 : 4;
        v.text = number_text(x, precision);
        if (c == 1) v.text = " " + v.text + " ";  // blanks around are allowed
      }
      return v;
    }
    // Three draws in four take a list item; the rest take an odd text, among them the list's
    // midpoint, a value past twice its top and one just below its lowest.
    case SweepKind::ListText: {
      if (std::uniform_int_distribution<int>(0, 3)(rng) != 0) {
        v.text = pick(rng, shape.items);
        return v;
      }
      double lo = 0, hi = 0;
      numeric_range(shape.items, lo, hi);
      const std::vector<std::string> odd = {"", "abc", "0", "-1", "1e999", "1e300", "nan",
                                            number_text((lo + hi) / 2, 6), number_text(hi * 2 + 1, 6),
                                            number_text(lo - 0.05, 6)};
      v.text = pick(rng, odd);
      return v;
    }
    // positions below 1 are treated as 1; out-of-range indexes are drawn one time in five, and
    // only when can_exceed is set.
    case SweepKind::ListPosition: {
      const int n = std::max(shape.positions, 1);
      if (!shape.can_exceed || std::uniform_int_distribution<int>(0, 4)(rng) != 0) {
        v.position = std::uniform_int_distribution<int>(0, n - 1)(rng);
        return v;
      }
      const std::vector<int> odd = {-1, n, n + 1, 100, -32768, 32767};
      v.position = pick(rng, odd);
      return v;
    }
  }
  return v;
}

bool sweep_value_refused(const SweepFieldShape& shape, const SweepValue& value) {
  switch (shape.kind) {
    case SweepKind::NumberBox: return !design::box_value_passes(*shape.rule, value.number);
    case SweepKind::TextBox: return !design::box_text_passes(*shape.rule, value.text);
    // exact_items lists need the text itself; other lists accept any number within their items'
    // numeric range.
    case SweepKind::ListText: {
      if (shape.exact_items) return std::find(shape.items.begin(), shape.items.end(), value.text) == shape.items.end();
      double lo = 0, hi = 0;
      numeric_range(shape.items, lo, hi);
      return !range_passes(lo, hi, value.text);
    }
    case SweepKind::ListPosition: return value.position < 0 || value.position >= shape.positions;
  }
  return false;
}

std::string describe_sweep_value(const SweepFieldShape& shape, const SweepValue& value) {
  switch (shape.kind) {
    case SweepKind::NumberBox: return shape.name + "=" + number_text(value.number, 17);
    case SweepKind::TextBox:
    case SweepKind::ListText: return shape.name + "='" + value.text + "'";
    case SweepKind::ListPosition: return shape.name + "=#" + std::to_string(value.position);
  }
  return shape.name;
}

// True for optional blanks, '-', then only zeros and dots with at least one zero, then blanks: "
// -0.00 " is true, "-0.5" and "- 0" are false.
bool is_negative_zero_text(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos || text[first] != '-') return false;
  const std::string_view rest = text.substr(first + 1);
  const auto end = rest.find_last_not_of(' ');
  if (end == std::string_view::npos) return false;
  const std::string_view number = rest.substr(0, end + 1);
  bool digit = false;
  for (char c : number) {
    if (c == '0') {
      digit = true;
    } else if (c != '.') {
      return false;
    }
  }
  return digit;
}

// Returns one line per fault; an empty result means the outcome fits the expectation.
std::vector<std::string> judge_sweep_outcome(const design::Outcome& outcome, const SweepExpectation& e) {
  std::vector<std::string> faults;
  auto message_text = [](const design::Message& m) { return "\"" + m.text + "\" (" + m.title + ")"; };
  if (outcome.state != design::kNotCalculated && outcome.state != design::kCalculated) {
    faults.push_back("state " + std::to_string(outcome.state));
  }
  if (outcome.calculated()) {
    if (outcome.report.empty()) faults.push_back("calculated with an empty report");
    // The report shown and, where the result file words it differently,
    // the report saved.
    for (const std::string* text : {&outcome.report, outcome.file_report ? &*outcome.file_report : nullptr}) {
      // The saved report is null when the result file words it as shown.
      if (text == nullptr) continue;
      for (std::string& f : report_flaws(*text)) {
        // A negative zero the user typed may be echoed in the report and is not counted.
        if (e.typed_negative_zero && f.starts_with("negative zero")) continue;
        faults.push_back(std::move(f));
      }
    }
    if (e.must_refuse) faults.push_back("calculated although a field it reads is refused");
    return faults;
  }
  // A refusal may be silent only when the expectation allows it and no report is shown.
  if (outcome.messages.empty()) {
    if (e.may_be_quiet && outcome.report.empty()) return faults;
    faults.push_back("refused without a message");
    return faults;
  }
  // A refusal may show a report only when that report is its last message's text and the
  // expectation allows that.
  if (!outcome.report.empty() &&
      !(e.refusal_keeps_messages_as_report && outcome.report == outcome.messages.back().text)) {
    faults.push_back("refused with a report");
  }
  const design::Message& last = outcome.messages.back();
  if (last.text.empty()) faults.push_back("refused with an empty message");
  const bool is_box_message =
      std::find(e.box_messages.begin(), e.box_messages.end(), last) != e.box_messages.end();
  // A refusal where a field is refused must end with one of the allowed messages; where every box
  // passes, it must not end with a box's message.
  if (e.must_refuse) {
    if (std::find(e.allowed_last.begin(), e.allowed_last.end(), last) == e.allowed_last.end()) {
      faults.push_back("refused with " + message_text(last) + ", not with the message of a refused field");
    }
  } else if (is_box_message) {
    faults.push_back("refused with the box message " + message_text(last) + " although every box it reads passes");
  }
  return faults;
}

}  // namespace kov::test
