/*
 * Builds the menu panels and the key-to-text map from the embedded editor data, once and on first
 * use, and joins the help lines into one string. The returned views point into that data. A data
 * error throws std::logic_error while a table is being built.
 */
#include "continuous_beam/beam_editor_texts.h"

#include <kov_texts_continuous_beam.h>

#include <map>
#include <stdexcept>

namespace kov::continuous_beam {
namespace {

// A trailing newline yields no extra piece and an empty text yields no lines. A blank line inside
// the text still gives an empty line.
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

// Keeps empty cells and yields at least one cell, even for an empty line.
std::vector<std::string_view> cells_of(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', start);
    if (tab == std::string_view::npos) {
      out.push_back(line.substr(start));
      return out;
    }
    out.push_back(line.substr(start, tab - start));
    start = tab + 1;
  }
}

}  // namespace

const std::vector<MenuItem>& menu_items(EditorPanel panel) {
  static const auto panels = [] {
    std::map<std::string_view, std::vector<MenuItem>> m;
    for (std::string_view line : lines_of(texts::continuous_beam::beam_editor_menus)) {
      const auto cells = cells_of(line);
      if (cells.size() != 4) throw std::logic_error("beam editor menus: not four cells");
      // The cells are panel name, item index, caption and tip, and items keep file order within
      // their panel. std::stoi throws when the index cell is not a number.
      m[cells[0]].push_back(MenuItem{std::stoi(std::string(cells[1])), cells[2], cells[3]});
    }
    return m;
  }();
  const char* name = panel == EditorPanel::Main ? "main" : panel == EditorPanel::Load ? "load" : "graphics";
  // at() throws std::out_of_range when the data hold no line for that panel.
  return panels.at(name);
}

std::string_view editor_text(std::string_view key) {
  static const auto map = [] {
    std::map<std::string_view, std::string_view, std::less<>> m;
    for (std::string_view line : lines_of(texts::continuous_beam::beam_editor_texts)) {
      const auto tab = line.find('\t');
      if (tab == std::string_view::npos) throw std::logic_error("beam editor texts: line without a tab");
      // emplace keeps the first of any duplicate keys.
      m.emplace(line.substr(0, tab), line.substr(tab + 1));
    }
    return m;
  }();
  const auto it = map.find(key);
  if (it == map.end()) throw std::logic_error("no continuous-beam editor text " + std::string(key));
  return it->second;
}

std::string editor_help_text() {
  // Every line, the last one included, ends with CR LF.
  std::string out;
  for (std::string_view line : lines_of(texts::continuous_beam::beam_editor_help)) {
    out += line;
    out += "\r\n";
  }
  return out;
}

}  // namespace kov::continuous_beam
