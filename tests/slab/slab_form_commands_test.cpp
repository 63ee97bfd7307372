// The slab designer window's commands: Calculate with the refused edge
// combinations, the slab mark, the menus, the help pages, the pending check
// of the focused box before every command, and leaving (Return, File >
// 退出, the close box, File > 结束).
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <filesystem>
#include <set>

#include "slab/slab_form_fixture.h"

namespace kov::slab {
namespace {

using test::ScriptedPrompts;
using ui::Answer;

// Title shared by the refusal, the "calculate first" messages and the close-box question; the
// Return question raised by File > 退出 and File > 结束 carries a different title, "板的计算".
const QString kSlabTitle = QStringLiteral("板的设计");

// The 28 boundary codes (27 left + 9 upper + 3 right + lower) the window
// refuses, from its table of refused combinations.
const std::set<int> kRefused = {38, 42, 66, 14, 58, 22, 46, 34, 73, 75, 51, 25, 35, 17,
                                65, 59, 45, 63, 15, 21, 7,  5,  55, 29, 72, 24, 8,  56};

// The code is decoded in base 3 in the order that set_edges takes: left, upper, right, lower. For
// example, 38 gives 38/27 = 1, 38/9%3 = 1, 38/3%3 = 0 and 38%3 = 2, so left and upper are simply
// supported, right is free and lower is fixed.
TEST_F(SlabWindow, CalculateRefusesTheUncoveredEdgeCombinationsAndComputesTheOthers) {
  ASSERT_EQ(kRefused.size(), 28u);
  int computed = 0;
  for (int code = 0; code < 81; ++code) {
    set_edges(code / 27, code / 9 % 3, code / 3 % 3, code % 3);
    ASSERT_EQ(form->Bound_Code(), code);
    // Records are cleared for each code so that messages() holds only what this Calculate raised.
    t.prompts.clear_records();
    const bool refused = kRefused.count(code) != 0;
    // Only a refused code queues an answer. If a refusal showed no message, its Ok would stay
    // queued and the pending() check at the end would fail.
    if (refused) t.prompts.answer_message(Answer::Ok);
    form->shell().command_cal()->click();
    if (refused) {
      ASSERT_EQ(messages().size(), 1u) << code;
      EXPECT_EQ(messages()[0].text, QStringLiteral("对不起，此程序无法计算此板！")) << code;
      EXPECT_EQ(messages()[0].title, kSlabTitle) << code;
      EXPECT_EQ(messages()[0].style, ui::msg::OkOnly) << code;
      // A refusal leaves state 0, as if nothing had been calculated, so no earlier result remains
      // to show or save.
      EXPECT_EQ(state(), 0) << code;
    } else {
      EXPECT_TRUE(messages().empty()) << code;
      EXPECT_EQ(state(), 1) << code;
      ++computed;
    }
  }
  // 81 combinations less the 28 refused ones leave 53, the same count the engine's own edge-code
  // table gives.
  EXPECT_EQ(computed, 53);
  EXPECT_EQ(t.prompts.pending(), 0u);
}

// A successful Calculate first sets state 1. The refused code 38 then has to bring the state back
// to 0 for Display and Save to find nothing.
TEST_F(SlabWindow, RefusedSlabLeavesNothingToShowOrSaveAndOtherShapesIgnoreTheEdges) {
  form->shell().command_cal()->click();
  ASSERT_EQ(state(), 1);
  set_edges(1, 1, 0, 2);  // code 38
  // Three Oks are queued: one for the refusal, then one each for the "calculate first" messages
  // from Display and Save.
  t.prompts.answer_message(Answer::Ok).answer_message(Answer::Ok).answer_message(Answer::Ok);
  form->shell().command_cal()->click();
  form->shell().display()->click();
  form->shell().command_save()->click();
  ASSERT_EQ(messages().size(), 3u);
  EXPECT_EQ(messages()[1].text, QStringLiteral("请先计算，然后再显示！"));
  EXPECT_EQ(messages()[1].title, kSlabTitle);
  EXPECT_EQ(messages()[2].text, QStringLiteral("请先计算，然后再存盘！"));
  EXPECT_EQ(messages()[2].style, ui::msg::OkOnly);
  // Neither Display nor Save got as far as a file dialog or the modal results viewer.
  EXPECT_TRUE(dialogs().empty());
  EXPECT_TRUE(t.prompts.records_of(ScriptedPrompts::Kind::Modal).empty());

  // The disabled edge lists still show code 38.
  for (int shape : {Shape_Triangle, Shape_Sector, Shape_Ellipse}) {
    // The edge lists keep code 38 while they are disabled, so every Calculate passing here shows
    // that non-rectangular shapes never consult them.
    form->set_list_position(form->Slab_Shape(), shape);
    t.prompts.clear_records();
    form->shell().command_cal()->click();
    EXPECT_TRUE(messages().empty()) << shape;
    EXPECT_EQ(state(), 1) << shape;
  }
}

// A mark of blanks counts as empty. Calculate replaces it with "Bx", and the report is made from
// the replaced text.
TEST_F(SlabWindow, BlankMarkBecomesBxOnCalculateAndAnEmptyOneOnSave) {
  form->slab_code()->setText(QStringLiteral("   "));
  form->shell().command_cal()->click();
  EXPECT_EQ(form->slab_code()->text(), QStringLiteral("Bx"));
  EXPECT_NE(report().find("板的编号：Bx"), std::string::npos);

  form->slab_code()->setText(QStringLiteral("   "));  // typed after Calculate: kept
  t.prompts.choose_file(path("a.out"));
  form->shell().command_save()->click();
  EXPECT_EQ(form->slab_code()->text(), QStringLiteral("   "));

  form->shell().command_cal()->click();
  form->slab_code()->setText(QString());
  form->shell().command_save()->click();
  EXPECT_EQ(form->slab_code()->text(), QStringLiteral("Bx"));
  // State 2 marks results that have been saved.
  EXPECT_EQ(state(), 2);
}

// Every command of the window first checks the box that holds the focus:
// a refused text shows only the box's message, and the command does not run.
TEST_F(SlabWindow, EveryCommandFirstChecksTheFocusedBox) {
  // The counter proves that no command, Return and 结束 included, ended the program while the
  // thickness text was refused.
  int ended = 0;
  t.app.set_end_program([&] { ++ended; });
  struct Command {
    const char* name;
    std::function<void(slab_form&)> run;
  };
  const auto action = [](const char* name) {
    return [name](slab_form& f) { f.menu_item(name)->trigger(); };
  };
  const Command commands[] = {
      {"command_cal", [](slab_form& f) { f.shell().command_cal()->click(); }},
      {"display", [](slab_form& f) { f.shell().display()->click(); }},
      {"command_save", [](slab_form& f) { f.shell().command_save()->click(); }},
      {"command_return", [](slab_form& f) { f.shell().command_return()->click(); }},
      {"Command1", [](slab_form& f) { f.Command1()->click(); }},
      {"mnu_file_save", action("mnu_file_save")},
      {"mnu_file_exit", action("mnu_file_exit")},
      {"mnu_end", action("mnu_end")},
      {"mnu_help_data", action("mnu_help_data")},
      {"mnu_help_unit", action("mnu_help_unit")},
  };
  // Each command starts from a freshly opened window. The value 75 lies below the 80 mm lower
  // limit for thickness, so checking the focused box must refuse it before the command does
  // anything.
  for (const Command& c : commands) {
    open();
    t.prompts.clear_records();
    type(form->slab_h(), QStringLiteral("75"));
    t.prompts.answer_message(Answer::Ok);
    c.run(*form);
    // Exactly one record is allowed, the thickness message, so any file dialog, viewer or Return
    // question would make the count wrong.
    ASSERT_EQ(t.prompts.records().size(), 1u) << c.name;  // no dialog, viewer or question
    EXPECT_EQ(messages()[0].text, QStringLiteral("板的厚度限制在80~2000mm范围内，请重新输入！")) << c.name;
    // The refused text is put back to the box's last accepted value, and the focus stays in the
    // box.
    EXPECT_EQ(form->slab_h()->text(), QStringLiteral("100")) << c.name;
    EXPECT_TRUE(form->slab_h()->hasFocus()) << c.name;
    EXPECT_TRUE(form->isVisible()) << c.name;
    EXPECT_EQ(state(), 0) << c.name;
  }
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(t.prompts.pending(), 0u);
}

TEST_F(SlabWindow, MenusCarryTheirNamesAndTexts) {
  const std::pair<const char*, const char*> items[] = {
      {"mnu_file_save", "存盘[&S]"},     {"mnu_file_exit", "退出[&X]"},    {"mnu_end", "结束[&E]"},
      {"mnu_help_data", "数据格式[&D]"}, {"mnu_help_unit", "单位规定[&U]"},
  };
  // Each menu item is looked up by name and checked against its caption, including the "&"
  // accelerator.
  for (const auto& [name, text] : items) {
    ASSERT_NE(form->menu_item(name), nullptr) << name;
    EXPECT_EQ(form->menu_item(name)->text(), QString::fromUtf8(text)) << name;
  }
  EXPECT_EQ(form->menu_item("mnu_file")->text(), QStringLiteral("文件[&F]"));
  EXPECT_EQ(form->menu_item("menu_help")->text(), QStringLiteral("帮助[&H]"));
  EXPECT_EQ(form->windowTitle(), QStringLiteral("矩形板、三角形板、扇形板、椭圆形板的计算"));
  EXPECT_EQ(form->Command1()->text(), QStringLiteral("数据文件计算"));
}

// Viewer geometry is in twips, and each text area is 100 twips narrower than its window.
TEST_F(SlabWindow, HelpPagesAndTheResultsPageThatKeepsTheirHeight) {
  form->menu_item("mnu_help_data")->trigger();
  const ui::display_form& viewer = t.app.viewer().form();
  const QString data = viewer.text();
  EXPECT_EQ(viewer.windowTitle(), QStringLiteral("板计算的数据格式"));
  EXPECT_EQ(viewer.left_twips(), 0);
  EXPECT_EQ(viewer.top_twips(), 0);
  EXPECT_EQ(viewer.width_twips(), 9400);
  EXPECT_EQ(viewer.height_twips(), 6000);
  EXPECT_EQ(viewer.text_width_twips(), 9300);
  EXPECT_EQ(viewer.text_height_twips(), 5300);
  // 35 lines, each followed by CR LF; lines 1, 2, 4 and 32 empty.
  const QStringList lines = data.split(QStringLiteral("\r\n"));
  // Splitting on CR LF gives 36 pieces for 35 lines, because the last CR LF leaves an empty piece
  // at the end.
  ASSERT_EQ(lines.size(), 36);
  EXPECT_TRUE(lines[35].isEmpty());
  // The indexes are zero-based, so the message adds 1 to show the line number as the help page
  // counts it.
  for (int empty : {0, 1, 3, 31}) EXPECT_TRUE(lines[empty].isEmpty()) << empty + 1;
  EXPECT_EQ(lines[2], QStringLiteral("                            *****数据格式*****"));
  EXPECT_EQ(lines[8], QStringLiteral(" "));
  EXPECT_EQ(lines[9], QStringLiteral("  第一行为空行或者书写注释 "));
  EXPECT_EQ(lines[21], QStringLiteral("  L,R,U,D (J)     L、R、U、D为左、右、上、下支承条件(0 为自由边；1为简支"));
  EXPECT_EQ(lines[25], QStringLiteral("  q (qk,Wmax) (q,qk,Wmax)   q 为强度荷载设计值 （包括自重）， qk 为标准值 "));
  EXPECT_EQ(lines[32], QStringLiteral("      当采用人机交互计算时自动形成数据文件 ****.tmp ， 可以修改此文件再进"));
  EXPECT_EQ(lines[34], QStringLiteral("  应copy此文件为您需要的数据文件。其中****为结果文件名"));

  form->menu_item("mnu_help_unit")->trigger();
  EXPECT_EQ(t.app.viewer().form().windowTitle(), QStringLiteral("板计算单位规定"));
  EXPECT_EQ(t.app.viewer().form().text(),
            QStringLiteral("\r\n  板跨单位为m,板厚及保护层厚度为mm,荷载（包括自重)单位为kN/m^2，\r\n"
                           "  圆心角为度。计算结果（弯矩、配筋）为每米范围内的结果。"));
  // Opening a help page leaves the calculation state as it was.
  EXPECT_EQ(state(), 0);  // help changes nothing

  form->shell().command_cal()->click();
  form->shell().display()->click();
  const ui::display_form& results = t.app.viewer().form();
  EXPECT_EQ(results.windowTitle(), QStringLiteral("板的计算结果"));
  EXPECT_EQ(results.left_twips(), 0);
  EXPECT_EQ(results.top_twips(), 1500);
  EXPECT_EQ(results.width_twips(), 8000);
  EXPECT_EQ(results.text_width_twips(), 7900);
  // The results page sets its position, width and text width but not its height, so it keeps the
  // 6000 twips set by the help page opened just before.
  EXPECT_EQ(results.height_twips(), 6000);  // left from the help page
  EXPECT_EQ(results.text(), QString::fromStdString(report()));
  EXPECT_TRUE(messages().empty());
}

// ---------------------------------------------------------------------------
// Leaving

TEST_F(SlabWindow, FileExitAsksTheReturnQuestionAndSavedResultsLeaveWithoutOne) {
  // File > 退出 with unsaved results asks the Return question. Cancel keeps the window open with
  // state 1.
  form->shell().command_cal()->click();
  t.prompts.answer_message(Answer::Cancel);
  form->menu_item("mnu_file_exit")->trigger();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text, QStringLiteral(" 计算结果未存盘，是否存盘？"));
  EXPECT_EQ(messages()[0].title, QStringLiteral("板的计算"));
  EXPECT_EQ(messages()[0].style, ui::msg::Question + ui::msg::YesNoCancel);
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(state(), 1);

  // Yes whose Save As is cancelled: the close-box question follows, and its
  // Cancel keeps the window with the results.
  t.prompts.answer_message(Answer::Yes).cancel_file().answer_message(Answer::Cancel);
  // This one trigger adds two messages: the Return question answered Yes, then, after the
  // cancelled Save As, the close-box question. Index 2 is therefore that second question.
  form->menu_item("mnu_file_exit")->trigger();
  EXPECT_TRUE(form->isVisible());
  ASSERT_EQ(messages().size(), 3u);
  EXPECT_EQ(messages()[2].text, QStringLiteral("计算结果未存盘！是否存储？"));
  EXPECT_EQ(messages()[2].title, QStringLiteral("板的设计"));
  EXPECT_EQ(state(), 1);

  // Once the results are saved, 退出 leaves without any question. The window closes, the result file
  // name is forgotten and the state returns to 0.
  t.prompts.choose_file(path("r.out"));
  form->shell().command_save()->click();
  form->menu_item("mnu_file_exit")->trigger();
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(messages().size(), 3u);
  EXPECT_TRUE(t.app.shared().slab.Result_File.empty());
  EXPECT_EQ(state(), 0);
}

// The counter stands for the program's end. Each 结束 that really ends the program raises it by one.
TEST_F(SlabWindow, EndAsksForUnsavedResultsAndEndsOnlyWhenTheyAreSavedOrDropped) {
  int ended = 0;
  t.app.set_end_program([&] { ++ended; });
  const QString question = QStringLiteral(" 计算结果未存盘，是否存盘？");

  // Nothing calculated: the program ends without a question.
  form->menu_item("mnu_end")->trigger();
  // With nothing calculated there is nothing to lose, so 结束 ends the program at once.
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(messages().empty());

  // Cancel, and Yes with a cancelled Save As: the program runs on.
  open();
  form->shell().command_cal()->click();
  t.prompts.answer_message(Answer::Cancel);
  form->menu_item("mnu_end")->trigger();
  t.prompts.answer_message(Answer::Yes).cancel_file();
  form->menu_item("mnu_end")->trigger();
  // Cancel, and a Yes whose Save As was cancelled, both leave the program running with its unsaved
  // result.
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(state(), 1);
  ASSERT_EQ(messages().size(), 2u);
  for (const auto& m : messages()) {
    EXPECT_EQ(m.text, question);
    EXPECT_EQ(m.title, QStringLiteral("板的计算"));
  }

  // No: ends without saving anything.
  t.prompts.answer_message(Answer::No);
  form->menu_item("mnu_end")->trigger();
  EXPECT_EQ(ended, 2);
  EXPECT_EQ(state(), 0);
  EXPECT_EQ(dialogs().size(), 1u);

  // Yes with a completed save: the file is written and the name forgotten.
  open();
  form->shell().command_cal()->click();
  t.prompts.answer_message(Answer::Yes).choose_file(path("end.out"));
  form->menu_item("mnu_end")->trigger();
  // Yes with a chosen file saves first and then ends. The file exists on disk and the name is
  // cleared for the next visit.
  EXPECT_EQ(ended, 3);
  EXPECT_TRUE(std::filesystem::exists(t.dir.file("end.out")));
  EXPECT_TRUE(t.app.shared().slab.Result_File.empty());
  EXPECT_EQ(t.prompts.pending(), 0u);
}

TEST_F(SlabWindow, EveryVisitStartsWithoutResultsAndAsksForANewResultFile) {
  form->shell().command_cal()->click();
  t.prompts.choose_file(path("first.out"));
  form->shell().command_save()->click();
  // Return forgets the result file, so a save made on a later visit cannot append to the earlier
  // file.
  form->shell().command_return()->click();
  EXPECT_TRUE(t.app.shared().slab.Result_File.empty());

  open();
  // A reopened window starts with no results, whatever was saved on the previous visit.
  EXPECT_EQ(state(), 0);
  form->shell().command_cal()->click();
  t.prompts.choose_file(path("second.out"));
  form->shell().command_save()->click();
  // The second visit's save needs its own Save As, which makes two dialogs across the two visits.
  EXPECT_EQ(dialogs().size(), 2u);
  EXPECT_EQ(t.app.shared().slab.Result_File, t.dir.file("second.out"));
}

}  // namespace
}  // namespace kov::slab
