// The slab data file: its name beside the result file, the block the
// designer writes, and the batch reader that reads blocks back.
#include <gtest/gtest.h>

#include "platform/gbk_text_file.h"
#include "slab/slab_batch.h"
#include "slab/slab_calculation.h"
#include "slab/slab_choices.h"
#include "slab/slab_data_file.h"
#include "slab/slab_edge_codes.h"
#include "slab/slab_test_inputs.h"

namespace kov::slab {
namespace {

TEST(SlabDataFileName, CutAfterTheFirstDotOfTheNameOnly) {
  struct Case {
    const char* result;
    std::optional<std::string> data;
  };
  const Case cases[] = {
      {"D:\\work\\floor.east.out", "D:\\work\\floor.tmp"},
      {"/home/a.b/slab.out", "/home/a.b/slab.tmp"},  // a dot in the folder is not cut
      {"/home/a.b/slab", "/home/a.b/slab.tmp"},       // no dot: ".tmp" appended
      {"/work/x.tmp", std::nullopt},                   // would be the result file itself
      {"/work/", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(slab_data_file_name(c.result), c.data) << c.result;
}

TEST(SlabDataBlock, WindowDefaultsGiveTheFirstBlockOfARun) {
  // Character by character from the block layout: heading, mark, "S, G,fy",
  // geometry texts, " I, Ren, Dan,r", four supports (left, right, up, down), q.
  EXPECT_EQ(slab_data_block(default_slab_input(), 1),
            "    第 1块板数据\r\n1Bx\r\n 1, 20,210\r\n3.0,3.0,100,15\r\n 1, 0, 0,1.0\r\n"
            " 2, 2, 2, 2\r\n10\r\n");
}

TEST(SlabDataBlock, ShapesAndLoadsLines) {
  SlabInput sector = default_slab_input();
  choose_shape(sector, Shape_Sector);
  sector.Shan_Bian = 1;
  sector.slab_angle = "90";
  sector.slab_code = "   ";
  choose_check(sector, Design_Crack);
  EXPECT_EQ(slab_data_block(sector, 7),
            "    第 7块板数据\r\nBx\r\n 3, 20,210\r\n3.0,90,100,15\r\n 2, 0, 0,1.0\r\n 1\r\n8,0.2\r\n");

  SlabInput ellipse = default_slab_input();
  choose_shape(ellipse, Shape_Ellipse);
  ellipse.slab_code = " E";
  choose_check(ellipse, Design_Both);
  EXPECT_EQ(slab_data_block(ellipse, 2),
            "    第 2块板数据\r\n E\r\n 4, 20,210\r\n3.0,3.0,100,15\r\n 3, 0, 0,1.0\r\n10,8,0.2\r\n");
}

// A block the designer writes reads back into the same choices and values;
// number texts come back with a leading blank.
TEST(SlabBatchReader, RoundTripOfEveryShape) {
  std::string file;
  std::vector<SlabInput> written;
  for (int shape = 0; shape < 4; ++shape) {
    SlabInput in = test_inputs::sound_slab(shape);
    in.slab_fc = 9;      // C60 comes back as C60
    in.slab_length = "25";  // above 20 m comes back unchanged
    in.Ren_Fang = 1;
    if (shape == Shape_Sector) in.Shan_Bian = 1;
    if (shape == Shape_Rectangle) in.List_up = Edge_Free;
    written.push_back(in);
    file += slab_data_block(in, shape + 1);
  }
  const SlabBatchRead read = read_slab_data_file(utf8_to_gbk(file), default_slab_input());
  ASSERT_FALSE(read.bad_line);
  ASSERT_EQ(read.blocks.size(), 4u);
  for (int shape = 0; shape < 4; ++shape) {
    const SlabInput& w = written[static_cast<std::size_t>(shape)];
    const SlabInput& r = read.blocks[static_cast<std::size_t>(shape)].input;
    EXPECT_EQ(r.Slab_Shape, shape);
    EXPECT_EQ(r.slab_code, w.slab_code);
    EXPECT_EQ(r.slab_fc, 9);
    EXPECT_EQ(r.slab_fy, "210");
    EXPECT_EQ(r.slab_length, " 25");
    EXPECT_EQ(r.slab_h, " 100");
    EXPECT_EQ(r.slab_c, " 15");
    EXPECT_EQ(r.Ren_Fang, 1);
    EXPECT_EQ(r.Qiang_lie, Design_Both);
    EXPECT_EQ(r.slab_qs, " 10");
    EXPECT_EQ(r.slab_qk, " 8");
    EXPECT_EQ(r.slab_wmax, "0.2");
    EXPECT_EQ(r.slab_r, "1.0");
  }
  EXPECT_EQ(read.blocks[0].input.List_up, Edge_Free);
  EXPECT_EQ(read.blocks[0].input.List_Left, Edge_SimplySupported);
  EXPECT_EQ(read.blocks[1].input.Triangle, 1);
  EXPECT_EQ(read.blocks[2].input.Shan_Bian, 1);
  EXPECT_EQ(read.blocks[2].input.slab_angle, " 60");
  EXPECT_EQ(read.blocks[3].last_line, 7 + 7 + 7 + 6);
}

SlabInput read_one(const std::string& block) {
  const SlabBatchRead read = read_slab_data_file(block, default_slab_input());
  EXPECT_FALSE(read.bad_line) << block;
  return read.blocks.empty() ? SlabInput{} : read.blocks[0].input;
}

TEST(SlabBatchReader, ValuesBroughtIntoTheWindowsRanges) {
  struct Case {
    const char* g_fy;
    int fc;
    const char* fy;
  };
  // Grade: nearest position, a half to the even one; limited to C15 .. C60.
  const Case grades[] = {{"17.5,200", 0, "210"}, {"22.5,335", 2, "335"},
                         {"70,1200", 9, "1000"}, {"10,210", 0, "210"}};
  for (const Case& c : grades) {
    const SlabInput in = read_one(std::string("h\nm\n1,") + c.g_fy + "\n3,3,100,15\n1,0,0,1\n2,2,2,2\n10\n");
    EXPECT_EQ(in.slab_fc, c.fc) << c.g_fy;
    EXPECT_EQ(in.slab_fy, c.fy) << c.g_fy;
  }
  const char* angles[][2] = {{"200", " 180"}, {"0", " 0.1"}, {"90", " 90"}};
  for (const auto& a : angles) {
    const SlabInput in = read_one(std::string("h\nm\n3,20,210\n40,") + a[0] + ",5,1\n1,0,0,1.15\n0\n5000\n");
    EXPECT_EQ(in.slab_angle, a[1]);
    EXPECT_EQ(in.slab_length, " 30");
    EXPECT_EQ(in.slab_h, " 80");
    EXPECT_EQ(in.slab_c, " 10");
    EXPECT_EQ(in.slab_r, "1.2");
    EXPECT_EQ(in.slab_qs, " 1000");
  }
}

TEST(SlabBatchReader, PlasticRatioAndForcedElastic) {
  struct Case {
    const char* spans;
    const char* ida;
    const char* edges;
    int dan_su;
    const char* beta;
  };
  // n = longer / shorter: 6/4 = 1.5 -> "1.4"; 7/5 = 1.4 exactly -> "1.4"
  // (the batch's rule); 4/4 -> "1.9"; 9/4 = 2.25 -> "1.0".  A free edge or
  // a crack-only check keeps the elastic method.
  const Case cases[] = {
      {"6,4", "1,0,1", "2,2,2,2", 1, "1.4"}, {"7,5", "1,0,1", "1,1,1,1", 1, "1.4"},
      {"4,4", "1,0,1", "2,2,2,2", 1, "1.9"}, {"9,4", "1,0,1", "2,1,2,1", 1, "1.0"},
      {"6,4", "1,0,1", "2,0,2,2", 0, nullptr}, {"6,4", "2,0,1", "2,2,2,2", 0, nullptr},
  };
  for (const Case& c : cases) {
    const bool crack = c.ida[0] == '2';
    const SlabInput in = read_one(std::string("h\nm\n1,20,210\n") + c.spans + ",100,15\n" + c.ida +
                                  ",1\n" + c.edges + "\n" + (crack ? "8,0.2" : "10") + "\n");
    EXPECT_EQ(in.dan_su, c.dan_su) << c.spans << " " << c.edges;
    if (c.beta) {
      EXPECT_EQ(in.slab_beta, c.beta) << c.spans;
    }
  }
}

TEST(SlabBatchReader, RefusedLinesKeepTheBlocksBefore) {
  const std::string good = "    第 1块板数据\r\nB1\r\n 4, 20,210\r\n4,3,100,15\r\n 1, 0, 0,1.0\r\n10\r\n";
  struct Case {
    std::string bytes;
    std::size_t blocks;
    int line;
  };
  const Case cases[] = {
      // The third block of seven-line blocks with S = 7: line 17.
      {slab_data_block(default_slab_input(), 1) + slab_data_block(default_slab_input(), 2) +
           "h\r\nm\r\n 7, 20,210\r\n",
       2, 17},
      {good + "h\r\nm\r\n1,20,210\r\n3,3,100,15\r\n1,0,0,1\r\n2,3,2,2\r\n10\r\n", 1, 12},  // edge 3
      {good + "h\r\nm\r\n1,20,210\r\n3,3,100,15\r\n1,0,0,1\r\n2,-1,2,2\r\n10\r\n", 1, 12},
      {good + "h\r\nm\r\n4,20,abc\r\n", 1, 9},             // letters for a number
      {good + "h\r\nm\r\n4,20,210\r\n3,3,100\r\n", 1, 11},  // record short, file ends
      {good + "h\r\nm\r\n4,20,210\r\n3,3,100,15\r\n1,0,0,1\r\n", 1, 12},  // no loads line
      {good + "h\r\nm\r\n4,20,210\r\n3,3,1e999,15\r\n", 1, 10},          // not finite
      {utf8_to_gbk(good) + "h\r\n\xff\xff\r\n", 1, 8},                                 // neither GBK nor UTF-8
      {"h\r\nm\r\n4,20,210\r\n3,3,100,15\r\n99999,0,0,1\r\n10\r\n", 0, 5},  // not 16-bit
  };
  for (const Case& c : cases) {
    const SlabBatchRead read = read_slab_data_file(c.bytes, default_slab_input());
    EXPECT_EQ(read.blocks.size(), c.blocks) << c.bytes;
    EXPECT_EQ(read.bad_line, c.line) << c.bytes;
  }
  EXPECT_EQ(slab_line_message(5).text, "第 5行有错，请检查！");
  EXPECT_EQ(slab_line_message(5).title, "板的设计");
}

TEST(SlabBatchReader, FreeFormRecordsAndEndings) {
  // A record spread over lines, and a record joined to the next on one line.
  const SlabInput in = read_one("comment\n\n4\n25,300\n5,4,120,20\n3,0,0,1.3,12,9,0.35\n");
  EXPECT_EQ(in.slab_code, "Bx");  // an empty mark line
  EXPECT_EQ(in.Slab_Shape, Shape_Ellipse);
  EXPECT_EQ(in.slab_fc, 2);
  EXPECT_EQ(in.slab_fy, "300");
  EXPECT_EQ(in.slab_r, "1.3");
  EXPECT_EQ(in.slab_qs, " 12");
  EXPECT_EQ(in.slab_wmax, "0.4");
  // An empty file, and a file whose last line is a lone comment.
  EXPECT_TRUE(read_slab_data_file("", default_slab_input()).blocks.empty());
  const SlabBatchRead trailing = read_slab_data_file(
      slab_data_block(default_slab_input(), 1) + "end of file\r\n", default_slab_input());
  EXPECT_EQ(trailing.blocks.size(), 1u);
  EXPECT_FALSE(trailing.bad_line);
}

TEST(SlabBatchCalculation, ReportsAndEdgeCodeMessages) {
  SlabState s;
  // Code 11 (free, simply supported, free, fixed) is computed; code 38
  // (1,1,0,2) is saved as the message of its group.
  SlabInput computed = default_slab_input();
  computed.List_Left = 0, computed.List_up = 1, computed.List_Right = 0, computed.List_Down = 2;
  const SlabBatchResult r11 = calculate_batch_block(computed, s);
  EXPECT_TRUE(r11.saved && r11.calculated);
  EXPECT_EQ(r11.text, calculate_slab(computed, s).report);

  SlabInput refused = computed;
  refused.List_Left = 1;
  const SlabBatchResult r38 = calculate_batch_block(refused, s);
  EXPECT_TRUE(r38.saved);
  EXPECT_FALSE(r38.calculated);
  EXPECT_EQ(r38.text, "对不起，此程序无法计算两邻边简支、一边固定、一边自由板！");
  // The four groups cover exactly the 28 codes the engine does not compute.
  int refused_codes = 0;
  for (int code = 0; code < 81; ++code) {
    refused_codes += slab_batch_code_message(code).has_value();
    EXPECT_EQ(slab_batch_code_message(code).has_value(), !is_covered_edge_code(code)) << code;
  }
  EXPECT_EQ(refused_codes, 28);
}

}  // namespace
}  // namespace kov::slab
