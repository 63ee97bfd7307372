/*
 * Writes a wall's input as a comma-separated, quoted text file in GBK and reads one back into a
 * copy of the current data. read_into walks the fields in the order data_file_text writes them and
 * throws Refused at the first missing or unusable field. read_data_file_bytes turns that into the
 * data-file refusal and leaves the current data untouched. Depending on the field, an out-of-range
 * value is clamped, replaced by a list default, or refused. project_name_from_path takes the file
 * name without its extension.
 */
#include "wall/wall_data_file.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/number_format.h"
#include "platform/number_parse.h"
#include "wall/wall_box_rules.h"
#include "wall/wall_number_text.h"

namespace kov::wall {
namespace {

std::string quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Trims spaces only; an all-space text gives an empty string.
std::string trimmed(std::string_view s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  const auto e = s.find_last_not_of(' ');
  return std::string(s.substr(b, e - b + 1));
}

struct Refused {};

// Reads the fields of a data file, refusing at the first field that is
// missing or unusable.
class FieldReader {
 public:
  explicit FieldReader(std::string_view bytes) { reader_.open_bytes(bytes); }

  // Each call consumes the next field, and an absent field refuses the file.
  std::string text() {
    auto f = reader_.read_field();
    if (!f) throw Refused{};
    return *f;
  }
  double number() {
    const std::string t = text();
    if (!reads_as_number(t)) throw Refused{};
    const double v = leading_number(t);
    if (!std::isfinite(v)) throw Refused{};
    return v;
  }
  // A whole-number field, read as the original read it into a 16-bit integer.
  int integer() {
    // An empty result from the conversion refuses the file.
    const auto v = to_int16_half_even(number());
    if (!v) throw Refused{};
    return *v;
  }

 private:
  GbkTextReader reader_;
};

// A value that must pass its box's range.
float in_range(double v, std::string_view box, double hi_override = 0) {
  design::BoxRule rule = wall_rule(box);
  if (hi_override > 0) rule.hi = hi_override;
  if (!design::box_value_passes(rule, v)) throw Refused{};
  return static_cast<float>(v);
}

// A list position: beyond the list the default, -1 only where allowed.
int list_position(int p, int last, int fallback, bool minus_one_allowed) {
  // Example with last = 3: 5 and -5 give the fallback, -1 stays where allowed, and -2 refuses.
  if (std::abs(p) > last) return fallback;
  if (p < 0 && !(p == -1 && minus_one_allowed)) throw Refused{};
  return p;
}

void read_into(std::string_view bytes, WallData& w) {
  FieldReader in(bytes);
  if (trimmed(in.text()) != kDataFileHeader) throw Refused{};

  // Storeys and levels.
  int storeys = in.integer();
  if (storeys < 1) throw Refused{};
  // More than ten storeys are cut to ten; fewer than one refuses.
  if (storeys > kMaxStoreys) storeys = kMaxStoreys;
  w.Ceng_N = static_cast<std::int16_t>(storeys);
  std::string ground = in.text();
  std::string water = in.text();
  if (!reads_as_number(ground) || !reads_as_number(water)) throw Refused{};
  // A level above the top of the wall refuses, and a level below -100 is replaced by a -100 text.
  if (leading_number(ground) > 0 || leading_number(water) > 0) throw Refused{};
  if (leading_number(ground) < -100) ground = " -100";
  if (leading_number(water) < -100) water = "-100";
  w.ground_text = ground;
  w.water_text = water;

  // Loads and options.
  std::string surcharge = in.text();
  const int layers = in.integer();
  const int top = list_position(in.integer(), 2, kTopSimple, false);
  const double water_factor_value = in.number();
  const int kind = list_position(in.integer(), 1, 0, false);
  const int earth = list_position(in.integer(), 3, 0, false);
  const int crack = list_position(in.integer(), 3, 1, true);
  if (!reads_as_number(surcharge) || leading_number(surcharge) < 0) throw Refused{};
  if (leading_number(surcharge) > 1000) surcharge = "1000";
  w.surcharge_text = surcharge;
  w.earth_kind_position = kind;
  w.earth_factor_position = earth;
  // Position -1 stands for a typed width that is none of the items and reads back as an empty
  // text.
  w.crack_width_text = crack >= 0 ? kCrackWidthItems[static_cast<std::size_t>(crack)] : "";
  if (layers < 1 || layers > kMaxLayers) throw Refused{};
  w.Clay_N = static_cast<std::int16_t>(layers);
  w.top_support = top;
  // A factor below 0.01 marks combined water and earth pressure, matching the 0.0 that
  // data_file_text writes for it.
  if (water_factor_value < 0.01) {
    w.water_earth_separate = false;
  } else {
    w.water_earth_separate = true;
    const double f = water_factor_value;
    if (f <= 1) {
      w.water_factor_position = 0;
    } else if (f <= 1.2) {
      w.water_factor_position = 1;
    } else if (f <= 1.3) {
      w.water_factor_position = 2;
    } else if (f >= 1.4) {
      w.water_factor_position = 3;
    }  // between 1.3 and 1.4 the list keeps its selection
  }

  // Storeys, from the top.
  for (std::size_t i = 0; i < static_cast<std::size_t>(w.Ceng_N); ++i) {
    const double h = in.number();
    const double t = in.number();
    const std::string grade = trimmed(in.text());
    const double fy = in.number();
    const double ren = in.number();
    // Heights below 0.5 and thicknesses below 100 are raised to those before the range check.
    w.Ceng_H[i] = in_range(std::max(h, 0.5), "Wall_Height");
    w.Ceng_T[i] = in_range(std::max(t, 100.0), "Wall_Thickness");
    // Only the last two characters give the grade: "C30" gives 30, and 32 gives n = round((32 -
    // 20) / 5) = round(2.4) = 2, so fc = 30.
    const std::string last_two = grade.size() > 2 ? grade.substr(grade.size() - 2) : grade;
    if (!reads_as_number(last_two)) throw Refused{};
    const double n = round_half_even((leading_number(last_two) - 20) / 5);
    const double fc = 20 + 5 * n;
    if (fc < 20 || fc > 60) throw Refused{};
    w.Ceng_fc[i] = static_cast<float>(fc);
    if (!(fy >= 210 && fy <= 360)) throw Refused{};
    w.Ceng_fy[i] = static_cast<float>(fy);
    w.Ceng_Ren[i] = in_range(ren, "Wall_ren");
  }
  // Storey 1 shown in the dialog: its steel becomes the list's item.
  float& fy1 = w.Ceng_fy[0];
  // Only storey 1 is snapped to a list item: 300 becomes 310, 211 becomes 210 and 340 becomes 360.
  fy1 = fy1 <= 211.0f ? 210.0f : (fy1 <= 311.0f ? 310.0f : 360.0f);
  // The index is whole because fc was rounded to a multiple of 5 within 20 .. 60.
  w.grade_text = kGradeItems[static_cast<std::size_t>((w.Ceng_fc[0] - 20.0f) / 5.0f)];
  w.steel_text = whole_number_bare(static_cast<double>(fy1));

  // Soil layers, from the ground down.
  for (std::size_t k = 0; k < static_cast<std::size_t>(w.Clay_N); ++k) {
    const bool last = k + 1 == static_cast<std::size_t>(w.Clay_N);
    // Soil values are not clamped; any value out of range refuses.
    w.Clay_H[k] = in_range(in.number(), "C_Height", last ? kLastLayerMaxHeight : 0);
    w.Clay_r[k] = in_range(in.number(), "C_r");
    w.Clay_c[k] = in_range(in.number(), "C_c");
    w.Clay_fai[k] = in_range(in.number(), "C_fai");
  }

  float sum = 0;
  // Only Ceng_H_Sum is recomputed; Clay_H_Sum keeps the value from the current data.
  for (std::size_t i = 0; i < static_cast<std::size_t>(w.Ceng_N); ++i) sum += w.Ceng_H[i];
  w.Ceng_H_Sum = sum;
}

}  // namespace

std::string data_file_text(const WallData& w) {
  std::string s;
  auto line = [&s](const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (i > 0) s += ',';
      s += fields[i];
    }
    // Each line ends with CR LF.
    s += "\r\n";
  };
  line({quoted(kDataFileHeader)});
  line({std::to_string(w.Ceng_N), quoted(w.ground_text), quoted(w.water_text)});
  // 0.0 stands for combined water and earth, which the reader turns back into water_earth_separate
  // = false.
  const double wf = w.water_earth_separate ? water_factor(w.water_factor_position) : 0.0;
  line({quoted(w.surcharge_text), std::to_string(w.Clay_N), std::to_string(w.top_support),
        shortest_number_text(wf), std::to_string(w.earth_kind_position), std::to_string(w.earth_factor_position),
        std::to_string(crack_width_position(w.crack_width_text))});
  for (std::size_t i = 0; i < static_cast<std::size_t>(w.Ceng_N); ++i) {
    // Grades are written as "C" plus the whole number, so the reader's last-two-characters rule
    // recovers them.
    line({quoted(short_general_text(w.Ceng_H[i])), quoted(short_general_text(w.Ceng_T[i])),
          quoted("C" + whole_number_bare(static_cast<double>(w.Ceng_fc[i]))),
          quoted(short_general_text(w.Ceng_fy[i])), quoted(short_general_text(w.Ceng_Ren[i]))});
  }
  for (std::size_t k = 0; k < static_cast<std::size_t>(w.Clay_N); ++k) {
    line({quoted(short_general_text(w.Clay_H[k])), quoted(short_general_text(w.Clay_r[k])),
          quoted(short_general_text(w.Clay_c[k])), quoted(short_general_text(w.Clay_fai[k]))});
  }
  return s;
}

// The UTF-8 text is converted to GBK, the encoding read_data_file_bytes expects.
std::string data_file_bytes(const WallData& w) { return utf8_to_gbk(data_file_text(w)); }

FileStatus write_data_file(const std::string& path, const WallData& wall) {
  return write_file_bytes(path, data_file_bytes(wall));
}

DataFileRead read_data_file_bytes(std::string_view gbk_bytes, const WallData& current) {
  // Reads into a copy, so a refusal part way through leaves current untouched; values the file
  // does not carry, such as storeys beyond its count, keep current's values.
  WallData w = current;
  try {
    read_into(gbk_bytes, w);
  } catch (const Refused&) {
    return design::Message{kDataFileRefusal, kWallTitle, design::kPlainMessage};
  }
  return w;
}

std::optional<std::string> project_name_from_path(std::string_view path) {
  const auto sep = path.find_last_of("/\\");
  const auto dot = path.find_last_of('.');
  const std::size_t start = sep == std::string_view::npos ? 0 : sep + 1;  // first character of the name
  // Needs a dot after at least one name character: "a/b.dat" gives "b", while ".dat", a path
  // without a dot, and "dir.x/file" give nothing.
  if (dot == std::string_view::npos || dot < start + 1) return std::nullopt;
  return std::string(path.substr(start, dot - start));
}

}  // namespace kov::wall
