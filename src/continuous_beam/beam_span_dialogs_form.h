// The three small dialogs of the continuous-beam editor, each handing a plain
// struct over when it closes:
//   Beam_Lxy ("修改连续梁跨度"): span type, projections Lx and Ly (m) and the
//            arch rise (m) -> SpanGeometry;
//   Beam_BH  ("矩形截面高度、宽度"): section height and width (mm) -> SectionSize;
//   Font_HW  ("选择字体高度、宽度"): text height (mm) and width ratio -> TextSize.
//
// Each box is checked on Enter and on leaving against its range; a refused
// text gives the box's message and its last accepted text comes back.  Enter
// with a valid value also confirms, as "确 定[&R]" does.  The dialogs hide
// when they close and keep their texts for the next showing.  The close box
// of Beam_Lxy does nothing; closing Beam_BH or Font_HW by the close box
// starts them again from their initial texts, which are then handed over.
#pragma once

#include <QDialog>
#include <QString>
#include <vector>

#include "continuous_beam/beam_edits.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kov::ui {
class AppContext;
class RangeCheck;
class SketchBox;
class ValidatedFields;
enum class CheckTrigger;
}  // namespace kov::ui

namespace kov::continuous_beam {

// Section of a span, mm.
struct SectionSize {
  float b = 300.0f;
  float h = 700.0f;
  friend bool operator==(const SectionSize&, const SectionSize&) = default;
};

// Size of the numbers in the drawings: height in mm (drawing units) and the
// width-to-height factor.
struct TextSize {
  float height = 300.0f;
  float ratio = 0.7f;
  friend bool operator==(const TextSize&, const TextSize&) = default;
};

// What the three dialogs have in common: labelled validated boxes, the
// confirm button, hiding on confirm, the initial texts.
class BeamValueDialog : public QDialog {
  Q_OBJECT
 public:
  QLineEdit* box(const char* name) const;
  QLabel* label(const char* name) const;
  QPushButton* Cmd_Return() const { return Cmd_Return_; }
  // The confirm step ("确 定[&R]").
  virtual void Cmd_Return_Click();
  // Whether the last showing ended by the close box.
  bool closed_by_close_box() const { return closed_by_close_box_; }

 protected:
  BeamValueDialog(ui::AppContext& app, const char* name, bool close_box_allowed, QWidget* parent);
  // A labelled box of dialog `dialog` ("Beam_BH"), with its range and message
  // from the dialog texts; placed on row `row` of `grid`.
  QLineEdit* add_box(QGridLayout* grid, int row, const char* box, const char* label_name);
  // Runs after a box's text passed, before Enter confirms.
  virtual void after_box_passed(ui::RangeCheck&, ui::CheckTrigger) {}
  // Back to the initial texts (the dialog loaded afresh).
  virtual void reset();
  void show_modal_once();
  float value_of(const char* box) const;
  QPushButton* make_return_button();
  // The layout of a dialog of two labelled boxes over its centred confirm
  // button (section size, text size).
  void lay_out_two_boxes(const char* first, const char* first_label, const char* second,
                         const char* second_label);

  void closeEvent(QCloseEvent* event) override;
  void reject() override;

  ui::AppContext& app_;
  const char* dialog_;
  ui::ValidatedFields* fields_ = nullptr;
  QPushButton* Cmd_Return_ = nullptr;
  bool restore_before_message_ = false;

 private:
  bool close_box_allowed_;
  bool closed_by_close_box_ = false;
  std::vector<std::pair<QLineEdit*, QString>> initial_;
};

class Beam_Lxy : public BeamValueDialog {
  Q_OBJECT
 public:
  explicit Beam_Lxy(ui::AppContext& app, QWidget* parent = nullptr);
  // Shows the dialog modal; returns the values when it has closed.
  SpanGeometry edit();
  // Span type, Lx, Ly and (for an arch) the rise, read from the boxes.
  SpanGeometry values() const;
  QComboBox* Beam_Code() const { return Beam_Code_; }
  void Beam_Code_Click();
  void Cmd_Return_Click() override;

 protected:
  void after_box_passed(ui::RangeCheck& check, ui::CheckTrigger trigger) override;

 private:
  QComboBox* Beam_Code_ = nullptr;
  ui::SketchBox* Image1_ = nullptr;
};

class Beam_BH : public BeamValueDialog {
  Q_OBJECT
 public:
  explicit Beam_BH(ui::AppContext& app, QWidget* parent = nullptr);
  SectionSize edit();
  SectionSize values() const;
};

class Font_HW : public BeamValueDialog {
  Q_OBJECT
 public:
  explicit Font_HW(ui::AppContext& app, QWidget* parent = nullptr);
  TextSize edit();
  TextSize values() const;
};

}  // namespace kov::continuous_beam
