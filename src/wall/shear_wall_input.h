// Inputs of one shear-wall section design, as the shear-wall designer window
// holds them, and the fixed choice lists that give its list positions a
// meaning.
//
// The wall: length b (in its own plane) and thickness t, an end zone (hidden
// column, 暗柱) at each end holding the end-zone steel As, and distributed
// vertical and horizontal web bars.
//
// Units: sizes, cover and spacing in mm; moment M in kN*m; axial force N and
// shear V in kN; strengths in N/mm^2.  N is typed tension positive,
// compression negative.
//
// The validated boxes are carried as the texts they hold: the calculation
// checks each against its rule (shear_wall_box_rules.h) and reads its leading
// number; the reports print them as typed.  Lists are carried as positions.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kov::wall {

// End-zone choices in list order.
enum class EndZone : std::int16_t {
  Concentrated = 0,  // "端部集中配置": both bar rows at the wall end
  OneAndHalfT = 1,   // "宽度t的1.5倍"
  TwoT = 2,          // "宽度t的2.0倍"
};

struct ShearWallInput {
  std::string code = "Qx";     // wall number (Text1)
  std::string t = "300";       // thickness (Shear_t), mm
  std::string b = "2000";      // length (Shear_b), mm
  std::string M = "500";       // design moment (Shear_M), kN*m
  std::string N = "-2000";     // design axial force (Shear_N), kN, tension positive
  std::string V = "300";       // design shear (Shear_V), kN
  std::string cover = "25";    // concrete cover (Shear_c), mm
  std::int16_t fc_position = 3;     // concrete: 0 C15 ... 9 C60
  std::int16_t fy_position = 1;     // end-zone bars: "210", "310", "360"
  std::int16_t fyv_position = 0;    // horizontal web bars: "210", "310"
  std::int16_t s_position = 2;      // web bar spacing: "100" ... "250"
  std::int16_t fyw_position = 1;    // vertical web bars (Shear_fy1): "210", "310"
  std::int16_t ratio_position = 2;  // vertical web ratio: "0.20%" ... "0.40%"
  EndZone end_zone = EndZone::OneAndHalfT;
  bool seismic = false;             // "有抗震组合" chosen
};

// Item texts of the lists, in list order.
inline constexpr std::array<std::string_view, 10> kWallConcreteItems = {
    "C15", "C20", "C25", "C30", "C35", "C40", "C45", "C50", "C55", "C60"};
inline constexpr std::array<std::string_view, 3> kWallFyItems = {"210", "310", "360"};
inline constexpr std::array<std::string_view, 2> kWallFyvItems = {"210", "310"};
inline constexpr std::array<std::string_view, 6> kWallSpacingItems = {
    "100", "120", "150", "180", "200", "250"};
inline constexpr std::array<std::string_view, 2> kWallFywItems = {"210", "310"};
inline constexpr std::array<std::string_view, 5> kWallRatioItems = {
    "0.20%", "0.25%", "0.30%", "0.35%", "0.40%"};
inline constexpr std::array<std::string_view, 2> kWallSeismicItems = {"无抗震组合", "有抗震组合"};
inline constexpr std::array<std::string_view, 3> kEndZoneItems = {
    "端部集中配置", "宽度t的1.5倍", "宽度t的2.0倍"};
// Suggestions of the editable lists (sorted as text).
inline constexpr std::array<std::string_view, 2> kWallMomentItems = {"500", "800"};
inline constexpr std::array<std::string_view, 9> kWallForceItems = {
    "1000", "1200", "1500", "200", "300", "45", "50", "500", "800"};
inline constexpr std::array<std::string_view, 4> kWallCoverItems = {"25", "35", "50", "70"};

// True when every list position names an item.
bool wall_lists_valid(const ShearWallInput& in);

// Vertical web ratio rho of a list position: 0.002 + 0.0005 x position.
double web_ratio(std::int16_t ratio_position);

// The end-zone rule: a wall no longer than four thicknesses (b <= 4 t, from
// the leading numbers of the typed texts, 0 for a text without one) has its
// end-zone bars concentrated at the ends.
bool end_zone_must_be_concentrated(std::string_view b_text, std::string_view t_text);

}  // namespace kov::wall
