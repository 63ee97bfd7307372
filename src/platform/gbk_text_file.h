// Sequential text files in the Simplified-Chinese code page (GBK), with CR LF
// line ends on every platform.  Texts inside the program are UTF-8; they are
// converted on the way out and on the way in.
//
// Every open, write and close is checked; a failure comes back to the caller
// as a FileStatus, never as silence or an exception.  A writer's file changes
// only at close(), whole or not at all (platform/file_write.h).
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/file_write.h"
#include "platform/utf8.h"  // is_valid_utf8, for the readers of UTF-8 or GBK files

namespace kov {

// Conversions through the GBK code page (platform/gbk_code_page.h).
// UTF-8 -> GBK.  A character GBK cannot hold is written as "?"; `lossy` (when
// given) is set to true if that happened.
std::string utf8_to_gbk(std::string_view utf8, bool* lossy = nullptr);
// The characters of a UTF-8 text that GBK cannot hold (each as its UTF-8
// bytes; a broken sequence as its bytes), each once, in order of first
// appearance.  Empty when the whole text goes into GBK.
std::vector<std::string> gbk_unmappable_characters(std::string_view utf8);
// GBK -> UTF-8.  A byte sequence that is not GBK becomes U+FFFD.
std::string gbk_to_utf8(std::string_view gbk);
// True when the bytes are GBK text (plain ASCII included) that converts to
// UTF-8 and back to the very same bytes.
bool is_exact_gbk(std::string_view bytes);

// One field of a comma-separated record: a string (written in double quotes)
// or a number (written bare, point as decimal separator).
struct RecordField {
  enum class Kind { Text, Number } kind;
  std::string value;  // UTF-8 text, or the number's text
  static RecordField text(std::string_view s) { return {Kind::Text, std::string(s)}; }
  static RecordField number(double v);
  static RecordField number(float v);
  static RecordField number(int v);
};

// Create writes a new file or replaces an old one whole; Append adds to the
// end of a file.  The text goes to the file as it is printed, but the file
// only takes it at close(): a Create replaces the old file then, an Append
// that fails on the way is cut back to the file's old length, and a writer
// destroyed without close() leaves the file as it was.
class GbkTextWriter {
 public:
  enum class Mode { Create, Append };

  GbkTextWriter() = default;
  GbkTextWriter(const GbkTextWriter&) = delete;
  GbkTextWriter& operator=(const GbkTextWriter&) = delete;
  ~GbkTextWriter();

  FileStatus open(const std::string& path, Mode mode);
  // Writes the text followed by CR LF.  A "\n" inside the text (with or
  // without its "\r") is written as CR LF too.
  FileStatus print_line(std::string_view utf8 = {});
  // Writes the text as it stands, line ends converted as above.
  FileStatus print(std::string_view utf8);
  // Writes the fields separated by commas, then CR LF.
  FileStatus write_record(const std::vector<RecordField>& fields);
  // Flushes the text to the disk and lets the file take it; on failure the
  // file is left as it was before open().  An Append under a DeferredFlush
  // leaves the flush to the end of its run (platform/deferred_flush.h).
  FileStatus close();

  bool is_open() const { return file_.is_open(); }
  // The write underneath, for a caller that commits it together with
  // other files as one save (commit_all in platform/file_write.h) in place
  // of close().
  FileWrite& file() { return file_; }
  // True once a character could not be held by GBK and was written as "?".
  bool had_unmappable_character() const { return lossy_; }

 private:
  FileStatus write_bytes(std::string_view bytes);
  FileWrite file_;
  bool lossy_ = false;
};

class GbkTextReader {
 public:
  GbkTextReader() = default;
  GbkTextReader(const GbkTextReader&) = delete;
  GbkTextReader& operator=(const GbkTextReader&) = delete;
  ~GbkTextReader();

  FileStatus open(const std::string& path);
  // Reads from GBK bytes already in memory, as open() reads a file's bytes.
  void open_bytes(std::string_view gbk_bytes);
  bool at_end() const;
  // The next whole line, without its line end (CR LF, LF or CR); empty
  // optional at the end of the file.
  std::optional<std::string> read_line();
  // The next comma-separated field: a quoted string without its quotes, or
  // the bare text of a number with its blanks removed.  A line end separates
  // fields like a comma.  Empty optional at the end of the file.
  std::optional<std::string> read_field();
  // read_field() read as a number (its leading number; 0 for a text).
  std::optional<double> read_number();
  FileStatus close();

 private:
  int peek() const;
  int get();
  std::string data_;  // whole file, converted to UTF-8
  std::size_t pos_ = 0;
  bool open_ = false;
};

// Reads a whole file's bytes; empty optional when it cannot be read (a
// folder cannot).
std::optional<std::string> read_file_bytes(const std::string& path);
}  // namespace kov
