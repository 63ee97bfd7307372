// Inputs of one column-section calculation, as the column designer window
// holds them, and the fixed choice lists that give its list positions a
// meaning.
//
// Units: section sizes and cover in mm; effective length in m; axial force
// and shears in kN; moments in kN*m; steel areas in mm^2; steel strengths in
// N/mm^2.
//
// The window gathers its controls into one ColumnInput and hands it to
// calculate_column() (column_calculation.h).  Every validated box is carried
// as the text it holds: the calculation checks that text against the box's
// rule (column_box_rules.h) and then reads its leading number; the report
// prints the size boxes as typed.  Lists are carried as their positions
// (counted from 0).
//
// Sign of the axial force as typed: tension positive, compression negative.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kov::column {

// Section shapes in the order of the shape list.
enum class ColumnShape : std::int16_t {
  Rectangle = 0,  // " 矩    形"
  Circle = 1,     // " 圆    型"
  Ring = 2,       // " 圆 环 型"
  ISection = 3,   // " 工 字 型"
  TSection = 4,   // " T     型"
  LSection = 5,   // " L     型"
};

// Index of a size box: 0 the web (b, h; circle diameter d; ring outer d1 and
// inner d2), 1 the flange (bf, hf) of I, T and L sections.
inline constexpr int kWeb = 0;
inline constexpr int kFlange = 1;

struct ColumnInput {
  std::string code = "Zx";  // column code printed in the report (Text1)
  ColumnShape shape = ColumnShape::Rectangle;
  // Colum_b (0), (1): b (d, d1) and bf; Colum_h (0), (1): h (d2) and hf; mm.
  std::array<std::string, 2> b = {"500", "800"};
  std::array<std::string, 2> h = {"800", "300"};
  std::string L = "4.0";      // effective length l0 (m)
  std::string N = "-2000";    // axial force, tension positive (kN)
  std::string Mx = "500";     // moment bending the section as typed (kN*m)
  std::string My = "500";     // moment bending the section turned by 90 degrees (kN*m)
  std::string Vx = "300";     // shear of the X direction (kN)
  std::string Vy = "300";     // shear of the Y direction (kN)
  std::string cover = "25";   // concrete cover c (mm)
  std::int16_t fc_position = 3;   // concrete list: 0 C15 ... 9 C60
  std::int16_t fy_position = 1;   // longitudinal bars: "210", "310", "360"
  std::int16_t fyv_position = 0;  // stirrups: "210", "310"
  std::int16_t s_position = 2;    // stirrup spacing: "100" ... "250" (mm)
  std::int16_t seismic_grade = 0; // 0 non-seismic, 1 to 4 seismic grades one to four
  bool symmetric = true;          // "对称配筋" chosen (else "非对称配筋")
  // Compression bars already provided, read for asymmetric steel only (mm^2).
  std::string Asx = "1000";
  std::string Asy = "1000";
};

// Item texts of the fixed choice lists, in list order.
inline constexpr std::array<std::string_view, 6> kShapeItems = {
    " 矩    形", " 圆    型", " 圆 环 型", " 工 字 型", " T     型", " L     型"};
inline constexpr std::array<std::string_view, 10> kConcreteItems = {
    "C15", "C20", "C25", "C30", "C35", "C40", "C45", "C50", "C55", "C60"};
inline constexpr std::array<std::string_view, 3> kFyItems = {"210", "310", "360"};
inline constexpr std::array<std::string_view, 2> kFyvItems = {"210", "310"};
inline constexpr std::array<std::string_view, 6> kSpacingItems = {
    "100", "120", "150", "180", "200", "250"};
inline constexpr std::array<std::string_view, 5> kSeismicItems = {
    "无抗震组合", "一级抗震设计", "二级抗震设计", "三级抗震设计", "四级抗震设计"};
inline constexpr std::array<std::string_view, 2> kReinforcementItems = {"对称配筋", "非对称配筋"};

// Suggestion items of the editable lists, in the order the lists show them
// (sorted as text).
inline constexpr std::array<std::string_view, 2> kMxItems = {"500", "800"};
inline constexpr std::array<std::string_view, 9> kMyItems = {
    "1000", "1200", "1500", "200", "300", "45", "50", "500", "800"};
inline constexpr std::array<std::string_view, 9> kVxItems = kMyItems;
inline constexpr std::array<std::string_view, 5> kVyItems = {"1000", "1200", "1500", "500", "800"};
inline constexpr std::array<std::string_view, 4> kCoverItems = {"25", "35", "50", "70"};

// Whether a shape is the circle or the ring (designed once for the
// resultant forces, with symmetric steel only).
inline bool is_round(ColumnShape shape) {
  return shape == ColumnShape::Circle || shape == ColumnShape::Ring;
}
// Whether a shape has a flange box pair (I, T and L sections).
inline bool has_flange(ColumnShape shape) {
  return shape == ColumnShape::ISection || shape == ColumnShape::TSection ||
         shape == ColumnShape::LSection;
}

// Values behind the list positions; the positions must be valid
// (column_lists_valid).
float grade_number(const ColumnInput& in);              // 15 + 5 x concrete position
std::string_view concrete_text(const ColumnInput& in);  // "C30"
float fy_value(const ColumnInput& in);                  // N/mm^2
float fyv_value(const ColumnInput& in);                 // N/mm^2
double spacing_value(const ColumnInput& in);            // stirrup spacing s (mm)

// Numeric value of a typed box: its leading number (0 when none).
double box_value(const std::string& text);

// True when the shape and every list position are valid.
bool column_lists_valid(const ColumnInput& in);

}  // namespace kov::column
