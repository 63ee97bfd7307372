/*
 * Builds the basement wall's data dialog and keeps it bound by reference to the designer window's
 * WallData, so every accepted edit lands in that data at once. build() lays out the storey group,
 * the soil-layer group, the crack-width and option row and the right-hand column of framed lists
 * and level boxes. add_validation() attaches a range check to each typed box, and a box that
 * passes writes its value into the storey or layer shown at that moment. Form_Load fills the fixed
 * lists and show_wall copies the wall into every control. Command1_Click commits the remaining
 * texts, checks a copy and hides the dialog only when nothing is refused.
 */
#include "wall/Wall_information_form.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

#include "platform/number_parse.h"
#include "ui/app_context.h"
#include "ui/designer_controls.h"
#include "ui/designer_shell.h"
#include "ui/prompt_service.h"
#include "ui/range_check.h"
#include "ui/suggestion_edit.h"
#include "wall/wall_box_rules.h"
#include "wall/wall_number_text.h"

namespace kov::wall {
namespace {

QString qs(std::string_view s) { return ui::qstring_of(s); }
std::string str(const QString& s) { return s.toStdString(); }

// Converts a table of UTF-8 literals into list entries, so the Chinese item texts from the wall
// tables show as written.
template <std::size_t N>
QStringList items(const std::array<const char*, N>& a) {
  QStringList out;
  for (const char* s : a) out << QString::fromUtf8(s);
  return out;
}

// Storey and layer numbers use the same short number form as the value boxes; storey_shown and
// layer_shown read them back with leading_number.
QString number_item(int n) { return qs(short_general_text(static_cast<float>(n))); }

// numbers(3) gives the three entries 1, 2, 3; a `last` below 1 gives an empty list.
QStringList numbers(int last) {
  QStringList out;
  for (int i = 1; i <= last; ++i) out << number_item(i);
  return out;
}

// The blocker keeps any signal the list sends while it empties and refills from reaching
// listeners.
void refill(QComboBox* list, const QStringList& texts) {
  const QSignalBlocker block(list);
  list->clear();
  list->addItems(texts);
}

}  // namespace

// The order matters: the checks attach to boxes that build() creates, and Form_Load ends in
// show_wall, which walks fields_->checks().
Wall_information_form::Wall_information_form(ui::AppContext& app, WallData& wall, QWidget* parent)
    : QDialog(parent), app_(app), wall_(wall) {
  setObjectName(QStringLiteral("Wall_information_form"));
  setWindowTitle(QStringLiteral("地下室结构数据："));
  build();
  add_validation();
  Form_Load();
}

Wall_information_form::~Wall_information_form() = default;

void Wall_information_form::build() {
  auto* root = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  root->addLayout(left, 1);

  auto* heading = ui::make_label(this, "Label1", QStringLiteral("地下室结构数据"));
  heading->setAlignment(Qt::AlignCenter);
  left->addWidget(heading);

  // Storeys.
  auto* storeys = new QGroupBox(this);
  auto* sg = new QGridLayout(storeys);
  // Com_1_ offers totals 1..kMaxStoreys, and its position plus one becomes Ceng_N. Com_2_ starts
  // empty until Com_1_Click fills it with 1..Ceng_N.
  Com_1_ = ui::make_list(storeys, "Com_1", numbers(kMaxStoreys));
  Com_2_ = ui::make_list(storeys, "Com_2", {});
  Label_N_ = ui::make_label(storeys, "Label_N", QStringLiteral("第 1 层"));
  sg->addWidget(ui::make_label(storeys, "Label2", QStringLiteral("地下室总层数")), 0, 0);
  sg->addWidget(Com_1_, 0, 1);
  sg->addWidget(ui::make_label(storeys, "Label3", QStringLiteral("修改第")), 0, 2);
  sg->addWidget(Com_2_, 0, 3);
  sg->addWidget(ui::make_label(storeys, "Label4", QStringLiteral("层")), 0, 4);
  // The boxes start with no text; Com_2_Click puts in the shown storey's values.
  Wall_Height_ = ui::make_edit(storeys, "Wall_Height", {"3.0", "3.5", "4.0", "4.5", "5.0"}, {});
  Wall_Thickness_ = ui::make_edit(storeys, "Wall_Thickness", {"300", "350", "400", "500", "600", "800"}, {});
  W_fc_ = ui::make_list(storeys, "W_fc", items(kGradeItems));
  W_fy_ = ui::make_list(storeys, "W_fy", items(kSteelItems));
  Wall_ren_ = ui::make_edit(storeys, "Wall_ren", {"0", "40", "50"}, {});
  const char* heads[] = {"层高H", "墙厚h", "砼fc", "钢筋fy", "人防荷载p"};
  QWidget* fields[] = {Wall_Height_, Wall_Thickness_, W_fc_, W_fy_, Wall_ren_};
  // The storey's label sits in column 0 and each field in the column under its heading, one to the
  // right of its index.
  sg->addWidget(Label_N_, 2, 0);
  for (int i = 0; i < 5; ++i) {
    sg->addWidget(new QLabel(QString::fromUtf8(heads[i]), storeys), 1, i + 1);
    sg->addWidget(fields[i], 2, i + 1);
  }
  left->addWidget(storeys);

  // Soil layers.
  auto* layers = new QGroupBox(this);
  auto* lg = new QGridLayout(layers);
  Com_3_ = ui::make_list(layers, "Com_3", numbers(kMaxLayers));
  Com_4_ = ui::make_list(layers, "Com_4", {});
  Label_clay_n_ = ui::make_label(layers, "Label_clay_n", QStringLiteral("第 1层土"));
  lg->addWidget(ui::make_label(layers, "Label5", QStringLiteral("土体总层数")), 0, 0);
  lg->addWidget(Com_3_, 0, 1);
  lg->addWidget(ui::make_label(layers, "Label6", QStringLiteral("修改第")), 0, 2);
  lg->addWidget(Com_4_, 0, 3);
  lg->addWidget(ui::make_label(layers, "Label7", QStringLiteral("层")), 0, 4);
  C_Height_ = ui::make_edit(layers, "C_Height", {"3", "3.5", "4", "4.5", "5"}, {});
  C_r_ = ui::make_edit(layers, "C_r", {"15", "18", "20"}, {});
  C_r_->setToolTip(QStringLiteral("单位为kN/m^3"));
  C_c_ = ui::make_edit(layers, "C_c", {"0", "5", "10", "15"}, {});
  C_c_->setToolTip(QStringLiteral("单位为kN/m^2"));
  C_fai_ = ui::make_edit(layers, "C_fai", {"10", "20", "30", "45"}, {});
  const char* lheads[] = {"厚度H", "容重γ", "内聚力c", "摩擦角φ"};
  QWidget* lfields[] = {C_Height_, C_r_, C_c_, C_fai_};
  lg->addWidget(Label_clay_n_, 2, 0);
  for (int i = 0; i < 4; ++i) {
    lg->addWidget(new QLabel(QString::fromUtf8(lheads[i]), layers), 1, i + 1);
    lg->addWidget(lfields[i], 2, i + 1);
  }
  left->addWidget(layers);

  // Crack width and options.
  auto* options = new QHBoxLayout;
  options->addWidget(ui::make_label(this, "Label8", QStringLiteral("裂缝宽度")));
  // The "0.2" default only lasts until show_wall copies crack_width_text in.
  Wall_Wmax_ = ui::make_edit(this, "Wall_Wmax", items(kCrackWidthItems), QStringLiteral("0.2"));
  options->addWidget(Wall_Wmax_);
  Option1_ = new QRadioButton(QStringLiteral("水土分算"), this);
  Option1_->setObjectName(QStringLiteral("Option1"));
  Option2_ = new QRadioButton(QStringLiteral("水土合算"), this);
  Option2_->setObjectName(QStringLiteral("Option2"));
  options->addWidget(Option1_);
  options->addWidget(Option2_);
  Clay_01_ = ui::make_list(this, "Clay_01", {});
  options->addWidget(Clay_01_);
  left->addLayout(options);

  // OK is never a default button, so Enter, which passes a box's check, cannot press it.
  Command1_ = new QPushButton(QStringLiteral("修改完毕"), this);
  Command1_->setObjectName(QStringLiteral("Command1"));
  Command1_->setAutoDefault(false);
  Command1_->setDefault(false);
  left->addWidget(Command1_);

  // The column of frames on the right.
  auto* right = new QVBoxLayout;
  root->addLayout(right);
  // Moves the widget into a titled group box in the right column. Only the water-factor box is
  // kept, because the water-earth options enable and disable it.
  auto frame = [&](const char* title, QWidget* w) {
    auto* box = new QGroupBox(QString::fromUtf8(title), this);
    auto* l = new QVBoxLayout(box);
    w->setParent(box);
    l->addWidget(w);
    right->addWidget(box);
    return box;
  };
  list_top_ = ui::make_list(this, "list_top", {});
  frame("顶端支承模型", list_top_);
  // These initial texts are replaced by show_wall from the wall's level and surcharge texts.
  Wall_clay_height_ = new QLineEdit(QStringLiteral("-0.500"), this);
  Wall_clay_height_->setObjectName(QStringLiteral("Wall_clay_height"));
  frame("室外地坪标高", Wall_clay_height_);
  Wall_water_height_ = new QLineEdit(QStringLiteral("-0.500"), this);
  Wall_water_height_->setObjectName(QStringLiteral("Wall_water_height"));
  frame("室外水位标高", Wall_water_height_);
  Wall_p_ = new QLineEdit(QStringLiteral("15"), this);
  Wall_p_->setObjectName(QStringLiteral("Wall_p"));
  frame("室外堆载大小", Wall_p_);
  List_clay_ = ui::make_list(this, "List_clay", {});
  frame("土压分项系数", List_clay_);
  List_water_ = ui::make_list(this, "List_water", {});
  Frame5_ = frame("水压分项系数", List_water_);
  Frame5_->setObjectName(QStringLiteral("Frame5"));

  // A user's choice runs the handler; a choice from the program goes through select().
  connect(Com_1_, &QComboBox::activated, this, [this] { Com_1_Click(); });
  connect(Com_2_, &QComboBox::activated, this, [this] { Com_2_Click(); });
  connect(Com_3_, &QComboBox::activated, this, [this] { Com_3_Click(); });
  connect(Com_4_, &QComboBox::activated, this, [this] { Com_4_Click(); });
  connect(W_fc_, &QComboBox::activated, this, [this] { W_fc_Click(); });
  connect(W_fy_, &QComboBox::activated, this, [this] { W_fy_Click(); });
  connect(Option1_, &QRadioButton::clicked, this, [this] { Option1_Click(); });
  connect(Option2_, &QRadioButton::clicked, this, [this] { Option2_Click(); });
  // These four lists have no handler and store their position directly; select() repeats the same
  // four assignments, so a change here must be made there too.
  connect(list_top_, &QComboBox::activated, this, [this](int i) { wall_.top_support = i; });
  connect(List_clay_, &QComboBox::activated, this, [this](int i) { wall_.earth_factor_position = i; });
  connect(List_water_, &QComboBox::activated, this, [this](int i) { wall_.water_factor_position = i; });
  connect(Clay_01_, &QComboBox::activated, this, [this](int i) { wall_.earth_kind_position = i; });
}

// Each typed box gets the range rule wall_rule names for it. Storey and layer boxes store the
// parsed leading number, and the three level/surcharge boxes store their raw text.
void Wall_information_form::add_validation() {
  fields_ = new ui::ValidatedFields(app_, this);
  auto storey_box = [this](QLineEdit* box, const char* name, WallData::StoreyValues WallData::*values) {
    auto& check = fields_->add(box, ui::range_rule(wall_rule(name)));
    check.after_pass = [this, box, values](ui::CheckTrigger) {
      (wall_.*values)[static_cast<std::size_t>(storey_shown())] =
          static_cast<float>(leading_number(str(box->text())));
    };
  };
  auto layer_box = [this](QLineEdit* box, const char* name, WallData::LayerValues WallData::*values) {
    auto& check = fields_->add(box, ui::range_rule(wall_rule(name)));
    check.after_pass = [this, box, values](ui::CheckTrigger) {
      (wall_.*values)[static_cast<std::size_t>(layer_shown())] =
          static_cast<float>(leading_number(str(box->text())));
    };
  };
  auto text_box = [this](QLineEdit* box, const char* name, std::string WallData::*text) {
    auto& check = fields_->add(box, ui::range_rule(wall_rule(name)));
    check.after_pass = [this, box, text](ui::CheckTrigger) { wall_.*text = str(box->text()); };
  };
  text_box(Wall_clay_height_, "Wall_clay_height", &WallData::ground_text);
  text_box(Wall_water_height_, "Wall_water_height", &WallData::water_text);
  text_box(Wall_p_, "Wall_p", &WallData::surcharge_text);
  storey_box(Wall_Height_, "Wall_Height", &WallData::Ceng_H);
  storey_box(Wall_Thickness_, "Wall_Thickness", &WallData::Ceng_T);
  storey_box(Wall_ren_, "Wall_ren", &WallData::Ceng_Ren);
  layer_box(C_Height_, "C_Height", &WallData::Clay_H);
  layer_box(C_r_, "C_r", &WallData::Clay_r);
  layer_box(C_c_, "C_c", &WallData::Clay_c);
  layer_box(C_fai_, "C_fai", &WallData::Clay_fai);
  connect(Command1_, &QPushButton::clicked, this, fields_->guard([this] { Command1_Click(); }));
}

// setCurrentIndex runs under a blocker and the handler is then called directly. The handler
// therefore runs exactly once, and it runs even when the position is unchanged, which refreshes
// the dependent boxes.
void Wall_information_form::select(QComboBox* list, int position) {
  {
    const QSignalBlocker block(list);
    list->setCurrentIndex(position);
  }
  // W_fc_Click ignores a negative position, and W_fy_Click ignores any position outside 0..2.
  if (list == Com_1_) Com_1_Click();
  else if (list == Com_2_) Com_2_Click();
  else if (list == Com_3_) Com_3_Click();
  else if (list == Com_4_) Com_4_Click();
  else if (list == W_fc_) W_fc_Click();
  else if (list == W_fy_) W_fy_Click();
  else if (list == list_top_) wall_.top_support = position;
  else if (list == List_clay_) wall_.earth_factor_position = position;
  else if (list == List_water_) wall_.water_factor_position = position;
  else if (list == Clay_01_) wall_.earth_kind_position = position;
}

// Turns Com_2_'s text into a 0-based index: "3" gives 2. A number below 1 counts as storey 1, and
// one above kMaxStoreys counts as the last storey.
int Wall_information_form::storey_shown() const {
  const int n = static_cast<int>(leading_number(str(Com_2_->currentText())));
  return std::clamp(n, 1, kMaxStoreys) - 1;
}

int Wall_information_form::layer_shown() const {
  const int n = static_cast<int>(leading_number(str(Com_4_->currentText())));
  return std::clamp(n, 1, kMaxLayers) - 1;
}

// The four fixed lists must be filled before show_wall selects positions in them.
void Wall_information_form::Form_Load() {
  refill(list_top_, items(kTopSupportItems));
  refill(List_water_, items(kWaterFactorItems));
  refill(List_clay_, items(kEarthFactorItems));
  refill(Clay_01_, items(kEarthKindItems));
  show_wall();
}

void Wall_information_form::show_wall() {
  loading_ = true;
  Wall_Wmax_->setText(qs(wall_.crack_width_text));
  // select runs the list's handler or assignment, so each stored position is written back
  // unchanged.
  select(list_top_, wall_.top_support);
  select(List_water_, wall_.water_factor_position);
  select(List_clay_, wall_.earth_factor_position);
  select(Clay_01_, wall_.earth_kind_position);
  Wall_clay_height_->setText(qs(wall_.ground_text));
  Wall_water_height_->setText(qs(wall_.water_text));
  Wall_p_->setText(qs(wall_.surcharge_text));
  // Calling the option handler as well as checking the button sets the water-factor frame's
  // enabled state to match.
  if (wall_.water_earth_separate) {
    Option1_->setChecked(true);
    Option1_Click();
  } else {
    Option2_->setChecked(true);
    Option2_Click();
  }
  // Selecting the totals runs Com_1_Click and Com_3_Click. These refill the storey and layer lists
  // and show storey 1 and layer 1, whose handlers then load the value boxes.
  select(Com_1_, wall_.Ceng_N - 1);
  select(Com_3_, wall_.Clay_N - 1);
  // Records each box's current text as its accepted text, so every check starts from what the wall
  // supplied.
  for (ui::RangeCheck* check : fields_->checks()) check->set_accepted(check->box()->text());
  loading_ = false;
}

// Position 2 gives Ceng_N = 3; Com_2_ then lists 1 to 3 and shows storey 1.
void Wall_information_form::Com_1_Click() {
  wall_.Ceng_N = static_cast<std::int16_t>(Com_1_->currentIndex() + 1);
  refill(Com_2_, numbers(wall_.Ceng_N));
  select(Com_2_, 0);
}

// Loads the shown storey into the boxes and lists. Selecting the grade and steel lists runs their
// handlers, which write the list's exact value back into the storey.
void Wall_information_form::Com_2_Click() {
  const int i = storey_shown();
  const auto is = static_cast<std::size_t>(i);
  Label_N_->setText(QStringLiteral("第 %1 层").arg(Com_2_->currentIndex() + 1));
  Wall_Height_->setText(qs(short_general_text(wall_.Ceng_H[is])));
  Wall_Thickness_->setText(qs(short_general_text(wall_.Ceng_T[is])));
  // Positions step by 5 from 20, with halves rounded to even. An fc of 31 gives 2.2, which rounds
  // to 2, so W_fc_Click then stores 30. An fc of 22.5 gives 0.5, which rounds to 0, so 20 is
  // stored. A position outside the list leaves W_fc_ and fc untouched.
  const double grade_pos = round_half_even((static_cast<double>(wall_.Ceng_fc[is]) - 20) / 5);
  if (grade_pos >= 0 && grade_pos < W_fc_->count()) select(W_fc_, static_cast<int>(grade_pos));
  const double fy = static_cast<double>(wall_.Ceng_fy[is]);
  // Only a value within 5 of 210, 310 or 360 selects an entry. Any other value leaves W_fy_ at its
  // previous position and Ceng_fy unchanged.
  if (std::fabs(fy - 210) < 5) select(W_fy_, 0);
  if (std::fabs(fy - 310) < 5) select(W_fy_, 1);
  if (std::fabs(fy - 360) < 5) select(W_fy_, 2);
  Wall_ren_->setText(qs(short_general_text(wall_.Ceng_Ren[is])));
  // The newly shown storey texts become the accepted texts, so the checks compare later typing
  // against them.
  for (QLineEdit* box : {static_cast<QLineEdit*>(Wall_Height_), static_cast<QLineEdit*>(Wall_Thickness_),
                         static_cast<QLineEdit*>(Wall_ren_)}) {
    if (auto* check = fields_->find(box)) check->set_accepted(box->text());
  }
}

// Unlike Com_1_Click, this reads the chosen text and clamps it: "4" gives Clay_N = 4, and the
// shown layer resets to 1.
void Wall_information_form::Com_3_Click() {
  const int n = static_cast<int>(leading_number(str(Com_3_->currentText())));
  wall_.Clay_N = static_cast<std::int16_t>(std::clamp(n, 1, kMaxLayers));
  refill(Com_4_, numbers(wall_.Clay_N));
  select(Com_4_, 0);
}

// The same steps as Com_2_Click for the shown soil layer, with no lists to select.
void Wall_information_form::Com_4_Click() {
  const int k = layer_shown();
  const auto ks = static_cast<std::size_t>(k);
  Label_clay_n_->setText(QStringLiteral("第 %1层土").arg(k + 1));
  C_Height_->setText(qs(short_general_text(wall_.Clay_H[ks])));
  C_r_->setText(qs(short_general_text(wall_.Clay_r[ks])));
  C_fai_->setText(qs(short_general_text(wall_.Clay_fai[ks])));
  C_c_->setText(qs(short_general_text(wall_.Clay_c[ks])));
  for (QLineEdit* box : {static_cast<QLineEdit*>(C_Height_), static_cast<QLineEdit*>(C_r_),
                         static_cast<QLineEdit*>(C_c_), static_cast<QLineEdit*>(C_fai_)}) {
    if (auto* check = fields_->find(box)) check->set_accepted(box->text());
  }
}

// Position 3 stores 35 as the shown storey's fc. The item text goes to grade_text, which holds one
// value for the whole wall.
void Wall_information_form::W_fc_Click() {
  const int pos = W_fc_->currentIndex();
  if (pos < 0) return;
  wall_.Ceng_fc[static_cast<std::size_t>(storey_shown())] = static_cast<float>(20 + 5 * pos);
  wall_.grade_text = str(W_fc_->currentText());
}

// Index 0, 1 or 2 stores 210, 310 or 360; steel_text likewise keeps the last chosen text.
void Wall_information_form::W_fy_Click() {
  static constexpr float kSteel[] = {210.0f, 310.0f, 360.0f};
  const int pos = W_fy_->currentIndex();
  if (pos < 0 || pos > 2) return;
  wall_.Ceng_fy[static_cast<std::size_t>(storey_shown())] = kSteel[pos];
  wall_.steel_text = str(W_fy_->currentText());
}

// Only separate water and earth uses the water pressure factor, so its frame and list are enabled;
// Option2_Click disables both.
void Wall_information_form::Option1_Click() {
  wall_.water_earth_separate = true;
  Frame5_->setEnabled(true);
  List_water_->setEnabled(true);
}

void Wall_information_form::Option2_Click() {
  wall_.water_earth_separate = false;
  Frame5_->setEnabled(false);
  List_water_->setEnabled(false);
}

// Copies the texts as they stand, whether or not their box checks have passed.
void Wall_information_form::commit_controls() {
  wall_.ground_text = str(Wall_clay_height_->text());
  wall_.water_text = str(Wall_water_height_->text());
  wall_.surcharge_text = str(Wall_p_->text());
  wall_.crack_width_text = str(Wall_Wmax_->text());
  wall_.water_earth_separate = Option1_->isChecked();
}

// The committed texts stay in wall_ whatever the checks decide.
void Wall_information_form::Command1_Click() {
  commit_controls();
  // The checks run on a copy so that a refusal changes only the two totals.
  WallData checked = wall_;
  const auto refusal = wall_ok_check(checked);
  auto keep_totals = [&] {
    wall_.Ceng_H_Sum = checked.Ceng_H_Sum;
    wall_.Clay_H_Sum = checked.Clay_H_Sum;
  };
  if (refusal) {
    keep_totals();
    app_.prompts().message(qs(refusal->message.text), refusal->message.style, qs(refusal->message.title));
    // A refusal that points at the ground level puts the cursor in that box.
    if (refusal->focus_ground) Wall_clay_height_->setFocus(Qt::OtherFocusReason);
    return;
  }
  // The crack-width limit is typed freely; a limit the section design
  // cannot use is refused here, where it can still be mended.
  const std::string wmax = wall_.crack_width_text;
  const double w = leading_number(wmax);
  // A limit that does not read as a number, or lies outside 0.1 to 0.4, is refused: "0.25" passes,
  // while "0.05" and "0.5" do not.
  if (!reads_as_number(wmax) || w < 0.1 || w > 0.4) {
    keep_totals();
    app_.prompts().message(qs(kCrackWidthMessage), design::kPlainMessage, qs(kWallTitle));
    Wall_Wmax_->setFocus(Qt::OtherFocusReason);
    return;
  }
  // Storing the checked copy keeps whatever wall_ok_check changed in it, along with the totals.
  wall_ = checked;
  hide();
}

void Wall_information_form::closeEvent(QCloseEvent* event) {
  // Only OK leaves: a close by the user is refused; the program's own
  // unload (the window deletes the dialog) does not come through here.
  event->ignore();
}

void Wall_information_form::keyPressEvent(QKeyEvent* event) {
  // Escape does not leave, and Enter presses no button.
  if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

// An empty reject stops any reject request from hiding the dialog. For the user, Command1_Click's
// hide() remains the way out.
void Wall_information_form::reject() {}

}  // namespace kov::wall
