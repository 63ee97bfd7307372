#include "ui/display_form.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QVBoxLayout>

#include "ui/app_context.h"
#include "ui/fonts.h"
#include "ui/pdf_print_file.h"
#include "ui/printer_access.h"
#include "ui/report_columns.h"
#include "ui/prompt_service.h"
#include "ui/twips.h"
#include "ui/window_placement.h"
#include "ui/write_failure_text.h"

namespace kov::ui {

display_form::display_form(AppContext& app) : app_(app) {
  setWindowTitle(QStringLiteral("板的计算结果："));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  menu_bar_ = new QMenuBar(this);
  layout->setMenuBar(menu_bar_);
  mnu_option_ = menu_bar_->addMenu(QStringLiteral("选项[&O]"));
  mnu_print_ = mnu_option_->addAction(QStringLiteral("打印[&P]"));
  mnu_exit_ = mnu_option_->addAction(QStringLiteral("退出[&X]"));
  connect(mnu_print_, &QAction::triggered, this, &display_form::mnu_print_Click);
  connect(mnu_exit_, &QAction::triggered, this, &display_form::mnu_exit_Click);

  client_ = new QWidget(this);
  layout->addWidget(client_);
  display_result_ = new QPlainTextEdit(client_);
  display_result_->setReadOnly(true);
  display_result_->setLineWrapMode(QPlainTextEdit::NoWrap);
  display_result_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  display_result_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  display_result_->setFont(report_font(ChineseFace::kai, 12));
  // The report's columns as in its GBK file: a two-byte character two columns wide.
  new ReportColumnLayout(display_result_->document(), display_result_->font());
  QPalette pal = display_result_->palette();
  pal.setColor(QPalette::Base, Qt::white);
  pal.setColor(QPalette::Text, Qt::black);
  display_result_->setPalette(pal);
  apply_geometry();
}

void display_form::apply_geometry() {
  const int menu_height = menu_bar_->sizeHint().height();
  client_->setFixedSize(twips_to_px(width_), twips_to_px(height_));
  display_result_->setGeometry(0, 0, twips_to_px(text_width_), twips_to_px(text_height_));
  setFixedSize(twips_to_px(width_), twips_to_px(height_) + menu_height);
  place_window_frame(*this, QPoint(twips_to_px(left_), twips_to_px(top_)));
}

void display_form::set_left(int twips) { left_ = twips; apply_geometry(); }
void display_form::set_top(int twips) { top_ = twips; apply_geometry(); }
void display_form::set_width(int twips) { width_ = twips; apply_geometry(); }
void display_form::set_height(int twips) { height_ = twips; apply_geometry(); }
void display_form::set_text_width(int twips) { text_width_ = twips; apply_geometry(); }
void display_form::set_text_height(int twips) { text_height_ = twips; apply_geometry(); }
void display_form::set_text(const QString& text) {
  text_ = text;
  QString shown = text;
  shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  display_result_->setPlainText(shown);
}

QString display_form::text() const { return text_; }

void display_form::mnu_print_Click() {
  PrinterAccess& printers = app_.printers();
  QPrinter& printer = printers.printer();
  if (printers.printer_count() <= 0) {
    // With no printer installed the report goes into a PDF file, asked for
    // in place of the printer set-up.
    print_into_pdf(printer);
  } else {
    CommonDialog& dialog = app_.CommonDialog1();
    dialog.Flags = CommonDialog::PrintSetup;
    if (!dialog.ShowPrinter(printer)) return;
  }
  FileStatus written;  // fails only for a PDF file that was not written whole
  {
    PdfPrintFile pdf(app_.prompts(), printer, windowTitle());
    if (!pdf.ready()) return;  // a cancelled choice prints nothing
    printer.setPageOrientation(QPageLayout::Portrait);
    const bool printed =
        pdf.writable() && print_text_pages(printer, text_, report_font(ChineseFace::song, 14), QColor(0, 0, 255));
    written = pdf.finish(printed);
  }
  // A printer's failure ends the command without a message; a PDF file
  // that could not be written is reported with the reason (an older file
  // of its name stays as it was), and the failed job's printer, which has
  // its own file name back by now, is renewed for the next job
  // (PrinterAccess::renew_printer).
  if (!written) {
    printers.renew_printer();
    app_.prompts().message(cannot_write_text(written), msg::Critical, windowTitle());
  }
}

void display_form::mnu_exit_Click() { hide(); }

void display_form::closeEvent(QCloseEvent* event) {
  closed_by_close_box_ = true;
  QDialog::closeEvent(event);
}

// ---------------------------------------------------------------------------
ViewerHost::ViewerHost(AppContext& app) : app_(app) {}

ViewerHost::~ViewerHost() { unload(); }

display_form& ViewerHost::form() {
  if (!form_) form_ = new display_form(app_);
  return *form_;
}

void ViewerHost::unload() {
  delete form_;
  form_ = nullptr;
}

ViewerPlacement report_viewer_placement(const QString& caption) {
  ViewerPlacement p;
  p.caption = caption;
  p.left = 0;
  p.top = 1500;
  p.width = 8000;
  p.text_width = 7900;
  return p;
}

void ViewerHost::show(const ViewerPlacement& placement, const QString& text) {
  display_form& f = form();
  if (placement.left) f.set_left(*placement.left);
  if (placement.top) f.set_top(*placement.top);
  if (placement.width) f.set_width(*placement.width);
  if (placement.height) f.set_height(*placement.height);
  f.setWindowTitle(placement.caption);
  if (placement.text_width) f.set_text_width(*placement.text_width);
  if (placement.text_height) f.set_text_height(*placement.text_height);
  f.set_text(text);
  app_.prompts().show_modal(f);
  if (form_ && form_->closed_by_close_box()) unload();
}

}  // namespace kov::ui
