// Inputs of one prestressed-beam check, as the prestressed beam designer
// window holds them, and the fixed choice lists that give its list positions
// a meaning.
//
// Units: section sizes, distances, cover and bar diameter in mm; the span in
// m; areas in mm^2; stresses and strengths in N/mm^2; forces in kN; moments
// and torque in kN*m.  The axial forces are positive in tension.
//
// Every text box is carried as the text the user typed: the calculation
// reads its leading number (0 when the text begins with none), and the
// report prints several of them as typed.  The editable lists fpy and f'py
// are carried as their text; the other lists as their positions (counted
// from 0).  calculate_prestress() (prestress_calculation.h) checks the boxes
// against the window's rule table before it reads them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kov::prestress {

struct PrestressInput {
  // Page "截面数据".
  std::string Beam_Code = "1L1";  // member code, printed as typed
  std::string Beam_L = "8.0";     // effective span L0 (m)
  std::string Beam_C = "25";      // cover c (mm)
  std::int16_t Beam_S = 2;        // stirrup spacing list position: "100" ... "250"
  std::string Beam_b = "300";     // web width b
  std::string Beam_h = "800";     // section height h
  std::string Beam_b1 = "0";      // compression flange outstand on each side of the web
  std::string Beam_Hf1 = "0";     // compression flange depth
  std::string Beam_b2 = "0";      // tension flange outstand on each side (not checked on entry)
  std::string Beam_hf2 = "0";     // tension flange depth
  std::string Beam_Aas = "35";    // as: As from the tension edge
  std::string Beam_Aas1 = "35";   // a's: A's from the compression edge
  std::string Beam_Aap = "70";    // ap: Ap from the tension edge
  std::string Beam_Aap1 = "70";   // a'p: A'p from the compression edge
  std::string Beam_As = "1000";   // plain steel, tension zone (mm^2)
  std::string Beam_Ap = "800";    // prestressing steel, tension zone
  std::string Beam_Area = "2500"; // duct area, tension zone
  std::string Beam_As1 = "500";   // plain steel, compression zone
  std::string Beam_Ap1 = "0";     // prestressing steel, compression zone
  std::string Beam_Area1 = "0";   // duct area, compression zone

  // Page "材料强度".
  bool pretensioned = false;       // Opt_XZ "先张预应力" chosen; otherwise Opt_HZ
  std::int16_t Beam_fc = 1;        // concrete list position: 0 "C25" ... 7 "C60"
  std::int16_t Beam_fy = 1;        // plain steel list position: "210", "310", "360"
  std::int16_t Beam_fyv = 0;       // stirrup steel list position: "210", "310"
  std::string Beam_fpy = "1000";   // fpy (editable list text)
  std::string Beam_fpy1 = "400";   // f'py (editable list text)
  bool yield_point_steel = true;   // Option1 "有屈服点钢筋" chosen; otherwise Option2
  std::string Beam_Qcon = "750";   // control stress, tension zone
  std::array<std::string, 4> Beam_Ql = {"50", "50", "0", "50"};   // losses 1 to 4, tension zone
  std::string Beam_Qcon1 = "750";  // control stress, compression zone
  std::array<std::string, 4> Beam_Ql1 = {"50", "50", "0", "50"};  // losses 1 to 4, compression zone

  // Page "截面内力".
  std::string Beam_M = "1000";  // ultimate design moment
  std::string Beam_V = "500";   // ultimate design shear
  std::string Beam_N = "200";   // ultimate design axial force
  std::string Beam_T = "100";   // ultimate design torque
  std::string Beam_Ms = "500";  // construction-stage moment (characteristic)
  std::string Beam_Ns = "100";  // construction-stage axial force
  std::int16_t Beam_Fcu = 0;    // concrete strength at tensioning: 0 "75%" ... 5 "100%"
  std::string Beam_Mk = "800";  // short-term combination moment
  std::string Beam_Nk = "100";  // short-term combination axial force
  std::string Beam_ML = "500";  // long-term combination moment
  std::string Beam_NL = "50";   // long-term combination axial force
  std::string Beam_d = "20";    // equivalent diameter of the tension steel
  std::int16_t Ren_Fang = 0;    // 0 "无人防组合", 1 "有人防组合"
  std::int16_t Kang_ZHen = 0;   // 0 non-seismic, 1 to 4 seismic grades one to four

  friend bool operator==(const PrestressInput&, const PrestressInput&) = default;
};

// Item texts of the fixed lists, in list order.
inline constexpr std::array<std::string_view, 8> kConcreteItems = {
    "C25", "C30", "C35", "C40", "C45", "C50", "C55", "C60"};
inline constexpr std::array<std::string_view, 3> kFyItems = {"210", "310", "360"};
inline constexpr std::array<std::string_view, 2> kFyvItems = {"210", "310"};
inline constexpr std::array<std::string_view, 6> kSpacingItems = {
    "100", "120", "150", "180", "200", "250"};
inline constexpr std::array<std::string_view, 6> kFcuItems = {
    "75%", "80%", "85%", "90%", "95%", "100%"};
inline constexpr std::array<std::string_view, 2> kCivilDefenceItems = {"无人防组合", "有人防组合"};
inline constexpr std::array<std::string_view, 5> kSeismicItems = {
    "无抗震组合", "一级抗震设计", "二级抗震设计", "三级抗震设计", "四级抗震设计"};
// Items offered by the editable lists fpy and f'py.
inline constexpr std::array<std::string_view, 3> kFpyItems = {"1000", "1070", "1130"};
inline constexpr std::array<std::string_view, 3> kFpy1Items = {"250", "360", "400"};

// The value of a box as the calculation reads it: its leading number, 0 when
// the text begins with none.
double box_value(std::string_view text);

// True when every list position lies in its list and the civil-defence
// combination is not combined with a seismic grade (the window forces
// "无抗震组合" when "有人防组合" is chosen).
bool list_positions_valid(const PrestressInput& in);

}  // namespace kov::prestress
