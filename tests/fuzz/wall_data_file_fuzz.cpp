// Fuzz target of the basement-wall data-file reader: any bytes either read
// into a whole wall or are refused with the one message, without a crash, a
// hang or a sanitizer report.  A wall read writes a file that reads back the
// same, and its calculation either refuses or gives finite results.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "wall/wall_calculation.h"
#include "wall/wall_data_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kov::wall;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const WallData base;
  const DataFileRead read = read_data_file_bytes(bytes, base);
  if (const auto* m = std::get_if<kov::design::Message>(&read)) {
    if (m->text != kDataFileRefusal) std::abort();
    return 0;
  }
  const WallData& wall = std::get<WallData>(read);
  if (wall.Ceng_N < 1 || wall.Ceng_N > kMaxStoreys || wall.Clay_N < 1 || wall.Clay_N > kMaxLayers) std::abort();
  const std::string written = data_file_bytes(wall);
  const DataFileRead again = read_data_file_bytes(written, base);
  if (!std::holds_alternative<WallData>(again) || data_file_bytes(std::get<WallData>(again)) != written) {
    std::abort();
  }
  const WallOutcome o = calculate_wall(wall);
  if (o.calculated()) {
    const WallResults& r = *o.results;
    for (int c = 0; c < kLoadCases; ++c) {
      for (int i = 0; i < wall.Ceng_N; ++i) {
        for (float m : r.strip.M[static_cast<std::size_t>(c)][static_cast<std::size_t>(i)]) {
          if (!std::isfinite(m)) std::abort();
        }
      }
    }
  } else if (o.messages.size() != 1) {
    std::abort();
  }
  return 0;
}
