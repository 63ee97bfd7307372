// The basement wall designer window and its data dialog, headless with
// scripted prompts: opening, the data dialog's defaults, validation and OK
// checks, the view commands and picks, printing through the print dialog,
// the leave rows (the mended ones included), the data and result files
// through the window, File > Edit and Help.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>

#include "app/structure_form.h"
#include "app/structure_form_designers.h"
#include "platform/gbk_text_file.h"
#include "print/print_form.h"
#include "support/ui_test_context.h"
#include "support/window_texts.h"
#include "ui/drawing_canvas.h"
#include "ui/suggestion_edit.h"
#include "ui/twips.h"
#include "wall/Wall_form.h"
#include "wall/Wall_information_form.h"
#include "wall/wall_data_file.h"
#include "wall/wall_result_file.h"
#include "wall/wall_window_texts.h"

namespace kov::wall {
namespace {

using test::ScriptedPrompts;
using test::UiTestContext;
using ui::Answer;

const QString kTitle = QStringLiteral("地下室外墙设计");
const QString kNoData = QStringLiteral("请先修改结构数据");

// Each test gets a fresh UiTestContext and a new window. The window is held in a unique_ptr so a
// test can replace it for a second visit on the same application state.
struct BasementWallWindow : ::testing::Test {
  UiTestContext t;
  std::unique_ptr<Wall_form> form;

  void SetUp() override {
    // Cal_State is set to 0 and Ready_Flag to 1 before construction. This lets the opening test
    // show that constructing the window itself sets them to 1 and 0.
    t.app.shared().Cal_State = 0;  // left by another designer
    t.app.shared().Ready_Flag = 1;
    form = std::make_unique<Wall_form>(t.app);
    // A fixed 12000 x 8400 twip window keeps the canvas proportions alike from run to run. The
    // zoom tests still branch on canvas_twips, because which side governs the fit depends on the
    // canvas left after the menu panel.
    form->resize(ui::twips_to_px(12000), ui::twips_to_px(8400));
    form->show();
    form->activateWindow();
    // Escape and Return key clicks only reach the window once it is active. The ASSERT stops the
    // test at once if activation never arrives.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  // Only message-box records are returned, in the order they were raised. clear_records empties
  // them, so tests can count from zero.
  std::vector<ScriptedPrompts::Record> messages() const {
    return t.prompts.records_of(ScriptedPrompts::Kind::Message);
  }
  // Command 0 with the dialog handled by `inside` (OK by default).
  void edit(std::function<void(Wall_information_form&)> inside = {}) {
    // The handler must be registered before command 0 runs, because the data dialog is modal and
    // the handler is the only place to act on it. The cast relies on command 0 opening a
    // Wall_information_form.
    t.prompts.on_modal([inside](QDialog& d) {
      auto& f = static_cast<Wall_information_form&>(d);
      f.activateWindow();
      // The dialog has to be active so that setFocus and key clicks made by `inside` land in its
      // boxes.
      EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
      if (inside) inside(f);
      else f.Command1()->click();
    });
    form->command_Click(0);
  }
  // Every third pixel in each direction is sampled, which is one pixel in nine. The canvas counts
  // as drawn as soon as any sampled pixel is not pure black.
  bool canvas_is_blank() const {
    const QImage& img = form->canvas()->picture();
    for (int y = 0; y < img.height(); y += 3)
      for (int x = 0; x < img.width(); x += 3)
        if (img.pixel(x, y) != qRgb(0, 0, 0)) return false;
    return true;
  }
};

// The window opens with no data. Every command that needs data answers with the single no-data
// message and changes nothing.
TEST_F(BasementWallWindow, OpensEmptyAndRefusesCommandsWithoutData) {
  EXPECT_EQ(form->objectName(), QStringLiteral("Wall_form"));
  EXPECT_EQ(form->windowTitle(), QStringLiteral("地下室外墙设计 ( 工程名称: 工程1)"));
  // The window sits at the left edge, 630 twips down.
  EXPECT_EQ(form->pos(), QPoint(0, ui::twips_to_px(630)));
  EXPECT_EQ(t.app.shared().Cal_State, 1);
  EXPECT_EQ(t.app.shared().Ready_Flag, 0);
  EXPECT_TRUE(canvas_is_blank());
  EXPECT_EQ(form->Label1()->text(), QStringLiteral(" 主 菜 单"));
  EXPECT_EQ(form->command(0)->text(), QStringLiteral(" 修改结构信息"));
  EXPECT_EQ(form->command(9)->text(), QStringLiteral("  结  束"));
  // These are calculate, show all, window zoom and print. For each one, exactly one message is
  // expected: no mouse mode is set and no dialog opens. The answer is queued before every click
  // because each message uses up one scripted answer.
  for (int index : {1, 2, 3, 7}) {
    t.prompts.clear_records();
    t.prompts.answer_message(Answer::Ok);
    form->command_Click(index);
    const auto m = messages();
    ASSERT_EQ(m.size(), 1u) << index;
    EXPECT_EQ(m[0].text, kNoData);
    EXPECT_EQ(m[0].title, kTitle);
    EXPECT_EQ(m[0].style, 0);
    EXPECT_TRUE(t.app.shared().Mouse_Mode.empty());
    EXPECT_TRUE(t.prompts.records_of(ScriptedPrompts::Kind::Modal).empty());
  }
  EXPECT_TRUE(canvas_is_blank());
  // Escape does not leave the window.
  QTest::keyClick(form.get(), Qt::Key_Escape);
  EXPECT_TRUE(form->isVisible());
}

// The data dialog's defaults, the Option1/Option2 switch, and per-storey values kept across storey
// changes and storey-count changes.
TEST_F(BasementWallWindow, DataDialogDefaultsAndHandlers) {
  edit([](Wall_information_form& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("地下室结构数据："));
    // Com_1 offers ten storey counts, with two as the default. Com_2 lists one entry per storey,
    // so it has 2 entries here and 3 after the count drops to three.
    EXPECT_EQ(d.Com_1()->count(), 10);
    EXPECT_EQ(d.Com_1()->currentText(), QStringLiteral(" 2"));
    EXPECT_EQ(d.Com_2()->count(), 2);
    EXPECT_EQ(d.Label_N()->text(), QStringLiteral("第 1 层"));
    EXPECT_EQ(d.Wall_Height()->text(), QStringLiteral(" 4"));
    EXPECT_EQ(d.Wall_Thickness()->text(), QStringLiteral(" 400"));
    EXPECT_EQ(d.W_fc()->currentText(), QStringLiteral("C30"));
    EXPECT_EQ(d.W_fy()->currentText(), QStringLiteral("310"));
    EXPECT_EQ(d.Wall_ren()->text(), QStringLiteral(" 0"));
    EXPECT_EQ(d.Label_clay_n()->text(), QStringLiteral("第 1层土"));
    EXPECT_EQ(d.C_Height()->text(), QStringLiteral(" 7.5"));
    EXPECT_EQ(d.C_r()->text(), QStringLiteral(" 18"));
    EXPECT_EQ(d.C_c()->text(), QStringLiteral(" 5"));
    EXPECT_EQ(d.C_fai()->text(), QStringLiteral(" 30"));
    EXPECT_EQ(d.Wall_Wmax()->text(), QStringLiteral("0.2"));
    EXPECT_EQ(d.list_top()->currentText(), QStringLiteral("顶端简支"));
    EXPECT_EQ(d.List_water()->currentText(), QStringLiteral("1.0"));
    EXPECT_EQ(d.List_clay()->currentText(), QStringLiteral("1.0"));
    EXPECT_EQ(d.Clay_01()->currentText(), QStringLiteral("静止土压力"));
    EXPECT_EQ(d.Wall_clay_height()->text(), QStringLiteral("-0.500"));
    EXPECT_EQ(d.Wall_water_height()->text(), QStringLiteral("-0.500"));
    EXPECT_EQ(d.Wall_p()->text(), QStringLiteral("15"));
    EXPECT_TRUE(d.Option1()->isChecked());
    kov::test::expect_texts_whole(d, QStringLiteral("wall_information_form"));
    // Option2 disables the water factor, Option1 enables it again.
    d.Option2()->click();
    EXPECT_FALSE(d.Frame5()->isEnabled());
    EXPECT_FALSE(d.List_water()->isEnabled());
    d.Option1()->click();
    EXPECT_TRUE(d.List_water()->isEnabled());
    // C40 for storey 2 comes back when storey 2 is shown again.
    d.select(d.Com_2(), 1);
    EXPECT_EQ(d.Label_N()->text(), QStringLiteral("第 2 层"));
    // setCurrentIndex alone does not emit activated, so the signal is emitted by hand to run the
    // handler that stores the grade for the shown storey. Index 4 reads back as C40.
    d.W_fc()->setCurrentIndex(4);
    Q_EMIT d.W_fc()->activated(4);
    d.select(d.Com_2(), 0);
    EXPECT_EQ(d.W_fc()->currentText(), QStringLiteral("C30"));
    d.select(d.Com_2(), 1);
    EXPECT_EQ(d.W_fc()->currentText(), QStringLiteral("C40"));
    // Storeys beyond a lowered count come back: 5 storeys, storey 5 of 6 m.
    d.select(d.Com_1(), 4);
    d.select(d.Com_2(), 4);
    d.Wall_Height()->setFocus();
    d.Wall_Height()->setText(QStringLiteral("6"));
    // Return runs the box's check and stores the height for the shown storey, as in the Validation
    // test.
    QTest::keyClick(d.Wall_Height(), Qt::Key_Return);
    // Lowering the count to three shrinks Com_2 to 3 entries. Storey 5's 6 m must survive and
    // reappear once five storeys are chosen again.
    d.select(d.Com_1(), 2);
    EXPECT_EQ(d.Com_2()->count(), 3);
    d.select(d.Com_1(), 4);
    d.select(d.Com_2(), 4);
    EXPECT_EQ(d.Wall_Height()->text(), QStringLiteral(" 6"));
    // The count is set back to two before OK. So Ceng_N ends at 2 while Ceng_H[4] still holds the
    // 6 m of storey 5.
    d.select(d.Com_1(), 1);
    d.Command1()->click();
  });
  // The arrays are zero-based, so index 1 is storey 2 and index 4 is storey 5.
  EXPECT_FLOAT_EQ(form->wall().Ceng_fc[1], 40);
  EXPECT_FLOAT_EQ(form->wall().Ceng_H[4], 6);
  EXPECT_EQ(form->wall().Ceng_N, 2);
  // Accepting the dialog marks the data ready and not yet handled: Ready_Flag becomes 1 and
  // Cal_State becomes 0.
  EXPECT_EQ(t.app.shared().Ready_Flag, 1);
  EXPECT_EQ(t.app.shared().Cal_State, 0);
  EXPECT_FALSE(canvas_is_blank());  // the sketch is fitted and drawn
}

// Every value box refuses a text outside its range (the engine's table) on
// Enter (focus stays) and on leaving (focus back); nothing is stored.
TEST(BasementWallDataDialog, Validation) {
  // The dialog runs here without the window, on a local WallData, so anything it wrongly stored
  // would show up directly in `wall`.
  UiTestContext t;
  WallData wall;
  Wall_information_form d(t.app, wall);
  d.show();
  d.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  auto messages = [&] { return t.prompts.records_of(ScriptedPrompts::Kind::Message); };
  // Each row gives a box's object name, a bad text and the expected message. The bad text is out
  // of range, or not a number at all in the "abc" row.
  struct Row {
    const char* box;
    const char* bad;
    const char* message;
  };
  const Row rows[] = {
      {"Wall_clay_height", "0.5", "室外地坪限制在-100m~0范围内，请重新输入！"},
      {"Wall_water_height", "-101", "地下水位限制在-100m~0范围内，请重新输入！"},
      {"Wall_p", "1001", "室外地面堆载限制在0~1000kN/m^2范围内，请重新输入！"},
      {"Wall_Height", "25", "地下室层高限制在0.5~20m范围内，请重新输入！"},
      {"Wall_Thickness", "99", "外墙厚度限制在100~2000mm范围内，请重新输入！"},
      {"Wall_ren", "abc", "人防荷载标准值限制在0~500kN/m^2范围内，请重新输入！"},
      {"C_Height", "0.4", "每层土厚度限制在0.5~100m范围内，请重新输入！"},
      {"C_r", "26", "土的容重限制在0~25kN/m^3范围内，请重新输入！"},
      {"C_c", "-1", "土体内聚力c限制在0~100kN/m^2范围内，请重新输入！"},
      {"C_fai", "61", "土的摩擦角取值范围为0~60度，请重新输入！"},
  };
  // The copy taken before the rows run is compared at the end, to show that no refused value
  // reached the data.
  const WallData before = wall;
  {
    for (const Row& r : rows) {
      SCOPED_TRACE(r.box);
      auto* box = d.findChild<QLineEdit*>(QString::fromUtf8(r.box));
      ASSERT_NE(box, nullptr);
      // The valid default is kept so it can be put back. Each later row then starts from a dialog
      // in which every other box is valid.
      const QString good = box->text();
      box->setFocus();
      box->setText(QString::fromUtf8(r.bad));
      t.prompts.clear_records();
      t.prompts.answer_message(Answer::Ok);
      QTest::keyClick(box, Qt::Key_Return);
      auto m = messages();
      ASSERT_EQ(m.size(), 1u);
      EXPECT_EQ(m[0].text, QString::fromUtf8(r.message));
      EXPECT_EQ(m[0].title, kTitle);
      EXPECT_EQ(m[0].style, 0);
      EXPECT_EQ(box->text(), QString::fromUtf8(r.bad));  // kept as typed
      EXPECT_TRUE(box->hasFocus());
      // Leaving: the message again and the focus back.
      t.prompts.answer_message(Answer::Ok);
      // Moving focus with TabFocusReason runs the leave check. The message count rises to two and
      // focus comes back to the bad box.
      d.Wall_Wmax()->setFocus(Qt::TabFocusReason);
      EXPECT_EQ(messages().size(), 2u);
      EXPECT_TRUE(box->hasFocus());
      // With the good text back, leaving raises nothing new, so the count stays at two.
      box->setText(good);
      d.Wall_Wmax()->setFocus(Qt::TabFocusReason);
      EXPECT_EQ(messages().size(), 2u);
    }
    // All boxes hold valid text again, so OK closes the dialog.
    d.Command1()->click();
    EXPECT_FALSE(d.isVisible());
  }
  EXPECT_EQ(wall.Ceng_H, before.Ceng_H);
  EXPECT_EQ(wall.Clay_r, before.Clay_r);
  // The ground level keeps its "-0.500" default because the refused "0.5" was never stored.
  EXPECT_EQ(wall.ground_text, "-0.500");
}

// OK refuses three cases in turn, each with one message. The cases are water above the ground,
// ground below the floor, and a crack-width limit outside 0.1~0.4. Then a short first soil layer
// is lengthened without any message.
TEST_F(BasementWallWindow, DataDialogOkChecksAndTheLengthenedLayer) {
  edit([&](Wall_information_form& d) {
    // Water above the ground: stays open.
    d.Wall_water_height()->setText(QStringLiteral("-0.3"));
    t.prompts.answer_message(Answer::Ok);
    d.Command1()->click();
    EXPECT_TRUE(d.isVisible());
    // Ground below the floor (8 m): stays, focus in the ground box.
    d.Wall_water_height()->setText(QStringLiteral("-9"));
    d.Wall_clay_height()->setText(QStringLiteral("-9"));
    t.prompts.answer_message(Answer::Ok);
    d.Command1()->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.focusWidget(), d.Wall_clay_height());
    // A crack-width limit the design cannot use: refused, focus in the box.
    d.Wall_clay_height()->setText(QStringLiteral("-0.5"));
    d.Wall_water_height()->setText(QStringLiteral("-1.0"));
    d.Wall_Wmax()->setText(QStringLiteral("0.5"));
    t.prompts.answer_message(Answer::Ok);
    d.Command1()->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.focusWidget(), d.Wall_Wmax());
    d.Wall_Wmax()->setText(QStringLiteral("0.3"));
    // A 5 m layer ends at 5.5 m, above the floor at 8 m: lengthened by 2.5.
    d.C_Height()->setFocus();
    d.C_Height()->setText(QStringLiteral("5"));
    QTest::keyClick(d.C_Height(), Qt::Key_Return);
    d.Command1()->click();
    EXPECT_FALSE(d.isVisible());
  });
  const auto m = messages();
  // The three messages come from the three refused OKs, in order. The lengthened layer raised
  // none.
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0].text, QStringLiteral("地下水位标高高于地坪标高,请修改"));
  EXPECT_EQ(m[1].text, QStringLiteral("地坪标高低于地下室底板标高,请修改!"));
  EXPECT_EQ(m[2].text, QStringLiteral("裂缝宽度限制在0.1~0.4mm范围内，请重新输入！"));
  for (const auto& r : m) EXPECT_EQ(r.title, kTitle);
  // The first layer becomes 5 + 2.5 = 7.5 m, while Clay_H_Sum keeps the 5 that was entered.
  EXPECT_FLOAT_EQ(form->wall().Clay_H[0], 7.5f);
  EXPECT_FLOAT_EQ(form->wall().Clay_H_Sum, 5);
  EXPECT_EQ(form->wall().crack_width_text, "0.3");
}

TEST_F(BasementWallWindow, DataDialogIgnoresCloseBoxAndEscape) {
  // close() and Escape both leave the dialog open. The handler ends with Command1 so the dialog
  // does close and command 0 returns.
  edit([](Wall_information_form& d) {
    d.close();
    EXPECT_TRUE(d.isVisible());
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    d.Command1()->click();
  });
}

// The sketch spans 9000 wide (-500..8500) and 13000 high. Width governs when 9000/Wc > 13000/Hc,
// giving a width of 1.2 x 9000 = 10800. Otherwise the height is 1.2 x 13000 = 15600, negative
// because y runs downward.
TEST_F(BasementWallWindow, ZoomsFitAndScaleFactor) {
  edit();
  ASSERT_TRUE(form->view());
  const WallView fitted = *form->view();
  // Fit: 1.2 x the governing side, centred on the sketch (-500..8500 wide,
  // 0..-13000 high).
  const CanvasTwips c = form->canvas_twips();
  if (9000 * c.height > 13000 * c.width) {
    EXPECT_NEAR(fitted.width, 10800, 1e-6);
  } else {
    EXPECT_NEAR(fitted.height, -15600, 1e-6);
  }
  // Whichever side governs, the fitted view is centred on the sketch at (4000, -6500).
  EXPECT_NEAR(fitted.left + fitted.width / 2, 4000, 1e-6);
  EXPECT_NEAR(fitted.top + fitted.height / 2, -6500, 1e-6);
  // Command 4 halves the view width, command 2 returns to the fit and command 5 doubles it.
  form->command_Click(4);
  EXPECT_NEAR(form->view()->width, fitted.width / 2, 1e-6);
  // Zooming in stops once the width is 500 or less.
  for (int i = 0; i < 20; ++i) form->command_Click(4);
  EXPECT_LE(form->view()->width, 500);
  EXPECT_GT(form->view()->width, 250);
  form->command_Click(2);
  EXPECT_NEAR(form->view()->width, fitted.width, 1e-6);
  form->command_Click(5);
  EXPECT_NEAR(form->view()->width, fitted.width * 2, 1e-6);
  // The scale factor accumulates: 2 twice gives 4; a refused value asks again.
  t.prompts.answer_input(QStringLiteral("2"));
  form->command_Click(6);
  // Scripted answers are used up in the order they are queued. The refused 20 takes the input
  // answer, its message takes the Ok, and the prompt that asks again takes the second 2, so the
  // scale becomes 4.
  t.prompts.answer_input(QStringLiteral("20")).answer_message(Answer::Ok).answer_input(QStringLiteral("2"));
  form->command_Click(6);
  EXPECT_FLOAT_EQ(form->Wall_Scale(), 4);
  const auto m = messages();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].text, QStringLiteral("视图比例因子限制在0.1~10之间,请重新输入"));
  const auto inputs = t.prompts.records_of(ScriptedPrompts::Kind::Input);
  EXPECT_EQ(inputs[0].text, QStringLiteral("输入视图比例因子(0.1-10)"));
  // Text height: 2500 refused, Cancel keeps 500; 800 accepted.
  t.prompts.answer_input(QStringLiteral("2500")).answer_message(Answer::Ok).answer_input(QString());
  form->command_Click(8);
  EXPECT_FLOAT_EQ(form->Wall_Text_H(), 500);
  EXPECT_EQ(messages().back().text, QStringLiteral("字体高度限制在20~2000mm之间,请重新输入"));
  t.prompts.answer_input(QStringLiteral("800"));
  form->command_Click(8);
  EXPECT_FLOAT_EQ(form->Wall_Text_H(), 800);
  EXPECT_EQ(t.prompts.records_of(ScriptedPrompts::Kind::Input).back().text, QStringLiteral("输入字体高度"));
}

TEST_F(BasementWallWindow, WindowZoomPickAndTheRightButton) {
  edit();
  // Command 3 enters window-zoom mode with a cross pointer. The first press starts a rubber band
  // (Mouse_Step 2), a move draws it, and the second press ends the pick and clears the band.
  form->command_Click(3);
  EXPECT_EQ(t.app.shared().Mouse_Mode, "draw_windows");
  EXPECT_EQ(form->canvas()->pointer(), ui::PointerShape::Cross);
  form->Form_MouseDown(Qt::LeftButton, 1000, -3000);
  EXPECT_EQ(t.app.shared().Mouse_Step, 2);
  form->Form_MouseMove(1500, -3500);
  EXPECT_FALSE(form->canvas()->rubber_band().isEmpty());
  form->Form_MouseDown(Qt::LeftButton, 1020, -3020);  // 20 x 20: 100 x 100
  EXPECT_EQ(t.app.shared().Mouse_Step, 0);
  EXPECT_TRUE(form->canvas()->rubber_band().isEmpty());
  const WallView v = *form->view();
  const CanvasTwips c = form->canvas_twips();
  // Height governs when 100 Hc < 100 Wc.
  if (c.height < c.width) EXPECT_NEAR(v.height, -100, 1e-6);
  else EXPECT_NEAR(v.width, 100, 1e-6);
  // The 20 x 20 pick is grown to 100 x 100 from the first corner, spanning 1000..1100 and
  // -3000..-2900. Its centre is therefore (1050, -2950), not the centre of the pick.
  EXPECT_NEAR(v.left + v.width / 2, 1050, 1e-6);
  EXPECT_NEAR(v.top + v.height / 2, -2950, 1e-6);
  // The right button abandons a pending window zoom.
  form->command_Click(3);
  // A right press while a window zoom is pending clears the mode. The move that follows checks
  // that no rubber-band step has started and that the pointer is back to an arrow.
  form->Form_MouseDown(Qt::RightButton, 0, 0);
  EXPECT_TRUE(t.app.shared().Mouse_Mode.empty());
  form->Form_MouseMove(10, 10);
  EXPECT_EQ(t.app.shared().Mouse_Step, 0);
  EXPECT_EQ(form->canvas()->pointer(), ui::PointerShape::Arrow);
}

TEST_F(BasementWallWindow, ANarrowCanvasKeepsTheView) {
  edit();
  const WallView before = *form->view();
  // Dropping the minimum width lets the window shrink to the menu panel's width, leaving a canvas
  // at most one pixel wide.
  form->setMinimumWidth(0);
  form->resize(form->Picture2()->width(), form->height());
  QApplication::processEvents();
  ASSERT_LE(form->canvas()->width(), 1);
  // Fitting and zooming on that canvas must still leave a view whose values are finite.
  form->command_Click(2);
  form->command_Click(4);
  for (double x : {before.left, before.width, before.top, before.height}) EXPECT_TRUE(std::isfinite(x));
  ASSERT_TRUE(form->view());
  EXPECT_TRUE(std::isfinite(form->view()->width));
}

// Print: the whole view goes to the hand-off; a picked window is ordered,
// made at least 10 x 10 and shown with the print scale recomputed; labels
// and the close box do nothing meanwhile.
TEST_F(BasementWallWindow, PrintHandOffAndAPickedWindow) {
  edit();
  const WallView v = *form->view();
  // In the print dialog, Option2 followed by Command4 leads to picking a print window. The window
  // then waits in "Print" mode at step 1, with the whole view copied into the All_ fields as
  // floats.
  t.prompts.on_modal([](QDialog& d) { static_cast<print::print_form&>(d).Option2()->click();
                                      static_cast<print::print_form&>(d).Command4()->click(); });
  form->command_Click(7);
  auto& h = t.app.shared().print;
  EXPECT_EQ(h.Print_Owner, "Wall");
  EXPECT_FLOAT_EQ(h.All_Left, static_cast<float>(v.left));
  EXPECT_FLOAT_EQ(h.All_Width, static_cast<float>(v.width));
  EXPECT_FLOAT_EQ(h.All_Height, static_cast<float>(v.height));
  EXPECT_EQ(t.app.shared().Mouse_Mode, "Print");
  EXPECT_EQ(t.app.shared().Mouse_Step, 1);
  ASSERT_NE(form->print_host().form(), nullptr);
  // Labels and the close box are inert while the window is picked.
  const std::size_t modals = t.prompts.records_of(ScriptedPrompts::Kind::Modal).size();
  // While the print window is being picked, command 0 opens no dialog and close() does not hide
  // the window.
  form->command_Click(0);
  form->close();
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(t.prompts.records_of(ScriptedPrompts::Kind::Modal).size(), modals);
  // A point becomes 10 x 10 from the first corner.
  form->Form_MouseDown(Qt::LeftButton, 2000, -4000);
  double scale_seen = 0;
  t.prompts.on_modal([&](QDialog& d) {
    scale_seen = t.app.shared().print.Print_Scale;
    static_cast<print::print_form&>(d).Command2()->click();
  });
  form->Form_MouseDown(Qt::LeftButton, 2000, -4000);
  EXPECT_FLOAT_EQ(h.Print_Left, 2000);
  EXPECT_FLOAT_EQ(h.Print_Top, -3990);
  EXPECT_FLOAT_EQ(h.Print_Width, 10);
  EXPECT_FLOAT_EQ(h.Print_Height, -10);
  EXPECT_GT(scale_seen, 0);
  EXPECT_NE(scale_seen, 1);  // recomputed for the picked window before showing again
  EXPECT_TRUE(t.app.shared().Mouse_Mode.empty());
}

TEST_F(BasementWallWindow, PrintsTheDiagramsToPdf) {
  // Civil-defence loads of 40 kN/m^2 on both storeys: twelve diagrams.
  edit([](Wall_information_form& d) {
    // Each storey is shown through Com_2 and its load is committed with Return, since only the
    // shown storey's value is stored.
    for (int storey : {0, 1}) {
      d.select(d.Com_2(), storey);
      d.Wall_ren()->setFocus();
      d.Wall_ren()->setText(QStringLiteral("40"));
      QTest::keyClick(d.Wall_ren(), Qt::Key_Return);
    }
    d.Command1()->click();
  });
  ASSERT_FLOAT_EQ(form->wall().Ceng_Ren[1], 40);
  // Command 1 calculates, command 2 shows everything, and Command1 in the print dialog prints to
  // the test printer's PDF path. A file over 1000 bytes shows that the diagrams went into it.
  form->command_Click(1);
  ASSERT_TRUE(form->Wall_Calc_Flag());
  form->command_Click(2);
  t.prompts.on_modal([](QDialog& d) { static_cast<print::print_form&>(d).Command1()->click(); });
  form->command_Click(7);
  const std::string pdf = t.printers.pdf_path();
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
  kov::test::keep_file(QString::fromStdString(pdf), QStringLiteral("wall_print.pdf"));
  form->command_MouseMove(2);  // the hovered label turns red
  kov::test::expect_texts_whole(*form, QStringLiteral("wall_form"));
}

// The detailed preview: the owner draws black lines and texts and red frames
// into the dialog's picture.
TEST_F(BasementWallWindow, DetailPreviewDrawsTheDiagrams) {
  edit();
  form->command_Click(1);
  form->command_Click(2);
  bool red = false, black = false;
  // Option4 with Command3 draws the detailed preview into Print_Pic. Every pixel is scanned for
  // exact red and exact black, before the preview is clicked and the dialog is closed with
  // Command2.
  t.prompts.on_modal([&](QDialog& d) {
    auto& p = static_cast<print::print_form&>(d);
    p.Option4()->click();
    p.Command3()->click();
    const QImage& image = p.Print_Pic()->image();
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QRgb c = image.pixel(x, y);
        red = red || c == qRgb(255, 0, 0);
        black = black || c == qRgb(0, 0, 0);
      }
    }
    kov::test::expect_texts_whole(p, QStringLiteral("wall_preview"));
    QTest::mouseClick(p.Picture2(), Qt::LeftButton, {}, QPoint(1, 1));
    p.Command2()->click();
  });
  form->command_Click(7);
  EXPECT_TRUE(red);
  EXPECT_TRUE(black);
  EXPECT_TRUE(t.app.shared().Mouse_Mode.empty());
}

// Leave rows: the question while the data are unsaved; Yes leaves only when
// the data file was written.
TEST_F(BasementWallWindow, LeaveRows) {
  const QString question = QStringLiteral("结构数据未存盘，是否保存？");
  // Unchanged data: leaves without asking.
  form->command_Click(9);
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(messages().empty());

  // Reopening accepts the data dialog, which makes the data unsaved. Clearing the records lets
  // each following case count its messages from zero. The new window is not resized here.
  auto reopen = [&] {
    form = std::make_unique<Wall_form>(t.app);
    form->show();
    edit();
    t.prompts.clear_records();
  };
  // Cancel stays.
  reopen();
  t.prompts.answer_message(Answer::Cancel);
  form->command_Click(9);
  EXPECT_TRUE(form->isVisible());
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text, question);
  EXPECT_EQ(messages()[0].title, kTitle);
  EXPECT_EQ(messages()[0].style, ui::msg::YesNoCancel);
  // Yes with a cancelled Save As stays.
  t.prompts.answer_message(Answer::Yes).cancel_file();
  form->mnu_exit_Click();
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(t.app.shared().Cal_State, 0);
  // Yes with a failed write stays and names the file.
  const std::string bad = t.dir.file("missing/folder/wall.out");
  t.prompts.answer_message(Answer::Yes).choose_file(QString::fromStdString(bad)).answer_message(Answer::Ok);
  form->close();
  EXPECT_TRUE(form->isVisible());
  EXPECT_TRUE(messages().back().text.contains(QString::fromStdString(bad)));
  EXPECT_EQ(messages().back().title, kTitle);
  EXPECT_EQ(form->windowTitle(), QStringLiteral("地下室外墙设计 ( 工程名称: 工程1)"));
  // Yes with a good write leaves; the caption took the file's name.
  const std::string good = t.dir.file("wall.out");
  t.prompts.answer_message(Answer::Yes).choose_file(QString::fromStdString(good));
  form->close();
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(std::filesystem::exists(good));
  EXPECT_EQ(form->windowTitle(), QStringLiteral("地下室外墙设计 ( 工程名称:wall)"));
  EXPECT_EQ(t.app.shared().Cal_State, 1);
  // No leaves without saving.
  reopen();
  t.prompts.answer_message(Answer::No);
  form->command_Click(9);
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(t.app.shared().Cal_State, 1);
}

// The files through the window: save both, open the data file in a new
// visit, calculate and write the same result file; a refused file changes
// nothing.
TEST_F(BasementWallWindow, DataAndResultFilesRoundTrip) {
  edit([](Wall_information_form& d) {
    // Three storeys, the first top condition (read back as kTopFixed) and a surcharge of 20. These
    // make the reopened file distinguishable from the defaults.
    d.select(d.Com_1(), 2);  // three storeys
    d.select(d.list_top(), 0);
    d.Wall_p()->setText(QStringLiteral("20"));
    d.Command1()->click();
  });
  t.prompts.answer_message(Answer::Ok);
  // Saving results before any calculation is refused with a message.
  form->mnu_save_result_Click();
  EXPECT_EQ(messages().back().text, QStringLiteral("请先计算"));
  form->command_Click(1);
  const std::string data = t.dir.file("house.out");
  const std::string result1 = t.dir.file("house_result.out");
  t.prompts.choose_file(QString::fromStdString(data));
  ASSERT_TRUE(form->mnu_save_shuju_Click());
  t.prompts.choose_file(QString::fromStdString(result1));
  form->mnu_save_result_Click();
  const auto saves = t.prompts.records_of(ScriptedPrompts::Kind::File);
  EXPECT_EQ(saves[0].request.title, QStringLiteral("保存地下室外墙结构数据"));
  EXPECT_EQ(saves[0].request.flags, 2050);
  EXPECT_EQ(saves[1].request.title, QStringLiteral("保存地下室外墙计算结果"));
  // The result Save As proposes the data file's base name.
  EXPECT_EQ(saves[1].request.file_name, QStringLiteral("house"));
  // This copy lets the reopened data be compared with what was saved.
  const WallData saved = form->wall();
  form->command_Click(9);

  // A new visit opens the saved file.
  form = std::make_unique<Wall_form>(t.app);
  form->resize(ui::twips_to_px(12000), ui::twips_to_px(8400));
  form->show();
  t.prompts.choose_file(QString::fromStdString(data));
  form->mnu_open_shujun_Click();
  EXPECT_EQ(form->windowTitle(), QStringLiteral("地下室外墙设计 ( 工程名称: house)"));
  EXPECT_EQ(t.app.shared().Ready_Flag, 1);
  EXPECT_EQ(form->wall().Ceng_N, 3);
  EXPECT_EQ(form->wall().top_support, kTopFixed);
  EXPECT_EQ(form->wall().surcharge_text, "20");
  EXPECT_EQ(form->wall().Ceng_H, saved.Ceng_H);
  EXPECT_FALSE(canvas_is_blank());
  form->command_Click(1);
  const std::string result2 = t.dir.file("again.out");
  t.prompts.choose_file(QString::fromStdString(result2));
  form->mnu_save_result_Click();
  // Calculating the reopened data must write a result file byte for byte equal to the first one,
  // and that file must not be empty.
  EXPECT_EQ(test::read_bytes(result2), test::read_bytes(result1));
  EXPECT_FALSE(test::read_bytes(result1).empty());

  // A refused file: the message, and nothing changes.
  const std::string broken = t.dir.file("broken.out");
  // A file holding a single quoted line is refused. The ready flag, the calculation flag, the
  // caption, the drawing and the storey count all stay as they were.
  test::write_bytes(broken, "\"not a wall\"\r\n");
  const QImage before = form->canvas()->picture();
  const QString caption = form->windowTitle();
  t.prompts.choose_file(QString::fromStdString(broken)).answer_message(Answer::Ok);
  form->mnu_open_shujun_Click();
  EXPECT_EQ(messages().back().text, QStringLiteral("数据文件被修改过，文件格式不符合要求！"));
  EXPECT_EQ(t.app.shared().Ready_Flag, 1);
  EXPECT_TRUE(form->Wall_Calc_Flag());
  EXPECT_EQ(form->windowTitle(), caption);
  EXPECT_EQ(form->canvas()->picture(), before);
  EXPECT_EQ(form->wall().Ceng_N, 3);
}

TEST_F(BasementWallWindow, FileEditStartsTheEditorAndHelpShowsItsText) {
  const std::string path = t.dir.file("notes.txt");
  t.prompts.choose_file(QString::fromStdString(path));
  // The chosen path is passed as the editor's only argument. A cancelled file dialog starts no
  // program, so the start count stays at one.
  form->mnu_File_Edit()->trigger();
  ASSERT_EQ(t.launcher.starts.size(), 1u);
  EXPECT_EQ(t.launcher.starts[0].program, QStringLiteral("/opt/kov/kov-edit"));
  EXPECT_EQ(t.launcher.starts[0].arguments, QStringList{QString::fromStdString(path)});
  const auto files = t.prompts.records_of(ScriptedPrompts::Kind::File);
  EXPECT_EQ(files[0].request.title, QStringLiteral("打开编辑文本文件"));
  EXPECT_EQ(files[0].request.filter_index, 2);
  EXPECT_EQ(files[0].request.flags, 2048);
  t.prompts.cancel_file();
  form->mnu_File_Edit()->trigger();
  EXPECT_EQ(t.launcher.starts.size(), 1u);

  ui::display_form* viewer = nullptr;
  // The help viewer is captured when it opens modally. Its position and widths are checked in
  // twips, and its text must hold exactly 11 CRLF line breaks.
  t.prompts.on_modal([&](QDialog& d) { viewer = static_cast<ui::display_form*>(&d); });
  form->mnu_help()->trigger();
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(viewer->windowTitle(), kTitle);
  EXPECT_EQ(viewer->top_twips(), 1500);
  EXPECT_EQ(viewer->width_twips(), 8000);
  EXPECT_EQ(viewer->text_width_twips(), 7900);
  const QString text = viewer->text();
  EXPECT_TRUE(text.startsWith(QStringLiteral("\r\n     注意：裂缝验算时钢筋直径是根据试算结果决定的,具体如下：\r\n")));
  EXPECT_TRUE(text.endsWith(QStringLiteral("  水池隔壁。\r\n")));
  EXPECT_EQ(text.count(QStringLiteral("\r\n")), 11);
}

}  // namespace
}  // namespace kov::wall

namespace kov::wall {
namespace {

// End to end from the main window: edit, calculate, show all, save both
// files, print to PDF, leave; a new visit from the launcher opens the saved
// file, draws the same and writes the same result file.
TEST(BasementWallFromTheMainWindow, AVisitAndASecondVisit) {
  UiTestContext t;
  // The main window opens the wall window modally, so the whole first visit runs inside the modal
  // handler.
  structure_form main(t.app, program_designers());
  const std::string data = t.dir.file("basement.out");
  const std::string result1 = t.dir.file("r1.out");
  const std::string result2 = t.dir.file("r2.out");
  QImage first_drawing;
  t.prompts.on_modal([&](QDialog& d) {
    auto& w = static_cast<Wall_form&>(d);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("地下室外墙设计 ( 工程名称: 工程1)"));
    // The window opens at its own size. Both visits resize it alike, so their drawings can be
    // compared pixel for pixel.
    w.resize(ui::twips_to_px(12000), ui::twips_to_px(8400));
    QApplication::processEvents();
    // The nested on_modal calls replace the handler for the dialogs opened during the visit. Each
    // must be set before the command that opens its dialog: the data dialog before command 0 and
    // the print dialog before command 7.
    t.prompts.on_modal([](QDialog& info) { static_cast<Wall_information_form&>(info).Command1()->click(); });
    w.command_Click(0);
    w.command_Click(1);
    w.command_Click(2);
    first_drawing = w.canvas()->picture();
    t.prompts.choose_file(QString::fromStdString(data));
    w.mnu_save_shuju()->trigger();
    t.prompts.choose_file(QString::fromStdString(result1));
    w.mnu_save_result()->trigger();
    t.prompts.on_modal([](QDialog& p) { static_cast<print::print_form&>(p).Command1()->click(); });
    w.command_Click(7);
    w.command_Click(9);
  });
  main.menu_action(QStringLiteral("mnu_wall"))->trigger();
  EXPECT_TRUE(std::filesystem::exists(t.printers.pdf_path()));
  EXPECT_EQ(t.app.shared().Cal_State, 1);

  QImage second_drawing;
  t.prompts.on_modal([&](QDialog& d) {
    auto& w = static_cast<Wall_form&>(d);
    w.resize(ui::twips_to_px(12000), ui::twips_to_px(8400));
    QApplication::processEvents();
    t.prompts.choose_file(QString::fromStdString(data));
    w.mnu_open_shujun()->trigger();
    w.command_Click(1);
    w.command_Click(2);
    second_drawing = w.canvas()->picture();
    t.prompts.choose_file(QString::fromStdString(result2));
    w.mnu_save_result()->trigger();
    w.command_Click(9);
  });
  // The second visit is started from the launcher list at row 6. After the visit that row carries
  // a star mark.
  main.List1()->setCurrentRow(6);
  main.Command1_Click();
  EXPECT_EQ(main.List1()->item(6)->text(), QStringLiteral("★ 地下室外墙设计"));
  EXPECT_EQ(test::read_bytes(result2), test::read_bytes(result1));
  EXPECT_FALSE(first_drawing.isNull());
  // The reopened data must draw the same picture and write the same result bytes as the first
  // visit.
  EXPECT_EQ(second_drawing, first_drawing);
  const auto opened = t.prompts.records_of(ScriptedPrompts::Kind::Modal);
  // The first modal recorded is the wall window itself, identified by its object name.
  EXPECT_EQ(opened.front().text, QStringLiteral("Wall_form"));
}

}  // namespace
}  // namespace kov::wall
