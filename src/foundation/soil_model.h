// The ground under a foundation and the foundations beside it, as both
// foundation designers (the shallow footing and the pile foundation) hold
// them.
//
// Soil layers (TU_Layer): up to ten horizontal layers numbered 1..10 downwards,
// layer 1 directly under the foundation base.
//   TU_H   thickness, m            (accepted 0.2 .. 50)
//   TU_r   unit weight, kN/m^3     (accepted 15 .. 25)
//   TU_Es  compression modulus, MPa (accepted 0.1 .. 10000)
// The pile designer keeps these in single precision, the footing designer in
// double precision; `store_layer_value` rounds accordingly.
//
// Neighbouring foundations (Lin_Cap): up to ten loaded rectangles in plan,
// single precision in both designers, centre relative to the centre of the
// foundation designed (the origin):
//   Lin_Xc, Lin_Yc  centre, m (-50 .. 50)
//   Lin_A           extent along x, m (0.2 .. 20)
//   Lin_B           extent along y, m (0.2 .. 20)
//   Lin_P           mean additional base pressure (characteristic), kN/m^2 (20 .. 8000)
#pragma once

#include <array>
#include <cstddef>

namespace kov::foundation {

// The two designers that carry the soil machinery.
enum class SoilVariant { Pile, Footing };

inline constexpr std::size_t kMaxSoilLayers = 10;
inline constexpr std::size_t kMaxNeighbours = 10;

struct TU_Layer {
  double TU_H = 5.0;
  double TU_r = 18.0;
  double TU_Es = 10.0;
};

enum class LayerField { H, r, Es };

struct Lin_Cap {
  float Lin_Xc = 0;
  float Lin_Yc = 0;
  float Lin_A = 2;
  float Lin_B = 2;
  float Lin_P = 150;
};

enum class NeighbourField { Xc, Yc, A, B, P };

// The ten layer records of one designer; records beyond the count in use keep
// their values.
using TU_Data = std::array<TU_Layer, kMaxSoilLayers>;
using Lin_Data = std::array<Lin_Cap, kMaxNeighbours>;

// All ten layers 5.0 m, 18.0 kN/m^3, 10.0 MPa: the state every designer visit
// starts from.
TU_Data default_soil_layers();

// Neighbour i (1..10) on a circle of radius 10 m about the origin,
// x = 10 cos((i - 1) pi / 5), y = 10 sin((i - 1) pi / 5), 2 m by 2 m,
// 150 kN/m^2.  pi is taken as 3.1415926, except for the pile designer's x
// coordinate, which takes 3.1415925.
Lin_Data default_neighbours(SoilVariant variant);

// Stores a value into a layer field in the designer's precision.
void store_layer_value(SoilVariant variant, TU_Layer& layer, LayerField field, double value);
double layer_value(const TU_Layer& layer, LayerField field);

void store_neighbour_value(Lin_Cap& cap, NeighbourField field, double value);
double neighbour_value(const Lin_Cap& cap, NeighbourField field);

}  // namespace kov::foundation
