// End to end from the main window, with the mouse on the menu panels, the
// toolbar and the canvas and the keyboard in the boxes: a three-span beam
// with a fixed end, a support width, an arch, dead and live loads from the
// palette and one changed in the span load list; calculated, shown, both
// files saved, left; a second visit opens the data file.  The data file is
// compared with one composed by hand from the file's records, the result
// file with what the calculation without a window writes for that file.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <filesystem>

#include "app/structure_form.h"
#include "app/structure_form_designers.h"
#include "continuous_beam/Continue_Beam_form.h"
#include "continuous_beam/beam_calculation.h"
#include "continuous_beam/beam_data_file.h"
#include "continuous_beam/beam_picking.h"
#include "continuous_beam/beam_result_file.h"
#include "continuous_beam/beam_span_dialogs_form.h"
#include "continuous_beam/global_beam_information_form.h"
#include "continuous_beam/load_form.h"
#include "platform/gbk_text_file.h"
#include "support/ui_test_context.h"
#include "ui/drawing_canvas.h"
#include "ui/suggestion_edit.h"
#include "ui/twips.h"

namespace kov::continuous_beam {
namespace {

using test::ScriptedPrompts;
using test::UiTestContext;

void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center()); }

void activate(QWidget& w) {
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

void type_into(QLineEdit* box, const QString& text) {
  box->setFocus(Qt::MouseFocusReason);
  box->selectAll();
  QTest::keyClicks(box, text);
}

// A left click on the canvas at a joint, or at the middle of a span's chord.
void click_joint(Continue_Beam_form& w, int j) {
  const DrawingPoint p = joint_position(w.model(), j);
  QTest::mouseClick(w.canvas(), Qt::LeftButton, Qt::NoModifier,
                    w.to_pixel(static_cast<float>(p.x), static_cast<float>(p.y)).toPoint());
}
void click_span(Continue_Beam_form& w, int s) {
  const DrawingPoint a = joint_position(w.model(), s), b = joint_position(w.model(), s + 1);
  QTest::mouseClick(w.canvas(), Qt::LeftButton, Qt::NoModifier,
                    w.to_pixel(static_cast<float>((a.x + b.x) / 2), static_cast<float>((a.y + b.y) / 2)).toPoint());
}

std::string crlf(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\r\n";
  return s;
}

TEST(BeamEditorFromTheMainWindow, AVisitAndASecondVisit) {
  UiTestContext t;
  structure_form main(t.app, program_designers());
  const std::string data = t.dir.file("road.txt");
  const std::string result1 = t.dir.file("road1.out");
  const std::string result2 = t.dir.file("road2.out");

  t.prompts.on_modal([&](QDialog& d) {
    auto& w = static_cast<Continue_Beam_form&>(d);
    w.resize(ui::twips_to_px(14000), ui::twips_to_px(9000));
    activate(w);
    QApplication::processEvents();
    // 总体信息: three spans.
    t.prompts.on_modal([](QDialog& g) {
      auto& f = static_cast<Global_Beam_information_form&>(g);
      activate(f);
      type_into(f.List_N(), QStringLiteral("3"));
      QTest::keyClick(f.List_N(), Qt::Key_Return);  // a valid count confirms
    });
    click(w.item(0, 0));
    EXPECT_EQ(w.model().Span_N, 3);
    // 固端支座 at joint 1.
    click(w.Img_Jiont(2));
    click_joint(w, 1);
    // 支座宽度 400 at joint 2.
    t.prompts.answer_input(QStringLiteral("400"));
    click(w.item(0, 3));
    click_joint(w, 2);
    // 修改跨度: span 3 becomes a convex arch of 8 m with a 2 m rise.
    t.prompts.on_modal([](QDialog& s) {
      auto& f = static_cast<Beam_Lxy&>(s);
      activate(f);
      f.Beam_Code()->setCurrentIndex(1);
      type_into(f.box("Beam_h"), QStringLiteral("2"));
      f.Cmd_Return()->click();
    });
    click(w.item(0, 2));
    click_span(w, 3);
    EXPECT_EQ(w.model().span(3).Arc_f, 2.0f);
    // 添加荷载: a uniform dead load of 20 kN/m on spans 1 and 2, a live
    // force of 50 kN at mid-span 2.
    click(w.item(0, 4));
    t.prompts.on_modal([](QDialog& p) {
      auto& f = static_cast<Load_form&>(p);
      activate(f);
      click(f.Option1());  // global coordinates
      f.VScroll1()->setValue(2);
      type_into(f.box(LoadBox::P1), QStringLiteral("20"));
      f.Command1()->click();
    });
    click(w.item(1, 0));
    click_span(w, 1);
    click_span(w, 2);
    t.prompts.on_modal([](QDialog& p) {
      auto& f = static_cast<Load_form&>(p);
      activate(f);
      f.VScroll1()->setValue(1);
      type_into(f.box(LoadBox::a), QStringLiteral("0.5"));
      type_into(f.box(LoadBox::P1), QStringLiteral("50"));
      type_into(f.box(LoadBox::P2), QStringLiteral("0"));
      f.Command1()->click();
    });
    click(w.item(1, 1));
    click_span(w, 2);
    // 恒载编辑 on span 1: the load becomes 25 kN/m.
    t.prompts.on_modal([](QDialog& l) {
      auto& f = static_cast<Load_form&>(l);
      activate(f);
      f.List_Load()->setCurrentRow(0);
      type_into(f.box(LoadBox::P1), QStringLiteral("25"));
      f.Cmd_Change()->click();
      f.Command1()->click();
    });
    click(w.item(1, 6));
    click_span(w, 1);
    EXPECT_EQ(w.model().Dead_Load[0].load[0].P1, 25.0f);
    click(w.item(1, 5));
    // 结构计算, 结果显示, back.
    click(w.item(0, 5));
    EXPECT_TRUE(w.mnu_save_result()->isEnabled());
    click(w.item(0, 6));
    EXPECT_TRUE(w.panel(2)->isVisible());
    click(w.item(2, 10));
    // Both files, then 结束.
    t.prompts.choose_file(QString::fromStdString(data));
    w.mnu_save_shuju()->trigger();
    t.prompts.choose_file(QString::fromStdString(result1));
    w.mnu_save_result()->trigger();
    click(w.item(0, 10));
  });
  main.menu_action(QStringLiteral("mnu_con_beam"))->trigger();
  EXPECT_EQ(t.prompts.pending(), 0u);

  const std::vector<std::string> expected = {
      "\"      连续梁数据文件\"",
      "\"连续梁整体信息\"",
      "\"3\",\"C30\",\"310\",\"210\",\"150\",\"25\"",
      "\"1.20\",\"1.40\",\"0.80\",\"1.10\",\"0.2\"",
      "1,0,\"非人防设计\"",
      "300,700,8,0,0,0",
      "300,700,8,0,0,0",
      "300,700,8,0,2,0",
      "0,2,0",
      "400,1,0",
      "0,1,0",
      "0,1,0",
      "\"      第 1梁荷载\"",
      "1,0",
      "\"恒载： \"",
      "1,2,0,0,0,25,0",
      "\"活载： \"",
      "\"\"",
      "\"      第 2梁荷载\"",
      "1,1",
      "\"恒载： \"",
      "1,2,0,0,0,20,0",
      "\"活载： \"",
      "1,1,0,0.5,0,50,0",
      "\"\"",
      "\"      第 3梁荷载\"",
      "0,0",
      "\"恒载： \"",
      "\"活载： \"",
      "\"\"",
  };
  EXPECT_EQ(gbk_to_utf8(test::read_bytes(data)), crlf(expected));

  // The calculation without a window, from the data file.
  auto model = read_data_file_bytes(test::read_bytes(data), ContinuousBeamModel{});
  ASSERT_TRUE(model);
  BeamResults results;
  ASSERT_EQ(calculate_continuous_beam(*model, results).Kcon, 0);
  EXPECT_EQ(gbk_to_utf8(test::read_bytes(result1)), result_file_text(*model, results));

  // A second visit from the launcher opens the file and writes the same.
  t.prompts.on_modal([&](QDialog& d) {
    auto& w = static_cast<Continue_Beam_form&>(d);
    w.resize(ui::twips_to_px(14000), ui::twips_to_px(9000));
    QApplication::processEvents();
    t.prompts.choose_file(QString::fromStdString(data));
    w.mnu_open_shuju()->trigger();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("连续梁设计  (工程名称:road)"));
    click(w.item(0, 5));
    t.prompts.choose_file(QString::fromStdString(result2));
    w.mnu_save_result()->trigger();
    click(w.item(0, 10));
  });
  main.List1()->setCurrentRow(5);
  main.Command1_Click();
  EXPECT_EQ(test::read_bytes(result2), test::read_bytes(result1));
  EXPECT_TRUE(t.prompts.records_of(ScriptedPrompts::Kind::Message).empty());
}

}  // namespace
}  // namespace kov::continuous_beam
