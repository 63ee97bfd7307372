// Inputs of one beam-section calculation, as the beam designer window holds
// them, and the fixed choice lists that give its list positions a meaning.
//
// Units: section sizes, cover and bar diameters in mm; moments and torque in
// kN*m; shear in kN; areas in mm^2; steel strengths in N/mm^2.
//
// The window gathers its controls into one BeamInput and hands it to
// calculate_beam() (beam_calculation.h).  Boxes whose text the report echoes
// unchanged (the section sizes and the compression steel) are carried as the
// text the user typed; the report prints that text, the calculation reads its
// leading number.  Lists are carried as their positions (counted from 0); the
// item tables below turn a position into its value and its text.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kov::beam {

// Section shapes in the order of the shape list.
enum class BeamShape : std::int16_t {
  Rectangle = 0,  // "矩    形"
  Circle = 1,     // "圆    型"
  ISection = 2,   // "工 字 型"
  TSection = 3,   // "T     型"
};

// Calculation types in the order of the calculation-type list.
enum class BeamCheck : std::int16_t {
  Strength = 0,          // "强度计算"
  CrackWidth = 1,        // "裂缝验算"
  StrengthAndCrack = 2,  // "强度+裂缝"
};

// Index of a size box: 0 the web (the diameter for a circle), 1 the
// compression (top) flange, 2 the tension (bottom) flange.
inline constexpr int kWeb = 0;
inline constexpr int kCompressionFlange = 1;
inline constexpr int kTensionFlange = 2;

struct BeamInput {
  std::string code = "1Lx";  // beam code printed in the report header
  BeamShape shape = BeamShape::Rectangle;
  // Widths b, bf, bf1 (b[0] is the diameter d of a circle) and heights
  // h, hf, hf1, as typed (mm).
  std::array<std::string, 3> b = {"500", "1200", "1200"};
  std::array<std::string, 3> h = {"800", "200", "200"};
  double M = 500;   // design moment (kN*m)
  double Mk = 300;  // characteristic moment for the crack check (kN*m)
  double V = 300;   // shear force (kN)
  double T = 50;    // torque (kN*m)
  std::string As1 = "1000";  // compression bars already provided, as typed (mm^2)
  double cover = 25;         // concrete cover c (mm)
  std::int16_t fc_position = 3;   // concrete list: 0 C15 ... 9 C60
  std::int16_t fy_position = 1;   // longitudinal bars: 0 "210", 1 "310", 2 "360"
  std::int16_t fyv_position = 0;  // stirrups: 0 "210", 1 "310"
  std::int16_t s_position = 2;    // stirrup spacing: "100" ... "250"
  BeamCheck check = BeamCheck::Strength;
  bool civil_defence = false;        // "有人防组合" chosen
  std::int16_t seismic_grade = 0;    // 0 non-seismic, 1 to 4 seismic grades
  std::int16_t wmax_position = 1;    // allowed crack width: "0.1" ... "0.4"
  std::int16_t steel_d_position = 6; // bar diameter, in steel_d_items(fy_position)
};

// Item texts of the fixed choice lists, in list order.
inline constexpr std::array<std::string_view, 4> kShapeItems = {
    "矩    形", "圆    型", "工 字 型", "T     型"};
inline constexpr std::array<std::string_view, 10> kConcreteItems = {
    "C15", "C20", "C25", "C30", "C35", "C40", "C45", "C50", "C55", "C60"};
inline constexpr std::array<std::string_view, 3> kFyItems = {"210", "310", "360"};
inline constexpr std::array<std::string_view, 2> kFyvItems = {"210", "310"};
inline constexpr std::array<std::string_view, 6> kSpacingItems = {
    "100", "120", "150", "180", "200", "250"};
inline constexpr std::array<std::string_view, 3> kCheckItems = {
    "强度计算", "裂缝验算", "强度+裂缝"};
inline constexpr std::array<std::string_view, 2> kCivilDefenceItems = {
    "无人防组合", "有人防组合"};
inline constexpr std::array<std::string_view, 5> kSeismicItems = {
    "无抗震组合", "一级抗震设计", "二级抗震设计", "三级抗震设计", "四级抗震设计"};
inline constexpr std::array<std::string_view, 4> kWmaxItems = {"0.1", "0.2", "0.3", "0.4"};
// Bar diameters offered for plain bars (grade "210") and for deformed bars
// ("310", "360"), with the position chosen by default ("10" and "25").
inline constexpr std::array<std::string_view, 4> kPlainBarItems = {"6", "8", "10", "12"};
inline constexpr std::array<std::string_view, 10> kDeformedBarItems = {
    "12", "14", "16", "18", "20", "22", "25", "28", "32", "40"};
inline constexpr std::int16_t kPlainBarDefault = 2;
inline constexpr std::int16_t kDeformedBarDefault = 6;

// The bar-diameter list for a longitudinal steel grade position, and the
// position chosen when the list is refilled.
std::span<const std::string_view> steel_d_items(std::int16_t fy_position);
std::int16_t steel_d_default_position(std::int16_t fy_position);

// Values behind the list positions of an input.  The positions must be valid
// (beam_input_is_usable).
float grade_number(const BeamInput& in);           // 15 + 5 x concrete position
std::string_view concrete_text(const BeamInput& in);  // "C30"
float fy_value(const BeamInput& in);               // N/mm^2, unfactored
float fyv_value(const BeamInput& in);              // N/mm^2, unfactored
double spacing_value(const BeamInput& in);         // stirrup spacing s (mm)
double wmax_value(const BeamInput& in);            // allowed crack width (mm)
std::string_view steel_d_text(const BeamInput& in);
double steel_d_value(const BeamInput& in);         // bar diameter (mm)

// The typed compression steel as the report echoes it: the text as typed,
// except that a typed negative zero ("-0", " -0.00") loses its minus sign,
// so that the report never shows a negative zero.
std::string as1_echo(const BeamInput& in);

// Numeric value of a typed box: its leading number (0 when none).
double box_value(const std::string& text);
inline double b_value(const BeamInput& in, int index) { return box_value(in.b[index]); }
inline double h_value(const BeamInput& in, int index) { return box_value(in.h[index]); }

// True when every list position is valid, every number is finite and every
// box the chosen shape uses reads as a number that is not negative (the web
// width and height, or the diameter, above zero).  The window lets nothing
// else through; the calculation refuses an input that is not usable as a
// data error instead of computing with it.
bool beam_input_is_usable(const BeamInput& in);

// True when the shape, the calculation type and every list position are
// valid (the first part of beam_input_is_usable).
bool beam_choices_are_valid(const BeamInput& in);

}  // namespace kov::beam
