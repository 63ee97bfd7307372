// Inputs of one uplift-pile crack-width design, as the uplift-pile designer
// window holds them, and the fixed choice lists that give its list positions
// a meaning.
//
// Units: pile diameter D, cover c and bar diameter d in mm; characteristic
// uplift force N in kN; allowed crack width in mm; strengths in N/mm^2.
//
// The validated boxes (D, N, c) are carried as the texts they hold: the
// calculation checks each against its rule (uplift_pile_box_rules.h) and then
// reads its leading number; the report prints the diameter as typed.  Lists
// are carried as their positions (counted from 0).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kov::foundation {

struct UpliftPileInput {
  std::string code = "ZHx";      // pile code printed in the report (Text1)
  std::string D = "800";         // pile diameter (Zhuang_D), mm
  std::string N = "300";         // characteristic uplift force (Zhuang_N), kN
  std::string cover = "25";      // concrete cover (Zhuang_c), mm
  std::int16_t fc_position = 3;       // concrete: 0 C15 ... 9 C60
  std::int16_t fy_position = 1;       // bar strength: "210", "310", "360"
  std::int16_t wmax_position = 1;     // allowed crack width: "0.1" ... "0.4"
  std::int16_t steel_d_position = 7;  // bar diameter: "10" ... "40"
};

// Item texts of the lists, in list order.
inline constexpr std::array<std::string_view, 10> kPileConcreteItems = {
    "C15", "C20", "C25", "C30", "C35", "C40", "C45", "C50", "C55", "C60"};
inline constexpr std::array<std::string_view, 3> kPileFyItems = {"210", "310", "360"};
inline constexpr std::array<std::string_view, 4> kPileWmaxItems = {"0.1", "0.2", "0.3", "0.4"};
inline constexpr std::array<std::string_view, 11> kPileBarItems = {
    "10", "12", "14", "16", "18", "20", "22", "25", "28", "32", "40"};
// Suggestions of the editable lists.
inline constexpr std::array<std::string_view, 4> kPileCoverItems = {"25", "35", "50", "70"};
inline constexpr std::array<std::string_view, 5> kPileForceItems = {"1000", "1200", "1500", "500", "800"};

// True when every list position names an item.
bool pile_lists_valid(const UpliftPileInput& in);

}  // namespace kov::foundation
