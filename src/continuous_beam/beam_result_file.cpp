/*
 * Builds the plain-text result file and writes it. result_file_text writes a material header, then
 * one heading per span followed by a table for each enabled design group. Each table shows
 * moments, steel and stirrups, with steel texts passed through result_file_steel and
 * result_file_stirrup. save_result_file refuses when the results are not ready, converts the text
 * to GBK and writes it, turning a failed write into a message.
 */
#include "continuous_beam/beam_result_file.h"

#include <cmath>

#include "design/report_lines.h"
#include "design/result_file_family.h"
#include "design/write_failure.h"
#include "platform/gbk_text_file.h"
#include "platform/number_format.h"
#include "platform/number_parse.h"
#include "platform/tab_line.h"

namespace kov::continuous_beam {

namespace {

// A minus sign is not a number character, so it stays with the front markers.
bool number_char(char c) { return (c >= '0' && c <= '9') || c == '.'; }

// A text split into the markers in front, the number, and the markers behind.
struct MarkedNumber {
  std::string_view front, number, back;
};

// Only the first run of digits and dots is taken: "A2.3B" gives "A", "2.3", "B"; a text without
// digits is all front.
MarkedNumber split_marked(std::string_view text) {
  std::size_t a = 0;
  while (a < text.size() && !number_char(text[a])) ++a;
  std::size_t b = a;
  while (b < text.size() && number_char(text[b])) ++b;
  return {text.substr(0, a), text.substr(a, b - a), text.substr(b)};
}

std::string f1(float v) { return Format(v, "##0.0"); }

// Every table has the same layout: a title, column heads, the M(-) and M(+) rows, the steel rows,
// a blank line, then four shear columns.
void group_table(design::ReportLines& out, std::string_view title, const Beam_Section_Result& s) {
  out.line(std::string(title));
  out.line(TabLine()
               .tab(15).text("左支座").tab(22).text("跨中").tab(30).text("右支座")
               .tab(52).text("左支座").tab(59).text("跨中").tab(67).text("右支座")
               .str());
  // Negative moments use the even entries M[0], M[2], M[4], and positive moments use the odd ones.
  out.line(TabLine()
               .tab(5).text("M (-)").tab(15).text(f1(s.M[0])).tab(25).text(f1(s.M[2])).tab(35).text(f1(s.M[4]))
               .tab(50).text("M (+)").tab(60).text(f1(s.M[1])).tab(70).text(f1(s.M[3])).tab(80).text(f1(s.M[5]))
               .str());
  out.line(TabLine()
               .tab(5).text("As(-)")
               .tab(15).text(result_file_steel(s.As[0])).tab(25).text(result_file_steel(s.As[2]))
               .tab(35).text(result_file_steel(s.As[4]))
               .tab(50).text("As(+)")
               .tab(60).text(result_file_steel(s.As[1])).tab(70).text(result_file_steel(s.As[3]))
               .tab(80).text(result_file_steel(s.As[5]))
               .str());
  out.line(" ");
  out.line(TabLine().tab(15).text("V1").tab(25).text("V2").tab(35).text("V3").tab(45).text("V4").str());
  TabLine v, a;
  v.tab(5).text("Vmax");
  a.tab(5).text("Asv");
  for (std::size_t k = 0; k < 4; ++k) {
    // Shear columns start at 15 and step by 10, so V4 is at column 45.
    const int col = 15 + 10 * static_cast<int>(k);
    v.tab(col).text(f1(s.V[k]));
    a.tab(col).text(result_file_stirrup(s.Asv[k]));
  }
  out.line(v.str());
  out.line(a.str());
  out.line(" ");
}

}  // namespace

std::string result_file_steel(std::string_view text) {
  const MarkedNumber t = split_marked(text);
  // "00" is appended to the number text, so "12" becomes "1200"; a text without digits gets "00"
  // at its end.
  return std::string(t.front) + std::string(t.number) + "00" + std::string(t.back);
}

std::string result_file_stirrup(std::string_view text) {
  const MarkedNumber t = split_marked(text);
  if (t.number.empty()) return whole_number_text(0);  // not a number: 0
  // The texts hold one decimal, so 100 times the number is a whole number;
  // it is rounded so that a binary fraction does not lose a millimetre
  // ("2.3" gives 230, not 229).
  const double mm2 = std::round(leading_number(t.number) * 100.0);
  // When the number leads, the plain whole-number form is used; after markers, the bare form is
  // used.
  const std::string number = t.front.empty() ? whole_number_text(mm2) : whole_number_bare(mm2);
  return std::string(t.front) + number + std::string(t.back);
}

std::string result_file_text(const ContinuousBeamModel& m, const BeamResults& r) {
  design::ReportLines out;
  const Global_Beam_Data& g = m.global;
  out.line("                  连续梁结果文件");
  out.line(" ");
  out.line("fc=" + std::string(concrete_text(g)) + ", fy=" + std::string(fy_text(g)) +
           ", fyv=" + std::string(fyv_text(g)) + ",箍筋间距s=@" + std::string(stirrup_spacing_text(g)));
  out.blank();
  for (int i = 1; i <= m.Span_N; ++i) {
    const Span_Data& s = m.span(i);
    out.line("  第 " + whole_number_text(i) + " 跨梁,  b*h=" + whole_number_text(s.b) + "*" +
             whole_number_text(s.h) + "  mm");
    if (group_enabled(g, DesignGroup::Design)) group_table(out, "    强度计算", r.section(DesignGroup::Design, i));
    if (group_enabled(g, DesignGroup::Ren)) group_table(out, "    人防强度计算", r.section(DesignGroup::Ren, i));
    if (group_enabled(g, DesignGroup::Crack)) group_table(out, "     裂缝计算", r.section(DesignGroup::Crack, i));
  }
  return out.take();
}

DataFileOutcome save_result_file(const ContinuousBeamModel& m, const BeamResults& r, const std::string& path) {
  // Nothing is written unless Ready_Flag is exactly 1.
  if (m.Ready_Flag != 1) {
    return {false, design::Message{design::kNotCalculatedMessage, std::string(kDesignerTitle),
                                   design::kPlainMessage}};
  }
  // The text is built as UTF-8 and written as GBK bytes.
  const FileStatus status = write_file_bytes(path, utf8_to_gbk(result_file_text(m, r)));
  if (!status) {
    return {false, design::Message{design::cannot_write_text(status), std::string(kDesignerTitle), design::kPlainMessage}};
  }
  return {true, std::nullopt};
}

}  // namespace kov::continuous_beam
