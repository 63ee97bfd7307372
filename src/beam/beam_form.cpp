// beam_form: controls, layout and validated boxes.  The handlers are in
// beam_form_handlers.cpp.
#include "beam/beam_form.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "beam/beam_form_sketch.h"
#include "beam/beam_result_file.h"
#include "ui/app_context.h"
#include "ui/fonts.h"
#include "ui/range_check.h"
#include "ui/result_cycle.h"
#include "ui/result_file_saver.h"
#include "ui/suggestion_edit.h"

namespace kov::beam {
namespace {

QString qs(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

template <std::size_t N>
QStringList items_of(const std::array<std::string_view, N>& items) {
  QStringList out;
  for (std::string_view item : items) out << qs(item);
  return out;
}

QLabel* make_label(QWidget* parent, const char* name, const char* text) {
  auto* l = new QLabel(QString::fromUtf8(text), parent);
  l->setObjectName(QString::fromLatin1(name));
  return l;
}

QComboBox* make_list(QWidget* parent, const char* name, const QStringList& items) {
  auto* list = new QComboBox(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->addItems(items);
  list->setEditable(false);
  return list;
}

ui::SuggestionEdit* make_edit(QWidget* parent, const char* name, const QStringList& items,
                              const char* text) {
  auto* e = new ui::SuggestionEdit(items, QString::fromUtf8(text), parent);
  e->setObjectName(QString::fromLatin1(name));
  return e;
}

QPushButton* make_button(QWidget* parent, const char* name, const char* text) {
  auto* b = new QPushButton(QString::fromUtf8(text), parent);
  b->setObjectName(QString::fromLatin1(name));
  // Enter in a box only checks the box; no button is pressed by it.
  b->setAutoDefault(false);
  b->setDefault(false);
  return b;
}

// Keeps a widget's place in its layout while it is hidden, so that changing
// the section shape does not move the other controls.
void keep_place_when_hidden(QWidget* w) {
  QSizePolicy p = w->sizePolicy();
  p.setRetainSizeWhenHidden(true);
  w->setSizePolicy(p);
}

QFrame* make_frame(QWidget* parent) {
  auto* f = new QFrame(parent);
  f->setFrameShape(QFrame::StyledPanel);
  f->setFrameShadow(QFrame::Sunken);
  return f;
}

const QStringList kForceItems = {"1000", "1200", "1500", "200", "300", "45", "50", "500", "800"};

// The validated boxes (icon: error; the failed check puts the accepted text
// back; Enter checks).
struct BoxRule {
  double lo, hi;
  const char* message;
  const char* title;
};
constexpr BoxRule kWidthRule{100, 2000, "梁截面宽度限制在100～2000mm范围内，请重新输入！", "梁截面输入"};
constexpr BoxRule kHeightRule{100, 5000, "梁截面高度限制在100～5000，请重新输入！", "梁截面输入"};
constexpr BoxRule kAs1Rule{0, 1000000, "受压钢筋面积限制在0～1.0e6mm^2范围内，请重新输入！",
                           "受压钢筋面积输入"};
constexpr BoxRule kMsRule{0, 1000000, "梁的弯矩设计值限制在0～1e6kN*m范围内，请重新输入！", "弯矩输入"};
constexpr BoxRule kMkRule{0, 1000000, "梁的弯矩标准值限制在0～1e6kN*m范围内，请重新输入！", "弯矩输入"};
constexpr BoxRule kVRule{0, 1000000, "梁的剪力限制在0～1e6kN范围内，请重新输入！", "剪力输入"};
constexpr BoxRule kTRule{0, 1000000, "梁的扭矩限制在0～1e6kN*m范围内，请重新输入！", "扭矩输入"};
constexpr BoxRule kCoverRule{20, 100, "保护层厚度限制在20～100mm范围内，请重新输入！", "保护层厚度输入"};

ui::RangeRule range_rule(const BoxRule& r) {
  ui::RangeRule rule;
  rule.lo = r.lo;
  rule.hi = r.hi;
  rule.message = QString::fromUtf8(r.message);
  rule.title = QString::fromUtf8(r.title);
  rule.icon = ui::msg::Critical;
  return rule;
}

// The saver's settings from the beam's result-file family.
ui::ResultFileFamily ui_result_file_family(const design::ResultFileFamily& f) {
  ui::ResultFileFamily family;
  family.dialog_title = qs(f.dialog_title);
  family.default_name = qs(f.default_name);
  family.filter = qs(f.filter);
  family.filter_index = f.filter_index;
  family.flags = f.flags;
  family.header = f.header;
  family.message_title = qs(f.message_title);
  family.state0_message = qs(f.state0_message);
  family.open_failure_message = qs(f.open_failure_message);
  return family;
}

}  // namespace

beam_form::beam_form(ui::AppContext& app, QWidget* parent) : QDialog(parent), app_(app) {
  setObjectName(QStringLiteral("beam_form"));
  setWindowTitle(QStringLiteral("梁截面设计"));
  setModal(true);
  setFont(ui::kaiti_font(10.5));

  saver_ = std::make_unique<ui::ResultFileSaver>(app_, ui_result_file_family(beam_result_file_family()));
  ui::ResultCycleSettings cycle;
  cycle.viewer.caption = QStringLiteral("梁的计算结果");
  cycle.viewer.left = 0;
  cycle.viewer.top = 1500;
  cycle.viewer.width = 8000;
  cycle.viewer.text_width = 7900;
  cycle.return_prompt = {QStringLiteral(" 计算结果未存盘，是否存盘？"), QStringLiteral("梁截面计算")};
  cycle.close_prompt = {QStringLiteral("计算结果未存盘！是否存储？"), QStringLiteral("梁截面设计")};
  cycle_ = std::make_unique<ui::ResultCycle>(
      app_, std::move(cycle), Result_State_,
      [this] { return QString::fromStdString(Result_Text_); }, [this] { Save_Beam(); },
      [this] { saver_->Save_File.clear(); });

  build_controls();
  build_layout();
  add_validation();
  connect_handlers();
  Form_Load();
}

beam_form::~beam_form() = default;

QString beam_form::Save_File() const { return saver_->Save_File; }

QLabel* beam_form::label(const char* name) const {
  return findChild<QLabel*>(QString::fromLatin1(name));
}

void beam_form::build_controls() {
  Text1_ = new QLineEdit(QStringLiteral("1Lx"), this);
  Text1_->setObjectName(QStringLiteral("Text1"));
  make_label(this, "Label2", "梁编号：");

  Beam_Shape_ = make_list(this, "Beam_Shape", items_of(kShapeItems));
  Beam_Shape_->setToolTip(QStringLiteral("选择梁的截面形式"));

  make_label(this, "Label1", "截面尺寸(单位: mm)");
  const char* b_captions[3] = {"b=", "bf=", "bf1="};
  const char* h_captions[3] = {"h=", "hf=", "hf1="};
  const char* b_defaults[3] = {"500", "1200", "1200"};
  const char* h_defaults[3] = {"800", "200", "200"};
  for (int i = 0; i < 3; ++i) {
    L_b_[i] = make_label(this, "L_b", b_captions[i]);
    L_h_[i] = make_label(this, "L_h", h_captions[i]);
    Beam_b_[i] = make_edit(this, "Beam_b", {}, b_defaults[i]);
    Beam_h_[i] = make_edit(this, "Beam_h", {}, h_defaults[i]);
    for (QWidget* w : std::initializer_list<QWidget*>{L_b_[i], L_h_[i], Beam_b_[i], Beam_h_[i]}) {
      w->setProperty("Index", i);
      keep_place_when_hidden(w);
    }
  }
  for (int i = 0; i < 4; ++i) {
    Image1_[i] = new BeamSectionSketchWidget(static_cast<BeamShape>(i), this);
    Image1_[i]->setObjectName(QStringLiteral("Image1"));
    Image1_[i]->setProperty("Index", i);
  }

  make_label(this, "Label_Ms", "设计值M=");
  Beam_Ms_ = make_edit(this, "Beam_Ms", {"500", "800"}, "500");
  make_label(this, "Label_Mk", "标准值Mk=");
  Beam_Mk_ = make_edit(this, "Beam_Mk", {"1000", "1200", "1500", "500", "800"}, "300");
  make_label(this, "Label_V", "剪力V=");
  Beam_V_ = make_edit(this, "Beam_V", kForceItems, "300");
  make_label(this, "Label_T", "扭矩T=");
  Beam_T_ = make_edit(this, "Beam_T", kForceItems, "50");
  make_label(this, "Label3", "注：剪力单位为kN, 弯矩、扭矩单位为kN*m.");
  make_label(this, "Label_As1", "受压钢筋As1=");
  Beam_As1_ = new QLineEdit(QStringLiteral("1000"), this);
  Beam_As1_->setObjectName(QStringLiteral("Beam_As1"));
  make_label(this, "Label_thichness", "保护层c=");
  Beam_C_ = make_edit(this, "Beam_C", {"25", "35", "50", "70"}, "25");

  make_label(this, "Label_fc", "砼fc=");
  Beam_fc_ = make_list(this, "Beam_fc", items_of(kConcreteItems));
  make_label(this, "Label_c", "纵筋fy=");
  Beam_fy_ = make_list(this, "Beam_fy", items_of(kFyItems));
  make_label(this, "Label_fy", "箍筋fyv=");
  Beam_fyv_ = make_list(this, "Beam_fyv", items_of(kFyvItems));
  make_label(this, "Label_S", "箍筋间距");
  Beam_S_ = make_list(this, "Beam_S", items_of(kSpacingItems));
  Qiang_lie_ = make_list(this, "Qiang_lie", items_of(kCheckItems));
  Ren_Fang_ = make_list(this, "Ren_Fang", items_of(kCivilDefenceItems));
  Kang_ZHen_ = make_list(this, "Kang_ZHen", items_of(kSeismicItems));
  make_label(this, "Label_wmax", "最大裂缝宽度=");
  Beam_Wmax_ = make_list(this, "Beam_Wmax", items_of(kWmaxItems));
  make_label(this, "Label4", "钢筋直径d=");
  steel_d_ = make_list(this, "steel_d", {});

  command_cal_ = make_button(this, "command_cal", "计算[&C]");
  display_ = make_button(this, "display", "显示[&D]");
  command_save_ = make_button(this, "command_save", "存盘[&S]");
  command_return_ = make_button(this, "command_return", "返回[&R]");

  // Number boxes wide enough for "1000000"; lists as wide as their items.
  for (QLineEdit* e : {static_cast<QLineEdit*>(Beam_Ms_), static_cast<QLineEdit*>(Beam_Mk_),
                       static_cast<QLineEdit*>(Beam_V_), static_cast<QLineEdit*>(Beam_T_), Beam_As1_,
                       static_cast<QLineEdit*>(Beam_C_)}) {
    e->setFixedWidth(90);
  }
  for (int i = 0; i < 3; ++i) {
    Beam_b_[i]->setFixedWidth(70);
    Beam_h_[i]->setFixedWidth(70);
  }
  Text1_->setFixedWidth(90);
  for (QComboBox* c : findChildren<QComboBox*>()) c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

void beam_form::build_layout() {
  auto* outer = new QVBoxLayout(this);
  outer->setSizeConstraint(QLayout::SetFixedSize);
  auto* top = new QHBoxLayout;
  auto* bottom = new QHBoxLayout;
  outer->addLayout(top);
  outer->addLayout(bottom);

  // Section: code, shape, sizes and the sketch.
  QFrame* section = make_frame(this);
  auto* sg = new QGridLayout(section);
  auto* code = new QHBoxLayout;
  code->addWidget(label("Label2"));
  code->addWidget(Text1_);
  code->addStretch();
  sg->addLayout(code, 0, 0, 1, 4);
  sg->addWidget(Beam_Shape_, 1, 0, 1, 3);
  sg->addWidget(label("Label1"), 2, 0, 1, 4);
  for (int i = 0; i < 3; ++i) {
    sg->addWidget(L_b_[i], 3 + i, 0, Qt::AlignRight);
    sg->addWidget(Beam_b_[i], 3 + i, 1);
    sg->addWidget(L_h_[i], 3 + i, 2, Qt::AlignRight);
    sg->addWidget(Beam_h_[i], 3 + i, 3);
  }
  for (auto* image : Image1_) sg->addWidget(image, 0, 4, 6, 1, Qt::AlignCenter);
  sg->setColumnMinimumWidth(4, Image1_[0]->width() + 8);
  top->addWidget(section);

  // Forces, compression steel and cover.
  QFrame* forces = make_frame(this);
  auto* fg = new QGridLayout(forces);
  fg->addWidget(label("Label_Ms"), 0, 0, Qt::AlignRight);
  fg->addWidget(Beam_Ms_, 0, 1);
  fg->addWidget(label("Label_Mk"), 0, 2, Qt::AlignRight);
  fg->addWidget(Beam_Mk_, 0, 3);
  fg->addWidget(label("Label_V"), 1, 0, Qt::AlignRight);
  fg->addWidget(Beam_V_, 1, 1);
  fg->addWidget(label("Label_T"), 1, 2, Qt::AlignRight);
  fg->addWidget(Beam_T_, 1, 3);
  fg->addWidget(label("Label3"), 2, 0, 1, 4);
  fg->addWidget(label("Label_As1"), 3, 0, Qt::AlignRight);
  fg->addWidget(Beam_As1_, 3, 1);
  fg->addWidget(label("Label_thichness"), 3, 2, Qt::AlignRight);
  fg->addWidget(Beam_C_, 3, 3);
  fg->setRowStretch(4, 1);
  top->addWidget(forces);

  // Materials.
  QFrame* materials = make_frame(this);
  auto* mg = new QGridLayout(materials);
  mg->addWidget(label("Label_fc"), 0, 0, Qt::AlignRight);
  mg->addWidget(Beam_fc_, 0, 1);
  mg->addWidget(label("Label_c"), 0, 2, Qt::AlignRight);
  mg->addWidget(Beam_fy_, 0, 3);
  mg->addWidget(label("Label_fy"), 1, 0, Qt::AlignRight);
  mg->addWidget(Beam_fyv_, 1, 1);
  mg->addWidget(label("Label_S"), 1, 2, Qt::AlignRight);
  mg->addWidget(Beam_S_, 1, 3);
  bottom->addWidget(materials);

  // Calculation type, civil defence, seismic grade and the crack check.
  QFrame* options = make_frame(this);
  auto* og = new QGridLayout(options);
  og->addWidget(Qiang_lie_, 0, 0, 1, 2);
  og->addWidget(Ren_Fang_, 0, 2, 1, 2);
  og->addWidget(Kang_ZHen_, 0, 4, 1, 2);
  og->addWidget(label("Label_wmax"), 1, 0, 1, 2, Qt::AlignRight);
  og->addWidget(Beam_Wmax_, 1, 2);
  og->addWidget(label("Label4"), 1, 3, 1, 2, Qt::AlignRight);
  og->addWidget(steel_d_, 1, 5);
  bottom->addWidget(options);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* b : {command_cal_, display_, command_save_, command_return_}) {
    b->setMinimumWidth(100);
    buttons->addWidget(b);
    buttons->addStretch();
  }
  outer->addLayout(buttons);
}

void beam_form::add_validation() {
  fields_ = new ui::ValidatedFields(app_, this);
  for (int i = 0; i < 3; ++i) {
    fields_->add(Beam_b_[i], range_rule(kWidthRule));
    fields_->add(Beam_h_[i], range_rule(kHeightRule));
  }
  fields_->add(Beam_As1_, range_rule(kAs1Rule));
  fields_->add(Beam_Ms_, range_rule(kMsRule));
  fields_->add(Beam_Mk_, range_rule(kMkRule));
  fields_->add(Beam_V_, range_rule(kVRule));
  fields_->add(Beam_T_, range_rule(kTRule));
  // The cover keeps its default as its accepted value: a failed check always
  // puts back "25".
  ui::RangeRule cover = range_rule(kCoverRule);
  cover.update_on_leave = false;
  fields_->add(Beam_C_, cover);
}

void beam_form::connect_handlers() {
  // A choice the user makes runs the list's handler (also when the same item
  // is chosen again, as a click on it does).
  for (QComboBox* list : {Beam_Shape_, Beam_fy_, Qiang_lie_, Ren_Fang_}) {
    connect(list, &QComboBox::activated, this, [this, list] { run_list_handler(list); });
  }
  connect(command_cal_, &QPushButton::clicked, this, fields_->guard([this] { command_cal_Click(); }));
  connect(display_, &QPushButton::clicked, this, fields_->guard([this] { display_Click(); }));
  connect(command_save_, &QPushButton::clicked, this, fields_->guard([this] { command_save_Click(); }));
  connect(command_return_, &QPushButton::clicked, this,
          fields_->guard([this] { command_return_Click(); }));
}

}  // namespace kov::beam
