// slab_form: the list handlers, the calculation, the batch run and the help
// pages.
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "platform/gbk_text_file.h"
#include "platform/number_parse.h"
#include "slab/slab_batch.h"
#include "slab/slab_calculation.h"
#include "slab/slab_choices.h"
#include "slab/slab_edge_codes.h"
#include "slab/slab_form.h"
#include "slab/slab_outcome.h"
#include "ui/app_context.h"
#include "ui/file_names.h"
#include "ui/prompt_service.h"
#include "ui/suggestion_edit.h"
#include "ui/twips.h"
#include "ui/window_placement.h"

namespace kov::slab {
namespace {

// Converts through UTF-8 both ways, so the Chinese texts survive the trip into SlabInput and back.
std::string text_of(const QLineEdit* box) { return box->text().toStdString(); }
QString qs(const std::string& text) { return QString::fromStdString(text); }

void set_enabled(std::initializer_list<QWidget*> widgets, bool enabled) {
  for (QWidget* w : widgets) w->setEnabled(enabled);
}

// Shown by the data-format help, one string per line; the empty strings give the blank lines.
constexpr const char* kHelpDataLines[] = {
    "",
    "",
    "                            *****数据格式*****",
    "",
    "        本程序可以计算工程中常用的板（矩形、三角性、椭圆形、扇形）的强度、",
    "    配筋设计、以及裂缝验算，并可以进行人防设计、计算，计算方法：根据结构",
    "    力学手册内查各内力系数，计算出各内力（弯矩），然后根据规范算出配筋。",
    "    当采用数据文件交换计算时，须先编辑数据文件，其格式如下： ",
    " ",
    "  第一行为空行或者书写注释 ",
    "  板编号code      code 为任意字符串 ",
    "  S_ind,fc,fy     S_ind 为板类型（整数)， S_ind=1时为矩形板； S_ind=2时为",
    "                  三角形板；S_ind=3时为扇形板；S_ind=4时为椭圆形板。 fc为",
    "                  混凝土强度（整数）, 例如 C20 砼 fc 输入 20 ；fy为钢筋强",
    "                  度(整数）,例如一级钢筋 fy 输入 210",
    "  a,b,h,c         a,b为板的X、Y方向的长度(m)，当S_ind=3时(扇形板)，b 为圆",
    "                  心角(度), h 为板厚(mm)，c 为保护层净厚 (mm) ",
    "  I,Ren,Dan,r     I=1、2、3（I=1为强度计算；I=2为裂缝验算；I=3为强度计算",
    "                  及裂缝验算）。Ren=0、1（Ren=0为非人防设计；Ren=1为人防",
    "                  设计）；Dan=0、1（Dan=0为弹性计算，Dan=1为塑形计算（四",
    "                  边支承板强度计算时可以采用）；r 为跨中弯矩增大系数",
    "  L,R,U,D (J)     L、R、U、D为左、右、上、下支承条件(0 为自由边；1为简支",
    "                  边； 2、固端）；当S_ind=2、3时只填 J （0、1， 0 为三边",
    "                  （扇边）简支；1为三边（扇边）固端）；当S_ind=4时此行不",
    "                  填，直接填写下一行数据",
    "  q (qk,Wmax) (q,qk,Wmax)   q 为强度荷载设计值 （包括自重）， qk 为标准值 ",
    "                            （不包括人防荷载）；Wmax 为裂缝允许宽度（一般",
    "                             取 0.2 mm,特殊要求时取 0.1 mm)。I=1时仅填 q ;",
    "                             I=2时填（qk 、Wmax)；I=3时填（q ,qk ,Wmax )",
    "  空一行(或者注释) ",
    "  下一板数据",
    "",
    "      当采用人机交互计算时自动形成数据文件 ****.tmp ， 可以修改此文件再进",
    "  行数据交换计算。注意：每次运行此程序时 ****.tmp将被覆盖，若需要保存数据",
    "  应copy此文件为您需要的数据文件。其中****为结果文件名",
};

// The help viewers open at the top left, with the text area a little smaller than the window: 9300
// by 5300 inside 9400 by 6000.
ui::ViewerPlacement help_placement(const char* caption) {
  ui::ViewerPlacement p;
  p.caption = QString::fromUtf8(caption);
  p.left = 0;
  p.top = 0;
  p.width = 9400;
  p.height = 6000;
  p.text_width = 9300;
  p.text_height = 5300;
  return p;
}

}  // namespace

// The handler runs through the currentIndexChanged connection made in connect_handlers, not from
// here.
void slab_form::set_list_position(QComboBox* list, int position) { list->setCurrentIndex(position); }

// Dispatches by the list's pointer; the four edge lists share one handler, and any other list runs
// nothing.
void slab_form::run_list_handler(QComboBox* list) {
  if (list == Slab_Shape_) Slab_Shape_Click();
  else if (list == List_Left_ || list == List_up_ || list == List_Right_ || list == List_Down_)
    List_Edge_Click();
  else if (list == dan_su_) dan_su_Click();
  else if (list == Qiang_lie_) Qiang_lie_Click();
  else if (list == Triangle_) Triangle_Click();
  else if (list == Shan_Bian_) Shan_Bian_Click();
}

// A freshly built list already stands at position 0, so setting 0 signals nothing; the handlers
// for Qiang_lie and dan_su are therefore called directly after their positions are set.
void slab_form::Form_Load() {
  app_.shared().Cal_State = 0;
  ui::place_window_frame(*this, QPoint(0, ui::twips_to_px(630)));
  set_list_position(Qiang_lie_, 0);
  Qiang_lie_Click();
  set_list_position(Ren_Fang_, 0);
  set_list_position(dan_su_, 0);
  dan_su_Click();
  // slab_fc position 1 is C20; these lists have no handler, so nothing runs.
  set_list_position(slab_fc_, 1);
  set_list_position(slab_wmax_, 1);
  set_list_position(slab_r_, 0);
  set_list_position(slab_beta_, 5);
  // Signals are blocked while each edge list is refilled and set to 固端, so List_Edge_Click runs
  // once afterwards on all four complete lists instead of against half-filled ones.
  for (QComboBox* edge : {List_Left_, List_Right_, List_up_, List_Down_}) {
    const QSignalBlocker quiet(edge);
    edge->clear();
    edge->addItems({QStringLiteral("自由"), QStringLiteral("简支"), QStringLiteral("固端")});
    edge->setCurrentIndex(2);
  }
  List_Edge_Click();
  {
    // Likewise blocked, so Slab_Shape_Click runs exactly once even when the position is already 0.
    const QSignalBlocker quiet(Slab_Shape_);
    Slab_Shape_->setCurrentIndex(0);
  }
  Slab_Shape_Click();
}

// Lists are read by position, except slab_r, slab_beta and slab_wmax, which are read by their
// shown text; hidden boxes are read too, so width and angle are both present.
SlabInput slab_form::gather_input() const {
  SlabInput in;
  in.slab_code = text_of(slab_code_);
  in.Slab_Shape = Slab_Shape_->currentIndex();
  in.slab_fc = slab_fc_->currentIndex();
  in.slab_fy = text_of(slab_fy_);
  in.slab_length = text_of(slab_length_);
  in.slab_width = text_of(slab_width_);
  in.slab_angle = text_of(slab_angle_);
  in.slab_h = text_of(slab_h_);
  in.slab_c = text_of(slab_c_);
  in.Qiang_lie = Qiang_lie_->currentIndex();
  in.Ren_Fang = Ren_Fang_->currentIndex();
  in.dan_su = dan_su_->currentIndex();
  in.slab_r = slab_r_->currentText().toStdString();
  in.slab_beta = slab_beta_->currentText().toStdString();
  in.List_Left = List_Left_->currentIndex();
  in.List_up = List_up_->currentIndex();
  in.List_Right = List_Right_->currentIndex();
  in.List_Down = List_Down_->currentIndex();
  in.Triangle = Triangle_->currentIndex();
  in.Shan_Bian = Shan_Bian_->currentIndex();
  in.slab_qs = text_of(slab_qs_);
  in.slab_qk = text_of(slab_qk_);
  in.slab_wmax = slab_wmax_->currentText().toStdString();
  return in;
}

void slab_form::show_input(const SlabInput& in) {
  // The shape first: its handler resets the shape's own inputs.
  set_list_position(Slab_Shape_, in.Slab_Shape);
  set_list_position(Qiang_lie_, in.Qiang_lie);
  set_list_position(Ren_Fang_, in.Ren_Fang);
  set_list_position(List_Left_, in.List_Left);
  set_list_position(List_Right_, in.List_Right);
  set_list_position(List_up_, in.List_up);
  set_list_position(List_Down_, in.List_Down);
  set_list_position(Triangle_, in.Triangle);
  set_list_position(Shan_Bian_, in.Shan_Bian);
  // The texts come after the shape and edges, whose handlers reset width, angle and edge
  // positions, so the block's own values win.
  slab_code_->setText(qs(in.slab_code));
  slab_fc_->setCurrentIndex(in.slab_fc);
  slab_fy_->setText(qs(in.slab_fy));
  slab_length_->setText(qs(in.slab_length));
  slab_width_->setText(qs(in.slab_width));
  slab_angle_->setText(qs(in.slab_angle));
  slab_h_->setText(qs(in.slab_h));
  slab_c_->setText(qs(in.slab_c));
  slab_qs_->setText(qs(in.slab_qs));
  slab_qk_->setText(qs(in.slab_qk));
  // On a list that is not editable, setCurrentText selects a matching item and leaves the list
  // unchanged when no item matches.
  slab_r_->setCurrentText(qs(in.slab_r));
  slab_wmax_->setCurrentText(qs(in.slab_wmax));
  // The method is set after spans and edges, since dan_su_Click rechecks it against the gathered
  // input; beta follows it, so the block's beta replaces whatever dan_su_Click put back.
  set_list_position(dan_su_, in.dan_su);
  slab_beta_->setCurrentText(qs(in.slab_beta));
  redraw_sketch();
}

void slab_form::redraw_sketch() { Pic_->show_sketch(gather_input()); }

// Any shape but the rectangle forces the elastic method and hides both extra lists; a rectangle
// re-enables the edges and sets all four to 固端, each change running List_Edge_Click.
void slab_form::Slab_Shape_Click() {
  const int shape = Slab_Shape_->currentIndex();
  if (shape != Shape_Rectangle) {
    set_list_position(dan_su_, 0);
    Triangle_->setVisible(false);
    Shan_Bian_->setVisible(false);
  }
  const bool rect = shape == Shape_Rectangle;
  for (QComboBox* edge : {List_Left_, List_up_, List_Right_, List_Down_}) edge->setEnabled(rect);
  set_enabled({label("Label1"), label("Label2"), label("Label3"), label("Label4")}, rect);
  if (rect) {
    for (QComboBox* edge : {List_Left_, List_up_, List_Right_, List_Down_}) set_list_position(edge, 2);
    Triangle_->setVisible(false);
    Shan_Bian_->setVisible(false);
  }
  // The sector reads R and its angle, the ellipse a and b, the others Lx and Ly.
  label("Label_length")->setText(shape == Shape_Sector ? QStringLiteral("R=")
                                 : shape == Shape_Ellipse ? QStringLiteral("a=")
                                                          : QStringLiteral("Lx="));
  label("Label_width")->setText(shape == Shape_Sector ? QStringLiteral("扇角=")
                                : shape == Shape_Ellipse ? QStringLiteral("b=")
                                                         : QStringLiteral("Ly="));
  slab_width_->setVisible(shape != Shape_Sector);
  slab_angle_->setVisible(shape == Shape_Sector);
  // The sector's angle restarts at 45 and its edge list at 扇边简支; other shapes get a width of 3.0
  // back.
  if (shape == Shape_Sector) {
    slab_angle_->setText(QStringLiteral("45"));
    Shan_Bian_->setVisible(true);
    set_list_position(Shan_Bian_, 0);
  } else {
    slab_width_->setText(QStringLiteral("3.0"));
  }
  if (shape == Shape_Triangle) {
    Triangle_->setVisible(true);
    set_list_position(Triangle_, 0);
  }
  redraw_sketch();
}

// When has_free_edge holds, the elastic method is forced and beta disabled; bound_code_ is
// recomputed on every call, from the edge positions as boundary_code reads them.
void slab_form::List_Edge_Click() {
  SlabInput in = gather_input();
  if (has_free_edge(in)) {
    set_list_position(dan_su_, 0);
    set_enabled({slab_beta_, label("Label_beta")}, false);
  }
  bound_code_ = boundary_code(in);
  redraw_sketch();
}

// choose_method may refuse the asked method; moving dan_su then re-enters this handler, and the
// outer call goes on with the corrected position.
void slab_form::dan_su_Click() {
  SlabInput in = gather_input();
  const int method = choose_method(in, dan_su_->currentIndex());
  if (method != dan_su_->currentIndex()) set_list_position(dan_su_, method);
  const bool plastic = dan_su_->currentIndex() == 1;
  set_enabled({slab_beta_, label("Label_beta")}, plastic);
  // Beta is put back to the text read before any change, so switching to plastic keeps the chosen
  // beta.
  if (plastic) slab_beta_->setCurrentText(qs(in.slab_beta));
}

// Crack check alone disables q, strength alone disables qk and the crack width, and the combined
// check enables all; a crack check also forces the elastic method.
void slab_form::Qiang_lie_Click() {
  const int check = Qiang_lie_->currentIndex();
  set_enabled({slab_qs_, label("Label_qs")}, check != Design_Crack);
  set_enabled({slab_qk_, label("Label_qk"), slab_wmax_, label("Label_wmax")}, check != Design_Strength);
  if (check == Design_Crack) set_list_position(dan_su_, 0);
}

void slab_form::Triangle_Click() { redraw_sketch(); }
void slab_form::Shan_Bian_Click() { redraw_sketch(); }

// A sector is not redrawn here. Beta is rechosen only for the plastic method and only when both
// spans read as positive numbers; the single-precision pick converts each span to float first.
void slab_form::span_accepted(bool double_precision) {
  const int shape = Slab_Shape_->currentIndex();
  if (shape != Shape_Sector) redraw_sketch();
  if (dan_su_->currentIndex() == 1) {
    const double a = leading_number(text_of(slab_length_));
    const double b = leading_number(text_of(slab_width_));
    if (a > 0 && b > 0) {
      const char* beta = double_precision
                             ? preselected_beta(a, b)
                             : preselected_beta_single(static_cast<float>(a), static_cast<float>(b));
      slab_beta_->setCurrentText(QString::fromUtf8(beta));
    }
  }
}

design::Outcome slab_form::calculate() {
  // save_data_ is set even when the calculation is refused, so the next save writes a data block.
  save_data_ = 1;
  const SlabInput before = gather_input();
  // Only rectangles are checked: the edge code is recomputed, and one the engine does not cover is
  // refused before calculate_slab runs.
  if (before.Slab_Shape == Shape_Rectangle) {
    bound_code_ = boundary_code(before);
    if (!is_covered_edge_code(bound_code_)) {
      design::Outcome refused;
      refused.refuse({kSlabNotCoveredMessage, kSlabTitle});
      return refused;
    }
  }
  if (slab_code_->text().trimmed().isEmpty()) slab_code_->setText(QStringLiteral("Bx"));
  // The input is gathered again so that it carries the "Bx" code set just above.
  return calculate_slab(gather_input(), state_);
}

void slab_form::Command1_Click() {
  SharedValues& shared = app_.shared();
  ui::CommonDialog& dialog = app_.CommonDialog1();
  dialog.Filter = QString::fromUtf8(design::kFilterListB);
  dialog.FilterIndex = 1;
  dialog.DialogTitle = QStringLiteral("打开板的数据文件");
  dialog.Flags = 4096;
  const ui::FileDialogResult chosen = dialog.ShowOpen();
  // Nothing changes until the data file is actually open.
  if (chosen.cancelled || !QFileInfo(chosen.file_name).isFile()) return;
  const std::optional<std::string> bytes = read_file_bytes(ui::platform_path(chosen.file_name));
  if (!bytes) return;

  // The interactive result file name is set aside and cleared, along with the result text, before
  // the run.
  const std::string remembered = shared.slab.Result_File;
  shared.slab.Result_File.clear();
  shared.slab.Slab_Result.clear();
  // With save_data_ at 0 the companion data file is inactive, so the batch writes no data block.
  save_data_ = 0;
  const SlabBatchRead read = read_slab_data_file(*bytes, gather_input());
  // Starts as the line where reading stopped, if any; a block that fails later replaces it, so the
  // single message reports the later failure.
  std::optional<std::int32_t> failed_line = read.bad_line;
  // The saves of the run wait for the disk once, after the last block
  // (a failure of that flush is reported by the saver and leaves the last
  // result unsaved).
  shell_->save_batch([&] {
    for (const SlabBatchBlock& block : read.blocks) {
      // Each block is shown in the controls first, which runs the list handlers as a user's
      // choices would.
      show_input(block.input);
      const SlabBatchResult result = calculate_batch_block(block.input, state_);
      if (!result.saved) {
        failed_line = block.last_line;
        break;
      }
      shared.slab.Slab_Result = result.text;
      shared.Cal_State = design::kCalculated;
      // Save_Slab itself: the batch writes no data block and leaves the
      // window's mark as the block gave it.
      const bool appends = !shared.slab.Result_File.empty();
      shell_->save_result();
      if (appends && shared.Cal_State != design::kSaved) {
        // A later save that could not append (the saver has reported it and
        // forgotten the file): the run ends here.
        failed_line = block.last_line;
        break;
      }
    }
  });
  if (failed_line) {
    const design::Message m = slab_line_message(*failed_line);
    app_.prompts().message(qs(m.text), ui::msg::OkOnly, qs(m.title));
  }
  // The batch's file is forgotten: the earlier file comes back, unless the run ended on that same
  // name, which is then cleared. With a.out before and b.out used, a.out returns; with a.out used,
  // the name is emptied.
  shared.slab.Result_File = shared.slab.Result_File == remembered ? std::string() : remembered;
}

void slab_form::mnu_help_data_Click() {
  QString text;
  for (const char* line : kHelpDataLines) text += QString::fromUtf8(line) + QStringLiteral("\r\n");
  app_.viewer().show(help_placement("板计算的数据格式"), text);
}

// One string with CRLF breaks, shown in a viewer placed like the data-format help.
void slab_form::mnu_help_unit_Click() {
  const QString text = QStringLiteral(
      "\r\n  板跨单位为m,板厚及保护层厚度为mm,荷载（包括自重)单位为kN/m^2，\r\n"
      "  圆心角为度。计算结果（弯矩、配筋）为每米范围内的结果。");
  app_.viewer().show(help_placement("板计算单位规定"), text);
}

}  // namespace kov::slab
