// slab_form: controls, menus, layout and validated boxes.  The handlers and
// commands are in slab_form_handlers.cpp.
#include "slab/slab_form.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>

#include "slab/slab_batch.h"
#include "slab/slab_box_rules.h"
#include "slab/slab_choices.h"
#include "slab/slab_data_file.h"
#include "slab/slab_result_file.h"
#include "ui/app_context.h"
#include "ui/fonts.h"
#include "ui/qt_drawing_surface.h"
#include "ui/suggestion_edit.h"
#include "ui/twips.h"

namespace kov::slab {
namespace {

// Creates a caption owned by parent; the object name is what label() later looks it up by, so a
// name used here must match the one passed to label() in build_layout and the handlers.
QLabel* make_label(QWidget* parent, const char* name, const char* text) {
  auto* l = new QLabel(QString::fromUtf8(text), parent);
  l->setObjectName(QString::fromLatin1(name));
  return l;
}

// Creates a drop-down owned by parent; an empty item list is allowed, as the four edge lists get
// their items only in Form_Load.
QComboBox* make_list(QWidget* parent, const char* name, const QStringList& items) {
  auto* list = new QComboBox(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->addItems(items);
  return list;
}

// Creates an edit box owned by parent with its starting text and the item list it is given, named
// for lookup like the labels.
ui::SuggestionEdit* make_edit(QWidget* parent, const char* name, const QStringList& items,
                              const char* text) {
  auto* e = new ui::SuggestionEdit(items, QString::fromUtf8(text), parent);
  e->setObjectName(QString::fromLatin1(name));
  return e;
}

// Keeps the array order, so a list position equals the index of its text in the array;
// gather_input reads these lists by their shown text, not by position.
template <std::size_t N>
QStringList items_of(const std::array<const char*, N>& items) {
  QStringList out;
  for (const char* item : items) out << QString::fromUtf8(item);
  return out;
}

// Places a control by its layout in twips.
void place(QWidget* w, int left, int top, int width = 800, int height = 360) {
  // Each of the four values is converted on its own; the default size of 800 by 360 twips is the
  // size of most boxes and lists here.
  w->setGeometry(ui::twips_to_px(left), ui::twips_to_px(top), ui::twips_to_px(width),
                 ui::twips_to_px(height));
}

}  // namespace

// With WA_OpaquePaintEvent Qt does not erase the widget before paintEvent, so each paint must
// cover the whole rectangle itself.
SlabSketchWidget::SlabSketchWidget(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Pic"));
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void SlabSketchWidget::show_sketch(const SlabInput& in) {
  input_ = in;
  // The figures are computed as the sketch is drawn; a recording pass keeps
  // them current even while the box is not painted.
  RecordingSurface record;
  figures_ = draw_slab_sketch(record, in);
  // update only schedules a repaint; paintEvent draws again from input_, so the input must be
  // stored before this call.
  update();
}

// Each repaint draws from the stored input onto the widget's full rectangle; figures_ is left as
// show_sketch computed it.
void SlabSketchWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  ui::QtDrawingSurface surface(painter, QRectF(rect()), QColor(64, 64, 64));
  draw_slab_sketch(surface, input_);
}

// Gathers the window's names, viewer caption, prompts and leave rules for the DesignerShell; each
// prompt pairs a question with its caption.
ui::DesignerProfile slab_designer_profile() {
  ui::DesignerProfile p;
  p.object_name = QStringLiteral("slab_form");
  p.title = QStringLiteral("矩形板、三角形板、扇形板、椭圆形板的计算");
  p.viewer = ui::report_viewer_placement(QStringLiteral("板的计算结果"));
  p.display_needs_result = ui::PromptText{QStringLiteral("请先计算，然后再显示！"), QStringLiteral("板的设计")};
  p.return_prompt = {QStringLiteral(" 计算结果未存盘，是否存盘？"), QStringLiteral("板的计算")};
  p.close_prompt = {QStringLiteral("计算结果未存盘！是否存储？"), QStringLiteral("板的设计")};
  p.file = slab_result_file_family();
  // Every way of leaving forgets the result file, so each visit starts a
  // new one (the main window also empties it before each visit).
  p.forget_file_on_leave = true;
  // Return's (and File > 退出's) Yes whose save did not complete asks the
  // close-box question; a Yes there, or to File > 结束's question, whose
  // save did not complete keeps the window open.
  p.unsaved_yes_asks_again = true;
  p.close_yes_unsaved_stays = true;
  p.end_yes_unsaved_stays = true;
  return p;
}

// The order matters: the shell must exist before the menus and layout, which use its menu bar and
// buttons, and the handlers are connected before Form_Load, whose list positions run them.
slab_form::slab_form(ui::AppContext& app, QWidget* parent) : QDialog(parent), app_(app) {
  setFont(ui::kaiti_font(12));
  SharedValues& shared = app_.shared();
  // The report of the last calculation lives with the shared state.
  static_assert(sizeof(shared.Cal_State) == 2);
  // The shell's result cycle works on the shared state, result text and result file name, and runs
  // calculate() for its calculate button.
  shell_ = new ui::DesignerShell(app_, *this, slab_designer_profile(),
                                 ui::ResultBinding{&shared.Cal_State, &shared.slab.Slab_Result,
                                                   &shared.slab.Result_File},
                                 [this] { return calculate(); });
  // The companion data file takes one block per interactive save and is named after the result
  // file.
  ui::CompanionFile data_file;
  data_file.file = &shared.slab.Data_File;
  data_file.name_for = [](const std::string& result) { return slab_data_file_name(result); };
  // Written only while save_data_ is 1: calculate and before_save set it, and the batch run clears
  // it so that its saves write no data block.
  data_file.active = [this] { return save_data_ == 1; };
  data_file.no_name_reason = kSlabDataFileIsResultFileReason;
  // Each block is built from the controls as they stand and the shared Slab_No.
  data_file.block = [this]() -> std::optional<std::string> {
    return slab_data_block(gather_input(), app_.shared().slab.Slab_No);
  };
  // Slab_No grows only after a block is written, so a failed write reuses the same number next
  // time.
  data_file.block_written = [this] { ++app_.shared().slab.Slab_No; };
  // An existing file may be replaced only if its bytes are recognised as a slab data file.
  data_file.replaceable = [](std::string_view bytes) { return is_slab_data_file(bytes); };
  data_file.replace_question = kSlabReplaceOtherFileQuestion;
  data_file.block_failure_message = kSlabDataFileFailedMessage;
  shell_->set_companion(std::move(data_file));
  // Before each save an empty code becomes "Bx", so the data block carries a code, and the data
  // file is made active again.
  shell_->before_save = [this] {
    if (slab_code_->text().isEmpty()) slab_code_->setText(QStringLiteral("Bx"));
    save_data_ = 1;
  };

  build_controls();
  build_menus();
  build_layout();
  add_validation();
  connect_handlers();
  Form_Load();
}

slab_form::~slab_form() = default;

// Looks a caption up by the object name given in make_label; findChild returns null for an unknown
// name.
QLabel* slab_form::label(const char* name) const {
  return findChild<QLabel*>(QString::fromLatin1(name));
}

QAction* slab_form::menu_item(const char* name) const {
  return findChild<QAction*>(QString::fromLatin1(name));
}

// Controls are parented to the dialog, which deletes them with itself; geometry comes later from
// build_layout, and the edge lists stay empty until Form_Load fills them.
void slab_form::build_controls() {
  make_label(this, "Label5", "板号：");
  slab_code_ = new QLineEdit(QStringLiteral("1Bx"), this);
  slab_code_->setObjectName(QStringLiteral("slab_code"));
  Slab_Shape_ = make_list(this, "Slab_Shape", {"矩  形  板", "三  角  形", "扇  形  板", "椭  圆  形"});
  Slab_Shape_->setToolTip(QStringLiteral("选择板的类型"));
  make_label(this, "Label1", "左 端");
  make_label(this, "Label3", "上 端");
  make_label(this, "Label2", "右 端");
  make_label(this, "Label4", "下 端");
  List_Left_ = make_list(this, "List_Left", {});
  List_up_ = make_list(this, "List_up", {});
  List_Right_ = make_list(this, "List_Right", {});
  List_Down_ = make_list(this, "List_Down", {});
  make_label(this, "Label_length", "Lx=");
  make_label(this, "Label_width", "Ly=");
  slab_length_ = make_edit(this, "slab_length", {}, "3.0");
  slab_width_ = make_edit(this, "slab_width", {}, "3.0");
  slab_angle_ = make_edit(this, "slab_angle", {"45", "60", "90", "180"}, "45");
  make_label(this, "Label_thichness", "板厚h=");
  slab_h_ = make_edit(this, "slab_h",
                      {"100", "120", "150", "180", "200", "250", "300", "350", "400", "450", "500", "600"},
                      "100");
  make_label(this, "Label_c", "保护层c=");
  slab_c_ = make_edit(this, "slab_c", {"10", "15", "25", "35", "70"}, "15");
  make_label(this, "Label_fy", "钢筋fy=");
  slab_fy_ = make_edit(this, "slab_fy", {"210", "310", "360"}, "210");
  make_label(this, "Label_fc", "砼强度fc=");
  QStringList grades;
  // Position i reads C(15+5i): position 0 is C15, position 1 is C20, which Form_Load selects.
  for (int i = 0; i < kSlabGradeCount; ++i) grades << QStringLiteral("C%1").arg(15 + 5 * i);
  slab_fc_ = make_list(this, "slab_fc", grades);
  QStringList loads;
  // Nine loads, 10 to 50 in steps of 5, offered for both q and qk.
  for (int q = 10; q <= 50; q += 5) loads << QString::number(q);
  make_label(this, "Label_qs", "设计值q=");
  slab_qs_ = make_edit(this, "slab_qs", loads, "10");
  slab_qs_->setToolTip(QStringLiteral("包括自重"));
  make_label(this, "Label_qk", "标准值qk=");
  slab_qk_ = make_edit(this, "slab_qk", loads, "8");
  slab_qk_->setToolTip(QStringLiteral("包括自重"));
  make_label(this, "Label_wmax", "裂缝宽度=");
  slab_wmax_ = make_list(this, "slab_wmax", items_of(kSlabWmaxItems));
  make_label(this, "Label_r", "跨中弯矩放大系数=");
  slab_r_ = make_list(this, "slab_r", items_of(kSlabRItems));
  make_label(this, "Label_beta", "塑性指数=");
  slab_beta_ = make_list(this, "slab_beta", items_of(kSlabBetaItems));
  dan_su_ = make_list(this, "dan_su", {"弹性计算", "塑性计算"});
  Ren_Fang_ = make_list(this, "Ren_Fang", {"无人防组合", "有人防组合"});
  Qiang_lie_ = make_list(this, "Qiang_lie", {"强度计算", "裂缝验算", "强度+裂缝"});
  Triangle_ = make_list(this, "Triangle", {"三边简支", "三边固端"});
  Shan_Bian_ = make_list(this, "Shan_Bian", {"扇边简支", "扇边固端"});
  Pic_ = new SlabSketchWidget(this);
  Command1_ = new QPushButton(QStringLiteral("数据文件计算"), this);
  Command1_->setObjectName(QStringLiteral("Command1"));
  // Not auto-default, so it does not become the dialog's default button, the one Enter presses,
  // when it takes focus.
  Command1_->setAutoDefault(false);
}

// Every action runs through shell_->guard and carries an object name for menu_item to find.
void slab_form::build_menus() {
  QMenuBar* bar = shell_->menu_bar();
  auto add = [this](QMenu* menu, const char* name, const char* text, std::function<void()> run) {
    QAction* a = menu->addAction(QString::fromUtf8(text));
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, shell_->guard(std::move(run)));
  };
  QMenu* file = bar->addMenu(QStringLiteral("文件[&F]"));
  file->menuAction()->setObjectName(QStringLiteral("mnu_file"));
  add(file, "mnu_file_save", "存盘[&S]", [this] { shell_->save(); });
  add(file, "mnu_file_exit", "退出[&X]", [this] { shell_->leave(); });
  add(file, "mnu_end", "结束[&E]", [this] { shell_->end_program(); });
  QMenu* help = bar->addMenu(QStringLiteral("帮助[&H]"));
  help->menuAction()->setObjectName(QStringLiteral("menu_help"));
  add(help, "mnu_help_data", "数据格式[&D]", [this] { mnu_help_data_Click(); });
  add(help, "mnu_help_unit", "单位规定[&U]", [this] { mnu_help_unit_Click(); });
}

void slab_form::build_layout() {
  // The menu bar is placed by hand at the top and every control is moved down by its height, so
  // the twips below describe the area under the bar; the fixed size is 7905 by 5535 twips plus the
  // bar.
  const int bar = shell_->menu_bar()->sizeHint().height();
  shell_->menu_bar()->setGeometry(0, 0, ui::twips_to_px(7905), bar);
  setFixedSize(ui::twips_to_px(7905), ui::twips_to_px(5535) + bar);
  auto at = [bar](QWidget* w, int left, int top, int width = 800, int height = 360) {
    place(w, left, top, width, height);
    w->move(w->x(), w->y() + bar);
  };
  // A label before its control on the same row: from `left` up to the
  // control, its text set against the control, so that a caption wider
  // than its place shows whole and never runs under the box.
  auto before = [&](const char* name, int left, int top, int control_left) {
    QLabel* l = label(name);
    // The label's width is the gap to its control: Label_thichness runs from 3650 to 4800, so it
    // is 1150 twips wide.
    at(l, left, top, control_left - left);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A 3-pixel right margin keeps the right-aligned text off the control's edge.
    l->setContentsMargins(0, 0, 3, 0);
  };
  // The edge lists are a little wider than most lists, so that "固端" shows
  // whole beside the drop-down button; the left one ends at the sketch box.
  constexpr int kEdgeList = 900;
  // The lists of the right-hand column likewise, so that a grade ("C20")
  // shows whole beside the button.
  constexpr int kRightList = 900;
  at(label("Label3"), 850, 0, 900);
  at(List_up_, 1850, 0, kEdgeList);
  before("Label_thichness", 3650, 0, 4800);
  at(slab_h_, 4800, 0);
  before("Label_c", 5650, 0, 6800);
  at(slab_c_, 6800, 0);
  // The sketch box sits 1800 twips square between the four edge lists; List_Left ends at 850,
  // where the box begins.
  at(Pic_, 850, 500, 1800, 1800);
  before("Label_fy", 3650, 600, 4800);
  at(slab_fy_, 4800, 600);
  before("Label_fc", 5650, 600, 6800);
  at(slab_fc_, 6800, 600, kRightList);
  at(label("Label1"), 0, 795);
  at(label("Label2"), 2700, 795);
  at(List_Left_, 0, 1200, 850);
  at(List_Right_, 2700, 1200, kEdgeList);
  before("Label_qs", 3650, 1200, 4800);
  at(slab_qs_, 4800, 1200);
  before("Label_beta", 5650, 1200, 6800);
  at(slab_beta_, 6800, 1200, kRightList);
  before("Label_qk", 3650, 1750, 4800);
  at(slab_qk_, 4800, 1750);
  before("Label_wmax", 5650, 1750, 6800);
  at(slab_wmax_, 6800, 1750, kRightList);
  // This caption starts further left, at 4635, for its longer text, so its place is 2165 twips
  // wide.
  before("Label_r", 4635, 2300, 6800);
  at(slab_r_, 6800, 2300, kRightList);
  at(label("Label4"), 850, 2400, 900);
  at(List_Down_, 1850, 2400, kEdgeList);
  before("Label_length", 2800, 2400, 3500);
  at(slab_length_, 3500, 2400);
  at(Slab_Shape_, 900, 3000, 1750);
  before("Label_width", 2700, 3000, 3500);
  at(slab_width_, 3500, 3000);
  // The angle box shares the width box's place; Slab_Shape_Click shows only one of them.
  at(slab_angle_, 3500, 3000);
  before("Label5", 4700, 3200, 5500);
  at(slab_code_, 5500, 3200, 2000);
  at(dan_su_, 200, 3800, 1600);
  at(Ren_Fang_, 2100, 3800, 1600);
  at(Qiang_lie_, 4000, 3800, 1600);
  at(Triangle_, 5900, 3800, 1600);
  // Triangle and Shan_Bian share one place; Slab_Shape_Click shows at most one of them.
  at(Shan_Bian_, 5900, 3800, 1600);
  at(shell_->command_cal(), 200, 4500, 1200, 495);
  at(shell_->command_save(), 1600, 4500, 1200, 495);
  at(shell_->display(), 3000, 4500, 1200, 495);
  at(Command1_, 4400, 4500, 2000, 500);
  at(shell_->command_return(), 6600, 4500, 1200, 495);
}

void slab_form::add_validation() {
  // Length and width get hooks that run after a value passes: both redraw the sketch and rechoose
  // beta, the width in double precision only when Enter triggered the check.
  ui::BoxHooks length;
  length.after_pass = [this](ui::CheckTrigger) { span_accepted(false); };
  ui::BoxHooks width;
  width.after_pass = [this](ui::CheckTrigger trigger) { span_accepted(trigger == ui::CheckTrigger::Enter); };
  shell_->add_box(slab_length_, slab_rule("slab_length"), length);
  shell_->add_box(slab_width_, slab_rule("slab_width"), width);
  shell_->add_box(slab_angle_, slab_rule("slab_angle"));
  shell_->add_box(slab_h_, slab_rule("slab_h"));
  shell_->add_box(slab_c_, slab_rule("slab_c"));
  shell_->add_box(slab_fy_, slab_rule("slab_fy"));
  shell_->add_box(slab_qs_, slab_rule("slab_qs"));
  // qk's rule is built as a range rule with its own Enter message and added to the fields
  // directly, not through add_box, so it gets no after-pass hook.
  ui::RangeRule qk = ui::range_rule(slab_rule("slab_qk"));
  qk.enter_message = QString::fromUtf8(kSlabQkEnterMessage);
  shell_->fields().add(slab_qk_, qk);
}

void slab_form::connect_handlers() {
  // slab_fc, slab_wmax, slab_r, slab_beta and Ren_Fang are left out, so changing them runs no
  // handler.
  for (QComboBox* list : {Slab_Shape_, List_Left_, List_up_, List_Right_, List_Down_, dan_su_,
                          Qiang_lie_, Triangle_, Shan_Bian_}) {
    // A handler runs when its list's position changes, by the user or by
    // another handler; setting the position a list already has runs nothing.
    connect(list, &QComboBox::currentIndexChanged, this, [this, list](int) { run_list_handler(list); });
  }
  connect(Command1_, &QPushButton::clicked, this, shell_->guard([this] { Command1_Click(); }));
}

}  // namespace kov::slab
