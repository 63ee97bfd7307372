// Inputs and outcome of one pile cap check, as the pile foundation window
// gathers them from its boxes and lists.
//
// Units: lengths in m (cover c in mm), forces in kN, moments in kN*m,
// capacities in kN per pile, strengths in N/mm^2.
//
// Plan axes: x runs along b, y along l; the column stands at the origin.
// The meaning of l, b and the set-backs depends on the layout:
//   two piles    b cap length along the pile line, l cap width, b1 pile
//                centre to the cap end; pile spacing s = b - 2 b1
//   three piles  l leg spacing (apex pile to a base pile), b base spacing,
//                b1 pile centre to a side edge (across the leg), L1 base
//                pile line to the bottom edge
//   rectangular  l, b cap sides; b1, L1 outer pile line to the cap edge;
//                b2, L2 set-backs of the upper tier
//   hexagonal    b side of the hexagon through the pile centres (= spacing)
//
// The numbers are stored in single precision, as the window's fields are;
// the cover, the base depth and gamma_o are read as double values of their
// texts.  Texts that the report prints as typed travel beside their values.
#pragma once

#include <cstdint>
#include <string>

#include "design/outcome.h"

namespace kov::foundation {

// Items of the layout list, in its order.
enum class PileLayout : std::int16_t {
  TwoPiles = 0,
  ThreePiles = 1,
  FourPiles = 2,
  FivePiles = 3,
  SixPilesRectangular = 4,
  SixPilesHexagonal = 5,
  SevenPiles = 6,
  EightPiles = 7,
  NinePiles = 8,
  TwelvePiles = 9,
  FifteenPiles = 10,
  SixteenPiles = 11,
};

// Items of the step-type list: no step, two tiers, three tiers.
enum class CapSteps : std::int16_t { None = 0, TwoTiers = 1, ThreeTiers = 2 };

enum class PileKind : std::int16_t { Pipe, Square };

struct PileCapInput {
  PileLayout layout = PileLayout::TwoPiles;
  CapSteps steps = CapSteps::None;
  // Cap (m): sides, set-backs, total height H and tier heights h1, h2.
  float l = 1.0f, b = 2.5f, b1 = 0.5f, L1 = 0, b2 = 0, L2 = 0;
  float H = 1.2f, h1 = 0, h2 = 0;
  // Column sides (m): a along b, h along l.
  float col_a = 0.4f, col_h = 0.4f;
  // Column-base forces (kN, kN*m).
  float N = 2000, Mx = 200, My = 0, Vx = 100, Vy = 0;
  // Pile size d as typed: diameter of a pipe pile, side of a square pile (m).
  float d = 0.5f;
  PileKind kind = PileKind::Pipe;
  float R2 = 1200;        // composite pile capacity R (kN)
  double cover = 35;      // concrete cover c (mm)
  double D = 2.5;         // base depth (m); its absolute value is used
  double gamma0 = 1.1;    // importance factor
  std::int16_t fc_position = 1;  // concrete list: 0 "C15", 1 "C20", ... grade 15 + 5 * position
  float fy = 310;         // steel design strength (N/mm^2)
  // Texts printed as typed.
  std::string code = "ZJx";       // cap code
  std::string R_text = "1000";    // single pile capacity R'
  std::string D_text = "2.5";     // base depth
  std::string gamma0_text = "1.1";
  std::string fc_text = "C20";
  std::string fy_text = "310";
};

// What a cap check returns.  Besides the state, messages and report of
// every calculation it gives the values the soft-layer check reads (N, G,
// l, b) and the pile reactions of the bearing section.
struct PileCapOutcome : design::Outcome {
  float Cap_N = 0;   // column axial force (kN)
  float Cap_G = 0;   // design weight of cap and soil (kN)
  float Cap_l = 0;   // cap side l as typed (m)
  float Cap_b = 0;   // cap side b as typed (m)
  double Qmax = 0;   // largest pile reaction (kN)
  double Qmin = 0;   // smallest pile reaction (kN)
  double Qm = 0;     // mean pile reaction (kN)
};

}  // namespace kov::foundation
