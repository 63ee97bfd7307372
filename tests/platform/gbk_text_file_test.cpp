/*
 * Exercises the GBK text file writer and reader through real files in a temporary directory. The
 * writer is opened in Create or Append mode, then takes print, print_line and write_record calls,
 * turning UTF-8 text into GBK bytes and each "\n" into CR LF, and close flushes it; each call
 * returns a FileStatus whose failed_at names the failing step. A character GBK cannot hold is
 * written as "?" and remembered by had_unmappable_character. The reader is opened, then
 * read_field, read_number and read_line share one position in the file, so calls may be mixed, and
 * each returns an empty value once at_end holds.
 */
#include <gtest/gtest.h>

#include "platform/gbk_text_file.h"
#include "support/test_support.h"

namespace kov {
namespace {

using test::hex;
using test::read_bytes;
using test::TempDir;

// Code points of GB 2312 / GBK: 梁 = C1BA, ～ (full-width tilde) = A1AB,
// ★ = A1EF.
TEST(GbkTextWriter, WritesGbkBytesWithCrLf) {
  TempDir dir;
  const std::string path = dir.file("a.out");
  GbkTextWriter w;
  ASSERT_TRUE(w.open(path, GbkTextWriter::Mode::Create));
  ASSERT_TRUE(w.print_line("梁"));
  ASSERT_TRUE(w.print_line("～★"));
  ASSERT_TRUE(w.print_line());
  ASSERT_TRUE(w.print("a\nb"));
  ASSERT_TRUE(w.close());
  // print_line() with no text adds only CR LF, and print("a\nb") turns its inner newline into CR
  // LF but adds none at the end, so the file ends on 62.
  EXPECT_EQ(hex(read_bytes(path)),
            "C1 BA 0D 0A A1 AB A1 EF 0D 0A 0D 0A 61 0D 0A 62");
  EXPECT_FALSE(w.had_unmappable_character());
}

TEST(GbkTextWriter, CreateTruncatesAndAppendAdds) {
  TempDir dir;
  const std::string path = dir.file("r.txt");
  {
    GbkTextWriter w;
    ASSERT_TRUE(w.open(path, GbkTextWriter::Mode::Create));
    ASSERT_TRUE(w.print_line("first"));
    ASSERT_TRUE(w.close());
  }
  {
    GbkTextWriter w;
    ASSERT_TRUE(w.open(path, GbkTextWriter::Mode::Append));
    ASSERT_TRUE(w.print_line("second"));
    ASSERT_TRUE(w.close());
  }
  // Append keeps "first\r\n" and writes after it; the Create below drops everything before.
  EXPECT_EQ(read_bytes(path), "first\r\nsecond\r\n");
  {
    GbkTextWriter w;
    ASSERT_TRUE(w.open(path, GbkTextWriter::Mode::Create));
    ASSERT_TRUE(w.print_line("new"));
    ASSERT_TRUE(w.close());
  }
  EXPECT_EQ(read_bytes(path), "new\r\n");
}

TEST(GbkTextWriter, CommaSeparatedRecordQuotesTextsOnly) {
  TempDir dir;
  const std::string path = dir.file("d.txt");
  GbkTextWriter w;
  ASSERT_TRUE(w.open(path, GbkTextWriter::Mode::Create));
  ASSERT_TRUE(w.write_record({RecordField::text("地下室外墙数据文件")}));
  ASSERT_TRUE(w.write_record({RecordField::number(3), RecordField::number(0.5f),
                              RecordField::number(-1.25), RecordField::text("A")}));
  ASSERT_TRUE(w.close());
  // Text fields are quoted and numbers are not; 0.5f comes out as 0.5 and -1.25 as -1.25, with no
  // extra digits.
  EXPECT_EQ(read_bytes(path), utf8_to_gbk("\"地下室外墙数据文件\"\r\n3,0.5,-1.25,\"A\"\r\n"));
}

TEST(GbkTextWriter, CharacterOutsideGbkIsWrittenAsQuestionMarkAndReported) {
  TempDir dir;
  const std::string path = dir.file("q.txt");
  GbkTextWriter w;
  ASSERT_TRUE(w.open(path, GbkTextWriter::Mode::Create));
  ASSERT_TRUE(w.print_line("a\xF0\x9F\x98\x80" "b"));  // U+1F600 has no GBK code
  ASSERT_TRUE(w.close());
  // The four-byte UTF-8 sequence becomes a single "?", not one per byte.
  EXPECT_EQ(read_bytes(path), "a?b\r\n");
  EXPECT_TRUE(w.had_unmappable_character());
}

TEST(GbkTextWriter, PathThatCannotBeOpenedIsReported) {
  TempDir dir;
  // A path below a regular file cannot be created, not even by root.
  test::write_bytes(dir.file("plain"), "x");
  GbkTextWriter w;
  const FileStatus status = w.open(dir.file("plain") + "/result.out", GbkTextWriter::Mode::Create);
  EXPECT_FALSE(status.ok());
  EXPECT_EQ(status.failed_at, FileStep::Open);
  EXPECT_FALSE(w.is_open());
  // A writer whose open failed still answers a write, with the failure placed at the Write step.
  const FileStatus write = w.print_line("x");
  EXPECT_EQ(write.failed_at, FileStep::Write);
}

TEST(GbkTextWriter, WriteFailureOnAFullDeviceIsReported) {
  GbkTextWriter w;
  const FileStatus open = w.open("/dev/full", GbkTextWriter::Mode::Append);
  if (!open.ok()) GTEST_SKIP() << "/dev/full is not available";
  // The bytes are buffered; the failure shows at the latest when closing.
  const FileStatus write = w.print_line(std::string(100000, 'x'));
  const FileStatus close = w.close();
  // Either the write or the close may carry the failure, so the test takes either.
  EXPECT_TRUE(!write.ok() || !close.ok());
}

TEST(GbkTextReader, ReadsLinesFieldsAndEnd) {
  TempDir dir;
  const std::string path = dir.file("in.txt");
  test::write_bytes(path, utf8_to_gbk("\"梁\",1.5, -2\r\n\"a,b\" ,3\r\nlast line"));
  GbkTextReader r;
  ASSERT_TRUE(r.open(path));
  EXPECT_EQ(r.read_field(), "梁");
  EXPECT_EQ(r.read_number(), 1.5);
  // read_number skips the blank after the comma, and reading -2 steps over the CR LF to the next
  // line.
  EXPECT_EQ(r.read_number(), -2.0);
  // The comma inside the quotes stays in the field, and the blank before the next comma is
  // dropped.
  EXPECT_EQ(r.read_field(), "a,b");
  EXPECT_EQ(r.read_field(), "3");
  // The last line has no CR LF and is still returned whole.
  EXPECT_EQ(r.read_line(), "last line");
  EXPECT_TRUE(r.at_end());
  EXPECT_FALSE(r.read_line().has_value());
  EXPECT_FALSE(r.read_field().has_value());
}

TEST(GbkTextReader, WholeLinesKeepTheirBlanksAndCommas) {
  TempDir dir;
  const std::string path = dir.file("l.txt");
  test::write_bytes(path, utf8_to_gbk("  板 1, 2\r\n\r\nend\r\n"));
  GbkTextReader r;
  ASSERT_TRUE(r.open(path));
  EXPECT_EQ(r.read_line(), "  板 1, 2");
  // An empty line gives "", which differs from the empty optional returned past the end.
  EXPECT_EQ(r.read_line(), "");
  EXPECT_EQ(r.read_line(), "end");
  EXPECT_FALSE(r.read_line().has_value());
}

TEST(GbkTextReader, MissingFileIsReported) {
  TempDir dir;
  GbkTextReader r;
  EXPECT_EQ(r.open(dir.file("none.txt")).failed_at, FileStep::Open);
  // A reader whose open failed counts as being at the end.
  EXPECT_TRUE(r.at_end());
}

TEST(Utf8Check, TellsUtf8FromGbk) {
  EXPECT_TRUE(is_valid_utf8("plain ascii"));
  EXPECT_TRUE(is_valid_utf8("梁"));
  EXPECT_FALSE(is_valid_utf8(utf8_to_gbk("梁截面")));
  EXPECT_EQ(gbk_to_utf8(utf8_to_gbk("钢筋混凝土★")), "钢筋混凝土★");
}

}  // namespace
}  // namespace kov
