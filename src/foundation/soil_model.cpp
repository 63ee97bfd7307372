/*
 * Builds the starting layer and neighbour records for a soil designer, and reads or writes one
 * field of a record chosen by a field tag. The layer defaults come from the TU_Layer member
 * initializers, so the ten records are identical. Neighbours are spread round a circle. For the
 * pile designer, layer writes are rounded through float, so the double fields hold only values a
 * single-precision field could hold. Neighbour fields are float for both designers, and reads
 * widen them back to double.
 */
#include "foundation/soil_model.h"

#include <cmath>

namespace kov::foundation {

TU_Data default_soil_layers() { return TU_Data{}; }

Lin_Data default_neighbours(SoilVariant variant) {
  // The designers' own approximations of pi (the pile window's x differs).
  const double pi_x = variant == SoilVariant::Pile ? 3.1415925 : 3.1415926;
  const double pi_y = 3.1415926;
  Lin_Data data{};
  for (std::size_t k = 0; k < kMaxNeighbours; ++k) {
    // Since step is k/5, the angles run 0, pi/5, ..., 9 pi/5, which puts ten caps evenly round the
    // 10 m circle; for example k = 5 gives x = 10 cos(pi) = -10 and y close to 0.
    const double step = static_cast<double>(k) / 5.0;
    data[k].Lin_Xc = static_cast<float>(10.0 * std::cos(step * pi_x));
    data[k].Lin_Yc = static_cast<float>(10.0 * std::sin(step * pi_y));
    data[k].Lin_A = 2.0f;
    data[k].Lin_B = 2.0f;
    data[k].Lin_P = 150.0f;
  }
  return data;
}

void store_layer_value(SoilVariant variant, TU_Layer& layer, LayerField field, double value) {
  // The float round trip makes a pile value such as 0.1 come back as the nearest single-precision
  // number, not the exact double.
  const double v = variant == SoilVariant::Pile ? static_cast<double>(static_cast<float>(value)) : value;
  switch (field) {
    case LayerField::H: layer.TU_H = v; break;
    case LayerField::r: layer.TU_r = v; break;
    case LayerField::Es: layer.TU_Es = v; break;
  }
}

double layer_value(const TU_Layer& layer, LayerField field) {
  switch (field) {
    case LayerField::H: return layer.TU_H;
    case LayerField::r: return layer.TU_r;
    case LayerField::Es: return layer.TU_Es;
  }
  // Every enumerator returns inside the switch, so this is reached only for a field value outside
  // LayerField.
  return 0;
}

void store_neighbour_value(Lin_Cap& cap, NeighbourField field, double value) {
  const float v = static_cast<float>(value);
  switch (field) {
    case NeighbourField::Xc: cap.Lin_Xc = v; break;
    case NeighbourField::Yc: cap.Lin_Yc = v; break;
    case NeighbourField::A: cap.Lin_A = v; break;
    case NeighbourField::B: cap.Lin_B = v; break;
    case NeighbourField::P: cap.Lin_P = v; break;
  }
}

double neighbour_value(const Lin_Cap& cap, NeighbourField field) {
  switch (field) {
    case NeighbourField::Xc: return cap.Lin_Xc;
    case NeighbourField::Yc: return cap.Lin_Yc;
    case NeighbourField::A: return cap.Lin_A;
    case NeighbourField::B: return cap.Lin_B;
    case NeighbourField::P: return cap.Lin_P;
  }
  return 0;
}

}  // namespace kov::foundation
