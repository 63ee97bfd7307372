// The seven information pages of the main window: detailing rules for slabs
// (page 1), columns (2, 3), beams (4, 5) and shear walls (6, 7), as static
// texts and ruled tables.  Their contents are extracted from the design
// document into data/information_pages.txt (by
// tools/information_pages/extract_information_pages.py) and built into the
// program; information_pages() reads them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kov::app {

// One text of a table; a cell may span several rows and columns.
struct TableCell {
  int row = 0, col = 0;
  int row_span = 1, col_span = 1;
  std::string text;
};

// A grid of ruled cells; every grid position belongs to exactly one cell.
struct RuledTable {
  int rows = 0, cols = 0;
  std::vector<TableCell> cells;
  // The cell covering grid position (row, col); nullptr when none does.
  const TableCell* cell_at(int row, int col) const;
};

struct PageText {
  enum class Style {
    Paragraph,  // wrapped within the page's width
    Caption,    // a table's title
    Primed,     // a prime set above the blank after the first "A": A's
  };
  Style style = Style::Paragraph;
  std::string text;
};

// A piece of a section, top to bottom: a text, a table, or a narrow column
// of texts beside a table.
struct PageBlock {
  enum class Kind { Text, Table, Beside };
  Kind kind = Kind::Text;
  PageText text;                   // Kind::Text
  RuledTable table;                // Kind::Table and Kind::Beside (on the right)
  std::vector<PageText> beside;    // Kind::Beside: the narrow column on the left
};

struct PageSection {
  std::string side_heading;  // empty: no side heading
  bool across = false;       // written across (slab page) rather than one character wide
  std::vector<PageBlock> blocks;
};

struct InformationPage {
  int number = 0;       // 1..7, the index of the main window's page
  std::string heading;  // empty on the second page of a subject
  std::vector<PageSection> sections;
};

// Reads the line format of the data file.  Throws std::runtime_error naming
// the line for a record that cannot be read.
std::vector<InformationPage> parse_information_pages(std::string_view data);

// The program's seven pages.
const std::vector<InformationPage>& information_pages();

// Every text a page shows, in reading order (headings, side headings,
// texts, table cells row by row).
std::vector<std::string> page_texts(const InformationPage& page);

}  // namespace kov::app
