// Fuzz target of the continuous-beam data-file reader: any bytes either read
// into a complete model or are refused, without a crash, a hang or a
// sanitizer report; a refused file leaves the base model untouched, and a
// model read back writes a file that reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "continuous_beam/beam_data_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kov::continuous_beam;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const ContinuousBeamModel base;
  const auto model = read_data_file_bytes(bytes, base);
  if (!model) return 0;
  if (model->Span_N < 1 || model->Span_N > kMaxSpans) std::abort();
  const std::string written = data_file_bytes(*model);
  const auto again = read_data_file_bytes(written, base);
  if (!again || data_file_bytes(*again) != written) std::abort();
  return 0;
}
