/*
 * Reads slab data files block by block into window inputs, and runs the calculation of one block.
 * read_slab_data_file turns the bytes into UTF-8 lines with text_lines and wraps them in a
 * FieldReader. It then calls read_block again and again on one SlabInput that carries over, so
 * each block starts from the inputs the previous block left. A field that does not read throws
 * BadLine, which the loop catches to end the run and record the line. calculate_batch_block
 * answers the rectangle edge codes that are not computed with a message, and passes every other
 * block to calculate_slab.
 */
#include "slab/slab_batch.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/gbk_text_file.h"
#include "platform/number_format.h"
#include "platform/number_parse.h"
#include "slab/slab_calculation.h"
#include "slab/slab_choices.h"
#include "slab/slab_outcome.h"

namespace kov::slab {

namespace {

// Thrown by the reader and by read_block with the line (from 1) that did not read; being
// file-local, it is caught only in read_slab_data_file.
struct BadLine {
  std::int32_t line;
};

// The file's lines (UTF-8) and a reading position: whole lines for the
// heading and the mark, comma-ended fields for the rest.
class FieldReader {
 public:
  explicit FieldReader(std::vector<std::string> lines) : lines_(std::move(lines)) {}

  bool at_end() const { return line_ >= lines_.size(); }
  // Line number (from 1) of the last line read from.
  std::int32_t line_number() const { return last_; }

  std::string whole_line() {
    // Past the last line the block still needed one, so the line after the last one read is
    // reported.
    if (at_end()) throw BadLine{last_ + 1};
    // Takes the rest of the line from the current column, so text after a comma that ended the
    // last field counts as this whole line.
    std::string rest = lines_[line_].substr(col_);
    advance_line();
    return rest;
  }

  std::string field() {
    if (at_end()) throw BadLine{last_ + 1};
    const std::string& l = lines_[line_];
    // A field ends at the next comma on the same line or at the line end; a comma-ended field
    // leaves the position on its line just past the comma, where the next field starts.
    const std::size_t comma = l.find(',', col_);
    std::string text;
    if (comma == std::string::npos) {
      text = l.substr(col_);
      advance_line();
    } else {
      text = l.substr(col_, comma - col_);
      // last_ names this line even though the position stays on it, so an error in this field
      // reports its own line.
      last_ = static_cast<std::int32_t>(line_ + 1);
      col_ = comma + 1;
    }
    // Blanks and tabs around the field are dropped, e.g. "  3.5 " gives "3.5"; a field of only
    // blanks gives the empty string.
    const std::size_t a = text.find_first_not_of(" \t");
    const std::size_t b = text.find_last_not_of(" \t");
    return a == std::string::npos ? std::string() : text.substr(a, b - a + 1);
  }

  double number() {
    const std::string text = field();
    const double v = leading_number(text);
    // The whole field must read as a number and be finite; the error names the field's line.
    if (!reads_as_number(text) || !std::isfinite(v)) throw BadLine{last_};
    return v;
  }

  int code() {
    // A code is the number rounded by to_int16_half_even; a number that gives no value throws.
    const auto v = to_int16_half_even(number());
    if (!v) throw BadLine{last_};
    return *v;
  }

 private:
  void advance_line() {
    // last_ records the line just left, counted from 1, before the index moves on.
    last_ = static_cast<std::int32_t>(line_ + 1);
    ++line_;
    col_ = 0;
  }
  std::vector<std::string> lines_;
  std::size_t line_ = 0;
  std::size_t col_ = 0;
  std::int32_t last_ = 0;
};

// The file's text as UTF-8 lines; the line of the first byte sequence that
// is neither UTF-8 nor GBK, when there is one.
std::vector<std::string> text_lines(std::string_view bytes, std::optional<std::int32_t>& bad) {
  std::string text;
  // Valid UTF-8 is kept as it is, apart from a three-byte prefix dropped when the text starts with
  // it; any other bytes are converted from GBK.
  if (is_valid_utf8(bytes)) {
    text.assign(bytes);
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  } else {
    text = gbk_to_utf8(bytes);
    const std::size_t replaced = text.find("\xEF\xBF\xBD");
    if (replaced != std::string::npos)
      bad = static_cast<std::int32_t>(1 + std::count(text.begin(), text.begin() +
                                                     static_cast<std::ptrdiff_t>(replaced), '\n'));
  }
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Splits on LF and drops one CR at each line end; a final LF adds no empty line and empty text
  // gives no lines, so "a\r\nb\n" gives "a" and "b".
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string l = text.substr(start, end - start);
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lines.push_back(std::move(l));
    start = end + 1;
  }
  return lines;
}

double limited(double v, double lo, double hi) { return std::clamp(v, lo, hi); }

// A number put into a box by the batch: its shortest text after one blank.
std::string box_text(double v) { return " " + shortest_number_text(v); }

// The list item that covers v: the first item whose value is not below v,
// the last item above them all.
template <std::size_t N>
const char* covering_item(const std::array<const char*, N>& items, double v) {
  // Items are compared by their leading number in list order, e.g. v 1.15 against the r items
  // gives "1.2", and v 5 falls through to "1.3".
  for (const char* item : items)
    if (v <= leading_number(item)) return item;
  return items.back();
}

// Reads one block into `in`; false when the file ended at its heading
// (a trailing comment or empty line).
bool read_block(FieldReader& r, SlabInput& in) {
  // The heading's text is not used; a file that ends right after a heading ends the blocks without
  // an error.
  r.whole_line();  // heading
  if (r.at_end()) return false;
  std::string mark = r.whole_line();
  in.slab_code = mark.empty() ? std::string("Bx") : mark;

  // S 0 keeps the shape held; 1..4 choose shape S - 1, which resets that shape's own inputs before
  // the block's values are written over them.
  const int S = r.code();
  if (S < 0 || S > 4) throw BadLine{r.line_number()};
  if (S > 0) choose_shape(in, S - 1);
  const double G = r.number();
  // The grade is stored as a list position: (G - 15) / 5, rounded half-even and kept within 0..9,
  // so G 30 gives 3, G 62 gives 9.4 and then 9, and G 10 gives -1 and then 0.
  const double grade_position = round_half_even((G - 15) / 5);
  in.slab_fc = static_cast<int>(limited(grade_position, 0, kSlabGradeCount - 1));
  const double fy = r.number();
  // An fy at or below 210, or above 1000, is replaced by that bound's text.
  in.slab_fy = fy <= 210 ? "210" : fy > 1000 ? "1000" : shortest_number_text(fy);

  const double a = limited(r.number(), 0.5, 30);
  // The second number is the angle for S 3 and the width for every other S, S 0 included; it is
  // limited only after that choice.
  const double second = r.number();
  const double h = limited(r.number(), 80, 2000);
  const double c = limited(r.number(), 10, 70);
  in.slab_length = box_text(a);
  double b = 0;
  if (S == 3) {
    in.slab_angle = box_text(limited(second, 0.1, 180));
  } else {
    b = limited(second, 0.5, 30);
    in.slab_width = box_text(b);
  }
  in.slab_h = box_text(h);
  in.slab_c = box_text(c);

  // I, Ren and D are clamped, not refused, so a 7 becomes 3. The check is chosen before the method
  // so that choose_method sees the calculation type.
  const int I = std::clamp(r.code(), 1, 3);
  choose_check(in, I - 1);
  in.Ren_Fang = std::clamp(r.code(), 0, 1);
  int D = std::clamp(r.code(), 0, 1);
  in.slab_r = covering_item(kSlabRItems, r.number());

  if (S == 1) {
    std::array<int, 4> edges{};  // left, right, upper, lower
    for (int& e : edges) {
      e = r.code();
      // Support codes outside 0..2 refuse the block instead of being clamped.
      if (e < 0 || e > 2) throw BadLine{r.line_number()};
    }
    in.List_Left = edges[0];
    in.List_Right = edges[1];
    in.List_up = edges[2];
    in.List_Down = edges[3];
    // Edges are applied before the method: a free edge has already forced the elastic method, and
    // D drops to 0 with it.
    after_edge_choice(in);
    if (has_free_edge(in)) D = 0;
    // The spans were written to the boxes above because choose_method reads them to preselect beta
    // when the plastic method stands.
    choose_method(in, D);
    // While D is 1, beta is replaced by the batch rule from the limited spans, e.g. 4.2 by 3.0
    // gives n 1.4 and "1.4".
    if (D == 1) in.slab_beta = preselected_beta(a, b, /*window_rule=*/false);
  } else {
    // Every block without edges runs elastic; only S 2 and S 3 read one more support code.
    choose_method(in, 0);
    if (S == 2) in.Triangle = std::clamp(r.code(), 0, 1);
    if (S == 3) in.Shan_Bian = std::clamp(r.code(), 0, 1);
  }

  // I 1 reads only qs, I 2 only qk and wmax, and I 3 all three, in that order.
  if (I != 2) in.slab_qs = box_text(limited(r.number(), 0, 1000));
  if (I != 1) {
    in.slab_qk = box_text(limited(r.number(), 0, 1000));
    in.slab_wmax = covering_item(kSlabWmaxItems, r.number());
  }
  return true;
}

}  // namespace

SlabBatchRead read_slab_data_file(std::string_view bytes, const SlabInput& start) {
  SlabBatchRead out;
  std::optional<std::int32_t> bad_bytes;
  // bad_bytes is filled by text_lines while the lines are made, before any block is read.
  FieldReader r(text_lines(bytes, bad_bytes));
  // One SlabInput carries through the run, so each block starts from the inputs the previous block
  // left.
  SlabInput in = start;
  // Every block takes at least one line, so the loop ends with the file.
  while (!r.at_end()) {
    try {
      if (!read_block(r, in)) break;
    } catch (const BadLine& bad) {
      // When both a read error and a bad byte line exist, the earlier line is reported.
      out.bad_line = bad_bytes ? std::min(*bad_bytes, bad.line) : bad.line;
      break;
    }
    // A block whose last line reaches the bad byte line is not kept, even though it read.
    if (bad_bytes && r.line_number() >= *bad_bytes) {
      out.bad_line = bad_bytes;
      break;
    }
    // The block stores a copy of the inputs as they stand after it, with the line of its last
    // field.
    out.blocks.push_back({in, r.line_number()});
  }
  // When the loop ended at the file's end or at a trailing heading, bad bytes still refuse the
  // file at their line.
  if (bad_bytes && !out.bad_line) out.bad_line = bad_bytes;
  return out;
}

bool is_slab_data_file(std::string_view bytes) {
  if (bytes.empty()) return true;
  // Read from default-constructed inputs, so the check does not depend on any window's values.
  const SlabBatchRead read = read_slab_data_file(bytes, SlabInput{});
  return !read.bad_line && !read.blocks.empty();
}

design::Message slab_line_message(std::int32_t line) {
  return design::Message{"第 " + std::to_string(line) + "行有错，请检查！", kSlabTitle};
}

std::optional<std::string> slab_batch_code_message(int code) {
  static constexpr std::array<int, 8> kGroup1 = {38, 42, 66, 14, 58, 22, 46, 34};
  static constexpr std::array<int, 8> kGroup2 = {73, 75, 51, 25, 35, 17, 65, 59};
  static constexpr std::array<int, 8> kGroup3 = {45, 63, 15, 21, 7, 5, 55, 29};
  static constexpr std::array<int, 4> kGroup4 = {72, 24, 8, 56};
  // The groups are tested in order and the first one holding the code gives its message; a code in
  // no group gives none.
  auto in = [code](const auto& group) {
    return std::find(group.begin(), group.end(), code) != group.end();
  };
  if (in(kGroup1)) return "对不起，此程序无法计算两邻边简支、一边固定、一边自由板！";
  if (in(kGroup2)) return "对不起，此程序无法计算两邻边固定、一边简支、一边自由板！";
  if (in(kGroup3)) return "对不起，此程序无法计算两邻边自由、一边固定、一边简支板！";
  if (in(kGroup4)) return "对不起，此程序无法计算两邻边自由、两邻边固定板！";
  return std::nullopt;
}

SlabBatchResult calculate_batch_block(const SlabInput& in, SlabState& s) {
  SlabBatchResult out;
  // Only rectangles are tested against the edge codes; such a block is saved with the message and
  // calculated stays false.
  if (in.Slab_Shape == Shape_Rectangle) {
    if (auto message = slab_batch_code_message(boundary_code(in))) {
      out.saved = true;
      out.text = *message;
      return out;
    }
  }
  SlabOutcome outcome = calculate_slab(in, s);
  // An outcome that was not calculated returns the default result: nothing saved and no text.
  if (!outcome.calculated()) return out;
  out.saved = out.calculated = true;
  out.text = std::move(outcome.report);
  return out;
}

}  // namespace kov::slab
