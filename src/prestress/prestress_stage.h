// How a stage of the prestressed-beam calculation ended.
#pragma once

namespace kov::prestress {

enum class StageEnd {
  Done,            // the stage wrote its lines; the calculation goes on
  NumericFailure,  // a value is not finite: the calculation refuses ("数据有错,请检查!")
  NoCore,          // torsion steel needed but b - 2c or h - 2c is not positive
};

}  // namespace kov::prestress
