#include "platform/gbk_code_page.h"

#include <cerrno>
#include <iconv.h>
#include <string_view>

namespace kov {
namespace {

// One conversion descriptor of the system's converter.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (valid()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Converts `in` whole, from the converter's initial state, into `out`
  // (room for 8 bytes); returns the number of bytes written, or -errno.
  long convert(std::string_view in, char* out) {
    char buffer[8];
    in.copy(buffer, sizeof buffer);
    char* in_ptr = buffer;
    char* out_ptr = out;
    std::size_t in_left = in.size(), out_left = 8;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd_, &in_ptr, &in_left, &out_ptr, &out_left) == static_cast<std::size_t>(-1)) return -errno;
    return out_ptr - out;
  }

 private:
  iconv_t cd_;
};

}  // namespace

const GbkCodePage& GbkCodePage::get() {
  static const GbkCodePage page;
  return page;
}

GbkCodePage::GbkCodePage() : character_(65536, 0), exact_(65536, false), code_of_(65536, 0) {
  Converter decode("UTF-16LE", "GBK");
  Converter encode("GBK", "UTF-16LE");
  // Without a converter no byte above 0x7F is GBK and GBK holds no
  // character beyond ASCII.
  if (!decode.valid() || !encode.valid()) return;
  const auto unit = [](const char* p) {
    return static_cast<char16_t>(static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[1]) << 8);
  };
  // What each BMP character is written as.
  for (char32_t c = 0x80; c < 0x10000; ++c) {
    if (c >= 0xD800 && c < 0xE000) continue;  // surrogates are no characters
    const char in[2] = {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
    char out[8];
    const long n = encode.convert(std::string_view(in, 2), out);
    if (n == 1) code_of_[c] = static_cast<unsigned char>(out[0]);
    if (n == 2) code_of_[c] = static_cast<unsigned short>(static_cast<unsigned char>(out[0]) << 8 |
                                                          static_cast<unsigned char>(out[1]));
  }
  // What each byte and each double-byte code reads as; a code whose
  // character is outside the BMP is taken as no code (GBK has none).
  const auto enter = [&](unsigned code, std::string_view bytes) -> long {
    char out[8];
    const long n = decode.convert(bytes, out);
    if (n < 0) return n;
    if (n != 2) return -EILSEQ;
    const char16_t c = unit(out);
    character_[code] = c;
    exact_[code] = code_of(c) == code;
    return 0;
  };
  for (unsigned b = 0x80; b <= 0xFF; ++b) {
    const char byte = static_cast<char>(b);
    const long result = enter(b, std::string_view(&byte, 1));
    lead_[b] = result == 0 ? Lead::Single : result == -EINVAL ? Lead::Double : Lead::Invalid;
    if (lead_[b] != Lead::Double) continue;
    for (unsigned t = 0x40; t <= 0xFE; ++t) {
      const char pair[2] = {byte, static_cast<char>(t)};
      enter(b << 8 | t, std::string_view(pair, 2));
    }
  }
}

}  // namespace kov
