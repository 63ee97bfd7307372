// Loads of one family on a straight span: the intensities at 33 sample
// points and the equivalent joint loads of the span clamped at both ends.
//
// Families: 1 dead loads with the member's self weight, 2 live loads, 3
// civil-defence loads; any other number selects no loads.
//
// Sample points (positions from joint i): 0 the joint, 1 the end of the left
// rigid zone, 2..30 the left face, 27 interior points of 28 equal parts, the
// right face, 31 the start of the right rigid zone, 32 joint i+1.
// Seg_Qn: intensity along +y (kN per m of member), Seg_Qt along +x.
//
// Direction of a load value P: it enters as P fp along +y and P fa along +x.
// A global load on a span inclined by at least 0.2 m both ways acts
// vertically, per metre of horizontal projection; a span within 0.2 m of
// level or vertical takes every load as local; code 7 acts along the member;
// self weight acts vertically, per metre of member.
#pragma once

#include <array>

#include "continuous_beam/continuous_beam_model.h"
#include "continuous_beam/straight_element.h"

namespace kov::continuous_beam {

inline constexpr int kSamplePoints = 33;

struct SegmentIntensities {
  std::array<float, kSamplePoints> Seg_Qn{};
  std::array<float, kSamplePoints> Seg_Qt{};
};

// Equivalent joint loads in element axes, acting on the joints (N along x,
// V along y, M clockwise), and the left-end share of the loads on the
// flexible part, which end forces from displacements must have subtracted.
struct JointLoads {
  float NL = 0, VL = 0, ML = 0, NR = 0, VR = 0, MR = 0;
  std::array<float, 3> Left_End_MVN{};  // N, V, M
};

// The loads of family j on span i (records of span i only).
const SpanLoads* family_loads(const ContinuousBeamModel& m, int family, int i);

// Sample positions of span i as fractions of L.
std::array<float, kSamplePoints> sample_positions(const StraightGeometry& g);

// Intensity (kN/m) of a distributed record (codes 2..7) at position x, a
// fraction of the span from its left joint; 0 for code 1 and unknown codes.
double load_intensity(const Beam_Load& l, float x);

// Direction factors (fp, fa) of a load record on span s.
void load_direction(const Span_Data& s, const Beam_Load& load, double& fp, double& fa);

SegmentIntensities Beam_Liner_QVN(const ContinuousBeamModel& m, int i, int family);
JointLoads Beam_Liner_Jiont_MVN(const ContinuousBeamModel& m, int i, int family);

}  // namespace kov::continuous_beam
