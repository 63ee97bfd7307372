/*
 * Converts between the program's UTF-8 texts and GBK bytes through the GbkCodePage tables, writes
 * GBK text files with CR LF line ends and comma-separated records, and reads GBK files as UTF-8. A
 * GbkTextWriter turns each text it is given into GBK bytes and passes them to its FileWrite, and
 * the file changes only at close(), which commits. A GbkTextReader converts the whole file to
 * UTF-8 at open() and then hands out lines, fields or numbers by moving pos_ through data_.
 */
#include "platform/gbk_text_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/gbk_code_page.h"
#include "platform/number_format.h"
#include "platform/number_parse.h"
#include "platform/utf8.h"

namespace kov {
namespace {

// Turns every "\n" (with or without a "\r" before it) into CR LF.
std::string with_crlf(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r') {
      if (i + 1 < text.size() && text[i + 1] == '\n') continue;  // CR LF: LF writes both
      // A lone CR also becomes CR LF: "a\rb" gives "a\r\nb".
      out += "\r\n";
    } else if (c == '\n') {
      out += "\r\n";
    } else {
      out.push_back(c);
    }
  }
  return out;
}

FileStatus failure(FileStep step) {
  // The detail is only the system's reason, with no file name, and errno is read here, so this
  // must follow the failing step directly.
  return FileStatus{step, std::strerror(errno)};
}

// UTF-8 -> GBK with "?" for what GBK cannot hold; each such character (its
// UTF-8 bytes) is reported to `missing` when given.  A broken sequence is
// one "?" for as many bytes as its first byte announces.
template <class Missing>
std::string convert_utf8_to_gbk(std::string_view utf8, bool* lossy, Missing&& missing) {
  const GbkCodePage& page = GbkCodePage::get();
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      out.push_back(static_cast<char>(lead));
      ++i;
      continue;
    }
    const Utf8Character c = utf8_character_at(utf8, i);
    // A length of 0 means no valid UTF-8 sequence starts here, so the character is treated like
    // one GBK cannot hold.
    const unsigned code = c.length ? page.code_of(c.code_point) : GbkCodePage::kNoCode;
    if (code == GbkCodePage::kNoCode) {
      out.push_back('?');
      if (lossy) *lossy = true;
      // The announced length is clamped to the bytes left: a text ending in the lead byte 0xE4 and
      // one more byte skips 2 bytes and writes one "?".
      const std::size_t skip = std::min(utf8.size() - i, utf8_announced_length(lead));
      missing(utf8.substr(i, skip));
      i += skip;
      continue;
    }
    // A code above 0xFF is lead << 8 | trail, so 0xB0A1 is written as 0xB0 then 0xA1.
    if (code > 0xFF) out.push_back(static_cast<char>(code >> 8));
    out.push_back(static_cast<char>(code & 0xFF));
    i += c.length;
  }
  return out;
}

}  // namespace

std::string utf8_to_gbk(std::string_view utf8, bool* lossy) {
  return convert_utf8_to_gbk(utf8, lossy, [](std::string_view) {});
}

std::vector<std::string> gbk_unmappable_characters(std::string_view utf8) {
  std::vector<std::string> found;
  convert_utf8_to_gbk(utf8, nullptr, [&found](std::string_view c) {
    // Each distinct character is kept once, in the order it is first met.
    if (std::find(found.begin(), found.end(), c) == found.end()) found.emplace_back(c);
  });
  return found;
}

std::string gbk_to_utf8(std::string_view gbk) {
  const GbkCodePage& page = GbkCodePage::get();
  std::string out;
  out.reserve(gbk.size() + gbk.size() / 2);
  for (std::size_t i = 0; i < gbk.size();) {
    // character_at always returns a length of 1 or 2, so the loop always advances; a byte that
    // starts no code becomes U+FFFD.
    const GbkCodePage::Character c = page.character_at(gbk, i);
    append_utf8(out, c.c);
    i += c.length;
  }
  return out;
}

bool is_exact_gbk(std::string_view bytes) {
  const GbkCodePage& page = GbkCodePage::get();
  for (std::size_t i = 0; i < bytes.size();) {
    const GbkCodePage::Character c = page.character_at(bytes, i);
    // kNoCode is never exact, so any byte that starts no code, or any code read back as another
    // code, makes the text false.
    if (!page.exact(c.code)) return false;
    i += c.length;
  }
  return true;
}

RecordField RecordField::number(double v) { return {Kind::Number, shortest_number_text(v)}; }
RecordField RecordField::number(float v) { return {Kind::Number, shortest_number_text(v)}; }
RecordField RecordField::number(int v) { return {Kind::Number, std::to_string(v)}; }

// ----------------------------------------------------------------------------
GbkTextWriter::~GbkTextWriter() = default;  // an unclosed file is discarded

FileStatus GbkTextWriter::open(const std::string& path, Mode mode) {
  // Create replaces the file whole; any other mode appends.
  return file_.open(path, mode == Mode::Create ? FileWrite::Mode::Replace : FileWrite::Mode::Append);
}

FileStatus GbkTextWriter::write_bytes(std::string_view bytes) {
  // A write before open() or after close() fails here with "file is not open".
  if (!file_.is_open()) return FileStatus{FileStep::Write, "file is not open"};
  return file_.write(bytes);
}

FileStatus GbkTextWriter::print(std::string_view utf8) {
  bool lossy = false;
  // Line ends are made CR LF before the conversion; lossy_ stays set once any print has lost a
  // character.
  const std::string bytes = utf8_to_gbk(with_crlf(utf8), &lossy);
  lossy_ = lossy_ || lossy;
  return write_bytes(bytes);
}

FileStatus GbkTextWriter::print_line(std::string_view utf8) {
  std::string line(utf8);
  // with_crlf keeps this CR LF as one line end, because the CR is followed by the LF.
  line += "\r\n";
  return print(line);
}

FileStatus GbkTextWriter::write_record(const std::vector<RecordField>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line.push_back(',');
    if (fields[i].kind == RecordField::Kind::Text) {
      // Text is written in double quotes and numbers bare: the fields ("ab", 1.5) make the line
      // "ab",1.5 CR LF.
      line.push_back('"');
      line += fields[i].value;
      line.push_back('"');
    } else {
      line += fields[i].value;
    }
  }
  return print_line(line);
}

FileStatus GbkTextWriter::close() {
  if (!file_.is_open()) return {};
  // A writer that was never opened closes with success; a failed commit has already undone the
  // write.
  return file_.commit();
}

// ----------------------------------------------------------------------------
std::optional<std::string> read_file_bytes(const std::string& path) {
  // A folder opens as a stream on this platform and would read as an empty
  // file.
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  // Only bad() counts as a failure, so a read that stops at the end of the file is kept, and an
  // empty file reads as "".
  if (in.bad()) return std::nullopt;
  return ss.str();
}

GbkTextReader::~GbkTextReader() = default;

FileStatus GbkTextReader::open(const std::string& path) {
  // errno is cleared so that the reason reported comes from this read and not from an earlier
  // call.
  errno = 0;
  auto bytes = read_file_bytes(path);
  if (!bytes) return failure(FileStep::Open);
  data_ = gbk_to_utf8(*bytes);
  pos_ = 0;
  open_ = true;
  return {};
}

void GbkTextReader::open_bytes(std::string_view gbk_bytes) {
  data_ = gbk_to_utf8(gbk_bytes);
  pos_ = 0;
  open_ = true;
}

bool GbkTextReader::at_end() const { return !open_ || pos_ >= data_.size(); }

int GbkTextReader::peek() const {
  return pos_ < data_.size() ? static_cast<unsigned char>(data_[pos_]) : -1;
}

int GbkTextReader::get() {
  return pos_ < data_.size() ? static_cast<unsigned char>(data_[pos_++]) : -1;
}

std::optional<std::string> GbkTextReader::read_line() {
  if (at_end()) return std::nullopt;
  std::string line;
  while (pos_ < data_.size()) {
    const char c = data_[pos_++];
    if (c == '\r') {
      // CR LF, a lone CR and LF each end a line, and the line end is left out. "a\r\nb" reads "a",
      // then "b", then nullopt.
      if (peek() == '\n') ++pos_;
      break;
    }
    if (c == '\n') break;
    line.push_back(c);
  }
  return line;
}

std::optional<std::string> GbkTextReader::read_field() {
  // Skip blanks and empty line ends before the field.
  while (peek() == ' ' || peek() == '\t' || peek() == '\r' || peek() == '\n') ++pos_;
  // Only blanks and line ends after the last field give nullopt here, and not an empty field.
  if (at_end()) return std::nullopt;
  std::string field;
  if (peek() == '"') {
    ++pos_;
    while (pos_ < data_.size() && data_[pos_] != '"') field.push_back(data_[pos_++]);
    if (peek() == '"') ++pos_;
    // Anything up to the separator after the closing quote is dropped.
    while (pos_ < data_.size() && data_[pos_] != ',' && data_[pos_] != '\r' &&
           data_[pos_] != '\n') {
      ++pos_;
    }
  } else {
    while (pos_ < data_.size() && data_[pos_] != ',' && data_[pos_] != '\r' &&
           data_[pos_] != '\n') {
      const char c = data_[pos_++];
      // Blanks are dropped anywhere in an unquoted field: " 1 2 " reads "12". In "a,,b" the middle
      // field reads "".
      if (c != ' ' && c != '\t') field.push_back(c);
    }
  }
  // Consume one separator: a comma or one line end.
  if (peek() == ',') {
    ++pos_;
  } else if (peek() == '\r') {
    ++pos_;
    if (peek() == '\n') ++pos_;
  } else if (peek() == '\n') {
    ++pos_;
  }
  return field;
}

std::optional<double> GbkTextReader::read_number() {
  auto field = read_field();
  if (!field) return std::nullopt;
  // The end of the input gives nullopt; otherwise the result is what leading_number makes of the
  // field.
  return leading_number(*field);
}

FileStatus GbkTextReader::close() {
  open_ = false;
  // Clearing the text makes peek() and get() return -1 as well.
  data_.clear();
  pos_ = 0;
  return {};
}

}  // namespace kov
