// luoxuan_form: controls, layout, validated boxes, handlers and diagrams.
#include "stair/luoxuan_form.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <kov_texts_stair.h>

#include "platform/number_parse.h"
#include "print/print_form.h"
#include "print/print_window.h"
#include "stair/luoxuan_form_pictures.h"
#include "stair/spiral_box_rules.h"
#include "stair/spiral_calculation.h"
#include "stair/spiral_column_angles.h"
#include "stair/spiral_diagram.h"
#include "stair/spiral_result_file.h"
#include "stair/spiral_sketch.h"
#include "stair/stair_form_profile.h"
#include "ui/app_context.h"
#include "ui/designer_controls.h"
#include "ui/fonts.h"
#include "ui/prompt_service.h"
#include "ui/sketch_box.h"
#include "ui/suggestion_edit.h"
#include "ui/twips.h"

namespace kov::stair {
namespace {

using ui::items_of;
using ui::qstring_of;

// Converts a box's text to a UTF-8 std::string. number_in and gather_input both read the boxes
// through it.
std::string us(const QString& text) { return text.toUtf8().toStdString(); }

// The seventeen validated boxes: name, label name, label, default text, hover text.
struct BoxSpec {
  const char* name;
  const char* label_name;
  const char* label;
  const char* text;
  // This is null for the last six boxes, which get no hover text.
  const char* tip;
};
// The order is a rule: gather_input pairs entry i with the i-th field pointer of SpiralInput, so a
// reordered entry must be matched there.
constexpr BoxSpec kBoxes[] = {
    {"TB_L1", "Label3", "l2=", "1200", "AB段水平长度"},
    {"tb_R1", "Label4", "R1=", "3000", "截面中心线半径"},
    {"tb_L3", "Label5", "l3=", "1200", "CD段水平长度"},
    {"tb_h1", "Label8", "h2=", "100", "AB段板厚"},
    {"tb_h2", "Label9", "h1=", "120", "BC段板厚"},
    {"tb_h3", "Label15", "h3=", "100", "CD段板厚"},
    {"TB_HH1", "Label22", "H2=", "0", "AB段爬升高度"},
    {"Tb_H", "Label6", "H1=", "1800", "BC段爬升高度"},
    {"TB_HH2", "Label23", "H3=", "0", "CD段爬升高度"},
    {"tb_R2", "Label7", "荷载中心R2=", "3000", "荷载半径"},
    {"TB_b", "Label10", "楼梯宽度b=", "1200", "楼梯宽度"},
    {"tb_alfa", "Label13", "圆心角 a =", "180", nullptr},
    {"tb_hh", "Label14", "每级高度h=", "160", nullptr},
    {"TB_Beita", "Label2", "中间柱1距离B点圆心角β1=", "60", nullptr},
    {"Tb_Beita2", "Label24", "中间柱2距离B点圆心角β2=", "120", nullptr},
    {"TB_q1", "Label16", "活荷载及装修荷载设计值q=        kN/m^2", "6", nullptr},
    {"TB_c", "Label21", "保护层c=", "15", nullptr},
};

// Each row holds the list's object name, its label's name and the label text, in the order A, B,
// C, D. gather_input takes row i as in.supports[i], and straight_part_rule uses rows A and B for
// AB and rows D and C for CD.
constexpr const char* kSupports[4][3] = {{"Brace1", "Label12", "支承AA"},
                                         {"brace2", "Label18", "支承BB"},
                                         {"brace3", "Label20", "支承CC"},
                                         {"brace4", "Label17", "支承DD"}};

// This is the index of that item in each support list, which straight_part_rule compares with
// currentIndex.
constexpr int kNoBeam = 2;                // "无梯梁"
constexpr double kShortestStraight = 200;  // mm: a shorter accepted length becomes 0
// An accepted 150 mm is set to "0" first and then falls under this limit, so the part is switched
// off.
constexpr double kNoStraightBelow = 10;    // mm: a length below this gives no straight part

// Sizes of the diagram pictures (twips) and of their drawings (units); the
// sheet is at least kSheetWidth x kSheetHeight and grows to the window.
constexpr int kPageSize = 3500;
// The sheet is drawn in 10500 x 7000 units on 8650 x 6100 twips. The page view uses kPageSize for
// both twips and units, so one unit there is one twip.
constexpr int kSheetWidth = 8650, kSheetHeight = 6100;
constexpr double kSheetUnitsWide = 10500, kSheetUnitsHigh = 7000;

// Reads the number at the start of the box's text through leading_number.
double number_in(const QLineEdit* box) { return leading_number(us(box->text())); }

// The hourglass on the Calculate button while a calculation runs, taken off
// on every way out of it.
class WaitPointer {
 public:
  // Only the given widget gets the wait cursor; the rest of the window keeps its own cursor.
  explicit WaitPointer(QWidget* w) : w_(w) { w_->setCursor(Qt::WaitCursor); }
  ~WaitPointer() { w_->unsetCursor(); }
  // Copying is deleted so that only one object takes the cursor off.
  WaitPointer(const WaitPointer&) = delete;
  WaitPointer& operator=(const WaitPointer&) = delete;

 private:
  QWidget* w_;
};

// The help page: every line, the last included, ends with CR LF.
QString help_text() {
  std::string out;
  std::string_view text = texts::stair::spiral_help;
  // The loop splits the text at each '\n' and adds CR LF to each piece. For example, "a\nb" gives
  // "a\r\nb\r\n", because find returns npos for the last piece and substr then takes the rest.
  // "a\n" gives "a\r\n", because the emptied text ends the loop.
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    out += std::string(text.substr(0, end)) + "\r\n";
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return QString::fromStdString(out);
}

}  // namespace

ui::DesignerProfile luoxuan_designer_profile() {
  ui::DesignerProfile p =
      stair_designer_profile(QStringLiteral("luoxuan_form"), QStringLiteral("钢筋混凝土螺旋楼版"),
                             QStringLiteral("-----钢筋混凝土螺旋楼梯计算结果-----"), qstring_of(kSpiralResultTitle));
  p.file = spiral_result_file();
  // A Yes to a leave question whose save did not complete asks the close
  // question; a Yes there whose save did not complete keeps the window open.
  p.unsaved_yes_asks_again = true;
  p.close_yes_unsaved_stays = true;
  return p;
}

// The order of the steps matters. The shell comes first, because the menus, the layout and the
// validation all use its menu bar and add_box. Form_Load comes last, because it finds controls by
// name and remembers column angles in range checks that only add_validation registers.
luoxuan_form::luoxuan_form(ui::AppContext& app, QWidget* parent) : QDialog(parent), app_(app) {
  setFont(ui::kaiti_font(10.5));
  // calculate becomes the shell's calculation callback. results_.binding() gives the shell the
  // form's state, report and file.
  shell_ = new ui::DesignerShell(app_, *this, luoxuan_designer_profile(), results_.binding(),
                                 [this] { return calculate(); });
  // After the report is shown, the page view starts again at component 1 and is drawn, then the
  // sheet is drawn. The sheet is raised above the page view in build_layout.
  shell_->after_display = [this] {
    Draw_Page_ = 1;
    Picture1_->show();
    Draw_pic();
    Picture2_->show();
    Draw_Figle();
  };
  build_controls();
  build_menus();
  build_pictures();
  build_layout();
  add_validation();
  // The unique_ptr keeps the form registered as a print owner for as long as the form exists.
  print_registration_ =
      std::make_unique<ui::PrintOwnerRegistration>(app_.print_owners(), print::kOwnerSpiralStair, *this);
  Form_Load();
}

luoxuan_form::~luoxuan_form() = default;

// findChild looks through all descendants by object name and returns nullptr for an unknown name.
// Callers dereference the result at once, so each name must be one set in build_controls.
QLineEdit* luoxuan_form::box(const char* name) const { return findChild<QLineEdit*>(QString::fromLatin1(name)); }
QComboBox* luoxuan_form::list(const char* name) const { return findChild<QComboBox*>(QString::fromLatin1(name)); }
QLabel* luoxuan_form::label(const char* name) const { return findChild<QLabel*>(QString::fromLatin1(name)); }

void luoxuan_form::build_controls() {
  for (const BoxSpec& b : kBoxes) {
    ui::make_label(this, b.label_name, QString::fromUtf8(b.label));
    // The cover is an editable list without items.
    QLineEdit* e = std::string_view(b.name) == "TB_c"
                       ? ui::make_edit(this, b.name, {}, QString::fromLatin1(b.text))
                       : new QLineEdit(QString::fromLatin1(b.text), this);
    // The name is set in both branches, because the plain QLineEdit gets no name otherwise.
    e->setObjectName(QString::fromLatin1(b.name));
    e->setFixedWidth(64);
    if (b.tip) e->setToolTip(QString::fromUtf8(b.tip));
  }
  ui::make_label(this, "Label1", QStringLiteral("梯 段 :"));
  // This is the stair code box, read into SpiralInput::TB.
  auto* code = new QLineEdit(QStringLiteral("TB1"), this);
  code->setObjectName(QStringLiteral("TB"));
  code->setFixedWidth(80);
  for (const auto& s : kSupports) {
    ui::make_label(this, s[1], QString::fromUtf8(s[2]));
    ui::make_list(this, s[0], items_of(kSpiralSupportItems));
  }
  ui::make_label(this, "Label25", QStringLiteral("纵筋fy= "));
  ui::make_list(this, "TB_fy", items_of(kSpiralFyItems));
  ui::make_label(this, "Label26", QStringLiteral("箍筋fyv="));
  ui::make_list(this, "TB_fyv", items_of(kSpiralFyvItems));
  ui::make_label(this, "Label27", QStringLiteral("混凝土fc="));
  ui::make_list(this, "TB_fc", items_of(kSpiralConcreteItems));
  // Its index (0, 1 or 2) is the number of intermediate columns that Com_Zhu_Num_Click and
  // gather_input read.
  ui::make_list(this, "Com_Zhu_Num", items_of(kSpiralColumnItems));
  // The column angles start disabled.
  for (const char* n : {"Label2", "Label24"}) label(n)->setEnabled(false);
  for (const char* n : {"TB_Beita", "Tb_Beita2"}) box(n)->setEnabled(false);

  // The sketch has a fixed size and is drawn by draw_spiral_stair_sketch in black.
  auto* sketch = new ui::SketchBox(static_cast<int>(kSpiralSketchWidth), static_cast<int>(kSpiralSketchHeight),
                                   Qt::black, [](DrawingSurface& s) { draw_spiral_stair_sketch(s); }, this);
  sketch->setObjectName(QStringLiteral("Image1"));

  // activated fires only on a user's choice, not on setCurrentIndex, so Form_Load calls
  // Com_Zhu_Num_Click itself.
  connect(list("Com_Zhu_Num"), &QComboBox::activated, this, [this] { Com_Zhu_Num_Click(); });
}

void luoxuan_form::build_menus() {
  QMenuBar* bar = shell_->menu_bar();
  // Each menu action gets an object name and runs its handler through shell_->guard.
  auto add = [this](QMenu* menu, const char* name, const char* text, std::function<void()> run) {
    QAction* a = menu->addAction(QString::fromUtf8(text));
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, shell_->guard(std::move(run)));
  };
  QMenu* file = bar->addMenu(QStringLiteral("文件[&F]"));
  file->menuAction()->setObjectName(QStringLiteral("menu_file"));
  add(file, "menu_save", "存盘[&S]", [this] { shell_->save(); });
  add(file, "mnu_exit", "返回[&X]", [this] { mnu_exit_Click(); });
  add(file, "mnu_end", "结束[&E]", [this] { mnu_end_Click(); });
  // A spacer of 73 blanks, with no action.
  QAction* m1 = bar->addAction(QString(73, QLatin1Char(' ')));
  m1->setObjectName(QStringLiteral("m1"));
  // Help is an action on the bar itself, not a menu.
  QAction* help = bar->addAction(QStringLiteral("帮助[&H]"));
  help->setObjectName(QStringLiteral("menu_help"));
  connect(help, &QAction::triggered, this, shell_->guard([this] { menu_help_Click(); }));
}

void luoxuan_form::build_pictures() {
  const QColor black(Qt::black);  // the pictures' fixed background
  // The sheet starts at its designed size; build_layout later resizes it to the window.
  Picture2_ = new KeptPicture(kSheetWidth, kSheetHeight, kSheetUnitsWide, kSheetUnitsHigh, black, this);
  Picture2_->setObjectName(QStringLiteral("Picture2"));
  // The buttons are children of the sheet, so they show and hide with it and are placed in its
  // coordinates.
  Command2_ = new QPushButton(QStringLiteral("打印[&P]"), Picture2_);
  Command2_->setObjectName(QStringLiteral("Command2"));
  Command1_ = new QPushButton(QStringLiteral("返回[&B]"), Picture2_);
  Command1_->setObjectName(QStringLiteral("Command1"));
  for (QPushButton* b : {Command2_, Command1_}) {
    b->setAutoDefault(false);
    b->setFixedSize(ui::twips_to_px(900), ui::twips_to_px(360));
  }
  // Command1 goes to the sheet's top right corner and Command2 just left of it. build_layout
  // repeats this after the resize, because the positions depend on the sheet's width.
  Command1_->move(Picture2_->width() - Command1_->width(), 0);
  Command2_->move(Command1_->x() - Command2_->width(), 0);
  connect(Command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2_, &QPushButton::clicked, this, [this] { Command2_Click(); });

  Picture1_ = new KeptPicture(kPageSize, kPageSize, kPageSize, kPageSize, black, this);
  Picture1_->setObjectName(QStringLiteral("Picture1"));
  Picture1_->setFont(ui::kaiti_font(10.5));
  // Each link is a green label on a transparent background, placed 3150 twips down in the
  // 3500-twip page view, 540 twips wide.
  auto make_link = [this](const char* name, const char* text, int left) {
    auto* l = new ClickLabel(QString::fromUtf8(text), Picture1_);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(ui::kaiti_font(12));
    l->setStyleSheet(QStringLiteral("color: rgb(0, 255, 0); background: transparent;"));
    l->setGeometry(ui::twips_to_px(left), ui::twips_to_px(3150), ui::twips_to_px(540), ui::twips_to_px(300));
    return l;
  };
  make_link("Label11", "返回", 0)->on_click = [this] { Label11_Click(); };
  make_link("Label19", "下页", 2900)->on_click = [this] { Label19_Click(); };
  // Both views stay hidden until calculate or the shell's display step shows them.
  Picture1_->hide();
  Picture2_->hide();
}

void luoxuan_form::build_layout() {
  auto* outer = new QVBoxLayout(this);
  // The shell's menu bar is placed above the grid by this layout.
  outer->setMenuBar(shell_->menu_bar());
  auto* grid = new QGridLayout;
  outer->addLayout(grid);

  // Left: the sketch, under it the materials and the stair's code.
  auto* left = new QVBoxLayout;
  grid->addLayout(left, 0, 0);
  left->addWidget(findChild<QWidget*>(QStringLiteral("Image1")));
  auto* lower_left = new QHBoxLayout;
  left->addLayout(lower_left);
  auto* materials = new QGridLayout;
  // The cover's row has no list. Its box is added on its own just below.
  const char* mat[4][2] = {{"Label25", "TB_fy"}, {"Label26", "TB_fyv"}, {"Label27", "TB_fc"}, {"Label21", nullptr}};
  for (int r = 0; r < 4; ++r) {
    materials->addWidget(label(mat[r][0]), r, 0, Qt::AlignRight);
    if (mat[r][1]) materials->addWidget(list(mat[r][1]), r, 1);
  }
  materials->addWidget(box("TB_c"), 3, 1);
  lower_left->addLayout(materials);
  auto* code = new QGroupBox(QStringLiteral("楼梯编号:"), this);
  auto* cg = new QHBoxLayout(code);
  cg->addWidget(label("Label1"));
  cg->addWidget(box("TB"));
  lower_left->addWidget(code, 0, Qt::AlignTop);
  left->addStretch(1);

  // Right: dimensions, load, supports.
  auto* right = new QVBoxLayout;
  grid->addLayout(right, 0, 1);
  auto* sizes = new QGroupBox(QStringLiteral("楼梯尺寸(单位：长度为mm,角度为度)"), this);
  auto* sg = new QGridLayout(sizes);
  const char* rows[3][3] = {{"TB_L1", "tb_R1", "tb_L3"}, {"tb_h1", "tb_h2", "tb_h3"}, {"TB_HH1", "Tb_H", "TB_HH2"}};
  // A linear search by name; an unknown name falls back to the first entry.
  auto spec = [](std::string_view name) -> const BoxSpec& {
    for (const BoxSpec& b : kBoxes) {
      if (name == b.name) return b;
    }
    return kBoxes[0];
  };
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      const BoxSpec& b = spec(rows[r][c]);
      sg->addWidget(label(b.label_name), r, 2 * c, Qt::AlignRight);
      sg->addWidget(box(b.name), r, 2 * c + 1);
    }
  }
  auto pair_row = [&](int r, const char* a, const char* b) {
    // In rows 3 and 4 the first label spans columns 0 to 2, so the first box lines up with the
    // third column of boxes above.
    sg->addWidget(label(spec(a).label_name), r, 0, 1, 3, Qt::AlignRight);
    sg->addWidget(box(a), r, 3);
    sg->addWidget(label(spec(b).label_name), r, 4, Qt::AlignRight);
    sg->addWidget(box(b), r, 5);
  };
  pair_row(3, "tb_R2", "TB_b");
  pair_row(4, "tb_alfa", "tb_hh");
  sg->addWidget(list("Com_Zhu_Num"), 5, 0, 1, 6, Qt::AlignLeft);
  sg->addWidget(label("Label2"), 6, 0, 1, 5, Qt::AlignRight);
  sg->addWidget(box("TB_Beita"), 6, 5);
  sg->addWidget(label("Label24"), 7, 0, 1, 5, Qt::AlignRight);
  sg->addWidget(box("Tb_Beita2"), 7, 5);
  right->addWidget(sizes);

  auto* loads = new QGroupBox(QStringLiteral("楼梯荷载(不包括自重):"), this);
  auto* lg = new QHBoxLayout(loads);
  // The box stands in the run of blanks of its label: the words before the
  // blanks, the box, then the unit, each in its own place, so that the unit
  // stays clear of the box in any typeface.
  QLabel* q_label = label("Label16");
  const QString caption = q_label->text();
  // For the default caption, the first run of three blanks splits it into "活荷载及装修荷载设计值q=" and,
  // after trimming, "kN/m^2".
  const int gap = static_cast<int>(caption.indexOf(QStringLiteral("   ")));
  q_label->setText(caption.left(gap));
  lg->addWidget(q_label);
  lg->addWidget(box("TB_q1"));
  lg->addWidget(new QLabel(caption.mid(gap).trimmed(), loads));
  lg->addStretch(1);
  right->addWidget(loads);

  auto* supports = new QGroupBox(QStringLiteral("支座支承条件:"), this);
  auto* pg = new QGridLayout(supports);
  const int place[4][2] = {{0, 0}, {1, 0}, {0, 2}, {1, 2}};  // A, B left; C, D right
  for (int i = 0; i < 4; ++i) {
    pg->addWidget(label(kSupports[i][1]), place[i][0], place[i][1], Qt::AlignRight);
    pg->addWidget(list(kSupports[i][0]), place[i][0], place[i][1] + 1);
  }
  right->addWidget(supports);

  auto* buttons = new QHBoxLayout;
  // The shell's four buttons sit in one row below the grid.
  for (QPushButton* b : {shell_->command_cal(), shell_->display(), shell_->command_save(), shell_->command_return()}) {
    buttons->addWidget(b);
  }
  outer->addLayout(buttons);

  // The window holds at least the designed sheet below its menu bar.
  outer->activate();
  QMenuBar* menu = shell_->menu_bar();
  const QSize hint = sizeHint();
  setFixedSize(std::max(hint.width(), Picture2_->width()),
               std::max(hint.height(), Picture2_->height() + menu->sizeHint().height()));
  // The menu bar's height at the window's width, as the layout gives it.
  const int wrapped = menu->heightForWidth(width());
  // heightForWidth gives no positive value when the bar has no height-for-width, and then the
  // bar's sizeHint height is used. Either way it is at least the minimum size hint.
  const int bar = std::max(wrapped > 0 ? wrapped : menu->sizeHint().height(), menu->minimumSizeHint().height());
  // The sheet covers the whole window below the menu bar, the four buttons
  // included, whatever room this platform's controls take; its drawing
  // (10500 x 7000 units) is scaled to it.  Its two buttons stay at its top
  // right corner.
  Picture2_->resize_picture(QSize(width(), height() - bar));
  Command1_->move(Picture2_->width() - Command1_->width(), 0);
  Command2_->move(Command1_->x() - Command2_->width(), 0);
  // Above every control: the page view over the sketch, the sheet above it.
  Picture1_->move(0, bar);
  Picture2_->move(0, bar);
  Picture1_->raise();
  Picture2_->raise();
}

void luoxuan_form::add_validation() {
  // Each box named in the window's rule list is registered with the shell, using its row of the
  // spiral rule table plus the hooks built here.
  for (const SpiralBoxWindowRule& w : spiral_box_window_rules()) {
    const design::BoxRule& row = spiral_rule(w.name);
    const std::string name(w.name);
    ui::BoxHooks hooks;
    const bool AB = name == "TB_L1";
    const bool straight = AB || name == "tb_L3";
    const bool enter_remembers = w.update_on_enter;
    // A straight-part length runs straight_part_rule after every pass, whatever the trigger. Any
    // other box stores its text as accepted only on Enter, and only if its rule asks for it.
    hooks.after_pass = [this, name, straight, AB, enter_remembers](ui::CheckTrigger trigger) {
      if (straight) {
        straight_part_rule(AB, trigger);
        return;
      }
      if (trigger == ui::CheckTrigger::Enter && enter_remembers) remember(name.c_str(), box(name.c_str())->text());
    };
    if (straight) {
      // Refusing a straight-part length on leaving clears Landing_Flag_, which turns off the leave
      // checks tied to it.
      hooks.after_refusal = [this](ui::CheckTrigger trigger) {
        if (trigger == ui::CheckTrigger::Leave) Landing_Flag_ = 0;
      };
    }
    // For these boxes the leave check runs only while Landing_Flag_ is 1.
    if (w.leave_needs_landing_flag) hooks.leave_check_active = [this] { return Landing_Flag_ == 1; };
    shell_->add_box(box(name.c_str()), row, std::move(hooks));
  }
}

void luoxuan_form::remember(const char* name, const QString& text) {
  // Boxes without a registered range check are passed over silently.
  if (ui::RangeCheck* c = fields().find(box(name))) c->set_accepted(text);
}

// An accepted length of a straight part (l2 of AB, l3 of CD).  Below 200 mm
// it becomes 0; below 10 mm there is no part: its thickness, rise and end
// support are switched off (support "无梯梁", rise 0), and the support between
// it and the helix, if "无梯梁", becomes "简支支座".  Otherwise they are switched
// on, the end support leaves "无梯梁", the rise becomes 0 and the thickness 100.
// AB remembers what it sets on Enter and on leaving; CD only on Enter.
void luoxuan_form::straight_part_rule(bool AB, ui::CheckTrigger trigger) {
  const bool enter = trigger == ui::CheckTrigger::Enter;
  // AB stores what it sets on every pass; CD stores only on Enter.
  const bool keeps = AB || enter;  // the texts set are remembered
  QLineEdit* length = box(AB ? "TB_L1" : "tb_L3");
  const char* thickness = AB ? "tb_h1" : "tb_h3";
  const char* rise = AB ? "TB_HH1" : "TB_HH2";
  QComboBox* end = list(AB ? "Brace1" : "brace4");
  QComboBox* inner = list(AB ? "brace2" : "brace3");
  // The labels are those of the thickness, the rise and the end support, in that order.
  const char* labels[3] = {AB ? "Label8" : "Label15", AB ? "Label22" : "Label23", AB ? "Label12" : "Label17"};
  auto set = [&](const char* name, const QString& text) {
    box(name)->setText(text);
    if (keeps) remember(name, text);
  };

  // For example, 150 becomes "0"; 1200 stays as typed.
  if (number_in(length) < kShortestStraight) length->setText(QStringLiteral("0"));
  if (keeps) remember(AB ? "TB_L1" : "tb_L3", length->text());
  // The length is kept in metres, for example 1200 mm gives 1.2. This happens only for AB and not
  // on Enter.
  if (AB && !enter) L2_ = static_cast<float>(number_in(length) / 1000);
  if (number_in(length) < kNoStraightBelow) {
    for (const char* l : labels) label(l)->setEnabled(false);
    end->setCurrentIndex(kNoBeam);
    set(rise, QStringLiteral("0"));
    // Only CD on Enter also empties its thickness to "0"; AB keeps its thickness text.
    if (!AB && enter) set(thickness, QStringLiteral("0"));
    end->setEnabled(false);
    box(thickness)->setEnabled(false);
    box(rise)->setEnabled(false);
    // Index 0 is the support that replaces "无梯梁" between the straight part and the helix.
    if (inner->currentIndex() == kNoBeam) inner->setCurrentIndex(0);
  } else {
    for (const char* l : labels) label(l)->setEnabled(true);
    end->setEnabled(true);
    box(thickness)->setEnabled(true);
    box(rise)->setEnabled(true);
    if (end->currentIndex() == kNoBeam) end->setCurrentIndex(0);
    set(rise, QStringLiteral("0"));
    set(thickness, QStringLiteral("100"));
  }
  // Any pass other than Enter sets the flag back to 1, which turns the leave checks on again.
  if (!enter) Landing_Flag_ = 1;
}

void luoxuan_form::Form_Load() {
  Landing_Flag_ = 1;
  results_.state = 0;
  Draw_Page_ = 1;
  // The defaults are the second concrete and bar items, the first stirrup item, the first support
  // item for all four supports and no intermediate column.
  list("TB_fc")->setCurrentIndex(1);
  list("TB_fy")->setCurrentIndex(1);
  list("TB_fyv")->setCurrentIndex(0);
  results_.report.clear();
  results_.file.clear();
  for (const auto& s : kSupports) list(s[0])->setCurrentIndex(0);
  list("Com_Zhu_Num")->setCurrentIndex(0);
  // The column angle boxes are enabled and filled to match the default column choice.
  Com_Zhu_Num_Click();
}

void luoxuan_form::Com_Zhu_Num_Click() {
  // Index 1 enables β1 only; index 2 enables β1 and β2.
  const int columns = list("Com_Zhu_Num")->currentIndex();
  const double alpha = number_in(box("tb_alfa"));
  const bool first = columns >= 1;
  const bool second = columns == 2;
  label("Label2")->setEnabled(first);
  box("TB_Beita")->setEnabled(first);
  label("Label24")->setEnabled(second);
  box("Tb_Beita2")->setEnabled(second);
  // column_angle_texts derives the angles from the column count and α. An empty text leaves its
  // box as it is.
  const ColumnAngleTexts t = column_angle_texts(columns, alpha);
  if (!t.beta1.empty()) {
    box("TB_Beita")->setText(QString::fromStdString(t.beta1));
    // The text is stored as accepted, so the box's range check matches what was just set.
    remember("TB_Beita", box("TB_Beita")->text());
  }
  if (!t.beta2.empty()) {
    box("Tb_Beita2")->setText(QString::fromStdString(t.beta2));
    remember("Tb_Beita2", box("Tb_Beita2")->text());
  }
}

void luoxuan_form::menu_help_Click() {
  ui::ViewerPlacement p;
  // The help page is shown in the shared viewer, with the CR LF lines built by help_text.
  p.caption = QStringLiteral("-----钢筋混凝土螺旋楼梯-----");
  p.left = 0;
  p.top = 1500;
  p.width = 8750;
  p.text_width = 8650;
  app_.viewer().show(p, help_text());
}

void luoxuan_form::mnu_exit_Click() {
  // The shell asks this question before leaving when the result is unsaved.
  const ui::PromptText prompt{QStringLiteral(" 计算结果未存盘，是否存盘？"), qstring_of(kSpiralResultTitle)};
  shell_->leave(&prompt);
}

void luoxuan_form::mnu_end_Click() {
  const ui::PromptText prompt{QStringLiteral(" 计算结果未存盘，是否存盘？"), qstring_of(kSpiralResultTitle)};
  // The program ends only once the window has closed.
  if (shell_->leave(&prompt)) app_.end_program();
}

SpiralInput luoxuan_form::gather_input() const {
  SpiralInput in;
  std::string* texts[] = {&in.TB_L1, &in.tb_R1,  &in.tb_L3,   &in.tb_h1,    &in.tb_h2,     &in.tb_h3,
                          &in.TB_HH1, &in.Tb_H,  &in.TB_HH2,  &in.tb_R2,    &in.TB_b,      &in.tb_alfa,
                          &in.tb_hh,  &in.TB_Beita, &in.Tb_Beita2, &in.TB_q1, &in.TB_c};
  // Entry i of kBoxes fills texts[i]; both hold seventeen entries in the same order.
  for (std::size_t i = 0; i < std::size(kBoxes); ++i) *texts[i] = us(box(kBoxes[i].name)->text());
  in.TB = us(box("TB")->text());
  in.fc_position = static_cast<std::int16_t>(list("TB_fc")->currentIndex());
  in.fy_position = static_cast<std::int16_t>(list("TB_fy")->currentIndex());
  in.fyv_position = static_cast<std::int16_t>(list("TB_fyv")->currentIndex());
  for (std::size_t i = 0; i < 4; ++i) {
    // The list index is cast to the enum value, so the item order of the support lists must follow
    // SpiralSupport.
    in.supports[i] = static_cast<SpiralSupport>(list(kSupports[i][0])->currentIndex());
  }
  in.columns = static_cast<std::int16_t>(list("Com_Zhu_Num")->currentIndex());
  return in;
}

design::Outcome luoxuan_form::calculate() {
  SpiralResult r;
  {
    const WaitPointer hourglass(shell_->command_cal());
    r = calculate_spiral_stair(gather_input());
  }
  // Only a calculation that succeeded replaces the kept forces. After a failure the diagrams still
  // show the last success.
  if (r.calculated()) {
    L2_ = r.frame.L2;
    Arc_N_ = r.frame.Arc_N;
    Arc_Force_ = r.forces.Arc_Force;
    Draw_Page_ = 1;
    Picture1_->show();
    Draw_pic();
  }
  // Only the Outcome part of the result goes back to the shell.
  return std::move(static_cast<design::Outcome&>(r));
}

void luoxuan_form::Draw_pic() {
  Picture1_->draw([this](DrawingSurface& s) {
    // The page view draws the single component chosen by Draw_Page_.
    draw_spiral_diagrams(s, SpiralDiagramTarget::PageView, Arc_Force_, Arc_N_, Draw_Page_);
  });
}

void luoxuan_form::Draw_Figle() {
  Picture2_->draw(
      [this](DrawingSurface& s) { draw_spiral_diagrams(s, SpiralDiagramTarget::Sheet, Arc_Force_, Arc_N_); });
}

void luoxuan_form::Label19_Click() {
  // Cycles 1 to 6: 3 gives 4, and 6 gives 1.
  Draw_Page_ = Draw_Page_ >= 6 ? std::int16_t{1} : static_cast<std::int16_t>(Draw_Page_ + 1);
  Draw_pic();
}

void luoxuan_form::Label11_Click() { Picture1_->hide(); }

void luoxuan_form::Command1_Click() { Picture2_->hide(); }

void luoxuan_form::Command2_Click() {
  PrintHandOff& h = app_.shared().print;
  // Both the whole area and the printed area are the sheet's 10500 x 7000 units, given from top
  // 7000 with height -7000.
  h.All_Left = 0;
  h.All_Top = 7000;
  h.All_Width = 10500;
  h.All_Height = -7000;
  h.Print_Left = 0;
  h.Print_Top = 7000;
  h.Print_Width = 10500;
  h.Print_Height = -7000;
  // The dialog uses this owner name to call back draw_preview and draw_print.
  h.Print_Owner = std::string(print::kOwnerSpiralStair);
  print::PrintDialogHost host(app_);
  host.show();
}

void luoxuan_form::draw_preview(ui::PrintCanvas& canvas) {
  draw_spiral_diagrams(canvas.surface, SpiralDiagramTarget::Preview, Arc_Force_, Arc_N_);
}

void luoxuan_form::draw_print(ui::PrintCanvas& canvas) {
  draw_spiral_diagrams(canvas.surface, SpiralDiagramTarget::Printer, Arc_Force_, Arc_N_);
}

ui::WindowSize luoxuan_form::outer_size_twips() const {
  // Uses the frame geometry, which includes the window frame, converted from pixels to twips.
  const QRect frame = frameGeometry();
  return {ui::px_to_twips(frame.width()), ui::px_to_twips(frame.height())};
}

}  // namespace kov::stair
