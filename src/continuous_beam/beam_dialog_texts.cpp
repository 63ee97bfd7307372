/*
 * Parses the embedded dialog data into tables that are built once, on first use, and kept in
 * function-local statics: a key-to-text map, the seven load-code rows, and a map from box name to
 * accepted range. The range map takes each box's name and message through dialog_text, keyed by
 * the row index in a numeric table. Every returned view points into the embedded data, so it stays
 * valid for the life of the program. Malformed data throw std::logic_error on first use.
 */
#include "continuous_beam/beam_dialog_texts.h"

#include <kov_tables_continuous_beam.h>
#include <kov_texts_continuous_beam.h>

#include <map>
#include <stdexcept>
#include <vector>

namespace kov::continuous_beam {
namespace {

// Splits on every separator and keeps empty pieces: "a\t\tb" gives "a", "", "b", and an empty text
// gives one empty piece. The loop ends through the break on the last piece.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      out.push_back(text.substr(start));
      break;
    }
    out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

// Drops only the one empty piece that a trailing newline leaves, so "x\ny\n" gives two lines. A
// blank line inside the text is kept and reaches the parsers as a line.
std::vector<std::string_view> lines_of(std::string_view text) {
  auto lines = split(text, '\n');
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

// Only the first tab is cut, so the text part may itself hold tabs. emplace keeps the first of any
// duplicate keys.
const std::map<std::string_view, std::string_view>& text_map() {
  static const auto map = [] {
    std::map<std::string_view, std::string_view> m;
    for (std::string_view line : lines_of(texts::continuous_beam::beam_dialog_texts)) {
      const auto tab = line.find('\t');
      if (tab == std::string_view::npos) throw std::logic_error("beam dialog texts: line without a tab");
      m.emplace(line.substr(0, tab), line.substr(tab + 1));
    }
    return m;
  }();
  return map;
}

BoxDefault state_of(std::string_view s) {
  if (s == "on") return BoxDefault::Enabled;
  if (s == "off") return BoxDefault::Disabled;
  if (s == "kept") return BoxDefault::Kept;
  throw std::logic_error("load code table: unknown box state");
}

const std::array<LoadCodeRow, kLoadCodes>& load_code_rows() {
  static const auto rows = [] {
    std::array<LoadCodeRow, kLoadCodes> out{};
    const auto lines = lines_of(texts::continuous_beam::load_code_table);
    // The table must hold exactly seven rows of eleven cells each. Cell 0 must repeat the row's
    // 1-based code, which keeps the rows in code order.
    if (lines.size() != kLoadCodes) throw std::logic_error("load code table: not seven rows");
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const auto cells = split(lines[i], '\t');
      if (cells.size() != 11) throw std::logic_error("load code table: not eleven cells");
      LoadCodeRow& r = out[i];
      r.code = static_cast<std::int16_t>(i + 1);
      if (cells[0] != std::to_string(i + 1)) throw std::logic_error("load code table: codes out of order");
      r.a_state = state_of(cells[1]);
      r.a_text = cells[2];
      r.b_state = state_of(cells[3]);
      r.b_text = cells[4];
      r.p1_label = cells[5];
      r.p1_text = cells[6];
      r.p2_label = cells[7];
      r.p2_state = state_of(cells[8]);
      r.p2_text = cells[9];
      // Only the exact cell "1" sets local_only.
      r.local_only = cells[10] == "1";
    }
    return out;
  }();
  return rows;
}

}  // namespace

std::string_view dialog_text(std::string_view key) {
  const auto& m = text_map();
  const auto it = m.find(key);
  if (it == m.end()) throw std::logic_error("no continuous-beam dialog text " + std::string(key));
  return it->second;
}

const LoadCodeRow& load_code_row(int code) {
  // Code 1 maps to index 0 of the table.
  if (code < 1 || code > kLoadCodes) throw std::out_of_range("load code out of 1..7");
  return load_code_rows()[static_cast<std::size_t>(code - 1)];
}

std::string load_help_text() {
  // The text starts with CR LF and joins the lines with CR LF, so N lines give N-1 inner breaks
  // and none at the end.
  std::string out = "\r\n";
  const auto lines = lines_of(texts::continuous_beam::load_help);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += "\r\n";
    out += lines[i];
  }
  return out;
}

const DialogBoxRange& dialog_box_range(std::string_view box) {
  static const auto ranges = [] {
    // std::less<> lets find take the string_view box name without building a std::string.
    std::map<std::string, DialogBoxRange, std::less<>> m;
    const tables::Table& t = tables::continuous_beam::beam_dialog_ranges;
    for (std::size_t r = 0; r < t.rows; ++r) {
      // Column 0 holds the row's index as a number; for example 3.0 gives the keys "range.3.box"
      // and "range.3.message". Columns 1 and 2 hold the bounds.
      const std::string index = std::to_string(static_cast<int>(t.at(r, 0)));
      const std::string name(dialog_text("range." + index + ".box"));
      // A later row with the same box name replaces the earlier one.
      m[name] = DialogBoxRange{t.at(r, 1), t.at(r, 2), dialog_text("range." + index + ".message")};
    }
    return m;
  }();
  const auto it = ranges.find(box);
  if (it == ranges.end()) throw std::logic_error("no range of box " + std::string(box));
  return it->second;
}

}  // namespace kov::continuous_beam
