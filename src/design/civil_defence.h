// Strength factors of the civil air-defence (人防) load combination.
//
// Under the combination a section routine raises the design strengths it
// uses, once:
//   steel (fy, fyv):  x 1.5 for plain bars, x 1.35 for deformed bars;
//   fcm (bending):    x 1.5;
//   fc (shear, torsion):  x 1.5 x 0.85.
// Where plain bars end is the designer's own rule: the beam raises 210 N/mm^2
// and below by 1.5 (kBeamPlainSteelLimit, "at most 210"), the slab raises
// everything up to 211 N/mm^2 by 1.5 ("above 211 is deformed").  Each
// designer passes its own threshold; both are deliberate.
//
// Values are single precision (N/mm^2), the arithmetic double.
#pragma once

namespace kov::design {

inline constexpr double kPlainSteelFactor = 1.5;
inline constexpr double kDeformedSteelFactor = 1.35;
inline constexpr double kFcmFactor = 1.5;
inline constexpr double kFcFactor = 1.5 * 0.85;

// Steel strength f raised by 1.5 when f <= plain_limit, else by 1.35.
inline float civil_defence_steel(float f, float plain_limit) {
  return static_cast<float>(static_cast<double>(f) *
                            (f <= plain_limit ? kPlainSteelFactor : kDeformedSteelFactor));
}

// fcm raised for bending.
inline float civil_defence_fcm(float fcm) {
  return static_cast<float>(static_cast<double>(fcm) * kFcmFactor);
}

// fc raised for shear and torsion: x 1.5, then x 0.85.
inline float civil_defence_fc(float fc) {
  return static_cast<float>(static_cast<double>(fc) * 1.5 * 0.85);
}

}  // namespace kov::design
