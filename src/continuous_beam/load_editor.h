// The load editor behind the load palette ("选择荷载") and the span load list
// ("查询第 i 梁恒载" ...): the boxes of the chosen load code, the choice of a
// code, the validators of the four boxes, the list of loads with its lines,
// Add, Change and Delete with their selection rules, and the ways out of
// each dialog.  Plain values only; the dialog window shows this state and
// passes the user's actions in.
//
// Loads (`Beam_Load`): code 1..7; a and b as fractions of the span measured
// from its left joint; P1 and P2 in kN, kN*m or kN/m by code; XY 0 global,
// 1 local coordinates.  The palette holds up to 200 loads, a span's list up
// to 20 (the model's limit per span and family).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "continuous_beam/continuous_beam_model.h"
#include "design/message.h"
#include "design/shared_values.h"

namespace kov::continuous_beam {

enum class LoadBox { a = 0, b = 1, P1 = 2, P2 = 3 };
inline constexpr std::array<LoadBox, 4> kLoadBoxes = {LoadBox::a, LoadBox::b, LoadBox::P1, LoadBox::P2};

enum class BoxTrigger { Enter, Leave };

enum class LoadEditorKind {
  Palette,  // Load_form: up to 200 loads; OK, double-click and give-up
  SpanList, // Edit_Load_form: the loads of one span and family, up to 20
};

inline constexpr int kPaletteCapacity = 200;

// One line of the list: number "000", code, a and b "##0.00", P1 and P2
// "##0.0" right-aligned in 8 characters (wider texts as they are) and the
// coordinate flag, two blanks between fields.
std::string load_list_line(int number, const Beam_Load& load);

// The load family that an editor mode names ("Edit_Load_Dead" dead,
// "Edit_Load_Live" live, "Edit_Load_Ren" civil defence); empty for any other.
std::optional<LoadFamily> family_of_edit_mode(std::string_view mouse_mode);

// Caption of the span load list for span `span`: "查询第 3 梁活载"; the design
// caption "荷载查询" for a mode that names no family.
std::string span_list_caption(std::string_view mouse_mode, int span);

// A message of the load dialogs: OK only, no icon, title "连续梁设计".
design::Message load_dialog_message(std::string_view text);

class LoadEditor {
 public:
  struct Refusal {
    LoadBox box;
    std::string message;
  };

  // The design state: code 1, local coordinates, empty list, Add enabled,
  // Change and Delete disabled.  `cur_load` is the model's current load,
  // which the validators, the code choice and OK write.
  LoadEditor(LoadEditorKind kind, Beam_Load& cur_load);

  LoadEditorKind kind() const { return kind_; }
  int capacity() const;

  // ---- what the window shows ----
  int code() const { return code_; }
  std::string code_label() const;  // "荷载代码：3"
  const std::string& text(LoadBox box) const { return box_(box).text; }
  bool enabled(LoadBox box) const { return box_(box).enabled; }
  std::string_view label(LoadBox box) const;
  bool label_enabled(LoadBox box) const;  // the P1 label is always enabled
  bool global_enabled() const { return global_enabled_; }
  bool local() const { return local_; }
  bool add_enabled() const { return add_enabled_; }
  bool change_enabled() const { return change_enabled_; }
  bool delete_enabled() const { return delete_enabled_; }
  const std::vector<Beam_Load>& loads() const { return loads_; }
  std::vector<std::string> lines() const;
  int selected() const { return selected_; }  // 1-based; 0 none

  // ---- what the user does ----
  // Typing in a box.
  void set_text(LoadBox box, std::string text);
  // The coordinate options; the global one is refused while code 7 is chosen.
  void set_local(bool local);
  // The code scroll bar moved to `code` (1..7), by the user or by selecting a
  // line: the labels, boxes, default texts and options of the code; the
  // current load takes the code at once.  Nothing happens when the code does
  // not change.
  void choose_code(int code);
  // A click on line k (1..n): Change and Delete enabled, the line's code
  // chosen, its four values put into the boxes in the short general form,
  // its coordinate flag into the options (codes 1 to 6).
  void select_line(int k);

  // The validators.  refusal(): the message of a refused text (the text is
  // then kept as typed); a disabled box is not checked on leaving.
  // accept(): stores an accepted value in the current load and returns the
  // sum warning of codes 6 and 7 when a + b > 1.
  std::optional<std::string> refusal(LoadBox box, BoxTrigger trigger) const;
  std::optional<std::string> accept(LoadBox box, BoxTrigger trigger);
  // The first enabled box, in the order a, b, P1, P2, whose text the Enter
  // check refuses.
  std::optional<Refusal> first_refused_box() const;

  // The load the boxes hold: code, the enabled boxes' values read as their
  // leading numbers (0 for disabled boxes), flag 1 for local coordinates.
  Beam_Load boxes_load() const;

  // Add, Change and Delete.  Add and Change first check every enabled box as
  // on Enter and return the first refusal without changing anything.  Add
  // ends silently at a near-duplicate (same code and flag, |da| + |db| <
  // 0.01 and |dP1| + |dP2| < 0.5 in single precision) or a full list; the
  // addition that fills the list disables Add for good.
  std::optional<Refusal> add();
  std::optional<Refusal> change();
  void remove();

  // ---- the palette's ways out ----
  // OK: checks the boxes (a refusal keeps the dialog open), then Add, then
  // hands the boxes' load over in the current load.  With a full palette the
  // load is handed over without a new line.
  std::optional<Refusal> ok();
  // Double-click on line k: the current load becomes the line's record.
  void take_line(int k);
  // Give up: the mouse mode is disarmed; the current load stays.
  static void give_up(SharedValues& shared);

  // ---- the span list ----
  // Fills the list from span `span`'s loads of the family `mouse_mode` names
  // (none for another mode) and selects line 1.  Add stays enabled only
  // while the span has room.
  void open_span(const ContinuousBeamModel& m, std::string_view mouse_mode, int span);
  // Return: the span's loads of that family become the list.
  void write_back(ContinuousBeamModel& m, std::string_view mouse_mode, int span) const;

 private:
  struct Box {
    std::string text;
    bool enabled = true;
  };
  Box& box_(LoadBox b) { return boxes_[static_cast<std::size_t>(b)]; }
  const Box& box_(LoadBox b) const { return boxes_[static_cast<std::size_t>(b)]; }
  void apply_code_defaults();
  void rebuild();
  std::optional<std::string> sum_warning(BoxTrigger trigger) const;

  LoadEditorKind kind_;
  Beam_Load& cur_load_;
  int code_ = 1;
  std::array<Box, 4> boxes_{};
  bool global_enabled_ = true;
  bool local_ = true;
  bool add_enabled_ = true;
  bool change_enabled_ = false;
  bool delete_enabled_ = false;
  std::vector<Beam_Load> loads_;
  int selected_ = 0;
  int load_i_ = 1;  // the line the next rebuild selects
};

}  // namespace kov::continuous_beam
