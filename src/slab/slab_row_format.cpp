#include "slab/slab_row_format.h"

#include "platform/tab_line.h"

namespace kov::slab {
namespace {

constexpr int kColumnWidth = 12;
constexpr int kLeadIn = 3;
constexpr int kFillerPad = 4;
constexpr std::string_view kStars8 = "********";
constexpr std::string_view kStars7 = "*******";

int length_of(std::string_view field) {
  return static_cast<int>(character_count(field));
}

// One padded column: the field and blanks up to the column width, or the
// filler and 4 blanks when the field has the column width or more.
std::string column(std::string_view field, std::string_view filler) {
  int pad = kColumnWidth - length_of(field);
  if (pad < 1) {
    field = filler;
    pad = kFillerPad;
  }
  std::string out(field);
  out += Blank_Text(pad);
  return out;
}

}  // namespace

std::string Blank_Text(int n) {
  return n > 0 ? std::string(static_cast<std::size_t>(n), ' ') : std::string();
}

std::string Format_Row3(std::string_view a, std::string_view b, std::string_view c) {
  std::string row = Blank_Text(kLeadIn);
  row += column(a, kStars8);
  row += column(b, kStars8);
  row += length_of(c) >= kColumnWidth ? kStars8 : c;
  return row;
}

std::string Format_Row5(std::string_view a, std::string_view b, std::string_view c,
                        std::string_view d, std::string_view e) {
  std::string row = Blank_Text(kLeadIn);
  row += column(a, kStars8);
  row += column(b, kStars8);
  row += column(c, kStars8);
  row += column(d, kStars7);
  row += e;
  return row;
}

}  // namespace kov::slab
