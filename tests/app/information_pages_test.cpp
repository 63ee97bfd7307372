#include <gtest/gtest.h>

#include <stdexcept>

#include "app/information_pages.h"

namespace kov::app {
namespace {

const InformationPage& page(int n) { return information_pages().at(static_cast<std::size_t>(n - 1)); }

TEST(InformationPages, SevenPagesWithTheirHeadingsAndSideHeadings) {
  ASSERT_EQ(information_pages().size(), 7u);
  const char* headings[] = {"板的构造", "柱的构造", "", "梁的构造", "", "剪力墙构造", ""};
  for (int n = 1; n <= 7; ++n) {
    EXPECT_EQ(page(n).number, n);
    EXPECT_EQ(page(n).heading, headings[n - 1]) << "page " << n;
  }
  // The slab page: four sections whose side headings are written across.
  ASSERT_EQ(page(1).sections.size(), 4u);
  EXPECT_EQ(page(1).sections[3].side_heading, "保护层厚度");
  EXPECT_TRUE(page(1).sections[3].across);
  ASSERT_EQ(page(1).sections[2].blocks.size(), 3u);
  EXPECT_EQ(page(1).sections[2].blocks[1].text.text, "当h>150mm时，不应大于1.5h，且不应>300mm.");
  // Elsewhere the side headings are one character wide; page 7's ends in a
  // full-width blank.
  EXPECT_FALSE(page(2).sections[0].across);
  EXPECT_EQ(page(7).sections[0].side_heading, "水平及竖向分布钢筋　");
}

TEST(InformationPages, TextsKeepTheirBlanksAndFullWidthCharacters) {
  const auto texts = page_texts(page(2));
  const auto has = [&texts](const std::string& s) {
    return std::find(texts.begin(), texts.end(), s) != texts.end();
  };
  EXPECT_TRUE(has(
      "   柱中全部纵向受力钢筋的配筋率，抗震设计时，不宜大于4%,非抗震设计时，不宜大于5%。"
      "当配筋率大于3%时，须采用焊接封闭箍筋。按一级抗震设计且Hn/h(或Hn/d)=3～4时，"
      "柱的纵向受拉钢筋配筋率不宜>１.２%，并应沿柱全长采用复合箍筋。"
      "框架柱纵向钢筋配筋率不应小于下表规定的数值。"));
  const auto p5 = page_texts(page(5));
  EXPECT_NE(std::find(p5.begin(), p5.end(), "三、四级抗震： 0.025fc/fy；   非抗震设计梁：0.020fc/fyv"),
            p5.end());
  // Page 4: a narrow column of a text and two primed lines beside the table.
  const PageBlock& beside = page(4).sections[1].blocks[1];
  ASSERT_EQ(beside.kind, PageBlock::Kind::Beside);
  ASSERT_EQ(beside.beside.size(), 3u);
  EXPECT_EQ(beside.beside[1].style, PageText::Style::Primed);
  EXPECT_EQ(beside.beside[1].text, "一级: A s/As>0.5");
  EXPECT_EQ(beside.beside[2].text, "二、三级: A s/As>0.3");
  EXPECT_EQ(beside.table.cell_at(0, 1)->text, "梁  中  位  置");
}

std::vector<const RuledTable*> all_tables() {
  std::vector<const RuledTable*> out;
  for (const auto& p : information_pages()) {
    for (const auto& s : p.sections) {
      for (const auto& b : s.blocks) {
        if (b.kind != PageBlock::Kind::Text) out.push_back(&b.table);
      }
    }
  }
  return out;
}

TEST(InformationPages, EveryGridPositionBelongsToExactlyOneCell) {
  const auto tables = all_tables();
  ASSERT_EQ(tables.size(), 7u);  // two on page 2, one on each of pages 3 to 7
  for (const RuledTable* t : tables) {
    std::vector<int> covered(static_cast<std::size_t>(t->rows * t->cols), 0);
    for (const TableCell& c : t->cells) {
      ASSERT_LE(c.row + c.row_span, t->rows);
      ASSERT_LE(c.col + c.col_span, t->cols);
      for (int r = c.row; r < c.row + c.row_span; ++r) {
        for (int k = c.col; k < c.col + c.col_span; ++k) ++covered[r * t->cols + k];
      }
    }
    for (int v : covered) EXPECT_EQ(v, 1) << "table headed " << t->cells.front().text;
  }
}

TEST(InformationPages, HeadsOverSeveralColumnsAndCellsOverSeveralRows) {
  // Page 3: "抗震等级" and "箍 筋 形 式" over both head rows, "轴　　压　　比"
  // over the last three columns; each grade over its two stirrup forms.
  const RuledTable& t3 = page(3).sections[1].blocks[1].table;
  EXPECT_EQ(page(3).sections[1].blocks[0].text.style, PageText::Style::Caption);
  EXPECT_EQ(t3.rows, 8);
  EXPECT_EQ(t3.cell_at(1, 0)->text, "抗震等级");
  EXPECT_EQ(t3.cell_at(0, 4)->text, "轴　　压　　比");
  EXPECT_EQ(t3.cell_at(1, 4)->text, ">0.6");
  EXPECT_EQ(t3.cell_at(5, 0)->text, "二　级");
  EXPECT_EQ(t3.cell_at(5, 2)->text, "0.6");

  // Page 5: one cell "1.5h或500较大者" for the second to fourth grades.
  const RuledTable& t5 = page(5).sections[0].blocks[1].table;
  EXPECT_EQ(t5.cell_at(4, 1)->text, "1.5h或500较大者");
  EXPECT_EQ(t5.cell_at(4, 1)->row_span, 3);
  EXPECT_EQ(t5.cell_at(4, 2)->text, "8d、h/4或150");

  // Page 6: three head levels.
  const RuledTable& t6 = page(6).sections[0].blocks[1].table;
  EXPECT_EQ(t6.rows, 7);
  EXPECT_EQ(t6.cols, 7);
  EXPECT_EQ(t6.cell_at(2, 0)->text, "抗震等级");
  EXPECT_EQ(t6.cell_at(0, 6)->text, "其它部位");
  EXPECT_EQ(t6.cell_at(2, 4)->text, "纵向钢筋");
  EXPECT_EQ(t6.cell_at(1, 6)->text, "箍筋、拉筋");
  EXPECT_EQ(t6.cell_at(2, 6)->text, "最大间距");
  EXPECT_EQ(t6.cell_at(6, 1)->text, "2d12");
  EXPECT_EQ(t6.cell_at(6, 6)->text, "200mm");
}

TEST(InformationPages, AFaultyRecordIsNamedByItsLine) {
  EXPECT_THROW(parse_information_pages("page\t1\tx\ncell\t0\t0\t1\t1\ty\n"), std::runtime_error);
  EXPECT_THROW(parse_information_pages("page\t1\tx\ntable\t1\t1\n"), std::runtime_error);
  EXPECT_THROW(parse_information_pages("text\tbefore any page\n"), std::runtime_error);
  try {
    parse_information_pages("# comment\npage\t1\tx\nsection\ts\tdown\ntable\t1\tone\n");
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("line 4"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace kov::app
