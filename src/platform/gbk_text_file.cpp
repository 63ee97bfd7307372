#include "platform/gbk_text_file.h"

#include <algorithm>

#include <functional>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <filesystem>
#include <iconv.h>
#include <sstream>

#include "platform/number_format.h"
#include "platform/number_parse.h"

namespace kov {
namespace {

// Length of the UTF-8 sequence that starts with lead byte c (1 for a stray
// byte, so that conversion always moves on).
std::size_t utf8_sequence_length(unsigned char c) {
  if (c < 0x80) return 1;
  if ((c & 0xE0) == 0xC0) return 2;
  if ((c & 0xF0) == 0xE0) return 3;
  if ((c & 0xF8) == 0xF0) return 4;
  return 1;
}

class Iconv {
 public:
  Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Iconv() {
    if (valid()) iconv_close(cd_);
  }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;
  bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Converts as much as possible; returns the number of input bytes used.
  // On an unconvertible or invalid sequence stops in front of it.
  std::size_t convert(std::string_view in, std::string& out, int& error) {
    char* in_ptr = const_cast<char*>(in.data());
    std::size_t in_left = in.size();
    error = 0;
    while (in_left > 0) {
      char buf[1024];
      char* out_ptr = buf;
      std::size_t out_left = sizeof buf;
      const std::size_t r = iconv(cd_, &in_ptr, &in_left, &out_ptr, &out_left);
      out.append(buf, out_ptr - buf);
      if (r == static_cast<std::size_t>(-1)) {
        if (errno == E2BIG) continue;
        error = errno;
        break;
      }
    }
    return in.size() - in_left;
  }

 private:
  iconv_t cd_;
};

// Turns every "\n" (with or without a "\r" before it) into CR LF.
std::string with_crlf(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r') {
      if (i + 1 < text.size() && text[i + 1] == '\n') continue;  // CR LF: LF writes both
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
  return FileStatus{step, std::strerror(errno)};
}

}  // namespace

namespace {

// UTF-8 -> GBK with "?" for what GBK cannot hold; each such character (its
// UTF-8 bytes) is reported to `missing` when given.
std::string convert_utf8_to_gbk(std::string_view utf8, bool* lossy,
                                const std::function<void(std::string_view)>& missing) {
  std::string out;
  Iconv cd("GBK", "UTF-8");
  if (!cd.valid()) {
    // No converter at all: keep ASCII, mark the rest.
    while (!utf8.empty()) {
      const auto c = static_cast<unsigned char>(utf8[0]);
      const std::size_t length = c < 0x80 ? 1 : std::min(utf8.size(), utf8_sequence_length(utf8[0]));
      if (c < 0x80) {
        out.push_back(static_cast<char>(c));
      } else {
        out.push_back('?');
        if (lossy) *lossy = true;
        if (missing) missing(utf8.substr(0, length));
      }
      utf8.remove_prefix(length);
    }
    return out;
  }
  while (!utf8.empty()) {
    int error = 0;
    const std::size_t used = cd.convert(utf8, out, error);
    utf8.remove_prefix(used);
    if (utf8.empty()) break;
    // An unconvertible or broken character: write "?" and go on after it.
    out.push_back('?');
    if (lossy) *lossy = true;
    const std::size_t skip = std::min(utf8.size(), utf8_sequence_length(utf8[0]));
    if (missing) missing(utf8.substr(0, skip));
    utf8.remove_prefix(skip);
  }
  return out;
}

}  // namespace

std::string utf8_to_gbk(std::string_view utf8, bool* lossy) { return convert_utf8_to_gbk(utf8, lossy, {}); }

std::vector<std::string> gbk_unmappable_characters(std::string_view utf8) {
  std::vector<std::string> found;
  convert_utf8_to_gbk(utf8, nullptr, [&found](std::string_view c) {
    if (std::find(found.begin(), found.end(), c) == found.end()) found.emplace_back(c);
  });
  return found;
}

std::string gbk_to_utf8(std::string_view gbk) {
  std::string out;
  Iconv cd("UTF-8", "GBK");
  if (!cd.valid()) return std::string(gbk);
  while (!gbk.empty()) {
    int error = 0;
    const std::size_t used = cd.convert(gbk, out, error);
    gbk.remove_prefix(used);
    if (gbk.empty()) break;
    out += "\xEF\xBF\xBD";  // U+FFFD replacement character
    gbk.remove_prefix(1);
  }
  return out;
}

bool is_exact_gbk(std::string_view bytes) {
  Iconv cd("UTF-8", "GBK");
  if (!cd.valid()) return false;
  std::string utf8;
  int error = 0;
  if (cd.convert(bytes, utf8, error) != bytes.size() || error != 0) return false;
  bool lossy = false;
  return utf8_to_gbk(utf8, &lossy) == bytes && !lossy;
}

bool is_valid_utf8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const unsigned char c = bytes[i];
    std::size_t n = 0;
    if (c < 0x80) n = 1;
    else if ((c & 0xE0) == 0xC0 && c >= 0xC2) n = 2;
    else if ((c & 0xF0) == 0xE0) n = 3;
    else if ((c & 0xF8) == 0xF0 && c <= 0xF4) n = 4;
    else return false;
    if (i + n > bytes.size()) return false;
    for (std::size_t k = 1; k < n; ++k) {
      if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
    }
    i += n;
  }
  return true;
}

RecordField RecordField::number(double v) { return {Kind::Number, shortest_number_text(v)}; }
RecordField RecordField::number(float v) { return {Kind::Number, shortest_number_text(v)}; }
RecordField RecordField::number(int v) { return {Kind::Number, std::to_string(v)}; }

// ----------------------------------------------------------------------------
GbkTextWriter::~GbkTextWriter() = default;  // an unclosed file is discarded

FileStatus GbkTextWriter::open(const std::string& path, Mode mode) {
  return file_.open(path, mode == Mode::Create ? FileWrite::Mode::Replace : FileWrite::Mode::Append);
}

FileStatus GbkTextWriter::write_bytes(std::string_view bytes) {
  if (!file_.is_open()) return FileStatus{FileStep::Write, "file is not open"};
  return file_.write(bytes);
}

FileStatus GbkTextWriter::print(std::string_view utf8) {
  bool lossy = false;
  const std::string bytes = utf8_to_gbk(with_crlf(utf8), &lossy);
  lossy_ = lossy_ || lossy;
  return write_bytes(bytes);
}

FileStatus GbkTextWriter::print_line(std::string_view utf8) {
  std::string line(utf8);
  line += "\r\n";
  return print(line);
}

FileStatus GbkTextWriter::write_record(const std::vector<RecordField>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line.push_back(',');
    if (fields[i].kind == RecordField::Kind::Text) {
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
  if (in.bad()) return std::nullopt;
  return ss.str();
}

GbkTextReader::~GbkTextReader() = default;

FileStatus GbkTextReader::open(const std::string& path) {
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
  return leading_number(*field);
}

FileStatus GbkTextReader::close() {
  open_ = false;
  data_.clear();
  pos_ = 0;
  return {};
}

}  // namespace kov
