#include "platform/text_file_codec.h"

#include "platform/gbk_text_file.h"

namespace kov {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

std::string to_lf(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out.push_back(text[i]);
  }
  return out;
}

}  // namespace

DecodedText decode_text_file(std::string_view bytes) {
  DecodedText out;
  if (bytes.substr(0, kBom.size()) == kBom) {
    out.utf8_bom = true;
    bytes.remove_prefix(kBom.size());
  }
  const bool utf8 = out.utf8_bom || (!is_exact_gbk(bytes) && is_valid_utf8(bytes));
  out.encoding = utf8 ? TextEncoding::Utf8 : TextEncoding::Gbk;
  const bool has_crlf = bytes.find("\r\n") != std::string_view::npos;
  const bool has_lf = bytes.find('\n') != std::string_view::npos;
  out.line_end = (has_lf && !has_crlf) ? LineEnd::Lf : LineEnd::CrLf;
  const std::string utf8_text = utf8 ? std::string(bytes) : gbk_to_utf8(bytes);
  out.text = to_lf(utf8_text);
  return out;
}

std::string encode_text_file(const DecodedText& text, bool* lossy) {
  std::string lines;
  lines.reserve(text.text.size() + 16);
  for (char c : text.text) {
    if (c == '\n' && text.line_end == LineEnd::CrLf) lines.push_back('\r');
    lines.push_back(c);
  }
  if (text.encoding == TextEncoding::Utf8) {
    return text.utf8_bom ? std::string(kBom) + lines : lines;
  }
  return utf8_to_gbk(lines, lossy);
}

}  // namespace kov
