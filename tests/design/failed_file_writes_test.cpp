// Every designer's whole-file writer of the calculation library under a
// write that fails part-way (a full disk, a failed flush, a failed rename):
// the failure is reported, the designer's state is not marked saved, and
// the old file stays byte for byte as it was (a new file is not created).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

#include "continuous_beam/beam_data_file.h"
#include "continuous_beam/beam_result_file.h"
#include "platform/file_write.h"
#include "platform/gbk_text_file.h"
#include "support/test_support.h"
#include "wall/wall_data_file.h"
#include "wall/wall_result_file.h"

namespace kov {
namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string> folder_contents(const fs::path& dir) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) out[e.path().filename().string()] = test::read_bytes(e.path().string());
  return out;
}

// A writer under test: writes its file to `path`, true when it says it did;
// `unchanged` checks that its owner's state was not marked saved.
struct Writer {
  const char* name;
  std::function<bool(const std::string& path)> write;
  std::function<bool()> unchanged;
};

TEST(FailedFileWrites, EveryWholeFileWriterLeavesTheOldFile) {
  // The continuous beam: data file (its data-saved flag Cal_State and the
  // project name stay) and result file (a calculated model).
  continuous_beam::ContinuousBeamModel beam;
  beam.Cal_State = 0;
  beam.Ready_Flag = 1;
  const std::string beam_project = beam.Project_Name;
  const continuous_beam::BeamResults beam_results;
  // The basement wall with its default storeys, calculated.
  const wall::WallData wall;
  const wall::WallOutcome wall_outcome = wall::calculate_wall(wall);
  ASSERT_TRUE(wall_outcome.results.has_value());

  auto beam_message_names = [](const continuous_beam::DataFileOutcome& out, const std::string& path) {
    // The file, then the system's reason (which one depends on the fault).
    const std::string named = "文件无法写入：" + path + ": ";
    return !out.done && out.message && out.message->text.starts_with(named) && out.message->text.size() > named.size();
  };
  const Writer writers[] = {
      {"continuous beam data file",
       [&](const std::string& path) {
         const auto out = continuous_beam::save_data_file(beam, path);
         EXPECT_TRUE(out.done || beam_message_names(out, path));
         return out.done;
       },
       [&] { return beam.Cal_State == 0 && beam.Project_Name == beam_project; }},
      {"continuous beam result file",
       [&](const std::string& path) {
         const auto out = continuous_beam::save_result_file(beam, beam_results, path);
         EXPECT_TRUE(out.done || beam_message_names(out, path));
         return out.done;
       },
       [] { return true; }},
      {"basement wall data file", [&](const std::string& path) { return wall::write_data_file(path, wall).ok(); },
       [] { return true; }},
      {"basement wall result file",
       [&](const std::string& path) { return wall::write_result_file(path, wall, *wall_outcome.results).ok(); },
       [] { return true; }},
  };
  struct Fault {
    const char* name;
    FileWriteFault fault;
  };
  const Fault faults[] = {
      {"disk full at once", {"", 0, false, false}},
      {"disk full after 100 bytes", {"", 100, false, false}},
      {"flush to disk fails", {"", std::nullopt, true, false}},
      {"rename fails", {"", std::nullopt, false, true}},
  };
  // An old file longer than any of the new ones: 240 lines and a last one
  // without its line end.
  std::string old_bytes;
  for (int i = 1; i <= 240; ++i) old_bytes += utf8_to_gbk("第 " + std::to_string(i) + " 行，旧的内容\r\n");
  old_bytes += "end";
  for (const Writer& w : writers) {
    for (const Fault& f : faults) {
      for (const bool existing : {true, false}) {
        SCOPED_TRACE(std::string(w.name) + ", " + f.name + (existing ? ", old file" : ", new file"));
        test::TempDir dir;
        const std::string path = dir.file("project.dat");
        if (existing) test::write_bytes(path, old_bytes);
        const auto before = folder_contents(dir.path());
        {
          ScopedFileWriteFault fault(f.fault);
          EXPECT_FALSE(w.write(path));
          EXPECT_GT(fault.hits(), 0);
        }
        EXPECT_TRUE(w.unchanged());
        EXPECT_EQ(folder_contents(dir.path()), before);
      }
    }
    // Without a fault the same writer replaces the old file whole.
    test::TempDir dir;
    const std::string path = dir.file("project.dat");
    test::write_bytes(path, old_bytes);
    ASSERT_TRUE(w.write(path)) << w.name;
    const std::string written = test::read_bytes(path);
    EXPECT_NE(written, old_bytes) << w.name;
    EXPECT_EQ(written.find(utf8_to_gbk("旧的内容")), std::string::npos) << w.name;
    EXPECT_EQ(folder_contents(dir.path()).size(), 1u) << w.name;
  }
}

}  // namespace
}  // namespace kov
