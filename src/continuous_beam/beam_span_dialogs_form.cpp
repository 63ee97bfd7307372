/*
 * Builds the three small value dialogs on a shared base. Each box gets its caption split around
 * it, a range rule taken from the dialog texts, and a record of its initial text. After a box
 * passes its check, the dialog's after_box_passed hook runs, and Enter then calls the virtual
 * confirm step, so Beam_Lxy's length check also applies to Enter. edit() shows the dialog modal
 * and reads the boxes once it is hidden. A close by the close box first resets the boxes, so
 * edit() then hands over the initial texts.
 */
#include "continuous_beam/beam_span_dialogs_form.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <cmath>

#include "continuous_beam/beam_dialog_pictures.h"
#include "continuous_beam/beam_dialog_texts.h"
#include "platform/number_parse.h"
#include "ui/app_context.h"
#include "ui/designer_controls.h"
#include "ui/fonts.h"
#include "ui/prompt_service.h"
#include "ui/range_check.h"
#include "ui/sketch_box.h"

namespace kov::continuous_beam {
namespace {

QString text(const std::string& key) { return ui::qstring_of(dialog_text(key)); }

// Reads only the number at the front of the text, so the result does not depend on any trailing
// characters.
float number_in(const QLineEdit* box) { return static_cast<float>(leading_number(box->text().toStdString())); }

// A caption that leaves room for its box ("Lx=          m"): the words
// before the blanks stand left of the box and the unit right of it.
struct CaptionParts {
  QString before;
  QString unit;  // empty when the caption has no room for the box
};
CaptionParts split_caption(const QString& caption) {
  // Splits at the first run of two or more blanks that follows a non-blank. "Lx=          m" gives
  // "Lx=" and "m"; a caption with single blanks only is left whole with an empty unit.
  const QRegularExpressionMatch gap = QRegularExpression(QStringLiteral("\\S( {2,})(\\S.*)$")).match(caption);
  if (!gap.hasMatch()) return {caption, {}};
  return {caption.left(gap.capturedStart(1)), gap.captured(2)};
}

}  // namespace

BeamValueDialog::BeamValueDialog(ui::AppContext& app, const char* name, bool close_box_allowed, QWidget* parent)
    : QDialog(parent), app_(app), dialog_(name), close_box_allowed_(close_box_allowed) {
  setObjectName(QString::fromLatin1(name));
  setWindowTitle(text(std::string(name) + ".caption"));
  setFont(ui::songti_font(10.5));
  // Created before any add_box call, which registers every check here.
  fields_ = new ui::ValidatedFields(app_, this);
}

QLineEdit* BeamValueDialog::add_box(QGridLayout* grid, int row, const char* box_name, const char* label_name) {
  const std::string key = std::string(dialog_) + "." + box_name;
  const CaptionParts caption = split_caption(text(std::string(dialog_) + "." + label_name));
  auto* label = ui::make_label(this, label_name, caption.before);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The box's own key in the dialog texts supplies its initial text.
  auto* box = new QLineEdit(text(key), this);
  box->setObjectName(QString::fromLatin1(box_name));
  box->setFixedWidth(80);
  grid->addWidget(label, row, 0);
  grid->addWidget(box, row, 1, Qt::AlignLeft);
  if (!caption.unit.isEmpty()) {
    // The unit label is named after the caption with "_unit", which is how Beam_Code_Click finds
    // "Label3_unit".
    auto* unit = ui::make_label(this, (std::string(label_name) + "_unit").c_str(), caption.unit);
    grid->addWidget(unit, row, 2);
  }
  // Kept so reset() can put back both the text and the check's accepted value.
  initial_.emplace_back(box, box->text());

  const DialogBoxRange& range = dialog_box_range(key);
  ui::RangeRule rule;
  rule.lo = range.lo;
  rule.hi = range.hi;
  rule.message = ui::qstring_of(range.message);
  // No title of their own: the program's one default title; no icon.
  rule.title = QString::fromLatin1(ui::kProgramTitle);
  rule.icon = ui::msg::OkOnly;
  ui::RangeCheck& check = fields_->add(box, rule);
  // The flag is read here, once per box, so a dialog must set it before adding its boxes.
  if (restore_before_message_) {
    check.before_message = [&check] { check.box()->setText(check.accepted()); };
  }
  // The confirm step is virtual, so Enter in a Beam_Lxy box runs that dialog's length check rather
  // than a plain hide.
  check.after_pass = [this, &check](ui::CheckTrigger trigger) {
    after_box_passed(check, trigger);
    // Enter with a valid value also confirms (the key goes no further, so no
    // default button is pressed as well).
    if (trigger == ui::CheckTrigger::Enter) Cmd_Return_Click();
  };
  return box;
}

void BeamValueDialog::lay_out_two_boxes(const char* first, const char* first_label, const char* second,
                                        const char* second_label) {
  auto* grid = new QGridLayout;
  add_box(grid, 0, first, first_label);
  add_box(grid, 1, second, second_label);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(make_return_button());
  buttons->addStretch();
  auto* outer = new QVBoxLayout(this);
  outer->addLayout(grid);
  outer->addSpacing(6);
  outer->addLayout(buttons);
  setFixedSize(sizeHint());
}

QPushButton* BeamValueDialog::make_return_button() {
  Cmd_Return_ = new QPushButton(text(std::string(dialog_) + ".Cmd_Return"), this);
  Cmd_Return_->setObjectName(QStringLiteral("Cmd_Return"));
  // Not auto-default, so Enter in a box does not press the button as well; Enter confirms through
  // after_pass instead.
  Cmd_Return_->setAutoDefault(false);
  connect(Cmd_Return_, &QPushButton::clicked, this, fields_->guard([this] { Cmd_Return_Click(); }));
  return Cmd_Return_;
}

QLineEdit* BeamValueDialog::box(const char* name) const {
  return findChild<QLineEdit*>(QString::fromLatin1(name));
}

QLabel* BeamValueDialog::label(const char* name) const { return findChild<QLabel*>(QString::fromLatin1(name)); }

float BeamValueDialog::value_of(const char* name) const { return number_in(box(name)); }

void BeamValueDialog::Cmd_Return_Click() { hide(); }

void BeamValueDialog::reset() {
  // Resetting the accepted text too means a later refused entry falls back to the initial text,
  // not to a text typed before the close.
  for (auto& [b, initial] : initial_) {
    b->setText(initial);
    if (ui::RangeCheck* c = fields_->find(b)) c->set_accepted(initial);
  }
}

void BeamValueDialog::show_modal_once() {
  // Cleared before each showing, so the flag describes only the latest one.
  closed_by_close_box_ = false;
  app_.prompts().show_modal(*this);
}

void BeamValueDialog::closeEvent(QCloseEvent* event) {
  // Only the close box closes these dialogs; the program hides them.
  if (!close_box_allowed_) {
    event->ignore();
    return;
  }
  // Closed by its close box: the dialog is unloaded, so the editor reads the
  // initial texts of a dialog loaded afresh.
  closed_by_close_box_ = true;
  reset();
  event->accept();
  // Hidden rather than destroyed, so the same dialog object can be shown again.
  hide();
}

void BeamValueDialog::reject() {
  // Escape does nothing: none of the dialogs has a cancel button.
}

// ---------------------------------------------------------------------------

Beam_Lxy::Beam_Lxy(ui::AppContext& app, QWidget* parent) : BeamValueDialog(app, "Beam_Lxy", false, parent) {
  QStringList types;
  // Five span types, read from the texts "Beam_Lxy.Beam_Code.0" to ".4"; index 0 is the straight
  // span.
  for (int i = 0; i < 5; ++i) types << text("Beam_Lxy.Beam_Code." + std::to_string(i));
  Beam_Code_ = ui::make_list(this, "Beam_Code", types);
  // The picture is drawn by the callback from the combo's current index, so update() in
  // Beam_Code_Click is enough to redraw it.
  Image1_ = new ui::SketchBox(kSpanPictureWidth * 15, kSpanPictureHeight * 15, QColor(192, 192, 192),
                              [this](DrawingSurface& s) { draw_span_type_picture(s, Beam_Code_->currentIndex()); },
                              this);
  Image1_->setObjectName(QStringLiteral("Image1"));
  auto* grid = new QGridLayout;
  add_box(grid, 0, "Lx", "Label1");
  add_box(grid, 1, "Ly", "Label2");
  add_box(grid, 2, "Beam_h", "Label3");
  auto* right = new QVBoxLayout;
  right->addWidget(Beam_Code_);
  right->addSpacing(6);
  right->addLayout(grid);
  right->addStretch();
  auto* top = new QHBoxLayout;
  top->addWidget(Image1_);
  top->addSpacing(10);
  top->addLayout(right);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(make_return_button());
  buttons->addStretch();
  auto* outer = new QVBoxLayout(this);
  outer->addLayout(top);
  outer->addLayout(buttons);
  setFixedSize(sizeHint());
  connect(Beam_Code_, &QComboBox::currentIndexChanged, this, [this] { Beam_Code_Click(); });
  // Run once here so the rise controls and the picture match the initial type before the first
  // showing.
  Beam_Code_Click();
}

void Beam_Lxy::Beam_Code_Click() {
  const bool arch = Beam_Code_->currentIndex() != 0;
  // The rise's caption, its unit included, is enabled with the box.
  label("Label3")->setEnabled(arch);
  label("Label3_unit")->setEnabled(arch);
  box("Beam_h")->setEnabled(arch);
  Image1_->update();
}

void Beam_Lxy::after_box_passed(ui::RangeCheck& check, ui::CheckTrigger trigger) {
  QLineEdit* b = check.box();
  const double v = std::fabs(leading_number(b->text().toStdString()));
  const bool enter = trigger == ui::CheckTrigger::Enter;
  // Values are compared by magnitude, so -0.05 is also set to "0".
  if (b == box("Lx")) {
    // Projections under 0.1 m count as none.
    if (v < 0.1) b->setText(QStringLiteral("0"));
    check.set_accepted(b->text());
  } else if (b == box("Ly")) {
    // On Enter only values below 0.0001 become "0" and the accepted text is not updated; on
    // leaving the box the 0.1 threshold applies and the text is accepted. Example: "0.05" stays as
    // typed on Enter but becomes "0" on leaving.
    if (enter) {
      if (v < 0.0001) b->setText(QStringLiteral("0"));
    } else {
      if (v < 0.1) b->setText(QStringLiteral("0"));
      check.set_accepted(b->text());
    }
  }
}

void Beam_Lxy::Cmd_Return_Click() {
  const double lx = value_of("Lx"), ly = value_of("Ly");
  // The chord must be at least 0.2 m. Example: Lx = Ly = 0.1 gives about 0.141, so the message is
  // shown and the dialog stays open.
  if (std::sqrt(lx * lx + ly * ly) >= 0.2) {
    hide();
    return;
  }
  app_.prompts().message(text("msg.short_span"), ui::msg::OkOnly, QString::fromLatin1(ui::kProgramTitle));
}

SpanGeometry Beam_Lxy::values() const {
  SpanGeometry g;
  g.Beam_Code = static_cast<std::int16_t>(Beam_Code_->currentIndex());
  g.Lx = value_of("Lx");
  g.Ly = value_of("Ly");
  // A straight span always reports a rise of 0, whatever the disabled box holds.
  g.rise = g.Beam_Code != 0 ? value_of("Beam_h") : 0.0f;
  return g;
}

SpanGeometry Beam_Lxy::edit() {
  show_modal_once();
  return values();
}

// ---------------------------------------------------------------------------

Beam_BH::Beam_BH(ui::AppContext& app, QWidget* parent) : BeamValueDialog(app, "Beam_BH", true, parent) {
  // Set before lay_out_two_boxes because add_box reads it when it creates each check.
  restore_before_message_ = true;  // this dialog puts the accepted text back before its message
  lay_out_two_boxes("Beam_h", "Label1", "Beam_b", "Label2");
}

// The boxes are laid out height first, but the struct takes width first.
SectionSize Beam_BH::values() const { return {value_of("Beam_b"), value_of("Beam_h")}; }

SectionSize Beam_BH::edit() {
  show_modal_once();
  return values();
}

// ---------------------------------------------------------------------------

Font_HW::Font_HW(ui::AppContext& app, QWidget* parent) : BeamValueDialog(app, "Font_HW", true, parent) {
  lay_out_two_boxes("Font_H", "Label1", "Font_W", "Label2");
}

TextSize Font_HW::values() const { return {value_of("Font_H"), value_of("Font_W")}; }

TextSize Font_HW::edit() {
  show_modal_once();
  return values();
}

}  // namespace kov::continuous_beam
