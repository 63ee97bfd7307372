// Elastic moment coefficients of rectangular slabs: worked values of every
// coefficient routine, placement by code and by spans, and the symmetries of
// the rectangle.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "slab/slab_coefficients.h"
#include "slab/slab_edge_codes.h"
#include "slab/slab_rect_analysis.h"

namespace kov::slab {
namespace {

using Six = std::array<double, 6>;

SlabState slab(int code, double Lx, float Ly) {
  SlabState s;
  s.Bound_Code = static_cast<std::int16_t>(code);
  s.Slab_Lx = Lx;
  s.Slab_Ly = Ly;
  return s;
}

Six coefficients(int code, double Lx, float Ly) {
  SlabState s = slab(code, Lx, Ly);
  EXPECT_TRUE(rect_elastic_coefficients(s)) << "code " << code;
  Six out{};
  for (int i = 0; i < 6; ++i) out[static_cast<std::size_t>(i)] = s.Coef(i + 1);
  return out;
}

struct Worked {
  int code;
  double Lx;  // mm
  float Ly;   // mm
  Six expected;
  double tol;  // 1e-7: exact values stored in single precision; larger: "about"
};

void check(const std::vector<Worked>& cases) {
  for (const Worked& w : cases) {
    const Six got = coefficients(w.code, w.Lx, w.Ly);
    for (std::size_t i = 0; i < 6; ++i) {
      EXPECT_NEAR(got[i], w.expected[i], w.tol)
          << "code " << w.code << ", Lx " << w.Lx << ", Ly " << w.Ly << ", position " << i + 1;
    }
  }
}

TEST(SlabCoefficients, FourEdgesSimplySupportedAndFixed) {
  check({
      {40, 4000, 4000, {0.0368, 0.0368, 0, 0, 0, 0}, 1e-7},
      {80, 4000, 4000, {0.0176, 0.0176, 0.0511, 0.0511, 0.0511, 0.0511}, 1e-7},
      {40, 3000, 6000, {0.0965, 0.0174, 0, 0, 0, 0}, 1e-7},
      {40, 6000, 3000, {0.0174, 0.0965, 0, 0, 0, 0}, 1e-7},
      // r = 0.62: i = 3, 0.0820 + 0.4 * (0.0750 - 0.0820) = 0.0792
      {40, 3100, 5000, {0.0792, 0.0243 + 0.4 * (0.0273 - 0.0243), 0, 0, 0, 0}, 1e-7},
      // r = 0.4: 0.1250 + 0.8^10 * (0.0965 - 0.1250) = 0.121940...
      {40, 2000, 5000, {0.1250 + std::pow(0.8, 10) * (0.0965 - 0.1250), 0.0174 * std::pow(0.8, 10), 0, 0, 0, 0}, 1e-7},
      // r = 0.25: B = 0.0174 / 1024
      {40, 1000, 4000, {0.1250 - (0.1250 - 0.0965) / 1024, 0.0174 / 1024, 0, 0, 0, 0}, 1e-8},
      // Lx = 3 m, Ly = 6 m: entry 1; the long edges (left, right) get T3
      {80, 3000, 6000, {0.0401, 0.0038, 0.0826, 0.0826, 0.0560, 0.0560}, 1e-7},
      {80, 6000, 3000, {0.0038, 0.0401, 0.0560, 0.0560, 0.0826, 0.0826}, 1e-7},
      // T4 holds 0.0560 for every r <= 0.5 (entries 0 and 1 are equal)
      {80, 2000, 5000, {0.0416 + std::pow(0.8, 10) * (0.0401 - 0.0416), 0.0038 * std::pow(0.8, 10),
                        0.0833 + std::pow(0.8, 10) * (0.0826 - 0.0833),
                        0.0833 + std::pow(0.8, 10) * (0.0826 - 0.0833), 0.0560, 0.0560}, 1e-7},
      // non-monotonic T4 used as listed: 0.0568 at r = 0.70, 0.0564 at r = 0.75
      {80, 7000, 10000, {0.0322, 0.0114, 0.0731, 0.0731, 0.0568, 0.0568}, 1e-7},
      {80, 7500, 10000, {0.0297, 0.0129, 0.0698, 0.0698, 0.0564, 0.0564}, 1e-7},
  });
}

TEST(SlabCoefficients, FourEdgesSupportedWithMixedEdges) {
  // lambda = 1.5 (rho = 2/3, i = 17, x = 0.70): weight (0.70 - 2/3) / 0.05 = 2/3
  auto at_rho_two_thirds = [](double t17, double t18) { return t17 + (2.0 / 3.0) * (t18 - t17); };
  const double t = 1 - std::exp(-5.0);  // lambda = 3
  check({
      {71, 4000, 4000, {0.0228, 0.0167, 0.0596, 0.0596, 0, 0.0551}, 1e-7},
      {77, 4000, 4000, {0.0167, 0.0228, 0.0551, 0, 0.0596, 0.0596}, 1e-7},
      {79, 4000, 4000, {0.0228, 0.0167, 0.0596, 0.0596, 0.0551, 0}, 1e-7},
      {53, 4000, 4000, {0.0167, 0.0228, 0, 0.0551, 0.0596, 0.0596}, 1e-7},
      {71, 3000, 6000, {0.0409, 0.0028, 0.0836, 0.0836, 0, 0.0563}, 1e-7},
      {71, 6000, 3000, {0.0098, 0.0535, 0.0782, 0.0782, 0, 0.1140}, 1e-7},
      {71, 4500, 3000, {at_rho_two_thirds(0.0198, 0.0177), at_rho_two_thirds(0.0368, 0.0411),
                        at_rho_two_thirds(0.0743, 0.0755), at_rho_two_thirds(0.0743, 0.0755), 0,
                        at_rho_two_thirds(0.0907, 0.0978)}, 1e-7},
      {71, 4500, 3000, {0.0184, 0.0397, 0.0751, 0.0751, 0, 0.0954}, 6e-5},  // "about"
      {70, 4000, 4000, {0.0285, 0.0158, 0.0698, 0.0698, 0, 0}, 1e-7},
      {50, 4000, 4000, {0.0158, 0.0285, 0, 0, 0.0698, 0.0698}, 1e-7},
      // C tends to the mended limit 0.1250 (printed 0.1200, which gave about
      // 0.1200 here).
      {70, 12000, 4000, {0.0234 * (1 - t), 0.0799 + t * (0.1250 - 0.0799), 0.1191 + t * (0.1250 - 0.1191),
                         0.1191 + t * (0.1250 - 0.1191), 0, 0}, 1e-7},
      {70, 12000, 4000, {0.00016, 0.1247, 0.1250, 0.1250, 0, 0}, 5e-5},
      {44, 4000, 4000, {0.0234, 0.0234, 0, 0.0677, 0, 0.0677}, 1e-7},
      {44, 3000, 6000, {0.0560, 0.0079, 0, 0.1177, 0, 0.0782}, 1e-7},
      {44, 6000, 3000, {0.0079, 0.0560, 0, 0.0782, 0, 0.1177}, 1e-7},
      {76, 4000, 5000, {0.0355, 0.0203, 0.0882, 0, 0.0746, 0}, 1e-7},
      {52, 4000, 5000, {0.0355, 0.0203, 0, 0.0882, 0.0746, 0}, 1e-7},
      {68, 4000, 5000, {0.0355, 0.0203, 0.0882, 0, 0, 0.0746}, 1e-7},
      {67, 4000, 4000, {0.0318, 0.0243, 0.0839, 0, 0, 0}, 1e-7},
      {41, 4000, 4000, {0.0243, 0.0318, 0, 0, 0, 0.0839}, 1e-7},
      {43, 4000, 4000, {0.0318, 0.0243, 0, 0.0839, 0, 0}, 1e-7},
      {49, 6000, 3000, {0.0060, 0.0584, 0, 0, 0.1214, 0}, 1e-7},
      // lambda = 0.375: t = 0.75^10 = 0.0563; 0.0625 + t (0.0584 - 0.0625) = 0.06227
      {67, 1500, 4000, {0.0625 + std::pow(0.75, 10) * (0.0584 - 0.0625), 0.0060 * std::pow(0.75, 10),
                        0.1250 + std::pow(0.75, 10) * (0.1214 - 0.1250), 0, 0, 0}, 1e-7},
      // a very long slab approaches entry 22: lambda = 10, t = 1 - e^-40
      {67, 40000, 4000, {0, 0.125, 0.125, 0, 0, 0}, 1e-7},
  });
}

TEST(SlabCoefficients, OneFreeEdge) {
  const double w = std::exp(-2.5);  // r = 2.5
  check({
      {31, 4000, 3000, {0.0538, 0.0230, 0, 0, 0.0828, 0}, 1e-7},
      {13, 3000, 4000, {0.0230, 0.0538, 0.0828, 0, 0, 0}, 1e-7},
      {37, 3000, 4000, {0.0230, 0.0538, 0, 0.0828, 0, 0}, 1e-7},
      {39, 4000, 3000, {0.0538, 0.0230, 0, 0, 0, 0.0828}, 1e-7},
      // r = 1.25: halfway between entries 16 and 17
      {31, 4000, 5000, {0.08775, 0.0182, 0, 0, 0.11335, 0}, 1e-7},
      // r = 0.2: entry 0 unchanged
      {39, 10000, 2000, {0.0114, 0.0100, 0, 0, 0, 0.0218}, 1e-7},
      // r = 2.5: 0.1250 - e^-2.5 (0.1250 - 0.1106) = 0.12382
      {31, 4000, 10000, {0.1250 - w * 0.0144, w * 0.0088, 0, 0, 0.1250 - w * 0.0018, 0}, 1e-7},
      // ignores which span is longer: Ly = 3 Lx gives r = 3, not 1/3
      {31, 2000, 6000, {0.1250 - std::exp(-5.0) * 0.0144, std::exp(-5.0) * 0.0088, 0, 0,
                        0.1250 - std::exp(-5.0) * 0.0018, 0}, 1e-7},
      // r = 2 exactly: entry 24; r = 1: entry 14
      {62, 4000, 4000, {0.0283, 0.0090, 0.0675, 0.0675, 0.0413, 0.0561}, 1e-7},
      {78, 4000, 4000, {0.0283, 0.0090, 0.0675, 0.0675, 0.0561, 0.0413}, 1e-7},
      {26, 4000, 4000, {0.0090, 0.0283, 0.0413, 0.0561, 0.0675, 0.0675}, 1e-7},
      {74, 4000, 4000, {0.0090, 0.0283, 0.0561, 0.0413, 0.0675, 0.0675}, 1e-7},
      {62, 3000, 6000, {0.0395, 0.0015, 0.0833, 0.0833, 0.0417, 0.0556}, 1e-7},
      // r = 0.4: position 2 negative
      {32, 5000, 2000, {0.0044, -0.0029, 0, 0, 0.0133, 0.0560}, 1e-7},
      {48, 5000, 2000, {0.0044, -0.0029, 0, 0, 0.0560, 0.0133}, 1e-7},
      {16, 2000, 5000, {-0.0029, 0.0044, 0.0133, 0.0560, 0, 0}, 1e-7},
      {64, 2000, 5000, {-0.0029, 0.0044, 0.0560, 0.0133, 0, 0}, 1e-7},
      // the fixed sides' common value: position 3 alone for 61 and 69, 5 and 6 for 23 and 47
      {61, 4000, 3000, {0.0300, 0.0109, 0.0686, 0, 0.0412, 0}, 1e-7},
      {69, 4000, 3000, {0.0300, 0.0109, 0.0686, 0, 0, 0.0412}, 1e-7},
      {23, 3000, 4000, {0.0109, 0.0300, 0.0412, 0, 0.0686, 0.0686}, 1e-7},
      {47, 3000, 4000, {0.0109, 0.0300, 0, 0.0412, 0.0686, 0.0686}, 1e-7},
      // code 62 at r = 0.55 puts the cell missing from the published table,
      // 0.0526 (a converged finite-element value), at the lower edge
      {62, 4000, 2200, {0.0131, 0.0044, 0.0369, 0.0369, 0.0279, 0.0526}, 1e-7},
  });
}

TEST(SlabCoefficients, TwoFreeEdges) {
  check({
      {11, 3000, 5000, {-0.0120536, 0.0723214, 0.0703125, 0.0703125, 0, 0.125}, 1e-7},
      {19, 8000, 2000, {-0.0120536, 0.0723214, 0.0703125, 0.0703125, 0.125, 0}, 1e-7},
      {33, 3000, 5000, {0.0723214, -0.0120536, 0, 0.125, 0.0703125, 0.0703125}, 1e-7},
      {57, 5000, 3000, {0.0723214, -0.0120536, 0.125, 0, 0.0703125, 0.0703125}, 1e-7},
      {10, 3000, 5000, {-0.0214286, 0.1285714, 0.125, 0.125, 0, 0}, 1e-7},
      {30, 3000, 5000, {0.1285714, -0.0214286, 0, 0, 0.125, 0.125}, 1e-7},
      {20, 3000, 5000, {-0.0071429, 0.0428571, 0.0416667, 0.0416667, 0.0833333, 0.0833333}, 1e-7},
      {60, 3000, 5000, {0.0428571, -0.0071429, 0.0833333, 0.0833333, 0.0416667, 0.0416667}, 1e-7},
      {4, 4000, 4000, {0.0607, 0.0607, 0.1128, 0, 0.1128, 0}, 1e-7},
      {36, 3000, 6000, {0.0238, 0.0272, 0, 0.0513, 0, 0.0381}, 1e-7},
      {36, 6000, 3000, {0.0272, 0.0238, 0, 0.0381, 0, 0.0513}, 1e-7},
      {12, 3000, 6000, {0.0238, 0.0272, 0.0513, 0, 0, 0.0381}, 1e-7},
      {28, 3000, 6000, {0.0238, 0.0272, 0, 0.0513, 0.0381, 0}, 1e-7},
      // r = 0.25: A and B are entry 1 / 1024 (entry 0 is 0); C and D keep entry 1
      {4, 1000, 4000, {0.0238 / 1024, 0.0272 / 1024, 0.0513, 0, 0.0381, 0}, 1e-8},
  });
}

TEST(SlabCoefficients, ThreeOrFourFreeEdges) {
  const double e1 = 1 - std::exp(-1.0);  // lambda = 3 for the three-free-edge blend
  check({
      {0, 4000, 4000, {0.1055, 0.1055, 0.1604, 0.1604, 0.1604, 0.1604}, 1e-7},
      {0, 3000, 6000, {0.0152, 0.1218, 0.1300, 0.1300, 0.0655, 0.0655}, 1e-7},
      {0, 6000, 3000, {0.1218, 0.0152, 0.0655, 0.0655, 0.1300, 0.1300}, 1e-7},
      {0, 1000, 4000, {0.0152 / 1024, 0.1250 - 0.0032 / 1024, 0.1300, 0.1300, 0.0655 / 1024,
                       0.0655 / 1024}, 1e-8},
      {9, 4000, 4000, {0.0425, 0.1172, 0.1394, 0.1394, 0, 0.1280}, 1e-7},
      {1, 4000, 4000, {0.0425, 0.1172, 0.1394, 0.1394, 0.1280, 0}, 1e-7},
      {3, 4000, 4000, {0.1172, 0.0425, 0.1280, 0, 0.1394, 0.1394}, 1e-7},
      {27, 4000, 4000, {0.1172, 0.0425, 0, 0.1280, 0.1394, 0.1394}, 1e-7},
      {9, 8000, 4000, {0.0246, 0.0282, 0.0384, 0.0384, 0, 0.0516}, 1e-7},
      // lambda = 3: weight 1 - e^-1 = 0.632 toward entry 22
      {9, 12000, 4000, {0.0246 * (1 - e1), 0.0282 * (1 - e1), 0.0384 * (1 - e1), 0.0384 * (1 - e1), 0,
                        0.0516 + e1 * (0.0400 - 0.0516)}, 1e-7},
      {9, 12000, 4000, {0.0091, 0.0104, 0.0141, 0.0141, 0, 0.0443}, 1e-4},  // "about"
      // lambda = 0.25, exponent 5: 0.1250 - (0.1250 - 0.1231) / 32
      {1, 1000, 4000, {0.0075 / 32, 0.1250 - 0.0019 / 32, 0.1250 + 0.0028 / 32, 0.1250 + 0.0028 / 32,
                       0.0644 / 32, 0}, 1e-8},
      {2, 3000, 5000, {0.0214286, -0.1285714, -0.125, -0.125, 0, 0.5}, 1e-7},
      {18, 9000, 1000, {0.0214286, -0.1285714, -0.125, -0.125, 0.5, 0}, 1e-7},
      {6, 3000, 5000, {-0.1285714, 0.0214286, 0, 0.5, -0.125, -0.125}, 1e-7},
      {54, 3000, 5000, {-0.1285714, 0.0214286, 0.5, 0, -0.125, -0.125}, 1e-7},
  });
}

TEST(SlabCoefficients, ClosedFormsGiveTheStripMomentsAfterPoissonCorrection) {
  // With nu = 1/6 the mid-span pair (across, along) of a slab with two
  // opposite free edges, and of a cantilever, is (-nu a, a) with
  // a (1 - nu^2) the strip's moment: the correction m1 + nu m2 leaves 0 across
  // and the strip value along the span.
  struct Strip {
    int code;
    double along_strip;  // strip moment at mid-span, of q l^2
  };
  const double nu = 1.0 / 6.0;
  for (const Strip& s : std::vector<Strip>{{11, 9.0 / 128}, {10, 1.0 / 8}, {20, 1.0 / 24}, {2, -1.0 / 8}}) {
    const Six c = coefficients(s.code, 3000, 5000);
    const double across = c[0];  // these codes span in Y
    const double along = c[1];
    EXPECT_NEAR(across + nu * along, 0.0, 2e-8) << s.code;
    EXPECT_NEAR(along + nu * across, s.along_strip, 2e-8) << s.code;
  }
  // Support moments of the strips: 1/8 propped, 1/12 fixed both ends, 1/2 cantilever.
  EXPECT_NEAR(coefficients(11, 3000, 5000)[5], 1.0 / 8, 1e-9);
  EXPECT_NEAR(coefficients(20, 3000, 5000)[4], 1.0 / 12, 1e-8);
  EXPECT_NEAR(coefficients(2, 3000, 5000)[5], 1.0 / 2, 1e-9);
}

// Symmetries of the rectangle.  An edge code read as (left, upper, right,
// lower); the value of an edge as the report reads it: a pair of alike
// opposite edges may hold its common value in the first position only.
struct Edges {
  int L, U, R, D;
};
Edges edges_of(int code) { return {code / 27, code / 9 % 3, code / 3 % 3, code % 3}; }
int code_of(Edges e) { return 27 * e.L + 9 * e.U + 3 * e.R + e.D; }

std::array<double, 4> edge_values(int code, const Six& c) {
  const Edges e = edges_of(code);
  return {c[2], e.R == e.L ? c[2] : c[3], c[4], e.D == e.U ? c[4] : c[5]};  // left, right, upper, lower
}

TEST(SlabCoefficients, MirroredAndTurnedSlabsGiveMirroredCoefficients) {
  const std::vector<std::pair<double, float>> spans = {
      {4000, 4000}, {3000, 6000}, {4500, 3000}, {10000, 2000}, {4000, 5000}, {12000, 4000},
      {1500, 4000}, {2000, 3900}, {6000, 3300}};
  for (int code = 0; code <= 80; ++code) {
    if (!is_covered_edge_code(code)) continue;
    const Edges e = edges_of(code);
    const int left_right = code_of({e.R, e.U, e.L, e.D});
    const int up_down = code_of({e.L, e.D, e.R, e.U});
    const int turned = code_of({e.U, e.L, e.D, e.R});  // X and Y exchanged: left <-> upper, right <-> lower
    ASSERT_TRUE(is_covered_edge_code(left_right) && is_covered_edge_code(up_down) &&
                is_covered_edge_code(turned)) << code;
    for (auto [Lx, Ly] : spans) {
      SCOPED_TRACE("code " + std::to_string(code) + " spans " + std::to_string(Lx) + " x " +
                   std::to_string(Ly));
      const Six c = coefficients(code, Lx, Ly);
      const auto v = edge_values(code, c);

      const Six m = coefficients(left_right, Lx, Ly);
      const auto mv = edge_values(left_right, m);
      EXPECT_EQ(c[0], m[0]);
      EXPECT_EQ(c[1], m[1]);
      EXPECT_EQ(v[0], mv[1]);
      EXPECT_EQ(v[1], mv[0]);
      EXPECT_EQ(v[2], mv[2]);
      EXPECT_EQ(v[3], mv[3]);

      const Six u = coefficients(up_down, Lx, Ly);
      const auto uv = edge_values(up_down, u);
      EXPECT_EQ(c[0], u[0]);
      EXPECT_EQ(c[1], u[1]);
      EXPECT_EQ(v[2], uv[3]);
      EXPECT_EQ(v[3], uv[2]);
      EXPECT_EQ(v[0], uv[0]);
      EXPECT_EQ(v[1], uv[1]);

      if (Lx != Ly) {
        const Six t = coefficients(turned, Ly, static_cast<float>(Lx));
        const auto tv = edge_values(turned, t);
        EXPECT_EQ(c[0], t[1]);
        EXPECT_EQ(c[1], t[0]);
        EXPECT_EQ(v[0], tv[2]);
        EXPECT_EQ(v[1], tv[3]);
        EXPECT_EQ(v[2], tv[0]);
        EXPECT_EQ(v[3], tv[1]);
        SlabState a = slab(code, Lx, Ly);
        SlabState b = slab(turned, Ly, static_cast<float>(Lx));
        EXPECT_EQ(rect_reference_span(a), rect_reference_span(b));
      }
    }
  }
}

TEST(SlabCoefficients, SquareSlabWithSymmetricEdgesHasEqualDirections) {
  // Edges unchanged by exchanging X and Y (about either diagonal).
  for (int code = 0; code <= 80; ++code) {
    if (!is_covered_edge_code(code)) continue;
    const Edges e = edges_of(code);
    const bool main_diagonal = e.L == e.U && e.R == e.D;
    const bool other_diagonal = e.L == e.D && e.R == e.U;
    if (!main_diagonal && !other_diagonal) continue;
    const Six c = coefficients(code, 5000, 5000);
    EXPECT_EQ(c[0], c[1]) << code;
    const auto v = edge_values(code, c);
    if (main_diagonal) {
      EXPECT_EQ(v[0], v[2]) << code;
      EXPECT_EQ(v[1], v[3]) << code;
    } else {
      EXPECT_EQ(v[0], v[3]) << code;
      EXPECT_EQ(v[1], v[2]) << code;
    }
  }
}

TEST(SlabCoefficients, EveryPositionIsRewrittenByEachCall) {
  // Nothing of an earlier slab remains in Coef.
  for (int code = 0; code <= 80; ++code) {
    if (!is_covered_edge_code(code)) continue;
    SlabState s = slab(code, 3000, 5000);
    s.Coef.value.fill(99.0f);
    ASSERT_TRUE(rect_elastic_coefficients(s));
    for (int i = 1; i <= 6; ++i) EXPECT_LT(std::fabs(s.Coef(i)), 1.0f) << code << " position " << i;
  }
}

}  // namespace
}  // namespace kov::slab
