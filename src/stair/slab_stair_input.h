// Inputs of one slab-type stair calculation, as the slab stair window holds
// them, and the fixed choice lists that give its list positions a meaning.
//
// The stair is a straight slab stair in one vertical plane: a bottom landing
// (l2, h2) from support A to support B, an inclined flight (horizontal
// length l1, slab thickness h1, rise H, step height h') from B to C, and a
// top landing (l3, h3) from C to D.  The thirteen numeric boxes are carried
// as the texts typed (the report echoes the lengths as typed; the
// calculation reads each box's number after checking it against the box
// rules, slab_stair_box_rules.h).  Units of the texts: lengths, thicknesses,
// rise, step height, width and cover in mm; loads in kN/m^2.
//
// Box names do not follow the symbols: TB_L1 holds l2 (bottom landing),
// tb_L2 holds l1 (flight), tb_h1 holds h2 (bottom landing thickness) and
// tb_h2 holds h1 (flight thickness).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kov::stair {

// Support kinds, in the order of the support lists.
enum class StairSupport : std::int16_t {
  Roller = 0,  // "竖向链杆": vertical displacement held
  Pinned = 1,  // "铰接支座": both displacements held
  Fixed = 2,   // "固定端": displacements and rotation held
  None = 3,    // "无梯梁": no support at that point
};

// Support points, A (outer end of the bottom landing) to D (outer end of the
// top landing).
inline constexpr int kPointA = 0;
inline constexpr int kPointB = 1;
inline constexpr int kPointC = 2;
inline constexpr int kPointD = 3;

struct SlabStairInput {
  std::string TB_L1 = "1200";  // l2, bottom landing length
  std::string tb_L2 = "3000";  // l1, horizontal length of the flight
  std::string tb_L3 = "1200";  // l3, top landing length
  std::string tb_h1 = "100";   // h2, bottom landing thickness
  std::string tb_h2 = "120";   // h1, flight slab thickness
  std::string tb_h3 = "100";   // h3, top landing thickness
  std::string Tb_H = "1800";   // H, rise of the flight
  std::string tb_hh = "180";   // h', step height
  std::string TB_b = "1200";   // b, stair width (checked, not used: the strip is 1 m wide)
  std::string TB_q1 = "2.5";   // qa, characteristic live load (kN/m^2)
  std::string tb_q2 = "1.2";   // qb, characteristic finishes load (kN/m^2)
  std::string Tb_q3 = "0";     // qc, civil-defence load (kN/m^2)
  std::string TB_c = "15";     // c, concrete cover

  // Member codes printed in the report; a landing's code counts only while
  // its box is enabled (the landing is present and joined to the flight by
  // a support).
  std::string TB1 = "TB1";
  std::string TB2 = "TB2";
  std::string TB3 = "TB3";
  bool TB1_enabled = true;
  bool TB3_enabled = true;

  // Brace1, brace2, brace3, brace4: supports at A, B, C, D.
  std::array<StairSupport, 4> supports = {StairSupport::Roller, StairSupport::Roller,
                                          StairSupport::Roller, StairSupport::Roller};
  std::int16_t M_r_position = 1;  // "0.6" ... "1.0"
  std::int16_t fy_position = 0;   // "210", "310", "360"
  std::int16_t fc_position = 1;   // "C15" ... "C40"
};

inline constexpr std::array<std::string_view, 4> kStairSupportItems = {"竖向链杆", "铰接支座", "固定端",
                                                                       "无梯梁"};
inline constexpr std::array<std::string_view, 5> kRedistributionItems = {"0.6", "0.7", "0.8", "0.9", "1.0"};
inline constexpr std::array<std::string_view, 3> kStairFyItems = {"210", "310", "360"};
inline constexpr std::array<std::string_view, 6> kStairConcreteItems = {"C15", "C20", "C25",
                                                                        "C30", "C35", "C40"};

// The redistribution list position forced when only two restraints carry
// the stair ("0.9", not the last item "1.0").
inline constexpr std::int16_t kStaticallyDeterminatePosition = 3;

inline bool present(StairSupport s) { return s != StairSupport::None; }

// True when every list position is one of its list.
bool slab_stair_lists_are_valid(const SlabStairInput& in);

// The number a box's text starts with (0 when it starts with none).
double slab_stair_box_value(const std::string& text);

// A landing typed shorter than 200 mm is no landing (the window turns its
// box to "0" when the box is accepted): its length text becomes "0", the
// support at its outer end "无梯梁" and its member code disabled.  The
// calculation applies this to whatever it is given, so a caller other than
// the window sees the stair the window would show.  The support where the
// landing would meet the flight is left as given (the flight may then be a
// cantilever).
void drop_short_landings(SlabStairInput& in);

// Whether a landing length text makes a landing (at least 200 mm; below
// 100 mm the window counts it absent, and it never holds 100 to 199).
inline constexpr double kShortestLanding = 200;  // mm
inline constexpr double kAbsentLandingBelow = 100; // mm

}  // namespace kov::stair
