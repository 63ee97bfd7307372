/*
 * Writes a continuous-beam model as the comma-separated GBK data file, and reads such a file back
 * over a copy of an existing model. The writer builds each record with RecordText, one line at a
 * time, and converts the whole UTF-8 text to GBK once at the end. The reader pulls fields one by
 * one through FieldSource, in exactly the order the writer emits them. Any field that cannot be
 * stored throws FormatError, which makes the whole read fail. Read values are clamped or snapped
 * to list items, and Apply_Global_Data then completes the model.
 */
#include "continuous_beam/beam_data_file.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "design/write_failure.h"
#include "platform/gbk_text_file.h"
#include "platform/number_format.h"
#include "platform/number_parse.h"

namespace kov::continuous_beam {

namespace {

constexpr std::string_view kHeader = "      连续梁数据文件";
constexpr std::string_view kSectionTitle = "连续梁整体信息";
constexpr std::string_view kNoCivilDefence = "非人防设计";
constexpr std::string_view kCivilDefence = "人防设计";
constexpr std::string_view kDeadTitle = "恒载： ";
constexpr std::string_view kLiveTitle = "活载： ";
constexpr std::string_view kRenTitle = "人防荷载： ";

// ---------------------------------------------------------------- writing

class RecordText {
 public:
  RecordText& text(std::string_view s) {
    separate();
    line_ += '"';
    line_ += s;
    line_ += '"';
    return *this;
  }
  RecordText& integer(int v) {
    separate();
    line_ += std::to_string(v);
    return *this;
  }
  RecordText& real(float v) {
    separate();
    line_ += shortest_number_text(v);
    return *this;
  }
  void end_line(std::string& out) {
    out += line_;
    out += "\r\n";
    line_.clear();
    first_ = true;
  }

 private:
  void separate() {
    if (!first_) line_ += ',';
    first_ = false;
  }
  std::string line_;
  bool first_ = true;
};

std::string span_title(int i) { return "      第 " + std::to_string(i) + "梁荷载"; }

void write_loads(const SpanLoads& list, RecordText& r, std::string& out) {
  for (int k = 1; k <= list.n; ++k) {
    const Beam_Load& l = list.load[static_cast<std::size_t>(k - 1)];
    r.integer(k).integer(l.Code).integer(l.XY).real(l.a).real(l.b).real(l.P1).real(l.P2).end_line(out);
  }
}

// ---------------------------------------------------------------- reading

struct FormatError {};

// Every failure here throws FormatError, and read_data_file_bytes catches it in one place, so one
// missing or unstorable field rejects the whole file.
class FieldSource {
 public:
  explicit FieldSource(std::string_view bytes) { reader_.open_bytes(bytes); }

  std::string text() {
    auto f = reader_.read_field();
    if (!f) throw FormatError{};
    return std::move(*f);
  }
  // A number field; a text that is not a number cannot be stored in it.
  double number() {
    const std::string f = text();
    if (!reads_as_number(f)) throw FormatError{};
    const double v = leading_number(f);
    if (!std::isfinite(v)) throw FormatError{};
    return v;
  }
  float real() {
    const double v = number();
    // A finite double beyond float range is rejected here rather than being turned into an
    // infinite float.
    if (std::fabs(v) > static_cast<double>(FLT_MAX)) throw FormatError{};
    return static_cast<float>(v);
  }
  std::int16_t integer() {
    // to_int16_half_even gives nothing for a value outside the 16-bit range, and the file is then
    // refused.
    auto v = to_int16_half_even(number());
    if (!v) throw FormatError{};
    return *v;
  }

 private:
  GbkTextReader reader_;
};

// Position of the nearest list item for a value: round((value - first) / step)
// limited to 0 .. last.
std::int16_t nearest_item(double value, double first, double step, int last) {
  // Example: grade 35 gives (35 - 20) / 5 = 3, so item 3. A value below `first`, such as 0.5
  // against 1.0, gives a negative position and item 0. A NaN position also fails the test and
  // gives item 0.
  const double position = round_half_even((value - first) / step);
  if (!(position >= 0)) return 0;
  return static_cast<std::int16_t>(std::min(position, static_cast<double>(last)));
}

// The last two characters of a text (UTF-8 aware).
std::string_view last_two_characters(std::string_view s) {
  std::size_t pos = s.size();
  for (int count = 0; count < 2 && pos > 0; ++count) {
    --pos;
    while (pos > 0 && (static_cast<unsigned char>(s[pos]) & 0xC0) == 0x80) --pos;
  }
  return s.substr(pos);
}

std::int16_t read_span_count(const std::string& text) {
  double v = leading_number(text);
  // Anything not at least 1, NaN included, becomes 1.
  if (!(v >= 1)) v = 1;
  if (v > kMaxSpans) v = kMaxSpans;
  // One count for the list and for the number of span lines that follow.
  return static_cast<std::int16_t>(round_half_even(v - 1) + 1);
}

// Steps, not nearest items: values up to 211 give item 0, up to 311 item 1, and above that item 2,
// so 300 gives 1.
std::int16_t read_fy_item(double v) { return v <= 211 ? 0 : v <= 311 ? 1 : 2; }
std::int16_t read_fyv_item(double v) { return v <= 211 ? 0 : 1; }

std::int16_t read_spacing_item(double v) {
  if (v <= 100) return 0;
  if (v <= 120) return 1;
  if (v <= 150) return 2;
  if (v <= 180) return 3;
  if (v <= 200) return 4;
  return 5;
}

// The items run downwards as the value rises: 25 gives 0, 22 gives 1, 10 gives 2, and -24.5 gives
// 5.
std::int16_t read_unit_weight_item(double v) {
  if (v <= -25) return 6;
  if (v <= -24) return 5;
  if (v <= -20) return 4;
  if (v <= 0) return 3;
  if (v <= 20) return 2;
  if (v <= 24) return 1;
  return 0;
}

float clamp_real(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }

// Reads the three global records in the writer's field order; the record boundaries themselves are
// not checked, because a line end separates fields as a comma does.
void read_global(FieldSource& in, Global_Beam_Data& g) {
  g.span_count = read_span_count(in.text());
  double grade = leading_number(last_two_characters(in.text()));
  grade = std::clamp(grade, 20.0, 60.0);
  g.List_fc = nearest_item(grade, 20, 5, 8);
  g.List_fy = read_fy_item(leading_number(in.text()));
  g.List_fyv = read_fyv_item(leading_number(in.text()));
  g.List_S = read_spacing_item(leading_number(in.text()));
  g.List_GR = read_unit_weight_item(leading_number(in.text()));
  g.List_RD = nearest_item(leading_number(in.text()), 1.0, 0.1, 4);
  g.List_RL = nearest_item(leading_number(in.text()), 1.0, 0.1, 6);
  g.List_Jr = nearest_item(leading_number(in.text()), 0.7, 0.05, 6);
  g.List_MR = nearest_item(leading_number(in.text()), 1.0, 0.05, 6);
  g.List_Wmax = nearest_item(leading_number(in.text()), 0.1, 0.1, 3);

  const auto strength = std::clamp<std::int16_t>(in.integer(), 0, 1);
  const auto crack = std::clamp<std::int16_t>(in.integer(), 0, 1);
  // At least one check always ends up on: flags (0, 0) give Check1 only, and (0, 1) give Check2
  // only.
  g.Check1 = strength == 1 || crack == 0;
  g.Check2 = crack == 1;
  // Any text other than the exact non-civil-defence string turns civil-defence design on.
  g.civil_defence = in.text() != kNoCivilDefence;
}

void read_span(FieldSource& in, Span_Data& s) {
  s.b = clamp_real(in.real(), 100.0f, 8000.0f);
  s.h = clamp_real(in.real(), 100.0f, 8000.0f);
  const float Lx = in.real();
  // Values under 0.01, negative ones included, become 0, and values above 100 are cut to 100.
  s.Lx = Lx < 0.01f ? 0.0f : std::min(Lx, 100.0f);
  s.Ly = clamp_real(in.real(), -100.0f, 100.0f);
  const float f = in.real();
  s.Arc_f = std::fabs(f) < 0.2f ? 0.0f : clamp_real(f, -20.0f, 20.0f);
  // Any flag value under 0.5 means no crown hinge; any other value means a hinge.
  s.Arc_Hinge = in.real() < 0.5f ? 0.0f : 1.0f;
}

void read_joint(FieldSource& in, Jiont_Data& j) {
  const float w = in.real();
  j.Support_Width = w < 200.0f ? 0.0f : std::min(w, 5000.0f);
  // The support type is rounded half to even and then clamped to kPinned..kFreeJoint.
  j.Support_Type = std::clamp<std::int16_t>(in.integer(), kPinned, kFreeJoint);
  j.Hinge = in.integer() >= 1 ? 1 : 0;
}

// Unlike the clamped values, a count out of range rejects the file, because it decides how many
// load lines read_loads stores into list.load.
std::int16_t read_count(FieldSource& in) {
  const std::int16_t n = in.integer();
  if (n < 0 || n > kMaxLoadsPerSpan) throw FormatError{};
  return n;
}

void read_loads(FieldSource& in, SpanLoads& list) {
  for (int k = 0; k < list.n; ++k) {
    Beam_Load& l = list.load[static_cast<std::size_t>(k)];
    in.integer();  // position in the list, not kept
    l.Code = in.integer();
    // Only the load code is range-checked; XY, a, b, P1 and P2 are stored as read.
    if (l.Code < 1 || l.Code > 7) throw FormatError{};
    l.XY = in.integer();
    l.a = in.real();
    l.b = in.real();
    l.P1 = in.real();
    l.P2 = in.real();
  }
}

std::string_view file_name_of(std::string_view path) {
  const auto slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

// N is clamped to 1..kMaxSpans so that the span, joint (N + 1) and load loops stay inside the
// model's arrays.
std::string data_file_bytes(const ContinuousBeamModel& m) {
  const Global_Beam_Data& g = m.global;
  const int N = std::clamp<int>(g.span_count, 1, kMaxSpans);
  std::string out;
  RecordText r;
  r.text(kHeader).end_line(out);
  r.text(kSectionTitle).end_line(out);
  r.text(std::to_string(N))
      .text(concrete_text(g))
      .text(fy_text(g))
      .text(fyv_text(g))
      .text(stirrup_spacing_text(g))
      .text(unit_weight_text(g))
      .end_line(out);
  r.text(dead_factor_text(g))
      .text(live_factor_text(g))
      .text(jr_factor_text(g))
      .text(mr_factor_text(g))
      .text(wmax_text(g))
      .end_line(out);
  r.integer(g.Check1 ? 1 : 0)
      .integer(g.Check2 ? 1 : 0)
      .text(g.civil_defence ? kCivilDefence : kNoCivilDefence)
      .end_line(out);
  for (int i = 1; i <= N; ++i) {
    const Span_Data& s = m.span(i);
    r.real(s.b).real(s.h).real(s.Lx).real(s.Ly).real(s.Arc_f).real(s.Arc_Hinge).end_line(out);
  }
  for (int j = 1; j <= N + 1; ++j) {
    const Jiont_Data& d = m.joint(j);
    r.real(d.Support_Width).integer(d.Support_Type).integer(d.Hinge).end_line(out);
  }
  for (int i = 1; i <= N; ++i) {
    const SpanLoads& dead = m.loads(LoadFamily::Dead, i);
    const SpanLoads& live = m.loads(LoadFamily::Live, i);
    const SpanLoads& ren = m.loads(LoadFamily::Ren, i);
    r.text(span_title(i)).end_line(out);
    r.integer(dead.n).integer(live.n);
    // The civil-defence count and block are written only with civil-defence design; the reader
    // keys on the same flag, read earlier from the global record.
    if (g.civil_defence) r.integer(ren.n);
    r.end_line(out);
    r.text(kDeadTitle).end_line(out);
    write_loads(dead, r, out);
    r.text(kLiveTitle).end_line(out);
    write_loads(live, r, out);
    if (g.civil_defence) {
      r.text(kRenTitle).end_line(out);
      write_loads(ren, r, out);
    }
    // The empty string closes each load block, and the reader skips it as the block end.
    r.text("").end_line(out);
  }
  return utf8_to_gbk(out);
}

std::optional<ContinuousBeamModel> read_data_file_bytes(std::string_view gbk_bytes,
                                                        const ContinuousBeamModel& base) {
  // The reader works on a copy, so a failure leaves `base` untouched. N comes from read_span_count
  // and is already within 1..kMaxSpans.
  ContinuousBeamModel m = base;
  try {
    FieldSource in(gbk_bytes);
    if (in.text() != kHeader) return std::nullopt;
    if (in.text() != kSectionTitle) return std::nullopt;
    read_global(in, m.global);
    const int N = m.global.span_count;
    for (int i = 1; i <= N; ++i) read_span(in, m.span(i));
    for (int j = 1; j <= N + 1; ++j) read_joint(in, m.joint(j));
    for (int i = 1; i <= N; ++i) {
      SpanLoads& dead = m.loads(LoadFamily::Dead, i);
      SpanLoads& live = m.loads(LoadFamily::Live, i);
      SpanLoads& ren = m.loads(LoadFamily::Ren, i);
      in.text();  // span title, not checked
      dead.n = read_count(in);
      live.n = read_count(in);
      if (m.global.civil_defence) ren.n = read_count(in);
      in.text();  // family title
      read_loads(in, dead);
      in.text();
      read_loads(in, live);
      if (m.global.civil_defence) {
        in.text();
        read_loads(in, ren);
      }
      in.text();  // block end
    }
  } catch (const FormatError&) {
    return std::nullopt;
  }
  // The file sets up the whole model: working copies, spans beyond the count,
  // civil-defence loads of a file without them, redistribution choices.
  Apply_Global_Data(m);
  m.Fig_Mode = "structure";
  m.Cal_State = 1;
  return m;
}

design::Message data_file_format_message() {
  return {"文件被修改过，格式不符！", std::string(kDesignerTitle), design::kPlainMessage};
}

// Example: "beams/b1.dat" gives "b1", and "a.b.dat" gives "a.b". A name like ".dat", with nothing
// before its dot, keeps `current`.
std::string project_name_from_path(std::string_view path, const std::string& current) {
  const std::string_view name = file_name_of(path);
  const auto dot = name.find_last_of('.');
  if (dot == std::string_view::npos || dot == 0) return current;
  return std::string(name.substr(0, dot));
}

DataFileOutcome open_data_file(ContinuousBeamModel& m, const std::string& path) {
  const auto bytes = read_file_bytes(path);
  // A file that cannot be read returns the default outcome (not done, no message) and leaves m
  // unchanged.
  if (!bytes) return {};
  auto read = read_data_file_bytes(*bytes, m);
  if (!read) return {false, data_file_format_message()};
  // The name is set on the read copy before the move, so m changes only once the read has
  // succeeded.
  read->Project_Name = project_name_from_path(path, m.Project_Name);
  m = std::move(*read);
  return {true, std::nullopt};
}

DataFileOutcome save_data_file(ContinuousBeamModel& m, const std::string& path) {
  const FileStatus status = write_file_bytes(path, data_file_bytes(m));
  if (!status) {
    return {false, design::Message{design::cannot_write_text(status), std::string(kDesignerTitle),
                                   design::kPlainMessage}};
  }
  // The project name and Cal_State are updated only after the write has succeeded.
  m.Project_Name = project_name_from_path(path, m.Project_Name);
  m.Cal_State = 1;
  return {true, std::nullopt};
}

}  // namespace kov::continuous_beam
