/*
 * Drives the load dialog as a thin view over a LoadEditor. build() makes the controls and wires
 * their signals to editor calls, and add_validation() routes each box's Enter and leave checks to
 * the editor's refusal() and accept(). refresh() copies the editor's whole state back into the
 * controls after every action. The syncing_ flag is raised during refresh() so that the signals
 * its own setValue, setText and setCurrentRow emit are not fed back to the editor as user actions.
 * The palette and the span list share all of this; the kind decides the captions, what Return and
 * give-up do, and whether a double-click hands a line over.
 */
#include "continuous_beam/load_form.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "continuous_beam/beam_dialog_pictures.h"
#include "continuous_beam/beam_dialog_texts.h"
#include "ui/window_placement.h"
#include "ui/app_context.h"
#include "ui/designer_controls.h"
#include "ui/display_form.h"
#include "ui/fonts.h"
#include "ui/prompt_service.h"
#include "ui/range_check.h"
#include "ui/sketch_box.h"

namespace kov::continuous_beam {
namespace {

QString text(std::string_view key) { return ui::qstring_of(dialog_text(key)); }
QString qs(const std::string& s) { return QString::fromStdString(s); }

constexpr std::array<const char*, 4> kBoxNames = {"a", "b", "P1", "P2"};
constexpr std::array<const char*, 4> kLabelNames = {"L_a", "L_b", "L_p1", "L_p2"};

BoxTrigger from_ui(ui::CheckTrigger t) { return t == ui::CheckTrigger::Enter ? BoxTrigger::Enter : BoxTrigger::Leave; }

}  // namespace

Load_form::Load_form(ui::AppContext& app, ContinuousBeamModel& model, LoadEditorKind kind, QWidget* parent)
    : QDialog(parent), app_(app), model_(model), editor_(kind, model.Cur_Load) {
  const bool palette = kind == LoadEditorKind::Palette;
  setObjectName(palette ? QStringLiteral("Load_form") : QStringLiteral("Edit_Load_form"));
  setWindowTitle(palette ? text("Load_form.caption") : text("Edit_Load_form.design_caption"));
  setFont(ui::songti_font(10.5));
  build();
  add_validation();
  refresh();
  ui::place_window_frame(*this, QPoint(0, 0));  // the top left corner of the screen
}

void Load_form::build() {
  const bool palette = editor_.kind() == LoadEditorKind::Palette;
  menu_bar_ = new QMenuBar(this);
  mnu_help_ = menu_bar_->addAction(text("Load_form.mnu_help"));
  mnu_help_->setObjectName(QStringLiteral("mnu_help"));
  connect(mnu_help_, &QAction::triggered, this, [this] { mnu_help_Click(); });

  // The list and its header line use one fixed-pitch face so that the
  // columns of the header stand over the columns of the lines.
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixed.setPointSizeF(10.5);
  Text1_ = new QLineEdit(text("Load_form.Text1"), this);
  Text1_->setObjectName(QStringLiteral("Text1"));
  Text1_->setReadOnly(true);
  Text1_->setFocusPolicy(Qt::NoFocus);
  Text1_->setFont(fixed);
  List_Load_ = new QListWidget(this);
  List_Load_->setObjectName(QStringLiteral("List_Load"));
  List_Load_->setFont(fixed);
  // The width is that of 44 digits in the fixed face plus 30 pixels of margin. The header and the
  // list get the same width, so the header's columns stay over the lines' columns.
  const int list_width = QFontMetrics(fixed).horizontalAdvance(QString(44, QLatin1Char('0'))) + 30;
  Text1_->setFixedWidth(list_width);
  List_Load_->setFixedWidth(list_width);

  pic_load_ = new ui::SketchBox(kLoadPictureWidth * 15, kLoadPictureHeight * 15, Qt::black,
                                [this](DrawingSurface& s) { draw_load_picture(s, editor_.code()); }, this);
  pic_load_->setObjectName(QStringLiteral("pic_load"));
  VScroll1_ = new QScrollBar(Qt::Vertical, this);
  VScroll1_->setObjectName(QStringLiteral("VScroll1"));
  // The bar's value is the load code itself, 1 to kLoadCodes, one code per step.
  VScroll1_->setRange(1, kLoadCodes);
  VScroll1_->setPageStep(1);
  VScroll1_->setValue(1);
  VScroll1_->setFixedHeight(pic_load_->height());
  Lab_Ind_ = ui::make_label(this, "Lab_Ind", text("Load_form.Lab_Ind"));
  Option1_ = new QRadioButton(text("Load_form.Option1"), this);
  Option1_->setObjectName(QStringLiteral("Option1"));
  Option2_ = new QRadioButton(text("Load_form.Option2"), this);
  Option2_->setObjectName(QStringLiteral("Option2"));

  auto* grid = new QGridLayout;
  for (std::size_t i = 0; i < 4; ++i) {
    labels_[i] = ui::make_label(this, kLabelNames[i], {});
    labels_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    boxes_[i] = new QLineEdit(this);
    boxes_[i]->setObjectName(QString::fromLatin1(kBoxNames[i]));
    boxes_[i]->setFixedWidth(90);
    grid->addWidget(labels_[i], static_cast<int>(i), 0);
    grid->addWidget(boxes_[i], static_cast<int>(i), 1);
    connect(boxes_[i], &QLineEdit::textChanged, this, [this, i](const QString& t) {
      // Every keystroke reaches the editor, except while refresh() is writing the editor's own
      // text back into the box.
      if (!syncing_) editor_.set_text(kLoadBoxes[i], t.toStdString());
    });
  }
  auto make_button = [this](const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QString::fromLatin1(name));
    // No button is an auto default, so pressing Enter in a box runs only the box check and does
    // not also press a button.
    b->setAutoDefault(false);
    return b;
  };
  Cmd_Add_ = make_button("Cmd_Add", text("Load_form.Cmd_Add"));
  Cmd_Add_->setToolTip(text("Load_form.Cmd_Add.tooltip"));
  Cmd_Change_ = make_button("Cmd_Change", text("Load_form.Cmd_Change"));
  Cmd_Change_->setToolTip(text("Load_form.Cmd_Change.tooltip"));
  Cmd_Cancel_ = make_button("Cmd_Cancel", text("Load_form.Cmd_Cancel"));
  Cmd_Cancel_->setToolTip(text("Load_form.Cmd_Cancel.tooltip"));
  Command1_ = make_button("Command1", palette ? text("Load_form.Command1") : text("Edit_Load_form.Command1"));
  Command2_ = make_button("Command2", palette ? text("Load_form.Command2") : text("Edit_Load_form.Command2"));
  // Add spans all four box rows in the third column.
  grid->addWidget(Cmd_Add_, 0, 2, 4, 1, Qt::AlignVCenter);

  auto* left = new QVBoxLayout;
  left->setSpacing(0);
  left->addWidget(Text1_);
  left->addWidget(List_Load_, 1);

  auto* code_column = new QVBoxLayout;
  code_column->addWidget(Lab_Ind_);
  code_column->addSpacing(6);
  code_column->addWidget(Option1_);
  code_column->addWidget(Option2_);
  code_column->addStretch();
  auto* picture_row = new QHBoxLayout;
  picture_row->addLayout(code_column);
  picture_row->addSpacing(6);
  picture_row->addWidget(pic_load_);
  picture_row->setSpacing(0);
  picture_row->addWidget(VScroll1_);

  auto* change_row = new QHBoxLayout;
  change_row->addWidget(Cmd_Change_);
  change_row->addWidget(Cmd_Cancel_);
  auto* ok_row = new QHBoxLayout;
  ok_row->addWidget(Command1_);
  ok_row->addWidget(Command2_);

  auto* right = new QVBoxLayout;
  right->addLayout(picture_row);
  right->addSpacing(8);
  right->addLayout(grid);
  right->addSpacing(8);
  right->addLayout(change_row);
  right->addLayout(ok_row);
  right->addStretch();

  auto* outer = new QHBoxLayout(this);
  outer->setMenuBar(menu_bar_);
  outer->addLayout(left);
  outer->addSpacing(10);
  outer->addLayout(right);
  // The list is stretched so that header and list together are as tall as the right column; the
  // dialog is then fixed at that size.
  List_Load_->setMinimumHeight(right->sizeHint().height() - Text1_->sizeHint().height());
  setFixedSize(sizeHint());

  connect(VScroll1_, &QScrollBar::valueChanged, this, [this](int v) {
    if (syncing_) return;
    // Choosing a code resets the labels, boxes, default texts and options inside the editor;
    // refresh() then shows them.
    editor_.choose_code(v);
    refresh();
  });
  // Option1 is global and Option2 is local. refresh() follows each click because the editor may
  // refuse global while code 7 is chosen, and refresh() then checks Option2 again.
  connect(Option1_, &QRadioButton::clicked, this, [this] {
    editor_.set_local(false);
    refresh();
  });
  connect(Option2_, &QRadioButton::clicked, this, [this] {
    editor_.set_local(true);
    refresh();
  });
  connect(List_Load_, &QListWidget::currentRowChanged, this, [this](int row) {
    // A negative row comes from a cleared list; the editor counts lines from 1.
    if (syncing_ || row < 0) return;
    editor_.select_line(row + 1);
    refresh();
  });
  // A click on the line already selected loads it into the boxes again.
  connect(List_Load_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (syncing_) return;
    editor_.select_line(List_Load_->row(item) + 1);
    refresh();
  });
  connect(List_Load_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { List_Load_DblClick(List_Load_->row(item)); });
}

void Load_form::add_validation() {
  fields_ = new ui::ValidatedFields(app_, this);
  for (std::size_t i = 0; i < 4; ++i) {
    const LoadBox which = kLoadBoxes[i];
    ui::RangeRule rule;
    rule.title = text("msg.title");
    rule.icon = ui::msg::OkOnly;
    // A refused text stays as typed and nothing is stored.
    rule.put_back_on_enter = false;
    rule.put_back_on_leave = false;
    ui::RangeCheck& check = fields_->add(boxes_[i], rule);
    check.test = [this, which](ui::CheckTrigger t) -> std::optional<QString> {
      // The test only asks the editor: a returned text is the refusal message, and the box keeps
      // what was typed.
      if (auto m = editor_.refusal(which, from_ui(t))) return qs(*m);
      return std::nullopt;
    };
    check.after_pass = [this, which](ui::CheckTrigger t) {
      // The sum warning of codes 6 and 7 comes only here, on Enter and on
      // leaving a box; the value is kept all the same.
      if (auto warning = editor_.accept(which, from_ui(t))) message(*warning);
    };
  }
  connect(Cmd_Add_, &QPushButton::clicked, this, fields_->guard([this] { Cmd_Add_Click(); }));
  connect(Cmd_Change_, &QPushButton::clicked, this, fields_->guard([this] { Cmd_Change_Click(); }));
  connect(Cmd_Cancel_, &QPushButton::clicked, this, fields_->guard([this] { Cmd_Cancel_Click(); }));
  connect(Command1_, &QPushButton::clicked, this, fields_->guard([this] { Command1_Click(); }));
  connect(Command2_, &QPushButton::clicked, this, fields_->guard([this] { Command2_Click(); }));
}

void Load_form::refresh() {
  // syncing_ stays raised until the end, so none of the control changes below reach the editor as
  // user actions.
  syncing_ = true;
  VScroll1_->setValue(editor_.code());
  Lab_Ind_->setText(qs(editor_.code_label()));
  pic_load_->update();
  for (std::size_t i = 0; i < 4; ++i) {
    const LoadBox b = kLoadBoxes[i];
    // Only a differing text is written, so a box that already matches the editor is left
    // untouched.
    if (boxes_[i]->text().toStdString() != editor_.text(b)) boxes_[i]->setText(qs(editor_.text(b)));
    boxes_[i]->setEnabled(editor_.enabled(b));
    labels_[i]->setText(ui::qstring_of(editor_.label(b)));
    labels_[i]->setEnabled(editor_.label_enabled(b));
  }
  Option1_->setEnabled(editor_.global_enabled());
  (editor_.local() ? Option2_ : Option1_)->setChecked(true);
  Cmd_Add_->setEnabled(editor_.add_enabled());
  Cmd_Change_->setEnabled(editor_.change_enabled());
  // Cmd_Cancel is the Delete button.
  Cmd_Cancel_->setEnabled(editor_.delete_enabled());
  QStringList lines;
  for (const std::string& line : editor_.lines()) lines << qs(line);
  QStringList shown;
  for (int r = 0; r < List_Load_->count(); ++r) shown << List_Load_->item(r)->text();
  // The list is rebuilt only when its lines differ; otherwise its items are kept as they are.
  if (shown != lines) {
    List_Load_->clear();
    List_Load_->addItems(lines);
  }
  // A selection of 0 gives row -1, which leaves no current row.
  List_Load_->setCurrentRow(editor_.selected() - 1);
  syncing_ = false;
}

void Load_form::message(const std::string& t) {
  const design::Message m = load_dialog_message(t);
  app_.prompts().message(qs(m.text), m.style, qs(m.title));
}

void Load_form::show_refusal(const LoadEditor::Refusal& r) {
  message(r.message);
  // Focus goes back to the refused box so that the user can correct it there.
  box(r.box)->setFocus(Qt::OtherFocusReason);
}

void Load_form::Cmd_Add_Click() {
  // A refusal has changed nothing in the editor, so there is nothing to refresh.
  if (auto r = editor_.add()) {
    show_refusal(*r);
    return;
  }
  refresh();
}

void Load_form::Cmd_Change_Click() {
  if (auto r = editor_.change()) {
    show_refusal(*r);
    return;
  }
  refresh();
}

void Load_form::Cmd_Cancel_Click() {
  editor_.remove();
  refresh();
}

void Load_form::Command1_Click() {
  if (editor_.kind() == LoadEditorKind::Palette) {
    // A refused box keeps the palette open with the focus on that box. Otherwise the load is now
    // in Cur_Load, and the list is refreshed with any new line before the palette hides.
    if (auto r = editor_.ok()) {
      show_refusal(*r);
      return;
    }
    refresh();
  } else {
    // Return: the span's loads become the list; nothing is validated or added.
    editor_.write_back(model_, app_.shared().Mouse_Mode, span_);
    // returned_ tells edit_span_loads that the span's loads were replaced.
    returned_ = true;
  }
  hide();
}

void Load_form::Command2_Click() {
  // Only the palette disarms the mouse mode. The span list is simply hidden, and since its list is
  // never written back, its edits are dropped.
  if (editor_.kind() == LoadEditorKind::Palette) LoadEditor::give_up(app_.shared());
  hide();
}

void Load_form::List_Load_DblClick(int row) {
  if (editor_.kind() != LoadEditorKind::Palette || row < 0) return;  // the span list only selects
  // take_line() puts the line's record into Cur_Load, and the palette closes as it does after OK.
  editor_.take_line(row + 1);
  hide();
}

void Load_form::mnu_help_Click() {
  // The help viewer opens at the top left corner with fixed sizes.
  ui::ViewerPlacement placement;
  placement.caption = text("help.caption");
  placement.left = 0;
  placement.top = 0;
  placement.width = 8000;
  placement.height = 6000;
  placement.text_width = 7900;
  placement.text_height = 5300;
  app_.viewer().show(placement, qs(load_help_text()));
}

void Load_form::open_palette() {
  app_.prompts().show_modal(*this);
}

bool Load_form::edit_span_loads(ui::AppContext& app, ContinuousBeamModel& model, int span, QWidget* parent) {
  // The form lives on the stack, so it is destroyed as soon as the modal run returns; its editor
  // state serves this one span only.
  Load_form form(app, model, LoadEditorKind::SpanList, parent);
  const std::string& mode = app.shared().Mouse_Mode;
  // span_ must be set before showing, because Return passes it to write_back().
  form.span_ = span;
  // This caption replaces the design caption the constructor gave.
  form.setWindowTitle(qs(span_list_caption(mode, span)));
  form.editor_.open_span(model, mode, span);
  // open_span() changes the editor after the constructor's refresh, so the controls are refreshed
  // again before showing.
  form.refresh();
  app.prompts().show_modal(form);
  return form.returned_;
}

void Load_form::closeEvent(QCloseEvent* event) {
  // The close box is refused; the program only ever hides the dialog.
  event->ignore();
}

// QDialog calls reject() on Escape; with an empty body the dialog neither hides nor ends its modal
// run.
void Load_form::reject() {
  // Escape does nothing: the dialog is left by its buttons.
}

}  // namespace kov::continuous_beam
