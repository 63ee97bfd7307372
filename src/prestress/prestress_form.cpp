// YuYingLi_Beam_form: profile, controls, pages and validated boxes.  The
// handlers are in prestress_form_handlers.cpp.
#include "prestress/prestress_form.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "prestress/prestress_box_rules.h"
#include "prestress/prestress_form_sketch.h"
#include "ui/fonts.h"
#include "ui/suggestion_edit.h"

namespace kov::prestress {
namespace {

// Converts using the view's explicit length, so the item arrays' views need not end in a null
// character.
QString qs(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Items keep the array's order, so a combo index maps straight back to the same array position.
template <std::size_t N>
QStringList items_of(const std::array<std::string_view, N>& items) {
  QStringList out;
  for (std::string_view item : items) out << qs(item);
  return out;
}

// The object name is what label() and the name lookups use to find this widget later.
QLabel* make_label(QWidget* parent, const QString& name, const char* text) {
  auto* l = new QLabel(QString::fromUtf8(text), parent);
  l->setObjectName(name);
  return l;
}

// A read-only list that widens to its longest item. The object name goes through Latin-1, so names
// must be plain ASCII.
QComboBox* make_list(QWidget* parent, const char* name, const QStringList& items) {
  auto* list = new QComboBox(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->addItems(items);
  list->setEditable(false);
  list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return list;
}

// Width of a number box, in pixels: "1000000" in the window's font.
constexpr int kBoxWidth = 80;

// The result file of the prestressed beam designer.
design::ResultFileFamily prestress_result_file() {
  // Describes the save dialog, the header written at the top of a new result file, and the
  // messages the shell shows for this designer.
  design::ResultFileFamily f;
  f.dialog_title = "保存预应力梁截面计算结果";
  f.default_name = "";  // the name box starts empty
  f.filter = design::kFilterListA;
  f.filter_index = 3;   // Out Files
  f.flags = design::kSaveAsFlags;
  f.header.banner_title = "-------预应力梁截面计算结果------";
  f.header.banner_close_column = 63;
  // Ten blanks first; the text has no opening bracket before its closing one.
  f.header.units_lines = {"          单位规定：长度：mm; 弯矩：kN.m; 剪力（轴力）：kN; 面积：mm^2)"};
  f.header.leading_empty_lines = 2;
  f.header.lines_before_units = {""};
  f.header.lines_after_units = {""};
  // A file removed between two saves of a visit starts again with its header.
  f.header_when_file_vanished = true;
  f.message_title = "预应力梁截面设计";
  f.state0_message = design::kNotCalculatedMessage;
  f.open_failure_message = design::kFileInUseMessage;
  return f;
}

}  // namespace

// Holds everything the shared DesignerShell is told about this dialog: its names, the viewer
// placement, the two unsaved-result prompts and the result file.
ui::DesignerProfile prestress_designer_profile() {
  ui::DesignerProfile p;
  p.object_name = QStringLiteral("YuYingLi_Beam_form");
  p.title = QStringLiteral("预应力梁截面校核");
  p.viewer.caption = QStringLiteral("预应力梁的计算结果");
  p.viewer.left = 0;
  p.viewer.top = 1500;
  p.viewer.width = 8500;
  p.viewer.text_width = 8300;
  p.display_needs_result = std::nullopt;  // Display shows the current text in any state
  p.return_prompt = {QStringLiteral(" 计算结果未存盘，是否存盘？"), QStringLiteral("预应力梁截面计算")};
  p.close_prompt = {QStringLiteral("计算结果未存盘！是否存储？"), QStringLiteral("预应力梁截面设计")};
  p.file = prestress_result_file();
  p.forget_file_on_leave = true;
  p.unsaved_yes_asks_again = true;
  p.refusal_replaces_report = true;  // Display shows the data-check messages
  return p;
}

YuYingLi_Beam_form::YuYingLi_Beam_form(ui::AppContext& app, ui::OwnResults* kept, QWidget* parent)
    : QDialog(parent), app_(app), results_(kept != nullptr ? kept : &own_) {
  setFont(ui::kaiti_font(12));
  // The shell calls back into calculate() through this lambda, which captures this dialog.
  shell_ = new ui::DesignerShell(app_, *this, prestress_designer_profile(), results_->binding(),
                                 [this] { return calculate(); });

  // The order of addTab fixes the page indexes: section 0, materials 1, forces 2.
  SSTab1_ = new QTabWidget(this);
  SSTab1_->setObjectName(QStringLiteral("SSTab1"));
  SSTab1_->addTab(build_section_page(), QStringLiteral("截面数据"));
  SSTab1_->addTab(build_materials_page(), QStringLiteral("材料强度"));
  SSTab1_->addTab(build_forces_page(), QStringLiteral("截面内力"));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(4, 4, 4, 4);
  outer->addWidget(SSTab1_);
  // SetFixedSize holds the dialog at its layout's size hint, so the user cannot resize it.
  outer->setSizeConstraint(QLayout::SetFixedSize);

  // The shell receives the tab widget only once all three pages are in it.
  shell_->set_pages(SSTab1_);
  // Must follow the page builders: boxes are found by object name, so a box created later would
  // get no rule.
  add_validation();
  // Connected before Form_Load, so any index change Form_Load makes on Ren_Fang_ also runs
  // Ren_Fang_Click.
  connect(Ren_Fang_, &QComboBox::currentIndexChanged, this, [this] { Ren_Fang_Click(); });
  Form_Load();
}

YuYingLi_Beam_form::~YuYingLi_Beam_form() = default;

// Every number box starts at kBoxWidth; the section group narrows its own boxes afterwards.
QLineEdit* YuYingLi_Beam_form::make_box(QWidget* parent, const char* name, const char* text) {
  auto* e = new QLineEdit(QString::fromUtf8(text), parent);
  e->setObjectName(QString::fromLatin1(name));
  e->setFixedWidth(kBoxWidth);
  return e;
}

// Finds a descendant by object name and returns null when none matches. The four loss boxes of a
// zone share one name, so for those use Beam_Ql_ or Beam_Ql1_ instead.
QLineEdit* YuYingLi_Beam_form::box(const char* name) const {
  return findChild<QLineEdit*>(QString::fromLatin1(name));
}

QComboBox* YuYingLi_Beam_form::list(const char* name) const {
  return findChild<QComboBox*>(QString::fromLatin1(name));
}

QRadioButton* YuYingLi_Beam_form::option(const char* name) const {
  return findChild<QRadioButton*>(QString::fromLatin1(name));
}

QLabel* YuYingLi_Beam_form::label(const char* name) const {
  return findChild<QLabel*>(QString::fromLatin1(name));
}

namespace {

// A caption and its box in two cells of a grid row.
void add_row(QGridLayout* grid, int row, int column, QWidget* caption, QWidget* field) {
  // The caption is right-aligned in the given column and the field goes in the next, so each pair
  // takes two grid columns.
  grid->addWidget(caption, row, column, Qt::AlignRight);
  grid->addWidget(field, row, column + 1);
}

}  // namespace

QWidget* YuYingLi_Beam_form::build_section_page() {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);

  // The picture, and beside it the member code, span, cover and spacing.
  auto* top = new QHBoxLayout;
  Image1_ = new PrestressSectionSketchWidget(page);
  Image1_->setObjectName(QStringLiteral("Image1"));
  top->addWidget(Image1_);
  auto* side = new QGridLayout;
  auto* code = new QLineEdit(QStringLiteral("1L1"), page);
  code->setObjectName(QStringLiteral("Beam_Code"));
  code->setFixedWidth(kBoxWidth);
  add_row(side, 0, 0, make_label(page, "L_Beam_Code", "梁编号:"), code);
  add_row(side, 1, 0, make_label(page, "L_Beam_L", "计算跨度Lo="), make_box(page, "Beam_L", "8.0"));
  side->addWidget(make_label(page, "L_Beam_L_unit", "m"), 1, 2);
  add_row(side, 2, 0, make_label(page, "L_Beam_C", "保护层厚度c="), make_box(page, "Beam_C", "25"));
  side->addWidget(make_label(page, "L_Beam_C_unit", "mm"), 2, 2);
  // Kept as a member as well as named, so handlers can reach it without a lookup.
  Beam_S_ = make_list(page, "Beam_S", items_of(kSpacingItems));
  add_row(side, 3, 0, make_label(page, "L_Beam_S", "箍筋间距s="), Beam_S_);
  side->addWidget(make_label(page, "L_Beam_S_unit", "mm"), 3, 2);
  top->addLayout(side);
  top->addStretch();
  v->addLayout(top);

  auto* groups = new QHBoxLayout;
  auto* sizes = new QGroupBox(QStringLiteral("截面参数(mm)"), page);
  sizes->setObjectName(QStringLiteral("Frame_Section"));
  // Set smaller than the dialog's 12-point font; the group's labels and boxes inherit it.
  sizes->setFont(ui::kaiti_font(10.5));
  auto* sg = new QGridLayout(sizes);
  // Rows hold caption, object name and default text. Row r of each table fills grid row r, with
  // left pairs in columns 0-1 and right pairs in columns 2-3.
  const char* const left[][3] = {{"b=", "Beam_b", "300"},    {"b1=", "Beam_b1", "0"},
                                 {"b2=", "Beam_b2", "0"},    {"as=", "Beam_Aas", "35"},
                                 {"ap=", "Beam_Aap", "70"}};
  const char* const right[][3] = {{"h=", "Beam_h", "800"},   {"hf1=", "Beam_Hf1", "0"},
                                  {"hf2=", "Beam_hf2", "0"}, {"a's=", "Beam_Aas1", "35"},
                                  {"a'p=", "Beam_Aap1", "70"}};
  for (int r = 0; r < 5; ++r) {
    // Each caption is named L_ followed by its box's name.
    add_row(sg, r, 0, make_label(sizes, QStringLiteral("L_") + left[r][1], left[r][0]),
            make_box(sizes, left[r][1], left[r][2]));
    add_row(sg, r, 2, make_label(sizes, QStringLiteral("L_") + right[r][1], right[r][0]),
            make_box(sizes, right[r][1], right[r][2]));
  }
  // Overrides the 80-pixel width make_box gave, for the ten boxes of this group only.
  for (QLineEdit* e : sizes->findChildren<QLineEdit*>()) e->setFixedWidth(64);
  groups->addWidget(sizes);

  auto* steel = new QGroupBox(QStringLiteral("钢筋数据(mm^2)"), page);
  steel->setObjectName(QStringLiteral("Frame_Steel"));
  auto* st = new QGridLayout(steel);
  const char* const areas[][3] = {
      {"受拉区普通钢筋As=", "Beam_As", "1000"},   {"受拉区预应力钢筋Ap=", "Beam_Ap", "800"},
      {"受拉区预留孔面积A=", "Beam_Area", "2500"}, {"受压区普通钢筋A's=", "Beam_As1", "500"},
      {"受压区预应力钢筋A'p=", "Beam_Ap1", "0"},   {"受压区预留孔面积A'=", "Beam_Area1", "0"}};
  for (int r = 0; r < 6; ++r) {
    add_row(st, r, 0, make_label(steel, QStringLiteral("L_") + areas[r][1], areas[r][0]),
            make_box(steel, areas[r][1], areas[r][2]));
  }
  // Both names must appear in the areas table above, or findChild returns null here.
  for (const char* duct : {"Beam_Area", "Beam_Area1"}) {
    steel->findChild<QLineEdit*>(QString::fromLatin1(duct))->setToolTip(QStringLiteral("后张法输入此数据"));
  }
  groups->addWidget(steel);
  v->addLayout(groups);

  // The four buttons stand at the foot of this page only.
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  // Each button gets a stretch after it, which together with the leading stretch spaces the four
  // evenly across the page.
  for (QPushButton* b : {command_cal(), display(), command_save(), command_return()}) {
    b->setMinimumWidth(90);
    buttons->addWidget(b);
    buttons->addStretch();
  }
  v->addLayout(buttons);
  return page;
}

QWidget* YuYingLi_Beam_form::build_materials_page() {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);

  auto* top = new QHBoxLayout;
  Opt_XZ_ = new QRadioButton(QStringLiteral("先张预应力"), page);
  Opt_XZ_->setObjectName(QStringLiteral("Opt_XZ"));
  Opt_HZ_ = new QRadioButton(QStringLiteral("后张预应力"), page);
  Opt_HZ_->setObjectName(QStringLiteral("Opt_HZ"));
  // The group makes the two tensioning options exclusive; neither starts checked here.
  auto* tensioning = new QButtonGroup(page);
  tensioning->addButton(Opt_XZ_);
  tensioning->addButton(Opt_HZ_);
  top->addWidget(Opt_XZ_);
  top->addWidget(Opt_HZ_);
  top->addSpacing(20);
  top->addWidget(make_label(page, "L_Beam_fc", "混凝土等级"));
  Beam_fc_ = make_list(page, "Beam_fc", items_of(kConcreteItems));
  top->addWidget(Beam_fc_);
  top->addStretch();
  v->addLayout(top);

  auto* steels = new QHBoxLayout;
  auto* plain = new QGroupBox(QStringLiteral("普通钢筋(MPa)"), page);
  auto* pg = new QGridLayout(plain);
  Beam_fy_ = make_list(plain, "Beam_fy", items_of(kFyItems));
  Beam_fyv_ = make_list(plain, "Beam_fyv", items_of(kFyvItems));
  add_row(pg, 0, 0, make_label(plain, "L_Beam_fy", "fy="), Beam_fy_);
  add_row(pg, 1, 0, make_label(plain, "L_Beam_fyv", "fyv="), Beam_fyv_);
  steels->addWidget(plain);

  auto* tendons = new QGroupBox(QStringLiteral("预应力钢筋(MPa)"), page);
  auto* tg = new QGridLayout(tendons);
  Beam_fpy_ = new ui::SuggestionEdit(items_of(kFpyItems), QStringLiteral("1000"), tendons);
  Beam_fpy_->setObjectName(QStringLiteral("Beam_fpy"));
  Beam_fpy1_ = new ui::SuggestionEdit(items_of(kFpy1Items), QStringLiteral("400"), tendons);
  Beam_fpy1_->setObjectName(QStringLiteral("Beam_fpy1"));
  // Both are handled as QLineEdit, so add_validation's lookup by name reaches them like any other
  // box.
  for (QLineEdit* e : {static_cast<QLineEdit*>(Beam_fpy_), static_cast<QLineEdit*>(Beam_fpy1_)}) {
    e->setFixedWidth(kBoxWidth);
  }
  add_row(tg, 0, 0, make_label(tendons, "L_Beam_fpy", "fpy="), Beam_fpy_);
  add_row(tg, 1, 0, make_label(tendons, "L_Beam_fpy1", "f'py="), Beam_fpy1_);
  Option1_ = new QRadioButton(QStringLiteral("有屈服点钢筋"), tendons);
  Option1_->setObjectName(QStringLiteral("Option1"));
  Option2_ = new QRadioButton(QStringLiteral("无屈服点钢筋"), tendons);
  Option2_->setObjectName(QStringLiteral("Option2"));
  auto* yield = new QButtonGroup(tendons);
  yield->addButton(Option1_);
  yield->addButton(Option2_);
  tg->addWidget(Option1_, 0, 2);
  tg->addWidget(Option2_, 1, 2);
  steels->addWidget(tendons);
  v->addLayout(steels);

  // Control stress and losses 1 to 4 of each zone; the fifth is computed.
  auto* losses = new QHBoxLayout;
  // Builds one zone's group: a control-stress box defaulting to 750, and four loss boxes stored in
  // order into the given member array.
  const auto zone = [&](const char* title, const char* frame, const char* con_name, const char* con_caption,
                        const char* array_name, const char* loss_prefix, const char* note,
                        std::array<QLineEdit*, 4>& array) {
    auto* g = new QGroupBox(QString::fromUtf8(title), page);
    g->setObjectName(QString::fromLatin1(frame));
    auto* grid = new QGridLayout(g);
    add_row(grid, 0, 0, make_label(g, QStringLiteral("L_") + con_name, con_caption),
            make_box(g, con_name, "750"));
    // Defaults for losses 1 to 4, the same in both zones.
    const char* defaults[4] = {"50", "50", "0", "50"};
    for (int i = 0; i < 4; ++i) {
      // The four loss boxes share array_name as their object name and differ only by the Index
      // property, 1 to 4.
      auto* e = make_box(g, array_name, defaults[i]);
      e->setProperty("Index", i + 1);
      array[static_cast<std::size_t>(i)] = e;
      const QString caption = QString::fromUtf8(loss_prefix) + QString::number(i + 1) + QStringLiteral("=");
      auto* l = new QLabel(caption, g);
      // Loss captions are named L_<array name>_<index>, so they stay unique although their boxes
      // do not.
      l->setObjectName(QStringLiteral("L_%1_%2").arg(QString::fromLatin1(array_name)).arg(i + 1));
      add_row(grid, i + 1, 0, l, e);
    }
    // The note under the four losses spans both columns of grid row 5.
    grid->addWidget(make_label(g, QStringLiteral("L_") + array_name + QStringLiteral("_note"), note), 5, 0, 1, 2);
    losses->addWidget(g);
  };
  zone("受拉区张拉应力及预应力损失(MPa)", "Frame_Tension", "Beam_Qcon", "δcon=", "Beam_Ql", "δι",
       "δι5由程序计算", Beam_Ql_);
  // The same builder makes the compression zone, whose names end in 1 throughout.
  zone("受压区张拉应力及预应力损失(MPa)", "Frame_Compression", "Beam_Qcon1", "δ'con=", "Beam_Ql1", "δ'ι",
       "δ'ι5由程序计算", Beam_Ql1_);
  v->addLayout(losses);
  v->addWidget(make_label(page, "L_note_fcu", "注：施加预应力时f'cu按0.75fcu计算。"));
  v->addStretch();
  return page;
}

QWidget* YuYingLi_Beam_form::build_forces_page() {
  auto* page = new QWidget;
  auto* h = new QHBoxLayout(page);
  auto* groups = new QVBoxLayout;

  auto* ultimate = new QGroupBox(QStringLiteral("极限状态内力设计值(kN,kN*m)"), page);
  auto* ug = new QGridLayout(ultimate);
  const char* const design_values[][3] = {{"弯矩M=", "Beam_M", "1000"}, {"剪力V=", "Beam_V", "500"},
                                          {"轴力N=", "Beam_N", "200"},  {"扭矩T=", "Beam_T", "100"}};
  for (int i = 0; i < 4; ++i) {
    // i / 2 picks the row and 2 × (i % 2) the column pair: M and V share row 0, and N and T share
    // row 1, in columns 0 and 2.
    add_row(ug, i / 2, 2 * (i % 2), make_label(ultimate, QStringLiteral("L_") + design_values[i][1], design_values[i][0]),
            make_box(ultimate, design_values[i][1], design_values[i][2]));
  }
  groups->addWidget(ultimate);

  auto* construction = new QGroupBox(QStringLiteral("施工阶段内力标准值(kN,kN*m)"), page);
  auto* cg = new QGridLayout(construction);
  add_row(cg, 0, 0, make_label(construction, "L_Beam_Ms", "弯矩M="), make_box(construction, "Beam_Ms", "500"));
  add_row(cg, 0, 2, make_label(construction, "L_Beam_Ns", "轴力N="), make_box(construction, "Beam_Ns", "100"));
  auto* fcu = new QHBoxLayout;
  fcu->addWidget(make_label(construction, "L_Beam_Fcu", "张拉时f'cu="));
  Beam_Fcu_ = make_list(construction, "Beam_Fcu", items_of(kFcuItems));
  fcu->addWidget(Beam_Fcu_);
  fcu->addWidget(make_label(construction, "L_Beam_Fcu_unit", "fcu"));
  fcu->addStretch();
  // The tensioning-strength row spans all four columns under the two force boxes.
  cg->addLayout(fcu, 1, 0, 1, 4);
  groups->addWidget(construction);

  auto* cracks = new QGroupBox(QStringLiteral("抗裂计算内力标准值(kN,kN*m)"), page);
  auto* kg = new QGridLayout(cracks);
  // Rows hold caption, object name, default, and the combination shown as the tooltip.
  const char* const service[][4] = {{"弯矩Ms=", "Beam_Mk", "800", "短期组合"},
                                    {"轴力Ns=", "Beam_Nk", "100", "短期组合"},
                                    {"弯矩Mι=", "Beam_ML", "500", "长期组合"},
                                    {"轴力Nι=", "Beam_NL", "50", "长期组合"}};
  for (int i = 0; i < 4; ++i) {
    QLineEdit* e = make_box(cracks, service[i][1], service[i][2]);
    e->setToolTip(QString::fromUtf8(service[i][3]));
    add_row(kg, i / 2, 2 * (i % 2), make_label(cracks, QStringLiteral("L_") + service[i][1], service[i][0]), e);
  }
  auto* d = new QHBoxLayout;
  d->addWidget(make_label(cracks, "L_Beam_d", "钢筋直径d=4(As+Ap)/u="));
  d->addWidget(make_box(cracks, "Beam_d", "20"));
  d->addStretch();
  // The diameter row spans all four columns below the two rows of service forces.
  kg->addLayout(d, 2, 0, 1, 4);
  groups->addWidget(cracks);
  h->addLayout(groups);

  // Civil defence, seismic design and the note on both.
  auto* right = new QVBoxLayout;
  // Both lists are kept as members; Ren_Fang_ gets its change handler in the constructor.
  Ren_Fang_ = make_list(page, "Ren_Fang", items_of(kCivilDefenceItems));
  Kang_ZHen_ = make_list(page, "Kang_ZHen", items_of(kSeismicItems));
  right->addWidget(Ren_Fang_);
  right->addWidget(Kang_ZHen_);
  QLabel* note = make_label(
      page, "L_note_civil_defence",
      "说明：对于人防设计，截面内力为组合后（人防作用内力分项系数为1.0）实际内力，程序自动进行材料强度处理"
      "（预应力钢筋不考虑材料强度的提高）。抗震设计内力为组合后的实际内力，程序自动根据受力状态进行承载力调整"
      "(由于地震作用产生的扭矩很小，抗震设计时扭矩不调整）。");
  note->setWordWrap(true);
  // Word wrap with a fixed 170-pixel width keeps the long note in a narrow column beside the force
  // groups.
  note->setFixedWidth(170);
  right->addWidget(note);
  right->addStretch();
  h->addLayout(right);
  return page;
}

void YuYingLi_Beam_form::add_validation() {
  // Each box brings its rule's page to the front before its message.
  for (const design::BoxRule& row : prestress_box_rules()) {
    const QString name = qs(row.name);
    // Every QLineEdit carrying the rule's name gets the rule, so the four loss boxes that share a
    // name all get it. A rule whose name matches no box attaches nothing.
    for (QLineEdit* e : findChildren<QLineEdit*>(name)) shell_->add_box(e, row);
  }
}

}  // namespace kov::prestress
