// Fuzz target of the slab data-file reader (the batch calculation): any
// bytes give the blocks read before the first line that does not read,
// without a crash, a hang or a sanitizer report.  Every block read holds
// inputs the window accepts, calculates (or is one of the edge combinations
// saved as a message) without "inf" or "nan", and its block as the designer
// writes it reads back to the same inputs.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/number_parse.h"
#include "slab/slab_batch.h"
#include "slab/slab_choices.h"
#include "slab/slab_data_file.h"

namespace {

using kov::slab::SlabInput;

bool within(const std::string& text, double lo, double hi) {
  const double v = kov::leading_number(text);
  return kov::reads_as_number(text) && std::isfinite(v) && lo <= v && v <= hi;
}

bool positions_valid(const SlabInput& in) {
  const auto in_range = [](int p, int n) { return 0 <= p && p < n; };
  return in_range(in.Slab_Shape, 4) && in_range(in.slab_fc, 10) && in_range(in.Qiang_lie, 3) &&
         in_range(in.Ren_Fang, 2) && in_range(in.dan_su, 2) && in_range(in.List_Left, 3) &&
         in_range(in.List_up, 3) && in_range(in.List_Right, 3) && in_range(in.List_Down, 3) &&
         in_range(in.Triangle, 2) && in_range(in.Shan_Bian, 2);
}

// The window's ranges for every value a block may set.
bool accepted_by_the_window(const SlabInput& in) {
  return positions_valid(in) && within(in.slab_fy, 210, 1000) && within(in.slab_length, 0.5, 30) &&
         (in.Slab_Shape == kov::slab::Shape_Sector ? within(in.slab_angle, 0.1, 180)
                                                   : within(in.slab_width, 0.5, 30)) &&
         within(in.slab_h, 80, 2000) && within(in.slab_c, 10, 70) && within(in.slab_qs, 0, 1000) &&
         within(in.slab_qk, 0, 1000) && within(in.slab_r, 1.0, 1.3) && within(in.slab_wmax, 0.1, 0.4) &&
         within(in.slab_beta, 1.0, 2.5);
}

std::string mark(const std::string& code) {
  return code.find_first_not_of(' ') == std::string::npos ? std::string("Bx") : code;
}

bool same_number(const std::string& a, const std::string& b) {
  return kov::leading_number(a) == kov::leading_number(b);
}

bool same_inputs(const SlabInput& a, const SlabInput& b) {
  return mark(a.slab_code) == mark(b.slab_code) && a.Slab_Shape == b.Slab_Shape && a.slab_fc == b.slab_fc &&
         a.Qiang_lie == b.Qiang_lie && a.Ren_Fang == b.Ren_Fang && a.dan_su == b.dan_su &&
         a.List_Left == b.List_Left && a.List_up == b.List_up && a.List_Right == b.List_Right &&
         a.List_Down == b.List_Down && a.Triangle == b.Triangle && a.Shan_Bian == b.Shan_Bian &&
         a.slab_r == b.slab_r && a.slab_wmax == b.slab_wmax && a.slab_beta == b.slab_beta &&
         same_number(a.slab_fy, b.slab_fy) && same_number(a.slab_length, b.slab_length) &&
         same_number(a.slab_width, b.slab_width) && same_number(a.slab_angle, b.slab_angle) &&
         same_number(a.slab_h, b.slab_h) && same_number(a.slab_c, b.slab_c) &&
         same_number(a.slab_qs, b.slab_qs) && same_number(a.slab_qk, b.slab_qk);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kov::slab;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const SlabBatchRead read = read_slab_data_file(bytes, default_slab_input());
  std::int32_t last = 0;
  for (const SlabBatchBlock& block : read.blocks) {
    // Blocks stand in file order, each ending on a later line.
    if (block.last_line <= last) std::abort();
    last = block.last_line;
    if (!accepted_by_the_window(block.input)) std::abort();
    SlabState state;
    const SlabBatchResult result = calculate_batch_block(block.input, state);
    if (!result.saved || result.text.empty()) std::abort();
    // The report echoes the mark as it stands; every other text is the
    // program's own.
    std::string text = result.text;
    if (!block.input.slab_code.empty()) {
      for (std::size_t at = text.find(block.input.slab_code); at != std::string::npos;
           at = text.find(block.input.slab_code, at)) {
        text.erase(at, block.input.slab_code.size());
      }
    }
    if (text.find("nan") != std::string::npos || text.find("inf") != std::string::npos) std::abort();
    // The designer's block of these inputs reads back to them.
    const SlabBatchRead again = read_slab_data_file(slab_data_block(block.input, 1), block.input);
    if (again.bad_line || again.blocks.size() != 1 || !same_inputs(again.blocks[0].input, block.input)) {
      std::abort();
    }
  }
  if (read.bad_line && *read.bad_line < 1) std::abort();
  return 0;
}
