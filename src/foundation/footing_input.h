// Inputs of one shallow-footing design, as the footing window holds them,
// and the fixed lists that give its list positions a meaning.
//
// Units: lengths in m, cover c in mm, forces in kN, moments in kN*m,
// pressures in kN/m^2, unit weights in kN/m^3.
//
// The validated boxes are carried as their texts: the calculation checks
// each box it reads against its rule (footing_box_rules.h) and then reads its
// leading number.  Lists are carried as positions (counted from 0).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/settlement_calculation.h"
#include "foundation/soft_layer_check.h"

namespace kov::foundation {

struct FootingInput {
  std::string code = "ZJ1";          // Txt_Code
  std::int16_t type_position = 0;    // ZJ_Num: 0 one block, 1 two tiers, 2 three tiers
  std::string l = "2.0", b = "3.0";  // footing sides; the column moment acts along b
  std::string h = "0.6";             // total height H
  std::string L1 = "0", b1 = "0", h1;  // first ledge along l and b, bottom tier height
  std::string L2 = "0", b2 = "0", h2;  // second ledge, second tier height
  std::string Colum_a = "0.4";       // column side along b
  std::string Colum_h = "0.4";       // column side along l
  std::string Colum_N = "1000", Colum_M = "50", Colum_V = "20";
  std::string R = "220.0";           // bearing capacity design value
  // The text of R is the one the bearing-capacity routine wrote (it holds
  // even below the box's own range).
  bool R_computed = true;
  std::string Beam_C = "35";         // cover, mm
  std::int16_t fc_position = 1;      // "C15" .. "C50"
  std::int16_t fy_position = 0;      // "210", "310", "360"
  // Page "土体信息".
  std::string Txt_D = "1.0";         // base depth below the finished ground
  std::string Txt_D1 = "0.5";        // fill depth
  std::string Txt_SH = "-3.0";       // groundwater elevation
  std::string Txt_Deepth_XZ = "1.1"; // depth correction factor
  double Gama_Soil = 20, Gama_Fill = 20;  // as the last bearing-capacity run left them
  bool soft_layer = false;           // Check2
  bool settlement = false;           // Check1
  // The soil parts of the two soil checks, filled by the soil editors; the
  // calculation fills in the footing's own values.
  SoftLayerInput soft;
  SettlementInput settle;
};

inline constexpr std::array<std::string_view, 3> kFootingTypeItems = {"不变阶承台", "两阶承台", "三阶承台"};
inline constexpr std::array<std::string_view, 8> kFootingConcreteItems = {"C15", "C20", "C25", "C30",
                                                                          "C35", "C40", "C45", "C50"};
inline constexpr std::array<std::string_view, 3> kFootingFyItems = {"210", "310", "360"};
inline constexpr std::array<std::string_view, 7> kFootingRItems = {"120", "150", "180", "200",
                                                                   "220", "250", "300"};

}  // namespace kov::foundation
