// Pile-group effect coefficients of the composite single-pile capacity:
//   Yi   share factor of the soil under the cap inside the pile-group outline
//   Yo   the same outside the outline
//   ysp  factor on the single pile's own capacity
// by the relative spacing sd = Sa/d (the caller passes sd >= 1), the ratio
// bl = Bc/l of cap width to pile length (bl >= 0) and, for ysp, the soil
// around the piles.  Read by bilinear interpolation from the tables
// data/pile_group_yi.csv, pile_group_yo.csv and pile_group_ysp.csv.
//
// Along Sa/d the grid is 3, 4, 5, 6: below 3 the first interval goes on
// downwards with a third of its slope (t = (sd - 3)/3); from 6 on the values
// at 6 hold, except that ysp reads its row "above 6" once sd exceeds 6.
// Along Bc/l the grid is 0.2 .. 1.0: below 0.2 the values at 0.2, from 1.0
// on those at 1.0.  The Yi row at 1.0 repeats the row 0.8 (Yi held beyond
// 0.8, on the safe side).  Double precision throughout.
#pragma once

namespace kov::foundation {

enum class PileSoil { Cohesive = 0, SandOrSilt = 1 };  // items of Combo1

struct PileGroupCoefficients {
  double Yi = 0;
  double Yo = 0;
  double ysp = 0;
};

PileGroupCoefficients Yiosp(double sd, double bl, PileSoil soil);

}  // namespace kov::foundation
