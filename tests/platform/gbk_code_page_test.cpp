#include <gtest/gtest.h>

#include <cerrno>
#include <iconv.h>
#include <string>
#include <string_view>

#include "platform/gbk_text_file.h"
#include "platform/text_file_codec.h"
#include "platform/utf8.h"
#include "support/test_support.h"

namespace kov {
namespace {

// The system's converter, as the reference the code page must agree with:
// converts what it can, and where it refuses a sequence writes
// `replacement` and steps over `step(bytes)` bytes.
template <class Step>
std::string system_convert(iconv_t cd, std::string_view in, std::string_view replacement, Step step,
                           bool* refused = nullptr) {
  EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  std::string out;
  while (!in.empty()) {
    char buffer[64];
    char* in_ptr = const_cast<char*>(in.data());
    char* out_ptr = buffer;
    std::size_t in_left = in.size(), out_left = sizeof buffer;
    const std::size_t r = iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
    const int error = r == static_cast<std::size_t>(-1) ? errno : 0;
    out.append(buffer, static_cast<std::size_t>(out_ptr - buffer));
    in.remove_prefix(in.size() - in_left);
    if (error == E2BIG || in.empty()) continue;
    out += replacement;
    if (refused) *refused = true;
    in.remove_prefix(std::min(in.size(), step(in)));
  }
  return out;
}

std::string system_gbk_to_utf8(std::string_view gbk) {
  static const iconv_t cd = iconv_open("UTF-8", "GBK");
  return system_convert(cd, gbk, "\xEF\xBF\xBD", [](std::string_view) { return std::size_t{1}; });
}

// A refused UTF-8 sequence is one "?" for as many bytes as its first byte
// announces.
std::string system_utf8_to_gbk(std::string_view utf8, bool* refused) {
  static const iconv_t cd = iconv_open("GBK", "UTF-8");
  return system_convert(cd, utf8, "?", [](std::string_view s) -> std::size_t {
    const auto c = static_cast<unsigned char>(s[0]);
    return (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
  }, refused);
}

// Every byte and double-byte code reads as the system's converter reads it,
// in the result-file readers and in the editor, and is exact when the
// converter writes it back as the same bytes.
TEST(GbkCodePage, ReadsEveryGbkCodeAsTheSystemConverterDoes) {
  std::string all;
  int exact_codes = 0;
  for (unsigned lead = 0x80; lead <= 0xFF; ++lead) {
    for (unsigned trail = 0x00; trail <= 0xFF; ++trail) {
      std::string code{static_cast<char>(lead), static_cast<char>(trail)};
      if (trail < 0x80) code += ' ';  // a trail byte that is ASCII
      const std::string expected = system_gbk_to_utf8(code);
      bool refused = false;
      const bool exact = expected.find("\xEF\xBF\xBD") == std::string::npos &&
                         system_utf8_to_gbk(expected, &refused) == code && !refused;
      ASSERT_EQ(test::hex(gbk_to_utf8(code)), test::hex(expected)) << test::hex(code);
      const DecodedText d = decode_text_file(code, TextEncoding::Gbk);
      ASSERT_EQ(test::hex(d.text), test::hex(expected)) << test::hex(code);
      ASSERT_EQ(d.lossless, exact) << test::hex(code);
      ASSERT_EQ(is_exact_gbk(code), exact) << test::hex(code);
      if (exact) ++exact_codes;
      all += code;
    }
  }
  EXPECT_GT(exact_codes, 21000);  // GBK holds 21886 characters
  EXPECT_EQ(gbk_to_utf8(all), system_gbk_to_utf8(all));
}

// Every character is written as the system's converter writes it (so the
// result files keep every byte), and one GBK cannot hold as "?"; a broken
// UTF-8 sequence is one "?" as well.
TEST(GbkCodePage, WritesEveryCharacterAsTheSystemConverterDoes) {
  std::string all;
  for (char32_t c = 1; c < 0x10000; ++c) {
    if (c >= 0xD800 && c < 0xE000) continue;
    std::string utf8;
    append_utf8(utf8, c);
    bool refused = false, lossy = false;
    const std::string expected = system_utf8_to_gbk(utf8, &refused);
    ASSERT_EQ(test::hex(utf8_to_gbk(utf8, &lossy)), test::hex(expected)) << test::hex(utf8);
    ASSERT_EQ(lossy, refused) << test::hex(utf8);
    all += utf8;
  }
  const std::string broken[] = {
      "a\xE6\x41\x42" "b",       // a lead byte before ASCII: "a?b"
      "\xC0\xAF\xED\xA0\x80",    // an overlong "/" and a surrogate
      "\xF4\x90\x80\x80z",       // above U+10FFFF
      "\xF0\x9F\x98\x80\xFF",    // outside the BMP, a byte of no UTF-8
      "\xE6\xB7",                // cut short by the end
  };
  for (const std::string& s : broken) {
    bool refused = false, lossy = false;
    EXPECT_EQ(test::hex(utf8_to_gbk(s, &lossy)), test::hex(system_utf8_to_gbk(s, &refused))) << test::hex(s);
    EXPECT_TRUE(lossy && refused) << test::hex(s);
    all += s;
  }
  EXPECT_EQ(utf8_to_gbk("a\xE6\x41\x42" "b"), "a?b");
  bool refused = false;
  EXPECT_EQ(utf8_to_gbk(all), system_utf8_to_gbk(all, &refused));
}

}  // namespace
}  // namespace kov
