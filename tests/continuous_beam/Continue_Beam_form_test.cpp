// The continuous-beam editor window, headless with scripted prompts: its
// panels and items, the support-width and stretch prompts, the calculation
// messages, the leave table, the File items, the keys and the print
// hand-off with a picked window.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QTest>
#include <filesystem>

#include "continuous_beam/Continue_Beam_form.h"
#include "continuous_beam/beam_data_file.h"
#include "continuous_beam/beam_editor_texts.h"
#include "continuous_beam/beam_picking.h"
#include "continuous_beam/beam_span_dialogs_form.h"
#include "continuous_beam/load_form.h"
#include "platform/gbk_text_file.h"
#include "print/print_form.h"
#include "support/picture_colours.h"
#include "support/ui_test_context.h"
#include "support/window_texts.h"
#include "ui/drawing_canvas.h"
#include "ui/twips.h"

namespace kov::continuous_beam {
namespace {

using test::ScriptedPrompts;
using test::UiTestContext;
using ui::Answer;

const QString kTitle = QStringLiteral("连续梁设计");
QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

struct BeamEditorWindow : ::testing::Test {
  UiTestContext t;
  std::unique_ptr<Continue_Beam_form> form;

  void SetUp() override { open(); }
  void open() {
    form = std::make_unique<Continue_Beam_form>(t.app);
    form->resize(ui::twips_to_px(12000), ui::twips_to_px(8400));
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->draw_all();
  }
  std::vector<ScriptedPrompts::Record> messages() const {
    return t.prompts.records_of(ScriptedPrompts::Kind::Message);
  }
  std::vector<ScriptedPrompts::Record> inputs() const { return t.prompts.records_of(ScriptedPrompts::Kind::Input); }
  std::vector<ScriptedPrompts::Record> files() const { return t.prompts.records_of(ScriptedPrompts::Kind::File); }
  SharedValues& shared() { return t.app.shared(); }
  // A left click on the canvas at a drawing point.
  void click_at(float x, float y, Qt::MouseButton b = Qt::LeftButton) {
    QTest::mouseClick(form->canvas(), b, Qt::NoModifier, form->to_pixel(x, y).toPoint());
  }
  void move_to(float x, float y) { QTest::mouseMove(form->canvas(), form->to_pixel(x, y).toPoint()); }
};

TEST_F(BeamEditorWindow, PanelsHoldTheItemsInOrder) {
  EXPECT_EQ(form->windowTitle(), QStringLiteral("连续梁设计 (工程名称:工程1)"));
  EXPECT_TRUE(form->panel(0)->isVisible());
  EXPECT_FALSE(form->panel(1)->isVisible());
  EXPECT_FALSE(form->panel(2)->isVisible());
  EXPECT_FALSE(form->mnu_save_result()->isEnabled());
  EXPECT_TRUE(form->mnu_open_shuju()->isEnabled());
  EXPECT_EQ(form->panel(0)->width(), ui::twips_to_px(1500));
  const std::array<EditorPanel, 3> kinds{EditorPanel::Main, EditorPanel::Load, EditorPanel::Graphics};
  const std::array<std::size_t, 3> counts{13, 16, 11};
  for (int k = 0; k < 3; ++k) {
    if (k == 1) {
      form->Label1_Click(4);  // the load menu, laid out
      form->layout()->activate();
    }
    const auto& list = menu_items(kinds[static_cast<std::size_t>(k)]);
    ASSERT_EQ(list.size(), counts[static_cast<std::size_t>(k)]);
    int last_top = -1;
    for (const MenuItem& mi : list) {
      QLabel* l = form->item(k, mi.index);
      ASSERT_NE(l, nullptr);
      EXPECT_EQ(l->text(), qs(mi.caption));
      EXPECT_EQ(l->toolTip(), qs(mi.tip));
      EXPECT_GT(l->y(), last_top) << mi.index;  // top to bottom in the table's order
      last_top = l->y();
      EXPECT_EQ(l->palette().color(QPalette::Window), QColor(0, 0, 255));
    }
  }
  // Inner blanks are kept; 结束 and 返回主菜单 are green, the rest white.
  form->Label2_Click(5);
  form->layout()->activate();
  EXPECT_EQ(form->item(0, 10)->text(), QStringLiteral("  结   束"));
  EXPECT_EQ(form->item(0, 10)->palette().color(QPalette::WindowText), QColor(0, 255, 0));
  EXPECT_EQ(form->item(1, 5)->palette().color(QPalette::WindowText), QColor(0, 255, 0));
  EXPECT_EQ(form->item(2, 10)->palette().color(QPalette::WindowText), QColor(0, 255, 0));
  EXPECT_EQ(form->item(0, 0)->palette().color(QPalette::WindowText), QColor(255, 255, 255));
  EXPECT_EQ(form->item(1, 4)->text(), QStringLiteral(" 窗 口 放 大 "));
  EXPECT_EQ(form->item(0, 8)->toolTip(), QStringLiteral("可用F6键"));
  // The toolbar: the border on 简支支座 at load, tool tips from the table.
  EXPECT_EQ(form->Img_Jiont(1)->frameShape(), QFrame::Box);
  for (int k = 2; k <= 5; ++k) EXPECT_EQ(form->Img_Jiont(k)->frameShape(), QFrame::NoFrame);
  EXPECT_EQ(form->Img_Jiont(2)->toolTip(), QStringLiteral("固端支座"));
  EXPECT_EQ(form->Image1()->toolTip(), QStringLiteral("铰接连续梁"));
  EXPECT_GT(form->Img_Jiont(1)->y(), form->item(0, 6)->y());
  EXPECT_LT(form->Img_TF()->y(), form->item(0, 10)->y());
  // Hover: the item under the mouse turns red, the others back to blue.
  form->Label_MouseMove(0, 5);
  EXPECT_EQ(form->item(0, 5)->palette().color(QPalette::Window), QColor(255, 0, 0));
  form->Label_MouseMove(0, 6);
  EXPECT_EQ(form->item(0, 5)->palette().color(QPalette::Window), QColor(0, 0, 255));
  EXPECT_EQ(form->item(0, 6)->palette().color(QPalette::Window), QColor(255, 0, 0));
}

TEST_F(BeamEditorWindow, ToolbarArmsAndMarksTheDataModified) {
  form->Img_Jiont_Click(2);
  EXPECT_EQ(form->Img_Jiont(2)->frameShape(), QFrame::Box);
  EXPECT_EQ(form->Img_Jiont(1)->frameShape(), QFrame::NoFrame);
  EXPECT_EQ(shared().Mouse_Mode, "Change_Jiont");
  EXPECT_EQ(shared().Mouse_Step, 1);
  EXPECT_EQ(form->model().Edit_Support_Type, 2);
  EXPECT_EQ(form->model().Cal_State, 0);  // before any joint is clicked
  // A click on joint 2 sets it.
  const DrawingPoint j2 = joint_position(form->model(), 2);
  click_at(static_cast<float>(j2.x), static_cast<float>(j2.y));
  EXPECT_EQ(form->model().joint(2).Support_Type, kFixed);
  form->Image1_Click();
  EXPECT_EQ(shared().Mouse_Mode, "Change_Ind");
  form->Img_TF_Click();
  EXPECT_EQ(shared().Mouse_Mode, "Change_TF");
  // Esc disarms; the border stays.
  QTest::keyClick(form.get(), Qt::Key_Escape);
  EXPECT_EQ(shared().Mouse_Mode, "");
  EXPECT_EQ(shared().Mouse_Step, 0);
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->Img_Jiont(2)->frameShape(), QFrame::Box);
}

TEST_F(BeamEditorWindow, SupportWidthLoop) {
  const QString refusal = QStringLiteral("支座宽度限制在0~5000mm范围内，请再试一次！");
  t.prompts.answer_input("5001").answer_message(Answer::Ok).answer_input("-1").answer_message(Answer::Ok)
      .answer_input("12a").answer_message(Answer::Ok).answer_input("150");
  form->Label1_Click(3);
  ASSERT_EQ(inputs().size(), 4u);
  for (const auto& r : inputs()) {
    EXPECT_EQ(r.text, QStringLiteral("请输入支座宽度: "));
    EXPECT_EQ(r.title, QStringLiteral("连续梁数据"));
  }
  ASSERT_EQ(messages().size(), 3u);
  for (const auto& m : messages()) {
    EXPECT_EQ(m.text, refusal);
    EXPECT_EQ(m.title, kTitle);
    EXPECT_EQ(m.style, ui::msg::Critical);
  }
  EXPECT_EQ(shared().Mouse_Mode, "Change_JW");
  EXPECT_EQ(form->model().Edit_Width, 0.0f);  // 150 is under 200: no support width
  EXPECT_EQ(form->model().Last_Jiont_Width, 150.0f);
  EXPECT_EQ(form->model().Cal_State, 0);
  // The next box offers 150; 5000 is accepted; Cancel arms nothing.
  t.prompts.clear_records();
  t.prompts.answer_input("5000");
  form->Label1_Click(3);
  EXPECT_EQ(form->model().Edit_Width, 5000.0f);
  t.prompts.answer_input("");
  form->Label1_Click(3);
  EXPECT_EQ(shared().Mouse_Mode, "");
  EXPECT_EQ(shared().Mouse_Step, 0);
  ASSERT_EQ(inputs().size(), 2u);
  EXPECT_EQ(inputs()[1].text, QStringLiteral("请输入支座宽度: "));
}

TEST_F(BeamEditorWindow, StretchLoop) {
  form->Label1_Click(4);  // the load menu
  ASSERT_TRUE(form->panel(1)->isVisible());
  const QString refusal = QStringLiteral("比例参数限制在 0.1-10之间，请重新输入");
  t.prompts.answer_input("2");
  form->Label2_Click(15);
  t.prompts.answer_input("0.09").answer_message(Answer::Ok).answer_input("10.5").answer_message(Answer::Ok)
      .answer_input("2");
  form->Label2_Click(15);
  EXPECT_FLOAT_EQ(form->model().Fig_Scale, 4.0f);
  ASSERT_EQ(messages().size(), 2u);
  EXPECT_EQ(messages()[0].text, refusal);
  EXPECT_EQ(messages()[0].title, QString::fromUtf8(ui::kProgramTitle));
  EXPECT_EQ(inputs()[0].text, QStringLiteral("请输入图形拉伸（> 1.0）缩小（< 1.0）的比例参数："));
  EXPECT_EQ(inputs()[0].title, kTitle);
  t.prompts.answer_input("0.1");
  form->Label2_Click(15);
  EXPECT_FLOAT_EQ(form->model().Fig_Scale, 0.4f);
  t.prompts.answer_input("   ");
  form->Label2_Click(15);
  EXPECT_EQ(messages().size(), 2u);
  EXPECT_FLOAT_EQ(form->model().Fig_Scale, 0.4f);
}

TEST_F(BeamEditorWindow, CivilDefenceItemsFollowTheGlobalChoice) {
  form->Label1_Click(4);
  for (int i : {2, 8, 11}) EXPECT_FALSE(form->item(1, i)->isEnabled()) << i;
  EXPECT_TRUE(form->item(1, 0)->isEnabled());
  form->Label2_Click(5);
  form->model().global.civil_defence = true;
  form->Label1_Click(4);
  for (int i : {2, 8, 11}) EXPECT_TRUE(form->item(1, i)->isEnabled()) << i;
}

TEST_F(BeamEditorWindow, CalculationMessagesAndTheResultItem) {
  // Every joint free: the equations cannot be solved.
  for (int j = 1; j <= 3; ++j) form->model().joint(j).Support_Type = kFreeJoint;
  t.prompts.answer_message(Answer::Ok);
  form->Label1_Click(5);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_TRUE(messages()[0].text == qs(editor_text("kcon.1")) || messages()[0].text == qs(editor_text("kcon.2")));
  EXPECT_EQ(messages()[0].title, kTitle);
  EXPECT_EQ(messages()[0].style, ui::msg::OkOnly);
  EXPECT_FALSE(form->mnu_save_result()->isEnabled());
  t.prompts.answer_message(Answer::Ok);
  form->Label1_Click(6);
  EXPECT_EQ(messages().back().text, QStringLiteral("请先进行结构计算！"));
  EXPECT_TRUE(form->panel(0)->isVisible());
  // Supported again: calculated, the item enabled; a clicked edit disables it.
  for (int j = 1; j <= 3; ++j) form->model().joint(j).Support_Type = kPinned;
  t.prompts.clear_records();
  form->Label1_Click(5);
  EXPECT_TRUE(messages().empty());
  EXPECT_TRUE(form->mnu_save_result()->isEnabled());
  EXPECT_EQ(form->model().Ready_Flag, 1);
  // An earlier success does not survive a failure.
  form->model().joint(1).Support_Type = kFreeJoint;
  form->model().joint(2).Support_Type = kFreeJoint;
  form->model().joint(3).Support_Type = kFreeJoint;
  t.prompts.answer_message(Answer::Ok).answer_message(Answer::Ok);
  form->Label1_Click(5);
  EXPECT_FALSE(form->mnu_save_result()->isEnabled());
  form->Label1_Click(6);
  EXPECT_EQ(messages().back().text, QStringLiteral("请先进行结构计算！"));
  for (int j = 1; j <= 3; ++j) form->model().joint(j).Support_Type = kPinned;
  form->Label1_Click(5);
  ASSERT_TRUE(form->mnu_save_result()->isEnabled());
  form->Label1_Click(6);
  EXPECT_TRUE(form->panel(2)->isVisible());
  EXPECT_FALSE(form->mnu_open_shuju()->isEnabled());
  EXPECT_EQ(form->model().Fig_Mode, "All_Figles");
  form->Label4_Click(10);
  EXPECT_TRUE(form->panel(0)->isVisible());
  EXPECT_TRUE(form->mnu_open_shuju()->isEnabled());
  // A clicked section edit: results invalid, the item disabled.
  t.prompts.on_modal([](QDialog& d) { static_cast<Beam_BH&>(d).Cmd_Return()->click(); });
  form->Label1_Click(1);
  EXPECT_FALSE(form->mnu_save_result()->isEnabled());
  EXPECT_EQ(form->model().Ready_Flag, 0);
}

TEST_F(BeamEditorWindow, LeaveTable) {
  // A fresh window closes without a question.
  form->Label1_Click(10);
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(messages().empty());

  // In the load menu the close box and 退出 do nothing.
  open();
  form->Label1_Click(4);
  form->close();
  form->mnu_exit_Click();
  EXPECT_TRUE(form->isVisible());
  EXPECT_TRUE(messages().empty());
  form->Label2_Click(5);
  // Modified: Cancel stays.
  t.prompts.answer_message(Answer::Cancel);
  form->close();
  EXPECT_TRUE(form->isVisible());
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text, QStringLiteral("是否保存结构数据？"));
  EXPECT_EQ(messages()[0].title, kTitle);
  EXPECT_EQ(messages()[0].style, ui::msg::YesNoCancel);
  EXPECT_EQ(form->model().Cal_State, 0);
  // Yes with a cancelled save stays (mended row), as does a failed write.
  t.prompts.answer_message(Answer::Yes).cancel_file();
  form->mnu_exit_Click();
  EXPECT_TRUE(form->isVisible());
  const std::string bad = t.dir.file("missing/folder/beam.txt");
  t.prompts.answer_message(Answer::Yes).choose_file(QString::fromStdString(bad)).answer_message(Answer::Ok);
  form->Label1_Click(10);
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->model().Cal_State, 0);
  // Yes with a good save leaves.
  const std::string good = t.dir.file("beam.txt");
  t.prompts.answer_message(Answer::Yes).choose_file(QString::fromStdString(good));
  form->close();
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(std::filesystem::exists(good));
  // No leaves without saving.
  open();
  form->Label1_Click(4);
  form->Label2_Click(5);
  t.prompts.answer_message(Answer::No);
  form->Label1_Click(10);
  EXPECT_FALSE(form->isVisible());
}

TEST_F(BeamEditorWindow, HelpAtItsPlacement) {
  form->mnu_help_Click();
  auto& viewer = t.app.viewer().form();
  EXPECT_EQ(viewer.windowTitle(), QStringLiteral("连续梁计算"));
  const QString text = viewer.display_result()->toPlainText();
  const QStringList lines = text.split(QStringLiteral("\n"));
  ASSERT_GE(lines.size(), 22);
  EXPECT_EQ(lines[0], QString());
  EXPECT_EQ(lines[2], QStringLiteral("        本程序可以计算钢筋混凝土连续梁（折线梁、拱）在各种荷载作用下的内"));
  EXPECT_TRUE(lines[4].endsWith(QStringLiteral("， ")));
  EXPECT_EQ(lines[21], QStringLiteral("    第三、自动判断是否是深梁，对于深梁按规范要求配置纵筋及水平分布筋。"));
  EXPECT_EQ(viewer.left_twips(), 0);
  EXPECT_EQ(viewer.top_twips(), 1500);
  EXPECT_EQ(viewer.width_twips(), 9500);
  EXPECT_EQ(viewer.height_twips(), 6300);
  EXPECT_EQ(viewer.text_width_twips(), 9400);
  EXPECT_EQ(viewer.text_height_twips(), 5500);
}

TEST_F(BeamEditorWindow, FileItemsPassTheirDialogSettings) {
  // Cancels change nothing.
  t.prompts.cancel_file().cancel_file().cancel_file();
  form->mnu_save_shuju_Click();
  form->mnu_open_shuju_Click();
  form->mnu_File_Edit_Click();
  const std::vector<ScriptedPrompts::Record> asked = files();
  ASSERT_EQ(asked.size(), 3u);
  const QString data_filter = QStringLiteral("All Files (*.*)|*.*|Out Files (*.out)|*.out|Text Files (*.txt)|*.txt|");
  const auto& save = asked[0].request;
  EXPECT_EQ(save.kind, ui::FileDialogKind::SaveAs);
  EXPECT_EQ(save.title, QStringLiteral("保存连续梁原始数据"));
  EXPECT_EQ(save.filter, data_filter);
  EXPECT_EQ(save.filter_index, 3);
  EXPECT_EQ(save.file_name, QStringLiteral("工程1"));
  EXPECT_EQ(save.flags, 2050);
  const auto& open_request = asked[1].request;
  EXPECT_EQ(open_request.kind, ui::FileDialogKind::Open);
  EXPECT_EQ(open_request.title, QStringLiteral("打开连续梁结构数据文件"));
  EXPECT_EQ(open_request.filter, data_filter);
  EXPECT_EQ(open_request.filter_index, 3);
  EXPECT_EQ(open_request.flags, 4096);
  const auto& edit = asked[2].request;
  EXPECT_EQ(edit.title, QStringLiteral("打开编辑文本文件"));
  EXPECT_EQ(edit.filter, QStringLiteral("All Files (*.*)|*.*|Text Files (*.txt)|*.txt|Out Files (*.out)|*.out|"));
  EXPECT_EQ(edit.filter_index, 2);
  EXPECT_EQ(edit.flags, 2048);
  EXPECT_TRUE(t.launcher.starts.empty());
  EXPECT_EQ(form->windowTitle(), QStringLiteral("连续梁设计 (工程名称:工程1)"));

  // Save: the caption takes the file's name; the model counts as saved.
  form->model().span(1).Lx = 6;
  form->model().Cal_State = 0;
  const std::string path = t.dir.file("A2.dat");
  t.prompts.choose_file(QString::fromStdString(path));
  EXPECT_TRUE(form->mnu_save_shuju_Click());
  EXPECT_EQ(form->windowTitle(), QStringLiteral("连续梁设计  (工程名称:A2)"));
  EXPECT_EQ(form->model().Cal_State, 1);
  // Open in a new visit: the model, the caption; results invalid.
  open();
  t.prompts.choose_file(QString::fromStdString(path));
  form->mnu_open_shuju_Click();
  EXPECT_EQ(form->model().span(1).Lx, 6.0f);
  EXPECT_EQ(form->windowTitle(), QStringLiteral("连续梁设计  (工程名称:A2)"));
  EXPECT_EQ(form->model().Cal_State, 1);
  EXPECT_EQ(form->model().Ready_Flag, 0);
  EXPECT_FALSE(form->mnu_save_result()->isEnabled());
  // The result file's dialog after a calculation; a cancel writes nothing.
  form->Label1_Click(5);
  ASSERT_TRUE(form->mnu_save_result()->isEnabled());
  t.prompts.clear_records();
  t.prompts.cancel_file();
  form->mnu_save_result_Click();
  ASSERT_EQ(files().size(), 1u);
  EXPECT_EQ(files()[0].request.title, QStringLiteral("保存连续梁计算结果"));
  EXPECT_EQ(files()[0].request.filter, data_filter);
  EXPECT_EQ(files()[0].request.filter_index, 2);
  EXPECT_EQ(files()[0].request.file_name, QStringLiteral("A2"));
  EXPECT_EQ(files()[0].request.flags, 2050);
  const std::string out = t.dir.file("A2.out");
  t.prompts.choose_file(QString::fromStdString(out));
  form->mnu_save_result_Click();
  EXPECT_TRUE(std::filesystem::exists(out));
  // File > 文件编辑 starts the editor on the chosen file.
  t.prompts.choose_file(QString::fromStdString(out));
  form->mnu_File_Edit_Click();
  ASSERT_EQ(t.launcher.starts.size(), 1u);
  EXPECT_EQ(t.launcher.starts[0].arguments, QStringList{QString::fromStdString(out)});
}

TEST_F(BeamEditorWindow, KeysZoomFitAndArm) {
  const WorldScale fitted = form->scale();
  QTest::keyClick(form.get(), Qt::Key_F4, Qt::ShiftModifier);
  EXPECT_EQ(form->scale().width, fitted.width);
  QTest::keyClick(form.get(), Qt::Key_F4);
  EXPECT_FLOAT_EQ(form->scale().width, fitted.width / 2);
  QTest::keyClick(form.get(), Qt::Key_F8, Qt::ControlModifier);
  EXPECT_FLOAT_EQ(form->scale().width, fitted.width / 2);
  QTest::keyClick(form.get(), Qt::Key_A, Qt::ControlModifier);
  EXPECT_FLOAT_EQ(form->scale().width, fitted.width);
  QTest::keyClick(form.get(), Qt::Key_F5);
  EXPECT_FLOAT_EQ(form->scale().width, fitted.width * 2);
  QTest::keyClick(form.get(), Qt::Key_F8);
  EXPECT_FLOAT_EQ(form->scale().width, fitted.width);
  QTest::keyClick(form.get(), Qt::Key_W, Qt::ControlModifier);
  EXPECT_EQ(shared().Mouse_Mode, "Draw_Windows");
  QTest::keyClick(form.get(), Qt::Key_Escape);
  EXPECT_EQ(shared().Mouse_Mode, "");
  QTest::keyClick(form.get(), Qt::Key_F6);
  EXPECT_EQ(shared().Mouse_Mode, "Draw_Windows");
  EXPECT_TRUE(form->isVisible());
}

// 修改字高 keeps the zoom from the main menu and refits from the load menu;
// the graphics menu's zoom-out stops at a canvas of 5,000,000 units.
TEST_F(BeamEditorWindow, TextSizeAndMenuZooms) {
  const WorldScale fitted = form->scale();
  form->Label1_Click(11);
  const WorldScale zoomed = form->scale();
  EXPECT_FLOAT_EQ(zoomed.width, fitted.width / 2);
  t.prompts.on_modal([](QDialog& d) {
    auto& f = static_cast<Font_HW&>(d);
    f.box("Font_H")->setText(QStringLiteral("500"));
    f.Cmd_Return()->click();
  });
  form->Label1_Click(9);
  EXPECT_FLOAT_EQ(form->model().Text_Height, 500);
  EXPECT_FLOAT_EQ(form->scale().width, zoomed.width);
  form->Label1_Click(4);
  const float load_fit = form->scale().width;
  form->Label2_Click(13);
  EXPECT_FLOAT_EQ(form->scale().width, load_fit / 2);
  form->Label2_Click(12);  // closed at once: the dialog's values again, then a fit
  EXPECT_FLOAT_EQ(form->scale().width, load_fit);
  form->Label2_Click(5);
  form->Label1_Click(5);
  form->Label1_Click(6);
  for (int k = 0; k < 40; ++k) form->Label4_Click(6);
  const float W = form->area_width_twips();
  const float Wd = form->scale().width * (W - 1500) / W;
  EXPECT_GE(Wd, 5e6f);
  EXPECT_LT(Wd, 1e7f);
  form->Label4_Click(10);
}

// The whole print road: the File menu is disabled while the dialog is open;
// "点选打印范围[&W]" hides it, graphics-menu clicks do nothing, two clicks
// on the canvas reopen it with the picked window; Esc ends a pick.
TEST_F(BeamEditorWindow, PrintHandOffAndAPickedWindow) {
  form->Label1_Click(5);
  form->Label1_Click(6);
  ASSERT_TRUE(form->panel(2)->isVisible());
  bool file_enabled_inside = true;
  t.prompts.on_modal([&](QDialog& d) {
    file_enabled_inside = form->mnu_file()->menuAction()->isEnabled();
    static_cast<print::print_form&>(d).Option2()->click();
    static_cast<print::print_form&>(d).Command4()->click();
  });
  form->Label4_Click(8);
  EXPECT_FALSE(file_enabled_inside);
  EXPECT_TRUE(form->mnu_file()->menuAction()->isEnabled());
  const auto& h = shared().print;
  EXPECT_EQ(h.Print_Owner, "Beam");
  EXPECT_FLOAT_EQ(h.All_Left, form->scale().left);
  EXPECT_FLOAT_EQ(h.All_Top, form->scale().top);
  EXPECT_FLOAT_EQ(h.All_Height, form->scale().height);
  EXPECT_FLOAT_EQ(h.All_Width, form->scale().width * (form->area_width_twips() - 1500) / form->area_width_twips());
  EXPECT_EQ(shared().Mouse_Mode, "Print");
  EXPECT_EQ(shared().Mouse_Step, 1);
  // Graphics-menu clicks do nothing now.
  const std::string mode = form->model().Fig_Mode;
  form->Label4_Click(0);
  EXPECT_EQ(form->model().Fig_Mode, mode);
  EXPECT_EQ(shared().Mouse_Mode, "Print");
  // The click left the step at 0: the next press only redraws and re-arms.
  EXPECT_EQ(shared().Mouse_Step, 0);
  click_at(0, 0);
  EXPECT_EQ(shared().Mouse_Step, 1);
  // Two clicks pick the window and reopen the dialog, the File menu disabled.
  const float x1 = form->scale().left + 5000, y1 = form->scale().top - 6000;
  // Two pixels in drawing units: the clicks land on whole pixels.
  const float tol = 2 * form->scale().width / static_cast<float>(form->canvas()->width() + ui::twips_to_px(1500));
  click_at(x1, y1);
  EXPECT_EQ(shared().Mouse_Step, 2);
  move_to(x1 + 3000, y1 + 2000);
  EXPECT_TRUE(form->canvas()->rubber_band().isValid());
  EXPECT_FALSE(form->canvas()->rubber_band_dotted());
  move_to(x1 - 3000, y1 + 2000);
  EXPECT_TRUE(form->canvas()->rubber_band_dotted());
  file_enabled_inside = true;
  t.prompts.on_modal([&](QDialog& d) {
    file_enabled_inside = form->mnu_file()->menuAction()->isEnabled();
    static_cast<print::print_form&>(d).Command2()->click();
  });
  click_at(x1 + 3000, y1 + 2000);
  EXPECT_FALSE(file_enabled_inside);
  EXPECT_NEAR(h.Print_Left, x1, tol);
  EXPECT_NEAR(h.Print_Width, 3000, 2 * tol);
  EXPECT_NEAR(h.Print_Top, y1 + 2000, tol);
  EXPECT_NEAR(h.Print_Height, -2000, 2 * tol);
  EXPECT_FLOAT_EQ(h.All_Left, form->scale().left);
  EXPECT_EQ(shared().Mouse_Mode, "");  // cancelled in the dialog
  // Another pick ended by Esc.
  t.prompts.on_modal([&](QDialog& d) {
    static_cast<print::print_form&>(d).Option2()->click();
    static_cast<print::print_form&>(d).Command4()->click();
  });
  form->Label4_Click(8);
  ASSERT_EQ(shared().Mouse_Mode, "Print");
  click_at(x1, y1);
  QTest::keyClick(form.get(), Qt::Key_Escape);
  EXPECT_EQ(shared().Mouse_Mode, "");
  EXPECT_FALSE(form->canvas()->rubber_band().isValid());
  form->Label4_Click(10);
}

}  // namespace
}  // namespace kov::continuous_beam

namespace kov::continuous_beam {
namespace {

int pixels_of(const QImage& image, QColor colour, QRect area = {}) {
  if (area.isNull()) area = image.rect();
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) n += image.pixelColor(x, y) == colour ? 1 : 0;
  }
  return n;
}

// Every text of the window shows whole in this state.
void shot(QWidget& w, const char* name) {
  kov::test::expect_texts_whole(w, QStringLiteral("Continue_Beam_form_%1").arg(QString::fromUtf8(name)));
}

// What a user sees, with the colours and the texts checked; with
// KOV_SCREENSHOT_DIR set written there as PNG files
// (Continue_Beam_form_<state>.png) for a look.
TEST_F(BeamEditorWindow, Screenshots) {
  form->model().joint(2).Support_Width = 600;
  form->draw_all();
  form->Label_MouseMove(0, 5);
  const QImage main = form->grab().toImage();
  shot(*form, "main");
  const QRect canvas = form->canvas()->geometry();
  EXPECT_GT(pixels_of(main, Qt::black, canvas), canvas.width() * canvas.height() / 2);
  EXPECT_GT(pixels_of(main, QColor(0, 0, 255), form->panel(0)->geometry()), 1000);
  EXPECT_GT(pixels_of(main, QColor(255, 0, 0), form->item(0, 5)->geometry().translated(form->panel(0)->pos())), 500);
  int green = 0;
  const QRect end = form->item(0, 10)->geometry().translated(form->panel(0)->pos());
  for (int y = end.top(); y <= end.bottom(); ++y) {
    for (int x = end.left(); x <= end.right(); ++x) {
      const QColor c = main.pixelColor(x, y);
      green += c.green() > 150 && c.red() < 80 ? 1 : 0;
    }
  }
  EXPECT_GT(green, 10);

  // A band dragged to the right is solid, to the left dotted.
  form->Label1_Click(8);
  const float x0 = form->scale().left + 8000, y0 = form->scale().top - 3000;
  click_at(x0, y0);
  move_to(x0 + 5000, y0 - 2000);
  shot(*form, "band_solid");
  EXPECT_FALSE(form->canvas()->rubber_band_dotted());
  move_to(x0 - 5000, y0 - 2000);
  shot(*form, "band_dotted");
  EXPECT_TRUE(form->canvas()->rubber_band_dotted());
  QTest::keyClick(form.get(), Qt::Key_Escape);

  // The load menu without civil defence; loads drawn.
  form->model().global.Check2 = true;
  form->Label1_Click(4);
  form->model().Cur_Load = {2, 0, 0, 20, 0, 0};
  form->editor().arm("Load_Dead");
  const DrawingPoint a = joint_position(form->model(), 1), b = joint_position(form->model(), 2);
  click_at(static_cast<float>((a.x + b.x) / 2), static_cast<float>((a.y + b.y) / 2));
  EXPECT_EQ(form->model().Dead_Load[0].n, 1);
  form->layout()->activate();
  shot(*form, "load_menu");
  for (int i : {2, 8, 11}) {
    EXPECT_FALSE(form->item(1, i)->isEnabled());
    EXPECT_EQ(form->item(1, i)->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(128, 128, 128));
  }
  form->Label2_Click(5);

  // The result diagrams after a calculation.
  form->Label1_Click(5);
  form->Label1_Click(6);
  form->layout()->activate();
  const QImage results = form->grab().toImage();
  shot(*form, "results");
  EXPECT_GT(pixels_of(results, QColor(255, 255, 255), canvas), 200);
  form->Label4_Click(10);
}

// Printing a picked window to PDF: the detailed preview of a window over
// the beam shows the beam's lines, a window of the same size over empty
// space an empty page; both print.
TEST_F(BeamEditorWindow, PrintsThePickedPartToPdf) {
  form->Label1_Click(5);
  form->Label1_Click(6);
  form->Label4_Click(0);  // the structure diagram, joint 1 at the origin
  auto print_window = [&](float x1, float y1, float x2, float y2) {
    t.prompts.on_modal([](QDialog& d) {
      static_cast<print::print_form&>(d).Option2()->click();
      static_cast<print::print_form&>(d).Command4()->click();
    });
    form->Label4_Click(8);
    form->editor().Form_MouseDown(MouseButton::Left, x1, y1);
    int dark = 0;
    t.prompts.on_modal([&](QDialog& d) {
      auto& f = static_cast<print::print_form&>(d);
      f.Option4()->click();
      f.Command3()->click();
      const QImage image = f.Print_Pic()->image();
      for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
      }
      f.Command1()->click();
    });
    form->editor().Form_MouseDown(MouseButton::Left, x2, y2);
    EXPECT_EQ(shared().Mouse_Mode, "");
    EXPECT_GT(std::filesystem::file_size(t.printers.pdf_path()), 0u);
    std::filesystem::remove(t.printers.pdf_path());
    return dark;
  };
  const int beam = print_window(-1000, -3000, 17000, 3000);
  EXPECT_FLOAT_EQ(shared().print.Print_Left, -1000);
  EXPECT_FLOAT_EQ(shared().print.Print_Width, 18000);
  const int empty = print_window(-1000, 60000, 17000, 66000);
  EXPECT_FLOAT_EQ(shared().print.Print_Top, 66000);
  EXPECT_GT(beam, 200);
  EXPECT_LT(empty, beam / 4);
  form->Label4_Click(10);
}

}  // namespace
}  // namespace kov::continuous_beam
