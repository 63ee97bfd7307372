#include "print/print_form.h"

#include <QApplication>
#include <QAbstractButton>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPointer>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "platform/number_format.h"
#include "platform/number_parse.h"
#include "print/print_layout.h"
#include "print/print_scale.h"
#include "print/print_window.h"
#include "ui/app_context.h"
#include "ui/fonts.h"
#include "ui/pdf_print_file.h"
#include "ui/print_owners.h"
#include "ui/printer_access.h"
#include "ui/prompt_service.h"
#include "ui/qt_drawing_surface.h"
#include "ui/twips.h"
#include "ui/window_placement.h"
#include "ui/write_failure_text.h"

namespace kov::print {
namespace {

using ui::twips_to_px;

void place(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(twips_to_px(left), twips_to_px(top), twips_to_px(width), twips_to_px(height));
}

// The value of a box as the dialog reads it: its leading number.
double value_of(const QLineEdit* box) { return leading_number(box->text().toStdString()); }

// Printable paper of the printer in its current orientation, mm.
QSizeF printable_mm(const QPrinter& printer) {
  return printer.pageLayout().paintRect(QPageLayout::Millimeter).size();
}

bool printer_portrait(const QPrinter& printer) {
  return printer.pageLayout().orientation() == QPageLayout::Portrait;
}

QString device_name(const QPrinter& printer) {
  if (printer.outputFormat() == QPrinter::PdfFormat) return QStringLiteral("PDF 文件");
  return printer.printerName();
}

QString whole_mm(double mm) { return QString::fromStdString(Format(mm, "##0")); }

constexpr int kBoxMessage = ui::msg::Critical + ui::msg::OkOnly;

}  // namespace

// ---------------------------------------------------------------------------
PrintPicture::PrintPicture(QWidget* parent) : QWidget(parent) {}

QImage& PrintPicture::image() {
  const QSize size = this->size().expandedTo(QSize(1, 1));
  if (image_.size() != size) {
    image_ = QImage(size, QImage::Format_RGB32);
    image_.fill(Qt::white);
  }
  return image_;
}

void PrintPicture::clear() { image().fill(Qt::white); update(); }

void PrintPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, image());
}

void PrintPicture::mousePressEvent(QMouseEvent*) {
  if (on_click) on_click();
}

namespace {

// Picture2: the grey preview area; a click on it ends the preview.
class PreviewArea : public QWidget {
 public:
  explicit PreviewArea(QWidget* parent) : QWidget(parent) {}
  std::function<void()> on_click;

 protected:
  void mousePressEvent(QMouseEvent*) override {
    if (on_click) on_click();
  }
};

}  // namespace

// ---------------------------------------------------------------------------
QString print_form::title() { return QStringLiteral("图形打印"); }

print_form::print_form(ui::AppContext& app, QWidget* parent) : QDialog(parent), app_(app) {
  setObjectName(QStringLiteral("print_form"));
  setWindowTitle(title());
  setModal(true);
  setFont(ui::songti_font(10.5));
  build();
  build_preview_panel();
  set_normal_size();
  qApp->installEventFilter(this);
  Form_Load();
}

print_form::~print_form() { qApp->removeEventFilter(this); }

void print_form::set_normal_size() {
  setFixedSize(twips_to_px(kDesignedWidth), twips_to_px(kDesignedHeight));
}

void print_form::build() {
  Frame1_ = new QGroupBox(QStringLiteral("选择打印设备、纸张等属性设置："), this);
  place(Frame1_, 120, 300, 3300, 700);
  Print_name_ = new QLabel(Frame1_);
  Print_name_->setObjectName(QStringLiteral("Print_name"));
  Print_name_->setAutoFillBackground(true);
  Print_name_->setStyleSheet(
      QStringLiteral("background: white; border: 1px solid black; padding-left: 2px;"));
  Print_name_->setCursor(Qt::PointingHandCursor);
  place(Print_name_, 0, 250, 3300, 450);

  auto label = [this](QWidget* parent, const QString& text, int l, int t, int w, int h,
                      double points) {
    auto* lab = new QLabel(text, parent);
    lab->setFont(ui::songti_font(points));
    place(lab, l, t, w, h);
    return lab;
  };
  auto box = [this](QWidget* parent, const char* name, const QString& text, int l, int t, int w,
                    int h, double points) {
    auto* b = new QLineEdit(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFont(ui::songti_font(points));
    place(b, l, t, w, h);
    return b;
  };
  auto option = [this](QWidget* parent, const char* name, const QString& text, int l, int t,
                       int w, int h) {
    auto* o = new QRadioButton(text, parent);
    o->setObjectName(QString::fromLatin1(name));
    place(o, l, t, w, h);
    return o;
  };
  auto button = [this](QWidget* parent, const char* name, const QString& text, int l, int t,
                       int w, int h) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    place(b, l, t, w, h);
    return b;
  };

  label(this, QStringLiteral("纸张宽度："), 300, 1305, 1200, 400, 10.5);
  Text1_ = box(this, "Text1", QString(), 1500, 1300, 1000, 400, 10.5);
  label(this, QStringLiteral("mm"), 2595, 1305, 500, 400, 12);
  label(this, QStringLiteral("纸张高度："), 300, 1995, 1200, 400, 10.5);
  Text2_ = box(this, "Text2", QString(), 1500, 2000, 1000, 400, 10.5);
  label(this, QStringLiteral("mm"), 2600, 2000, 500, 400, 12);
  Text1_->setReadOnly(true);
  Text2_->setReadOnly(true);

  // Whole view or picked window.
  Option1_ = option(this, "Option1", QStringLiteral("打印当前视图"), 4200, 300, 1600, 300);
  Option2_ = option(this, "Option2", QStringLiteral("窗选局部打印"), 6300, 300, 1600, 300);
  Command4_ = button(this, "Command4", QStringLiteral("点选打印范围[&W]"), 4500, 900, 2200, 500);

  auto* Frame2 = new QGroupBox(QStringLiteral("坐标原点(mm)及旋转角度："), this);
  place(Frame2, 300, 3200, 3000, 1200);
  label(Frame2, QStringLiteral("X="), 195, 300, 300, 300, 10.5);
  Text3_ = box(Frame2, "Text3", QStringLiteral("0"), 500, 300, 800, 300, 9);
  label(Frame2, QStringLiteral("Y="), 1680, 300, 300, 300, 10.5);
  Text4_ = box(Frame2, "Text4", QStringLiteral("0"), 2000, 300, 800, 300, 9);
  Rotate_0_ = option(Frame2, "Rotate_0", QStringLiteral("0 度"), 400, 800, 975, 255);
  Rotate_90_ = option(Frame2, "Rotate_90", QStringLiteral("90 度"), 1900, 800, 975, 255);

  auto* Frame4 = new QGroupBox(QStringLiteral("打印预览："), this);
  place(Frame4, 4200, 1800, 3800, 1000);
  Option3_ = option(Frame4, "Option3", QStringLiteral("轮廓"), 300, 400, 800, 255);
  Option4_ = option(Frame4, "Option4", QStringLiteral("详图"), 1500, 400, 800, 255);
  Command3_ = button(Frame4, "Command3", QStringLiteral("预览"), 2500, 350, 1000, 400);

  auto* Frame3 = new QGroupBox(QStringLiteral("打印比例调整："), this);
  place(Frame3, 4200, 3200, 3800, 1200);
  Text5_ = box(Frame3, "Text5", QString(), 500, 300, 1000, 315, 10.5);
  label(Frame3, QStringLiteral("："), 1800, 300, 300, 315, 9);
  Text6_ = box(Frame3, "Text6", QString(), 2200, 300, 1000, 315, 10.5);
  Option5_ = option(Frame3, "Option5", QStringLiteral("自动调整"), 500, 800, 1200, 300);
  Option6_ = option(Frame3, "Option6", QStringLiteral("人工调整 "), 2000, 800, 1215, 300);

  Command1_ = button(this, "Command1", QStringLiteral("打 印[&P]"), 1000, 5200, 1500, 500);
  Command2_ = button(this, "Command2", QStringLiteral("取 消[&C]"), 5000, 5200, 1500, 500);
  Command1_->setFont(ui::songti_font(12));
  Command2_->setFont(ui::songti_font(12));
  Command1_->setAutoDefault(false);
  Command2_->setAutoDefault(false);
  Command3_->setAutoDefault(false);
  Command4_->setAutoDefault(false);

  // Option buttons of one container form one group.
  connect(Option1_, &QRadioButton::clicked, this, &print_form::Option1_Click);
  connect(Option2_, &QRadioButton::clicked, this, &print_form::Option2_Click);
  connect(Option5_, &QRadioButton::clicked, this, &print_form::Option5_Click);
  connect(Option6_, &QRadioButton::clicked, this, &print_form::Option6_Click);
  connect(Rotate_0_, &QRadioButton::clicked, this, &print_form::Rotate_0_Click);
  connect(Rotate_90_, &QRadioButton::clicked, this, &print_form::Rotate_90_Click);
  connect(Command1_, &QPushButton::clicked, this, &print_form::Command1_Click);
  connect(Command2_, &QPushButton::clicked, this, &print_form::Command2_Click);
  connect(Command3_, &QPushButton::clicked, this, &print_form::Command3_Click);
  connect(Command4_, &QPushButton::clicked, this, &print_form::Command4_Click);

  // Initial state: whole view, outline preview, automatic ratio.
  Option1_->setChecked(true);
  Command4_->setEnabled(false);
  Option3_->setChecked(true);
  Option5_->setChecked(true);
  Text5_->setReadOnly(true);
  Text6_->setReadOnly(true);
  Text5_->setEnabled(false);
  Text6_->setEnabled(false);

  // Print first in the tab order: it has the focus when the dialog opens.
  setTabOrder(Command1_, Command2_);
  setTabOrder(Command2_, Option1_);
  setTabOrder(Option1_, Option2_);
  setTabOrder(Option2_, Command4_);
  setTabOrder(Command4_, Option3_);
  setTabOrder(Option3_, Option4_);
  setTabOrder(Option4_, Command3_);
  setTabOrder(Command3_, Text3_);
  setTabOrder(Text3_, Text4_);
  setTabOrder(Text4_, Rotate_0_);
  setTabOrder(Rotate_0_, Rotate_90_);
  setTabOrder(Rotate_90_, Text5_);
  setTabOrder(Text5_, Text6_);
  setTabOrder(Text6_, Option5_);
  setTabOrder(Option5_, Option6_);
  Command1_->setFocus();
}

void print_form::build_preview_panel() {
  Picture1_ = new QWidget(this);
  Picture1_->setObjectName(QStringLiteral("Picture1"));
  Picture1_->setAutoFillBackground(true);
  place(Picture1_, 0, 0, 8500, 6500);
  Picture1_->setVisible(false);

  auto* area = new PreviewArea(Picture1_);
  area->on_click = [this] { Command5_Click(); };
  Picture2_ = area;
  Picture2_->setObjectName(QStringLiteral("Picture2"));
  Picture2_->setAutoFillBackground(true);
  place(Picture2_, 0, 0, 6000, 6000);

  Print_Pic_ = new PrintPicture(Picture2_);
  Print_Pic_->setObjectName(QStringLiteral("Print_Pic"));
  Print_Pic_->on_click = [this] { Command5_Click(); };

  Label8_ = new QLabel(QStringLiteral("警告：图纸比例太大"), Picture1_);
  Label8_->setObjectName(QStringLiteral("Label8"));
  Label8_->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
  place(Label8_, 6200, 480, 1890, 210);
  Label8_->setVisible(false);
  const QString grey = QStringLiteral("background: rgb(192, 192, 192);");
  Label9_ = new QLabel(Picture1_);
  Label9_->setObjectName(QStringLiteral("Label9"));
  Label9_->setFont(ui::songti_font(9));
  Label9_->setStyleSheet(grey);
  // Wide enough for the texts in the substitute typefaces.
  place(Label9_, 6200, 1005, 2250, 250);
  Label10_ = new QLabel(Picture1_);
  Label10_->setObjectName(QStringLiteral("Label10"));
  Label10_->setFont(ui::songti_font(9));
  Label10_->setStyleSheet(grey);
  // The size of a drawing of four to six digits a side (a large ratio)
  // does not fit one line of the panel: the label breaks it after
  // "图形实际大小：" and is two lines high, its first line where the
  // one-line text stands.
  Label10_->setWordWrap(true);
  Label10_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  place(Label10_, 6200, 1400, 2250, 600);
  Command5_ = new QPushButton(QStringLiteral("结束预览[&E]"), Picture1_);
  Command5_->setObjectName(QStringLiteral("Command5"));
  Command5_->setAutoDefault(false);
  place(Command5_, 6500, 4000, 1500, 495);
  connect(Command5_, &QPushButton::clicked, this, &print_form::Command5_Click);
}

// ---------------------------------------------------------------------------
// Loading

void print_form::Form_Load() {
  ui::place_window_frame(*this, QPoint(0, 0));
  ui::PrinterAccess& printers = app_.printers();
  Printer_Count_ = printers.printer_count();
  QPrinter& printer = printers.printer();
  // Without an installed printer the dialog prints into a PDF file.
  if (Printer_Count_ <= 0) ui::print_into_pdf(printer);
  Print_name_->setText(device_name(printer));
  const QSizeF paper = printable_mm(printer);
  if (!(paper.width() > 0 && paper.height() > 0)) {
    app_.prompts().message(QStringLiteral("打印机错误！"), kBoxMessage, title());
    return;
  }
  Text1_->setText(whole_mm(paper.width()));
  Text2_->setText(whole_mm(paper.height()));
  margin_rule();
  select_rotation_of_printer();
  Get_Print_Scale();
}

void print_form::select_rotation_of_printer() {
  if (printer_portrait(app_.printers().printer())) {
    Rotate_0_->setChecked(true);
  } else {
    Rotate_90_->setChecked(true);
  }
}

void print_form::margin_rule() {
  if (value_of(Text3_) > 0.2 * value_of(Text1_)) Text3_->setText(QStringLiteral("0"));
  if (value_of(Text4_) > 0.2 * value_of(Text2_)) Text4_->setText(QStringLiteral("0"));
}

// The printable paper, its sides exchanged when the chosen orientation is
// not the printer's own (the printer is turned only when printing).
void print_form::read_paper(bool swap) {
  const QSizeF paper = printable_mm(app_.printers().printer());
  Text1_->setText(whole_mm(swap ? paper.height() : paper.width()));
  Text2_->setText(whole_mm(swap ? paper.width() : paper.height()));
}

// ---------------------------------------------------------------------------
// The print scale

void print_form::Get_Print_Scale() {
  PrintHandOff& hand = app_.shared().print;
  PrintScaleInput in;
  in.automatic = Option5_->isChecked();
  in.paper_width = value_of(Text1_);
  in.paper_height = value_of(Text2_);
  in.offset_x = value_of(Text3_);
  in.offset_y = value_of(Text4_);
  in.ratio_paper = value_of(Text5_);
  in.ratio_units = value_of(Text6_);
  in.window_width = hand.Print_Width;
  in.window_height = hand.Print_Height;
  const auto scale = compute_print_scale(in);
  if (!scale) return;  // the previous scale stays
  hand.Print_Scale = scale->scale;
  if (scale->ratio_paper_text) Text5_->setText(QString::fromStdString(*scale->ratio_paper_text));
  if (scale->ratio_units_text) Text6_->setText(QString::fromStdString(*scale->ratio_units_text));
}

// ---------------------------------------------------------------------------
// Options

void print_form::Option1_Click() {
  Command4_->setEnabled(false);
  PrintHandOff& hand = app_.shared().print;
  hand.Print_Left = hand.All_Left;
  hand.Print_Top = hand.All_Top;
  hand.Print_Width = hand.All_Width;
  hand.Print_Height = hand.All_Height;
  Get_Print_Scale();
}

void print_form::Option2_Click() {
  const ui::PrintOwner* o = owner();
  const bool refused = app_.shared().print.Print_Owner == kOwnerSpiralStair ||
                       (o != nullptr && !o->allows_window_pick());
  if (refused) {
    Option1_->setChecked(true);
    Option1_Click();
    return;
  }
  Command4_->setEnabled(true);
}

void print_form::Option5_Click() {
  Text5_->setReadOnly(true);
  Text6_->setReadOnly(true);
  Text5_->setEnabled(false);
  Text6_->setEnabled(false);
  Get_Print_Scale();
}

void print_form::Option6_Click() {
  Text5_->setReadOnly(false);
  Text6_->setReadOnly(false);
  Text5_->setEnabled(true);
  Text6_->setEnabled(true);
}

void print_form::Rotate_0_Click() {
  if (!Rotate_0_->isChecked()) return;
  read_paper(!printer_portrait(app_.printers().printer()));
  margin_rule();
  Get_Print_Scale();
}

void print_form::Rotate_90_Click() {
  if (!Rotate_90_->isChecked()) return;
  read_paper(printer_portrait(app_.printers().printer()));
  margin_rule();
  Get_Print_Scale();
}

void print_form::Print_name_Click() {
  ui::CommonDialog& dialog = app_.CommonDialog1();
  dialog.Flags = ui::CommonDialog::PrintSetup;
  QPrinter& printer = app_.printers().printer();
  // Confirmed or cancelled, the dialog reads the printer now current.
  dialog.ShowPrinter(printer);
  const QSizeF paper = printable_mm(printer);
  Print_name_->setText(device_name(printer));
  if (!(paper.width() > 0 && paper.height() > 0)) {
    app_.prompts().message(QStringLiteral("打印机未设置正确！"), ui::msg::OkOnly,
                           QString::fromLatin1(ui::kProgramTitle));
    return;
  }
  Text1_->setText(whole_mm(paper.width()));
  Text2_->setText(whole_mm(paper.height()));
  select_rotation_of_printer();
  margin_rule();
  Get_Print_Scale();
}

// ---------------------------------------------------------------------------
// Validated boxes

bool print_form::box_passes(QLineEdit* box, bool on_enter, QString* message) const {
  const std::string text = box->text().toStdString();
  const bool number = reads_as_number(text);
  const double v = number ? leading_number(text) : 0;
  if (box == Text3_) {
    *message = QStringLiteral("右边距限制在0-0.2倍的纸宽，请重新输入！");
    return number && 0 <= v && v <= 0.2 * value_of(Text1_);
  }
  if (box == Text4_) {
    *message = QStringLiteral("上边距限制在0-0.2倍的纸高，请重新输入！");
    return number && 0 <= v && v <= 0.2 * value_of(Text2_);
  }
  // The ratio's numbers: at least 1 (the drawing units' box takes 0.1 when
  // it is left), and below kRatioLimit, beyond which a single-precision
  // scale has no room for the sheet's sizes.  A number too large is told
  // the whole range.
  const bool whole_units = box == Text5_ || on_enter;
  const double least = whole_units ? 1 : 0.1;
  if (number && v >= kRatioLimit) {
    static_assert(kRatioLimit == 1e20, "the message names the limit");
    *message = whole_units ? QStringLiteral("请输入一个>1且<1E20的正数") : QStringLiteral("请输入一个>0.1且<1E20的正数");
    return false;
  }
  *message = whole_units ? QStringLiteral("请输入一个>1的正数") : QStringLiteral("请输入一个>0.1的正数");
  return number && v >= least;
}

void print_form::show_box_message(const QString& text) {
  app_.prompts().message(text, kBoxMessage, title());
}

bool print_form::check_on_enter(QLineEdit* box) {
  if (in_check_) return true;
  in_check_ = true;
  QString message;
  const bool ok = box_passes(box, true, &message);
  if (ok) {
    Get_Print_Scale();
  } else {
    show_box_message(message);
  }
  in_check_ = false;
  return ok;
}

void print_form::check_on_leave(QLineEdit* box, Qt::FocusReason reason) {
  if (in_check_) return;
  in_check_ = true;
  QString message;
  if (!box_passes(box, false, &message)) {
    // The press that moved the focus away does not reach its control.
    if (reason == Qt::MouseFocusReason) drop_next_press_ = true;
    QPointer<QWidget> taker = QApplication::focusWidget();
    show_box_message(message);
    box->setFocus(Qt::OtherFocusReason);
    if (auto* button = qobject_cast<QAbstractButton*>(taker.data())) {
      QTimer::singleShot(0, button, [button] { button->setDown(false); });
    }
  }
  Get_Print_Scale();
  in_check_ = false;
}

bool print_form::settings_pass() {
  // A refused offset or ratio is never used: it is refused again here with
  // the box's message and the focus goes back to it.
  std::vector<QLineEdit*> boxes = {Text3_, Text4_};
  if (Option6_->isChecked()) {
    boxes.push_back(Text5_);
    boxes.push_back(Text6_);
  }
  for (QLineEdit* box : boxes) {
    QString message;
    if (!box_passes(box, false, &message)) {
      show_box_message(message);
      box->setFocus(Qt::OtherFocusReason);
      return false;
    }
  }
  return true;
}

bool print_form::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  auto* widget = qobject_cast<QWidget*>(watched);
  const bool inside = widget && (widget == this || isAncestorOf(widget));
  if (!inside) return false;
  if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) && !in_check_) {
    if (drop_next_press_) {
      drop_next_press_ = false;
      return true;
    }
    if (watched == Print_name_ && type == QEvent::MouseButtonPress) {
      Print_name_Click();
      return true;
    }
  }
  if (type == QEvent::KeyPress) drop_next_press_ = false;
  auto* box = qobject_cast<QLineEdit*>(watched);
  const bool validated = box == Text3_ || box == Text4_ || box == Text5_ || box == Text6_;
  if (!validated) return false;
  if (type == QEvent::KeyPress) {
    const auto key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (!box->isReadOnly()) check_on_enter(box);
      return true;  // Enter only checks; the focus stays in the box
    }
  } else if (type == QEvent::FocusOut) {
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    const bool inside_window = reason != Qt::ActiveWindowFocusReason &&
                               reason != Qt::PopupFocusReason &&
                               reason != Qt::MenuBarFocusReason;
    if (inside_window && isVisible() && !box->isReadOnly()) check_on_leave(box, reason);
  }
  return false;
}

// ---------------------------------------------------------------------------
// Closing

void print_form::unload() {
  unloaded_ = true;
  hidden_for_pick_ = false;
  app_.shared().Mouse_Mode.clear();
  hide();
}

void print_form::Command2_Click() { unload(); }

void print_form::showEvent(QShowEvent* event) {
  hidden_for_pick_ = false;
  QDialog::showEvent(event);
}

void print_form::Command4_Click() {
  hidden_for_pick_ = true;
  hide();
}

void print_form::closeEvent(QCloseEvent* event) {
  // The close box does nothing; the program closes the dialog by unloading it.
  if (!unloaded_) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

// Escape does not leave the dialog either.
void print_form::reject() {}

ui::PrintOwner* print_form::owner() const {
  return app_.print_owners().find(app_.shared().print.Print_Owner);
}

// ---------------------------------------------------------------------------
// Printing

void print_form::Command1_Click() {
  if (!settings_pass()) return;
  PrintOutcome outcome = PrintOutcome::FileNotWritten;
  FileStatus written;  // why the PDF file was not written
  bool into_pdf = false;
  {
    QPrinter& printer = app_.printers().printer();
    into_pdf = printer.outputFormat() == QPrinter::PdfFormat;
    ui::PdfPrintFile pdf(app_.prompts(), printer, title());
    // A cancelled choice of the PDF file ends the command quietly.
    if (!pdf.ready()) return;
    if (pdf.writable()) outcome = print_page();
    // A PDF document replaces the chosen file only when it was printed
    // whole; otherwise an older file of that name stays as it was.
    written = pdf.finish(outcome == PrintOutcome::Printed);
    if (!written && outcome == PrintOutcome::Printed) outcome = PrintOutcome::FileNotWritten;
  }
  // The next job, from any window, starts on a printer the failed one has
  // not spoilt (the printer has its own file name back by now).
  if (into_pdf && outcome != PrintOutcome::Printed) app_.printers().renew_printer();
  if (outcome == PrintOutcome::FileNotWritten) {
    // A PDF file that could not be opened or was cut short (a read-only
    // folder, a full disk) is named with the reason, as the result
    // viewer's print names it.
    app_.prompts().message(ui::cannot_write_text(written), kBoxMessage, title());
  } else if (outcome == PrintOutcome::Failed) {
    app_.prompts().message(QStringLiteral("没有安装打印设备，无法打印！"), kBoxMessage, title());
  }
  unload();
}

print_form::PrintOutcome print_form::print_page() {
  QPrinter& printer = app_.printers().printer();
  const bool into_pdf = printer.outputFormat() == QPrinter::PdfFormat;
  // Drawn in the printer's own dots (a PDF file at 1440 per inch): pen
  // widths of 1 to 4 dots stay thin on the page.
  ui::use_printer_resolution(printer);
  printer.setPageOrientation(Rotate_0_->isChecked() ? QPageLayout::Portrait
                                                    : QPageLayout::Landscape);
  Get_Print_Scale();
  PrintHandOff& hand = app_.shared().print;
  PaperSettings paper;
  paper.paper_width = value_of(Text1_);
  paper.paper_height = value_of(Text2_);
  paper.offset_x = value_of(Text3_);
  paper.offset_y = value_of(Text4_);
  paper.scale = static_cast<float>(hand.Print_Scale);
  ui::PrintOwner* drawer = owner();
  if (!drawer || !print_page_possible(paper)) return PrintOutcome::Failed;

  const PrintPage page =
      layout_print_page(paper, hand.Print_Left, hand.Print_Top, hand.Print_Width, hand.Print_Height);
  hand.Print_Width = page.window_width;
  hand.Print_Height = page.window_height;

  QPainter painter;
  // A PDF printer starts by opening its file.
  if (!painter.begin(&printer)) return into_pdf ? PrintOutcome::FileNotWritten : PrintOutcome::Failed;
  // The coordinate system spans W x H mm from the printable area's top left
  // corner: the paper sizes in the boxes are whole millimetres, and mapping
  // them onto exactly that many millimetres keeps one paper millimetre equal
  // to s drawing units.
  const double dots_per_mm = printer.resolution() / 25.4;
  const QRectF area(0, 0, paper.paper_width * dots_per_mm, paper.paper_height * dots_per_mm);
  // A printer puts nothing in its unprintable margins; a PDF page would show
  // whatever of the drawing spills there, past the masks, so the page is cut
  // at the printable area as a printer cuts it.
  painter.setClipRect(area);
  ui::QtDrawingSurface surface(painter, area);
  surface.set_scale(page.page.left, page.page.top, page.page.width, page.page.height);
  // Text sizes read the whole page's height, in the chosen orientation.
  const double page_mm = printer.pageLayout().fullRect(QPageLayout::Millimeter).height();
  surface.set_outer_height_twips(page_mm / 25.4 * 1440.0);
  ui::PrintCanvas canvas{surface, paper.paper_height / 25.4 * 1440.0, page.page.height};
  try {
    drawer->draw_print(canvas);
  } catch (...) {
    // A job that failed midway (its printer failed, or the drawing) is
    // thrown away, not sent, with whatever lines the surface still holds.
    surface.abandon();
    printer.abort();
    painter.end();
    return PrintOutcome::Failed;
  }
  // White masks over everything more than 2 mm outside the window.
  surface.set_scale(page.page.left, page.page.top, page.page.width, page.page.height);
  surface.set_pen_width(1);
  surface.set_colour(Rgb{255, 255, 255});
  for (const MaskBox& m : page.masks) surface.filled_box(m.x1, m.y1, m.x2, m.y2, Rgb{255, 255, 255});
  surface.flush();  // lines still held are painted before the page ends
  const bool ended = painter.end();
  // Whether a PDF document is whole is checked when it replaces the file.
  if (into_pdf && !ended) return PrintOutcome::FileNotWritten;
  return ended ? PrintOutcome::Printed : PrintOutcome::Failed;
}

// ---------------------------------------------------------------------------
// PrintDialogHost

PrintDialogHost::PrintDialogHost(ui::AppContext& app) : app_(app) {}
PrintDialogHost::~PrintDialogHost() = default;

void PrintDialogHost::show() {
  if (!form_) form_ = std::make_unique<print_form>(app_);
  print_form& f = *form_;
  app_.prompts().show_modal(f);
  if (form_ && form_->unloaded()) form_.reset();
}

void PrintDialogHost::Get_Print_Scale() {
  if (form_) form_->Get_Print_Scale();
}

}  // namespace kov::print
