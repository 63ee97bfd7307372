/*
 * Parses three embedded text resources into the wall window's fixed texts. The command labels come
 * from caption|top|height lines, and the diagram titles from key|title|unit lines filed by column
 * and row. The help text is rebuilt with CR LF line ends. Each table is parsed on the first call
 * into a function-local static, so malformed data throws on that call, from std::logic_error or
 * std::stoi, and later calls reuse the parsed array.
 */
#include "wall/wall_window_texts.h"

#include <kov_texts_wall.h>

#include <stdexcept>
#include <string_view>
#include <vector>

namespace kov::wall {
namespace {

// Empty fields are kept: "a|" gives "a" and "", and an empty text gives one empty string. The loop
// only ends through npos, because start can reach size() but never pass it.
std::vector<std::string> split(std::string_view text, char sep) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = text.find(sep, start);
    if (end == std::string_view::npos) {
      out.emplace_back(text.substr(start));
      break;
    }
    out.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

std::vector<std::string> lines_of(std::string_view text) {
  // Only one final newline is dropped, so a resource ending in "\n" gets no empty last line; two
  // final newlines still leave one.
  if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  return split(text, '\n');
}

std::array<CommandLabel, kCommandCount> read_labels() {
  const auto lines = lines_of(texts::wall::wall_command_labels);
  if (lines.size() != kCommandCount) throw std::logic_error("wall command labels: wrong count");
  std::array<CommandLabel, kCommandCount> out;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto f = split(lines[i], '|');
    if (f.size() != 3) throw std::logic_error("wall command labels: bad line");
    out[i] = {f[0], std::stoi(f[1]), std::stoi(f[2])};
  }
  return out;
}

std::array<DiagramTitle, 12> read_titles() {
  const auto lines = lines_of(texts::wall::wall_diagram_titles);
  if (lines.size() != 12) throw std::logic_error("wall diagram titles: wrong count");
  std::array<DiagramTitle, 12> out;
  for (const auto& line : lines) {
    const auto f = split(line, '|');
    if (f.size() != 3 || f[0].size() != 3) throw std::logic_error("wall diagram titles: bad line");
    // A key such as "2.3" gives column 2 and row 3, stored column-major at (c-1)*3+(r-1), here
    // index 5. A repeated key overwrites its slot and leaves another slot default, because only
    // the line count is checked.
    const int c = f[0][0] - '0';
    const int r = f[0][2] - '0';
    if (c < 1 || c > 4 || r < 1 || r > 3) throw std::logic_error("wall diagram titles: bad position");
    out[static_cast<std::size_t>((c - 1) * 3 + (r - 1))] = {f[1], f[2]};
  }
  return out;
}

}  // namespace

const std::array<CommandLabel, kCommandCount>& command_labels() {
  static const auto labels = read_labels();
  return labels;
}

const DiagramTitle& diagram_title(int column, int row) {
  static const auto titles = read_titles();
  // at() rejects indexes outside 0..11, but a row outside 1..3 is not checked here: (1,4) reads
  // index 3, the entry for (2,1).
  return titles.at(static_cast<std::size_t>((column - 1) * 3 + (row - 1)));
}

std::string help_text() {
  std::string out;
  for (const auto& line : lines_of(texts::wall::wall_help_text)) out += line + "\r\n";
  return out;
}

}  // namespace kov::wall
