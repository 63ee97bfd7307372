// One calculation of the basement wall: pressures, strip analysis and the
// reinforcement of every storey's top support, span and bottom support under
// the three load cases.
//
// Per storey (materials from the storey's grade and steel, fresh for every
// use, so no factor ever accumulates):
//   crack width  (characteristic case): ftk, fy = Ceng_fy, the typed limit;
//   strength     (design case):         fcm, fy;
//   civil defence (design case with the civil-defence load), only when the
//     civil-defence loads of all storeys sum to more than 10 kN/m^2:
//     fcm x 1.5, fy x 1.35 (x 1.5 for 210 and below).
// Positions 0, 1, 2 of the area arrays are top support ("上支座"), span
// ("跨中") and bottom support ("下支座"); the span uses the smallest
// (most negative) moment of the storey, 0 when none is negative.
//
// Refusals (title "地下室外墙设计", no icon): input outside the dialog's
// ranges with the box's own message, a crack-width limit that is not a number
// from 0.1 to 0.4 mm, and "数据有错,请检查!" for an unusable grade, steel or
// count, a list position off its list (water and earth factors, earth
// pressure kind, top support), grade and steel texts that are none of their
// lists' items, and a result that is not finite.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "design/message.h"
#include "wall/wall_data.h"
#include "wall/wall_pressures.h"
#include "wall/wall_section.h"
#include "wall/wall_strip.h"

namespace kov::wall {

enum SectionPosition : int { kTopSupport = 0, kSpan = 1, kBottomSupport = 2 };

using StoreyAreas = std::array<std::array<SectionArea, 3>, kMaxStoreys>;

struct WallResults {
  WallPressures pressures;
  StripResults strip;        // M, V, Mspan by case (kCaseRen, kCaseDesign, kCaseStd)
  StoreyAreas As_Design{};   // strength
  StoreyAreas As_Ren{};      // civil-defence strength; all 0 unless civil_defence
  StoreyAreas As_Crack{};    // crack width (never marked)
  bool civil_defence = false;  // sum of Ceng_Ren over the storeys > 10 kN/m^2
};

struct WallOutcome {
  std::int16_t state = 0;  // 1 calculated, 0 refused or failed
  std::vector<design::Message> messages;
  std::optional<WallResults> results;
  bool calculated() const { return state == 1; }
};

WallOutcome calculate_wall(const WallData& wall);

// Sum of the civil-defence loads of the storeys, kN/m^2, rounded to single
// precision (the precision of the loads).
double civil_defence_sum(const WallData& wall);

}  // namespace kov::wall
