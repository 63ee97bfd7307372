// The input of the basement exterior wall designer: storeys, soil layers,
// levels, surcharge and options, as the data dialog holds them.
//
// Geometry: storey 1 is the uppermost; depth is measured downward from the
// top of the wall (top of storey 1).  Levels are elevations relative to the
// top of the wall, 0 or negative (-0.5 = 0.5 m below the top).  Soil layer 1
// starts at the outdoor ground level; the others follow downward.
//
// Units: heights, thicknesses of layers and levels in m; wall thickness in
// mm; loads in kN/m^2; unit weight kN/m^3; angles in degrees; fy in N/mm^2;
// crack width in mm.
//
// Storey and layer values are single precision, held for all ten storeys
// and layers (index 0 = storey or layer 1); values beyond the counts are
// kept and come back when a count is raised again.  The levels, the
// surcharge and the crack-width limit are kept as typed texts: every reader
// takes the number at the start of the text, as the dialog does.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "design/message.h"

namespace kov::wall {

inline constexpr int kMaxStoreys = 10;
inline constexpr int kMaxLayers = 10;

// Comparisons of a depth with a level (m): the storey heights are single
// precision and a depth summed from them misses the decimal level it stands
// for by up to some 1e-5 m.  A depth within this margin below a level counts
// as at the level (a point on the water table, a ground at the floor).
inline constexpr double kLevelTolerance = 1e-4;

// Title of every message box of the wall designer.
inline constexpr const char* kWallTitle = "地下室外墙设计";

// List positions of the dialog's option lists.
enum TopSupport : int { kTopFixed = 0, kTopSimple = 1, kTopFree = 2 };

// Item texts of the option lists, by position.
inline constexpr std::array<const char*, 4> kWaterFactorItems = {"1.0", "1.2", "1.3", "1.4"};
inline constexpr std::array<const char*, 4> kEarthFactorItems = {"1.0", "1.1", "1.2", "1.4"};
inline constexpr std::array<const char*, 4> kCrackWidthItems = {"0.1", "0.2", "0.3", "0.4"};
inline constexpr std::array<const char*, 3> kTopSupportItems = {"顶端固端", "顶端简支", "顶端自由"};
inline constexpr std::array<const char*, 2> kEarthKindItems = {"静止土压力", "主动土压力"};
inline constexpr std::array<const char*, 9> kGradeItems = {"C20", "C25", "C30", "C35", "C40",
                                                          "C45", "C50", "C55", "C60"};
inline constexpr std::array<const char*, 3> kSteelItems = {"210", "310", "360"};

struct WallData {
  using StoreyValues = std::array<float, kMaxStoreys>;
  using LayerValues = std::array<float, kMaxLayers>;

  std::int16_t Ceng_N = 2;  // storeys, 1 .. 10
  StoreyValues Ceng_H{};    // storey height, m
  StoreyValues Ceng_T{};    // wall thickness, mm
  StoreyValues Ceng_Ren{};  // civil-defence load (characteristic), kN/m^2
  StoreyValues Ceng_fc{};   // concrete grade number, 20 .. 60
  StoreyValues Ceng_fy{};   // steel design strength, N/mm^2
  float Ceng_H_Sum = 8;     // basement depth, m

  std::int16_t Clay_N = 1;  // soil layers, 1 .. 10
  LayerValues Clay_H{};     // thickness, m
  LayerValues Clay_r{};     // unit weight, kN/m^3
  LayerValues Clay_c{};     // cohesion, kN/m^2
  LayerValues Clay_fai{};   // friction angle, degrees
  float Clay_H_Sum = 7.5;   // soil thickness before the last layer is lengthened, m

  std::string ground_text = "-0.500";  // Wall_clay_height: outdoor ground level, m
  std::string water_text = "-0.500";   // Wall_water_height: ground-water level, m
  std::string surcharge_text = "15";   // Wall_p: surcharge, kN/m^2

  bool water_earth_separate = true;  // Option1 "水土分算" (false: Option2 "水土合算")
  int water_factor_position = 0;     // List_water: 1.0, 1.2, 1.3, 1.4
  int earth_factor_position = 0;     // List_clay: 1.0, 1.1, 1.2, 1.4
  int earth_kind_position = 0;       // Clay_01: 0 at rest, 1 active
  int top_support = kTopSimple;      // list_top

  std::string crack_width_text = "0.2";  // Wall_Wmax, typed or chosen, mm

  // The texts the grade and steel lists show (the storey shown in the
  // dialog), printed in the result file.
  std::string grade_text = "C30";
  std::string steel_text = "310";

  WallData();
};

// The default wall of a freshly opened designer: two storeys of 4 m, 400 mm,
// C30, 310 N/mm^2, no civil-defence load; one soil layer of 7.5 m, 18 kN/m^3,
// c = 5 kN/m^2, phi = 30 degrees; ground and water at -0.500; surcharge 15.
WallData default_wall();

// Partial factors of the lists.
double water_factor(int position);
double earth_factor(int position);

// Item position of the crack-width text among "0.1" .. "0.4"; -1 for a typed
// text that is none of the items.
int crack_width_position(const std::string& text);

// The number a level, surcharge or crack-width text stands for (its leading
// number, as the dialog reads it).
double text_value(const std::string& text);

// The checks of the dialog's OK button "修改完毕", in order:
//   1. Ceng_H_Sum and Clay_H_Sum := the sums over the counts (always);
//   2. water level above the ground level:  "地下水位标高高于地坪标高,请修改";
//   3. ground below the basement floor:     "地坪标高低于地下室底板标高,请修改!";
//   4. a soil column ending above the floor lengthens the last layer to reach
//      it exactly (Clay_H_Sum keeps the sum before).
// Returns the refusal (title "地下室外墙设计", no icon), or nothing when the
// dialog may close.  Equal levels, and a ground exactly at the floor, pass.
struct OkRefusal {
  design::Message message;
  bool focus_ground = false;  // the dialog puts the focus into the ground level box
};
std::optional<OkRefusal> wall_ok_check(WallData& wall);

}  // namespace kov::wall
