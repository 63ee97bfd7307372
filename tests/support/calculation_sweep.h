// A seeded random sweep over a designer's input struct, run against its
// calculation entry point, for every designer of the program.
//
// A designer gives a small descriptor (SweepDescriptor): how to make one
// valid input, the list of its fields, each with the rule the window applies
// to it and a setter, and the entry point.  Each run starts from the valid
// input, changes a few fields to values drawn
//   inside, at and just beyond every range; zero, negative, huge (1e300,
//   1e306) and tiny values; non-numeric texts ("", "abc", "12abc", "1,5");
//   texts that read as infinity ("1e999", "-1e999") or as no number at all
//   ("nan", "inf"); negative zeros ("-0", " -0.00 "); list positions in and
//   out of their list, past both ends,
// calls the entry point and checks the outcome:
//   - state 0 or 1; state 1 with a report, state 0 with no report and at
//     least one message (the one that ended the calculation last); a
//     designer may declare that a refusal keeps its messages as the report
//     (see refusal_keeps_messages_as_report below);
//   - no "inf", "nan" or "infinity" word (any case) and no negative zero
//     ("-0", "-0.00") in any report (the one shown and, where the result
//     file words it differently, the one saved), except a negative zero
//     typed into a box whose text the report prints as typed (a field
//     marked echoed_as_typed: the shear wall's M, N and V, the pile
//     foundation's base depth D);
//   - when a field the calculation reads is outside its rule, the outcome is
//     refused (state 0) and its last message is the refusal of such a field:
//     the box's own message, or the descriptor's list message for a list
//     position or list text off its list (a field may name its own);
//   - a box's own message never ends a calculation whose read boxes all pass.
// Crashes and undefined behaviour show in the sanitizer build.
//
// Runs: kSweepDefaultIterations per designer, times its run_share (a few seconds in the sanitizer
// build).  For a longer local run set the environment variable
//   KOV_SWEEP_ITERATIONS=200000
// and, to draw other inputs, KOV_SWEEP_SEED=<number>; KOV_SWEEP_TRACE=1
// prints every run.  A fault names the
// seed, the run and the fields changed, so that it can be replayed.
//
// Adding a designer: write a function returning a SweepDescriptor<YourInput>
// (see the beam in tests/conformance/calculation_sweep_test.cpp) with
//   valid_input   a sound input every box of which passes
//   fields        text_box / number_box (with the row of the designer's rule
//                 table), list_text and list_choice_text (the list's items:
//                 an editable list, a drop-down list read by its text) and
//                 list_position (how many items), each with `read` when the
//                 calculation reads the field only for some shapes or types
//                 (and `rule_of` when its rule depends on them); a run sets
//                 its fields in this order, so a setter may change a field
//                 listed after it (a list refilled by another's choice)
//   list_refusal  the message for a list off its list (the data error)
//   calculate     the entry point, returning its design::Outcome
//   refusal_keeps_messages_as_report
//                 (default false) only for a designer whose window keeps the
//                 messages of a refused calculation as its result text, so
//                 that Display shows them (the prestressed beam's data
//                 checks): a state 0 outcome may then carry a report, but
//                 only one equal to the text of its last message
//   quiet_when    (default none) the inputs for which the designer, like
//                 its window, does nothing and says nothing (the uplift pile
//                 under a force below 0.1 kN): a state 0 outcome with neither
//                 message nor report is sound for them
//   run_share     (default 1) the share of the run count this designer
//                 makes, for a calculation slow enough (a frame solved per
//                 run) to take more than a few seconds in the sanitizer build
// and add sweep_designer(descriptor) to the test's list.  A field maker's
// result may be marked with
//   echoed_as_typed(f)  the report prints the box's text as typed, so a
//                       negative zero typed there ("-0", accepted as 0 by a
//                       box whose range holds 0) comes back as the user's own
//                       text, not as a computed value, and is not a flaw;
//   unchecked(f)        the entry point does not hold the field to the rule,
//                       which then only gives the range to draw from (the
//                       prestressed beam's tension flange b2, which the window
//                       takes as typed; the continuous beam's spans, sections
//                       and loads, which its editor keeps in range): a value
//                       beyond it need not be refused, but must still give a
//                       sound outcome;
//   refused_with(f, m)  a list position off its list is refused with m
//                       instead of the descriptor's list message;
//   single_precision(f) a number box held in single precision: the number
//                       drawn is rounded to a float before it is set and
//                       judged, as the window's field would hold it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "design/box_rule.h"
#include "design/outcome.h"

namespace kov::test {

inline constexpr int kSweepDefaultIterations = 4000;

// The run count (KOV_SWEEP_ITERATIONS, else the default) and the seed
// (KOV_SWEEP_SEED, else a fixed one).
int sweep_iterations();
// KOV_SWEEP_TRACE=1: print every run (its changes and its outcome).
bool sweep_trace();
std::uint64_t sweep_seed();

// Flaws of a report text: a word "inf", "nan" or "infinity" (ASCII letters,
// any case, not part of a longer word such as "info"; Chinese text never
// matches) and a negative zero ("-0", "-0.00": a minus sign before a
// number of zeros only).  Each flaw is described with its context.
std::vector<std::string> report_flaws(std::string_view report);

// One value drawn for a field: the text of a text box or list text, the
// number of a number box, the position of a list.
struct SweepValue {
  std::string text;
  double number = 0;
  int position = 0;
};

enum class SweepKind { TextBox, NumberBox, ListText, ListPosition };

// What the sweep needs to know of a field to draw values and judge them.
struct SweepFieldShape {
  SweepKind kind = SweepKind::TextBox;
  std::string name;
  const design::BoxRule* rule = nullptr;  // TextBox, NumberBox
  std::vector<std::string> items;         // ListText: the list's texts (numbers)
  int positions = 0;                      // ListPosition: items in the list
  bool can_exceed = true;                 // ListPosition: the field can hold a position off the list
  bool exact_items = false;               // ListText: only the items pass (a drop-down list)
};

SweepValue draw_sweep_value(std::mt19937_64& rng, const SweepFieldShape& shape);
// Whether the window (or the list) would refuse the value.
bool sweep_value_refused(const SweepFieldShape& shape, const SweepValue& value);
std::string describe_sweep_value(const SweepFieldShape& shape, const SweepValue& value);

template <class Input>
struct SweepField {
  SweepFieldShape shape;
  // For a ListPosition whose list length depends on other fields (the bar
  // diameters of a steel grade); otherwise shape.positions.
  std::function<int(const Input&)> positions_of;
  // When the calculation reads the field; empty: always.
  std::function<bool(const Input&)> read;
  std::function<void(Input&, const SweepValue&)> set;
  // For a box whose rule depends on other fields (the basement wall's last
  // soil layer, which may be lengthened beyond its box's range); otherwise
  // shape.rule.  Both rules must carry the same message.
  std::function<const design::BoxRule*(const Input&)> rule_of;
  // See echoed_as_typed, unchecked, refused_with and single_precision below.
  bool echoes_typed_text = false;
  bool unchecked = false;
  std::optional<design::Message> refusal;
  bool single = false;
};

template <class Input>
struct SweepDescriptor {
  std::string name;
  std::function<Input()> valid_input;
  std::vector<SweepField<Input>> fields;
  design::Message list_refusal;
  std::function<design::Outcome(const Input&)> calculate;
  bool refusal_keeps_messages_as_report = false;
  std::function<bool(const Input&)> quiet_when;
  double run_share = 1.0;
};

// Field makers.  `set` writes the value into the input.
template <class Input>
SweepField<Input> text_box(const design::BoxRule& rule, std::function<void(Input&, const std::string&)> set,
                           std::function<bool(const Input&)> read = {}, std::string name = {}) {
  SweepField<Input> f;
  f.shape = {SweepKind::TextBox, name.empty() ? std::string(rule.name) : name, &rule, {}, 0, true};
  f.read = std::move(read);
  f.set = [set = std::move(set)](Input& in, const SweepValue& v) { set(in, v.text); };
  return f;
}

template <class Input>
SweepField<Input> number_box(const design::BoxRule& rule, std::function<void(Input&, double)> set,
                             std::function<bool(const Input&)> read = {}) {
  SweepField<Input> f;
  f.shape = {SweepKind::NumberBox, std::string(rule.name), &rule, {}, 0, true};
  f.read = std::move(read);
  f.set = [set = std::move(set)](Input& in, const SweepValue& v) { set(in, v.number); };
  return f;
}

template <class Input>
SweepField<Input> list_text(std::string name, std::vector<std::string> items,
                            std::function<void(Input&, const std::string&)> set,
                            std::function<bool(const Input&)> read = {}) {
  SweepField<Input> f;
  f.shape = {SweepKind::ListText, std::move(name), nullptr, std::move(items), 0, true};
  f.read = std::move(read);
  f.set = [set = std::move(set)](Input& in, const SweepValue& v) { set(in, v.text); };
  return f;
}

// A drop-down list read by its text: only its items pass (list_text is an
// editable list, any number within the items' range passing).
template <class Input>
SweepField<Input> list_choice_text(std::string name, std::vector<std::string> items,
                                   std::function<void(Input&, const std::string&)> set,
                                   std::function<bool(const Input&)> read = {}) {
  SweepField<Input> f = list_text<Input>(std::move(name), std::move(items), std::move(set), std::move(read));
  f.shape.exact_items = true;
  return f;
}

template <class Input>
SweepField<Input> list_position(std::string name, int positions, std::function<void(Input&, int)> set,
                                std::function<bool(const Input&)> read = {}, bool can_exceed = true) {
  SweepField<Input> f;
  f.shape = {SweepKind::ListPosition, std::move(name), nullptr, {}, positions, can_exceed};
  f.read = std::move(read);
  f.set = [set = std::move(set)](Input& in, const SweepValue& v) { set(in, v.position); };
  return f;
}

template <class Input>
SweepField<Input> echoed_as_typed(SweepField<Input> f) {
  f.echoes_typed_text = true;
  return f;
}

template <class Input>
SweepField<Input> unchecked(SweepField<Input> f) {
  f.unchecked = true;
  return f;
}

template <class Input>
SweepField<Input> refused_with(SweepField<Input> f, design::Message message) {
  f.refusal = std::move(message);
  return f;
}

template <class Input>
SweepField<Input> single_precision(SweepField<Input> f) {
  f.single = true;
  return f;
}

// What one designer's sweep found.
struct SweepResult {
  int runs = 0;
  int calculated = 0;
  int refused = 0;
  std::vector<std::string> faults;  // the first few, each with its replay data
};

// The judgement of one outcome, given what the sweep knows of the input.
struct SweepExpectation {
  bool must_refuse = false;                  // a read field is off its rule or list
  std::vector<design::Message> allowed_last; // the refusals that may end it then
  std::vector<design::Message> box_messages; // every box's own message
  // A refusal may carry a report equal to the text of its last message.
  bool refusal_keeps_messages_as_report = false;
  // The input is one the designer passes over in silence (see quiet_when).
  bool may_be_quiet = false;
  // A text the sweep typed into a box the report prints as typed is a
  // negative zero.
  bool typed_negative_zero = false;
};

// Whether a typed text is a negative zero ("-0", " -0.00 ").
bool is_negative_zero_text(std::string_view text);
// Faults of one outcome (empty when it is sound).
std::vector<std::string> judge_sweep_outcome(const design::Outcome& outcome, const SweepExpectation& e);

// A designer's sweep, type-erased for a parameterised test.
struct SweepDesigner {
  std::string name;
  std::function<SweepResult(std::uint64_t seed, int iterations)> run;
};

template <class Input>
SweepDesigner sweep_designer(SweepDescriptor<Input> d) {
  SweepDesigner out;
  out.name = d.name;
  out.run = [d = std::move(d)](std::uint64_t seed, int iterations) {
    SweepResult result;
    std::mt19937_64 rng(seed);
    iterations = std::max(1, static_cast<int>(iterations * d.run_share));
    std::vector<design::Message> box_messages;
    for (const auto& f : d.fields) {
      if (f.shape.rule != nullptr && !f.unchecked) box_messages.push_back(design::refusal_message(*f.shape.rule));
    }
    for (int run = 0; run < iterations; ++run) {
      Input in = d.valid_input();
      // Change 0 to 3 fields (a run with none checks the valid input itself).
      // The fields are set in the order of the list, so that a setter may
      // change a field listed after it, as a window's handler does.
      std::set<std::size_t> chosen;
      const int changes = std::uniform_int_distribution<int>(0, 3)(rng);
      for (int k = 0; k < changes; ++k) {
        chosen.insert(std::uniform_int_distribution<std::size_t>(0, d.fields.size() - 1)(rng));
      }
      std::map<std::size_t, SweepValue> changed;
      for (std::size_t i : chosen) {
        SweepFieldShape shape = d.fields[i].shape;
        if (d.fields[i].positions_of) shape.positions = d.fields[i].positions_of(in);
        if (d.fields[i].rule_of) shape.rule = d.fields[i].rule_of(in);
        SweepValue v = draw_sweep_value(rng, shape);
        if (d.fields[i].single) v.number = static_cast<double>(static_cast<float>(v.number));
        d.fields[i].set(in, v);
        changed[i] = std::move(v);
      }
      // Judge every changed field by the input as it finally stands.
      SweepExpectation e;
      e.box_messages = box_messages;
      e.refusal_keeps_messages_as_report = d.refusal_keeps_messages_as_report;
      std::string replay;
      for (const auto& [i, v] : changed) {
        const auto& f = d.fields[i];
        SweepFieldShape shape = f.shape;
        if (f.positions_of) shape.positions = f.positions_of(in);
        if (f.rule_of) shape.rule = f.rule_of(in);
        replay += " " + describe_sweep_value(shape, v);
        if (f.read && !f.read(in)) continue;
        if (f.echoes_typed_text && shape.kind == SweepKind::TextBox && is_negative_zero_text(v.text)) {
          e.typed_negative_zero = true;
        }
        if (f.unchecked || !sweep_value_refused(shape, v)) continue;
        e.must_refuse = true;
        e.allowed_last.push_back(shape.rule != nullptr ? design::refusal_message(*shape.rule)
                                                       : f.refusal.value_or(d.list_refusal));
      }
      e.may_be_quiet = !e.must_refuse && d.quiet_when && d.quiet_when(in);
      const design::Outcome outcome = d.calculate(in);
      if (sweep_trace()) {
        std::printf("%s run %d:%s -> state %d%s\n", d.name.c_str(), run, replay.c_str(), outcome.state,
                    outcome.messages.empty() ? "" : (" \"" + outcome.messages.back().text + "\"").c_str());
      }
      ++result.runs;
      if (outcome.calculated()) {
        ++result.calculated;
      } else {
        ++result.refused;
      }
      for (const std::string& fault : judge_sweep_outcome(outcome, e)) {
        if (result.faults.size() < 10) {
          result.faults.push_back(d.name + " seed " + std::to_string(seed) + " run " + std::to_string(run) +
                                  ":" + replay + ": " + fault);
        }
      }
    }
    return result;
  };
  return out;
}

}  // namespace kov::test
