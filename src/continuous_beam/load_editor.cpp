/*
 * Keeps an editable list of span loads together with four input boxes (a, b, P1, P2), a load code
 * and a local or global choice. open_span copies one family's loads of a span out of the model,
 * add, change and remove edit that copy, and write_back copies it into the model again;
 * select_line and rebuild keep the boxes showing the selected line. Box edits and OK also write
 * into cur_load_, the current load held by reference. Box checks (refusal, first_refused_box) gate
 * Add, Change and OK.
 */
#include "continuous_beam/load_editor.h"

#include <algorithm>
#include <cmath>

#include "continuous_beam/beam_dialog_texts.h"
#include "platform/number_format.h"
#include "platform/number_parse.h"

namespace kov::continuous_beam {
namespace {

std::string right_aligned(std::string text, std::size_t width) {
  // Pads on the left only; a text that is already width long or longer comes back unchanged, so
  // "12.5" at width 8 gets four spaces.
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

float box_value(const std::string& text) { return static_cast<float>(leading_number(text)); }

bool number_within(const std::string& text, double lo, double hi) {
  if (!reads_as_number(text)) return false;
  const double v = leading_number(text);
  return lo <= v && v <= hi;
}

// Near-duplicate test of Add: the sums are formed and compared in single
// precision, as the stored loads are singles.
bool near_duplicate(const Beam_Load& x, const Beam_Load& y) {
  if (x.Code != y.Code || x.XY != y.XY) return false;
  const float positions = std::fabs(x.a - y.a) + std::fabs(x.b - y.b);
  const float values = std::fabs(x.P1 - y.P1) + std::fabs(x.P2 - y.P2);
  // Example: a differs by 0.004 and P1 by 0.3, all else equal; 0.004 < 0.01 and 0.3 < 0.5, so the
  // two count as the same load.
  return positions < 0.01f && values < 0.5f;
}

}  // namespace

std::string load_list_line(int number, const Beam_Load& load) {
  // A three-digit line number, then code, a, b, P1, P2 and XY separated by two spaces; P1 and P2
  // are padded to 8 characters so their columns line up.
  std::string line = Format(number, "000");
  line += "  " + std::to_string(load.Code);
  line += "  " + Format(load.a, "##0.00");
  line += "  " + Format(load.b, "##0.00");
  line += "  " + right_aligned(Format(load.P1, "##0.0"), 8);
  line += "  " + right_aligned(Format(load.P2, "##0.0"), 8);
  line += "  " + std::to_string(load.XY);
  return line;
}

// Any other mouse mode has no load family; callers then show the design caption or leave the model
// alone.
std::optional<LoadFamily> family_of_edit_mode(std::string_view mouse_mode) {
  if (mouse_mode == "Edit_Load_Dead") return LoadFamily::Dead;
  if (mouse_mode == "Edit_Load_Live") return LoadFamily::Live;
  if (mouse_mode == "Edit_Load_Ren") return LoadFamily::Ren;
  return std::nullopt;
}

std::string span_list_caption(std::string_view mouse_mode, int span) {
  const auto family = family_of_edit_mode(mouse_mode);
  if (!family) return std::string(dialog_text("Edit_Load_form.design_caption"));
  const char* suffix = *family == LoadFamily::Dead   ? "Edit_Load_form.caption_dead"
                       : *family == LoadFamily::Live ? "Edit_Load_form.caption_live"
                                                     : "Edit_Load_form.caption_ren";
  return std::string(dialog_text("Edit_Load_form.caption_prefix")) + std::to_string(span) +
         std::string(dialog_text(suffix));
}

design::Message load_dialog_message(std::string_view text) {
  return {std::string(text), std::string(dialog_text("msg.title")), design::kPlainMessage};
}

LoadEditor::LoadEditor(LoadEditorKind kind, Beam_Load& cur_load) : kind_(kind), cur_load_(cur_load) {
  // Box b starts disabled; apply_code_defaults sets each box's state once a code is chosen.
  box_(LoadBox::a) = {std::string(dialog_text("Load_form.a")), true};
  box_(LoadBox::b) = {std::string(dialog_text("Load_form.b")), false};
  box_(LoadBox::P1) = {std::string(dialog_text("Load_form.P1")), true};
  box_(LoadBox::P2) = {std::string(dialog_text("Load_form.P2")), true};
}

int LoadEditor::capacity() const {
  return kind_ == LoadEditorKind::Palette ? kPaletteCapacity : kMaxLoadsPerSpan;
}

std::string LoadEditor::code_label() const {
  return std::string(dialog_text("Load_form.Lab_Ind.prefix")) + std::to_string(code_);
}

std::string_view LoadEditor::label(LoadBox box) const {
  const LoadCodeRow& row = load_code_row(code_);
  switch (box) {
    case LoadBox::a: return dialog_text("Load_form.L_a");
    case LoadBox::b: return dialog_text("Load_form.L_b");
    case LoadBox::P1: return row.p1_label;
    case LoadBox::P2: return row.p2_label;
  }
  return {};
}

// The P1 caption stays enabled because apply_code_defaults enables P1 for every code.
bool LoadEditor::label_enabled(LoadBox box) const { return box == LoadBox::P1 || enabled(box); }

std::vector<std::string> LoadEditor::lines() const {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < loads_.size(); ++i) out.push_back(load_list_line(static_cast<int>(i + 1), loads_[i]));
  return out;
}

void LoadEditor::set_text(LoadBox box, std::string text) { box_(box).text = std::move(text); }

void LoadEditor::set_local(bool local) {
  // Global coordinates cannot be chosen while the current code's row is local-only.
  if (!local && !global_enabled_) return;
  local_ = local;
}

void LoadEditor::apply_code_defaults() {
  const LoadCodeRow& row = load_code_row(code_);
  auto set = [](Box& box, BoxDefault state, std::string_view text) {
    // Kept leaves the text but still disables the box; the other states overwrite the text with
    // the row's default.
    box.enabled = state == BoxDefault::Enabled;
    if (state != BoxDefault::Kept) box.text = std::string(text);
  };
  set(box_(LoadBox::a), row.a_state, row.a_text);
  set(box_(LoadBox::b), row.b_state, row.b_text);
  set(box_(LoadBox::P1), BoxDefault::Enabled, row.p1_text);
  set(box_(LoadBox::P2), row.p2_state, row.p2_text);
  // A local-only code forces local coordinates; other codes allow global again but keep the
  // current choice.
  if (row.local_only) {
    global_enabled_ = false;
    local_ = true;
  } else {
    global_enabled_ = true;
  }
}

void LoadEditor::choose_code(int code) {
  code = std::clamp(code, 1, kLoadCodes);
  // Choosing the code already shown changes nothing, so the boxes keep their texts and states.
  if (code == code_) return;
  code_ = code;
  cur_load_.Code = static_cast<std::int16_t>(code);
  apply_code_defaults();
}

void LoadEditor::select_line(int k) {
  if (k < 1 || k > static_cast<int>(loads_.size())) return;
  selected_ = k;
  change_enabled_ = true;
  delete_enabled_ = true;
  // When the code differs, choose_code first resets the boxes to that code's defaults; the line's
  // values then overwrite all four texts.
  const Beam_Load& load = loads_[static_cast<std::size_t>(k - 1)];
  choose_code(load.Code);
  box_(LoadBox::a).text = general_single_text(load.a);
  box_(LoadBox::b).text = general_single_text(load.b);
  box_(LoadBox::P1).text = general_single_text(load.P1);
  box_(LoadBox::P2).text = general_single_text(load.P2);
  // For code 7 the coordinate choice stays as the code set it.
  if (code_ != 7) local_ = load.XY == 1;
}

std::optional<std::string> LoadEditor::refusal(LoadBox box, BoxTrigger trigger) const {
  // Leaving a disabled box is never refused; Enter checks the box whatever its state.
  if (trigger == BoxTrigger::Leave && !enabled(box)) return std::nullopt;
  const std::string& t = text(box);
  switch (box) {
    case LoadBox::a:
      // Codes 3 and 5 load both ends over the length a, so a is at most half the span.
      if ((code_ == 3 || code_ == 5) && !number_within(t, 0, 0.5)) return std::string(dialog_text("msg.a_half"));
      if (!number_within(t, 0, 1.0)) return std::string(dialog_text("msg.a"));
      return std::nullopt;
    case LoadBox::b:
      if (!number_within(t, 0, 1)) {
        return std::string(dialog_text(trigger == BoxTrigger::Enter ? "msg.b_enter" : "msg.b_leave"));
      }
      return std::nullopt;
    case LoadBox::P1:
    case LoadBox::P2:
      if (!number_within(t, -99999, 99999)) return std::string(dialog_text("msg.P"));
      return std::nullopt;
  }
  return std::nullopt;
}

std::optional<std::string> LoadEditor::sum_warning(BoxTrigger trigger) const {
  if (code_ != 6 && code_ != 7) return std::nullopt;
  // Codes 6 and 7 run from a to a + b, so a = 0.6 with b = 0.5 sums to 1.1 and warns, while a sum
  // of exactly 1.0 passes.
  if (leading_number(text(LoadBox::a)) + leading_number(text(LoadBox::b)) <= 1.0) return std::nullopt;
  const char* key = kind_ == LoadEditorKind::SpanList ? "msg.sum_span_list"
                    : trigger == BoxTrigger::Enter    ? "msg.sum_enter"
                                                      : "msg.sum_leave";
  return std::string(dialog_text(key));
}

std::optional<std::string> LoadEditor::accept(LoadBox box, BoxTrigger trigger) {
  // A disabled box is never checked, so it never stores a value either.
  if (!enabled(box)) return std::nullopt;
  // The value goes into the current load at once; the sum warning is returned only after it has
  // been stored.
  const float v = box_value(text(box));
  switch (box) {
    case LoadBox::a: cur_load_.a = v; break;
    case LoadBox::b: cur_load_.b = v; break;
    case LoadBox::P1: cur_load_.P1 = v; break;
    case LoadBox::P2: cur_load_.P2 = v; break;
  }
  if (box == LoadBox::a || box == LoadBox::b) return sum_warning(trigger);
  return std::nullopt;
}

std::optional<LoadEditor::Refusal> LoadEditor::first_refused_box() const {
  for (LoadBox box : kLoadBoxes) {
    if (!enabled(box)) continue;
    // Boxes are tested in kLoadBoxes order, and the first refusal is reported together with its
    // box.
    if (auto message = refusal(box, BoxTrigger::Enter)) return Refusal{box, *message};
  }
  return std::nullopt;
}

Beam_Load LoadEditor::boxes_load() const {
  Beam_Load load;
  load.Code = static_cast<std::int16_t>(code_);
  // Disabled boxes contribute 0 whatever text they show.
  auto value = [this](LoadBox box) { return enabled(box) ? box_value(text(box)) : 0.0f; };
  load.a = value(LoadBox::a);
  load.b = value(LoadBox::b);
  load.P1 = value(LoadBox::P1);
  load.P2 = value(LoadBox::P2);
  load.XY = local_ ? 1 : 0;
  return load;
}

void LoadEditor::rebuild() {
  const int n = static_cast<int>(loads_.size());
  selected_ = 0;
  // Reselecting load_i_, clamped into 1..n, reloads the boxes from that line and enables Change
  // and Delete; an empty list leaves nothing selected.
  if (n > 0) select_line(std::clamp(load_i_, 1, n));
  change_enabled_ = n > 0;
  delete_enabled_ = n > 0;
}

std::optional<LoadEditor::Refusal> LoadEditor::add() {
  if (auto refused = first_refused_box()) return refused;
  const Beam_Load load = boxes_load();
  for (const Beam_Load& line : loads_) {
    // A near-duplicate is dropped without a message, and the list and the boxes stay as they were.
    if (near_duplicate(load, line)) return std::nullopt;
  }
  // The list never takes more than its capacity, whatever calls Add.
  if (static_cast<int>(loads_.size()) >= capacity()) return std::nullopt;
  loads_.push_back(load);
  // Reaching capacity disables Add, as with the 20th load of a span list.
  if (static_cast<int>(loads_.size()) == capacity()) add_enabled_ = false;
  // The new line becomes the selection, so rebuild shows its values in the boxes.
  load_i_ = static_cast<int>(loads_.size());
  rebuild();
  return std::nullopt;
}

std::optional<LoadEditor::Refusal> LoadEditor::change() {
  if (selected_ < 1) return std::nullopt;
  if (auto refused = first_refused_box()) return refused;
  loads_[static_cast<std::size_t>(selected_ - 1)] = boxes_load();
  load_i_ = selected_;
  rebuild();
  return std::nullopt;
}

void LoadEditor::remove() {
  if (selected_ < 1) return;
  const int k = selected_;
  loads_.erase(loads_.begin() + (k - 1));
  const int n = static_cast<int>(loads_.size());
  load_i_ = k > n ? n : k;
  rebuild();
}

std::optional<LoadEditor::Refusal> LoadEditor::ok() {
  if (auto refused = first_refused_box()) return refused;
  cur_load_.Code = static_cast<std::int16_t>(code_);
  // Add's result is not used, so a duplicate or a full list still lets OK finish.
  add();
  // The boxes as they stand after Add (which may have put the new line's
  // values back into them in their short form).
  const Beam_Load load = boxes_load();
  cur_load_.a = load.a;
  cur_load_.b = load.b;
  cur_load_.P1 = load.P1;
  cur_load_.P2 = load.P2;
  cur_load_.XY = load.XY;
  return std::nullopt;
}

void LoadEditor::take_line(int k) {
  if (k < 1 || k > static_cast<int>(loads_.size())) return;
  // The whole record, code and coordinate flag included, becomes the current load; a number
  // outside 1..n is ignored.
  cur_load_ = loads_[static_cast<std::size_t>(k - 1)];
}

void LoadEditor::give_up(SharedValues& shared) {
  shared.Mouse_Mode.clear();
  shared.Mouse_Step = 0;
}

void LoadEditor::open_span(const ContinuousBeamModel& m, std::string_view mouse_mode, int span) {
  loads_.clear();
  if (const auto family = family_of_edit_mode(mouse_mode)) {
    const SpanLoads& s = m.loads(*family, span);
    // The stored count is clamped to 0..20 before copying, so only counted records enter the list.
    const int n = std::clamp<int>(s.n, 0, kMaxLoadsPerSpan);
    loads_.assign(s.load.begin(), s.load.begin() + n);
  }
  // A span that is already full has no room for Add.
  add_enabled_ = static_cast<int>(loads_.size()) < capacity();
  // The first line is selected whenever the list is not empty.
  load_i_ = 1;
  rebuild();
}

void LoadEditor::write_back(ContinuousBeamModel& m, std::string_view mouse_mode, int span) const {
  const auto family = family_of_edit_mode(mouse_mode);
  if (!family) return;
  SpanLoads& s = m.loads(*family, span);
  // At most 20 lines are written; records beyond the new n stay in the array but no longer count.
  const int n = std::min<int>(static_cast<int>(loads_.size()), kMaxLoadsPerSpan);
  std::copy(loads_.begin(), loads_.begin() + n, s.load.begin());
  s.n = static_cast<std::int16_t>(n);
}

}  // namespace kov::continuous_beam
