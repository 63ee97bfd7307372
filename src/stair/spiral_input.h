// Inputs of one spiral-stair calculation, as the spiral stair window holds
// them, and the fixed choice lists that give its list positions a meaning.
//
// The seventeen numeric boxes are carried as the texts typed (the report
// echoes the angles as typed; the calculation reads each box's number after
// checking it against the box rules, spiral_box_rules.h).  Units of the
// texts: lengths, thicknesses, rises, radii, step height and cover in mm;
// angles in degrees; q in kN/m^2.  Lists are carried as their positions,
// counted from 0.
//
// Symbols and box names do not match for the straight part AB and the arc:
// TB_L1 holds l2 (length of AB), tb_h1 holds h2 (thickness of AB), tb_h2
// holds h1 (thickness of the arc BC), TB_HH1 holds H2 (rise of AB), Tb_H
// holds H1 (rise of BC), TB_HH2 holds H3 (rise of CD).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kov::stair {

// Support kinds, in the order of the support lists.
enum class SpiralSupport : std::int16_t {
  Simple = 0,  // "简支支座": translations held (and the plan rotation at an end)
  Fixed = 1,   // "固定端": all six held
  Free = 2,    // "无梯梁": nothing held
};

// Supports by point.
inline constexpr int kSupportA = 0;
inline constexpr int kSupportB = 1;
inline constexpr int kSupportC = 2;
inline constexpr int kSupportD = 3;

struct SpiralInput {
  std::string TB = "TB1";        // stair code for the report (free text)
  std::string TB_L1 = "1200";    // l2, horizontal length of AB
  std::string tb_R1 = "3000";    // R1, radius of the centre line
  std::string tb_L3 = "1200";    // l3, horizontal length of CD
  std::string tb_h1 = "100";     // h2, slab thickness of AB
  std::string tb_h2 = "120";     // h1, slab thickness of the arc BC
  std::string tb_h3 = "100";     // h3, slab thickness of CD
  std::string TB_HH1 = "0";      // H2, rise of AB (may be negative)
  std::string Tb_H = "1800";     // H1, rise of the arc BC
  std::string TB_HH2 = "0";      // H3, rise of CD (may be negative)
  std::string tb_R2 = "3000";    // R2, radius of the load centre line
  std::string TB_b = "1200";     // b, stair width
  std::string tb_alfa = "180";   // alpha, central angle of the arc (degrees)
  std::string tb_hh = "160";     // h, height of one step
  std::string TB_Beita = "60";   // beta1, angle from B to column 1 (degrees)
  std::string Tb_Beita2 = "120"; // beta2, angle from B to column 2 (degrees)
  std::string TB_q1 = "6";       // q, live load and finishes (kN/m^2)
  std::string TB_c = "15";       // c, concrete cover

  std::int16_t fc_position = 1;   // TB_fc: 0 C15 ... 5 C40
  std::int16_t fy_position = 1;   // TB_fy: "210", "310", "360"
  std::int16_t fyv_position = 0;  // TB_fyv: "210", "310"
  // Brace1, brace2, brace3, brace4: supports at A, B, C, D.
  std::array<SpiralSupport, 4> supports = {SpiralSupport::Simple, SpiralSupport::Simple,
                                           SpiralSupport::Simple, SpiralSupport::Simple};
  std::int16_t columns = 0;  // Com_Zhu_Num: 0, 1 or 2 intermediate columns
};

inline constexpr std::array<std::string_view, 6> kSpiralConcreteItems = {"C15", "C20", "C25",
                                                                         "C30", "C35", "C40"};
inline constexpr std::array<std::string_view, 3> kSpiralFyItems = {"210", "310", "360"};
inline constexpr std::array<std::string_view, 2> kSpiralFyvItems = {"210", "310"};
inline constexpr std::array<std::string_view, 3> kSpiralSupportItems = {"简支支座", "固定端", "无梯梁"};
inline constexpr std::array<std::string_view, 3> kSpiralColumnItems = {"弧段中间无柱", "弧段中间有一柱",
                                                                       "弧段中间有两柱"};

// True when every list position is one of its list.
bool spiral_lists_are_valid(const SpiralInput& in);

// The number in a box's text (0 when it holds none; the calculation reads
// only checked boxes).
double spiral_box_value(const std::string& text);

}  // namespace kov::stair
