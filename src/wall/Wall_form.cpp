/*
 * Runs the basement exterior-wall designer window: a menu bar of file commands, a drawing canvas,
 * and a blue side panel of labels that an event filter turns into command buttons. Commands and
 * mouse picks read and write the app-wide flags in app_.shared(). Ready_Flag 1 means wall data is
 * loaded, Cal_State 0 makes leaving ask about unsaved data, and Mouse_Mode with Mouse_Step tracks
 * a two-corner pick for zoom or print. view_ holds the visible drawing rectangle: draw_all fits it
 * to the drawing's extent, and Draw_Figles paints the wall into the canvas picture through
 * draw_on, which print preview and printing also use. Leaving goes through may_leave, and leaving_
 * then lets the close and reject paths finish.
 */
#include "wall/Wall_form.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>

#include "platform/gbk_text_file.h"
#include "platform/number_format.h"
#include "platform/number_parse.h"
#include "print/print_window.h"
#include "ui/window_placement.h"
#include "ui/app_context.h"
#include "ui/file_names.h"
#include "ui/designer_controls.h"
#include "ui/drawing_canvas.h"
#include "ui/process_launcher.h"
#include "ui/prompt_service.h"
#include "ui/qt_drawing_surface.h"
#include "ui/twips.h"
#include "wall/Wall_form_factory.h"
#include "wall/Wall_information_form.h"
#include "wall/wall_data_file.h"
#include "wall/wall_diagrams.h"
#include "wall/wall_result_file.h"
#include "wall/wall_window_texts.h"

namespace kov::wall {
namespace {

// Every fixed text and wall string becomes a QString through ui::qstring_of.
QString qs(std::string_view s) { return ui::qstring_of(s); }

constexpr const char* kLeaveQuestion = "结构数据未存盘，是否保存？";
constexpr const char* kScalePrompt = "输入视图比例因子(0.1-10)";
constexpr const char* kScaleRefusal = "视图比例因子限制在0.1~10之间,请重新输入";
constexpr const char* kTextHeightPrompt = "输入字体高度";
constexpr const char* kTextHeightRefusal = "字体高度限制在20~2000mm之间,请重新输入";
// The filter is pairs of description and pattern separated by "|", and mnu_File_Edit_Click selects
// one of them with FilterIndex 2.
constexpr const char* kEditFilter = "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|Out Files (*.out)|*.out|";
constexpr const char* kResultSaveTitle = "保存地下室外墙计算结果";
// An input box asks again after a refused answer; the user ends it with an
// empty answer.  The cap only guards against a prompt that never ends.
constexpr int kMaxInputRounds = 1000;

const QColor kPanelBlue(0, 0, 192);
const QColor kHoverRed(255, 0, 0);

// A QLabel paints its Window colour only with auto-fill on. The hover highlight calls this again
// with another background.
void paint_label(QLabel* label, const QColor& background, const QColor& text) {
  label->setAutoFillBackground(true);
  QPalette p = label->palette();
  p.setColor(QPalette::Window, background);
  p.setColor(QPalette::WindowText, text);
  label->setPalette(p);
}

}  // namespace

// The caller owns the window and receives it as a QDialog.
std::unique_ptr<QDialog> create_Wall_form(ui::AppContext& app) { return std::make_unique<Wall_form>(app); }

// build() runs first because Form_Load's hide_band and the print registration need the canvas and
// the command labels. The window registers with the print owners as kOwnerWall.
Wall_form::Wall_form(ui::AppContext& app, QWidget* parent) : QDialog(parent), app_(app) {
  setObjectName(QStringLiteral("Wall_form"));
  build();
  print_host_ = std::make_unique<print::PrintDialogHost>(app_);
  registration_ = std::make_unique<ui::PrintOwnerRegistration>(app_.print_owners(), print::kOwnerWall, *this);
  Form_Load();
}

// The registration is dropped first so the print owners stop seeing this window before its print
// host and information form are destroyed.
Wall_form::~Wall_form() {
  registration_.reset();
  print_host_.reset();
  info_.reset();
}

// With project "工程1" and blank true, this gives "地下室外墙设计 ( 工程名称: 工程1)"; with blank false there is
// no space after the colon.
QString Wall_form::caption_of(const std::string& project, bool blank_after_colon) {
  return QStringLiteral("地下室外墙设计 ( 工程名称:") + (blank_after_colon ? QStringLiteral(" ") : QString()) +
         qs(project) + QStringLiteral(")");
}

// The `action` helper puts an item in `menu`, or on the menu bar itself when menu is null, as for
// Help. It binds a void member handler, and the save-data item is wired by hand because its
// handler returns bool.
void Wall_form::build() {
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  root->setSpacing(0);
  menu_bar_ = new QMenuBar(this);
  root->setMenuBar(menu_bar_);
  QMenu* file = menu_bar_->addMenu(QStringLiteral("文件[&F]"));
  file->setObjectName(QStringLiteral("mnu_file"));
  auto action = [this](QMenu* menu, const char* name, const char* text, void (Wall_form::*handler)()) {
    QAction* a = menu ? menu->addAction(QString::fromUtf8(text)) : menu_bar_->addAction(QString::fromUtf8(text));
    a->setObjectName(QString::fromUtf8(name));
    connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    return a;
  };
  mnu_File_Edit_ = action(file, "mnu_File_Edit", "文件编辑[&E]", &Wall_form::mnu_File_Edit_Click);
  mnu_save_shuju_ = file->addAction(QStringLiteral("保存数据文件[&S]"));
  mnu_save_shuju_->setObjectName(QStringLiteral("mnu_save_shuju"));
  connect(mnu_save_shuju_, &QAction::triggered, this, [this] { mnu_save_shuju_Click(); });
  mnu_open_shujun_ = action(file, "mnu_open_shujun", "打开数据文件[&O]", &Wall_form::mnu_open_shujun_Click);
  mnu_save_result_ = action(file, "mnu_save_result", "保存结果文件[&R]", &Wall_form::mnu_save_result_Click);
  file->addSeparator();
  mnu_exit_ = action(file, "mnu_exit", "退出[&X]", &Wall_form::mnu_exit_Click);
  mnu_help_ = action(nullptr, "mnu_help", "帮助[&H]", &Wall_form::mnu_help_Click);

  auto* body = new QHBoxLayout;
  body->setContentsMargins(0, 0, 0, 0);
  body->setSpacing(0);
  root->addLayout(body, 1);
  canvas_ = new ui::DrawingCanvas(this, Qt::black);
  canvas_->setObjectName(QStringLiteral("Wall_canvas"));
  body->addWidget(canvas_, 1);

  Picture2_ = new QWidget(this);
  Picture2_->setObjectName(QStringLiteral("Picture2"));
  Picture2_->setFixedWidth(ui::twips_to_px(1562));
  Picture2_->setAutoFillBackground(true);
  QPalette pal = Picture2_->palette();
  pal.setColor(QPalette::Window, kPanelBlue);
  Picture2_->setPalette(pal);
  Picture2_->setMouseTracking(true);
  body->addWidget(Picture2_);

  Label1_ = ui::make_label(Picture2_, "Label1", QStringLiteral(" 主 菜 单"));
  Label1_->setGeometry(0, ui::twips_to_px(100), ui::twips_to_px(1500), ui::twips_to_px(400));
  paint_label(Label1_, kPanelBlue, QColor(0, 255, 0));
  const auto& labels = command_labels();
  // Each command label keeps its array index and gets this window's event filter, so eventFilter
  // can turn its hover and press into command_MouseMove and command_Click with that index. Their
  // positions and heights come from command_labels in twips.
  for (int i = 0; i < kCommandCount; ++i) {
    const auto& l = labels[static_cast<std::size_t>(i)];
    QLabel* label = ui::make_label(Picture2_, "command", qs(l.caption));
    ui::set_array_index(label, i);
    label->setGeometry(0, ui::twips_to_px(l.top_twips), ui::twips_to_px(1500), ui::twips_to_px(l.height_twips));
    paint_label(label, kPanelBlue, Qt::white);
    label->setMouseTracking(true);
    label->installEventFilter(this);
    command_[static_cast<std::size_t>(i)] = label;
  }

  // Canvas pixels are turned into twips and then into drawing coordinates. A press or move is
  // dropped when there is no view yet or when to_drawing gives nothing.
  canvas_->on_press = [this](Qt::MouseButton button, QPointF px) {
    const auto p = to_drawing(view_.value_or(WallView{}), canvas_twips(), ui::px_to_twips(static_cast<int>(px.x())),
                              ui::px_to_twips(static_cast<int>(px.y())));
    if (view_ && p) Form_MouseDown(button, p->x, p->y);
  };
  canvas_->on_move = [this](Qt::MouseButtons, QPointF px) {
    const auto p = to_drawing(view_.value_or(WallView{}), canvas_twips(), ui::px_to_twips(static_cast<int>(px.x())),
                              ui::px_to_twips(static_cast<int>(px.y())));
    if (view_ && p) Form_MouseMove(p->x, p->y);
  };
  canvas_->on_resize = [this] { Form_Resize(); };

  resize(ui::twips_to_px(12000), ui::twips_to_px(8400));
}

// Cal_State 1 lets an untouched window close without asking, and Ready_Flag 0 makes the commands
// that need data refuse. The view is cleared, so nothing is drawn until data is entered or opened.
void Wall_form::Form_Load() {
  Wall_Scale_ = 1;
  Wall_Color_ = palette_colour(15);
  Wall_Project_ = "工程1";
  Wall_Text_H_ = 500;
  Wall_Fig_Mode_ = "structure";
  results_.reset();
  auto& shared = app_.shared();
  shared.Mouse_Step = 0;
  shared.Cal_State = 1;
  shared.Ready_Flag = 0;
  ui::place_window_frame(*this, QPoint(0, ui::twips_to_px(630)));
  hide_band();
  wall_ = default_wall();
  view_.reset();
  setWindowTitle(caption_of(Wall_Project_, true));
}

CanvasTwips Wall_form::canvas_twips() const {
  return {ui::px_to_twips(canvas_->width()), ui::px_to_twips(canvas_->height())};
}

// The frame geometry includes the title bar and border, so this is the window's outer size rather
// than its client size.
ui::WindowSize Wall_form::outer_size_twips() const {
  const QRect f = frameGeometry();
  return {ui::px_to_twips(f.width()), ui::px_to_twips(f.height())};
}

void Wall_form::message(const QString& text) { app_.prompts().message(text, ui::msg::OkOnly, qs(kWallTitle)); }

// Commands 1, 2, 3 and 7 pass through here: without entered or opened data the user gets the
// no-data message and the command does nothing.
bool Wall_form::ready_or_refuse() {
  if (app_.shared().Ready_Flag == 1) return true;
  message(qs(kNoStructureDataMessage));
  return false;
}

// --- Commands ---------------------------------------------------------------

void Wall_form::command_Click(int index) {
  auto& shared = app_.shared();
  if (shared.Mouse_Mode == "Print") return;
  shared.Mouse_Step = 0;
  shared.Mouse_Mode.clear();
  canvas_->set_pointer(ui::PointerShape::SizeAll);
  switch (index) {
    case 0:
      show_information_form();
      Wall_Fig_Mode_ = "structure";
      draw_all();
      shared.Ready_Flag = 1;
      results_.reset();
      shared.Cal_State = 0;
      break;
    case 1:
      if (ready_or_refuse()) calculate();
      break;
    case 2:
      if (ready_or_refuse()) draw_all();
      break;
    case 3:
      if (ready_or_refuse()) {
        // The window zoom starts at step 1; Form_MouseDown takes the first corner and then the
        // second one.
        shared.Mouse_Mode = "draw_windows";
        canvas_->set_pointer(ui::PointerShape::Cross);
        shared.Mouse_Step = 1;
      }
      break;
    case 4:
      // Zooming needs a view; Draw_Figles does nothing without one, so these commands are harmless
      // before any drawing.
      if (view_) set_view(zoom_in(*view_));
      Draw_Figles();
      break;
    case 5:
      if (view_) set_view(zoom_out(*view_));
      Draw_Figles();
      break;
    case 6:
      ask_scale_factor();
      break;
    case 7:
      if (ready_or_refuse()) print_hand_off();
      break;
    case 8:
      ask_text_height();
      break;
    case 9:
      if (may_leave()) leave();
      break;
    default:
      break;
  }
}

// Every label is repainted, with only the one under the pointer in red, so moving onto another
// label also clears the previous highlight.
void Wall_form::command_MouseMove(int index) {
  for (int i = 0; i < kCommandCount; ++i) {
    paint_label(command_[static_cast<std::size_t>(i)], i == index ? kHoverRed : kPanelBlue, Qt::white);
  }
}

void Wall_form::show_information_form() {
  if (!info_) info_ = std::make_unique<Wall_information_form>(app_, wall_, this);
  app_.prompts().show_modal(*info_);
}

// The wait cursor shows on the calculate label during calculate_wall. Each message of the outcome
// is shown in order, and the old results stay when no new ones were produced.
void Wall_form::calculate() {
  command_[1]->setCursor(Qt::WaitCursor);
  WallOutcome outcome = calculate_wall(wall_);
  command_[1]->setCursor(Qt::ArrowCursor);
  canvas_->set_pointer(ui::PointerShape::SizeAll);
  for (const auto& m : outcome.messages) app_.prompts().message(qs(m.text), m.style, qs(m.title));
  if (!outcome.calculated() || !outcome.results) return;
  // The window is not redrawn: the diagrams appear at the next drawing.
  results_ = std::move(outcome.results);
  // The "all_figles" mode makes the next draw_all fit the diagrams as well as the sketch.
  Wall_Fig_Mode_ = "all_figles";
}

// The answer multiplies the current scale rather than replacing it: from 1, answering 2 gives 2,
// and answering 0.5 next brings it back to 1. A refused answer shows the range message and asks
// again, and an empty answer ends without change.
void Wall_form::ask_scale_factor() {
  for (int round = 0; round < kMaxInputRounds; ++round) {
    const QString answer = app_.prompts().input(qs(kScalePrompt), qs(kWallTitle), QStringLiteral("1"));
    if (answer.isEmpty()) return;
    const std::string text = answer.toStdString();
    const double v = leading_number(text);
    if (!reads_as_number(text) || v < kScaleFactorLow || v > kScaleFactorHigh) {
      message(qs(kScaleRefusal));
      continue;
    }
    Wall_Scale_ = static_cast<float>(std::fabs(v) * static_cast<double>(Wall_Scale_));
    draw_all();
    return;
  }
}

// The prompt offers the current height as its default. A valid answer replaces the height and
// redraws at the same view, with no refit, because only the text size changed.
void Wall_form::ask_text_height() {
  for (int round = 0; round < kMaxInputRounds; ++round) {
    const QString answer = app_.prompts().input(qs(kTextHeightPrompt), qs(kWallTitle),
                                                qs(shortest_number_text(Wall_Text_H_)));
    if (answer.isEmpty()) return;
    const std::string text = answer.toStdString();
    const double v = leading_number(text);
    if (!reads_as_number(text) || v < kTextHeightLow || v > kTextHeightHigh) {
      message(qs(kTextHeightRefusal));
      continue;
    }
    Wall_Text_H_ = static_cast<float>(v);
    Draw_Figles();
    return;
  }
}

// Print mode begins at step 1 so that later canvas clicks pick a print window; the current view,
// or a default WallView when there is none, is passed as the whole-view rectangle.
void Wall_form::print_hand_off() {
  auto& shared = app_.shared();
  shared.Mouse_Mode = "Print";
  shared.Mouse_Step = 1;
  const WallView v = view_.value_or(WallView{});
  print::hand_off_whole_view(shared.print, print::kOwnerWall,
                             {static_cast<float>(v.left), static_cast<float>(v.top), static_cast<float>(v.width),
                              static_cast<float>(v.height)});
  print_host_->show();
}

// --- Leaving ----------------------------------------------------------------

bool Wall_form::may_leave() {
  if (app_.shared().Cal_State != 0) return true;
  const ui::Answer a = app_.prompts().message(qs(kLeaveQuestion), ui::msg::YesNoCancel, qs(kWallTitle));
  if (a == ui::Answer::Yes) return mnu_save_shuju_Click();  // stays when the file was not written
  return a == ui::Answer::No;
}

// leaving_ is set before close() so that closeEvent and reject let the window go without asking
// again.
void Wall_form::leave() {
  app_.shared().Cal_State = 1;
  leaving_ = true;
  info_.reset();
  close();
}

void Wall_form::mnu_exit_Click() {
  if (app_.shared().Mouse_Mode == "Print") return;
  if (may_leave()) leave();
}

// This is the close-box path. After leave() it passes straight through; otherwise it refuses
// during a print pick or when may_leave says stay.
void Wall_form::closeEvent(QCloseEvent* event) {
  if (leaving_) {
    QDialog::closeEvent(event);
    return;
  }
  if (app_.shared().Mouse_Mode == "Print" || !may_leave()) {
    event->ignore();
    return;
  }
  leaving_ = true;
  info_.reset();
  QDialog::closeEvent(event);
}

// Escape, Return and Enter are swallowed so that the QDialog default handling can neither reject
// the window nor press a default button.
void Wall_form::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void Wall_form::reject() {
  // Escape does not leave; the close box comes through closeEvent.
  if (leaving_) QDialog::reject();
}

// A press on a command label is consumed whatever the button, and only the left button runs the
// command; hover and enter only repaint the highlight and still go on to the base filter.
bool Wall_form::eventFilter(QObject* watched, QEvent* event) {
  for (int i = 0; i < kCommandCount; ++i) {
    if (watched != command_[static_cast<std::size_t>(i)]) continue;
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
      command_MouseMove(i);
    } else if (event->type() == QEvent::MouseButtonPress) {
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) command_Click(i);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// --- View and drawing -------------------------------------------------------

void Wall_form::set_view(const std::optional<WallView>& v) {
  if (v) view_ = v;  // a canvas with no room keeps the last view
}

// The total of the first Ceng_N storey heights is stored back into wall_ before the extent is
// measured. The sketch-only mode gives a smaller extent than the full diagrams.
void Wall_form::draw_all() {
  float sum = 0;
  for (int i = 0; i < wall_.Ceng_N; ++i) sum += wall_.Ceng_H[static_cast<std::size_t>(i)];
  wall_.Ceng_H_Sum = sum;
  const double ren = civil_defence_sum(wall_);
  const auto e = drawing_extent(Wall_Fig_Mode_ == "structure", static_cast<double>(Wall_Scale_),
                                static_cast<double>(sum), ren);
  set_view(fit_view(e, canvas_twips()));
  Draw_Figles();
}

// The same drawing serves the screen, the preview and the printer, which differ in clearing,
// colour and the outer height passed in; results are drawn only when a calculation has produced
// them.
void Wall_form::draw_on(DrawingSurface& s, bool clear, Rgb colour, double outer_twips, double scale_height) const {
  WallDrawView v;
  v.factor = static_cast<double>(Wall_Scale_);
  v.text_height = static_cast<double>(Wall_Text_H_);
  v.sketch_only = Wall_Fig_Mode_ == "structure";
  WallDrawTarget t;
  t.clear = clear;
  t.colour = colour;
  t.outer_height_twips = outer_twips;
  t.scale_height = scale_height;
  draw_wall(s, wall_, results_ ? &*results_ : nullptr, v, t);
}

// The wall is painted into the canvas's backing image, with the surface scaled from the view's
// drawing rectangle to the canvas in pixels. picture_changed then asks the canvas to show the
// image.
void Wall_form::Draw_Figles() {
  if (!view_) return;
  QImage& picture = canvas_->picture();
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing, false);
  ui::QtDrawingSurface surface(painter, QRectF(0, 0, canvas_->width(), canvas_->height()), canvas_->background());
  surface.set_scale(view_->left, view_->top, view_->width, view_->height);
  draw_on(surface, true, Wall_Color_, ui::px_to_twips(frameGeometry().height()), view_->height);
  surface.flush();  // the lines still held (the sketch ends with lines), painted while the painter is active
  painter.end();
  canvas_->picture_changed();
}

// Preview clears its surface first while print draws onto the page as it is; both use palette
// colour 0 in place of the screen colour.
void Wall_form::draw_preview(ui::PrintCanvas& canvas) {
  draw_on(canvas.surface, true, palette_colour(0), canvas.device_height_twips, canvas.scale_height);
}

void Wall_form::draw_print(ui::PrintCanvas& canvas) {
  draw_on(canvas.surface, false, palette_colour(0), canvas.device_height_twips, canvas.scale_height);
}

// When data is loaded, a resize refits the drawing to the new canvas size. Without data the view
// is cleared, so mouse picks are ignored.
void Wall_form::Form_Resize() {
  if (isMinimized()) return;
  if (app_.shared().Ready_Flag == 1) {
    draw_all();
  } else {
    view_.reset();  // the canvas is back in twips: no drawing scale
  }
}

// --- Mouse picks ------------------------------------------------------------

void Wall_form::show_band(double x1, double y1, double x2, double y2) {
  if (!view_) return;
  const CanvasTwips c = canvas_twips();
  auto px = [&](double x, double y) {
    return QPoint(ui::twips_to_px((x - view_->left) * c.width / view_->width),
                  ui::twips_to_px((y - view_->top) * c.height / view_->height));
  };
  const RubberBand b = rubber_band(x1, y1, x2, y2);
  canvas_->set_rubber_band(QRect(px(b.left, b.top), px(b.left + b.width, b.top - b.height)));
}

// An empty rectangle hides the band; the null check allows a call before the canvas exists.
void Wall_form::hide_band() {
  if (canvas_) canvas_->set_rubber_band(QRect());
}

// Step 1 stores the first corner and moves to step 2. A right click outside print mode cancels the
// current mode. At step 2 a print pick sets the print window and returns to step 1 for another
// pick, while a zoom pick sets the view and ends at step 0.
void Wall_form::Form_MouseDown(Qt::MouseButton button, double x, double y) {
  auto& shared = app_.shared();
  if (button == Qt::LeftButton && shared.Mouse_Step == 1) {
    Wall_Win_X1_ = static_cast<float>(x);
    Wall_Win_Y1_ = static_cast<float>(y);
    shared.Mouse_Step = 2;
  } else if (button == Qt::RightButton && shared.Mouse_Mode != "Print") {
    shared.Mouse_Mode.clear();
    canvas_->set_pointer(ui::PointerShape::Arrow);
  } else if (button == Qt::LeftButton && shared.Mouse_Step == 2 && shared.Mouse_Mode == "Print") {
    shared.Mouse_Step = 1;
    Wall_Win_X2_ = static_cast<float>(x);
    Wall_Win_Y2_ = static_cast<float>(y);
    const print::PrintWindow w = print::picked_print_window(Wall_Win_X1_, Wall_Win_Y1_, Wall_Win_X2_, Wall_Win_Y2_);
    hide_band();
    print::set_print_window(shared.print, w);
    print_host_->Get_Print_Scale();
    print_host_->show();
  } else if (button == Qt::LeftButton && shared.Mouse_Step == 2 && shared.Mouse_Mode == "draw_windows") {
    Wall_Win_X2_ = static_cast<float>(x);
    Wall_Win_Y2_ = static_cast<float>(y);
    set_view(window_zoom(Wall_Win_X1_, Wall_Win_Y1_, Wall_Win_X2_, Wall_Win_Y2_, canvas_twips()));
    hide_band();
    shared.Mouse_Step = 0;
    canvas_->set_pointer(ui::PointerShape::Arrow);
    Draw_Figles();
  }
}

// With no mode active, any leftover step and band are cleared. At step 2 the band follows the
// pointer from the first corner.
void Wall_form::Form_MouseMove(double x, double y) {
  auto& shared = app_.shared();
  if (shared.Mouse_Mode.empty()) {
    shared.Mouse_Step = 0;
    hide_band();
    canvas_->set_pointer(ui::PointerShape::Arrow);
  } else if (shared.Mouse_Step == 2) {
    canvas_->set_pointer(ui::PointerShape::Cross);
    show_band(Wall_Win_X1_, Wall_Win_Y1_, x, y);
  }
}

// --- Files ------------------------------------------------------------------

void Wall_form::set_project(const std::string& path, bool blank_after_colon) {
  if (auto name = project_name_from_path(path)) {
    Wall_Project_ = *name;
    setWindowTitle(caption_of(Wall_Project_, blank_after_colon));
  }
}

// The return value tells may_leave whether the data really reached the disk. Cal_State goes to 1
// only after a successful write, so a cancelled or failed save still counts as unsaved.
bool Wall_form::mnu_save_shuju_Click() {
  if (app_.shared().Ready_Flag == 0) {
    message(qs(kNoStructureDataMessage));
    return false;
  }
  auto& d = app_.CommonDialog1();
  d.Filter = qs(kDataFileFilter);
  d.DialogTitle = qs(kDataSaveTitle);
  d.FilterIndex = kDataFileFilterIndex;
  d.FileName = qs(Wall_Project_);
  d.Flags = kDataSaveFlags;
  const ui::FileDialogResult chosen = d.ShowSave();
  if (chosen.cancelled) return false;
  const std::string path = ui::platform_path(chosen.file_name);
  if (!write_data_file(path, wall_)) {
    message(QStringLiteral("数据文件 %1 无法写入，数据未保存！").arg(chosen.file_name));
    return false;
  }
  set_project(path, false);
  app_.shared().Cal_State = 1;
  return true;
}

// A file whose bytes cannot be read is dropped with no message. Once read, the wall is replaced,
// the old results are dropped, the open information form is refreshed, and the data counts as
// loaded and saved before it is drawn.
void Wall_form::mnu_open_shujun_Click() {
  app_.shared().Mouse_Mode.clear();
  auto& d = app_.CommonDialog1();
  d.Filter = qs(kDataFileFilter);
  d.Flags = kDataOpenFlags;
  d.DialogTitle = qs(kDataOpenTitle);
  d.FilterIndex = kDataFileFilterIndex;
  const ui::FileDialogResult chosen = d.ShowOpen();
  if (chosen.cancelled) return;
  const std::string path = ui::platform_path(chosen.file_name);
  const auto bytes = read_file_bytes(path);
  if (!bytes) return;
  DataFileRead read = read_data_file_bytes(*bytes, wall_);
  if (auto* refusal = std::get_if<design::Message>(&read)) {
    // A refused file changes nothing: wall, dialog, results, flags, caption, drawing.
    app_.prompts().message(qs(refusal->text), refusal->style, qs(refusal->title));
    return;
  }
  wall_ = std::get<WallData>(std::move(read));
  results_.reset();
  if (info_) info_->show_wall();
  Wall_Fig_Mode_ = "structure";
  app_.shared().Ready_Flag = 1;
  draw_all();
  app_.shared().Cal_State = 1;
  set_project(path, true);
}

// Results exist only after a successful calculate. The dialog proposes the project name with the
// same filter as the data files.
void Wall_form::mnu_save_result_Click() {
  if (!results_) {
    message(qs(kNotCalculatedMessage));
    return;
  }
  auto& d = app_.CommonDialog1();
  d.Filter = qs(kDataFileFilter);
  d.DialogTitle = qs(kResultSaveTitle);
  d.FilterIndex = kDataFileFilterIndex;
  d.Flags = kDataSaveFlags;
  d.FileName = qs(Wall_Project_);
  const ui::FileDialogResult chosen = d.ShowSave();
  if (chosen.cancelled) return;
  if (!write_result_file(ui::platform_path(chosen.file_name), wall_, *results_)) {
    message(QStringLiteral("结果文件 %1 无法写入，结果未保存！").arg(chosen.file_name));
  }
}

// The chosen file is handed to the editor program as a separate process, and this window does not
// wait for it.
void Wall_form::mnu_File_Edit_Click() {
  auto& d = app_.CommonDialog1();
  d.Filter = qs(kEditFilter);
  d.FilterIndex = 2;
  d.DialogTitle = QStringLiteral("打开编辑文本文件");
  d.Flags = ui::CommonDialog::PathMustExist;
  const ui::FileDialogResult chosen = d.ShowOpen();
  if (chosen.cancelled) return;
  app_.launcher().start_detached(app_.editor_program(), {chosen.file_name});
}

// The help text opens in the shared viewer with the window's title as its caption.
void Wall_form::mnu_help_Click() {
  ui::ViewerPlacement place;
  place.caption = qs(kWallTitle);
  place.left = 0;
  place.top = 1500;
  place.width = 8000;
  place.text_width = 7900;
  app_.viewer().show(place, qs(help_text()));
}

}  // namespace kov::wall
