#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <set>

#include "print/print_form.h"
#include "platform/file_write.h"
#include "print/print_window.h"
#include "support/kept_pictures.h"
#include "support/picture_colours.h"
#include "support/poppler.h"
#include "support/ui_test_context.h"
#include "support/window_texts.h"
#include "test_print_owner.h"
#include "ui/pdf_print_file.h"
#include "ui/print_owners.h"
#include "ui/twips.h"

namespace kov::print {
namespace {

using test::ScriptedPrompts;
using ui::twips_to_px;

void leave(QLineEdit* box) {
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QCoreApplication::sendEvent(box, &out);
}

void type_and_enter(QLineEdit* box, const QString& text) {
  box->setText(text);
  QTest::keyClick(box, Qt::Key_Return);
}

struct PrintDialog : ::testing::Test {
  test::UiTestContext t;
  test::TestPrintOwner owner;
  std::unique_ptr<ui::PrintOwnerRegistration> registration;
  PrintDialogHost host{t.app};

  void SetUp() override {
    // Printable A4: 190 x 277 mm inside margins of 10 mm.
    QPrinter& p = t.printers.printer();
    p.setPageSize(QPageSize(QPageSize::A4));
    p.setPageOrientation(QPageLayout::Portrait);
    p.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
  }

  // The owner fills the hand-off with its whole view and opens the dialog.
  void hand_off(std::string_view name, float left, float top, float width, float height) {
    PrintHandOff& h = t.app.shared().print;
    h.Print_Owner = std::string(name);
    h.All_Left = h.Print_Left = left;
    h.All_Top = h.Print_Top = top;
    h.All_Width = h.Print_Width = width;
    h.All_Height = h.Print_Height = height;
    if (name != kOwnerSpiralStair) t.app.shared().Mouse_Mode = "Print";
    owner.left = left;
    owner.top = top;
    owner.width = width;
    owner.height = height;
    registration = std::make_unique<ui::PrintOwnerRegistration>(t.app.print_owners(), name, owner);
  }
  // A continuous beam whose view is 2000 x 900 drawing units.
  void beam() { hand_off(kOwnerBeam, -100, 500, 2000, -900); }

  // Shows the dialog and runs `inside` while it is open.
  void show(std::function<void(print_form&)> inside) {
    t.prompts.on_modal([inside](QDialog& d) { inside(static_cast<print_form&>(d)); });
    host.show();
  }

  PrintHandOff& hand() { return t.app.shared().print; }
  std::vector<ScriptedPrompts::Record> messages() const {
    return t.prompts.records_of(ScriptedPrompts::Kind::Message);
  }
};

TEST_F(PrintDialog, OpensOnTheWholeViewWithTheAutomaticRatioAndPrintFocused) {
  beam();
  show([this](print_form& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("图形打印"));
    EXPECT_EQ(d.pos(), QPoint(0, 0));
    EXPECT_EQ(d.Print_name()->text(), QStringLiteral("PDF 文件"));
    EXPECT_EQ(d.Text1()->text(), QStringLiteral("190"));
    EXPECT_EQ(d.Text2()->text(), QStringLiteral("277"));
    EXPECT_EQ(d.Text3()->text(), QStringLiteral("0"));
    EXPECT_EQ(d.Text4()->text(), QStringLiteral("0"));
    EXPECT_TRUE(d.Option1()->isChecked());
    EXPECT_FALSE(d.Command4()->isEnabled());
    EXPECT_TRUE(d.Option3()->isChecked());
    EXPECT_TRUE(d.Option5()->isChecked());
    EXPECT_FALSE(d.Text5()->isEnabled());
    EXPECT_FALSE(d.Text6()->isEnabled());
    EXPECT_TRUE(d.Rotate_0()->isChecked());
    EXPECT_EQ(d.focusWidget(), d.Command1());
    EXPECT_FALSE(d.Picture1()->isVisible());
    // 2000 / 190 = 10.53 units per mm across, 900 / 277 = 3.25 down: the
    // width decides.
    EXPECT_EQ(d.Text5()->text(), QStringLiteral(" 190"));
    EXPECT_EQ(d.Text6()->text(), QStringLiteral(" 2000"));
    EXPECT_FLOAT_EQ(static_cast<float>(hand().Print_Scale), 2000.0f / 190.0f);
    kov::test::expect_texts_whole(d, QStringLiteral("print_form"));
    d.Command2()->click();
  });
  EXPECT_TRUE(messages().empty());
}

TEST_F(PrintDialog, NinetyDegreesSwapsThePaperUntilPrinting) {
  beam();
  show([this](print_form& d) {
    d.Rotate_90()->click();
    EXPECT_EQ(d.Text1()->text(), QStringLiteral("277"));
    EXPECT_EQ(d.Text2()->text(), QStringLiteral("190"));
    // 2000 / 277 = 7.22 across beats 900 / 190 = 4.74 down.
    EXPECT_EQ(d.Text5()->text(), QStringLiteral(" 277"));
    EXPECT_FLOAT_EQ(static_cast<float>(hand().Print_Scale), 2000.0f / 277.0f);
    EXPECT_EQ(t.printers.printer().pageLayout().orientation(), QPageLayout::Portrait);
    d.Rotate_0()->click();
    EXPECT_EQ(d.Text1()->text(), QStringLiteral("190"));
    EXPECT_EQ(d.Text2()->text(), QStringLiteral("277"));
    d.Command2()->click();
  });
}

TEST_F(PrintDialog, RatioBoxesRefuseOnEnterWhatLeavingAccepts) {
  beam();
  show([this](print_form& d) {
    d.Option6()->click();
    EXPECT_TRUE(d.Text5()->isEnabled());
    EXPECT_FALSE(d.Text6()->isReadOnly());
    // The numbers last shown stay.
    EXPECT_EQ(d.Text5()->text(), QStringLiteral(" 190"));
    const double before = hand().Print_Scale;

    t.prompts.answer_message(ui::Answer::Ok);
    type_and_enter(d.Text6(), QStringLiteral("0.5"));
    EXPECT_EQ(hand().Print_Scale, before);
    EXPECT_EQ(d.Text6()->text(), QStringLiteral("0.5"));  // nothing is put back

    leave(d.Text6());  // at least 0.1 on leaving: accepted, the ratio follows
    EXPECT_DOUBLE_EQ(hand().Print_Scale, 0.5 / 190);

    type_and_enter(d.Text6(), QStringLiteral("25"));
    EXPECT_DOUBLE_EQ(hand().Print_Scale, 25.0 / 190);

    // A paper value of 0 is refused and never becomes a scale.
    t.prompts.answer_message(ui::Answer::Ok);
    d.Text5()->setText(QStringLiteral("0"));
    leave(d.Text5());
    EXPECT_DOUBLE_EQ(hand().Print_Scale, 25.0 / 190);
    d.Command2()->click();
  });
  const auto m = messages();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].text, QStringLiteral("请输入一个>1的正数"));
  EXPECT_EQ(m[0].title, QStringLiteral("图形打印"));
  EXPECT_EQ(m[0].style, ui::msg::Critical);
  EXPECT_EQ(m[1].text, QStringLiteral("请输入一个>1的正数"));
}

TEST_F(PrintDialog, OffsetUpToAFifthOfThePaperAndTheRatioFollowsEvenARefusedValue) {
  beam();
  show([this](print_form& d) {
    type_and_enter(d.Text3(), QStringLiteral("38"));  // 0.2 x 190
    EXPECT_EQ(d.Text5()->text(), QStringLiteral(" 152"));
    t.prompts.answer_message(ui::Answer::Ok);
    type_and_enter(d.Text3(), QStringLiteral("38.1"));
    EXPECT_EQ(d.Text5()->text(), QStringLiteral(" 152"));  // Enter refused: no new ratio
    t.prompts.answer_message(ui::Answer::Ok);
    leave(d.Text3());
    EXPECT_EQ(d.Text5()->text(), QStringLiteral(" 151"));  // 190 - 38.1 = 151.9
    // Print refuses the offset again and keeps the dialog open.
    t.prompts.answer_message(ui::Answer::Ok);
    d.Command1()->click();
    EXPECT_FALSE(d.unloaded());
    EXPECT_EQ(owner.prints, 0);
    d.Command2()->click();
  });
  const auto m = messages();
  ASSERT_EQ(m.size(), 3u);
  for (const auto& r : m) EXPECT_EQ(r.text, QStringLiteral("右边距限制在0-0.2倍的纸宽，请重新输入！"));
}

TEST_F(PrintDialog, TheSpiralStairPrintsOnlyItsWholeView) {
  hand_off(kOwnerSpiralStair, 0, 7000, 10500, -7000);
  show([](print_form& d) {
    d.Option2()->click();
    EXPECT_TRUE(d.Option1()->isChecked());
    EXPECT_FALSE(d.Option2()->isChecked());
    EXPECT_FALSE(d.Command4()->isEnabled());
    d.Command2()->click();
  });
  EXPECT_TRUE(messages().empty());
}

TEST_F(PrintDialog, WindowPickHidesTheDialogAndItComesBackWithItsSettings) {
  hand_off(kOwnerWall, 0, 3000, 4000, -3000);
  show([](print_form& d) {
    d.Option2()->click();
    EXPECT_TRUE(d.Command4()->isEnabled());
    d.Option4()->click();
    d.Command4()->click();
  });
  ASSERT_NE(host.form(), nullptr);
  EXPECT_TRUE(host.form()->hidden_for_pick());
  EXPECT_EQ(t.app.shared().Mouse_Mode, "Print");

  // The wall stores the picked window and asks for its scale.
  hand().Print_Left = 100;
  hand().Print_Top = 400;
  hand().Print_Width = 500;
  hand().Print_Height = -200;
  host.Get_Print_Scale();
  show([this](print_form& d) {
    EXPECT_TRUE(d.Option2()->isChecked());
    EXPECT_TRUE(d.Command4()->isEnabled());
    EXPECT_TRUE(d.Option4()->isChecked());
    EXPECT_EQ(d.Text6()->text(), QStringLiteral(" 500"));
    EXPECT_FLOAT_EQ(static_cast<float>(hand().Print_Scale), 500.0f / 190.0f);
    // The whole view again.
    d.Option1()->click();
    EXPECT_EQ(hand().Print_Width, 4000);
    EXPECT_EQ(d.Text6()->text(), QStringLiteral(" 4000"));
    d.Command2()->click();
  });
  EXPECT_EQ(host.form(), nullptr);
  EXPECT_EQ(t.app.shared().Mouse_Mode, "");
}

TEST_F(PrintDialog, TheCloseBoxAndEscapeAreRefusedAndCancelClearsTheMouseMode) {
  beam();
  show([](print_form& d) {
    d.Option6()->click();
    d.Text3()->setText(QStringLiteral("5"));
    d.close();
    EXPECT_TRUE(d.isVisible());
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(d.unloaded());
    d.Command2()->click();
    EXPECT_TRUE(d.unloaded());
  });
  EXPECT_EQ(host.form(), nullptr);
  EXPECT_EQ(t.app.shared().Mouse_Mode, "");
  EXPECT_EQ(owner.prints, 0);
  // The next opening loads the dialog afresh.
  show([](print_form& d) {
    EXPECT_TRUE(d.Option5()->isChecked());
    EXPECT_EQ(d.Text3()->text(), QStringLiteral("0"));
    d.Command2()->click();
  });
}

double device_mm(double device_units, const QPrinter& printer) {
  return device_units / printer.resolution() * 25.4;
}

TEST_F(PrintDialog, PrintsTheOwnersDrawingAtTheChosenScaleIntoThePdf) {
  beam();
  owner.square_side = 500;  // 40 mm at 12.5 units per mm
  show([](print_form& d) {
    type_and_enter(d.Text3(), QStringLiteral("10"));
    type_and_enter(d.Text4(), QStringLiteral("20"));
    d.Option6()->click();
    d.Text5()->setText(QStringLiteral("2"));
    d.Text6()->setText(QStringLiteral("25"));
    d.Command1()->click();
  });
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(owner.prints, 1);
  EXPECT_EQ(host.form(), nullptr);
  EXPECT_EQ(t.app.shared().Mouse_Mode, "");
  EXPECT_DOUBLE_EQ(hand().Print_Scale, 12.5);
  // 2000 x 900 units at 12.5 per mm: 160 x 72 mm, its top left corner 10 mm
  // right of and 20 mm below the printable area's.
  const QPrinter& p = t.printers.printer();
  EXPECT_NEAR(device_mm(owner.device_top_left.x(), p), 10, 0.05);
  EXPECT_NEAR(device_mm(owner.device_top_left.y(), p), 20, 0.05);
  EXPECT_NEAR(device_mm(owner.device_bottom_right.x(), p), 170, 0.05);
  EXPECT_NEAR(device_mm(owner.device_bottom_right.y(), p), 92, 0.05);
  // The printable page is 277 mm = 1/6 inch per 240 twips: 15704 twips high.
  EXPECT_NEAR(owner.device_height_twips, 277 / 25.4 * 1440, 2);
  EXPECT_NEAR(owner.scale_height, -277 * 12.5, 1e-6);
  // The surface itself reports the whole A4 page, 297 mm = 16838 twips.
  EXPECT_NEAR(owner.surface_height_twips, 297 / 25.4 * 1440, 1);
  const std::string pdf = t.printers.pdf_path();
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_GT(std::filesystem::file_size(pdf), 500u);
  const QByteArray keep = qgetenv("KOV_SCREENSHOT_DIR");
  if (!keep.isEmpty()) {
    std::filesystem::copy_file(pdf, keep.toStdString() + "/print_form.pdf",
                               std::filesystem::copy_options::overwrite_existing);
  }
}

// Turned to landscape, the surface reports the A4 page's 210 mm height.
TEST_F(PrintDialog, ThePrinterSurfaceReportsTheWholePageInItsOrientation) {
  beam();
  show([](print_form& d) {
    d.Rotate_90()->click();
    d.Command1()->click();
  });
  EXPECT_EQ(owner.prints, 1);
  EXPECT_NEAR(owner.surface_height_twips, 210 / 25.4 * 1440, 1);
}

TEST_F(PrintDialog, ACutWindowOverwritesTheHandOff) {
  beam();
  show([](print_form& d) {
    d.Option6()->click();
    d.Text5()->setText(QStringLiteral("1"));
    d.Text6()->setText(QStringLiteral("5"));  // 400 x 180 mm: cut to 190 x 180
    d.Command1()->click();
  });
  EXPECT_FLOAT_EQ(hand().Print_Width, 950);
  EXPECT_FLOAT_EQ(hand().Print_Height, -900);
}

TEST_F(PrintDialog, APrintThatFailsMidwayIsThrownAwayAndReported) {
  beam();
  owner.fail_print = true;
  t.prompts.answer_message(ui::Answer::Ok);
  show([](print_form& d) { d.Command1()->click(); });
  const auto m = messages();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].text, QStringLiteral("没有安装打印设备，无法打印！"));
  EXPECT_EQ(m[0].title, QStringLiteral("图形打印"));
  EXPECT_EQ(m[0].style, ui::msg::Critical);
  EXPECT_EQ(host.form(), nullptr);
  EXPECT_EQ(t.app.shared().Mouse_Mode, "");
  EXPECT_FALSE(std::filesystem::exists(t.printers.pdf_path()));
}

TEST_F(PrintDialog, WithoutAPrinterItPrintsIntoAPdfFileChosenAtThePrint) {
  t.printers.set_printer_count(0);
  t.printers.printer().setOutputFileName(QString());
  beam();
  const std::string chosen = t.dir.file("drawing");
  t.prompts.cancel_file();
  t.prompts.choose_file(QString::fromStdString(chosen));
  show([](print_form& d) {
    EXPECT_EQ(d.Print_name()->text(), QStringLiteral("PDF 文件"));
    d.Command1()->click();  // the file choice is cancelled: nothing happens
    EXPECT_FALSE(d.unloaded());
    d.Command1()->click();
  });
  EXPECT_EQ(owner.prints, 1);
  EXPECT_TRUE(std::filesystem::exists(chosen + ".pdf"));
  EXPECT_TRUE(t.printers.printer().outputFileName().isEmpty());
  const auto files = t.prompts.records_of(ScriptedPrompts::Kind::File);
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0].request.kind, ui::FileDialogKind::SaveAs);
  EXPECT_TRUE(messages().empty());
}

TEST_F(PrintDialog, PrinterSetUpReadsThePaperAgain) {
  beam();
  t.prompts.answer_printer_setup(false);
  show([this](print_form& d) {
    t.printers.printer().setPageOrientation(QPageLayout::Landscape);
    QTest::mouseClick(d.Print_name(), Qt::LeftButton);
    EXPECT_EQ(d.Text1()->text(), QStringLiteral("277"));
    EXPECT_EQ(d.Text2()->text(), QStringLiteral("190"));
    EXPECT_TRUE(d.Rotate_90()->isChecked());
    d.Command2()->click();
  });
  EXPECT_EQ(t.prompts.records_of(ScriptedPrompts::Kind::Printer).size(), 1u);
  EXPECT_EQ(t.app.CommonDialog1().Flags, ui::CommonDialog::PrintSetup);
}

// ---------------------------------------------------------------------------
// Preview

TEST_F(PrintDialog, OutlinePreviewShowsPaperAndDrawingSizes) {
  hand_off(kOwnerSpiralStair, 0, 7000, 10500, -7000);
  show([this](print_form& d) {
    d.Command3()->click();
    EXPECT_TRUE(d.previewing());
    EXPECT_TRUE(d.Command5()->isVisible());
    EXPECT_EQ(d.Label9()->text(), QStringLiteral("图纸有效大小：190*277mm"));
    EXPECT_EQ(d.Label10()->text(), QStringLiteral("图形实际大小：190*126mm"));
    EXPECT_FALSE(d.Label8()->isVisible());
    // Portrait paper: 6000 twips high, 6000 x 190 / 277 wide, centred.
    EXPECT_EQ(d.Print_Pic()->height(), twips_to_px(6000));
    EXPECT_EQ(d.Print_Pic()->width(), twips_to_px(6000.0 * 190 / 277));
    EXPECT_EQ(owner.previews, 0);  // the outline draws no diagram
    kov::test::expect_texts_whole(d, QStringLiteral("print_preview_outline"));
    QTest::mouseClick(d.Print_Pic(), Qt::LeftButton);
    EXPECT_FALSE(d.previewing());

    // A typed ratio too large for the paper.
    d.Option6()->click();
    d.Text5()->setText(QStringLiteral("1"));
    d.Text6()->setText(QStringLiteral("10"));
    d.Command3()->click();
    EXPECT_TRUE(d.Label8()->isVisible());
    EXPECT_EQ(d.Label10()->text(), QStringLiteral("图形实际大小：1050*700mm"));
    d.Command5()->click();
    EXPECT_FALSE(d.previewing());
    d.Command2()->click();
  });
}

// The drawing's size shows whole, unit included, up to six digits a side
// (a drawing of 9999 x 9999 units at 100 mm to a unit is 999900 mm square):
// the label breaks it onto a second line inside its own rectangle.
TEST_F(PrintDialog, OutlinePreviewShowsTheDrawingSizeWholeUpToSixDigits) {
  hand_off(kOwnerBeam, 0, 9999, 9999, -9999);
  struct Case {
    const char* paper;
    const char* units;
    const char* text;
  };
  const Case cases[] = {
      {"1", "1", "图形实际大小：9999*9999mm"},
      {"100", "1", "图形实际大小：999900*999900mm"},
      {"10", "1", "图形实际大小：99990*99990mm"},
  };
  show([&](print_form& d) {
    d.Option6()->click();
    for (const Case& c : cases) {
      SCOPED_TRACE(c.text);
      d.Text5()->setText(QString::fromLatin1(c.paper));
      d.Text6()->setText(QString::fromLatin1(c.units));
      d.Command3()->click();
      QLabel* label = d.Label10();
      EXPECT_EQ(label->text(), QString::fromUtf8(c.text));
      // Where the label puts its text: inside its rectangle, wholly.
      const QRect room = label->contentsRect();
      const QRect ink = label->fontMetrics().boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, label->text());
      EXPECT_TRUE(room.contains(ink)) << "text " << ink.width() << " x " << ink.height() << " at " << ink.x() << ","
                                      << ink.y() << " in " << room.width() << " x " << room.height();
      // Within the panel, the first line where the one-line label stood.
      EXPECT_LE(label->geometry().right(), d.Picture1()->width());
      EXPECT_EQ(label->pos(), QPoint(twips_to_px(6200), twips_to_px(1400)));
      kov::test::expect_texts_whole(d, QStringLiteral("print_preview_outline_%1").arg(label->text().size()));
      d.Command5()->click();
    }
    d.Command2()->click();
  });
}

// The outline's colours on the white paper: the drawing's extent, 7 mm
// inside it, in blue; the paper frame, 5 mm inside the paper, in red.
TEST_F(PrintDialog, OutlinePreviewDrawsTheExtentBlueAndThePaperFrameRed) {
  hand_off(kOwnerSpiralStair, 0, 7000, 10500, -7000);
  show([](print_form& d) {
    d.Command3()->click();
    const QImage& image = d.Print_Pic()->image();
    // Paper 190 x 277 mm over the picture; the drawing 190 x 126.7 mm at
    // the fitting ratio.
    const auto mm = [&](double x, double y) {
      return QPointF(x * image.width() / 190.0, y * image.height() / 277.0);
    };
    const double units_per_mm = 10500.0 / 190;  // the width governs the ratio
    const double bottom = 7000 / units_per_mm - 7;
    const QColor blue(0, 0, 255), red(255, 0, 0);
    test::expect_features(image,
                          {
                              {"extent, top edge", test::spanning(mm(40, 7), mm(150, 7), 1), blue, 20},
                              {"extent, right edge", test::spanning(mm(183, 30), mm(183, 100), 1), blue, 20},
                              {"extent, bottom edge", test::spanning(mm(40, bottom), mm(150, bottom), 1), blue, 20},
                              {"paper frame, left edge", test::spanning(mm(5, 150), mm(5, 250), 1), red, 20},
                              {"paper frame, bottom edge", test::spanning(mm(40, 272), mm(150, 272), 1), red, 20},
                          },
                          Qt::white);
    test::keep_image(image, QStringLiteral("print_outline"));
    d.Command5()->click();
    d.Command2()->click();
  });
}

TEST_F(PrintDialog, DetailPreviewLetsTheOwnerDrawAndMasksAroundTheWindow) {
  beam();
  show([this](print_form& d) {
    d.Command3()->click();  // an outline first: the detail keeps the paper's proportions
    d.Command5()->click();
    d.Option4()->click();
    d.Command3()->click();
    EXPECT_EQ(owner.previews, 1);
    // The box reports its height in the dialog's twips.
    EXPECT_NEAR(owner.surface_height_twips, owner.device_height_twips, 1e-6);
    EXPECT_FALSE(d.Command5()->isVisible());
    EXPECT_EQ(d.size(), QSize(twips_to_px(9000), twips_to_px(7000)));
    const QImage& image = d.Print_Pic()->image();
    // The box has the proportions of the bordered paper, 200 x 287 mm.
    EXPECT_NEAR(double(image.width()) / image.height(), 200.0 / 287.0, 0.01);
    // One mm of paper is image.height() / 287 pixels.  The window lies from
    // (5, 5) mm to (195, 90.5) mm on the box.
    const double px = image.height() / 287.0;
    const auto at = [&](double x_mm, double y_mm) {
      return image.pixelColor(int(x_mm * px), int(y_mm * px));
    };
    EXPECT_EQ(at(50, 50), QColor(200, 240, 200));  // the owner's drawing
    EXPECT_EQ(at(2, 2), QColor(Qt::white));        // the 5 mm border about the paper
    EXPECT_EQ(at(50, 150), QColor(Qt::white));     // paper below the window
    kov::test::expect_texts_whole(d, QStringLiteral("print_preview_detail"));
    QTest::mouseClick(d.Picture2(), Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_FALSE(d.previewing());
    EXPECT_EQ(d.size(), QSize(twips_to_px(8500), twips_to_px(6800)));
    d.Command2()->click();
  });
}

// A ratio of a million paper millimetres to one drawing unit puts the
// window's top left corner on the paper and the rest of the owner's drawing
// kilometres beyond it: its fill, its 3-pixel outline along the window's
// left and top edges, and its blue diagonal running down-right at 900 /
// 2000 from the corner.  The detailed preview and the printed page both
// show that, the page read by poppler without a complaint.
TEST_F(PrintDialog, AFarMagnifiedDrawingPreviewsAndPrintsAsItLies) {
  beam();
  const QColor pale(200, 240, 200), blue(0, 0, 255), black(0, 0, 0);
  // Paper millimetres from the printable area's top left corner, where
  // the window's top left corner lies.
  struct Spot {
    const char* what;
    double x, y;
    QColor colour;
    bool line;  // looked for about the spot, over the fill
  };
  const QColor white(255, 255, 255);
  const Spot spots[] = {
      {"fill above the diagonal", 100, 20, pale, false},
      {"fill below the diagonal", 50, 100, pale, false},
      {"the diagonal", 100, 45, blue, true},
      {"the left edge", 0.3, 100, black, true},
      {"masked right of the paper", 193.5, 100, white, false},
      {"masked below the paper", 100, 280.5, white, false},
  };
  show([&](print_form& d) {
    d.Option6()->click();
    d.Text5()->setText(QStringLiteral("1e6"));
    d.Text6()->setText(QStringLiteral("1"));
    d.Option4()->click();
    d.Command3()->click();
    const QImage& image = d.Print_Pic()->image();
    test::keep_image(image, QStringLiteral("print_preview_far_magnified"));
    const double px = image.height() / 287.0;  // the box is the paper with 5 mm about it
    for (const Spot& s : spots) {
      SCOPED_TRACE(std::string("preview, ") + s.what);
      const QRect area = test::around(QPointF((s.x + 5) * px, (s.y + 5) * px), s.line ? 2 : 0);
      EXPECT_GE(test::pixels_showing(image, area, s.colour, pale), 1) << test::colours_in(image, area);
    }
    d.Command5_Click();
    d.Command1()->click();
  });
  EXPECT_TRUE(messages().empty());
  if (!test::poppler_installed()) GTEST_SKIP() << "poppler-utils is not installed";
  QImage page;
  ASSERT_TRUE(test::poppler_reads(QString::fromStdString(t.printers.pdf_path()), 72, &page));
  ASSERT_FALSE(page.isNull());
  test::keep_image(page, QStringLiteral("print_page_far_magnified"));
  const double px = 72 / 25.4;  // the printable area starts 10 mm into the A4 page
  for (const Spot& s : spots) {
    SCOPED_TRACE(std::string("page, ") + s.what);
    // A line of a few printer dots comes out faint at 72 dots per inch.
    const QRect area = test::around(QPointF((s.x + 10) * px, (s.y + 10) * px), s.line ? 3 : 0);
    EXPECT_GE(test::pixels_showing(page, area, s.colour, pale, s.line ? 0.3 : 1.0), 1) << test::colours_in(page, area);
  }
}

TEST_F(PrintDialog, AFailureInTheOwnersPreviewEndsThePreviewQuietly) {
  beam();
  owner.fail_preview = true;
  show([](print_form& d) {
    d.Option4()->click();
    d.Command3()->click();
    EXPECT_FALSE(d.previewing());
    d.Command2()->click();
  });
  EXPECT_TRUE(messages().empty());
}

// A PDF file that cannot be written is named as such, with the reason,
// never reported as a missing printer: a name that is a folder, a file in
// a folder that does not exist, and a full disk (/dev/full takes no byte).
TEST_F(PrintDialog, APdfFileThatCannotBeWrittenIsNamed) {
  const std::string folder = t.dir.file("a_folder");
  std::filesystem::create_directory(folder);
  const std::string missing = t.dir.file("missing/drawing.pdf");
  std::vector<std::pair<std::string, QString>> names = {{folder, test::cannot_write_text(folder, EISDIR)},
                                                        {missing, test::cannot_write_text(missing, ENOENT)}};
  if (std::filesystem::exists("/dev/full")) names.push_back({"/dev/full", test::pdf_not_whole_text("/dev/full")});
  beam();
  for (const auto& [name, told] : names) {
    t.prompts.clear_records();
    t.printers.printer().setOutputFileName(QString::fromStdString(name));
    t.prompts.answer_message(ui::Answer::Ok);
    show([](print_form& d) { d.Command1()->click(); });
    const auto m = messages();
    ASSERT_EQ(m.size(), 1u) << name;
    EXPECT_EQ(m[0].text, told);
    EXPECT_EQ(m[0].title, QStringLiteral("图形打印"));
    EXPECT_EQ(m[0].style, ui::msg::Critical);
    EXPECT_EQ(host.form(), nullptr);
    EXPECT_EQ(t.app.shared().Mouse_Mode, "");
  }
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  if (std::filesystem::exists("/dev/full")) {
    EXPECT_FALSE(std::filesystem::is_regular_file("/dev/full"));
  }
}

// Without a printer the file is asked for; one that cannot be written is
// named with the path chosen.
TEST_F(PrintDialog, AChosenPdfFileThatCannotBeWrittenIsNamed) {
  t.printers.set_printer_count(0);
  t.printers.printer().setOutputFileName(QString());
  beam();
  const std::string chosen = t.dir.file("missing/drawing.pdf");
  t.prompts.choose_file(QString::fromStdString(chosen));
  t.prompts.answer_message(ui::Answer::Ok);
  show([](print_form& d) { d.Command1()->click(); });
  const auto m = messages();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].text, test::cannot_write_text(chosen, ENOENT));
  EXPECT_FALSE(std::filesystem::exists(chosen));
}

// The names in a folder.
std::set<std::string> names_in(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

// A print that succeeds replaces an older PDF of the chosen name by a whole
// PDF; one that fails leaves the older file byte for byte as it was: a
// drawing that fails midway (the printer's message, as before), a failed
// flush to the disk, a failed rename, a disk that fills up while the
// document is written.  No temporary file stays beside it.
TEST_F(PrintDialog, APdfOfTheChosenNameIsReplacedOnlyByAWholePrint) {
  t.printers.set_printer_count(0);
  t.printers.printer().setOutputFileName(QString());
  beam();
  const std::string folder = t.dir.file("out");
  std::filesystem::create_directory(folder);
  const std::string chosen = folder + "/drawing.pdf";
  const std::string older = "%PDF-1.4\n% an older drawing\n%%EOF\n";
  const std::set<std::string> only_the_pdf = {"drawing.pdf"};

  test::write_bytes(chosen, older);
  t.prompts.choose_file(QString::fromStdString(chosen));
  show([](print_form& d) { d.Command1()->click(); });
  EXPECT_TRUE(messages().empty());
  const std::string printed = test::read_bytes(chosen);
  EXPECT_EQ(printed.substr(0, 5), "%PDF-");
  EXPECT_GT(printed.size(), 500u);
  EXPECT_TRUE(ui::pdf_file_whole(QString::fromStdString(chosen)));
  EXPECT_EQ(names_in(folder), only_the_pdf);
  EXPECT_TRUE(t.printers.printer().outputFileName().isEmpty());

  struct Case {
    const char* name;
    bool drawing_fails;
    bool sync_fails;
    bool rename_fails;
    unsigned long long disk_room;  // bytes a file may hold; 0: no limit
    QString message;
  };
  const Case cases[] = {
      {"drawing fails midway", true, false, false, 0, QStringLiteral("没有安装打印设备，无法打印！")},
      {"flush to disk fails", false, true, false, 0, test::cannot_write_text(chosen, EIO)},
      {"rename fails", false, false, true, 0, test::cannot_write_text(chosen, EIO)},
      // Last: the toolkit's PDF writer keeps a write error for every later
      // job of the same printer (each such job is reported as not written).
      {"disk full after 300 bytes", false, false, false, 300, test::pdf_not_whole_text(chosen)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::write_bytes(chosen, older);
    t.prompts.clear_records();
    t.prompts.choose_file(QString::fromStdString(chosen)).answer_message(ui::Answer::Ok);
    owner.fail_print = c.drawing_fails;
    {
      ScopedFileWriteFault fault({chosen, std::nullopt, c.sync_fails, c.rename_fails});
      std::optional<test::ScopedFileSizeLimit> room;
      if (c.disk_room > 0) room.emplace(c.disk_room);
      show([](print_form& d) { d.Command1()->click(); });
    }
    const auto m = messages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].text, c.message);
    EXPECT_EQ(test::read_bytes(chosen), older);
    EXPECT_EQ(names_in(folder), only_the_pdf);
  }
}

// A typed ratio a single-precision scale cannot hold is refused in its box,
// with a message naming the whole range the box takes (its least number as
// on Enter or on leaving), on Enter, on leaving and again at the print; the
// dialog stays open and nothing is printed.  Just under the limit prints.
TEST_F(PrintDialog, ARatioASingleCannotHoldIsRefusedInTheBox) {
  beam();
  show([this](print_form& d) {
    const double automatic = hand().Print_Scale;
    d.Option6()->click();
    for (const char* text : {"1e100", "1e20"}) {
      for (QLineEdit* box : {d.Text5(), d.Text6()}) {
        t.prompts.clear_records();
        t.prompts.answer_message(ui::Answer::Ok).answer_message(ui::Answer::Ok);
        box->setFocus();
        type_and_enter(box, QString::fromLatin1(text));
        leave(box);
        const auto m = messages();
        ASSERT_EQ(m.size(), 2u) << text;
        EXPECT_EQ(m[0].text, QStringLiteral("请输入一个>1且<1E20的正数"));
        EXPECT_EQ(m[1].text, box == d.Text5() ? QStringLiteral("请输入一个>1且<1E20的正数")
                                               : QStringLiteral("请输入一个>0.1且<1E20的正数"));
        EXPECT_EQ(m[1].title, QStringLiteral("图形打印"));
        EXPECT_EQ(m[1].style, ui::msg::Critical);
        EXPECT_EQ(hand().Print_Scale, automatic);  // no scale is made of it
        box->setText(QStringLiteral("1"));
      }
    }
    d.Text6()->setText(QStringLiteral("1e100"));
    t.prompts.clear_records();
    t.prompts.answer_message(ui::Answer::Ok);
    d.Command1()->click();
    EXPECT_FALSE(d.unloaded());
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, QStringLiteral("请输入一个>0.1且<1E20的正数"));
    d.Text6()->setText(QStringLiteral("9.9e19"));
    t.prompts.clear_records();
    d.Command1()->click();
  });
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(owner.prints, 1);
  EXPECT_DOUBLE_EQ(hand().Print_Scale, 9.9e19);
}

}  // namespace
}  // namespace kov::print
