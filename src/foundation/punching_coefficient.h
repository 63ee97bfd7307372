// The punching coefficient of a clear distance a below a loaded face of
// effective depth h0 (m):
//   a  := h0 when a > h0 (strictly; equal stays)
//   lambda = a / h0, raised to 0.2 when below 0.2 (compared in single precision)
//   alpha  = k / (lambda + 0.2)
// with k = 0.72 for punching by the column or a step (alpha in [0.6, 1.8])
// and k = 0.48 for a corner pile (alpha in [0.4, 1.2]).  The clamped
// distance, lambda and alpha are single-precision values.
#pragma once

namespace kov::foundation {

inline constexpr double kConePunching = 0.72;
inline constexpr double kCornerPunching = 0.48;

struct PunchingCoefficient {
  float a = 0;       // clamped clear distance (m)
  float lambda = 0;  // a / h0 within [0.2, 1]
  float alpha = 0;   // k / (lambda + 0.2)
};

inline PunchingCoefficient punching_coefficient(float a, float h0, double k) {
  PunchingCoefficient c;
  c.a = a > h0 ? h0 : a;
  c.lambda = static_cast<float>(static_cast<double>(c.a) / h0);
  if (c.lambda < 0.2f) c.lambda = 0.2f;
  c.alpha = static_cast<float>(k / (static_cast<double>(c.lambda) + 0.2));
  return c;
}

}  // namespace kov::foundation
