/*
 * Checks the continuous-beam data file: the exact GBK bytes written for a small model, a save and
 * open round trip, and how reading snaps global values to list items, clamps span and joint values
 * and settles design options. It also checks that damaged or missing files leave the model
 * untouched. Expected text is built as UTF-8 lines joined with CR LF and converted to GBK, the
 * same encoding as the files being read and written. open_data_file and save_data_file report
 * through a DataFileOutcome: a done flag plus an optional message with text and title. The project
 * name comes from the file name.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "continuous_beam/beam_data_file.h"
#include "continuous_beam/beam_edits.h"
#include "platform/gbk_text_file.h"
#include "support/test_support.h"

namespace kov::continuous_beam {
namespace {

using test::TempDir;

// Every line, the last included, gets its own CR LF, so the joined text can be compared byte for
// byte with what the writer produces.
std::string join_crlf(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\r\n";
  return s;
}

// One span, fixed at its right end, a uniform dead load of 10 kN/m and a
// live point load of 20 kN at mid-span.
ContinuousBeamModel small_model() {
  ContinuousBeamModel m;
  m.global.span_count = 1;
  Apply_Global_Data(m);
  // Joints are numbered from 1, so with one span joint 2 is its right end.
  m.joint(2).Support_Type = kFixed;
  add_load(m, 1, LoadFamily::Dead, {2, 0, 0, 10, 0, 0});
  add_load(m, 1, LoadFamily::Live, {1, 0.5f, 0, 20, 0, 0});
  return m;
}

// The file of small_model(), line by line as the file layout lays it out.
std::vector<std::string> small_model_lines() {
  // Tests edit these lines by index: 0 is the header, 1 the section title, 2 and 3 the two quoted
  // global records, 4 the design options, 5 span 1, 6 and 7 joints 1 and 2, 9 the load counts, 11
  // and 13 the load records, and the last is an empty quoted line.
  return {
      "\"      连续梁数据文件\"",
      "\"连续梁整体信息\"",
      "\"1\",\"C30\",\"310\",\"210\",\"150\",\"25\"",
      "\"1.20\",\"1.40\",\"0.80\",\"1.10\",\"0.2\"",
      "1,0,\"非人防设计\"",
      "300,700,8,0,0,0",
      "0,1,0",
      "0,2,0",
      "\"      第 1梁荷载\"",
      "1,1",
      "\"恒载： \"",
      "1,2,0,0,0,10,0",
      "\"活载： \"",
      "1,1,0,0.5,0,20,0",
      "\"\"",
  };
}

std::optional<ContinuousBeamModel> read_lines(const std::vector<std::string>& lines,
                                              const ContinuousBeamModel& base = {}) {
  // An empty optional means the text was refused, which the damaged-file cases below rely on.
  return read_data_file_bytes(utf8_to_gbk(join_crlf(lines)), base);
}

TEST(DataFile, SmallModelGoldenBytes) {
  // The writer already returns GBK, so the expected lines are converted before the comparison.
  const std::string bytes = data_file_bytes(small_model());
  EXPECT_EQ(bytes, utf8_to_gbk(join_crlf(small_model_lines())));
  // GBK: 连 = C1AC, 续 = D0F8, after the quote and six blanks.
  EXPECT_EQ(test::hex(bytes.substr(0, 11)), "22 20 20 20 20 20 20 C1 AC D0 F8");
}

TEST(DataFile, SaveAndOpenRoundTrip) {
  ContinuousBeamModel m;
  // A field the reader drops or swaps would differ from these non-default values and fail the
  // comparison below.
  m.global = {3, 4, 2, 1, 5, 5, 3, 6, 1, 4, 3, false, true, true};
  Apply_Global_Data(m);
  m.span(1) = {6.5f, 0, 0, 0, 250, 650};
  m.span(2) = {8, 0, -1.75f, 1, 350, 900};
  m.span(3) = {4.2f, 1.3f, 0, 0, 120, 7500};
  m.joint(1) = {kFixed, 0, 0, 1, 1};
  m.joint(2) = {kPinned, 1, 0, 1, 1};
  m.joint(3) = {kVerticalLink, 0, 600, 1, 1};
  m.joint(4) = {kHorizontalLink, 0, 0, 1, 1};
  add_load(m, 1, LoadFamily::Dead, {3, 0.25f, 0, 12.5f, 0, 0});
  add_load(m, 2, LoadFamily::Dead, {6, 0.1f, 0.3f, -4.75f, 8.125f, 1});
  add_load(m, 3, LoadFamily::Live, {7, 0.2f, 0.5f, 1e-3f, 123456.7f, 1});
  add_load(m, 3, LoadFamily::Ren, {1, 0.333333f, 0, 50, -7, 0});
  // This brings span 2 to twenty live loads, the most a span holds, since a count of 21 is refused
  // by the damaged-file test.
  for (int k = 0; k < 20; ++k) add_load(m, 2, LoadFamily::Live, {4, 0, 0, float(k) / 7, 0, 0});

  TempDir dir;
  const std::string path = dir.file("桥梁A.dat");
  // Saving also names the project after the file, without its extension, and sets Cal_State to 1.
  ASSERT_TRUE(save_data_file(m, path).done);
  EXPECT_EQ(m.Project_Name, "桥梁A");
  EXPECT_EQ(m.Cal_State, 1);

  ContinuousBeamModel back;
  // This is set beforehand so the test can see that opening clears it to 0.
  back.Ready_Flag = 1;
  const DataFileOutcome opened = open_data_file(back, path);
  ASSERT_TRUE(opened.done);
  EXPECT_FALSE(opened.message.has_value());
  EXPECT_EQ(back.global, m.global);
  EXPECT_EQ(back.Span_N, 3);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(back.span(i), m.span(i)) << i;
  for (int j = 1; j <= 4; ++j) {
    EXPECT_EQ(back.joint(j).Support_Type, m.joint(j).Support_Type) << j;
    EXPECT_EQ(back.joint(j).Hinge, m.joint(j).Hinge) << j;
    EXPECT_EQ(back.joint(j).Support_Width, m.joint(j).Support_Width) << j;
  }
  for (int i = 1; i <= 3; ++i) {
    for (auto f : {LoadFamily::Dead, LoadFamily::Live, LoadFamily::Ren}) {
      const SpanLoads& a = m.loads(f, i);
      const SpanLoads& b = back.loads(f, i);
      ASSERT_EQ(a.n, b.n);
      for (int k = 0; k < a.n; ++k) EXPECT_EQ(a.load[std::size_t(k)], b.load[std::size_t(k)]);
    }
  }
  EXPECT_EQ(back.Project_Name, "桥梁A");
  EXPECT_EQ(back.Cal_State, 1);
  EXPECT_EQ(back.Ready_Flag, 0);
  // Writing the reopened model reproduces the saved bytes exactly, so nothing is lost on the way
  // through.
  EXPECT_EQ(data_file_bytes(back), data_file_bytes(m));
}

TEST(DataFile, OpeningSetsUpTheWholeModel) {
  ContinuousBeamModel m;
  m.global.span_count = 4;
  m.global.civil_defence = true;
  Apply_Global_Data(m);
  m.span(3) = {5, 0, 2, 1, 300, 700};
  m.loads(LoadFamily::Dead, 3).n = 2;
  m.loads(LoadFamily::Ren, 1).n = 1;
  m.joint(2).TF_Coef = 0.8f;
  m.Fig_Mode = "Load";
  m.Text_Height = 450;

  std::vector<std::string> lines = small_model_lines();
  // Every factor in record 4 is changed, so the working factors can only match if they were read
  // from the file.
  lines[3] = "\"1.30\",\"1.50\",\"0.90\",\"1.20\",\"0.3\"";
  TempDir dir;
  const std::string path = dir.file("b.txt");
  write_file_bytes(path, utf8_to_gbk(join_crlf(lines)));
  // The model starts with four spans and several edits, while the file holds one span.
  ASSERT_TRUE(open_data_file(m, path).done);
  // The working copies take the file's values.
  EXPECT_EQ(m.Dead_Factor, 1.3f);
  EXPECT_EQ(m.Live_Factor, 1.5f);
  EXPECT_EQ(m.Jr_Factor, 0.9f);
  EXPECT_EQ(m.MR_Factor, 1.2f);
  EXPECT_EQ(m.Span_N, 1);
  // Spans beyond the count and civil-defence loads of a file without them are reset.
  EXPECT_EQ(m.span(3), Span_Data({8, 0, 0, 1, 300, 700}));
  EXPECT_EQ(m.loads(LoadFamily::Dead, 3).n, 0);
  EXPECT_EQ(m.loads(LoadFamily::Ren, 1).n, 0);
  EXPECT_EQ(m.joint(2).TF_Coef, 1.0f);
  EXPECT_EQ(m.Fig_Mode, "structure");
  EXPECT_EQ(m.Text_Height, 450.0f);  // not held by the file
  EXPECT_EQ(m.Project_Name, "b");
}

TEST(DataFile, GlobalValuesAreTakenToTheNearestItem) {
  struct Case {
    std::string record3, record4;
    Global_Beam_Data expected;
  };
  Global_Beam_Data d;
  d.span_count = 1;
  // Copies the default global data (one span) and applies a single change, so each case states
  // only the fields it expects to differ.
  auto with = [&](auto change) {
    Global_Beam_Data g = d;
    change(g);
    return g;
  };
  // Grades beyond the list's ends go to its first or last item: C15 gives item 0 and C65 gives
  // item 8.
  const Case cases[] = {
      {"\"1\",\"C65\",\"310\",\"210\",\"150\",\"25\"", "\"1.20\",\"1.40\",\"0.80\",\"1.10\",\"0.2\"",
       with([](auto& g) { g.List_fc = 8; })},
      {"\"1\",\"C15\",\"310\",\"210\",\"150\",\"25\"", "\"1.20\",\"1.40\",\"0.80\",\"1.10\",\"0.2\"",
       with([](auto& g) { g.List_fc = 0; })},
      {"\"1\",\"C33\",\"310\",\"210\",\"150\",\"25\"", "\"1.20\",\"1.40\",\"0.80\",\"1.10\",\"0.2\"",
       with([](auto& g) { g.List_fc = 3; })},  // (33-20)/5 = 2.6 -> C35
      {"\"1\",\"C30\",\"211\",\"212\",\"121\",\"-24.5\"", "\"1.20\",\"1.40\",\"0.80\",\"1.10\",\"0.2\"",
       with([](auto& g) { g.List_fy = 0; g.List_fyv = 1; g.List_S = 2; g.List_GR = 5; })},
      {"\"1\",\"C30\",\"400\",\"210\",\"999\",\"30\"", "\"0.5\",\"2\",\"0.5\",\"1.4\",\"0.9\"",
       with([](auto& g) {
         g.List_fy = 2; g.List_S = 5; g.List_GR = 0;
         g.List_RD = 0; g.List_RL = 6; g.List_Jr = 0; g.List_MR = 6; g.List_Wmax = 3;
       })},
  };
  // Each case replaces only the two quoted global records of the small file.
  for (const Case& c : cases) {
    std::vector<std::string> lines = small_model_lines();
    lines[2] = c.record3;
    lines[3] = c.record4;
    const auto m = read_lines(lines);
    ASSERT_TRUE(m.has_value()) << c.record3;
    EXPECT_EQ(m->global, c.expected) << c.record3 << " / " << c.record4;
  }
}

TEST(DataFile, DesignOptionsAreBroughtIntoLine) {
  std::vector<std::string> lines = small_model_lines();
  // Both strength and crack flags are off here.
  lines[4] = "0,0,\"非人防设计\"";
  auto m = read_lines(lines);
  ASSERT_TRUE(m.has_value());
  EXPECT_TRUE(m->global.Check1);  // both off: strength design on
  EXPECT_FALSE(m->global.Check2);
  lines[4] = "0,2,\"非人防设计\"";
  m = read_lines(lines);
  ASSERT_TRUE(m.has_value());
  EXPECT_FALSE(m->global.Check1);
  EXPECT_TRUE(m->global.Check2);  // 2 reads as 1

  // Any other text than "非人防设计", even empty, means civil-defence design,
  // and then three counts and the civil-defence part are expected.
  lines[4] = "1,0,\"\"";
  EXPECT_FALSE(read_lines(lines).has_value());
  // The third count and the civil-defence title are placed before the closing empty quoted line,
  // giving an empty civil-defence part.
  lines[9] = "1,1,0";
  lines.insert(lines.end() - 1, "\"人防荷载： \"");
  m = read_lines(lines);
  ASSERT_TRUE(m.has_value());
  EXPECT_TRUE(m->global.civil_defence);
}

TEST(DataFile, SpanAndJointValuesAreClamped) {
  struct Case {
    std::string span, joint;
    Span_Data span_expected;
    Jiont_Data joint_expected;
  };
  const Case cases[] = {
      {"50,9000,0.005,150,0.15,0.4", "150,7,0.4", {0, 100, 0, 0, 100, 8000}, {5, 0, 0, 1, 1}},
      {"9000,150,150,-150,25,0.6", "6000,0,1.5", {100, -100, 20, 1, 8000, 150}, {1, 1, 5000, 1, 1}},
      {"200,5000,-3,2,-0.19,1", "200,2.5,1", {0, 2, 0, 1, 200, 5000}, {2, 1, 200, 1, 1}},
      {"300,700,8,0,-25,0", "199,-3,0", {8, 0, -20, 0, 300, 700}, {1, 0, 0, 1, 1}},
  };
  // Each case replaces span 1's line and joint 1's line. Only the three joint fields that the line
  // holds are compared.
  for (const Case& c : cases) {
    std::vector<std::string> lines = small_model_lines();
    lines[5] = c.span;
    lines[6] = c.joint;
    const auto m = read_lines(lines);
    ASSERT_TRUE(m.has_value()) << c.span;
    EXPECT_EQ(m->span(1), c.span_expected) << c.span;
    EXPECT_EQ(m->joint(1).Support_Type, c.joint_expected.Support_Type) << c.joint;
    EXPECT_EQ(m->joint(1).Hinge, c.joint_expected.Hinge) << c.joint;
    EXPECT_EQ(m->joint(1).Support_Width, c.joint_expected.Support_Width) << c.joint;
  }
}

TEST(DataFile, SpanCountAboveTwentyReadsTwentySpans) {
  ContinuousBeamModel m;
  m.global.span_count = 20;
  Apply_Global_Data(m);
  std::string text = gbk_to_utf8(data_file_bytes(m));
  // The span count opens the third line; the four characters "20" with their quotes are swapped
  // for "25".
  const auto at = text.find("\"20\",\"C30\"");
  ASSERT_NE(at, std::string::npos);
  text.replace(at, 4, "\"25\"");
  const auto back = read_data_file_bytes(utf8_to_gbk(text), ContinuousBeamModel{});
  ASSERT_TRUE(back.has_value());
  // A count over the limit is read as 20 rather than refused.
  EXPECT_EQ(back->Span_N, 20);
}

// A damaged file is refused with the format message and leaves the model as
// it was.
TEST(DataFile, DamagedFilesChangeNothing) {
  std::vector<std::vector<std::string>> damaged;
  // Copies the good file, replaces one line and keeps the result as a damaged case.
  auto edit = [&](std::size_t line, std::string text) {
    auto lines = small_model_lines();
    lines[line] = std::move(text);
    damaged.push_back(lines);
  };
  edit(0, "\"连续梁数据文件\"");            // header without its six blanks
  edit(1, "\"连续梁整体\"");                // wrong section title
  edit(9, "21,1");                        // 21 dead loads
  edit(9, "-1,1");                        // negative count
  edit(11, "1,8,0,0,0,10,0");             // load code 8
  edit(11, "1,0,0,0,0,10,0");             // load code 0
  edit(6, "0,40000,0");                   // not a 16-bit integer
  edit(5, "300,abc,8,0,0,0");             // text where a number belongs
  edit(5, "300,1e39,8,0,0,0");            // beyond single precision
  edit(11, "1,2,0,0,0,1e400,0");          // beyond any number
  // Every truncation at a line end.
  const auto full = small_model_lines();
  // n runs from 0 to size - 1, so every prefix is covered, including an empty file, but never the
  // whole file.
  for (std::size_t n = 0; n < full.size(); ++n) {
    damaged.emplace_back(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
  }

  TempDir dir;
  const std::string path = dir.file("bad.dat");
  for (const auto& lines : damaged) {
    // Each case rebuilds a model with non-default content, so any partial read would change the
    // written bytes.
    ContinuousBeamModel m;
    m.global.span_count = 3;
    Apply_Global_Data(m);
    m.span(2).Arc_f = 2;
    add_load(m, 1, LoadFamily::Dead, {2, 0, 0, 7, 0, 0});
    m.Cal_State = 0;
    m.Ready_Flag = 1;
    // Snapshot of everything the writer emits, compared after the failed open.
    const std::string before = data_file_bytes(m);
    write_file_bytes(path, utf8_to_gbk(join_crlf(lines)));
    const DataFileOutcome outcome = open_data_file(m, path);
    EXPECT_FALSE(outcome.done) << join_crlf(lines);
    ASSERT_TRUE(outcome.message.has_value());
    EXPECT_EQ(outcome.message->text, "文件被修改过，格式不符！");
    EXPECT_EQ(outcome.message->title, "连续梁设计");
    EXPECT_EQ(data_file_bytes(m), before);
    // Span count, project name and the two state flags are checked on their own, alongside the
    // byte comparison.
    EXPECT_EQ(m.Span_N, 3);
    // A fresh model carries this project name, as the unwritable-save test also shows.
    EXPECT_EQ(m.Project_Name, "工程1");
    EXPECT_EQ(m.Cal_State, 0);
    EXPECT_EQ(m.Ready_Flag, 1);
  }
}

TEST(DataFile, MissingFileChangesNothingQuietly) {
  TempDir dir;
  ContinuousBeamModel m;
  m.Cal_State = 0;
  // A missing file fails quietly with no message, unlike a damaged one.
  const DataFileOutcome outcome = open_data_file(m, dir.file("none.dat"));
  EXPECT_FALSE(outcome.done);
  EXPECT_FALSE(outcome.message.has_value());
  EXPECT_EQ(m.Cal_State, 0);
}

TEST(DataFile, FileThatCannotBeWrittenIsReported) {
  TempDir dir;
  ContinuousBeamModel m;
  m.Cal_State = 0;
  // None of the parent folders exist, so the write cannot open the file.
  const std::string path = dir.file("no/such/folder/a.dat");
  const DataFileOutcome outcome = save_data_file(m, path);
  EXPECT_FALSE(outcome.done);
  ASSERT_TRUE(outcome.message.has_value());
  // The file and the system's reason: the folder is missing.
  EXPECT_EQ(outcome.message->text, "文件无法写入：" + path + ": " + std::strerror(ENOENT));
  EXPECT_EQ(outcome.message->title, "连续梁设计");
  // A failed save leaves Cal_State and the project name as they were.
  EXPECT_EQ(m.Cal_State, 0);
  EXPECT_EQ(m.Project_Name, "工程1");
}

TEST(DataFile, ProjectNameIsTheFileNameBeforeItsLastDot) {
  // Backslash separators count as folder boundaries too.
  EXPECT_EQ(project_name_from_path("D:\\work\\A2.dat", "x"), "A2");
  // Only the last dot starts the extension.
  EXPECT_EQ(project_name_from_path("/home/u/beam.v2.txt", "x"), "beam.v2");
  // A dot in a folder name does not count, so a file name with no dot gives the fallback.
  EXPECT_EQ(project_name_from_path("/home/u.dir/beam", "x"), "x");
  // A name that is only an extension leaves nothing before the dot, so the fallback is returned.
  EXPECT_EQ(project_name_from_path("/home/u/.dat", "x"), "x");
}

}  // namespace
}  // namespace kov::continuous_beam
