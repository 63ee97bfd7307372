// The slab designer window's files: the result file and the data file
// beside it, byte for byte (GBK, CR LF); the data file's name; saves that
// fail; and the batch run from a data file through the window.
#include <QAction>
#include <QPushButton>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "app/structure_form.h"
#include "benchmarks/slab_batch_data.h"
#include "platform/file_write.h"
#include "platform/gbk_text_file.h"
#include "slab/slab_calculation.h"
#include "slab/slab_form_fixture.h"

namespace kov::slab {
namespace {

using test::ScriptedPrompts;
using ui::Answer;

const QString kFileInUse = QStringLiteral(" 文件已被其它程序打开，请换一个文件名 !");

// The result file's header for a save on Saturday 12 December 2026, by
// character column (a Chinese character is one column).
std::string header() {
  const std::string b10(10, ' ');
  std::string h = "\r\n\r\n" + b10 + std::string(60, '*') + "\r\n";
  h += b10 + "*" + test::blanks(18) + "-------板的计算结果------" + test::blanks(15) + "*\r\n";
  h += b10 + "*" + test::blanks(8) + "工程名称：" + test::blanks(40) + "* \r\n";
  h += b10 + "*" + test::blanks(8) + "设计人：" + test::blanks(42) + "*\r\n";
  h += b10 + "* " + test::blanks(7) + "Saturday,December,12,2026" + test::blanks(25) + "* \r\n";
  h += b10 + std::string(60, '*') + "\r\n\r\n";
  h += "          单位规定：长度(m);      弯矩(kN.m/m);\r\n";
  h += "                    面积(mm^2/m); 应力(N/mm^2).\r\n\r\n";
  return h;
}

std::string gbk_file(const SlabWindow& w, const char* name) { return test::read_bytes(w.t.dir.file(name)); }

TEST_F(SlabWindow, ResultAndDataFilesByteForByteOverTwoSaves) {
  form->shell().command_cal()->click();
  const std::string first = report();
  t.prompts.choose_file(path("floor.east.out"));
  form->shell().command_save()->click();
  ASSERT_EQ(state(), 2);
  // The first block of a run with the window's opening values.
  const std::string block1 =
      "    第 1块板数据\r\n1Bx\r\n 1, 20,210\r\n3.0,3.0,100,15\r\n 1, 0, 0,1.0\r\n 2, 2, 2, 2\r\n10\r\n";
  EXPECT_EQ(gbk_file(*this, "floor.east.out"), utf8_to_gbk(header() + first + "\r\n"));
  EXPECT_EQ(gbk_file(*this, "floor.tmp"), utf8_to_gbk(block1));
  EXPECT_EQ(t.app.shared().slab.Data_File, t.dir.file("floor.tmp"));

  // A sector with fixed edges, strength and crack width; its thickness is
  // changed after Calculate: the report keeps 100, the block has 120.
  form->set_list_position(form->Slab_Shape(), Shape_Sector);
  form->set_list_position(form->Shan_Bian(), 1);
  form->set_list_position(form->Qiang_lie(), Design_Both);
  form->slab_code()->setText(QStringLiteral("S-2"));
  form->shell().command_cal()->click();
  ASSERT_EQ(state(), 1);
  const std::string second = report();
  EXPECT_NE(second.find("h = 100"), std::string::npos);
  accept(form->slab_h(), QStringLiteral("120"));
  form->menu_item("mnu_file_save")->trigger();
  form->menu_item("mnu_file_save")->trigger();  // saved: nothing more
  EXPECT_EQ(dialogs().size(), 1u);
  const std::string block2 =
      "    第 2块板数据\r\nS-2\r\n 3, 20,210\r\n3.0,45,120,15\r\n 3, 0, 0,1.0\r\n 1\r\n10,8,0.2\r\n";
  EXPECT_EQ(gbk_file(*this, "floor.east.out"), utf8_to_gbk(header() + first + "\r\n" + second + "\r\n"));
  EXPECT_EQ(gbk_file(*this, "floor.tmp"), utf8_to_gbk(block1 + block2));

  // An ellipse, crack width only, its mark three blanks: no supports line,
  // the mark written "Bx", the loads qk and wmax.
  form->set_list_position(form->Slab_Shape(), Shape_Ellipse);
  form->set_list_position(form->Qiang_lie(), Design_Crack);
  form->shell().command_cal()->click();
  form->slab_code()->setText(QStringLiteral("   "));
  form->shell().command_save()->click();
  const std::string block3 = "    第 3块板数据\r\nBx\r\n 4, 20,210\r\n3.0,3.0,120,15\r\n 2, 0, 0,1.0\r\n8,0.2\r\n";
  EXPECT_EQ(gbk_file(*this, "floor.tmp"), utf8_to_gbk(block1 + block2 + block3));
  EXPECT_TRUE(messages().empty());
}

TEST_F(SlabWindow, BlockNumbersRunOnIntoTheDataFileOfTheNextVisit) {
  form->shell().command_cal()->click();
  t.prompts.choose_file(path("one.out"));
  form->shell().command_save()->click();
  form->shell().command_return()->click();
  open();
  form->shell().command_cal()->click();
  t.prompts.choose_file(path("two.out"));
  form->shell().command_save()->click();
  const std::string text = gbk_to_utf8(gbk_file(*this, "two.tmp"));
  EXPECT_EQ(text.rfind("    第 2块板数据\r\n", 0), 0u) << text;
}

// The data file keeps the result file's folder; its name is the result
// file's name cut after its first "." with "tmp" added, or ".tmp" added to
// a name without "."; a data file that would be the result file itself is
// refused like a file that cannot be created.
TEST_F(SlabWindow, DataFileNameBesideTheResultFile) {
  std::filesystem::create_directory(t.dir.file("a.b"));
  struct Case {
    const char* result;
    const char* data;
  };
  for (const Case& c : {Case{"a.b/slab", "a.b/slab.tmp"}, Case{"a.b/x.y.z", "a.b/x.tmp"}}) {
    open();
    form->shell().command_cal()->click();
    t.prompts.choose_file(path(c.result));
    form->shell().command_save()->click();
    EXPECT_EQ(state(), 2) << c.result;
    EXPECT_EQ(t.app.shared().slab.Data_File, t.dir.file(c.data)) << c.result;
    EXPECT_TRUE(std::filesystem::exists(t.dir.file(c.data))) << c.result;
  }

  open();
  form->shell().command_cal()->click();
  t.prompts.choose_file(path("same.tmp")).answer_message(Answer::Ok).choose_file(path("good.out"));
  form->shell().command_save()->click();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text, QStringLiteral("文件无法写入：") + path("same.tmp") + QStringLiteral(": 数据文件与结果文件同名"));
  EXPECT_EQ(messages()[0].style, ui::msg::Critical);
  EXPECT_FALSE(std::filesystem::exists(t.dir.file("same.tmp")));
  EXPECT_EQ(t.app.shared().slab.Result_File, t.dir.file("good.out"));
  EXPECT_EQ(state(), 2);
}

TEST_F(SlabWindow, FailedSavesAreReportedAndNeverLoseWhatWasWritten) {
  // First save: the data file cannot be created (a folder holds its name):
  // reported, nothing written, the dialog comes again.
  std::filesystem::create_directory(t.dir.file("held.tmp"));
  form->shell().command_cal()->click();
  const std::string first = report();
  t.prompts.choose_file(path("held.out")).answer_message(Answer::Ok).choose_file(path("r.out"));
  form->shell().command_save()->click();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text, test::cannot_write_text(t.dir.file("held.tmp"), EISDIR));
  EXPECT_FALSE(std::filesystem::exists(t.dir.file("held.out")));
  EXPECT_EQ(state(), 2);

  // A later save whose block cannot be appended: the report is in the
  // result file, the message says the data file was not written, and the
  // next save starts a new result file.
  std::filesystem::remove(t.dir.file("r.tmp"));
  std::filesystem::create_directory(t.dir.file("r.tmp"));
  form->shell().command_cal()->click();
  const std::string second = report();
  t.prompts.answer_message(Answer::Ok);
  form->shell().command_save()->click();
  ASSERT_EQ(messages().size(), 2u);
  EXPECT_EQ(messages()[1].text, QStringLiteral(" 数据文件无法写入，计算结果已存盘，本块板数据未存入数据文件 !"));
  EXPECT_EQ(messages()[1].style, ui::msg::Critical);
  EXPECT_EQ(state(), 2);
  EXPECT_TRUE(t.app.shared().slab.Result_File.empty());
  EXPECT_EQ(gbk_file(*this, "r.out"), utf8_to_gbk(header() + first + "\r\n" + second + "\r\n"));

  // A later save that cannot append to its result file: reported, the
  // result stays unsaved and the name is forgotten.
  form->shell().command_cal()->click();
  t.prompts.choose_file(path("s.out"));
  form->shell().command_save()->click();
  // The block that could not be appended took no number: the next block
  // written is the second of the run.
  EXPECT_EQ(gbk_file(*this, "s.tmp").rfind(utf8_to_gbk("    第 2块板数据\r\n"), 0), 0u);
  std::filesystem::remove(t.dir.file("s.out"));
  std::filesystem::create_directory(t.dir.file("s.out"));
  form->shell().command_cal()->click();
  t.prompts.answer_message(Answer::Ok);
  form->shell().command_save()->click();
  ASSERT_EQ(messages().size(), 3u);
  EXPECT_EQ(messages()[2].text, test::cannot_write_text(t.dir.file("s.out"), EISDIR));
  EXPECT_EQ(state(), 1);
  EXPECT_TRUE(t.app.shared().slab.Result_File.empty());
  EXPECT_EQ(dialogs().size(), 3u);
  EXPECT_EQ(t.prompts.pending(), 0u);
}

// A slab data file of one block, as the batch reads it.
const std::string kOldData = "    第 9块板数据\r\nB9\r\n 1, 20,210\r\n3.0,3.0,100,15\r\n 1, 0, 0,1.0\r\n 2, 2, 2, 2\r\n10\r\n";

// Writes that fail part-way (the disk fills after a few bytes, or the flush
// fails): the result file and the data file beside it are byte for byte as
// before the save that failed.
TEST_F(SlabWindow, WritesThatFailPartWayLeaveBothFilesAsTheyWere) {
  struct Fault {
    const char* name;
    std::optional<std::size_t> after_bytes;
    bool sync;
    int error;  // the system's reason it gives
  };
  const Fault faults[] = {{"disk full after 50 bytes", 50, false, ENOSPC},
                          {"flush to disk fails", std::nullopt, true, EIO}};
  for (const Fault& f : faults) {
    SCOPED_TRACE(f.name);
    open();
    t.prompts.clear_records();
    const std::string out = t.dir.file("w.out");
    const std::string tmp = t.dir.file("w.tmp");
    // First save over an old result file and an old data file: the result
    // file fails, and neither file changes.
    test::write_bytes(out, "old result\r\n");
    test::write_bytes(tmp, kOldData);
    form->shell().command_cal()->click();
    {
      ScopedFileWriteFault fault({out, f.after_bytes, f.sync, false});
      t.prompts.choose_file(path("w.out")).answer_message(Answer::Ok).cancel_file();
      form->shell().command_save()->click();
      EXPECT_GT(fault.hits(), 0);
    }
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, test::cannot_write_text(out, f.error));
    EXPECT_EQ(state(), 1);
    EXPECT_EQ(test::read_bytes(out), "old result\r\n");
    EXPECT_EQ(test::read_bytes(tmp), kOldData);

    // A good first save, then a later save whose block fails half-way: the
    // report is in the result file, the data file is cut back to its one
    // block, and the message says so.
    t.prompts.choose_file(path("w.out"));
    form->shell().command_save()->click();
    ASSERT_EQ(state(), 2);
    const std::string data_after_first = test::read_bytes(tmp);
    const std::string result_after_first = test::read_bytes(out);
    form->shell().command_cal()->click();
    {
      ScopedFileWriteFault fault({tmp, f.after_bytes, f.sync, false});
      t.prompts.answer_message(Answer::Ok);
      form->shell().command_save()->click();
      EXPECT_GT(fault.hits(), 0);
    }
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages()[1].text, QStringLiteral(" 数据文件无法写入，计算结果已存盘，本块板数据未存入数据文件 !"));
    EXPECT_EQ(state(), 2);
    EXPECT_EQ(test::read_bytes(tmp), data_after_first);
    EXPECT_EQ(test::read_bytes(out), result_after_first + utf8_to_gbk(report() + "\r\n"));

    // A later save whose report fails half-way: the result file is cut back
    // to what it held, the data file gets no block, the result is unsaved.
    // (The failed block made the next save start a new result file.)
    t.prompts.choose_file(path("w.out"));
    form->shell().command_cal()->click();
    form->shell().command_save()->click();
    ASSERT_EQ(state(), 2);
    const std::string data_before = test::read_bytes(tmp);
    const std::string result_before = test::read_bytes(out);
    form->shell().command_cal()->click();
    {
      ScopedFileWriteFault fault({out, f.after_bytes, f.sync, false});
      t.prompts.answer_message(Answer::Ok);  // a later failure asks for no name
      form->shell().command_save()->click();
      EXPECT_GT(fault.hits(), 0);
    }
    ASSERT_EQ(messages().size(), 3u);
    EXPECT_EQ(messages()[2].text, test::cannot_write_text(out, f.error));
    EXPECT_EQ(state(), 1);
    EXPECT_EQ(test::read_bytes(out), result_before);
    EXPECT_EQ(test::read_bytes(tmp), data_before);
    EXPECT_EQ(t.prompts.pending(), 0u);
  }
}

// A first save over an old result file and an old data file, with every
// file of the save failing after N bytes for every N up to the result
// file's length, a flush that fails, a rename that fails for either file,
// and a result file that cannot be put back: a save that failed leaves both
// files as they were (or says which file keeps the old result).
TEST_F(SlabWindow, FirstSaveThatFailsAnywhereLeavesBothFilesAsTheyWere) {
  const std::string out = t.dir.file("w.out");
  const std::string tmp = t.dir.file("w.tmp");
  const std::string old_result = "old result\r\n";
  const auto folder = [&] {
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(t.dir.path())) {
      files[e.path().filename().string()] = test::read_bytes(e.path().string());
    }
    return files;
  };
  test::write_bytes(out, old_result);
  test::write_bytes(tmp, kOldData);
  const auto before = folder();
  form->shell().command_cal()->click();
  const std::string result = utf8_to_gbk(header() + report() + "\r\n");
  const auto save_fails = [&](const std::vector<FileWriteFault>& faults, const QString& message) {
    t.prompts.clear_records();
    {
      std::vector<std::unique_ptr<ScopedFileWriteFault>> scoped;
      for (const FileWriteFault& f : faults) scoped.push_back(std::make_unique<ScopedFileWriteFault>(f));
      t.prompts.choose_file(path("w.out")).answer_message(Answer::Ok).cancel_file();
      form->shell().command_save()->click();
      while (!scoped.empty()) scoped.pop_back();  // innermost first
    }
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, message);
    EXPECT_EQ(state(), 1);
    EXPECT_TRUE(t.app.shared().slab.Result_File.empty());
    EXPECT_EQ(t.prompts.pending(), 0u);
  };
  for (std::size_t n = 0; n < result.size(); ++n) {
    SCOPED_TRACE("every file full after " + std::to_string(n) + " bytes");
    save_fails({{"", n, false, false}}, test::cannot_write_text(out, ENOSPC));
    ASSERT_EQ(folder(), before);
  }
  save_fails({{"", std::nullopt, true, false}}, test::cannot_write_text(out, EIO));
  EXPECT_EQ(folder(), before);
  save_fails({{"", std::nullopt, false, true}}, test::cannot_write_text(out, EIO));
  EXPECT_EQ(folder(), before);
  // The result file is in place when the data file's rename fails: it is
  // put back.
  save_fails({{tmp, std::nullopt, false, true}}, test::cannot_write_text(tmp, EIO));
  EXPECT_EQ(folder(), before);
  // Another window appending to the data file holds it: the slab's own
  // text, and nothing written.
  {
    FileWrite other;
    ASSERT_TRUE(other.open(tmp, FileWrite::Mode::Append));
    save_fails({}, kFileInUse);
  }
  EXPECT_EQ(folder(), before);
  // ... and when putting it back fails too, the message says where the old
  // result is kept.
  FileWriteFault no_restore{out, std::nullopt, false, false};
  no_restore.fail_restore = true;
  t.prompts.clear_records();
  {
    ScopedFileWriteFault rename_fails({tmp, std::nullopt, false, true});
    ScopedFileWriteFault restore_fails(no_restore);
    t.prompts.choose_file(path("w.out")).answer_message(Answer::Ok).cancel_file();
    form->shell().command_save()->click();
  }
  ASSERT_EQ(messages().size(), 1u);
  const QString text = messages()[0].text;
  EXPECT_TRUE(text.startsWith(test::cannot_write_text(tmp, EIO) + QStringLiteral("\n") +
                              QString::fromStdString(out + ": " + std::strerror(EIO)) +
                              QStringLiteral("\n原来的文件保存在：")))
      << text.toStdString();
  const std::string kept = text.mid(text.lastIndexOf(QStringLiteral("：")) + 1).toStdString();
  EXPECT_EQ(test::read_bytes(kept), old_result);
  EXPECT_EQ(test::read_bytes(out), result);
  EXPECT_EQ(test::read_bytes(tmp), kOldData);
  EXPECT_EQ(state(), 1);
  std::filesystem::remove(kept);

  // Without a fault the same save writes both.
  test::write_bytes(out, old_result);
  t.prompts.choose_file(path("w.out"));
  form->shell().command_save()->click();
  EXPECT_EQ(state(), 2);
  EXPECT_EQ(test::read_bytes(out), result);
  EXPECT_EQ(gbk_to_utf8(test::read_bytes(tmp)).rfind("    第 1块板数据\r\n", 0), 0u);
  EXPECT_EQ(folder().size(), 2u);
}

// A file of the data file's name that is not a slab data file is replaced
// only when the user says so; No ends the save with nothing written.  An
// empty file or a slab data file is replaced without a question.
TEST_F(SlabWindow, FirstSaveAsksBeforeReplacingAFileThatIsNotSlabData) {
  const std::string tmp = t.dir.file("notes.tmp");
  const std::string notes = "会议记录\r\n";
  const QString question = QStringLiteral("文件“") + path("notes.tmp") +
                           QStringLiteral("”已经存在，它不是板的数据文件。\n是否用新的数据文件替换它？");
  test::write_bytes(tmp, notes);
  form->shell().command_cal()->click();
  t.prompts.choose_file(path("notes.out")).answer_message(Answer::No);
  form->shell().command_save()->click();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text, question);
  EXPECT_EQ(messages()[0].style, ui::msg::YesNo + ui::msg::Question);
  EXPECT_EQ(state(), 1);
  EXPECT_TRUE(t.app.shared().slab.Result_File.empty());
  EXPECT_EQ(dialogs().size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(t.dir.file("notes.out")));
  EXPECT_EQ(test::read_bytes(tmp), notes);

  t.prompts.choose_file(path("notes.out")).answer_message(Answer::Yes);
  form->shell().command_save()->click();
  ASSERT_EQ(messages().size(), 2u);
  EXPECT_EQ(messages()[1].text, question);
  EXPECT_EQ(state(), 2);
  EXPECT_EQ(gbk_to_utf8(test::read_bytes(tmp)).rfind("    第 1块板数据\r\n", 0), 0u);

  // The next visit saves beside the slab data file just written, and beside
  // an empty one, without a question.
  for (const bool empty : {false, true}) {
    if (empty) test::write_bytes(tmp, "");
    open();
    form->shell().command_cal()->click();
    t.prompts.choose_file(path("notes.out"));
    form->shell().command_save()->click();
    EXPECT_EQ(state(), 2) << empty;
  }
  EXPECT_EQ(messages().size(), 2u);
  EXPECT_EQ(t.prompts.pending(), 0u);
}

// A Chinese file name chosen in the dialog reaches the disk as the same
// name, for the result file and the data file beside it.
TEST_F(SlabWindow, ChineseFileNamesAreWrittenUnderTheirOwnNames) {
  form->shell().command_cal()->click();
  t.prompts.choose_file(path("楼板计算.东区.out"));
  form->shell().command_save()->click();
  ASSERT_EQ(state(), 2);
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(t.dir.path())) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"楼板计算.tmp", "楼板计算.东区.out"}));
  EXPECT_EQ(test::read_bytes(t.dir.file("楼板计算.东区.out")), utf8_to_gbk(header() + report() + "\r\n"));
  EXPECT_EQ(t.app.shared().slab.Data_File, t.dir.file("楼板计算.tmp"));
  EXPECT_EQ(t.app.shared().slab.Result_File, t.dir.file("楼板计算.东区.out"));
}

// ---------------------------------------------------------------------------
// Batch run

// A good rectangle (lines 1-7), a rectangle of the refused code 38 (lines
// 8-14: left and upper simply supported, right free, lower fixed; the file
// gives left, right, upper, lower) and a block whose shape code 7 stands on
// line 17.
const char* const kBatch =
    "first slab\r\nB1\r\n1,20,210\r\n3,3,100,15\r\n1,0,0,1.0\r\n2,2,2,2\r\n10\r\n"
    "\r\nB2\r\n1,20,210\r\n3,3,100,15\r\n1,0,0,1.0\r\n1,0,1,2\r\n10\r\n"
    "\r\nB3\r\n7,20,210\r\n3,3,100,15\r\n";

TEST_F(SlabWindow, BatchRunSavesReportsAndRefusalsAndStopsAtABadLine) {
  test::write_bytes(t.dir.file("batch.txt"), utf8_to_gbk(kBatch));
  t.prompts.choose_file(path("batch.txt")).choose_file(path("batch.out")).answer_message(Answer::Ok);
  form->Command1()->click();

  const auto files = dialogs();
  ASSERT_EQ(files.size(), 2u);
  const ui::FileDialogRequest& open_request = files[0].request;
  EXPECT_EQ(open_request.kind, ui::FileDialogKind::Open);
  EXPECT_EQ(open_request.title, QStringLiteral("打开板的数据文件"));
  EXPECT_EQ(open_request.filter, QStringLiteral("All Files (*.*)|*.*|Out Files (*.out)|*.out|Text Files (*.txt)|*.txt|"));
  EXPECT_EQ(open_request.filter_index, 1);
  EXPECT_EQ(open_request.flags, 4096);
  EXPECT_EQ(files[1].request.kind, ui::FileDialogKind::SaveAs);
  EXPECT_EQ(files[1].request.title, QStringLiteral("保存板的计算结果"));

  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text, QStringLiteral("第 17行有错，请检查！"));
  EXPECT_EQ(messages()[0].title, QStringLiteral("板的设计"));
  EXPECT_EQ(messages()[0].style, ui::msg::OkOnly);

  // The first block as the batch puts it into the window: numbers as short
  // texts after a blank, fy without one, the lists by position.
  SlabInput b1;
  b1.slab_code = "B1";
  b1.slab_fc = 1;
  b1.slab_fy = "210";
  b1.slab_length = " 3";
  b1.slab_width = " 3";
  b1.slab_angle = "45";
  b1.slab_h = " 100";
  b1.slab_c = " 15";
  b1.slab_r = "1.0";
  b1.slab_beta = "1.9";
  b1.List_Left = b1.List_up = b1.List_Right = b1.List_Down = Edge_Fixed;
  b1.slab_qs = " 10";
  b1.slab_qk = "8";
  b1.slab_wmax = "0.2";
  SlabState s;
  const SlabOutcome expected = calculate_slab(b1, s);
  ASSERT_TRUE(expected.calculated());
  EXPECT_EQ(gbk_file(*this, "batch.out"),
            utf8_to_gbk(header() + expected.report + "\r\n" +
                        "对不起，此程序无法计算两邻边简支、一边固定、一边自由板！\r\n"));
  EXPECT_FALSE(std::filesystem::exists(t.dir.file("batch.tmp")));  // no data file

  // The window holds the last block read; the run's file is not kept.
  EXPECT_EQ(form->slab_code()->text(), QStringLiteral("B2"));
  EXPECT_EQ(form->Bound_Code(), 38);
  EXPECT_EQ(state(), 2);
  EXPECT_TRUE(t.app.shared().slab.Result_File.empty());
  EXPECT_EQ(t.prompts.pending(), 0u);
}

TEST_F(SlabWindow, CancelledOpenChangesNothingAndARunKeepsTheInteractiveFile) {
  form->shell().command_cal()->click();
  const std::string calculated = report();
  t.prompts.cancel_file();
  form->Command1()->click();
  EXPECT_EQ(state(), 1);
  EXPECT_EQ(report(), calculated);
  EXPECT_TRUE(t.app.shared().slab.Result_File.empty());
  EXPECT_EQ(dialogs().size(), 1u);
  // A file that cannot be read (a folder) is the same as a cancel.
  std::filesystem::create_directory(t.dir.file("folder.txt"));
  t.prompts.choose_file(path("folder.txt"));
  form->Command1()->click();
  EXPECT_EQ(state(), 1);
  EXPECT_EQ(report(), calculated);
  EXPECT_TRUE(messages().empty());

  // Interactive work in b.out, a run into a.out: the next save goes on in b.out.
  t.prompts.choose_file(path("b.out"));
  form->shell().command_save()->click();
  test::write_bytes(t.dir.file("one.txt"), "\r\nB1\r\n4,20,210\r\n3,2,100,15\r\n1,0,0,1.0\r\n10\r\n");
  t.prompts.choose_file(path("one.txt")).choose_file(path("a.out"));
  form->Command1()->click();
  EXPECT_EQ(t.app.shared().slab.Result_File, t.dir.file("b.out"));
  form->shell().command_cal()->click();
  form->shell().command_save()->click();
  EXPECT_EQ(dialogs().size(), 5u);  // no dialog for this save
  const std::string b = gbk_to_utf8(gbk_file(*this, "b.out"));
  EXPECT_EQ(b.find(header()), 0u);
  EXPECT_EQ(b.find(header(), 1), std::string::npos);
  const std::string a = gbk_to_utf8(gbk_file(*this, "a.out"));
  EXPECT_EQ(a.find(header()), 0u);
  EXPECT_NE(a.find("板的编号：B1"), std::string::npos);

  // A run into the interactive file itself: the next save asks for a name.
  t.prompts.choose_file(path("one.txt")).choose_file(path("b.out"));
  form->Command1()->click();
  EXPECT_TRUE(t.app.shared().slab.Result_File.empty());
  EXPECT_EQ(t.prompts.pending(), 0u);
}

TEST_F(SlabWindow, BatchSlabWhoseSaveAsIsCancelledIsNotSavedAndTheNextOneAsksAgain) {
  test::write_bytes(t.dir.file("two.txt"),
                    "c\r\nE1\r\n4,20,210\r\n3,2,100,15\r\n1,0,0,1.0\r\n10\r\n"
                    "c\r\nE2\r\n4,20,210\r\n4,2,100,15\r\n1,0,0,1.0\r\n12\r\n");
  t.prompts.choose_file(path("two.txt")).cancel_file().choose_file(path("two.out"));
  form->Command1()->click();
  EXPECT_EQ(dialogs().size(), 3u);
  const std::string text = gbk_to_utf8(gbk_file(*this, "two.out"));
  EXPECT_EQ(text.find("板的编号：E1"), std::string::npos);
  EXPECT_NE(text.find("板的编号：E2"), std::string::npos);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(state(), 2);
}

// The blocks a result file holds: a report names its slab, an edge code the
// program does not compute stands as its message.
int blocks_in(const std::string& gbk) {
  const std::string text = gbk_to_utf8(gbk);
  int n = 0;
  for (const char* mark : {"板的编号：", "对不起，此程序无法计算"}) {
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1)) ++n;
  }
  return n;
}

// A run waits for the disk as often for 30 blocks as for 3: the first block
// creates the result file (its bytes and its folder reach the disk before it
// takes its name), and the appends of all later blocks are flushed once, at
// the end of the run.
TEST_F(SlabWindow, BatchRunWaitsForTheDiskAsOftenForThirtyBlocksAsForThree) {
  for (const int n : {3, 30}) {
    SCOPED_TRACE(std::to_string(n) + " blocks");
    const std::string name = "run" + std::to_string(n);
    test::write_bytes(t.dir.file(name + ".txt"), benchmarks::slab_batch_data_file(n));
    t.prompts.choose_file(path((name + ".txt").c_str())).choose_file(path((name + ".out").c_str()));
    const FileFlushCount before = file_flush_count();
    form->Command1()->click();
    const FileFlushCount after = file_flush_count();
    EXPECT_EQ(after.files - before.files, 2u);
    EXPECT_EQ(after.folders - before.folders, 1u);
    EXPECT_EQ(blocks_in(gbk_file(*this, (name + ".out").c_str())), n);
    EXPECT_EQ(state(), 2);
  }
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(t.prompts.pending(), 0u);
}

// The flush at the end of the run fails: the user is told as for any result
// file that cannot be written, the appended blocks are taken back (the file
// holds what its creation by the first block put there), and the last
// result is not marked saved.
TEST_F(SlabWindow, BatchRunWhoseLastFlushFailsIsReportedAndNotSaved) {
  test::write_bytes(t.dir.file("three.txt"), benchmarks::slab_batch_data_file(3));
  FileWriteFault failing{t.dir.file("three.out"), std::nullopt, false, false};
  failing.fail_sync_after = 1;  // the creation's flush passes, the run's fails
  ScopedFileWriteFault fault(failing);
  t.prompts.choose_file(path("three.txt")).choose_file(path("three.out")).answer_message(Answer::Ok);
  form->Command1()->click();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text,
            QStringLiteral("文件无法写入：") + path("three.out") + ": " + QString::fromLocal8Bit(std::strerror(EIO)));
  EXPECT_EQ(messages()[0].style, ui::msg::Critical);
  EXPECT_EQ(fault.hits(), 1);
  const std::string file = gbk_file(*this, "three.out");
  EXPECT_EQ(gbk_to_utf8(file).find(header()), 0u);
  EXPECT_EQ(blocks_in(file), 1);
  EXPECT_EQ(state(), 1);
  EXPECT_TRUE(t.app.shared().slab.Result_File.empty());
  EXPECT_EQ(t.prompts.pending(), 0u);
}

// End to end: slabs designed and saved in the window opened from the main
// window come back from their data file with the same reports (up to the
// blank the batch puts before the numbers it writes into the boxes).
TEST(SlabDesignerFromMainWindow, SavedDataFileRunAsABatchReproducesTheReports) {
  test::UiTestContext t;
  t.app.set_today([] { return QDate(2026, 12, 12); });
  structure_form main(t.app);
  std::vector<std::string> reports;
  t.prompts.on_modal([&](QDialog& window) {
    auto* slab = dynamic_cast<slab_form*>(&window);
    ASSERT_NE(slab, nullptr);
    SharedValues& shared = t.app.shared();
    const auto calculate_and_save = [&] {
      slab->shell().command_cal()->click();
      ASSERT_EQ(shared.Cal_State, 1);
      reports.push_back(shared.slab.Slab_Result);
      slab->shell().command_save()->click();
      ASSERT_EQ(shared.Cal_State, 2);
    };
    t.prompts.choose_file(QString::fromStdString(t.dir.file("work.out")));
    calculate_and_save();
    slab->set_list_position(slab->List_Down(), 1);
    slab->set_list_position(slab->dan_su(), 1);
    calculate_and_save();
    slab->set_list_position(slab->Slab_Shape(), Shape_Triangle);
    slab->set_list_position(slab->Qiang_lie(), Design_Both);
    calculate_and_save();
    slab->set_list_position(slab->Slab_Shape(), Shape_Sector);
    calculate_and_save();
    slab->set_list_position(slab->Slab_Shape(), Shape_Ellipse);
    calculate_and_save();

    t.prompts.choose_file(QString::fromStdString(t.dir.file("work.tmp")))
        .choose_file(QString::fromStdString(t.dir.file("replay.out")));
    slab->Command1()->click();
    slab->shell().command_return()->click();
  });
  main.menu_action(QStringLiteral("mnuslab_cal"))->trigger();
  ASSERT_EQ(reports.size(), 5u);

  const auto without_blanks = [](std::string s) {
    std::erase(s, ' ');
    return s;
  };
  std::string expected = header();
  for (const std::string& r : reports) expected += r + "\r\n";
  const std::string replay = gbk_to_utf8(test::read_bytes(t.dir.file("replay.out")));
  EXPECT_EQ(replay.substr(0, header().size()), header());
  EXPECT_EQ(without_blanks(replay), without_blanks(expected));
  EXPECT_TRUE(t.prompts.records_of(ScriptedPrompts::Kind::Message).empty());
}

}  // namespace
}  // namespace kov::slab
