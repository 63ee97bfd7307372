#include <gtest/gtest.h>

#include <QAction>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include "app/structure_form.h"
#include "support/ui_test_context.h"

namespace kov {
namespace {

using test::ScriptedPrompts;
using test::UiTestContext;

// Every launcher position gets a stand-in window named after it.
DesignerTable stand_in_designers() {
  // Starting from the real table keeps each slot's window name and order, so
  // EveryLauncherPositionOpensItsWindow can compare against program_designers().
  DesignerTable table = program_designers();
  for (auto& slot : table) {
    const QString name = QString::fromLatin1(slot.window_name);
    // The name is captured by value because the factory runs long after this loop has ended.
    slot.create = [name](ui::AppContext&) {
      auto w = std::make_unique<QDialog>();
      w->setObjectName(name);
      return w;
    };
  }
  return table;
}

struct MainWindow : ::testing::Test {
  UiTestContext t;
  int ended = 0;
  std::unique_ptr<structure_form> form;

  void SetUp() override {
    // Values an earlier run of the slab designer might have left.
    t.app.shared().slab.Data_File = "/tmp/old.tmp";
    t.app.shared().slab.Slab_No = 7;
    t.app.shared().slab.Result_File = "/tmp/old.out";
    // Construction resets Data_File and Slab_No but leaves Result_File alone, as
    // StartsOnTheMainPage checks.
    form = std::make_unique<structure_form>(t.app, stand_in_designers());
    // Counts program ends so that each closing path can be shown to call it exactly once.
    form->set_program_end([this] { ++ended; });
  }

  QStringList opened() const {
    QStringList names;
    // Each modal record's text is the opened window's object name, in the order the windows were
    // shown.
    for (const auto& r : t.prompts.records_of(ScriptedPrompts::Kind::Modal)) names << r.text;
    return names;
  }
};

TEST_F(MainWindow, StartsOnTheMainPageWithTheFirstDesignerChosen) {
  EXPECT_EQ(form->windowTitle(), QStringLiteral("结构计算软件包 KOV V1.1"));
  EXPECT_EQ(form->List1()->currentRow(), 0);
  EXPECT_EQ(form->visible_page(), 0);
  for (int i = 1; i < structure_form::kPageCount; ++i) EXPECT_TRUE(form->page(i)->isHidden());
  EXPECT_EQ(form->pos(), QPoint(0, 0));
  EXPECT_TRUE(t.app.shared().slab.Data_File.empty());
  EXPECT_EQ(t.app.shared().slab.Slab_No, 1);
  EXPECT_EQ(t.app.shared().slab.Result_File, "/tmp/old.out");  // only Apply empties it
  EXPECT_FALSE(form->Text1()->text().isEmpty());
  // The clock timer must already run with a one-second interval once the window is built.
  EXPECT_EQ(form->Timer1()->interval(), 1000);
  EXPECT_TRUE(form->Timer1()->isActive());
}

TEST_F(MainWindow, LauncherListsTheThirteenDesigners) {
  const QStringList expected = {
      "★ 常用板设计",     "★ 柱截面设计",   "★ 抗拔桩裂缝验算", "★ 普通梁截面设计",
      "★ 预应力梁设计",   "★ 连续梁设计",   "★ 地下室外墙设计", "★ 水池侧壁设计",
      "★ 剪力墙截面设计", "★ 板式楼梯设计", "★ 螺旋楼梯设计",   "★ 天然基础设计",
      "★ 桩基础承台设计"};
  QStringList items;
  for (int i = 0; i < form->List1()->count(); ++i) items << form->List1()->item(i)->text();
  EXPECT_EQ(items, expected);
  EXPECT_EQ(form->List1()->toolTip(), QStringLiteral("请双击激活此菜单"));
  EXPECT_EQ(form->Command1()->text(), QStringLiteral("应 用[&A]"));
  EXPECT_EQ(form->Command2()->text(), QStringLiteral("关 闭[&C]"));
}

TEST_F(MainWindow, MainPageShowsItsHeadingsAndUnitNotes) {
  const std::pair<const char*, const char*> labels[] = {
      {"Label1", "钢筋混凝土结构构件设计"},
      {"Label10", "长度：m,mm;  截面尺寸：m,mm; 保护层（净厚）：mm"},
      {"Label11", "剪力、轴力：kN；弯矩、扭矩：kN*m"},
      {"Label12", "应力：N/mm^2"},
      {"Label13", "面积：mm^2"},
      {"Label14", "荷载：kN;kN*m;kN/m;kN/m^2"},
  };
  for (const auto& [name, text] : labels) {
    auto* l = form->page(0)->findChild<QLabel*>(QString::fromLatin1(name));
    ASSERT_NE(l, nullptr) << name;
    EXPECT_EQ(l->text(), QString::fromUtf8(text)) << name;
  }
  // The side headings stand one character under the other.
  EXPECT_EQ(form->page(0)->findChild<QLabel*>("Label2")->text(), QStringLiteral("程\n序\n功\n能"));
  EXPECT_EQ(form->page(0)->findChild<QLabel*>("Label9")->text(), QStringLiteral("单\n位\n规\n定"));
}

TEST_F(MainWindow, ApplyOpensTheChosenDesignerAndEmptiesTheSlabResultFile) {
  form->Command1()->click();
  EXPECT_EQ(opened(), QStringList{"slab_form"});
  EXPECT_TRUE(t.app.shared().slab.Result_File.empty());

  t.app.shared().slab.Result_File = "/tmp/slab.out";
  // Row 2 is the uplift pile designer, opened as "zhuang_form" by the double click below.
  form->List1()->setCurrentRow(2);  // a single click only selects
  EXPECT_EQ(opened().size(), 1);
  form->List1_DblClick();
  EXPECT_EQ(opened(), (QStringList{"slab_form", "zhuang_form"}));
  EXPECT_TRUE(t.app.shared().slab.Result_File.empty());  // emptied whatever is chosen
}

TEST_F(MainWindow, EveryLauncherPositionOpensItsWindow) {
  for (int i = 0; i < kDesignerCount; ++i) {
    form->List1()->setCurrentRow(i);
    // Each row is applied once, so the records must list every window in table order.
    form->Command1_Click();
  }
  QStringList expected;
  for (const auto& slot : program_designers()) expected << QString::fromLatin1(slot.window_name);
  EXPECT_EQ(opened(), expected);
}

TEST_F(MainWindow, DesignerNotBuiltYetOpensNothing) {
  DesignerTable table = stand_in_designers();
  // A slot with a null factory stands for a designer that cannot be opened.
  table[3].create = nullptr;
  structure_form main(t.app, table);
  main.List1()->setCurrentRow(3);
  t.app.shared().slab.Result_File = "/tmp/slab.out";
  main.Command1_Click();
  main.mnu_beam_Click();
  // Neither Apply nor the beam menu opens anything for that slot, yet Apply still empties
  // Result_File.
  EXPECT_TRUE(opened().isEmpty());
  EXPECT_TRUE(t.app.shared().slab.Result_File.empty());
}

struct MenuItem {
  const char* object_name;
  const char* caption;
  const char* opens;  // window, or nullptr for a page or command
};

TEST_F(MainWindow, MenusHaveTheirCaptionsAndOpenTheirDesigners) {
  const MenuItem items[] = {
      {"mnu_File_Edit", "编辑[&E]", nullptr},
      {"mnu_shuoming", "程序说明[&S]", nullptr},
      {"mnu_exit", "退出[&X]", nullptr},
      {"mnuslab_cal", "板的计算[&C]", "slab_form"},
      {"mnu_louti", "板式楼梯[&T]", "louti_form"},
      {"mnu_luoxuan", "螺旋楼梯[&X]", "luoxuan_form"},
      {"mnu_GouZao", "板的构造[&G]", nullptr},
      {"mnucolum_rec", "柱的计算[&Z]", "colum_form"},
      {"mnucolum_cir", "柱的构造[&G]", nullptr},
      {"mnucolum_pull", "抗拔桩设计[&B]", "zhuang_form"},
      {"mnu_chengtai", "天然基础[&J]", "chengtai_form"},
      {"mnu_zhuangji", "桩基础[&Z]", "zhuangji_form"},
      {"mnu_beam", "梁截面设计[&L]", "beam_form"},
      {"mnu_YuYingLi", "预应力梁设计[&Y]", "YuYingLi_Beam_form"},
      {"mnu_con_beam", "连续梁设计[&C]", "Continue_Beam_form"},
      {"mnu_beam_gou", "梁的构造[&G]", nullptr},
      {"mnu_shear", "剪力墙设计[&S]", "Shear_form"},
      {"mnu_wall", "地下室外墙[&Q]", "Wall_form"},
      {"mnu_shuichi", "水池侧壁设计[&W]", "shuichi_form"},
      {"mnu_wall_gouzao", "墙的构造[&G]", nullptr},
      {"mnu_help", "帮助[&H]", nullptr},
  };
  for (const auto& item : items) {
    QAction* a = form->menu_action(QString::fromLatin1(item.object_name));
    ASSERT_NE(a, nullptr) << item.object_name;
    EXPECT_EQ(a->text(), QString::fromUtf8(item.caption)) << item.object_name;
    if (!item.opens) continue;
    // Clearing the records leaves opened() with only the window this action opens.
    t.prompts.clear_records();
    a->trigger();
    EXPECT_EQ(opened(), QStringList{QString::fromLatin1(item.opens)}) << item.object_name;
  }
  QStringList tops;
  for (QAction* a : form->menuBar()->actions()) tops << a->text();
  EXPECT_EQ(tops, (QStringList{"文件[&F]", "板与楼梯[&B]", "柱与基础[&Z]", "梁[&L]",
                               "墙的设计[&Q]", "帮助[&H]"}));
  // Separators stand where the menus have them.
  QStringList slab_menu;
  // Separators are written as "-" so their places can be compared with the captions.
  for (QAction* a : form->menu_action("mnuslab")->menu()->actions()) {
    slab_menu << (a->isSeparator() ? QStringLiteral("-") : a->text());
  }
  EXPECT_EQ(slab_menu, (QStringList{"板的计算[&C]", "板式楼梯[&T]", "螺旋楼梯[&X]", "-",
                                    "板的构造[&G]", "-"}));
}

TEST_F(MainWindow, OnlyTheSlabMenuItemEmptiesTheSlabResultFile) {
  t.app.shared().slab.Result_File = "/tmp/slab.out";
  form->mnu_beam_Click();
  form->mnu_louti_Click();
  // Only mnuslab_cal empties the slab result file; other designers' menus leave it set.
  EXPECT_EQ(t.app.shared().slab.Result_File, "/tmp/slab.out");
  form->mnuslab_cal_Click();
  EXPECT_TRUE(t.app.shared().slab.Result_File.empty());
}

TEST_F(MainWindow, MenusAndPageButtonsSwitchPages) {
  form->mnu_beam_gou_Click();
  EXPECT_EQ(form->visible_page(), 4);
  form->mnucolum_cir_Click();
  EXPECT_EQ(form->visible_page(), 2);
  form->mnu_wall_gouzao_Click();
  EXPECT_EQ(form->visible_page(), 6);
  form->mnu_GouZao_Click();
  EXPECT_EQ(form->visible_page(), 1);
  form->mnu_shuoming_Click();
  EXPECT_EQ(form->visible_page(), 0);
  // Every page except the main page must be hidden after returning to it.
  for (int i = 1; i < structure_form::kPageCount; ++i) EXPECT_TRUE(form->page(i)->isHidden());

  // "返回主菜单" of page 7 brings the main page back.
  form->show_page(7);
  // Each page names its back button differently: Command3 here, Command8 on page 2 and Command9 on
  // page 1.
  form->page(7)->findChild<QPushButton*>("Command3")->click();
  EXPECT_EQ(form->visible_page(), 0);
}

TEST_F(MainWindow, HelpShowsTheVersionBoxInTheViewer) {
  form->mnu_help_Click();
  const auto shown = t.prompts.records_of(ScriptedPrompts::Kind::Modal);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, QStringLiteral("QAD版本信息"));
  const ui::display_form& viewer = t.app.viewer().form();
  EXPECT_EQ(viewer.text(),
            QStringLiteral("\r\n  结构计算软件QAD.EXE，版本 V1.0\r\n\r\n  如果发现问题，请与作者联系，"));
  // The viewer's placement is given in twips, and the text is 100 twips narrower than the viewer.
  EXPECT_EQ(viewer.left_twips(), 0);
  EXPECT_EQ(viewer.top_twips(), 1500);
  EXPECT_EQ(viewer.width_twips(), 8000);
  EXPECT_EQ(viewer.text_width_twips(), 7900);
  EXPECT_TRUE(t.app.viewer().loaded());  // "退出" leaves it loaded
}

TEST_F(MainWindow, FileEditOpensTheChosenFileInTheEditorAsOneArgument) {
  t.prompts.choose_file(QStringLiteral("/home/工程 师/beam result.out"));
  form->mnu_File_Edit_Click();
  const auto files = t.prompts.records_of(ScriptedPrompts::Kind::File);
  ASSERT_EQ(files.size(), 1u);
  const ui::FileDialogRequest& r = files[0].request;
  EXPECT_EQ(r.kind, ui::FileDialogKind::Open);
  EXPECT_EQ(r.title, QStringLiteral("打开编辑文本文件"));
  EXPECT_EQ(r.filter, QStringLiteral("All Files (*.*)|*.*|Text Files (*.txt)|*.txt|Out Files (*.out)|*.out|"));
  // With this filter, index 2 picks the second description and pattern pair, text files.
  EXPECT_EQ(r.filter_index, 2);
  EXPECT_EQ(r.flags, 2048);
  ASSERT_EQ(t.launcher.starts.size(), 1u);
  EXPECT_EQ(t.launcher.starts[0].program, QStringLiteral("/opt/kov/kov-edit"));
  // A path with spaces reaches the editor as a single argument, not split at its blanks.
  EXPECT_EQ(t.launcher.starts[0].arguments, QStringList{"/home/工程 师/beam result.out"});
}

TEST_F(MainWindow, FileEditCancelledStartsNothingAndFailedStartReportsNothing) {
  t.prompts.cancel_file();
  form->mnu_File_Edit_Click();
  EXPECT_TRUE(t.launcher.starts.empty());

  // The launcher reports failure, yet the call must still return quietly.
  t.launcher.succeed = false;
  t.prompts.choose_file(QStringLiteral("/tmp/a.txt"));
  form->mnu_File_Edit_Click();  // no message box may follow (unexpected prompts fail)
  EXPECT_EQ(t.launcher.starts.size(), 1u);
}

TEST_F(MainWindow, FileEditLeavesTextFilesChosenForTheNextCallerThatSetsNoIndex) {
  t.prompts.choose_file(QStringLiteral("/tmp/a.txt"));
  form->mnu_File_Edit_Click();
  // A later Save As (the column designer's) sets title and flags but no index.
  ui::CommonDialog& d = t.app.CommonDialog1();
  d.DialogTitle = QStringLiteral("保存柱的计算结果");
  d.Flags = 2050;
  t.prompts.cancel_file();
  d.ShowSave();
  EXPECT_EQ(t.prompts.records_of(ScriptedPrompts::Kind::File).back().request.filter_index, 2);
}

TEST_F(MainWindow, ClockShowsTheTimeOfDayEverySecond) {
  QTime now(9, 5, 7);
  // An injected clock makes the shown time predictable.
  form->set_clock([&now] { return now; });
  form->Timer1_Timer();
  EXPECT_EQ(form->Text1()->text(), QStringLiteral("09:05:07"));  // C locale: HH:mm:ss
  // The running one-second timer updates the text by itself.
  now = QTime(9, 5, 8);
  QEventLoop loop;
  // Waiting 1100 ms lets the 1000 ms timer fire at least once.
  QTimer::singleShot(1100, &loop, &QEventLoop::quit);
  loop.exec();
  EXPECT_EQ(form->Text1()->text(), QStringLiteral("09:05:08"));
}

TEST_F(MainWindow, CloseExitAndTheCloseBoxEndTheProgram) {
  form->Command2()->click();
  EXPECT_EQ(ended, 1);
  form->menu_action("mnu_exit")->trigger();
  EXPECT_EQ(ended, 2);
  // Closing the window by its close box is the third path, and it also ends the program once.
  form->close();
  EXPECT_EQ(ended, 3);
}

}  // namespace
}  // namespace kov
