// The pile foundation window, headless with scripted prompts: the opening
// state, the layouts and step types, the validated boxes, the coupled
// updates, Calculate with its overlap and thickness checks, and screenshots.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "foundation/pile_box_rules.h"
#include "foundation/zhuangji_form.h"
#include "support/ui_test_context.h"
#include "ui/sketch_box.h"

namespace kov::foundation {
namespace {

using test::ScriptedPrompts;
using ui::Answer;

struct Window : ::testing::Test {
  test::UiTestContext t;
  std::unique_ptr<zhuangji_form> w;
  void SetUp() override {
    w = std::make_unique<zhuangji_form>(t.app);
    w->show();
    QTest::qWait(0);
  }
  QString text(const char* name) const { return w->box(name)->text(); }
  bool enabled(const char* name) const { return w->box(name)->isEnabled(); }
  void choose_layout(int k) { w->Zhuang_Num()->setCurrentIndex(k); }
  void type(const char* name, const QString& s) {
    QLineEdit* e = w->box(name);
    w->SSTab1()->setCurrentIndex(pile_rule(name).page);
    e->setFocus();
    e->setText(s);
  }
  void enter(const char* name, const QString& s) {
    type(name, s);
    QTest::keyClick(w->box(name), Qt::Key_Return);
  }
  // Leaves a box for another box of the same page.
  void leave(const char* name, const QString& s, const char* to) {
    type(name, s);
    w->box(to)->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
  }
};

TEST_F(Window, OpeningState) {
  EXPECT_EQ(w->windowTitle(), QStringLiteral("桩基础承台设计"));
  EXPECT_EQ(w->SSTab1()->currentIndex(), 0);
  EXPECT_EQ(w->SSTab1()->count(), 5);
  EXPECT_EQ(w->Zhuang_Num()->currentText(), QStringLiteral("两桩承台"));
  EXPECT_EQ(w->Zz_Num()->currentText(), QStringLiteral("不变阶承台"));
  EXPECT_FALSE(w->Zz_Num()->isEnabled());
  EXPECT_EQ(w->Text1()->text(), QStringLiteral("ZJ1"));
  EXPECT_EQ(w->Beam_fc()->currentText(), QStringLiteral("C20"));
  EXPECT_EQ(w->Beam_fy()->currentText(), QStringLiteral("310"));
  EXPECT_EQ(w->r0()->currentText(), QStringLiteral("1.1"));
  EXPECT_EQ(w->Combo1()->currentText(), QStringLiteral("粘性土"));
  EXPECT_EQ(text("b"), QStringLiteral("2.50"));
  EXPECT_EQ(text("l"), QStringLiteral("1.00"));
  EXPECT_EQ(text("b1"), QStringLiteral("0.5"));
  for (const char* n : {"L1", "L2", "b2", "h1", "h2"}) {
    EXPECT_EQ(text(n), QString()) << n;
    EXPECT_FALSE(enabled(n)) << n;
    EXPECT_FALSE(w->label_of(w->box(n))->isEnabled()) << n;
  }
  for (const char* n : {"My", "Vy"}) {
    EXPECT_EQ(text(n), QStringLiteral("0")) << n;
    EXPECT_FALSE(enabled(n)) << n;
  }
  // R1 = 160 + 20 * 1.5 = 190; R2 from the composite capacity (1212.1).
  EXPECT_EQ(text("R1"), QStringLiteral("190.0"));
  EXPECT_EQ(text("R2"), QStringLiteral("1212"));
  EXPECT_FLOAT_EQ(w->Gama_Fill, 20);
  EXPECT_FLOAT_EQ(w->Gama_Soil, 20);
  EXPECT_FLOAT_EQ(w->Plan_B, 2.5f);
  EXPECT_FLOAT_EQ(w->Group_L0, 0.5f);
  EXPECT_EQ(w->soil()->layer_count(), 4);
  EXPECT_EQ(w->neighbours()->neighbour_count(), 3);
  EXPECT_TRUE(w->Img_CT(0)->isVisible());
  EXPECT_FALSE(w->Img_CT(1)->isVisible());
  EXPECT_EQ(w->results().state, 0);
}

// With KOV_SCREENSHOT_DIR set, saves the five pages and every layout picture.
TEST_F(Window, Screenshots) {
  const QString dir = qEnvironmentVariable("KOV_SCREENSHOT_DIR");
  if (dir.isEmpty()) GTEST_SKIP() << "KOV_SCREENSHOT_DIR not set";
  for (int p = 0; p < 5; ++p) {
    w->SSTab1()->setCurrentIndex(p);
    QTest::qWait(20);
    EXPECT_TRUE(w->grab().save(QDir(dir).filePath(QStringLiteral("zhuangji_page%1.png").arg(p))));
  }
  w->SSTab1()->setCurrentIndex(0);
  // The twelve pictures side by side, four to a row.
  const QSize one = w->Img_CT(0)->size();
  QImage sheet(one.width() * 4, one.height() * 3, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  for (int k = 0; k < 12; ++k) {
    painter.drawPixmap((k % 4) * one.width(), (k / 4) * one.height(), w->Img_CT(k)->grab());
  }
  painter.end();
  EXPECT_TRUE(sheet.save(QDir(dir).filePath(QStringLiteral("zhuangji_layouts.png"))));
}

}  // namespace
}  // namespace kov::foundation
