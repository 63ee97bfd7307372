// Batch calculation from a slab data file (format: slab_data_file.h).
//
// The reader takes the blocks one after the other, starting from the
// inputs the window holds, and makes each block's choices as the window
// would (slab_choices.h): choosing a shape resets the shape's own inputs,
// a free edge or a crack-only check forces the elastic method.  It differs
// from the writer as follows:
//   - the heading line and the slab-mark line are read whole (an empty mark
//     line gives "Bx"); every other field ends at a comma or a line end,
//     blanks around it ignored, so a record may run over several lines;
//   - S may be 0: the shape held is kept and the block is read like an
//     ellipse block (two spans, no supports line);
//   - values outside what the window accepts are brought into it: grade
//     C15 .. C60, fy 210 .. 1000 N/mm^2, spans and radius 0.5 .. 30 m,
//     angle 0.1 .. 180 degrees, h 80 .. 2000 mm, c 10 .. 70 mm, loads
//     0 .. 1000 kN/m^2, I 1..3, Ren and Dan 0..1, J 0..1; r and wmax go to
//     the list item that covers them;
//   - the plastic ratio is chosen from the spans: n >= 2 "1.0",
//     1.4 <= n < 2 "1.4", n < 1.4 "1.9".
// A file is refused at the first line that does not read: a field that is
// not a number, S outside 0..4, a support code outside 0..2, a block that
// ends before its loads, bytes that are neither UTF-8 nor GBK.  The blocks
// before that line stand.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/message.h"
#include "slab/slab_state.h"

namespace kov::slab {

// One block read in full: the window's inputs after the block.
struct SlabBatchBlock {
  SlabInput input;
  std::int32_t last_line = 0;  // line of the block's loads, counted from 1
};

struct SlabBatchRead {
  std::vector<SlabBatchBlock> blocks;
  std::optional<std::int32_t> bad_line;  // the first line that did not read
};

// Reads a whole data file (its bytes: UTF-8 or GBK, CR LF or LF).
SlabBatchRead read_slab_data_file(std::string_view bytes, const SlabInput& start);

// Whether a file's bytes are a slab data file: empty (as a first save
// leaves it), or one or more blocks that read through to the end.
bool is_slab_data_file(std::string_view bytes);

// "第 <line>行有错，请检查！", titled "板的设计".
design::Message slab_line_message(std::int32_t line);

// The message saved in place of a report for a rectangle whose edge code is
// one of the 28 that are not computed; empty for every other code.
std::optional<std::string> slab_batch_code_message(int code);

// What the batch saves for one block: the report of the calculation, or
// the edge-code message; `saved` false when the engine refused the block
// (the run then ends with the line message).
struct SlabBatchResult {
  bool saved = false;
  bool calculated = false;  // a report (not an edge-code message)
  std::string text;         // CR LF line ends
};
SlabBatchResult calculate_batch_block(const SlabInput& in, SlabState& s);

}  // namespace kov::slab
