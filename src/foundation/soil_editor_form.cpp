/*
 * Builds the two Qt pages that both foundation designers share, and wires their controls to the
 * layer and neighbour arrays they edit. Each form creates its widgets in build() and then
 * registers its numeric boxes with the shared ValidatedFields in add_validation(). A passing layer
 * or neighbour box stores its value into the array entry of the currently selected list item and
 * redraws the sketch. List handlers run only for non-negative indices, so lists are filled under a
 * QSignalBlocker at index -1 and then chosen from code to run their handler once. The fill()
 * methods copy the arrays and box texts into the calculation inputs.
 */
#include "foundation/soil_editor_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "foundation/neighbour_overlap.h"
#include "foundation/soil_box_rules.h"
#include "foundation/soil_sketch.h"
#include "platform/number_format.h"
#include "platform/number_parse.h"
#include "ui/designer_controls.h"
#include "ui/designer_shell.h"
#include "ui/file_names.h"
#include "ui/prompt_service.h"
#include "ui/range_check.h"
#include "ui/app_context.h"
#include "ui/sketch_box.h"

namespace kov::foundation {
namespace {

QString q(std::string_view utf8) { return ui::qstring_of(utf8); }
std::string text_of(const QLineEdit* box) { return box->text().toStdString(); }
// Reads the number at the start of the box's text through leading_number, not through Qt's own
// conversion.
double value_of(const QLineEdit* box) { return leading_number(text_of(box)); }

// A list that has not the focus lets the mouse wheel pass to the page
// instead of changing its choice.
class WheelOnlyWhenFocused : public QObject {
 public:
  using QObject::QObject;

 protected:
  // Returning true keeps an unfocused list from changing its choice. Calling ignore() leaves the
  // event unaccepted, so the wheel can go on to the page.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Wheel) {
      auto* w = qobject_cast<QWidget*>(watched);
      if (w && !w->hasFocus()) {
        event->ignore();
        return true;
      }
    }
    // Focused lists and every other event type pass through unchanged.
    return false;
  }
};

// StrongFocus excludes wheel focus, so scrolling over a list never gives it focus and never turns
// the filter's hasFocus test true. The filter is parented to the list and is deleted with it.
QComboBox* make_selector(QWidget* parent, const char* name) {
  QComboBox* list = ui::make_list(parent, name, {});
  list->setFocusPolicy(Qt::StrongFocus);
  list->installEventFilter(new WheelOnlyWhenFocused(list));
  return list;
}

QLineEdit* make_box(QWidget* parent, const char* name, const QString& text) {
  auto* box = new QLineEdit(text, parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setMaximumWidth(80);
  return box;
}

// Each number from `from` to `to` becomes one item, with an optional leading blank. For example,
// numbers(2, 4, true) gives " 2", " 3", " 4", and numbers(2, 1, …) gives an empty list.
QStringList numbers(int from, int to, bool leading_blank) {
  QStringList out;
  for (int i = from; i <= to; ++i) out << (leading_blank ? QStringLiteral(" ") : QString()) + QString::number(i);
  return out;
}

// Replaces a list's items without running its handler, then chooses the
// first item (which runs it).
void refill(QComboBox* list, const QStringList& items) {
  {
    // The blocker's scope covers clearing, refilling and resetting, so none of these steps runs
    // the list's handler with a stale or partial item set.
    const QSignalBlocker block(list);
    list->clear();
    list->addItems(items);
    // Index -1 leaves nothing chosen, so the following choose_item runs the handler exactly once,
    // for item 0.
    list->setCurrentIndex(-1);
  }
  choose_item(list, 0);
}

// A row "before [widget] after" in the gap of a caption.
QHBoxLayout* gap_row(QWidget* parent, const QString& before, QWidget* widget, const QString& after,
                     QLabel** before_label = nullptr) {
  auto* row = new QHBoxLayout;
  auto* label = new QLabel(before, parent);
  // The caller may keep the leading label, for example to relabel it or disable it later.
  if (before_label) *before_label = label;
  row->addWidget(label);
  row->addWidget(widget);
  if (!after.isEmpty()) row->addWidget(new QLabel(after, parent));
  row->addStretch();
  return row;
}

}  // namespace

// The file name is joined to the executable's directory and converted with platform_path on every
// call, so nothing is cached between calculations.
std::variant<PsiETable, std::string> read_program_psi_e_table() {
  return read_psi_e_table(
      ui::platform_path(QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(kPsiEFileName))));
}

void choose_item(QComboBox* list, int index) {
  // Qt emits currentIndexChanged only on a real change, so a repeated choice emits the signal by
  // hand to run the same handler.
  if (list->currentIndex() == index) {
    Q_EMIT list->currentIndexChanged(index);
  } else {
    list->setCurrentIndex(index);
  }
}

// ===========================================================================
// soil_layers_form

soil_layers_form::soil_layers_form(ui::AppContext& app, ui::ValidatedFields& fields, SoilEditorHost& host,
                                   SoilVariant variant, QWidget* parent)
    : QWidget(parent), app_(app), fields_(fields), host_(host), variant_(variant) {
  // build() must come first, because add_validation() registers the boxes that build() creates.
  setObjectName(QStringLiteral("soil_page"));
  build();
  add_validation();
}

void soil_layers_form::build() {
  const bool pile = variant_ == SoilVariant::Pile;
  auto* page = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  page->addLayout(left);

  // Options "计算选择": the soft-layer and settlement boxes are numbered in
  // reverse order in the two designers.
  auto* options = new QGroupBox(q("计算选择"), this);
  auto* options_layout = new QVBoxLayout(options);
  soft_box_ = new QCheckBox(q("软弱下卧层验算"), options);
  // The two check boxes swap object names and display order between the designers. Code that
  // reaches them should use soft_box_ and settle_box_ rather than the names.
  soft_box_->setObjectName(pile ? QStringLiteral("Check1") : QStringLiteral("Check2"));
  settle_box_ = new QCheckBox(q("基础沉降计算"), options);
  settle_box_->setObjectName(pile ? QStringLiteral("Check2") : QStringLiteral("Check1"));
  Check3_ = new QCheckBox(q("考虑相邻承台影响"), options);
  Check3_->setObjectName(QStringLiteral("Check3"));
  // Check3 stays disabled until the settlement box is ticked (see settlement_box_Click).
  Check3_->setEnabled(false);
  options_layout->addWidget(pile ? soft_box_ : settle_box_);
  options_layout->addWidget(pile ? settle_box_ : soft_box_);
  options_layout->addWidget(Check3_);
  left->addWidget(options);

  // Soft-layer data.
  Frame4_ = new QGroupBox(q("软弱下卧层数据"), this);
  Frame4_->setObjectName(QStringLiteral("Frame4"));
  auto* soft = new QVBoxLayout(Frame4_);
  Com_Ran_I_ = make_selector(Frame4_, "Com_Ran_I");
  soft->addLayout(pile ? gap_row(Frame4_, q("软弱下卧层位于第"), Com_Ran_I_, q("层"), &Lab_Ran_I_)
                       : gap_row(Frame4_, q("第"), Com_Ran_I_, q("层为软弱层"), &Lab_Ran_I_));
  // The bearing capacity defaults differ: 120 in the pile designer and 160 in the footing
  // designer.
  Txt_Ran_Fk_ = make_box(Frame4_, "Txt_Ran_Fk", pile ? QStringLiteral("120") : QStringLiteral("160"));
  soft->addLayout(gap_row(Frame4_, q("承载力fk="), Txt_Ran_Fk_, {}, &Lab_Ran_Fk_));
  Txt_Ran_Cita_ = make_box(Frame4_, "Txt_Ran_Cita", QStringLiteral("22"));
  soft->addLayout(gap_row(Frame4_, pile ? q("扩散角θ=") : q("压力扩散角"), Txt_Ran_Cita_, {}, &Lab_Ran_Cita_));
  if (pile) {
    // Only the pile designer creates the friction box. In the footing, Txt_Ran_qs_ stays nullptr,
    // which add_validation and fill(SoftLayerInput&) both test.
    Txt_Ran_qs_ = make_box(Frame4_, "Txt_Ran_qs", QStringLiteral("30"));
    Txt_Ran_qs_->setToolTip(q("平均摩擦力，单位：kN/m^2"));
    soft->addLayout(gap_row(Frame4_, q("桩周摩擦力"), Txt_Ran_qs_, {}, &Lab_Ran_qs_));
  }
  // The soft-layer data stay disabled until soft_box_Click enables them.
  Frame4_->setEnabled(false);
  left->addWidget(Frame4_);

  // Settlement coefficient.
  Txt_CJ_ = make_box(this, pile ? "Txt_CJ_XS" : "Txt_CJ_XiShu", QStringLiteral("1.0"));
  auto* coefficient_row = gap_row(this, q("沉降计算经验系数"), Txt_CJ_, {}, &Lab_CJ_);
  Lab_CJ_->setEnabled(false);
  Txt_CJ_->setEnabled(false);
  left->addLayout(coefficient_row);

  // Layer count and the layer editor.
  auto* count_frame = new QGroupBox(q("土体信息基本数据"), this);
  count_frame->setObjectName(pile ? QStringLiteral("Frame8") : QStringLiteral("Frame5"));
  auto* count_layout = new QVBoxLayout(count_frame);
  Com_TU_N_ = make_selector(count_frame, "Com_TU_N");
  {
    // The items 1–10 are added silently at index -1, so no handler runs during construction.
    // layer_count() then reads the unchosen list as one layer.
    const QSignalBlocker block(Com_TU_N_);
    Com_TU_N_->addItems(numbers(1, 10, false));
    Com_TU_N_->setCurrentIndex(-1);
  }
  count_layout->addLayout(pile ? gap_row(count_frame, q("承台底土体共分"), Com_TU_N_, q("层"))
                               : gap_row(count_frame, q("基底土体共分"), Com_TU_N_, q("层 ")));
  left->addWidget(count_frame);

  auto* layer_frame = new QGroupBox(this);
  layer_frame->setObjectName(pile ? QStringLiteral("Frame9") : QStringLiteral("Frame6"));
  auto* layer_layout = new QGridLayout(layer_frame);
  Com_TU_I_ = make_selector(layer_frame, "Com_TU_I");
  layer_layout->addLayout(pile ? gap_row(layer_frame, q("第"), Com_TU_I_, q("层土数据"))
                               : gap_row(layer_frame, q("基底第"), Com_TU_I_, q("层土数据")),
                          0, 0, 1, 2);
  Lab_TU_H_ = ui::make_label(layer_frame, "Lab_TU_H", pile ? q("层厚H1=") : q("厚度H="));
  Lab_TU_r_ = ui::make_label(layer_frame, "Lab_TU_r", pile ? q("容重γ1=") : q("容重r="));
  Lab_TU_Es_ = ui::make_label(layer_frame, "Lab_TU_Es", pile ? q("压缩模量Es1=") : q("压缩模量Es"));
  // The layout's texts; the load handler replaces them before the window shows.
  Txt_TU_H_ = make_box(layer_frame, "Txt_TU_H", QStringLiteral("4.0"));
  Txt_TU_r_ = make_box(layer_frame, "Txt_TU_r", QStringLiteral("18.0"));
  Txt_TU_Es_ = make_box(layer_frame, "Txt_TU_Es", pile ? QStringLiteral("8.0") : QStringLiteral("10.0"));
  if (pile) {
    Txt_TU_H_->setToolTip(q("单位: m"));
    Txt_TU_r_->setToolTip(q("单位：kN/m^3"));
    Txt_TU_Es_->setToolTip(q("单位：MPa"));
  }
  layer_layout->addWidget(Lab_TU_H_, 1, 0);
  layer_layout->addWidget(Txt_TU_H_, 1, 1);
  layer_layout->addWidget(Lab_TU_r_, 2, 0);
  layer_layout->addWidget(Txt_TU_r_, 2, 1);
  layer_layout->addWidget(Lab_TU_Es_, 3, 0);
  layer_layout->addWidget(Txt_TU_Es_, 3, 1);
  left->addWidget(layer_frame);
  left->addStretch();

  // The painter reads data_, layer_count() and the host's pile length at every paint, so a plain
  // update() shows each stored change.
  const SketchSize size = soil_profile_box(variant_);
  sketch_ = new ui::SketchBox(size.width_twips, size.height_twips, Qt::black,
                              [this](DrawingSurface& s) {
                                draw_soil_profile(s, variant_, data_, layer_count(), host_.pile_length());
                              },
                              this);
  sketch_->setObjectName(pile ? QStringLiteral("Picture3") : QStringLiteral("Picture2"));
  page->addWidget(sketch_, 0, Qt::AlignTop);

  // The i >= 0 guard skips the -1 emitted when a list is cleared or reset.
  connect(Com_TU_N_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (i >= 0) Com_TU_N_Click();
  });
  connect(Com_TU_I_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (i >= 0) Com_TU_I_Click();
  });
  // toggled also fires for setChecked from code, so a programmatic tick or untick runs the same
  // handler as a click.
  connect(soft_box_, &QCheckBox::toggled, this, [this] { soft_box_Click(); });
  connect(settle_box_, &QCheckBox::toggled, this, [this] { settlement_box_Click(); });
}

void soil_layers_form::add_validation() {
  const design::RuleTable rules = soil_box_rules(variant_);
  const int page = soil_page(variant_);
  // Registers one box under its named rule. Every box gets the tab switch before its message; only
  // boxes given on_pass store a value afterwards.
  const auto add = [&](QLineEdit* box, const char* name, std::function<void()> on_pass) {
    ui::RangeCheck& check = fields_.add(box, ui::range_rule(design::rule_named(rules, name)));
    // On leaving (the focus has gone elsewhere) the page comes to the front
    // before the message; Enter leaves the page as it is.
    check.before_message = [this, box, page] {
      // A differing focus widget means the check came from leaving the box, so the soil page is
      // raised before the message. Enter keeps the focus in the box and skips the switch.
      if (QApplication::focusWidget() != box && host_.SSTab1()) host_.SSTab1()->setCurrentIndex(page);
    };
    // Without on_pass the box has no after_pass at all, and its text is read only later in fill().
    if (on_pass) check.after_pass = [on_pass](ui::CheckTrigger) { on_pass(); };
  };
  const auto store = [this](QLineEdit* box, LayerField field) {
    return [this, box, field] {
      // The layer is taken when the check passes, not when the value was typed. For example,
      // Com_TU_I at index 2 writes into data_[2], the third layer.
      store_layer_value(variant_, data_[static_cast<std::size_t>(selected_layer() - 1)], field, value_of(box));
      TU_Draw();
    };
  };
  add(Txt_TU_H_, "Txt_TU_H", store(Txt_TU_H_, LayerField::H));
  add(Txt_TU_r_, "Txt_TU_r", store(Txt_TU_r_, LayerField::r));
  add(Txt_TU_Es_, "Txt_TU_Es", store(Txt_TU_Es_, LayerField::Es));
  // The soft-layer and settlement boxes store nothing; fill(SoftLayerInput&) and
  // fill(SettlementInput&) pass their texts on as typed.
  add(Txt_Ran_Fk_, "Txt_Ran_Fk", {});
  add(Txt_Ran_Cita_, "Txt_Ran_Cita", {});
  if (Txt_Ran_qs_) add(Txt_Ran_qs_, "Txt_Ran_qs", {});
  add(Txt_CJ_, settlement_coefficient_box(variant_), {});
}

void soil_layers_form::set_default_layers() { data_ = default_soil_layers(); }

// Index -1 (nothing chosen) counts as one layer; index 3 means four layers.
int soil_layers_form::layer_count() const { return std::max(Com_TU_N_->currentIndex(), 0) + 1; }

int soil_layers_form::selected_layer() const {
  // Clamping maps an unchosen list (-1) to layer 1 and keeps the array index within
  // kMaxSoilLayers.
  return std::clamp(Com_TU_I_->currentIndex() + 1, 1, static_cast<int>(kMaxSoilLayers));
}

int soil_layers_form::soft_layer() const {
  // The layer number comes from the item text, not the position, because the list starts at layer
  // 2: index 0 holds 2.
  return Com_Ran_I_->currentIndex() < 0 ? 0
                                        : static_cast<int>(leading_number(Com_Ran_I_->currentText().toStdString()));
}

bool soil_layers_form::soft_layer_ticked() const { return soft_box_->isChecked(); }
bool soil_layers_form::settlement_ticked() const { return settle_box_->isChecked(); }
bool soil_layers_form::neighbours_ticked() const { return Check3_->isChecked(); }

void soil_layers_form::fill_soft_layer_list() {
  // The soft layer can be any layer from 2 to n; footing items carry a leading blank.
  refill(Com_Ran_I_, numbers(2, layer_count(), variant_ == SoilVariant::Footing));
}

void soil_layers_form::Com_TU_N_Click() {
  const int n = layer_count();
  const bool pile = variant_ == SoilVariant::Pile;
  // With one layer no soft layer exists, so the box is unticked, which runs soft_box_Click and
  // disables Frame4, and then greyed out.
  if (n == 1) {
    soft_box_->setChecked(false);
    soft_box_->setEnabled(false);
  } else {
    soft_box_->setEnabled(true);
  }
  // The two designers refill their lists in a different order. Each refill runs its list's
  // handler, so the order decides whether the soft-layer list or the layer boxes are reloaded
  // first.
  if (pile && soft_box_->isChecked() && n > 1) fill_soft_layer_list();
  // Refilling chooses item 0, whose handler loads layer 1 into the three boxes.
  refill(Com_TU_I_, numbers(1, n, !pile));
  if (!pile && soft_box_->isChecked()) fill_soft_layer_list();
  TU_Draw();
}

void soil_layers_form::Com_TU_I_Click() {
  // The pile designer takes the position, and the footing designer parses the item text, which
  // carries a leading blank.
  const int i = variant_ == SoilVariant::Pile
                    ? Com_TU_I_->currentIndex() + 1
                    : static_cast<int>(leading_number(Com_TU_I_->currentText().toStdString()));
  // Clamping to 1..10 keeps the array index valid even when nothing is chosen.
  const TU_Layer& layer = data_[static_cast<std::size_t>(std::clamp(i, 1, 10) - 1)];
  if (variant_ == SoilVariant::Pile) {
    // The pile labels carry the layer number; for example, layer 3 shows "层厚H3=". Footing labels
    // stay fixed.
    const QString n = QString::number(i);
    Lab_TU_H_->setText(q("层厚H") + n + QStringLiteral("="));
    Lab_TU_r_->setText(q("容重γ") + n + QStringLiteral("="));
    Lab_TU_Es_->setText(q("压缩模量Es") + n + QStringLiteral("="));
  }
  // Texts are written with one decimal, whatever precision the stored value has.
  Txt_TU_H_->setText(q(Format(layer.TU_H, "0.0")));
  Txt_TU_r_->setText(q(Format(layer.TU_r, "0.0")));
  Txt_TU_Es_->setText(q(Format(layer.TU_Es, "0.0")));
}

void soil_layers_form::soft_box_Click() {
  if (layer_count() == 1 && soft_box_->isChecked()) {
    soft_box_->setChecked(false);  // runs this handler again, which disables the soft-layer controls
  }
  const bool on = soft_box_->isChecked();
  // Ticking refills Com_Ran_I, which chooses its first item, layer 2.
  if (on) fill_soft_layer_list();
  Frame4_->setEnabled(on);
}

void soil_layers_form::settlement_box_Click() {
  const bool on = settle_box_->isChecked();
  Lab_CJ_->setEnabled(on);
  Txt_CJ_->setEnabled(on);
  // Unticking settlement also unticks and disables Check3, so neighbours are never marked in use
  // without a settlement calculation.
  if (!on) Check3_->setChecked(false);
  Check3_->setEnabled(on);
}

void soil_layers_form::clear_soft_layer_within_piles(double pile_length) {
  if (!soft_box_->isChecked()) return;
  // Because the list starts at layer 2, index i has i+1 layers above it. For example, soft layer 3
  // at index 1 sums layers 1 and 2.
  const int k = Com_Ran_I_->currentIndex() + 1;  // the layers above the soft layer
  double above = 0;
  // Example: thicknesses 5 and 5 sum to 10, so a 10 m pile clears the box, because 10 <= 10.
  for (int i = 0; i < k && i < static_cast<int>(kMaxSoilLayers); ++i) above += data_[static_cast<std::size_t>(i)].TU_H;
  // With nothing chosen, k is 0 and the sum is 0, so any non-negative pile length clears the box.
  if (above <= pile_length) soft_box_->setChecked(false);
}

void soil_layers_form::TU_Draw() {
  // The pile warning is repeated on every redraw while the condition holds, including after each
  // stored layer value.
  if (variant_ == SoilVariant::Pile && piles_longer_than_soil(data_, layer_count(), host_.pile_length())) {
    app_.prompts().message(q(kPilesLongerMessage), ui::msg::OkOnly, q(kPilesLongerTitle));
  }
  sketch_->update();
}

void soil_layers_form::fill(SettlementInput& in) const {
  in.variant = variant_;
  // The whole array is copied, including unused layers; layer_count tells the calculation how many
  // apply.
  in.layers = data_;
  in.layer_count = layer_count();
  in.psi_text = text_of(Txt_CJ_);
  // Only the neighbour flag is set here; neighbours_form::fill supplies the neighbour data.
  in.with_neighbours = Check3_->isChecked();
}

// Fills only the soil part. The footing never sets qs_text, so it keeps the struct's default, and
// the load and geometry fields keep whatever the caller set.
void soil_layers_form::fill(SoftLayerInput& in) const {
  in.variant = variant_;
  in.layers = data_;
  in.layer_count = layer_count();
  in.soft_layer = soft_layer();
  in.fk_text = text_of(Txt_Ran_Fk_);
  in.theta_text = text_of(Txt_Ran_Cita_);
  if (Txt_Ran_qs_) in.qs_text = text_of(Txt_Ran_qs_);
}

// ===========================================================================
// neighbours_form

neighbours_form::neighbours_form(ui::AppContext& app, ui::ValidatedFields& fields, SoilEditorHost& host,
                                 SoilVariant variant, QWidget* parent)
    : QWidget(parent), app_(app), fields_(fields), host_(host), variant_(variant) {
  // The same order as the soil page: widgets first, then their validation.
  setObjectName(QStringLiteral("neighbour_page"));
  build();
  add_validation();
}

void neighbours_form::build() {
  const bool pile = variant_ == SoilVariant::Pile;
  auto* page = new QVBoxLayout(this);
  Com_Lin_N_ = make_selector(this, "Com_Lin_N");
  {
    // Like the layer count, the count list starts unchosen, and neighbour_count() reads it as one
    // neighbour.
    const QSignalBlocker block(Com_Lin_N_);
    Com_Lin_N_->addItems(numbers(1, 10, false));
    Com_Lin_N_->setCurrentIndex(-1);
  }
  page->addLayout(gap_row(this, q("基础沉降计算时共考虑"), Com_Lin_N_, q("个相邻承台影响")));

  auto* top = new QHBoxLayout;
  page->addLayout(top);
  auto* edit_frame = new QGroupBox(this);
  edit_frame->setObjectName(pile ? QStringLiteral("Frame3") : QStringLiteral("Frame8"));
  auto* edit = new QVBoxLayout(edit_frame);
  Com_Lin_I_ = make_selector(edit_frame, "Com_Lin_I");
  edit->addLayout(gap_row(edit_frame, q("修改第"), Com_Lin_I_, q("个相邻承台数据")));
  auto* centre = new QGroupBox(q("承台中心坐标:m"), edit_frame);
  auto* centre_layout = new QVBoxLayout(centre);
  // The five boxes start empty until Com_Lin_I_Click loads a neighbour into them.
  Txt_Lin_Xc_ = make_box(centre, "Txt_Lin_Xc", QString());
  Txt_Lin_Yc_ = make_box(centre, "Txt_Lin_Yc", QString());
  centre_layout->addLayout(gap_row(centre, q("xc="), Txt_Lin_Xc_, {}));
  centre_layout->addLayout(gap_row(centre, q("yc="), Txt_Lin_Yc_, {}));
  edit->addWidget(centre);
  auto* size = new QGroupBox(q("相邻承台尺寸:m"), edit_frame);
  auto* size_layout = new QVBoxLayout(size);
  Txt_Lin_A_ = make_box(size, "Txt_Lin_A", QString());
  Txt_Lin_B_ = make_box(size, "Txt_Lin_B", QString());
  size_layout->addLayout(gap_row(size, q("长度A="), Txt_Lin_A_, {}));
  size_layout->addLayout(gap_row(size, q("宽度B="), Txt_Lin_B_, {}));
  edit->addWidget(size);
  Txt_Lin_P_ = make_box(edit_frame, "Txt_Lin_P", QString());
  edit->addLayout(gap_row(edit_frame, q("承台底平均附加压力"), Txt_Lin_P_, q("kN/m^2")));
  top->addWidget(edit_frame, 0, Qt::AlignTop);

  // The plan reads the host's current plan size at every paint, so a changed central foundation
  // shows on the next update.
  sketch_ = new ui::SketchBox(kNeighbourPlanBox.width_twips, kNeighbourPlanBox.height_twips, Qt::black,
                              [this](DrawingSurface& s) {
                                draw_neighbour_plan(s, host_.central_plan_x(), host_.central_plan_y(), data_,
                                                    neighbour_count());
                              },
                              this);
  sketch_->setObjectName(pile ? QStringLiteral("Pic5") : QStringLiteral("Picture5"));
  top->addWidget(sketch_, 0, Qt::AlignTop);

  const QString note =
      q("注意：  本程序假定各相邻承台底标高相同，若不同且相差较大时请用其它方法计算相邻承台对沉降的影响。"
        "相邻承台底平均附加压力应输入标准值。承台坐标输入时假定中心承台坐标点为(0,0),"
        "相邻承台坐标为相对中心承台的距离。");
  // The pile designer shows the note in a read-only text box; the footing designer shows it as a
  // wrapped label.
  if (pile) {
    auto* text = new QPlainTextEdit(note, this);
    text->setObjectName(QStringLiteral("Text7"));
    text->setReadOnly(true);
    text->setMaximumHeight(80);
    page->addWidget(text);
  } else {
    QLabel* label = ui::make_label(this, "Label29", note);
    label->setWordWrap(true);
    page->addWidget(label);
  }
  page->addStretch();

  // The same guard as on the soil page: a cleared or reset list does not run the handlers.
  connect(Com_Lin_N_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (i >= 0) Com_Lin_N_Click();
  });
  connect(Com_Lin_I_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (i >= 0) Com_Lin_I_Click();
  });
}

void neighbours_form::add_validation() {
  const design::RuleTable rules = soil_box_rules(variant_);
  const auto add = [&](QLineEdit* box, const char* name, NeighbourField field, bool redraw) {
    ui::RangeCheck& check = fields_.add(box, ui::range_rule(design::rule_named(rules, name)));
    check.before_message = [this, box] {
      // The page raised is always kNeighbourPage, in both designers.
      if (QApplication::focusWidget() != box && host_.SSTab1()) host_.SSTab1()->setCurrentIndex(kNeighbourPage);
    };
    check.after_pass = [this, box, field, redraw](ui::CheckTrigger) {
      // Every box stores into the neighbour selected when the check passes.
      store_neighbour_value(data_[static_cast<std::size_t>(selected_neighbour() - 1)], field, value_of(box));
      if (redraw) pic_draw();
    };
  };
  add(Txt_Lin_Xc_, "Txt_Lin_Xc", NeighbourField::Xc, true);
  add(Txt_Lin_Yc_, "Txt_Lin_Yc", NeighbourField::Yc, true);
  add(Txt_Lin_A_, "Txt_Lin_A", NeighbourField::A, true);
  add(Txt_Lin_B_, "Txt_Lin_B", NeighbourField::B, true);
  // The pressure stores without redrawing the plan, while position and size changes redraw it.
  add(Txt_Lin_P_, "Txt_Lin_P", NeighbourField::P, false);
}

void neighbours_form::set_default_neighbours() { data_ = default_neighbours(variant_); }

// Index -1 counts as one neighbour.
int neighbours_form::neighbour_count() const { return std::max(Com_Lin_N_->currentIndex(), 0) + 1; }

int neighbours_form::selected_neighbour() const {
  // Clamping keeps the array index within kMaxNeighbours and maps an unchosen list to neighbour 1.
  return std::clamp(Com_Lin_I_->currentIndex() + 1, 1, static_cast<int>(kMaxNeighbours));
}

void neighbours_form::Com_Lin_N_Click() {
  // Refilling chooses neighbour 1, which loads its values into the boxes before the plan is
  // redrawn.
  refill(Com_Lin_I_, numbers(1, neighbour_count(), false));
  pic_draw();
}

void neighbours_form::Com_Lin_I_Click() {
  // The neighbour comes from the item text, clamped to 1..10 so the array index stays valid.
  const int i = std::clamp(static_cast<int>(leading_number(Com_Lin_I_->currentText().toStdString())), 1, 10);
  const Lin_Cap& c = data_[static_cast<std::size_t>(i - 1)];
  // Coordinates and sizes are shown with two decimals; the pressure with one.
  Txt_Lin_Xc_->setText(q(Format(c.Lin_Xc, "0.00")));
  Txt_Lin_Yc_->setText(q(Format(c.Lin_Yc, "0.00")));
  Txt_Lin_A_->setText(q(Format(c.Lin_A, "0.00")));
  Txt_Lin_B_->setText(q(Format(c.Lin_B, "0.00")));
  Txt_Lin_P_->setText(q(Format(c.Lin_P, "0.0")));
}

void neighbours_form::pic_draw() {
  // Counts every redraw request, for tests.
  ++plan_draws_;
  sketch_->update();
}

std::int16_t neighbours_form::pengzhuang() {
  const auto pair = first_overlap(host_.central_plan_x(), host_.central_plan_y(), data_, neighbour_count());
  // Returns 0 without asking when no pair of the central foundation and the counted neighbours
  // overlaps.
  if (!pair) return 0;
  const ui::Answer answer = app_.prompts().message(q(overlap_question(*pair)), ui::msg::YesNo, q(kOverlapTitle));
  // Only Yes gives 1; any other answer gives 0.
  return answer == ui::Answer::Yes ? 1 : 0;
}

void neighbours_form::fill(SettlementInput& in) const {
  // The whole array is copied; neighbour_count tells how many apply.
  in.neighbours = data_;
  in.neighbour_count = neighbour_count();
}

}  // namespace kov::foundation
