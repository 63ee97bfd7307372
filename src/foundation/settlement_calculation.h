// Final settlement of the centre of a foundation by layer summation
// (分层总和法), with the neighbouring foundations added by corner
// superposition when asked.
//
// Footing: the additional base pressure p0 = N / (L B) / 1.25 + gamma_F d1
// (kN/m^2) is carried down through the soil layers under the base with the
// mean additional stress coefficients alpha-bar of the four quarter
// rectangles meeting at the centre:
//   S' = 4 p0 sum_i (abar_i z_i - abar_(i-1) z_(i-1)) / Es_i,   S = psi S'  (mm)
// z_i the depth of the bottom of layer i below the base (m), cut at 8.8 b
// (b half the shorter side), Es_i in MPa.
//
// Pile foundation: the same for an equivalent footing on the cap's plan at
// the level of the pile tips (depths measured from the tips; layers above
// the tips add nothing), multiplied also by the pile group's equivalent
// settlement coefficient psi_e:  S = psi_e psi S'.
//
// Neighbours (Lin_Cap, only with the neighbours option): each neighbour's
// pressure P acts on its rectangle, decomposed into four signed rectangles
// with one corner at the centre of the foundation; corner rectangles
// narrower than 0.1 m are skipped.
//
// The entry point returns the report section (CR LF line ends; the footing's
// last line has no line break when the neighbours are added) or a refusal:
// a value outside its box's range (the box's own message), a missing or
// malformed psi_e table (pile), or a numeric failure ("数据有错,请检查!").
#pragma once

#include <string>

#include "design/outcome.h"
#include "foundation/pile_group_psi_e.h"
#include "foundation/soil_model.h"

namespace kov::foundation {

struct SettlementInput {
  SoilVariant variant = SoilVariant::Footing;
  double N = 0;          // column axial force Cap_N, kN
  double L = 0, B = 0;   // loaded rectangle: footing Cap_l, Cap_b; pile Plan_L, Plan_B (m)
  double d1 = 0;         // fill depth, value of Txt_D1, m
  double gamma_F = 0;    // Gama_Fill, kN/m^3
  TU_Data layers = default_soil_layers();
  int layer_count = 4;   // layers in use, 1..10
  std::string psi_text = "1.0";  // text of the settlement coefficient box, printed as typed
  bool with_neighbours = false;  // Check3
  Lin_Data neighbours{};
  int neighbour_count = 3;       // neighbours in use, 1..10
  // Pile foundation only.
  double pile_length = 10;  // value of Txt_L, m
  double pile_size = 0.4;   // value of Zhuang_D, m
  double Sa = 1.2;          // Group_Sa, m
  int nb = 1;               // Group_nb
  // The psi_e table the designer read at run time, or the reason it could not.
  const PsiETable* psi_e_table = nullptr;
  std::string psi_e_table_error;
};

// The line that follows the psi_e line when a model cell contributed.
inline constexpr const char* kPsiEApproximateLine = "  注：ψe为近似值，非规范表中数值，仅供参考。";

design::Outcome settlement_section(const SettlementInput& in);

// The layer sum of one corner rectangle: sum of (abar_i z_i - abar_(i-1)
// z_(i-1)) / Es_i over the layers in use, depths from the base (footing,
// start = 0) or from the pile tips (pile, start = -pile length), cut at
// 8.8 b.  b the rectangle's shorter side, m = longer / shorter >= 1.
double corner_layer_sum(const TU_Data& layers, int layer_count, double b, double m, double start_depth);

}  // namespace kov::foundation
