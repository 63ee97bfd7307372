/*
 * Tests the basement-wall data file. data_file_text gives the records as UTF-8 text and
 * data_file_bytes gives the same records in GBK, each ending in CR LF. read_data_file_bytes parses
 * bytes into a DataFileRead, which holds either the read WallData or a design::Message refusal.
 * Most cases change one line of the default six-line file, encode it to GBK and read it against a
 * current wall, which supplies any values the file does not hold. The tests also cover project
 * names taken from paths and write_data_file, which must write the whole file or leave nothing
 * behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "support/test_support.h"
#include "wall/wall_data_file.h"

namespace kov::wall {
namespace {

// Every line gets CR LF, the last one too, because each record in the file ends that way;
// {"a","b"} gives "a\r\nb\r\n".
std::string join(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\r\n";
  return s;
}

// The default wall's file, line for line as the Part gives it.
std::vector<std::string> default_lines() {
  // Tests change lines by index: 0 is the header, 1 the storey count and the ground and water
  // levels, 2 the surcharge and six integer fields, 3 and 4 the two storeys, and 5 the single soil
  // layer.
  return {"\"地下室外墙数据文件\"", "2,\"-0.500\",\"-0.500\"", "\"15\",1,1,1,0,0,1",
          "\" 4\",\" 400\",\"C30\",\" 310\",\" 0\"", "\" 4\",\" 400\",\"C30\",\" 310\",\" 0\"",
          "\" 7.5\",\" 18\",\" 5\",\" 30\""};
}

// The reader takes file bytes, so the UTF-8 test text is converted to GBK first. The default
// current wall is a fresh WallData, which fills whatever the file does not set.
DataFileRead read_text(const std::string& utf8, const WallData& current = WallData{}) {
  return read_data_file_bytes(utf8_to_gbk(utf8), current);
}

// std::get throws when the read holds a Message, so this is used only where a wall is expected or
// has been asserted.
const WallData& wall_of(const DataFileRead& r) { return std::get<WallData>(r); }

// A small wall: mixed grades and steels, two layers, water and earth together.
WallData small_wall() {
  WallData w;
  w.Ceng_H[0] = 3.5f;
  w.Ceng_T[0] = 300;
  w.Ceng_fc[0] = 25;
  w.Ceng_fy[0] = 310;
  w.Ceng_Ren[0] = 0;
  w.Ceng_H[1] = 4.5f;
  w.Ceng_T[1] = 500;
  w.Ceng_fc[1] = 40;
  w.Ceng_fy[1] = 360;
  w.Ceng_Ren[1] = 40.5f;
  w.ground_text = "-0.300";
  w.water_text = "-1.5";
  w.surcharge_text = "20";
  w.Clay_N = 2;
  w.Clay_H[0] = 2.5f;
  w.Clay_r[0] = 17.5f;
  w.Clay_c[0] = 10;
  w.Clay_fai[0] = 25;
  w.Clay_H[1] = 6;
  w.Clay_r[1] = 19;
  w.Clay_c[1] = 0;
  w.Clay_fai[1] = 32.5f;
  w.top_support = kTopFixed;
  // In the golden bytes this shows as the 0 in the fourth field of "\"20\",2,0,0,1,2,2", the same
  // field the clamp cases call the water factor.
  w.water_earth_separate = false;
  w.water_factor_position = 2;
  w.earth_kind_position = 1;
  w.earth_factor_position = 2;
  w.crack_width_text = "0.3";
  w.grade_text = "C25";
  return w;
}

// The expected text is the UTF-8 join of the default lines, so data_file_text returns text before
// GBK encoding.
TEST(WallDataFile, DefaultWallWritesThePartsSixLines) {
  EXPECT_EQ(data_file_text(WallData{}), join(default_lines()));
}

// Golden bytes composed by hand: the header in GBK (地 B5D8, 下 CFC2, 室 CAD2,
// 外 CDE2, 墙 C7BD, 数 CAFD, 据 BEDD, 文 CEC4, 件 BCFE), every field as the
// record layout gives it, CR LF after each record.
TEST(WallDataFile, GoldenBytesOfASmallWall) {
  // Numbers carry a leading blank when not negative (" 3.5"), while the levels keep their typed
  // text. Storey 2 writes "C40" from its own Ceng_fc although grade_text is "C25", so the grade
  // field follows each storey's strength.
  const std::string expected =
      "\"\xB5\xD8\xCF\xC2\xCA\xD2\xCD\xE2\xC7\xBD\xCA\xFD\xBE\xDD\xCE\xC4\xBC\xFE\"\r\n"
      "2,\"-0.300\",\"-1.5\"\r\n"
      "\"20\",2,0,0,1,2,2\r\n"
      "\" 3.5\",\" 300\",\"C25\",\" 310\",\" 0\"\r\n"
      "\" 4.5\",\" 500\",\"C40\",\" 360\",\" 40.5\"\r\n"
      "\" 2.5\",\" 17.5\",\" 10\",\" 25\"\r\n"
      "\" 6\",\" 19\",\" 0\",\" 32.5\"\r\n";
  EXPECT_EQ(data_file_bytes(small_wall()), expected);
}

TEST(WallDataFile, RoundTrip) {
  // Writing, reading and writing again must give identical bytes for both the default wall and the
  // small one. The loop to 2 checks both storeys and both soil layers.
  for (const WallData& w : {WallData{}, small_wall()}) {
    const std::string bytes = data_file_bytes(w);
    const DataFileRead r = read_data_file_bytes(bytes, WallData{});
    ASSERT_TRUE(std::holds_alternative<WallData>(r));
    const WallData& back = wall_of(r);
    EXPECT_EQ(data_file_bytes(back), bytes);
    EXPECT_EQ(back.Ceng_N, w.Ceng_N);
    EXPECT_EQ(back.Clay_N, w.Clay_N);
    EXPECT_EQ(back.water_earth_separate, w.water_earth_separate);
    EXPECT_EQ(back.crack_width_text, w.crack_width_text);
    EXPECT_EQ(back.grade_text, w.grade_text);
    for (std::size_t i = 0; i < 2; ++i) {
      EXPECT_EQ(back.Ceng_H[i], w.Ceng_H[i]);
      EXPECT_EQ(back.Ceng_T[i], w.Ceng_T[i]);
      EXPECT_EQ(back.Ceng_fc[i], w.Ceng_fc[i]);
      EXPECT_EQ(back.Ceng_fy[i], w.Ceng_fy[i]);
      EXPECT_EQ(back.Ceng_Ren[i], w.Ceng_Ren[i]);
      EXPECT_EQ(back.Clay_H[i], w.Clay_H[i]);
      EXPECT_EQ(back.Clay_fai[i], w.Clay_fai[i]);
    }
  }
  // Water factor 1.3, earth factor 1.4, crack width 0.4 read back as chosen.
  WallData w;
  w.water_factor_position = 2;
  w.earth_factor_position = 3;
  w.crack_width_text = "0.4";
  // The read starts from a default wall, so the factor positions and crack width checked below can
  // only come from the file.
  const DataFileRead read = read_data_file_bytes(data_file_bytes(w), WallData{});
  const WallData& back = wall_of(read);
  EXPECT_EQ(back.water_factor_position, 2);
  EXPECT_EQ(back.earth_factor_position, 3);
  EXPECT_EQ(back.crack_width_text, "0.4");
}

// One damaged case: which line of the default file to replace and the text to put there.
struct Damage {
  const char* name;
  std::size_t line;
  const char* text;
};

// Damaged files are refused with the one message, and the wall passed in is
// not touched.
TEST(WallDataFile, DamagedFilesAreRefused) {
  // The last case asks for three storeys, but the file holds only two storey records before the
  // layer record.
  const Damage cases[] = {
      {"other header", 0, "\"其它数据文件\""},
      {"storey count 0", 1, "0,\"-0.500\",\"-0.500\""},
      {"storey count text", 1, "two,\"-0.500\",\"-0.500\""},
      {"ground above the top", 1, "2,\"0.5\",\"-0.500\""},
      {"water above the top", 1, "2,\"-0.500\",\"0.2\""},
      {"ground not a number", 1, "2,\"abc\",\"-0.500\""},
      {"surcharge letters", 2, "\"abc\",1,1,1,0,0,1"},
      {"negative surcharge", 2, "\"-1\",1,1,1,0,0,1"},
      {"layer count 0", 2, "\"15\",0,1,1,0,0,1"},
      {"layer count 11", 2, "\"15\",11,1,1,0,0,1"},
      {"top support -1", 2, "\"15\",1,-1,1,0,0,1"},
      {"earth kind -1", 2, "\"15\",1,1,1,-1,0,1"},
      {"earth factor -1", 2, "\"15\",1,1,1,0,-1,1"},
      {"crack width -2", 2, "\"15\",1,1,1,0,0,-2"},
      {"position beyond 16 bits", 2, "\"15\",1,99999,1,0,0,1"},
      {"storey height 25", 3, "\" 25\",\" 400\",\"C30\",\" 310\",\" 0\""},
      {"thickness 2500", 3, "\" 4\",\" 2500\",\"C30\",\" 310\",\" 0\""},
      {"grade C70", 3, "\" 4\",\" 400\",\"C70\",\" 310\",\" 0\""},
      {"grade C15", 3, "\" 4\",\" 400\",\"C15\",\" 310\",\" 0\""},
      {"grade letters", 3, "\" 4\",\" 400\",\"Cxx\",\" 310\",\" 0\""},
      {"steel 0", 4, "\" 4\",\" 400\",\"C30\",\" 0\",\" 0\""},
      {"steel 400", 4, "\" 4\",\" 400\",\"C30\",\" 400\",\" 0\""},
      {"civil-defence load 600", 4, "\" 4\",\" 400\",\"C30\",\" 310\",\" 600\""},
      {"height not a number", 4, "\"x\",\" 400\",\"C30\",\" 310\",\" 0\""},
      {"unit weight 30", 5, "\" 7.5\",\" 30\",\" 5\",\" 30\""},
      {"friction angle 61", 5, "\" 7.5\",\" 18\",\" 5\",\" 61\""},
      {"last layer 250 m", 5, "\" 250\",\" 18\",\" 5\",\" 30\""},
      {"layer record cut short", 5, "\" 7.5\",\" 18\""},
      {"three storeys, two records", 1, "3,\"-0.500\",\"-0.500\""},
  };
  WallData current = small_wall();
  // Taken before the loop; after each refused read, the current wall must still write the same
  // text.
  const std::string before = data_file_text(current);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto lines = default_lines();
    lines[c.line] = c.text;
    const DataFileRead r = read_text(join(lines), current);
    ASSERT_TRUE(std::holds_alternative<design::Message>(r));
    const auto& m = std::get<design::Message>(r);
    EXPECT_EQ(m.text, "数据文件被修改过，文件格式不符合要求！");
    EXPECT_EQ(m.title, "地下室外墙设计");
    EXPECT_EQ(data_file_text(current), before);
  }
  // An empty file and a file cut after its header.
  EXPECT_TRUE(std::holds_alternative<design::Message>(read_text("")));
  // A header with no records after it is refused, as an empty file is.
  EXPECT_TRUE(std::holds_alternative<design::Message>(read_text(default_lines()[0] + "\r\n")));
}

// A read the reader accepts after adjusting a value; check tests the adjusted wall.
struct Clamp {
  const char* name;
  std::size_t line;
  const char* text;
  bool (*check)(const WallData&);
};

TEST(WallDataFile, ClampsOfTheReader) {
  // The adjustments are not uniform. Ground -150 becomes " -100" with a leading blank, but water
  // -150 becomes "-100". A storey-1 steel of 300 becomes 310, while the same value on storey 2 is
  // kept.
  const Clamp cases[] = {
      {"header with blanks inside the quotes", 0, "\"  地下室外墙数据文件 \"",
       [](const WallData& w) { return w.Ceng_N == 2; }},
      {"ground -150", 1, "2,\"-150\",\"-0.500\"", [](const WallData& w) { return w.ground_text == " -100"; }},
      {"water -150", 1, "2,\"-0.500\",\"-150\"", [](const WallData& w) { return w.water_text == "-100"; }},
      {"surcharge 2000", 2, "\"2000\",1,1,1,0,0,1", [](const WallData& w) { return w.surcharge_text == "1000"; }},
      {"top support 5", 2, "\"15\",1,5,1,0,0,1", [](const WallData& w) { return w.top_support == kTopSimple; }},
      {"top support -5", 2, "\"15\",1,-5,1,0,0,1", [](const WallData& w) { return w.top_support == kTopSimple; }},
      {"earth kind 3", 2, "\"15\",1,1,1,3,0,1", [](const WallData& w) { return w.earth_kind_position == 0; }},
      {"earth factor 7", 2, "\"15\",1,1,1,0,7,1", [](const WallData& w) { return w.earth_factor_position == 0; }},
      {"crack width 9", 2, "\"15\",1,1,1,0,0,9", [](const WallData& w) { return w.crack_width_text == "0.2"; }},
      {"crack width -1", 2, "\"15\",1,1,1,0,0,-1", [](const WallData& w) { return w.crack_width_text.empty(); }},
      {"water factor 0: together", 2, "\"15\",1,1,0,0,0,1",
       [](const WallData& w) { return !w.water_earth_separate; }},
      {"water factor 1.25", 2, "\"15\",1,1,1.25,0,0,1",
       [](const WallData& w) { return w.water_earth_separate && w.water_factor_position == 2; }},
      {"water factor 1.35 keeps the list", 2, "\"15\",1,1,1.35,0,0,1",
       [](const WallData& w) { return w.water_factor_position == 1; }},  // the current wall's 1.2
      {"water factor 0.5", 2, "\"15\",1,1,.5,0,0,1", [](const WallData& w) { return w.water_factor_position == 0; }},
      {"height 0.3, thickness 150", 3, "\" .3\",\" 150\",\"C30\",\" 310\",\" 0\"",
       [](const WallData& w) { return w.Ceng_H[0] == 0.5f && w.Ceng_T[0] == 150.0f && w.Ceng_H_Sum == 4.5f; }},
      {"thickness 50", 3, "\" 4\",\" 50\",\"C30\",\" 310\",\" 0\"",
       [](const WallData& w) { return w.Ceng_T[0] == 100.0f; }},
      {"grade C32", 3, "\" 4\",\" 400\",\"C32\",\" 310\",\" 0\"",
       [](const WallData& w) { return w.Ceng_fc[0] == 30.0f && w.grade_text == "C30"; }},
      {"storey 1 steel 300 becomes 310", 3, "\" 4\",\" 400\",\"C30\",\" 300\",\" 0\"",
       [](const WallData& w) { return w.Ceng_fy[0] == 310.0f && w.steel_text == "310"; }},
      {"storey 2 steel 300 stays", 4, "\" 4\",\" 400\",\"C30\",\" 300\",\" 0\"",
       [](const WallData& w) { return w.Ceng_fy[1] == 300.0f; }},
      {"storey 1 steel 211 becomes 210", 3, "\" 4\",\" 400\",\"C30\",\" 211\",\" 0\"",
       [](const WallData& w) { return w.Ceng_fy[0] == 210.0f && w.steel_text == "210"; }},
  };
  WallData current;
  // A water factor the reader does not recognise keeps this position from the current wall. The
  // 1.35 case relies on this value being 1, not the default.
  current.water_factor_position = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto lines = default_lines();
    lines[c.line] = c.text;
    const DataFileRead r = read_text(join(lines), current);
    ASSERT_TRUE(std::holds_alternative<WallData>(r));
    EXPECT_TRUE(c.check(wall_of(r)));
  }
  // Storey count 12 with ten storey records: taken as 10.
  auto lines = default_lines();
  lines[1] = "12,\"-0.500\",\"-0.500\"";
  const std::string storey = lines[3];
  // The two storey records at indices 3 and 4 are replaced by ten copies, so the layer record
  // follows the tenth storey and the count of 12 is cut to 10.
  lines.erase(lines.begin() + 3, lines.begin() + 5);
  for (int i = 0; i < 10; ++i) lines.insert(lines.begin() + 3, storey);
  const DataFileRead r = read_text(join(lines));
  ASSERT_TRUE(std::holds_alternative<WallData>(r));
  EXPECT_EQ(wall_of(r).Ceng_N, 10);
}

// Values the file does not hold stay as they were: storeys beyond its count.
TEST(WallDataFile, StoreysBeyondTheCountKept) {
  WallData current;
  // Index 4 is beyond the file's two storeys, so this height survives the read unchanged.
  current.Ceng_H[4] = 6.5f;
  const DataFileRead read = read_text(join(default_lines()), current);
  const WallData& w = wall_of(read);
  EXPECT_EQ(w.Ceng_H[4], 6.5f);
}

TEST(WallDataFile, ProjectName) {
  // The folder is dropped whether it uses either separator, and only the last extension is
  // removed, so "a.b.out" gives "a.b". A path with no extension, or with nothing before the dot,
  // gives nullopt; a dot in a folder name does not count.
  EXPECT_EQ(project_name_from_path("C:\\work\\wall.dat"), "wall");
  EXPECT_EQ(project_name_from_path("/home/a/wall.dat"), "wall");
  EXPECT_EQ(project_name_from_path("a.b.out"), "a.b");
  EXPECT_EQ(project_name_from_path("/home/a/wall"), std::nullopt);
  EXPECT_EQ(project_name_from_path("/home/a.b/wall"), std::nullopt);
  EXPECT_EQ(project_name_from_path("/home/a/.out"), std::nullopt);
}

TEST(WallDataFile, WritesWholeOrNotAtAll) {
  const kov::test::TempDir scratch;
  const std::filesystem::path& dir = scratch.path();
  const std::string path = (dir / "wall.out").string();
  // After a successful write, the file's bytes must equal data_file_bytes exactly.
  ASSERT_TRUE(write_data_file(path, small_wall()).ok());
  EXPECT_EQ(read_file_bytes(path), data_file_bytes(small_wall()));
  // Reading the written file gives the wall back.
  EXPECT_TRUE(std::holds_alternative<WallData>(read_data_file_bytes(*read_file_bytes(path), WallData{})));
  // A folder that does not exist: a failure naming the file.
  const std::string missing = (dir / "no" / "wall.out").string();
  const FileStatus bad = write_data_file(missing, small_wall());
  EXPECT_FALSE(bad.ok());
  // The failure detail must contain the full path that could not be written.
  EXPECT_NE(bad.detail.find(missing), std::string::npos);
  // A path that cannot be replaced (a folder): it stays, no temporary file is left.
  const auto folder = dir / "folder.out";
  std::filesystem::create_directories(folder);
  EXPECT_FALSE(write_data_file(folder.string(), small_wall()).ok());
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  // The writer's temporary file is the target path plus ".kov-tmp"; after the failure it must not
  // remain.
  EXPECT_FALSE(std::filesystem::exists(folder.string() + ".kov-tmp"));
}

}  // namespace
}  // namespace kov::wall
