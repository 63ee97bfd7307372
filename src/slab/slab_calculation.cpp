/*
 * Sends one slab to the driver of its shape and turns an unknown shape position into a data-error
 * refusal.
 */
#include "slab/slab_calculation.h"

#include "slab/slab_rect_analysis.h"
#include "slab/slab_shapes.h"

namespace kov::slab {

SlabOutcome calculate_slab(const SlabInput& in, SlabState& s) {
  switch (in.Slab_Shape) {
    case Shape_Rectangle: return Rect_Slab(in, s);
    case Shape_Triangle: return Triangle_Slab(in, s);
    case Shape_Sector: return Sector_Slab(in, s);
    case Shape_Ellipse: return Ellipse_Slab(in, s);
    // Every position outside the four shapes ends here as a refused choice.
    default: return slab_refusal(SlabEnd::ChoiceRefused, slab_data_error());
  }
}

}  // namespace kov::slab
