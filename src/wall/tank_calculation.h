// One water-tank side wall: its structural model, its design moments per
// metre of wall and their crack-width reinforcement, as a report.
//
// The wall stands between two cross walls (width Lb apart), on the bottom
// slab, free at its top or held by a top slab (h2 > 50 mm), under water of
// depth H: pressure p = 10 H kN/m^2 at the foot (10 kN/m^3, no load factor),
// falling linearly to 0 at the surface.  With lambda = Lb / Hb:
//   lambda < 0.5             split model: the lower 2 Lb as a plate fixed on
//                            three edges and free at 2 Lb (fixed
//                            coefficients, uniform part pt plus triangle),
//                            the part above as horizontal strips under pt;
//   0.5 <= lambda <= limit   plate model: two-way plate fixed at the foot and
//                            both sides, top fixed, simply supported or free
//                            (tank_plate_coefficients.h), moments k p l^2;
//   lambda > limit           strip model: a vertical strip fixed at the foot,
//                            in closed form, plus a horizontal corner moment.
// The limit is 2 with a top slab and 3 without.  Every moment is in kN*m per
// metre and is designed by shuichi_W (tank_crack_width.h).
//
// calculate_tank() checks every box against its rule (tank_box_rules.h),
// refusing with the box's own message, then a water depth above the height
// (the depth's message) and a top slab between 0 and 80 mm (the top slab's
// message).  A value that is not finite ends with "数据有错,请检查!".
#pragma once

#include <string>
#include <vector>

#include "design/outcome.h"
#include "slab/slab_state.h"
#include "wall/tank_crack_width.h"
#include "wall/tank_texts.h"

namespace kov::wall {

// What the window gathers: the typed boxes as texts (the report echoes
// them), the drop-down lists as positions.
struct TankInput {
  std::string shuichi_code{kTankDefault_shuichi_code};
  std::string shuichi_T{kTankDefault_shuichi_T};    // mm
  std::string shuichi_LB{kTankDefault_shuichi_LB};  // m
  std::string shuichi_Hb{kTankDefault_shuichi_Hb};  // m
  std::string shuichi_H{kTankDefault_shuichi_H};    // m
  std::string shuichi_h1{kTankDefault_shuichi_h1};  // mm
  std::string shuichi_h2{kTankDefault_shuichi_h2};  // mm
  std::string shuichi_c{kTankDefault_shuichi_c};    // mm
  int shuichi_fy = 0;    // "210", "310", "360"
  int shuichi_fc = 1;    // "C15" .. "C60"
  int shuichi_Wmax = 1;  // "0.1" .. "0.4" mm
  int list_top = 0;      // 0 top simply supported, 1 top fixed (with a top slab)
};

enum class TankModel { Split, Plate, Strip };

// Row labels, as positions of kTankRowLabels.
enum TankRowLabel : int {
  TankRow_FootSupport = 0,   // foot, vertical moment
  TankRow_VerticalSpan = 1,  // middle, vertical moment
  TankRow_TopSupport = 2,    // fixed top, vertical moment
  TankRow_TopSpan = 3,       // middle of a free top
  TankRow_VerticalMax = 4,   // largest vertical span moment (strip)
  TankRow_SideSupport = 5,   // vertical edges, horizontal moment
  TankRow_HorizontalSpan = 6,
  TankRow_UpperSupport = 7,  // part above 2 Lb, at the edges
  TankRow_UpperSpan = 8,     // part above 2 Lb, mid-span
  TankRow_Corner = 9,        // largest horizontal corner moment (strip)
};

struct TankRow {
  TankRowLabel label;
  double M = 0;  // kN*m per metre
  TankBar bar;
};

struct TankOutcome : design::Outcome {
  TankModel model = TankModel::Plate;
  double lambda = 0;  // Lb / Hb
  // The slab engine's spans and coefficients as this calculation left them:
  // Slab_Lx = Lb, Slab_Ly = 2 Lb (split) or Hb (plate), Coef positions 1..6
  // (split and plate models); all m.
  double Slab_Lx = 0;
  float Slab_Ly = 0;
  slab::SlabPositions Coef;
  std::vector<TankRow> rows;
};

TankOutcome calculate_tank(const TankInput& in);

// The section values shuichi_W reads from the input.
TankSection tank_section(const TankInput& in);

// Strip model, vertical strip of height Hb fixed at the foot, water depth H,
// p = 10 H: moment at the foot, largest span moment and top moment (kN*m/m).
struct TankStripMoments {
  double foot = 0;
  double span = 0;  // top slab only
  double top = 0;   // fixed top only
};
enum class TankTop { SimplySupported, Fixed, Free };
TankStripMoments tank_strip_moments(double Hb, double H, TankTop top);

// Horizontal corner coefficient k of the strip model (moment k p Hb^2).
double tank_corner_coefficient(TankTop top, double h1, double h2);

// One report row: label, then M "##0.0", As "##0", sigma_s "##0" each
// right-aligned in 10 characters (at least one blank before), 8 blanks,
// d "##0", CR LF.
std::string tank_row_text(std::string_view label, double M, const TankBar& bar);

}  // namespace kov::wall
