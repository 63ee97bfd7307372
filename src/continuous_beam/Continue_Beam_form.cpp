/*
 * Hosts the continuous-beam designer as a Qt dialog. It has a drawing canvas beside three blue
 * label panels (main, load and graphics menus), a toolbar of support pictures on the main panel,
 * and a file menu. Clicks on panel labels and pictures arrive through eventFilter, which
 * dispatches on object name and Index property to Label1_Click, Label2_Click, Label4_Click or the
 * toolbar handlers. These mostly arm an editor mouse mode, open a sub-dialog created on first use,
 * or redraw. Canvas mouse positions go through scale_ into editor_, which calls back for messages,
 * cursors and rubber bands. Mouse input and Draw_Figle do nothing until draw_all or set_scale sets
 * has_scale_.
 */
#include "continuous_beam/Continue_Beam_form.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>
#include <cmath>

#include "continuous_beam/Continue_Beam_form_factory.h"
#include "continuous_beam/beam_calculation.h"
#include "continuous_beam/beam_data_file.h"
#include "continuous_beam/beam_editor_keys.h"
#include "continuous_beam/beam_editor_texts.h"
#include "continuous_beam/beam_result_file.h"
#include "continuous_beam/beam_span_dialogs_form.h"
#include "continuous_beam/beam_view_steps.h"
#include "continuous_beam/beam_window_drawing.h"
#include "continuous_beam/continue_beam_form_print.h"
#include "continuous_beam/global_beam_information_form.h"
#include "continuous_beam/load_form.h"
#include "platform/number_format.h"
#include "platform/number_parse.h"
#include "print/print_form.h"
#include "print/print_window.h"
#include "ui/app_context.h"
#include "ui/file_names.h"
#include "ui/designer_controls.h"
#include "ui/drawing_canvas.h"
#include "ui/window_placement.h"
#include "ui/print_owners.h"
#include "ui/process_launcher.h"
#include "ui/prompt_service.h"
#include "ui/qt_drawing_surface.h"
#include "ui/twips.h"

namespace kov::continuous_beam {
namespace {

// Converts by explicit length, so the view need not be null-terminated.
QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
// Looks up a caption or message by key in the editor's text table.
QString text(std::string_view key) { return qs(editor_text(key)); }

// An input box asks again after a refused answer; the user ends it with an
// empty answer.  The cap only guards against a prompt that never ends.
constexpr int kMaxInputRounds = 1000;

const QColor kPanelBlue(0, 0, 255);
// A label whose background exactly equals this colour counts as hovered; the hover code compares
// colours for equality.
const QColor kHoverRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
constexpr int kItemHeightTwips = 360;
// Fixed width of each menu panel, in twips.
constexpr int kPanelTwips = 1500;

// Replaces only the background and text colours, and greys disabled text so disabled menu items
// read as unavailable.
void paint_label(QLabel* label, const QColor& background, const QColor& text_colour) {
  label->setAutoFillBackground(true);
  QPalette p = label->palette();
  p.setColor(QPalette::Window, background);
  p.setColor(QPalette::WindowText, text_colour);
  p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
  label->setPalette(p);
}

// The index stored by ui::set_array_index; a widget without the property reads as 0.
int array_index(const QWidget* w) { return w->property("Index").toInt(); }

// 结束 and 返回主菜单 have green text.
bool green_item(int panel, int index) { return index == (panel == 1 ? 5 : 10); }

// The toolbar pictures: red symbols on grey, 35 x 35 pixels (the
// redistribution picture 81 x 41).
QPixmap toolbar_picture(int kind) {
  // Kind 7 is the wider picture; kinds not handled below stay plain grey.
  const bool wide = kind == 7;
  QPixmap pm(wide ? 81 : 35, wide ? 41 : 35);
  pm.fill(QColor(192, 192, 192));
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(Qt::red, 2));
  // Height of the beam line in the 35-pixel pictures.
  const int y = 14;
  switch (kind) {
    case 0:  // hinged beam: a line with a hinge circle
      p.drawLine(2, y, 13, y);
      p.drawEllipse(QPoint(17, y), 4, 4);
      p.drawLine(21, y, 33, y);
      break;
    case 1:  // pinned support: hinge, vertical bar to the ground, bar to a wall
      p.drawLine(2, y, 33, y);
      p.drawEllipse(QPoint(17, y), 3, 3);
      p.drawLine(17, y + 3, 17, 30);
      p.drawLine(9, 30, 25, 30);
      p.drawLine(17, y, 5, y);
      p.drawLine(5, y - 6, 5, y + 6);
      break;
    case 2:  // fixed end: a beam built into a wall
      p.drawLine(12, y, 33, y);
      p.drawLine(12, 3, 12, 30);
      // Five short hatch strokes at k = 5, 11, 17, 23 and 29 mark the wall.
      for (int k = 5; k <= 29; k += 6) p.drawLine(12, k, 6, k + 5);
      break;
    case 3:  // vertical link
      p.drawLine(2, y, 33, y);
      p.drawEllipse(QPoint(17, y), 3, 3);
      p.drawLine(17, y + 3, 17, 30);
      p.drawLine(9, 30, 25, 30);
      break;
    case 4:  // horizontal link
      p.drawLine(2, y, 33, y);
      p.drawEllipse(QPoint(17, y), 3, 3);
      p.drawLine(14, y + 8, 4, y + 8);
      p.drawLine(17, y + 3, 14, y + 8);
      p.drawLine(4, y + 2, 4, y + 14);
      break;
    case 5:  // free joint
      p.drawLine(2, y, 33, y);
      p.drawRect(15, y - 2, 4, 4);
      break;
    case 7: {  // 调幅支座 over a support triangle in a circle
      QFont f = p.font();
      f.setPixelSize(11);
      p.setFont(f);
      // The caption comes from the text table so it matches the menu language.
      p.drawText(QRect(0, 0, 81, 14), Qt::AlignCenter, text("picture.Img_TF"));
      p.drawEllipse(QPoint(40, 27), 11, 11);
      p.drawLine(40, 20, 33, 32);
      p.drawLine(40, 20, 47, 32);
      p.drawLine(33, 32, 47, 32);
      break;
    }
    default: break;
  }
  return pm;
}

}  // namespace

std::unique_ptr<QDialog> create_Continue_Beam_form(ui::AppContext& app) {
  // Factory used by the shell to open this designer.
  return std::make_unique<Continue_Beam_form>(app);
}

Continue_Beam_form::Continue_Beam_form(ui::AppContext& app, QWidget* parent)
    : QDialog(parent), app_(app), results_(std::make_unique<BeamResults>()), editor_(model_, app.shared(), *this) {
  setObjectName(QStringLiteral("Continue_Beam_form"));
  build();
  BeamPrintWindow window;
  // Both callbacks capture this; unload_dialogs resets print_owner_ first, so they are dropped
  // before the window goes.
  window.outer_size_twips = [this] {
    const QRect f = frameGeometry();
    return ui::WindowSize{ui::px_to_twips(f.width()), ui::px_to_twips(f.height())};
  };
  window.window_pick = [this] { cursor(EditorCursor::Pick); };
  print_owner_ = std::make_unique<BeamPrintOwner>(app_, model_, *results_, std::move(window));
  // Runs after build because it touches menu actions, panels and toolbar pictures created there.
  Form_Load();
}

// Releases the sub-dialogs and print owner even when the window is destroyed without leave().
Continue_Beam_form::~Continue_Beam_form() { unload_dialogs(); }

// --- Building ----------------------------------------------------------------

void Continue_Beam_form::build() {
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  root->setSpacing(0);
  menu_bar_ = new QMenuBar(this);
  root->setMenuBar(menu_bar_);
  mnu_file_ = menu_bar_->addMenu(text("menu.mnu_file"));
  mnu_file_->setObjectName(QStringLiteral("mnu_file"));
  // Adds a file-menu action captioned from "menu.<name>", named <name>, and wired to a void member
  // handler.
  auto action = [this](const char* name, void (Continue_Beam_form::*handler)()) {
    QAction* a = mnu_file_->addAction(text(std::string("menu.") + name));
    a->setObjectName(QString::fromUtf8(name));
    connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    return a;
  };
  mnu_File_Edit_ = action("mnu_File_Edit", &Continue_Beam_form::mnu_File_Edit_Click);
  // Wired by hand because its handler returns bool, which does not fit the helper's void handler
  // type.
  mnu_save_shuju_ = mnu_file_->addAction(text("menu.mnu_save_shuju"));
  mnu_save_shuju_->setObjectName(QStringLiteral("mnu_save_shuju"));
  connect(mnu_save_shuju_, &QAction::triggered, this, [this] { mnu_save_shuju_Click(); });
  mnu_save_result_ = action("mnu_save_result", &Continue_Beam_form::mnu_save_result_Click);
  mnu_open_shuju_ = action("mnu_open_shuju", &Continue_Beam_form::mnu_open_shuju_Click);
  mnu_file_->addSeparator()->setObjectName(QStringLiteral("mnuspe"));
  mnu_exit_ = action("mnu_exit", &Continue_Beam_form::mnu_exit_Click);
  // Help is a bare action on the menu bar, not a menu.
  mnu_help_ = menu_bar_->addAction(text("menu.mnu_help"));
  mnu_help_->setObjectName(QStringLiteral("mnu_help"));
  connect(mnu_help_, &QAction::triggered, this, [this] { mnu_help_Click(); });

  auto* body = new QHBoxLayout;
  body->setContentsMargins(0, 0, 0, 0);
  body->setSpacing(0);
  root->addLayout(body, 1);
  canvas_ = new ui::DrawingCanvas(this, Qt::black);
  canvas_->setObjectName(QStringLiteral("Beam_canvas"));
  body->addWidget(canvas_, 1);
  // All three panels sit right of the canvas; show_panel leaves only one visible.
  for (int k = 0; k < 3; ++k) {
    build_panel(k);
    body->addWidget(panels_[static_cast<std::size_t>(k)]);
  }

  canvas_->on_press = [this](Qt::MouseButton button, QPointF px) {
    // Presses before the first fit are ignored because no world scale exists yet.
    if (!has_scale_) return;
    const QPointF p = to_drawing(px);
    // Right and middle map through; any other button is treated as Left.
    const MouseButton b = button == Qt::RightButton    ? MouseButton::Right
                          : button == Qt::MiddleButton ? MouseButton::Middle
                                                       : MouseButton::Left;
    editor_.Form_MouseDown(b, static_cast<float>(p.x()), static_cast<float>(p.y()));
  };
  canvas_->on_move = [this](Qt::MouseButtons, QPointF px) {
    // Moving onto the canvas clears any red hover from every panel item, keeping each item's text
    // colour.
    for (auto& items : items_) {
      for (QLabel* l : items) {
        if (l && l->palette().color(QPalette::Window) == kHoverRed) paint_label(l, kPanelBlue, l->palette().color(QPalette::Active, QPalette::WindowText));
      }
    }
    if (!has_scale_) return;
    const QPointF p = to_drawing(px);
    editor_.Form_MouseMove(static_cast<float>(p.x()), static_cast<float>(p.y()));
  };
  canvas_->on_resize = [this] { Form_Resize(); };
  // Opens at 12000 by 8400 twips.
  resize(ui::twips_to_px(12000), ui::twips_to_px(8400));
}

void Continue_Beam_form::build_panel(int k) {
  // Parallel tables indexed by k: panel object name, label object name and menu kind.
  static const char* names[] = {"cmd1", "cmd2", "cmd4"};
  static const char* arrays[] = {"Label1", "Label2", "Label4"};
  static const EditorPanel kinds[] = {EditorPanel::Main, EditorPanel::Load, EditorPanel::Graphics};
  auto* panel = new QWidget(this);
  panel->setObjectName(QString::fromUtf8(names[k]));
  panel->setFixedWidth(ui::twips_to_px(kPanelTwips));
  panel->setAutoFillBackground(true);
  QPalette pal = panel->palette();
  pal.setColor(QPalette::Window, kPanelBlue);
  panel->setPalette(pal);
  panel->setMouseTracking(true);
  panel->installEventFilter(this);
  panels_[static_cast<std::size_t>(k)] = panel;

  const auto& list = menu_items(kinds[k]);
  auto& items = items_[static_cast<std::size_t>(k)];
  // Every menu item's index must be below the list size, since items is indexed by it; unfilled
  // slots stay null.
  items.assign(list.size(), nullptr);
  // Vertical position of the next item, in twips from the panel top.
  int top = 60;
  if (k > 0) {
    // The load and graphics panels start with a green title, which pushes their items down by 480
    // twips.
    QLabel* title = ui::make_label(panel, k == 1 ? "Label3" : "Label5", text(k == 1 ? "title.load" : "title.graphics"));
    title->setGeometry(0, ui::twips_to_px(top), ui::twips_to_px(kPanelTwips), ui::twips_to_px(kItemHeightTwips));
    paint_label(title, kPanelBlue, kGreen);
    top += kItemHeightTwips + 120;
  }
  for (std::size_t order = 0; order < list.size(); ++order) {
    const MenuItem& mi = list[order];
    const QString caption = qs(mi.caption);
    QLabel* label = ui::make_label(panel, arrays[k], caption);
    ui::set_array_index(label, mi.index);
    if (!mi.tip.empty()) label->setToolTip(qs(mi.tip));
    paint_label(label, kPanelBlue, green_item(k, mi.index) ? kGreen : Qt::white);
    label->setMouseTracking(true);
    label->installEventFilter(this);
    // The last item of the main and load panels is not placed here; eventFilter pins it to the
    // panel bottom on each resize.
    const bool bottom = order + 1 == list.size() && k != 2;
    if (!bottom) {
      label->setGeometry(0, ui::twips_to_px(top), ui::twips_to_px(kPanelTwips), ui::twips_to_px(kItemHeightTwips));
      top += kItemHeightTwips;
    }
    items[static_cast<std::size_t>(mi.index)] = label;
  }
  // Only the main panel carries the toolbar.
  if (k == 0) build_toolbar(panel);
}

void Continue_Beam_form::build_toolbar(QWidget* cmd1) {
  // Each picture is a label with the same grey as its pixmap, filtered by this dialog for clicks.
  auto image = [&](const char* name, int kind, const QString& tip) {
    QLabel* l = ui::make_label(cmd1, name, QString());
    l->setPixmap(toolbar_picture(kind));
    l->setToolTip(tip);
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, QColor(192, 192, 192));
    l->setPalette(p);
    l->installEventFilter(this);
    return l;
  };
  Image1_ = image("Image1", 0, text("tip.Image1"));
  for (int k = 1; k <= 5; ++k) {
    // Tips are keyed "tip.Img_Jiont(k)" for k from 1 to 5.
    QLabel* l = image("Img_Jiont", k, text("tip.Img_Jiont(" + std::to_string(k) + ")"));
    ui::set_array_index(l, k);
    Img_Jiont_[static_cast<std::size_t>(k - 1)] = l;
  }
  Img_TF_ = image("Img_TF", 7, text("tip.Img_TF"));
  // Two columns below 结果显示 (the twelfth item).
  const int top = 60 + 12 * kItemHeightTwips + 120;
  const int cell = 600;
  // Two columns on a 660-twip pitch with 600-twip cells. With top = 60 + 12*360 + 120 = 4500, row
  // 1 column 1 lands at x=780, y=5160 twips.
  auto place = [&](QLabel* l, int row, int col) {
    l->setGeometry(ui::twips_to_px(120 + col * 660), ui::twips_to_px(top + row * (cell + 60)), ui::twips_to_px(cell),
                   ui::twips_to_px(cell));
  };
  // Pairs in the grid: Image1 with support 2, 1 with 4, and 3 with 5.
  place(Image1_, 0, 0);
  place(Img_Jiont(2), 0, 1);
  place(Img_Jiont(1), 1, 0);
  place(Img_Jiont(4), 1, 1);
  place(Img_Jiont(3), 2, 0);
  place(Img_Jiont(5), 2, 1);
  // The redistribution picture spans both columns below the three rows, at 4500 + 3*660 = 6480
  // twips.
  Img_TF_->setGeometry(ui::twips_to_px(120), ui::twips_to_px(top + 3 * (cell + 60)), ui::twips_to_px(1260),
                       ui::twips_to_px(cell + 60));
}

QLabel* Continue_Beam_form::item(int panel, int index) const {
  // at() throws on a panel or index out of range; an in-range index that no menu item used gives
  // null.
  const auto& items = items_.at(static_cast<std::size_t>(panel));
  return items.at(static_cast<std::size_t>(index));
}

void Continue_Beam_form::show_panel(int k) {
  // Shows panel k and hides the other two.
  for (int i = 0; i < 3; ++i) panels_[static_cast<std::size_t>(i)]->setVisible(i == k);
}

void Continue_Beam_form::Form_Load() {
  // Starts from an empty model and empty results.
  model_ = ContinuousBeamModel{};
  *results_ = BeamResults{};
  // Cal_State 1 means nothing unsaved, so may_leave lets the window close without asking.
  model_.Cal_State = 1;
  model_.Ready_Flag = 0;
  auto& shared = app_.shared();
  shared.Mouse_Mode.clear();
  shared.Mouse_Step = 0;
  editor_.Win_Select = 0;
  ui::place_window_frame(*this, QPoint(0, 0));
  // A default band is invisible, which clears any rubber band.
  band(RubberBand{});
  show_panel(0);
  mnu_save_result_->setEnabled(false);
  mnu_open_shuju_->setEnabled(true);
  Img_TF_->setEnabled(true);
  // Selects support type 1 with its frame. This also sets Cal_State 0 and the Change_Jiont mode,
  // which the next lines undo.
  Img_Jiont_Click(1);
  model_.Cal_State = 1;  // the border at load is no edit
  app_.shared().Mouse_Mode.clear();
  app_.shared().Mouse_Step = 0;
  // The load caption stays until a data file is opened or saved.
  setWindowTitle(text("caption.load"));
}

// The caption follows the project name after a file is opened or saved.
void Continue_Beam_form::update_caption() { setWindowTitle(qs(window_caption(model_.Project_Name))); }

// --- Geometry of the drawing area ------------------------------------------------

float Continue_Beam_form::area_width_twips() const {
  // The drawing width counts the canvas plus one panel width, the same as the area rectangle given
  // to the surfaces in Draw_Figle and draw_all.
  return static_cast<float>(ui::px_to_twips(canvas_->width() + ui::twips_to_px(kPanelTwips)));
}

float Continue_Beam_form::area_height_twips() const { return static_cast<float>(ui::px_to_twips(canvas_->height())); }

// Pixels become twips, then a fraction of the area, then world units. Example: W=10000, left 0,
// width 100, and a point 5000 twips in gives x=50.
QPointF Continue_Beam_form::to_drawing(QPointF px) const {
  const double W = area_width_twips(), H = area_height_twips();
  const double tx = ui::px_to_twips(1) * px.x(), ty = ui::px_to_twips(1) * px.y();
  return {scale_.left + tx / W * scale_.width, scale_.top + ty / H * scale_.height};
}

QPointF Continue_Beam_form::to_pixel(float x, float y) const {
  const double W = area_width_twips(), H = area_height_twips();
  // Inverse of to_drawing, from world units back to pixels.
  const double tx = (x - scale_.left) / scale_.width * W, ty = (y - scale_.top) / scale_.height * H;
  return {tx / ui::px_to_twips(1), ty / ui::px_to_twips(1)};
}

// --- Drawing -------------------------------------------------------------------

void Continue_Beam_form::Draw_Figle() {
  // Does nothing until a fit has set the scale.
  if (!has_scale_) return;
  QImage& picture = canvas_->picture();
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing, false);
  const QRectF area(0, 0, canvas_->width() + ui::twips_to_px(kPanelTwips), canvas_->height());
  ui::QtDrawingSurface surface(painter, area, canvas_->background());
  surface.set_scale(scale_.left, scale_.top, scale_.width, scale_.height);
  // Redraws at the current scale without refitting, which keeps zoom and pan; sheet labels are
  // collected into sheet_labels_.
  continuous_beam::Draw_Figle(model_, results_.get(), surface, &sheet_labels_);
  surface.flush();
  painter.end();
  canvas_->picture_changed();
}

void Continue_Beam_form::draw_all() {
  const float W = area_width_twips(), H = area_height_twips();
  const auto fit = fit_view(model_, W, H);
  if (!fit) return;  // no canvas: nothing changes
  // The scale is stored before drawing so later mouse mapping matches this fit.
  scale_ = fit->scale;
  has_scale_ = true;
  QImage& picture = canvas_->picture();
  QPainter painter(&picture);
  const QRectF area(0, 0, canvas_->width() + ui::twips_to_px(kPanelTwips), canvas_->height());
  ui::QtDrawingSurface surface(painter, area, canvas_->background());
  continuous_beam::draw_all(model_, results_.get(), surface, W, H, kMenuPanelTwips, &sheet_labels_);
  surface.flush();
  painter.end();
  canvas_->picture_changed();
}

void Continue_Beam_form::set_scale(const WorldScale& s) {
  scale_ = s;
  has_scale_ = true;
}

void Continue_Beam_form::Form_Resize() {
  // Skips refitting while minimised or before any span exists.
  if (isMinimized() || model_.Span_N <= 0) return;
  draw_all();
}

// --- Editor host -------------------------------------------------------------------

void Continue_Beam_form::message(const design::Message& m) {
  app_.prompts().message(qs(m.text), m.style, qs(m.title));
}

bool Continue_Beam_form::span_load_list(int span) {
  return Load_form::edit_span_loads(app_, model_, span, this);
}

void Continue_Beam_form::print_dialog_for_window() {
  // Null once the dialogs are unloaded.
  if (!print_owner_) return;
  // The file menu stays disabled while the print owner works and is re-enabled after it returns.
  mnu_file_->menuAction()->setEnabled(false);
  // The corners are ordered and at least 10 apart already.
  print_owner_->window_picked(model_.View_Left, model_.View_Bottom, model_.View_Right, model_.View_Top);
  mnu_file_->menuAction()->setEnabled(true);
}

void Continue_Beam_form::band(const RubberBand& b) {
  // Hidden when not visible or before any scale exists, since the corners cannot be mapped.
  if (!b.visible || !has_scale_) {
    canvas_->set_rubber_band(QRect());
    return;
  }
  const QPointF a = to_pixel(b.left, b.top);
  // The bottom corner is top minus height in world units; toAlignedRect then covers both pixel
  // corners.
  const QPointF c = to_pixel(b.left + b.width, b.top - b.height);
  canvas_->set_rubber_band_dotted(b.dotted);
  canvas_->set_rubber_band(QRectF(a, c).toAlignedRect());
}

void Continue_Beam_form::cursor(EditorCursor c) {
  switch (c) {
    case EditorCursor::Arrow: canvas_->set_pointer(ui::PointerShape::Default); break;
    case EditorCursor::Cross: canvas_->set_pointer(ui::PointerShape::Cross); break;
    case EditorCursor::Pick: {
      // Built once: a white 12-pixel square outline on a transparent 32-pixel image, with the hot
      // spot at its centre.
      static const QCursor pick = [] {
        QPixmap pm(32, 32);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setPen(Qt::white);
        p.drawRect(10, 10, 12, 12);
        return QCursor(pm, 16, 16);
      }();
      // The default pointer is set first, so setCursor then replaces it with the pick square.
      canvas_->set_pointer(ui::PointerShape::Default);
      canvas_->setCursor(pick);
      break;
    }
  }
}

void Continue_Beam_form::disable_result_item() { mnu_save_result_->setEnabled(false); }

// --- Menus -----------------------------------------------------------------------

void Continue_Beam_form::menu_reset() { editor_.disarm(); }

void Continue_Beam_form::zoom_in() {
  if (!has_scale_) return;
  // An empty result leaves the scale and the picture unchanged.
  if (auto s = continuous_beam::zoom_in(scale_, area_width_twips(), area_height_twips())) {
    scale_ = *s;
    Draw_Figle();
  }
}

void Continue_Beam_form::zoom_out(float limit) {
  if (!has_scale_) return;
  if (auto s = continuous_beam::zoom_out(scale_, area_width_twips(), area_height_twips(), limit)) {
    scale_ = *s;
    Draw_Figle();
  }
}

void Continue_Beam_form::text_size_step(bool fit_after) {
  // The text-size dialog is created on first use and reused.
  if (!font_hw_) font_hw_ = std::make_unique<Font_HW>(app_, this);
  const TextSize t = font_hw_->edit();
  model_.Text_Height = t.height;
  model_.Text_Ratio = t.ratio;
  // Graphics steps refit the view; the main-menu step redraws at the current zoom.
  if (fit_after) {
    draw_all();
  } else {
    Draw_Figle();
  }
}

void Continue_Beam_form::stretch_prompt() {
  for (int round = 0; round < kMaxInputRounds; ++round) {
    // The refused answer is asked again; the loop ends on an empty answer, an accepted value or
    // the round cap.
    const QString answer =
        app_.prompts().input(text("stretch.prompt"), qs(kDesignerTitle), text("stretch.default")).trimmed();
    if (answer.isEmpty()) return;
    const std::string t = answer.toStdString();
    const double v = leading_number(t);
    // Values from 0.1 to 10 multiply Fig_Scale. Example: 2 doubles the drawing scale, while 0.05
    // or text that is not a number is refused.
    if (reads_as_number(t) && v >= 0.1 && v <= 10) {
      model_.Fig_Scale = static_cast<float>(static_cast<double>(model_.Fig_Scale) * v);
      draw_all();
      return;
    }
    app_.prompts().message(text("stretch.refusal"), ui::msg::OkOnly, QString::fromUtf8(ui::kProgramTitle));
  }
}

void Continue_Beam_form::support_width_prompt() {
  for (int round = 0; round < kMaxInputRounds; ++round) {
    const QString answer = app_.prompts().input(text("width.prompt"), text("width.title"),
                                                qs(shortest_number_text(model_.Last_Jiont_Width)));
    // This answer is not trimmed, so blanks alone count as an answer and are refused.
    if (answer.isEmpty()) return;
    const std::string t = answer.toStdString();
    const double v = leading_number(t);
    // Accepts widths from 0 to 5000.
    if (!reads_as_number(t) || v < 0 || v > 5000) {
      app_.prompts().message(text("width.refusal"), ui::msg::OkOnly | ui::msg::Critical, qs(kDesignerTitle));
      continue;
    }
    editor_.arm("Change_JW");
    // Widths under 200 are stored as 0 in Edit_Width, while Last_Jiont_Width keeps the typed
    // value. Example: 150 gives Edit_Width 0 and Last_Jiont_Width 150.
    model_.Edit_Width = v < 200 ? 0.0f : static_cast<float>(v);
    model_.Last_Jiont_Width = static_cast<float>(v);
    // A width edit counts as a change and makes the saved results stale.
    mark_edited(model_);
    disable_result_item();
    return;
  }
}

void Continue_Beam_form::calculate() {
  app_.shared().Mouse_Mode.clear();
  // Shows a wait cursor on main-menu item 7 while the calculation runs.
  item(0, 7)->setCursor(Qt::WaitCursor);
  const BeamCalculation outcome = calculate_continuous_beam(model_, *results_);
  item(0, 7)->setCursor(Qt::ArrowCursor);
  // The calculation's messages are shown only after the cursor is restored.
  for (const auto& m : outcome.messages) message(m);
  // Saving results needs a finished calculation with Kcon 0 and Ready_Flag 1; otherwise Ready_Flag
  // is cleared so the results cannot be shown.
  if (outcome.calculated() && outcome.Kcon == 0 && model_.Ready_Flag == 1) {
    mnu_save_result_->setEnabled(true);
  } else {
    model_.Ready_Flag = 0;
    disable_result_item();
  }
}

void Continue_Beam_form::show_results() {
  // Results are shown only after a successful calculation.
  if (model_.Ready_Flag == 0) {
    app_.prompts().message(text("not_calculated"), ui::msg::OkOnly, qs(kDesignerTitle));
    return;
  }
  // Opening data is disabled while results show; graphics item 10 re-enables it.
  mnu_open_shuju_->setEnabled(false);
  model_.Fig_Mode = "All_Figles";
  draw_all();
  show_panel(2);
}

void Continue_Beam_form::Label1_Click(int index) {
  // Any main-menu choice first disarms the editor's current mouse mode.
  menu_reset();
  switch (index) {
    case 0:
      if (!global_form_) global_form_ = std::make_unique<Global_Beam_information_form>(app_, this);
      // The global dialog edits model_.global, then Apply_Global_Data carries it into the model.
      global_form_->show_record(model_.global);
      Apply_Global_Data(model_);
      // The redistribution picture is enabled only when Check1 is set and Jr_Factor differs from 1
      // by more than 0.01.
      Img_TF_->setEnabled(model_.global.Check1 && std::fabs(model_.Jr_Factor - 1.0f) > 0.01f);
      disable_result_item();
      draw_all();
      break;
    case 1: {
      editor_.arm("Change_BH");
      // Mouse_Step is 0 while the dialog is open and 1 afterwards.
      app_.shared().Mouse_Step = 0;
      if (!beam_bh_) beam_bh_ = std::make_unique<Beam_BH>(app_, this);
      const SectionSize s = beam_bh_->edit();
      model_.Edit_Width = s.b;
      model_.Edit_Height = s.h;
      app_.shared().Mouse_Step = 1;
      mark_edited(model_);
      disable_result_item();
      break;
    }
    case 2:
      if (!beam_lxy_) beam_lxy_ = std::make_unique<Beam_Lxy>(app_, this);
      // The geometry is stored before the mode is armed.
      editor_.Edit_Geometry = beam_lxy_->edit();
      editor_.arm("Change_Length");
      mark_edited(model_);
      disable_result_item();
      break;
    case 3: support_width_prompt(); break;
    case 4: {
      show_panel(1);
      const bool ren = model_.global.civil_defence;
      // Load items 2, 8 and 11 follow the civil-defence switch.
      for (int i : {2, 8, 11}) item(1, i)->setEnabled(ren);
      model_.Fig_Mode = "Load";
      mark_edited(model_);
      disable_result_item();
      draw_all();
      break;
    }
    case 5: calculate(); break;
    case 6: show_results(); break;
    case 7: draw_all(); break;
    case 8: editor_.arm("Draw_Windows"); break;
    case 9: text_size_step(false); break;
    case 10: leave(); break;
    case 11: zoom_in(); break;
    case 12: zoom_out(kZoomOutLimit); break;
    default: break;
  }
}

void Continue_Beam_form::open_palette() {
  if (!load_form_) load_form_ = std::make_unique<Load_form>(app_, model_, LoadEditorKind::Palette, this);
  load_form_->open_palette();
}

void Continue_Beam_form::Label2_Click(int index) {
  menu_reset();
  // Indexed by item index; indexes 3 to 5 hold null and are handled by their own cases.
  static const char* kArm[] = {"Load_Dead", "Load_Live", "Load_Ren", nullptr, nullptr, nullptr,
                               "Edit_Load_Dead", "Edit_Load_Live", "Edit_Load_Ren", "Delete_Dead",
                               "Delete_Live", "Delete_Ren"};
  switch (index) {
    case 0:
    case 1:
    case 2:
      // Only the three load-placing items open the palette as well as arming the mode.
      editor_.arm(kArm[index]);
      open_palette();
      break;
    case 6: case 7: case 8: case 9: case 10: case 11: editor_.arm(kArm[index]); break;
    case 3: draw_all(); break;
    case 4: editor_.arm("Draw_Windows"); break;
    case 5:
      show_panel(0);
      model_.Fig_Mode = "structure";
      draw_all();
      break;
    case 12: text_size_step(true); break;
    case 13: zoom_in(); break;
    case 14: zoom_out(kZoomOutLimit); break;
    case 15: stretch_prompt(); break;
    default: break;
  }
}

void Continue_Beam_form::Label4_Click(int index) {
  // Unlike the other panels, this skips menu_reset. It clears the step and window selection, then
  // does nothing more while printing is in progress.
  auto& shared = app_.shared();
  shared.Mouse_Step = 0;
  editor_.Win_Select = 0;
  if (shared.Mouse_Mode == "Print") return;
  shared.Mouse_Mode.clear();
  switch (index) {
    case 0: model_.Fig_Mode = "structure"; draw_all(); break;
    case 1: model_.Fig_Mode = "Load"; draw_all(); break;
    case 2: model_.Fig_Mode = "All_Figles"; draw_all(); break;
    case 3: draw_all(); break;
    case 4: editor_.arm("Draw_Windows"); break;
    case 5: zoom_in(); break;
    // The graphics panel uses its own zoom-out limit.
    case 6: zoom_out(kGraphicsZoomOutLimit); break;
    case 7: stretch_prompt(); break;
    case 8: print_hand_off(); break;
    case 9: text_size_step(true); break;
    case 10:
      model_.Fig_Mode = "structure";
      draw_all();
      show_panel(0);
      // Back on the main menu, opening data is allowed again.
      mnu_open_shuju_->setEnabled(true);
      break;
    default: break;
  }
}

void Continue_Beam_form::print_hand_off() {
  if (!print_owner_) return;
  mnu_file_->menuAction()->setEnabled(false);
  // The print window is taken from the current scale and drawing width; Mouse_Step 1 is left set
  // afterwards.
  print_owner_->open(canvas_print_window(scale_, area_width_twips()));
  app_.shared().Mouse_Step = 1;
  mnu_file_->menuAction()->setEnabled(true);
}

void Continue_Beam_form::Label_MouseMove(int panel, int index) {
  // The item under the mouse turns red and the others blue; a label is repainted only when its
  // colour must change.
  for (QLabel* l : items_[static_cast<std::size_t>(panel)]) {
    if (!l) continue;
    const bool under = array_index(l) == index;
    const QColor want = under ? kHoverRed : kPanelBlue;
    if (l->palette().color(QPalette::Window) != want) {
      paint_label(l, want, l->palette().color(QPalette::Active, QPalette::WindowText));
    }
  }
}

// --- Toolbar -----------------------------------------------------------------------

void Continue_Beam_form::Img_Jiont_Click(int index) {
  for (int k = 1; k <= 5; ++k) {
    QLabel* l = Img_Jiont(k);
    // Only the chosen support picture keeps a plain box frame.
    l->setFrameStyle(k == index ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    l->setLineWidth(1);
  }
  model_.Edit_Support_Type = static_cast<std::int16_t>(index);
  app_.shared().Mouse_Mode = "Change_Jiont";
  app_.shared().Mouse_Step = 1;
  // Choosing a support type sets Cal_State 0, so leaving then asks about unsaved data.
  model_.Cal_State = 0;
}

void Continue_Beam_form::Image1_Click() { editor_.arm("Change_Ind"); }

void Continue_Beam_form::Img_TF_Click() { editor_.arm("Change_TF"); }

// --- Keys ----------------------------------------------------------------------------

void Continue_Beam_form::Form_KeyDown(int key_code, int shift) {
  // editor_key turns the code and modifier bits into an editor action.
  switch (editor_key(key_code, shift)) {
    case EditorKey::Cancel: editor_.cancel(); break;
    case EditorKey::ZoomIn: zoom_in(); break;
    case EditorKey::ZoomOut: zoom_out(kZoomOutLimit); break;
    case EditorKey::Fit: draw_all(); break;
    case EditorKey::WindowZoom: editor_.arm("Draw_Windows"); break;
    case EditorKey::None: break;
  }
}

void Continue_Beam_form::keyPressEvent(QKeyEvent* event) {
  int code = 0;
  const int key = event->key();
  // Codes follow virtual-key numbering: Escape 27, F1 to F12 from 112, and A to Z from 65.
  // Example: F5 gives 116. Other keys give 0 and are ignored.
  if (key == Qt::Key_Escape) {
    code = 27;
  } else if (key >= Qt::Key_F1 && key <= Qt::Key_F12) {
    code = 112 + (key - Qt::Key_F1);
  } else if (key >= Qt::Key_A && key <= Qt::Key_Z) {
    code = 65 + (key - Qt::Key_A);
  }
  const Qt::KeyboardModifiers mods = event->modifiers();
  // Modifier bits: 1 Shift, 2 Ctrl, 4 Alt.
  const int shift = (mods.testFlag(Qt::ShiftModifier) ? 1 : 0) | (mods.testFlag(Qt::ControlModifier) ? 2 : 0) |
                    (mods.testFlag(Qt::AltModifier) ? 4 : 0);
  if (code != 0) Form_KeyDown(code, shift);
  event->accept();  // Enter and Escape never close the window
}

void Continue_Beam_form::reject() {
  // Escape does not leave; the close box comes through closeEvent.
  if (leaving_) QDialog::reject();
}

bool Continue_Beam_form::eventFilter(QObject* watched, QEvent* event) {
  // Pins the bottom item of the main panel (index 10) or load panel (index 5) 360 + 60 twips above
  // the panel's bottom, but never above the panel's top.
  if (event->type() == QEvent::Resize) {
    // 结束 and 返回主菜单 of the main and load menus stand at the bottom.
    for (int k = 0; k < 2; ++k) {
      QWidget* panel = panels_[static_cast<std::size_t>(k)];
      if (watched != panel) continue;
      QLabel* bottom = item(k, k == 0 ? 10 : 5);
      const int h = ui::twips_to_px(kItemHeightTwips);
      bottom->setGeometry(0, std::max(0, panel->height() - h - ui::twips_to_px(60)), panel->width(), h);
    }
  }
  const bool press = event->type() == QEvent::MouseButtonPress;
  // Enter counts as a move so the hover colour updates as soon as the mouse arrives.
  const bool move = event->type() == QEvent::MouseMove || event->type() == QEvent::Enter;
  if (!press && !move) return QDialog::eventFilter(watched, event);
  auto* label = qobject_cast<QLabel*>(watched);
  // Disabled labels fall through to the base filter and do nothing.
  if (label && label->isEnabled()) {
    const QString name = label->objectName();
    // The panel is found from the label array's object name; toolbar pictures give -1.
    const int k = name == QLatin1String("Label1") ? 0 : name == QLatin1String("Label2") ? 1 : name == QLatin1String("Label4") ? 2 : -1;
    if (k >= 0) {
      if (move) Label_MouseMove(k, array_index(label));
      if (press && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const int index = array_index(label);
        if (k == 0) Label1_Click(index);
        if (k == 1) Label2_Click(index);
        if (k == 2) Label4_Click(index);
      }
      // Presses are consumed, while moves still reach the label.
      return press;
    }
    // A left press on a toolbar picture is consumed after dispatch.
    if (press && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      if (label == Image1_) Image1_Click();
      if (label == Img_TF_) Img_TF_Click();
      if (name == QLatin1String("Img_Jiont")) Img_Jiont_Click(array_index(label));
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// --- Leaving ---------------------------------------------------------------------------

bool Continue_Beam_form::may_leave() {
  // Leaves without asking unless Cal_State is 0.
  if (model_.Cal_State != 0) return true;
  const ui::Answer a = app_.prompts().message(text("leave.question"), ui::msg::YesNoCancel, qs(kDesignerTitle));
  if (a == ui::Answer::Yes) return mnu_save_shuju_Click();  // stays when the file was not written
  // No leaves without saving, and Cancel stays.
  return a == ui::Answer::No;
}

void Continue_Beam_form::unload_dialogs() {
  print_owner_.reset();  // the window's size and pick are withdrawn
  global_form_.reset();
  load_form_.reset();
  font_hw_.reset();
  beam_bh_.reset();
  beam_lxy_.reset();
}

bool Continue_Beam_form::leave() {
  if (panels_[0]->isHidden()) return false;  // the load or graphics menu is showing
  if (!may_leave()) return false;
  // leaving_ is set before close() so closeEvent passes straight through instead of asking again.
  model_.Cal_State = 1;
  unload_dialogs();
  leaving_ = true;
  close();
  return true;
}

void Continue_Beam_form::mnu_exit_Click() { leave(); }

void Continue_Beam_form::closeEvent(QCloseEvent* event) {
  if (leaving_) {
    QDialog::closeEvent(event);
    return;
  }
  // The close box keeps the same rules as leave(): it refuses while another panel shows and asks
  // about unsaved data.
  if (panels_[0]->isHidden() || !may_leave()) {
    event->ignore();
    return;
  }
  model_.Cal_State = 1;
  unload_dialogs();
  leaving_ = true;
  QDialog::closeEvent(event);
}

// --- Files -----------------------------------------------------------------------------

bool Continue_Beam_form::mnu_save_shuju_Click() {
  // The shared file dialog is reconfigured on each use, since other handlers change its settings.
  auto& d = app_.CommonDialog1();
  d.Filter = text("data.filter");
  d.DialogTitle = text("data.save_title");
  d.FilterIndex = 3;
  d.FileName = qs(model_.Project_Name);
  d.Flags = 2050;
  const ui::FileDialogResult chosen = d.ShowSave();
  // Returns false on cancel, so may_leave keeps the window open.
  if (chosen.cancelled) return false;
  const DataFileOutcome out = save_data_file(model_, ui::platform_path(chosen.file_name));
  if (out.message) message(*out.message);
  // Returns false when the file was not written; its message, if any, has already been shown.
  if (!out.done) return false;
  update_caption();
  return true;
}

void Continue_Beam_form::mnu_open_shuju_Click() {
  auto& d = app_.CommonDialog1();
  d.Filter = text("data.filter");
  d.DialogTitle = text("data.open_title");
  d.FilterIndex = 3;
  d.FileName = qs(model_.Project_Name);
  d.Flags = 4096;
  const ui::FileDialogResult chosen = d.ShowOpen();
  if (chosen.cancelled) return;
  const DataFileOutcome out = open_data_file(model_, ui::platform_path(chosen.file_name));
  if (out.message) message(*out.message);
  if (!out.done) return;
  // Loaded data has no results and nothing unsaved.
  model_.Ready_Flag = 0;
  model_.Cal_State = 1;
  disable_result_item();
  model_.Fig_Mode = "structure";
  draw_all();
  update_caption();
}

void Continue_Beam_form::mnu_save_result_Click() {
  // Without current results this only disables the item again.
  if (model_.Ready_Flag != 1) {
    disable_result_item();
    return;
  }
  auto& d = app_.CommonDialog1();
  d.Filter = text("data.filter");
  d.DialogTitle = qs(kResultFileDialogTitle);
  d.FilterIndex = kResultFileFilterIndex;
  d.FileName = qs(model_.Project_Name);
  d.Flags = kResultFileDialogFlags;
  const ui::FileDialogResult chosen = d.ShowSave();
  if (chosen.cancelled) return;
  const DataFileOutcome out = save_result_file(model_, *results_, ui::platform_path(chosen.file_name));
  if (out.message) message(*out.message);
}

void Continue_Beam_form::mnu_File_Edit_Click() {
  auto& d = app_.CommonDialog1();
  d.Filter = text("edit.filter");
  d.FilterIndex = 2;
  d.DialogTitle = text("edit.title");
  d.Flags = ui::CommonDialog::PathMustExist;
  const ui::FileDialogResult chosen = d.ShowOpen();
  if (chosen.cancelled) return;
  // Opens the chosen file in the editor program, which runs apart from this window.
  app_.launcher().start_detached(app_.editor_program(), {chosen.file_name});
}

void Continue_Beam_form::mnu_help_Click() {
  // Fixed placement of the help viewer, in twips.
  ui::ViewerPlacement place;
  place.caption = text("help.caption");
  place.left = 0;
  place.top = 1500;
  place.width = 9500;
  place.height = 6300;
  place.text_width = 9400;
  place.text_height = 5500;
  app_.viewer().show(place, qs(editor_help_text()));
}

}  // namespace kov::continuous_beam
