/*
 * Builds and drives the main window: a fixed client area holding eight stacked page widgets, a
 * launcher list with two buttons, the menu bar and a one-second clock. Page 0 is filled in the
 * constructor, while pages 1 to 7 stay empty until ensure_page_built fills them on first display.
 * Launcher rows and most menu items end in open_designer, which indexes the designer table by
 * launcher position; the detailing menu items call show_page instead. The constructor makes every
 * widget before Form_Load runs, because Form_Load selects the first row, sets the clock text and
 * places the pages.
 */
#include "app/structure_form.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include "app/structure_form_pages.h"
#include "design/result_file_family.h"
#include "ui/app_context.h"
#include "ui/fonts.h"
#include "ui/prompt_service.h"
#include "ui/process_launcher.h"
#include "ui/twips.h"
#include "ui/window_placement.h"

namespace kov {
namespace {

using ui::twips_to_px;

// Client area and page size, twips.
constexpr int kClientWidth = 7905;
constexpr int kClientHeight = 5805;
constexpr int kPageWidth = 7600;
// Form_Load gives each page widget this size, which leaves 305 twips of the client area uncovered
// on each axis.
constexpr int kPageHeight = 5500;

// Row i of the list is designer position i. This order must match program_designers and the
// positions that the menu handlers pass to open_designer.
const char* const kLauncherItems[kDesignerCount] = {
    "★ 常用板设计",     "★ 柱截面设计",   "★ 抗拔桩裂缝验算", "★ 普通梁截面设计",
    "★ 预应力梁设计",   "★ 连续梁设计",   "★ 地下室外墙设计", "★ 水池侧壁设计",
    "★ 剪力墙截面设计", "★ 板式楼梯设计", "★ 螺旋楼梯设计",   "★ 天然基础设计",
    "★ 桩基础承台设计",
};

// Each of the four twip values is converted on its own before the geometry is set.
void place(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(twips_to_px(left), twips_to_px(top), twips_to_px(width), twips_to_px(height));
}

// A side heading one character wide: its characters stand one under the
// other.
QString vertical(const QString& text) {
  QStringList chars;
  for (const QChar c : text) chars << QString(c);
  return chars.join(u'\n');
}

// Every label made here gets its object name and the font from ui::kaiti_font at the given size.
QLabel* label(QWidget* parent, const char* name, const QString& text, double points,
              bool bold = false) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setFont(ui::kaiti_font(points, bold));
  return l;
}

QLabel* blue_side_heading(QWidget* parent, const char* name, const QString& text) {
  QLabel* l = label(parent, name, vertical(text), 12, true);
  l->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
  l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  return l;
}

}  // namespace

QString help_text() {
  return QStringLiteral("\r\n  结构计算软件QAD.EXE，版本 V1.0\r\n\r\n  如果发现问题，请与作者联系，");
}

// now_ starts as the system clock and end_program_ as a quit of the event loop; set_clock and
// set_program_end can replace them afterwards.
structure_form::structure_form(ui::AppContext& app, DesignerTable designers, QWidget* parent)
    : QMainWindow(parent),
      app_(app),
      designers_(std::move(designers)),
      now_([] { return QTime::currentTime(); }),
      end_program_([] { QCoreApplication::exit(0); }) {
  setObjectName(QStringLiteral("structure_form"));
  setWindowTitle(QStringLiteral("结构计算软件包 KOV V1.1"));
  setFont(ui::kaiti_font(10.5));

  auto* client = new QWidget(this);
  // The page geometry is absolute, so the client area is given a fixed size in twips to keep it
  // valid.
  client->setFixedSize(twips_to_px(kClientWidth), twips_to_px(kClientHeight));
  setCentralWidget(client);
  // All eight page widgets exist from the start, so show_page and visible_page can touch any
  // index. Only page 0 gets contents now.
  for (int i = 0; i < kPageCount; ++i) {
    Picture1_[i] = new QWidget(client);
    Picture1_[i]->setObjectName(QStringLiteral("Picture1_%1").arg(i));
    Picture1_[i]->setAutoFillBackground(true);
  }
  build_main_page(Picture1_[0]);
  build_menus();

  Timer1_ = new QTimer(this);
  Timer1_->setObjectName(QStringLiteral("Timer1"));
  Timer1_->setInterval(1000);
  connect(Timer1_, &QTimer::timeout, this, &structure_form::Timer1_Timer);
  Timer1_->start();

  // Runs last because it uses List1_, Text1_, Timer1_ and the page widgets made above.
  Form_Load();
}

structure_form::~structure_form() = default;

void structure_form::build_main_page(QWidget* page) {
  QLabel* title = label(page, "Label1", QStringLiteral("钢筋混凝土结构构件设计"), 22, true);
  title->setAlignment(Qt::AlignCenter);
  place(title, 0, 100, kPageWidth, 600);

  place(blue_side_heading(page, "Label2", QStringLiteral("程序功能")), 250, 900, 400, 1800);

  List1_ = new QListWidget(page);
  List1_->setObjectName(QStringLiteral("List1"));
  List1_->setFont(ui::kaiti_font(12));
  List1_->setToolTip(QStringLiteral("请双击激活此菜单"));
  for (const char* item : kLauncherItems) List1_->addItem(QString::fromUtf8(item));
  place(List1_, 800, 800, 6000, 2250);
  connect(List1_, &QListWidget::itemDoubleClicked, this, [this] { List1_DblClick(); });

  Command1_ = new QPushButton(QStringLiteral("应 用[&A]"), page);
  Command1_->setObjectName(QStringLiteral("Command1"));
  place(Command1_, 1500, 3150, 1600, 420);
  connect(Command1_, &QPushButton::clicked, this, &structure_form::Command1_Click);

  Command2_ = new QPushButton(QStringLiteral("关 闭[&C]"), page);
  Command2_->setObjectName(QStringLiteral("Command2"));
  place(Command2_, 4500, 3150, 1600, 420);
  connect(Command2_, &QPushButton::clicked, this, &structure_form::Command2_Click);

  place(blue_side_heading(page, "Label9", QStringLiteral("单位规定")), 250, 3700, 400, 1700);
  const char* const notes[][2] = {
      {"Label10", "长度：m,mm;  截面尺寸：m,mm; 保护层（净厚）：mm"},
      {"Label11", "剪力、轴力：kN；弯矩、扭矩：kN*m"},
      {"Label12", "应力：N/mm^2"},
      {"Label13", "面积：mm^2"},
      {"Label14", "荷载：kN;kN*m;kN/m;kN/m^2"},
  };
  int top = 3700;
  for (const auto& note : notes) {
    place(label(page, note[0], QString::fromUtf8(note[1]), 10.5), 800, top, 5300, 320);
    top += 330;
  }

  Text1_ = new QLineEdit(page);
  Text1_->setObjectName(QStringLiteral("Text1"));
  Text1_->setReadOnly(true);
  Text1_->setFocusPolicy(Qt::NoFocus);
  Text1_->setAlignment(Qt::AlignCenter);
  place(Text1_, 6150, 5050, 1400, 380);
}

void structure_form::ensure_page_built(int page) {
  // The information pages are filled when first shown: measuring and
  // setting their texts would otherwise delay the main window at start-up.
  if (page < 1 || page >= kPageCount || page_built_[page]) return;
  // The page is marked before it is built, so a later call, such as one from a page turn, never
  // builds it a second time.
  page_built_[page] = true;
  InformationPageActions actions;
  // A page turn hides only the page being left, not every page as show_page does. It builds the
  // target first if that page is still empty.
  actions.turn = [this](int from, int to) {
    ensure_page_built(to);
    Picture1_[from]->setVisible(false);
    Picture1_[to]->setVisible(true);
    focus_first_control(Picture1_[to]);
  };
  actions.back_to_main = [this] { show_page(0); };
  build_information_page(page, Picture1_[page], actions);
}

QAction* structure_form::add_item(QMenu* menu, const char* object_name, const QString& caption,
                                  void (structure_form::*handler)()) {
  // A caption of exactly "-" makes a separator. The separator still gets its object name, so
  // menu_action can find it, but no handler is connected.
  QAction* action = caption == u'-' ? menu->addSeparator() : menu->addAction(caption);
  action->setObjectName(QString::fromLatin1(object_name));
  if (handler) connect(action, &QAction::triggered, this, handler);
  return action;
}

void structure_form::build_menus() {
  QMenuBar* bar = menuBar();
  QMenu* file = bar->addMenu(QStringLiteral("文件[&F]"));
  file->menuAction()->setObjectName(QStringLiteral("mnu_file"));
  add_item(file, "mnu_File_Edit", QStringLiteral("编辑[&E]"), &structure_form::mnu_File_Edit_Click);
  add_item(file, "mnu_shuoming", QStringLiteral("程序说明[&S]"), &structure_form::mnu_shuoming_Click);
  add_item(file, "mnu_spaa", QStringLiteral("-"), nullptr);
  add_item(file, "mnu_exit", QStringLiteral("退出[&X]"), &structure_form::mnu_exit_Click);

  QMenu* slab = bar->addMenu(QStringLiteral("板与楼梯[&B]"));
  slab->menuAction()->setObjectName(QStringLiteral("mnuslab"));
  add_item(slab, "mnuslab_cal", QStringLiteral("板的计算[&C]"), &structure_form::mnuslab_cal_Click);
  add_item(slab, "mnu_louti", QStringLiteral("板式楼梯[&T]"), &structure_form::mnu_louti_Click);
  add_item(slab, "mnu_luoxuan", QStringLiteral("螺旋楼梯[&X]"), &structure_form::mnu_luoxuan_Click);
  add_item(slab, "mnu_sap1", QStringLiteral("-"), nullptr);
  add_item(slab, "mnu_GouZao", QStringLiteral("板的构造[&G]"), &structure_form::mnu_GouZao_Click);
  add_item(slab, "mnuexit", QStringLiteral("-"), nullptr);

  QMenu* column = bar->addMenu(QStringLiteral("柱与基础[&Z]"));
  column->menuAction()->setObjectName(QStringLiteral("mnucolum"));
  add_item(column, "mnucolum_rec", QStringLiteral("柱的计算[&Z]"), &structure_form::mnucolum_rec_Click);
  add_item(column, "mnu_sss", QStringLiteral("-"), nullptr);
  add_item(column, "mnucolum_cir", QStringLiteral("柱的构造[&G]"), &structure_form::mnucolum_cir_Click);
  add_item(column, "mnuspa1", QStringLiteral("-"), nullptr);
  add_item(column, "mnucolum_pull", QStringLiteral("抗拔桩设计[&B]"), &structure_form::mnucolum_pull_Click);
  add_item(column, "mnu_chengtai", QStringLiteral("天然基础[&J]"), &structure_form::mnu_chengtai_Click);
  add_item(column, "mnu_zhuangji", QStringLiteral("桩基础[&Z]"), &structure_form::mnu_zhuangji_Click);

  QMenu* beam = bar->addMenu(QStringLiteral("梁[&L]"));
  beam->menuAction()->setObjectName(QStringLiteral("mnubeam"));
  add_item(beam, "mnu_beam", QStringLiteral("梁截面设计[&L]"), &structure_form::mnu_beam_Click);
  add_item(beam, "mnu_YuYingLi", QStringLiteral("预应力梁设计[&Y]"), &structure_form::mnu_YuYingLi_Click);
  add_item(beam, "mnu_con_beam", QStringLiteral("连续梁设计[&C]"), &structure_form::mnu_con_beam_Click);
  add_item(beam, "mnu_ss", QStringLiteral("-"), nullptr);
  add_item(beam, "mnu_beam_gou", QStringLiteral("梁的构造[&G]"), &structure_form::mnu_beam_gou_Click);
  add_item(beam, "mnu_ss2", QStringLiteral("-"), nullptr);

  QMenu* wall = bar->addMenu(QStringLiteral("墙的设计[&Q]"));
  wall->menuAction()->setObjectName(QStringLiteral("mnuwall"));
  add_item(wall, "mnu_shear", QStringLiteral("剪力墙设计[&S]"), &structure_form::mnu_shear_Click);
  add_item(wall, "mnu_wall", QStringLiteral("地下室外墙[&Q]"), &structure_form::mnu_wall_Click);
  add_item(wall, "mnu_shuichi", QStringLiteral("水池侧壁设计[&W]"), &structure_form::mnu_shuichi_Click);
  add_item(wall, "mnu_ssss", QStringLiteral("-"), nullptr);
  add_item(wall, "mnu_wall_gouzao", QStringLiteral("墙的构造[&G]"), &structure_form::mnu_wall_gouzao_Click);
  add_item(wall, "mnu_ss1", QStringLiteral("-"), nullptr);

  // Help has no items: the menu title itself is the command.
  QAction* help = bar->addAction(QStringLiteral("帮助[&H]"));
  help->setObjectName(QStringLiteral("mnu_help"));
  connect(help, &QAction::triggered, this, &structure_form::mnu_help_Click);
}

QAction* structure_form::menu_action(const QString& object_name) const {
  // findChildren searches the whole tree under the menu bar, so it finds the actions inside the
  // menus as well as the Help action. The first action with the name wins, and nullptr is returned
  // when none has it.
  const auto actions = menuBar()->findChildren<QAction*>();
  for (QAction* a : actions) {
    if (a->objectName() == object_name) return a;
  }
  return nullptr;
}

void structure_form::Form_Load() {
  // With row 0 current, Apply opens the designer at position 0 even before the user clicks the
  // list.
  List1_->setCurrentRow(0);
  // Called once here so the clock shows the time before the first tick.
  Timer1_Timer();
  ui::place_window_frame(*this, QPoint(0, 0));
  // Each page is hidden and given the page size; after the loop only page 0 is shown.
  for (QWidget* page : Picture1_) {
    page->setVisible(false);
    place(page, 0, 0, kPageWidth, kPageHeight);
  }
  Picture1_[0]->setVisible(true);
  // Resets the slab part of the shared state: no data file, and slab number 1.
  app_.shared().slab.Data_File.clear();
  app_.shared().slab.Slab_No = 1;
}

void structure_form::show_page(int page) {
  for (QWidget* p : Picture1_) p->setVisible(false);
  // An index outside 0..7 leaves every page hidden, and visible_page then returns -1.
  if (page < 0 || page >= kPageCount) return;
  ensure_page_built(page);
  Picture1_[page]->setVisible(true);
  focus_first_control(Picture1_[page]);
}

int structure_form::visible_page() const {
  for (int i = 0; i < kPageCount; ++i) {
    // Uses isHidden rather than isVisible. isHidden reflects setVisible on the page itself, so the
    // answer holds even while the window is not yet shown.
    if (!Picture1_[i]->isHidden()) return i;
  }
  return -1;
}

void structure_form::open_designer(int position) {
  // An out-of-range position, a slot without a factory, or a factory that returns no window each
  // end the call quietly.
  if (position < 0 || position >= kDesignerCount) return;
  const DesignerSlot& slot = designers_[position];
  if (!slot.create) return;
  std::unique_ptr<QDialog> window = slot.create(app_);
  if (!window) return;
  // The window is owned by this call and destroyed when the call returns.
  app_.prompts().show_modal(*window);
}

void structure_form::Command1_Click() {
  // currentRow is -1 when there is no current row, and open_designer ignores that. Result_File is
  // cleared first in either case.
  const int position = List1_->currentRow();
  app_.shared().slab.Result_File.clear();
  open_designer(position);
}

void structure_form::List1_DblClick() { Command1_Click(); }

void structure_form::Command2_Click() { end_program_(); }

void structure_form::Timer1_Timer() {
  // Example: a long format "HH:mm:ss t" loses " t" and becomes "HH:mm:ss". Any other t is then
  // removed, and the ends are trimmed before formatting.
  QString format = QLocale::system().timeFormat(QLocale::LongFormat);
  // Hours, minutes and seconds in the system's order, without a time zone.
  format.remove(QLatin1String(" t")).remove(u't');
  Text1_->setText(QLocale::system().toString(now_(), format.trimmed()));
}

void structure_form::mnu_File_Edit_Click() {
  ui::CommonDialog& dialog = app_.CommonDialog1();
  dialog.Filter = QString::fromLatin1(design::kFilterListA);
  dialog.DialogTitle = QStringLiteral("打开编辑文本文件");
  dialog.FilterIndex = 2;
  dialog.Flags = ui::CommonDialog::PathMustExist;
  const ui::FileDialogResult chosen = dialog.ShowOpen();
  // Cancelling the dialog opens nothing.
  if (chosen.cancelled) return;
  // The path is handed over as one argument, blanks and all; a failed start
  // ends the command quietly.
  app_.launcher().start_detached(app_.editor_program(), {chosen.file_name});
}

// Program description returns to page 0, the main page.
void structure_form::mnu_shuoming_Click() { show_page(0); }
void structure_form::mnu_exit_Click() { end_program_(); }

// Only this menu item and Apply clear Result_File before opening a designer; the other menu items
// open theirs directly.
void structure_form::mnuslab_cal_Click() {
  app_.shared().slab.Result_File.clear();
  open_designer(0);
}
void structure_form::mnu_louti_Click() { open_designer(9); }
void structure_form::mnu_luoxuan_Click() { open_designer(10); }
// The detailing items show pages 1, 2, 4 and 6. Pages 3, 5 and 7 are reached only through the
// page-turn labels.
void structure_form::mnu_GouZao_Click() { show_page(1); }
void structure_form::mnucolum_rec_Click() { open_designer(1); }
void structure_form::mnucolum_cir_Click() { show_page(2); }
void structure_form::mnucolum_pull_Click() { open_designer(2); }
void structure_form::mnu_chengtai_Click() { open_designer(11); }
void structure_form::mnu_zhuangji_Click() { open_designer(12); }
void structure_form::mnu_beam_Click() { open_designer(3); }
void structure_form::mnu_YuYingLi_Click() { open_designer(4); }
void structure_form::mnu_con_beam_Click() { open_designer(5); }
void structure_form::mnu_beam_gou_Click() { show_page(4); }
void structure_form::mnu_shear_Click() { open_designer(8); }
void structure_form::mnu_wall_Click() { open_designer(6); }
void structure_form::mnu_shuichi_Click() { open_designer(7); }
void structure_form::mnu_wall_gouzao_Click() { show_page(6); }

void structure_form::mnu_help_Click() {
  // Shows help_text in the application's viewer, with a placement made for the version box title.
  app_.viewer().show(ui::report_viewer_placement(QStringLiteral("QAD版本信息")), help_text());
}

void structure_form::closeEvent(QCloseEvent* event) {
  // The close is accepted before end_program_ runs. When a test has set another program end, the
  // window closes without the event loop ending.
  event->accept();
  end_program_();
}

}  // namespace kov
