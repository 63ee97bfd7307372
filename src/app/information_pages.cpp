/*
 * Turns the tab-separated line format of the information pages into InformationPage values and
 * reads them back as plain strings. parse_information_pages reads one record per line and keeps
 * the open page, section, table and narrow column in its own locals, so records must come in
 * nesting order: page, then section, then texts, tables and columns, with each table or column
 * closed by an end record. information_pages parses the built-in text once and keeps the result
 * for the whole run. page_texts flattens one page back into its strings in reading order.
 */
#include "app/information_pages.h"

#include <charconv>
#include <stdexcept>

#include <kov_texts_app.h>

namespace kov::app {
namespace {

// Splits on every tab and keeps empty fields: "a\t\tb" gives "a", "" and "b", and a line without a
// tab gives one field. The last piece is taken when find returns npos, because substr then runs to
// the end of the line.
std::vector<std::string> split_tabs(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = line.find('\t', start);
    fields.emplace_back(line.substr(start, tab - start));
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  return fields;
}

// The whole field must be a decimal int. from_chars stops at the first non-digit, so "12x" ends
// early and is rejected, as are "", " 3" and values outside int's range.
int to_int(const std::string& field, int line_no) {
  int value = 0;
  const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (ec != std::errc() || end != field.data() + field.size()) {
    throw std::runtime_error("information pages, line " + std::to_string(line_no) +
                             ": not a number: " + field);
  }
  return value;
}

}  // namespace

// Linear search that returns the first cell whose span rectangle holds the position. A cell at row
// 1, col 2 with row_span 2 and col_span 1 covers (1,2) and (2,2).
const TableCell* RuledTable::cell_at(int row, int col) const {
  for (const TableCell& c : cells) {
    if (c.row <= row && row < c.row + c.row_span && c.col <= col && col < c.col + c.col_span) {
      return &c;
    }
  }
  return nullptr;
}

std::vector<InformationPage> parse_information_pages(std::string_view data) {
  std::vector<InformationPage> pages;
  RuledTable* table = nullptr;  // the table being read
  PageBlock* beside = nullptr;  // the narrow column being read
  bool beside_table = false;    // its table follows
  int line_no = 0;
  // Every error names the line most recently read. Because line_no is captured by reference, the
  // number is the current one when the lambda throws.
  const auto fail = [&line_no](const std::string& what) {
    throw std::runtime_error("information pages, line " + std::to_string(line_no) + ": " + what);
  };
  // Texts, tables and columns that arrive after a page record but before any section record go
  // into an unnamed section made here. That section has an empty side heading and across set to
  // false.
  const auto section = [&]() -> PageSection& {
    if (pages.empty()) fail("record before the first page");
    if (pages.back().sections.empty()) pages.back().sections.emplace_back();
    return pages.back().sections.back();
  };
  const auto add_text = [&](PageText::Style style, const std::string& text) {
    // While a column is open and its then record has not come, texts go into the column's own
    // list. After then, texts become ordinary blocks of the section again.
    if (beside && !beside_table) {
      beside->beside.push_back({style, text});
      return;
    }
    PageBlock block;
    block.text = {style, text};
    section().blocks.push_back(std::move(block));
  };

  std::size_t pos = 0;
  while (pos < data.size()) {
    std::size_t end = data.find('\n', pos);
    if (end == std::string_view::npos) end = data.size();
    const std::string_view line = data.substr(pos, end - pos);
    pos = end + 1;
    ++line_no;
    // Blank lines and lines starting with # are skipped but still counted, so the line numbers in
    // errors match the file.
    if (line.empty() || line.front() == '#') continue;
    const std::vector<std::string> f = split_tabs(line);
    // f[0] always exists, because split_tabs returns at least one field.
    const std::string& kind = f[0];
    const auto need = [&](std::size_t n) {
      if (f.size() != n) fail("expected " + std::to_string(n) + " fields: " + std::string(line));
    };
    if (kind == "cell") {
      need(6);
      if (!table) fail("cell outside a table");
      table->cells.push_back({to_int(f[1], line_no), to_int(f[2], line_no), to_int(f[3], line_no),
                              to_int(f[4], line_no), f[5]});
    } else if (kind == "end") {
      // A table is closed before a column. A column holding a table therefore needs two end
      // records: the first clears table and the second clears beside.
      if (table) {
        table = nullptr;
      } else if (beside) {
        beside = nullptr;
        beside_table = false;
      } else {
        fail("end without a table or column");
      }
    } else if (kind == "page") {
      need(3);
      pages.push_back({to_int(f[1], line_no), f[2], {}});
    } else if (kind == "section") {
      need(3);
      if (pages.empty()) fail("section before the first page");
      // Any third field other than the exact word across gives a side heading one character wide.
      pages.back().sections.push_back({f[1], f[2] == "across", {}});
    } else if (kind == "text") {
      need(2);
      add_text(PageText::Style::Paragraph, f[1]);
    } else if (kind == "caption") {
      need(2);
      add_text(PageText::Style::Caption, f[1]);
    } else if (kind == "primed") {
      need(2);
      add_text(PageText::Style::Primed, f[1]);
    } else if (kind == "beside") {
      PageBlock block;
      block.kind = PageBlock::Kind::Beside;
      section().blocks.push_back(std::move(block));
      // beside points at the block just added to the section. The column's texts and its later
      // table are filled through this pointer.
      beside = &section().blocks.back();
    } else if (kind == "then") {
      if (!beside) fail("then outside a column");
      beside_table = true;
    } else if (kind == "table") {
      need(3);
      // After a then record the table belongs to the open column; otherwise it becomes a block of
      // its own.
      if (beside && beside_table) {
        table = &beside->table;
      } else {
        PageBlock block;
        block.kind = PageBlock::Kind::Table;
        section().blocks.push_back(std::move(block));
        table = &section().blocks.back().table;
      }
      table->rows = to_int(f[1], line_no);
      table->cols = to_int(f[2], line_no);
    } else {
      fail("unknown record: " + std::string(line));
    }
  }
  if (table || beside) fail("unfinished table or column at the end");
  return pages;
}

const std::vector<InformationPage>& information_pages() {
  // Parsed on the first call only. If parsing throws, the exception leaves that call and, as for
  // any function-local static, the next call tries again.
  static const std::vector<InformationPage> pages =
      parse_information_pages(texts::app::information_pages);
  return pages;
}

std::vector<std::string> page_texts(const InformationPage& page) {
  std::vector<std::string> out;
  if (!page.heading.empty()) out.push_back(page.heading);
  const auto add_table = [&out](const RuledTable& t) {
    for (int r = 0; r < t.rows; ++r) {
      for (int c = 0; c < t.cols; ++c) {
        const TableCell* cell = t.cell_at(r, c);
        // cell_at also answers for positions inside a span, so a cell adds its text only at its
        // top-left corner. A cell at (0,0) spanning two columns is added at (0,0) and skipped at
        // (0,1). Positions that no cell covers add nothing.
        if (cell && cell->row == r && cell->col == c) out.push_back(cell->text);
      }
    }
  };
  for (const PageSection& s : page.sections) {
    if (!s.side_heading.empty()) out.push_back(s.side_heading);
    for (const PageBlock& b : s.blocks) {
      switch (b.kind) {
        // Text blocks of every style give only their plain text.
        case PageBlock::Kind::Text: out.push_back(b.text.text); break;
        case PageBlock::Kind::Table: add_table(b.table); break;
        case PageBlock::Kind::Beside:
          for (const PageText& t : b.beside) out.push_back(t.text);
          add_table(b.table);
          break;
      }
    }
  }
  return out;
}

}  // namespace kov::app
