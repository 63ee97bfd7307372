/*
 * Builds and runs the global-information dialog. build() creates the lists from the item tables
 * and attaches a range check to the span-count box, Form_Load() puts the default record in, and
 * show_record() passes a record through the controls around a modal run. The span count that
 * record() reports is the check's accepted text, not the live box. The check boxes and the
 * civil-defence options are kept consistent by the click handlers, which reuse the interlock rules
 * of the global data.
 */
#include "continuous_beam/global_beam_information_form.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "continuous_beam/beam_dialog_texts.h"
#include "ui/app_context.h"
#include "ui/designer_controls.h"
#include "ui/fonts.h"
#include "ui/prompt_service.h"
#include "ui/range_check.h"
#include "ui/suggestion_edit.h"

namespace kov::continuous_beam {
namespace {

// Looks a caption up by key in the designer's text table and converts it for Qt.
QString text(std::string_view key) { return ui::qstring_of(dialog_text(key)); }

// Suggestions "1" to "20" for the span-count box, the same range the count check accepts.
QStringList span_count_items() {
  QStringList items;
  for (int i = 1; i <= kMaxSpans; ++i) items << QString::number(i);
  return items;
}

}  // namespace

Global_Beam_information_form::Global_Beam_information_form(ui::AppContext& app, QWidget* parent)
    : QDialog(parent), app_(app) {
  setObjectName(QStringLiteral("Global_Beam_information_form"));
  setWindowTitle(text("Global.caption"));
  setFont(ui::songti_font(10.5));
  // Light grey background.
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(192, 192, 192));
  setPalette(p);
  setAutoFillBackground(true);
  // build() must run before Form_Load(), which reaches count_check_ through set_record.
  build();
  Form_Load();
}

void Global_Beam_information_form::build() {
  using ui::items_of;
  title_ = ui::make_label(this, "Label1", text("Global.Label1"));
  title_->setAlignment(Qt::AlignCenter);
  // The count is an edit box with suggestions rather than a fixed list, so any text can be typed
  // and the range check decides.
  List_N_ = ui::make_edit(this, "List_N", span_count_items(), QStringLiteral("2"));
  List_fc_ = ui::make_list(this, "List_fc", items_of(kConcreteItems));
  List_fy_ = ui::make_list(this, "List_fy", items_of(kFyItems));
  List_fyv_ = ui::make_list(this, "List_fyv", items_of(kFyvItems));
  List_S_ = ui::make_list(this, "List_S", items_of(kStirrupSpacingItems));
  List_GR_ = ui::make_list(this, "List_GR", items_of(kUnitWeightItems));
  List_RD_ = ui::make_list(this, "List_RD", items_of(kDeadFactorItems));
  List_RL_ = ui::make_list(this, "List_RL", items_of(kLiveFactorItems));
  List_Jr_ = ui::make_list(this, "List_Jr", items_of(kJrFactorItems));
  List_MR_ = ui::make_list(this, "List_MR", items_of(kMRFactorItems));
  List_Wmax_ = ui::make_list(this, "List_Wmax", items_of(kWmaxItems));
  Check1_ = new QCheckBox(text("Global.Check1"), this);
  Check1_->setObjectName(QStringLiteral("Check1"));
  Check2_ = new QCheckBox(text("Global.Check2"), this);
  Check2_->setObjectName(QStringLiteral("Check2"));
  auto* frame = new QGroupBox(text("Global.Frame1"), this);
  frame->setObjectName(QStringLiteral("Frame1"));
  Option3_ = new QRadioButton(text("Global.Option3"), frame);
  Option3_->setObjectName(QStringLiteral("Option3"));
  Option4_ = new QRadioButton(text("Global.Option4"), frame);
  Option4_->setObjectName(QStringLiteral("Option4"));
  auto* frame_layout = new QVBoxLayout(frame);
  frame_layout->addWidget(Option3_);
  frame_layout->addWidget(Option4_);
  Command1_ = new QPushButton(text("Global.Command1"), this);
  Command1_->setObjectName(QStringLiteral("Command1"));
  Command1_->setAutoDefault(false);

  // Two columns of caption and list.
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(10);
  // Six caption-and-list pairs fill rows 0..5 of columns 0 and 1, and five fill rows 0..4 of
  // columns 3 and 4; column 2 is the gap between them.
  const std::pair<const char*, QWidget*> left[] = {{"List_N", List_N_},   {"List_GR", List_GR_},
                                                   {"List_RD", List_RD_}, {"List_RL", List_RL_},
                                                   {"List_Jr", List_Jr_}, {"List_MR", List_MR_}};
  const std::pair<const char*, QWidget*> right[] = {{"List_fc", List_fc_}, {"List_fy", List_fy_},
                                                    {"List_fyv", List_fyv_}, {"List_S", List_S_},
                                                    {"List_Wmax", List_Wmax_}};
  int row = 0;
  for (const auto& [name, control] : left) {
    grid->addWidget(ui::make_label(this, "Label", text(std::string("Global.caption.") + name)), row, 0);
    grid->addWidget(control, row, 1);
    ++row;
  }
  row = 0;
  for (const auto& [name, control] : right) {
    grid->addWidget(ui::make_label(this, "Label", text(std::string("Global.caption.") + name)), row, 3);
    grid->addWidget(control, row, 4);
    ++row;
  }
  grid->setColumnMinimumWidth(2, 24);
  // Gives the count box the same width as the unit-weight list below it.
  List_N_->setFixedWidth(List_GR_->sizeHint().width());
  auto* checks = new QVBoxLayout;
  checks->addWidget(Check1_);
  checks->addWidget(Check2_);
  checks->addStretch();
  // The check boxes take row 6 under the left column; the civil-defence frame spans rows 5 and 6
  // under the crack-width list in row 4.
  grid->addLayout(checks, 6, 0, 1, 2);
  grid->addWidget(frame, 5, 3, 2, 2);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Command1_);
  buttons->addStretch();
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(title_);
  outer->addSpacing(8);
  outer->addLayout(grid);
  outer->addSpacing(8);
  outer->addLayout(buttons);
  // The size is fixed at the laid-out size, so the dialog cannot be resized.
  setFixedSize(sizeHint());

  // The span count: a typed number from 1 to 20; a refused text shows the
  // message with the program's title and the remembered count comes back.
  fields_ = new ui::ValidatedFields(app_, this);
  ui::RangeRule rule;
  rule.lo = 1;
  rule.hi = kMaxSpans;
  rule.message = ui::qstring_of(span_count_message().text);
  rule.title = QString::fromLatin1(ui::kProgramTitle);
  rule.icon = ui::msg::OkOnly;
  count_check_ = &fields_->add(List_N_, rule);
  // Any text that span_count_from_text refuses, such as "0", "21" or "abc", fails with the rule's
  // message.
  count_check_->test = [this](ui::CheckTrigger) -> std::optional<QString> {
    if (span_count_from_text(List_N_->text().toStdString())) return std::nullopt;
    return count_check_->rule().message;
  };
  count_check_->after_pass = [this](ui::CheckTrigger trigger) {
    // The item of the count's whole part is selected ("2.7" selects "2").
    const auto n = span_count_from_text(List_N_->text().toStdString());
    // Writes the whole part back into the box and remembers it as the accepted count that record()
    // reads.
    List_N_->setText(QString::number(*n));
    count_check_->set_accepted(List_N_->text());
    // Enter on a passing count ends the dialog just as the button does.
    if (trigger == ui::CheckTrigger::Enter) hide();
  };

  connect(Check1_, &QCheckBox::clicked, this, [this] { Check1_Click(); });
  connect(Check2_, &QCheckBox::clicked, this, [this] { Check2_Click(); });
  connect(Command1_, &QPushButton::clicked, this, fields_->guard([this] { Command1_Click(); }));
}

void Global_Beam_information_form::Form_Load() {
  // Starts from the defaults of Global_Beam_Data, so the count reads 2 and C30 is chosen.
  set_record(Global_Beam_Data{});
  QFont bold = title_->font();
  bold.setBold(true);
  title_->setFont(bold);
}

QComboBox* Global_Beam_information_form::list(const char* name) const {
  return findChild<QComboBox*>(QString::fromLatin1(name));
}

Global_Beam_Data Global_Beam_information_form::record() const {
  Global_Beam_Data g;
  // The fallback of 2 covers an accepted text that does not parse.
  const auto count = span_count_from_text(count_check_->accepted().toStdString());
  g.span_count = count.value_or(2);
  auto at = [](const QComboBox* l) { return static_cast<std::int16_t>(l->currentIndex()); };
  g.List_fc = at(List_fc_);
  g.List_fy = at(List_fy_);
  g.List_fyv = at(List_fyv_);
  g.List_S = at(List_S_);
  g.List_GR = at(List_GR_);
  g.List_RD = at(List_RD_);
  g.List_RL = at(List_RL_);
  g.List_Jr = at(List_Jr_);
  g.List_MR = at(List_MR_);
  g.List_Wmax = at(List_Wmax_);
  g.Check1 = Check1_->isChecked();
  g.Check2 = Check2_->isChecked();
  // Option3 and Option4 share the frame as parent and are auto-exclusive, so only Option4 needs
  // reading.
  g.civil_defence = Option4_->isChecked();
  return g;
}

void Global_Beam_information_form::set_record(const Global_Beam_Data& g) {
  const QString count = QString::number(g.span_count);
  List_N_->setText(count);
  // The shown count also becomes the accepted one, so record() called right after set_record
  // returns the same count.
  count_check_->set_accepted(count);
  List_fc_->setCurrentIndex(g.List_fc);
  List_fy_->setCurrentIndex(g.List_fy);
  List_fyv_->setCurrentIndex(g.List_fyv);
  List_S_->setCurrentIndex(g.List_S);
  List_GR_->setCurrentIndex(g.List_GR);
  List_RD_->setCurrentIndex(g.List_RD);
  List_RL_->setCurrentIndex(g.List_RL);
  List_Jr_->setCurrentIndex(g.List_Jr);
  List_MR_->setCurrentIndex(g.List_MR);
  List_Wmax_->setCurrentIndex(g.List_Wmax);
  Check1_->setChecked(g.Check1);
  Check2_->setChecked(g.Check2);
  (g.civil_defence ? Option4_ : Option3_)->setChecked(true);
}

void Global_Beam_information_form::show_record(Global_Beam_Data& g) {
  set_record(g);
  List_N_->setFocus(Qt::OtherFocusReason);
  // The controls are read back only after the modal run has ended.
  app_.prompts().show_modal(*this);
  // The count the model receives is always an accepted one: a refused text
  // never leaves the box (the dialog cannot hide while it is there).
  g = record();
}

void Global_Beam_information_form::Check1_Click() {
  // Reads the current controls as a record, so civil_defence reflects Option4 before the interlock
  // runs.
  Global_Beam_Data g = record();
  g.Check2 = Check2_->isChecked();
  // Unticking strength design while Option4 is chosen clears civil defence and ticks the crack
  // check; ticking it changes neither.
  set_strength_check(g, Check1_->isChecked());
  Check2_->setChecked(g.Check2);
  // Selects 无人防荷载 whenever civil defence is off after the interlock.
  if (!g.civil_defence) Option3_->setChecked(true);
}

void Global_Beam_information_form::Check2_Click() {
  // Applies the same rule as set_crack_check directly to the boxes: at least one check stays
  // ticked.
  if (!Check2_->isChecked()) Check1_->setChecked(true);
}

// Hiding ends the modal run in show_record, which then writes the controls back.
void Global_Beam_information_form::Command1_Click() { hide(); }

void Global_Beam_information_form::closeEvent(QCloseEvent* event) {
  // The close box does nothing; the program only ever hides the dialog (and
  // the editor destroys it when the designer is left).
  event->ignore();
}

void Global_Beam_information_form::reject() {
  // Escape does nothing: the dialog has no cancel button.
}

}  // namespace kov::continuous_beam
